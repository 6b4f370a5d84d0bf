// SPDX-License-Identifier: MIT
// ExpressionError: the evaluator's error box as a message and a place, and
// the one process-wide filter that lets a widget take the box over.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frame/hooks.h"

namespace ormic::detail {

struct TExpressionError {
    std::string Message;  // UTF-8: what went wrong, the box's first line
    int Line = 0;         // 1-based
    int Column = 0;       // 1-based; 0 for an empty expression
};

// The error a box request reports, when it is the evaluator's
// "String-Debug" box with its "column:line" at the end of the text
// ("...\r\nОбнаружена в позиции 3:1"); none for any other box.
std::optional<TExpressionError> ReadExpressionError(const TMessageBoxRequest& request);

// Sets the message-box filter (once; later calls do nothing) to one that
// hands every expression error box, with its request, to `take`, which
// answers whether the box is taken (not shown). A box that `take` shows
// itself meanwhile passes the filter untouched.
void InstallExpressionErrorFilter(std::function<bool(const TExpressionError&, const TMessageBoxRequest&)> take);

}  // namespace ormic::detail
