// The schedule's document chooser on the palette flyer's three documents: its one tab page is the
// chosen list, any command waits for a chosen document, and each chosen file comes back as a
// schedule record read from its layout variant, document and workflow object.
#include "modules/documents/DlgSelectDocSchedule.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/DocParamArr.h"
#include "app/core/DlgSelectDocumentMessage.h"
#include "app/modules/PalSelectDocList.h"
#include "app/modules/SelDocData.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/stream/ZTBuffer.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/saiData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "modules/docpalette/OpenDocTreeCtrlData.h"
#include "base/core/object/ZTErrors.h"
#include "modules/batch/BatchChooserViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/modules/docpalette/PaletteAdminSession.h"
#include "tests/support/KeyList.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace dlg_select_doc_schedule_test {

// Drives the document chooser as a user would and checks what it hands back. Each test gives Run a
// step that works on the open dialog; Run queues the step, starts the modal loop, lets the step
// press OK or Cancel, and then copies the dialog's outcome into the fixture. The dialog is a local
// of Run, so whatever a test wants to check about the open dialog has to be captured into its own
// variables inside the step. The record objects end up in the fixture, which deletes them after
// the test.
constexpr int32_t kBase = 24000011, kFlyer = 24000010, kType = 24000001, kCampaign = 24000021;
constexpr int32_t kCoverFile = 24000600, kInsideFile = 24000650, kBackFile = 24000651;

using testsupport::KeyList;

class DlgSelectDocScheduleTest : public PaletteAdminSession {
protected:
    void SetUp() override {
        StartAdminSession(std::string(palettedemo::kVariantType) + palettedemo::kFlyerPageFiles);
        // A failed ASSERT in StartAdminSession leaves only that function, so the failure has to be
        // asked for here before the session is used.
        if (HasFatalFailure())
            return;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, BatchChooserViewResources());
    }
    // The chooser shown; the step works on it and closes it with its button.
    void Run(const std::function<void(DlgSelectDocSchedule &)> &step, WidgetID button) {
        // Built before the step is queued, because the step captures it by reference.
        DlgSelectDocSchedule dialog(&ui.app);
        bool shown = false;
        ui.Step([&](IWindow *window) {
            shownWindow = window;
            // Without the chosen list the step is skipped but the button is still clicked below.
            // The modal loop therefore ends, and the missing list is reported after DoModal
            // instead of inside the loop.
            shown = dialog.GetDocumentList() != nullptr;
            if (shown)
                step(dialog);
            ASSERT_TRUE(hostsim::user::Click(window, button));
        });
        // The queued step runs inside this call; shown and shownWindow are set when it returns.
        ASSERT_EQ(dialog.DoModal(), 0) << log.All();
        ASSERT_TRUE(shown) << "the chosen list is the chooser's page";
        confirmed = dialog.IsConfirmed();
        ASSERT_EQ(dialog.GetResults(results), 0);
    }
    void Choose(DlgSelectDocSchedule &dialog, std::initializer_list<int32_t> files) {
        // AddDocuments takes three parallel arrays, so each file needs one entry in variants and
        // one in folios. Three files give variants {kBase, kBase, kBase} and folios {0, 0, 0}.
        ZTKeyArr variants, folios;
        for (size_t i = 0; i < files.size(); ++i) {
            ASSERT_EQ(variants.Add(kBase), 0);
            ASSERT_EQ(folios.Add(0), 0);
        }
        ASSERT_EQ(dialog.GetDocumentList()->AddDocuments(KeyList(files), variants, folios), 0) << log.All();
    }
    // The file keys come in row order, so a comparison with the result checks the order of the
    // list as well as its content.
    static std::vector<int32_t> ChosenFiles(const DlgSelectDocSchedule &dialog) {
        std::vector<int32_t> files;
        const PalSelectDocList &list = *dialog.GetDocumentList();
        for (int32_t i = 0; i < list.GetItemCount(); ++i)
            files.push_back(list.GetItemAtRow(i)->dvfkeyi);
        return files;
    }
    void TearDown() override {
        // The array holds raw pointers and the fixture owns the records behind them. They are
        // deleted first, and the size then goes to 0 so that no dangling pointer stays in the
        // array.
        for (int32_t i = 0; i < results.GetCount(); ++i)
            delete results.At(i);
        results.SetSize(0);
        PaletteAdminSession::TearDown();
    }
    // Starts at neither 0 nor 1, so a Run that stops early cannot pass for a cancelled or a
    // confirmed dialog.
    int32_t confirmed = -1;
    DocParamArr results;
    // Lets a step look up controls of the open dialog; it is used only while the step runs.
    IWindow *shownWindow = nullptr;
};

TEST_F(DlgSelectDocScheduleTest, EachChosenFileBecomesAScheduleRecordOfItsDocumentAndWorkflow) {
    int32_t mode = -1, title = 0, emptyCount = -1, chosenCount = -1, emptyFill = 0;
    std::vector<bool> allowedEmpty, allowedChosen;
    // The 7 stands beside the two named commands to show that the rule depends on the chosen
    // documents and not on the command.
    const std::vector<int32_t> commands = {DlgSelectDoc::kCommandOk, DlgSelectDoc::kCommandApply, 7};
    ASSERT_NO_FATAL_FAILURE(Run(
        [&](DlgSelectDocSchedule &dialog) {
            mode = dialog.GetMode();
            title = dialog.GetTitleTextId();
            emptyCount = dialog.GetSelectedCount();
            for (int32_t command : commands)
                allowedEmpty.push_back(dialog.IsActionAllowed(command));
            DocParam none;
            // Index 0 does not exist while the list is empty, so the call has to answer with an
            // error code.
            emptyFill = dialog.FillDocParam(0, none, DlgSelectDoc::kCommandOk);
            Choose(dialog, {kCoverFile, kInsideFile, kBackFile});
            chosenCount = dialog.GetSelectedCount();
            for (int32_t command : commands)
                allowedChosen.push_back(dialog.IsActionAllowed(command));
        },
        uitesthooks::kOk));
    EXPECT_EQ(mode, DlgSelectDoc::kModePlain);
    EXPECT_EQ(title, 0x604FD);
    // Nothing chosen: no command is allowed; then the schedule takes any command.
    EXPECT_EQ(emptyCount, 0);
    EXPECT_EQ(allowedEmpty, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(emptyFill, ZTErr::ALLOCERR);
    EXPECT_EQ(chosenCount, 3);
    EXPECT_EQ(allowedChosen, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(confirmed, 1);
    struct Expected {
        int32_t file, layout, document, first, last, plan, state;
    };
    // Listed in the order given to Choose, since the records are compared by index. The inside
    // file, second in the list, has to come back at index 1 with layout 24000201, document
    // 24000101 and pages 4 to 9.
    const std::vector<Expected> expected = {{kCoverFile, 24000200, 24000100, 1, 3, 7100104, 2400},
                                            {kInsideFile, 24000201, 24000101, 4, 9, 7100104, 51},
                                            {kBackFile, 24000202, 24000102, 10, 12, 7100104, 2400}};
    // Has to be fatal: the loop uses the index of a result to read the expected rows.
    ASSERT_EQ(results.GetCount(), static_cast<int32_t>(expected.size()));
    for (int32_t i = 0; i < results.GetCount(); ++i) {
        const DocParam &p = *results.At(i);
        const Expected &e = expected[static_cast<size_t>(i)];
        EXPECT_EQ(p._nAction, DlgSelectDocSchedule::kScheduleAction) << i;
        EXPECT_EQ(p._nDvfKey, e.file) << i;
        EXPECT_EQ(p._nDvaKey, e.layout) << i;
        // The variant is the one Choose passed along with each file.
        EXPECT_EQ(p._nKavKey, kBase) << i;
        EXPECT_EQ(p._nDokKey, e.document) << i;
        EXPECT_EQ(p._nKatKey, kFlyer) << i;
        EXPECT_EQ(p._nFirstPage, e.first) << i;
        EXPECT_EQ(p._nLastPage, e.last) << i;
        EXPECT_EQ(p._nAbpKey, e.plan) << i;
        EXPECT_EQ(p._nWorkflowState, e.state) << i;
    }
}

// Documents dragged back out of the chosen list onto a row of the document list leave it (dropped
// where the list shows no row they stay); documents offered to it (kind 9) are the
// list's own business and change nothing here. Cancel returns nothing.
TEST_F(DlgSelectDocScheduleTest, DocumentsDroppedBackLeaveTheChosenList) {
    std::vector<int32_t> afterOffer, afterEmpty, afterBack;
    int32_t offeredRc = -1;
    ASSERT_NO_FATAL_FAILURE(Run(
        [&](DlgSelectDocSchedule &dialog) {
            Choose(dialog, {kCoverFile, kInsideFile, kBackFile});
            const DlgSelectDocumentMessage offered(DlgSelectDoc::kDragToSelection, KeyList({kInsideFile}),
                                                   KeyList({kBase}), KeyList({0}));
            // Calls the handler directly, without a point or a stream, so only the kind of the
            // message decides what happens.
            offeredRc = dialog.OnDropDocuments(DlgSelectDoc::kDragToSelection, offered);
            afterOffer = ChosenFiles(dialog);
            DlgSelectDocumentMessage back(DlgSelectDoc::kDragFromSelection, KeyList({kInsideFile}), KeyList({kBase}),
                                          KeyList({0}));
            ZTBuffer backData;
            // Drop reads its message from a stream, so the message is written once and both drops
            // below read the same bytes.
            ASSERT_EQ(IxStorageWriter(&backData).Write(back), 0);
            IControlView *documents = hostsim::user::Find(shownWindow, view_select_doc::kListId);
            ASSERT_NE(documents, nullptr);
            const PMRect frame = documents->GetFrame();
            // Both drops use this one point; only the rows listed between them can make their
            // results differ.
            const ZTRealPoint middle{(frame.Left() + frame.Right()) / 2, (frame.Top() + frame.Bottom()) / 2};
            // The document list shows no rows yet: a drop over it lies on none and takes nothing back.
            IxStorageReader onEmpty(&backData);
            dialog.Drop(middle, onEmpty);
            afterEmpty = ChosenFiles(dialog);
            // With the flyer's documents listed the same point lies on a row.
            ZTObjArr path;
            // The path runs from the root down: type, campaign, flyer.
            ASSERT_EQ(path.Add(ktyKeyObj(kType)), 0);
            ASSERT_EQ(path.Add(saiKeyObj(kCampaign)), 0);
            ASSERT_EQ(path.Add(katKeyObj(kFlyer)), 0);
            ASSERT_EQ(dialog.GetTreeControl()->SelectPath(path, nullptr), 1);
            // The selection event is passed in by hand after the path is selected, so that the
            // document list gets its rows before the second drop.
            dialog.OnControlEvent(view_select_doc::kTreeId, DlgSelectDoc::kSelectionChangedEvent);
            // A new reader starts at the beginning of the buffer, however far the first drop has
            // read.
            IxStorageReader onRow(&backData);
            dialog.Drop(middle, onRow);
            afterBack = ChosenFiles(dialog);
        },
        uitesthooks::kCancel));
    EXPECT_EQ(offeredRc, 0);
    EXPECT_EQ(afterOffer, (std::vector<int32_t>{kCoverFile, kInsideFile, kBackFile}));
    EXPECT_EQ(afterEmpty, (std::vector<int32_t>{kCoverFile, kInsideFile, kBackFile})) << "dropped on no row";
    EXPECT_EQ(afterBack, (std::vector<int32_t>{kCoverFile, kBackFile}));
    EXPECT_EQ(confirmed, 0);
    // Two documents were still in the list when Cancel was pressed, so the empty result comes from
    // the cancel and not from an empty list.
    EXPECT_EQ(results.GetCount(), 0);
}

} // namespace dlg_select_doc_schedule_test
