/*
 * Keeps the registry of panels with the containers and tab groups they are arranged in, and runs
 * the show and hide sequence the panels' observers depend on. Registering a panel wraps it in a
 * palette window and can add an action and a menu entry for it. PanelManager and the
 * PaletteRefUtils functions are thin fronts that forward to the one shared HostPanels. Showing and
 * hiding call out to widget code that may come back into the registry, so records are found again
 * by widget id instead of being held.
 */
#include "platform/hostsim/ui/HostPanels.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PaletteRefUtils.h"
#include "platform/hostsim/ui/HostActions.h"
#include "platform/hostsim/ui/WidgetTree.h"

namespace hostsim {

namespace {

// A palette reference carries a kind and a number; these two values tell whether the number is to
// be looked up among the containers or among the tab groups.
constexpr uint32_t kContainerKind = 1;
constexpr uint32_t kTabGroupKind = 2;
constexpr uint32_t kPaletteService = hostid::kService_2202;

std::unique_ptr<HostPanels> &PanelsInstance() {
    static std::unique_ptr<HostPanels> instance;
    return instance;
}

std::string PanelUtf8(const std::u16string &text) {
    return PMString(text).GetUTF8String();
}

// The name a menu path gives its last entry.
std::u16string LastPart(const std::u16string &path) {
    // "Window:Tools:Layers" gives "Layers"; a path without a colon is returned whole, and one
    // ending in a colon gives an empty name.
    const size_t colon = path.rfind(u':');
    return colon == std::u16string::npos ? path : path.substr(colon + 1);
}

bool ClassAnswers(const ClassDef *def, PMIID iid) {
    return def &&
           std::any_of(def->interfaces.begin(), def->interfaces.end(), [&](const auto &e) { return e.first == iid; });
}

// The floating palette window a panel lives in, as a palette's panel has one on the screen: the
// panel's controls find their window (its title) above them, and drawing and events reach them
// through it as a dialog's. Null when the host cannot make one.
IPMUnknown *MakePaletteWindow(IControlView *panel) {
    std::string error;
    HostObject *window = ui::MakeWidget(hostid::kClass_7F0034, "window", error);
    if (!window) {
        ReportFault("the host cannot make a palette window: " + error);
        return nullptr;
    }
    const PMRect f = panel->GetFrame();
    // Away from the screen's corner, where a missing conversion to window coordinates hides.
    constexpr double kLeft = 160, kTop = 60;
    if (InterfacePtr<IControlView> view{window, IControlView::kDefaultIID}) {
        // The window takes the panel's size but its own origin: a 200 by 300 panel gets the frame
        // 160, 60, 360, 360. It starts hidden, and SetShown brings it up together with the panel.
        view->Init(kInvalidWidgetID, PMRect(kLeft, kTop, kLeft + f.Width(), kTop + f.Height()), 0);
        view->Hide();
    }
    if (InterfacePtr<IWindowTitle> title{window, IWindowTitle::kDefaultIID}) {
        InterfacePtr<ITextControlData> text(panel, ITextControlData::kDefaultIID);
        title->SetTitle(text ? text->GetString() : PMString());
    }
    if (InterfacePtr<IPanelControlData> children{window, IPanelControlData::kDefaultIID})
        children->AddWidget(panel, -1, 0);
    // The reference from MakeWidget passes to the caller; the registry keeps it in the panel's
    // record and releases it in its destructor.
    return window;
}

} // namespace

HostPanels &HostPanels::Get() {
    auto &instance = PanelsInstance();
    if (!instance) {
        instance.reset(new HostPanels());
        // The registry goes when the runtime stops, which releases its references on panels and
        // windows; a later Get makes an empty one and registers again.
        HostRuntime::Get().OnStop([] { PanelsInstance().reset(); });
    }
    return *instance;
}

// Looks without creating: null when nobody has used the registry yet or it has already gone.
HostPanels *HostPanels::Find() {
    return PanelsInstance().get();
}

HostPanels::~HostPanels() {
    // The plug-in's windows are gone by now (its shut-down ran): the panels go without being
    // hidden, so that no observer of a window that is gone hears of it.
    for (HostPanel &panel : fPanels) {
        if (panel.window)
            panel.window->Release();
        if (panel.view)
            panel.view->Release();
    }
}

// The result points into fPanels, and a later Register can move the elements. Do not keep it
// across a call that may run widget code.
HostPanel *HostPanels::Panel(WidgetID id) {
    for (HostPanel &p : fPanels) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

HostPanel *HostPanels::Panel(const IControlView *view) {
    for (HostPanel &p : fPanels) {
        if (view && p.view == view)
            return &p;
    }
    return nullptr;
}

const HostPanel *HostPanels::FindPanel(WidgetID id) const {
    return const_cast<HostPanels *>(this)->Panel(id);
}

const HostPanel *HostPanels::FindPanel(const IControlView *view) const {
    return const_cast<HostPanels *>(this)->Panel(view);
}

bool HostPanels::Register(const HostPanel &panel) {
    // A widget id can be registered once; a second panel with the same id is refused and the first
    // stays as it was.
    if (!panel.view || Panel(panel.id))
        return false;
    // Only the description is taken from the caller. Shown state, group and attached observers
    // start empty, whatever the argument held, because they have to match what this class itself
    // has done.
    HostPanel made = panel;
    made.shown = false;
    made.group = PaletteRef();
    made.attached.clear();
    // Balanced by the Release in the destructor.
    made.view->AddRef();
    made.view->Hide();
    // May be null when the window could not be made. The panel is registered all the same, and the
    // code that uses the window tests for it.
    made.window = MakePaletteWindow(made.view);
    fPanels.push_back(made);
    // A panel without an action gets no menu entry. Otherwise the action is named after the last
    // part of the menu path, while the entry keeps the full path.
    if (panel.action != kInvalidActionID) {
        HostAction action;
        action.id = panel.action;
        action.name = PMString(LastPart(panel.menuPath), PMString::kNoTranslate);
        action.area = PMString("Panels", PMString::kNoTranslate);
        action.panel = panel.id;
        HostActions::Get().AddAction(action);
        HostMenuEntry entry;
        entry.action = panel.action;
        entry.path = panel.menuPath;
        entry.position = panel.position;
        HostActions::Get().AddMenuEntry(entry);
    }
    return true;
}

// Shown: WindowShown, then the observers of the panel's widgets attach; hidden: they detach, last
// first, then WindowHidden. The plug-in may hide or move the panel from inside WindowShown, so the
// record is looked up again after every call out.
void HostPanels::SetShown(HostPanel &start, bool shown) {
    // The id, view and window are copied out first, because start may dangle once the calls below
    // have led to another registration.
    const WidgetID id = start.id;
    if (start.shown == shown)
        return;
    // Set before any call out, so that a nested request for the same state returns at once instead
    // of starting the sequence again.
    start.shown = shown;
    IControlView *view = start.view;
    InterfacePtr<IControlView> window(start.window, IControlView::kDefaultIID);
    if (shown) {
        if (window)
            window->Show(1);
        view->Show(1);
        view->WindowShown();
        HostPanel *panel = Panel(id);
        // The panel was hidden from inside WindowShown; attaching observers now would leave them
        // attached to a hidden panel.
        if (!panel || !panel->shown)
            return;
        for (IControlView *widget : ui::TreeOf(view)) {
            InterfacePtr<IObserver> observer(widget, IObserver::kDefaultIID);
            panel = Panel(id);
            // Checked for every widget, as an AutoAttach may hide the panel or hide and show it
            // again. The search in attached keeps an observer that a nested call has already
            // attached from being attached twice.
            if (!observer || !panel || !panel->shown ||
                std::find(panel->attached.begin(), panel->attached.end(), observer.get()) != panel->attached.end())
                continue;
            // Listed before AutoAttach runs, so that a hide coming from inside it finds the
            // observer and detaches it.
            panel->attached.push_back(observer.get());
            observer->AutoAttach();
        }
        return;
    }
    while (true) {
        HostPanel *panel = Panel(id);
        if (!panel || panel->attached.empty())
            break;
        IPMUnknown *object = panel->attached.back();
        // Taken off the list before AutoDetach, so a nested hide cannot detach the same observer
        // again and the loop always gets shorter.
        panel->attached.pop_back();
        if (InterfacePtr<IObserver> observer{object, IObserver::kDefaultIID})
            observer->AutoDetach();
    }
    view->WindowHidden();
    view->Hide();
    if (window)
        window->Hide();
}

void HostPanels::Show(WidgetID id, bool activate) {
    HostPanel *panel = Panel(id);
    if (!panel)
        return;
    if (panel->group.IsValid()) {
        // Marks the container of the panel's group as shown but leaves the other panels in it
        // alone; ShowPalette is the call that shows them all.
        if (const HostTabGroup *group = FindTabGroup(panel->group.GetNumber())) {
            for (HostContainer &c : fContainers) {
                if (c.number == group->container)
                    c.shown = true;
            }
        }
    }
    // Done even when the panel is already shown, so Show also serves to bring a visible panel to
    // the front.
    if (activate)
        fFront = id;
    SetShown(*panel, true);
}

void HostPanels::Hide(WidgetID id) {
    if (HostPanel *panel = Panel(id)) {
        if (fFront == id)
            fFront = kInvalidWidgetID;
        SetShown(*panel, false);
    }
}

void HostPanels::SetFlyout(const IControlView *view, const std::u16string &path) {
    if (HostPanel *panel = Panel(view))
        panel->flyout = path;
}

void HostPanels::SetContextName(const IControlView *view, const std::u16string &name) {
    if (HostPanel *panel = Panel(view))
        panel->contextName = name;
}

PaletteRef HostPanels::GroupOf(const IControlView *view) const {
    const HostPanel *panel = FindPanel(view);
    return panel ? panel->group : PaletteRef();
}

void HostPanels::Move(const PaletteRef &group, const IControlView *view) {
    HostPanel *panel = Panel(view);
    // Anything but a reference to an existing tab group leaves the panel where it is; a container
    // reference is ignored too.
    if (!panel || !group.IsValid() || group.GetKind() != kTabGroupKind || !FindTabGroup(group.GetNumber()))
        return;
    // Removed from every group first, so that a panel is listed in one group only. Moving it to
    // the group it is already in puts it last there. The group's list and panel->group have to
    // change together.
    for (HostTabGroup &g : fGroups)
        std::erase(g.panels, panel->id);
    for (HostTabGroup &g : fGroups) {
        if (g.number == group.GetNumber())
            g.panels.push_back(panel->id);
    }
    panel->group = group;
}

const HostPanel *HostPanels::PanelOfFlyoutAction(ActionID action) const {
    for (const HostMenuEntry &e : HostActions::Get().GetMenuEntries()) {
        if (e.action != action)
            continue;
        for (const HostPanel &p : fPanels) {
            // An entry belongs to a flyout when its path is the flyout path itself or that path
            // followed by ":-". For the flyout "P" this accepts "P" and "P:-" but not "P:Sub".
            // Panels without a flyout are passed over, so an empty menu path cannot match them.
            if (!p.flyout.empty() && (e.path == p.flyout || e.path == p.flyout + u":-"))
                return &p;
        }
    }
    return nullptr;
}

bool HostPanels::Resize(WidgetID id, double width, double height) {
    HostPanel *panel = Panel(id);
    if (!panel || !panel->resizable)
        return false;
    IControlView *view = panel->view;
    // The view has the last word on the size: what is applied below is its constrained answer,
    // which may differ from the width and height asked for. The window and the panel get the same
    // size.
    const PMPoint size = view->ConstrainDimensions(PMPoint(width, height));
    if (InterfacePtr<IControlView> window{panel->window, IControlView::kDefaultIID})
        window->Resize(size, 1);
    view->Resize(size, 1);
    return true;
}

PaletteRef HostPanels::NewContainer() {
    HostContainer c;
    // Containers and tab groups draw their numbers from one counter, so the two kinds do not share
    // a number.
    c.number = ++fNextPalette;
    fContainers.push_back(c);
    return PaletteRef(kContainerKind, c.number);
}

PaletteRef HostPanels::NewTabGroup(const PaletteRef &container) {
    if (!container.IsValid() || container.GetKind() != kContainerKind)
        return PaletteRef();
    for (HostContainer &c : fContainers) {
        if (c.number != container.GetNumber())
            continue;
        // The link is kept on both sides: the group knows its container, and the container lists
        // its groups in the order they were made. ShowPalette needs both directions.
        HostTabGroup g;
        g.number = ++fNextPalette;
        g.container = c.number;
        fGroups.push_back(g);
        c.groups.push_back(g.number);
        return PaletteRef(kTabGroupKind, g.number);
    }
    return PaletteRef();
}

void HostPanels::ShowPalette(const PaletteRef &palette) {
    if (!palette.IsValid())
        return;
    uint32_t number = palette.GetNumber();
    if (palette.GetKind() == kTabGroupKind) {
        const HostTabGroup *group = FindTabGroup(number);
        if (!group)
            return;
        // A tab group stands for its whole container, so showing one group shows the panels of its
        // sibling groups as well.
        number = group->container;
    }
    // The ids are collected before any panel is shown. SetShown runs widget code that may move
    // panels or make new palettes, which would upset a walk over the containers and groups; each
    // id is looked up again before use.
    std::vector<WidgetID> panels;
    for (HostContainer &c : fContainers) {
        if (c.number != number)
            continue;
        c.shown = true;
        for (uint32_t g : c.groups) {
            if (const HostTabGroup *group = FindTabGroup(g))
                panels.insert(panels.end(), group->panels.begin(), group->panels.end());
        }
    }
    for (WidgetID id : panels) {
        if (HostPanel *panel = Panel(id))
            SetShown(*panel, true);
    }
}

void HostPanels::SetLabel(const PaletteRef &palette, const std::u16string &label) {
    if (!palette.IsValid())
        return;
    // The kind chooses the list to search. A number that is not found there changes nothing.
    if (palette.GetKind() == kTabGroupKind) {
        for (HostTabGroup &g : fGroups) {
            if (g.number == palette.GetNumber())
                g.label = label;
        }
    } else {
        for (HostContainer &c : fContainers) {
            if (c.number == palette.GetNumber())
                c.label = label;
        }
    }
}

const HostTabGroup *HostPanels::FindTabGroup(uint32_t number) const {
    for (const HostTabGroup &g : fGroups) {
        if (g.number == number)
            return &g;
    }
    return nullptr;
}

const HostContainer *HostPanels::FindContainer(uint32_t number) const {
    for (const HostContainer &c : fContainers) {
        if (c.number == number)
            return &c;
    }
    return nullptr;
}

std::string HostPanels::DumpPanels() const {
    std::string out;
    for (const HostPanel &p : fPanels) {
        // One line per panel, in order of registration: the id, then for example shown group 2
        // "Tools", followed by the flyout and context names when they are set. A group number that
        // is not found reads as no group.
        out += ui::HexId(static_cast<uint32_t>(p.id)) + (p.shown ? " shown" : " hidden");
        if (const HostTabGroup *g = p.group.IsValid() ? FindTabGroup(p.group.GetNumber()) : nullptr)
            out += " group " + std::to_string(g->number) + " \"" + PanelUtf8(g->label) + "\"";
        else
            out += " no group";
        if (!p.flyout.empty())
            out += " flyout \"" + PanelUtf8(p.flyout) + "\"";
        if (!p.contextName.empty())
            out += " context \"" + PanelUtf8(p.contextName) + "\"";
        out += "\n";
    }
    return out;
}

void HostPanels::InitPalettes() {
    ClassTable &classes = HostRuntime::Get().Classes();
    // The classes are gathered before any object is created, so that whatever the services do to
    // the class table cannot disturb the walk over it.
    std::vector<ClassID> services;
    for (ClassID cls : classes.InOrder()) {
        const ClassDef *def = classes.Find(cls);
        if (ClassAnswers(def, IPaletteMgrService::kDefaultIID) && ClassAnswers(def, IK2ServiceProvider::kDefaultIID))
            services.push_back(cls);
    }
    for (ClassID cls : services) {
        InterfacePtr<IK2ServiceProvider> provider(
            static_cast<IK2ServiceProvider *>(CreateObject(cls, IK2ServiceProvider::kDefaultIID)));
        if (!provider)
            continue;
        // A provider qualifies by its single service id or, failing that, by having the palette
        // service among its several ids. Classes that only offer the interfaces under another
        // service are left uncalled.
        bool named = provider->GetServiceID() == kPaletteService;
        if (!named && provider->HasMultipleIDs()) {
            ServiceIDList ids;
            provider->GetServiceIDs(ids);
            named = std::find(ids.begin(), ids.end(), kPaletteService) != ids.end();
        }
        InterfacePtr<IPaletteMgrService> service(provider.get(), IPaletteMgrService::kDefaultIID);
        if (named && service)
            service->InitPalettes();
    }
}

namespace {

// Holds no state of its own; every object of this class works on the same HostPanels.
class PanelManager final : public CPMUnknown<IPanelMgr> {
public:
    using CPMUnknown::CPMUnknown;
    void RegisterPanel(int32_t kind, IControlView *panel, bool16 resizable, const PMString &, ActionID action,
                       const PMString &menuPath, double position, uint32_t paletteKind, PluginID plugIn,
                       int32_t) override {
        HostPanel p;
        // A null panel gets the invalid id and goes on to Register, which refuses it, so both
        // kinds of refusal are reported in one place below.
        p.id = panel ? panel->GetWidgetID() : kInvalidWidgetID;
        p.view = panel;
        p.kind = kind;
        p.resizable = resizable != 0;
        p.action = action;
        p.menuPath = menuPath.GetUTF16();
        p.position = position;
        p.paletteKind = paletteKind;
        p.plugIn = plugIn;
        if (!HostPanels::Get().Register(p))
            ReportFault("the panel manager refuses panel " + ui::HexId(static_cast<uint32_t>(p.id)) +
                        (panel ? ": a panel of that widget id is registered" : ": no panel"));
    }
    bool16 IsPanelRegistered(WidgetID widgetId) const override { return HostPanels::Get().FindPanel(widgetId) ? 1 : 0; }
    IControlView *GetPanelFromWidgetID(WidgetID widgetId) const override {
        const HostPanel *panel = HostPanels::Get().FindPanel(widgetId);
        return panel ? panel->view : nullptr;
    }
    bool16 IsPanelShown(WidgetID widgetId) const override {
        const HostPanel *panel = HostPanels::Get().FindPanel(widgetId);
        return panel && panel->shown ? 1 : 0;
    }
    void ShowPanel(WidgetID widgetId, bool16 activate) override { HostPanels::Get().Show(widgetId, activate != 0); }
    void HidePanel(WidgetID widgetId) override { HostPanels::Get().Hide(widgetId); }
    void SetPanelMenuPath(IControlView *panel, const PMString &menuPath) override {
        // Sets the flyout path that PanelOfFlyoutAction compares with. The menu path given at
        // registration and the entry made from it stay unchanged.
        HostPanels::Get().SetFlyout(panel, menuPath.GetUTF16());
    }
    PaletteRef GetPaletteRefContainingPanel(IControlView *panel) const override {
        return HostPanels::Get().GroupOf(panel);
    }
    void MovePanel(const PaletteRef &palette, IControlView *panel) override { HostPanels::Get().Move(palette, panel); }
    void SetPanelContextMenuName(IControlView *panel, const PMString &name) override {
        HostPanels::Get().SetContextName(panel, name.GetUTF16());
    }
    IDataBase *GetDataBase() const override { return HostRuntime::Get().SessionDataBase(); }
};

} // namespace

void RegisterPanelImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<PanelManager, IPanelMgr>(hostid::kImpl_7F0165, "PanelManager"), 0);
}

} // namespace hostsim

PaletteRef PaletteRefUtils::NewFloatingTabGroupContainerPalette() {
    return hostsim::HostPanels::Get().NewContainer();
}

PaletteRef PaletteRefUtils::NewTabGroupPalette(const PaletteRef &container) {
    return hostsim::HostPanels::Get().NewTabGroup(container);
}

void PaletteRefUtils::ShowPalette(const PaletteRef &palette) {
    hostsim::HostPanels::Get().ShowPalette(palette);
}

void PaletteRefUtils::SetPaletteLabel(const PaletteRef &palette, const PMString &label, int32_t) {
    hostsim::HostPanels::Get().SetLabel(palette, label.GetUTF16());
}

void HostPanelResized(const IControlView *panel) {
    // Find rather than Get, so that a resize outside the registry's lifetime does not create one.
    hostsim::HostPanels *panels = hostsim::HostPanels::Find();
    const hostsim::HostPanel *held = panels && panel ? panels->FindPanel(panel) : nullptr;
    if (!held)
        return;
    InterfacePtr<IControlView> window{held->window, IControlView::kDefaultIID};
    if (!window)
        return;
    const PMRect own = panel->GetFrame(), frame = window->GetFrame();
    // Only a difference in size leads to a resize, so a window that already fits is left alone and
    // the call settles. A panel grown to 240 by 300 in a 200 by 300 window makes the window 240 by
    // 300.
    if (frame.Width() != own.Width() || frame.Height() != own.Height())
        window->Resize(PMPoint(own.Width(), own.Height()), 1);
}
