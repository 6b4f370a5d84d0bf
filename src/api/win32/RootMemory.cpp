// SPDX-License-Identifier: MIT
// MemoryOfRoot: the memories of the top-level windows, held by the controls.
#include "api/win32/RootMemory.h"

#include <iterator>
#include <map>
#include <mutex>

namespace ormic::detail {

keypad::TKeypadMemory* MemoryOfRoot(HWND root, std::shared_ptr<keypad::TKeypadMemory>& held) {
    // Weak: a window whose controls are all gone leaves no memory behind, so
    // that a later window given the same handle starts with an empty one.
    static std::map<HWND, std::weak_ptr<keypad::TKeypadMemory>> memories;
    // Controls of windows on other threads ask too.
    static std::mutex guard;
    const std::lock_guard<std::mutex> lock(guard);
    for (auto it = memories.begin(); it != memories.end();)
        it = it->second.expired() && it->first != root ? memories.erase(it) : std::next(it);
    std::weak_ptr<keypad::TKeypadMemory>& entry = memories[root];
    std::shared_ptr<keypad::TKeypadMemory> memory = entry.lock();
    if (!memory) {
        memory = std::make_shared<keypad::TKeypadMemory>();
        entry = memory;
    }
    held = memory;
    return held.get();
}

}  // namespace ormic::detail
