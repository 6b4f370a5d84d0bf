// SPDX-License-Identifier: MIT
// fuzz_iconfile: feeds arbitrary bytes to the program's icon-file and
// bitmap-file readers (the first byte picks the desired icon size); crashes,
// sanitizer reports and pictures whose pixel count does not match their size
// stop the run. The same bytes then build a valid icon file or bitmap file
// (icon_model.h, the first byte's low bit choosing) whose picture is known:
// the reader must decode exactly that picture, or refuse the file where the
// chosen entry is compressed.
#include <cstddef>
#include <cstdint>

#include "icon_model.h"
#include "platform/iconfile.h"

namespace {
void Check(bool ok) {
    if (!ok) __builtin_trap();
}
void CheckPicture(const std::optional<plat::PImage>& img) {
    if (!img) return;
    Check(img->Width > 0 && img->Height > 0);
    Check(img->Pixels.size() == size_t(img->Width) * size_t(img->Height));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int desired = data[0];
    CheckPicture(plat::ReadIconFile(data + 1, size - 1, desired));
    CheckPicture(plat::ReadBitmapFile(data + 1, size - 1));

    const bool icon = data[0] & 1;
    const iconmodel::TFile file =
        icon ? iconmodel::MakeIcon(data + 1, size - 1) : iconmodel::MakeBitmap(data + 1, size - 1);
    const std::optional<plat::PImage> img = icon
                                                ? plat::ReadIconFile(file.Bytes.data(), file.Bytes.size(), file.Desired)
                                                : plat::ReadBitmapFile(file.Bytes.data(), file.Bytes.size());
    Check(img.has_value() == file.Expected.has_value());
    if (img) {
        Check(img->Width == file.Expected->Width && img->Height == file.Expected->Height);
        Check(img->Pixels == file.Expected->Pixels);
    }
    return 0;
}
