/*
 * Drives nested progress levels and checks the bars the simulated host recorded for them. Show
 * opens a level, Notify gives the innermost level its text and position, and Hide closes it again,
 * so the calls must pair up. However deep the nesting in these tests, at most two bars are open.
 * Most tests use IxNotifyImpl directly; the last goes through IxNotify with Begin and End.
 * HostAlerts holds the bar records and the cancelled state that the answers depend on.
 */
#include "host/core/InNotify.h"
#include "host/core/IxNotifyImpl.h"

#include "ix/core/IxNotify.h"
#include "platform/hostsim/cmd/Alerts.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace in_notify_test {

using hostsim::HostAlerts;

// Bars() keeps closed bars too, so they are filtered out here. The order of the records is kept,
// which is why the tests find the outer bar at index 0 and the inner one at index 1.
std::vector<const hostsim::ProgressRecord *> OpenBars() {
    std::vector<const hostsim::ProgressRecord *> open;
    for (const hostsim::ProgressRecord &bar : HostAlerts::Get().Bars()) {
        if (bar.open)
            open.push_back(&bar);
    }
    return open;
}

TEST(InNotifyTest, AnOuterBarForTheFirstLevelAndAnInnerBarForTheInnermost) {
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    IxNotify notifier;
    IxNotifyImpl impl(&notifier);

    impl.Show(0);
    EXPECT_EQ(impl.Notify("A", 50), 0);
    ASSERT_EQ(OpenBars().size(), 1u);
    // Refers into the host's records and is read only before the next notification adds a second
    // bar.
    const hostsim::ProgressRecord &outer = *OpenBars()[0];
    EXPECT_EQ(outer.title, "");
    EXPECT_EQ(outer.range, 101);
    EXPECT_EQ(outer.showImmediately, 1);
    EXPECT_EQ(outer.hostBar, 1);
    EXPECT_FALSE(outer.hasControlData);
    // The position 50 is found in positions, not in value, which is 1.
    EXPECT_EQ(outer.value, 1);
    EXPECT_EQ(outer.tasks.back(), "A");
    EXPECT_EQ(outer.positions.back(), 50);

    impl.Show(0);
    EXPECT_EQ(impl.Notify("B", 10), 0);
    ASSERT_EQ(OpenBars().size(), 2u);
    EXPECT_EQ(OpenBars()[0]->tasks.back(), "A");
    EXPECT_EQ(OpenBars()[0]->positions.back(), 50);
    EXPECT_EQ(OpenBars()[1]->tasks.back(), "B");
    EXPECT_EQ(OpenBars()[1]->positions.back(), 10);

    // A third level shows in the inner bar; the outer bar keeps the first level.
    impl.Show(0);
    EXPECT_EQ(impl.Notify("C", 70), 0);
    ASSERT_EQ(OpenBars().size(), 2u);
    EXPECT_EQ(OpenBars()[0]->tasks.back(), "A");
    EXPECT_EQ(OpenBars()[1]->tasks.back(), "C");
    EXPECT_EQ(OpenBars()[1]->positions.back(), 70);

    // Two levels remain, so both bars stay and the inner one returns to the text of the second
    // level. The next Hide leaves one level and closes the inner bar.
    impl.Hide();
    ASSERT_EQ(OpenBars().size(), 2u);
    EXPECT_EQ(OpenBars()[1]->tasks.back(), "B");
    impl.Hide();
    ASSERT_EQ(OpenBars().size(), 1u);
    EXPECT_EQ(OpenBars()[0]->tasks.back(), "A");
    impl.Hide();
    EXPECT_TRUE(OpenBars().empty());
    EXPECT_EQ(impl.GetNotify().GetLevelCount(), 0);
}

TEST(InNotifyTest, NotifyWithoutShowChangesNothingAndAnswersTheLastCancelledState) {
    testsupport::HostDriver host;
    // The implementation also works without a notifier behind it.
    IxNotifyImpl impl(nullptr);
    EXPECT_EQ(impl.Notify("A", 50), 0);
    EXPECT_TRUE(HostAlerts::Get().Bars().empty());

    impl.Show(0);
    HostAlerts::Get().SetCancelled(true);
    EXPECT_EQ(impl.Notify("A", 20), 1);
    impl.Hide();
    EXPECT_TRUE(OpenBars().empty());
    // No level open: the answer of the last bar stays.
    EXPECT_EQ(impl.Notify("B", 30), 1);
    // Closed bars count here, so a total of 1 shows that the last Notify did not create a bar.
    EXPECT_EQ(HostAlerts::Get().Bars().size(), 1u);
}

TEST(InNotifyTest, CancelledIsAskedOfTheInnerBarElseTheOuter) {
    testsupport::HostDriver host;
    IxNotifyImpl impl(nullptr);
    // With no bar at all the answer is 0.
    EXPECT_EQ(impl.WasCancelled(), 0);
    impl.Show(0);
    EXPECT_EQ(impl.Notify("A", 1), 0);
    HostAlerts::Get().SetCancelled(true);
    EXPECT_EQ(impl.WasCancelled(), 1);
    HostAlerts::Get().SetCancelled(false);
    // Show starts a level with the cancelled state cleared.
    impl.Show(0);
    EXPECT_EQ(impl.Notify("B", 2), 0);
    EXPECT_EQ(impl.WasCancelled(), 0);
}

TEST(InNotifyTest, TheHostBarFlagIsTheNotifiers) {
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    IxNotify notifier;
    // Set on the notifier before any level opens; both bars must then carry 0, where the first
    // test saw 1.
    notifier.SetHostBarFlag(0);
    ASSERT_NE(notifier.GetImpl(), nullptr);
    EXPECT_EQ(notifier.GetImpl()->GetHostBarFlag(), 0);
    // Through the framework's notifier: three nested levels show two bars. The first notification
    // makes the outer bar only; the inner one comes with the next.
    notifier.Begin(0);
    notifier.Begin(0);
    notifier.Begin(0);
    (void)notifier.Notify("deep", 5);
    EXPECT_EQ(OpenBars().size(), 1u);
    (void)notifier.Notify("deeper", 6);
    ASSERT_EQ(OpenBars().size(), 2u);
    // The first level never got a text of its own, as both notifications went to the third level.
    EXPECT_EQ(OpenBars()[0]->tasks.back(), "");
    EXPECT_EQ(OpenBars()[1]->tasks.back(), "deeper");
    for (const auto *bar : OpenBars())
        EXPECT_EQ(bar->hostBar, 0);
    // Going from three levels to two changes no bar; the last two calls close them.
    notifier.End();
    EXPECT_EQ(OpenBars().size(), 2u);
    notifier.End();
    notifier.End();
    EXPECT_TRUE(OpenBars().empty());
}

} // namespace in_notify_test
