// A top-level window that shows a hint: no frame, above every other window,
// no task-bar button, and never activated or focused when it shows, so the
// window under the mouse keeps the keyboard.
#pragma once

namespace plat {

class PControl;

// Turns the top-level window `window` (made by PControl::CreateForm with no
// parent) into such a window. Its window style bits are left as they were
// set; later calls of SetWindowStyle undo this.
void MakeHintWindow(PControl* window);

}  // namespace plat
