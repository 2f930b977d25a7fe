/*
 * Records alerts and progress bars instead of showing them. CAlert and TaskProgressBar turn each
 * call into a record in the one HostAlerts object, which also answers alerts and reports
 * cancelling. That object is made on first use and dropped when the runtime stops. A bar keeps a
 * run number and an index rather than a pointer, so one that outlives its run finds no record and
 * does nothing.
 */
#include "platform/hostsim/cmd/Alerts.h"

#include <memory>

#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/SuppressProgressBarDisplay.h"
#include "platform/hostsim/sdk/TaskProgressBar.h"

namespace hostsim {

namespace {
std::unique_ptr<HostAlerts> &AlertsInstance() {
    static std::unique_ptr<HostAlerts> instance;
    return instance;
}
} // namespace

HostAlerts::HostAlerts() {
    // The counter outlives the instances, so a bar made in run 1 can't match the records of run 2
    // even when its index exists there. Numbers start at 1.
    static uint64_t runs = 0;
    fRun = ++runs;
}

HostAlerts *HostAlerts::Find() {
    return AlertsInstance().get();
}

HostAlerts &HostAlerts::Get() {
    auto &instance = AlertsInstance();
    if (!instance) {
        instance.reset(new HostAlerts());
        // Registered once for each instance made, so that the next runtime starts without old
        // records, answers or listener.
        HostRuntime::Get().OnStop([] { AlertsInstance().reset(); });
    }
    return *instance;
}

std::vector<AlertRecord> HostAlerts::TakeAlerts() {
    std::vector<AlertRecord> taken;
    taken.swap(fAlerts);
    return taken;
}

// Only a shown alert uses up a queued answer. With 2 queued and a default of 1, a hidden alert
// answers 1 and the next shown one answers 2.
int16_t HostAlerts::Show(AlertRecord record) {
    record.shown = fShow;
    record.answer = record.defaultButton;
    if (fShow && !fAnswers.empty()) {
        record.answer = fAnswers.front();
        fAnswers.pop_front();
    }
    fAlerts.push_back(record);
    // The listener gets a reference into the list, good only until the list changes. The answer
    // returned comes from the local copy, so a listener that takes the alerts doesn't disturb it.
    if (fListener)
        fListener(fAlerts.back());
    return record.answer;
}

// The cancelled flag is shared by all bars and stays set until SetCancelled(false). The clock
// moves only when a pump exists and runs on virtual time.
void HostAlerts::ShowTask(int32_t index, std::string text) {
    if (!fCancelOnTask.empty() && text.find(fCancelOnTask) != std::string::npos)
        fCancelled = true;
    Bar(index).tasks.push_back(std::move(text));
    IdlePump *pump = IdlePump::Find();
    if (fTaskMilliseconds > 0 && pump && pump->IsVirtual())
        pump->Advance(fTaskMilliseconds);
}

// The index is the bar's handle. Records are only appended during a run, so an index stays good
// even when the vector moves its contents.
int32_t HostAlerts::OpenBar(ProgressRecord record) {
    fBars.push_back(std::move(record));
    return static_cast<int32_t>(fBars.size()) - 1;
}

} // namespace hostsim

int16_t CAlert::ModalAlert(const PMString &message, const PMString &button1, const PMString &button2,
                           const PMString &button3, int16_t defaultButton, int16_t icon) {
    hostsim::AlertRecord record;
    record.kind = "modal";
    record.text = message.GetUTF8String();
    // Empty labels are left out. With "OK", "" and "Help" the list has Help in second place, while
    // the default button is stored as passed.
    for (const PMString *b : {&button1, &button2, &button3}) {
        if (!b->IsEmpty())
            record.buttons.push_back(b->GetUTF8String());
    }
    record.defaultButton = defaultButton;
    record.icon = icon;
    return hostsim::HostAlerts::Get().Show(std::move(record));
}

// The answer is dropped, but a shown alert with one button still takes an entry from the queue of
// scripted answers.
void CAlert::ErrorAlert(const PMString &message) {
    hostsim::AlertRecord record;
    record.kind = "error";
    record.text = message.GetUTF8String();
    record.buttons = {"OK"};
    record.defaultButton = 1;
    (void)hostsim::HostAlerts::Get().Show(std::move(record));
}

void CAlert::WarningAlert(const PMString &message) {
    hostsim::AlertRecord record;
    record.kind = "warning";
    record.text = message.GetUTF8String();
    record.buttons = {"OK"};
    record.defaultButton = 1;
    (void)hostsim::HostAlerts::Get().Show(std::move(record));
}

bool CAlert::GetShowAlerts() {
    return hostsim::HostAlerts::Get().GetShowAlerts();
}

void CAlert::SetShowAlerts(bool show) {
    hostsim::HostAlerts::Get().SetShowAlerts(show);
}

TaskProgressBar::TaskProgressBar(const PMString &title, int32_t range, int16_t showImmediately, int16_t hostBar,
                                 const void *controlData, int32_t value) {
    hostsim::ProgressRecord record;
    record.title = title.GetUTF8String();
    record.range = range;
    record.showImmediately = showImmediately;
    record.hostBar = hostBar;
    record.hasControlData = controlData != nullptr;
    record.value = value;
    // Suppression is read once, at construction. The bar is recorded either way and goes on
    // collecting tasks and positions.
    record.suppressed = SuppressProgressBarDisplay::GetDepth() > 0;
    hostsim::HostAlerts &alerts = hostsim::HostAlerts::Get();
    fRun = alerts.GetRun();
    fRecord = alerts.OpenBar(std::move(record));
}

namespace {
// The bar's record while the host run that made it lasts; null once that run's records are gone
// (a plug-in's bar that lives until the plug-in is unloaded ends after them).
hostsim::ProgressRecord *RecordOf(uint64_t run, int32_t index) {
    // Find is used rather than Get, so a bar that ends after the host stopped doesn't bring a new
    // set of records to life.
    hostsim::HostAlerts *alerts = hostsim::HostAlerts::Find();
    if (!alerts || alerts->GetRun() != run || index < 0 || static_cast<size_t>(index) >= alerts->Bars().size())
        return nullptr;
    return &alerts->Bar(index);
}
} // namespace

TaskProgressBar::~TaskProgressBar() {
    if (hostsim::ProgressRecord *record = RecordOf(fRun, fRecord))
        record->open = false;
}

void TaskProgressBar::DoTask(const PMString &text) {
    if (RecordOf(fRun, fRecord))
        hostsim::HostAlerts::Get().ShowTask(fRecord, text.GetUTF8String());
}

void TaskProgressBar::SetPosition(int32_t position) {
    if (hostsim::ProgressRecord *record = RecordOf(fRun, fRecord))
        record->positions.push_back(position);
}

// A bar whose run is over reports not cancelled, and the check comes first so that Get is reached
// only while the records live.
bool TaskProgressBar::WasCancelled() const {
    return RecordOf(fRun, fRecord) && hostsim::HostAlerts::Get().IsCancelled();
}
