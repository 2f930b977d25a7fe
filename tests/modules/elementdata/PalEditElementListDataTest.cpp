// The element page's property list over the autumn cover (catalogue type 1) with two element
// types of the test's copy: "Crate" defines the user fields 0, 2 and 5 (a mandatory text, a
// 300-character text and a number), "Sealed box" defines the name as not editable and one field.
#include "modules/elementdata/DlgEditElement.h"
#include "modules/elementdata/PalEditElementListData.h"

#include "app/core/AppTxtHand.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "tests/host/document/storage/StorageHost.h"
#include "datamodel/proData.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ElementRightsMgr.h"
#include "modules/components/CompErrors.h"
#include "modules/fields/PositionNumberClasses.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace pal_edit_element_list_test {

using E = PalEditElementListData;
// kFile is the variant file that SetUp loads as the document, while kVariant and kCatalog go into
// each test row.
constexpr int32_t kFile = 610, kVariant = 110, kCatalog = 11;
// kCrate and kSealed repeat the keys of the types inserted in SetUp and have to stay equal to
// them.
constexpr int32_t kCrate = 21310001, kSealed = 21310002, kApples = 21310011;

// The document the list under test finds as the front one. Null plays the case without a document,
// and the lambdas below read it at call time, so a test can switch it midway.
inline Document *g_front = nullptr;

FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = [](DataModelFactory *, const IxUIDRef &) { return g_front; };
    routines.getDocDbContextByDokSlug = [](DataModelFactory *, const IxUIDRef &) { return g_front; };
    return routines;
}

using TextApp = testsupport::TextApp;

// The right to edit elements of a variant file, granted or not, with the modes asked.
class ElementEditRight : public domaindoubles::Double<IElementRightsMgr> {
public:
    using Double::Double;
    // Notes what was asked and gives the same answer twice, through the out parameter if there is
    // one and as the return value, so the caller may use either.
    int32_t MayEditElement(const dvfKeyObj &file, int32_t privileged, int32_t *out) override {
        files.insert(file.dvfkeyi);
        modes.insert(privileged);
        if (out)
            *out = granted;
        return granted;
    }
    int32_t granted = 1;
    // Sets and not lists: how often the list asks is left open, but a file or mode beyond the
    // expected ones makes the comparison fail.
    std::set<int32_t> files, modes;
};

// The expected wording comes from the same look-up the fields module offers, so the tests pin the
// position type and not its text in one language.
std::u16string PositionType(int32_t key) {
    ZTWString text;
    EXPECT_EQ(GetPositionNumberClassText(key, text), 0);
    // GetText may give null for an empty text, and a string must not be built from a null pointer.
    return text.GetText() ? std::u16string(text.GetText()) : std::u16string();
}

std::u16string S(const ZTWString &text) {
    return text.GetText() ? std::u16string(text.GetText()) : std::u16string();
}

// Each test fills a proData row in memory, gives its address to a list and checks both what the
// list shows and what it writes into the row.
class PalEditElementListDataTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // The column named in fdffldc fixes the field number, one less than its digit: provf1c is
        // field 0, provf3c field 2, provf6c field 5. The flags in fdfflgi add up: Label's 12 is 8,
        // the mandatory flag, plus 4, and Count's 6 is 4 plus 2. The colour field of "Bin" names a
        // menu, 9999, that cannot be loaded.
        Sql(R"(
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (21310001, 1, 'Crate');
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (21310002, 1, 'Sealed box');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (21310001, 2, 'provf1c', 0, 'Label', 1, 12, 20, 1, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (21310001, 2, 'provf3c', 0, 'Story', 1, 4, 300, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (21310001, 2, 'provf6c', 0, 'Count', 2, 6, 0, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (21310002, 2, 'probezc', 0, 'Name', 1, 0, 200, 3, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (21310002, 2, 'provf2c', 0, 'Seal', 1, 4, 20, 0, '', '', '');
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (21310003, 1, 'Bin');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (21310003, 2, 'provf4c', 9999, 'Colour', 1, 4, 20, 0, '', '', '');
)");
        // Has to follow the inserts: the types and field definitions are read from the database
        // here, and the lists then work on the loaded model.
        ASSERT_EQ(ClientCatalogTypeMgr(factory).LoadCatalogType(ktyKeyObj(1), 0), 0) << log.All();
        ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kFile)), 0) << log.All();
        g_front = DocumentMgr(factory).FindDocument(dvfKeyObj(kFile));
        ASSERT_NE(g_front, nullptr);
        // The page limits come from the document itself, so the range checks do not depend on
        // fixed page numbers.
        g_front->GetPageRange(first, last);
        app = std::make_unique<TextApp>(factory);
        ASSERT_NE(host.Document(), nullptr) << "the host's front document stands for the cover";
        // The registry takes the double over; the pointer is kept only to switch the answer and to
        // read what was asked.
        right = new ElementEditRight(ObjectModel());
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IElementRightsMgr::kInterfaceId, right), 0);
    }
    void TearDown() override {
        // The pointer leads into the document model of the session, so it is cleared before the
        // base class takes that session down. The application was made with the same factory and
        // goes next.
        g_front = nullptr;
        app.reset();
        EditorSession::TearDown();
    }
    // Builds a row without touching the database. A key of 0 stands for a new element, and both
    // page columns start at the first page, which is a valid range.
    proData Row(int32_t key, int32_t type, int16_t kind) {
        proData row;
        row.Clear();
        row.prokeyi = key;
        row.prokavkeyi = kVariant;
        row.prokatkeyi = kCatalog;
        row.proetykeyi = type;
        row.probezc = u"Apples";
        row.prosnei = first;
        row.prosnli = first;
        row.proptys = 0;
        row.protyps = kind;
        return row;
    }
    // Only the kind of editor is of interest here; the flags and the length limit that come with
    // it are dropped.
    int32_t Kind(E &list, int32_t tag) {
        int32_t flags = 0, limit = 0;
        return list.GetCellEditor(E::kValueColumn, tag, flags, limit);
    }
    // GetCellGraphic also records which marker it chose, so it must run before LastMarker is read.
    // The result is true for the circle and false for the line.
    bool Marked(E &list, int32_t column, int32_t tag) {
        EXPECT_NE(list.GetCellGraphic(column, tag), nullptr) << tag;
        return list.LastMarker() == list.Circle();
    }
    // Gives the position in the offered list, which is what SetCellChoice expects, and not the
    // type's key. The tests check that it is not negative before using it.
    int32_t TypeIndex(E &list, const char16_t *name) { return list.ElementTypes().FindText(ZTWString(name)); }

    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Routines()};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    storagetest::StorageHost host;
    std::unique_ptr<TextApp> app;
    ElementEditRight *right = nullptr; // the registry's
    // The list receives the addresses of the language and the description, so both are members
    // that outlive the lists made in a test.
    lanKeyObj language{0};
    ZTWString description;
    int32_t first = 0, last = 0;
};

// Follows an existing element from the rows shown through their editors and markers to the columns
// that typed text ends up in.
TEST_F(PalEditElementListDataTest, AnElementOfTheCrateTypeShowsItsFixedRowsAndTheUsedFieldsInTheirColumns) {
    proData row = Row(kApples, kCrate, 0);
    row.provf3c = u"a long story";
    row.provf6c = u"12";
    E list(factory, &language, &row, &description);
    ASSERT_EQ(list.InitList(), 0) << log.All();
    // The row has a key, so the element exists and its type is fixed; a row with key 0 gives 1
    // here.
    EXPECT_EQ(list.IsTypeChangeable(), 0);
    EXPECT_EQ(Kind(list, E::kTypeRow), E::kShowOnly) << "an existing element keeps its type";
    EXPECT_EQ(S(list.GetCellText(E::kValueColumn, E::kTypeRow)), u"Crate");
    EXPECT_EQ(S(list.GetCellText(E::kPropertyColumn, E::kTypeRow)), u"Element type");
    EXPECT_EQ(S(list.GetCellText(E::kValueColumn, E::kIdRow)), u"21310011");
    // The seventeen fixed rows come first, so the user rows get the tags 17, 18 and 19 by
    // position, whatever their field numbers are.
    EXPECT_EQ(list.GetRowCount(), 17 + 3) << "the fixed rows and the fields 0, 2 and 5";
    // The user-field rows follow in field order and read their own columns.
    const struct {
        int32_t tag;
        const char16_t *caption, *value;
        int32_t kind;
    } fields[] = {
        {17, u"Label", u"", E::kTextField},
        {18, u"Story", u"a long story", E::kButton},
        {19, u"Count", u"12", E::kTextField},
    };
    for (const auto &f : fields) {
        SCOPED_TRACE(f.tag);
        EXPECT_EQ(S(list.GetCellText(E::kPropertyColumn, f.tag)), f.caption);
        EXPECT_EQ(S(list.GetCellText(E::kValueColumn, f.tag)), f.value);
        EXPECT_EQ(Kind(list, f.tag), f.kind);
    }
    // This look-up goes by field number and not by tag: 2 finds Story, whose tag is 18, and 1
    // finds nothing because the crate does not define that field.
    ASSERT_NE(list.GetUserFieldRow(2), nullptr);
    EXPECT_EQ(S(list.GetUserFieldRow(2)->label), u"Story");
    EXPECT_EQ(list.GetUserFieldRow(1), nullptr);
    // Name, WP from, WP to and the mandatory field carry the circle; the others the line.
    for (int32_t tag : {int32_t(E::kNameRow), int32_t(E::kPageFromRow), int32_t(E::kPageToRow), 17})
        EXPECT_TRUE(Marked(list, list.MandatoryColumn(), tag)) << tag;
    for (int32_t tag : {int32_t(E::kIdRow), int32_t(E::kInfoRow), 18, 19})
        EXPECT_FALSE(Marked(list, list.MandatoryColumn(), tag)) << tag;
    EXPECT_EQ(S(list.GetCellText(E::kValueColumn, E::kPositionTypeRow)), PositionType(0));
    EXPECT_EQ(Kind(list, E::kPositionTypeRow), E::kChoiceList);

    // Typed values reach the row's columns; a field without a row has no column to write.
    EXPECT_EQ(list.SetCellText(E::kValueColumn, 17, ZTWString(u"fresh")), 0);
    EXPECT_EQ(S(row.provf1c), u"fresh");
    EXPECT_EQ(list.SetCellText(E::kValueColumn, 19, ZTWString(u"7")), 0);
    EXPECT_EQ(S(row.provf6c), u"7");
    // Tag 18 belongs to field 2, so a mix-up of position and field number would show in this
    // unused neighbour column.
    EXPECT_TRUE(row.provf2c.IsEmpty());
    EXPECT_EQ(list.SetCellText(E::kValueColumn, E::kInfoRow, ZTWString(u"ripe")), 0);
    EXPECT_EQ(S(row.proinfc), u"ripe");
    EXPECT_EQ(list.SetCellText(E::kValueColumn, E::kNameRow, ZTWString(u"Red apples")), 0);
    EXPECT_EQ(S(row.probezc), u"Red apples");
}

// A user field whose value menu cannot be loaded keeps its stored value when a choice is made.
TEST_F(PalEditElementListDataTest, AChoiceInAFieldWhoseMenuCannotBeLoadedWritesNothing) {
    proData row = Row(kApples, 21310003, 0);
    row.provf4c = u"red";
    E list(factory, &language, &row, &description);
    ASSERT_EQ(list.InitList(), 0) << log.All();
    ASSERT_EQ(S(list.GetCellText(E::kPropertyColumn, E::kFirstUserRow)), u"Colour");
    // Index 0 would be valid in a loaded menu. Here there is no entry behind it, so the call
    // succeeds without effect and the stored "red" is not replaced by an empty text.
    EXPECT_EQ(list.SetCellChoice(E::kValueColumn, E::kFirstUserRow, 0), 0);
    EXPECT_EQ(S(row.provf4c), u"red");
}

// Walks a new element from the default type to the crate and on to the sealed box, since the rows
// of one type must be gone before those of the next appear.
TEST_F(PalEditElementListDataTest, ANewElementTakesTheChosenTypeAndItsFieldsReplaceTheOldOnes) {
    proData row = Row(0, 0, 0);
    E list(factory, &language, &row, &description);
    ASSERT_EQ(list.InitList(), 0) << log.All();
    EXPECT_EQ(list.IsTypeChangeable(), 1);
    EXPECT_EQ(Kind(list, E::kTypeRow), E::kChoiceList);
    ASSERT_GT(list.ElementTypes().GetCount(), 0);
    // InitList itself writes into the row, so a new element has a type even if the user never
    // opens the choice.
    EXPECT_EQ(row.proetykeyi, list.ElementTypes().GetKeyAt(0)) << "the first offered type is chosen";

    // The catalogue type may offer further types, so the positions are looked up by name.
    const int32_t crate = TypeIndex(list, u"Crate"), sealed = TypeIndex(list, u"Sealed box");
    ASSERT_GE(crate, 0);
    ASSERT_GE(sealed, 0);
    ASSERT_EQ(list.SetCellChoice(E::kValueColumn, E::kTypeRow, crate), 0);
    EXPECT_EQ(row.proetykeyi, kCrate);
    EXPECT_EQ(list.GetRowCount(), 20);
    EXPECT_EQ(Kind(list, E::kNameRow), E::kTextField);

    ASSERT_EQ(list.SetCellChoice(E::kValueColumn, E::kTypeRow, sealed), 0);
    EXPECT_EQ(row.proetykeyi, kSealed);
    ASSERT_EQ(list.GetRowCount(), 18) << "the crate's three fields gave way to the seal";
    EXPECT_EQ(S(list.GetCellText(E::kPropertyColumn, 17)), u"Seal");
    ASSERT_NE(list.GetUserFieldRow(1), nullptr);
    EXPECT_EQ(list.GetUserFieldRow(0), nullptr);
    // Tag 17 was the crate's field 0 a moment ago and is now the box's field 1. Had the old
    // mapping stayed, the text would have gone to provf1c.
    EXPECT_EQ(list.SetCellText(E::kValueColumn, 17, ZTWString(u"wax")), 0);
    EXPECT_EQ(S(row.provf2c), u"wax") << "the seal is the type's second field";
    EXPECT_EQ(Kind(list, E::kNameRow), E::kShowOnly) << "the sealed box defines the name as not editable";
    EXPECT_FALSE(Marked(list, E::kEditableColumn, E::kNameRow));
    // The 3 is the value of fdfscos in the name's definition.
    EXPECT_EQ(S(list.GetCellText(list.ScopeColumn(), E::kNameRow)), S(E::ScopeText(3)));
}

// The kind in protyps cuts the fixed rows down to seven, while the three user rows of the type
// stay, which makes ten.
TEST_F(PalEditElementListDataTest, AnElementWithAMasterShowsOnlyItsOwnRows) {
    proData row = Row(kApples, kCrate, E::kMasteredElement);
    E list(factory, &language, &row, &description);
    ASSERT_EQ(list.InitList(), 0) << log.All();
    const int32_t kept[] = {E::kIdRow,     E::kTypeRow,   E::kNameRow,       E::kPageFromRow,
                            E::kPageToRow, E::kLayoutRow, E::kRasterFieldRow};
    EXPECT_EQ(list.GetRowCount(), 7 + 3);
    for (int32_t tag : kept)
        EXPECT_NE(list.RowOf(tag), nullptr) << tag;
    for (int32_t tag : {E::kSectionRow, E::kInfoRow, E::kDescriptionRow, E::kPositionTypeRow, E::kVariantElementRow})
        EXPECT_EQ(list.RowOf(tag), nullptr) << tag;
    EXPECT_EQ(Kind(list, E::kNameRow), E::kShowOnly) << "without a definition a mastered name is read-only";
    EXPECT_EQ(list.SetCellText(E::kValueColumn, E::kSectionRow, ZTWString(u"x")), 0) << "no such row: nothing";
}

TEST_F(PalEditElementListDataTest, ChoicesAndNumbersAreWrittenAndAPageRangeOutsideTheDocumentIsRefused) {
    proData row = Row(kApples, kCrate, 0);
    // A bit that does not belong to the layout type. The expected values 0x11 and then 0x10 show
    // that a choice changes bit 0 and keeps the rest of the flags.
    row.proflgi = 0x10;
    E list(factory, &language, &row, &description);
    ASSERT_EQ(list.InitList(), 0) << log.All();
    // With a single page the checks below would lose their meaning, as last - 1 would already lie
    // outside the document.
    ASSERT_LT(first, last) << "the autumn cover has several pages";

    // Choice rows by index: layout type sets and clears bit 0 only, the others take the key.
    ASSERT_EQ(list.SetCellChoice(E::kValueColumn, E::kLayoutTypeRow, 1), 0);
    EXPECT_EQ(row.proflgi, 0x11);
    ASSERT_EQ(list.SetCellChoice(E::kValueColumn, E::kLayoutTypeRow, 0), 0);
    EXPECT_EQ(row.proflgi, 0x10);
    // The index is not the key: the entry at position 2 stores 3.
    ASSERT_EQ(list.SetCellChoice(E::kValueColumn, E::kPositionTypeRow, 2), 0);
    EXPECT_EQ(row.proptys, 3) << "numeric, new";
    ASSERT_EQ(list.SetCellChoice(E::kValueColumn, E::kVariantElementRow, 1), 0);
    EXPECT_EQ(row.provafs, 1);
    EXPECT_EQ(list.SetCellChoice(E::kValueColumn, E::kVariantElementRow, 5), 0);
    EXPECT_EQ(row.provafs, 1) << "an index past the list changes nothing";
    EXPECT_EQ(list.SetCellChoice(E::kPropertyColumn, E::kVariantElementRow, 0), 0);
    EXPECT_EQ(row.provafs, 1) << "only the value column writes";

    // The page toggles the group element and the list shows the new type at once.
    row.proptys = 2;
    // The row was changed behind the list's back, so the cell has to be refreshed before it shows
    // the new type.
    ASSERT_EQ(list.RefreshCell(E::kValueColumn, E::kPositionTypeRow), 0);
    EXPECT_EQ(S(list.GetCellText(E::kValueColumn, E::kPositionTypeRow)), PositionType(2));

    // The raster field number is read into its 16 bits; a wider one is refused and kept.
    EXPECT_EQ(list.SetCellText(E::kValueColumn, E::kRasterFieldRow, ZTWString(u"42")), 0);
    EXPECT_EQ(row.prorfns, 42);
    // 70000 does not fit into 16 bits; cut off, it would become 4464. An error is returned and the
    // 42 stays.
    EXPECT_NE(list.SetCellText(E::kValueColumn, E::kRasterFieldRow, ZTWString(u"70000")), 0);
    EXPECT_EQ(row.prorfns, 42);
    EXPECT_EQ(S(list.GetCellText(E::kValueColumn, E::kRasterFieldRow)), u"42");

    // WP from and WP to stay inside the document's pages and in order, on the typed values.
    const auto text = [](int32_t n) { return ZTWStringFromInt(n); };
    // WP to is raised first. Both ends start at the first page, so moving WP from before it would
    // put the range out of order.
    EXPECT_EQ(list.SetCellText(E::kValueColumn, E::kPageToRow, text(last)), 0);
    EXPECT_EQ(row.prosnli, last);
    EXPECT_EQ(list.SetCellText(E::kValueColumn, E::kPageToRow, text(last + 1)), CompErr::PAGE_RANGE_INVALID);
    EXPECT_EQ(row.prosnli, last);
    // Both ends on the same page are allowed.
    EXPECT_EQ(list.SetCellText(E::kValueColumn, E::kPageFromRow, text(last)), 0);
    EXPECT_EQ(row.prosnei, last);
    // This page lies inside the document, so the refusal comes from the order alone, checked
    // against the WP from typed just before.
    EXPECT_EQ(list.SetCellText(E::kValueColumn, E::kPageToRow, text(last - 1)), CompErr::PAGE_RANGE_INVALID)
        << "before WP from";
    EXPECT_EQ(list.SetCellText(E::kValueColumn, E::kPageFromRow, text(first - 1)), CompErr::PAGE_RANGE_INVALID);
    EXPECT_EQ(row.prosnei, last);
    EXPECT_EQ(S(list.GetCellText(E::kValueColumn, E::kPageFromRow)), S(text(last))) << "the cell keeps its value";
    EXPECT_EQ(list.SetCellText(E::kValueColumn, E::kPageFromRow, text(first)), 0);
    EXPECT_EQ(row.prosnei, first);
}

// Covers two cases with one description variable: a list on a loaded document, then one without
// any document.
TEST_F(PalEditElementListDataTest, TheDescriptionStaysWithTheDialogAndWithoutADocumentNothingDependsOnTheRight) {
    proData row = Row(kApples, kCrate, 0);
    description = u"old";
    E list(factory, &language, &row, &description);
    ASSERT_EQ(list.InitList(), 0) << log.All();
    EXPECT_EQ(S(list.GetCellText(E::kValueColumn, E::kDescriptionRow)), u"old");
    EXPECT_EQ(list.SetCellText(E::kValueColumn, E::kDescriptionRow, ZTWString(u"new")), 0);
    EXPECT_EQ(S(description), u"new");
    EXPECT_TRUE(row.proinfc.IsEmpty()) << "the description is no column of the row";

    // The second list is created after the pointer is cleared, so it starts without a document and
    // thus without a catalogue to offer types from.
    g_front = nullptr;
    proData lone = Row(0, 0, 0);
    E bare(factory, &language, &lone, &description);
    ASSERT_EQ(bare.InitList(), 0);
    EXPECT_EQ(bare.ElementTypes().GetCount(), 0);
    EXPECT_EQ(bare.RowOf(E::kTypeRow), nullptr) << "no type to show";
    for (int32_t tag : {E::kPageFromRow, E::kPageToRow, E::kLayoutRow, E::kSizeRow, E::kRasterFieldRow})
        EXPECT_EQ(Kind(bare, tag), E::kShowOnly) << tag;
    // The name does not depend on a document, so a new element can still be named.
    EXPECT_EQ(Kind(bare, E::kNameRow), E::kTextField);
    EXPECT_EQ(bare.SetCellText(E::kValueColumn, E::kPageFromRow, ZTWString(u"1")), CompErr::PAGE_RANGE_INVALID)
        << "no pages without a document";
}

// The same row is shown twice, first with the right and then without, so every difference between
// the two lists comes from the right.
TEST_F(PalEditElementListDataTest, TheRightOnTheDocumentsVariantFileDecidesTheRowsThatDependOnIt) {
    proData row = Row(kApples, kCrate, 0);
    const int32_t dependent[] = {E::kPageFromRow, E::kPageToRow, E::kLayoutRow, E::kSizeRow, E::kRasterFieldRow};
    {
        E list(factory, &language, &row, &description);
        ASSERT_EQ(list.InitList(), 0) << log.All();
        for (int32_t tag : dependent)
            EXPECT_TRUE(Marked(list, E::kEditableColumn, tag)) << tag;
        EXPECT_EQ(Kind(list, 19), E::kTextField);
        // The right is asked for the file of the loaded document and for no other.
        EXPECT_EQ(right->files, std::set<int32_t>{kFile});
        EXPECT_EQ(right->modes, (std::set<int32_t>{0, 1})) << "the count's flag 2 asks in the privileged mode";
    }
    // A new list is built after the switch, so its rows are set up from the refused answer.
    right->granted = 0;
    E list(factory, &language, &row, &description);
    ASSERT_EQ(list.InitList(), 0) << log.All();
    for (int32_t tag : dependent) {
        EXPECT_FALSE(Marked(list, E::kEditableColumn, tag)) << tag;
        EXPECT_EQ(Kind(list, tag), E::kShowOnly) << tag;
    }
    for (int32_t tag : {17, 18, 19})
        EXPECT_EQ(Kind(list, tag), E::kShowOnly) << tag;
    ASSERT_NE(list.GetUserFieldRow(0), nullptr);
    // Label was defined with 12; without the right the 4 falls away and the 8 remains.
    EXPECT_EQ(list.GetUserFieldRow(0)->flags, 8) << "the mandatory flag stays without the right";
    EXPECT_EQ(Kind(list, E::kNameRow), E::kTextField) << "the name does not depend on the right";
    EXPECT_EQ(Kind(list, E::kSectionRow), E::kChoiceList);
}

TEST(PalEditElementPropertyTest, AnElementThatStopsBeingAGroupTakesTheConfiguredTypeMapped) {
    // Without a configured value the type is 2. A configured 0, 2 or 3 is taken as it is, 4
    // becomes 1, and the values outside, 7 and -1, fall back to 0.
    const struct {
        bool present;
        int32_t configured;
        int16_t expected;
    } cases[] = {{false, 0, 2}, {true, 4, 1}, {true, 7, 0}, {true, -1, 0}, {true, 0, 0}, {true, 3, 3}, {true, 2, 2}};
    for (const auto &c : cases)
        EXPECT_EQ(PalEditElementProperty::UngroupedPositionType(c.present, c.configured), c.expected)
            << c.present << " " << c.configured;
    // The given text is appended to the fixed beginning without a separator, so each text has a
    // configuration entry of its own.
    EXPECT_STREQ(PalEditElementProperty::DefaultTypeKey(ZTWString(u"demo")).GetText(), "DefaultElementTypedemo");
}

} // namespace pal_edit_element_list_test
