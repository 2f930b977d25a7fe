// A split bar dragged with the mouse through the event driver: it follows the mouse across its
// long side, stops at its owner's margins and reports each actual move through its subject.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CObserver.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace in_splitter_event_handler_test {

// Numbers for the implementations and classes that exist only in this test; the fixture registers
// them before any object is made from them.
constexpr ImplementationID kNotifyImpl = 0xAD7F4;
constexpr ImplementationID kWatcherImpl = 0xAD7F5;
constexpr ClassID kBarClass = 0xAD7F6;
constexpr ClassID kParentClass = 0xAD7F7;
constexpr ClassID kWatcherClass = 0xAD7F8;

// Globals because the host creates the notifier and the watcher from their factories, which leaves
// the test no object to ask. Each fixture resets them.
int32_t gNotified = 0;
std::vector<std::string> gChanges;

class CountingNotify : public CPMUnknown<ISplitterNotify> {
public:
    using CPMUnknown<ISplitterNotify>::CPMUnknown;
    void Notify() override { ++gNotified; }
};

class Watcher : public CObserver {
public:
    explicit Watcher(IPMUnknown *boss) : CObserver(boss) {}
    // Writes one line for each change, with the ids in decimal. " data" is added only when the
    // change carries a pointer, so an exact comparison also shows that none was passed.
    void Update(ClassID change, ISubject *, PMIID protocol, void *changedBy) override {
        gChanges.push_back(std::to_string(change) + " " + std::to_string(protocol) + (changedBy ? " data" : ""));
    }
};

struct Fixture {
    // Prepares the runtime only. The implementations go in before the classes that name them, and
    // no widget exists until Build is called.
    Fixture() {
        gNotified = 0;
        gChanges.clear();
        std::string error;
        EXPECT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        hostsim::HostRuntime &rt = hostsim::HostRuntime::Get();
        EXPECT_TRUE(rt.Implementations().Add(MakeFactoryRecord<CountingNotify, ISplitterNotify>(kNotifyImpl, "Notify"),
                                             IxPlugin::PluginId));
        EXPECT_TRUE(rt.Implementations().Add(MakeFactoryRecord<Watcher, IObserver>(kWatcherImpl, "Watcher"),
                                             IxPlugin::PluginId));
        // The bar gets the counting notifier under 0x8002 next to the plug-in's own
        // implementations; the parent below has no such entry.
        hostsim::ClassEdit bar;
        bar.cls = kBarClass;
        bar.name = "TestSplitBar";
        bar.interfaces = {{0x601, 0x7F0140},  {0x60B, 0x7F0143},     {0x119, 0x7F0144},
                          {0x1016, 0x7F014E}, {0x8002, kNotifyImpl}, {0x108, 0xAD073}};
        rt.Classes().Apply(bar, IxPlugin::PluginId);
        hostsim::ClassEdit parent;
        parent.cls = kParentClass;
        parent.name = "TestSplitParent";
        parent.interfaces = {{0x601, 0x7F0141}, {0x607, 0x7F0142}, {0x60B, 0x7F0143}, {0x119, 0x7F0144}};
        rt.Classes().Apply(parent, IxPlugin::PluginId);
        hostsim::ClassEdit watcher;
        watcher.cls = kWatcherClass;
        watcher.name = "TestSplitWatcher";
        watcher.interfaces = {{0x11A, kWatcherImpl}};
        rt.Classes().Apply(watcher, IxPlugin::PluginId);
    }

    // A parent (0, 0, 300, 200) in a window at (100, 50) on the screen, the bar in it with margins
    // 20 from the leading and 30 from the trailing edge, watched under the bar's protocol.
    void Build(const PMRect &barFrame) {
        window = host.NewWindow(PMRect(100, 50, 500, 350), 0x7F0020);
        ASSERT_NE(window, nullptr);
        parent = Add(window, kParentClass, 0xAD7F9, PMRect(0, 0, 300, 200));
        bar = Add(parent, kBarClass, 0xAD7FA, barFrame);
        // Stops before the margins are set if a widget is missing, since Add answers a failure
        // with null.
        ASSERT_TRUE(parent && bar);
        InterfacePtr<ISplitterData> margins(bar, ISplitterData::kDefaultIID);
        ASSERT_TRUE(margins);
        margins->SetPoint(PMPoint(20, 30));
        watcher =
            InterfacePtr<IObserver>(static_cast<IObserver *>(CreateObject(kWatcherClass, IObserver::kDefaultIID)));
        InterfacePtr<ISubject> subject(bar, ISubject::kDefaultIID);
        ASSERT_TRUE(watcher && subject);
        subject->AttachObserver(watcher.get(), 0x60E, IObserver::kDefaultIID);
    }
    // Creates a widget, gives it its id and frame, and only then hands it to the panel. The local
    // pointer ends here, so what is returned carries no reference of its own and is good only
    // while the panel holds the widget. Null if the object or the panel's child list is not there.
    IControlView *Add(IPMUnknown *into, ClassID cls, WidgetID id, const PMRect &frame) {
        InterfacePtr<IControlView> view(static_cast<IControlView *>(CreateObject(cls, IControlView::kDefaultIID)));
        InterfacePtr<IPanelControlData> children(into, IPanelControlData::kDefaultIID);
        if (!view || !children)
            return nullptr;
        view->Init(id, frame, 0);
        children->AddWidget(view.get(), -1, 0);
        return view.get();
    }
    // Detaches the watcher while the bar and the host are still there, because members are
    // destroyed only after this body. The check covers a Build that stopped before the watcher was
    // made.
    ~Fixture() {
        InterfacePtr<ISubject> subject(bar, ISubject::kDefaultIID);
        if (subject && watcher)
            subject->DetachObserver(watcher.get(), 0x60E, IObserver::kDefaultIID);
    }
    // Turns a point in the parent into a screen point by adding the window's corner: (102, 50)
    // becomes (202, 100).
    static SysPoint At(int32_t x, int32_t y) { return SysPoint{x + 100, y + 50}; }
    PMPoint Corner() const { return PMPoint(bar->GetFrame().Left(), bar->GetFrame().Top()); }

    // Declared first, so the host is up before the constructor body uses the runtime and goes down
    // after the watcher is released.
    testsupport::HostDriver host;
    IPMUnknown *window = nullptr;
    IControlView *parent = nullptr;
    IControlView *bar = nullptr;
    InterfacePtr<IObserver> watcher;
};

// The line Watcher writes for a move under the watched protocol without changed-by data.
const std::string kMoved = std::to_string(0x76A) + " " + std::to_string(0x60E);

TEST(InSplitterEventHandlerTest, AVerticalBarFollowsTheMouseSidewaysWithinItsMargins) {
    Fixture f;
    // 4 wide and 200 high, so the long side is vertical and the bar moves sideways. Its left side
    // can run from 20 to 300 - 30 - 4 = 266.
    f.Build(PMRect(100, 0, 104, 200));
    (void)f.host.Press(Fixture::At(102, 50));
    InterfacePtr<IEventHandlerStack> stack(f.host.Session(), IEventHandlerStack::kDefaultIID);
    InterfacePtr<IEventHandler> handler(f.bar, IEventHandler::kDefaultIID);
    EXPECT_EQ(stack->GetTop(), handler.get()) << "the drag comes to the bar wherever the mouse goes";

    struct Step {
        int32_t x, y;
        double left;
        size_t changes;
    };
    // Each step moves the bar by the distance from the last mouse position taken, which is updated
    // only when the bar moves. The press was at 102, so 152 gives 100 + 50 = 150, and 602 is held
    // at 266 but still taken. Because 700 is not taken, 650 stays right of 602 and 590 gives 266 -
    // 12 = 254. Had 700 been taken, 650 would already give 216.
    const Step steps[] = {
        {152, 90, 150, 1}, // 50 to the right; the vertical movement is ignored
        {602, 90, 266, 2}, // stops with its right side at 300 - 30
        {700, 90, 266, 2}, // nothing moves, and the mouse position is not taken
        {650, 90, 266, 2}, // still right of where it stopped (602)
        {590, 90, 254, 3}, // 12 back from 602
        {-400, 90, 20, 4}, // stops at the leading margin
    };
    for (const Step &s : steps) {
        (void)f.host.Drag(Fixture::At(s.x, s.y));
        EXPECT_EQ(f.Corner(), PMPoint(s.left, 0)) << s.x;
        // The count grows only with real moves: the two steps at 266 that change nothing leave it
        // at 2.
        EXPECT_EQ(gChanges.size(), s.changes) << s.x;
    }
    EXPECT_EQ(gChanges.back(), kMoved) << "no changed-by data";
    EXPECT_EQ(gNotified, 0);
    (void)f.host.Release(Fixture::At(-400, 90));
    // The notifier is called once, at the release, even though this release moves nothing; the
    // subject reports the moves along the way.
    EXPECT_EQ(gNotified, 1);
    EXPECT_EQ(gChanges.size(), 4u) << "a release where the bar already is reports nothing";
    EXPECT_EQ(stack->GetTop(), nullptr);
}

TEST(InSplitterEventHandlerTest, ASquareBarMovesUpAndDownAndTheReleaseMovesItALastTime) {
    Fixture f;
    // With equal sides the bar counts as a horizontal one and moves vertically, so the 35 units
    // the mouse goes to the right have no effect.
    f.Build(PMRect(100, 100, 110, 110));
    (void)f.host.Press(Fixture::At(105, 105));
    (void)f.host.Drag(Fixture::At(140, 80));
    // The mouse went from 105 to 80, so the top goes from 100 to 75. The release at 70 is measured
    // from 80 and takes off another 10.
    EXPECT_EQ(f.Corner(), PMPoint(100, 75));
    (void)f.host.Release(Fixture::At(140, 70));
    EXPECT_EQ(f.Corner(), PMPoint(100, 65));
    EXPECT_EQ(gChanges.size(), 2u);
    EXPECT_EQ(gNotified, 1);
    (void)f.host.Drag(Fixture::At(140, 10));
    EXPECT_EQ(f.Corner(), PMPoint(100, 65)) << "after the release the bar no longer follows";
}

} // namespace in_splitter_event_handler_test
