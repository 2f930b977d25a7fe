// A section document created on the headless host, logged in to a copy of the demo database
// through the stand-in server: the garden catalogue's three documents laid out one per spread
// range in the order of their first pages, each document's components placed on its own spreads
// and marked with their section instances, the document's section slug with one file key per
// spread, every page on the template's master, the name, the save where the chooser answers and
// the registration; a cancelled chooser, the close that ends the registration, and a save that
// cannot go ahead over an old file.
#include "app/contracts/DocParam.h"
#include "app/core/AppDocEventReceiver.h"
#include "app/core/AppTxtHand.h"
#include "app/core/MessageIds.h"
#include "app/core/ModuleIds.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTBinary.h"
#include "db/ZTDb.h"
#include "host/core/InPageUtils.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/SectionInstSlug.h"
#include "host/values/records/SectionSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/components/ModComp.h"
#include "modules/context/ModContext.h"
#include "modules/documents/ModDoku.h"
#include "modules/fields/ModField.h"
#include "modules/sections/sections/ModSection.h"
#include "modules/sections/sections/ModSectionUI.h"
#include "ix/utils/IxDocUtils.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "plugin/VeskStartup.h"
#include "tests/app/DemoApplication.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/values/layout/PageItemFixtures.h"
#include "tests/services/StandinServer.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/FieldModuleDouble.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "tests/support/TextStyleSet.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxHostKind.h"
#include "tests/support/ScopedSetting.h"
#include "platform/hostsim/ui/HostUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace mod_section_ui_create_test {

using testsupport::Narrow;
using testsupport::W;

// The garden catalogue: its project variant, the section template and the three documents with
// their files; the documents' first pages are 17, 1 and 9.
constexpr int32_t kCatalog = 15100010, kVariant = 15100011, kTemplate = 15100020;
constexpr int32_t kTools = 15100101, kCover = 15100102, kPlants = 15100103;
constexpr int32_t kToolsFile = 15100121, kCoverFile = 15100122, kPlantsFile = 15100123;
// Their components: spade picture, text and rake price (tools), cover picture and headline, roses
// text and tulips price (plants).
constexpr int32_t kFirstComponent = 15100301, kLastComponent = 15100307;

std::vector<std::string> g_alerts;
int32_t Answering(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t defaultButton) {
    g_alerts.push_back(Narrow(text));
    return defaultButton;
}

std::string ReadAll(const std::string &file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fields module as the creation hands it each database document's update: the document's
// spread range, the pages before it and the nested-item pass.
class FieldUpdatesSeen : public IxModule, public testsupport::FieldModuleDouble {
public:
    FieldUpdatesSeen() : IxModule(ModuleIds::kModField) {}
    int32_t UpdateAllFieldsWith(const IxUIDRef &, Document &, DocTemplate *docTemplate, int32_t first, int32_t last,
                                int32_t pageBase, int32_t nestedPass, ZTNotify *) override {
        calls.push_back("spreads " + std::to_string(first) + "-" + std::to_string(last) + " base " +
                        std::to_string(pageBase) + " nested " + std::to_string(nestedPass) +
                        (docTemplate ? " model" : ""));
        return 0;
    }
    std::vector<std::string> calls;
};

class ModSectionUICreateTest : public ::testing::Test {
protected:
    // A fixture may put a recording fields module in the real one's place.
    virtual bool RecordsFieldUpdates() const { return false; }

    static void SetUpTestSuite() {
        ASSERT_TRUE(s_standin.Start("vesk-section-create-standin", "EDITOR", "Editor-Pass2"));
    }
    static void TearDownTestSuite() { s_standin.Stop(); }

    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        servicestest::UseDemoLoginSettings();
        oratest::Standin::Get().reset();
        ZTDb::SetTraceLevel(0);
        m_folder = std::make_unique<testsupport::TempFolder>("vesk-section-create");
        ASSERT_TRUE(m_folder->Ok());
        // The application's file cache, where section documents are made, lives in the user's
        // local data: the test's own, so that concurrent runs never pick the same file.
        m_dataHome.emplace("XDG_DATA_HOME", m_folder->Local("data"));
        m_file = m_folder->Path() + "/demo.db";
        std::filesystem::copy_file(VESK_DEMO_DB, m_file);
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "the texts read next show which language took");
        VeskStartup();
        g_alerts.clear();

        app = std::make_unique<VeskLayoutAppImpl>();
        ASSERT_NE(apptest::ConnectToDemoCopy(*app, "demo", m_file, s_standin->Here(), m_folder->Path(), ini), nullptr);
        ZTDiscard(app->InitVersion(), "setting up; the login checks the version");
        // The application's document receiver and the modules the creation asks, as the start-up
        // makes them; the session owns them.
        ASSERT_NE(new AppDocEventReceiver(app.get()), nullptr);
        sections = new ModSection;
        ui = new ModSectionUI;
        for (ModVeskLayoutBase *module :
             {static_cast<ModVeskLayoutBase *>(sections), static_cast<ModVeskLayoutBase *>(ui), MakeModComp(),
              MakeModDoku(), RecordsFieldUpdates() ? nullptr : MakeModField(), MakeModContext()}) {
            if (!module && RecordsFieldUpdates())
                continue;
            ASSERT_NE(module, nullptr);
            module->SetApp(app.get());
            ASSERT_EQ(module->Init(), 0);
        }
        if (RecordsFieldUpdates())
            fieldUpdates = new FieldUpdatesSeen;
        const ZTWString name = W("EDITOR"), secret = W("Editor-Pass2"), configuration = W("demo");
        ASSERT_EQ(app->Login(&name, &secret, 0, &configuration), 0) << log.All();
        ASSERT_EQ(sections->IsEnabled(), 1);
        recorder = std::make_unique<testsupport::ModuleMessageRecorder>(
            heard, std::initializer_list<int32_t>{MessageIds::kSectionDocumentsChanged});
        ASSERT_TRUE(recorder->Subscribed());
        StoreLayouts();
    }
    // Every garden component gets a stored layout of one frame, as a placed one leaves it.
    void StoreLayouts() {
        static const char kHex[] = "0123456789ABCDEF";
        for (int32_t component = kFirstComponent; component <= kLastComponent; ++component) {
            IxLayObj layout{1};
            ASSERT_NE(layout.GetImpl(), nullptr);
            ASSERT_EQ(static_cast<IxLayObjInImpl *>(layout.GetImpl())
                          ->pageItems.AddCopy(pageitemfixtures::Frame(1, 20, 20, 120, 80)),
                      0);
            ZTBinary bytes;
            int32_t checksum = 0;
            ASSERT_EQ(ComponentLayoutStore(app->GetDataModelFactory()).Serialise(layout, bytes, checksum), 0);
            ASSERT_GT(bytes.GetSize(), 0u);
            std::string hex;
            for (uint32_t i = 0; i < bytes.GetSize(); ++i) {
                hex.push_back(kHex[bytes.GetData()[i] >> 4]);
                hex.push_back(kHex[bytes.GetData()[i] & 15]);
            }
            demosession::RunSql(m_file, "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (" +
                                            std::to_string(component) + ", 2, " + std::to_string(kVariant) + ", X'" +
                                            hex + "')");
        }
    }
    void TearDown() override {
        recorder.reset();
        for (IDataBase *db : hostsim::HostDocuments::Get().GetDocuments())
            host.CloseDocument(db);
        app.reset();
        ini.reset();
        servicestest::ClearDemoLoginSettings();
        VeskShutdown();
        oratest::Standin::Get().reset();
        m_dataHome.reset();
        m_folder.reset();
    }

    static DocParam Garden() {
        DocParam param;
        param._nKatKey = kCatalog;
        param._nKavKey = kVariant;
        param._nContentKavKey = kVariant;
        param._nAquKavKey = kVariant;
        param._nVgbKey = kTemplate;
        for (int32_t key : {kTools, kCover, kPlants})
            EXPECT_EQ(param._aDokKeys.Add(key), 0);
        return param;
    }
    static IxUIDRef Handle(IDataBase *doc) { return UIDRefToIxUIDRef(UIDRef(doc, doc->GetRootUID())); }
    void Sql(const std::string &statement) { demosession::RunSql(m_file, statement); }
    // The one document the creation left open.
    IDataBase *Created() {
        const std::vector<IDataBase *> open = hostsim::HostDocuments::Get().GetDocuments();
        EXPECT_EQ(open.size(), 1u);
        return open.empty() ? nullptr : open.back();
    }
    // How often the message reached a receiver.
    int32_t Heard(int32_t id) {
        int32_t count = 0;
        for (const testsupport::ModuleMessage &m : heard)
            count += m.id == id ? 1 : 0;
        return count;
    }
    std::string Local(const std::string &name) { return m_folder->Local(name); }

    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, Answering};
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    AppTxtHand texts;
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<VeskLayoutAppImpl> app;
    ModSection *sections = nullptr;
    ModSectionUI *ui = nullptr;
    FieldUpdatesSeen *fieldUpdates = nullptr; // the session owns it
    std::vector<testsupport::ModuleMessage> heard;
    std::unique_ptr<testsupport::ModuleMessageRecorder> recorder;
    static servicestest::SuiteStandin s_standin;

private:
    std::unique_ptr<testsupport::TempFolder> m_folder;
    std::optional<testsupport::ScopedEnv> m_dataHome;
    std::string m_file;
};

servicestest::SuiteStandin ModSectionUICreateTest::s_standin;

// The section document takes the template's styles of the first document's project variant type
// (Garden spring's): the paragraph style kept for that variant type comes in; the save dialog
// asks under its title.
TEST_F(ModSectionUICreateTest, TheProjectVariantTypesStylesComeInAndTheSaveDialogHasItsTitle) {
    testsupport::ScopedSlot<IxImplFamily<IIxStyle>> styleValues{IxStyleHostSlot, IxStyleInImplFamily};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::TextStyleSet stored;
    Sql("UPDATE vgb SET vgbflgi = 1 WHERE vgbkeyi = " + std::to_string(kTemplate));
    Sql("INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts, stlstlb) VALUES "
        "(15100091, 15100005, " +
        std::to_string(kTemplate) + ", 'Garden body', 0, X'" +
        testsupport::TextStyleSet::BlobHex(*stored.Add(u"Garden body", 1, 14)) + "')");
    const std::string target = Local("styled.dku");
    host.AnswerSaveFile(target);
    const size_t asked = hostsim::HostUI::Get().GetChooserRequests().size();
    ASSERT_EQ(ui->CreateSectionDocument(Garden()), 0) << log.All();
    IDataBase *doc = Created();
    ASSERT_NE(doc, nullptr);
    const auto paragraphs = testsupport::TextStyleSet::Of(Handle(doc), 1);
    ASSERT_EQ(paragraphs.count("Garden body"), 1u) << log.All();
    EXPECT_EQ(paragraphs.at("Garden body"), 14);
    const auto &requests = hostsim::HostUI::Get().GetChooserRequests();
    ASSERT_EQ(requests.size(), asked + 1);
    EXPECT_EQ(requests.back().title, u"Save section document");
}

TEST_F(ModSectionUICreateTest, TheGardenDocumentsAreLaidOutInPageOrderMarkedNamedSavedAndRegistered) {
    const std::string target = Local("garden.dku");
    host.AnswerSaveFile(target);
    ASSERT_EQ(ui->CreateSectionDocument(Garden()), 0) << log.All();
    IDataBase *doc = Created();
    ASSERT_NE(doc, nullptr);
    const IxUIDRef document = Handle(doc);

    SectionSlug slug;
    ASSERT_EQ(InSlugUtils::ReadSlug(document, slug), 1);
    EXPECT_EQ(slug.katkey, kCatalog);
    EXPECT_EQ(slug.kavkey, kVariant);
    EXPECT_EQ(slug.vgbkey, kTemplate);
    const std::vector<UID> spreads = host.Spreads(doc);
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < slug.dokkeys.GetCount(); ++i)
        keys.push_back(slug.dokkeys.GetAt(i));
    EXPECT_EQ(keys.size(), spreads.size()) << "one file key per spread";
    ASSERT_FALSE(keys.empty());
    // Cover (pages 1-2), plants (9-10), tools (17-18): each file's spreads follow the one before.
    std::vector<int32_t> order;
    for (int32_t key : keys)
        if (order.empty() || order.back() != key)
            order.push_back(key);
    EXPECT_EQ(order, (std::vector<int32_t>{kCoverFile, kPlantsFile, kToolsFile}));

    // Every page shows the template's master.
    std::vector<std::string> masters;
    for (const UID spread : spreads)
        for (const UID page : host.Pages(doc, spread)) {
            IxUIDRef master;
            InPageUtils::GetMasterOfPage(master, UIDRefToIxUIDRef(UIDRef(doc, page)));
            InterfacePtr<IMasterSpreadName> named(
                master.IsValid() ? static_cast<IMasterSpreadName *>(doc->Instantiate(IxUIDRefToUIDRef(master).GetUID(),
                                                                                     IMasterSpreadName::kDefaultIID))
                                 : nullptr);
            masters.push_back(named ? named->GetName().GetUTF8String() : "none");
        }
    EXPECT_EQ(masters, std::vector<std::string>(6, "A-Master"));

    VgbSlug templ;
    EXPECT_EQ(InSlugUtils::ReadSlug(document, templ), 0) << "the template's mark is dropped";

    // Every placed component carries the section instance of its spread's file, numbered from 0 in
    // placement order; the unlinked pictures are not placed.
    const std::vector<std::vector<int32_t>> expected = {{15100305}, {15100306, 15100307}, {15100302, 15100303}};
    ASSERT_EQ(spreads.size(), expected.size());
    std::vector<int32_t> numbers;
    for (size_t s = 0; s < spreads.size(); ++s) {
        std::vector<int32_t> components;
        for (const UID layer : hostsim::HostLayout::GetSpreadLayers(doc, spreads[s]))
            for (const UID item : hostsim::HostLayout::GetChildren(doc, layer)) {
                const IxUIDRef handle = UIDRefToIxUIDRef(UIDRef(doc, item));
                KomSlug component;
                if (InSlugUtils::ReadSlug(handle, component) != 1)
                    continue;
                components.push_back(component.komkey);
                SectionInstSlug instance;
                EXPECT_EQ(InSlugUtils::ReadSlug(handle, instance), 1) << "item " << item;
                EXPECT_EQ(instance.dvfkey, keys[s]) << "item " << item;
                numbers.push_back(instance.secinst);
            }
        std::sort(components.begin(), components.end());
        EXPECT_EQ(components, expected[s]) << "spread " << s;
    }
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(sections->GetInstanceCounter(document), 5) << "the next free number";

    ZTWString name;
    ASSERT_EQ(IxDocUtils::GetDocName(document, name), 0);
    EXPECT_EQ(Narrow(name), "Streckendokument_Garden spring");
    EXPECT_TRUE(std::filesystem::exists(target)) << "saved where the chooser answered";
    EXPECT_EQ(sections->GetOpenDocuments().Find(document), 0);
    EXPECT_EQ(Heard(MessageIds::kSectionDocumentsChanged), 1);
    EXPECT_TRUE(g_alerts.empty()) << g_alerts.front();
}

TEST_F(ModSectionUICreateTest, ACancelledChooserLeavesTheDocumentOpenAndAFailedSaveKeepsTheOldFile) {
    host.CancelChooser(hostsim::ChooserAnswer::kSaveFile);
    ASSERT_EQ(ui->CreateSectionDocument(Garden()), 0) << log.All();
    IDataBase *doc = Created();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(sections->GetOpenDocuments().Find(Handle(doc)), 0) << "open and registered";
    EXPECT_EQ(Heard(MessageIds::kSectionDocumentsChanged), 1);
    const IxUIDRef cancelled = Handle(doc);
    ASSERT_TRUE(host.Close(doc, false));
    // What the application's idle does with the queue: the close, then the refresh it posts.
    ASSERT_EQ(IxMsgEventManager::Get()->DeliverQueued(nullptr), 0);
    ASSERT_EQ(IxMsgEventManager::Get()->DeliverQueued(nullptr), 0);
    EXPECT_EQ(sections->GetOpenDocuments().Find(cancelled), -1) << "closed, it leaves the open section documents";
    EXPECT_EQ(sections->GetInstanceCounter(cancelled), 0);
    EXPECT_EQ(Heard(MessageIds::kSectionDocumentsChanged), 2) << "the close is heard too";
    heard.clear();

    // A name that leaves no room beside it for the old file: the save cannot go ahead.
    const std::string target = Local(std::string(251, 'g') + ".dku");
    std::ofstream(target) << "old";
    host.AnswerSaveFile(target);
    EXPECT_NE(ui->CreateSectionDocument(Garden()), 0);
    EXPECT_EQ(ReadAll(target), "old");
    for (const auto &entry : std::filesystem::directory_iterator(Local("")))
        if (entry.path().filename().string().rfind("ggg", 0) == 0)
            EXPECT_EQ(entry.path().string(), target) << "nothing is left beside the old file";
    EXPECT_TRUE(hostsim::HostDocuments::Get().GetDocuments().empty()) << "the failed creation closes its document";
    EXPECT_EQ(sections->GetOpenDocuments().GetCount(), 0);
    EXPECT_EQ(Heard(MessageIds::kSectionDocumentsChanged), 0);
}

class SectionFieldUpdatesTest : public ModSectionUICreateTest {
protected:
    bool RecordsFieldUpdates() const override { return true; }
};

// Each database document's placeholders are updated on its own spreads, the pages of the
// documents before it as the page base, the items anchored in text included, with the template's
// model and the application's progress: cover (spread 0), plants (1), tools (2), two pages each.
TEST_F(SectionFieldUpdatesTest, EachDocumentsFieldsAreUpdatedOnItsSpreadsWithThePagesBeforeIt) {
    host.AnswerSaveFile(Local("fields.dku"));
    ASSERT_EQ(ui->CreateSectionDocument(Garden()), 0) << log.All();
    ASSERT_NE(fieldUpdates, nullptr);
    EXPECT_EQ(fieldUpdates->calls,
              (std::vector<std::string>{"spreads 0-0 base 0 nested 1 model", "spreads 1-1 base 2 nested 1 model",
                                        "spreads 2-2 base 4 nested 1 model"}));
}

// The interactive module gone, its message receiver, which the message manager keeps, still
// takes a closed section document out of the register and posts the change; there is no palette
// left to refresh.
TEST_F(ModSectionUICreateTest, WithoutTheInteractiveModuleAClosedSectionDocumentStillLeavesTheRegister) {
    host.CancelChooser(hostsim::ChooserAnswer::kSaveFile);
    ASSERT_EQ(ui->CreateSectionDocument(Garden()), 0) << log.All();
    IDataBase *doc = Created();
    ASSERT_NE(doc, nullptr);
    const IxUIDRef created = Handle(doc);
    ASSERT_EQ(sections->GetOpenDocuments().Find(created), 0);
    delete ui;
    ui = nullptr;
    heard.clear();
    ASSERT_TRUE(host.Close(doc, false));
    ASSERT_EQ(IxMsgEventManager::Get()->DeliverQueued(nullptr), 0);
    ASSERT_EQ(IxMsgEventManager::Get()->DeliverQueued(nullptr), 0);
    EXPECT_EQ(sections->GetOpenDocuments().Find(created), -1);
    EXPECT_EQ(Heard(MessageIds::kSectionDocumentsChanged), 1);
}

} // namespace mod_section_ui_create_test
