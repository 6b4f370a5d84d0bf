// SPDX-License-Identifier: MIT
// AmountFieldLook: the shared property values of an amount field.
#include "editfield/AmountFieldLook.h"

#include "editfield/IconMemory.h"
#include "editfield/vexaEditEx.h"
#include "frame/cp1251.h"

void WriteAmountFieldLook(TVexaEditEx& e, const char* bitmap) {
    e.Color = 0xFF000005;  // system colour 5, window background
    MakeFontRec("MS Sans Serif", 8, 0, 0x000000, 1, e.Font);
    e.EdgeStyle = 0;
    e.FrameStyle = 0;
    e.IconVisible = true;
    e.IconSource = 6;  // the icon made from IconBitmap
    e.IconBitmap = LoadBitmapResource(bitmap);
    for (const char* larger : {"CALCULATOR_24", "CALCULATOR_32"}) {
        if (auto picture = LoadBitmapResource(larger)) e.IconBitmapLarger.push_back(std::move(*picture));
    }
    e.Filter = TVexaEditEx::NumberFilterOf(&e);
    e.ClearOnEnter = true;
    e.IconName = "Калькулятор"_cp1251;
    e.IconDescription = "F4 или Alt+Вниз — калькулятор"_cp1251;
}
