/*
 * Exercises the simulated host's panel manager with plug-in classes that write each call they
 * receive into one shared log. A test builds a Host, which empties the log, registers the
 * factories and classes and loads the view resource. Panels then come either from the palette
 * service, run by the driver, or from Host::Register. Showing, hiding, resizing or an action goes
 * through the driver or the panel manager to the recording view, observer and action components,
 * and the test compares the log or a dump as a whole. The order of log lines therefore matters as
 * much as their content, and an extra call fails a test as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/AGMGraphicsContextWith.h"
#include "platform/hostsim/sdk/CControlView.h"
#include "platform/hostsim/sdk/CObserver.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PalettePanelView.h"
#include "platform/hostsim/sdk/PaletteRefUtils.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/ViewPortAccess.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace PanelsTest {

constexpr PluginID kPlugIn = 0xAD200;
constexpr ClassID kPanelClass = 0xAD0FD;
constexpr ClassID kServiceClass = 0xAD0FC;
constexpr ClassID kOtherServiceClass = 0xAD0FB;
constexpr ClassID kFlyoutClass = 0xAD04C;
constexpr WidgetID kDocs = 0xAD300;
constexpr WidgetID kPics = 0xAD301;
constexpr WidgetID kRefusing = 0xAD302;
constexpr ClassID kTitledClass = 0xAD9E0;
constexpr ImplementationID kTitledImpl = 0xAD9E1;
constexpr WidgetID kTitled = 0xAD311;

// The ids are spelled out as text here, so they must be kept in step with the constants above:
// class 0xAD9E0 is kTitledClass, widget 0xAD311 is kTitled. Indentation nests the button and the
// titled control inside panel 0xAD300. A panel's text is used again later, as its window title and
// as the last part of its menu path.
const char *const kViews = R"(view 20100
panel 0xAD300 class 0xAD0FD frame 0 0 200 300 text "Documents"
  button 0xAD310 frame 5 5 50 25 text "Go"
  panel 0xAD311 class 0xAD9E0 frame 5 40 150 60
view 20101
panel 0xAD301 class 0xAD0FD frame 0 0 200 300 text "Pictures"
view 20102
panel 0xAD302 class 0xAD0FD frame 0 0 200 300 text "Refusing"
)";

// The list outlives each test, because it is a function's static. Host's constructor clears it,
// and a test that checks a second round of calls has to clear it again itself.
std::vector<std::string> &Log() {
    static std::vector<std::string> log;
    return log;
}

// Gives the form the expected strings are written in, upper case and without padding: 0xAD300
// becomes "0xAD300" and 1 becomes "0x1".
std::string Hex(uint32_t v) {
    return hostsim::ui::HexId(v);
}

// A palette panel's view: keeps the width between 100 and 500, logs what the host does to it; the
// panel 0xAD302 refuses to be shown, as a palette the configuration does not allow.
class RecordingPanelView final : public PalettePanelView {
public:
    using PalettePanelView::PalettePanelView;
    // Raises the width to 100 first, then cuts it to 500, and leaves the height alone: 40 by 250
    // becomes 100 by 250, while 250 by 400 stays as it is.
    PMPoint ConstrainDimensions(const PMPoint &d) const override {
        return PMPoint(std::min(500.0, std::max(100.0, d.X())), d.Y());
    }
    // Logs the size it was handed, not the size the view ends up with. The resize test asks for a
    // width of 40 and finds 100 here, so the limits have been applied before this call.
    void Resize(const PMPoint &d, bool16 invalidate) override {
        PalettePanelView::Resize(d, invalidate);
        Log().push_back("resize " + std::to_string(static_cast<int>(d.X())) + " " +
                        std::to_string(static_cast<int>(d.Y())));
    }
    // The base class handles the show before anything is logged or refused, so a refusing panel is
    // hidden from a state the base already knows as shown.
    void WindowShown() override {
        PalettePanelView::WindowShown();
        Log().push_back("shown " + Hex(static_cast<uint32_t>(GetWidgetID())));
        if (GetWidgetID() != kRefusing)
            return;
        InterfacePtr<ISession> session(GetExecutionContextSession(), ISession::kDefaultIID);
        InterfacePtr<IApplication> app(session->QueryApplication());
        InterfacePtr<IPanelMgr> panels(app->QueryPanelMgr());
        // A new floating container with a tab group of its own. Moving there before hiding takes
        // the refusing panel out of the group it was shown in, so panels that share that group are
        // left alone.
        const PaletteRef own =
            PaletteRefUtils::NewTabGroupPalette(PaletteRefUtils::NewFloatingTabGroupContainerPalette());
        panels->MovePanel(own, this);
        // Re-enters this object: WindowHidden runs before WindowShown has returned. The log then
        // reads "shown" and "hidden" with no "attach" between them, since observers attach after a
        // show that lasts.
        panels->HidePanel(GetWidgetID());
    }
    // Logs before calling the base, the reverse of WindowShown, so the line is written while the
    // view is still in its shown state.
    void WindowHidden() override {
        Log().push_back("hidden " + Hex(static_cast<uint32_t>(GetWidgetID())));
        PalettePanelView::WindowHidden();
    }
};

// Sits on the same object as the panel's view and replaces both attach calls with a log line.
// CObserver's own versions are not called, so what the log shows is just when the host asks for
// them.
class RecordingObserver final : public CObserver {
public:
    explicit RecordingObserver(IPMUnknown *boss) : CObserver(boss) {}
    void AutoAttach() override { Log().push_back("attach " + Hex(static_cast<uint32_t>(WidgetOf()))); }
    void AutoDetach() override { Log().push_back("detach " + Hex(static_cast<uint32_t>(WidgetOf()))); }

private:
    // The observer has no id of its own; it reads the widget id from the object it is part of.
    WidgetID WidgetOf() const { return hostsim::ui::WidgetIdOf(GetBoss()); }
};

// The panel's own action component, as a palette's flyout actions reach it.
class PanelComponent final : public CPMUnknown<IActionComponent> {
public:
    using CPMUnknown::CPMUnknown;
    void UpdateActionStates(IPMUnknown *, IActionStateList *, const PMPoint &, IControlView *) override {}
    // Logs two ids that could differ: the panel this component belongs to, and the widget passed
    // along with the action. The flyout test expects 0xAD300 for both, so the dispatch has to hand
    // over the panel itself as the widget.
    void PerformAction(IPMUnknown *, ActionID action, const PMPoint &, IControlView *widget) override {
        Log().push_back("panel " + Hex(static_cast<uint32_t>(hostsim::ui::WidgetIdOf(GetBoss()))) + " action " +
                        Hex(action) + " widget " + Hex(static_cast<uint32_t>(hostsim::ui::WidgetIdOf(widget))));
    }
};

// The component of the flyout actions' class: hands the action to the host's flyout dispatch on its
// own object.
class FlyoutComponent final : public CPMUnknown<IActionComponent> {
public:
    using CPMUnknown::CPMUnknown;
    void UpdateActionStates(IPMUnknown *, IActionStateList *, const PMPoint &, IControlView *) override {}
    void PerformAction(IPMUnknown *, ActionID action, const PMPoint &, IControlView *) override {
        // The widget argument is ignored. Which panel gets the action is decided by the dispatch
        // interface on this same object, which is why kFlyoutClass has to list both interfaces.
        InterfacePtr<IPanelMenuDispatch> dispatch(GetBoss(), IPanelMenuDispatch::kDefaultIID);
        if (dispatch)
            dispatch->DispatchAction(action);
    }
};

// Draws the title of the window above it, as a plug-in's custom control finds its window before it
// draws; draws nothing outside a window.
class TitledView final : public CControlView {
public:
    using CControlView::CControlView;
    void Draw(IViewPort *viewPort, SysRgn region) override {
        InterfacePtr<IWidgetParent> link(this, IWidgetParent::kDefaultIID);
        // Searches upwards from this control for the nearest object that has a window title. A
        // control without a parent link gives a null title here, just as one outside a window
        // does, so the single test below covers both.
        InterfacePtr<IWindowTitle> title(
            link ? static_cast<IWindowTitle *>(link->QueryParentFor(IWindowTitle::kDefaultIID)) : nullptr);
        if (!title)
            return;
        // Built only once a title has been found, so that a control outside a window never touches
        // the view port. The port is then reached through the context's view port in two queries,
        // and a failure in either ends as a null port.
        AGMGraphicsContextWith context(viewPort, this, region);
        InterfacePtr<IViewPortAttributes> attributes(context.GetViewPort(), IViewPortAttributes::kDefaultIID);
        InterfacePtr<IGraphicsPort> port(attributes.get(), IGraphicsPort::kDefaultIID);
        if (!port)
            return;
        // Kept in a local string because show() receives a bare pointer and a length. The length
        // counts UTF-16 units, so a character outside the basic plane counts as two.
        const std::u16string text = title->GetTitle().GetUTF16();
        const PMRect box = GetBBox();
        port->show(box.Left() + 2, box.Bottom() - 4, static_cast<int32_t>(text.size()), text.c_str(), 1, 0, 0);
    }
};

// Tells the host which service the object offers. GetServiceIDs asks the virtual GetServiceID
// instead of naming the id again, so a subclass that overrides that one method changes both
// answers.
class Provider : public CPMUnknown<IK2ServiceProvider> {
public:
    using CPMUnknown::CPMUnknown;
    void GetName(PMString *name) override { *name = PMString("Palettes"); }
    uint32_t GetServiceID() override { return hostid::kService_2202; }
    bool16 IsDefaultServiceProvider() override { return 0; }
    int32_t GetInstantiationPolicy() override { return 0; }
    bool16 HasMultipleIDs() const override { return 0; }
    void GetServiceIDs(ServiceIDList &ids) override { ids.push_back(GetServiceID()); }
    int32_t GetThreadingPolicy() const override { return 0; }
};

// Offers another service id on a class that carries the same PaletteService implementation. If the
// host ran both services, the log would hold a second "init" line.
class OtherProvider final : public Provider {
public:
    using Provider::Provider;
    uint32_t GetServiceID() override { return 0x2201; }
};

// Makes the two panels, groups them in one floating palette and shows it, as a palette service does.
class PaletteService final : public CPMUnknown<IPaletteMgrService> {
public:
    using CPMUnknown::CPMUnknown;
    void InitPalettes() override {
        // Records whether the service class could be found at the moment of the call: "init 0x1"
        // if so, "init 0x0" if not.
        Log().push_back("init " + Hex(hostsim::HostRuntime::Get().Classes().Find(kServiceClass) ? 1 : 0));
        InterfacePtr<ISession> session(GetExecutionContextSession(), ISession::kDefaultIID);
        InterfacePtr<IApplication> app(session->QueryApplication());
        InterfacePtr<IPanelMgr> panels(app->QueryPanelMgr());
        // Stays invalid until a panel is really made. When both are registered already, no
        // container is created and nothing is shown, which leaves "init 0x1" as the whole log of a
        // second run.
        PaletteRef group;
        ActionID action = 0xAD000;
        for (RsrcID rsrc : {20100, 20101}) {
            const WidgetID id = rsrc == 20100 ? kDocs : kPics;
            if (panels->IsPanelRegistered(id))
                continue;
            InterfacePtr<IControlView> panel(static_cast<IControlView *>(
                CreateObject(panels->GetDataBase(), RsrcSpec(PMLocaleId(3), kPlugIn, kViewRsrcType, rsrc),
                             IControlView::kDefaultIID)));
            // A failed assertion returns from InitPalettes alone; the calling test runs on with
            // the failure recorded and with the panels made so far.
            ASSERT_TRUE(panel);
            InterfacePtr<ITextControlData> text(panel.get(), ITextControlData::kDefaultIID);
            // The text from the view resource completes the path, so the first panel is registered
            // under "Main:&Window:Documents".
            PMString path("Main:&Window:", PMString::kNoTranslate);
            path.Append(text->GetString().GetUTF16());
            // The action is raised before use, so Documents gets 0xAD001 and Pictures 0xAD002. The
            // first test relies on the second number to show Pictures through its action.
            panels->RegisterPanel(8, panel.get(), 1, PMString(), ++action, path, 0.0, 0x43504E53, kPlugIn, 0);
            if (!group.IsValid())
                group = PaletteRefUtils::NewTabGroupPalette(PaletteRefUtils::NewFloatingTabGroupContainerPalette());
            panels->MovePanel(group, panel.get());
            // The id is written in decimal: 0xAD300 gives "PaletteContextMenu709376" and 0xAD301
            // gives "PaletteContextMenu709377".
            panels->SetPanelContextMenuName(panel.get(), PMString(("PaletteContextMenu" + std::to_string(id)).c_str()));
        }
        // Comes after the loop so that both panels are in the group when it is shown. One call
        // then shows the two, in the order in which they were added.
        if (group.IsValid())
            PaletteRefUtils::ShowPalette(group);
    }
};

// The common start of nearly all the tests here. The driver is declared last but, being a member,
// is complete before the constructor's body runs, so the registrations come after whatever it sets
// up. The palette services are left out and added by AddServices, so that other tests begin
// without panels.
struct Host {
    Host() {
        Log().clear();
        hostsim::HostRuntime &rt = hostsim::HostRuntime::Get();
        auto &impls = rt.Implementations();
        // Each factory is filed under an implementation id, and the classes applied below pick it
        // up by that id. The id and the interface given here have to agree with the pair in the
        // class's list.
        impls.Add(MakeFactoryRecord<RecordingPanelView, IControlView>(hostid::kImpl_AD003, "View"), kPlugIn);
        impls.Add(MakeFactoryRecord<RecordingObserver, IObserver>(hostid::kImpl_AD002, "Observer"), kPlugIn);
        impls.Add(MakeFactoryRecord<PanelComponent, IActionComponent>(hostid::kImpl_AD0B3, "Panel"), kPlugIn);
        impls.Add(MakeFactoryRecord<FlyoutComponent, IActionComponent>(hostid::kImpl_AD0B6, "Flyout"), kPlugIn);
        impls.Add(MakeFactoryRecord<Provider, IK2ServiceProvider>(hostid::kImpl_AD055, "Provider"), kPlugIn);
        impls.Add(MakeFactoryRecord<OtherProvider, IK2ServiceProvider>(hostid::kImpl_AD057, "Other"), kPlugIn);
        impls.Add(MakeFactoryRecord<PaletteService, IPaletteMgrService>(hostid::kImpl_AD056, "Service"), kPlugIn);
        impls.Add(MakeFactoryRecord<TitledView, IControlView>(kTitledImpl, "Titled"), kPlugIn);
        // IWidgetParent is needed by TitledView::Draw: without it the control finds no parent link
        // and draws nothing, and the tests that read its text would see none.
        rt.Classes().Apply({false,
                            kTitledClass,
                            "TitledWidget",
                            {{IControlView::kDefaultIID, kTitledImpl},
                             {IWidgetParent::kDefaultIID, hostid::kImpl_7F0143},
                             {ISubject::kDefaultIID, hostid::kImpl_7F0144}}},
                           kPlugIn);
        // Puts the recording view, observer and action component on one object, which is how each
        // of them can log the panel's widget id. ITextControlData holds the resource's text that
        // PaletteService reads for the menu path.
        rt.Classes().Apply({false,
                            kPanelClass,
                            "TestPalettePanel",
                            {{IControlView::kDefaultIID, hostid::kImpl_AD003},
                             {IPanelControlData::kDefaultIID, hostid::kImpl_7F0142},
                             {IWidgetParent::kDefaultIID, hostid::kImpl_7F0143},
                             {ISubject::kDefaultIID, hostid::kImpl_7F0144},
                             {ITextControlData::kDefaultIID, hostid::kImpl_7F0145},
                             {IActionComponent::kDefaultIID, hostid::kImpl_AD0B3},
                             {IObserver::kDefaultIID, hostid::kImpl_AD002}}},
                           kPlugIn);
        rt.Classes().Apply({false,
                            kFlyoutClass,
                            "TestFlyoutActions",
                            {{IActionComponent::kDefaultIID, hostid::kImpl_AD0B6},
                             {IPanelMenuDispatch::kDefaultIID, hostid::kImpl_7F0167}}},
                           kPlugIn);
        driver.AddViewResource(kPlugIn, kViews);
    }
    // Adds two services that differ in their provider alone. The one with the other id is applied
    // first, so the host has to go by the service id and not by the order of the classes.
    void AddServices() {
        hostsim::HostRuntime &rt = hostsim::HostRuntime::Get();
        rt.Classes().Apply({false,
                            kOtherServiceClass,
                            "OtherService",
                            {{IK2ServiceProvider::kDefaultIID, hostid::kImpl_AD057},
                             {IPaletteMgrService::kDefaultIID, hostid::kImpl_AD056}}},
                           kPlugIn);
        rt.Classes().Apply({false,
                            kServiceClass,
                            "PaletteService",
                            {{IK2ServiceProvider::kDefaultIID, hostid::kImpl_AD055},
                             {IPaletteMgrService::kDefaultIID, hostid::kImpl_AD056}}},
                           kPlugIn);
    }
    // Null is passed along at each step, so a missing session or application gives an empty
    // pointer, which a test can check before using it.
    InterfacePtr<IPanelMgr> Panels() {
        InterfacePtr<ISession> session(driver.Session(), ISession::kDefaultIID);
        InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
        return InterfacePtr<IPanelMgr>(app ? app->QueryPanelMgr() : nullptr);
    }
    // A panel of the view resource, registered hidden and in no tab group; not counted.
    IControlView *Register(RsrcID rsrc, ActionID action = 0, bool16 resizable = 1) {
        InterfacePtr<IControlView> panel(static_cast<IControlView *>(
            CreateObject(nullptr, RsrcSpec(PMLocaleId(3), kPlugIn, kViewRsrcType, rsrc), IControlView::kDefaultIID)));
        // An expectation and a separate return, because ASSERT_TRUE returns without a value and
        // cannot be used in a function that returns a pointer.
        EXPECT_TRUE(panel);
        if (!panel)
            return nullptr;
        Panels()->RegisterPanel(8, panel.get(), resizable, PMString(), action, PMString("Main:&Window:P"), 0.0,
                                0x43504E53, kPlugIn, 0);
        return panel.get(); // the panel manager holds it
    }

    testsupport::HostDriver driver;
};

using Strings = std::vector<std::string>;

TEST(Panels, AService0x2202MakesTheTabGroupAndShowsItsPanelsWithTheirWindowMenuEntries) {
    Host host;
    host.AddServices();
    auto &d = host.driver;
    d.InitPalettes();
    // The panels are handled one after the other: Documents is shown and has its observer attached
    // before Pictures is shown.
    EXPECT_EQ(Log(), (Strings{"init 0x1", "shown 0xAD300", "attach 0xAD300", "shown 0xAD301", "attach 0xAD301"}))
        << "only the provider naming service 0x2202 runs; each panel is shown, then its observers attach";
    EXPECT_EQ(d.DumpPanels(), "0xAD300 shown group 2 \"\" context \"PaletteContextMenu709376\"\n"
                              "0xAD301 shown group 2 \"\" context \"PaletteContextMenu709377\"\n");
    EXPECT_EQ(d.DumpMenus(), "Main:&Window:Documents\n  0xAD001 Documents\nMain:&Window:Pictures\n  0xAD002 Pictures\n")
        << "a panel's entry is its action under the menu path it was registered with";

    // Without this the second run would be compared together with the lines of the first.
    Log().clear();
    d.InitPalettes();
    EXPECT_EQ(Log(), Strings{"init 0x1"}) << "palettes that have panels get none again";

    // Hides Pictures first so that the action has something to do; 0xAD002 is the number
    // PaletteService gave that panel. Being shown again also brings it to the front.
    d.HidePanel(kPics);
    EXPECT_FALSE(d.IsPanelShown(kPics));
    EXPECT_TRUE(d.PerformAction(0xAD002)) << "a panel's own action shows it";
    EXPECT_TRUE(d.IsPanelShown(kPics));
    EXPECT_EQ(d.Panels().GetFrontPanel(), kPics);
}

TEST(Panels, ShowAndHideReachTheViewAndTheObserversOnceEach) {
    Host host;
    auto &d = host.driver;
    InterfacePtr<IPanelMgr> panels = host.Panels();
    ASSERT_TRUE(panels);
    IControlView *view = host.Register(20100);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(panels->IsPanelRegistered(kDocs));
    EXPECT_FALSE(panels->IsPanelRegistered(kPics));
    EXPECT_EQ(panels->GetPanelFromWidgetID(kDocs), view) << "the look-up answers a hidden panel too";
    EXPECT_FALSE(panels->IsPanelShown(kDocs));
    EXPECT_FALSE(view->IsVisible(0));

    // The second show, though its last argument differs, must not reach the view again. The same
    // goes for the second hide, and 0xAD399 is registered nowhere, so the seven calls around here
    // leave no more than four log lines.
    panels->ShowPanel(kDocs, 0);
    panels->ShowPanel(kDocs, 1);
    EXPECT_TRUE(panels->IsPanelShown(kDocs));
    EXPECT_TRUE(view->IsVisible(0));
    EXPECT_EQ(d.Panels().GetFrontPanel(), kDocs);
    panels->HidePanel(kDocs);
    panels->HidePanel(kDocs);
    panels->ShowPanel(0xAD399, 1);
    // Hiding mirrors showing: the observer attaches after the view is shown and detaches before it
    // is hidden.
    EXPECT_EQ(Log(), (Strings{"shown 0xAD300", "attach 0xAD300", "detach 0xAD300", "hidden 0xAD300"}))
        << "the button has no observer of its own";
    EXPECT_FALSE(panels->IsPanelShown(kDocs));
    // The one shown panel is gone, so no panel is in front.
    EXPECT_EQ(d.Panels().GetFrontPanel(), kInvalidWidgetID);
}

// A registered panel lives in a palette window titled as the panel, shown and hidden with it, so
// that its controls find their window when they draw and a test can read and click what they show.
TEST(Panels, APanelLivesInAPaletteWindowTitledAsItWhoseControlsDrawTheirTexts) {
    Host host;
    auto &d = host.driver;
    IControlView *view = host.Register(20100);
    ASSERT_NE(view, nullptr);
    // The window is there as soon as the panel is registered, before any show; only its visibility
    // follows the panel.
    IPMUnknown *window = hostsim::ui::ParentOf(view);
    ASSERT_NE(window, nullptr) << "the panel is in a window";
    InterfacePtr<IWindowTitle> title(window, IWindowTitle::kDefaultIID);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetTitle().GetUTF16(), u"Documents");
    InterfacePtr<IControlView> windowView(window, IControlView::kDefaultIID);
    ASSERT_TRUE(windowView);
    EXPECT_FALSE(windowView->IsVisible(0)) << "a hidden panel's window is hidden";

    d.ShowPanel(kDocs);
    EXPECT_TRUE(windowView->IsVisible(0));
    EXPECT_NE(windowView->GetFrame().Left(), 0) << "away from the screen's corner";
    EXPECT_EQ(hostsim::user::DrawnTexts(view, kTitled), std::vector<std::u16string>{u"Documents"})
        << "the control found its window's title while drawing";
    // Clicks by the drawn text, so it succeeds only if the control has drawn its title at that
    // moment too.
    EXPECT_TRUE(hostsim::user::ClickDrawnText(view, kTitled, u"Documents"));
    EXPECT_EQ(d.Drawing().GetWindowPort(window), nullptr) << "known to the drawing only while looked at";

    // A width of 300 lies within the view's limits of 100 and 500, so it arrives unchanged and the
    // window's width can be compared with the number asked for.
    EXPECT_TRUE(d.ResizePanel(kDocs, 300, 320));
    EXPECT_EQ(windowView->GetFrame().Width(), 300) << "the window takes the panel's size";
    d.HidePanel(kDocs);
    EXPECT_FALSE(windowView->IsVisible(0)) << "the window goes with its panel";
}

TEST(Panels, APanelHiddenFromItsOwnShowEndsHiddenInAFloatingPaletteOfItsOwn) {
    Host host;
    auto &d = host.driver;
    IControlView *view = host.Register(20102);
    ASSERT_NE(view, nullptr);
    // A first group, made by the test, so that the panel's own move during its show can be told
    // apart from staying where it was.
    const PaletteRef group =
        PaletteRefUtils::NewTabGroupPalette(PaletteRefUtils::NewFloatingTabGroupContainerPalette());
    host.Panels()->MovePanel(group, view);
    d.ShowPanel(kRefusing);
    EXPECT_EQ(Log(), (Strings{"shown 0xAD302", "hidden 0xAD302"})) << "no observer attaches to a refused panel";
    EXPECT_FALSE(d.IsPanelShown(kRefusing));
    // Read after the show has ended. The reference must be the palette made inside WindowShown,
    // which proves that the move was kept even though the panel was hidden straight afterwards.
    const PaletteRef own = host.Panels()->GetPaletteRefContainingPanel(view);
    EXPECT_TRUE(own.IsValid());
    EXPECT_NE(own, group);
    EXPECT_TRUE(d.Panels().FindTabGroup(group.GetNumber())->panels.empty()) << "the panel left its first group";
    EXPECT_EQ(d.Panels().FindTabGroup(own.GetNumber())->panels, std::vector<WidgetID>{kRefusing});
}

TEST(Panels, FloatingPalettesTakeLabelsAndRefuseInvalidReferences) {
    Host host;
    auto &d = host.driver;
    IControlView *docs = host.Register(20100);
    IControlView *pics = host.Register(20101);
    const PaletteRef container = PaletteRefUtils::NewFloatingTabGroupContainerPalette();
    const PaletteRef group = PaletteRefUtils::NewTabGroupPalette(container);
    EXPECT_TRUE(container.IsValid());
    EXPECT_TRUE(group.IsValid());
    // A default-made reference is invalid, and building on it gives another invalid reference
    // instead of a failure.
    EXPECT_FALSE(PaletteRefUtils::NewTabGroupPalette(PaletteRef()).IsValid());
    EXPECT_FALSE(PaletteRefUtils::NewTabGroupPalette(group).IsValid()) << "a tab group holds no tab group";

    // Moving to an invalid reference leaves the panel registered but in no group, and it can still
    // be moved into a real one afterwards.
    host.Panels()->MovePanel(PaletteRef(), docs);
    EXPECT_FALSE(host.Panels()->GetPaletteRefContainingPanel(docs).IsValid());
    host.Panels()->MovePanel(group, docs);
    host.Panels()->MovePanel(group, pics);
    EXPECT_EQ(host.Panels()->GetPaletteRefContainingPanel(pics), group);
    // The label is set through the group that holds Documents, and it belongs to that group: the
    // dump below shows "Documents" for both panels. "lost" goes to an invalid reference and turns
    // up nowhere.
    PaletteRefUtils::SetPaletteLabel(host.Panels()->GetPaletteRefContainingPanel(docs),
                                     PMString("Documents", PMString::kNoTranslate), 0);
    PaletteRefUtils::SetPaletteLabel(PaletteRef(), PMString("lost"), 0);
    EXPECT_FALSE(d.Panels().FindContainer(container.GetNumber())->shown);
    // Called on the tab group, yet it shows the container around it and both panels in the group.
    PaletteRefUtils::ShowPalette(group);
    EXPECT_TRUE(d.Panels().FindContainer(container.GetNumber())->shown);
    EXPECT_EQ(d.DumpPanels(), "0xAD300 shown group 2 \"Documents\"\n0xAD301 shown group 2 \"Documents\"\n");
}

TEST(Panels, AResizeIsConstrainedByThePanelViewAndOnlyForResizablePanels) {
    Host host;
    auto &d = host.driver;
    host.Register(20100, 0, 1);
    host.Register(20101, 0, 0);
    // The panels are never shown in this test, so a resize also works on a hidden one. The first
    // request comes through as 100 by 250.
    EXPECT_TRUE(d.ResizePanel(kDocs, 40, 250));
    EXPECT_TRUE(d.ResizePanel(kDocs, 250, 400));
    // Refused because the panel was registered as not resizable; the next call is refused because
    // no panel has that id. Neither may reach a view, so the log keeps two lines.
    EXPECT_FALSE(d.ResizePanel(kPics, 250, 400));
    EXPECT_FALSE(d.ResizePanel(0xAD399, 250, 400));
    EXPECT_EQ(Log(), (Strings{"resize 100 250", "resize 250 400"}));
}

TEST(Panels, AFlyoutActionReachesThePanelThatShowsTheMenu) {
    Host host;
    auto &d = host.driver;
    IControlView *docs = host.Register(20100);
    host.Register(20101);
    InterfacePtr<ISession> session(d.Session(), ISession::kDefaultIID);
    InterfacePtr<IApplication> app(session->QueryApplication());
    InterfacePtr<IActionManager> actions(app->QueryActionManager());
    // The menu manager is a second interface of the object that holds the actions, reached by a
    // query on it.
    InterfacePtr<IMenuManager> menus(actions.get(), IMenuManager::kDefaultIID);
    ASSERT_TRUE(menus);
    // This ties the panel to its flyout menu by name. The item added below under the same name
    // makes 0xAD201 belong to Documents, while 0xAD202 goes into a menu that no panel has.
    host.Panels()->SetPanelMenuPath(docs, PMString("PaletteContextMenu709376", PMString::kNoTranslate));
    actions->AddAction(kFlyoutClass, 0xAD201, PMString("Refresh"), PMString("VESK Palette Menus"), 0, 2,
                       kInvalidInterfaceID, 0);
    menus->AddMenuItem(0xAD201, PMString("PaletteContextMenu709376"), 0.0, 0, 0);
    actions->AddAction(kFlyoutClass, 0xAD202, PMString("Elsewhere"), PMString("VESK Palette Menus"), 0, 2,
                       kInvalidInterfaceID, 0);
    menus->AddMenuItem(0xAD202, PMString("SomeOtherMenu"), 0.0, 0, 0);

    // The action runs FlyoutComponent, whose dispatch looks up the panel by its menu and calls
    // that panel's PanelComponent. Neither panel is shown, as the dump confirms, so being hidden
    // does not stop the action.
    EXPECT_TRUE(d.PerformAction(0xAD201));
    EXPECT_TRUE(d.PerformAction(0xAD202)) << "the component runs; no panel's flyout menu holds the action";
    EXPECT_EQ(Log(), Strings{"panel 0xAD300 action 0xAD201 widget 0xAD300"});
    EXPECT_EQ(d.DumpPanels(), "0xAD300 hidden no group flyout \"PaletteContextMenu709376\"\n"
                              "0xAD301 hidden no group\n");
}

TEST(Panels, ASecondPanelOfAWidgetIdIsRefused) {
    Host host;
    auto &d = host.driver;
    IControlView *first = host.Register(20100);
    // Has to come before the second registration, whose fault is the expected result here.
    d.ExpectFaults();
    host.Register(20100);
    const auto faults = d.TakeFaults();
    // An assertion, because the next line reads the first fault and must not run on an empty list.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("0xAD300"), std::string::npos) << faults[0];
    // The refused panel has not replaced the first one; the look-up still gives the same view.
    EXPECT_EQ(host.Panels()->GetPanelFromWidgetID(kDocs), first);
}

TEST(Panels, TheConfigFolderIsTheRoamingApplicationDataFolderForTheDriversLife) {
    testsupport::TempFolder dir("hostpanels");
    const char *before = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, since changing the environment can invalidate the pointer getenv returned.
    // An unset variable is kept as an empty string.
    const std::string kept = before ? before : "";
    {
        // The inner block ends the driver's life before the variable is read again, so the last
        // check sees the state after its destructor.
        testsupport::HostDriver d;
        const std::string file = d.UseConfigFolder(dir.Path());
        EXPECT_EQ(file, dir.Path() + "/zentavia/CS/Default_Palette_Set.xml");
        std::u16string folder;
        ASSERT_TRUE(psys::GetKnownFolder(psys::KnownFolder::RoamingAppData, folder));
        // Builds the Windows form of the folder: "/tmp/a" becomes "C:\tmp\a".
        std::string windows = "C:" + dir.Path();
        std::replace(windows.begin(), windows.end(), '/', '\\');
        EXPECT_EQ(PMString(folder).GetUTF8String(), windows) << "the system's paths keep their Windows text";
    }
    const char *after = std::getenv("XDG_CONFIG_HOME");
    // Unset and empty count as equal here, matching how the earlier value was kept.
    EXPECT_EQ(after ? after : "", kept);
}

} // namespace PanelsTest
