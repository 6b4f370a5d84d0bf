// SPDX-License-Identifier: MIT
// The memory streams of the five hint icon files and the reading of one.
#include "hints/HintManagerIconData.h"

#include <array>

#include "platform/iconfile.h"

namespace {

// Filled on first use and never released: the streams live to the end of
// the program, ready for the next hint.
std::array<plat::TMemoryStream, HintIconFileCount>& Streams() {
    static std::array<plat::TMemoryStream, HintIconFileCount> streams = [] {
        std::array<plat::TMemoryStream, HintIconFileCount> s;
        for (int i = 0; i < HintIconFileCount; ++i) {
            s[size_t(i)].Write(HintIconFile(i), HintIconFileSize(i));
            s[size_t(i)].Seek(0);
        }
        return s;
    }();
    return streams;
}

}  // namespace

plat::TMemoryStream& HintIconStream(int file) { return Streams().at(size_t(file)); }

std::optional<plat::PImage> ReadHintIcon(int file) {
    if (file < 0 || file >= HintIconFileCount) return std::nullopt;
    plat::TMemoryStream& stream = HintIconStream(file);
    stream.Seek(0);
    const uint8_t* data = stream.Bytes.data() + stream.Position;
    return plat::ReadIconFile(data, stream.Size() - stream.Position, 32);
}
