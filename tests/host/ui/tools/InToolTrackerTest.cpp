// A module tool's drag in the layout view, run by the host's tracker driver: the shape follows the
// mouse with the modifier keys, the threshold and the spread's inset, and mouse-up makes the page
// item as one undo step, and so does Escape; a command that fails leaves the document as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/ui/tools/InToolTracker.h"
#include "host/values/graphics/InImageItem.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/scheme/InMatrix.h"
#include "host/core/IxCmdSequence.h"
#include "host/document/documents/layobj/InImagePlacerRoutines.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxToolEventManager.h"
#include "ix/core/IxToolEventReceiver.h"
#include "ix/objects/IIxBox.h"
#include "ix/objects/IxImplFamily.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/documents/HostFrontView.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/ui/HostCursor.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/TransformUtils.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/hostsim/ui/HostTrackerMaker.h"
#include "platform/hostsim/ui/TrackerDriver.h"
#include "tests/host/OutputHost.h"
#include "tests/host/PlacementHost.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

namespace in_tool_tracker_test {

// Drives InToolTracker through whole drags on the simulated host and checks the feedback path, the
// page item, the undo steps and what the receiver was told. At mouse-down the tracker has the
// receiver of the active tool fill a box with a shape; moves update the feedback, and the end of
// the drag makes the item. The box's implementation comes from a slot: a plain rectangle in
// InToolTrackerTest, the host's own box in InToolTrackerHostBoxTest. This global carries the event
// manager into the session's function, which captures nothing, so it is set before a receiver is
// made.
IxToolEventManager *g_tools = nullptr;

// A box that is the rectangle it was given, as the module's shape.
class RectBox : public IIxBox {
public:
    int32_t Clear() override {
        rect = ZTRealRect();
        return 0;
    }
    // Written as a negation so that a side that is not a number counts as empty too, like a zero
    // or negative one.
    bool IsEmpty() const override { return !(rect.Width() > 0 && rect.Height() > 0); }
    ZTStruct *GetData() override { return nullptr; }
    int32_t GetLibType() const override { return 1; }
    int32_t SetRect(const ZTRealPoint &tl, const ZTRealPoint &br) override {
        rect = ZTRealRect(tl.x, tl.y, br.x, br.y);
        return 0;
    }
    // Apart from GetBounds and IsRectangle, the methods from here on do nothing and answer zero or
    // an empty value. The rectangle is therefore the whole shape: no turn, skew, offset or image
    // scale gets into the drag.
    int32_t SetShape(const ZTRealRect &, int16_t, int16_t) override { return 0; }
    int32_t FitContent(uint32_t, double, double) override { return 0; }
    void GetImageScale(double &x, double &y) override { x = y = 0.0; }
    void SetImageScale(double, double, double, double) override {}
    void GetImageOffset(double &x, double &y) override { x = y = 0.0; }
    void CenterImageAt(double, double, int32_t, int32_t, double, double) override {}
    // The second argument is not written, so a caller keeps whatever it held.
    void GetBounds(ZTRealRect &bounds, int32_t *) override { bounds = rect; }
    void SetSize(double, double) override {}
    void MoveBy(const ZTRealPoint &, int32_t) override {}
    int32_t GetSlug(IxStorageData &) override { return 0; }
    int32_t SetSlug(IxStorageData &) override { return 0; }
    int32_t GetFlag(int32_t, int16_t &) override { return 0; }
    int32_t GetString(int32_t, ZTWString &) override { return 0; }
    int32_t GetDouble(int32_t, double &) override { return 0; }
    int32_t SetFlag(int32_t, const int16_t *) override { return 0; }
    int32_t SetString(int32_t, const ZTWString &) override { return 0; }
    int32_t SetDouble(int32_t, const double *) override { return 0; }
    int32_t SetTextInset(double, double, double, double) override { return 0; }
    int32_t IsRectangle() override { return 1; }
    double GetRotation() override { return 0.0; }
    double GetSkew() override { return 0.0; }
    ZTWString GetName() override { return ZTWString(); }
    void SetName(const ZTWString &) override {}
    int16_t IsFlippedVertical() override { return 0; }
    int16_t IsFlippedHorizontal() override { return 0; }

    ZTRealRect rect;
};

// The functions a box uses to make and copy its implementation, put into IxBoxHostSlot by the
// tests. assign casts without a check, which holds as long as both boxes come from this family's
// create.
IxImplFamily<IIxBox> Family() {
    IxImplFamily<IIxBox> family;
    // Gives null instead of throwing when there is no memory.
    family.create = []() -> IIxBox * { return new (std::nothrow) RectBox(); };
    family.assign = [](IIxBox &target, const IIxBox &source) -> int32_t {
        static_cast<RectBox &>(target).rect = static_cast<const RectBox &>(source).rect;
        return 0;
    };
    // Answers 0 for any pair without looking at the rectangles.
    family.differ = [](const IIxBox &, const IIxBox &) -> int32_t { return 0; };
    return family;
}

// One call of ToolItemCreated. They are kept in call order, so a test can check how often the
// receiver was told as well as what.
struct Created {
    int32_t number;
    IxUIDRef item;
};

// Tool 1 follows the mouse (options 3), tool 7 is drawn into the drag (options 5); both give a
// 40 x 20 shape.
class ToolReceiver : public IxToolEventReceiver {
public:
    ToolReceiver() {
        EXPECT_EQ(AddTool(1, 20130, ZTWString(u"Normal correction mark"), 3, 0), 0);
        EXPECT_EQ(AddTool(7, 20155, ZTWString(u"Rectangular correction mark"), 5, 0), 0);
    }
    int32_t RegisterTools() override { return 0; }
    // The rectangle is set even when prepareResult is a failure, so a refused drag is refused
    // because of the code and not because the shape is empty.
    int32_t PrepareTool(int32_t, IxBox &box) override {
        ZTDiscard(box.SetRect(ZTRealPoint(0, 0), ZTRealPoint(40, 20)),
                  "the tracker's result on the box is what the test checks");
        return prepareResult;
    }
    void ToolItemCreated(const IxUIDRef &, int32_t number, const IxUIDRef &item) override {
        created.push_back({number, item});
    }
    int32_t prepareResult = 0;
    std::vector<Created> created;
};

using Keys = TrackerKeys;

class InToolTrackerTest : public testing::Test {
protected:
    void SetUp() override {
        g_tools = &manager;
        IxSessionData data;
        data.toolEventManager = [] { return g_tools; };
        slot.Fill(data);
        receiver = new ToolReceiver(); // the manager owns it
        doc = host.driver.NewDocument("tools");
        layer = host.driver.LayerOf(doc);
        // The tracker as the host makes it, with the feedback and threshold flag of its class.
        made = InterfacePtr<ITracker>(static_cast<ITracker *>(CreateObject(0xB1D64, ITracker::kDefaultIID)));
        ASSERT_TRUE(made);
        // The rectangle is the area of the spread. A drag is held six units inside it, so the
        // limit here is (6, 6) to (594, 394).
        made->SetUpDrag(UIDRef(doc, layer), PMRect(0, 0, 600, 400));
        // A bare pointer into the object that made holds, so made must live as long as the tests
        // use it. The cast also proves that class 0xB1D64 gives the module's tracker.
        tracker = dynamic_cast<InToolTracker *>(made->GetTracker());
        ASSERT_NE(tracker, nullptr);
        // The default is a tool that is stretched into the drag; a test that needs a shape of
        // fixed size chooses another.
        SelectTool(7);
    }
    void TearDown() override {
        // The error code is global and would carry a failed command's result into the next test.
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        g_tools = nullptr;
    }
    // Tool n has class 0xB1D1D + n, so 7 becomes 0xB1D24. A number that no receiver declares can
    // be set as well; the drag is then refused at mouse-down.
    static void SelectTool(int32_t number) {
        InterfacePtr<IActiveToolRegistry> tools(GetExecutionContextSession(), IActiveToolRegistry::kDefaultIID);
        ASSERT_TRUE(tools);
        tools->SetActiveTool(0x1D010, 0xB1D1D + static_cast<ClassID>(number));
    }
    // A new item comes last, which is why the tests look for it at the back of the list.
    std::vector<UID> Items() const { return hostsim::HostLayout::GetChildren(doc, layer); }
    int32_t Steps() const { return hostsim::CommandProcessor::Get().CountUndoSteps(doc); }
    // The feedback path as (left, top, right, bottom) of its four corners.
    PMRect Feedback() const {
        InterfacePtr<IItemPathPoints> path(made.get(), IItemPathPoints::kDefaultIID);
        EXPECT_TRUE(path);
        // The ASSERT macros need a function that returns nothing, so the failure is added by hand
        // and an empty rectangle returned.
        if (!path || path->GetPathCount() != 1 || path->GetPointCount(0) != 4) {
            ADD_FAILURE() << "the feedback is not one path of four corners";
            return PMRect();
        }
        // Points 0 and 2 are opposite corners and so give the whole rectangle.
        const PMPoint a = path->GetPathPoint(0, 0).GetAnchorPoint(), c = path->GetPathPoint(0, 2).GetAnchorPoint();
        return PMRect(a.X(), a.Y(), c.X(), c.Y());
    }
    // Takes the log away with it: each call gives what was drawn since the last one, and a test
    // drops one result to start from an empty log.
    std::vector<std::string> Drawn() { return hostsim::ui::TakeFeedback(made.get()); }
    // The page items of the active selection's layout part.
    std::vector<UID> Selected() const {
        InterfacePtr<IConcreteSuiteSource> selection(hostsim::ui::ActiveSelection(), IConcreteSuiteSource::kDefaultIID);
        std::vector<IPMUnknown *> parts;
        // Without a selection the list of parts stays empty, so the answer is the same as for a
        // selection with nothing in it.
        if (selection)
            selection->GetConcreteSuites(ILayoutSelectionItems::kDefaultIID, parts);
        std::vector<UID> out;
        for (IPMUnknown *part : parts) {
            InterfacePtr<ILayoutSelectionItems> layout(part, ILayoutSelectionItems::kDefaultIID);
            UIDList items(doc);
            layout->GetSelectedItems(items, 1, 0);
            for (int32_t i = 0; i < items.Length(); ++i)
                out.push_back(items.At(i));
        }
        return out;
    }

    // Members go in reverse order: the tracker is released first, then the slots and the event
    // manager, and the host last. Keep the host in front of everything that uses it.
    hosttest::OutputHost host{0xB1D64};
    IxToolEventManager manager;
    testsupport::ScopedSlot<IxSessionData> slot{IxSessionDataSlot};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, Family()};
    ToolReceiver *receiver = nullptr;
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
    InterfacePtr<ITracker> made;
    InToolTracker *tracker = nullptr;
};

TEST_F(InToolTrackerTest, ADragMakesThePageItemAsOneUndoStepAndTellsTheModule) {
    const size_t before = Items().size();
    const int32_t steps = Steps();
    // Pasteboard = window + scroll offset.
    hostsim::ui::TrackerDriver drag(*tracker, PMPoint(20, 10));
    // With the offset (20, 10) the window point (80, 90) is (100, 100) on the pasteboard. The
    // mouse-up at (130, 120) is (150, 130), which gives the item's far corner.
    ASSERT_TRUE(drag.MouseDown(PMPoint(80, 90)));
    const std::vector<const char *> &calls = tracker->GetBaseCalls();
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.end()), (std::vector<std::string>{"begin", "deactivate"}))
        << "no other spread made current: the drag is not set up again";
    drag.MoveTo(PMPoint(100, 100));
    drag.MoveTo(PMPoint(130, 120));
    EXPECT_TRUE(tracker->IsFeedbackShown());
    EXPECT_EQ(Feedback(), PMRect(100, 100, 150, 130));
    EXPECT_TRUE(drag.MouseUp(PMPoint(130, 120)));

    const std::vector<UID> items = Items();
    ASSERT_EQ(items.size(), before + 1);
    EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(doc, items.back()), PMRect(100, 100, 150, 130));
    // Creating the item takes several commands, path, matrix and bounds among them; they have to
    // sit in one sequence to count as one step.
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(hostsim::CommandProcessor::Get().GetUndoName(doc).GetUTF16(), u"Rectangular correction mark");
    ASSERT_EQ(receiver->created.size(), 1u);
    EXPECT_EQ(receiver->created[0].number, 7);
    EXPECT_EQ(static_cast<UID>(receiver->created[0].item.GetId()), items.back());
    EXPECT_FALSE(tracker->IsFeedbackShown());

    // One undo takes the whole creation back.
    ASSERT_TRUE(hostsim::CommandProcessor::Get().Undo(doc));
    EXPECT_EQ(Items().size(), before);
}

// The host aborting a drag (Escape, or its own abort) ends it as the mouse-up does.
TEST_F(InToolTrackerTest, AnAbortedDragMakesTheItemAndTellsTheReceiverAsAFinishedOne) {
    const size_t before = Items().size();
    const int32_t steps = Steps();
    hostsim::ui::TrackerDriver drag(*tracker, PMPoint(0, 0));
    ASSERT_TRUE(drag.MouseDown(PMPoint(100, 100)));
    drag.MoveTo(PMPoint(200, 160));
    EXPECT_TRUE(tracker->IsFeedbackShown());
    // No mouse-up follows, so the item has to come from the abort alone, with the last point the
    // mouse moved to as its far corner.
    drag.Escape();
    std::vector<UID> items = Items();
    ASSERT_EQ(items.size(), before + 1);
    EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(doc, items.back()), PMRect(100, 100, 200, 160));
    EXPECT_EQ(Steps(), steps + 1) << "one undo step, as for a finished drag";
    ASSERT_EQ(receiver->created.size(), 1u);
    EXPECT_EQ(static_cast<UID>(receiver->created[0].item.GetId()), items.back());
    EXPECT_FALSE(tracker->IsFeedbackShown());
    EXPECT_FALSE(tracker->IsTracking());
    // The host aborting without Escape does the same.
    ASSERT_TRUE(drag.MouseDown(PMPoint(100, 100)));
    drag.MoveTo(PMPoint(160, 130));
    // Called on the tracker itself and not through the driver. It is the same tracker as before,
    // so the first abort must have left it ready for another drag.
    tracker->AbortTracking(TrackerEvent{PMPoint(160, 130)});
    items = Items();
    ASSERT_EQ(items.size(), before + 2);
    EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(doc, items.back()), PMRect(100, 100, 160, 130));
    EXPECT_EQ(receiver->created.size(), 2u);
}

TEST_F(InToolTrackerTest, ModifierKeysShapeTheDrag) {
    // Of the four flags the first is shift, the third alt and the last space. Shift snaps the drag
    // to a horizontal, a vertical or a diagonal, and on the diagonal the shorter distance counts:
    // 10 across and 6 down give a 6 x 6 square. Up and to the left, 10 by 6 gives (94, 94) to
    // (100, 100). Alt mirrors the drag about its start: 20 and 10 from (100, 100) give 80 to 120
    // and 90 to 110.
    struct Case {
        const char *what;
        Keys keys;
        PMPoint to;
        PMRect feedback;
    } cases[] = {
        {"shift, mostly horizontal", {true, false, false, false}, PMPoint(110, 103), PMRect(100, 100, 110, 100)},
        {"shift, 45 degrees", {true, false, false, false}, PMPoint(110, 106), PMRect(100, 100, 106, 106)},
        {"shift, mostly vertical", {true, false, false, false}, PMPoint(100.5, 110), PMRect(100, 100, 100, 110)},
        {"shift, up and left at 45", {true, false, false, false}, PMPoint(90, 94), PMRect(94, 94, 100, 100)},
        {"alt draws from the centre", {false, false, true, false}, PMPoint(120, 110), PMRect(80, 90, 120, 110)},
        {"no keys", {}, PMPoint(120, 110), PMRect(100, 100, 120, 110)},
    };
    for (const Case &c : cases) {
        hostsim::ui::TrackerDriver drag(*tracker, PMPoint(0, 0));
        drag.SetKeys(c.keys);
        ASSERT_TRUE(drag.MouseDown(PMPoint(100, 100))) << c.what;
        drag.MoveTo(c.to);
        EXPECT_EQ(Feedback(), c.feedback) << c.what;
        // Ends the drag so that the next case can start on the same tracker.
        drag.Escape();
    }
}

TEST_F(InToolTrackerTest, SpaceMovesTheWholeDrag) {
    hostsim::ui::TrackerDriver drag(*tracker, PMPoint(0, 0));
    ASSERT_TRUE(drag.MouseDown(PMPoint(100, 100)));
    drag.MoveTo(PMPoint(120, 120));
    drag.SetKeys({false, false, false, true});
    // With space down the step of (10, 5) moves both ends: the start goes to (110, 105), the end
    // to (130, 125), and the size stays 20 x 20.
    drag.MoveTo(PMPoint(130, 125));
    EXPECT_EQ(Feedback(), PMRect(110, 105, 130, 125));
    drag.SetKeys({});
    // With space released the start stays where it was moved to, and only the end follows the
    // mouse again.
    drag.MoveTo(PMPoint(140, 140));
    EXPECT_EQ(Feedback(), PMRect(110, 105, 140, 140));
    drag.Escape();
}

TEST_F(InToolTrackerTest, NothingShowsBeforeThreeUnitsAndPointsStaySixInsideTheSpread) {
    hostsim::ui::TrackerDriver drag(*tracker, PMPoint(0, 0));
    ASSERT_TRUE(drag.MouseDown(PMPoint(100, 100)));
    // Three right and three up is 4.2 in a straight line and still does not pass: the threshold is
    // taken for each axis, and exactly three is not enough. The 3.5 along x alone, below, passes
    // it.
    drag.MoveTo(PMPoint(103, 97));
    EXPECT_FALSE(tracker->IsFeedbackShown());
    EXPECT_FALSE(tracker->PassedThreshold());
    drag.MoveTo(PMPoint(103.5, 100));
    EXPECT_TRUE(tracker->IsFeedbackShown());
    EXPECT_TRUE(tracker->PassedThreshold());
    drag.Escape();

    ASSERT_TRUE(drag.MouseDown(PMPoint(2, 1)));
    // The start is pulled in as well, from (2, 1) to (6, 6), so both corners of a shape obey the
    // limit. The move to (700, 500) is likewise held at (594, 394).
    EXPECT_EQ(tracker->GetStart(), PMPoint(6, 6));
    EXPECT_EQ(tracker->GetLimit(), PMRect(6, 6, 594, 394));
    drag.MoveTo(PMPoint(700, 500));
    EXPECT_EQ(Feedback(), PMRect(6, 6, 594, 394));
    drag.Escape();
}

TEST_F(InToolTrackerTest, AClickMakesNothingInResizeModeAndTheShapeAtTheStartOtherwise) {
    const size_t before = Items().size();
    hostsim::ui::TrackerDriver drag(*tracker, PMPoint(0, 0));
    ASSERT_TRUE(drag.MouseDown(PMPoint(100, 100)));
    // One unit each way stays below the threshold, so there is no drag to stretch the shape into.
    // The mouse-up still answers true: making nothing is not a failure here.
    EXPECT_TRUE(drag.MouseUp(PMPoint(101, 101)));
    EXPECT_EQ(Items().size(), before);
    EXPECT_TRUE(receiver->created.empty());

    SelectTool(1); // not resized: the 40 x 20 shape, centred on the start point
    ASSERT_TRUE(drag.MouseDown(PMPoint(100, 100)));
    EXPECT_TRUE(drag.MouseUp(PMPoint(100, 100)));
    const std::vector<UID> items = Items();
    ASSERT_EQ(items.size(), before + 1);
    // The 40 x 20 shape reaches 20 and 10 to either side of the click at (100, 100). Without
    // resizing, its size does not depend on the drag at all.
    EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(doc, items.back()), PMRect(80, 90, 120, 110));
    ASSERT_EQ(receiver->created.size(), 1u);
    EXPECT_EQ(receiver->created[0].number, 1);
}

TEST_F(InToolTrackerTest, NoDragWithoutAShapeOrWhenTheModuleRefuses) {
    // Records the alerts, so it has to stand before the mouse-downs that may raise one.
    hosttest::AlertHookRecorder alerts;
    hostsim::ui::TrackerDriver drag(*tracker, PMPoint(0, 0));
    SelectTool(3); // no such module tool
    EXPECT_FALSE(drag.MouseDown(PMPoint(100, 100)));
    EXPECT_TRUE(hosttest::AlertHookRecorder::Questions().empty()) << "no tool asked, nothing to say";
    SelectTool(7);
    receiver->prepareResult = 0x70019;
    EXPECT_FALSE(drag.MouseDown(PMPoint(100, 100)));
    ASSERT_EQ(hosttest::AlertHookRecorder::Questions().size(), 1u) << "the module's code is shown";
    EXPECT_EQ(hosttest::AlertHookRecorder::Questions()[0].buttons, IxAlertOk);
    EXPECT_EQ(hosttest::AlertHookRecorder::Questions()[0].icon, 2) << "as an error";
    // The refused mouse-down started no drag, so there is nothing for the mouse-up to finish.
    EXPECT_FALSE(drag.MouseUp(PMPoint(150, 150)));
    EXPECT_TRUE(receiver->created.empty());
}

TEST_F(InToolTrackerTest, ACommandThatFailsLeavesNoItemAndTellsNoReceiver) {
    // Each step of the chain in turn: create, path, transform, bounds, add to the parent; and the
    // deletion of the half-made item failing as well, when the outer abort still takes it back.
    const std::vector<std::vector<ClassID>> failing = {
        {0x2C01}, {0x6214}, {0x2C27}, {0x2C26}, {0x2C19}, {0x6214, 0xF02}, {0x2C19, 0xF02},
    };
    for (const std::vector<ClassID> &classes : failing) {
        const size_t before = Items().size();
        const int32_t steps = Steps();
        // Counts the whole document's objects and not only the layer's children: an item that was
        // made but never added to its parent would show up here alone.
        const int32_t objects = doc->CountUIDs();
        for (ClassID cls : classes)
            hostsim::CommandProcessor::Get().SetClassResult(cls, kFailure);
        hostsim::ui::TrackerDriver drag(*tracker, PMPoint(0, 0));
        ASSERT_TRUE(drag.MouseDown(PMPoint(100, 100)));
        drag.MoveTo(PMPoint(150, 150));
        // The answer is not looked at; the error code and the state of the document tell how it
        // went.
        drag.MouseUp(PMPoint(150, 150));
        // Read at once, before another call can change the global code.
        const ErrorCode error = ErrorUtils::PMGetGlobalErrorCode();
        // The results stay set in the shared command processor until they are put back, and would
        // make the next case fail at the wrong step.
        for (ClassID cls : classes)
            hostsim::CommandProcessor::Get().SetClassResult(cls, kSuccess);
        EXPECT_NE(error, kSuccess) << std::hex << classes[0];
        EXPECT_EQ(Items().size(), before) << std::hex << classes[0];
        EXPECT_EQ(Steps(), steps) << std::hex << classes[0];
        EXPECT_EQ(doc->CountUIDs(), objects) << std::hex << classes[0];
        EXPECT_TRUE(receiver->created.empty()) << std::hex << classes[0];
        // Cleared so that the error found in the next case is its own.
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    }
}

// Inside a caller's sequence a failing step leaves nothing of the drag and the caller's
// sequence stays open.
TEST_F(InToolTrackerTest, AFailingStepInsideACallersSequenceLeavesNothingOfTheDrag) {
    // A step early in the chain, a later one and the last: setting the path, the bounds, and
    // adding the item to its parent. Each leaves a different amount of work to take back.
    for (ClassID cls : {ClassID{0x6214}, ClassID{0x2C26}, ClassID{0x2C19}}) {
        const size_t before = Items().size();
        const int32_t objects = doc->CountUIDs();
        // With this sequence open the drag cannot rely on a sequence of its own being the
        // outermost, yet it must take back its own steps and leave this one to the caller.
        ICommandSequence *outer = IxCmdSequence::BeginA("outer");
        hostsim::CommandProcessor::Get().SetClassResult(cls, kFailure);
        hostsim::ui::TrackerDriver drag(*tracker, PMPoint(0, 0));
        ASSERT_TRUE(drag.MouseDown(PMPoint(100, 100)));
        drag.MoveTo(PMPoint(150, 150));
        drag.MouseUp(PMPoint(150, 150));
        hostsim::CommandProcessor::Get().SetClassResult(cls, kSuccess);
        EXPECT_EQ(IxCmdSequence::IsOpen(), 1) << std::hex << cls;
        EXPECT_EQ(Items().size(), before) << std::hex << cls;
        EXPECT_EQ(doc->CountUIDs(), objects) << std::hex << cls;
        EXPECT_TRUE(receiver->created.empty()) << std::hex << cls;
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        // Closes the sequence here, on the caller's side; otherwise the next round would begin
        // inside this one.
        IxCmdSequence::Abort(outer);
    }
}

// The item's own path is the shape centred on its origin, its matrix moves it onto the drag, it
// is selected alone, and the view's feedback was begun, drawn, erased and ended.
TEST_F(InToolTrackerTest, TheNewItemHasTheShapesPathIsSelectedAndTheFeedbackWentThroughTheView) {
    const UID earlier = host.driver.Frame(doc, layer, PMRect(300, 300, 320, 320));
    // Hides the fixture's event manager of the same name for the rest of this test.
    InterfacePtr<ISelectionManager> manager(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
    ASSERT_TRUE(manager);
    UIDList chosen(doc);
    chosen.Append(earlier);
    // Something has to be selected beforehand, or the empty selection during the drag and the new
    // item being selected alone would show nothing.
    manager->Select(chosen, 0, 0);
    ASSERT_EQ(Selected().size(), 1u);

    hostsim::ui::TrackerDriver drag(*tracker, PMPoint(0, 0));
    ASSERT_TRUE(drag.MouseDown(PMPoint(100, 100)));
    // The drag holds its cursor and nothing stays selected while it draws.
    EXPECT_EQ(hostsim::ui::HostCursor::Get().GetCurrent().cursorId, 309);
    EXPECT_TRUE(hostsim::ui::HostCursor::Get().IsModal());
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(tracker->PassedThreshold());
    drag.MoveTo(PMPoint(140, 120));
    EXPECT_TRUE(tracker->PassedThreshold());
    // The mouse goes up 20 further right and 10 lower than the last move. The log below therefore
    // has one more erase and draw, and the item takes the mouse-up point.
    EXPECT_TRUE(drag.MouseUp(PMPoint(160, 130)));
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"begin without view 100 100",
                                                 "draw without view 100 100 [ 100,100 140,100 140,120 100,120 closed]",
                                                 "erase without view 160 130",
                                                 "draw without view 100 100 [ 100,100 160,100 160,130 100,130 closed]",
                                                 "erase without view 0 0", "end without view 0 0"}));

    const std::vector<UID> items = Items();
    ASSERT_FALSE(items.empty());
    const UID item = items.back();
    EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(doc, item), PMRect(100, 100, 160, 130));
    InterfacePtr<IItemPathPoints> path(
        static_cast<IItemPathPoints *>(doc->Instantiate(item, IItemPathPoints::kDefaultIID)));
    ASSERT_TRUE(path);
    ASSERT_EQ(path->GetPathCount(), 1);
    ASSERT_EQ(path->GetPointCount(0), 4);
    // The drag is 60 x 30, so the path runs from (-30, -15) to (30, 15) about its origin. The
    // item's matrix then brings the centre to (130, 115).
    EXPECT_EQ(path->GetPathPoint(0, 0).GetAnchorPoint(), PMPoint(-30, -15));
    EXPECT_EQ(path->GetPathPoint(0, 2).GetAnchorPoint(), PMPoint(30, 15));
    EXPECT_FALSE(path->IsPathOpen(0));

    EXPECT_FALSE(hostsim::ui::HostCursor::Get().IsModal());
    EXPECT_EQ(Selected(), std::vector<UID>{item});
}

TEST_F(InToolTrackerTest, AbortingOnlyEndsTheFeedbackAndAScrollRedrawsItWhereTheMouseIsNow) {
    hostsim::ui::TrackerDriver drag(*tracker, PMPoint(0, 0));
    ASSERT_TRUE(drag.MouseDown(PMPoint(100, 100)));
    drag.MoveTo(PMPoint(140, 120));
    (void)Drawn();
    // The content moves under a mouse that stays at window point (140, 120), which is now (150,
    // 125) on the pasteboard. The redraw still has the corners of the last move; they follow only
    // with the next move.
    drag.AutoScroll(PMPoint(10, 5));
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"redraw without view 1 0",
                                        "draw without view 150 125 [ 100,100 140,100 140,120 100,120 closed]"}));
    // The mouse stays put in the window: the drag now reaches the scrolled point.
    drag.MoveTo(PMPoint(140, 120));
    EXPECT_EQ(Feedback(), PMRect(100, 100, 150, 125));
    (void)Drawn();
    drag.Escape();
    // No erase and no draw are logged here, unlike a mouse-up at a new point: the abort closes the
    // feedback as it stands.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"end without view 0 0"}));
}

// A drag that starts over another spread than the front view shows makes that spread current:
// the drag is kept inside it and the item goes onto its layer.
TEST_F(InToolTrackerTest, ADragStartingOverAnotherSpreadMakesItCurrentAndDrawsThere) {
    const UID first = hostsim::HostLayout::GetSpreads(doc)[0];
    const UID second = host.driver.AddSpread(doc, 1);
    ASSERT_NE(second, kInvalidUID);
    const UID secondLayer = host.driver.LayerOf(doc, 1);
    // The second spread has its own place on the pasteboard, so the points below are measured from
    // its bounds and not from zero.
    const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(doc, second);
    InterfacePtr<IControlView> view(static_cast<IControlView *>(CreateObject(0x7F0035, IControlView::kDefaultIID)));
    ASSERT_TRUE(view);
    view->Init(0x7F35, PMRect(0, 0, 400, 400), 0);
    // The front view must show the first spread. If it already showed the second, nothing would
    // have to be made current and the "initialize" expected below would not come.
    hostsim::ui::ShowSpread(view.get(), UIDRef(doc, first));
    hostsim::HostFrontView::Set(view.get(), PMPoint());

    const PMPoint down(bounds.Left() + 100, bounds.Top() + 100);
    hostsim::ui::TrackerDriver drag(*tracker, PMPoint(0, 0));
    ASSERT_TRUE(drag.MouseDown(down));
    InterfacePtr<IDragParentInfo> data(view.get(), IDragParentInfo::kDefaultIID);
    EXPECT_EQ(data->GetCurrentSpread().GetUID(), second);
    const std::vector<const char *> &calls = tracker->GetBaseCalls();
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.end()),
              (std::vector<std::string>{"begin", "deactivate", "initialize"}))
        << "the edited item let go, and the drag set up again once the spread is current";
    EXPECT_EQ(tracker->GetLimit(),
              PMRect(bounds.Left() + 6, bounds.Top() + 6, bounds.Right() - 6, bounds.Bottom() - 6));
    drag.MoveTo(PMPoint(down.X() + 40, down.Y() + 20));
    EXPECT_TRUE(drag.MouseUp(PMPoint(down.X() + 40, down.Y() + 20)));
    // The front view is shared state and this view belongs to the test, so it is taken out before
    // the view is released.
    hostsim::HostFrontView::Set(nullptr, PMPoint());

    const std::vector<UID> items = hostsim::HostLayout::GetChildren(doc, secondLayer);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(doc, items[0]),
              PMRect(down.X(), down.Y(), down.X() + 40, down.Y() + 20));
    EXPECT_TRUE(Items().empty()) << "nothing on the first spread's layer";
}

// A shape of open paths in resize mode runs along the drag, its width the drag's length; a
// closed one is stretched into the drag rectangle with its offsets mirrored by the direction.
TEST(InToolTrackerPlacingTest, AnOpenShapeRunsAlongTheDragAndAClosedOneIsStretchedIntoIt) {
    // The end point repeats the mouse point in each row: whatever the direction, the line has to
    // reach exactly to the mouse.
    struct Along {
        PMPoint to;
        PMPoint end;
    } along[] = {
        {PMPoint(130, 140), PMPoint(130, 140)}, // length 50, turned by atan2(40, 30)
        {PMPoint(20, 100), PMPoint(20, 100)},   // leftwards
        {PMPoint(100, 60), PMPoint(100, 60)},   // upwards
    };
    for (const Along &c : along) {
        InToolTracker::Shape shape;
        shape.paths.push_back({{PMPathPoint(PMPoint(0, 0)), PMPathPoint(PMPoint(40, 0))}, true});
        // The line is 40 long and its bounds have no height. For (130, 140) the drag is 50 long,
        // so the line grows by 50 / 40 = 1.25 and turns by about 53.1 degrees; its start stays on
        // (100, 100).
        InToolTracker::PlaceAlongDrag(PMPoint(100, 100), c.to, PMRect(0, 0, 40, 0), shape);
        const PMPoint a = shape.paths[0].points[0].GetAnchorPoint(), b = shape.paths[0].points[1].GetAnchorPoint();
        EXPECT_NEAR(a.X(), 100, 1e-9);
        EXPECT_NEAR(a.Y(), 100, 1e-9);
        EXPECT_NEAR(b.X(), c.end.X(), 1e-9);
        EXPECT_NEAR(b.Y(), c.end.Y(), 1e-9);
    }

    // A box keeps its shape centred on its origin and the centre at its offsets: mirrored by the
    // drag's direction, the shape fills the drag rectangle from the start whichever way it runs.
    InToolTracker::BoxTransform t;
    // Half of the 40 x 20 bounds: the offsets name the centre of the shape.
    t.offsetX = 20;
    t.offsetY = 10;
    t.scaleX = 0.5;
    struct Into {
        PMPoint to;
        PMRect filled;
    } into[] = {
        {PMPoint(180, 140), PMRect(100, 100, 180, 140)}, // right and down: the offsets as they are
        {PMPoint(180, 60), PMRect(100, 60, 180, 100)},   // right and up: y mirrored
        {PMPoint(20, 60), PMRect(20, 60, 100, 100)},     // left and up: both mirrored
        {PMPoint(20, 140), PMRect(20, 100, 100, 140)},   // left and down: x mirrored
    };
    for (const Into &c : into) {
        InToolTracker::Shape shape;
        // 80 wide before the box's scale of 0.5 makes it the 40 of its bounds.
        shape.paths.push_back({{PMPathPoint(PMPoint(-40, -10)), PMPathPoint(PMPoint(40, -10)),
                                PMPathPoint(PMPoint(40, 10)), PMPathPoint(PMPoint(-40, 10))},
                               false});
        // The drag of 80 x 40 is twice the bounds of 40 x 20. Half the width becomes 40 * 0.5 * 2
        // = 40 and half the height 10 * 2 = 20, and the offsets double to 40 and 20. Right and
        // down, the centre is (140, 120) and the shape fills 100 to 180 and 100 to 140; upwards it
        // is 100 - 20 = 80, which gives 60 to 100.
        InToolTracker::PlaceIntoDrag(PMPoint(100, 100), c.to, PMRect(0, 0, 40, 20), t, shape, true, false);
        EXPECT_EQ(shape.Bounds(), c.filled) << c.to.X() << "," << c.to.Y();
    }
}

TEST_F(InToolTrackerTest, WithASequenceOpenTheItemJoinsIt) {
    const int32_t steps = Steps();
    ICommandSequence *outer = IxCmdSequence::BeginA("outer");
    hostsim::ui::TrackerDriver drag(*tracker, PMPoint(0, 0));
    ASSERT_TRUE(drag.MouseDown(PMPoint(100, 100)));
    drag.MoveTo(PMPoint(150, 150));
    EXPECT_TRUE(drag.MouseUp(PMPoint(150, 150)));
    // The drag has finished, but a sequence it did not begin must still be open.
    EXPECT_EQ(IxCmdSequence::IsOpen(), 1);
    IxCmdSequence::End(outer);
    // Counted after the caller's End, since the step belongs to the outer sequence. It also
    // carries that sequence's name and not the tool's.
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(hostsim::CommandProcessor::Get().GetUndoName(doc).GetUTF16(), u"outer");
    EXPECT_EQ(receiver->created.size(), 1u);
}

// The host makes the tracker from the class the plug-in registered for the drag's class pair,
// hands it the layout view's parent and spread, and drives it: the drag makes the page item.
TEST(InToolTrackerMadeByHostTest, TheTrackerRegisteredForTheToolsPairIsMadeAndDriven) {
    // The tracker's class is on the list beside the registration's, because here the tracker is
    // found through its registration and then made.
    hosttest::OutputHost host{{0x7F12C7, 0xB1D64}};
    IxToolEventManager manager;
    // There is no fixture here, so the test fills the session itself. The manager is a local, and
    // the global is cleared again at the end so that it does not point at a destroyed one.
    g_tools = &manager;
    IxSessionData data;
    data.toolEventManager = [] { return g_tools; };
    testsupport::ScopedSlot<IxSessionData> slot{IxSessionDataSlot};
    slot.Fill(data);
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, Family()};
    auto *receiver = new ToolReceiver(); // the manager owns it
    IDataBase *doc = host.driver.NewDocument("made");
    const UID layer = host.driver.LayerOf(doc);
    InterfacePtr<IActiveToolRegistry> tools(GetExecutionContextSession(), IActiveToolRegistry::kDefaultIID);
    ASSERT_TRUE(tools);
    tools->SetActiveTool(0x1D010, 0xB1D1D + 7);

    // Nothing is registered before the plug-in's registration runs.
    EXPECT_FALSE(hostsim::ui::MakeTracker(0x1D003, 0xB1D1D + 7, UIDRef(doc, layer), PMRect(0, 0, 600, 400)));
    hostsim::RegisterTrackersAfterLoad();
    // A tool no receiver has gets no tracker.
    EXPECT_FALSE(hostsim::ui::MakeTracker(0x1D003, 0xB1D1D + 4, UIDRef(doc, layer), PMRect(0, 0, 600, 400)));
    InterfacePtr<ITracker> made =
        hostsim::ui::MakeTracker(0x1D003, 0xB1D1D + 7, UIDRef(doc, layer), PMRect(0, 0, 600, 400));
    ASSERT_TRUE(made);
    CTracker *tracker = made->GetTracker();
    ASSERT_NE(tracker, nullptr);
    ASSERT_NE(dynamic_cast<InToolTracker *>(tracker), nullptr);

    const size_t before = hostsim::HostLayout::GetChildren(doc, layer).size();
    hostsim::ui::TrackerDriver drag(*tracker, PMPoint(20, 10));
    ASSERT_TRUE(drag.MouseDown(PMPoint(80, 90)));
    drag.MoveTo(PMPoint(100, 100));
    drag.MoveTo(PMPoint(130, 120));
    EXPECT_TRUE(drag.MouseUp(PMPoint(130, 120)));
    const std::vector<UID> items = hostsim::HostLayout::GetChildren(doc, layer);
    ASSERT_EQ(items.size(), before + 1);
    // The same drag as with the fixture's tracker: (80, 90) and (130, 120) with the offset (20,
    // 10) give (100, 100) and (150, 130).
    EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(doc, items.back()), PMRect(100, 100, 150, 130));
    ASSERT_EQ(receiver->created.size(), 1u);
    EXPECT_EQ(receiver->created[0].number, 7);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    g_tools = nullptr;
}

// The module's shape as a host box: an oval or a line of its own, drawn by tool 9 into the drag.
class HostBoxReceiver : public IxToolEventReceiver {
public:
    HostBoxReceiver() {
        // Options 5 stretch tool 9 into the drag. Tool 10 below has options 3 and keeps its own
        // size, so a click is enough to place it.
        EXPECT_EQ(AddTool(9, 20156, ZTWString(u"Oval correction mark"), 5, 0), 0);
        EXPECT_EQ(AddTool(10, 20157, ZTWString(u"Turned correction mark"), 3, 0), 0);
    }
    int32_t RegisterTools() override { return 0; }
    // Gives one shape a call, and the first condition that holds decides: an image source, then a
    // line, then the turned rectangle of tool 10, and the oval if none applies. A failure is
    // handed back and stops the drag.
    int32_t PrepareTool(int32_t number, IxBox &box) override {
        ZTDiscard(box.SetRect(ZTRealPoint(0, 0), ZTRealPoint(40, 20)),
                  "the tracker's result on the box is what the test checks");
        // The box has this implementation only while hostBoxes fills the slot. EXPECT does not
        // leave the method, so the null check below has to stay.
        IxBoxInImpl *own = IxBoxInImpl::Of(box);
        EXPECT_NE(own, nullptr);
        if (!own)
            return 0;
        if (!source.IsNull()) {
            // A rectangle holding the image read from the source frame.
            if (const int32_t rc =
                    own->SetShape(ZTRealRect(0, 0, 40, 20), IxBoxInImpl::kGraphicContent, IxBoxInImpl::kRectangle))
                return rc;
            return InLayObjDocUtils::ReadImageItem(source, own->GetPageItem().imageItem, 2, nullptr);
        }
        if (line)
            return own->CreateLine(ZTRealPoint(0, 0), ZTRealPoint(50, 0));
        if (number == 10) {
            // A 40 x 20 rectangle turned about its centre.
            if (const int32_t rc =
                    own->SetShape(ZTRealRect(0, 0, 40, 20), IxBoxInImpl::kGraphicContent, IxBoxInImpl::kRectangle))
                return rc;
            // A copy is turned and then set back, so the 30 degrees lie in the box's transform and
            // not in its points. The tracker has to apply them when it makes the item's path.
            InMatrix turned = own->GetPageItem().geometry.GetTransform();
            turned.SetRotationAngle(30);
            own->GetPageItem().geometry.SetTransform(turned);
            return 0;
        }
        return own->SetShape(ZTRealRect(0, 0, 40, 20), IxBoxInImpl::kGraphicContent, IxBoxInImpl::kOval);
    }
    void ToolItemCreated(const IxUIDRef &, int32_t, const IxUIDRef &item) override { created.push_back(item); }
    bool line = false;
    // A frame whose image the box holds, when set.
    IxUIDRef source;
    std::vector<IxUIDRef> created;
};

class InToolTrackerHostBoxTest : public InToolTrackerTest {
protected:
    // The base comes first, because the new receiver and the choice of tool need its manager and
    // host. The choice of tool 9 then replaces the base's tool 7.
    void SetUp() override {
        InToolTrackerTest::SetUp();
        // A second receiver beside the base's. Tools 9 and 10 are declared by this one alone, so
        // their items are reported to its list.
        boxReceiver = new HostBoxReceiver(); // the manager owns it
        SelectTool(9);
    }
    // The new item's path in pasteboard coordinates.
    std::vector<PMPathPoint> MadePath(UID item, bool &open) const {
        InterfacePtr<IItemPathPoints> path(
            static_cast<IItemPathPoints *>(doc->Instantiate(item, IItemPathPoints::kDefaultIID)));
        std::vector<PMPathPoint> points;
        EXPECT_TRUE(path);
        // On this way out the list is empty and open keeps the caller's value. Callers therefore
        // set it beforehand to the answer they do not expect.
        if (!path || path->GetPathCount() != 1)
            return points;
        open = path->IsPathOpen(0);
        InterfacePtr<IItemBoundsSpace> geometry(
            static_cast<IItemBoundsSpace *>(doc->Instantiate(item, IItemBoundsSpace::kDefaultIID)));
        EXPECT_TRUE(geometry);
        if (!geometry)
            return points;
        // The path is stored in the item's own coordinates. Taking it through the matrix brings
        // the item's position and turn into the points the tests compare.
        const PMMatrix m = InnerToPasteboardMatrix(geometry.get());
        const auto moved = [&m](const PMPoint &p) {
            double x = p.X(), y = p.Y();
            m.Transform(x, y);
            return PMPoint(x, y);
        };
        for (int32_t i = 0; i < path->GetPointCount(0); ++i) {
            PMPathPoint p = path->GetPathPoint(0, i);
            // Only the anchor and the left direction point are moved. The right one stays in the
            // item's own coordinates, so compare just these two.
            p.SetAnchorPoint(moved(p.GetAnchorPoint()));
            p.SetLeftDirPoint(moved(p.GetLeftDirPoint()));
            points.push_back(p);
        }
        return points;
    }

    // A member of the derived class, so it fills the slot after the base's boxes and before SetUp
    // runs. The boxes of these tests are thus the host's own and not RectBox.
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> hostBoxes{IxBoxHostSlot, IxBoxInImplFamily()};
    // The image a box holds is placed by the document library, as start-up fills it.
    testsupport::ScopedSlot<InImagePlacer> placer{InImagePlacerSlot, InImagePlacerRoutines};
    HostBoxReceiver *boxReceiver = nullptr;
};

TEST_F(InToolTrackerHostBoxTest, AnOvalIsStretchedIntoTheDragWithItsCurves) {
    const size_t before = Items().size();
    hostsim::ui::TrackerDriver drag(*tracker, PMPoint(0, 0));
    ASSERT_TRUE(drag.MouseDown(PMPoint(100, 100)));
    drag.MoveTo(PMPoint(140, 120));
    // The mouse goes up further out than the last move, and this point sets the rectangle: 100 to
    // 180 and 100 to 140.
    EXPECT_TRUE(drag.MouseUp(PMPoint(180, 140)));
    const std::vector<UID> items = Items();
    ASSERT_EQ(items.size(), before + 1);
    ASSERT_EQ(boxReceiver->created.size(), 1u);
    EXPECT_EQ(static_cast<UID>(boxReceiver->created[0].GetId()), items.back());

    bool open = true;
    const std::vector<PMPathPoint> points = MadePath(items.back(), open);
    EXPECT_FALSE(open);
    ASSERT_EQ(points.size(), 4u);
    // The oval's four anchors touch the middles of the drag rectangle's edges, with curves
    // between them: the direction points leave the anchors.
    const PMPoint middles[] = {PMPoint(140, 100), PMPoint(180, 120), PMPoint(140, 140), PMPoint(100, 120)};
    for (const PMPathPoint &p : points) {
        // Any of the four middles will do, because the point at which the path starts is not part
        // of the check.
        bool onAMiddle = false;
        for (const PMPoint &m : middles)
            onAMiddle = onAMiddle || (std::fabs(p.GetAnchorPoint().X() - m.X()) < 1e-6 &&
                                      std::fabs(p.GetAnchorPoint().Y() - m.Y()) < 1e-6);
        EXPECT_TRUE(onAMiddle) << p.GetAnchorPoint().X() << "," << p.GetAnchorPoint().Y();
        // On a straight-sided path the direction point would lie on its anchor, at a distance of
        // 0.
        EXPECT_GT(std::hypot(p.GetLeftDirPoint().X() - p.GetAnchorPoint().X(),
                             p.GetLeftDirPoint().Y() - p.GetAnchorPoint().Y()),
                  1.0);
    }
}

TEST_F(InToolTrackerHostBoxTest, ALineRunsAlongTheDragFromWhereItStarts) {
    boxReceiver->line = true;
    // Straight down and straight left give a drag rectangle without width or without height, so
    // the line cannot be placed by stretching it into that rectangle. The last case slants, with a
    // length of 50.
    const struct { PMPoint to; } cases[] = {{PMPoint(100, 160)}, {PMPoint(40, 100)}, {PMPoint(130, 140)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.to.X());
        const size_t before = Items().size();
        hostsim::ui::TrackerDriver drag(*tracker, PMPoint(0, 0));
        ASSERT_TRUE(drag.MouseDown(PMPoint(100, 100)));
        // Halfway is at least 20 units along one axis in each case, well past the threshold of
        // three.
        drag.MoveTo(PMPoint((100 + c.to.X()) / 2, (100 + c.to.Y()) / 2));
        EXPECT_TRUE(drag.MouseUp(c.to));
        const std::vector<UID> items = Items();
        ASSERT_EQ(items.size(), before + 1);
        bool open = false;
        const std::vector<PMPathPoint> points = MadePath(items.back(), open);
        EXPECT_TRUE(open);
        ASSERT_EQ(points.size(), 2u);
        // The points are checked in order, start first, so a line that covered the drag but ran
        // backwards would fail.
        EXPECT_NEAR(points[0].GetAnchorPoint().X(), 100, 1e-6);
        EXPECT_NEAR(points[0].GetAnchorPoint().Y(), 100, 1e-6);
        EXPECT_NEAR(points[1].GetAnchorPoint().X(), c.to.X(), 1e-6);
        EXPECT_NEAR(points[1].GetAnchorPoint().Y(), c.to.Y(), 1e-6);
    }
}

TEST_F(InToolTrackerHostBoxTest, ABoxHoldingAnImagePutsItIntoTheNewItem) {
    testsupport::TempFolder folder("toolimage");
    const std::string path = folder.Local("mark.tif");
    hosttest::WriteTwoPathTiff(path, 100, 50, "Inner");
    const UID frame = host.driver.Frame(doc, layer, PMRect(300, 300, 400, 350));
    ASSERT_EQ(InLayoutUtils::ImportFile(UIDRef(doc, frame), IDFile(path), nullptr), 0);
    boxReceiver->source = UIDRefToIxUIDRef(UIDRef(doc, frame));

    // Counted after the source frame is made, which lies on the same layer; only the drag's item
    // may be added.
    const size_t before = Items().size();
    hostsim::ui::TrackerDriver drag(*tracker, PMPoint(0, 0));
    ASSERT_TRUE(drag.MouseDown(PMPoint(100, 100)));
    drag.MoveTo(PMPoint(150, 120));
    EXPECT_TRUE(drag.MouseUp(PMPoint(200, 150)));
    const std::vector<UID> items = Items();
    ASSERT_EQ(items.size(), before + 1);
    ASSERT_EQ(boxReceiver->created.size(), 1u);
    const UID made = items.back();
    EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(doc, made), PMRect(100, 100, 200, 150));
    // The one child is the image placed inside the new frame.
    EXPECT_EQ(hostsim::HostLayout::GetChildren(doc, made).size(), 1u);
    InImageItem placed;
    ASSERT_EQ(InLayObjDocUtils::ReadImageItem(UIDRefToIxUIDRef(UIDRef(doc, made)), placed, 2, nullptr), 0);
    // The file path is read back from the new item, which shows that its image comes from the same
    // file as the source frame's.
    EXPECT_EQ(std::string(placed.GetFilePath().GetText()), path);
    // The frame it came from keeps its image.
    EXPECT_EQ(hostsim::HostLayout::GetChildren(doc, frame).size(), 1u);
}

// A turned host box keeps its own turn once: the item is the 40 x 20 rectangle at 30 degrees,
// centred where the click was.
TEST_F(InToolTrackerHostBoxTest, ATurnedBoxIsDrawnTurnedOnceAtTheClick) {
    SelectTool(10);
    const size_t before = Items().size();
    hostsim::ui::TrackerDriver drag(*tracker, PMPoint(0, 0));
    // Down and up at the same point: the shape is not stretched, and whatever turn the item has
    // comes from the box.
    ASSERT_TRUE(drag.MouseDown(PMPoint(200, 150)));
    EXPECT_TRUE(drag.MouseUp(PMPoint(200, 150)));
    const std::vector<UID> items = Items();
    ASSERT_EQ(items.size(), before + 1);
    bool open = true;
    const std::vector<PMPathPoint> points = MadePath(items.back(), open);
    EXPECT_FALSE(open);
    ASSERT_EQ(points.size(), 4u);
    double cx = 0, cy = 0;
    for (const PMPathPoint &p : points) {
        // The mean of the four corners is the rectangle's centre, whatever its turn and whichever
        // corner comes first.
        cx += p.GetAnchorPoint().X() / 4;
        cy += p.GetAnchorPoint().Y() / 4;
    }
    EXPECT_NEAR(cx, 200, 1e-6);
    EXPECT_NEAR(cy, 150, 1e-6);
    // Two neighbouring sides, whichever corner the path starts at: one of 40, one of 20, the long
    // one at 30 degrees.
    const PMPoint a = points[0].GetAnchorPoint(), b = points[1].GetAnchorPoint(), c = points[2].GetAnchorPoint();
    const double first = std::hypot(b.X() - a.X(), b.Y() - a.Y()), second = std::hypot(c.X() - b.X(), c.Y() - b.Y());
    EXPECT_NEAR(std::max(first, second), 40, 1e-6);
    EXPECT_NEAR(std::min(first, second), 20, 1e-6);
    // Takes the longer of the two sides by its end points, in the order in which the path runs.
    const PMPoint from = first > second ? a : b, to = first > second ? b : c;
    // Adding 360 makes a negative angle positive, and the remainder by 180 drops the direction of
    // the side. Run the other way, the side gives -150, then 210, and again 30.
    const double angle =
        std::fmod(std::atan2(to.Y() - from.Y(), to.X() - from.X()) * 180 / 3.141592653589793 + 360, 180);
    // A turn left out would give 0 here, and one applied twice 60.
    EXPECT_NEAR(angle, 30, 1e-6);
}

} // namespace in_tool_tracker_test
