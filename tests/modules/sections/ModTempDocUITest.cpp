// Opening an element for editing from the user's side, on a copy of the demo database with the
// common dialogs answered in the headless host: what is found of the element before it asks, the
// template choice, and a cancel that opens nothing.
#include "app/contracts/IModTempDoc.h"
#include "app/contracts/IPalElementList.h"
#include "app/core/KeyMessage.h"
#include "app/core/PalElementListSeam.h"
#include "base/core/container/ZTObjArr.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/window/IxPallete.h"
#include "ix/window/IxWindowManager.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "host/values/records/DokSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/config/TextResources.h"
#include "ix/core/IxModuleManager.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTString.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "datamodel/kavData.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "datamodel/dvfData.h"
#include "managers/objects/Document.h"
#include "modules/sections/tempdoc/DlgTempDoc.h"
#include "modules/sections/tempdoc/ModTempDocUI.h"
#include "modules/sections/tempdoc/TempDocDialogViews.h"
#include "app/ui/DlgSelectPopup.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempDocModuleDouble.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mod_temp_doc_ui_test {

using uidialoghost::Click;
using uidialoghost::Enabled;
using uitesthooks::kCancel;
using uitesthooks::kOk;

// The autumn flyer's pumpkins lie on page 1 of document 1100 alone, whose variant's template is
// the autumn template. Element 21309001 is added on a page no document of the variant reaches.
const proKeyObj kPumpkins(21300010, 110);

const proKeyObj kLoose(21309001, 110);
constexpr int32_t kCatalog = 11, kAutumnTemplate = 21300001;
// Templates of the flyers' catalogue type.
constexpr int32_t kFlyerA5 = 21, kPoster = 22;

// The temporary documents module as the opening sees it: the element it reports open, and the
// openings asked of it.
class TempDocsDouble : public ModVeskLayoutBase, public testsupport::TempDocModuleDouble {
public:
    TempDocsDouble() : ModVeskLayoutBase(1031) {}
    struct Call {
        int32_t element, docTemplate, mode, component, target, flags;
        bool operator==(const Call &) const = default;
    };
    int32_t OpenInTempDoc(const proKeyObj &element, const vgbKeyObj &docTemplate, int32_t mode, IxUIDRef &document,
                          const komKeyObj *component, int32_t target, int32_t flags) override {
        document = IxUIDRef();
        calls.push_back({element.prokeyi, docTemplate.vgbkeyi, mode, component ? component->komkeyi : 0, target, flags});
        suppressed.push_back(app ? app->GetSuppressSaveEvents() : -1);
        return 0;
    }
    int32_t FindTempDocument(const proKeyObj &element, IxUIDRef &document) const override {
        if (element.prokeyi != openElement)
            return 0;
        document = IxUIDRef(7, 1);
        return 1;
    }
    int32_t openElement = 0;
    std::vector<Call> calls;
    // Whether the application held back save events at each call.
    VeskLayoutAppImpl *app = nullptr;
    std::vector<int32_t> suppressed;
};

// The shipped English labels, where the opening's messages are.
class LabelTexts : public ZTTextHandler {
public:
    LabelTexts() {
        LBArray2 languages;
        ZTSetDefaultTextLanguages(languages);
        EXPECT_EQ(ZTLoadTextResource(m_labels, languages, 30005), 0);
        ZTDiscard(SetLanguage(3), "English");
        ZTSetApplicationTextHandler(this);
    }
    ~LabelTexts() override { ZTSetApplicationTextHandler(nullptr); }
    int32_t GetText(int32_t key, ZTWString &out) override { return m_labels.GetText(GetLanguage(), key, out); }

private:
    ZTTextProvider m_labels;
};

// The element list palette as the opening reaches it: the selections it is asked for.
class ElementListDouble : public IxPallete, public IPalElementList {
public:
    ElementListDouble() : IxPallete(IPalElementList::kWindowId, 0, 0, 2, 0, 0) {}
    void RefreshPalette(int32_t, int32_t) override {}
    void RefreshForDocument(const dvfKeyObj &, const kavKeyObj &, int32_t, int32_t) override {}
    void ShowSingleElement(const proKeyObj &) override {}
    void ShowElementWithSubElements(const proKeyObj &, const ZTObjArr &) override {}
    void SelectElements(const ZTObjArr &elements, int32_t force) override {
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < elements.GetCount(); ++i)
            keys.push_back(static_cast<const proKeyObj &>(*elements.GetAt(i)).prokeyi);
        selections.push_back(keys);
        forced = force;
    }
    void SelectComponents(const ZTObjArr &, int32_t) override {}
    void GetCurrentComponentData(komData &) const override {}
    void ApplyPendingLayout() override {}
    void SetShowScripts(int32_t) override {}
    void SetContentLanguage(const LanguageContext &) override {}
    void SetThumbnailSize(int16_t) override {}
    void UpdateLinkedOfferColumn() override {}
    std::vector<std::vector<int32_t>> selections;
    int32_t forced = -1;
};

IPalElementList *ElementListOf(IxPallete *palette) {
    return dynamic_cast<IPalElementList *>(palette);
}

class ModTempDocUITest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        uitesthooks::Alerts().clear();
        ASSERT_TRUE(folder.Ok());
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        ui.app.factory = &factory;
        ui.app.SetConfig(ini.get());
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, TempDocDialogViewResources());
        module.SetApp(&ui.app);
    }
    void TearDown() override {
        if (registered)
            IxModuleManager::Get()->Remove(&tempDocs);
        module.SetApp(nullptr);
        ui.app.SetConfig(nullptr);
        EditorSession::TearDown();
    }
    int32_t Remembered() {
        ini->m_section = ZTString("ModTempDoc");
        int32_t key = -1;
        ini->GetLong("VgbKey", key, 0);
        return key;
    }
    void Remember(int32_t key) {
        ini->m_section = ZTString("ModTempDoc");
        ASSERT_NE(ini->SetLong("VgbKey", key), 0);
    }
    // The double registered as the temporary documents module for the test.
    void RegisterTempDocs() {
        ASSERT_NE(IxModuleManager::Get(), nullptr);
        IxModuleManager::Get()->Add(&tempDocs);
        tempDocs.app = &ui.app;
        registered = true;
    }
    katData Catalog() {
        katData row;
        EXPECT_EQ(ClientKatMgr(factory).LoadByKey(katKeyObj(kCatalog), row, 0), 0) << log.All();
        return row;
    }

    uidialoghost::AppDialogHost ui;
    testsupport::TempFolder folder{"vesk-tempdoc-ui"};
    std::unique_ptr<ConfigW> ini;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    ModTempDocUI module;
    TempDocsDouble tempDocs;
    bool registered = false;
};

TEST_F(ModTempDocUITest, ThePlanTakesTheOneProjectDocumentsFileAndTemplateElseTheCatalogues) {
    // Before anything is read and cached: a catalogue template, and two elements on pages of no
    // document, one with an element layout, one a group.
    Sql("UPDATE kat SET katvgbkeyi = 21 WHERE katkeyi = 11;"
        "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, "
        "protyps, prorafkeyi, propfgs) VALUES (21309001, 110, 11, 'Loose', 97, 98, 1, 0, 0, 0, 5, 0);"
        "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, "
        "protyps, prorafkeyi, propfgs) VALUES (21309002, 110, 11, 'Group', 97, 98, 1, 0, 0, 0, 5, 2);");
    ModTempDocUI::ElementPlan plan;
    ASSERT_EQ(module.FindElementPlan(kPumpkins, plan), 0) << log.All();
    EXPECT_EQ(plan.document, 1100);
    EXPECT_EQ(plan.file, 610);
    EXPECT_EQ(plan.docTemplate, kAutumnTemplate) << "the template of the document's variant";
    EXPECT_EQ(plan.catalogType, 1);
    EXPECT_EQ(plan.layoutUnusable, 1) << "the pumpkins have no element layout";
    EXPECT_EQ(plan.groupOrPage, 0);

    // No project document: the catalogue's template, and the layout may be applied.
    ModTempDocUI::ElementPlan loose;
    ASSERT_EQ(module.FindElementPlan(kLoose, loose), 0) << log.All();
    EXPECT_EQ(loose.document, 0);
    EXPECT_EQ(loose.file, 0);
    EXPECT_EQ(loose.docTemplate, kFlyerA5);
    EXPECT_EQ(loose.layoutUnusable, 0);

    // A group element never takes its layout, and an element not in the database is an error.
    ModTempDocUI::ElementPlan group;
    ASSERT_EQ(module.FindElementPlan(proKeyObj(21309002, 110), group), 0) << log.All();
    EXPECT_EQ(group.groupOrPage, 1);
    EXPECT_EQ(group.layoutUnusable, 1);
    ModTempDocUI::ElementPlan missing;
    EXPECT_NE(module.FindElementPlan(proKeyObj(21309999, 110), missing), 0);
}

// The last choice is preselected over the found template, which stands only while nothing was
// chosen; OK remembers the choice, Cancel goes on with the preselected template and remembers
// nothing new.
TEST_F(ModTempDocUITest, TheTemplateChoicePreselectsTheLastChoiceAndCancelKeepsIt) {
    const katData catalog = Catalog();
    struct Case {
        const char *name;
        int32_t remember, found;
        bool ok;
        int32_t result, key, remembered;
    } cases[] = {
        {"nothing chosen yet, Cancel keeps the found one", 0, kFlyerA5, false, 0, kFlyerA5, 0},
        {"nothing chosen yet, OK remembers the found one", 0, kFlyerA5, true, 0, kFlyerA5, kFlyerA5},
        {"found, OK takes the last choice", kPoster, kFlyerA5, true, 0, kPoster, kPoster},
        {"none found, OK takes the last choice", kPoster, 0, true, 0, kPoster, kPoster},
        {"found, Cancel goes on with the last choice", kPoster, kFlyerA5, false, 0, kPoster, kPoster},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Remember(c.remember));
        bool okEnabled = false;
        ui.Step([&](IWindow *window) {
            okEnabled = Enabled(window, kOk);
            Click(window, c.ok ? kOk : kCancel);
        });
        vgbKeyObj key(c.found);
        EXPECT_EQ(module.ChooseTemplate(catalog, key), c.result) << log.All();
        EXPECT_TRUE(okEnabled) << "the preselected template can be taken as it is";
        EXPECT_EQ(key.vgbkeyi, c.key);
        EXPECT_EQ(Remembered(), c.remembered);
    }
}

// Cancel in the mode dialog ends the opening without a message and without the template choice;
// the dialog offered no one-text mode without a component and no project document without file.
TEST_F(ModTempDocUITest, ACancelOpensNothingAndTellsNothingAndAComponentSkipsTheModeDialog) {
    Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, "
        "protyps, prorafkeyi, propfgs) VALUES (21309001, 110, 11, 'Loose', 97, 98, 1, 0, 0, 0, 0, 0);");
    ASSERT_NO_FATAL_FAILURE(RegisterTempDocs());
    int32_t dialogs = 0;
    bool oneText = true, projectDocument = true, empty = false;
    ui.Step([&](IWindow *window) {
        ++dialogs;
        oneText = Enabled(window, view_temp_doc::kOneTextWithBoxInTemporaryDocument);
        projectDocument = Enabled(window, view_temp_doc::kOpenProjectDocumentOfTheElement);
        empty = Enabled(window, view_temp_doc::kEmpty);
        Click(window, kCancel);
    });
    // A second dialog, the template choice, would take this step and be told apart by it.
    ui.Step([&](IWindow *window) {
        ++dialogs;
        Click(window, kCancel);
    });
    EXPECT_EQ(module.OpenElement(kLoose, nullptr, 1), 0) << log.All();
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(oneText);
    EXPECT_FALSE(projectDocument);
    EXPECT_TRUE(empty);
    EXPECT_TRUE(uitesthooks::Alerts().empty());
    EXPECT_EQ(Remembered(), 0);
    EXPECT_TRUE(tempDocs.calls.empty());
    EXPECT_EQ(hostsim::HostUI::Get().CountDialogSteps(), 1u);
    while (hostsim::HostUI::Get().HasDialogStep())
        hostsim::HostUI::Get().TakeDialogStep();

    // A component without a project document in front: mode 7 without the mode dialog, so the
    // first dialog is the template choice, whose Cancel goes on with the remembered template.
    ASSERT_NO_FATAL_FAILURE(Remember(kPoster));
    bool templateChoice = false, modeDialog = true;
    ui.Step([&](IWindow *window) {
        templateChoice = dialoghost::Widget(window, view_dlg_select_popup::kPopup) != nullptr;
        modeDialog = dialoghost::Widget(window, view_temp_doc::kEmpty) != nullptr;
        Click(window, kCancel);
    });
    EXPECT_EQ(module.OpenComponent(kLoose, komKeyObj(21309101, 110)), 0) << log.All();
    EXPECT_TRUE(templateChoice);
    EXPECT_FALSE(modeDialog);
    EXPECT_EQ(tempDocs.calls, (std::vector<TempDocsDouble::Call>{{kLoose.prokeyi, kPoster, 7, 21309101, 2, 63}}));
    EXPECT_EQ(Remembered(), kPoster);
    EXPECT_EQ(hostsim::HostUI::Get().CountDialogSteps(), 0u);
    EXPECT_TRUE(uitesthooks::Alerts().empty());
}

// An element open in a temporary document is shown there: the message with an OK button, and
// neither dialog nor opening.
TEST_F(ModTempDocUITest, AnElementOpenInATemporaryDocumentIsShownThereAndNothingElseHappens) {
    LabelTexts texts;
    ASSERT_NO_FATAL_FAILURE(RegisterTempDocs());
    tempDocs.openElement = kPumpkins.prokeyi;
    EXPECT_EQ(module.OpenElement(kPumpkins, nullptr, 1), 0) << log.All();
    ASSERT_EQ(uitesthooks::Alerts().size(), 1u);
    EXPECT_EQ(uitesthooks::Alerts()[0].rfind("You already have the element open in a temporary document.", 0), 0u)
        << uitesthooks::Alerts()[0];
    EXPECT_TRUE(tempDocs.calls.empty());
    EXPECT_EQ(hostsim::HostUI::Get().CountDialogSteps(), 0u);
}

// The mode chosen in the dialog and the template chosen (preselected: the catalogue's) reach the
// temporary documents module; a component opens in mode 7 for print and internet with every
// component type, without the mode dialog.
TEST_F(ModTempDocUITest, TheElementOpensInTheChosenModeWithTheChosenTemplate) {
    Sql("UPDATE kat SET katvgbkeyi = 21 WHERE katkeyi = 11;"
        "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, "
        "protyps, prorafkeyi, propfgs) VALUES (21309001, 110, 11, 'Loose', 97, 98, 1, 0, 0, 0, 0, 0);");
    ASSERT_NO_FATAL_FAILURE(RegisterTempDocs());
    ui.Step([&](IWindow *window) {
        Click(window, view_temp_doc::kAllTextsWithBoxesInTemporaryDocument);
        Click(window, kOk);
    });
    ui.Step([&](IWindow *window) { Click(window, kOk); });
    ASSERT_EQ(module.OpenElement(kLoose, nullptr, 1), 0) << log.All();
    ui.Step([&](IWindow *window) { Click(window, kOk); });
    ASSERT_EQ(module.OpenComponent(kLoose, komKeyObj(21309101, 110)), 0) << log.All();
    ASSERT_EQ(tempDocs.calls.size(), 2u);
    EXPECT_EQ(tempDocs.calls[0].element, kLoose.prokeyi);
    EXPECT_EQ(tempDocs.calls[0].docTemplate, kFlyerA5);
    EXPECT_EQ(tempDocs.calls[0].mode, 1);
    EXPECT_EQ(tempDocs.calls[0].component, 0);
    EXPECT_EQ(tempDocs.calls[1], (TempDocsDouble::Call{kLoose.prokeyi, kFlyerA5, 7, 21309101, 2, 63}));
    // The template copy is made with the save events held back, and they are let through after.
    EXPECT_EQ(tempDocs.suppressed, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(ui.app.GetSuppressSaveEvents(), 0);
    EXPECT_EQ(Remembered(), kFlyerA5);
    EXPECT_EQ(hostsim::HostUI::Get().CountDialogSteps(), 0u);
    EXPECT_TRUE(uitesthooks::Alerts().empty());
}

// With a project document of the database in front, a component opens in mode 7 on that
// document's template, without the mode dialog and without the template choice; an element
// already in a temporary document is shown there instead. A plain document in front counts as none.
TEST_F(ModTempDocUITest, AComponentOpensOnTheTemplateOfTheProjectDocumentInFrontWithoutAsking) {
    Sql("UPDATE kat SET katvgbkeyi = 21 WHERE katkeyi = 11;"
        "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, "
        "protyps, prorafkeyi, propfgs) VALUES (21309001, 110, 11, 'Loose', 97, 98, 1, 0, 0, 0, 0, 0);");
    ASSERT_NO_FATAL_FAILURE(RegisterTempDocs());
    // The host's slugs and documents as the module reads the front document.
    testsupport::ScopedSlot<IxProcessCommandFn> process{IxProcessCommandSlot, IxCmdUtilsHostProcess};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugSlot{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docSlot{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    constexpr int32_t kAutumnFile = 610;
    // The cover's model as the documents module holds an open one (a full load asks the
    // document services, which this session does not run).
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kAutumnFile)), 0) << log.All();
    Document *loaded = DocumentMgr(factory).FindDocument(dvfKeyObj(kAutumnFile));
    ASSERT_NE(loaded, nullptr);
    const int32_t projectTemplate = loaded->GetVgbKey().vgbkeyi;
    ASSERT_NE(projectTemplate, 0);
    ASSERT_NE(projectTemplate, kFlyerA5) << "the front document's template must differ from the catalogue's";
    IDataBase *front = ui.host.NewDocument("Autumn cover");
    ASSERT_NE(front, nullptr);
    DokSlug slug(1100, 63, kAutumnFile, 110, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(front, front->GetRootUID())), slug), 0);
    ui.host.FrontDocument(front);

    EXPECT_EQ(module.OpenComponent(kLoose, komKeyObj(21309101, 110)), 0) << log.All();
    EXPECT_EQ(tempDocs.calls,
              (std::vector<TempDocsDouble::Call>{{kLoose.prokeyi, projectTemplate, 7, 21309101, 2, 63}}));
    EXPECT_EQ(hostsim::HostUI::Get().CountDialogSteps(), 0u);
    EXPECT_TRUE(uitesthooks::Alerts().empty());

    // Already open in a temporary document: said so, nothing made.
    tempDocs.openElement = kLoose.prokeyi;
    EXPECT_EQ(module.OpenComponent(kLoose, komKeyObj(21309101, 110)), 0) << log.All();
    EXPECT_EQ(tempDocs.calls.size(), 1u);
    EXPECT_EQ(uitesthooks::Alerts().size(), 1u);
    tempDocs.openElement = 0;
    uitesthooks::Alerts().clear();

    // A plain document in front: the element's own road, where the template is chosen.
    IDataBase *plain = ui.host.NewDocument("Plain");
    ASSERT_NE(plain, nullptr);
    ui.host.FrontDocument(plain);
    bool templateChoice = false;
    ui.Step([&](IWindow *window) {
        templateChoice = dialoghost::Widget(window, view_dlg_select_popup::kPopup) != nullptr;
        Click(window, kOk);
    });
    EXPECT_EQ(module.OpenComponent(kLoose, komKeyObj(21309101, 110)), 0) << log.All();
    EXPECT_TRUE(templateChoice);
    ASSERT_EQ(tempDocs.calls.size(), 2u);
    EXPECT_EQ(tempDocs.calls[1].docTemplate, kFlyerA5) << "the catalogue's template, preselected";
    EXPECT_EQ(tempDocs.calls[1].mode, 7);
    ui.host.CloseDocument(plain);
    ui.host.CloseDocument(front);
    DocumentMgr(factory).ReleaseDocument(dvfKeyObj(kAutumnFile), 0);
}

// A temporary document whose element is not the current one comes forward (1017): the element
// list palette selects the element, a group element with its linked elements.
TEST_F(ModTempDocUITest, TheElementOfATemporaryDocumentComingForwardIsSelectedInTheElementList) {
    testsupport::ScopedSlot<PalElementListMakers> makers{PalElementListMakersSlot,
                                                         PalElementListMakers{nullptr, &ElementListOf}};
    ElementListDouble list;
    IxWindowManager *windows = IxWindowManager::Get();
    ASSERT_NE(windows, nullptr);
    const bool added = windows->FindWindow(IPalElementList::kWindowId) == nullptr;
    if (added)
        ASSERT_EQ(windows->AddWindow(&list), 0);
    // A basket of linked elements and its element document, loaded as a temporary document's
    // opening loads it.
    Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, "
        "protyps) VALUES (21309010, 110, 11, 'Basket', 1, 1, 1, 0, 0, 1), (21309011, 110, 11, 'Apples', 1, 1, 1, 0, 0, 0);"
        "INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (21309010, 21309011, 110, 1);");
    const proKeyObj basket(21309010, 110);
    ::Document *loaded = nullptr;
    ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(20), basket, nullptr, &loaded, 2, 63), 0)
        << log.All();
    IxModuleManager::Get()->Add(&module);
    ASSERT_EQ(module.Init(), 0);
    for (const proKeyObj &element : {basket, kPumpkins, proKeyObj(21309999, 110)}) {
        KeyMessage message(1017, element.prokeyi, element.prokavkeyi);
        EXPECT_EQ(IxMsgUtils::SendDataMessage(1017, message, nullptr, ZTWString()), 0);
    }
    IxModuleManager::Get()->Remove(&module);
    ZTDiscard(DocumentMgr(factory).UnloadElementDocument(basket), "the test's own load");
    if (added)
        windows->RemoveWindow(&list);
    EXPECT_EQ(list.selections, (std::vector<std::vector<int32_t>>{{21309010, 21309011}, {21300010}, {21309999}}))
        << "a group with its linked element; a plain element, and one not found, alone";
    EXPECT_EQ(list.forced, 1);
    EXPECT_TRUE(uitesthooks::Alerts().empty());
}

} // namespace mod_temp_doc_ui_test
