// SPDX-License-Identifier: MIT
// A synthetic text surface for the text box tests: every character is
// CharWidth pixels wide unless Widths says otherwise, the metric height is
// fixed, and every output, fill and clip change is recorded with the colours
// in force at that moment.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "drawn/TKTextBox.h"

struct TFakeSurface : TTextSurface {
    struct TOut {
        int X, Y;
        std::string Text;
        uint32_t FontColor;
        bool Opaque;
        friend bool operator==(const TOut&, const TOut&) = default;
    };
    struct TFill {
        plat::TRect Rect;
        uint32_t Brush;
        friend bool operator==(const TFill&, const TFill&) = default;
    };

    int CharWidth = 10;
    int MetricHeight = 16;  // line height 13
    std::map<char, int> Widths;
    std::vector<TOut> Outs;
    std::vector<TFill> Fills;
    std::vector<std::string> ClipLog;
    uint32_t Font = 0x000000, Brush = 0xFFFFFF, Bk = 0;
    bool Opaque = true;
    bool HasClip = false;
    plat::TRect Clip;
    plat::TPoint Org;
    int ExtentCalls = 0;

    int TextMetricHeight() override { return MetricHeight; }
    int TextWidth(const std::string& text) override {
        ++ExtentCalls;
        int w = 0;
        for (char c : text) {
            auto it = Widths.find(c);
            w += it == Widths.end() ? CharWidth : it->second;
        }
        return w;
    }
    void TextOut(int x, int y, const std::string& text) override { Outs.push_back({x, y, text, Font, Opaque}); }
    void SetBkOpaque(bool opaque) override { Opaque = opaque; }
    void SetBkColor(uint32_t color) override { Bk = color; }
    void FillRect(const plat::TRect& r) override { Fills.push_back({r, Brush}); }
    uint32_t FontColor() override { return Font; }
    void SetFontColor(uint32_t color) override { Font = color; }
    uint32_t BrushColor() override { return Brush; }
    void SetBrushColor(uint32_t color) override { Brush = color; }
    bool GetClip(plat::TRect& r) override {
        if (HasClip) r = Clip;
        return HasClip;
    }
    void SetClip(const plat::TRect* r) override {
        HasClip = r != nullptr;
        if (r) Clip = *r;
        ClipLog.push_back(r ? std::to_string(r->Left) + "," + std::to_string(r->Top) + "," + std::to_string(r->Right) +
                                  "," + std::to_string(r->Bottom)
                            : "none");
    }
    plat::TPoint WindowOrg() override { return Org; }
};
