// Dialog windows, the dialog manager, and making widgets from view resources.
#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/ui/HostUI.h"
#include "platform/hostsim/ui/WidgetTree.h"

namespace hostsim {

namespace {

// The dialog window: open state, default button, keyboard focus, the observers it attached.
class Window final : public CPMUnknown<IWindow> {
public:
    using CPMUnknown<IWindow>::CPMUnknown;
    // Ends the window once. Both flags change before any other object is called, so a handler that
    // calls Close again from WindowHidden or AutoDetach returns at once, and the loop in
    // WaitForDialog sees the window as closed.
    void Close() override {
        if (fClosed)
            return;
        fClosed = true;
        // fClosed stays set here too, so a later Open of this window does nothing.
        if (!fOpen)
            return; // made but never opened
        fOpen = false;
        if (IControlView *panel = GetDialogPanel())
            panel->WindowHidden();
        // Observers are detached in the reverse order of attaching. Each entry leaves the list
        // before its AutoDetach runs, so a call back into DetachObservers cannot detach the same
        // one twice.
        while (!fAttached.empty()) {
            IPMUnknown *object = fAttached.back();
            fAttached.pop_back();
            if (InterfacePtr<IObserver> observer{object, IObserver::kDefaultIID})
                observer->AutoDetach();
        }
        if (InterfacePtr<IControlView> view{GetBoss(), IControlView::kDefaultIID})
            view->Hide();
    }
    int32_t GetWindowType() const override { return type; }
    bool16 CanClose() const override { return canClose ? 1 : 0; }
    // The caller's standard button applies until SetDefaultButton has named another one.
    WidgetID GetDefaultButton(WidgetID standard) const override {
        return fDefault != kInvalidWidgetID ? fDefault : standard;
    }
    void SetDefaultButton(WidgetID widgetId) override { fDefault = widgetId; }
    // Moves the focus to the first edit widget that is visible and enabled, in the order of
    // TreeOf, so one nearer the panel wins over a deeper one. When none qualifies the focus stays
    // where it was.
    void Focus(bool16) override {
        for (IControlView *view : ui::TreeOf(GetDialogPanel())) {
            if (ui::KindOf(view) == "edit" && view->IsVisible(0) && view->IsEnabled()) {
                focus = view->GetWidgetID();
                return;
            }
        }
    }
    void Prepare(int32_t options) override { fPrepared = options + 1; }
    // The dialog's panel is the window's first child, put there by CreateNewDialog. The pointer is
    // borrowed; QueryContextView is the variant that adds a reference for its caller.
    IControlView *GetDialogPanel() const override {
        InterfacePtr<IPanelControlData> panel(GetBoss(), IPanelControlData::kDefaultIID);
        return panel ? panel->GetWidget(0) : nullptr;
    }
    IPMUnknown *QueryContextView() const override {
        IControlView *panel = GetDialogPanel();
        if (panel)
            panel->AddRef();
        return panel;
    }
    // Opens the window at most once: a second call, or one after Close, is ignored. The order is
    // show, attach observers, initialize the controller, set the focus.
    void Open(WidgetID focusWidget) override {
        if (fOpen || fClosed)
            return;
        fOpen = true;
        if (InterfacePtr<IControlView> view{GetBoss(), IControlView::kDefaultIID})
            view->Show(1);
        IControlView *panel = GetDialogPanel();
        if (!panel)
            return;
        panel->WindowShown();
        // Attached before InitializeDialog runs, so that the observers are in place for changes
        // the controller makes while it fills in the fields.
        ui::AttachObservers(GetBoss(), panel);
        InterfacePtr<IDialogController> controller(panel, IDialogController::kDefaultIID);
        // fOpen is asked again because WindowShown or an observer may have closed the window
        // meanwhile. HasBeenInitialized keeps a controller from filling in its fields twice.
        if (fOpen && controller && !controller->HasBeenInitialized()) {
            controller->InitializeDialog(GetExecutionContextSession());
            controller->SetInitialized(1);
        }
        // Comes last, so an explicitly requested widget wins over a focus set during
        // initialization.
        if (focusWidget != kInvalidWidgetID)
            ui::SetFocus(GetBoss(), focusWidget);
    }
    // The non-empty texts of the dialog's widgets, as the user reads them, joined with " | ".
    std::string ShownTexts() const {
        std::string out;
        for (IControlView *widget : ui::TreeOf(GetDialogPanel())) {
            InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
            if (!data || !widget->IsVisible(0))
                continue;
            PMString text = data->GetString();
            // Works on the local string; the widget keeps its untranslated text.
            text.Translate();
            const std::string shown = text.GetUTF8String();
            if (!shown.empty())
                out += (out.empty() ? "" : " | ") + shown;
        }
        return out;
    }
    // Runs the dialog modally by playing the test's steps in place of user input. The loop ends
    // when a step closes this window; if the window is not open, no step is taken.
    void WaitForDialog(int32_t) override {
        HostUI &ui = HostUI::Get();
        ui.BeginModalRun();
        while (fOpen) {
            // With no steps left nothing could close the window, so the loop would wait forever.
            // The texts are gathered for the report before Close hides the widgets.
            if (!ui.HasDialogStep()) {
                ReportFault("a modal dialog (panel " +
                            ui::HexId(static_cast<uint32_t>(ui::WidgetIdOf(GetDialogPanel()))) +
                            ") is still open after the test's dialog script; it shows: " + ShownTexts());
                Close();
                break;
            }
            HostUI::DialogStep step = ui.TakeDialogStep();
            IWindow *front = ui.GetFrontDialog();
            // A step acts on the front dialog, which may be a nested one that an earlier step
            // opened; with none in front it gets this window.
            step(front ? front : this);
        }
        ui.EndModalRun();
    }
    bool16 IsOpen() const override { return fOpen ? 1 : 0; }
    ~Window() {
        if (fOpen)
            ReportFault("a dialog window goes while it is open");
    }

    // Compares addresses, so callers must pass the same observer face that NoteAttached was given.
    bool IsAttached(IPMUnknown *object) const {
        return std::find(fAttached.begin(), fAttached.end(), object) != fAttached.end();
    }
    void NoteAttached(IPMUnknown *object) { fAttached.push_back(object); }
    void ForgetAttached(IPMUnknown *object) {
        auto it = std::find(fAttached.begin(), fAttached.end(), object);
        if (it != fAttached.end())
            fAttached.erase(it);
    }

    // CreateNewDialog replaces this with the dialog type it was asked for.
    int32_t type = 1;
    bool canClose = true;
    WidgetID focus = kInvalidWidgetID;

private:
    bool fOpen = false;
    bool fClosed = false;
    int32_t fPrepared = 0;
    WidgetID fDefault = kInvalidWidgetID;
    // Plain pointers without a reference. An observer's widget must go through DetachObservers
    // before it is destroyed, or Close would query an object that is gone.
    std::vector<IPMUnknown *> fAttached;
};

// Gives access to the members that IWindow does not offer. The result is null for an object that
// is no window or has another implementation. The reference taken here ends on return, so the
// pointer is good only while the window object lives.
Window *WindowImpl(const IPMUnknown *window) {
    InterfacePtr<IWindow> w(window, IWindow::kDefaultIID);
    return dynamic_cast<Window *>(w.get());
}

class DialogManager final : public CPMUnknown<IDialogMgr> {
public:
    using CPMUnknown<IDialogMgr>::CPMUnknown;
    // Only kept: a script's quiet scope sets and restores it.
    void SetDialogsSuppressed(bool16 suppressed) override { fSuppressed = suppressed != 0; }
    bool16 AreDialogsSuppressed() const override { return fSuppressed ? 1 : 0; }
    IPMUnknown *QueryCurrentContext() const override {
        IWindow *front = HostUI::Get().GetFrontDialog();
        if (front)
            front->AddRef();
        return front;
    }
    // Builds the widgets first and the window around them afterwards, so a bad resource leaves no
    // window behind. Every failure is added to HostUI's errors and gives null; the window comes
    // back hidden, and Open shows it.
    IWindow *CreateNewDialog(const RsrcSpec &spec, int32_t dialogType, int32_t, int32_t) override {
        HostUI &ui = HostUI::Get();
        std::string error;
        const ViewResource *view = nullptr;
        if (spec.GetType() != kViewRsrcType)
            error = "a dialog is made from a 'VIEW' resource, not type " + ui::HexId(spec.GetType());
        else
            view = ui.FindView(spec.GetPluginID(), spec.GetRsrcID(), spec.GetLocale().GetUserInterfaceId(), error);
        // The panel's post-create step runs inside this call, when the panel has no parent yet;
        // code there cannot find the window with WindowOf.
        HostObject *panel = view ? ui::BuildWidgets(view->root, error) : nullptr;
        if (!panel) {
            ui.AddError("the dialog of view resource " + std::to_string(spec.GetRsrcID()) + " of plug-in " +
                        ui::HexId(spec.GetPluginID()) + " cannot be made: " + error);
            return nullptr;
        }
        HostObject *window = ui::MakeWidget(hostid::kClass_7F0020, "window", error);
        if (!window) {
            // The panel has no parent at this point, so the reference from BuildWidgets must be
            // given back here.
            panel->Release();
            ui.AddError("the dialog window cannot be made: " + error);
            return nullptr;
        }
        // Kept, not counted: a release more than its users took is a fault, not its end.
        window->Keep();
        // Gives back the reference from MakeWidget. It must follow Keep, since until then that
        // reference is what holds the window.
        window->Release();
        ui.AddDialog(window);
        InterfacePtr<IControlView> windowView(window, IControlView::kDefaultIID);
        InterfacePtr<IControlView> panelView(panel, IControlView::kDefaultIID);
        const PMRect f = panelView->GetFrame();
        // The window takes the panel's size but starts at the origin: a panel frame from (10, 20)
        // to (310, 220) makes a window frame of (0, 0, 300, 200).
        windowView->Init(kInvalidWidgetID, PMRect(0, 0, f.Width(), f.Height()), 0);
        windowView->Hide();
        InterfacePtr<IPanelControlData> windowPanel(window, IPanelControlData::kDefaultIID);
        windowPanel->AddWidget(panelView.get(), -1, 0);
        panelView.reset();
        panel->Release(); // the window holds it
        InterfacePtr<IWindow> w(window, IWindow::kDefaultIID);
        WindowImpl(window)->type = dialogType;
        return w.get(); // the dialog manager keeps the window
    }
    bool16 IsModal() const override { return HostUI::Get().IsModal() ? 1 : 0; }

private:
    bool fSuppressed = false;
};

} // namespace

namespace ui {

WidgetID WidgetIdOf(const IPMUnknown *object) {
    InterfacePtr<IControlView> view(object, IControlView::kDefaultIID);
    return view ? view->GetWidgetID() : kInvalidWidgetID;
}

// The parent is borrowed, not counted; null means the object has no parent link or no parent.
IPMUnknown *ParentOf(const IPMUnknown *object) {
    InterfacePtr<IWidgetParent> link(object, IWidgetParent::kDefaultIID);
    return link ? link->GetParent() : nullptr;
}

// Climbs from the object itself, so a window is its own answer. The result is the object that
// carries IWindow, borrowed, and null for widgets not yet placed in a window.
IPMUnknown *WindowOf(const IPMUnknown *object) {
    for (auto *p = const_cast<IPMUnknown *>(object); p; p = ParentOf(p)) {
        InterfacePtr<IWindow> window(p, IWindow::kDefaultIID);
        if (window)
            return p;
        if (!ParentOf(p))
            return nullptr;
    }
    return nullptr;
}

// A widget without a subject cannot tell its observers anything, so this is reported as a fault
// and not passed over.
void SendChange(const IPMUnknown *object, ClassID change, PMIID protocol) {
    InterfacePtr<ISubject> subject(object, ISubject::kDefaultIID);
    if (subject)
        subject->Change(change, protocol, nullptr);
    else
        ReportFault("widget " + ui::HexId(static_cast<uint32_t>(WidgetIdOf(object))) + " has no subject for change " +
                    ui::HexId(change));
}

// Lists the object and everything below it level by level. The result doubles as the work queue: a
// panel with children A and B, where A holds C, gives panel, A, B, C. The pointers are borrowed,
// so the list must not be used after the tree has changed.
std::vector<IControlView *> TreeOf(const IPMUnknown *object) {
    std::vector<IControlView *> out;
    InterfacePtr<IControlView> top(object, IControlView::kDefaultIID);
    if (!top)
        return out;
    out.push_back(top.get());
    // The size is read again on each round because the loop body appends to the same vector.
    for (size_t i = 0; i < out.size(); ++i) {
        InterfacePtr<IPanelControlData> panel(out[i], IPanelControlData::kDefaultIID);
        for (int32_t k = 0; panel && k < panel->Length(); ++k)
            out.push_back(panel->GetWidget(k));
    }
    return out;
}

IControlView *FindInTree(const IPMUnknown *object, WidgetID id) {
    InterfacePtr<IControlView> top(object, IControlView::kDefaultIID);
    // The object itself is compared first; one without panel data can match in no other way.
    if (top && top->GetWidgetID() == id)
        return top.get();
    InterfacePtr<IPanelControlData> panel(object, IPanelControlData::kDefaultIID);
    return panel ? panel->FindWidget(id, 9999) : nullptr;
}

// Attaches the observers of a whole tree, parents before children. Those already noted are
// skipped, so it may be called again after widgets were added and only the new ones are attached.
void AttachObservers(IPMUnknown *window, const IPMUnknown *tree) {
    Window *w = WindowImpl(window);
    if (!w)
        return;
    for (IControlView *view : TreeOf(tree)) {
        InterfacePtr<IObserver> observer(view, IObserver::kDefaultIID);
        // The boss is the object the list keeps: the observer is one of its faces.
        if (!observer || w->IsAttached(observer.get()))
            continue;
        // Noted before AutoAttach, so a nested call over the same tree does not attach this
        // observer a second time.
        w->NoteAttached(observer.get());
        observer->AutoAttach();
    }
}

// Call this before widgets leave the window. It works from the deepest level upwards and forgets
// each observer first, so that Close does not detach it again. Observers this window never
// attached are left alone.
void DetachObservers(IPMUnknown *window, const IPMUnknown *tree) {
    Window *w = WindowImpl(window);
    if (!w)
        return;
    std::vector<IControlView *> views = TreeOf(tree);
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        InterfacePtr<IObserver> observer(*it, IObserver::kDefaultIID);
        if (observer && w->IsAttached(observer.get())) {
            w->ForgetAttached(observer.get());
            observer->AutoDetach();
        }
    }
}

void SetCanClose(IPMUnknown *window, bool canClose) {
    if (Window *w = WindowImpl(window))
        w->canClose = canClose;
}

void SetFocus(IPMUnknown *window, WidgetID id) {
    if (Window *w = WindowImpl(window))
        w->focus = id;
}

// An object that is not a Window has no focus and gives kInvalidWidgetID.
WidgetID GetFocus(const IPMUnknown *window) {
    Window *w = WindowImpl(window);
    return w ? w->focus : kInvalidWidgetID;
}

// Returns the object with one reference for the caller, or null with the reason in error. The kind
// is stored on the object because behaviour depends on it, for example Window::Focus looking for
// "edit".
HostObject *MakeWidget(ClassID cls, const std::string &kind, std::string &error) {
    HostRuntime &rt = HostRuntime::Get();
    HostObject *object = HostObject::Make(cls, nullptr, kInvalidUID, rt.Classes(), rt.Implementations(), error);
    if (!object)
        return nullptr;
    // Counted from the start: every query below releases again.
    object->AddRef();
    // Every widget must have a view and a parent link. Build and CreateNewDialog rely on this
    // check when they use the view without a null test.
    for (PMIID needed : {PMIID{IControlView::kDefaultIID}, PMIID{IWidgetParent::kDefaultIID}}) {
        if (!object->HasInterface(needed)) {
            error = "class " + ui::HexId(cls) + " of a \"" + kind + "\" widget lacks interface " + ui::HexId(needed);
            object->Destroy();
            return nullptr;
        }
    }
    SetKind(object, kind);
    return object;
}

namespace {

// The match is exact, including case. An unknown kind gives kInvalidClass, which Build turns into
// an error with the resource line.
ClassID ClassOfKind(const std::string &kind) {
    static const std::pair<const char *, ClassID> kinds[] = {
        {"panel", hostid::kClass_7F0021},       {"dialog", hostid::kClass_7F0022},
        {"button", hostid::kClass_7F0023},      {"checkbox", hostid::kClass_7F0024},
        {"radiobutton", hostid::kClass_7F0025}, {"radiogroup", hostid::kClass_7F0026},
        {"edit", hostid::kClass_7F0027},        {"statictext", hostid::kClass_7F0028},
        {"popup", hostid::kClass_7F0029},       {"imagebutton", hostid::kClass_7F002A},
        {"splitbar", hostid::kClass_7F002B},    {"tabs", hostid::kClass_7F002C},
    };
    for (const auto &[name, cls] : kinds) {
        if (kind == name)
            return cls;
    }
    return kInvalidClass;
}

// Makes the widget and its children, counted once for the caller; the children are held by the
// widget's panel.
HostObject *Build(const ViewWidget &w, std::string &error) {
    // The kind must be a known one even when the resource names its own class, which then replaces
    // the kind's standard class.
    const ClassID kindClass = ClassOfKind(w.kind);
    if (kindClass == kInvalidClass) {
        error = "line " + std::to_string(w.line) + ": unknown widget kind \"" + w.kind + "\"";
        return nullptr;
    }
    HostObject *object = MakeWidget(w.cls != kInvalidClass ? w.cls : kindClass, w.kind, error);
    if (!object) {
        error = "line " + std::to_string(w.line) + ": " + error;
        return nullptr;
    }
    InterfacePtr<IControlView> view(object, IControlView::kDefaultIID);
    view->Init(w.id, w.frame, w.rsrc);
    view->SetFrameBinding(w.binding);
    if (w.hidden)
        view->Hide();
    if (w.disabled)
        view->Enable(0, 0);
    if (w.hasText) {
        if (InterfacePtr<ITextControlData> text{object, ITextControlData::kDefaultIID})
            text->SetString(PMString(w.text), 0, 0, 1);
    }
    if (InterfacePtr<IEditAttributes> edit{object, IEditAttributes::kDefaultIID})
        edit->SetMaxNumChars(w.maxChars);
    SetTitleWidget(object, w.title);
    for (const std::u16string &tab : w.tabs)
        AddTab(object, PMString(tab), -1);
    InterfacePtr<IPanelControlData> panel(object, IPanelControlData::kDefaultIID);
    if (!w.children.empty() && !panel) {
        error = "line " + std::to_string(w.line) + ": a \"" + w.kind + "\" widget holds no children";
        // The interface pointers are let go before the object's own reference, so that none of
        // them outlives the object.
        view.reset();
        object->Release();
        return nullptr;
    }
    for (const ViewWidget &child : w.children) {
        // A child's error already names the child's line and is passed up unchanged. Each level
        // then releases its own half-built widget, and with it the children its panel already
        // holds.
        HostObject *made = Build(child, error);
        if (!made) {
            view.reset();
            panel.reset();
            object->Release();
            return nullptr;
        }
        InterfacePtr<IControlView> childView(made, IControlView::kDefaultIID);
        panel->AddWidget(childView.get(), -1, 0);
        // Once it has its parent: a custom control makes its own widgets beside it and in it.
        childView->DoPostCreate();
        // After AddWidget the panel holds the child, so both references taken here are given back.
        childView.reset();
        made->Release();
    }
    return object;
}

} // namespace

// Build runs the post-create step for children only, each after its own children are done. The
// root has no parent loop to do it, so it is done here, last of all.
HostObject *BuildWidgets(const ViewWidget &root, std::string &error) {
    HostObject *object = Build(root, error);
    if (object) {
        InterfacePtr<IControlView> view(object, IControlView::kDefaultIID);
        view->DoPostCreate();
    }
    return object;
}

} // namespace ui

void RegisterDialogImplementations(ImplementationTable &table) {
    // Both classes live in the unnamed namespace, so other files can make them only through these
    // ids.
    table.Add(MakeFactoryRecord<Window, IWindow>(hostid::kImpl_7F0151, "Window"), 0);
    table.Add(MakeFactoryRecord<DialogManager, IDialogMgr>(hostid::kImpl_7F0155, "DialogManager"), 0);
}

} // namespace hostsim

// Makes the widgets of a view resource without a window. The caller gets one reference, on the
// requested interface; each failure gives null and an entry in HostUI's errors.
IPMUnknown *CreateObject(IDataBase *, const RsrcSpec &spec, PMIID iid) {
    hostsim::HostUI &ui = hostsim::HostUI::Get();
    std::string error;
    const hostsim::ViewResource *view =
        spec.GetType() == kViewRsrcType
            ? ui.FindView(spec.GetPluginID(), spec.GetRsrcID(), spec.GetLocale().GetUserInterfaceId(), error)
            : nullptr;
    if (spec.GetType() != kViewRsrcType)
        error = "widgets are made from a 'VIEW' resource";
    hostsim::HostObject *object = view ? hostsim::ui::BuildWidgets(view->root, error) : nullptr;
    if (!object) {
        ui.AddError("the widgets of view resource " + std::to_string(spec.GetRsrcID()) + " cannot be made: " + error);
        return nullptr;
    }
    // Queried before the release, since the reference from BuildWidgets is the only one until the
    // face has its own. If the interface is missing, the release gives up the whole tree.
    IPMUnknown *face = object->QueryInterface(iid);
    object->Release(); // the caller holds the face's reference
    if (!face)
        ui.AddError("the widgets of view resource " + std::to_string(spec.GetRsrcID()) + " lack interface " +
                    hostsim::ui::HexId(iid));
    return face;
}
