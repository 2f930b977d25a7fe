// The documents palette on a copy of the demo database, made by the headless host from its view
// resource and shown: the project tree leads to the palette flyer, whose folio version, variants
// and documents fill the popups and the list; a document chosen in the list shows its layout
// variants; the buttons follow the selection; open, delete and the out-of-date marks go to the
// documents module (a recording stand-in here); the settings and an opened document's place are
// kept in the palette's section; logging out empties everything.
#include "modules/docpalette/PalDocument.h"

#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/bnuData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "host/ui/listbox/IInListBoxDataProvider.h"
#include "host/ui/tree/IInTreeCtrlDataProvider.h"
#include "app/contracts/IModSection.h"
#include "app/contracts/IModSectionUI.h"
#include "app/core/AppTxtHand.h"
#include "app/core/ModVeskLayoutBase.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/objects/Document.h"
#include "modules/docpalette/OpenDocListBoxData.h"
#include "modules/docpalette/OpenDocTreeCtrlData.h"
#include "modules/docpalette/OpenDocTreeLoader.h"
#include "modules/docpalette/OpenDvaListBoxData.h"
#include "modules/docpalette/PalDocumentServices.h"
#include "modules/docpalette/PalDocumentSynch.h"
#include "base/core/container/ZTKeyArr.h"
#include "modules/docpalette/dialogs/DocDialogViews.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "tests/support/DemoSession.h"
#include "tests/modules/docpalette/PaletteAdminSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SectionModuleDouble.h"
#include "tests/support/SectionSettings.h"
#include "tests/support/SectionUIModuleDouble.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace pal_document_test {

constexpr int32_t kType = 24000001, kProject = 24000010, kBase = 24000011, kFolios = 24000400;
constexpr int32_t kCover = 24000100, kInside = 24000101, kBack = 24000102;
constexpr int32_t kCoverMain = 24000200, kCoverMainFile = 24000600;

std::vector<int32_t> DocumentKeys(const ZTObjArr &documents) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < documents.GetCount(); ++i)
        out.push_back(static_cast<const dokKeyObj *>(documents.GetAt(i))->dokkeyi);
    return out;
}

// The documents module as the palette sees it, recording what it was asked.
struct RecordingServices : PalDocumentServices {
    int32_t LockDocumentVariant(const dvfKeyObj &file, int32_t &noLock, int32_t &alreadyLoaded) override {
        locked.push_back(file.dvfkeyi);
        noLock = answerNoLock;
        alreadyLoaded = 0;
        return 0;
    }
    int32_t OpenDocument(const DocParam &param) override {
        opened.push_back(param);
        return openResult;
    }
    void AddRecentDocument(const DocParam &param) override { recent.push_back(param._nDokKey); }
    int32_t CreateDocument(DocParam &) override { return 0; }
    int32_t CreateDocumentVariant(DocParam &) override { return 0; }
    int32_t RecoverDocumentVariant(DocParam &param) override {
        recovered.push_back(param._nDvfKey);
        return 0;
    }
    int32_t DeleteDocument(const DocParam &param) override {
        deleted.push_back(param._nDokKey);
        return 0;
    }
    int32_t DeleteDocumentVariant(const DocParam &) override { return 0; }
    int32_t DescribeOutOfDate(const ZTObjArr &documents, ZTObjArr &outOfDate) override {
        // The first listed document is out of date.
        outOfDateAsked = documents.GetCount();
        return documents.GetCount() > 0 ? outOfDate.Add(*documents.GetAt(0)) : 0;
    }
    int32_t AnyVariantFileLocked(const ZTObjArr &, int32_t *error) override {
        if (error)
            *error = lockError;
        return lockError ? 0 : answerLocked;
    }
    int32_t CompressDocuments(const ZTObjArr &documents) override {
        compressed.push_back(DocumentKeys(documents));
        // A file of theirs taken by another user meanwhile.
        answerLocked = lockedAfterCompression;
        return compressResult;
    }
    int32_t IsDocumentVariantOpen(const dvaKeyObj &) override { return 0; }
    int32_t IsSingleVariantOpen() override { return 0; }
    int32_t IsFileOpen(const dvfKeyObj &file) override { return file.dvfkeyi == openFile ? 1 : 0; }

    std::vector<int32_t> locked, recent, deleted, recovered;
    std::vector<std::vector<int32_t>> compressed;
    std::vector<DocParam> opened;
    int32_t answerNoLock = 0, openResult = 0, openFile = 0, outOfDateAsked = -1;
    int32_t answerLocked = 0, lockError = 0, lockedAfterCompression = 0, compressResult = 0;
};

// The section modules as the palette reaches them: the switch, and the creation that keeps what it
// was handed.
class SectionSwitchModule : public ModVeskLayoutBase, public testsupport::SectionModuleDouble {
public:
    SectionSwitchModule() : ModVeskLayoutBase(1051) {}
    int32_t IsEnabled() const override { return enabled; }
    int32_t enabled = 1;
};
class SectionCreationModule : public ModVeskLayoutBase, public testsupport::SectionUIModuleDouble {
public:
    SectionCreationModule() : ModVeskLayoutBase(1052) {}
    int32_t CreateSectionDocument(const DocParam &param) override {
        handed.push_back(param);
        return 0;
    }
    std::vector<DocParam> handed;
};

class PalDocumentTest : public PaletteAdminSession {
protected:
    void SetUp() override {
        // The palette types in work for the administrator and the flyer's variants of a variant
        // type, which the rights need to grant documents of a variant; in this copy only.
        StartAdminSession(palettedemo::kVariantType);
        if (HasFatalFailure())
            return;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, DocDialogViewResources());
        palette = std::make_unique<PalDocument>(ui.app, &services);
        // As the plug-in's start does for every palette it made.
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        panel = ui.host.Panel(PalDocument::kWindowId);
        ASSERT_NE(panel, nullptr) << ui.host.DumpPanels();
        ui.host.ShowPanel(PalDocument::kWindowId);
        palette->ApplyConfiguration(0, 0, PalDocument::kDisplayOutOfDate);
    }
    void TearDown() override {
        palette.reset();
        DemoSession::TearDown();
    }

    ZTTreeLB2 *Tree() { return palette->GetTreeController()->GetTree(); }
    // The child of the node with that text, 0 when there is none.
    int32_t Child(int32_t node, const std::u16string &text) {
        ZTTreeLB2 *tree = Tree();
        for (int32_t i = 0; tree && i < tree->GetChildCount(node); ++i) {
            const int32_t child = tree->GetChild(node, i);
            if (std::u16string(tree->GetNodeText(child).GetText()) == text)
                return child;
        }
        return 0;
    }
    std::vector<std::u16string> Children(int32_t node) {
        std::vector<std::u16string> out;
        ZTTreeLB2 *tree = Tree();
        for (int32_t i = 0; tree && i < tree->GetChildCount(node); ++i)
            out.push_back(tree->GetNodeText(tree->GetChild(node, i)).GetText());
        return out;
    }
    // A click on the node as the user makes it: the tree tells the palette.
    void ClickNode(int32_t node) {
        InterfacePtr<IInTreeCtrlDataProvider> tree(hostsim::ui::FindInTree(panel, PalDocument::kTree),
                                                   IInTreeCtrlDataProvider::kDefaultIID);
        ASSERT_TRUE(tree);
        for (int32_t i = tree->GetSelectedNodeCount() - 1; i >= 0; --i)
            tree->SelectNode(tree->GetSelectedNode(i), 0, 0);
        tree->SelectNode(node, 1, 1);
    }
    // The palette flyer chosen in the tree: type, campaign, project.
    void ChooseProject() {
        const int32_t type = Child(0, u"Palette type");
        ASSERT_GT(type, 0) << ::testing::PrintToString(Children(0));
        Tree()->ExpandNode(type);
        const int32_t campaign = Child(type, u"Autumn sale");
        ASSERT_GT(campaign, 0);
        Tree()->ExpandNode(campaign);
        const int32_t project = Child(campaign, u"Palette flyer");
        ASSERT_GT(project, 0);
        ClickNode(project);
    }
    void ClickRow(WidgetID list, int32_t row) {
        InterfacePtr<IInListBoxDataProvider> p(hostsim::ui::FindInTree(panel, list),
                                               IInListBoxDataProvider::kDefaultIID);
        ASSERT_TRUE(p);
        p->ClearSelection(0);
        p->SelectRow(row, 0, 1, 1);
    }
    // The row of the document in the document list.
    int32_t RowOf(int32_t document) {
        OpenDocListBoxData *list = palette->GetDocumentListData();
        for (int32_t r = 0; r < list->GetRowCount(); ++r)
            if (list->GetRowKey(r) == document)
                return r;
        return -1;
    }
    // Exactly these documents chosen in the list, in this order.
    void Choose(IInListBoxDataProvider &list, std::initializer_list<int32_t> documents) {
        list.ClearSelection(0);
        for (const int32_t document : documents)
            list.SelectRow(RowOf(document), 0, 1, 1);
    }

    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    RecordingServices services;
    std::unique_ptr<PalDocument> palette;
    IControlView *panel = nullptr;
};

// The host asks the palette's limits through its window: it can be resized between them.
TEST_F(PalDocumentTest, ThePaletteIsResizedBetweenItsSizeLimits) {
    palette->GetImpl()->GetSizeLimits();
    int32_t minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    palette->GetLimits(minWidth, minHeight, maxWidth, maxHeight);
    EXPECT_EQ(minWidth, 700);
    EXPECT_EQ(minHeight, 500);
    EXPECT_EQ(maxWidth, 2500);
    EXPECT_EQ(maxHeight, 1000);
}

TEST_F(PalDocumentTest, ChoosingTheProjectListsItsDocumentsAndADocumentItsLayoutVariants) {
    ASSERT_FALSE(Children(0).empty()) << "the refresh at login builds the tree";
    EXPECT_EQ(palette->GetDocumentListData()->GetRowCount(), 0) << "no project chosen yet";
    EXPECT_FALSE(palette->GetControlStates().newDocument);
    EXPECT_FALSE(palette->GetControlStates().workingPage);

    ChooseProject();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(palette->GetCatalogueKey(), kProject);
    ASSERT_EQ(palette->GetPaginationEntries().GetCount(), 1);
    EXPECT_EQ(palette->GetSelectedPaginationKey(), kFolios) << "the project's only folio version";
    EXPECT_EQ(palette->GetTopVariantKey(), kBase) << "the project's main variant";
    std::vector<int32_t> rows;
    for (int32_t r = 0; r < palette->GetDocumentListData()->GetRowCount(); ++r)
        rows.push_back(palette->GetDocumentListData()->GetRowKey(r));
    EXPECT_EQ(rows, (std::vector<int32_t>{kCover, kInside, kBack}));
    EXPECT_TRUE(palette->GetControlStates().newDocument) << "the administrator may create in the main variant";
    EXPECT_TRUE(palette->GetControlStates().workingPage);
    EXPECT_FALSE(palette->GetControlStates().openDocument) << "no document selected";

    ClickRow(view_pal_document::kDocumentList, RowOf(kCover));
    EXPECT_EQ(DocumentKeys(palette->GetSelectedDocuments()), (std::vector<int32_t>{kCover}));
    EXPECT_EQ(palette->GetLayoutVariantData()->GetDocumentKey().dokkeyi, kCover);
    EXPECT_EQ(palette->GetLayoutVariantKey(), kCoverMain) << "the document's own layout variant is selected";
    EXPECT_EQ(palette->GetLayoutVariantFileKey(), kCoverMainFile);
    EXPECT_TRUE(palette->GetControlStates().openDocument);
    EXPECT_TRUE(palette->GetControlStates().statistics);
    EXPECT_FALSE(palette->GetControlStates().deleteLayoutVariant) << "the main layout variant";

    // Open: the lock test of the file, then the open through the interactive side.
    palette->OnControlEvent(view_pal_document::kOpenDocument, 0);
    EXPECT_EQ(services.locked, (std::vector<int32_t>{kCoverMainFile}));
    ASSERT_EQ(services.opened.size(), 1u);
    EXPECT_EQ(services.opened[0]._nAction, 4);
    EXPECT_EQ(services.opened[0]._nDokKey, kCover);
    EXPECT_EQ(services.opened[0]._nKavKey, kBase);
    EXPECT_EQ(services.opened[0]._nDvaKey, kCoverMain);
    EXPECT_EQ(services.opened[0]._nDvfKey, kCoverMainFile);
    EXPECT_EQ(services.opened[0]._nPavKey, kFolios);
    EXPECT_EQ(services.opened[0]._nLockVariant, 1) << "the administrator may edit the file";
    EXPECT_EQ(services.recent, (std::vector<int32_t>{kCover}));

    // With the file open in this host, Open is off; a file to be read only opens without the lock.
    services.openFile = kCoverMainFile;
    palette->UpdateControls();
    EXPECT_FALSE(palette->GetControlStates().openDocument);
    services.openFile = 0;
    services.answerNoLock = 1;
    ASSERT_EQ(palette->OpenDocument(), 0);
    ASSERT_EQ(services.opened.size(), 2u);
    EXPECT_EQ(services.opened[1]._nLockVariant, 0);

    // A failed open is handed back and not remembered.
    services.openResult = 0x70001;
    EXPECT_EQ(palette->OpenDocument(), 0x70001);
    EXPECT_EQ(services.recent.size(), 2u);
}

// The variant popup of a selected document: the variants it exists in, group heads and variants
// outside a group sorted by name, each group's members indented under their head, then the
// project's other variants after the separator. With a second selected document that shares no
// group, no member is indented.
TEST_F(PalDocumentTest, TheVariantPopupShowsTheSelectedDocumentsVariantsWithTheirGroupMembersIndented) {
    constexpr int32_t kNorth = 24000012, kSouth = 24000013;
    Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavpavkeyi, kavbezc) VALUES (" +
        std::to_string(kSouth) + ", " + std::to_string(kProject) + ", 0, " + std::to_string(kBase) +
        ", 0, 'Palette south')");
    Sql("CREATE TEMP TABLE south AS SELECT * FROM dok WHERE dokkeyi = " + std::to_string(kCover) +
        " AND dokkavkeyi = " + std::to_string(kNorth) + "; UPDATE south SET dokkavkeyi = " + std::to_string(kSouth) +
        "; INSERT INTO dok SELECT * FROM south;");
    // North heads a group of the cover with south as its member.
    Sql("INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (" + std::to_string(kCover) + ", " +
        std::to_string(kNorth) + ", " + std::to_string(kSouth) + ", 0)");
    ChooseProject();
    ASSERT_FALSE(HasFatalFailure());
    auto texts = [&] {
        std::vector<std::u16string> out;
        const LBArray2 &entries = palette->GetVariantEntries();
        for (int32_t i = 0; i < entries.GetCount(); ++i)
            out.push_back(entries.GetTextAt(i)->GetText());
        return out;
    };
    ClickRow(view_pal_document::kDocumentList, RowOf(kCover));
    EXPECT_EQ(texts(), (std::vector<std::u16string>{u"Palette base", u"Palette north", u"  Palette south"}));
    InterfacePtr<IInListBoxDataProvider> list(hostsim::ui::FindInTree(panel, view_pal_document::kDocumentList),
                                              IInListBoxDataProvider::kDefaultIID);
    ASSERT_TRUE(list);
    Choose(*list, {kCover, kInside});
    EXPECT_EQ(texts(), (std::vector<std::u16string>{u"Palette base", u"Palette north", u":-", u"Palette south"}));
}

TEST_F(PalDocumentTest, ViewModeWorkingPageOutOfDateAndDeleteFollowTheSelection) {
    ChooseProject();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(palette->GetViewMode(), 1);
    palette->OnControlEvent(view_pal_document::kToggleView, 0);
    EXPECT_EQ(palette->GetViewMode(), 2);
    palette->OnControlEvent(view_pal_document::kToggleView, 0);
    EXPECT_EQ(palette->GetViewMode(), 1);

    // The working page: digits only enable Go; the page's document is selected.
    palette->GoToPage(0);
    EXPECT_EQ(palette->GetSelectedDocuments().GetCount(), 0) << "page 0 selects nothing";
    palette->GoToPage(2);
    EXPECT_EQ(DocumentKeys(palette->GetSelectedDocuments()), (std::vector<int32_t>{kCover}))
        << "the cover holds pages 1 to 3";
    EXPECT_EQ(palette->GetLayoutVariantKey(), kCoverMain);
    // The host reports the same node again (as after a restored path): the choice stays.
    palette->OnControlEvent(PalDocument::kTree, 1);
    EXPECT_EQ(DocumentKeys(palette->GetSelectedDocuments()), (std::vector<int32_t>{kCover}));

    // The out-of-date marks: every listed document asked, the answer shown in the list.
    palette->OnControlEvent(view_pal_document::kOutOfDate, 0);
    EXPECT_EQ(services.outOfDateAsked, 3);

    // Deleting and recovering ask their own question first; without a Yes nothing goes to the
    // module. The layout variant's question is not the one about a variant checked out.
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    struct Shipped {
        ZTTextHandler *before = ZTGetApplicationTextHandler();
        explicit Shipped(ZTTextHandler *texts) { ZTSetApplicationTextHandler(texts); }
        ~Shipped() { ZTSetApplicationTextHandler(before); }
    } shipped{&texts};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    const struct {
        int32_t (PalDocument::*action)();
        const char *question;
    } asks[] = {{&PalDocument::DeleteDocument, "Are you sure you want to delete the document with all sub-structures?"},
                {&PalDocument::DeleteLayoutVariant,
                 "Are you sure you want to delete the layout variant with all sub-structures?"},
                {&PalDocument::RecoverLayoutVariant, "Do you want to recover the document variant?"}};
    for (const auto &ask : asks) {
        uitesthooks::Alerts().clear();
        ASSERT_EQ((palette.get()->*ask.action)(), 0);
        EXPECT_EQ(uitesthooks::Alerts(), std::vector<std::string>{ask.question});
    }
    EXPECT_TRUE(services.deleted.empty()) << "no Yes: nothing deleted";
    EXPECT_TRUE(services.recovered.empty()) << "no Yes: nothing recovered";
}

TEST_F(PalDocumentTest, TheOpenedDocumentsPlaceIsKeptAndTheSettingsComeBackAfterLogout) {
    // An opened document shown: the list selects it, the variant keys are stored in the section.
    listtest::MemConfig config;
    DocParam param;
    param._nDokKey = kCover;
    param._nKavKey = kBase;
    param._nKatKey = kProject;
    param._nKtyKey = kType;
    param._nPavKey = kFolios;
    param._nDvaKey = kCoverMain;
    param._nDvfKey = kCoverMainFile;
    ASSERT_EQ(palette->ShowDocument(&config, param), 0);
    EXPECT_EQ(palette->GetCatalogueKey(), kProject);
    EXPECT_EQ(DocumentKeys(palette->GetSelectedDocuments()), (std::vector<int32_t>{kCover}));
    EXPECT_EQ(palette->GetLayoutVariantKey(), kCoverMain);
    int32_t stored = 0;
    EXPECT_TRUE(config.GetLong("catalogvariantkey", stored, 0));
    EXPECT_EQ(stored, kBase);
    EXPECT_TRUE(config.GetLong("paginavariantkey", stored, 0));
    EXPECT_EQ(stored, kFolios);
    ZTString path;
    EXPECT_GT(config.GetString(OpenDocTreeCtrlData::kStateKey, path, ""), 0) << "the tree path is kept";
    EXPECT_EQ(palette->ShowDocument(nullptr, param), 0) << "nothing without a configuration";
    DocParam none;
    EXPECT_EQ(palette->ShowDocument(&config, none), 0) << "nothing without a document";

    // The palette's own keys round trip through its section.
    testsupport::SectionSettings settings;
    palette->SaveSettings(settings);
    auto value = [&settings](const char16_t *key) {
        for (const auto &[k, v] : settings.values)
            if (k == key)
                return v;
        return std::u16string();
    };
    EXPECT_EQ(value(u"paginavariantkey"), std::u16string(u"24000400"));
    EXPECT_EQ(value(u"catalogvariantkey"), std::u16string(u"24000011"));

    palette->ClearForLogout();
    EXPECT_EQ(palette->GetDocumentListData()->GetRowCount(), 0);
    EXPECT_EQ(palette->GetPaginationEntries().GetCount(), 0);
    EXPECT_EQ(palette->GetVariantEntries().GetCount(), 0);
    EXPECT_EQ(palette->GetSelectedDocuments().GetCount(), 0);
    EXPECT_EQ(palette->GetCatalogueKey(), 0);
    palette->LoadSettings(settings);
    EXPECT_EQ(palette->GetSelectedPaginationKey(), kFolios);
    EXPECT_EQ(palette->GetTopVariantKey(), kBase);
}

// The tree path and the selection the settings kept are read before anything is listed: the
// refresh after the next login opens the tree there and chooses the kept document.
TEST_F(PalDocumentTest, TheKeptPlaceAndSelectionComeBackAtTheNextLogin) {
    testsupport::SectionSettings settings;
    ASSERT_EQ(settings.SetString(ZTWString(u"opendoctreectrldata"),
                                 ZTWString(u"<opendoctreectrldata><dataset classid=\"3183\" tabname=\"kty\" "
                                           u"ktykeyi=\"24000001\"/><dataset classid=\"3305\" tabname=\"sai\" "
                                           u"saikeyi=\"24000021\"/><dataset classid=\"3162\" tabname=\"kat\" "
                                           u"katkeyi=\"24000010\"/></opendoctreectrldata>")),
              0);
    ASSERT_EQ(settings.SetString(ZTWString(u"opendoclistboxdata"),
                                 ZTWString(u"<opendoclistboxdata><dataset classid=\"3089\" tabname=\"dok\" "
                                           u"dokkeyi=\"24000101\" dokkavkeyi=\"24000011\"/></opendoclistboxdata>")),
              0);
    palette->ClearForLogout();
    palette->LoadSettings(settings);
    EXPECT_EQ(palette->GetSelectedDocuments().GetCount(), 0) << "nothing listed yet";
    palette->ApplyConfiguration(0, 0, 0);
    EXPECT_EQ(palette->GetCatalogueKey(), kProject);
    EXPECT_EQ(DocumentKeys(palette->GetSelectedDocuments()), (std::vector<int32_t>{kInside}));
}

// Update document variants: the catalogue's other variants as targets, the work plans the user
// may give (not deleted, not of another type) by name, the work plan the selected documents share
// and the time plan judged apart (mixed gives 0), and the equivalences of a document.
struct SynchRequestRecorder {
    static int32_t Record(IModuleApp &, const DocSynchRequest &request, int32_t &confirmed) {
        auto &seen = Seen();
        seen.targets.clear();
        for (int32_t i = 0; i < request.targets->GetCount(); ++i)
            seen.targets.push_back(request.targets->GetAt(i));
        seen.plans.clear();
        for (int32_t i = 0; i < request.workPlans->GetCount(); ++i)
            seen.plans.push_back(request.workPlans->GetTextAt(i)->GetText());
        seen.documents.clear();
        for (int32_t i = 0; i < request.documents->GetCount(); ++i)
            seen.documents.push_back(request.documents->GetAt(i));
        seen.workPlan = request.workPlan;
        seen.timePlan = request.timePlan;
        seen.equivalences = request.equivalences;
        seen.project = request.project;
        seen.source = request.source;
        ++seen.calls;
        confirmed = 0;
        return 0;
    }
    struct State {
        std::vector<int32_t> targets, documents;
        std::vector<std::u16string> plans;
        int32_t workPlan = -1, timePlan = -1, equivalences = -1, project = 0, source = 0, calls = 0;
    };
    static State &Seen() {
        static State state;
        return state;
    }
};

TEST_F(PalDocumentTest, UpdateDocumentVariantsHandsTheDialogTheOtherVariantsPlansAndWhatTheDocumentsShare) {
    Sql("INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES "
        "(24009001, 0, 24000001, 'proofing', 0, 0, 150), (24009002, 0, 24000001, 'Approval', 0, 0, 0), "
        "(24009003, 0, 24000001, 'Gone', 0, 1, 150), (24009004, 0, 24000001, 'Other kind', 0, 0, 7);"
        "INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (24000101, 24000011, 24000012, 0);");
    testsupport::ScopedSlot<PalDocumentSynchRoutines> synch{PalDocumentSynchSlot,
                                                            PalDocumentSynchRoutines{&SynchRequestRecorder::Record}};
    SynchRequestRecorder::Seen() = {};
    ChooseProject();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(palette->SynchronizeDocuments(), 0);
    EXPECT_EQ(SynchRequestRecorder::Seen().calls, 0) << "nothing selected";

    ClickRow(view_pal_document::kDocumentList, RowOf(kCover));
    InterfacePtr<IInListBoxDataProvider> list(hostsim::ui::FindInTree(panel, view_pal_document::kDocumentList),
                                              IInListBoxDataProvider::kDefaultIID);
    ASSERT_TRUE(list);
    list->SelectRow(RowOf(kInside), 0, 1, 1);
    ASSERT_EQ(DocumentKeys(palette->GetSelectedDocuments()), (std::vector<int32_t>{kCover, kInside}));
    palette->OnControlEvent(view_pal_document::kUpdateVariants, 0);
    const auto &seen = SynchRequestRecorder::Seen();
    ASSERT_EQ(seen.calls, 1) << log.All();
    EXPECT_EQ(seen.targets, std::vector<int32_t>{24000012});
    // The demo's plans of the type and the two of this test that may be given, by name.
    EXPECT_EQ(seen.plans, (std::vector<std::u16string>{u"Approval", u"Kind rights busy", u"Kind rights idle",
                                                       u"proofing", u"Untyped plan"}));
    EXPECT_EQ(seen.documents, (std::vector<int32_t>{kCover, kInside}));
    EXPECT_EQ(seen.workPlan, 0) << "the two documents' plans differ";
    EXPECT_EQ(seen.timePlan, 0);
    EXPECT_EQ(seen.equivalences, 1);
    EXPECT_EQ(seen.project, kProject);
    EXPECT_EQ(seen.source, kBase);

    // The same plan for both; the time plan of the second where the first has none.
    Sql("UPDATE wob SET wobabpkeyi = 7100104, wobzplkeyi = 77 WHERE wobkeyi = 24000300");
    palette->OnControlEvent(view_pal_document::kUpdateVariants, 0);
    ASSERT_EQ(seen.calls, 2) << log.All();
    EXPECT_EQ(seen.workPlan, 7100104);
    EXPECT_EQ(seen.timePlan, 77);
}

// The section-document button: shown while the section module's switch is on, enabled for chosen
// documents of one template (in list order, a document without one may come first) whose statuses
// hold the right to change documents (bit 31 of the status's third word), and handing
// the section module the chosen documents once each, with the first template found and the
// palette's top variant.
TEST_F(PalDocumentTest, TheSectionDocumentButtonHandsTheChosenDocumentsOfOneTemplateToTheSectionModule) {
    constexpr int32_t kTemplate = 16500050, kOtherTemplate = 16900050;
    Sql("UPDATE dok SET dokvgbkeyi = " + std::to_string(kOtherTemplate) + " WHERE dokkeyi = " + std::to_string(kCover) +
        "; UPDATE dok SET dokvgbkeyi = " + std::to_string(kTemplate) + " WHERE dokkeyi = " + std::to_string(kBack) +
        "; UPDATE sta SET starc3i = -2147483648 WHERE stakeys = 51");
    ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTWString(u"ADMIN"))), 0) << log.All();
    auto *sections = new SectionSwitchModule;
    auto *creation = new SectionCreationModule;
    palette->ApplyConfiguration(0, 0, PalDocument::kDisplayOutOfDate);
    IControlView *button = hostsim::ui::FindInTree(panel, view_pal_document::kSectionDocument);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsVisible(true));
    ChooseProject();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(button->IsEnabled()) << "nothing chosen";

    InterfacePtr<IInListBoxDataProvider> list(hostsim::ui::FindInTree(panel, view_pal_document::kDocumentList),
                                              IInListBoxDataProvider::kDefaultIID);
    ASSERT_TRUE(list);
    Choose(*list, {kBack, kInside});
    ASSERT_EQ(DocumentKeys(palette->GetSelectedDocuments()), (std::vector<int32_t>{kInside, kBack}));
    EXPECT_TRUE(button->IsEnabled()) << "a document without template, then one with";
    palette->OnControlEvent(view_pal_document::kSectionDocument, 0);
    ASSERT_EQ(creation->handed.size(), 1u) << log.All();
    const DocParam &param = creation->handed.front();
    EXPECT_EQ(param._nAction, 18);
    EXPECT_EQ(param._nKatKey, kProject);
    EXPECT_EQ(param._nKavKey, palette->GetTopVariantKey());
    EXPECT_NE(param._nKavKey, 0);
    EXPECT_EQ(param._nVgbKey, kTemplate) << "the first template found";
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < param._aDokKeys.GetCount(); ++i)
        keys.push_back(param._aDokKeys.GetAt(i));
    EXPECT_EQ(keys, (std::vector<int32_t>{kInside, kBack}));

    Choose(*list, {kCover, kBack});
    EXPECT_FALSE(button->IsEnabled()) << "two templates";
    Choose(*list, {kCover, kInside});
    EXPECT_FALSE(button->IsEnabled()) << "a template, then a document without one";
    // The inside pages' status without the right.
    Sql("UPDATE sta SET starc3i = 2147483647 WHERE stakeys = 51");
    ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTWString(u"ADMIN"))), 0) << log.All();
    Choose(*list, {kBack, kInside});
    EXPECT_FALSE(button->IsEnabled()) << "the inside pages' status may not change documents";
    Choose(*list, {kBack});
    EXPECT_TRUE(button->IsEnabled()) << "a document without status";

    // Section documents switched off: the button goes.
    sections->enabled = 0;
    palette->ApplyConfiguration(0, 0, PalDocument::kDisplayOutOfDate);
    EXPECT_FALSE(button->IsVisible(true));
    EXPECT_FALSE(button->IsEnabled());
}

// Compression is offered only while the central switch is on, and only for chosen documents none
// of whose files is locked; the chosen documents go to the module, and the palette checks the
// locks again afterwards. The compression's error and that of the lock check are shown.
TEST_F(PalDocumentTest, CompressionFollowsTheSwitchAndTheLocksAndHandsTheChosenDocumentsOn) {
    IControlView *button = hostsim::ui::FindInTree(panel, view_pal_document::kCompress);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsVisible(true)) << "switched off";
    EXPECT_FALSE(button->IsEnabled());
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Compressor', 'CompressionEnabled', "
        "'Y')");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(CentralConfig(factory).Load(), 0);
    palette->ApplyConfiguration(0, 0, PalDocument::kDisplayOutOfDate);
    EXPECT_TRUE(button->IsVisible(true));
    ChooseProject();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(palette->GetControlStates().compress) << "nothing chosen";

    InterfacePtr<IInListBoxDataProvider> list(hostsim::ui::FindInTree(panel, view_pal_document::kDocumentList),
                                              IInListBoxDataProvider::kDefaultIID);
    ASSERT_TRUE(list);
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    uitesthooks::Alerts().clear();
    services.answerLocked = 1;
    Choose(*list, {kCover});
    EXPECT_FALSE(palette->GetControlStates().compress) << "a locked file";
    services.answerLocked = 0;
    Choose(*list, {kCover, kBack});
    EXPECT_TRUE(palette->GetControlStates().compress);
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_TRUE(uitesthooks::Alerts().empty());

    services.lockedAfterCompression = 1;
    palette->OnControlEvent(view_pal_document::kCompress, 0);
    EXPECT_EQ(services.compressed, (std::vector<std::vector<int32_t>>{{kCover, kBack}}));
    EXPECT_FALSE(palette->GetControlStates().compress) << "the locks checked again after the compression";
    EXPECT_TRUE(uitesthooks::Alerts().empty());

    // The compression's error is shown.
    services.lockedAfterCompression = 0;
    services.answerLocked = 0;
    services.compressResult = 0x70001;
    Choose(*list, {kBack});
    palette->OnControlEvent(view_pal_document::kCompress, 0);
    ASSERT_EQ(services.compressed.size(), 2u);
    EXPECT_EQ(services.compressed[1], std::vector<int32_t>{kBack});
    EXPECT_EQ(uitesthooks::Alerts().size(), 1u);

    // A lock check that fails after a choice in the list is shown and offers no compression.
    uitesthooks::Alerts().clear();
    services.lockError = 0x70001;
    Choose(*list, {kCover});
    EXPECT_FALSE(palette->GetControlStates().compress);
    EXPECT_FALSE(uitesthooks::Alerts().empty());
}

// The variant popup names each variant in the palette's language where the language has a name
// for it, else as stored.
TEST_F(PalDocumentTest, TheVariantPopupNamesTheVariantsInThePalettesLanguage) {
    constexpr int32_t kFrench = 4;
    Sql("INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc) VALUES (" + std::to_string(kFrench) +
        ", " + std::to_string(kBase) + ", 100, 'kavbezc', 'Palette de base')");
    ASSERT_EQ(LanguageMgr(ui.app.GetDataModelFactory()).LoadTranslations(nullptr), 0);
    palette->SetLanguage(kFrench);
    ChooseProject();
    ASSERT_FALSE(HasFatalFailure());
    ClickRow(view_pal_document::kDocumentList, RowOf(kCover));
    std::vector<std::u16string> texts;
    const LBArray2 &entries = palette->GetVariantEntries();
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        texts.push_back(entries.GetTextAt(i)->GetText());
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"Palette de base", u"Palette north"}));
}

// A document loaded in this host under the chosen project variant is not offered for deletion;
// loaded only under another variant of the catalogue, it is.
TEST_F(PalDocumentTest, OnlyADocumentLoadedUnderTheChosenVariantIsKeptFromDeletion) {
    ChooseProject();
    ASSERT_FALSE(HasFatalFailure());
    ClickRow(view_pal_document::kDocumentList, RowOf(kCover));
    ASSERT_EQ(DocumentKeys(palette->GetSelectedDocuments()), (std::vector<int32_t>{kCover}));
    EXPECT_TRUE(palette->GetControlStates().deleteDocument);
    const int32_t chosen = palette->GetTopVariantKey();
    // The cover's files of its two variants: base and north.
    constexpr int32_t kNorth = 24000012, kNorthFile = 24000601;
    ASSERT_TRUE(chosen == kBase || chosen == kNorth) << chosen;
    DocumentMgr documents(ui.app.GetDataModelFactory());
    for (const auto &[file, variant] : {std::pair{kCoverMainFile, kBase}, std::pair{kNorthFile, kNorth}}) {
        ASSERT_EQ(documents.LoadDocumentModel(dvfKeyObj(file)), 0) << file;
        const Document *loaded = documents.FindDocument(dvfKeyObj(file));
        ASSERT_NE(loaded, nullptr);
        ASSERT_EQ(loaded->GetDokKey().dokkavkeyi, variant);
        palette->UpdateControls();
        EXPECT_EQ(palette->GetControlStates().deleteDocument != 0, variant != chosen) << variant;
        documents.ReleaseDocument(dvfKeyObj(file), 0);
    }
}

} // namespace pal_document_test
