// SPDX-License-Identifier: MIT
// The embedded icons, the theme icons standing in for the system icon
// libraries, and the bitmap resources.
#include "editfield/IconMemory.h"

#include <array>
#include <cassert>

#include "editfield/EmbeddedIconFiles.h"
#include "platform/iconfile.h"

namespace {

// Serves pictures from three sources: embedded icon files, theme icons and bitmap resources. The
// embedded ones are decoded once into a single static object that InitIconMemory, EmbeddedIcon and
// IconStream all reach through Memory, so whichever runs first builds it. Theme icons and bitmap
// resources are requested again on each call. IconStream hands out the shared stream itself, so a
// caller that moves its position must seek back to 0 before others read it.
struct TIconMemory {
    std::array<plat::TMemoryStream, EmbeddedIconCount> Streams;
    std::array<plat::PImage, EmbeddedIconCount> Icons;
};

// Built once and kept to the end of the program, as the streams and icons
// of a unit initialisation are.
TIconMemory& Memory() {
    // Initialising a local static from a lambda runs the whole build exactly once, even when
    // several threads make the first call together.
    static TIconMemory memory = [] {
        TIconMemory m;
        for (int i = 0; i < EmbeddedIconCount; ++i) {
            plat::TMemoryStream& s = m.Streams[size_t(i)];
            s.Write(FieldIconFile(i), FieldIconFileSize(i));
            // IconFromStream reads from the current position, so the stream has to be back at its
            // first byte before decoding.
            s.Seek(0);
            // A file that did not read leaves an empty icon, which draws nothing.
            m.Icons[size_t(i)] = IconFromStream(s, 32).value_or(plat::PImage());
        }
        return m;
    }();
    return memory;
}

struct TThemeEntry {
    int Index;
    std::string_view General;
    std::string_view Image;
};

// Rows are found by their Index value, not by position, so gaps such as 14 are allowed and simply
// have no icon.
constexpr TThemeEntry ThemeTable[] = {
    {0, "text-x-generic", "text-x-generic"},
    {1, "x-office-document", "x-office-document"},
    {2, "application-x-executable", "application-x-executable"},
    {3, "folder", "folder"},
    {4, "folder-open", "folder-open"},
    {5, "media-floppy", "image-x-generic"},
    {6, "media-floppy", "audio-x-generic"},
    {7, "drive-removable-media", "video-x-generic"},
    {8, "drive-harddisk", "drive-harddisk"},
    {9, "network-server", "drive-optical"},
    {10, "network-offline", "network-workgroup"},
    {11, "media-optical", "media-optical"},
    {12, "drive-removable-media", "drive-removable-media"},
    {13, "applications-internet", "applications-internet"},
    {15, "computer", "computer"},
    {16, "printer", "printer"},
    {22, "preferences-system", "preferences-system"},
    {23, "system-search", "system-search"},
    {24, "help-browser", "help-browser"},
    {27, "system-shutdown", "system-shutdown"},
    {31, "user-trash", "user-trash"},
    {32, "user-trash-full", "user-trash-full"},
};

}  // namespace

void InitIconMemory() { (void)Memory(); }

const plat::PImage& EmbeddedIcon(int i) {
    // The assert disappears in builds with NDEBUG, so callers must keep the range themselves.
    assert(i >= 0 && i < EmbeddedIconCount && "EmbeddedIcon: the index must be 0..5");
    return Memory().Icons[size_t(i)];
}

plat::TMemoryStream& IconStream(int i) {
    assert(i >= 0 && i < EmbeddedIconCount && "IconStream: the index must be 0..5");
    return Memory().Streams[size_t(i)];
}

std::optional<plat::PImage> IconFromStream(const plat::TMemoryStream& stream, int desiredSize) {
    // A position at or past the end means no icon; the test also keeps the unsigned subtraction
    // below from wrapping round.
    if (stream.Position >= stream.Bytes.size()) return std::nullopt;
    return plat::ReadIconFile(stream.Bytes.data() + stream.Position, stream.Bytes.size() - stream.Position,
                              desiredSize);
}

std::string_view SystemIconName(std::string_view library, int index) {
    const bool general = library == GeneralIconLibrary;
    if (!general && library != ImageIconLibrary) return {};
    for (const TThemeEntry& e : ThemeTable) {
        // Index 9 gives "network-server" for the general library and "drive-optical" for the image
        // library.
        if (e.Index == index) return general ? e.General : e.Image;
    }
    return {};
}

std::optional<plat::PImage> SystemIcon(std::string_view library, int index, int size) {
    const std::string_view name = SystemIconName(library, index);
    // An empty name covers both an unknown library and an index without a row.
    if (name.empty()) return std::nullopt;
    return plat::ThemeIcon(std::string(name), size);
}

std::optional<plat::PImage> LoadBitmapResource(std::string_view name) {
    const uint8_t* data = BitmapResourceFile(name);
    if (data == nullptr) return std::nullopt;
    return plat::ReadBitmapFile(data, BitmapResourceFileSize(name));
}
