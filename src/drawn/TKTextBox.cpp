// SPDX-License-Identifier: MIT
// Layout and drawing of the text box: line breaking shared by the measuring,
// drawing, hit-test and character-rectangle passes.
#include "drawn/TKTextBox.h"

#include <algorithm>

#include "drawn/GDIPHelpers.h"

namespace {

// Breaks a string into lines and uses that single walk to measure, draw, hit-test or locate a
// character, so the results agree on where lines fall. Prepare stores the canvas, padded rectangle
// and line height, TopY finds the first line's y where a position is needed, and RunLines trims
// each line and hands it to LinePass. Result carries both input and output, and TopY may run a
// measuring pass that overwrites it, so a hit point is stored after that call. Text positions are
// 1-based.
bool IsBlank(char c) { return c == 0 || c == 9 || c == 10 || c == 13 || c == 32; }
bool IsLineBreak(char c) { return c == 10 || c == 13; }
bool IsTrimBlank(char c) { return c == 0 || c == 9 || c == 32; }
bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

// Character at 1-based position i; the one after the end counts as NUL.
char CharAt(const std::string& text, int i) { return i >= 1 && i <= int(text.size()) ? text[size_t(i - 1)] : '\0'; }

// text[start .. start + count - 1], 1-based, clipped to the string.
std::string Piece(const std::string& text, int start, int count) {
    if (count <= 0 || start < 1 || start > int(text.size())) return {};
    return text.substr(size_t(start - 1), size_t(count));
}

}  // namespace

void TVexaTextBox::SetText(const std::string& text) {
    if (text == Text) return;
    Text = text;
    HasTab = Text.find('\t') != std::string::npos;
}

std::string TVexaTextBox::ExpandTabs(const std::string& s) const {
    // Each tab becomes a fixed run of TabSize spaces, not a jump to a column stop, so it has the
    // same width wherever it stands and can be measured alone. A size of 0 removes tabs; a
    // negative one keeps them.
    if (TabSize < 0 || s.find('\t') == std::string::npos) return s;
    std::string out;
    out.reserve(s.size() + size_t(TabSize) * 4);
    for (char c : s) {
        if (c == '\t')
            out.append(size_t(TabSize), ' ');
        else
            out.push_back(c);
    }
    return out;
}

int TVexaTextBox::PieceWidth(const std::string& text, int start, int count) {
    if (count <= 0) return 0;
    std::string piece = Piece(text, start, count);
    if (HasTab) piece = ExpandTabs(piece);
    return Canvas->TextWidth(piece);
}

void TVexaTextBox::DrawPiece(const std::string& text, int start, int count, int x, int y) {
    std::string piece = Piece(text, start, count);
    if (HasTab) piece = ExpandTabs(piece);
    Canvas->TextOut(x, y, piece);
}

int TVexaTextBox::HorzPos(int width) const {
    switch (HorzAlign) {
        // Centred text that is too wide is held at the left edge, while right-aligned text may run
        // out past it. For Left 10 and Right 110, width 40 gives 40 and 70; width 140 gives 10 and
        // -30.
        case 1: return std::max(LayoutRect.Left, (LayoutRect.Left + LayoutRect.Right - width) / 2);
        case 2: return LayoutRect.Right - width;
        default: return LayoutRect.Left;
    }
}

void TVexaTextBox::Prepare(TTextSurface& canvas, const plat::TRect& rect) {
    Canvas = &canvas;
    LayoutRect = {rect.Left + HorzPadding, rect.Top + VertPadding, rect.Right - HorzPadding, rect.Bottom - VertPadding};
    LineHeight = canvas.TextMetricHeight() - 3;
}

int TVexaTextBox::TopY() {
    switch (VertAlign) {
        case 1:
            RunLines(TPass::Measure, 0);
            // With Top 0, Bottom 100 and three lines of 13, the text starts at 30, or at 61 when
            // bottom-aligned. Only the centred case is held at the top when the text is too tall.
            return std::max(LayoutRect.Top, (LayoutRect.Top + LayoutRect.Bottom - Result.Top) / 2);
        case 2: RunLines(TPass::Measure, 0); return LayoutRect.Bottom - Result.Top;
        default: return LayoutRect.Top;
    }
}

void TVexaTextBox::TrimSegment(const std::string& text, int& start, int& count) {
    auto trim = [&](bool (*strip)(char)) {
        while (count > 0 && strip(CharAt(text, start))) {
            ++start;
            --count;
        }
        while (count > 0 && strip(CharAt(text, start + count - 1))) --count;
    };
    // Break characters go first, which exposes the blanks beside them to the second trim: CR, LF,
    // two spaces, "abc" and a space shrink from 8 characters to 6, then to 3.
    if (Options & toLineBreaks) trim(IsLineBreak);
    if (Options & toTrimBlanks) trim(IsTrimBlank);
}

void TVexaTextBox::RunLines(TPass pass, int startY) {
    switch (pass) {
        case TPass::Measure: Result = {}; break;
        // Result is left alone because it holds the point being looked for; -1 stands until a line
        // claims it.
        case TPass::HitTest: Index = -1; break;
        case TPass::CharRect: Result = {}; break;
        case TPass::Draw:
            ellipsis_ = Options & (toEndEllipsis | toStartEllipsis | toPathEllipsis);
            ellipsisWidth_ = Canvas->TextWidth("...");
            savedFontColor_ = Canvas->FontColor();
            savedBrushColor_ = Canvas->BrushColor();
            break;
    }

    int y = startY;
    const int length = int(Text.size());
    if (length > 0) {
        // segStart is where the current line begins, lastBreak is just past the last word accepted
        // on it, and pending counts line advances owed before the next word. For "aa bb cc" with
        // room for five equal characters and wrapping on, the word ending at i = 9 is too much:
        // characters 1 to 5 are handed over, segStart becomes 6, and the tail " cc" forms the
        // second line.
        int segStart = 1, lastBreak = 1, pending = 0;
        bool prevBlank = true, first = true, inBreak = false;
        const int available = LayoutRect.Right - LayoutRect.Left;
        const bool wrap = Options & (toWordWrap | toBreakAnywhere);
        auto handOver = [&](int s, int n) {
            TrimSegment(Text, s, n);
            LinePass(pass, s, n, y);
        };
        if (Options & (toWordWrap | toLineBreaks)) {
            // The extra step past the end reads NUL, which counts as blank, so the last word ends
            // like the others.
            for (int i = 1; i <= length + 1; ++i) {
                const char c = CharAt(Text, i);
                const bool blank = IsBlank(c);
                const bool wordEnd = !prevBlank && (blank || (Options & toBreakAnywhere)) && segStart < i;
                prevBlank = blank;
                if (wordEnd) {
                    // The first word has nothing before it to leave behind, and a pending break
                    // already ends the line, so neither case is tested for width.
                    if (wrap && pending == 0 && !first) {
                        int s = segStart, n = i - segStart;
                        TrimSegment(Text, s, n);
                        if (PieceWidth(Text, s, n) > available) pending = 1;
                    }
                    if (pending > 0) {
                        if (segStart < lastBreak) {
                            handOver(segStart, lastBreak - segStart);
                            segStart = lastBreak;
                        }
                        y += LineHeight * pending;
                        pending = 0;
                    }
                    lastBreak = i;
                    first = false;
                }
                if (Options & toLineBreaks) {
                    if (IsLineBreak(c)) {
                        // This comes after the word-end step, so the break that ends a word takes
                        // effect at the next one. A run of adjacent CR and LF characters counts
                        // once, so CR LF gives one new line, and so does a doubled LF.
                        if (!inBreak) ++pending;
                        inBreak = true;
                    } else {
                        inBreak = false;
                    }
                }
            }
        }
        if (segStart <= length) {
            handOver(segStart, length - segStart + 1);
            // Breaks left after the last word still add height: with toLineBreaks, "a" followed by
            // LF measures two lines.
            y += LineHeight * (pending + 1);
        }
    }

    if (pass == TPass::Measure) Result.Top = length > 0 ? y - startY : LineHeight;
    if (pass == TPass::CharRect && length == 0) {
        const int x = HorzPos(0);
        Result = {x, startY, x, startY + LineHeight};
    }
}

void TVexaTextBox::LinePass(TPass pass, int s, int n, int y) {
    switch (pass) {
        case TPass::Measure: Result.Left = std::max(Result.Left, PieceWidth(Text, s, n)); break;
        case TPass::Draw: DrawLine(Text, s, n, y); break;
        case TPass::HitTest: {
            if (Index != -1) return;
            const bool wide = Options & toWideHitZones;
            const int px = Result.Left, py = Result.Top;
            int top = y, bottom = y + LineHeight;
            if (wide && s == 1) top = LayoutRect.Top;
            if (wide && s + n == int(Text.size()) + 1) bottom = LayoutRect.Bottom;
            if (py < top || py >= bottom) return;
            const int width = PieceWidth(Text, s, n);
            int x0 = HorzPos(width);
            const int zoneLeft = wide ? LayoutRect.Left : x0;
            const int zoneRight = wide ? LayoutRect.Right : x0 + width;
            if (px < zoneLeft || px >= zoneRight) return;
            for (int k = s; k < s + n; ++k) {
                x0 += PieceWidth(Text, k, 1);
                // The hit is the first character whose right edge lies past px: at 10 pixels each
                // from 0, px 25 gives the third. In a wide zone, a point left of the text gives
                // the first.
                if (x0 > px) {
                    Index = k;
                    return;
                }
            }
            if (wide && px < LayoutRect.Right) Index = s + n;
            break;
        }
        case TPass::CharRect: {
            if (Index < s || Index > s + n - 1) return;
            int x = HorzPos(PieceWidth(Text, s, n));
            for (int k = s; k < Index; ++k) x += PieceWidth(Text, k, 1);
            Result = {x, y, x + PieceWidth(Text, Index, 1), y + LineHeight};
            break;
        }
    }
}

void TVexaTextBox::DrawLine(const std::string& text, int s, int n, int y) {
    if (y < LayoutRect.Top - LineHeight || y > LayoutRect.Bottom) return;
    const int available = LayoutRect.Right - LayoutRect.Left;
    std::string assembled;
    bool applied = false;
    if (ellipsis_ && n > 1 && PieceWidth(text, s, n) > available) {
        const int last = s + n - 1;
        const std::string dots = "...";
        if (ellipsis_ & toEndEllipsis) {
            // With 100 available, dots of 12 and characters of 10, the limit is 88; the ninth
            // character brings the sum to 90, so eight are kept and the result is 92 wide. The
            // first character is kept even if it does not fit.
            const int limit = available - ellipsisWidth_;
            int sum = 0, k = s;
            for (; k <= last; ++k) {
                sum += PieceWidth(text, k, 1);
                if (sum >= limit && k != s) break;
            }
            assembled = Piece(text, s, k - s) + dots;
            applied = true;
        } else if (ellipsis_ & toStartEllipsis) {
            const int limit = available - ellipsisWidth_;
            int sum = 0, keptFrom = s + 1;
            for (int k = last; k >= s + 1; --k) {
                sum += PieceWidth(text, k, 1);
                if (sum >= limit) {
                    keptFrom = k == last ? last : k + 1;
                    break;
                }
            }
            assembled = dots + Piece(text, keptFrom, last - keptFrom + 1);
            applied = true;
        } else {
            int sep = 0;
            // The last separator and what follows it are kept whole, and only the part before is
            // shortened. If tail and dots alone fill the width, the limit is zero or less and the
            // line becomes dots plus tail; without a separator it is drawn in full.
            for (int k = last; k >= s + 1; --k) {
                if (IsPathSeparator(CharAt(text, k))) {
                    sep = k;
                    break;
                }
            }
            if (sep != 0) {
                const int limit = available - PieceWidth(text, sep, last - sep + 1) - ellipsisWidth_;
                int sum = 0, k = s;
                for (; k < sep; ++k) {
                    sum += PieceWidth(text, k, 1);
                    if (sum >= limit) break;
                }
                assembled = Piece(text, s, k - s) + dots + Piece(text, sep, last - sep + 1);
                applied = true;
            }
        }
    }

    if (applied) {
        const int count = int(assembled.size());
        DrawPiece(assembled, 1, count, HorzPos(PieceWidth(assembled, 1, count)), y);
        return;
    }
    int x = HorzPos(PieceWidth(text, s, n));
    if (SelStart == SelEnd) {
        DrawPiece(text, s, n, x, y);
        return;
    }

    enum class TBoundary : uint8_t { None, SelBegin, SelEnd, LineEnd };
    // Runs are cut at SelStart, SelEnd and the line's end, and a colour change follows the drawing
    // of the run before it. For characters 1 to 10 with SelStart 4 and SelEnd 7, the runs are 1 to
    // 3, 4 to 6 and 7 to 10.
    int runStart = s, runWidth = 0;
    for (int i = s; i <= s + n; ++i) {
        TBoundary b = TBoundary::None;
        if (i == SelStart)
            b = TBoundary::SelBegin;
        else if (i == SelEnd)
            b = TBoundary::SelEnd;
        else if (i == s + n)
            b = TBoundary::LineEnd;
        if (b != TBoundary::None) {
            if (i > runStart) {
                if (b == TBoundary::SelEnd) {
                    if (BackColor != clTextBoxNone) {
                        Canvas->SetBkOpaque(true);
                        Canvas->SetBkColor(ResolveColor(BackColor));
                    }
                    Canvas->FillRect({x, y, x + runWidth, y + LineHeight});
                }
                if (!(Options & toOpaqueText)) Canvas->SetBkOpaque(false);
                DrawPiece(text, runStart, i - runStart, x, y);
            }
            x += runWidth;
            runWidth = 0;
            runStart = i;
        }
        if (i < s + n) runWidth += PieceWidth(text, i, 1);
        if (b == TBoundary::SelEnd) {
            Canvas->SetFontColor(savedFontColor_);
            Canvas->SetBrushColor(savedBrushColor_);
        } else if (b == TBoundary::SelBegin) {
            Canvas->SetFontColor(SelTextColor);
            Canvas->SetBrushColor(SelBackColor);
        }
    }
}

void TVexaTextBox::Draw(TTextSurface& canvas, const plat::TRect& rect) {
    if (rect.Empty()) return;
    if (Options & toFillBackground) {
        if (BackColor != clTextBoxNone) {
            canvas.SetBkOpaque(true);
            canvas.SetBkColor(ResolveColor(BackColor));
        }
        // Covers the padding too and comes before the empty-text return, so an empty box still
        // gets its background.
        canvas.FillRect(rect);
    }
    if (Text.empty()) return;
    Prepare(canvas, rect);
    if (LayoutRect.Empty()) return;
    const int y = TopY();

    bool hadClip = false, clipEmpty = false;
    plat::TRect savedClip;
    if (Options & toClip) {
        const plat::TPoint org = canvas.WindowOrg();
        // The clip does not use the drawing coordinates, so the window origin is subtracted: Left
        // 20 with an origin of 5 gives 15. It is then cut to the caller's clip, so drawing cannot
        // reach outside that.
        plat::TRect clip = {LayoutRect.Left - org.X, LayoutRect.Top - org.Y, LayoutRect.Right - org.X,
                            LayoutRect.Bottom - org.Y};
        hadClip = canvas.GetClip(savedClip);
        if (hadClip) {
            clip = {std::max(clip.Left, savedClip.Left), std::max(clip.Top, savedClip.Top),
                    std::min(clip.Right, savedClip.Right), std::min(clip.Bottom, savedClip.Bottom)};
        }
        clipEmpty = clip.Empty();
        canvas.SetClip(&clip);
    }
    if (!clipEmpty) {
        if (!(Options & toOpaqueText)) canvas.SetBkOpaque(false);
        RunLines(TPass::Draw, y);
    }
    // Runs even when the clip was empty and nothing was drawn, because the canvas's clip has
    // already been replaced above.
    if (Options & toClip) canvas.SetClip(hadClip ? &savedClip : nullptr);
}

void TVexaTextBox::Measure(TTextSurface& canvas, const plat::TRect& rect, int& width, int& height) {
    Prepare(canvas, rect);
    RunLines(TPass::Measure, 0);
    width = Result.Left;
    height = Result.Top;
}

int TVexaTextBox::HitTest(TTextSurface& canvas, const plat::TRect& rect, int x, int y) {
    Prepare(canvas, rect);
    const int top = TopY();
    // Set after TopY, whose measuring pass would overwrite the point.
    Result.Left = x;
    Result.Top = y;
    RunLines(TPass::HitTest, top);
    return Index;
}

void TVexaTextBox::CharRect(TTextSurface& canvas, const plat::TRect& rect, plat::TRect& out, int index) {
    Prepare(canvas, rect);
    const int top = TopY();
    Index = index;
    RunLines(TPass::CharRect, top);
    out = Result;
}

void TVexaTextBox::Draw(plat::PCanvas& canvas, const plat::TRect& rect) {
    // Prepare stores this adapter's address in Canvas, so Canvas is valid only until the return;
    // the entry points call Prepare again before using it.
    TCanvasTextSurface surface(canvas);
    Draw(surface, rect);
}

void TVexaTextBox::Measure(plat::PCanvas& canvas, const plat::TRect& rect, int& width, int& height) {
    TCanvasTextSurface surface(canvas);
    Measure(surface, rect, width, height);
}

int TVexaTextBox::HitTest(plat::PCanvas& canvas, const plat::TRect& rect, int x, int y) {
    TCanvasTextSurface surface(canvas);
    return HitTest(surface, rect, x, y);
}

void TVexaTextBox::CharRect(plat::PCanvas& canvas, const plat::TRect& rect, plat::TRect& out, int index) {
    TCanvasTextSurface surface(canvas);
    CharRect(surface, rect, out, index);
}
