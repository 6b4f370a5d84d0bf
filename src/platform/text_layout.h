// SPDX-License-Identifier: MIT
// DrawText's layout as GDI does it, for a canvas whose device has no
// DrawText of its own: the lines of a text (CR LF, lone CR and lone LF end
// a line; DT_WORDBREAK wraps at blanks), where each line starts, and the
// block's extent. The canvas only measures and paints.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace plat {

struct TTextLine {
    std::string Text;  // code page 1251
    int X = 0, Y = 0;  // the top-left corner of the line's cell
    int Width = 0;     // the line's width in the font
};

// Lays out `text` in `rect` by the DT_ flags of canvas.h, lines of
// `lineHeight` pixels and `width` measuring a line. Returns the block's
// height. With DT_CALCRECT `lines` stays empty and rect's right and bottom
// become the block's extent; otherwise `lines` gets the lines to paint.
int LayOutText(const std::string& text, TRect& rect, uint32_t flags, int lineHeight,
               const std::function<int(const std::string&)>& width, std::vector<TTextLine>& lines);

}  // namespace plat
