// SPDX-License-Identifier: MIT
// fuzz_iconfile: feeds arbitrary bytes to the program's icon-file and
// bitmap-file readers (the first byte picks the desired icon size). Crashes,
// sanitizer reports and pictures whose pixel count does not match their size
// stop the run.
#include <cstddef>
#include <cstdint>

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
    return 0;
}
