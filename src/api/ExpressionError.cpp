// SPDX-License-Identifier: MIT
// ExpressionError: reading the error box and the filter that offers it.
#include "api/ExpressionError.h"

#include <charconv>

#include "frame/cp1251.h"

namespace ormic::detail {

namespace {
// The number that ends `text` before `end`, and where it starts; false when
// no digit stands there or the number does not fit an int.
bool NumberBefore(std::string_view text, size_t end, int& value, size_t& start) {
    start = end;
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
    if (start == end || end - start > 9) return false;
    std::from_chars(text.data() + start, text.data() + end, value);
    return true;
}
}  // namespace

std::optional<TExpressionError> ReadExpressionError(const TMessageBoxRequest& request) {
    if (request.Caption != "String-Debug") return std::nullopt;
    const std::string_view text = request.Text;
    TExpressionError error;
    size_t lineStart = 0, columnStart = 0;
    if (!NumberBefore(text, text.size(), error.Line, lineStart)) return std::nullopt;
    if (lineStart == 0 || text[lineStart - 1] != ':') return std::nullopt;
    if (!NumberBefore(text, lineStart - 1, error.Column, columnStart)) return std::nullopt;
    const size_t firstBreak = text.find_first_of("\r\n");
    const size_t messageEnd = firstBreak == std::string_view::npos ? columnStart : std::min(firstBreak, columnStart);
    error.Message = Cp1251ToUtf8(text.substr(0, messageEnd));
    while (!error.Message.empty() && error.Message.back() == ' ') error.Message.pop_back();
    return error;
}

void InstallExpressionErrorFilter(std::function<bool(const TExpressionError&, const TMessageBoxRequest&)> take) {
    static bool installed = false;
    if (installed) return;
    installed = true;
    SetMessageBoxFilter([take = std::move(take), inside = false](const TMessageBoxRequest& request) mutable {
        if (inside) return false;  // the box `take` shows in the box's stead
        const std::optional<TExpressionError> error = ReadExpressionError(request);
        if (!error) return false;
        inside = true;
        const bool taken = take(*error, request);
        inside = false;
        return taken;
    });
}

}  // namespace ormic::detail
