// SPDX-License-Identifier: MIT
// The main form: dispatch switched on by StartForm and off by the close,
// Escape swallowed at the form's own window, onCloseQuery, the first-show
// window state, and the border-style setter.
#include "support.h"
#include "windows/vexaMainForm.h"

namespace wt {
namespace {

// Drives a real main form through construction, Init, StartForm and close, and judges each step by
// the handlers that a recorder saw run and by the window's own state. The fixture builds one form
// per test and links its handlers to the recorder under the numbers below, while PChild marks
// events from a nested component. Tests set properties and links first, then call Init and
// StartForm, and call Settle before reading results, because window events arrive through a queue.
// Event dispatch is state shared between tests, so the fixture switches it off on both sides of
// each one.
enum : uint16_t { PCreate = 1, PShow, PHide, PResize, PClose, PKeyDown, PKeyUp, PChild };

class MainFormTest : public testing::Test {
protected:
    void SetUp() override {
        InitWinUnit();
        DisableEvents();
        RunStartHandlers();  // nothing left over from elsewhere
        // Constructed after the leftover start handlers have run, because a form registers its own
        // on construction and that one must still be pending when the test calls StartForm.
        Form = new TVexaMainForm(nullptr);
        Form->Width = 300;
        Form->Height = 200;
        Form->Color = 0xFF00000F;
        Form->onCreate = Rec.Point(PCreate);
        Form->onShow = Rec.Point(PShow);
        Form->onHide = Rec.Point(PHide);
        Form->onResize = Rec.Point(PResize);
        Form->onClose = Rec.Point(PClose);
        Form->onKeyDown = Rec.Point(PKeyDown);
        Form->onKeyUp = Rec.Point(PKeyUp);
    }
    void TearDown() override {
        // Dispatch goes off before the form is destroyed, so tearing the window down reaches no
        // handler; the final Settle drains queued events before the next test.
        DisableEvents();
        if (Form != nullptr) Form->Destroy();
        Settle();
    }
    TVexaMainForm* Form = nullptr;
    TRecorder Rec;
};

TEST_F(MainFormTest, TheFirstFormOwnsTheApplication) {
    EXPECT_TRUE(Form->OwnsApplication);
    EXPECT_EQ(plat::PApplication::MainForm(), Form->Control);
    TVexaMainForm* second = new TVexaMainForm(nullptr);
    EXPECT_FALSE(second->OwnsApplication);
    // Destroying a form that does not own the application must leave the main form registered,
    // hence the second look at MainForm.
    second->Destroy();
    EXPECT_EQ(plat::PApplication::MainForm(), Form->Control);
}

TEST_F(MainFormTest, NothingFiresBeforeStartFormOrAfterOnClose) {
    Form->Init();
    // A child component that fires its own points.
    auto* child = new TPanelWin(Form->Control);
    child->Width = 50;
    child->Height = 20;
    // Both child events share one number, since the test only needs to know whether anything from
    // the child got through.
    child->onResize = Rec.Point(PChild);
    child->onShow = Rec.Point(PChild);
    child->Init();

    // Before the start: resizing and showing reach no handler.
    Form->Control->SetBounds(0, 0, 320, 220);
    child->Control->SetBounds(0, 0, 60, 20);
    Form->Control->SetVisible(true);
    Settle();
    // Hidden again so that StartForm has a real hidden-to-visible change to make, which is what
    // the later onShow check relies on.
    Form->Control->SetVisible(false);
    Settle();
    EXPECT_TRUE(Rec.Fired.empty());
    EXPECT_FALSE(Form->Control->Visible());

    Form->StartForm();
    Settle();
    ASSERT_FALSE(Rec.Of(PCreate).empty());
    EXPECT_EQ(Rec.Fired.front().Point, PCreate);  // onCreate comes before the window shows
    EXPECT_EQ(Rec.Of(PCreate).size(), 1u);
    EXPECT_FALSE(Rec.Of(PShow).empty());
    EXPECT_TRUE(Form->Control->Visible());

    Form->Control->Close();
    Settle();
    EXPECT_EQ(Rec.Of(PClose).size(), 1u);
    EXPECT_FALSE(EventsEnabled());
    // The count already includes onClose, so any growth after this point is an event that came
    // through after the close.
    const size_t firedAtClose = Rec.Fired.size();

    // After onClose: nothing fires, whatever happens to the windows.
    Form->Control->SetBounds(0, 0, 250, 150);
    child->Control->SetBounds(0, 0, 70, 20);
    Form->Control->SetVisible(true);
    Settle();
    EXPECT_EQ(Rec.Fired.size(), firedAtClose);
    // The child sits on the form's window, so it goes before TearDown destroys the form.
    child->Destroy();
}

TEST_F(MainFormTest, EscapeAtTheFormGivesNoKeyEvent27) {
    Form->Init();
    Form->StartForm();
    Settle();
    ASSERT_TRUE(kit::ShowAndActivate(Form->Control));
    Form->Control->SetFocus();
    Settle();
    // Drops the events of start-up and activation, leaving just the two key clicks to count.
    Rec.Fired.clear();

    kit::KeyClick(Form->Control, plat::VK_ESCAPE);
    kit::KeyClick(Form->Control, 'A');
    const std::vector<int32_t> downs = Rec.Ints(PKeyDown), ups = Rec.Ints(PKeyUp);
    EXPECT_EQ(std::count(downs.begin(), downs.end(), 27), 0);
    EXPECT_EQ(std::count(ups.begin(), ups.end(), 27), 0);
    // The form's keys do arrive: the other key is reported.
    EXPECT_EQ(std::count(downs.begin(), downs.end(), 'A'), 1);
    EXPECT_EQ(std::count(ups.begin(), ups.end(), 'A'), 1);
}

// Answers the close query with a fixed value.
struct TQueryAnswer {
    int32_t Value = 0;
    int Asked = 0;
    void Answer(TData& data, uint16_t) {
        ++Asked;
        // The answer travels back through the data argument, which the handler overwrites in
        // place.
        MakeInt(data, Value);
    }
};

// One row of the close table. With Linked false no handler is attached, so Answer has no effect
// and Asked must stay 0.
struct CloseCase {
    const char* Name;
    bool Linked;
    int32_t Answer;
    bool StaysOpen;
};
// Lets GoogleTest print a failing row by its name instead of dumping its bytes.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.Name; }

class CloseQuery : public MainFormTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuery, AnAnswerOfOneKeepsTheWindowOpen) {
    const CloseCase& c = GetParam();
    TQueryAnswer answer{c.Answer, 0};
    if (c.Linked) Form->onCloseQuery = Link<&TQueryAnswer::Answer>(&answer);
    Form->Init();
    Form->StartForm();
    Settle();
    Rec.Fired.clear();

    Form->Control->Close();  // the user's close
    Settle();
    EXPECT_EQ(answer.Asked, c.Linked ? 1 : 0);
    EXPECT_EQ(Form->Control->Visible(), c.StaysOpen);
    // Dispatch follows the window: a refused close leaves both on, an accepted one turns both off.
    // For AnswerZeroCloses the handler is asked once, the window hides, dispatch stops and onClose
    // fires once.
    EXPECT_EQ(EventsEnabled(), c.StaysOpen);
    if (c.StaysOpen) {
        EXPECT_TRUE(Rec.Fired.empty());  // fires nothing
    } else {
        EXPECT_EQ(Rec.Of(PClose).size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CloseQuery,
                         testing::Values(CloseCase{"AnswerOneRefuses", true, 1, true},
                                         CloseCase{"AnswerZeroCloses", true, 0, false},
                                         CloseCase{"UnlinkedCloses", false, 0, false}),
                         [](const testing::TestParamInfo<CloseCase>& info) { return info.param.Name; });

TEST_F(MainFormTest, WindowStateTwoMaximizesAtTheFirstShowOnly) {
    Form->WindowState = 2;
    Form->Init();
    EXPECT_FALSE(Form->FirstShowDone);
    Form->StartForm();
    Settle();
    EXPECT_TRUE(Form->FirstShowDone);
    EXPECT_TRUE(Form->Control->IsMaximized());

    // Back to normal size first, so a maximized window after the next show could only come from
    // WindowState being applied again.
    kit::ShowNormal(Form->Control);
    Settle();
    ASSERT_FALSE(Form->Control->IsMaximized());
    Form->Control->Hide();
    Settle();
    Form->Control->SetVisible(true);
    Settle();
    EXPECT_TRUE(Form->Control->Visible());
    EXPECT_FALSE(Form->Control->IsMaximized());
}

TEST_F(MainFormTest, WindowStateZeroShowsANormalWindow) {
    Form->Init();
    Form->StartForm();
    Settle();
    EXPECT_TRUE(Form->Control->Visible());
    EXPECT_FALSE(Form->Control->IsMaximized());
    EXPECT_FALSE(kit::IsMinimized(Form->Control));
}

TEST_F(MainFormTest, BorderStyleReplacesOnlyItsBitsAndIgnoresValuesAboveNine) {
    Form->SetBorderStyle(2);
    // The mask limits the comparison to the border bits. Going from 0xC70000 to 0xC00000 below
    // shows that the setter clears old bits: merely adding the new ones would leave 0x070000 set.
    EXPECT_EQ(Form->Control->WindowStyle() & BorderStyleMask, 0xC70000u);
    Form->SetBorderStyle(4);  // caption only, tool window
    EXPECT_EQ(Form->Control->WindowStyle() & BorderStyleMask, 0xC00000u);
    EXPECT_EQ(Form->Control->WindowExStyle() & BorderExStyleMask, 0x80u);
    // Ten is the first value out of range, so both style words must still hold what style 4 gave
    // them.
    Form->SetBorderStyle(10);
    EXPECT_EQ(Form->Control->WindowStyle() & BorderStyleMask, 0xC00000u);
    EXPECT_EQ(Form->Control->WindowExStyle() & BorderExStyleMask, 0x80u);
}

TEST_F(MainFormTest, HiddenFormStaysHiddenUntilTheStart) {
    Form->Visible = true;
    Form->Init();
    Settle();
    // The property keeps the request while the window itself stays hidden; StartForm is what
    // carries it out.
    EXPECT_TRUE(Form->Visible);
    EXPECT_FALSE(Form->Control->Visible());
    Form->StartForm();
    Settle();
    EXPECT_TRUE(Form->Control->Visible());
}

// Regression: a form destroyed before the start left its start-up handler
// registered, and the next StartForm called it on the freed form.
TEST_F(MainFormTest, FormDestroyedBeforeTheStartIsSkippedByTheStartHandlers) {
    TVexaMainForm* early = new TVexaMainForm(nullptr);
    // A separate recorder keeps the two forms' onCreate calls apart, as both use the same number.
    TRecorder earlyRec;
    early->onCreate = earlyRec.Point(PCreate);
    early->Destroy();
    Form->Init();
    Form->StartForm();
    Settle();
    // The surviving form's handler must still run exactly once, so dropping the destroyed form's
    // entry may not disturb the others.
    EXPECT_EQ(Rec.Of(PCreate).size(), 1u);
    EXPECT_TRUE(earlyRec.Fired.empty());
}

}  // namespace
}  // namespace wt
