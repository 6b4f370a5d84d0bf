// SPDX-License-Identifier: MIT
// The widget's own texts in the UI language: accessible names of the icon
// button, the keypad, its display and keys, and the error box, with the
// English catalogue installed by the host, and as the library loads it
// itself for the UI language of the environment.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <map>
#include <memory>

#include "ormic/amountedit.h"

using ormic::AmountEdit;

namespace {

// The names a screen reader hears, in one language.
struct Names {
    QString icon, iconDescription, keypad, display, clear;
};
const Names kRussian = {"Калькулятор", "F4 или Alt+Вниз — калькулятор", "Калькулятор", "Выражение", "Очистить"};
const Names kEnglish = {"Calculator", "F4 or Alt+Down — calculator", "Calculator", "Expression", "Clear"};

QString NameOf(QWidget* w) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(w);
    return access ? access->text(QAccessible::Name) : QString();
}

// A shown field named by its label, with its keypad open; the widgets of the
// field and of the keypad's window by their accessible names.
struct OpenField {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    AmountEdit* edit = new AmountEdit;
    QWidget* keypadWindow = nullptr;

    OpenField() {
        auto* form = new QFormLayout(window.get());
        auto* label = new QLabel("&Amount");
        label->setBuddy(edit);
        form->addRow(label, edit);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        edit->showKeypad();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window.get() && w->isVisible() && (w->windowFlags() & Qt::Tool) == Qt::Tool) keypadWindow = w;
        // The display takes the keyboard with its window.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return keypadWindow && keypadWindow->isAncestorOf(QApplication::focusWidget()); }, 1000));
    }
    ~OpenField() { edit->hideKeypad(); }

    // Every named widget under `root` (itself included), by name.
    static std::multimap<QString, QWidget*> Named(QWidget* root) {
        std::multimap<QString, QWidget*> names;
        names.emplace(NameOf(root), root);
        for (QWidget* w : root->findChildren<QWidget*>()) names.emplace(NameOf(w), w);
        return names;
    }
};

void ExpectNames(const Names& expected) {
    OpenField field;
    ASSERT_NE(field.keypadWindow, nullptr);
    const auto inField = OpenField::Named(field.edit);
    const auto icon = inField.find(expected.icon);
    ASSERT_NE(icon, inField.end()) << "icon button named " << expected.icon.toStdString();
    EXPECT_EQ(icon->second->accessibleDescription(), expected.iconDescription);
    EXPECT_GE(inField.count("Amount"), 1u) << "the field keeps its label's name";
    const auto inKeypad = OpenField::Named(field.keypadWindow);
    for (const QString& name : {expected.keypad, expected.display, expected.clear})
        EXPECT_EQ(inKeypad.count(name), 1u) << name.toStdString();
    // Keys named by their captions keep them.
    for (const char* caption : {"7", "+", "(", "="}) EXPECT_EQ(inKeypad.count(caption), 1u) << caption;
    // No name of the other language is left.
    const Names& other = expected.display == kEnglish.display ? kRussian : kEnglish;
    for (const QString& name : {other.keypad, other.display, other.clear}) {
        EXPECT_EQ(inKeypad.count(name), 0u) << name.toStdString();
        EXPECT_EQ(inField.count(name), 0u) << name.toStdString();
    }
}

// The host's English translator, installed for one test.
struct EnglishCatalogue {
    QTranslator translator;
    EnglishCatalogue() {
        EXPECT_TRUE(translator.load(QStringLiteral("ormic_en"), QStringLiteral(ORMIC_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(&translator);
    }
    ~EnglishCatalogue() { QCoreApplication::removeTranslator(&translator); }
};

TEST(AmountEditTranslations, HostCatalogueNamesEverything) {
    EnglishCatalogue english;
    ExpectNames(kEnglish);
}

TEST(AmountEditTranslations, HostCatalogueTranslatesTheErrorBox) {
    EnglishCatalogue english;
    OpenField field;
    QString caption, text;
    int boxes = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            caption = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    closer.start(20);
    QWidget* display = QApplication::focusWidget();
    ASSERT_NE(display, nullptr);
    QTest::keyClicks(display, "1+*2=");
    EXPECT_EQ(boxes, 1) << "the translated box instead of the original";
    EXPECT_EQ(caption, "String-Debug");
    EXPECT_TRUE(text.startsWith("Syntax error in MathParser")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("Found at position 3:1")) << text.toStdString();
    // With a receiver, the message it gets is translated, and reported once.
    closer.stop();
    int reports = 0;
    QString reported;
    QObject::connect(field.edit, &AmountEdit::expressionError, &closer, [&](const QString& message) {
        ++reports;
        reported = message;
    });
    QTest::keyClick(display, Qt::Key_Return);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(reported, "Syntax error in MathParser");
}

// The catalogue the library loads by itself: English for an English UI
// language (LANGUAGE=en), today's Russian names for Russian and for a
// language without a catalogue or the C locale.
TEST(AmountEditTranslations, LibraryLoadsTheUiLanguage) {
    const bool english = QLocale().uiLanguages().value(0).startsWith(QLatin1String("en"));
    ExpectNames(english ? kEnglish : kRussian);
}

}  // namespace
