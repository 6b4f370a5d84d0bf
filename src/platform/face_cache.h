// SPDX-License-Identifier: MIT
// PFaceCache: a drawn control's face kept between paints. A face whose
// inputs (named by a key) and whose background (the pixels under it when
// its paint begins) are those of the last paint is put back as that paint
// left it, instead of being drawn again; anything else draws. The result
// is the same pixels either way, so a cache can never show a stale face: a
// change of size, text, state, colour, font or of what lies under the face
// is a new key or a new background.
#pragma once

#include <memory>
#include <string>

#include "platform/value_cache.h"  // AppendToKey, for the faces' keys

namespace plat {

class PCanvas;

class PFaceCache {
public:
    PFaceCache();
    ~PFaceCache();
    PFaceCache(const PFaceCache&) = delete;
    PFaceCache& operator=(const PFaceCache&) = delete;

    // Paints the face of width x height at the canvas's (0, 0) by calling
    // draw(), or puts back the last one. `key` must hold every input of
    // draw() other than the pixels under the face.
    template <class Draw>
    void Paint(PCanvas& canvas, int width, int height, const std::string& key, Draw&& draw) {
        if (Replay(canvas, width, height, key)) return;
        draw();
        Keep(canvas);
    }

    // Forgets the kept face and frees its memory.
    void Clear();

    // Whether this backend keeps faces at all. Where it does not, a caller
    // draws directly and spares itself the key.
    static bool KeepsFaces();

    // Replay: true when it put the kept face back; otherwise it notes the
    // background and the key for the Keep after the draw. Over a backend
    // that cannot read its canvases' pixels it answers false and keeps
    // nothing.
    bool Replay(PCanvas& canvas, int width, int height, const std::string& key);
    void Keep(PCanvas& canvas);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
