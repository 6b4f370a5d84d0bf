// SPDX-License-Identifier: MIT
// The Designer plugin as Qt Designer loads it: found by QPluginLoader, its
// interface answering for ormic::AmountEdit and creating working widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPluginLoader>
#include <QTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>

#include "ormic/amountedit.h"

namespace {

TEST(DesignerPlugin, LoadsAndCreatesTheWidget) {
    QPluginLoader loader(QStringLiteral(ORMIC_DESIGNER_PLUGIN));
    QObject* instance = loader.instance();
    ASSERT_NE(instance, nullptr) << loader.errorString().toStdString();
    auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(instance);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->name(), "ormic::AmountEdit");
    EXPECT_EQ(plugin->includeFile(), "ormic/amountedit.h");
    EXPECT_FALSE(plugin->isContainer());
    EXPECT_TRUE(plugin->domXml().contains("class=\"ormic::AmountEdit\""));

    QWidget form;
    QWidget* created = plugin->createWidget(&form);
    auto* edit = qobject_cast<ormic::AmountEdit*>(created);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->parentWidget(), &form);
    // What Designer's property editor writes goes through the properties.
    EXPECT_TRUE(edit->setProperty("value", 12.5));
    EXPECT_EQ(edit->text(), "12.5");
}

}  // namespace
