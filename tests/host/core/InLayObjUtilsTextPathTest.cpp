/*
 * Drives the text-on-path writer and reader of InLayObjUtils, and the quiet scope for script
 * requests, against the simulated host. The fixture gives each test a fresh graphic frame. A write
 * passes through a create command, an options command and then two bracket requests; a read goes
 * the other way into an InTextOnPath. Undo step counts show the work done by commands, while the
 * run probe and run counter of HostPathText show the bracket requests, which leave no undo step.
 * The probe and the alert switch outlive a single call, so the tests put them back.
 */
#include <vector>

#include "host/core/InLayObjUtils.h"
#include "host/core/InScriptQuietScope.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/layout/InTextOnPath.h"
#include "platform/hostsim/cmd/Alerts.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/text/HostPathText.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/CAlert.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/SuppressProgressBarDisplay.h"
#include "platform/hostsim/sdk/TaskProgressBar.h"
#include "tests/host/TextDocFixture.h"

namespace in_lay_obj_utils_text_path_test {

using hostsim::HostPathText;
using hostsim::PathTextValues;
using hostsim::ScriptRunState;
using hosttest::TextDoc;

class InLayObjUtilsTextPathTest : public testing::Test {
protected:
    void SetUp() override { graphic = t.driver.Frame(t.doc, t.layer, PMRect(300, 300, 400, 400)); }
    // The probe is a shared hook, and the tests install lambdas that capture their own locals by
    // reference. It has to be cleared here, or a later request would call into variables that no
    // longer exist.
    void TearDown() override { HostPathText::RunProbe() = nullptr; }
    int32_t Steps() { return hostsim::CommandProcessor::Get().CountUndoSteps(t.doc); }
    // Builds a filled value whose five options are all different numbers within their group, so
    // that a swapped pair shows up in the comparison. The checks use EXPECT because the ASSERT
    // macros cannot be used in a function that returns a value.
    static InTextOnPath Value(double start, double end) {
        InTextOnPath value;
        value.values[0] = 7;
        value.values[1] = 8;
        value.values[2] = 9;
        value.flags[0] = 1;
        value.flags[1] = 2;
        EXPECT_EQ(value.points.Add(ZTRealPoint(start, 0)), 0);
        EXPECT_EQ(value.points.Add(ZTRealPoint(end, 0)), 0);
        return value;
    }
    // Puts both brackets and the five options into one list, in the order start, end, first to
    // fifth, so that a mismatch prints the complete state at once.
    static void ExpectValues(const PathTextValues &v, std::vector<double> expected) {
        EXPECT_EQ((std::vector<double>{v.start, v.end, double(v.first), double(v.second), double(v.third),
                                       double(v.fourth), double(v.fifth)}),
                  expected);
    }
    TextDoc t;
    UID graphic = kInvalidUID;
};

TEST_F(InLayObjUtilsTextPathTest, WrittenTextOnPathReadsBackAndItsCommandsUndo) {
    const int32_t steps = Steps();
    // Both numbers are exact in single precision (12.5 is 25/2, 80.25 is 321/4), so the value read
    // back later can be compared for plain equality.
    InTextOnPath value = Value(12.5, 80.25);
    ASSERT_EQ(InLayObjUtils::PutTextOnPathIntoDoc(t.Handle(graphic), value), 0);

    const UID pathText = HostPathText::PathTextOf(t.doc, graphic);
    ASSERT_NE(pathText, kInvalidUID);
    // The options go by name: first 7, second 8, third 9, fourth 1, fifth 2.
    ExpectValues(HostPathText::GetValues(t.doc, pathText), {12.5, 80.25, 7, 8, 9, 1, 2});
    const std::vector<UID> children = hostsim::HostLayout::GetChildren(t.doc, pathText);
    ASSERT_EQ(children.size(), 1u);
    // The writer changes its argument: after success the second handle names the text item it made
    // under the text on path.
    EXPECT_EQ(value.GetSecondRef(), t.Handle(children[0]));
    EXPECT_NE(hostsim::HostText::StoryOfFrame(t.doc, children[0]), kInvalidUID) << "the text item has a story";
    EXPECT_TRUE(value.GetFrameRef().IsNull()) << "the first handle is not this writer's";
    EXPECT_EQ(hostsim::HostLayout::GetChildren(t.doc, graphic).size(), 0u) << "the frame's own content is untouched";
    EXPECT_EQ(Steps(), steps + 2) << "create and options; the brackets are no command";

    InTextOnPath read;
    ASSERT_EQ(InLayObjUtils::ReadTextOnPath(t.Handle(graphic), read), 0);
    EXPECT_EQ(read, value);
    EXPECT_EQ(read.GetSecondRef(), t.Handle(children[0]));

    // Undo runs backwards. The first one takes back the options command, so the five options
    // return to 0 while the brackets keep 12.5 and 80.25, since they were set outside the undo
    // steps. The second takes back the creation.
    ASSERT_TRUE(t.driver.Undo(t.doc));
    ExpectValues(HostPathText::GetValues(t.doc, pathText), {12.5, 80.25, 0, 0, 0, 0, 0});
    ASSERT_TRUE(t.driver.Undo(t.doc));
    EXPECT_EQ(HostPathText::PathTextOf(t.doc, graphic), kInvalidUID);
}

TEST_F(InLayObjUtilsTextPathTest, TheReaderTakesTheOptionsByNameAndTheBracketsInSinglePrecision) {
    // Built directly in the simulated host, without the writer, so that an error made the same way
    // in writer and reader cannot hide itself.
    const UID pathText = HostPathText::Create(t.doc, graphic);
    ASSERT_NE(pathText, kInvalidUID);
    PathTextValues values;
    // 0.1 has no exact binary form, so its float and double versions differ; 250.0 is exact in
    // both and must come back unchanged.
    values.start = 0.1;
    values.end = 250.0;
    values.first = 1;
    values.second = 2;
    values.third = 3;
    values.fourth = 4;
    values.fifth = 5;
    ASSERT_TRUE(HostPathText::SetValues(t.doc, pathText, values));
    InTextOnPath read;
    ASSERT_EQ(InLayObjUtils::ReadTextOnPath(t.Handle(graphic), read), 0);
    EXPECT_EQ((std::vector<int32_t>{read.values[0], read.values[1], read.values[2], read.flags[0], read.flags[1]}),
              (std::vector<int32_t>{1, 2, 3, 4, 5}));
    ASSERT_EQ(read.points.GetCount(), 2);
    EXPECT_EQ(read.points[0].x, static_cast<double>(0.1f));
    // Guards the check above: it proves that the rounding to float is visible for this number, so
    // a reader working in double precision would fail.
    EXPECT_NE(read.points[0].x, 0.1);
    EXPECT_EQ(read.points[1].x, 250.0);
    EXPECT_EQ(read.points[0].y, 0.0);
    EXPECT_EQ(read.points[1].y, 0.0);
}

TEST_F(InLayObjUtilsTextPathTest, AnItemWithoutTextOnPathReadsAsNothingAndAnEmptyValueWritesNothing) {
    // Filled beforehand, so that a reader that cleared or partly overwrote its argument would be
    // noticed. Finding no text on path counts as success and leaves the argument as it was.
    InTextOnPath read = Value(1, 2);
    const InTextOnPath before = read;
    EXPECT_EQ(InLayObjUtils::ReadTextOnPath(t.Handle(graphic), read), 0);
    EXPECT_EQ(read, before);
    EXPECT_TRUE(read.GetSecondRef().IsNull());
    EXPECT_EQ(InLayObjUtils::ReadTextOnPath(t.Handle(t.frameA), read), 0) << "a text frame without text on path";
    EXPECT_EQ(read, before);

    const int32_t steps = Steps();
    const int32_t runs = HostPathText::CountRuns();
    // A default value ends the writer early with 0: no text on path is created, no undo step is
    // added and no bracket request is run.
    InTextOnPath empty;
    EXPECT_EQ(InLayObjUtils::PutTextOnPathIntoDoc(t.Handle(graphic), empty), 0);
    EXPECT_EQ(HostPathText::PathTextOf(t.doc, graphic), kInvalidUID);
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(HostPathText::CountRuns(), runs);
}

TEST_F(InLayObjUtilsTextPathTest, BracketsOtherThanAPairAreWrittenAsZero) {
    InTextOnPath value = Value(30, 60);
    // A third point makes the count three. The writer then uses none of 30, 60 and 90 but sends 0
    // for both brackets, while the options are still written as given.
    ASSERT_EQ(value.points.Add(ZTRealPoint(90, 0)), 0);
    std::vector<int32_t> runs;
    HostPathText::RunProbe() = [&](const ScriptRunState &) { runs.push_back(HostPathText::CountRuns()); };
    ASSERT_EQ(InLayObjUtils::PutTextOnPathIntoDoc(t.Handle(graphic), value), 0);
    // Two runs mean that the zeros are really sent, one request for each bracket, instead of the
    // brackets being skipped.
    EXPECT_EQ(runs.size(), 2u) << "both brackets are set";
    ExpectValues(HostPathText::GetValues(t.doc, HostPathText::PathTextOf(t.doc, graphic)), {0, 0, 7, 8, 9, 1, 2});
}

TEST_F(InLayObjUtilsTextPathTest, EveryFailureOnceTheWriterStartedIsAnUnknownError) {
    // An item that carries text on path already: the create command refuses it.
    const UID pathText = HostPathText::Create(t.doc, graphic);
    ASSERT_NE(pathText, kInvalidUID);
    InTextOnPath value = Value(5, 6);
    EXPECT_EQ(InLayObjUtils::PutTextOnPathIntoDoc(t.Handle(graphic), value), 0x90002);
    // The text on path that was there first keeps its zeros: the writer stops at the refused
    // creation and does not go on to put 5 and 6 or the options into the existing item.
    ExpectValues(HostPathText::GetValues(t.doc, pathText), {0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(value.GetSecondRef().IsNull());

    // A refused options command: the text on path stays as made, the brackets are not set.
    const UID other = t.driver.Frame(t.doc, t.layer, PMRect(500, 300, 600, 400));
    t.driver.SetCommandClassResult(hostid::kCommand_B32A, kFailure);
    EXPECT_EQ(InLayObjUtils::PutTextOnPathIntoDoc(t.Handle(other), value), 0x90002);
    t.driver.SetCommandClassResult(hostid::kCommand_B32A, kSuccess);
    ASSERT_NE(HostPathText::PathTextOf(t.doc, other), kInvalidUID);
    // The zeros at the front show the order of the steps: the options command comes before the
    // brackets, so its refusal keeps 5 and 6 from being sent. The created item is not removed
    // again.
    ExpectValues(HostPathText::GetValues(t.doc, HostPathText::PathTextOf(t.doc, other)), {0, 0, 0, 0, 0, 0, 0});

    // The reader: a refused options command after the brackets were read.
    t.driver.SetCommandClassResult(hostid::kCommand_B329, kFailure);
    InTextOnPath read;
    EXPECT_EQ(InLayObjUtils::ReadTextOnPath(t.Handle(graphic), read), 0x90002);
    t.driver.SetCommandClassResult(hostid::kCommand_B329, kSuccess);
}

// The request the scope watches: made by the host's script manager, with its alert and
// interaction flags as the case gives them.
InterfacePtr<IScriptCall> NewRequest(bool showAlerts, bool interactive) {
    // The result may be null if the host cannot make the object; the flags are then skipped and
    // the caller has to test the pointer before using it.
    InterfacePtr<IScriptCall> request(
        static_cast<IScriptCall *>(CreateObject(hostid::kClass_7F1171, IScriptCall::kDefaultIID)));
    if (request) {
        request->SetShowAlerts(showAlerts);
        request->SetInteractive(interactive);
    }
    return request;
}

// Takes a snapshot of the four session settings that the quiet scope touches. A missing dialog
// manager or script context reads as false, and the progress entry is a nesting depth, not a yes
// or no.
ScriptRunState SessionState() {
    ScriptRunState state;
    state.alertsShown = CAlert::GetShowAlerts();
    InterfacePtr<IDialogMgr> dialogs(GetExecutionContextSession(), IDialogMgr::kDefaultIID);
    state.dialogsSuppressed = dialogs && dialogs->AreDialogsSuppressed();
    InterfacePtr<IScriptContextState> context(GetExecutionContextSession(), IScriptContextState::kDefaultIID);
    state.interactive = context && context->IsInteractive();
    state.progressSuppressed = SuppressProgressBarDisplay::GetDepth();
    return state;
}

TEST_F(InLayObjUtilsTextPathTest, TheQuietScopeSilencesWhatTheRequestAsksAndRestoresEverything) {
    // In these rows alerts show during the scope when they were on before and the request allows
    // them too. Dialogs and progress bars follow the interactive flag: without it dialogs are
    // suppressed and the progress depth is 1.
    struct Case {
        bool alertsBefore;
        bool requestAlerts;
        bool requestInteractive;
        bool alertsDuring;
        bool dialogsSuppressedDuring;
        int32_t progressSuppressedDuring;
    };
    const Case cases[] = {
        {true, false, false, false, true, 1},
        {true, true, true, true, false, 0},
        // Alerts switched off before the scope stay off during and after it.
        {false, true, false, false, true, 1},
    };
    for (const Case &c : cases) {
        CAlert::SetShowAlerts(c.alertsBefore);
        const ScriptRunState before = SessionState();
        InterfacePtr<IScriptCall> request = NewRequest(c.requestAlerts, c.requestInteractive);
        ASSERT_TRUE(request);
        {
            // The inner block matters: the scope undoes its changes in its destructor, so the
            // state afterwards can be read only once the block has closed.
            InScriptQuietScope quiet(request.get());
            const ScriptRunState during = SessionState();
            EXPECT_EQ(during.alertsShown, c.alertsDuring);
            EXPECT_EQ(during.dialogsSuppressed, c.dialogsSuppressedDuring);
            EXPECT_EQ(during.interactive, c.requestInteractive);
            EXPECT_EQ(during.progressSuppressed, c.progressSuppressedDuring);
            EXPECT_EQ(HostPathText::CountOpenRequests(), 1);
            // A bar made inside the scope records whether it was suppressed, which checks the
            // effect on a real bar and not just the depth counter.
            TaskProgressBar bar(PMString("Placing"), 10, 1, 0, nullptr, 0);
            EXPECT_EQ(hostsim::HostAlerts::Get().Bars().back().suppressed, c.progressSuppressedDuring != 0);
        }
        const ScriptRunState after = SessionState();
        EXPECT_EQ(after.alertsShown, before.alertsShown);
        EXPECT_EQ(after.dialogsSuppressed, before.dialogsSuppressed);
        EXPECT_EQ(after.interactive, before.interactive);
        // Compared with 0 instead of the earlier depth, so that a depth left over from one row
        // cannot be taken as normal by the next.
        EXPECT_EQ(after.progressSuppressed, 0);
        EXPECT_EQ(HostPathText::CountOpenRequests(), 0);
    }
    // The last row leaves alerts off, so they are switched on before checking that a scope without
    // a request changes nothing. That scope is still alive when the check runs.
    CAlert::SetShowAlerts(true);
    InScriptQuietScope nothing(nullptr);
    EXPECT_TRUE(CAlert::GetShowAlerts());
}

TEST_F(InLayObjUtilsTextPathTest, BracketRequestsRunQuietly) {
    CAlert::SetShowAlerts(true);
    std::vector<ScriptRunState> seen;
    HostPathText::RunProbe() = [&](const ScriptRunState &state) { seen.push_back(state); };
    InTextOnPath value = Value(3, 4);
    ASSERT_EQ(InLayObjUtils::PutTextOnPathIntoDoc(t.Handle(graphic), value), 0);
    InTextOnPath read;
    ASSERT_EQ(InLayObjUtils::ReadTextOnPath(t.Handle(graphic), read), 0);
    // Two requests from the write, one for each bracket, and two from the read.
    ASSERT_EQ(seen.size(), 4u);
    for (const ScriptRunState &state : seen) {
        EXPECT_FALSE(state.alertsShown);
        EXPECT_TRUE(state.dialogsSuppressed);
        EXPECT_FALSE(state.interactive);
        EXPECT_EQ(state.progressSuppressed, 1);
    }
    EXPECT_TRUE(CAlert::GetShowAlerts());
    EXPECT_EQ(HostPathText::CountOpenRequests(), 0);
}

} // namespace in_lay_obj_utils_text_path_test
