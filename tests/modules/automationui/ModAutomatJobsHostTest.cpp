// The jobs module on a host document that carries the slug of a demo variant file: proof,
// component-area and certificate jobs wait in the pending list until the save submits them, the
// certificate dialog shows who, when and which version and offers "<none>" and the type-17
// settings, and a document without a slug gives nothing.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/aquData.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "managers/proxies/AutomatMgr.h"
#include "modules/automation/ModAutomatOld.h"
#include "modules/automationui/AutomatJobViews.h"
#include "modules/automationui/DlgCertifiedDoc.h"
#include "modules/automationui/ModAutomatJobs.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mod_automat_jobs_host_test {

inline IxModuleManager *g_modules = nullptr;

// The demo's variant file 602 of document variant 61 (document 1001) in project variant 100.
constexpr int32_t kDok = 1001, kDva = 61, kDvf = 602, kKav = 100;

class ModAutomatJobsHostTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        IxSessionData withModules = IxSessionDataSlot.Get();
        withModules.moduleManager = [] { return g_modules; };
        session = std::make_unique<testsupport::ScopedSlot<IxSessionData>>(IxSessionDataSlot, withModules);
        g_modules = &modules;
        ui.app.factory = &factory;
        ui.app.SetLoggedIn(1);
        // The modules register themselves with the manager, which deletes them.
        engine = new ModAutomatOld;
        engine->SetApp(&ui.app);
        engine->GetSettings().PdfGenerationEnabled = 1;
        jobs = new ModAutomatJobs;
        jobs->SetApp(&ui.app);
        Sql("DELETE FROM aqu");
        Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, "
            "jsetf2c, jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (9170, 'Certified print', 17, '', 0, 0, 0, "
            "0, '', '', '', '', 0, '', '')");
        ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, AutomatJobViewResources());
        db = ui.host.NewDocument("slugged");
        ASSERT_NE(db, nullptr);
        DokSlug slug(kDok, kDva, kDvf, kKav, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), slug), 0);
    }
    void TearDown() override {
        if (db)
            ui.host.CloseDocument(db);
        g_modules = nullptr;
        session.reset();
        EditorSession::TearDown();
    }
    IxUIDRef Doc() const { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    std::vector<std::string> Pending() const {
        std::vector<std::string> out;
        const ZTObjArr &list = jobs->GetPendingJobs();
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            const auto *e = static_cast<const aquData *>(list.GetAt(i));
            out.push_back(std::to_string(e->aqujobs) + " " + std::to_string(e->aqujsekeyi) + " " +
                          std::to_string(e->aqulf1i) + " " + std::to_string(e->aqulf2i) + " " +
                          demosession::S(e->aqutf1c) + " " + demosession::S(e->aqutf3c));
        }
        return out;
    }

    uidialoghost::AppDialogHost ui;
    shippedtexts::ShippedMessages labels{3, 30005};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    IxModuleManager modules;
    std::unique_ptr<testsupport::ScopedSlot<IxSessionData>> session;
    ModAutomatOld *engine = nullptr;
    ModAutomatJobs *jobs = nullptr;
    IDataBase *db = nullptr;
};

TEST_F(ModAutomatJobsHostTest, FrontDocumentJobsWaitUntilTheSaveSubmitsThem) {
    ZTKeyArr proofSettings;
    ASSERT_EQ(proofSettings.Add(7), 0);
    ASSERT_EQ(jobs->CreateProofJobs(Doc(), 0, &proofSettings), 0);
    ASSERT_EQ(jobs->CreateComponentAreaJob(Doc()), 0);
    ASSERT_EQ(jobs->CreateComponentAreaJob(Doc()), 0) << "the same entry again";
    ASSERT_EQ(jobs->CreateProofJobs(Doc(), 77, &proofSettings), 0) << "another document variant";
    // The status export names the document and the slug's project variant.
    ASSERT_EQ(jobs->CreateStatusJob(Doc()), 0);
    EXPECT_EQ(Pending(), (std::vector<std::string>{"16 7 61 100 EDITOR ", "10 0 61 100 EDITOR ",
                                                   "16 7 77 100 EDITOR ", "30 0 1001 100 EDITOR "}));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu"), "0") << "nothing before the save";

    ASSERT_EQ(jobs->SubmitJobs(), 0);
    EXPECT_EQ(Pending(), std::vector<std::string>{});
    EXPECT_EQ(Text("SELECT GROUP_CONCAT(aqujobs || ':' || aqulf1i, ' ') FROM (SELECT * FROM aqu ORDER BY aqukeyi)"),
              "16:61 10:61 16:77 30:1001");

    // A document without a slug gives nothing.
    IDataBase *plain = ui.host.NewDocument("plain");
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(jobs->CreateComponentAreaJob(UIDRefToIxUIDRef(UIDRef(plain, plain->GetRootUID()))), 0);
    EXPECT_EQ(jobs->GetPendingJobs().GetCount(), 0);
    ui.host.CloseDocument(plain);
}

TEST_F(ModAutomatJobsHostTest, TheCertificateDialogShowsItsRecordAndItsOkGivesOneCertifiedJob) {
    // Certificates 4 of the variant in this project variant and 8 in another one.
    Sql("INSERT INTO sds (sdskeyi, sdsstakeys, sdsobjkeyi, sdstyps, sdsvarkeyi, sdsnums, sdsbnunamc, sdsctfs, "
        "sdsinfc) VALUES (9156001, 52, 61, 160, 100, 4, 'EDITOR', 1, ''), (9156002, 52, 61, 160, 101, 8, 'EDITOR', 1, "
        "'')");
    LBArray2 settings;
    ASSERT_EQ(jobs->GetJobSettings(17, settings), 0);
    const int32_t ours = settings.FindKey(9170);
    ASSERT_GE(ours, 0);
    std::u16string author, version;
    ui.Step([&](IWindow *window) {
        author = hostsim::user::ShownText(window, DlgCertifiedDoc::kAuthor);
        version = hostsim::user::ShownText(window, DlgCertifiedDoc::kVersion);
        ASSERT_TRUE(hostsim::user::Type(window, DlgCertifiedDoc::kComment, u"For the printer"));
        // "<none>" comes first.
        ASSERT_TRUE(hostsim::user::Choose(window, DlgCertifiedDoc::kSettings, ours + 1));
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    ASSERT_EQ(jobs->CreateCertifiedDocJob(Doc(), 1, nullptr), 0) << log.All();
    EXPECT_EQ(author, u"EDITOR");
    EXPECT_EQ(version, u"5") << "after the fourth certificate of the variant in this project variant";
    EXPECT_EQ(Pending(), (std::vector<std::string>{"17 9170 61 100 EDITOR For the printer"}));

    // "<none>", selected at first, gives the setting 0.
    ui.Step([&](IWindow *window) { uidialoghost::Click(window, uitesthooks::kOk); });
    ASSERT_EQ(jobs->CreateCertifiedDocJob(Doc(), 1, nullptr), 0);
    EXPECT_EQ(Pending(), (std::vector<std::string>{"17 9170 61 100 EDITOR For the printer", "17 0 61 100 EDITOR "}));

    // Cancel decides nothing.
    ui.Step([&](IWindow *window) { uidialoghost::Click(window, uitesthooks::kCancel); });
    ASSERT_EQ(jobs->CreateCertifiedDocJob(Doc(), 1, nullptr), 0);
    EXPECT_EQ(jobs->GetPendingJobs().GetCount(), 2);
}

} // namespace mod_automat_jobs_host_test
