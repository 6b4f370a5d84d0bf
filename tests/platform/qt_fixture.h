// SPDX-License-Identifier: MIT
// The platform tests' form fixture for the tests that drive the Qt
// backend's widgets directly.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "fixture.h"
#include "platform/qt/access.h"

namespace plat {

class QtFormTest : public FormTest {
protected:
    static QWidget* W(PControl* c) { return qt::WidgetOf(c); }
};

}  // namespace plat
