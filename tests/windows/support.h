// Test fixtures of the windowed base: minimal components over a panel or an
// edit, a recorder of fired values, and a top-level form to put them in.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "frame/Share.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/qt/access.h"
#include "windows/Win.h"

namespace wt {

// A component whose control is a plain panel.
class TPanelWin : public TVexaWin {
public:
    using TVexaWin::TVexaWin;
    void Init() override {
        Control = plat::PControl::CreatePanel(Parent);
        TVexaWin::Init();
    }
};

// A component whose control is a single-line edit.
class TEditWin : public TVexaWin {
public:
    using TVexaWin::TVexaWin;
    void Init() override {
        Control = plat::PControl::CreateEdit(Parent);
        TVexaWin::Init();
    }
};

// One fired value: which point (the link's Index) and what it carried.
struct TFired {
    uint16_t Point = 0;
    uint8_t Kind = 0;
    int32_t Int = 0;
    std::string Str;
};

// Collects what the points linked to it fire; the link's Index names the point.
struct TRecorder {
    std::vector<TFired> Fired;
    void Got(TData& data, uint16_t index) { Fired.push_back({index, data.Kind, data.IntValue, data.StrValue}); }
    TEventPoint Point(uint16_t index) { return Link<&TRecorder::Got>(this, index); }
    std::vector<TFired> Of(uint16_t index) const {
        std::vector<TFired> out;
        for (const TFired& f : Fired) {
            if (f.Point == index) out.push_back(f);
        }
        return out;
    }
    std::vector<int32_t> Ints(uint16_t index) const {
        std::vector<int32_t> out;
        for (const TFired& f : Of(index)) out.push_back(f.Int);
        return out;
    }
};

inline QWidget* W(const TVexaWin& c) { return plat::qt::WidgetOf(c.Control); }
inline QWidget* W(const plat::PControl* c) { return plat::qt::WidgetOf(c); }

// Lets queued window-system events (geometry, activation) arrive.
inline void Settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

// Every test starts with dispatch off and a visible top-level form to hold
// its components; the form and the components are destroyed after it.
class WinTest : public testing::Test {
protected:
    void SetUp() override {
        InitWinUnit();
        DisableEvents();
        Form = plat::PControl::CreateForm(nullptr, "test");
        Form->SetBounds(0, 0, 400, 300);
        Form->SetVisible(true);
        Settle();
    }
    void TearDown() override {
        DisableEvents();
        for (auto it = Components.rbegin(); it != Components.rend(); ++it) (*it)->Destroy();
        Components.clear();
        Form->Destroy();
        Settle();
    }
    template <class T>
    T* Make(plat::PControl* parent) {
        T* c = new T(parent);
        Components.push_back(c);
        return c;
    }
    plat::PControl* Form = nullptr;
    std::vector<TVexaWin*> Components;
};

}  // namespace wt
