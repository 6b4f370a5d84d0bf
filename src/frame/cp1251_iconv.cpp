// SPDX-License-Identifier: MIT
// cp1251: the converter over glibc's iconv, one cached descriptor per
// direction and thread.
#include <iconv.h>

#include <stdexcept>

#include "frame/cp1251_engine.h"

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        // iconv_open reports failure as -1, not null. Throwing here also means the destructor does
        // not run, so iconv_close never gets that value.
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error("iconv cannot convert between CP1251 and UTF-8");
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts into `out` itself, grown by `growth` bytes per input byte
    // beforehand: iconv then never runs out of room, which would make it
    // stop and start again part of the way through the text.
    bool Run(const char*& in, size_t& inLeft, std::string& out, size_t growth) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // reset the shift state
        const size_t start = out.size();
        out.resize(start + inLeft * growth);
        char* dst = out.data() + start;
        size_t dstLeft = inLeft * growth;
        char* src = const_cast<char*>(in);
        const size_t rc = iconv(cd_, &src, &inLeft, &dst, &dstLeft);
        in = src;
        out.resize(static_cast<size_t>(dst - out.data()));
        return rc != static_cast<size_t>(-1);  // else EILSEQ, or EINVAL for a sequence cut short
    }

private:
    iconv_t cd_;
};

}  // namespace

namespace cp1251_engine {

bool Utf8ToCp1251(const char*& in, size_t& inLeft, std::string& out) {
    thread_local Converter c("CP1251", "UTF-8");
    return c.Run(in, inLeft, out, 1);  // never more bytes than UTF-8 has
}

bool Cp1251ToUtf8(const char*& in, size_t& inLeft, std::string& out) {
    thread_local Converter c("UTF-8", "CP1251");
    return c.Run(in, inLeft, out, 3);  // every 1251 character is at most 3 UTF-8 bytes
}

}  // namespace cp1251_engine
