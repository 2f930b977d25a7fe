// The element-layout editor's relations tab on widgets of the headless host: the candidates of
// each side by the components' geometry, a stored tie shown selected, a choice written into the
// editor's relation rows (one row per component and side), and the message instead of the
// popups while the component may have no relations.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/rkpData.h"
#include "datamodel/rkrData.h"
#include "host/core/IxWindowImpl.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxPopup.h"
#include "modules/raster/rkp/PalRkpSpringRules.h"
#include "tests/host/ui/controls/ControlsHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pal_rkp_spring_rules_test {

using controlshost::ControlsHost;
using Tab = PalRkpSpringRules;

// Sets the key and the rectangle and leaves the other columns at their defaults, since position
// and size are what the tests vary to decide which components a side offers.
rkpData Component(int32_t key, int32_t x, int32_t y, int32_t width, int32_t height) {
    rkpData row;
    row.rkpkeyi = key;
    row.rkppoxi = x;
    row.rkppoyi = y;
    row.rkpbrei = width;
    row.rkphoei = height;
    return row;
}

class PalRkpSpringRulesTest : public ::testing::Test {
protected:
    // All controls exist before the page is shown and are looked up through the page afterwards.
    // Four labels, four popups and two messages make the 10 passed to ShowPage. Each is 20 high
    // and the next starts 22 lower, so none overlap.
    void SetUp() override {
        int32_t top = 0;
        for (int32_t id : {view_pal_rkp_spring_rules::kLeft, view_pal_rkp_spring_rules::kRight,
                           view_pal_rkp_spring_rules::kTop, view_pal_rkp_spring_rules::kBottom}) {
            ASSERT_NE(ui.Add(controlshost::kStaticText, id, PMRect(0, top, 80, top + 20)), nullptr);
            top += 22;
        }
        for (int32_t id : {view_pal_rkp_spring_rules::kLeftPopup, view_pal_rkp_spring_rules::kRightPopup,
                           view_pal_rkp_spring_rules::kTopPopup, view_pal_rkp_spring_rules::kBottomPopup}) {
            ASSERT_NE(ui.Add(controlshost::kPopup, id, PMRect(0, top, 200, top + 20)), nullptr);
            top += 22;
        }
        for (int32_t id : {view_pal_rkp_spring_rules::kFirstMessage, view_pal_rkp_spring_rules::kSecondMessage}) {
            ASSERT_NE(ui.Add(controlshost::kStaticText, id, PMRect(0, top, 200, top + 20)), nullptr);
            top += 22;
        }
        // A at x 0, width 100; B at x 50, width 100, below A; -3 a component not stored yet.
        for (const rkpData &row : {Component(11, 0, 0, 100, 40), Component(12, 50, 60, 100, 40),
                                   Component(-3, 0, 60, 20, 100)})
            ASSERT_EQ(components.Add(row), 0);
        Tab::Editor editor;
        // The callbacks capture the fixture and read its members at the time of the call. That is
        // why a test can fill relations or flip allowed after the page was built and see the
        // effect at the next SetComponent.
        editor.components = [this] { return &components; };
        editor.relations = [this] { return &relations; };
        editor.relationsAllowed = [this] { return allowed; };
        tab = std::make_unique<Tab>(nullptr, editor);
        ui.ShowPage(*tab, 10);
    }
    // The page is taken out of the host before it is destroyed, while the host itself is still
    // alive.
    void TearDown() override {
        ControlsHost::HidePage(tab.get());
        tab.reset();
    }
    rkpData *Row(int32_t i) { return dynamic_cast<rkpData *>(components.GetAt(i)); }
    // The cast is unchecked, so the id must be one of the four popup ids.
    IxPopup *Popup(int32_t id) { return static_cast<IxPopup *>(tab->GetControlManager().FindControl(id)); }
    // Lists the keys in entry order, so a position in the result is also the popup index to
    // select. For component 11, key 12 stands at position 2 on the right side.
    std::vector<int32_t> Keys(int16_t side) {
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < tab->GetEntries(side).GetCount(); ++i)
            keys.push_back(tab->GetEntries(side).GetKeyAt(i));
        return keys;
    }
    // Each relation row becomes {component, side, partner, flags}, in stored order, so that one
    // comparison covers the whole table, including a row too many.
    std::vector<std::vector<int32_t>> Rows() {
        std::vector<std::vector<int32_t>> out;
        for (int32_t i = 0; i < relations.GetCount(); ++i) {
            const auto *r = dynamic_cast<const rkrData *>(relations.GetAt(i));
            out.push_back({r->rkrrkpkeyi, r->rkrtyps, r->rkrrefi, r->rkrflgi});
        }
        return out;
    }

    ControlsHost ui;
    ZTObjArr components, relations;
    bool allowed = true;
    std::unique_ptr<Tab> tab;
};

// A spans x 0 to 100 and y 0 to 40, B spans x 50 to 150 and y 60 to 100. B is a partner to the
// right of A because 150 lies beyond 100, but not to the left, because 50 is not before 0. A
// against itself passes too: equal edges count.
TEST_F(PalRkpSpringRulesTest, EachSideOffersTheComponentsBeyondItAndAStoredTieIsSelected) {
    struct Case {
        int16_t side;
        const rkpData &c, &o;
        bool candidate;
    };
    // Case holds references, so a and b must live as long as the loop over the cases.
    const rkpData a = *Row(0), b = *Row(1);
    for (const Case &k : {Case{Tab::kRight, a, b, true}, Case{Tab::kLeft, a, b, false}, Case{Tab::kLeft, b, a, true},
                          Case{Tab::kTop, b, a, true}, Case{Tab::kBottom, b, a, false},
                          Case{Tab::kBottom, a, b, true}, Case{Tab::kRight, a, a, true}})
        EXPECT_EQ(Tab::IsCandidate(k.side, k.c, k.o), k.candidate) << k.side << " " << k.c.rkpkeyi << " " << k.o.rkpkeyi;

    // The tie has to be in the relation rows before SetComponent, which picks the selected entries
    // from them.
    rkrData tie;
    tie.rkrrkpkeyi = 11;
    tie.rkrtyps = Tab::kRight;
    tie.rkrrefi = 12;
    tie.rkrflgi = 7;
    ASSERT_EQ(relations.Add(tie), 0);
    tab->SetComponent(Row(0));
    // Component -3 starts at x 0 like A and is offered on the left, ends at x 20 and is missing on
    // the right, and ends at y 160 and is offered below. A's own key 11 appears on no side,
    // although IsCandidate accepts equal edges.
    EXPECT_EQ(Keys(Tab::kLeft), (std::vector<int32_t>{Tab::kNone, Tab::kBorder, -3}));
    EXPECT_EQ(Keys(Tab::kRight), (std::vector<int32_t>{Tab::kNone, Tab::kBorder, 12}));
    EXPECT_EQ(Keys(Tab::kBottom), (std::vector<int32_t>{Tab::kNone, Tab::kBorder, 12, -3}));
    EXPECT_EQ(Popup(view_pal_rkp_spring_rules::kRightPopup)->GetSelectedIndex(), 2) << "the stored tie";
    EXPECT_EQ(Popup(view_pal_rkp_spring_rules::kLeftPopup)->GetSelectedIndex(), 0) << "no row: <None>";
    EXPECT_TRUE(Popup(view_pal_rkp_spring_rules::kLeftPopup)->IsVisible());
    EXPECT_FALSE(tab->GetControlManager().FindControl(view_pal_rkp_spring_rules::kFirstMessage)->IsVisible());
}

TEST_F(PalRkpSpringRulesTest, AChoiceAddsOrChangesTheSidesOneRowAndWithoutRelationsOnlyTheMessageShows) {
    tab->SetComponent(Row(0));
    // The selection is set first and the event sent by hand, because the page reads the popup when
    // the event arrives.
    Popup(view_pal_rkp_spring_rules::kTopPopup)->SetSelectedIndex(1);
    tab->OnControlEvent(view_pal_rkp_spring_rules::kTopPopup, 1);
    EXPECT_EQ(Rows(), (std::vector<std::vector<int32_t>>{{11, Tab::kTop, Tab::kBorder, 0}}));
    // Going back to the first entry rewrites the partner in the existing row instead of deleting
    // the row, so the count stays at one for this side.
    Popup(view_pal_rkp_spring_rules::kTopPopup)->SetSelectedIndex(0);
    tab->OnControlEvent(view_pal_rkp_spring_rules::kTopPopup, 1);
    EXPECT_EQ(Rows(), (std::vector<std::vector<int32_t>>{{11, Tab::kTop, Tab::kNone, 0}})) << "kept, now <None>";
    // Index 2 is key 12, behind the two fixed entries. The side has no row yet, so a second one is
    // appended.
    Popup(view_pal_rkp_spring_rules::kRightPopup)->SetSelectedIndex(2);
    tab->OnControlEvent(view_pal_rkp_spring_rules::kRightPopup, 1);
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows().back(), (std::vector<int32_t>{11, Tab::kRight, 12, 0}));

    // A component not stored yet ties by its temporary key.
    tab->SetComponent(Row(2));
    Popup(view_pal_rkp_spring_rules::kLeftPopup)->SetSelectedIndex(1);
    tab->OnControlEvent(view_pal_rkp_spring_rules::kLeftPopup, 1);
    EXPECT_EQ(Rows().back(), (std::vector<int32_t>{-3, Tab::kLeft, Tab::kBorder, 0}));

    // The new answer takes effect with the next SetComponent, which hides labels and popups and
    // shows both messages.
    allowed = false;
    tab->SetComponent(Row(1));
    EXPECT_FALSE(Popup(view_pal_rkp_spring_rules::kLeftPopup)->IsVisible());
    EXPECT_FALSE(tab->GetControlManager().FindControl(view_pal_rkp_spring_rules::kLeft)->IsVisible());
    EXPECT_TRUE(tab->GetControlManager().FindControl(view_pal_rkp_spring_rules::kFirstMessage)->IsVisible());
    EXPECT_TRUE(tab->GetControlManager().FindControl(view_pal_rkp_spring_rules::kSecondMessage)->IsVisible());
}

// The popups' right edge follows the page width with a margin of 15, so a width of 400 gives 385.
TEST_F(PalRkpSpringRulesTest, ResizingStretchesThePopupsOnlyWhileRelationsAreAllowed) {
    tab->SetComponent(Row(0));
    const auto frame = [this](int32_t id) {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        tab->GetControlManager().FindControl(id)->GetFrame(left, top, right, bottom);
        return std::vector<int32_t>{left, top, right, bottom};
    };
    // Taken before the resize, so that the three edges that must not move can be compared with it.
    const std::vector<int32_t> before = frame(view_pal_rkp_spring_rules::kBottomPopup);
    tab->Resize(400, 300);
    for (int32_t id : {view_pal_rkp_spring_rules::kLeftPopup, view_pal_rkp_spring_rules::kRightPopup,
                       view_pal_rkp_spring_rules::kTopPopup, view_pal_rkp_spring_rules::kBottomPopup}) {
        EXPECT_EQ(frame(id)[2], 385) << id;
        EXPECT_TRUE(Popup(id)->IsVisible()) << id;
    }
    EXPECT_EQ(frame(view_pal_rkp_spring_rules::kBottomPopup),
              (std::vector<int32_t>{before[0], before[1], 385, before[3]}))
        << "left, top and bottom kept";
    EXPECT_EQ(frame(view_pal_rkp_spring_rules::kLeft)[2], 80) << "the labels stay";

    // The component is set again so that the page sees the changed answer before it is resized.
    // With the same margin a width of 600 would give 585; staying at 385 shows that the popups
    // were left out.
    allowed = false;
    tab->SetComponent(Row(1));
    tab->Resize(600, 300);
    EXPECT_EQ(frame(view_pal_rkp_spring_rules::kLeftPopup)[2], 385) << "without relations nothing is resized";
}

} // namespace pal_rkp_spring_rules_test
