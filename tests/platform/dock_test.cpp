// SPDX-License-Identifier: MIT
// The docking rule as a pure function: a table of parent areas, spacings
// and children with the bounds they must end up with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dock.h"

namespace plat {
namespace {

// One call of Dock: what goes in and what must come out. The expected bounds stand in the order of
// the children, which need not be the order in which they are placed.
struct DockCase {
    std::string name;
    TRect area;
    int spacing;
    std::vector<TDockChild> children;  // bounds in: own sizes
    std::vector<TRect> expected;       // bounds out
};
void PrintTo(const DockCase& c, std::ostream* os) { *os << c.name; }

// A child at the origin with its own size. Docking keeps only the extent across the edge it docks
// to: a Top child of 50 x 22 keeps the 22 and takes its width from the area.
TDockChild Child(TAlign a, int w, int h, bool visible = true) { return {a, visible, TRect{0, 0, w, h}}; }

const std::vector<DockCase>& Cases() {
    // In the first case the spacing of 2 shrinks the area to (2, 2, 138, 88). The first Bottom
    // child of height 19 takes rows 69 to 88, and the next ends 2 higher, at 67. In the overfull
    // case the Left child keeps its width of 40 and ends at 42, so the rest would start at 44,
    // past the right limit of 28; the others get zero width at 44.
    static const std::vector<DockCase> cases = {
        {"KeypadDisplayAndThreeRows",
         {0, 0, 140, 90},
         2,
         {Child(TAlign::Top, 50, 22), Child(TAlign::Bottom, 10, 19), Child(TAlign::Bottom, 10, 19),
          Child(TAlign::Bottom, 10, 19)},
         {{2, 2, 138, 24}, {2, 69, 138, 88}, {2, 48, 138, 67}, {2, 27, 138, 46}}},
        {"KeysLeftToRightInARow",
         {0, 0, 140, 19},
         2,
         {Child(TAlign::Left, 20, 5), Child(TAlign::Left, 20, 5), Child(TAlign::Left, 20, 5)},
         {{2, 2, 22, 17}, {24, 2, 44, 17}, {46, 2, 66, 17}}},
        {"RightChildrenFromTheRightEdge",
         {0, 0, 100, 18},
         0,
         {Child(TAlign::Right, 18, 5), Child(TAlign::Right, 10, 5)},
         {{82, 0, 100, 18}, {72, 0, 82, 18}}},
        {"FillTakesTheRestAfterAllOthers",
         {0, 0, 200, 60},
         0,
         {Child(TAlign::Fill, 1, 1), Child(TAlign::Top, 1, 13)},
         {{0, 13, 200, 60}, {0, 0, 200, 13}}},
        {"StatusPaneLeftButtonRightInAnEdit",
         {0, 0, 96, 18},
         0,
         {Child(TAlign::Left, 0, 18), Child(TAlign::Right, 22, 18)},
         {{0, 0, 0, 18}, {74, 0, 96, 18}}},
        {"MarginsShiftTheArea",
         {5, 3, 95, 47},
         1,
         {Child(TAlign::Top, 9, 10), Child(TAlign::Fill, 0, 0)},
         {{6, 4, 94, 14}, {6, 15, 94, 46}}},
        {"HiddenAndUnalignedChildrenAreLeftAlone",
         {0, 0, 100, 100},
         0,
         {Child(TAlign::Top, 10, 30, false), {TAlign::None, true, {7, 8, 17, 18}}, Child(TAlign::Top, 10, 20)},
         {{0, 0, 10, 30}, {7, 8, 17, 18}, {0, 0, 100, 20}}},
        {"OverfullParentGivesEmptyNotNegativeExtents",
         {0, 0, 30, 20},
         2,
         {Child(TAlign::Left, 40, 1), Child(TAlign::Top, 5, 5), Child(TAlign::Fill, 0, 0)},
         {{2, 2, 42, 18}, {44, 2, 44, 7}, {44, 9, 44, 18}}},
    };
    return cases;
}

class DockTable : public ::testing::TestWithParam<DockCase> {};

TEST_P(DockTable, PlacesChildren) {
    // A copy, because Dock writes the new bounds into the children and the parameter is const.
    DockCase c = GetParam();
    Dock(c.area, c.spacing, c.children);
    // Must stop the test on a mismatch, since the loop indexes both lists by one counter.
    ASSERT_EQ(c.children.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
        const TRect& r = c.children[i].Bounds;
        const TRect& e = c.expected[i];
        EXPECT_EQ(r, e) << "child " << i << ": got (" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom
                        << ") want (" << e.Left << "," << e.Top << "," << e.Right << "," << e.Bottom << ")";
    }
}

// The case names become parts of the test names, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dock, DockTable, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DockCase>& i) { return i.param.name; });

}  // namespace
}  // namespace plat
