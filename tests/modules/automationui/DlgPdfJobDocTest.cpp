// The PDF job dialog on the headless host over a copy of the demo database, opened by the jobs
// module's PDF command without a front document: two chosen documents of two project variants
// give one type-11 row each and no collecting (its check box is off); two of one variant, collected,
// give the type-18 row with the document count and its command file, named in each document's row.
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/window/IxWindowManager.h"
#include "app/modules/SelDocData.h"
#include "base/core/container/LBArray2.h"
#include "app/modules/PalSelectDocList.h"
#include "managers/proxies/AutomatMgr.h"
#include "modules/automation/ModAutomatOld.h"
#include "modules/automationui/AutomatJobViews.h"
#include "modules/automationui/DlgPdfJobDoc.h"
#include "modules/automationui/ModAutomatJobs.h"
#include "modules/batch/BatchChooserViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/modules/automationui/AutomatUiSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/KeyList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace dlg_pdf_job_doc_test {

// The demo's variant files 602 (inside, base variant 100), 601 (cover, 100) and 603 (cover's
// second layout, north variant 101), all in pagination 101.
constexpr int32_t kInside = 602, kCover = 601, kSecondLayout = 603, kBase = 100, kNorth = 101, kPagination = 101;

using testsupport::KeyList;

class DlgPdfJobDocTest : public automatuisession::JobsSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        StartModules(Engine::kPdf);
        ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, BatchChooserViewResources());
        AddJobViews();
    }
    // The user's way through the dialog: the documents dropped on the chosen list, the settings
    // page, the job setting "Nightly PDF" (key 1), collecting when asked, OK.
    void Choose(const ZTKeyArr &files, const ZTKeyArr &variants, bool collect, bool &collectEnabled) {
        ui.Step([=, &collectEnabled](IWindow *window) {
            IxWindowManager *windows = IxWindowManager::Get();
            auto *dialog = windows ? dynamic_cast<DlgPdfJobDoc *>(windows->FindWindow(DlgSelectDoc::kWindowId)) : nullptr;
            ASSERT_NE(dialog, nullptr);
            ASSERT_NE(dialog->GetDocumentList(), nullptr);
            ASSERT_EQ(dialog->GetDocumentList()->SetDocuments(files, variants, KeyList({kPagination, kPagination})), 0);
            ASSERT_TRUE(hostsim::user::SelectTab(window, view_select_doc::kRiderId, 1));
            const LBArray2 &settings = dialog->GetParamsTab()->GetJobSettings();
            const int32_t at = settings.FindKey(1);
            ASSERT_GE(at, 0);
            ASSERT_TRUE(hostsim::user::Choose(window, view_pal_pdf_job_params::kSetting, at));
            dialog->UpdateIntoOnePdf();
            collectEnabled = uidialoghost::Enabled(window, view_pal_pdf_job_params::kIntoOnePdf);
            if (collect)
                ASSERT_TRUE(hostsim::user::Click(window, view_pal_pdf_job_params::kIntoOnePdf));
            ASSERT_TRUE(hostsim::user::Click(window, uitesthooks::kOk));
        });
    }
};

TEST_F(DlgPdfJobDocTest, TwoDocumentsOfTwoVariantsGiveOneRowEachWithoutCollecting) {
    bool collectEnabled = true;
    Choose(KeyList({kInside, kSecondLayout}), KeyList({kBase, kNorth}), false, collectEnabled);
    ASSERT_EQ(jobs->CreatePdfJobs(), 0) << log.All();
    EXPECT_FALSE(collectEnabled) << "two variants cannot be collected";
    EXPECT_EQ(Text("SELECT GROUP_CONCAT(aqujsekeyi || '/' || aqulf1i || '/' || aqulf2i || '/' || aqulf3i || '/' || "
                   "aquflgi || '/' || aqutf1c, ' ') FROM (SELECT * FROM aqu WHERE aqujobs = 11 ORDER BY aqulf1i)"),
                   "1/61/100/101/0/EDITOR 1/62/101/101/0/EDITOR");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu WHERE aqujobs = 18"), "0");
}

TEST_F(DlgPdfJobDocTest, CollectedDocumentsOfOneVariantGetTheCollectingRow) {
    bool collectEnabled = false;
    Choose(KeyList({kInside, kCover}), KeyList({kBase, kBase}), true, collectEnabled);
    ASSERT_EQ(jobs->CreatePdfJobs(), 0) << log.All();
    EXPECT_TRUE(collectEnabled);
    const std::string key = Text("SELECT aqukeyi FROM aqu WHERE aqujobs = 18");
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(Text("SELECT aqulf4i || ' ' || aqutf2c FROM aqu WHERE aqujobs = 18"),
              "2 IntoOnePDF_Cmd_" + key + ".txt");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu WHERE aqujobs = 11 AND aqulf4i = " + key +
                   " AND aquflgi = 32 AND aqutf2c = 'IntoOnePDF_Cmd_" + key + ".txt'"),
              "2");
}

// A double click on the cover and the inside pages of the spring flyer brings the files of both
// documents in the main variant to the chosen list, with the variant and folio version the popups
// show.
TEST_F(DlgPdfJobDocTest, ADoubleClickAddsTheFilesOfTheChosenDocuments) {
    std::vector<int32_t> files;
    std::vector<int32_t> variants, folios;
    int32_t shownVariant = -1, shownFolio = -1;
    ui.Step([&](IWindow *window) {
        IxWindowManager *windows = IxWindowManager::Get();
        auto *dialog = windows ? dynamic_cast<DlgPdfJobDoc *>(windows->FindWindow(DlgSelectDoc::kWindowId)) : nullptr;
        ASSERT_NE(dialog, nullptr);
        // What the tree, the popups and the list report: the spring flyer in the base variant,
        // its first folio version, the cover and the inside pages selected.
        dialog->SetTreeSelection(1, 10, 0, 0, 0);
        LBArray2 variantEntries, folioEntries;
        ASSERT_EQ(variantEntries.Add(ZTWString(u"Base"), kBase), 0);
        ASSERT_EQ(variantEntries.Add(ZTWString(u"North"), kNorth), 0);
        dialog->SetVariantEntries(variantEntries, 0);
        ASSERT_EQ(folioEntries.Add(ZTWString(u"Folio"), kPagination), 0);
        dialog->SetPaginationEntries(folioEntries, 0);
        dialog->SetSelectedDocuments(KeyList({1000, 1001}));
        shownVariant = dialog->GetSelectedVariantKey();
        shownFolio = dialog->GetSelectedPaginationKey();
        dialog->OnControlEvent(view_select_doc::kListId, DlgPdfJobDoc::kDoubleClickEvent);
        const PalSelectDocList *list = dialog->GetDocumentList();
        for (int32_t i = 0; i < list->GetItemCount(); ++i) {
            files.push_back(list->GetItemAtRow(i)->dvfkeyi);
            variants.push_back(list->GetItemAtRow(i)->dvfkeyi * 1000 + list->GetItemAtRow(i)->kavkeyi);
            folios.push_back(list->GetItemAtRow(i)->pavkeyi);
        }
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    ASSERT_EQ(jobs->CreatePdfJobs(), 0) << log.All();
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<int32_t>{600, kCover, kInside})) << "both files of the cover's layout variant";
    EXPECT_EQ(shownVariant, kBase);
    EXPECT_EQ(shownFolio, kPagination);
    // The chosen list gives each layout variant its files in their own project variants.
    std::sort(variants.begin(), variants.end());
    EXPECT_EQ(variants, (std::vector<int32_t>{600 * 1000 + kNorth, kCover * 1000 + kBase, kInside * 1000 + kBase}));
    EXPECT_EQ(folios, std::vector<int32_t>(files.size(), shownFolio));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu"), "0") << "Cancel queues nothing";
}

} // namespace dlg_pdf_job_doc_test
