// Mouse events from the event driver reaching a custom control's provider: the parts offered in
// order, the tracking of a taken press through the event-handler stack and events outside.
#include <gtest/gtest.h>

#include "host/ui/custom/InCustomCtrlEventHandler.h"
#include "tests/host/ui/custom/CustomCtrlDataHost.h"

namespace in_custom_ctrl_event_handler_test {

using namespace customctrldatahost;
using Offers = std::vector<std::string>;

// The area covers (10, 20, 210, 140) in the window; one fixed row (20 high) and one fixed column
// (50 wide); the body S is (60, 40, 210, 140); columns 1 and 2 span 60..120 and 120..190.
const std::string kBody = "60 40 210 140";

IEventHandler *TopOfStack(Host &f) {
    InterfacePtr<IEventHandlerStack> stack(f.host.Session(), IEventHandlerStack::kDefaultIID);
    return stack ? stack->GetTop() : nullptr;
}

TEST(InCustomCtrlEventHandlerTest, APressNobodyTakesIsOfferedPartAfterPart) {
    Host f;
    f.BuildControl();
    OfferProvider &grid = *f.Concrete();
    (void)f.host.Press(Host::Global(90, 70)); // row 2, column 1
    EXPECT_EQ(grid.TakeOffers(),
              (Offers{"down -1 1 62 22 118 138 3", "down 2 -1 12 62 208 78 1", "down 2 1 62 62 118 78 6",
                      "down 2 1 62 62 118 78 7", "down -1 -1 " + kBody + " 7", "down -1 -1 " + kBody + " 0"}));
    ASSERT_FALSE(grid.points.empty());
    EXPECT_EQ(grid.points.front(), PMPoint(90, 70)) << "the point in window coordinates";
    EXPECT_EQ(TopOfStack(f), nullptr) << "not taken: not tracked";
}

TEST(InCustomCtrlEventHandlerTest, BordersHeadersAndTheLastColumnReachingOut) {
    Host f;
    f.BuildControl();
    OfferProvider &grid = *f.Concrete();
    grid.take = [](const std::string &, int32_t part) { return part != 0 && part != 7; };
    struct Case {
        PMPoint at;
        Offers offers;
    };
    const Case cases[] = {
        // On column 1's right edge in the header: the border band, naming the column right of it.
        {PMPoint(120, 30), {"down -1 2 118 20 122 140 4"}},
        // Right of the last column's end but left of S.right - 2: still that column.
        {PMPoint(200, 30), {"down -1 2 122 22 208 138 3"}},
        // On row 1's bottom edge left of every column strip: the row border, naming the row below.
        {PMPoint(11, 60), {"down 2 -1 10 58 210 62 2"}},
    };
    for (const Case &c : cases) {
        (void)f.host.Press(Host::Global(c.at.X(), c.at.Y()));
        (void)f.host.Release(Host::Global(c.at.X(), c.at.Y()));
        Offers offers = grid.TakeOffers();
        ASSERT_FALSE(offers.empty());
        EXPECT_EQ(Offers(offers.begin(), offers.begin() + 1), c.offers) << c.at.X() << " " << c.at.Y();
    }
    // A row header cell: the strips first, then the cell, which takes it.
    grid.take = [](const std::string &, int32_t part) { return part == 6; };
    (void)f.host.Press(Host::Global(30, 70)); // row 2 in the fixed column
    EXPECT_EQ(grid.TakeOffers(),
              (Offers{"down -1 0 12 22 58 138 3", "down 2 -1 12 62 208 78 1", "down 2 0 12 62 58 78 6"}));
}

// Scrolled by a whole row or column, the one that only touches the body is not drawn, and a press
// over the header where it would lie finds the header alone: no strip or cell of the row scrolled
// out under the header row, nor of the column scrolled out under the fixed column.
TEST(InCustomCtrlEventHandlerTest, ARowOrColumnThatOnlyTouchesTheBodyIsNotHit) {
    struct Case {
        const char *what;
        double scrollX, scrollY;
        PMPoint at;
        Offers offers;
    };
    const Case cases[] = {
        {"row 1 scrolled up under the header row",
         0,
         20,
         PMPoint(90, 30),
         {"down -1 1 62 22 118 138 3", "down 0 -1 12 22 208 38 1", "down 0 1 62 22 118 38 6", "down 0 1 62 22 118 38 7",
          "down -1 -1 " + kBody + " 7", "down -1 -1 " + kBody + " 0"}},
        {"column 1 scrolled left under the fixed column",
         60,
         0,
         PMPoint(30, 70),
         {"down -1 0 12 22 58 138 3", "down 2 -1 12 62 208 78 1", "down 2 0 12 62 58 78 6", "down 2 0 12 62 58 78 7",
          "down -1 -1 " + kBody + " 7", "down -1 -1 " + kBody + " 0"}},
    };
    for (const Case &c : cases) {
        Host f;
        f.BuildControl();
        OfferProvider &grid = *f.Concrete();
        grid.scrollX = c.scrollX;
        grid.scrollY = c.scrollY;
        (void)f.host.Press(Host::Global(c.at.X(), c.at.Y()));
        EXPECT_EQ(grid.TakeOffers(), c.offers) << c.what;
    }
}

TEST(InCustomCtrlEventHandlerTest, ATakenPressTracksDragsAndTheReleaseOutsideTheControl) {
    Host f;
    f.BuildControl();
    OfferProvider &grid = *f.Concrete();
    InterfacePtr<IEventHandler> handler(f.area, IEventHandler::kDefaultIID);
    grid.take = [](const std::string &kind, int32_t part) { return kind == "down" && part == 6; };

    // A drag without a taken press goes to the default: nothing offered.
    (void)f.host.Drag(Host::Global(90, 70));
    EXPECT_TRUE(grid.TakeOffers().empty());

    (void)f.host.Press(Host::Global(90, 70));
    EXPECT_EQ(grid.TakeOffers(),
              (Offers{"down -1 1 62 22 118 138 3", "down 2 -1 12 62 208 78 1", "down 2 1 62 62 118 78 6"}));
    EXPECT_EQ(TopOfStack(f), handler.get());
    (void)f.host.Drag(Host::Global(-5, 70)); // left of the control: only the last offer
    EXPECT_EQ(grid.TakeOffers(), (Offers{"drag -1 -1 " + kBody + " 0"}));
    (void)f.host.Release(Host::Global(-5, 70));
    EXPECT_EQ(grid.TakeOffers(), (Offers{"up -1 -1 " + kBody + " 0"}));
    EXPECT_EQ(TopOfStack(f), nullptr);
    (void)f.host.Drag(Host::Global(90, 70));
    EXPECT_TRUE(grid.TakeOffers().empty()) << "tracking ended with the release";
}

TEST(InCustomCtrlEventHandlerTest, EachKindReachesItsOperationAndSomeEndTracking) {
    Host f;
    f.BuildControl();
    OfferProvider &grid = *f.Concrete();
    auto handler = [&f] {
        InterfacePtr<IEventHandler> face(f.area, IEventHandler::kDefaultIID);
        return static_cast<InCustomCtrlEventHandler *>(face.get());
    };
    grid.take = [](const std::string &, int32_t) { return true; };
    struct Case {
        const char *name;
        std::function<void()> send;
        Offers kinds;
        int32_t trackingAfter;
    };
    const SysPoint inside = Host::Global(90, 70), outside = Host::Global(300, 300);
    const Case cases[] = {
        {"right click", [&] { f.host.RightClick(inside); }, {"rdown", "rup"}, 0},
        {"double click", [&] { f.host.DoubleClick(inside); }, {"double"}, 0},
        {"wheel inside", [&] { f.host.Wheel(inside, 2); }, {"wheel"}, 0},
        {"wheel outside", [&] { f.host.Wheel(outside, 2); }, {}, 0},
        {"press outside", [&] { f.host.Press(outside); }, {}, 0},
    };
    for (const Case &c : cases) {
        // Tracking as after a taken press, so that each case shows whether it ends it; the stack
        // brings events outside the control to it.
        (void)f.host.Press(inside);
        ASSERT_EQ(handler()->IsTracking(), 1) << c.name;
        (void)grid.TakeOffers();
        c.send();
        Offers kinds;
        for (const std::string &offer : grid.TakeOffers())
            kinds.push_back(offer.substr(0, offer.find(' ')));
        EXPECT_EQ(kinds, c.kinds) << c.name;
        EXPECT_EQ(handler()->IsTracking(), c.trackingAfter) << c.name;
        InterfacePtr<IEventHandlerStack> stack(f.host.Session(), IEventHandlerStack::kDefaultIID);
        stack->Remove(handler());
    }
}

} // namespace in_custom_ctrl_event_handler_test
