// SPDX-License-Identifier: MIT
// Faces over Qt: every face is drawn. A widget's paint goes through the
// toolkit's painter into the window's backing store, which this backend
// does not read back, and the painter draws a face fast enough that keeping
// it would gain little.
#include "platform/backend.h"

namespace plat {

const FacePixelHooks* FacePixels() { return nullptr; }

}  // namespace plat
