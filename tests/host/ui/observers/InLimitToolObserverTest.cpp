// The tool observer on the headless host: a creation tool picked while a layout receiver refuses
// item creation runs the host's blocking tracker, and the tool's own tracker (or none) comes back
// at the next tool change, at detach and when the observer goes.
#include <gtest/gtest.h>

#include "host/ui/observers/InLimitToolObserver.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/ui/HostTools.h"
#include "tests/host/OutputHost.h"
#include "tests/host/document/DocEventSession.h"

namespace in_limit_tool_observer_test {

constexpr ClassID kToolBox = 0x1D010;
constexpr ClassID kLayoutDrag = 0x1D003;
constexpr ClassID kFrameTool = 0x901;
constexpr ClassID kTextTool = 0x1D303;
constexpr ClassID kTextTracker = 0x1D30C;
constexpr ClassID kSelectionTool = 0x1D011; // not a creation tool
constexpr ClassID kFrameToolTracker = 0x7F12D0;
constexpr ClassID kBlocked = InLimitToolObserver::kBlockedTracker;

class CreationGuard : public IxLayoutEventReceiver {
public:
    int32_t CanCreateItems(const IxUIDRef &) override {
        ++asked;
        return allow;
    }
    int32_t allow = 0;
    int32_t asked = 0;
};

struct Fixture {
    Fixture() {
        (void)host.driver.NewDocument("tools");
        tools().Register(kLayoutDrag, kFrameTool, kFrameToolTracker);
        guard = new CreationGuard; // the manager owns it
        InterfacePtr<IObserver> face(GetExecutionContextSession(), inid::kInterfaceLimitToolObserver);
        observer = static_cast<InLimitToolObserver *>(face.get());
        EXPECT_NE(observer, nullptr);
        if (observer)
            observer->AutoAttach();
    }
    ~Fixture() {
        if (observer)
            observer->AutoDetach();
    }
    static hostsim::ui::HostTools &tools() { return hostsim::ui::HostTools::Get(); }
    static void Pick(ClassID tool) { (void)tools().SetActiveTool(kToolBox, tool); }
    static ClassID TrackerOf(ClassID first, ClassID second) {
        return tools().IsTrackerRegistered(first, second) ? tools().GetTracker(first, second) : kInvalidClass;
    }

    hosttest::OutputHost host{hostid::kClass_7F0001};
    doctest_support::DocEventSession session;
    CreationGuard *guard = nullptr;
    InLimitToolObserver *observer = nullptr;
};

TEST(InLimitToolObserverTest, ARefusedCreationToolRunsTheBlockingTrackerUntilTheNextToolChange) {
    Fixture f;
    ASSERT_NE(f.observer, nullptr);
    for (int pick = 0; pick < 2; ++pick) {
        // Picked again: its own tracker is put back in between and replaced once more.
        Fixture::Pick(kFrameTool);
        EXPECT_EQ(Fixture::TrackerOf(kLayoutDrag, kFrameTool), kBlocked);
        EXPECT_EQ(f.observer->GetRecordCount(), 1);
    }
    EXPECT_EQ(f.guard->asked, 2);
    Fixture::Pick(kSelectionTool);
    EXPECT_EQ(Fixture::TrackerOf(kLayoutDrag, kFrameTool), kFrameToolTracker);
    EXPECT_EQ(f.observer->GetRecordCount(), 0);
    EXPECT_EQ(f.guard->asked, 2); // not a creation tool: nobody is asked
}

TEST(InLimitToolObserverTest, APairWithoutATrackerHasNoneAgainAfterTheRestore) {
    struct Case {
        ClassID tool, first, second;
    } cases[] = {{kTextTool, kTextTool, kTextTracker}, {0x2302, kLayoutDrag, 0x2302}};
    for (const Case &c : cases) {
        Fixture f;
        ASSERT_NE(f.observer, nullptr);
        Fixture::Pick(c.tool);
        EXPECT_EQ(Fixture::TrackerOf(c.first, c.second), kBlocked) << std::hex << c.tool;
        Fixture::Pick(kSelectionTool);
        EXPECT_FALSE(Fixture::tools().IsTrackerRegistered(c.first, c.second)) << std::hex << c.tool;
    }
}

TEST(InLimitToolObserverTest, AllowedCreationRestoresAndReplacesNothing) {
    Fixture f;
    ASSERT_NE(f.observer, nullptr);
    Fixture::Pick(kFrameTool);
    f.guard->allow = 1;
    Fixture::Pick(kFrameTool);
    EXPECT_EQ(Fixture::TrackerOf(kLayoutDrag, kFrameTool), kFrameToolTracker);
    EXPECT_EQ(f.observer->GetRecordCount(), 0);
    // Other changes and protocols are not tool changes.
    f.guard->allow = 0;
    f.observer->Update(0x142, nullptr, 0x128, nullptr);
    f.observer->Update(0x141, nullptr, 0x129, nullptr);
    EXPECT_EQ(Fixture::TrackerOf(kLayoutDrag, kFrameTool), kFrameToolTracker);
}

TEST(InLimitToolObserverTest, DetachingAndDestroyingTheObserverPutTheTrackersBack) {
    {
        Fixture f;
        ASSERT_NE(f.observer, nullptr);
        Fixture::Pick(kFrameTool);
        Fixture::Pick(kTextTool);
        EXPECT_EQ(Fixture::TrackerOf(kTextTool, kTextTracker), kBlocked);
        f.observer->AutoDetach();
        EXPECT_FALSE(Fixture::tools().IsTrackerRegistered(kTextTool, kTextTracker));
        EXPECT_EQ(Fixture::TrackerOf(kLayoutDrag, kFrameTool), kFrameToolTracker);
        // Detached: a later pick is not seen.
        Fixture::Pick(kFrameTool);
        EXPECT_EQ(Fixture::TrackerOf(kLayoutDrag, kFrameTool), kFrameToolTracker);
        f.observer = nullptr;
    }
    Fixture f;
    IPMUnknown *session = GetExecutionContextSession();
    InterfacePtr<ISubject> subject(session, ISubject::kDefaultIID);
    {
        InLimitToolObserver own(session);
        (void)Fixture::tools().SetActiveTool(kToolBox, kFrameTool); // the session's observer replaces it
        f.observer->AutoDetach();
        own.Update(0x141, subject.get(), 0x128, nullptr);
        EXPECT_EQ(Fixture::TrackerOf(kLayoutDrag, kFrameTool), kBlocked);
        EXPECT_EQ(own.GetRecordCount(), 1);
    }
    EXPECT_EQ(Fixture::TrackerOf(kLayoutDrag, kFrameTool), kFrameToolTracker);
    f.observer = nullptr;
}

} // namespace in_limit_tool_observer_test

namespace in_limit_tool_observer_test {

TEST(InLimitToolObserverTest, ASessionEndingWithAReplacedTrackerEndsCleanly) {
    Fixture f;
    ASSERT_NE(f.observer, nullptr);
    Fixture::Pick(kFrameTool);
    EXPECT_EQ(f.observer->GetRecordCount(), 1);
    f.observer = nullptr; // the session goes with the row still recorded
}

} // namespace in_limit_tool_observer_test
