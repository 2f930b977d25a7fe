/*
 * Hooks the widget, drawing, tool and selection parts into the runtime and holds the widgets'
 * state for one session. HostUI::Get makes that state on demand and a stop handler destroys it,
 * which closes and destroys the dialogs. View resources are parsed from text per plug-in and
 * looked up by id and locale. Scripted dialog steps and chooser answers are queues, used up from
 * the front.
 */
#include "platform/hostsim/ui/HostUI.h"

#include "platform/hostsim/ui/HostCursor.h"
#include "platform/hostsim/ui/HostOwnerActions.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/HostQueries.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTextSelection.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/io/HostIO.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ParseOnce.h"
#include "platform/hostsim/ui/HostActions.h"
#include "platform/hostsim/ui/HostPanels.h"
#include "platform/hostsim/ui/ToolSpreadCommand.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "platform/hostsim/ui/HostDrawing.h"

namespace hostsim {

namespace {

// The one owner of the session's state. Get fills it, Find only looks, and the stop handler
// empties it.
std::unique_ptr<HostUI> &Instance() {
    static std::unique_ptr<HostUI> instance;
    return instance;
}

void RegisterUIImplementations(ImplementationTable &table) {
    RegisterWidgetImplementations(table);
    RegisterDialogImplementations(table);
    RegisterChooserImplementations(table);
    RegisterActionImplementations(table);
    RegisterPanelImplementations(table);
}

// The session is also the application: it carries the dialog manager.
void AddUIClasses(ClassTable &classes) {
    ClassEdit edit;
    edit.addIn = true;
    edit.cls = kSessionClass;
    edit.interfaces.emplace_back(hostid::kInterface_11C, hostid::kImpl_7F0155);
    classes.Apply(edit, 0);
    AddActionClasses(classes);
}

// Palettes that exist once a plug-in started get their panels from its palette services.
void InitPalettesAfterLoad() {
    HostPanels::Get().InitPalettes();
}

const char *KindName(ChooserAnswer::Kind kind) {
    switch (kind) {
    case ChooserAnswer::kFolder:
        return "folder chooser";
    case ChooserAnswer::kOpenFile:
        return "open-file dialog";
    case ChooserAnswer::kSaveFile:
        return "save-file dialog";
    }
    // Reached only by a value outside the three kinds.
    return "chooser";
}

} // namespace

// Hands functions to the runtime without calling them here, each under its role: implementations,
// classes or work after a load. A new part needs its class layer here as well as its
// implementations, or its interfaces are on no class.
void UseHostUI() {
    UseHostIO();
    HostRuntime::AddLayer(&RegisterUIImplementations);
    HostRuntime::AddClassLayer(&AddUIClasses);
    HostRuntime::AddAfterLoad(&InitPalettesAfterLoad);
    HostRuntime::AddLayer(&RegisterDrawingImplementations);
    HostRuntime::AddClassLayer(&AddDrawingClasses);
    HostRuntime::AddLayer(&RegisterCursorImplementations);
    HostRuntime::AddClassLayer(&AddCursorClasses);
    HostRuntime::AddLayer(&RegisterDragImplementations);
    HostRuntime::AddLayer(&RegisterToolSpreadImplementations);
    HostRuntime::AddLayer(&RegisterSelectionImplementations);
    HostRuntime::AddLayer(&RegisterTextSelectionImplementations);
    HostRuntime::AddLayer(&RegisterQueryImplementations);
    HostRuntime::AddClassLayer(&AddDragClasses);
    HostRuntime::AddLayer(&RegisterToolImplementations);
    HostRuntime::AddClassLayer(&AddToolClasses);
    HostRuntime::AddAfterLoad(&RegisterToolsAfterLoad);
    HostRuntime::AddAfterLoad(&RegisterTrackersAfterLoad);
    HostRuntime::AddLayer(&RegisterOwnerActionImplementations);
    HostRuntime::AddClassLayer(&AddOwnerActionClasses);
}

// The layers are added before the object is made. After a stop the pointer is empty again, so the
// next call goes through all of this once more.
HostUI &HostUI::Get() {
    auto &instance = Instance();
    if (!instance) {
        UseHostUI();
        instance.reset(new HostUI());
        HostRuntime::Get().OnStop([] { Instance().reset(); });
    }
    return *instance;
}

HostUI *HostUI::Find() {
    return Instance().get();
}

// Works in two passes, newest dialog first: all open windows are closed before the first one is
// destroyed, so a close handler can still reach the other dialogs.
HostUI::~HostUI() {
    // Open dialogs close first, so that the plug-in's observers detach while everything is there.
    for (auto it = fDialogs.rbegin(); it != fDialogs.rend(); ++it) {
        InterfacePtr<IWindow> window(*it, IWindow::kDefaultIID);
        if (window && window->IsOpen())
            window->Close();
    }
    for (auto it = fDialogs.rbegin(); it != fDialogs.rend(); ++it) {
        // The pointers of the first pass are gone by now, so a count above 0 means someone else
        // still holds the window. That is reported, and the window is destroyed all the same.
        if ((*it)->GetRefCount() > 0)
            ReportFault("a dialog window is still referenced " + std::to_string((*it)->GetRefCount()) +
                        " time(s) when the session ends");
        (*it)->Destroy();
    }
}

namespace {

struct ParsedViews {
    ViewResourceSet views;
    bool ok = false;
    std::string error;
};

} // namespace

// A null slot marks the first text of a plug-in, which can share a parsed set; later text adds to
// what is there.
void HostUI::AddViewResource(PluginID plugIn, const std::string &text) {
    std::shared_ptr<const ViewResourceSet> &views = fViews[plugIn];
    if (!views) {
        // Static, so the parsed texts outlive a single HostUI and equal text serves several
        // plug-ins or sessions.
        static ParseOnce<ParsedViews> texts;
        const std::shared_ptr<const ParsedViews> parsed =
            texts.Get(text, [](const std::string &t, ParsedViews &out) { out.ok = out.views.Parse(t, out.error); });
        // Points at the views member but shares ownership of the whole ParsedViews, which keeps
        // the set alive as long as this pointer.
        views = std::shared_ptr<const ViewResourceSet>(parsed, &parsed->views);
        if (!parsed->ok)
            fViewErrors[plugIn] = parsed->error;
        return;
    }
    // More text for the same plug-in reads on into a copy of its own.
    auto more = std::make_shared<ViewResourceSet>(*views);
    std::string error;
    if (!more->Parse(text, error))
        fViewErrors[plugIn] = error;
    // The former set may be freed here, so a view from FindView must not be held across a call
    // that adds text for its plug-in.
    views = std::move(more);
}

const ViewResource *HostUI::FindView(PluginID plugIn, RsrcID id, int16_t locale, std::string &error) {
    // The plug-in's own text is read at the first lookup, and only if no text was added before; a
    // test that adds one first thus takes its place.
    if (!fViews.count(plugIn)) {
        const LoadedPlugIn *loaded = HostRuntime::Get().FindPlugIn(plugIn);
        if (loaded && !loaded->viewResource.empty())
            AddViewResource(plugIn, loaded->viewResource);
    }
    // One unreadable text fails every lookup for the plug-in, even of views that were read from
    // its other texts.
    auto bad = fViewErrors.find(plugIn);
    if (bad != fViewErrors.end()) {
        error = "the view resources of plug-in " + ui::HexId(plugIn) + " cannot be read: " + bad->second;
        return nullptr;
    }
    auto it = fViews.find(plugIn);
    const ViewResource *view = it == fViews.end() || !it->second ? nullptr : it->second->Find(id, locale);
    if (!view)
        error = "plug-in " + ui::HexId(plugIn) + " has no view resource " + std::to_string(id) + " for locale " +
                std::to_string(locale);
    return view;
}

// Needs a queued step, so ask HasDialogStep first: front on an empty deque is undefined. The step
// leaves the queue before it runs, so a modal run started inside it goes on with the next one.
HostUI::DialogStep HostUI::TakeDialogStep() {
    DialogStep step = std::move(fScript.front());
    fScript.pop_front();
    return step;
}

// The request is recorded first, so a test can read it even when no answer fits. An answer of the
// wrong kind is used up too: with a folder answer queued, a save-file request reports a fault,
// gets a cancel, and the folder answer is gone.
ChooserAnswer HostUI::TakeChooserAnswer(const ChooserRequest &request) {
    fRequests.push_back(request);
    if (fAnswers.empty()) {
        ReportFault(std::string("the test's chooser queue has no answer for a ") + KindName(request.kind));
        return {request.kind, false, {}};
    }
    ChooserAnswer answer = std::move(fAnswers.front());
    fAnswers.pop_front();
    if (answer.kind != request.kind) {
        ReportFault(std::string("the test's next chooser answer is for a ") + KindName(answer.kind) + ", not a " +
                    KindName(request.kind));
        return {request.kind, false, {}};
    }
    return answer;
}

// The flag tells an empty folder set on purpose from none set, so SetAppFolder("") hides the
// environment setting. An unset variable comes back as null and must not reach std::string.
std::string HostUI::GetAppFolder() const {
    if (fAppFolderSet)
        return fAppFolder;
    const char *setting = std::getenv("VESK_HOSTSIM_APP_FOLDER");
    return setting ? setting : "";
}

// Searches from the newest back and skips closed windows: with three dialogs of which the third is
// closed, the second is in front. The pointer is not counted for the caller and holds only while
// the dialog exists.
IWindow *HostUI::GetFrontDialog() const {
    for (auto it = fDialogs.rbegin(); it != fDialogs.rend(); ++it) {
        InterfacePtr<IWindow> window(*it, IWindow::kDefaultIID);
        if (window && window->IsOpen())
            return window.get();
    }
    return nullptr;
}

} // namespace hostsim
