// What tests see of alerts and progress bars: every alert shown (or hidden) is recorded and answered
// from a scripted queue, else with its default button; every progress bar's construction values,
// tasks and positions are recorded, and a test can make the bars report cancelled, at once or as
// the user would press cancel on seeing a task, and give each task's work a duration.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/hostsim/sdk/CAlert.h"
#include "platform/hostsim/sdk/TaskProgressBar.h"

namespace hostsim {

struct AlertRecord {
    std::string kind; // "modal", "error" or "warning"
    std::string text;
    std::vector<std::string> buttons;
    int16_t defaultButton = 0;
    int16_t icon = 0;
    bool shown = true;
    int16_t answer = 0;
};

struct ProgressRecord {
    std::string title;
    int32_t range = 0;
    int16_t showImmediately = 0;
    int16_t hostBar = 0;
    bool hasControlData = false;
    int32_t value = 0;
    std::vector<std::string> tasks;
    std::vector<int32_t> positions;
    bool open = true;
    // Made while a SuppressProgressBarDisplay lived: never shown.
    bool suppressed = false;
};

class HostAlerts {
public:
    static HostAlerts &Get();
    // The live records, without making them; null when none are.
    static HostAlerts *Find();
    // Which host run these records belong to: every new set of records has a new number.
    uint64_t GetRun() const { return fRun; }

    void QueueAnswer(int16_t button) { fAnswers.push_back(button); }
    size_t CountQueuedAnswers() const { return fAnswers.size(); }
    const std::vector<AlertRecord> &Alerts() const { return fAlerts; }
    std::vector<AlertRecord> TakeAlerts();
    bool GetShowAlerts() const { return fShow; }
    void SetShowAlerts(bool show) { fShow = show; }

    const std::vector<ProgressRecord> &Bars() const { return fBars; }
    void SetCancelled(bool cancelled) { fCancelled = cancelled; }
    bool IsCancelled() const { return fCancelled; }
    // The bars report cancelled from the moment one shows a task containing text; an empty text
    // presses nothing. Each call replaces the one before.
    void CancelOnTask(std::string text) { fCancelOnTask = std::move(text); }
    // The work behind each task shown takes this many milliseconds of the host's virtual clock
    // (0, the default: none), so that displays that skip updates coming too soon show them all.
    void SetTaskMilliseconds(uint64_t milliseconds) { fTaskMilliseconds = milliseconds; }

    // Hears of every alert once it is answered (the host program prints them); none by default.
    using Listener = std::function<void(const AlertRecord &)>;
    void SetListener(Listener listener) { fListener = std::move(listener); }

    // Used by CAlert and TaskProgressBar.
    int16_t Show(AlertRecord record);
    int32_t OpenBar(ProgressRecord record);
    ProgressRecord &Bar(int32_t index) { return fBars.at(static_cast<size_t>(index)); }
    void ShowTask(int32_t index, std::string text);

private:
    HostAlerts();

    std::deque<int16_t> fAnswers;
    std::vector<AlertRecord> fAlerts;
    bool fShow = true;
    std::vector<ProgressRecord> fBars;
    bool fCancelled = false;
    std::string fCancelOnTask;
    uint64_t fTaskMilliseconds = 0;
    Listener fListener;
    uint64_t fRun = 0;
};

} // namespace hostsim
