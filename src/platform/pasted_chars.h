// SPDX-License-Identifier: MIT
// FoldPastedChar: what a pasted or dropped character that code page 1251
// has no place for becomes before the text reaches a paste handler, so that
// the handler still sees a blank, a minus or a currency sign instead of "?".
// The same rule for every backend; they call it on each UTF-16 unit.
#pragma once

namespace plat {

// Other spaces (no-break, narrow no-break, thin, figure, ideographic, ...)
// become U+00A0; the minus sign, hyphens, the figure dash, the en dash and
// the small and full-width hyphen-minus become "-"; currency signs other
// than "$", "€" and "¤" become "¤" (U+00A4). Every other unit stays.
char16_t FoldPastedChar(char16_t ch);

}  // namespace plat
