// SPDX-License-Identifier: MIT
// Share: integer and real values to text and back, and the TData
// conversions built on them.
#include "frame/RealText.h"
#include "frame/Share.h"
#include "frame/checked.h"
#include "frame/err.h"

std::string IntToStr(int32_t value) {
    char buf[12];
    char* end = buf + sizeof buf;
    char* p = end;
    // Work in unsigned so the most negative value has a magnitude.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--p = '-';
    return std::string(p, end);
}

// The text is written by WriteRealText into a buffer on the stack and
// copied once: a short one stays in the string's own buffer.
std::string RealToStr(double value) {
    char text[kRealTextCapacity];
    return std::string(text, WriteRealText(value, text));
}

int32_t StrToInt(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    uint32_t value = 0;  // unsigned: wraps modulo 2^32 by definition
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10u + static_cast<uint32_t>(text[i] - '0');
    }
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

double StrToReal(std::string_view text) {
    const TDecimalRead number = ReadDecimal(text);
    if (number.Overflow) throw Exception::Create(ErrCode::Overflow, "Floating point overflow");
    return number.Value;
}

std::string ToString(const TData& data) {
    switch (data.Kind) {
        case KindInt: return IntToStr(data.IntValue);
        case KindStr: return data.StrValue;
        case KindReal: return RealToStr(data.RealValue);
        default: return std::string();
    }
}

int32_t ToInteger(const TData& data) {
    switch (data.Kind) {
        case KindInt: return data.IntValue;
        case KindStr: return StrToInt(data.StrValue);
        case KindReal:
            // The low 32 bits of the 64-bit value (conversion is modular).
            return static_cast<int32_t>(static_cast<uint32_t>(CheckedToInt64(data.RealValue)));
        default: return 0;
    }
}

double ToReal(const TData& data) {
    switch (data.Kind) {
        case KindInt: return static_cast<double>(data.IntValue);
        case KindStr: return StrToReal(data.StrValue);
        case KindReal: return data.RealValue;
        default: return 0.0;
    }
}
