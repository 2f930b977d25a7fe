// A child component brought up to date from its mother on the demo database, with the dialog in
// the headless host: "Acknowledge" only records the change as seen, OK takes the mother's layout
// over, Cancel changes nothing; afterwards komkcki holds the mother's stored checksum.
#include "app/core/DocumentCheckLogEntry.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/LogKind.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/misc/ZTRealRect.h"
#include "datamodel/komData.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/records/KomMark.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "host/core/InCmdRunner.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxBox.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "datamodel/proData.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/checklog/CmdSelectLogInDoc.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/compui/CompSelectDialogViews.h"
#include "modules/compui/DlgMotherChild.h"
#include "modules/compui/DlgSelectEleForCompSync.h"
#include "modules/compui/ModCompUI.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/CompModuleDouble.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace mother_child_update_test {

using selectionuser::Str;

// "Strawberry week" of the component placement project; the mother and the child are rows of
// this test's copy on the strawberries.
constexpr int32_t kFile = 19100600, kVariant = 19100200, kTemplate = 7700001;
constexpr int32_t kMother = 19101301, kChild = 19101302;

Document *g_document = nullptr;
IxModuleManager *g_modules = nullptr;

IxSessionData WithModules() {
    IxSessionData data = IxSessionDataSlot.Get();
    data.moduleManager = [] { return g_modules; };
    return data;
}

FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = [](DataModelFactory *, const IxUIDRef &) -> Document * { return g_document; };
    return routines;
}

class MotherChildUpdateTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komlf2i, komlf3i, komplas, komordi, komchki, kompoli, komkcki) VALUES (19101301, 19100200, 19100800, "
            "0, 'Mother note', 3, 2, 0, 0, 0, 0, 7, 0, 0, 0)");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komlf2i, komlf3i, komplas, komordi, komchki, kompoli, komkcki) VALUES (19101302, 19100200, 19100800, "
            "0, 'Child note', 1, 2, 0, 0, 0, 0, 8, 0, 19101301, 5)");
        AddRows();
        uitesthooks::Alerts().clear();
        ui.app.factory = &factory;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, CompSelectDialogViewResources());
        DocTemplate *docTemplate = nullptr;
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 0, nullptr, &docTemplate), 0) << log.All();
        DocumentMgr documents(factory);
        ASSERT_EQ(documents.LoadDocumentModel(dvfKeyObj(kFile)), 0) << log.All();
        g_document = documents.FindDocument(dvfKeyObj(kFile));
        ASSERT_NE(g_document, nullptr);
        Store(kMother, u"Mother text");
        Store(kChild, u"Child text");
        // The document load marks a child whose mother changed since it took the layout over.
        Child()->SetOriginalChanged(1, kVariant);
    }
    void TearDown() override {
        g_document = nullptr;
        EditorSession::TearDown();
    }
    // Rows a test adds to its copy before the document is loaded.
    virtual void AddRows() {}
    LComponent *Row(int32_t key) { return ClientComponentMgr(factory).FindComponent(komKeyObj(key, kVariant), 0); }
    LComponent *Child() { return Row(kChild); }
    void Store(int32_t key, const std::u16string &text) {
        IxLayObj layout(1);
        IxBox box(1);
        ASSERT_EQ(box.SetShape(ZTRealRect(0, 0, 200, 60), 1, 1), 0);
        IxStory story(1);
        ASSERT_EQ(story.AppendText(ZTWString(text.c_str())), 0);
        ASSERT_EQ(layout.AddFrame(box, story), 0);
        ZTBinary bytes;
        int32_t checksum = 0;
        ASSERT_EQ(ComponentLayoutStore(factory).Serialise(layout, bytes, checksum), 0);
        ASSERT_NE(Row(key), nullptr);
        ASSERT_EQ(Row(key)->WriteLayoutBlob(bytes, checksum, 0), 0);
    }
    std::u16string StoredText(int32_t key) {
        IxLayObj layout(1);
        EXPECT_EQ(ComponentLayoutStore::ReadStored(*Row(key), layout), 0);
        if (layout.GetStoryCount() == 0)
            return u"<none>";
        IxStory story(1);
        EXPECT_EQ(layout.GetStory(0, story), 0);
        const ZTWString text = story.GetText();
        std::u16string out;
        for (int32_t i = 0; i < text.GetLength(); ++i)
            out.push_back(text.GetAt(i));
        return out;
    }
    int32_t Run(WidgetID button, std::u16string &shownMother, std::u16string &shownChild) {
        ui.Step([&](IWindow *window) {
            shownMother = uidialoghost::TextOf(window, view_mother_child::kMotherText);
            shownChild = uidialoghost::TextOf(window, view_mother_child::kChildText);
            uidialoghost::Click(window, button);
        });
        ModCompUI module(factory);
        ZTObjArr keys;
        EXPECT_EQ(keys.Add(komKeyObj(kChild, kVariant)), 0);
        return module.UpdateChildrenFromMother(IxUIDRef(), keys);
    }

    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Routines};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    // The shipped labels in English, where the components' questions and notices are.
    const shippedtexts::ShippedMessages labels{3, 30005};
};

TEST_F(MotherChildUpdateTest, AcknowledgingKeepsTheChildButStoresTheMothersChecksum) {
    std::u16string mother, child;
    ASSERT_EQ(Run(view_mother_child::kAcknowledge, mother, child), 0) << log.All();
    EXPECT_EQ(mother, u"Mother text");
    EXPECT_EQ(child, u"Child text");
    EXPECT_EQ(Child()->IsOriginalChanged(), 0);
    EXPECT_EQ(Child()->GetData().komkcki, Row(kMother)->GetData().komchki);
    EXPECT_NE(Row(kMother)->GetData().komchki, 0);
    EXPECT_EQ(StoredText(kChild), u"Child text");
    EXPECT_EQ(Str(Child()->GetData().kombezc), u"Child note");
}

TEST_F(MotherChildUpdateTest, OkTakesTheMothersLayoutOverUnderTheChildsOwnName) {
    std::u16string mother, child;
    ASSERT_EQ(Run(uitesthooks::kOk, mother, child), 0) << log.All();
    EXPECT_EQ(StoredText(kChild), u"Mother text");
    EXPECT_EQ(Child()->IsOriginalChanged(), 0);
    const komData &row = Child()->GetData();
    EXPECT_EQ(row.komkcki, Row(kMother)->GetData().komchki) << "the mother's stored checksum";
    EXPECT_EQ(row.komkeyi, kChild);
    EXPECT_EQ(row.kompoli, kMother);
    EXPECT_EQ(Str(row.kombezc), u"Child note");
    EXPECT_EQ(row.komchki, Row(kMother)->GetData().komchki) << "the same layout, the same checksum";
}

TEST_F(MotherChildUpdateTest, CancelChangesNothing) {
    std::u16string mother, child;
    const int32_t before = Child()->GetData().komkcki;
    ASSERT_EQ(Run(uitesthooks::kCancel, mother, child), 0) << log.All();
    EXPECT_EQ(StoredText(kChild), u"Child text");
    EXPECT_EQ(Child()->IsOriginalChanged(), 1);
    EXPECT_EQ(Child()->GetData().komkcki, before);
}

// A check finding that the master catalogue changed a component: the master's text, confirmed in
// the compare dialog, goes into the component's own layout, and its row is linked to the master
// with the checksum of what it now stores and the master's own; Cancel changes nothing.
TEST_F(MotherChildUpdateTest, AMasterChangeFoundByTheCheckTakesTheMastersTextOverWhenConfirmed) {
    const auto run = [this](WidgetID button, std::u16string &shown) {
        auto *finding = new DocumentCheckLogEntry(kFile, ZTWString(u"master changed"));
        finding->kind = LogKindMasterModified;
        finding->value1 = kMother;
        finding->value2 = kVariant;
        finding->componentKey = komKeyObj(kChild, kVariant);
        finding->elementKey = proKeyObj(19100800, kVariant);
        LongKeyObj key;
        EXPECT_EQ(LogMgr(factory).AddLogEntry(finding, key), 0);
        ui.Step([&](IWindow *window) {
            shown = uidialoghost::TextOf(window, view_mother_child::kMotherText) + u"|" +
                    uidialoghost::TextOf(window, view_mother_child::kChildText);
            uidialoghost::Click(window, button);
        });
        CmdSelectLogInDoc command(&ui.app);
        command.SetEntryKey(key);
        return command.Do();
    };
    std::u16string shown;
    const int32_t before = Child()->GetData().komkcki;
    ASSERT_EQ(run(uitesthooks::kCancel, shown), 0) << log.All();
    EXPECT_EQ(shown, u"Mother text|Child text");
    EXPECT_EQ(StoredText(kChild), u"Child text");
    EXPECT_EQ(Child()->GetData().komkcki, before);

    ASSERT_EQ(run(uitesthooks::kOk, shown), 0) << log.All();
    EXPECT_EQ(StoredText(kChild), u"Mother text");
    const komData &row = Child()->GetData();
    EXPECT_EQ(Str(row.kombezc), u"Child note") << "the component keeps its own row";
    EXPECT_EQ(row.kompoli, kMother);
    EXPECT_EQ(row.komkopi, kMother);
    EXPECT_EQ(row.komkaci, kVariant);
    EXPECT_EQ(row.komkcki, Row(kMother)->GetData().komchki);
    EXPECT_EQ(row.komchki, Row(kMother)->GetData().komchki) << "the same box with the master's text";

    // A component with a copy-text box (the story with a component mark) takes the text there and
    // keeps its other story.
    {
        IxLayObj layout(1);
        for (const char16_t *text : {u"Heading", u"Child copy"}) {
            IxBox box(1);
            ASSERT_EQ(box.SetShape(ZTRealRect(0, 0, 200, 60), 1, 1), 0);
            IxStory story(1);
            ASSERT_EQ(story.AppendText(ZTWString(text)), 0);
            if (text[0] == u'C') {
                KomMark mark(kChild, 19100800, kVariant, 1);
                ASSERT_EQ(story.SetMark(0, 5, mark), 0);
            }
            ASSERT_EQ(layout.AddFrame(box, story), 0);
        }
        ZTBinary bytes;
        int32_t checksum = 0;
        ASSERT_EQ(ComponentLayoutStore(factory).Serialise(layout, bytes, checksum), 0);
        ASSERT_EQ(Child()->WriteLayoutBlob(bytes, checksum, 0), 0);
    }
    ASSERT_EQ(run(uitesthooks::kOk, shown), 0) << log.All();
    EXPECT_EQ(shown, u"Mother text|Heading");
    IxLayObj stored(1);
    ASSERT_EQ(ComponentLayoutStore::ReadStored(*Child(), stored), 0);
    std::u16string texts;
    for (int32_t i = 0; i < stored.GetStoryCount(); ++i) {
        IxStory story(1);
        ASSERT_EQ(stored.GetStory(i, story), 0);
        texts += (i ? u"|" : u"") + Str(story.GetText());
    }
    EXPECT_EQ(texts, u"Heading|Mother text");
    EXPECT_NE(Child()->GetData().komchki, Row(kMother)->GetData().komchki);
}

// The components module as a master change placed in the document meets it: the components it is
// asked to place again, with the document they are in.
class ReplacingComp : public IxModule, public testsupport::CompModuleDouble {
public:
    ReplacingComp() : IxModule(1004) {}
    int32_t UpdateComponentInDoc(const IxUIDRef &, Document *document, const komKeyObj &component) override {
        replaced.emplace_back(document, component.komkeyi);
        return result;
    }
    std::vector<std::pair<Document *, int32_t>> replaced;
    int32_t result = 0;
};

// A changed master of a component that is no copy text: confirmed, the component is placed again
// from its new layout by the components module while it lies in the document's variant files,
// and the module's error is the command's. Outside the files it is only stored.
TEST_F(MotherChildUpdateTest, AMasterChangeOfAPlacedLayoutComponentPlacesItAgain) {
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, WithModules};
    // The manager deletes the module it holds.
    auto *components = new ReplacingComp;
    ASSERT_FALSE(Child()->IsKindOneUnlinked());
    const auto run = [&] {
        auto *finding = new DocumentCheckLogEntry(kFile, ZTWString(u"master changed"));
        finding->kind = LogKindMasterModified;
        finding->value1 = kMother;
        finding->value2 = kVariant;
        finding->componentKey = komKeyObj(kChild, kVariant);
        finding->elementKey = proKeyObj(19100800, kVariant);
        LongKeyObj key;
        EXPECT_EQ(LogMgr(factory).AddLogEntry(finding, key), 0);
        ui.Step([](IWindow *window) { uidialoghost::Click(window, uitesthooks::kOk); });
        CmdSelectLogInDoc command(&ui.app);
        command.SetEntryKey(key);
        return command.Do();
    };
    ASSERT_EQ(run(), 0) << log.All();
    EXPECT_EQ(StoredText(kChild), u"Mother text");
    EXPECT_TRUE(components->replaced.empty()) << "not in the document's variant files";

    ASSERT_EQ(g_document->SetComponentPlaced(komKeyObj(kChild, kVariant), kavKeyObj(kVariant), 1, 0, 0, -1), 0);
    ASSERT_EQ(g_document->FindInVariantFiles(komKeyObj(kChild, kVariant), nullptr), 1);
    Store(kMother, u"Newer mother text");
    ASSERT_EQ(run(), 0) << log.All();
    EXPECT_EQ(StoredText(kChild), u"Newer mother text");
    EXPECT_EQ(components->replaced, (std::vector<std::pair<Document *, int32_t>>{{g_document, kChild}}));

    components->result = VESKNGERR_KOM_NOTFOUND;
    EXPECT_EQ(run(), VESKNGERR_KOM_NOTFOUND);
    EXPECT_EQ(components->replaced.size(), 2u);
    g_modules = nullptr;
}

// A check finding of a component new in the master catalogue: confirmed in the compare dialog
// (the master beside nothing), it is made on the element of the document's variant file from the
// master's layout and thumbnail, linked to the master, without the master catalogue's template;
// Cancel makes nothing.
TEST_F(MotherChildUpdateTest, ANewMasterFoundByTheCheckIsMadeOnTheElementWhenConfirmed) {
    Sql("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) SELECT 19101301, 5, 19100200, thnthnb FROM thn "
        "WHERE thntyps = 5 LIMIT 1");
    // The manager owns the module it holds.
    auto *components = new ModCompUI(factory);
    components->SetApp(&ui.app);
    IxModuleManager modules;
    modules.Add(components);
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, WithModules};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docs{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    const proKeyObj element(19100800, kVariant);
    IDataBase *db = ui.host.NewDocument("Strawberry week");
    ASSERT_NE(db, nullptr);
    ui.host.FrontDocument(db);
    IxUIDRef front;
    ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
    const auto linked = [&] {
        std::vector<int32_t> out;
        ZTObjArr keys;
        EXPECT_EQ(ClientComponentMgr(factory).SelectElementComponents(element, keys), 0);
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const LComponent *row = Row(static_cast<const komKeyObj *>(keys.GetAt(i))->komkeyi);
            if (row && row->GetData().kompoli == kMother && row->GetKey().komkeyi != kChild) {
                EXPECT_EQ(row->GetData().komkopi, kMother);
                EXPECT_EQ(row->GetData().komkcki, Row(kMother)->GetData().komchki);
                out.push_back(row->GetKey().komkeyi);
            }
        }
        return out;
    };
    const auto run = [&](WidgetID button, std::u16string &shown) {
        auto *finding = new DocumentCheckLogEntry(kFile, ZTWString(u"new in the master catalogue"));
        finding->kind = LogKindMasterNew;
        finding->value1 = kMother;
        finding->value2 = kVariant;
        finding->elementKey = element;
        LongKeyObj key;
        EXPECT_EQ(LogMgr(factory).AddLogEntry(finding, key), 0);
        ui.Step([&](IWindow *window) {
            shown = uidialoghost::TextOf(window, view_mother_child::kMotherText) + u"|" +
                    uidialoghost::TextOf(window, view_mother_child::kChildText);
            uidialoghost::Click(window, button);
        });
        CmdSelectLogInDoc command(&ui.app);
        command.SetEntryKey(key);
        command.SetTarget(front);
        return command.Do();
    };
    Sql("UPDATE kom SET komkypkeyi = 19101990 WHERE komkeyi = " + std::to_string(kMother));
    std::u16string shown;
    EXPECT_EQ(run(uitesthooks::kCancel, shown), 0) << log.All();
    EXPECT_EQ(shown, u"Mother text|");
    EXPECT_TRUE(linked().empty());
    EXPECT_EQ(run(uitesthooks::kOk, shown), 0) << log.All();
    const std::vector<int32_t> made = linked();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(Row(made[0])->GetData().komkypkeyi, 0);
    g_modules = nullptr;
}

// Synchronising the global market note by category on the same session: without other elements
// on the pages the user is told so; with them, the dialog offers each but the kind-2 master, and
// the counts asked for follow the "create missing" choice. The question is not answered Yes here.
class CategorySyncActionTest : public MotherChildUpdateTest {
protected:
    static constexpr int32_t kNote = 19101005;
    void AddRows() override {
        Sql("UPDATE kom SET komrakkeyi = 14700011 WHERE komkeyi = 19101005");
        if (!withElements)
            return;
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
            "proptys, protyps) VALUES (19100801, 19100200, 19100100, 'Blueberries', 3, 3, 1, 0, 0, 0)");
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
            "proptys, protyps) VALUES (19100802, 19100200, 19100100, 'Market master', 2, 2, 1, 0, 0, 2)");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komlf2i, komlf3i, komplas, komordi, komchki, komrakkeyi) VALUES (19101105, 0, 19100801, 0, "
            "'Blueberry note', 1, 2, 0, 0, 0, 0, 1, 0, 14700011)");
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
            "proptys, protyps) VALUES (19100803, 19100200, 19100100, 'apricots', 4, 4, 1, 0, 0, 0)");
    }
    bool withElements = true;
};

class CategorySyncWithoutTargetsTest : public CategorySyncActionTest {
protected:
    void SetUp() override {
        withElements = false;
        CategorySyncActionTest::SetUp();
    }
};

TEST_F(CategorySyncWithoutTargetsTest, WithoutAnotherElementOnThePagesTheUserIsToldSo) {
    ModCompUI module(factory);
    ASSERT_EQ(module.SyncComponentWithElements(IxUIDRef(), komKeyObj(kNote, 0)), 0) << log.All();
    EXPECT_EQ(uitesthooks::Alerts(), std::vector<std::string>{"No possible target element could be found."});
    // A local component, or one without category, does nothing at all.
    uitesthooks::Alerts().clear();
    ASSERT_EQ(module.SyncComponentWithElements(IxUIDRef(), komKeyObj(19101001, kVariant)), 0);
    EXPECT_TRUE(uitesthooks::Alerts().empty());
}

TEST_F(CategorySyncActionTest, TheDialogOffersTheOtherElementsAndTheQuestionGivesTheCounts) {
    struct Case {
        bool createMissing;
        const char *question;
    } cases[] = {
        // The blueberry note is not placed: it is replaced only where missing ones are made, and
        // the apricots, without a note, get a new one.
        {false, "0 component(s) will be replaced and 0 component(s) will be created. Do you want to continue?"},
        {true, "1 component(s) will be replaced and 1 component(s) will be created. Do you want to continue?"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.createMissing);
        uitesthooks::Alerts().clear();
        std::vector<std::u16string> rows;
        ui.Step([&](IWindow *window) {
            rows = selectionuser::Rows(window, view_select_ele_for_comp_sync::kList);
            uidialoghost::Click(window, view_select_ele_for_comp_sync::kSelectAll);
            if (c.createMissing)
                uidialoghost::Click(window, view_select_ele_for_comp_sync::kCreateMissing);
            uidialoghost::Click(window, uitesthooks::kOk);
        });
        ModCompUI module(factory);
        ASSERT_EQ(module.SyncComponentWithElements(IxUIDRef(), komKeyObj(kNote, 0)), 0) << log.All();
        EXPECT_EQ(rows, (std::vector<std::u16string>{u"apricots", u"Blueberries"}))
            << "sorted without regard to case; the source's element and the master left out";
        EXPECT_EQ(uitesthooks::Alerts(), std::vector<std::string>{c.question});
    }
}

// Component inheritance with "Market south" as the strawberries' master variant: the given
// north copies follow their south masters' placement unless the switch is off, the list is
// empty, there is no document or the copy keeps its own.
class InheritedSyncTest : public MotherChildUpdateTest {
protected:
    static constexpr int32_t kSouth = 19100201, kShelf = 19101310, kSign = 19101311;
    void AddRows() override {
        Sql("CREATE TEMP TABLE berries AS SELECT * FROM pro WHERE prokeyi = 19100800 AND prokavkeyi = 19100200; "
            "UPDATE berries SET prokavkeyi = 19100201, provf1c = 'True'; INSERT INTO pro SELECT * FROM berries;");
        for (int32_t key : {kShelf, kSign}) {
            const std::string k = std::to_string(key);
            Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
                "komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki, komflgi) VALUES (" + k +
                ", 19100200, 19100800, 0, 'North " + k + "', 1, 2, 0, 1, 100, 200, 0, 300, 400, 0, " +
                (key == kSign ? "4" : "0") + ")");
            Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
                "komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki, komflgi) VALUES (" + k +
                ", 19100201, 19100800, 0, 'South " + k + "', 1, 2, 0, " + (key == kShelf ? "2" : "1") +
                ", 5100, 5200, 0, 5300, 5400, 0, 0)");
        }
    }
    // The south element and its copies cached as opening that variant's document does.
    void CacheSouth() {
        proData row;
        ASSERT_EQ(ClientProMgr(ObjectModel()).LoadByKey(proKeyObj(19100800, kSouth), row), 0) << log.All();
        auto *elements = MadeManager<ElementMgrImpl>(IElementMgr::kInterfaceId);
        ASSERT_NE(elements, nullptr);
        ASSERT_EQ(elements->RegisterElement(row), 0);
        ZTObjArr south;
        for (int32_t key : {kShelf, kSign})
            ASSERT_EQ(south.Add(komKeyObj(key, kSouth)), 0);
        ASSERT_EQ(ClientComponentMgr(factory).RegisterComponentObjects(south), 0) << log.All();
    }
    void SwitchOn() {
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Components', "
            "'ComponentInheritance', '1')");
        // The login read the central rows once: they are read again as a new login would.
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
        ASSERT_EQ(CentralConfig(factory).GetComponentInheritance(), 1);
    }
    std::vector<int32_t> Placement(int32_t key) {
        const LComponent *north = Row(key);
        if (!north)
            return {};
        const komData &row = north->GetData();
        return {row.kompoxi, row.kompoyi, row.komwidi, row.komheii};
    }
};

TEST_F(InheritedSyncTest, NorthCopiesFollowTheirSouthMastersOnlyWhenAsked) {
    const std::vector<int32_t> own{100, 200, 300, 400}, master{5100, 5200, 5300, 5400};
    struct Case {
        const char *name;
        bool on;
        bool withDocument;
        std::vector<int32_t> given;
        std::vector<int32_t> shelf, sign;
    } cases[] = {
        {"switched off", false, true, {kShelf, kSign}, own, own},
        {"empty list", true, true, {}, own, own},
        {"no document", true, false, {kShelf}, own, own},
        {"switched on", true, true, {kShelf, kSign}, master, own},
    };
    ASSERT_NO_FATAL_FAILURE(CacheSouth());
    // The cases that must change nothing come first: the last one turns the switch on for good.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.on && CentralConfig(factory).GetComponentInheritance() == 0)
            ASSERT_NO_FATAL_FAILURE(SwitchOn());
        ZTObjArr keys;
        for (int32_t key : c.given)
            ASSERT_EQ(keys.Add(komKeyObj(key, kVariant)), 0);
        ModCompUI module(factory);
        EXPECT_EQ(module.SyncInheritedComponents(IxUIDRef(), c.withDocument ? g_document : nullptr, keys), 0)
            << log.All();
        EXPECT_EQ(Placement(kShelf), c.shelf);
        // The sign keeps its own placement: its copy is marked to keep it.
        EXPECT_EQ(Placement(kSign), c.sign);
    }
}

} // namespace mother_child_update_test
