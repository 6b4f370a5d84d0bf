// SPDX-License-Identifier: MIT
// PFaceCache over Qt: every face is drawn. A widget's paint goes through
// the toolkit's painter into the window's backing store, which this backend
// does not read back, and the painter draws a face fast enough that keeping
// it would gain little.
#include "platform/face_cache.h"

namespace plat {

struct PFaceCache::Impl {};

PFaceCache::PFaceCache() = default;
PFaceCache::~PFaceCache() = default;
void PFaceCache::Clear() {}
bool PFaceCache::KeepsFaces() { return false; }
bool PFaceCache::Replay(PCanvas&, int, int, const std::string&) { return false; }
void PFaceCache::Keep(PCanvas&) {}

}  // namespace plat
