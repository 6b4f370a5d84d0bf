// SPDX-License-Identifier: MIT
// cp1251: run-time conversion through glibc's iconv, one cached descriptor
// per direction and thread.
#include "frame/cp1251.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error("iconv cannot convert between CP1251 and UTF-8");
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much of [in, in+inLeft) as it can, appending to out; stops at
    // the end or at the first sequence it cannot convert. Answers false on a
    // stop (in then points at that sequence).
    bool Run(const char*& in, size_t& inLeft, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // reset the shift state
        char buf[256];
        while (inLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            char* src = const_cast<char*>(in);
            const size_t rc = iconv(cd_, &src, &inLeft, &dst, &dstLeft);
            in = src;
            out.append(buf, static_cast<size_t>(dst - buf));
            if (rc == static_cast<size_t>(-1)) {
                if (errno == E2BIG) continue;
                return false;  // EILSEQ or EINVAL (truncated sequence at the end)
            }
        }
        return true;
    }

private:
    iconv_t cd_;
};

Converter& ToCp1251() {
    thread_local Converter c("CP1251", "UTF-8");
    return c;
}

Converter& FromCp1251() {
    thread_local Converter c("UTF-8", "CP1251");
    return c;
}

// Length of the UTF-8 sequence starting with byte b; 1 for a stray byte, so
// that an invalid byte is skipped as one character.
size_t SequenceLength(unsigned char b) {
    if (b >= 0xF0 && b < 0xF8) return 4;
    if (b >= 0xE0) return b < 0xF0 ? 3 : 1;
    if (b >= 0xC2) return 2;
    return 1;
}

size_t CountChars(std::string_view utf8, size_t end) {
    size_t chars = 0;
    for (size_t i = 0; i < end;) {
        size_t len = SequenceLength(static_cast<unsigned char>(utf8[i]));
        // Continuation bytes that do not follow belong to no sequence.
        size_t k = 1;
        while (k < len && i + k < end && (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80) ++k;
        i += k;
        ++chars;
    }
    return chars;
}

}  // namespace

std::string Utf8ToCp1251(std::string_view utf8, size_t* badByteIndex, size_t* badCharIndex) {
    if (badByteIndex) *badByteIndex = Cp1251NoFault;
    if (badCharIndex) *badCharIndex = Cp1251NoFault;
    std::string out;
    out.reserve(utf8.size());
    const char* in = utf8.data();
    size_t left = utf8.size();
    bool first = true;
    while (!ToCp1251().Run(in, left, out)) {
        const size_t at = static_cast<size_t>(in - utf8.data());
        if (first) {
            if (badByteIndex) *badByteIndex = at;
            if (badCharIndex) *badCharIndex = CountChars(utf8, at);
            first = false;
        }
        out.push_back('?');
        // Skip the whole character that could not be held (or one invalid byte).
        size_t len = SequenceLength(static_cast<unsigned char>(*in));
        size_t k = 1;
        while (k < len && k < left && (static_cast<unsigned char>(in[k]) & 0xC0) == 0x80) ++k;
        in += k;
        left -= k;
    }
    return out;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    std::string out;
    out.reserve(cp1251.size() * 2);
    const char* in = cp1251.data();
    size_t left = cp1251.size();
    while (!FromCp1251().Run(in, left, out)) {
        out.append("\xEF\xBF\xBD");  // U+FFFD for the unassigned byte
        ++in;
        --left;
    }
    return out;
}
