// SPDX-License-Identifier: MIT
// cp1251: the converter over glibc's iconv, one cached descriptor per
// direction and thread.
#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "frame/cp1251_engine.h"

namespace {

// Owns one iconv descriptor from construction to destruction. Copying is deleted because two
// owners would close the same descriptor twice.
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

    bool Run(const char*& in, size_t& inLeft, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // reset the shift state
        char buf[256];
        while (inLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            char* src = const_cast<char*>(in);
            const size_t rc = iconv(cd_, &src, &inLeft, &dst, &dstLeft);
            in = src;
            // Appended before rc is examined, since a call that fails may already have converted a
            // prefix into buf.
            out.append(buf, static_cast<size_t>(dst - buf));
            if (rc == static_cast<size_t>(-1)) {
                // Only the output buffer was full; src and inLeft have advanced, so the next round
                // resumes after the converted part.
                if (errno == E2BIG) continue;
                return false;  // EILSEQ or EINVAL (truncated sequence at the end)
            }
        }
        return true;
    }

private:
    iconv_t cd_;
};

}  // namespace

namespace cp1251_engine {

bool Utf8ToCp1251(const char*& in, size_t& inLeft, std::string& out) {
    // A descriptor carries conversion state and must not be used by two threads at once, hence one
    // per thread, opened on that thread's first call.
    thread_local Converter c("CP1251", "UTF-8");
    return c.Run(in, inLeft, out);
}

bool Cp1251ToUtf8(const char*& in, size_t& inLeft, std::string& out) {
    thread_local Converter c("UTF-8", "CP1251");
    return c.Run(in, inLeft, out);
}

}  // namespace cp1251_engine
