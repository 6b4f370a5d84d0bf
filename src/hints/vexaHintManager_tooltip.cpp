// SPDX-License-Identifier: MIT
// TToolTipsEx: measuring, drawing and placing one hint picture.
#include <algorithm>
#include <cmath>

#include "hints/HintManagerIconData.h"
#include "hints/vexaHintManager.h"
#include "platform/application.h"
#include "platform/lifetime.h"

namespace {

// No real hint comes near this; it keeps a runaway text from asking for a
// picture of gigabytes.
constexpr int MaxPictureSide = 4096;

constexpr int IconSide = 16;

// Splits v into its floor and a fraction from 0 up to 1; an exact half goes up only when the floor
// is odd, so 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double v) {
    double r = std::floor(v);
    const double frac = v - r;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return int(r);
}

int Component(uint32_t rgb, int shift) { return int((rgb >> shift) & 0xFFu); }

// Icons are drawn at 16 x 16; a caller's icon of another size is scaled to it.
plat::PImage AtIconSide(const plat::PImage& icon) {
    if (icon.Width == IconSide && icon.Height == IconSide) return icon;
    plat::PImage out(IconSide, IconSide);
    // Each target pixel takes one source pixel, without blending: a 32-pixel-wide icon is sampled
    // at columns 0, 2, 4 up to 30. The largest index, 15 * Width / 16, stays inside any icon that
    // is not empty; Render tests Empty before it calls.
    for (int y = 0; y < IconSide; ++y)
        for (int x = 0; x < IconSide; ++x)
            out.At(x, y) = icon.At(x * icon.Width / IconSide, y * icon.Height / IconSide);
    return out;
}

// The last line gets its CR LF too, and a `first` past the end gives an empty string.
std::string JoinLines(const std::vector<std::string>& lines, size_t first) {
    std::string s;
    for (size_t i = first; i < lines.size(); ++i) {
        s += lines[i];
        s += "\r\n";
    }
    return s;
}

}  // namespace

std::vector<uint32_t> GradientRows(uint32_t top, uint32_t bottom, int height) {
    std::vector<uint32_t> rows;
    if (height <= 0) return rows;
    rows.reserve(size_t(height));
    double c[3], step[3];
    for (int k = 0; k < 3; ++k) {
        c[k] = Component(top, 8 * k);
        step[k] = double(Component(bottom, 8 * k) - Component(top, 8 * k)) / height;
    }
    // The colour is taken before the step is added, so row 0 is exactly `top` and the last row
    // stops one step short of `bottom`: a component going from 0 to 255 over 4 rows gives 0, 64,
    // 128, 191.
    for (int y = 0; y < height; ++y) {
        uint32_t rgb = 0;
        for (int k = 0; k < 3; ++k) {
            const int v = std::clamp(RoundHalfEven(c[k]), 0, 255);
            rgb |= uint32_t(v) << (8 * k);
            c[k] += step[k];
        }
        rows.push_back(rgb);
    }
    return rows;
}

TToolTipsEx::TToolTipsEx(plat::PControl* control, uintptr_t iconKind, const std::string& text, uint32_t topColor,
                         uint32_t bottomColor, uint32_t borderColor, const TFontRec& font)
    : Control(control),
      TopRgb(plat::ResolveSysColor(topColor)),
      BottomRgb(plat::ResolveSysColor(bottomColor)),
      BorderRgb(plat::ResolveSysColor(borderColor)),
      Text(text),
      IconKind(uint8_t(iconKind < 5 ? iconKind : 5)),
      Font(font) {
    if (IconKind >= 1 && IconKind <= 4) {
        // Kinds count from the most severe: 1 error, 2 shield, 3 warning, 4 information.
        if (auto icon = ReadHintIcon(4 - IconKind)) Icon = std::move(*icon);
    } else if (IconKind == 5) {
        // The member IconKind is capped at 5, so the address has to come from the parameter. The
        // image must still exist during this constructor; afterwards only the copy is used.
        const auto* image = reinterpret_cast<const plat::PImage*>(iconKind);
        if (!image->Empty()) Icon = *image;
    }
}

plat::TRect TToolTipsEx::Measure(plat::PCanvas& canvas, const std::vector<std::string>& lines) const {
    // The rectangle goes in as the limit for word breaking and, with DT_CALCRECT, comes back as
    // the size of the text; nothing is painted.
    plat::TRect r{0, 0, 1000, 1000};
    if (lines.size() > 1) {
        // The title is measured with "AAAAA" in front, which leaves room for
        // an icon beside it.
        canvas.DrawText("AAAAA" + JoinLines(lines, 0), r, plat::DT_CALCRECT | plat::DT_WORDBREAK);
    } else {
        canvas.DrawText(JoinLines(lines, 0), r, plat::DT_CALCRECT);
        // A single line takes its height from the font size instead of the measured one: size 8
        // gives 19 pixels.
        r.Bottom = r.Top + 2 * Font.Size + 3;
    }
    if (lines.size() > 1) r.Right += 5;
    return r;
}

bool TToolTipsEx::Render() {
    const std::vector<std::string> lines = SplitHintLines(Text);
    if (lines.empty()) return false;
    const bool multi = lines.size() > 1;
    const int size = Font.Size;

    TFontRec font = Font;
    // Bold is set before measuring, so the whole block, body included, is measured in the title's
    // wider style.
    if (multi) font.Style = FontStyleBold;
    auto apply = [&](plat::PCanvas& canvas) {
        canvas.SetFont(font);
        canvas.SetFontColor(font.Color);
        canvas.SetBkMode(plat::TBkMode::Transparent);
    };

    // The picture's size depends on the text, so a throwaway 1 x 1 canvas with the same font does
    // the measuring first.
    auto scratch = plat::PCanvas::CreatePicture(1, 1);
    apply(*scratch);
    const plat::TRect measured = Measure(*scratch, lines);
    int width = measured.Width();
    const int height = std::min(measured.Height(), MaxPictureSide);
    width += (IconKind == 0 && !multi) ? size + 3 : 5;
    width = std::min(width, MaxPictureSide);
    // Leaving here keeps the previous Picture, Layout and Bounds untouched.
    if (width <= 0 || height <= 0) return false;

    Bounds = plat::TRect{0, 0, width, height};
    PictureWidth = width;
    PictureHeight = height;
    auto picture = plat::PCanvas::CreatePicture(width, height);
    apply(*picture);

    const std::vector<uint32_t> rows = GradientRows(TopRgb, BottomRgb, height);
    for (int y = 0; y < height; ++y) {
        picture->SetPenColor(rows[size_t(y)]);
        picture->HLine(0, width, y);
    }
    // The frame comes after the gradient, whose full-width rows would otherwise cover it.
    picture->SetPenColor(BorderRgb);
    picture->FrameRect(Bounds);

    TTipLayout layout;
    layout.LineCount = int(lines.size());
    layout.MeasuredWidth = measured.Width();
    layout.MeasuredHeight = measured.Height();
    layout.Width = width;
    layout.Height = height;
    layout.TitleBold = multi;
    plat::TRect textRect{5, 2, width, height};
    if (multi) {
        textRect.Top = 5;
        // The test is on the kind, not on the icon: if the icon could not be read, the title still
        // starts at 32 and the space beside it stays blank.
        if (IconKind != 0) {
            textRect.Left = 32;
            if (!Icon.Empty()) {
                picture->DrawIcon(5, 5, AtIconSide(Icon));
                layout.IconDrawn = true;
                layout.IconPos = {5, 5};
            }
        } else {
            textRect.Left = size + 3;
        }
    }
    layout.TextPos = {textRect.Left, textRect.Top};
    picture->DrawText(lines[0], textRect, plat::DT_LEFT);

    if (multi) {
        // The body starts at the left of the title's font size also beside
        // an icon: the icon stands beside the title only.
        picture->SetFontStyle(0);
        // With font size 8 the body starts at (8, 22), below the title at top 5.
        plat::TRect bodyRect{size, 3 * size - 2, width, height};
        picture->DrawText(JoinLines(lines, 1), bodyRect, plat::DT_LEFT);
        layout.HasBody = true;
        layout.BodyPos = {bodyRect.Left, bodyRect.Top};
    }

    Picture = picture->Picture();
    Layout = layout;
    SetHintWindowPicture(Picture);
    if (HintWindow) HintWindow->Invalidate();
    return true;
}

void TToolTipsEx::Place() {
    // The control may have been destroyed since the tip was made, so it is checked before its
    // rectangle is read.
    if (Picture.Empty() || !HintWindow || !plat::ControlAlive(Control)) return;
    plat::TRect r = Control->ScreenRect();
    const int w = Bounds.Width();
    const int h = Bounds.Height();
    // On a screen 1920 wide, a control at 1900 with a picture 100 wide moves the hint to 1818, so
    // it ends at 1918.
    if (plat::PApplication::ScreenWidth() < r.Left + w) r.Left = plat::PApplication::ScreenWidth() - w - 2;
    // The 2 added below is already counted in the 4: for a control top of 1000 and a height of 50,
    // Bottom becomes 946 and the window covers 948 to 998.
    if (plat::PApplication::ScreenHeight() < r.Bottom + h + 2) r.Bottom = r.Top - h - 4;
    HintWindow->SetBounds(r.Left, r.Bottom + 2, w, h);
    // Shown only after it has its bounds, so it never appears at the previous hint's place.
    HintWindow->ShowNoActivate();
}
