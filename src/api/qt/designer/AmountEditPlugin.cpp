// SPDX-License-Identifier: MIT
// AmountEditPlugin: the widget box entry and the widget it creates.
#include "AmountEditPlugin.h"

#include <QIcon>

#include "ormic/amountedit.h"

// Answers Qt Designer's questions about one widget with fixed values and creates the widget on
// request. The class name, header path and XML describe the same class and must change together.
AmountEditPlugin::AmountEditPlugin(QObject* parent) : QObject(parent) {}

QString AmountEditPlugin::name() const { return QStringLiteral("ormic::AmountEdit"); }
QString AmountEditPlugin::group() const { return QStringLiteral("Input Widgets"); }
QString AmountEditPlugin::toolTip() const { return tr("Amount field with a calculator keypad"); }
QString AmountEditPlugin::whatsThis() const {
    return tr(
        "A number field; its icon button, F4 or Alt+Down drops down a calculator keypad whose \"=\" puts the "
        "result into the field.");
}
QString AmountEditPlugin::includeFile() const { return QStringLiteral("ormic/amountedit.h"); }
QIcon AmountEditPlugin::icon() const { return {}; }
bool AmountEditPlugin::isContainer() const { return false; }
// The parent passed in owns the new widget, by Qt's usual parent rule.
QWidget* AmountEditPlugin::createWidget(QWidget* parent) { return new ormic::AmountEdit(parent); }

// The class attribute must equal what name() returns; the name attribute is the object name a
// dropped widget starts from.
QString AmountEditPlugin::domXml() const {
    return QStringLiteral(
        "<ui language=\"c++\">\n"
        " <widget class=\"ormic::AmountEdit\" name=\"amountEdit\"/>\n"
        "</ui>\n");
}

bool AmountEditPlugin::isInitialized() const { return initialized_; }
// The form editor is not used, so the flag is all that changes.
void AmountEditPlugin::initialize(QDesignerFormEditorInterface*) { initialized_ = true; }
