// SPDX-License-Identifier: MIT
// Anchoring and size limits when the parent's window is resized; the extent kept for a Width or Height of 0; the
// HeightAdjust and WidthAdjust points consulted before the window changes size.
#include "support.h"

namespace wt {
namespace {

// A rectangle as left, top, width, height.
struct TBox {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    friend bool operator==(const TBox&, const TBox&) = default;
    friend void PrintTo(const TBox& b, std::ostream* os) {
        *os << "(" << b.Left << ", " << b.Top << ", " << b.Width << " x " << b.Height << ")";
    }
};
// Serves both as a size and as a difference of sizes: ParentChange may be negative, as in {-20,
// 0}, while AdjustCase::Expected holds a final extent.
struct TExtent {
    int Width = 0, Height = 0;
    friend bool operator==(const TExtent&, const TExtent&) = default;
    friend void PrintTo(const TExtent& e, std::ostream* os) { *os << e.Width << " x " << e.Height; }
};

// BoundsRect gives edges, the tables give extents. A rectangle with the edges 10, 10, 160, 30
// becomes the box (10, 10, 150 x 20).
TBox BoxOf(const plat::PControl* c) {
    const plat::TRect r = c->BoundsRect();
    return {r.Left, r.Top, r.Width(), r.Height()};
}

// Resizes a control's window where it stands.
void Resize(plat::PControl* c, int width, int height) { c->SetBounds(c->Left(), c->Top(), width, height); }

// One row of the anchor table. The four flags are copied to the child's anchors, and MinWidth and
// MaxWidth apply to the child, not to the parent. A limit of 0 leaves that side open.
struct AnchorCase {
    const char* Name;
    bool Left, Top, Right, Bottom;
    TBox Start;            // Left, Top, Width, Height written before Init
    TExtent ParentChange;  // added to the parent's 300 x 200
    int MinWidth, MaxWidth;
    TBox Expected;
};
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.Name; }

class Anchors : public WinTest, public testing::WithParamInterface<AnchorCase> {};

// The parent is initialised first because the child is made inside parent->Control, which Init
// creates. The child's properties are written before its own Init, so the distances to the
// parent's edges are those at 300 x 200. With Left 10 and Width 100 the right edge keeps 300 - 110
// = 190 from the parent's; at a parent width of 350 the anchored width is 350 - 190 - 10 = 150.
TEST_P(Anchors, ChildFollowsItsParentsResize) {
    const AnchorCase& c = GetParam();
    auto* parent = Make<TPanelWin>(Form);
    parent->Left = 10;
    parent->Top = 10;
    parent->Width = 300;
    parent->Height = 200;
    parent->Init();
    auto* child = Make<TPanelWin>(parent->Control);
    child->AnchorLeft = c.Left;
    child->AnchorTop = c.Top;
    child->AnchorRight = c.Right;
    child->AnchorBottom = c.Bottom;
    child->Left = c.Start.Left;
    child->Top = c.Start.Top;
    child->Width = c.Start.Width;
    child->Height = c.Start.Height;
    child->MinWidth = c.MinWidth;
    child->MaxWidth = c.MaxWidth;
    child->Init();
    Settle();

    // The new size is computed from the same 300 x 200 set above; the two places have to change
    // together, or the expected boxes no longer match.
    Resize(parent->Control, 300 + c.ParentChange.Width, 200 + c.ParentChange.Height);
    Settle();

    EXPECT_EQ(BoxOf(child->Control), c.Expected);
}

// The limit rows start from the same child, with 190 to its right. A parent of 280 would give a
// width of 80, which MinWidth 100 raises to 100. A parent of 350 would give 150, which MaxWidth
// 120 cuts to 120. With MaxWidth 0 a parent of 800 stretches the child to 600.
INSTANTIATE_TEST_SUITE_P(
    Table, Anchors,
    testing::Values(
        AnchorCase{"LeftRightGrowsWithTheParent",
                   true,
                   true,
                   true,
                   false,
                   {10, 10, 100, 20},
                   {50, 0},
                   0,
                   0,
                   {10, 10, 150, 20}},
        AnchorCase{"RightOnlyMovesWithTheRightEdge",
                   false,
                   true,
                   true,
                   false,
                   {200, 40, 50, 20},
                   {50, 0},
                   0,
                   0,
                   {250, 40, 50, 20}},
        AnchorCase{"LeftTopStaysPut", true, true, false, false, {10, 10, 100, 20}, {50, 50}, 0, 0, {10, 10, 100, 20}},
        AnchorCase{"TopBottomGrowsWithTheParent",
                   true,
                   true,
                   false,
                   true,
                   {10, 10, 100, 100},
                   {0, 50},
                   0,
                   0,
                   {10, 10, 100, 150}},
        AnchorCase{"BottomOnlyMovesWithTheBottomEdge",
                   true,
                   false,
                   false,
                   true,
                   {10, 150, 100, 20},
                   {0, 30},
                   0,
                   0,
                   {10, 180, 100, 20}},
        AnchorCase{
            "AllFourStretchBothWays", true, true, true, true, {10, 10, 100, 100}, {40, 30}, 0, 0, {10, 10, 140, 130}},
        AnchorCase{"MinWidthOverridesAnAnchorWidthOf80",
                   true,
                   true,
                   true,
                   false,
                   {10, 10, 100, 20},
                   {-20, 0},
                   100,
                   0,
                   {10, 10, 100, 20}},
        AnchorCase{"MaxWidthZeroSetsNoUpperLimit",
                   true,
                   true,
                   true,
                   false,
                   {10, 10, 100, 20},
                   {500, 0},
                   0,
                   0,
                   {10, 10, 600, 20}},
        AnchorCase{
            "MaxWidthCapsTheStretch", true, true, true, false, {10, 10, 100, 20}, {50, 0}, 0, 120, {10, 10, 120, 20}}),
    [](const testing::TestParamInfo<AnchorCase>& info) { return info.param.Name; });

// Records the extent a control had before the base Init applied the properties.
class TProbeEdit : public TEditWin {
public:
    using TEditWin::TEditWin;
    int NaturalWidth = 0, NaturalHeight = 0;
    // Creates the edit itself instead of calling TEditWin::Init, which would create the control
    // and apply the properties in one go and leave no moment to read the untouched extent. It then
    // calls TVexaWin::Init directly, as going through TEditWin would create a second edit.
    void Init() override {
        Control = plat::PControl::CreateEdit(Parent);
        NaturalWidth = Control->Width();
        NaturalHeight = Control->Height();
        TVexaWin::Init();
    }
};

// Each edit leaves one dimension at 0 and sets the other, so the test shows that the two are
// treated separately: a zero keeps the created extent while its neighbour is still applied.
TEST_F(WinTest, ZeroWidthOrHeightKeepsTheControlsOwnExtent) {
    auto* a = Make<TProbeEdit>(Form);
    a->Left = 5;
    a->Top = 6;
    a->Width = 0;
    a->Height = 40;
    a->Init();
    auto* b = Make<TProbeEdit>(Form);
    b->Width = 120;
    b->Height = 0;
    b->Init();
    // Guards the width comparison below: with a natural width of 0, a collapsed control would pass
    // as well.
    ASSERT_GT(a->NaturalWidth, 0);
    EXPECT_EQ(a->Control->Left(), 5);
    EXPECT_EQ(a->Control->Top(), 6);
    EXPECT_EQ(a->Control->Width(), a->NaturalWidth);
    EXPECT_EQ(a->Control->Height(), 40);
    EXPECT_EQ(b->Control->Width(), 120);
    EXPECT_EQ(b->Control->Height(), b->NaturalHeight);
}

// Regression: with Width 0 the anchor bookkeeping once kept an initial
// width of 0, so a control anchored to the right collapsed to nothing at
// the parent's first resize.
TEST_F(WinTest, ZeroWidthRightAnchoredControlKeepsItsOwnWidthWhenFollowing) {
    auto* parent = Make<TPanelWin>(Form);
    parent->Width = 300;
    parent->Height = 200;
    parent->Init();
    auto* edit = Make<TProbeEdit>(parent->Control);
    // Width is not written and AnchorLeft is not set, so the edit should move with the right edge
    // at its created width instead of stretching.
    edit->Left = 20;
    edit->AnchorRight = true;
    edit->Init();
    const int natural = edit->NaturalWidth;
    ASSERT_GT(natural, 0);
    Resize(parent->Control, 350, 200);
    Settle();
    EXPECT_EQ(edit->Control->Width(), natural);
    // The right edge moved by 350 - 300 = 50, so Left goes from 20 to 70.
    EXPECT_EQ(edit->Control->Left(), 70);
}

// Answers the size points: Freeze keeps the dimension, Plus10 grows it by
// 10 whatever was asked, Ignore answers nothing (the asked change stays).
struct TSizeAnswer {
    enum Mode { Freeze, Plus10, Ignore } How = Freeze;
    std::vector<int32_t> Asked;
    // The value arrives as the asked change, not as the new size, and is recorded before the
    // answer overwrites it in the same TData. The answer is a change too: 0 leaves the old
    // dimension, and 10 turns a height of 50 into 60.
    void Answer(TData& data, uint16_t) {
        Asked.push_back(data.IntValue);
        if (How == Freeze) MakeInt(data, 0);
        if (How == Plus10) MakeInt(data, 10);
    }
};

struct AdjustCase {
    const char* Name;
    bool LinkHeight, LinkWidth;
    TSizeAnswer::Mode How;
    TExtent Expected;  // after asking for 160 x 90 from 100 x 50
};
void PrintTo(const AdjustCase& c, std::ostream* os) { *os << c.Name; }

class SizeAdjust : public WinTest, public testing::WithParamInterface<AdjustCase> {};

// The component starts at 100 x 50 before events are enabled, and SetBounds then asks for 160 x
// 90. The first recorded question must therefore be the one from SetBounds.
TEST_P(SizeAdjust, ThePointsDecideTheNewSize) {
    const AdjustCase& c = GetParam();
    TSizeAnswer answer{c.How, {}};
    auto* p = Make<TPanelWin>(Form);
    p->Width = 100;
    p->Height = 50;
    if (c.LinkHeight) p->HeightAdjust = Link<&TSizeAnswer::Answer>(&answer);
    if (c.LinkWidth) p->WidthAdjust = Link<&TSizeAnswer::Answer>(&answer);
    p->Init();
    EnableEvents();
    p->Control->SetBounds(0, 0, 160, 90);
    Settle();
    EXPECT_EQ((TExtent{p->Control->Width(), p->Control->Height()}), c.Expected);
    if (c.LinkHeight || c.LinkWidth) {
        ASSERT_FALSE(answer.Asked.empty());
        // The asked change is 90 - 50 = 40 for the height and 160 - 100 = 60 for the width. No row
        // links both points, so the first question is known to belong to the linked one.
        EXPECT_EQ(answer.Asked.front(), c.LinkHeight ? 40 : 60);  // the change asked for
    }
}

// A linked point decides just its own dimension; the other takes the asked size, as in 160 x 50
// when the height is frozen. In the first row the mode has no effect, since nothing is linked to
// ask it.
INSTANTIATE_TEST_SUITE_P(
    Table, SizeAdjust,
    testing::Values(AdjustCase{"NothingLinkedChangesNothing", false, false, TSizeAnswer::Freeze, {160, 90}},
                    AdjustCase{"HeightAnswerZeroFreezesTheHeight", true, false, TSizeAnswer::Freeze, {160, 50}},
                    AdjustCase{"WidthAnswerZeroFreezesTheWidth", false, true, TSizeAnswer::Freeze, {100, 90}},
                    AdjustCase{"AnswerReplacesTheDifference", true, false, TSizeAnswer::Plus10, {160, 60}},
                    AdjustCase{"NoAnswerKeepsTheAskedChange", true, false, TSizeAnswer::Ignore, {160, 90}}),
    [](const testing::TestParamInfo<AdjustCase>& info) { return info.param.Name; });

TEST_F(WinTest, ChildrenArePlacedBeforeTheParentsOnResizeFires) {
    auto* parent = Make<TPanelWin>(Form);
    parent->Width = 300;
    parent->Height = 200;
    auto* child = Make<TPanelWin>(nullptr);  // parent set below, after the parent's control exists
    struct TCheck {
        TVexaWin* Child = nullptr;
        std::vector<int> WidthsSeen;
        // Reads the child's width at the moment the parent's point fires, so the order of placing
        // and firing shows in the recorded value.
        void OnResize(TData&, uint16_t) { WidthsSeen.push_back(Child->Control->Width()); }
    } check;
    check.Child = child;
    parent->onResize = Link<&TCheck::OnResize>(&check);
    parent->Init();
    // The parent's control exists from parent->Init on, and the child's Init passes Parent to
    // CreatePanel, so the assignment has to stand between the two calls.
    child->Parent = parent->Control;
    child->AnchorLeft = child->AnchorRight = true;
    child->Left = 10;
    child->Width = 100;
    child->Height = 20;
    child->Init();
    // Enabled after the child's Init because the linked handler dereferences Child->Control, which
    // does not exist earlier.
    EnableEvents();
    Resize(parent->Control, 350, 200);
    Settle();
    ASSERT_FALSE(check.WidthsSeen.empty());
    // The right gap is 300 - 110 = 190, so at 350 the child is 350 - 190 - 10 = 150 wide. Had the
    // point fired before the child was placed, 100 would be recorded.
    EXPECT_EQ(check.WidthsSeen.back(), 150);
}

}  // namespace
}  // namespace wt
