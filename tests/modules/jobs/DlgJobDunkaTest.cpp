// The customer edition's job view over the edition's jobs of the demo database: the general tab
// of every job, the document tab of a document job with "???" where a row is missing, an empty
// document tab for a symbol order job; and the list model on the same jobs.
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCVarData2.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "managers/objects/DunkaJobInfo.h"
#include "managers/objects/DunkaLvaJobInfo.h"
#include "managers/proxies/ClientDunkaVLMgr.h"
#include "modules/jobs/DlgJobDunka.h"
#include "modules/jobs/JobDialogViews.h"
#include "modules/jobs/JobListBoxDataDunka.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/domain/DunkaSession.h"
#include "tests/modules/jobs/JobTexts.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace dlg_job_dunka_test {

using testsupport::Narrow;
using M = JobListBoxDataDunka;
using Rows = std::vector<std::pair<std::string, std::string>>;

constexpr int32_t kGardenPrint = 15400130;
constexpr int32_t kGardenJob = 15400400, kRedSunJob = 15400410, kBlueSunJob = 15400411;

Rows RowsOf(MCVarData2 *model) {
    Rows out;
    for (int32_t i = 0; model && i < model->GetRowCount(); ++i) {
        const int32_t key = model->GetRowKey(i);
        out.emplace_back(Narrow(model->GetCellText(PalJobDunkaTab::kPropertyColumn, key)),
                         Narrow(model->GetCellText(PalJobDunkaTab::kValueColumn, key)));
    }
    return out;
}

class DlgJobDunkaTest : public dunkasession::DunkaSession {
protected:
    void SetUp() override {
        DunkaSession::SetUp();
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, JobDialogViewResources());
        // The sales lines are cached at login.
        ASSERT_EQ(ClientDunkaVLMgr(factory).LoadAll(0), 0) << log.All();
        ZTObjArr catalogs;
        ASSERT_EQ(catalogs.Add(katKeyObj(kGardenPrint)), 0);
        ASSERT_EQ(model.DefineColumns(), 0);
        ASSERT_EQ(model.Load(ktyKeyObj(dunkasession::kShelves), catalogs, M::kAllJobs, M::kByWeek), 0) << log.All();
    }
    // The tabs as the dialog shows them for the job, and the hidden configuration text.
    void View(const DunkaJobInfo *job, Rows &general, Rows &document, std::string &configuration) {
        DlgJobDunka dialog(&ui.app);
        ui.Step([&](IWindow *window) {
            general = RowsOf(dialog.GetGeneral() ? dialog.GetGeneral()->GetModel() : nullptr);
            document = RowsOf(dialog.GetDocument() ? dialog.GetDocument()->GetModel() : nullptr);
            configuration = dialog.GetDocument() ? Narrow(dialog.GetDocument()->GetConfigurationText()) : "";
            EXPECT_TRUE(uidialoghost::Shown(window, uitesthooks::kOk));
            uidialoghost::Click(window, uitesthooks::kOk);
        });
        dialog.SetJob(job);
        ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    }
    uidialoghost::AppDialogHost ui;
    jobtests::JobTexts texts;
    M model{&ui.app};
};

TEST_F(DlgJobDunkaTest, TheListOrdersTheDemoJobsAndNamesTheirDocumentStatus) {
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < model.GetRowCount(); ++i)
        rows.push_back(model.GetRowKey(i));
    // The open document job first, then the open symbol order jobs by id; done jobs are not listed.
    EXPECT_EQ(rows, (std::vector<int32_t>{kGardenJob, kRedSunJob, kBlueSunJob}));
    EXPECT_EQ(Narrow(model.GetCellText(M::kDocumentStatus, kGardenJob)), "Dunka layout");
    EXPECT_EQ(Narrow(model.GetCellText(M::kProject, kGardenJob)), "Garden print");
    EXPECT_EQ(Narrow(model.GetCellText(M::kVariant, kGardenJob)), "North");
    EXPECT_EQ(Narrow(model.GetCellText(M::kCoding, kGardenJob)), "first");
    EXPECT_EQ(Narrow(model.GetCellText(M::kUser, kGardenJob)), "EDITOR");
    EXPECT_EQ(Narrow(model.GetCellText(M::kKind, kRedSunJob)), "SYM");
}

TEST_F(DlgJobDunkaTest, TheViewShowsTheJobAndItsDocumentWithUnknownRowsMarked) {
    const DunkaJobInfo *garden = model.GetJob(kGardenJob);
    ASSERT_NE(garden, nullptr);
    Rows general, document;
    std::string configuration;
    View(garden, general, document, configuration);
    ASSERT_EQ(general.size(), 8u);
    EXPECT_EQ(general[0], (std::pair<std::string, std::string>{"ID", std::to_string(kGardenJob)}));
    EXPECT_EQ(general[1].second, "Check garden");
    EXPECT_EQ(general[3].second, "EDITOR");
    EXPECT_EQ(general[4], (std::pair<std::string, std::string>{"Status", "New"}));
    EXPECT_EQ(general[7].second, "") << "not completed";
    // The demo has neither the working plan nor the template of the document: "???".
    ASSERT_EQ(document.size(), 12u);
    EXPECT_EQ(Rows(document.begin(), document.begin() + 11), (Rows{{"ID", "15400200"},
                              {"Project", "Garden print"},
                              {"Variant", "North"},
                              {"Page", "3 - 6"},
                              {"Version", "4"},
                              {"Working plan", "???"},
                              {"Workflow status", "Dunka layout"},
                              {"Asset order status", Narrow(model.GetCellText(M::kAssetOrder, kGardenJob))},
                              {"Template", "???"},
                              {"User", "EDITOR"},
                              {"Last user", "ADMIN"}}));
    EXPECT_EQ(document[11].first, "Last modified");
    EXPECT_FALSE(document[11].second.empty());
    EXPECT_EQ(configuration, "first");

    // A symbol order job has no document; a state the list does not know reads "???".
    const auto *sun = static_cast<const DunkaLvaJobInfo *>(model.GetJob(kRedSunJob));
    ASSERT_NE(sun, nullptr);
    DunkaLvaJobInfo unknown(*sun);
    unknown.Job().aufstas = 0;
    View(&unknown, general, document, configuration);
    ASSERT_EQ(general.size(), 8u);
    EXPECT_EQ(general[4].second, "???");
    EXPECT_TRUE(document.empty());
}

} // namespace dlg_job_dunka_test
