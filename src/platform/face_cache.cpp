// SPDX-License-Identifier: MIT
// PFaceCache over the backend's pixel transfer (FacePixels): the background
// under the face and the face itself are copied out as the paint goes,
// compared with the kept ones and put back the same way.
#include "platform/face_cache.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/backend.h"

namespace plat {

struct PFaceCache::Impl {
    std::string key;      // of the kept face; empty with none
    std::string pending;  // of the face being drawn, kept once it is done
    int width = 0, height = 0;
    std::vector<uint32_t> under, face, probe;  // the kept face's background, the face, the background now
    bool recording = false;                    // a draw is under way whose result Keep takes

    void Clear() {
        key.clear();
        pending.clear();
        width = height = 0;
        // Swapped with empty ones, so that the memory goes too.
        std::vector<uint32_t>().swap(under);
        std::vector<uint32_t>().swap(face);
        std::vector<uint32_t>().swap(probe);
        recording = false;
    }
};

PFaceCache::PFaceCache() : impl_(std::make_unique<Impl>()) {}
PFaceCache::~PFaceCache() = default;
void PFaceCache::Clear() { impl_->Clear(); }
bool PFaceCache::KeepsFaces() { return FacePixels() != nullptr; }

bool PFaceCache::Replay(PCanvas& canvas, int width, int height, const std::string& key) {
    Impl& d = *impl_;
    d.recording = false;
    const FacePixelHooks* pixels = FacePixels();
    // The face is given in the canvas's logical pixels; its copies are of
    // the device pixels the draw covers.
    if (!pixels || key.empty() || !pixels->Open(canvas, width, height) || width <= 0 || height <= 0) return false;
    if (width != d.width || height != d.height) {
        d.Clear();
        const size_t count = size_t(width) * size_t(height);
        d.under.resize(count);
        d.face.resize(count);
        d.probe.resize(count);
        d.width = width;
        d.height = height;
    }
    pixels->Read(canvas, width, height, d.probe.data());
    if (!d.key.empty() && d.key == key && d.probe == d.under) {
        pixels->Write(canvas, width, height, d.face.data());
        return true;
    }
    // This background is the one the coming draw goes over; the face kept
    // so far is gone with it, so that a draw that does not finish leaves none.
    std::swap(d.probe, d.under);
    d.key.clear();
    d.pending = key;
    d.recording = true;
    return false;
}

void PFaceCache::Keep(PCanvas& canvas) {
    Impl& d = *impl_;
    if (!d.recording) return;
    d.recording = false;
    FacePixels()->Read(canvas, d.width, d.height, d.face.data());
    d.key = std::move(d.pending);
}

}  // namespace plat
