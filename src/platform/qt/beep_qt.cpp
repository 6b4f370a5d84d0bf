// SPDX-License-Identifier: MIT
// The system's warning sound through the toolkit.
#include <QApplication>

#include "platform/backend.h"

namespace plat {

void SystemBeep() { QApplication::beep(); }

}  // namespace plat
