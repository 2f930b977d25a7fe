// The headless widgets' state in a session: the plug-ins' view resources, the notification log of
// every widget change, the host's translations, the errors of dialogs that could not be made, the
// test's dialog script and chooser answers, the installation folder. Made on first use; it goes when
// the session ends, and the dialogs with it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/ViewResource.h"

namespace hostsim {

class HostObject;

// Registers the widgets' implementations and the session's dialog manager with every start.
void UseHostUI();

struct Notification {
    WidgetID widget;
    ClassID change;
    PMIID protocol;
    bool operator==(const Notification &) const = default;
};

// One answer of a chooser: folder chooser, open-file or save-file dialog.
struct ChooserAnswer {
    enum Kind { kFolder, kOpenFile, kSaveFile } kind = kFolder;
    bool ok = false;
    std::vector<std::string> files; // the chosen folder or files
};

// What a chooser was asked, for the test.
struct ChooserRequest {
    ChooserAnswer::Kind kind = ChooserAnswer::kFolder;
    std::string start;
    std::u16string proposedName;
    // The title a folder or a save dialog shows.
    std::u16string title;
    bool multiple = false;
    int32_t values[3] = {0, 0, 0};
};

class HostUI {
public:
    static HostUI &Get();
    // The state of the session, null when nothing made it yet.
    static HostUI *Find();

    // View resources: a plug-in's text as loaded, or one a test adds for a plug-in id.
    void AddViewResource(PluginID plugIn, const std::string &text);
    // The resource, or null with the reason in error.
    const ViewResource *FindView(PluginID plugIn, RsrcID id, int16_t locale, std::string &error);

    // Every change a widget's subject sends, in order.
    void Log(WidgetID widget, ClassID change, PMIID protocol) { fLog.push_back({widget, change, protocol}); }
    const std::vector<Notification> &GetLog() const { return fLog; }
    std::vector<Notification> TakeLog() { return std::exchange(fLog, {}); }

    // A translatable text shows as its translation; a key without one stays.
    void AddTranslation(const std::u16string &key, const std::u16string &text) { fTranslations[key] = text; }
    std::u16string Translate(const std::u16string &key) const {
        auto it = fTranslations.find(key);
        return it == fTranslations.end() ? key : it->second;
    }

    // Why dialogs or panels could not be made, in order.
    void AddError(const std::string &error) { fErrors.push_back(error); }
    const std::vector<std::string> &GetErrors() const { return fErrors; }

    // The test's dialog script: each step runs with the front dialog's window during a modal run.
    using DialogStep = std::function<void(IWindow *window)>;
    void QueueDialogStep(DialogStep step) { fScript.push_back(std::move(step)); }
    bool HasDialogStep() const { return !fScript.empty(); }
    DialogStep TakeDialogStep();
    size_t CountDialogSteps() const { return fScript.size(); }

    // Choosers take the answer at the front; a missing or other kind of answer is a fault of the test
    // and counts as a cancel.
    void QueueChooserAnswer(ChooserAnswer answer) { fAnswers.push_back(std::move(answer)); }
    ChooserAnswer TakeChooserAnswer(const ChooserRequest &request);
    const std::vector<ChooserRequest> &GetChooserRequests() const { return fRequests; }
    size_t CountChooserAnswers() const { return fAnswers.size(); }

    // The installation folder FileUtils::GetAppInstallationFolder reports ("" for none; unset: the
    // setting VESK_HOSTSIM_APP_FOLDER).
    void SetAppFolder(const std::string &folder) {
        fAppFolder = folder;
        fAppFolderSet = true;
    }
    std::string GetAppFolder() const;

    // The dialog windows the dialog manager made, oldest first; the front one is the last open one.
    void AddDialog(HostObject *window) { fDialogs.push_back(window); }
    const std::vector<HostObject *> &GetDialogs() const { return fDialogs; }
    IWindow *GetFrontDialog() const;

    // The modal state the dialog manager reports: while a modal run waits, or while the test sets it.
    void SetModal(bool modal) { fModalSet = modal; }
    bool IsModal() const { return fModalSet || fModalRuns > 0; }
    void BeginModalRun() { ++fModalRuns; }
    void EndModalRun() { --fModalRuns; }

    ~HostUI();

private:
    HostUI() = default;

    std::map<PluginID, std::shared_ptr<const ViewResourceSet>> fViews;
    std::map<PluginID, std::string> fViewErrors;
    std::vector<Notification> fLog;
    std::map<std::u16string, std::u16string> fTranslations;
    std::vector<std::string> fErrors;
    std::deque<DialogStep> fScript;
    std::deque<ChooserAnswer> fAnswers;
    std::vector<ChooserRequest> fRequests;
    std::string fAppFolder;
    bool fAppFolderSet = false;
    std::vector<HostObject *> fDialogs;
    bool fModalSet = false;
    int32_t fModalRuns = 0;
};

} // namespace hostsim
