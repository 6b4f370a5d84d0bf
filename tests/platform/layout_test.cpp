// SPDX-License-Identifier: MIT
// Docking on real controls: placement in creation order, and re-docking when
// the parent is resized or a child's alignment, size or visibility changes.
#include "fixture.h"

namespace plat {
namespace {

class LayoutTest : public FormTest {};

// The keypad's shape: a 140 x 90 panel with spacing 2, an edit at the top and
// three rows of 19 at the bottom.
TEST_F(LayoutTest, KeypadShapeDocksInCreationOrder) {
    PControl* pad = PControl::CreatePanel(form);
    pad->SetBounds(10, 10, 140, 90);
    pad->SetSpacing(2);
    PControl* display = PControl::CreateEdit(pad);
    display->SetAlign(TAlign::Top);
    std::vector<PControl*> rows;
    for (int r = 0; r < 3; ++r) {
        PControl* row = PControl::CreatePanel(pad);
        row->SetHeight(19);
        row->SetAlign(TAlign::Bottom);
        rows.push_back(row);
    }
    EXPECT_EQ(display->BoundsRect(), (TRect{2, 2, 138, 24}));
    EXPECT_EQ(rows[0]->Top(), 69);
    EXPECT_EQ(rows[1]->Top(), 48);
    EXPECT_EQ(rows[2]->Top(), 27);
    EXPECT_EQ(rows[2]->Width(), 136);
    EXPECT_EQ(pad->Child(0), display);
    EXPECT_EQ(pad->Child(3), rows[2]);

    // The parent grows: the rows follow the bottom edge, the display widens.
    pad->SetBounds(10, 10, 160, 100);
    EXPECT_EQ(display->BoundsRect(), (TRect{2, 2, 158, 24}));
    EXPECT_EQ(rows[0]->Top(), 79);

    // A hidden row gives its place up; shown again it takes it back.
    rows[0]->Hide();
    EXPECT_EQ(rows[1]->Top(), 79);
    rows[0]->Show();
    EXPECT_EQ(rows[1]->Top(), 58);

    // A row that grows pushes the ones docked after it.
    rows[0]->SetHeight(30);
    EXPECT_EQ(rows[0]->Top(), 68);
    EXPECT_EQ(rows[1]->Top(), 47);

    // Changing an alignment re-docks at once.
    rows[2]->SetAlign(TAlign::Fill);
    EXPECT_EQ(rows[2]->BoundsRect(), (TRect{2, 26, 158, 45}));
}

}  // namespace
}  // namespace plat
