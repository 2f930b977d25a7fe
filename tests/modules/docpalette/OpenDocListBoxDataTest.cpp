// The document list on a copy of the demo database: which optional columns exist before and
// after login, the cells of a project's documents (folios with the flip text, page fields,
// workflow names, correction symbols), the five filter modes with the filter memory emptied when
// cells change, the sort of each kind of column keeping the selection, and the saved selection;
// the statistics list and its dialog.
#include "modules/docpalette/OpenDocListBoxData.h"
#include "app/contracts/IModDoku.h"
#include "app/contracts/IModDokuUI.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/ExtendedDokData.h"
#include "datamodel/dokData.h"
#include "db/ZTDataSetXmlReader.h"
#include "db/ZTObjectFactory.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRect.h"
#include "managers/objects/Pagination.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/PaginaMgr.h"
#include "modules/docpalette/DocStatisticListData.h"
#include "modules/docpalette/dialogs/DlgDocStatistic.h"
#include "modules/docpalette/dialogs/DocDialogViews.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "ix/core/IxAlert.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/TempFolder.h"
#include "modules/docpalette/OpenDvaListBoxData.h"
#include "platform/sys/ModuleImageResources.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/thnData.h"
#include "managers/proxies/ClientThnMgr.h"
#include "modules/docpalette/DpgListData.h"
#include "modules/docpalette/DocPreviewImageListData.h"
#include "modules/docpalette/PalDocumentVariants.h"
#include "base/core/misc/ZTImageList.h"
#include "managers/proxies/ClientDpgMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "datamodel/dpgData.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/objects/CatalogDocument.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "tests/support/DemoSession.h"
#include "tests/support/DokuModuleDouble.h"
#include "tests/support/DokuUIModuleDouble.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace open_doc_list_test {

using listtest::Keys;
using L = OpenDocListBoxData;

// Keys of demo rows: the project type and the catalogue that Load takes first, then two project
// variants of that catalogue. A document is named by its own key together with a variant key, so
// the same cover exists as (kCover, kBase) and as (kCover, kNorth).
constexpr int32_t kType = 24000001, kProject = 24000010, kBase = 24000011, kNorth = 24000012;
// The pagination that turns working pages into folios. Load takes it as its fifth argument, and 0
// there means no folio version.
constexpr int32_t kFolios = 24000400;
// The working pages behind these three keys are 1 to 3, 4 to 9 and 10 to 12. The page lookups,
// sort orders and statistics titles expected below follow from these ranges.
constexpr int32_t kCover = 24000100, kInside = 24000101, kBack = 24000102;
constexpr int32_t kAllOptions =
    L::kOptionDates | L::kOptionCorrections | L::kOptionVariantGroup | L::kOptionPageFields | L::kOptionUpToDate;

// Copies by the text's own length, so gtest can compare the result with u"" literals by value.
std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

// Returns the keys in display order, so a comparison checks the order of the rows as well as which
// rows are there.
std::vector<int32_t> RowKeys(MCData2 &list) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < list.GetRowCount(); ++i)
        out.push_back(list.GetRowKey(i));
    return out;
}

// The list control holds row indexes; GetSelectedRowKeys turns them into document keys. That makes
// the result independent of where a sort has moved the rows. The return code is dropped because an
// empty selection is a normal answer here.
std::vector<int32_t> SelectedKeys(OpenDocListBoxData &list) {
    ZTKeyArr keys;
    ZTDiscard(list.GetSelectedRowKeys(keys), "none selected");
    return Keys(keys);
}

// Each pair is a document key followed by a project variant key.
ZTObjArr DocKeys(std::initializer_list<std::pair<int32_t, int32_t>> keys) {
    ZTObjArr out;
    for (const auto &k : keys)
        EXPECT_EQ(out.Add(dokKeyObj(k.first, k.second)), 0);
    return out;
}

// Gives every test one list with all optional columns, attached to a control that records the
// selection as row indexes. Tests write control.selection to play the user and read it to see what
// a list selected.
class OpenDocListTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        // A fatal failure in the base class leaves only that function, so it has to be asked for
        // here before the session's factory is used.
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // The app needs the session's factory before the list is made, because Make builds the
        // list on this app and defines its columns at once.
        ui.app.factory = &factory;
        list = Make(kAllOptions);
    }
    void TearDown() override {
        // The list goes before the session ends, because it holds its use of a pagination that
        // belongs to the session.
        list.reset();
        EditorSession::TearDown();
    }
    // The options come before DefineColumns, since after login they decide which optional columns
    // are added at all. Lists made here share the one control, and so one selection.
    std::unique_ptr<OpenDocListBoxData> Make(int32_t options) {
        auto made = std::make_unique<OpenDocListBoxData>(&ui.app, 0);
        made->SetColumnOptions(options);
        EXPECT_EQ(made->DefineColumns(), 0);
        made->SetListControl(&control);
        return made;
    }
    // A failed ASSERT ends this helper but not the calling test. The expected order is by working
    // pages, and tests that set control.selection by index rely on it.
    void LoadProject() {
        ASSERT_EQ(list->Load(kType, kProject, 0, 0, kFolios, 0, 0, 0), 0) << log.All();
        ASSERT_EQ(RowKeys(*list), (std::vector<int32_t>{kCover, kInside, kBack}));
    }
    // The row is given by its document key, not by its place in the list.
    std::u16string Cell(int32_t column, int32_t row) { return U(list->GetCellText(column, row)); }
    // Translates the column id into its current position, which SetSortColumn expects. Both
    // settings are made before Resort, which then orders the rows by them.
    void SortBy(int32_t column, int32_t descending) {
        list->SetSortColumn(list->GetColumnPosition(column));
        list->m_sortDescending = descending;
        list->Resort();
    }
    // RowPassesFilter remembers its answer for a row. After a filter is changed by hand,
    // ClearFilterExceptions has to run first or this returns the earlier answers.
    std::vector<int32_t> Passing() {
        std::vector<int32_t> out;
        for (int32_t key : RowKeys(*list))
            if (list->RowPassesFilter(key))
                out.push_back(key);
        return out;
    }

    // Declared before the list, so that the app, the control and the config still exist when the
    // list is destroyed.
    uidialoghost::AppDialogHost ui;
    listtest::RecordingListControl control;
    listtest::MemConfig config;
    std::unique_ptr<OpenDocListBoxData> list;
};

TEST_F(OpenDocListTest, OptionalColumnsAreAllThereBeforeLoginAndOnlyTheChosenOnesAfter) {
    // A sample from every optional group; the correction and page field groups are tried at two
    // offsets each.
    const std::vector<int32_t> optional = {L::kStatusDate,   L::kFinishDate, L::kCorrection0,    L::kCorrection0 + 8,
                                           L::kVariantGroup, L::kPageField1, L::kPageField1 + 4, L::kUpToDate};
    // The app is not logged in yet. A position of 0 or more means the column exists, and
    // IsColumnVisible then tells whether its option shows it; the two answers differ here on
    // purpose.
    std::unique_ptr<OpenDocListBoxData> before = Make(0);
    for (int32_t id : optional) {
        SCOPED_TRACE(id);
        EXPECT_GE(before->GetColumnPosition(id), 0) << "before login every optional column is added";
        EXPECT_FALSE(before->IsColumnVisible(id)) << "but hidden while its option is off";
    }
    before->SetColumnOptions(L::kOptionDates);
    EXPECT_TRUE(before->IsColumnVisible(L::kStatusDate));
    EXPECT_TRUE(before->IsColumnVisible(L::kFinishDate)) << "both date columns go together";
    EXPECT_FALSE(before->IsColumnVisible(L::kUpToDate));
    EXPECT_EQ(before->GetColumnFlags(L::kLayoutType) & 3, 3);

    // The login state has to be set before Make, because it is read when the columns are defined.
    // The list called before keeps its full set of columns.
    ui.app.SetLoggedIn(1);
    std::unique_ptr<OpenDocListBoxData> after = Make(L::kOptionDates);
    EXPECT_TRUE(after->IsColumnVisible(L::kStatusDate));
    for (int32_t id : {L::kCorrection0, L::kVariantGroup, L::kPageField1, L::kUpToDate})
        EXPECT_LT(after->GetColumnPosition(id), 0) << id;
    // Changing the options on a defined list switches the visibility of columns it has; it does
    // not add columns.
    after->SetColumnOptions(kAllOptions);
    EXPECT_LT(after->GetColumnPosition(L::kUpToDate), 0) << "a column not added cannot be shown later";
    // Fixed columns first, document fields between info and working plan.
    EXPECT_EQ(after->GetColumnIdAt(0), L::kWpFrom);
    // Positions 6 to 15 lie between info and the working plan, which leaves ten places for the
    // document fields.
    EXPECT_EQ(after->GetColumnIdAt(6), L::kDocField1);
    EXPECT_EQ(after->GetColumnIdAt(16), L::kWorkingPlan);

    // A new interface language re-titles an optional column only while its option is on.
    before->SetColumnOptions(L::kOptionDates);
    // Both titles are overwritten with a marker, so the retitling shows in which of them the
    // marker is gone. The up-to-date column exists but its option is off, so its marker has to
    // stay.
    before->SetColumnTitle(L::kUpToDate, ZTWString(u"stale"), -1);
    before->SetColumnTitle(L::kStatusDate, ZTWString(u"stale"), -1);
    before->RetitleColumns(0);
    EXPECT_EQ(U(before->GetColumnTitle(L::kUpToDate)), u"stale");
    // A text id carries its group in the upper 16 bits and its number in the lower ones: group 6,
    // text 1186 gives 6 * 65536 + 1186 = 394402.
    EXPECT_EQ(U(before->GetColumnTitle(L::kStatusDate)), U(GetTextById((6 << 16) | 1186)));
}

// A project type that cannot be loaded is titled from its field definitions; a field without a
// definition keeps its default title.
TEST_F(OpenDocListTest, AProjectTypeThatCannotBeLoadedIsTitledFromItsFieldDefinitions) {
    // A key that has field definitions but no project type that could be loaded for it.
    constexpr int32_t kUnloadable = 24000099;
    // Defines the first document field and no other, so one column takes its title from the
    // definition and the next one has to fall back.
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens) VALUES (" +
        std::to_string(kUnloadable) + ", 0, 'dokvf1c', 0, 'Campaign', 1, 4, 40)");
    // The marker proves that the second field's title is really written again with its default,
    // and not just left as it was.
    list->SetColumnTitle(L::kDocField1 + 1, ZTWString(u"stale"), -1);
    EXPECT_EQ(list->DefineFieldColumnTitles(kUnloadable), 0) << log.All();
    EXPECT_EQ(U(list->GetColumnTitle(L::kDocField1)), u"Campaign");
    EXPECT_NE(U(list->GetColumnTitle(L::kDocField1 + 1)), u"stale") << "the default title";
}

TEST_F(OpenDocListTest, AProjectShowsFoliosPageFieldsWorkflowAndCorrectionSymbols) {
    LoadProject();
    // Taken from the list, so the expected folios do not depend on the wording of the flip text.
    const std::u16string flip = U(list->GetFlipText());
    // Each row names a column id and a document key. The folios come from the pagination and
    // differ from the working pages: the inside has working pages 4 to 9 and folios 9 to 14. The
    // last entry asks for a key the list does not hold and gets an empty text.
    const struct {
        int32_t column, row;
        std::u16string text;
    } cells[] = {
        {L::kWpFrom, kInside, u"4"},
        {L::kWpTo, kInside, u"9"},
        {L::kFolioFirst, kCover, u"S.12"},
        {L::kFolioLast, kCover, u"S.14"},
        {L::kFolioFirst, kInside, u"9"},
        {L::kFolioLast, kInside, u"14"},
        // The first page lies in the flipped range: both folios carry the flip text.
        {L::kFolioFirst, kBack, u"1" + flip},
        {L::kFolioLast, kBack, u"12" + flip},
        {L::kInfo, kBack, u"Back pages"},
        {L::kLayoutType, kInside, u"B"},
        {L::kDocField1, kInside, u"south"},
        {L::kStatus, kInside, u"In proof"},
        {L::kWorkingPlan, kInside, u"Flyer proofing"},
        {L::kStatus, kCover, u"Palette check"},
        // Pages "", "X", "": the separator follows only a page after a non-empty text.
        {L::kPageField1, kCover, u"X, "},
        {L::kPageField1 + 1, kCover, u"calm, , "},
        {L::kPageField1, kInside, u""},
        {L::kStatusDate, kCover, u"-"},
        {L::kUpToDate, kCover, u"?"},
        // No variant-group service in the demo: only logged, every row shows "-".
        {L::kVariantGroup, kCover, u"-"},
        {L::kCorrection0, kCover, u"#"},
        {L::kCorrection0 + 1, kCover, u""},
        {L::kCorrection0 + 4, kCover, u"#"},
        {L::kCorrection0 + 8, kBack, u"#"},
        // The finished correction of kind 1 is not open.
        {L::kCorrection0 + 1, kBack, u""},
        {L::kInfo, 99, u""},
    };
    for (const auto &c : cells)
        EXPECT_EQ(Cell(c.column, c.row), c.text) << c.column << " " << c.row;
    // The array index is the offset from kCorrection0. The count stays in the row, while the cell
    // shows a plain "#": two open corrections of kind 0 look the same as one of kind 4.
    const ExtendedDokData *cover = list->FindRow(kCover);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->openCorrections[0], 2);
    EXPECT_EQ(cover->openCorrections[4], 1);

    EXPECT_EQ(list->GetCellGraphic(L::kCorrection0 + 1, kCover), nullptr) << "no open correction, no symbol";
    EXPECT_EQ(list->GetCellGraphic(L::kInfo, kCover), nullptr);
    // GetLastSymbol and GetLastPictureResource describe what the latest GetCellGraphic call
    // produced, so each has to be read before the next cell is asked for.
    ASSERT_NE(list->GetCellGraphic(L::kCorrection0, kCover), nullptr);
    const auto *oval = dynamic_cast<const IxPrimitiveOval *>(list->GetLastSymbol());
    ASSERT_NE(oval, nullptr);
    IxRgbColor fore, back;
    oval->GetForeColor(fore);
    oval->GetBackColor(back);
    // The same colour as 0xE2007A, since E2 is 226 and 7A is 122. Fore and back colour are checked
    // on different channels because the oval is filled in its outline's colour.
    const IxRgbColor symbolColour(226, 0, 122);
    EXPECT_DOUBLE_EQ(fore.GetRed(), symbolColour.GetRed());
    EXPECT_DOUBLE_EQ(fore.GetGreen(), symbolColour.GetGreen());
    EXPECT_DOUBLE_EQ(back.GetBlue(), symbolColour.GetBlue());
    EXPECT_FALSE(oval->IsOutlineOnly());
    // This kind is drawn from a picture resource instead of an oval, so the resource id is what
    // identifies it.
    ASSERT_NE(list->GetCellGraphic(L::kCorrection0 + 4, kCover), nullptr);
    EXPECT_EQ(list->GetLastPictureResource(), L::kMarkTextPicture);
    // The id alone would also match if the picture were not linked in, so each PNG is looked up in
    // the module's resources too.
    for (int32_t picture : {L::kMarkTextPicture, L::kStrikePicture, L::kArrowPicture})
        EXPECT_NE(psys::FindModuleTypedResource(psys::kResourceTypePng, picture), nullptr)
            << "the module brings " << picture;
    ASSERT_NE(list->GetCellGraphic(L::kCorrection0 + 8, kBack), nullptr);
    EXPECT_EQ(list->GetLastPictureResource(), L::kArrowPicture);

    // The same place again without force changes nothing; a project that is not there fails
    // and leaves the list empty.
    EXPECT_EQ(list->Load(kType, kProject, 0, 0, kFolios, 0, 0, 0), 0);
    EXPECT_EQ(list->GetRows().GetCount(), 3);
    // A failed load also resets the remembered project. Without that, a later load of the same
    // place would count as unchanged and leave the list empty.
    EXPECT_NE(list->Load(kType, 99999999, 0, 0, kFolios, 0, 0, 0), 0);
    EXPECT_EQ(list->GetRowCount(), 0);
    EXPECT_EQ(list->GetRows().GetCount(), 0);
    EXPECT_EQ(list->GetProject(), 0) << "the next load with the same values reads again";
}

// The variant groups come from a web service; when it cannot answer, the list still loads, every
// row shows "-" and the log keeps one line: the code's message (with its detail when there is one).
TEST_F(OpenDocListTest, AFailedVariantGroupRequestIsLoggedWithTheCodesMessageAndTheRowsShowADash) {
    // Lines logged while the session was set up are dropped here, because the log is compared as a
    // whole at the end.
    log.ClearLines();
    // The last argument forces the read. The failing service does not turn the load into a
    // failure: it still returns 0.
    ASSERT_EQ(list->Load(kType, kProject, 0, 0, kFolios, 0, 0, 1), 0) << log.All();
    for (int32_t row : {kCover, kInside, kBack})
        EXPECT_EQ(Cell(L::kVariantGroup, row), u"-") << row;
    // The expected line is put together from the recorder's own texts: the message alone, or the
    // message, a colon with a space and the detail. The test so holds whether or not a detail was
    // recorded.
    ZTString expected, detail;
    ZTDiscard(log.GetErrorText(VESKNGERR_WS_ADVCIRCLE_CONFIG, detail), "no detail: the message alone");
    ZTDiscard(log.GetMessage(VESKNGERR_WS_ADVCIRCLE_CONFIG, expected, nullptr), "the recorder's own text");
    if (!detail.IsEmpty()) {
        expected.Append(": ");
        expected.Append(detail);
    }
    EXPECT_EQ(log.lines, (std::vector<std::string>{expected.GetText()})) << "the code's own message, nothing more";
}

// A document opened on the list's pagination takes its own use of it and gives it back on closing;
// the list keeps reading its folios from it, and gives back only the use it took.
TEST_F(OpenDocListTest, ADocumentSharingTheFolioVersionLeavesItToTheListWhenItCloses) {
    // The load gives the list its own use of the pagination, which is the one that has to survive
    // below.
    LoadProject();
    PaginaMgr paginations(factory);
    // Plays the document: a second manager on the same factory reaches the pagination the list is
    // using.
    Pagination *shared = paginations.GetPagination(kFolios, 1);
    ASSERT_NE(shared, nullptr);
    // This use and the release that follows are a pair, so the count is back where it was and the
    // list's own use remains.
    shared->AddRef();
    paginations.ReleasePagination(kFolios);
    // Folios are read after the document's release, from rows at both ends, to show that the
    // pagination still answers the list.
    EXPECT_EQ(Cell(L::kFolioFirst, kCover), u"S.12");
    EXPECT_EQ(Cell(L::kFolioLast, kInside), u"14");
    // Another folio version: the list's use goes back and the pagination is read anew next time.
    ASSERT_EQ(list->Load(kType, kProject, 0, 0, 0, 0, 0, 0), 0) << log.All();
    // Without a folio version the column shows a dash and does not fall back to the working page.
    EXPECT_EQ(Cell(L::kFolioFirst, kCover), u"-");
    ASSERT_EQ(list->Load(kType, kProject, 0, 0, kFolios, 0, 0, 0), 0) << log.All();
    EXPECT_EQ(Cell(L::kFolioFirst, kCover), u"S.12");
}

TEST_F(OpenDocListTest, FilterModesAndAMemoryThatForgetsWhenCellsChange) {
    LoadProject();
    // Document field 1: "north", "south", "northern".
    const struct {
        // As the cases show, 0 filters nothing, 1 asks whether the text is contained, 2 whether
        // the cell begins with it, 3 whether it ends with it, and 4 whether both are equal, with
        // upper and lower case told apart. For mode 3, "th" in "north" starts at 3 and ends at 5,
        // the length, so it passes; in "northern" it also ends at 5, but the length is 8.
        int32_t mode;
        const char16_t *text;
        std::vector<int32_t> passing;
    } cases[] = {
        {1, u"orth", {kCover, kBack}},
        {1, u"out", {kInside}},
        {2, u"nor", {kCover, kBack}},
        {2, u"orth", {}},
        // Only the first occurrence counts: "th" in "northern" ends before the end.
        {3, u"th", {kCover, kInside}},
        {4, u"north", {kCover}},
        {4, u"North", {}},
        {4, u"northernmost", {}},
        {1, u"northernmost", {}},
        {0, u"zzz", {kCover, kInside, kBack}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + testsupport::Narrow(ZTWString(c.text)));
        // Each case replaces the filter of the same column. The memory is emptied afterwards, or
        // the rows would answer with the results of the case before.
        list->SetColumnFilter(L::kDocField1, c.mode, ZTWString(c.text));
        list->ClearFilterExceptions();
        EXPECT_EQ(Passing(), c.passing);
    }
    list->SetColumnFilter(L::kDocField1, 0, ZTWString());

    // A row keeps its result until the memory is emptied: the model's own changes empty it.
    list->SetColumnFilter(L::kUpToDate, 1, ZTWString(u"?"));
    // The call after this one fills the memory with three passes. That is needed for the later
    // check: if SetUpToDateState left the memory alone, all three rows would still pass.
    list->ClearFilterExceptions();
    EXPECT_EQ(Passing(), (std::vector<int32_t>{kCover, kInside, kBack})) << "nothing checked yet";
    // Documents in the first list get state 1, those in the second another state. Inside and cover
    // so lose their "?" and fall out of the filter, which leaves the back.
    list->SetUpToDateState(DocKeys({{kInside, kBase}}), DocKeys({{kCover, kBase}}));
    EXPECT_EQ(Cell(L::kUpToDate, kInside), U(GetTextById((6 << 16) | 3)));
    EXPECT_EQ(Cell(L::kUpToDate, kBack), u"?") << "in neither list: unchanged";
    EXPECT_EQ(Passing(), (std::vector<int32_t>{kBack})) << "the new states are filtered";
    // Switched off because this filter would otherwise still hold back the inside and the cover in
    // the checks on the info column.
    list->SetColumnFilter(L::kUpToDate, 0, ZTWString());

    list->SetColumnFilter(L::kInfo, 1, ZTWString(u"renamed"));
    list->ClearFilterExceptions();
    // Also fills the memory, this time with three refusals that the refresh has to forget.
    EXPECT_EQ(Passing(), (std::vector<int32_t>{}));
    // Changes the stored row of kBack directly, past the managers, so the list knows nothing of it
    // until it refreshes.
    Sql("UPDATE dok SET dokinfc = 'Back renamed' WHERE dokkeyi = 24000102");
    ZTDiscard(ClientDokMgr(factory).DropCached(nullptr), "the row is read again either way");
    list->RefreshRows();
    EXPECT_EQ(Cell(L::kInfo, kBack), u"Back renamed");
    EXPECT_EQ(Passing(), (std::vector<int32_t>{kBack})) << "the refreshed row is filtered again";
    // The state was set through SetUpToDateState and is not part of the stored document, so a
    // refresh that replaced the whole row would lose it.
    EXPECT_EQ(list->FindRow(kInside)->upToDate, 1) << "a refresh keeps the extra values it does not read";
}

TEST_F(OpenDocListTest, EachKindOfColumnSortsItsOwnWayAndTheSelectionStays) {
    LoadProject();
    // The dates are chosen so that sorting by date and sorting by the shown text differ. As texts,
    // 05.03.2026, 10.12.2025 and 20.01.2027 would put the cover first; by date the back of 2025
    // comes first.
    list->FindRow(kCover)->statusDate.SetText("2026-03-05");
    list->FindRow(kInside)->statusDate.SetText("2027-01-20");
    list->FindRow(kBack)->statusDate.SetText("2025-12-10");
    // Index 2 is the back, as the project was loaded. The selection is afterwards compared by key,
    // because the index has to change with the rows: after the first sort the back stands at index
    // 1.
    control.selection = {2};
    ASSERT_EQ(SelectedKeys(*list), (std::vector<int32_t>{kBack}));
    // The cases run one after another on the same list, so each sort starts from the order the
    // last one left. Working pages 3, 9 and 12 show the comparison by number: as texts, "12" would
    // come first.
    const struct {
        int32_t column, descending;
        std::vector<int32_t> order;
    } cases[] = {
        // First folios 12, 9 and 10 compare as numbers; the last-page column by the first page.
        {L::kFolioFirst, 0, {kInside, kBack, kCover}},
        {L::kFolioLast, 0, {kInside, kBack, kCover}},
        {L::kFolioFirst, 1, {kCover, kBack, kInside}},
        // Last working pages 3, 9 and 12.
        {L::kWpTo, 0, {kCover, kInside, kBack}},
        {L::kStatusDate, 0, {kBack, kCover, kInside}},
        {L::kInfo, 0, {kBack, kCover, kInside}},
        {L::kInfo, 1, {kInside, kCover, kBack}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + (c.descending ? " descending" : ""));
        SortBy(c.column, c.descending);
        EXPECT_EQ(RowKeys(*list), c.order);
        EXPECT_EQ(SelectedKeys(*list), (std::vector<int32_t>{kBack}));
        EXPECT_EQ(list->GetRows().GetCount(), 3) << "only the keys move";
    }
    // The row holds the date as year, month and day, which sorts well; the cell turns it into day,
    // month and year.
    EXPECT_EQ(Cell(L::kStatusDate, kCover), u"05.03.2026");
}

TEST_F(OpenDocListTest, TheSelectionIsSavedAndRestoredAndAtMostAHundredDocumentsAreKept) {
    LoadProject();
    // Puts the rows in the order inside, back, cover, so selecting the cover and the inside has to
    // find indexes 2 and 0, not the places they had after loading.
    SortBy(L::kFolioFirst, 0);
    // The keys may name another project variant than the one listed. The cover is listed in the
    // base variant and asked for in north, and its row changes to north; documents not asked for
    // keep theirs.
    list->SelectDocuments(DocKeys({{kCover, kNorth}, {kInside, kBase}, {777, kBase}}));
    EXPECT_EQ(list->FindRow(kCover)->dokkavkeyi, kNorth) << "the document's own row takes the variant";
    EXPECT_EQ(list->FindRow(kBack)->dokkavkeyi, kBase);
    // The unlisted document 777 is skipped.
    EXPECT_EQ(SelectedKeys(*list), (std::vector<int32_t>{kCover, kInside}));
    EXPECT_EQ(list->GetLastSelection().GetCount(), 2);
    // The layout carries the selection along, as XML text under kSelectionKey.
    ASSERT_EQ(list->SaveLayout(config), 0);
    const std::string saved = config.sections[""][L::kSelectionKey];
    EXPECT_NE(saved.find("24000100"), std::string::npos) << saved;

    // A second list stands for the next opening of the palette. It shares the control with the
    // first one, so the selection is cleared before LoadLayout: what is found afterwards can come
    // only from the saved layout.
    std::unique_ptr<OpenDocListBoxData> again = Make(kAllOptions);
    list.reset();
    ASSERT_EQ(again->Load(kType, kProject, 0, 0, kFolios, 0, 0, 0), 0);
    control.selection.clear();
    // Comes after Load, because a saved document can be selected only if its row is listed. The
    // restored selection brings the cover's north variant back as well.
    ASSERT_EQ(again->LoadLayout(config), 0);
    EXPECT_EQ(SelectedKeys(*again), (std::vector<int32_t>{kCover, kInside}));
    EXPECT_EQ(again->FindRow(kCover)->dokkavkeyi, kNorth);

    // Page 5 lies in the inside's range of 4 to 9. Page 40 is beyond the last document, which ends
    // at 12, so it clears the selection instead of leaving the inside selected.
    again->SelectDocumentOfPage(5);
    EXPECT_EQ(SelectedKeys(*again), (std::vector<int32_t>{kInside}));
    again->SelectDocumentOfPage(40);
    EXPECT_EQ(SelectedKeys(*again), (std::vector<int32_t>{}));
    EXPECT_EQ(again->GetLastSelection().GetCount(), 0);

    // More keys than are kept, and none of them listed: SaveSelection writes what it is given,
    // without looking for rows.
    ZTObjArr many;
    for (int32_t i = 0; i < 150; ++i)
        ASSERT_EQ(many.Add(dokKeyObj(1000 + i, kBase)), 0);
    ASSERT_EQ(again->SaveSelection(&config, many), 0);
    // The reader creates its objects from registered prototypes, so dokKeyObj has to be known
    // before the text is read.
    ZTObjectFactory prototypes;
    ASSERT_EQ(prototypes.Register(new dokKeyObj), 0);
    ZTObjArr read;
    ASSERT_EQ(ZTDataSetXmlReader(ZTString(L::kSelectionKey))
                  .ReadText(ZTString(config.sections[""][L::kSelectionKey].c_str()), &prototypes, &read),
              0);
    ASSERT_EQ(read.GetCount(), 100);
    // The first hundred are kept, in their order: the keys start at 1000, so the entry at index 99
    // is 1099.
    EXPECT_EQ(static_cast<const dokKeyObj *>(read.GetAt(99))->dokkeyi, 1099);
    // Kept to compare with after the next save. An empty list returns 0 like a success but leaves
    // the stored text as it is.
    const std::string hundred = config.sections[""][L::kSelectionKey];
    EXPECT_EQ(again->SaveSelection(&config, ZTObjArr()), 0);
    EXPECT_EQ(config.sections[""][L::kSelectionKey], hundred) << "an empty list changes nothing";
}

// The documents module as far as the statistics list asks for it: that it is installed.
class InstalledDoku : public IxModule, public testsupport::DokuModuleDouble {
public:
    InstalledDoku() : IxModule(1002) {}
    int32_t LockDocumentVariant(const dvfKeyObj &, int32_t &, int32_t &, int32_t) override { return 0; }
};

// A variable at namespace scope because the hook in SessionModules is a lambda without captures
// and has no other way to reach the manager. Tests that open a SessionModules set it back to null
// at their end.
inline IxModuleManager *g_modules = nullptr;

// The test's own module manager, reached through the session for the scope: beside the host's
// other session services when `keepHost`, else alone.
struct SessionModules {
    // The slot is filled before the manager exists, which works because the hook reads g_modules
    // when it is called, not when it is installed. The members are destroyed in reverse, so the
    // manager goes first and the slot gets its old content back after that.
    explicit SessionModules(bool keepHost) : session{IxSessionDataSlot, Data(keepHost)} { g_modules = &modules; }
    // Static, since it runs while the members are still being initialised. With keepHost it starts
    // from a copy of the current session data and replaces just the manager; otherwise the other
    // services stay empty.
    static IxSessionData Data(bool keepHost) {
        IxSessionData data = keepHost ? IxSessionDataSlot.Get() : IxSessionData();
        data.moduleManager = [] { return g_modules; };
        return data;
    }
    testsupport::ScopedSlot<IxSessionData> session;
    IxModuleManager modules;
};

// Walks the columns by position, so element 0 is the row's label and each document follows in the
// order it was given.
std::vector<std::u16string> Row(DocStatisticListData &list, int32_t row) {
    std::vector<std::u16string> out;
    for (int32_t p = 0; p < list.GetColumnCount(); ++p)
        out.push_back(U(list.GetCellText(list.GetColumnIdAt(p), row)));
    return out;
}

TEST_F(OpenDocListTest, TheStatisticsHaveSevenRowsAndAColumnPerDocumentOnlyWithTheDocumentsModule) {
    SessionModules scope(false);
    DocStatisticListData absent(&ui.app, "DocStatisticListData");
    // A missing module is not an error: the load returns 0, the label column stays and no rows are
    // made.
    EXPECT_EQ(absent.LoadStatistics(DocKeys({{kCover, kBase}})), 0);
    EXPECT_EQ(absent.GetColumnCount(), 1);
    EXPECT_EQ(absent.GetRowCount(), 0) << "no statistics without the documents module";

    // A module registers itself with the session's manager, which deletes it.
    ASSERT_NE(new InstalledDoku, nullptr);
    // Confirms that the constructor registered the module, as nothing else here holds on to it.
    ASSERT_EQ(scope.modules.GetCount(), 1);
    DocStatisticListData shown(&ui.app, "DocStatisticListData");
    // The third document is not there: its column and those after it are missing.
    EXPECT_NE(shown.LoadStatistics(DocKeys({{kCover, kBase}, {kBack, kBase}, {99999, kBase}, {kInside, kBase}})), 0);
    // The label column and two documents. The load stops at key 99999, so the inside after it gets
    // no column although it exists.
    ASSERT_EQ(shown.GetColumnCount(), 3);
    EXPECT_EQ(U(shown.GetColumnTitle(1)), u"1-3");
    EXPECT_EQ(U(shown.GetColumnTitle(2)), u"10-12");
    ASSERT_EQ(shown.GetRowCount(), DocStatisticListData::kRows) << "the rows come also after a failure";
    for (int32_t r = 0; r < DocStatisticListData::kRows; ++r) {
        // The seven labels are consecutive texts, 1355 for row 0 up to 1361 for row 6.
        EXPECT_EQ(Row(shown, r)[0], U(GetTextById((6 << 16) | (1355 + r))));
        EXPECT_EQ(Row(shown, r)[1], u"0") << "no assets on the cover: " << r;
    }
    EXPECT_EQ(Row(shown, 6)[2], u"0") << "the percentage of a document without assets";
    // Cleared while the scope still lives, so the pointer does not outlast the manager it names.
    g_modules = nullptr;
}

// The dialog on the real host: the seven rows with a column per document, the print button never
// shown, and the column layout kept in the dialog's own INI section from one opening to the next.
TEST_F(OpenDocListTest, TheStatisticsDialogListsTheDocumentsAndKeepsItsColumnLayoutBetweenOpenings) {
    // The host's window managers stay; the documents module is the test's.
    SessionModules scope(true);
    // Has to be registered before the dialog opens, or the statistics would have no rows.
    ASSERT_NE(new InstalledDoku, nullptr);
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, DocDialogViewResources());
    testsupport::TempFolder folder{"vesk-doc-statistic"};
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/VeskCS.ini").c_str());
    UiIniConfig settings(ini);
    // The hook reaches the settings through this pointer, which refers to a local object and so
    // must be cleared before that object goes.
    uitesthooks::SettingsInUse() = &settings;
    // Gone with the test also when it stops early.
    struct Restore {
        // Declared after the settings and the module scope, so it is destroyed before them, and
        // both pointers are null by the time their targets end.
        ~Restore() {
            uitesthooks::SettingsInUse() = nullptr;
            g_modules = nullptr;
        }
    } restore;
    // The recorded alerts are shared by the tests, so earlier ones are dropped before the check
    // that this test raised none.
    uitesthooks::Alerts().clear();
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};

    struct Seen {
        selectionuser::Texts labels;
        std::vector<std::u16string> titles;
        int32_t labelWidth = 0;
        // Both start with the value that fails the test, so a step that did not run cannot pass
        // for a correct dialog.
        bool printShown = true, closeShown = false;
    };
    // Opens the dialog once and reports what it showed. The step is queued first because DoModal
    // comes back only when the dialog has closed. A newWidth of 0 leaves the label column as it
    // is.
    auto run = [&](Seen &seen, int16_t newWidth) {
        ui.Step([&seen, newWidth](IWindow *window) {
            seen.labels = selectionuser::Rows(window, view_doc_statistic::kPanel);
            InterfacePtr<IInListBoxDataProvider> list = selectionuser::ListOf(window, view_doc_statistic::kPanel);
            if (MCDataBas2 *model = list ? list->GetListData() : nullptr) {
                // Starts at 1 to leave out the label column; the rest are the documents.
                for (int32_t p = 1; p < model->GetColumnCount(); ++p)
                    seen.titles.push_back(U(model->GetColumnTitle(model->GetColumnIdAt(p))));
                // Read before the new width is set, so it is the width the dialog opened with.
                seen.labelWidth = model->GetColumnWidth(DocStatisticListData::kLabelColumn);
                if (newWidth)
                    model->SetColumnWidth(DocStatisticListData::kLabelColumn, newWidth);
            }
            seen.printShown = uidialoghost::Shown(window, view_doc_statistic::kPrint);
            seen.closeShown = uidialoghost::Shown(window, uitesthooks::kOk);
            // Comes last, because it ends the dialog whose window the lines above read.
            EXPECT_TRUE(uidialoghost::Click(window, uitesthooks::kOk));
        });
        // Each run builds a new dialog, so a width that carries over can only have come through
        // the INI file.
        DlgDocStatistic dialog(&ui.app);
        ASSERT_EQ(dialog.GetDocuments().Add(dokKeyObj(kCover, kBase)), 0);
        ASSERT_EQ(dialog.GetDocuments().Add(dokKeyObj(kBack, kBase)), 0);
        ASSERT_EQ(dialog.DoModal(), 0) << log.All();
        EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    };
    Seen first, second;
    run(first, 120);
    ASSERT_EQ(first.labels.size(), static_cast<size_t>(DocStatisticListData::kRows));
    EXPECT_EQ(first.labels[0], U(GetTextById((6 << 16) | 1355)));
    EXPECT_EQ(first.titles, (std::vector<std::u16string>{u"1-3", u"10-12"}));
    // The default width, as nothing is stored yet. The step has then set 120, which closing the
    // dialog writes.
    EXPECT_EQ(first.labelWidth, 350);
    EXPECT_FALSE(first.printShown);
    EXPECT_TRUE(first.closeShown);

    // The section bears the dialog's name. The key is made of the list's name, "Width" and the
    // column, here 0 for the labels.
    ini.m_section = ZTString("DlgDocStatistic");
    ZTString stored;
    ini.GetString("DocStatisticListDataWidth0", stored, "");
    EXPECT_STREQ(stored.GetText(), "120");
    // Changes nothing itself, so 120 here is the width stored by the first run.
    run(second, 0);
    EXPECT_EQ(second.labelWidth, 120) << "the width the user left";
    EXPECT_EQ(second.titles, first.titles);
    EXPECT_FALSE(second.printShown);
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

TEST_F(OpenDocListTest, TheVariantListShowsTheFilesOfTheViewedProjectVariantAndMarksTheOwnVariant) {
    using V = OpenDvaListBoxData;
    V variants(&ui.app);
    ASSERT_EQ(variants.DefineColumns(), 0);
    variants.SetListControl(&control);
    ASSERT_EQ(variants.LoadVariants(dokKeyObj(kCover, kBase), 0), 0) << log.All();
    // Sorted by the marker column's empty texts; the files of the north variant are not listed.
    std::vector<int32_t> rows = RowKeys(variants);
    // All marker texts are empty, so the sort leaves the order open; the keys are put in order
    // before they are compared.
    std::sort(rows.begin(), rows.end());
    ASSERT_EQ(rows, (std::vector<int32_t>{24000600, 24000602}));
    // Loading selects the file of the document's own layout variant without being asked. The
    // control holds an index, hence the conversion from the key.
    EXPECT_EQ(control.selection, (std::vector<int32_t>{variants.GetRowIndex(24000600)})) << "the own variant's file";
    // The second file belongs to no particular template and has no modification date, so it shows
    // the general template text and an empty cell.
    const struct {
        int32_t column, row;
        std::u16string text;
    } cells[] = {
        {V::kVariant, 24000600, u"Cover main"},
        {V::kUser, 24000600, u"ADMIN"},
        {V::kLastUser, 24000600, u"EDITOR"},
        {V::kTemplate, 24000600, u"Palette A4"},
        {V::kTemplate, 24000602, U(GetTextById(V::kGeneralTemplateText))},
        {V::kLastModified, 24000602, u""},
        {V::kMarker, 24000600, u""},
    };
    for (const auto &c : cells)
        EXPECT_EQ(U(variants.GetCellText(c.column, c.row)), c.text) << c.column << " " << c.row;
    // Checked just for being there; the exact text of the date is left open.
    EXPECT_FALSE(U(variants.GetCellText(V::kLastModified, 24000600)).empty());
    // The marker is drawn as a graphic and its cell text is empty. Other columns give no graphic,
    // even in the marked row.
    EXPECT_NE(variants.GetCellGraphic(V::kMarker, 24000600), nullptr);
    EXPECT_EQ(variants.GetCellGraphic(V::kMarker, 24000602), nullptr) << "another variant";
    EXPECT_EQ(variants.GetCellGraphic(V::kVariant, 24000600), nullptr);
    // A document the manager holds answers from its object, which may be ahead of the stored
    // row: made the other variant's document there, the marker moves to that variant's file.
    {
        const dokKeyObj cover(kCover, kBase);
        // Read for its layout variant key, which is put into the held document below to make this
        // file the own one.
        dvfData other;
        ASSERT_EQ(ClientDvfMgr(factory).LoadByKey(dvfKeyObj(24000602), other, 0), 0);
        DocumentMgr documents(factory);
        ObjectMgr store(&documents, DocumentMgrImpl::kCatalogDocumentStore);
        // The session may or may not hold the cover already. The flag remembers which, because the
        // clean-up differs: an object added here is removed again, one found here gets its data
        // back.
        CatalogDocument *held = documents.FindCatalogDocument(cover);
        const bool added = held == nullptr;
        dokData saved;
        if (added) {
            ASSERT_EQ(ClientDokMgr(factory).LoadByKey(cover, saved, 0), 0);
            held = new CatalogDocument(factory, saved);
            ASSERT_EQ(store.Add(cover, held), 0);
        } else {
            saved = held->GetData();
        }
        // Changes the object in memory and not the stored row. The marker follows although the
        // list is not loaded again, so it is worked out whenever the cell is asked for.
        dokData moved = saved;
        moved.dokdvakeyi = other.dvfdvakeyi;
        held->SetDataRaw(moved);
        EXPECT_NE(variants.GetCellGraphic(V::kMarker, 24000602), nullptr) << "the held document's variant";
        EXPECT_EQ(variants.GetCellGraphic(V::kMarker, 24000600), nullptr);
        // Undoes the change in either case. Otherwise the marker would stay on the other file and
        // the check after this block would fail.
        if (added)
            store.Remove(cover);
        else
            held->SetDataRaw(saved);
    }
    EXPECT_NE(variants.GetCellGraphic(V::kMarker, 24000600), nullptr) << "the stored row again";
    IxRgbColor fore;
    variants.GetMarker()->GetForeColor(fore);
    EXPECT_DOUBLE_EQ(fore.GetRed(), IxRgbColor(0, 0, 0).GetRed());

    variants.SetSortColumn(variants.GetColumnPosition(V::kVariant));
    // Set directly, so it takes effect with the Resort that follows.
    variants.m_sortDescending = 1;
    variants.Resort();
    EXPECT_EQ(RowKeys(variants), (std::vector<int32_t>{24000600, 24000602})) << "Cover main after Cover B, reversed";
    // Loading selects the own variant's file, so a selection that stays empty shows that the
    // unforced second call returned early.
    control.selection.clear();
    EXPECT_EQ(variants.LoadVariants(dokKeyObj(kCover, kBase), 0), 0);
    EXPECT_TRUE(control.selection.empty()) << "the same document again does nothing";
    // The north variant has its own files, and none of those listed for the base variant appear
    // among them.
    ASSERT_EQ(variants.LoadVariants(dokKeyObj(kCover, kNorth), 1), 0);
    std::vector<int32_t> north = RowKeys(variants);
    std::sort(north.begin(), north.end());
    EXPECT_EQ(north, (std::vector<int32_t>{24000601, 24000603}));
    EXPECT_EQ(U(variants.GetCellText(V::kUser, 24000601)), u"");
    ASSERT_EQ(variants.LoadVariants(dokKeyObj(), 1), 0) << "an empty key empties the list";
    EXPECT_EQ(variants.GetRowCount(), 0);
}

TEST_F(OpenDocListTest, ThePageListShowsTheDocumentsPagesAndKeepsTheSelectedPagesThroughSorts) {
    // The pages of the opened cover, as opening the document puts them into the page store.
    ZTObjArr rows;
    // Reads the stored pages just to have complete rows. The numbers are changed below and put
    // into the page store, which is where the page list takes them from.
    ASSERT_EQ(ClientDpgMgr(factory).LoadByDocument(dokKeyObj(kCover, kBase), rows), 0) << log.All();
    ASSERT_EQ(rows.GetCount(), 3);
    DocumentMgr documents(factory);
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        dpgData page = *static_cast<const dpgData *>(rows.GetAt(i));
        // Page numbers 9, 10 and 11, spreads 10, 2 and 2.
        page.dpgsnrs = static_cast<int16_t>(9 + i);
        page.dpgspns = static_cast<int16_t>(i == 0 ? 10 : 2);
        // The result is the page as the store holds it; null would mean it was not taken in.
        ASSERT_NE(documents.AddDocumentPage(page), nullptr);
    }
    using D = DpgListData;
    D pages(&ui.app);
    ASSERT_EQ(pages.DefineColumns(), 0);
    pages.SetListControl(&control);
    ASSERT_EQ(pages.LoadPages(dokKeyObj(kCover, kBase), 0), 0) << log.All();
    ASSERT_EQ(pages.GetRowCount(), 3);
    // Sorted by the first column's text: "10" before "11" before "9".
    EXPECT_EQ(U(pages.GetCellText(D::kOffset, 0)), u"10  (left)");
    // In this list a row's key is its place, so key 2 is the last row shown. A key beyond the
    // three pages gives an empty text.
    EXPECT_EQ(U(pages.GetCellText(D::kOffset, 2)), u"9  (right)");
    EXPECT_EQ(U(pages.GetCellText(D::kPageField1, 0)), u"X");
    EXPECT_EQ(U(pages.GetCellText(D::kPageField1 + 1, 2)), u"calm");
    EXPECT_EQ(U(pages.GetCellText(D::kGrid, 0)), u"") << "no grid";
    EXPECT_EQ(U(pages.GetCellText(D::kRaster, 0)), u"") << "no raster page";
    EXPECT_EQ(U(pages.GetCellText(D::kOffset, 7)), u"");

    // The third row, which is page 9. GetSelectedPages returns how many pages it added.
    control.selection = {2};
    ZTObjArr chosen;
    ASSERT_EQ(pages.GetSelectedPages(&chosen), 1);
    EXPECT_EQ(static_cast<const dpgKeyObj *>(chosen.GetAt(0))->dpgsnrs, 9);
    // Page 9 is alone on spread 10. Compared as text, "10" would come before "2" and move it to
    // the top; as a number it stays last.
    pages.SetSortColumn(pages.GetColumnPosition(D::kSpread));
    pages.Resort();
    EXPECT_EQ(U(pages.GetCellText(D::kSpread, 0)), u"2");
    EXPECT_EQ(U(pages.GetCellText(D::kSpread, 2)), u"10") << "spreads sort as numbers";
    ASSERT_EQ(control.selection.size(), 1u);
    EXPECT_EQ(U(pages.GetCellText(D::kOffset, control.selection[0])), u"9  (right)") << "the page stays selected";
    // Cleared so that an unforced load that did select something would show.
    control.selection.clear();
    EXPECT_EQ(pages.LoadPages(dokKeyObj(kCover, kBase), 0), 0);
    EXPECT_TRUE(control.selection.empty()) << "the same document again changes nothing";
    EXPECT_EQ(pages.LoadPages(dokKeyObj(), 1), 0);
    EXPECT_EQ(pages.GetRowCount(), 0);
}

// Descending reverses the whole order of the column, equal spreads included, and the selected
// page stays selected; a reload of the document keeps the page selected where it now stands.
TEST_F(OpenDocListTest, ThePageListSortsDescendingAndKeepsTheSelectedPageThroughAReload) {
    ZTObjArr rows;
    ASSERT_EQ(ClientDpgMgr(factory).LoadByDocument(dokKeyObj(kCover, kBase), rows), 0) << log.All();
    ASSERT_EQ(rows.GetCount(), 3);
    DocumentMgr documents(factory);
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        dpgData page = *static_cast<const dpgData *>(rows.GetAt(i));
        // Page numbers 9, 10 and 11, spreads 10, 2 and 2.
        page.dpgsnrs = static_cast<int16_t>(9 + i);
        page.dpgspns = static_cast<int16_t>(i == 0 ? 10 : 2);
        ASSERT_NE(documents.AddDocumentPage(page), nullptr);
    }
    using D = DpgListData;
    D pages(&ui.app);
    ASSERT_EQ(pages.DefineColumns(), 0);
    pages.SetListControl(&control);
    // Column and direction are set before the first load, so this also checks that loading sorts
    // by them.
    pages.SetSortColumn(pages.GetColumnPosition(D::kSpread));
    pages.m_sortDescending = 1;
    ASSERT_EQ(pages.LoadPages(dokKeyObj(kCover, kBase), 0), 0) << log.All();
    // Lists the page numbers in display order. Two characters are enough to tell them apart and
    // drop the side; for page 9 the second one is a space, as in "9  (right)".
    auto numbers = [&pages] {
        std::vector<std::u16string> out;
        for (int32_t i = 0; i < pages.GetRowCount(); ++i)
            out.push_back(U(pages.GetCellText(D::kOffset, pages.GetRowKey(i))).substr(0, 2));
        return out;
    };
    // By spread 2, 2, 10 in the pages' order 10, 11, 9; reversed.
    EXPECT_EQ(numbers(), (std::vector<std::u16string>{u"9 ", u"11", u"10"}));

    // Index 1 is page 11 in the order 9, 11, 10. After the next sort it stands at index 0, so an
    // index kept unchanged would point to page 10.
    control.selection = {1};
    pages.m_sortDescending = 0;
    pages.Resort();
    // Pages 10 and 11 share spread 2, and equal spreads keep the order they had before the sort.
    // That order was 9, 11, 10, so 11 stays ahead of 10.
    EXPECT_EQ(numbers(), (std::vector<std::u16string>{u"11", u"10", u"9 "}));
    ASSERT_EQ(control.selection.size(), 1u);
    EXPECT_EQ(U(pages.GetCellText(D::kOffset, control.selection[0])).substr(0, 2), u"11");
    // The forced load reads the pages anew and sorts them again, so the selected page has to be
    // found by what it is and not by its old index.
    ASSERT_EQ(pages.LoadPages(dokKeyObj(kCover, kBase), 1), 0);
    ASSERT_EQ(control.selection.size(), 1u);
    EXPECT_EQ(U(pages.GetCellText(D::kOffset, control.selection[0])).substr(0, 2), u"11");
}

// An image view that keeps its selection as indexes.
class PreviewView : public ZTImageList {
public:
    int32_t IsSelected(int32_t index) override { return std::count(selection.begin(), selection.end(), index) > 0; }
    void GetSelection(ZTKeyArr &keys) override {
        // The caller's array is emptied first, so the keys returned are exactly the selection.
        keys.FreeBlock();
        for (int32_t i : selection)
            EXPECT_EQ(keys.Add(i), 0);
    }
    void SelectOnly(int32_t key) override { selection = {key}; }
    void SetSelection(const ZTKeyArr &keys) override { selection = listtest::Keys(keys); }
    void Reserved1(int32_t) override {}
    void Reserved2(int32_t) override {}
    void Reserved3(int32_t) override {}
    void Reserved4(int32_t) override {}
    void ClearSelection(int32_t) override { selection.clear(); }
    // Counts the calls, which lets a test see how often a change of the data redraws the view.
    void Refresh() override { ++refreshed; }
    std::vector<int32_t> selection;
    int32_t refreshed = 0;
};

TEST_F(OpenDocListTest, PreviewsAreInPageOrderWithStatusLabelsAndTheDefaultPictureForUnreadableThumbnails) {
    // The inside gets the cover's picture zipped, as a session with blob compression stores it.
    thnData plain;
    ASSERT_EQ(ClientThnMgr(factory).LoadByKey(thnKeyObj(24000200, 8, kBase), plain), 0) << log.All();
    ZTBinary zipped;
    ASSERT_EQ(CompressBlob(plain.thnthnb, zipped), 0);
    // Makes sure the blob really is in the compressed form; otherwise the check on the inside's
    // picture would prove nothing.
    ASSERT_TRUE(IsCompressedBlob(zipped));
    std::string hex;
    for (uint32_t i = 0; i < zipped.GetSize(); ++i) {
        // Two hex digits and the terminator. Bytes below 16 keep their leading zero, 10 giving
        // "0A", which the X'...' literal needs to stay in pairs.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", zipped.GetData()[i]);
        hex += pair;
    }
    // Stores the thumbnail for the inside in the base variant; the literal 24000011 is kBase.
    Sql("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (24000201, 8, 24000011, X'" + hex + "')");
    DocPreviewImageListData previews(&ui.app);
    PreviewView view;
    // Attached before the load, so that the one refresh of the view can be counted.
    view.SetData(&previews);
    // Given as back, cover, inside, and expected as cover, inside, back: the previews are ordered
    // by page.
    ASSERT_EQ(previews.LoadDocuments(DocKeys({{kBack, kBase}, {kCover, kBase}, {kInside, kBase}})), 0) << log.All();
    EXPECT_EQ(view.refreshed, 1);
    ASSERT_EQ(previews.GetCount(), 3);
    EXPECT_EQ(U(previews.GetLabel(0)), u"1 - 3 (Palette check)");
    EXPECT_EQ(previews.GetColour(0), 0xE2007A);
    EXPECT_EQ(U(previews.GetLabel(1)), u"4 - 9 (In proof)");
    EXPECT_EQ(previews.GetColour(1), 0) << "a status without colour";
    EXPECT_EQ(U(previews.GetLabel(2)), u"10 - 12") << "no workflow object";

    // Returns 0 although one blob is no picture; that document keeps the default picture and does
    // not stop the others.
    ASSERT_EQ(previews.LoadThumbnails(), 0);
    EXPECT_TRUE(previews.HasOwnPicture(0)) << "the cover's thumbnail reads";
    EXPECT_TRUE(previews.HasOwnPicture(1)) << "the zipped picture reads";
    EXPECT_FALSE(previews.HasOwnPicture(2)) << "a blob that is no picture";
    // With the stored row gone, a second reading would lose the cover's picture. That it stays
    // shows the call does not read again for the same documents.
    Sql("DELETE FROM thn WHERE thnobjkeyi = 24000200");
    ASSERT_EQ(previews.LoadThumbnails(), 0);
    EXPECT_TRUE(previews.HasOwnPicture(0)) << "read once per set of documents";

    // The index is the place in page order, so the inside with pages 4 to 9 is 1.
    previews.SelectDocumentWithPage(5);
    EXPECT_EQ(view.selection, (std::vector<int32_t>{1}));
    ZTObjArr chosen;
    ASSERT_EQ(previews.GetSelectedDocuments(chosen), 1);
    EXPECT_EQ(static_cast<const dokKeyObj *>(chosen.GetAt(0))->dokkeyi, kInside);
    previews.SelectDocumentWithPage(40);
    EXPECT_TRUE(view.selection.empty());
    // Both the document and the project variant have to match, so (kCover, kNorth) finds nothing
    // and just the back at index 2 is selected.
    previews.SelectDocuments(DocKeys({{kBack, kBase}, {kCover, kNorth}}));
    EXPECT_EQ(view.selection, (std::vector<int32_t>{2})) << "the cover is listed in the base variant only";
    // Detaches the view while both objects still exist, so neither is left pointing at the other
    // when they are destroyed.
    view.SetData(nullptr);
}

// The interactive documents module as far as the variant list asks for it: its option.
class OptionDokuUI : public IxModule, public testsupport::DokuUIModuleDouble {
public:
    OptionDokuUI() : IxModule(1003) {}
    int32_t ShowsLayoutVariantsOnlyForDefaultVariant() const override { return 1; }
};

TEST_F(OpenDocListTest, WithOnlyDefaultVariantLayoutsOnAnotherProjectVariantListsTheOwnVariantOnly) {
    SessionModules scope(false);
    // The constructor registers the module with the session's manager, which then owns it; the
    // scope therefore has to exist first.
    ASSERT_NE(new OptionDokuUI, nullptr);
    OpenDvaListBoxData variants(&ui.app);
    ASSERT_EQ(variants.DefineColumns(), 0);
    // The same document and variant give two files, 24000601 and 24000603, when the option is not
    // there; with it, just the own layout variant's file remains.
    ASSERT_EQ(variants.LoadVariants(dokKeyObj(kCover, kNorth), 0), 0) << log.All();
    EXPECT_EQ(RowKeys(variants), (std::vector<int32_t>{24000601})) << "north is not the project's default";
    // Needs no force, since another project variant counts as another document.
    ASSERT_EQ(variants.LoadVariants(dokKeyObj(kCover, kBase), 0), 0);
    EXPECT_EQ(variants.GetRowCount(), 2) << "in the default project variant every variant is listed";
    g_modules = nullptr;
}

} // namespace open_doc_list_test

namespace open_doc_list_test {

// The palette's folio-version and variant popups over the demo database: the catalogue's paginations
// and variants as read, an earlier catalogue's entries gone, none for no catalogue.
TEST_F(OpenDocListTest, FolioVersionAndVariantEntriesAreTheCataloguesOwn) {
    LBArray2 entries;
    // An entry of an earlier catalogue; the count of two below shows that filling empties the
    // array first.
    ASSERT_EQ(entries.Add(testsupport::W(u"stale"), 1), 0);
    ASSERT_EQ(paldocumentvariants::FillPaginationEntries(factory, 7300010, entries), 0) << log.All();
    ASSERT_EQ(entries.GetCount(), 2);
    EXPECT_EQ(U(*entries.GetTextAt(0)), u"Print");
    EXPECT_EQ(entries.GetKeyAt(0), 7300201);
    EXPECT_EQ(U(*entries.GetTextAt(1)), u"Online");
    EXPECT_EQ(entries.GetKeyAt(1), 7300202);
    // The stored key wins over the catalogue's own pagination, a missing one falls back to it.
    EXPECT_EQ(paldocumentvariants::ChooseEntry(entries, {7300202, 7300201}), 1);
    // The keys are tried in the order given and the result is an index. 24000400 is not among the
    // entries, so the second key decides, and 7300202 stands at 1.
    EXPECT_EQ(paldocumentvariants::ChooseEntry(entries, {24000400, 7300202}), 1);

    ASSERT_EQ(paldocumentvariants::FillPaginationEntries(factory, kProject, entries), 0) << log.All();
    ASSERT_EQ(entries.GetCount(), 1);
    EXPECT_EQ(entries.GetKeyAt(0), kFolios);
    // Catalogue 0 is not an error: the call returns 0 and leaves the array empty.
    ASSERT_EQ(paldocumentvariants::FillPaginationEntries(factory, 0, entries), 0);
    EXPECT_EQ(entries.GetCount(), 0);

    // The variant popup's catalogue variants behind the base variant of the selected documents.
    LBArray2 variants, popup;
    ASSERT_EQ(paldocumentvariants::LoadCatalogueVariants(factory, kProject, variants), 0) << log.All();
    // The popup starts with the base variant alone. Appending adds a separator and the north
    // variant, 1 + 1 + 1 = 3 entries, without listing the base variant twice.
    ASSERT_EQ(popup.Add(testsupport::W(u"Palette base"), kBase), 0);
    ASSERT_EQ(paldocumentvariants::AppendFurtherVariants(popup, variants), 0);
    ASSERT_EQ(popup.GetCount(), 3);
    EXPECT_EQ(U(*popup.GetTextAt(1)), u":-");
    EXPECT_EQ(U(*popup.GetTextAt(2)), u"Palette north");
    EXPECT_EQ(popup.GetKeyAt(2), kNorth);
    ASSERT_EQ(paldocumentvariants::LoadCatalogueVariants(factory, 0, variants), 0);
    EXPECT_EQ(variants.GetCount(), 0);
}

} // namespace open_doc_list_test
