// SPDX-License-Identifier: MIT
// DrawText's line breaking, wrapping and alignment, measured by the caller.
#include "platform/text_layout.h"

#include <algorithm>

#include "platform/canvas.h"

namespace plat {

namespace {

// The lines of a text: CR LF, lone CR and lone LF each end a line; a break
// at the very end leaves an empty last line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            lines.emplace_back();
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            lines.back() += ch;
        }
    }
    return lines;
}

// Greedy word wrap at blanks; a word wider than the width keeps a line of
// its own.
void WrapLine(const std::string& line, int limit, const std::function<int(const std::string&)>& width,
              std::vector<std::string>& out) {
    std::string cur;
    bool empty = true;
    size_t start = 0;
    for (;;) {
        const size_t end = std::min(line.find(' ', start), line.size());
        const std::string word = line.substr(start, end - start);
        const std::string candidate = empty ? word : cur + ' ' + word;
        if (empty || width(candidate) <= limit) {
            cur = candidate;
            empty = false;
        } else {
            out.push_back(cur);
            cur = word;
        }
        if (end == line.size()) break;
        start = end + 1;
    }
    out.push_back(cur);
}

}  // namespace

int LayOutText(const std::string& text, TRect& rect, uint32_t flags, int lineHeight,
               const std::function<int(const std::string&)>& width, std::vector<TTextLine>& lines) {
    lines.clear();
    if (text.empty()) {
        if (flags & DT_CALCRECT) rect.Right = rect.Left, rect.Bottom = rect.Top;
        return 0;
    }
    std::vector<std::string> texts;
    if (flags & DT_SINGLELINE) {
        std::string one = text;
        std::erase_if(one, [](char ch) { return ch == '\r' || ch == '\n'; });
        texts.push_back(std::move(one));
    } else {
        for (const std::string& l : SplitLines(text)) {
            if (flags & DT_WORDBREAK)
                WrapLine(l, rect.Width(), width, texts);
            else
                texts.push_back(l);
        }
    }
    const int height = lineHeight * static_cast<int>(texts.size());
    if (flags & DT_CALCRECT) {
        int w = 0;
        for (const std::string& l : texts) w = std::max(w, width(l));
        rect.Right = rect.Left + w;
        rect.Bottom = rect.Top + height;
        return height;
    }
    int y = rect.Top;
    if (flags & DT_SINGLELINE) {
        if (flags & DT_VCENTER)
            y = rect.Top + (rect.Height() - lineHeight) / 2;
        else if (flags & DT_BOTTOM)
            y = rect.Bottom - lineHeight;
    }
    for (std::string& l : texts) {
        const int w = width(l);
        int x = rect.Left;
        if (flags & DT_CENTER)
            x = rect.Left + (rect.Width() - w) / 2;
        else if (flags & DT_RIGHT)
            x = rect.Right - w;
        lines.push_back({std::move(l), x, y, w});
        y += lineHeight;
    }
    return height;
}

}  // namespace plat
