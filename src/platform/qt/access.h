// SPDX-License-Identifier: MIT
// The link between a platform control and the Qt widget that carries it, for
// the Qt implementation and for tests that drive real widget events.
#pragma once

class QWidget;

namespace plat {
class PControl;
}

namespace plat::qt {

// The widget of a control (never null while the control lives). Children of
// the control are child widgets of it; for an edit they sit inside its
// border, so their widget position is the client position plus the border.
QWidget* WidgetOf(const PControl* control);

// The control a widget carries, or null for a widget that carries none (also
// once the control has been destroyed).
PControl* ControlOf(const QWidget* widget);

}  // namespace plat::qt
