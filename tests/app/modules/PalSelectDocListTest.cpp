// The selected-documents list on a copy of the demo database: the eleven columns of a document,
// a document listed once, the question for a layout variant in several project variants, removal
// keeping the order, and the rows mapped to their entries after sorting, numbers as numbers.
#include "app/modules/PalSelectDocList.h"
#include "app/core/NodeSubNodesArr.h"
#include "base/core/container/LBArray2.h"
#include "app/core/DlgSelectDocumentMessage.h"
#include "app/contracts/ISelectDocChooser.h"
#include "app/modules/SelectDocListData.h"
#include "app/ui/ListLayoutConfig.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/window/IxWindowManager.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/stream/ZTBuffer.h"
#include "host/core/IxWindowImpl.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxControlManager.h"
#include "base/core/container/ZTKeyArr.h"
#include "ix/core/IxAlert.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Memory.h"
#include "app/ui/DlgSelect2Trees.h"
#include "ix/core/IxUtils.h"
#include "ix/core/IxUtilsHost.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pal_select_doc_list_test {

using demosession::S;

// The spring flyer's document 1000: its north cover (file 600 in project variant 101, pagination
// 101 with its folio row) whose layout variant has a second file in variant 100 (601), and a cover
// of a second layout variant (603); the inside pages of document 1001 (602 in 100, no folio row).
// The autumn flyer (610 in 110) has no working plan.
constexpr int32_t kNorthCover = 600, kBaseCover = 601, kInside = 602, kSecondLayout = 603, kFlyer = 610;
constexpr int32_t kNorth = 101, kBase = 100, kAutumn = 110, kPagination = 101;

inline std::vector<std::string> g_questions;
inline int32_t g_answer = IxAlertNo;
int32_t Answer(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_questions.push_back(S(text));
    return g_answer;
}

ZTKeyArr Keys(std::initializer_list<int32_t> keys) {
    ZTKeyArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(key), 0);
    return out;
}

// The chooser window the list sits in, listed with the session's windows while it lives; the list
// asks it for its mode.
class Chooser : public IxWindow, public ISelectDocChooser {
public:
    explicit Chooser(int32_t mode) : IxWindow(0, 0), m_mode(mode) {
        EXPECT_NE(IxWindowManager::Get(), nullptr);
        if (IxWindowManager::Get())
            EXPECT_EQ(IxWindowManager::Get()->AddWindow(this), 0);
    }
    ~Chooser() override {
        if (IxWindowManager::Get())
            IxWindowManager::Get()->RemoveWindow(this);
    }
    int32_t GetWindowId() override { return PalSelectDocList::kChooserWindowId; }
    int32_t GetWindowKind() override { return 1; }
    int32_t IsShown() override { return 1; }
    int32_t GetChooserMode() const override { return m_mode; }

private:
    int32_t m_mode;
};
constexpr int32_t kModeExport = 3;

// Settings by section and key, as the settings file keeps them.
class SectionSettings : public ZTWConfig {
public:
    int32_t GetSections(ZTWStrArr &) override { return 0; }
    int32_t GetEntries(const ZTWString &, ZTWStrArr &, ZTWStrArr &) override { return 0; }
    int32_t GetKeys(const ZTWString &, ZTWStrArr &) override { return 0; }
    int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) override {
        const auto found = values.find(key.GetText());
        out = ZTWString(found != values.end() ? found->second.c_str() : fallback ? fallback : u"");
        return found != values.end() ? 1 : 0;
    }
    int32_t SetString(const ZTWString &key, const ZTWString &value) override {
        values[key.GetText()] = value.GetText() ? value.GetText() : u"";
        return 0;
    }
    using ZTWConfig::GetString;
    std::map<std::u16string, std::u16string> values;
};

class PalSelectDocListTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        ui.app.texts[PalSelectDocList::kAskAllVariants] = u"All project variants?";
        ui.app.texts[PalSelectDocList::kAskAllVariantsBatch] = u"Print in all project variants?";
        g_questions.clear();
        g_answer = IxAlertNo;
        list = std::make_unique<PalSelectDocList>(ui.app, lanKeyObj(1));
        list->InitControls();
        ASSERT_NE(list->GetListData(), nullptr);
    }
    void TearDown() override {
        list.reset();
        EditorSession::TearDown();
    }
    std::vector<std::string> Row(int32_t row) {
        std::vector<std::string> cells;
        SelectDocListData &data = *list->GetListData();
        for (int32_t p = 0; p < data.GetColumnCount(); ++p)
            cells.push_back(S(data.GetCellText(data.GetColumnIdAt(p), data.GetRowKey(row))));
        return cells;
    }
    std::vector<int32_t> Files() {
        std::vector<int32_t> files;
        for (int32_t row = 0; row < list->GetListData()->GetRowCount(); ++row)
            files.push_back(list->GetItemAtRow(row) ? list->GetItemAtRow(row)->dvfkeyi : -1);
        return files;
    }

    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, Answer};
    std::unique_ptr<PalSelectDocList> list;
};

TEST_F(PalSelectDocListTest, ADocumentShowsItsElevenColumnsAndIsListedOnce) {
    ASSERT_EQ(
        list->SetDocuments(Keys({kSecondLayout, kInside}), Keys({kNorth, kBase}), Keys({kPagination, kPagination})), 0)
        << log.All();
    ASSERT_EQ(list->GetItemCount(), 2);
    // WP from and to, both folios, project type, section, project, project variant, campaign,
    // layout variant, working plan; no folio row shows "-".
    EXPECT_EQ(Row(0), (std::vector<std::string>{"1", "2", "21", "22", "Flyer", "-", "Spring flyer", "North", "-",
                                                "Cover second layout", "Flyer proofing"}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"3", "6", "-", "-", "Flyer", "-", "Spring flyer", "Base", "-",
                                                "Inside base", "Flyer proofing"}));
    EXPECT_TRUE(g_questions.empty());

    // Already listed: nothing is added, nothing asked.
    ASSERT_EQ(list->AddDocuments(Keys({kInside}), Keys({kBase}), Keys({kPagination})), 0);
    EXPECT_EQ(list->GetItemCount(), 2);
    EXPECT_TRUE(g_questions.empty());
    EXPECT_EQ(list->GetItemAtRow(2), nullptr);
    EXPECT_EQ(list->GetItemAtRow(-1), nullptr);
}

// A document without working plan stops the loading; the rows read before it stay.
TEST_F(PalSelectDocListTest, AReadErrorStopsTheLoadingAndKeepsTheRowsBeforeIt) {
    EXPECT_EQ(list->SetDocuments(Keys({kInside, kFlyer, kSecondLayout}), Keys({kBase, kAutumn, kNorth}),
                                 Keys({kPagination, kPagination, kPagination})),
              VESKNGERR_ABP_NOT_IN_DB);
    EXPECT_EQ(Files(), std::vector<int32_t>{kInside});
    EXPECT_EQ(list->GetListData()->GetRowCount(), 1);
}

TEST_F(PalSelectDocListTest, ALayoutVariantInTwoProjectVariantsAsksAndYesAddsBoth) {
    // The export chooser (mode 3) asks as any chooser does; only batch printing (2) speaks of
    // printing.
    const struct {
        int32_t mode;
        int32_t answer;
        const char *question;
        std::vector<int32_t> files;
    } cases[] = {
        {kModeExport, IxAlertNo, "All project variants?", {kNorthCover}},
        {ISelectDocChooser::kModeBatch, IxAlertYes, "Print in all project variants?", {kNorthCover, kBaseCover}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.question);
        ASSERT_EQ(list->SetDocuments(ZTKeyArr(), ZTKeyArr(), ZTKeyArr()), 0);
        g_questions.clear();
        g_answer = c.answer;
        Chooser chooser(c.mode);
        ASSERT_EQ(list->AddDocuments(Keys({kNorthCover}), Keys({kNorth}), Keys({kPagination})), 0) << log.All();
        EXPECT_EQ(g_questions, std::vector<std::string>{c.question});
        std::vector<int32_t> files = Files();
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, c.files);
    }
    // The variant of each file is its own.
    for (int32_t row = 0; row < list->GetItemCount(); ++row) {
        const SelDocData *item = list->GetItemAtRow(row);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->kavkeyi, item->dvfkeyi == kNorthCover ? kNorth : kBase);
        EXPECT_EQ(item->pavkeyi, kPagination);
    }
}

TEST_F(PalSelectDocListTest, RemovingSomeKeepsTheOrderOfTheRest) {
    ASSERT_EQ(list->SetDocuments(Keys({kInside, kSecondLayout, kNorthCover}), Keys({kBase, kNorth, kNorth}),
                                 Keys({kPagination, kPagination, kPagination})),
              0)
        << log.All();
    ASSERT_EQ(list->RemoveDocuments(Keys({kSecondLayout}), Keys({kNorth}), Keys({kPagination})), 0);
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetEntries().GetAt(0).dvfkeyi, kInside);
    EXPECT_EQ(list->GetEntries().GetAt(1).dvfkeyi, kNorthCover);
    // Arrays of different lengths remove nothing.
    ASSERT_EQ(list->RemoveDocuments(Keys({kInside}), Keys({}), Keys({kPagination})), 0);
    EXPECT_EQ(list->GetItemCount(), 2);
}

// The documents go to the batch in the displayed order: by layout variant the inside pages come
// first, by "WP to" the cover (2) before the inside pages (6); the rows map to their entries.
TEST_F(PalSelectDocListTest, RowsFollowTheSortAndMapToTheirEntries) {
    ASSERT_EQ(list->SetDocuments(Keys({kInside, kNorthCover}), Keys({kBase, kNorth}), Keys({kPagination, kPagination})),
              0)
        << log.All();
    // No sort column: the order they were added in, not by "WP from".
    EXPECT_EQ(Files(), (std::vector<int32_t>{kInside, kNorthCover}));
    ASSERT_EQ(list->SetDocuments(Keys({kNorthCover, kInside}), Keys({kNorth, kBase}), Keys({kPagination, kPagination})),
              0);
    EXPECT_EQ(Files(), (std::vector<int32_t>{kNorthCover, kInside}));
    ASSERT_EQ(list->SetDocuments(Keys({kInside, kNorthCover}), Keys({kBase, kNorth}), Keys({kPagination, kPagination})),
              0);
    SelectDocListData &data = *list->GetListData();
    for (int32_t p = 0; p < data.GetColumnCount(); ++p)
        if (data.GetColumnIdAt(p) == SelectDocListData::kLayoutVariant)
            data.SetSortColumn(p);
    data.Resort();
    EXPECT_EQ(Files(), (std::vector<int32_t>{kInside, kNorthCover}));
    list->GetListData()->SetSortColumn(1);
    list->GetListData()->Resort();
    EXPECT_EQ(Files(), (std::vector<int32_t>{kNorthCover, kInside}));
    EXPECT_EQ(list->GetEntries().GetAt(0).dvfkeyi, kInside) << "the entries keep the order they were added in";
}

TEST(SelectDocListDataTest, PageColumnsSortAsNumbersAndTheRestAsText) {
    const struct {
        int32_t column;
        std::vector<const char16_t *> texts;
        std::vector<int32_t> order;
    } cases[] = {
        {SelectDocListData::kWpFrom, {u"9", u"10", u"2"}, {2, 0, 1}},
        {SelectDocListData::kFolioLast, {u"12", u"-", u"3"}, {1, 2, 0}},
        // Not whole numbers: as text.
        {SelectDocListData::kFolioFirst, {u"A9", u"A21", u"A10"}, {2, 1, 0}},
        // A text column sorts "10" before "9".
        {SelectDocListData::kProject, {u"9", u"10"}, {1, 0}},
        // Numbers longer than an int32_t still compare by value.
        {SelectDocListData::kWpTo, {u"99999999999", u"100000000000", u"5"}, {2, 0, 1}},
    };
    for (const auto &c : cases) {
        SelectDocListData data;
        ASSERT_EQ(data.DefineColumns(), 0);
        for (int32_t key = 0; key < static_cast<int32_t>(c.texts.size()); ++key) {
            ASSERT_EQ(data.AddRow(key), 0);
            ASSERT_EQ(data.StoreCellText(c.column, key, ZTWString(c.texts[key])), 0);
        }
        int32_t position = -1;
        for (int32_t p = 0; p < data.GetColumnCount(); ++p)
            if (data.GetColumnIdAt(p) == c.column)
                position = p;
        data.SetSortColumn(position);
        data.Resort();
        std::vector<int32_t> order;
        for (int32_t row = 0; row < data.GetRowCount(); ++row)
            order.push_back(data.GetRowKey(row));
        EXPECT_EQ(order, c.order) << c.column;
    }
    SelectDocListData data;
    ASSERT_EQ(data.DefineColumns(), 0);
    EXPECT_EQ(data.GetColumnCount(), SelectDocListData::kColumnCount);
}

// Rows equal in the sort column follow the secondary one in its own direction, a number column
// by value.
TEST(SelectDocListDataTest, RowsEqualInTheSortColumnFollowTheSecondary) {
    SelectDocListData data;
    ASSERT_EQ(data.DefineColumns(), 0);
    const std::vector<std::pair<const char16_t *, const char16_t *>> rows = {
        {u"Spring", u"10"}, {u"Autumn", u"7"}, {u"Spring", u"9"}};
    for (int32_t key = 0; key < static_cast<int32_t>(rows.size()); ++key) {
        ASSERT_EQ(data.AddRow(key), 0);
        ASSERT_EQ(data.StoreCellText(SelectDocListData::kProject, key, ZTWString(rows[key].first)), 0);
        ASSERT_EQ(data.StoreCellText(SelectDocListData::kWpFrom, key, ZTWString(rows[key].second)), 0);
    }
    data.SetSortColumn(data.GetColumnPosition(SelectDocListData::kProject));
    data.SetSecondarySortColumn(data.GetColumnPosition(SelectDocListData::kWpFrom));
    const auto order = [&data] {
        data.Resort();
        std::vector<int32_t> keys;
        for (int32_t row = 0; row < data.GetRowCount(); ++row)
            keys.push_back(data.GetRowKey(row));
        return keys;
    };
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 2, 0}));
    data.m_secondarySortDescending = 1;
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 0, 2}));
}

inline std::vector<std::string> g_errors;
int32_t RecordError(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_errors.push_back(S(text));
    return IxAlertOk;
}

// A sort that runs out of memory at any of its allocations keeps the rows in their order and
// tells the user; it is never silent.
TEST(SelectDocListDataTest, ASortThatFailsIsShownAndKeepsTheRows) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, RecordError};
    SelectDocListData data;
    ASSERT_EQ(data.DefineColumns(), 0);
    const std::vector<const char16_t *> pages = {u"9", u"10", u"2"};
    for (int32_t key = 0; key < static_cast<int32_t>(pages.size()); ++key) {
        ASSERT_EQ(data.AddRow(key), 0);
        ASSERT_EQ(data.StoreCellText(SelectDocListData::kWpFrom, key, ZTWString(pages[key])), 0);
    }
    data.SetSortColumn(data.GetColumnPosition(SelectDocListData::kWpFrom));
    const auto rows = [&data] {
        std::vector<int32_t> keys;
        for (int32_t row = 0; row < data.GetRowCount(); ++row)
            keys.push_back(data.GetRowKey(row));
        return keys;
    };
    int failures = 0;
    for (long ok = 0; ok < 64; ++ok) {
        g_errors.clear();
        {
            psys::ScopedAllocFailure failure(ok);
            data.Resort();
        }
        if (rows() == std::vector<int32_t>{2, 0, 1}) {
            EXPECT_TRUE(g_errors.empty()) << ok;
            break;
        }
        EXPECT_EQ(rows(), (std::vector<int32_t>{0, 1, 2})) << ok;
        EXPECT_EQ(g_errors.size(), 1U) << "failure after " << ok << " allocations";
        ++failures;
    }
    EXPECT_GT(failures, 0);
    EXPECT_EQ(rows(), (std::vector<int32_t>{2, 0, 1}));
}

// The column layout goes to the settings under the list's name "PrintList" and comes back from
// them into a new list.
TEST_F(PalSelectDocListTest, TheListLayoutIsSavedAndLoadedUnderPrintList) {
    SectionSettings settings;
    settings.SetSection(ZTWString(u"PalSelectDocList"));
    const int32_t wpTo = list->GetListData()->GetColumnPosition(SelectDocListData::kWpTo);
    list->GetListData()->SetSortColumn(wpTo);
    list->GetListData()->m_sortDescending = 1;
    list->SaveSettings(settings);
    EXPECT_EQ(settings.values[u"PrintListSortColIndex"], std::u16string(1, char16_t(u'0' + wpTo)));
    EXPECT_EQ(settings.values[u"PrintListSortIsDescending"], u"1");

    PalSelectDocList again(ui.app, lanKeyObj(1));
    again.InitControls();
    ASSERT_NE(again.GetListData(), nullptr);
    EXPECT_EQ(again.GetListData()->GetSortColumn(), -1);
    again.LoadSettings(settings);
    EXPECT_EQ(again.GetListData()->GetSortColumn(), wpTo);
    EXPECT_EQ(again.GetListData()->m_sortDescending, 1);
}

// Documents dragged from a chooser over the list box are appended; anything else, or a point
// beside the list, is refused.
TEST_F(PalSelectDocListTest, ADropOfTheChoosersDocumentsOnTheListAppendsThem) {
    ui.host.AddViewResource(IxPlugin::PluginId, "view 30019\ndialog 1 frame 0 0 400 300\n"
                                                "  panel 0xAD515 class 0xAD001 frame 10 10 210 210\n");
    IWindow *window = ui.host.OpenDialog(IxPlugin::PluginId, 30019);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(list->GetImpl(), nullptr);
    list->GetImpl()->SetHostObject(window->GetDialogPanel());
    list->CreateControls();
    IxControl *box = list->GetControlManager().FindControl(view_pal_select_doc_list::kListBoxId);
    ASSERT_NE(box, nullptr);
    box->GetImpl()->Init();
    box->GetImpl()->SetAttached(1);

    DlgSelectDocumentMessage offered(PalSelectDocList::kDragFromChooser, Keys({kInside, kSecondLayout}),
                                     Keys({kBase, kNorth}), Keys({kPagination, kPagination}));
    ZTBuffer chooserData;
    ASSERT_EQ(IxStorageWriter(&chooserData).Write(offered), 0);
    DlgSelectDocumentMessage leaving(PalSelectDocList::kDragFromList, Keys({kInside}), Keys({kBase}),
                                     Keys({kPagination}));
    ZTBuffer listData;
    ASSERT_EQ(IxStorageWriter(&listData).Write(leaving), 0);
    IxStorageReader fromChooser(&chooserData), fromList(&listData);
    const ZTRealPoint inside{50, 50}, beside{300, 250};

    EXPECT_EQ(list->CanAcceptDrag(inside, fromChooser), 1);
    EXPECT_EQ(list->CanAcceptDrag(beside, fromChooser), 0);
    EXPECT_EQ(list->CanAcceptDrag(inside, fromList), 0);
    int32_t cursor = -1;
    EXPECT_EQ(list->DragOver(inside, fromChooser, cursor), 1);
    EXPECT_EQ(cursor, 3) << "no modifier keys: a plain drop";
    list->Drop(beside, fromChooser);
    EXPECT_EQ(list->GetItemCount(), 0);
    list->Drop(inside, fromChooser);
    ASSERT_EQ(list->GetItemCount(), 2) << log.All();
    EXPECT_EQ(list->GetEntries().GetAt(0).dvfkeyi, kInside);
    EXPECT_EQ(list->GetEntries().GetAt(1).dvfkeyi, kSecondLayout);
    // Nothing selected: nothing to drag out.
    ZTBuffer out;
    IxStorageWriter writer(&out);
    EXPECT_EQ(list->GetDragData(view_pal_select_doc_list::kListBoxId, writer), 0);

    list->GetImpl()->SetHostObject(nullptr);
    if (window->IsOpen())
        window->Close();
}

// The layout-variant chooser of a batch drop: the dropped cover leads its node, the document's
// other layout variant of the same project variant follows (the one in the other project variant
// does not), the right side holds the dropped one, and the node text names pages and folios.
TEST_F(PalSelectDocListTest, TheVariantChooserOffersTheDocumentsOtherLayoutVariantsOfItsProjectVariant) {
    ui.app.texts[PalSelectDocList::kTextWorkingPages] = u"WP";
    ui.app.texts[PalSelectDocList::kTextFolio] = u"Folio";
    const struct {
        int32_t pagination;
        std::string text;
    } cases[] = {{70, "WP 1-2, Folio S.11-12*"}, {kPagination, "WP 1-2, Folio 21-22"}, {999, "WP 1-2"}};
    for (const auto &c : cases) {
        SelDocDataArr dropped, offered;
        SelDocData drop;
        drop.dvfkeyi = kNorthCover;
        drop.kavkeyi = kNorth;
        drop.pavkeyi = c.pagination;
        ASSERT_EQ(dropped.Add(drop), 0);
        NodeSubNodesArr left, right;
        ASSERT_EQ(list->BuildLayoutVariantChoice(dropped, left, right, offered), 0);
        ASSERT_EQ(left.GetCount(), 1);
        ASSERT_EQ(right.GetCount(), 1);
        EXPECT_EQ(left.GetAt(0)->GetId(), -kNorthCover);
        EXPECT_EQ(S(left.GetAt(0)->GetName()), c.text);
        EXPECT_EQ(right.GetAt(0)->GetId(), -kNorthCover);
        std::vector<std::pair<std::string, int32_t>> possible, chosen;
        for (int32_t i = 0; i < left.GetAt(0)->SubNodes().GetCount(); ++i)
            possible.emplace_back(S(*left.GetAt(0)->SubNodes().GetTextAt(i)), left.GetAt(0)->SubNodes().GetKeyAt(i));
        for (int32_t i = 0; i < right.GetAt(0)->SubNodes().GetCount(); ++i)
            chosen.emplace_back(S(*right.GetAt(0)->SubNodes().GetTextAt(i)), right.GetAt(0)->SubNodes().GetKeyAt(i));
        EXPECT_EQ(possible, (std::vector<std::pair<std::string, int32_t>>{{"North cover", kNorthCover},
                                                                          {"Cover second layout", kSecondLayout}}));
        EXPECT_EQ(chosen, (std::vector<std::pair<std::string, int32_t>>{{"North cover", kNorthCover}}));

        // What the user moves to the right comes back with the drop's project variant and pagination.
        NodeSubNodesArr picked;
        LBArray2 files;
        ASSERT_EQ(files.Add(ZTWString(u"Cover second layout"), kSecondLayout), 0);
        ASSERT_EQ(files.Add(ZTWString(u"North cover"), kNorthCover), 0);
        ASSERT_EQ(picked.Add(-kNorthCover, ZTWString(u"node"), files), 0);
        SelDocDataArr entries;
        ASSERT_EQ(PalSelectDocList::TakeChosenLayoutVariants(picked, offered, entries), 0);
        ASSERT_EQ(entries.GetCount(), 2);
        EXPECT_EQ(entries.GetAt(0).dvfkeyi, kSecondLayout);
        EXPECT_EQ(entries.GetAt(1).dvfkeyi, kNorthCover);
        for (int32_t i = 0; i < 2; ++i) {
            EXPECT_EQ(entries.GetAt(i).kavkeyi, kNorth);
            EXPECT_EQ(entries.GetAt(i).pavkeyi, c.pagination);
        }
    }
}

// A batch drop with the variant keys held opens the chooser on the real dialog: OK adds what the
// user moved over, Cancel adds nothing.
TEST_F(PalSelectDocListTest, ABatchDropWithTheVariantKeysAddsTheLayoutVariantsPickedInTheChooser) {
    IxUtilsHost keys;
    keys.getModifierKeys = [] { return int16_t(PalSelectDocList::kVariantChooserKeys); };
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, keys};
    Chooser chooser(ISelectDocChooser::kModeBatch);
    constexpr WidgetID kLeftTree = view_dlg_select2_trees::kAvailableTree;
    selectionuser::Texts offered;
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {kLeftTree, view_dlg_select2_trees::kChosenTree});
        screen.ClickExpander(kLeftTree, 0);
        offered = selectionuser::TreeRows(window, kLeftTree);
        screen.ClickNode(kLeftTree, 2);
        hostsim::user::Click(window, view_dlg_select2_trees::kMoveRight);
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    ASSERT_EQ(list->AddDocuments(Keys({kNorthCover}), Keys({kNorth}), Keys({70})), 0)
        << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    ASSERT_EQ(offered.size(), 3u) << ::testing::PrintToString(offered);
    EXPECT_NE(offered[2].find(u"Cover second layout"), std::u16string::npos) << ::testing::PrintToString(offered);
    EXPECT_EQ(g_questions, (std::vector<std::string>{"Print in all project variants?"}));
    EXPECT_EQ(list->IsVariantChooserUsed(), 1);
    ASSERT_EQ(list->GetItemCount(), 2) << log.All();
    EXPECT_EQ(list->GetEntries().GetAt(0).dvfkeyi, kNorthCover);
    EXPECT_EQ(list->GetEntries().GetAt(1).dvfkeyi, kSecondLayout);
    EXPECT_EQ(list->GetEntries().GetAt(1).kavkeyi, kNorth);
    EXPECT_EQ(list->GetEntries().GetAt(1).pavkeyi, 70);

    ASSERT_EQ(list->SetDocuments(ZTKeyArr(), ZTKeyArr(), ZTKeyArr()), 0);
    ui.Step([](IWindow *window) { hostsim::user::Click(window, uitesthooks::kCancel); });
    ASSERT_EQ(list->AddDocuments(Keys({kNorthCover}), Keys({kNorth}), Keys({70})), 0);
    EXPECT_EQ(list->GetItemCount(), 0);
}

// The chooser's keys are Control or Alt, each in either code the host may report: either key
// alone opens it, Shift alone does not, and outside batch printing (the export chooser) no key
// does. The chooser is left with Cancel, so nothing is added.
TEST_F(PalSelectDocListTest, TheVariantChooserOpensForControlOrAltInEitherCodeWhenPrintingInBatch) {
    static int16_t s_keys = 0;
    IxUtilsHost keys;
    keys.getModifierKeys = [] { return s_keys; };
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, keys};
    const int32_t batch = ISelectDocChooser::kModeBatch;
    const struct {
        int32_t mode;
        int16_t keys;
        int32_t chooser;
    } cases[] = {{batch, 0x24, 1}, {batch, 0x20, 1}, {batch, 0x04, 1},       {batch, 0x40, 1},      {batch, 0x08, 1},
                 {batch, 0x10, 0}, {batch, 0, 0},    {kModeExport, 0x24, 0}, {kModeExport, 0x20, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " keys " << c.keys);
        Chooser chooser(c.mode);
        s_keys = c.keys;
        bool asked = false;
        if (c.chooser)
            ui.Step([&asked](IWindow *window) {
                asked = true;
                hostsim::user::Click(window, uitesthooks::kCancel);
            });
        ASSERT_EQ(list->SetDocuments(ZTKeyArr(), ZTKeyArr(), ZTKeyArr()), 0);
        g_answer = IxAlertNo;
        ASSERT_EQ(list->AddDocuments(Keys({kNorthCover}), Keys({kNorth}), Keys({70})), 0);
        EXPECT_EQ(list->IsVariantChooserUsed(), c.chooser);
        EXPECT_EQ(asked, c.chooser == 1);
        EXPECT_EQ(list->GetItemCount(), c.chooser ? 0 : 1);
    }
}

} // namespace pal_select_doc_list_test
