#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/hostsim/cmd/Alerts.h"
#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/sdk/CAlert.h"
#include "platform/hostsim/sdk/TaskProgressBar.h"
#include "tests/support/HostDriver.h"

namespace AlertsTest {

using testsupport::HostDriver;

TEST(HostAlerts, ModalAlertsAreAnsweredFromTheScriptElseWithTheDefault) {
    HostDriver host;
    host.AnswerNextAlert(1);
    EXPECT_EQ(CAlert::ModalAlert(PMString("Disable it?"), PMString("Yes"), PMString("No"), PMString(), 2, 0), 1);
    EXPECT_EQ(CAlert::ModalAlert(PMString("Again?"), PMString("Yes"), PMString("No"), PMString(), 2, 1), 2);
    CAlert::ErrorAlert(PMString(u"Fehler \u00e4"));
    auto shown = host.TakeAlerts();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, "modal");
    EXPECT_EQ(shown[0].text, "Disable it?");
    EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(shown[0].defaultButton, 2);
    EXPECT_EQ(shown[0].answer, 1);
    EXPECT_EQ(shown[1].answer, 2);
    EXPECT_EQ(shown[1].icon, 1);
    EXPECT_EQ(shown[2].kind, "error");
    EXPECT_EQ(shown[2].text, "Fehler \xc3\xa4");
}

TEST(HostAlerts, HiddenAlertsAnswerTheDefaultAndKeepTheScript) {
    HostDriver host;
    auto &alerts = hostsim::HostAlerts::Get();
    EXPECT_TRUE(CAlert::GetShowAlerts());
    CAlert::SetShowAlerts(false);
    alerts.QueueAnswer(3);
    EXPECT_EQ(CAlert::ModalAlert(PMString("Hidden"), PMString("A"), PMString("B"), PMString("C"), 2, 0), 2);
    EXPECT_EQ(alerts.CountQueuedAnswers(), 1u);
    EXPECT_FALSE(alerts.Alerts().at(0).shown);
    CAlert::SetShowAlerts(true);
    EXPECT_EQ(CAlert::ModalAlert(PMString("Shown"), PMString("A"), PMString("B"), PMString("C"), 2, 0), 3);
}

TEST(HostProgress, BarsRecordTheirValuesTasksAndPositionsAndCanBeCancelled) {
    HostDriver host;
    auto &alerts = hostsim::HostAlerts::Get();
    {
        TaskProgressBar bar(PMString(), 101, 1, 0, nullptr, 0);
        bar.DoTask(PMString("Loading"));
        bar.SetPosition(40);
        EXPECT_FALSE(bar.WasCancelled());
        alerts.SetCancelled(true);
        EXPECT_TRUE(bar.WasCancelled());
        EXPECT_TRUE(alerts.Bars().at(0).open);
    }
    const auto &rec = alerts.Bars().at(0);
    EXPECT_FALSE(rec.open);
    EXPECT_EQ(rec.range, 101);
    EXPECT_EQ(rec.showImmediately, 1);
    EXPECT_EQ(rec.hostBar, 0);
    EXPECT_FALSE(rec.hasControlData);
    EXPECT_EQ(rec.tasks, std::vector<std::string>{"Loading"});
    EXPECT_EQ(rec.positions, std::vector<int32_t>{40});
}

// The user presses cancel on seeing a task: the bars go on answering not cancelled until a task
// containing the text is shown, inner bar or outer, and cancelled from then on.
TEST(HostProgress, ACancelPressedOnATaskIsReportedFromThatTaskOn) {
    HostDriver host;
    auto &alerts = hostsim::HostAlerts::Get();
    alerts.CancelOnTask("(2 of 3)");
    TaskProgressBar outer(PMString(), 101, 1, 0, nullptr, 0);
    TaskProgressBar inner(PMString(), 101, 1, 0, nullptr, 0);
    outer.DoTask(PMString("Copy (1 of 3)"));
    inner.DoTask(PMString("Copy (2 of 4)"));
    EXPECT_FALSE(outer.WasCancelled());
    EXPECT_FALSE(inner.WasCancelled());
    inner.DoTask(PMString("Copy (2 of 3)"));
    EXPECT_TRUE(inner.WasCancelled());
    EXPECT_TRUE(outer.WasCancelled());
    EXPECT_EQ(alerts.Bars().at(1).tasks, (std::vector<std::string>{"Copy (2 of 4)", "Copy (2 of 3)"}));
    // Released, and an empty text presses nothing.
    alerts.SetCancelled(false);
    alerts.CancelOnTask("");
    outer.DoTask(PMString("Copy (3 of 3)"));
    EXPECT_FALSE(outer.WasCancelled());
}

// Each task's work takes the given time of the virtual clock, so the plug-in's display, which
// skips updates that come too soon after the one before, shows every one; none by default.
TEST(HostProgress, EachTaskShownTakesTheGivenTimeOfTheVirtualClock) {
    HostDriver host;
    host.RunIdle(0);
    hostsim::IdlePump &pump = hostsim::IdlePump::Get();
    auto &alerts = hostsim::HostAlerts::Get();
    TaskProgressBar bar(PMString(), 101, 1, 0, nullptr, 0);
    const uint64_t start = pump.Now();
    bar.DoTask(PMString("Copy (1 of 2)"));
    EXPECT_EQ(pump.Now(), start);
    alerts.SetTaskMilliseconds(400);
    bar.DoTask(PMString("Copy (2 of 2)"));
    bar.SetPosition(100);
    EXPECT_EQ(pump.Now(), start + 400) << "positions take no time";
    alerts.SetTaskMilliseconds(0);
    bar.DoTask(PMString("Done"));
    EXPECT_EQ(pump.Now(), start + 400);
}

// A plug-in's bar can end after the host run that made it (the plug-in is unloaded last): it then
// touches nothing of a later run's bars.
TEST(HostProgress, ABarThatOutlivesItsHostRunTouchesNoLaterRunsBars) {
    HostDriver host;
    auto early = std::make_unique<TaskProgressBar>(PMString("early"), 101, 1, 0, nullptr, 0);
    hostsim::HostRuntime::Reset();
    TaskProgressBar later(PMString("later"), 101, 1, 0, nullptr, 0);
    early->DoTask(PMString("late task"));
    early->SetPosition(50);
    hostsim::HostAlerts::Get().SetCancelled(true);
    EXPECT_FALSE(early->WasCancelled());
    EXPECT_TRUE(later.WasCancelled());
    early.reset();
    const std::vector<hostsim::ProgressRecord> &bars = hostsim::HostAlerts::Get().Bars();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].title, "later");
    EXPECT_TRUE(bars[0].open);
    EXPECT_TRUE(bars[0].tasks.empty());
    EXPECT_TRUE(bars[0].positions.empty());
}

} // namespace AlertsTest
