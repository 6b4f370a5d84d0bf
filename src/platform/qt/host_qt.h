// SPDX-License-Identifier: MIT
// host_qt: the program's controls inside a Qt widget tree that is not the
// program's own (a library's widget in another application's window). A
// hosted panel is an ordinary control without a parent control; whatever
// is created inside it neither knows nor needs to know where it lives.
#pragma once

#include "platform/qt/access.h"

class QWidget;

namespace plat::qt {

// A panel control whose widget is a child of `host`, shown, at the host's
// top-left with the panel's default size. The caller owns it and frees it
// with Destroy; when `host` goes first, the panel and its children go down
// with it as a control whose widget was deleted does.
PControl* CreateHostedPanel(QWidget* host);

// Keeps the top-level control `window` above the window that holds `owner`
// (its transient parent), so that the window manager stacks and minimises
// them together. Does nothing for a control that is not a top-level window.
// Qt owns nothing of it: `window` still lives until Destroy.
void SetWindowOwner(PControl* window, QWidget* owner);

}  // namespace plat::qt
