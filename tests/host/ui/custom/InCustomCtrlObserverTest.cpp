// The observer of a custom control's panel: the provider attached and detached with the widgets,
// the drawing area redrawn when a scroll bar's value moved, a tracked press dropped on detach.
#include <gtest/gtest.h>

#include "tests/host/ui/custom/CustomCtrlDataHost.h"

namespace in_custom_ctrl_observer_test {

using namespace customctrldatahost;

// A built control with its panel's observer not yet attached. Both bars have a range wide enough
// for the values the tests set, and the invalidations from building are thrown away so that they
// cannot be taken for redraws.
struct Fixture {
    Fixture() {
        f.BuildControl();
        observer = InterfacePtr<IObserver>(f.panel, IObserver::kDefaultIID);
        for (WidgetID id : {kHorizontalBar, kVerticalBar}) {
            InterfacePtr<ICounterControlData> counter(f.Find(id), ICounterControlData::kDefaultIID);
            // A constructor cannot use ASSERT_TRUE, which returns from the function, so the
            // failure is recorded here and the pointer tested separately.
            EXPECT_TRUE(counter);
            if (counter)
                counter->SetMaximum(10);
        }
        (void)f.host.Drawing().TakeInvalidations();
    }
    void SetValue(WidgetID bar, int32_t value) {
        InterfacePtr<ICounterControlData> counter(f.Find(bar), ICounterControlData::kDefaultIID);
        counter->SetValue(value, 1, 1);
    }
    // What the area redrew (other widgets' own invalidations left out).
    std::vector<std::string> AreaRedraws() {
        // This empties the queue for all widgets, so a call also resets the count for the next
        // check.
        std::vector<std::string> out;
        for (const hostsim::ui::Invalidation &i : f.host.Drawing().TakeInvalidations()) {
            if (i.widget == kAreaId)
                out.push_back(Rect(i.rect));
        }
        return out;
    }

    // Declared before the observer so that it is destroyed after it: the interface pointer is
    // released while the host still exists.
    Host f;
    InterfacePtr<IObserver> observer;
};

TEST(InCustomCtrlObserverTest, AttachedItRedrawsTheAreaOncePerValueChange) {
    Fixture x;
    ASSERT_TRUE(x.observer);
    x.SetValue(kHorizontalBar, 2);
    EXPECT_TRUE(x.AreaRedraws().empty()) << "not attached yet";
    EXPECT_EQ(x.f.Concrete()->attached, 0);

    x.observer->AutoAttach();
    EXPECT_EQ(x.f.Concrete()->attached, 1) << "through the generic provider";
    x.SetValue(kHorizontalBar, 3);
    EXPECT_EQ(x.AreaRedraws(), (std::vector<std::string>{"0 0 200 120"}));
    x.SetValue(kVerticalBar, 4);
    EXPECT_EQ(x.AreaRedraws(), (std::vector<std::string>{"0 0 200 120"}));

    // A repeated notification with both values as they were, and a change of another kind.
    InterfacePtr<ISubject> subject(x.f.Find(kVerticalBar), ISubject::kDefaultIID);
    // The observer compares the bars' values with those it saw last, here 3 and 4, and redraws
    // only if one differs. The notification alone is not enough.
    x.observer->Update(0x76A, subject.get(), 0x60E, nullptr);
    x.observer->Update(0x76B, subject.get(), 0x60E, nullptr);
    EXPECT_TRUE(x.AreaRedraws().empty());

    x.observer->AutoDetach();
    EXPECT_EQ(x.f.Concrete()->attached, 0);
    x.SetValue(kVerticalBar, 6);
    EXPECT_TRUE(x.AreaRedraws().empty()) << "no longer watching";

    // The values seen last survive detaching: the first change after re-attaching compares with them.
    x.observer->AutoAttach();
    // Attaching does not read the bars afresh: the remembered value is still 4, so going from 6 to
    // 4 counts as no change.
    x.SetValue(kVerticalBar, 4);
    x.observer->Update(0x76A, subject.get(), 0x60E, nullptr);
    EXPECT_EQ(x.AreaRedraws(), (std::vector<std::string>{}))
        << "6 came while detached and was never seen; back at 4 there is nothing to redraw";
}

TEST(InCustomCtrlObserverTest, DetachingDropsATrackedPress) {
    Fixture x;
    x.observer->AutoAttach();
    OfferProvider &grid = *x.f.Concrete();
    // Only the press on a cell is taken, which starts the tracking.
    grid.take = [](const std::string &kind, int32_t part) { return kind == "down" && part == 6; };
    (void)x.f.host.Press(Host::Global(90, 70));
    (void)grid.TakeOffers();
    // No release has come, so detaching itself must take the handler off the stack; otherwise it
    // would go on receiving events from outside the control.
    x.observer->AutoDetach();
    InterfacePtr<IEventHandlerStack> stack(x.f.host.Session(), IEventHandlerStack::kDefaultIID);
    EXPECT_EQ(stack->GetTop(), nullptr);
    (void)x.f.host.Drag(Host::Global(-5, 70));
    EXPECT_TRUE(grid.TakeOffers().empty()) << "the drag outside no longer reaches the control";
}

} // namespace in_custom_ctrl_observer_test

namespace in_custom_ctrl_observer_test {

TEST(InCustomCtrlObserverTest, ScrollingWithABarRedrawsTheGridInTheNextUpdatePass) {
    Fixture x;
    x.observer->AutoAttach();
    OfferProvider &grid = *x.f.Concrete();
    // A first complete pass gives the unscrolled cells to compare with and leaves nothing waiting
    // to be drawn.
    x.f.area->Invalidate();
    (void)x.f.host.RunUpdatePass();
    (void)x.f.host.TakeDrawing(x.f.window);
    const std::vector<std::string> unscrolled = grid.Of("cell");
    ASSERT_FALSE(unscrolled.empty());
    // Without this the cells of the first pass would be mixed with those of the next.
    grid.log.clear();

    // Set by hand, as the bar's value does not move this provider's offset; the change of the bar
    // below only triggers the redraw. It has to come before the update pass, which reads the
    // offset.
    grid.scrollY = 20; // what a list box reads from its bar
    x.SetValue(kVerticalBar, 1);
    EXPECT_GT(x.f.host.RunUpdatePass(), 0);
    EXPECT_FALSE(x.f.host.TakeDrawing(x.f.window).empty());
    const std::vector<std::string> cells = grid.Of("cell");
    ASSERT_FALSE(cells.empty());
    EXPECT_NE(cells, unscrolled) << "drawn at the new offset";

    grid.log.clear();
    InterfacePtr<ISubject> subject(x.f.Find(kVerticalBar), ISubject::kDefaultIID);
    x.observer->Update(0x76A, subject.get(), 0x60E, nullptr);
    // A result of 0 shows that no invalidation was left over, neither from this notification nor
    // from the pass before.
    EXPECT_EQ(x.f.host.RunUpdatePass(), 0) << "the value did not change: nothing to draw";
    EXPECT_TRUE(grid.Of("cell").empty());
}

} // namespace in_custom_ctrl_observer_test
