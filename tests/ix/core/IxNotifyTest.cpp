// The framework's notifier shows the first two nesting levels in host bars through its
// implementation, forwards progress and the cancel state, and does nothing without one.
#include "ix/core/IxNotify.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ix_notify_test {

// The host side as the notifier sees it: one record per implementation.
struct Bars {
    IxNotify *owner = nullptr;
    // Bars open at the moment: show adds one and hide takes one away, so balanced calls bring it
    // back to 0.
    int32_t shown = 0;
    std::vector<std::string> events;
    // Answered by both notify and wasCancelled, so setting it to 1 plays the user's cancel.
    int32_t cancelled = 0;
};
Bars g_bars;
int g_destroyed = 0;

IxNotifyImpl *AsImpl(Bars *bars) {
    // The tests handle IxNotifyImpl only as a pointer, so the address of a Bars can stand in for
    // it as long as AsBars() turns it back before use.
    return reinterpret_cast<IxNotifyImpl *>(bars);
}
Bars *AsBars(IxNotifyImpl *impl) {
    return reinterpret_cast<Bars *>(impl);
}

IxNotifyHost Host() {
    IxNotifyHost host;
    host.create = [](IxNotify *notify) {
        g_bars.owner = notify;
        return AsImpl(&g_bars);
    };
    host.destroy = [](IxNotifyImpl *impl) {
        EXPECT_EQ(AsBars(impl), &g_bars);
        ++g_destroyed;
    };
    host.show = [](IxNotifyImpl *impl, int32_t delay) {
        ++AsBars(impl)->shown;
        AsBars(impl)->events.push_back("show " + std::to_string(delay));
    };
    host.hide = [](IxNotifyImpl *impl) {
        --AsBars(impl)->shown;
        AsBars(impl)->events.push_back("hide");
    };
    host.notify = [](IxNotifyImpl *impl, const char *text, int16_t percentage) {
        AsBars(impl)->events.push_back(std::string(text) + " " + std::to_string(percentage));
        return AsBars(impl)->cancelled;
    };
    host.wasCancelled = [](IxNotifyImpl *impl) { return AsBars(impl)->cancelled; };
    return host;
}

class IxNotifyTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_bars = Bars();
        g_destroyed = 0;
    }
};

TEST_F(IxNotifyTest, ThreeNestedLevelsShowTwoHostBarsAndTheThirdEndHidesNothing) {
    // Filled before the notifier is made, because the notifier asks the host for its
    // implementation in its constructor.
    testsupport::ScopedSlot<IxNotifyHost> slot{IxNotifyHostSlot, Host};
    {
        IxNotify notify;
        EXPECT_EQ(g_bars.owner, &notify);
        EXPECT_EQ(notify.GetHostBarFlag(), 1);
        EXPECT_EQ(notify.IsBusy(), 0);
        // The three Begin calls bring the bars to 1, 2 and 2. The End calls then leave 2, 1 and 0,
        // so the innermost one must not hide a bar that belongs to an outer level.
        notify.Begin(0);
        notify.Begin(0);
        notify.Begin(0);
        EXPECT_EQ(g_bars.shown, 2);
        EXPECT_EQ(notify.IsBusy(), 1);
        notify.End();
        EXPECT_EQ(g_bars.shown, 2);
        notify.End();
        EXPECT_EQ(g_bars.shown, 1);
        notify.End();
        EXPECT_EQ(g_bars.shown, 0);
        EXPECT_EQ(notify.IsBusy(), 0);
        EXPECT_EQ(g_destroyed, 0);
    }
    // The implementation lives as long as the notifier and is destroyed once, not when the last
    // level ends.
    EXPECT_EQ(g_destroyed, 1);
}

TEST_F(IxNotifyTest, ProgressAndTheUsersCancelGoThroughTheImplementation) {
    testsupport::ScopedSlot<IxNotifyHost> slot{IxNotifyHostSlot, Host};
    IxNotify notify;
    // With the flag off the host is still told to show and hide, as the events at the end prove.
    notify.SetHostBarFlag(0);
    EXPECT_EQ(notify.GetHostBarFlag(), 0);
    notify.Begin(0);
    EXPECT_EQ(notify.Update("Delivering", 40), 0);
    g_bars.cancelled = 1;
    EXPECT_EQ(notify.WasCancelled(), 1);
    // The text is passed on even after the cancel; only the answer changes.
    EXPECT_NE(notify.Notify("Delivering", 60), 0);
    notify.End();
    EXPECT_EQ(g_bars.events, (std::vector<std::string>{"show 0", "Delivering 40", "Delivering 60", "hide"}));
}

TEST_F(IxNotifyTest, WithoutImplementationNothingIsShownAndNothingCancelled) {
    testsupport::ScopedSlot<IxNotifyHost> slot{IxNotifyHostSlot};
    IxNotify notify;
    EXPECT_EQ(notify.GetImpl(), nullptr);
    notify.Begin(1);
    EXPECT_EQ(notify.Notify("x", 5), 0);
    EXPECT_EQ(notify.WasCancelled(), 0);
    // Levels are counted without an implementation too: the show level is 2 after this one
    // Begin(1).
    EXPECT_EQ(notify.GetShowLevel(), 2);
    notify.End();
    EXPECT_TRUE(g_bars.events.empty());
}

} // namespace ix_notify_test
