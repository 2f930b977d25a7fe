// The download offer for ordinary documents on a headless host document saved into a temporary
// folder: switched on by the central configuration, asked only for a document of its own that
// holds database images, the linked files copied into "<name>_links", the image slugs taken
// off, the document remembered for the export module's idle save, and saved on a close.
#include "modules/documents/NonVeskDocumentMsgEventReceiver.h"

#include "app/contracts/BatchProp.h"
#include "app/contracts/DocParam.h"
#include "app/contracts/IModExport.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/UIDMessage.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxBoxScanerHost.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayObjUtilsHost.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxSlugUtilsHost.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/export/ModExport.h"
#include "modules/pictures/ModPict.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/modules/export/ExportTestTexts.h"
#include "tests/modules/export/ExportRunHostDouble.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ExportModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace non_vesk_document_receiver_test {

std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out.push_back(static_cast<char>(text.GetAt(i)));
    return out;
}

std::vector<std::string> g_asked;
int32_t g_answer = IxAlertNo;
int32_t Ask(const ZTWString &text, const ZTWString &, int16_t buttons, int16_t, int16_t) {
    g_asked.push_back(Narrow(text) + (buttons == (IxAlertYes | IxAlertNo) ? " [Yes No]" : ""));
    return g_answer;
}

// The export module as far as the receiver asks it: the idle step it is given.
class ExportSteps : public ModVeskLayoutBase, public testsupport::ExportModuleDouble {
public:
    ExportSteps() : ModVeskLayoutBase(1016) {}
    void SetStep(int32_t step) override { steps.push_back(step); }
    std::vector<int32_t> steps;
};

class NonVeskDocumentReceiverTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(texts.loaded, 0);
        ASSERT_TRUE(folder.Ok());
        g_asked.clear();
        g_answer = IxAlertNo;
        app = std::make_unique<modtest::FactoryApp>(factory);
        pictures = std::make_unique<ModPict>();
        exporter = std::make_unique<ExportSteps>();
        receiver = std::make_unique<NonVeskDocumentMsgEventReceiver>(app.get());
        doc = host.driver.NewDocument("Catalog");
        ASSERT_NE(doc, nullptr);
        layer = host.driver.LayerOf(doc);
    }
    void TearDown() override {
        receiver.reset();
        exporter.reset();
        pictures.reset();
        if (doc && host.driver.IsOpen(doc))
            host.driver.CloseDocument(doc);
        EditorSession::TearDown();
    }
    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    void SwitchOn(const char *value) {
        Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', "
                        "'DownloadHiResForNonVesk', '") + value + "');");
        ClientCentralConfigMgr(factory).Clear();
        receiver->Configure();
    }
    // A frame holding the asset's image slug, and one with a linked file of its own.
    UID DatabaseImage(double left, int32_t asset) {
        const UID frame = host.driver.Frame(doc, layer, PMRect(left, 0, left + 50, 50));
        IxBldSlug slug(asset);
        EXPECT_EQ(IxSlugUtils::SetSlug(H(frame), slug), 0);
        return frame;
    }
    UID LinkedImage(double left) {
        const UID frame = host.driver.Frame(doc, layer, PMRect(left, 100, left + 50, 150));
        const std::string file = folder.Local("box.eps");
        std::ofstream(file) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 40 40\n";
        std::string why;
        EXPECT_NE(hostsim::HostImages::MakeContent(doc, file, frame, why), kInvalidUID) << why;
        return frame;
    }
    int32_t Send(int32_t id) { return Send(id, Doc()); }
    int32_t Send(int32_t id, const IxUIDRef &document) {
        UIDMessage message(id, document);
        EXPECT_EQ(message.Write(), 0);
        IxStorageReader reader(&message.GetBuffer());
        return receiver->OnMessage(id, reader);
    }
    bool HasImageSlug(UID frame) const {
        IxBldSlug slug;
        return IxSlugUtils::GetSlug(H(frame), slug) == 1 && slug.GetImageKey() != 0;
    }

    shippedtexts::ShippedMessages texts{3, 30034};
    hosttest::SessionSlots session;
    storagetest::StorageHost host;
    testsupport::TempFolder folder{"vesk-foreign-document"};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &Ask};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    std::unique_ptr<modtest::FactoryApp> app;
    std::unique_ptr<ModPict> pictures;
    std::unique_ptr<ExportSteps> exporter;
    std::unique_ptr<NonVeskDocumentMsgEventReceiver> receiver;
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
};

// Switched on by the central configuration only; off again at logout.
TEST_F(NonVeskDocumentReceiverTest, TheCentralSwitchSubscribesTheThreeMessagesAndLogoutDropsThem) {
    receiver->Configure();
    EXPECT_FALSE(receiver->IsSubscribed(4)) << "the switch is off by default";
    SwitchOn("1");
    for (const int32_t id : {4, 6, 7})
        EXPECT_TRUE(receiver->IsSubscribed(id)) << id;
    receiver->Disable();
    for (const int32_t id : {4, 6, 7})
        EXPECT_FALSE(receiver->IsSubscribed(id)) << id;
}

// Saved (4) or saved under a new name (6) with Yes: the question names the document; its linked
// file is copied into Catalog_links beside it, the database image's slug goes, the document is
// remembered and the export module is told to save it on idle; a close saves it.
TEST_F(NonVeskDocumentReceiverTest, YesCopiesIntoTheLinksFolderCutsTheSlugsAndTheCloseSavesTheDocument) {
    for (const int32_t message : {4, 6}) {
        SCOPED_TRACE(message);
        const UID asset = DatabaseImage(0, 4000), linked = LinkedImage(100);
        const std::string file = folder.Local("Catalog-" + std::to_string(message) + ".indd");
        ASSERT_TRUE(host.driver.SaveAs(doc, file));
        g_asked.clear();
        g_answer = IxAlertYes;
        exporter->steps.clear();
        EXPECT_EQ(Send(message), 0);
        ASSERT_EQ(g_asked.size(), 1u);
        // The host's name between the two texts, with the blank the question puts after it.
        EXPECT_EQ(g_asked[0], "The document Catalog  has been saved. Do you want to download the assets and like to "
                              "remove the links to the VESK asset database? [Yes No]");
        const std::string links = folder.Local("Catalog-" + std::to_string(message) + "_links");
        EXPECT_TRUE(std::filesystem::is_directory(links));
        EXPECT_TRUE(std::filesystem::exists(links + "/box.eps")) << "the linked file copied";
        EXPECT_FALSE(HasImageSlug(asset)) << "the frame no longer names a database image";
        EXPECT_EQ(receiver->GetRememberedCount(), 1);
        EXPECT_EQ(exporter->steps, std::vector<int32_t>{4});
        EXPECT_TRUE(host.driver.IsModified(doc));
        // The close of any document saves every remembered one still open.
        EXPECT_EQ(Send(7), 0);
        EXPECT_EQ(receiver->GetRememberedCount(), 0);
        EXPECT_FALSE(host.driver.IsModified(doc)) << "saved";
        ASSERT_TRUE(host.driver.Delete(doc, {asset, linked}));
    }
}

// Never asked: a database document, a template document, a document without database images;
// No leaves the document as it was; a file gone since the save ends the handling with "File not found.".
TEST_F(NonVeskDocumentReceiverTest, OnlyAnOrdinaryDocumentWithDatabaseImagesIsAskedAndNoChangesNothing) {
    const UID linked = LinkedImage(100);
    const std::string file = folder.Local("Catalog.indd");
    ASSERT_TRUE(host.driver.SaveAs(doc, file));
    g_answer = IxAlertYes;
    EXPECT_EQ(Send(4), 0);
    EXPECT_TRUE(g_asked.empty()) << "no database image";

    const UID asset = DatabaseImage(0, 4000);
    struct Case {
        const char *what;
        bool database, templateDocument;
    } const cases[] = {{"database document", true, false}, {"template document", false, true}};
    for (const Case &c : cases) {
        DokSlug database(10801000, 10801100, 10801200, 10800200, 1);
        VgbSlug templateSlug(16500050, 1, 1);
        if (c.database)
            ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), database), 0);
        if (c.templateDocument)
            ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), templateSlug), 0);
        EXPECT_EQ(Send(4), 0);
        EXPECT_TRUE(g_asked.empty()) << c.what;
        DokSlug noDatabase;
        VgbSlug noTemplate;
        ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), noDatabase), 0);
        ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), noTemplate), 0);
    }

    g_answer = IxAlertNo;
    EXPECT_EQ(Send(6), 0);
    EXPECT_EQ(g_asked.size(), 1u);
    EXPECT_TRUE(HasImageSlug(asset));
    EXPECT_FALSE(std::filesystem::exists(folder.Local("Catalog_links")));
    EXPECT_EQ(receiver->GetRememberedCount(), 0);
    EXPECT_TRUE(exporter->steps.empty());

    std::filesystem::remove(file);
    g_answer = IxAlertYes;
    EXPECT_EQ(Send(4), ZTErr::FILE_NOTFOUND);
    EXPECT_TRUE(HasImageSlug(asset));
    EXPECT_EQ(receiver->GetRememberedCount(), 0);
    (void)linked;
}

// Logout forgets the remembered documents unsaved; a close of any document saves every remembered
// one still open, not only its own.
TEST_F(NonVeskDocumentReceiverTest, LogoutForgetsTheRememberedDocumentsAndAnyCloseSavesThemAll) {
    IDataBase *second = host.driver.NewDocument("Second");
    ASSERT_NE(second, nullptr);
    const UID secondFrame = host.driver.Frame(second, host.driver.LayerOf(second), PMRect(0, 0, 50, 50));
    IxBldSlug slug(4001);
    ASSERT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(second, secondFrame)), slug), 0);
    DatabaseImage(0, 4000);
    ASSERT_TRUE(host.driver.SaveAs(doc, folder.Local("Catalog.indd")));
    ASSERT_TRUE(host.driver.SaveAs(second, folder.Local("Second.indd")));
    const IxUIDRef secondDoc = UIDRefToIxUIDRef(UIDRef(second, second->GetRootUID()));
    g_answer = IxAlertYes;
    const auto rememberBoth = [&] {
        for (const IxUIDRef &each : {Doc(), secondDoc})
            EXPECT_EQ(Send(4, each), 0);
        // Saved again by the user, so that each counts as changed once more.
        IxDocUtils::SetModified(Doc(), 1);
        IxDocUtils::SetModified(secondDoc, 1);
    };
    rememberBoth();
    ASSERT_EQ(receiver->GetRememberedCount(), 2);
    receiver->Disable();
    EXPECT_EQ(receiver->GetRememberedCount(), 0);
    EXPECT_TRUE(host.driver.IsModified(doc) && host.driver.IsModified(second)) << "nothing saved";

    // The download took the slugs off: both documents get a database image again.
    IxBldSlug again(4001);
    ASSERT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(second, secondFrame)), again), 0);
    DatabaseImage(100, 4000);
    rememberBoth();
    ASSERT_EQ(receiver->GetRememberedCount(), 2);
    EXPECT_EQ(Send(7, secondDoc), 0);
    EXPECT_EQ(receiver->GetRememberedCount(), 0);
    EXPECT_FALSE(host.driver.IsModified(doc)) << "saved though another document closed";
    EXPECT_FALSE(host.driver.IsModified(second));
    host.driver.CloseDocument(second);
}

// The export module with its own receiver: a document whose ties were cut while a run exports
// is not saved by the module's idle steps and the run goes on to its end; the next close of a
// document saves it.
TEST_F(NonVeskDocumentReceiverTest, TheExportModuleLeavesRememberedDocumentsAloneWhileARunExports) {
    // The run names its folders with the shipped words ("WP").
    exporttest::ShippedTexts texts;
    ASSERT_EQ(texts.loaded, 0);
    // The export module itself answers under its id.
    exporter.reset();
    ModExport module;
    module.SetApp(app.get());
    module.SetDataModelFactory(factory);
    auto owned = std::make_unique<exporttest::RunHostDouble>(module);
    exporttest::RunHostDouble &run = *owned;
    module.SetRunHost(std::move(owned));
    ExportNameData page;
    page.firstPage = page.lastPage = 3;
    page.catalogName = testsupport::W("Cat1");
    page.catalogVariantCount = 1;
    run.names[11] = page;
    ASSERT_EQ(module.Init(), 0);
    NonVeskDocumentMsgEventReceiver *own = nullptr;
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    ASSERT_NE(messages, nullptr);
    for (int32_t i = 0; i < messages->GetCount(); ++i)
        if (auto *found = dynamic_cast<NonVeskDocumentMsgEventReceiver *>(messages->GetAt(i)))
            own = found;
    ASSERT_NE(own, nullptr);
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', "
        "'DownloadHiResForNonVesk', '1');");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(module.ReadConfiguration(), 0);
    const auto send = [&](int32_t id) {
        UIDMessage message(id, Doc());
        EXPECT_EQ(message.Write(), 0);
        IxStorageReader reader(&message.GetBuffer());
        return own->OnMessage(id, reader);
    };

    const std::string out = folder.Local("export");
    ASSERT_TRUE(std::filesystem::create_directories(out));
    ExportSettings settings;
    settings.mode = ExportSettings::kModePrint;
    settings.folder = ZTWPath(testsupport::W(exporttest::WinPath(out)), ZTWPath::PLATFORM_PATH_TYPE);
    DocParam param;
    param._nAction = ModExport::kJobExport;
    param._nDvfKey = 11;
    ASSERT_EQ(module.StartExport({param}, settings, BatchProp()), 0);
    ASSERT_TRUE(module.IsRunning());

    DatabaseImage(0, 4000);
    LinkedImage(100);
    ASSERT_TRUE(host.driver.SaveAs(doc, folder.Local("Catalog.indd")));
    g_answer = IxAlertYes;
    EXPECT_EQ(send(4), 0);
    ASSERT_EQ(own->GetRememberedCount(), 1);
    ASSERT_TRUE(host.driver.IsModified(doc));
    for (int32_t tick = 0; tick < 100 && module.IsRunning(); ++tick)
        module.OnIdle();
    EXPECT_FALSE(module.IsRunning()) << ::testing::PrintToString(run.calls);
    EXPECT_TRUE(std::filesystem::exists(out + "/Cat1/Complete/WP_3/WP_3.indd")) << "exported";
    EXPECT_TRUE(host.driver.IsModified(doc)) << "not saved during the run";
    EXPECT_EQ(own->GetRememberedCount(), 1);
    module.OnIdle();
    EXPECT_TRUE(host.driver.IsModified(doc));
    EXPECT_EQ(send(7), 0);
    EXPECT_FALSE(host.driver.IsModified(doc)) << "saved at the close";
    EXPECT_EQ(own->GetRememberedCount(), 0);
}

} // namespace non_vesk_document_receiver_test
