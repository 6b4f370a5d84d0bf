// SPDX-License-Identifier: MIT
// Window-level behaviour: WM_WINDOWPOSCHANGING may adjust a size, Send is
// synchronous, closing goes through WM_CLOSE, forms map their style bits,
// destruction runs children first.
#include <QCloseEvent>
#include <QTest>

#include "qt_fixture.h"
#include "recorder.h"

namespace plat {
namespace {

class WindowTest : public QtFormTest {};

// Freezes the height: every pending change keeps the current height.
struct HeightFreezer {
    PControl* control = nullptr;
    int calls = 0;
    static bool Handle(void* self, TMessage& m, intptr_t&) {
        auto* f = static_cast<HeightFreezer*>(self);
        if (m.Id == WM_WINDOWPOSCHANGING && !(reinterpret_cast<TWindowPos*>(m.LParam)->Flags & SWP_NOSIZE)) {
            ++f->calls;
            reinterpret_cast<TWindowPos*>(m.LParam)->Height = f->control->Height();
        }
        return false;
    }
};

TEST_F(WindowTest, WindowPosChangingAdjustsProgrammaticAndOutsideSizes) {
    PControl* panel = PControl::CreatePanel(form);
    panel->SetBounds(0, 0, 50, 40);
    HeightFreezer freezer{panel};
    panel->MessageHandler = TMessageHandlerRef{&freezer, &HeightFreezer::Handle};
    int resizes = 0;
    panel->OnResize = [&](PControl*) { ++resizes; };

    panel->SetBounds(5, 6, 70, 90);
    EXPECT_EQ(panel->BoundsRect(), (TRect{5, 6, 75, 46}));
    EXPECT_EQ(freezer.calls, 1);
    EXPECT_EQ(resizes, 1);

    // Sized from outside the program (as by the user): adjusted afterwards.
    form->Show();
    W(panel)->resize(30, 10);
    EXPECT_EQ(panel->Width(), 30);
    EXPECT_EQ(panel->Height(), 40);
    EXPECT_EQ(resizes, 2);

    // A move alone keeps the size: no size change is offered.
    panel->SetLeft(9);
    EXPECT_EQ(freezer.calls, 2);
}

TEST_F(WindowTest, UserResizeOfAFormIsAdjustedToo) {
    HeightFreezer freezer{form};
    form->MessageHandler = TMessageHandlerRef{&freezer, &HeightFreezer::Handle};
    ShowAndActivate();
    // The outer size asked for before the frame was known holds once it is.
    const QSize frame = W(form)->frameGeometry().size() - W(form)->size();
    EXPECT_EQ(form->BoundsRect(), (TRect{0, 0, 300, 200}));
    EXPECT_EQ(W(form)->size(), QSize(300, 200) - frame);
    const TRect screen = form->ScreenRect();
    EXPECT_EQ(screen.Width(), 300);  // the outer rectangle, frame included
    EXPECT_EQ(screen.Left, W(form)->frameGeometry().left());
    W(form)->resize(320, 260);
    EXPECT_EQ(form->Width(), 320 + frame.width());
    EXPECT_EQ(form->Height(), 200);
    EXPECT_EQ(form->ClientHeight(), 200 - frame.height());
}

TEST_F(WindowTest, SendIsSynchronousAndReturnsTheHandlersResult) {
    MessageRecorder rec;
    rec.Attach(form);
    rec.swallow = {WM_USER + 7};
    rec.answer = 42;
    EXPECT_EQ(form->Send(WM_USER + 7, 3, 4), 42);
    ASSERT_EQ(rec.Count(WM_USER + 7), 1);
    EXPECT_EQ(rec.seen.back().WParam, 3u);
    EXPECT_EQ(rec.seen.back().LParam, 4);
    EXPECT_EQ(form->Send(EVENT_RELAYOUT), 0);  // nobody handles it: nothing happens
    EXPECT_EQ(rec.Count(EVENT_RELAYOUT), 1);
}

TEST_F(WindowTest, CloseGoesThroughTheHandler) {
    MessageRecorder rec;
    rec.Attach(form);
    form->Show();
    rec.swallow = {WM_CLOSE};
    form->Close();  // the user's close: refused by the handler
    EXPECT_TRUE(W(form)->isVisible());
    ASSERT_EQ(rec.Count(WM_CLOSE), 1);
    EXPECT_EQ(rec.Only(WM_CLOSE)[0].WParam, 0u);

    rec.swallow.clear();
    int hides = 0;
    form->OnHide = [&](PControl*) { ++hides; };
    form->Send(WM_CLOSE, 1);  // a forced close nobody handles closes the form
    EXPECT_FALSE(W(form)->isVisible());
    EXPECT_EQ(rec.Count(WM_CLOSE), 2);
    EXPECT_EQ(hides, 1);
}

TEST_F(WindowTest, FormStyleBitsBecomeWindowFlags) {
    form->SetWindowStyle(0x00C00000u, 0x80u);  // caption, tool window
    const Qt::WindowFlags f = W(form)->windowFlags();
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(f & Qt::WindowTitleHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->WindowStyle(), 0x00C00000u);
    form->SetWindowStyle(0, 0);  // border style "none"
    EXPECT_TRUE(W(form)->windowFlags() & Qt::FramelessWindowHint);
    // Without a sizing frame the user cannot size it; the program still can.
    form->SetBounds(0, 0, 210, 110);
    EXPECT_EQ(W(form)->minimumSize(), QSize(210, 110));
    EXPECT_EQ(W(form)->maximumSize(), QSize(210, 110));
    form->SetWindowStyle(0x00CF0000u, 0);
    form->SetSizeLimits(100, 80, 0, 0);
    EXPECT_EQ(W(form)->minimumSize(), QSize(100, 80));
    EXPECT_EQ(W(form)->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// A negative limit is no limit, as 0 is: the window can still be sized
// down to nothing and up to any size.
TEST_F(WindowTest, NegativeSizeLimitsMeanNoLimit) {
    form->SetSizeLimits(120, 90, 400, 300);
    EXPECT_EQ(W(form)->minimumSize(), QSize(120, 90));
    form->SetSizeLimits(-5, -1, -400, -300);
    EXPECT_EQ(W(form)->minimumSize(), QSize(0, 0));
    EXPECT_EQ(W(form)->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(WindowTest, DestroyRunsChildrenFirstAndIsSafeFromAHandler) {
    std::vector<std::string> order;
    PControl* a = PControl::CreatePanel(form);
    PControl* b = PControl::CreatePanel(a);
    PControl* c = PControl::CreateButton(form, "x");
    a->OnDestroy = [&](PControl*) { order.push_back("a"); };
    b->OnDestroy = [&](PControl*) { order.push_back("b"); };
    c->OnDestroy = [&](PControl*) { order.push_back("c"); };
    EXPECT_EQ(form->ChildCount(), 2);
    a->Destroy();
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(form->ChildCount(), 1);
    EXPECT_EQ(form->Child(0), c);

    // A button that destroys itself from its own click.
    form->Show();
    c->OnClick = [&](PControl* self) { self->Destroy(); };
    QPointer<QWidget> widget = W(c);
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_EQ(order.back(), "c");
    EXPECT_EQ(form->ChildCount(), 0);
    PApplication::ProcessMessages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
}

TEST_F(WindowTest, PropertiesTagsAndOwners) {
    PControl* p = PControl::CreateCustom(form, "TVexaGDIPButton");
    EXPECT_EQ(p->ClassName(), "TVexaGDIPButton");
    EXPECT_EQ(p->Kind(), TControlKind::Custom);
    p->SetProp("LOCK", 1);
    EXPECT_EQ(p->GetProp("LOCK"), 1);
    EXPECT_EQ(p->GetProp("WINCTRL_"), 0);
    p->SetSubClassName("TVexaGDIPButton");
    EXPECT_EQ(p->SubClassName(), "TVexaGDIPButton");
    p->SetTag(17);
    EXPECT_EQ(p->Tag(), 17);
    int owner = 0;
    p->SetOwnerObject(&owner);
    EXPECT_EQ(p->OwnerObject(), &owner);
    EXPECT_EQ(qt::ControlOf(W(p)), p);
    EXPECT_EQ(p->Color(), form->Color());  // a child starts with its parent's colour
    p->SetCursor(32649);
    EXPECT_EQ(W(p)->cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace
}  // namespace plat
