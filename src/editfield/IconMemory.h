// SPDX-License-Identifier: MIT
// IconMemory: the six icons built into the program (each kept as its icon
// file in a memory stream and as the picture read from it, from first use to
// the end of the program), icons of the desktop theme standing in for the
// two system icon libraries, and the program's bitmap resources.
#pragma once

#include <optional>
#include <string_view>

#include "editfield/BitmapToIcon.h"
#include "platform/image.h"

inline constexpr int EmbeddedIconCount = 6;

// Embedded icon i (0 open folder with a document, 1 document with a floppy
// disk, 2 magnifier, 3 star, 4 green check mark, 5 check mark crossed out),
// 16 x 16 with alpha. The streams and icons are built on the first call
// (asking for size 32, as an icon object without a size of its own does; the
// files hold 16 x 16 only). Precondition: 0 <= i < 6.
const plat::PImage& EmbeddedIcon(int i);
// The memory stream holding icon file i, positioned at its start.
plat::TMemoryStream& IconStream(int i);
// Builds the streams and icons now (the field's Init calls it).
void InitIconMemory();

// An icon read from the icon file in a stream, from its current position.
std::optional<plat::PImage> IconFromStream(const plat::TMemoryStream& stream, int desiredSize = 32);

// The system icon libraries the field can take icons from by index.
inline constexpr std::string_view GeneralIconLibrary = "shell32.dll";
inline constexpr std::string_view ImageIconLibrary = "imageres.dll";

// The desktop theme's icon name that stands for icon `index` of `library`
// (one of the two names above), through a fixed table:
//
//   index  general library          image library
//     0    text-x-generic           text-x-generic
//     1    x-office-document        x-office-document
//     2    application-x-executable application-x-executable
//     3    folder                   folder
//     4    folder-open              folder-open
//     5    media-floppy             image-x-generic
//     6    media-floppy             audio-x-generic
//     7    drive-removable-media    video-x-generic
//     8    drive-harddisk           drive-harddisk
//     9    network-server           drive-optical
//    10    network-offline          network-workgroup
//    11    media-optical            media-optical
//    12    drive-removable-media    drive-removable-media
//    13    applications-internet    applications-internet
//    15    computer                 computer
//    16    printer                  printer
//    22    preferences-system       preferences-system
//    23    system-search            system-search
//    24    help-browser             help-browser
//    27    system-shutdown          system-shutdown
//    31    user-trash               user-trash
//    32    user-trash-full          user-trash-full
//
// Empty for an index without an entry (also every negative index) and for
// any other library.
std::string_view SystemIconName(std::string_view library, int index);

// Icon `index` of `library` at size x size, from the desktop theme through
// SystemIconName. Nothing when the index has no entry or the theme lacks
// the icon.
std::optional<plat::PImage> SystemIcon(std::string_view library, int index, int size);

// A bitmap resource of the program by name ("BITMAP0".."BITMAP2", the
// calculator picture; "CALCULATOR_24" and "CALCULATOR_32", the same picture
// drawn at 24 and 32 pixels); nothing for a name the program does not carry.
std::optional<plat::PImage> LoadBitmapResource(std::string_view name);
