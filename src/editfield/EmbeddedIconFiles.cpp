// SPDX-License-Identifier: MIT
// Tables over the embedded file bytes that the build generates from resources/.
#include "editfield/EmbeddedIconFiles.h"

#include <array>

#include "embedded/res_bitmap0.h"
#include "embedded/res_bitmap1.h"
#include "embedded/res_bitmap2.h"
#include "embedded/res_calculator_24.h"
#include "embedded/res_calculator_32.h"
#include "embedded/res_field_icon_0.h"
#include "embedded/res_field_icon_1.h"
#include "embedded/res_field_icon_2.h"
#include "embedded/res_field_icon_3.h"
#include "embedded/res_field_icon_4.h"
#include "embedded/res_field_icon_5.h"
#include "embedded/res_hint_icon_0.h"
#include "embedded/res_hint_icon_1.h"
#include "embedded/res_hint_icon_2.h"
#include "embedded/res_hint_icon_3.h"
#include "embedded/res_hint_icon_4.h"

namespace {

// Finds embedded picture bytes by index or by name in constant tables that pair a data pointer
// with a size. The data function and the size function of each kind run the same lookup, so for
// one argument they describe the same file or give nullptr and 0 together. Nothing is copied:
// callers receive pointers to the embedded arrays themselves.
struct TFile {
    const uint8_t* Data;
    // Holds the address of the size variable, not its value, so the size is read only at lookup
    // time.
    const size_t* Size;
};

// The position in the table is the index callers pass, so the order of rows matters. A row fewer
// than the count would still compile and leave null pointers, which the size lookup would then
// dereference.
const std::array<TFile, FieldIconFileCount> FieldFiles = {{
    {res_field_icon_0, &res_field_icon_0_size},
    {res_field_icon_1, &res_field_icon_1_size},
    {res_field_icon_2, &res_field_icon_2_size},
    {res_field_icon_3, &res_field_icon_3_size},
    {res_field_icon_4, &res_field_icon_4_size},
    {res_field_icon_5, &res_field_icon_5_size},
}};

const std::array<TFile, HintIconFileCount> HintFiles = {{
    {res_hint_icon_0, &res_hint_icon_0_size},
    {res_hint_icon_1, &res_hint_icon_1_size},
    {res_hint_icon_2, &res_hint_icon_2_size},
    {res_hint_icon_3, &res_hint_icon_3_size},
    {res_hint_icon_4, &res_hint_icon_4_size},
}};

struct TNamedFile {
    std::string_view Name;
    TFile File;
};

const std::array<TNamedFile, 5> Bitmaps = {{
    {"BITMAP0", {res_bitmap0, &res_bitmap0_size}},
    {"BITMAP1", {res_bitmap1, &res_bitmap1_size}},
    {"BITMAP2", {res_bitmap2, &res_bitmap2_size}},
    // The calculator drawn larger, for screens of 1.5 and 2 device pixels per pixel.
    {"CALCULATOR_24", {res_calculator_24, &res_calculator_24_size}},
    {"CALCULATOR_32", {res_calculator_32, &res_calculator_32_size}},
}};

template <size_t N>
const TFile* At(const std::array<TFile, N>& files, int i) {
    // The sign test runs before the cast, so only non-negative values are converted. With six
    // files, 5 gives the last row, while 6 and -1 give nullptr.
    return i >= 0 && static_cast<size_t>(i) < N ? &files[static_cast<size_t>(i)] : nullptr;
}

const TFile* Bitmap(std::string_view name) {
    for (const TNamedFile& b : Bitmaps) {
        // The match is exact and case-sensitive: "BITMAP1" is found, "bitmap1" is not.
        if (b.Name == name) return &b.File;
    }
    return nullptr;
}

}  // namespace

const uint8_t* FieldIconFile(int i) {
    const TFile* f = At(FieldFiles, i);
    return f ? f->Data : nullptr;
}

size_t FieldIconFileSize(int i) {
    const TFile* f = At(FieldFiles, i);
    return f ? *f->Size : 0;
}

const uint8_t* HintIconFile(int i) {
    const TFile* f = At(HintFiles, i);
    return f ? f->Data : nullptr;
}

size_t HintIconFileSize(int i) {
    const TFile* f = At(HintFiles, i);
    return f ? *f->Size : 0;
}

const uint8_t* BitmapResourceFile(std::string_view name) {
    const TFile* f = Bitmap(name);
    return f ? f->Data : nullptr;
}

size_t BitmapResourceFileSize(std::string_view name) {
    const TFile* f = Bitmap(name);
    return f ? *f->Size : 0;
}
