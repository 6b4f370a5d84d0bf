// SPDX-License-Identifier: MIT
// What a screen reader sees of the assembled program, read off-screen through
// the toolkit's accessibility interfaces: every drawn key a push button named
// by its caption with a press action that clicks it, "C" named "Очистить",
// the display "Выражение", each field's edit named and labelled by its
// caption, each icon button "Калькулятор" and each keypad a grouping of that
// name.
#include <QAccessible>
#include <QTest>
#include <QWidget>

#include <functional>

#include "assembly_fixture.h"
#include "platform/qt/access.h"
#include "platform/testkit.h"

namespace {

using asmt::Settle;
QWidget* W(const plat::PControl* c) { return plat::qt::WidgetOf(c); }

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class Accessibility : public asmt::AssemblyFixture {
protected:
    static QAccessibleInterface* Of(const plat::PControl* c) { return QAccessible::queryAccessibleInterface(W(c)); }

    // Every interface under the main window, depth first.
    std::vector<QAccessibleInterface*> All() const {
        std::vector<QAccessibleInterface*> out;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* i) {
            out.push_back(i);
            for (int k = 0; k < i->childCount(); ++k) {
                if (QAccessibleInterface* child = i->child(k)) walk(child);
            }
        };
        walk(Of(assembly->MainForm->Control));
        return out;
    }

    std::vector<QAccessibleInterface*> Named(QAccessible::Role role, const QString& name) const {
        std::vector<QAccessibleInterface*> out;
        for (QAccessibleInterface* i : All()) {
            if (i->role() == role && i->text(QAccessible::Name) == name) out.push_back(i);
        }
        return out;
    }
};

TEST_F(Accessibility, NamesAndRolesOfTheWholeWindow) {
    Start();
    // A keypad makes its keys when it is first shown: drop each down once.
    for (int f = 0; f < 3; ++f) {
        Click(fields[size_t(f)]->IconButton);
        Click(fields[size_t(f)]->IconButton);
        ASSERT_FALSE(keypads[size_t(f)]->Control->Visible()) << f;
    }
    // 18 keys per keypad, each named by its caption, "C" renamed.
    for (int k = 0; k < keypad::KeyCount; ++k) {
        const QString caption =
            QString::fromLatin1(keypad::KeyCaption(k).data(), qsizetype(keypad::KeyCaption(k).size()));
        EXPECT_EQ(Named(QAccessible::Button, caption).size(), 3u) << k;
    }
    EXPECT_EQ(Named(QAccessible::Button, U("Очистить")).size(), 3u);
    EXPECT_TRUE(Named(QAccessible::Button, "C").empty());
    EXPECT_EQ(Named(QAccessible::EditableText, U("Выражение")).size(), 3u);
    EXPECT_EQ(Named(QAccessible::EditableText, U("Сумма платежа")).size(), 3u);
    EXPECT_EQ(Named(QAccessible::Button, U("Калькулятор")).size(), 3u);
    EXPECT_EQ(Named(QAccessible::Grouping, U("Калькулятор")).size(), 3u);
    // Nothing is left a nameless button.
    for (QAccessibleInterface* i : All()) {
        if (i->role() == QAccessible::Button) {
            EXPECT_FALSE(i->text(QAccessible::Name).isEmpty());
        }
    }

    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        const TVexaOrmic& pad = *keypads[size_t(f)];
        EXPECT_EQ(Of(pad.Control)->role(), QAccessible::Grouping);
        EXPECT_EQ(Of(pad.Display)->text(QAccessible::Name), U("Выражение"));
        EXPECT_EQ(Of(pad.ClearButton->Control)->text(QAccessible::Name), U("Очистить"));
        EXPECT_EQ(Of(fields[size_t(f)]->IconButton)->role(), QAccessible::Button);
        // The edit is labelled by the caption label, which reads the caption.
        QAccessibleInterface* edit = Of(fields[size_t(f)]->EditControl);
        const auto labels = edit->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first, Of(fields[size_t(f)]->LabelControl));
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), U("Сумма платежа"));
    }
}

TEST_F(Accessibility, PressActionOfAKeyDoesWhatItsClickDoes) {
    Start();
    Click(fields[0]->IconButton);
    TVexaOrmic& pad = *keypads[0];
    ASSERT_TRUE(pad.Control->Visible());
    QAccessibleInterface* seven = Of(pad.Keys[9]->Control);
    ASSERT_EQ(seven->text(QAccessible::Name), "7");
    ASSERT_EQ(seven->role(), QAccessible::Button);
    QAccessibleActionInterface* actions = seven->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    Settle();
    EXPECT_EQ(pad.Display->Text(), "7");

    // "C" empties, "=" evaluates and delivers, as their clicks do.
    Of(pad.Keys[10]->Control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Of(pad.Keys[3]->Control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Of(pad.Keys[5]->Control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Settle();
    EXPECT_EQ(Texts()[0], "21");
    EXPECT_FALSE(pad.Control->Visible());
    Click(fields[0]->IconButton);
    Of(pad.ClearButton->Control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Settle();
    EXPECT_EQ(pad.Display->Text(), "");
}

// Regression: the icon buttons exposed no expandable state and nothing of
// the keys that reach them. Each is expandable and collapsed, expanded
// exactly while its own keypad shows, and described by those keys.
TEST_F(Accessibility, IconButtonIsExpandableAndDescribedByItsKeys) {
    Start();
    auto states = [this] {
        std::vector<int> s;  // 0 collapsed, 1 expanded, -1 neither or not expandable
        for (TVexaEditEx* f : fields) {
            const QAccessible::State st = Of(f->IconButton)->state();
            s.push_back(!st.expandable || st.expanded == st.collapsed ? -1 : int(st.expanded));
        }
        return s;
    };
    for (TVexaEditEx* f : fields)
        EXPECT_EQ(Of(f->IconButton)->text(QAccessible::Description), U("F4 или Alt+Вниз — калькулятор"));
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 0}));
    Click(fields[2]->IconButton);
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 1}));
    plat::testkit::KeyClick(keypads[2]->Display, plat::VK_ESCAPE);
    Settle();
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 0}));
    // The keypad's own keys and the other buttons are no drop-downs.
    EXPECT_FALSE(Of(keypads[2]->Keys[0]->Control)->state().expandable);
    EXPECT_FALSE(Of(keypads[2]->Display)->state().expandable);
}

TEST_F(Accessibility, PressActionOfTheIconButtonDropsTheKeypad) {
    Start();
    QAccessibleInterface* icon = Of(fields[1]->IconButton);
    ASSERT_NE(icon->actionInterface(), nullptr);
    icon->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The toolkit's push button shows its press for a moment before it clicks.
    QTRY_VERIFY_WITH_TIMEOUT(keypads[1]->Control->Visible(), 2000);
    EXPECT_TRUE(keypads[1]->Control->Visible());
}

}  // namespace
