// SPDX-License-Identifier: MIT
// AmountFieldLook: the property values the program's amount fields and the
// widget library's field share (a window-coloured edit without edges, the
// calculator icon button with its names for screen readers, the number
// filter, Enter clearing), written into a field before its Init.
#pragma once

class TVexaEditEx;

// `bitmap` names the icon button's picture among the built-in bitmaps.
// Placement, the caption and the values a field leaves at its defaults are
// the caller's.
void WriteAmountFieldLook(TVexaEditEx& field, const char* bitmap);
