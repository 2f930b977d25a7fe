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
#include "ix/window/IxWindowManager.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/impl/IWorkflowObjectMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/WorkflowObject.h"
#include "managers/values/WorkflowObjectSelector.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "datamodel/wobData.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/Document.h"
#include "datamodel/dvfData.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "tests/support/TempFolder.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/CreateObjectMgr.h"
#include "modules/automation/ModAutomatOld.h"
#include "modules/automationui/AutomatJobViews.h"
#include "modules/automationui/DlgCertifiedDoc.h"
#include "modules/automationui/DlgElementJobs.h"
#include "modules/automationui/ModAutomatJobs.h"
#include "modules/batch/BatchChooserViews.h"
#include "app/ui/DlgSelect.h"
#include "ix/core/IxUtils.h"
#include "ix/core/IxUtilsHost.h"
#include "modules/docpalette/DlgSelectDoc.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/modules/automationui/AutomatUiSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace mod_automat_jobs_host_test {

// The demo's variant file 602 of document variant 61 (document 1001) in project variant 100.
constexpr int32_t kDok = 1001, kDva = 61, kDvf = 602, kKav = 100;

class ModAutomatJobsHostTest : public automatuisession::JobsSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        StartModules(Engine::kPdf);
        Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, "
            "jsetf2c, jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (9170, 'Certified print', 17, '', 0, 0, 0, "
            "0, '', '', '', '', 0, '', '')");
        ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
        AddJobViews();
        db = ui.host.NewDocument("slugged");
        ASSERT_NE(db, nullptr);
        DokSlug slug(kDok, kDva, kDvf, kKav, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), slug), 0);
    }
    void TearDown() override {
        if (db)
            ui.host.CloseDocument(db);
        JobsSession::TearDown();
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

    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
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
    EXPECT_EQ(Pending(), (std::vector<std::string>{"16 7 61 100 EDITOR ", "10 0 61 100 EDITOR ", "16 7 77 100 EDITOR ",
                                                   "30 0 1001 100 EDITOR "}));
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

// The page variant of a component-area or output entry is the loaded document's own pagination,
// not the one its project variant names (the document may have been opened in another).
TEST_F(ModAutomatJobsHostTest, DocumentEntriesTakeTheDocumentsOwnPageVariant) {
    Sql("UPDATE kav SET kavpavkeyi = 7 WHERE kavkeyi = 100");
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kDvf)), 0);
    Document *document = DocumentMgr(factory).FindDocument(dvfKeyObj(kDvf));
    ASSERT_NE(document, nullptr);
    document->SetPaginationKey(pavKeyObj(44));
    ASSERT_EQ(jobs->CreateComponentAreaJob(Doc()), 0);
    ASSERT_EQ(jobs->CreateDocumentJob(Doc(), 9170, 11), 0);
    const ZTObjArr &list = jobs->GetPendingJobs();
    ASSERT_EQ(list.GetCount(), 2);
    for (int32_t i = 0; i < list.GetCount(); ++i)
        EXPECT_EQ(static_cast<const aquData *>(list.GetAt(i))->aqulf3i, 44) << i;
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
        author = hostsim::user::ShownText(window, view_certified_doc::kAuthor);
        version = hostsim::user::ShownText(window, view_certified_doc::kVersion);
        ASSERT_TRUE(hostsim::user::Type(window, view_certified_doc::kComment, u"For the printer"));
        // "<none>" comes first.
        ASSERT_TRUE(hostsim::user::Choose(window, view_certified_doc::kSettings, ours + 1));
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

// Jobs for the elements of project variant 100 on the document's pages 3 to 6. Rose text (3001 of
// variant 100) and Rose price tag (3002, stored without variant) are made texts here; the price
// tag is placed in the layout, so Roses alone has a layout of its own.
TEST_F(ModAutomatJobsHostTest, TheElementJobsDialogGivesLayoutAndTextBannerRows) {
    Sql("UPDATE kom SET komtyps = 1, komlf1i = 5 WHERE komkeyi = 3001 AND komkavkeyi = 100");
    Sql("UPDATE kom SET komtyps = 1, komlf1i = 6 WHERE komkeyi = 3002");
    // The document's model and the rows its load caches: three elements of the variant with Roses'
    // three components.
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kDvf)), 0) << log.All();
    ZTObjArr rows;
    for (int32_t element : {2001, 2002, 2003}) {
        proData row;
        ASSERT_EQ(ClientProMgr(factory).LoadByKey(proKeyObj(element, kKav), row), 0) << log.All();
        ASSERT_EQ(rows.Add(row), 0);
    }
    for (const auto &[component, variant] : {std::pair{3001, kKav}, std::pair{3002, 0}, std::pair{3003, kKav}}) {
        komData row;
        ASSERT_EQ(ClientKomMgr(factory).LoadByKey(komKeyObj(component, variant), row, 0), 0) << log.All();
        ASSERT_EQ(rows.Add(row), 0);
    }
    ASSERT_EQ(CreateObjectMgr(factory, objectlifecycle::kCreateDocument).CreateObjects(rows, 0), 0) << log.All();
    // The user's window settings, where the dialog keeps its variant and kind.
    testsupport::TempFolder folder{"vesk-element-jobs"};
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/ZI6.ini").c_str());
    UiIniConfig settings(ini);
    uitesthooks::SettingsInUse() = &settings;
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    auto dialogOf = [] {
        IxWindowManager *windows = IxWindowManager::Get();
        return windows ? dynamic_cast<DlgElementJobs *>(windows->FindWindow(DlgElementJobs::kWindowId)) : nullptr;
    };
    std::vector<int32_t> layoutKeys, textKeys, textChoices;
    int32_t variantKeys = 0;
    bool createOn = false, textsOffForLayout = false;
    ui.Step([&](IWindow *window) {
        DlgElementJobs *dialog = dialogOf();
        ASSERT_NE(dialog, nullptr);
        variantKeys = dialog->GetVariants().GetCount() > 0 ? dialog->GetVariants().GetKeyAt(0) : -1;
        for (int32_t i = 0; i < dialog->GetLayoutElements().GetCount(); ++i)
            layoutKeys.push_back(dialog->GetLayoutElements().GetKeyAt(i));
        for (int32_t i = 0; i < dialog->GetTextElements().GetCount(); ++i)
            textKeys.push_back(dialog->GetTextElements().GetKeyAt(i));
        // "Layout of element" by default: Roses with Remove prices.
        createOn = uidialoghost::Enabled(window, view_element_jobs::kCreateJob);
        textsOffForLayout = !uidialoghost::Enabled(window, view_element_jobs::kTexts);
        ASSERT_TRUE(uidialoghost::Click(window, view_element_jobs::kRemovePrices));
        ASSERT_TRUE(uidialoghost::Click(window, view_element_jobs::kCreateJob));
        ASSERT_TRUE(uidialoghost::Click(window, view_element_jobs::kRemovePrices));
        // The text banners of Roses: all of them, then each text.
        ASSERT_TRUE(uidialoghost::Click(window, view_element_jobs::kTextBanner));
        const int32_t roses = dialog->GetTextElements().FindKey(2001);
        ASSERT_GE(roses, 0);
        ASSERT_TRUE(hostsim::user::Choose(window, view_element_jobs::kTextElements, roses));
        for (int32_t i = 0; i < dialog->GetTexts().GetCount(); ++i)
            textChoices.push_back(dialog->GetTexts().GetKeyAt(i));
        ASSERT_TRUE(uidialoghost::Click(window, view_element_jobs::kCreateJob));
        for (int32_t i = 1; i < dialog->GetTexts().GetCount(); ++i) {
            ASSERT_TRUE(hostsim::user::Choose(window, view_element_jobs::kTexts, i));
            ASSERT_TRUE(uidialoghost::Click(window, view_element_jobs::kCreateJob));
        }
        // OK makes one more row of the current choice.
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    ASSERT_EQ(jobs->CreateElementJobs(), 0) << log.All();
    EXPECT_EQ(variantKeys, kKav) << "the document's project variant first";
    EXPECT_EQ(layoutKeys, std::vector<int32_t>{2001}) << "only Roses has a component placed in its layout";
    EXPECT_TRUE(createOn);
    EXPECT_TRUE(textsOffForLayout);
    EXPECT_NE(std::find(textKeys.begin(), textKeys.end(), 2002), textKeys.end()) << "every element for the texts";
    EXPECT_EQ(std::find(textKeys.begin(), textKeys.end(), 1), textKeys.end());
    // "<all>", then Rose price tag and Rose text by name.
    EXPECT_EQ(textChoices, (std::vector<int32_t>{0, 3002, 3001}));
    EXPECT_EQ(Text("SELECT GROUP_CONCAT(aqujobs || ':' || aqulf1i || ':' || aqulf2i || ':' || aqulf3i || ':' || "
                   "aquflgi || ':' || aqutf1c || ':' || aqutf2c, ' | ') FROM (SELECT * FROM aqu ORDER BY aqukeyi)"),
              "3:2001:100:0:1:EDITOR:Roses_2001_ | 4:0:100:2001:0:EDITOR:Roses_2001_All texts | "
              "4:3002:0:100:0:EDITOR:Roses_2001_Rose price tag | 4:3001:100:100:0:EDITOR:Roses_2001_Rose text | "
              "4:3001:100:100:0:EDITOR:Roses_2001_Rose text")
        << "the price tag is found without variant; OK adds the last choice again";

    ini.m_section = ZTString("DlgElementJobs");
    ZTString remembered;
    ASSERT_NE(ini.GetString("CatVar", remembered, ""), 0);
    EXPECT_EQ(std::string(remembered.GetText()), "100");
    ASSERT_NE(ini.GetString("JobType", remembered, ""), 0);
    EXPECT_EQ(std::string(remembered.GetText()), "4");

    // The dialog comes back with the text banner; Cancel drops what was created.
    bool bannerAgain = false;
    ui.Step([&](IWindow *window) {
        DlgElementJobs *dialog = dialogOf();
        ASSERT_NE(dialog, nullptr);
        bannerAgain = uidialoghost::Enabled(window, view_element_jobs::kTexts) &&
                      !uidialoghost::Enabled(window, view_element_jobs::kLayoutElements);
        ASSERT_TRUE(uidialoghost::Click(window, view_element_jobs::kCreateJob));
        EXPECT_EQ(dialog->jobs.GetCount(), 1);
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    ASSERT_EQ(jobs->CreateElementJobs(), 0);
    uitesthooks::SettingsInUse() = nullptr;
    EXPECT_TRUE(bannerAgain);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu"), "5");
}

// The workflow objects the object model holds; the server takes every status set.
class HeldWorkflows : public opendocuments::StoreWorkflowMgr {
public:
    using StoreWorkflowMgr::StoreWorkflowMgr;
    int32_t SetStatus(const wobKeyObj &, const staKeyObj &) override { return 0; }
};

// The statuses the document passed since it was opened queue their jobs, the one before the
// current status first, back to the opening one; a way back or no change queues nothing.
TEST_F(ModAutomatJobsHostTest, TheStatusesPassedSinceTheOpenQueueTheirJobs) {
    // The document in the three-status plan (Drafted, Proofed, Printed), opened as drafted; the
    // PDF and preview settings belong to Proofed, the e-proof to Drafted and the PostScript to
    // Printed, where the document goes.
    Sql("UPDATE wob SET wobabpkeyi = 8600501, wobstakeys = 8601 WHERE wobkeyi = 71");
    ZTUnknown *model = factory->GetManager(4763);
    ASSERT_NE(model, nullptr);
    model->Release();
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IWorkflowObjectMgr::kInterfaceId, new HeldWorkflows(model)), 0);
    Sql("INSERT INTO sjz (sjzstakeys, sjzjsekeyi) VALUES (8602, 15300201), (8602, 15300204), (8601, 15300205), "
        "(8603, 15300208)");
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kDvf)), 0) << log.All();
    // The workflow object, as an open of the document holds it.
    wobData workflow;
    ASSERT_EQ(ClientWobMgr(factory).LoadByObject(kDok, kKav, 150, workflow), 0) << log.All();
    ZTObjArr workflowRows;
    ASSERT_EQ(workflowRows.Add(workflow), 0);
    ASSERT_EQ(CreateObjectMgr(factory, objectlifecycle::kCreateDocument).CreateObjects(workflowRows, 0), 0)
        << log.All();
    const Document *loaded = DocumentMgr(factory).FindDocument(dvfKeyObj(kDvf));
    ASSERT_NE(loaded, nullptr);
    const std::string pages = std::to_string(loaded->GetPaginationKey().pavkeyi);
    const auto queued = [this] {
        return Text("SELECT GROUP_CONCAT(aqujobs || ':' || aqujsekeyi || ':' || aqulf1i || ':' || aqulf2i || ':' || "
                    "aqulf3i, ' ') FROM (SELECT * FROM aqu ORDER BY aqukeyi)");
    };
    ASSERT_EQ(jobs->CreateWorkflowJobs(kDvf, 1), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu"), "0") << "the status has not changed";

    ASSERT_EQ(DocumentMgr(factory).SetWorkflowStatus(dvfKeyObj(kDvf), 8603), 0) << log.All();
    ASSERT_EQ(jobs->CreateWorkflowJobs(kDvf, 1), 0) << log.All();
    EXPECT_EQ(queued(), "11:15300201:61:100:" + pages + " 12:15300204:61:100:" + pages + " 16:15300205:61:100:0")
        << "Proofed before Drafted; nothing of Printed";

    // Without previews the preview job is left out.
    Sql("DELETE FROM aqu");
    ASSERT_EQ(jobs->CreateWorkflowJobs(kDvf, 0), 0);
    EXPECT_EQ(queued(), "11:15300201:61:100:" + pages + " 16:15300205:61:100:0");

    // An opening status outside the plan counts from its first status.
    Sql("DELETE FROM aqu");
    CatalogDocument *variant = loaded->GetCatalogDocument();
    ASSERT_NE(variant, nullptr);
    variant->SetLoadedStatus(52);
    ASSERT_EQ(jobs->CreateWorkflowJobs(kDvf, 0), 0);
    EXPECT_EQ(queued(), "11:15300201:61:100:" + pages + " 16:15300205:61:100:0");

    // Back from Printed to Drafted, and a file no document holds: nothing.
    Sql("DELETE FROM aqu");
    variant->SetLoadedStatus(8603);
    ASSERT_EQ(DocumentMgr(factory).SetWorkflowStatus(dvfKeyObj(kDvf), 8601), 0);
    ASSERT_EQ(jobs->CreateWorkflowJobs(kDvf, 1), 0);
    ASSERT_EQ(jobs->CreateWorkflowJobs(999999, 1), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu"), "0");
}

// With a database document in front, "Request PDF documents..." offers the PDF settings for it;
// Control or Alt held, in either code the host may report, opens the dialog of chosen documents
// instead. Shift alone does not. Both are left with Cancel: nothing is queued.
TEST_F(ModAutomatJobsHostTest, ControlOrAltOpensTheDialogOfChosenDocumentsInPlaceOfTheFrontOne) {
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, BatchChooserViewResources());
    static int16_t s_keys = 0;
    IxUtilsHost keys;
    keys.getModifierKeys = [] { return s_keys; };
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, keys};
    const struct {
        int16_t keys;
        bool chosenDocuments;
    } cases[] = {{0, false}, {0x10, false}, {0x20, true}, {0x40, true}, {0x08, true}, {0x04, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        s_keys = c.keys;
        int32_t shown = 0;
        ui.Step([&shown](IWindow *window) {
            IxWindowManager *windows = IxWindowManager::Get();
            if (windows && windows->FindWindow(DlgSelectDoc::kWindowId))
                shown = DlgSelectDoc::kWindowId;
            else if (windows && windows->FindWindow(DlgSelect::kWindowId))
                shown = DlgSelect::kWindowId;
            uidialoghost::Click(window, uitesthooks::kCancel);
        });
        ASSERT_EQ(jobs->CreatePdfJobs(), 0) << log.All();
        EXPECT_EQ(shown, c.chosenDocuments ? DlgSelectDoc::kWindowId : DlgSelect::kWindowId);
    }
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu"), "0");
}

} // namespace mod_automat_jobs_host_test
