// The batch print's chooser on a copy of the demo database: the chosen list and the settings as
// the two pages of its tab control, the records collected in the order the list shows (sorted by
// pages), the options of the settings page coming back on OK, and nothing collected from an empty
// list.
#include "modules/batch/DlgBatchDoc.h"
#include "app/modules/PalBatchProp.h"
#include "app/modules/PalSelectDocList.h"
#include "app/modules/SelectDocListData.h"
#include "base/core/container/ZTKeyArr.h"
#include "ix/window/IxWindowManager.h"
#include "modules/batch/BatchChooserViews.h"
#include "app/core/DlgSelectDocumentMessage.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/stream/ZTBuffer.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/saiData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "modules/docpalette/OpenDocListBoxData.h"
#include "modules/docpalette/DunkaOpenDocTree.h"
#include "modules/docpalette/OpenDocTreeCtrlData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDunkaVLMgr.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "datamodel/bnuData.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/DemoSession.h"
#include "tests/modules/docpalette/PaletteAdminSession.h"
#include "tests/support/KeyList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

namespace dlg_batch_doc_test {

// Files 603 (pages 1-2, project variant 101) and 602 (pages 3-6, variant 100) of the spring flyer.
constexpr int32_t kOnlyLocal = 49;
constexpr int32_t kSecondLayout = 603, kInside = 602, kNorth = 101, kBase = 100, kPagination = 101;

using testsupport::KeyList;

class DlgBatchDocTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        dialog = std::make_unique<DlgBatchDoc>(&ui.app);
        dialog->GetOptions()._nVisibleBoxes = kOnlyLocal;
        dialog->CreateControls();
        ASSERT_NE(dialog->GetDocumentList(), nullptr);
        ASSERT_NE(dialog->GetSettings(), nullptr);
        dialog->GetDocumentList()->InitControls();
    }
    void TearDown() override {
        dialog.reset();
        EditorSession::TearDown();
    }
    uidialoghost::AppDialogHost ui;
    std::unique_ptr<DlgBatchDoc> dialog;
};

TEST_F(DlgBatchDocTest, OkCollectsTheChosenListInItsShownOrderWithTheSettingsOptions) {
    EXPECT_EQ(dialog->GetMode(), DlgSelectDoc::kModeBatch);
    EXPECT_EQ(dialog->GetTitleTextId(), DlgBatchDoc::kTitleBatchPrint);
    EXPECT_EQ(dialog->GetSettings()->GetOptions()._nVisibleBoxes, kOnlyLocal)
        << "the settings page edits the dialog's options";
    PalSelectDocList &list = *dialog->GetDocumentList();
    ASSERT_EQ(list.SetDocuments(KeyList({kInside, kSecondLayout}), KeyList({kBase, kNorth}),
                                KeyList({kPagination, kPagination})),
              0)
        << log.All();
    ASSERT_EQ(dialog->GetSelectedCount(), 2);
    EXPECT_TRUE(dialog->IsActionAllowed(DlgSelectDoc::kCommandOk));
    // Sorted by the first page: the second layout's cover (page 1) before the inside (page 3).
    SelectDocListData &data = *list.GetListData();
    for (int32_t p = 0; p < data.GetColumnCount(); ++p)
        if (data.GetColumnIdAt(p) == SelectDocListData::kWpFrom)
            data.SetSortColumn(p);
    data.Resort();

    dialog->GetSettings()->GetOptions()._nIgnoreMissingFonts = 1;
    dialog->OnOk();
    ASSERT_EQ(dialog->IsConfirmed(), 1);
    EXPECT_EQ(dialog->GetOptions()._nIgnoreMissingFonts, 1);
    EXPECT_EQ(dialog->GetOptions()._nVisibleBoxes, kOnlyLocal);
    DocParamArr results;
    ASSERT_EQ(dialog->GetResults(results), 0);
    std::vector<std::vector<int32_t>> records;
    for (int32_t i = 0; i < results.GetCount(); ++i) {
        const DocParam &p = *results.At(i);
        records.push_back({p._nDvfKey, p._nKavKey, p._nContentKavKey, p._nPavKey, p._nAction});
        delete results.At(i);
    }
    EXPECT_EQ(records, (std::vector<std::vector<int32_t>>{{kSecondLayout, kNorth, kNorth, kPagination, 12},
                                                          {kInside, kBase, kBase, kPagination, 12}}));
}

TEST_F(DlgBatchDocTest, AnEmptyListCollectsNothing) {
    EXPECT_EQ(dialog->GetSelectedCount(), 0);
    EXPECT_FALSE(dialog->IsActionAllowed(DlgSelectDoc::kCommandOk));
    dialog->OnOk();
    DocParamArr results;
    ASSERT_EQ(dialog->GetResults(results), 0);
    EXPECT_EQ(results.GetCount(), 0);
}

// Without the chooser's view the host cannot open it: its error comes back, nothing is chosen, the
// batch counts as cancelled and the options stay as they were.
TEST_F(DlgBatchDocTest, AChooserThatCannotOpenReportsItAndChoosesNothing) {
    BatchProp options;
    options._nVisibleBoxes = kOnlyLocal;
    DocParamArr chosen;
    int32_t cancelled = 0;
    EXPECT_NE(RunBatchDocChooser(&ui.app, options, chosen, cancelled), 0);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(chosen.GetCount(), 0);
    EXPECT_EQ(options._nVisibleBoxes, kOnlyLocal);
}

// With its views the chooser opens in the host: the chosen list and the settings are the two
// pages of its tab control, the user's settings and the list's order come back on OK.
class DlgBatchDocOpenTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, BatchChooserViewResources());
    }
    uidialoghost::AppDialogHost ui;
};

TEST_F(DlgBatchDocOpenTest, TheChooserOpensWithBothPagesAndOkReturnsTheSortedListAndTheSettings) {
    int32_t pages = -1, listed = -1;
    bool listShown = false, settingsHidden = false, settingsShownAfterSwitch = false;
    ui.Step([&](IWindow *window) {
        InterfacePtr<IPanelSwitcher> switcher(window->GetDialogPanel(), IPanelSwitcher::kDefaultIID);
        ASSERT_TRUE(switcher);
        pages = switcher->CountPages();
        IxWindowManager *windows = IxWindowManager::Get();
        auto *dialog = windows ? dynamic_cast<DlgBatchDoc *>(windows->FindWindow(DlgSelectDoc::kWindowId)) : nullptr;
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->GetDocumentList(), nullptr);
        // What a drop from the chooser adds: the inside first, then the second layout's cover.
        ASSERT_EQ(dialog->GetDocumentList()->SetDocuments(KeyList({kInside, kSecondLayout}), KeyList({kBase, kNorth}),
                                                          KeyList({kPagination, kPagination})),
                  0);
        listed = dialog->GetSelectedCount();
        SelectDocListData &data = *dialog->GetDocumentList()->GetListData();
        for (int32_t p = 0; p < data.GetColumnCount(); ++p)
            if (data.GetColumnIdAt(p) == SelectDocListData::kWpFrom)
                data.SetSortColumn(p);
        data.Resort();
        // The pages' panels carry their windows' ids.
        IControlView *list = hostsim::user::Find(window, PalSelectDocList::kWindowId);
        IControlView *settings = hostsim::user::Find(window, PalBatchProp::kWindowId);
        listShown = list && list->IsVisible(0);
        settingsHidden = settings && !settings->IsVisible(0);
        // The user turns to the settings, ignores missing fonts and prints only local components.
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_select_doc::kRiderId, 1));
        settingsShownAfterSwitch = settings && settings->IsVisible(0) && !list->IsVisible(0);
        ASSERT_TRUE(hostsim::user::Click(window, view_pal_batch_prop::kIgnoreMissingFonts));
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_batch_prop::kBoxesPopup, 1));
        ASSERT_TRUE(hostsim::user::Click(window, uitesthooks::kOk));
    });
    BatchProp options;
    DocParamArr chosen;
    int32_t cancelled = 1;
    ASSERT_EQ(RunBatchDocChooser(&ui.app, options, chosen, cancelled), 0) << log.All();
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(listed, 2);
    EXPECT_TRUE(listShown) << "the chosen list is the first page";
    EXPECT_TRUE(settingsHidden);
    EXPECT_TRUE(settingsShownAfterSwitch);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(options._nIgnoreMissingFonts, 1);
    EXPECT_EQ(options._nVisibleBoxes, kOnlyLocal);
    std::vector<std::vector<int32_t>> records;
    for (int32_t i = 0; i < chosen.GetCount(); ++i) {
        const DocParam &p = *chosen.At(i);
        records.push_back({p._nDvfKey, p._nKavKey, p._nPavKey, p._nAction});
        delete chosen.At(i);
    }
    EXPECT_EQ(records, (std::vector<std::vector<int32_t>>{{kSecondLayout, kNorth, kPagination, 12},
                                                          {kInside, kBase, kPagination, 12}}));
    // The host side deleted the pages with the dialog.
    IxWindowManager *windows = IxWindowManager::Get();
    EXPECT_EQ(windows ? windows->FindWindow(PalSelectDocList::kWindowId) : nullptr, nullptr);
    EXPECT_EQ(windows ? windows->FindWindow(PalBatchProp::kWindowId) : nullptr, nullptr);
}

// Cancel chooses nothing and leaves the options as they were, whatever the settings page shows.
TEST_F(DlgBatchDocOpenTest, CancelChoosesNothingAndKeepsTheOptions) {
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_select_doc::kRiderId, 1));
        ASSERT_TRUE(hostsim::user::Click(window, view_pal_batch_prop::kIgnoreMissingFonts));
        ASSERT_TRUE(hostsim::user::Click(window, uitesthooks::kCancel));
    });
    BatchProp options;
    options._nVisibleBoxes = kOnlyLocal;
    DocParamArr chosen;
    int32_t cancelled = 0;
    EXPECT_EQ(RunBatchDocChooser(&ui.app, options, chosen, cancelled), 0);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(chosen.GetCount(), 0);
    EXPECT_EQ(options._nIgnoreMissingFonts, 0);
    EXPECT_EQ(options._nVisibleBoxes, kOnlyLocal);
}

// The administrator without project types in work sees every project type of the demo, more
// than the chooser's tree has room for.
class DlgSelectDocAllTypesTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "ADMIN", "Admin-Pass1"), 0) << log.All();
        ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTWString(u"ADMIN"))), 0) << log.All();
        ui.app.factory = &factory;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, BatchChooserViewResources());
    }
    uidialoghost::AppDialogHost ui;
};

// The chooser's tree draws the project types that fit; turning the wheel over it draws the ones
// below.
TEST_F(DlgSelectDocAllTypesTest, TheChoosersTreeScrollsWithTheWheel) {
    std::vector<std::u16string> shownFirst, shownScrolled;
    DlgSelectDoc dialog(&ui.app, DlgSelectDoc::kModePlain, DlgSelectDoc::kTitleSelectDocument);
    ui.Step([&](IWindow *window) {
        shownFirst = hostsim::user::DrawnTexts(window, view_select_doc::kTreeId);
        ASSERT_FALSE(shownFirst.empty());
        ASSERT_TRUE(hostsim::user::TurnWheel(window, view_select_doc::kTreeId, shownFirst.front(), -30));
        shownScrolled = hostsim::user::DrawnTexts(window, view_select_doc::kTreeId);
        ASSERT_TRUE(hostsim::user::Click(window, uitesthooks::kCancel));
    });
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    ASSERT_FALSE(shownScrolled.empty());
    EXPECT_NE(shownScrolled.front(), shownFirst.front()) << ::testing::PrintToString(shownFirst.size());
    EXPECT_EQ(std::find(shownFirst.begin(), shownFirst.end(), shownScrolled.back()), shownFirst.end())
        << "a row below the first view is drawn";
}

// The user picks the palette flyer in the chooser's tree and drags it onto the chosen list: the
// list shows the project's three documents, the drag from the tree carries the file of each one's
// layout variant, a drag from the list only the selected one's, and OK returns one record per
// dropped file.
// The administrator with the palette types in work and the flyer's variants of a variant type,
// which the rights need to grant documents of a variant; files and working plans for the flyer's
// inside and back pages. In this copy only.
class DlgBatchDocDragTest : public PaletteAdminSession {
protected:
    void SetUp() override {
        // The chosen list shows each document's working plan: the inside and back pages get the cover's.
        StartAdminSession(std::string(palettedemo::kVariantType) + palettedemo::kFlyerPageFiles);
        if (HasFatalFailure())
            return;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, BatchChooserViewResources());
    }
};

TEST_F(DlgBatchDocDragTest, DocumentsDraggedFromTheTreeAndTheListOntoTheChosenListAreReturned) {
    constexpr int32_t kType = 24000001, kCampaign = 24000021, kFlyer = 24000010, kFlyerBase = 24000011;
    constexpr int32_t kCover = 24000100, kInsidePages = 24000101, kBackPages = 24000102;
    constexpr int32_t kCoverFile = 24000600, kInsideFile = 24000650, kBackFile = 24000651;
    std::vector<int32_t> listed, fromTree, treeVariants, fromList;
    int32_t kind = 0, chosenAfterTree = -1, chosenAfterList = -1, topVariant = -1;
    std::vector<std::u16string> shownCells;
    bool okBeforeDrop = true, okAfterDrop = false;
    ui.Step([&](IWindow *window) {
        IxWindowManager *windows = IxWindowManager::Get();
        auto *dialog = windows ? dynamic_cast<DlgBatchDoc *>(windows->FindWindow(DlgSelectDoc::kWindowId)) : nullptr;
        ASSERT_NE(dialog, nullptr);
        IControlView *ok = hostsim::user::Find(window, uitesthooks::kOk);
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(dialog->GetTreeControl(), nullptr) << "the chooser's tree has its model";
        ASSERT_NE(dialog->GetListData(), nullptr) << "the chooser's list has its model";
        ZTObjArr path;
        ASSERT_EQ(path.Add(ktyKeyObj(kType)), 0);
        ASSERT_EQ(path.Add(saiKeyObj(kCampaign)), 0);
        ASSERT_EQ(path.Add(katKeyObj(kFlyer)), 0);
        ASSERT_EQ(dialog->GetTreeControl()->SelectPath(path, nullptr), 1) << "the palette flyer is in the tree";
        dialog->OnControlEvent(view_select_doc::kTreeId, DlgSelectDoc::kSelectionChangedEvent);
        // Documents in the chooser's list are not chosen yet: OK waits for the chosen list.
        okBeforeDrop = ok->IsEnabled();
        topVariant = dialog->GetTopVariantKey();
        ZTKeyArr rows;
        ASSERT_EQ(dialog->GetListData()->GetRowDocumentKeyValues(rows), 0);
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            listed.push_back(rows.GetAt(i));

        ZTBuffer treeData;
        IxStorageWriter treeWriter(&treeData);
        ASSERT_EQ(dialog->GetDragData(view_select_doc::kTreeId, treeWriter), 1);
        IxStorageReader treeReader(&treeData);
        kind = treeReader.GetType();
        DlgSelectDocumentMessage offered(DlgSelectDoc::kDragToSelection);
        ASSERT_EQ(IxStorageReader(&treeData).Read(offered), 0);
        for (int32_t i = 0; i < offered.m_files.GetCount(); ++i) {
            fromTree.push_back(offered.m_files.GetAt(i));
            treeVariants.push_back(offered.m_variants.GetAt(i));
        }
        PalSelectDocList &chosen = *dialog->GetDocumentList();
        chosen.Drop(ZTRealPoint{50, 50}, treeReader);
        chosenAfterTree = dialog->GetSelectedCount();
        okAfterDrop = ok->IsEnabled();

        // The user clicks the cover in the list: only its file leaves, and the chosen list keeps
        // it once.
        shownCells = hostsim::user::DrawnTexts(window, view_select_doc::kListId);
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, view_select_doc::kListId, u"Cover pages"))
            << ::testing::PrintToString(shownCells.size());
        ZTBuffer listData;
        IxStorageWriter listWriter(&listData);
        ASSERT_EQ(dialog->GetDragData(view_select_doc::kListId, listWriter), 1);
        DlgSelectDocumentMessage single(DlgSelectDoc::kDragToSelection);
        ASSERT_EQ(IxStorageReader(&listData).Read(single), 0);
        for (int32_t i = 0; i < single.m_files.GetCount(); ++i)
            fromList.push_back(single.m_files.GetAt(i));
        IxStorageReader listReader(&listData);
        chosen.Drop(ZTRealPoint{50, 50}, listReader);
        chosenAfterList = dialog->GetSelectedCount();
        ASSERT_TRUE(hostsim::user::Click(window, uitesthooks::kOk));
    });
    BatchProp options;
    DocParamArr chosen;
    int32_t cancelled = 1;
    ASSERT_EQ(RunBatchDocChooser(&ui.app, options, chosen, cancelled), 0) << log.All();
    EXPECT_FALSE(okBeforeDrop);
    EXPECT_TRUE(okAfterDrop);
    EXPECT_EQ(topVariant, kFlyerBase) << "the project's main variant";
    EXPECT_EQ(listed, (std::vector<int32_t>{kCover, kInsidePages, kBackPages}));
    EXPECT_EQ(kind, DlgSelectDoc::kDragToSelection);
    EXPECT_EQ(fromTree, (std::vector<int32_t>{kCoverFile, kInsideFile, kBackFile}));
    EXPECT_EQ(treeVariants, (std::vector<int32_t>{kFlyerBase, kFlyerBase, kFlyerBase}));
    EXPECT_EQ(fromList, (std::vector<int32_t>{kCoverFile}));
    EXPECT_EQ(chosenAfterTree, 3);
    EXPECT_EQ(chosenAfterList, 3) << "a file already chosen is not added twice";
    EXPECT_EQ(cancelled, 0);
    std::vector<int32_t> files;
    for (int32_t i = 0; i < chosen.GetCount(); ++i) {
        files.push_back(chosen.At(i)->_nDvfKey);
        delete chosen.At(i);
    }
    EXPECT_EQ(files, (std::vector<int32_t>{kCoverFile, kInsideFile, kBackFile}));
}

// The plain chooser's OK follows the list's selection: off while the tree's change leaves no
// document selected, on once the user clicks one, and OK returns that document.
TEST_F(DlgBatchDocDragTest, ThePlainChoosersOkFollowsTheListSelection) {
    constexpr int32_t kType = 24000001, kCampaign = 24000021, kFlyer = 24000010, kCover = 24000100;
    bool okAtStart = true, okAfterTree = true, okAfterClick = false;
    DlgSelectDoc dialog(&ui.app, DlgSelectDoc::kModePlain, DlgSelectDoc::kTitleSelectDocument);
    ui.Step([&](IWindow *window) {
        IControlView *ok = hostsim::user::Find(window, uitesthooks::kOk);
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(dialog.GetTreeControl(), nullptr);
        okAtStart = ok->IsEnabled();
        ZTObjArr path;
        ASSERT_EQ(path.Add(ktyKeyObj(kType)), 0);
        ASSERT_EQ(path.Add(saiKeyObj(kCampaign)), 0);
        ASSERT_EQ(path.Add(katKeyObj(kFlyer)), 0);
        ASSERT_EQ(dialog.GetTreeControl()->SelectPath(path, nullptr), 1);
        dialog.OnControlEvent(view_select_doc::kTreeId, DlgSelectDoc::kSelectionChangedEvent);
        okAfterTree = ok->IsEnabled();
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, view_select_doc::kListId, u"Cover pages"));
        okAfterClick = ok->IsEnabled();
        if (okAfterClick)
            ASSERT_TRUE(hostsim::user::Click(window, uitesthooks::kOk));
        else
            ASSERT_TRUE(hostsim::user::Click(window, uitesthooks::kCancel));
    });
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    EXPECT_FALSE(okAtStart) << "nothing selected";
    EXPECT_FALSE(okAfterTree) << "the tree's change clears the list's selection";
    EXPECT_TRUE(okAfterClick);
    EXPECT_EQ(dialog.IsConfirmed(), 1);
    DocParamArr results;
    ASSERT_EQ(dialog.GetResults(results), 0);
    ASSERT_EQ(results.GetCount(), 1);
    EXPECT_EQ(results.At(0)->_nDokKey, kCover);
    delete results.At(0);
}

// The chooser opens where the documents module preset it at an opened document: the tree at the
// flyer, the list with the document selected, the folio version and the variant as stored; what
// the chooser keeps on closing opens the next one at the same place.
TEST_F(DlgBatchDocDragTest, AChooserOpensAtThePresetDocumentAndKeepsItsPlace) {
    constexpr int32_t kInsidePages = 24000101, kFlyerBase = 24000011, kFolios = 24000400;
    listtest::MemConfig preset;
    DocParam param;
    param._nDokKey = kInsidePages;
    param._nKavKey = kFlyerBase;
    param._nPavKey = kFolios;
    ASSERT_EQ(DlgSelectDoc::PresetSettings(&preset, param), 0) << log.All();
    std::vector<int32_t> selected, again;
    int32_t pagination = -1, variant = -1;
    listtest::MemConfig kept;
    ui.Step([&](IWindow *window) {
        IxWindowManager *windows = IxWindowManager::Get();
        auto *dialog = windows ? dynamic_cast<DlgBatchDoc *>(windows->FindWindow(DlgSelectDoc::kWindowId)) : nullptr;
        ASSERT_NE(dialog, nullptr);
        dialog->LoadState(preset);
        ZTKeyArr rows;
        EXPECT_EQ(dialog->GetListData()->GetSelectedRowKeys(rows), 1) << "one row selected";
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            selected.push_back(rows.GetAt(i));
        pagination = dialog->GetSelectedPaginationKey();
        variant = dialog->GetTopVariantKey();
        kept.m_section = ZTString("DlgSelectDoc");
        dialog->SaveState(kept);
        ASSERT_TRUE(hostsim::user::Click(window, uitesthooks::kCancel));
    });
    BatchProp options;
    DocParamArr chosen;
    int32_t cancelled = 0;
    ASSERT_EQ(RunBatchDocChooser(&ui.app, options, chosen, cancelled), 0) << log.All();
    EXPECT_EQ(selected, (std::vector<int32_t>{kInsidePages}));
    EXPECT_EQ(pagination, kFolios);
    EXPECT_EQ(variant, kFlyerBase);
    auto &section = kept.sections["DlgSelectDoc"];
    EXPECT_EQ(section["paginavariantkey"], std::to_string(kFolios));
    EXPECT_EQ(section["catalogvariantkey"], std::to_string(kFlyerBase));
    EXPECT_NE(section[OpenDocListBoxData::kSelectionKey].find(std::to_string(kInsidePages)), std::string::npos);
    EXPECT_NE(section[OpenDocTreeCtrlData::kStateKey].find("24000010"), std::string::npos) << "the flyer's path";
}

// The Dunka edition: the palette type with a VL, its flyer, advertising number 17, planned for the
// first week of 2024 in the group "Flyers".
class DlgSelectDocDunkaTest : public PaletteAdminSession {
protected:
    void SetUp() override {
        StartAdminSession(std::string("UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' "
                                      "AND cnftagc = 'Customer';"
                                      "UPDATE kat SET katvf1c = 'Flyers', katlf1i = 202401, katimpc = 'Dunka,1,17' "
                                      "WHERE katkeyi = 24000010;"
                                      "INSERT INTO mvl (mvlvlid, mvlktykeyi, mvlabpkeyi, mvlmcokeyi, mvlbezc) VALUES "
                                      "(24000061, 24000001, 0, 0, 'VL palette');") +
                          palettedemo::kVariantType + palettedemo::kFlyerPageFiles);
        if (HasFatalFailure())
            return;
        // The edition's login: the central configuration, the edition's managers and the VL data.
        ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
        ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), 4), 0) << log.All();
        ASSERT_EQ(ClientDunkaVLMgr(factory).LoadAll(0), 0) << log.All();
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, BatchChooserViewResources());
    }
};

// The edition's chooser shows the edition's tree in place of the standard one: project types,
// their groups, the weeks and a week's projects. The user opens the flyer's week and clicks its
// number: the list shows its documents, and the chooser keeps the place under the edition tree's
// key, from which the next chooser opens at the flyer again.
TEST_F(DlgSelectDocDunkaTest, TheEditionsChooserLeadsThroughWeeksToTheProjectsDocuments) {
    constexpr int32_t kFlyer = 24000010;
    std::vector<std::u16string> types, listed;
    bool editionTree = false, standardTree = true;
    listtest::MemConfig kept;
    kept.m_section = ZTString("DlgSelectDoc");
    {
        DlgSelectDoc dialog(&ui.app, DlgSelectDoc::kModePlain, DlgSelectDoc::kTitleSelectDocument);
        ui.Step([&](IWindow *window) {
            IControlView *panel = window->GetDialogPanel();
            editionTree = dialog.GetEditionTreeControl() != nullptr;
            standardTree = dialog.GetTreeControl() != nullptr;
            types = hostsim::user::DrawnTexts(window, view_select_doc::kTreeId);
            for (const char16_t *node : {u"Palette type", u"Flyers", u"KW 1/2024"})
                ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, view_select_doc::kTreeId, node, 2));
            // A week's project shows its advertising number.
            ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, view_select_doc::kTreeId, u"17"));
            listed = hostsim::user::DrawnTexts(window, view_select_doc::kListId);
            dialog.SaveState(kept);
            ASSERT_TRUE(hostsim::user::Click(window, uitesthooks::kCancel));
        });
        ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    }
    EXPECT_TRUE(editionTree);
    EXPECT_FALSE(standardTree);
    EXPECT_NE(std::find(types.begin(), types.end(), u"Palette weeks"), types.end());
    EXPECT_NE(std::find(listed.begin(), listed.end(), u"Cover pages"), listed.end())
        << ::testing::PrintToString(listed.size());
    auto &section = kept.sections["DlgSelectDoc"];
    EXPECT_NE(section[DunkaOpenDocTreeCtrlData::kStateKey].find(std::to_string(kFlyer)), std::string::npos);
    EXPECT_EQ(section.count(OpenDocTreeCtrlData::kStateKey), 0u);

    // The next chooser opens at the kept project.
    katKeyObj project;
    int32_t found = 0;
    DlgSelectDoc again(&ui.app, DlgSelectDoc::kModePlain, DlgSelectDoc::kTitleSelectDocument);
    ui.Step([&](IWindow *window) {
        again.LoadState(kept);
        found = again.GetEditionTreeControl() ? again.GetEditionTreeControl()->GetSelectedProject(project) : 0;
        ASSERT_TRUE(hostsim::user::Click(window, uitesthooks::kCancel));
    });
    ASSERT_EQ(again.DoModal(), 0) << log.All();
    EXPECT_EQ(found, 1) << section[DunkaOpenDocTreeCtrlData::kStateKey];
    EXPECT_EQ(project.katkeyi, kFlyer);
}

} // namespace dlg_batch_doc_test
