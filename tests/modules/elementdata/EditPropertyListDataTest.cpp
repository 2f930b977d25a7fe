// The editors' shared property list over a small edited row: value cells and markers follow
// the descriptions, typed values are checked and cut before they reach the row, and a menu row
// offers the menu's entries, its default written at once.
#include "modules/elementdata/EditPropertyListData.h"
#include "modules/elementdata/PalEditArtAttrListData.h"
#include "modules/elementdata/PalEditArticleListData.h"

#include "tests/modules/elementlists/ElementListsDemoSession.h"

#include <gtest/gtest.h>

#include "base/core/object/ZTErrors.h"
#include "data/views/DlgEditText.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"

#include <map>
#include <string>

namespace edit_property_list_test {

using L = EditPropertyListData;

// All fields but the last go into SetDefinition. The last one, editable, answers IsRowEditable
// instead, so a row can carry the flag kEditable and still be closed to the user. Rows are
// addressed by their position in kRows, so a row inserted in the middle shifts the tags used in
// the tests.
struct Row {
    const char16_t *label;
    int16_t type;
    int16_t length;
    int32_t flags;
    int16_t menuKey;
    int16_t scope;
    bool editable;
};

// Rows by tag: a long text, a short text, a mandatory price, a text the user may not edit, the
// "finishes" menu (default "Gloss", stored "high gloss") with a custom value, an integer of scope 6.
const Row kRows[] = {
    {u"Info", 1, 80, L::kEditable, 0, 1, true},
    {u"Article no.", 1, 20, L::kEditable, 0, 0, true},
    {u"Retail price", 6, 0, L::kEditable | L::kMandatory, 0, 2, true},
    {u"Locked", 1, 40, L::kEditable, 0, 3, false},
    {u"Finish", 1, 40, L::kEditable | L::kCustomValue, 9101, 4, true},
    {u"Count", 2, 0, L::kEditable, 0, 6, true},
};

// Connects the shared list to plain memory: the base class asks for rows, rights and values
// through the four overrides, and a test looks into values to see what was stored, apart from what
// the cells show.
class RowList : public EditPropertyListData {
public:
    explicit RowList(DataModelFactory *factory) : EditPropertyListData(factory, 0) {}
    // Holds the stored form by tag, not the display form: tag 2 keeps "1250" while its cell shows
    // "12,50". Looking up an absent tag creates an empty entry, so a row without a value reads as
    // empty text.
    std::map<int32_t, std::u16string> values;

protected:
    // Rows are added in the order of kRows, which is why tag n in the overrides and in the tests
    // means kRows[n].
    int32_t AddRows() override {
        for (const Row &r : kRows) {
            UserFld2 d;
            d.SetIdentity(ZTWString(r.label), 1, 20);
            d.SetDefinition(ZTWString(r.label), r.type, r.length, r.flags, r.menuKey, r.scope, ZTWString(),
                            ZTWString());
            // A non-zero code ends the loop at once and becomes the result, so later rows are not
            // tried after a refused one.
            if (const int32_t rc = AddPropertyRow(d))
                return rc;
        }
        return 0;
    }
    // The tag indexes kRows directly and must lie between 0 and 5.
    int32_t IsRowEditable(int32_t tag) override { return kRows[tag].editable ? 1 : 0; }
    ZTWString ReadValue(int32_t tag, const UserFld2 &) override { return ZTWString(values[tag].c_str()); }
    void WriteValue(int32_t tag, const UserFld2 &, const ZTWString &stored) override {
        // A ZTWString may hand out a null text, and a std::u16string must not be assigned from a
        // null pointer, so null is stored as an empty string.
        values[tag] = stored.GetText() ? stored.GetText() : u"";
    }
};

// Makes a null text and an empty one compare equal, so a test can expect u"" for both. The two
// namespaces further down use it as well.
std::u16string S(const ZTWString &text) {
    return text.GetText() ? std::u16string(text.GetText()) : std::u16string();
}

// Returns the editor's kind and leaves the length limit in the caller's variable; the flags are
// asked for because the call needs them, then dropped.
int32_t Kind(RowList &list, int32_t column, int32_t tag, int32_t &limit) {
    int32_t flags = 0;
    return list.GetCellEditor(column, tag, flags, limit);
}

class EditPropertyListDataTest : public elementliststest::ElementListsDemoSession {};

TEST_F(EditPropertyListDataTest, CellsAndMarkersFollowTheDescriptions) {
    RowList list(factory);
    list.values[0] = u"first";
    list.values[2] = u"1250";
    ASSERT_EQ(list.DefineColumns(), 0);
    ASSERT_EQ(list.Fill(), 0);
    ASSERT_EQ(list.GetRowCount(), 6);

    // The limit is the length GetCellEditor reports, with -1 where no length applies. The button
    // value tells whether the editable column offers a button for long texts.
    struct Expect {
        int32_t kind, limit, button;
        bool editableCircle, mandatoryCircle;
        std::u16string scope;
    };
    // Matched to kRows by position. The limit of -1 appears for the two rows of length 0 and also
    // for "Locked", whose length of 40 does not count because the row is only shown.
    const Expect expected[] = {
        {L::kTextField, 80, 1, true, false, u"Global"},
        {L::kTextField, 20, 0, true, false, u"Variant"}, // 20 is no long text
        {L::kTextField, -1, 0, true, true, u"Project"},
        {L::kShowOnly, -1, 0, false, false, u"Variant type"}, // flag 4, but the user may not edit it
        {L::kChoiceList, 40, 0, true, false, u"Campaign"},
        {L::kTextField, -1, 0, true, false, u""}, // scope 6 has no text
    };
    for (int32_t tag = 0; tag < 6; ++tag) {
        SCOPED_TRACE(tag);
        const Expect &e = expected[tag];
        int32_t limit = 0;
        EXPECT_EQ(Kind(list, L::kValueColumn, tag, limit), e.kind);
        EXPECT_EQ(limit, e.limit);
        // This call overwrites limit with the answer for another column, so the value column's
        // limit has to be compared before it.
        EXPECT_EQ(Kind(list, L::kEditableColumn, tag, limit), e.button ? L::kButton : L::kShowOnly);
        ASSERT_NE(list.GetCellGraphic(L::kEditableColumn, tag), nullptr);
        // LastMarker tells of the graphic fetched last, so it must be read before the next
        // GetCellGraphic call; the mandatory column below follows the same pairing.
        EXPECT_EQ(list.LastMarker(), e.editableCircle ? list.Circle() : list.Line());
        ASSERT_NE(list.GetCellGraphic(list.MandatoryColumn(), tag), nullptr);
        EXPECT_EQ(list.LastMarker(), e.mandatoryCircle ? list.Circle() : list.Line());
        EXPECT_EQ(list.GetCellGraphic(L::kValueColumn, tag), nullptr);
        EXPECT_EQ(S(list.GetCellText(list.ScopeColumn(), tag)), e.scope);
        EXPECT_EQ(S(list.GetCellText(L::kPropertyColumn, tag)), std::u16string(kRows[tag].label));
    }
    // kRows describes tag 3 with kEditable, but IsRowEditable answers 0 for it, and the row the
    // list keeps has the bit cleared.
    EXPECT_EQ(list.RowOf(3)->flags & L::kEditable, 0) << "the read-only row is kept as such";
    EXPECT_EQ(S(list.GetCellText(L::kValueColumn, 0)), u"first");
    // The stored amount has two implied decimals: "1250" becomes "12,50".
    EXPECT_EQ(S(list.GetCellText(L::kValueColumn, 2)), u"12,50") << "the amount in its display form";
    // ScopeText needs no list. A value below the range gives empty text, as scope 6 does in the
    // table above, while 5 joins the names of two scopes.
    EXPECT_EQ(S(L::ScopeText(-1)), u"");
    EXPECT_EQ(S(L::ScopeText(5)), u"Variant type/Campaign");
}

TEST_F(EditPropertyListDataTest, TypedValuesAreCheckedAndCutBeforeTheyReachTheRow) {
    RowList list(factory);
    list.values[2] = u"1250";
    list.values[5] = u"3";
    ASSERT_EQ(list.DefineColumns(), 0);
    ASSERT_EQ(list.Fill(), 0);

    // Ten characters more than row 0 takes. The cut is expected in the stored value and in the
    // cell, and the call still reports 0.
    const std::u16string longText(90, u'x');
    EXPECT_EQ(list.SetCellText(L::kValueColumn, 0, ZTWString(longText.c_str())), 0);
    EXPECT_EQ(list.values[0], longText.substr(0, 80));
    EXPECT_EQ(S(list.GetCellText(L::kValueColumn, 0)), longText.substr(0, 80));

    // The comma is dropped on the way to the row: "12,34" is stored as "1234", the reverse of the
    // display form.
    EXPECT_EQ(list.SetCellText(L::kValueColumn, 2, ZTWString(u"12,34")), 0);
    EXPECT_EQ(list.values[2], u"1234");
    // A refused value also returns 0, so the unchanged "1234" in the row is the sign of the
    // refusal.
    EXPECT_EQ(list.SetCellText(L::kValueColumn, 2, ZTWString(u"12,345")), 0);
    EXPECT_EQ(list.values[2], u"1234") << "three decimals are refused";
    EXPECT_EQ(S(list.GetCellText(L::kValueColumn, 2)), u"12,34");

    struct Case {
        const char16_t *typed;
        std::u16string stored;
    };
    // The cases build on one another. "abc" and "4.5" are refused and leave the "3" set at the
    // start, "17" replaces it, and the empty text clears the row. A refused case placed after "17"
    // would have to expect "17".
    for (const Case &c : {Case{u"abc", u"3"}, Case{u"4.5", u"3"}, Case{u"17", u"17"}, Case{u"", u""}}) {
        // The range constructor narrows the UTF-16 units one by one, which is enough here because
        // the typed texts are plain ASCII and merely label a failure.
        SCOPED_TRACE(std::string(c.typed, c.typed + std::char_traits<char16_t>::length(c.typed)));
        EXPECT_EQ(list.SetCellText(L::kValueColumn, 5, ZTWString(c.typed)), 0);
        EXPECT_EQ(list.values[5], c.stored);
    }
    EXPECT_EQ(list.SetCellText(L::kValueColumn, 42, ZTWString(u"x")), 0) << "no such row";
}

TEST_F(EditPropertyListDataTest, AMenuRowOffersTheEntriesWithItsDefaultWrittenAtOnce) {
    RowList list(factory);
    ASSERT_EQ(list.DefineColumns(), 0);
    ASSERT_EQ(list.Fill(), 0);
    // The test put nothing into values[4], so this text was written by Fill. The row keeps the
    // entry's stored value "high gloss", while the cell shows the entry's name "Gloss".
    EXPECT_EQ(list.values[4], u"high gloss") << "the default's stored value before any edit";
    EXPECT_EQ(S(list.GetCellText(L::kValueColumn, 4)), u"Gloss");

    LBArray2 choices;
    int32_t current = -1;
    ASSERT_EQ(list.GetCellChoices(L::kValueColumn, 4, choices, current), 0);
    // At least one entry of the menu and, in last place, the entry for a custom value.
    ASSERT_GE(choices.GetCount(), 2);
    const int32_t last = choices.GetCount() - 1;
    EXPECT_EQ(S(*choices.GetTextAt(last)), u"<Custom value>...");
    // The custom entry has to carry a key no menu entry uses, so it is expected one above the
    // highest: menu keys 2, 7 and 5 would give it 8.
    int32_t highest = 0;
    for (int32_t i = 0; i < last; ++i)
        highest = std::max(highest, choices.GetKeyAt(i));
    EXPECT_EQ(choices.GetKeyAt(last), highest + 1);
    // The current choice comes back as a position in the list, not as a key, and SetCellChoice
    // below is given positions too.
    EXPECT_EQ(S(*choices.GetTextAt(current)), u"Gloss");

    // A stored value shows its entry; choosing another writes that entry's stored value.
    list.values[4] = u"high gloss";
    // The loop after this looks for the first menu entry other than "Gloss" and leaves the custom
    // entry out, since choosing that one would open a dialog.
    const int32_t gloss = choices.FindText(ZTWString(u"Gloss"));
    int32_t other = -1;
    for (int32_t i = 0; i < last && other < 0; ++i)
        if (i != gloss)
            other = i;
    ASSERT_GE(other, 0);
    ASSERT_EQ(list.SetCellChoice(L::kValueColumn, 4, other), 0);
    EXPECT_NE(list.values[4], u"high gloss");
    EXPECT_FALSE(list.values[4].empty());
    EXPECT_EQ(S(list.GetCellText(L::kValueColumn, 4)), S(*choices.GetTextAt(other)));
    // Filling again must find the entry through the stored value and must not write the default
    // over it, because the row is no longer empty.
    ASSERT_EQ(list.Fill(), 0);
    EXPECT_EQ(S(list.GetCellText(L::kValueColumn, 4)), S(*choices.GetTextAt(other))) << "found by its stored value";
    // A choice aimed at a column without choices is passed over and reported as 0.
    EXPECT_EQ(list.SetCellChoice(list.ScopeColumn(), 4, 0), 0);
}

// The custom-value entry: a dialog that cannot open is reported with its error, not taken for a
// cancel, and a cancel changes nothing; OK writes the typed value.
TEST_F(EditPropertyListDataTest, ACustomValueIsWrittenOnOkAndADialogThatCannotOpenIsReported) {
    RowList list(factory);
    ASSERT_EQ(list.DefineColumns(), 0);
    ASSERT_EQ(list.Fill(), 0);
    LBArray2 choices;
    int32_t current = -1;
    ASSERT_EQ(list.GetCellChoices(L::kValueColumn, 4, choices, current), 0);
    ASSERT_GE(choices.GetCount(), 2);
    // The custom entry is the last one, so its position is the count less one.
    const int32_t custom = choices.GetCount() - 1;
    {
        // The host without the common dialogs' views: the text dialog cannot be made.
        dialoghost::DialogHost bare;
        const int32_t rc = list.SetCellChoice(L::kValueColumn, 4, custom);
        EXPECT_NE(rc, 0);
        // The dialog's failure must not look like CMDCANC, or the user's choice would vanish
        // without a message.
        EXPECT_NE(rc, ZTErr::CMDCANC);
        // "high gloss" is the default Fill wrote, so the failed dialog left the row as it was.
        EXPECT_EQ(list.values[4], u"high gloss");
    }
    uidialoghost::UiDialogHost ui;
    // The step is queued before SetCellChoice because that call comes back only once the dialog
    // has been closed.
    ui.Step([](IWindow *window) { uidialoghost::Click(window, uitesthooks::kCancel); });
    EXPECT_EQ(list.SetCellChoice(L::kValueColumn, 4, custom), 0);
    EXPECT_EQ(list.values[4], u"high gloss") << "a cancel changes nothing";
    ui.Step([](IWindow *window) {
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"satin");
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(list.SetCellChoice(L::kValueColumn, 4, custom), 0);
    EXPECT_EQ(list.values[4], u"satin");
}

} // namespace edit_property_list_test

namespace pal_edit_article_list_test {

using A = PalEditArticleListData;
using L = EditPropertyListData;
using edit_property_list_test::S;
using namespace elementliststest;

// The shelf of the field-rights furniture type: its name is defined editable, and of its
// fields "Finish" (flags 6) and "Width" are editable, "Depth" is not, "Height" has scope 3.
constexpr int32_t kShelf = 14000101, kShelfVariant = 10501000, kRightsFurniture = 14000001;

// An article that has a key already, which is why its type cannot be chosen in the tests below.
// The user field artvf1c belongs to "Finish", the type's first field.
artData Shelf() {
    artData row;
    row.Clear();
    row.artkeyi = kShelf;
    row.artkavkeyi = kShelfVariant;
    row.artktykeyi = 10500001;
    row.artatykeyi = kRightsFurniture;
    row.artvnrs = 1;
    row.artbezc = u"Shelf";
    row.artanrc = u"SH-1";
    row.artvf1c = u"pine";
    return row;
}

// The shelf's catalogue type is loaded as a document of it would load it.
class PalEditArticleListDataTest : public ElementListsDemoSession {
protected:
    void SetUp() override {
        ElementListsDemoSession::SetUp();
        // A fatal failure in the base SetUp merely returns from that function, so it has to be
        // checked here before the factory is used.
        if (!HasFatalFailure())
            ASSERT_EQ(ClientCatalogTypeMgr(factory).LoadCatalogType(ktyKeyObj(10500001), 0), 0);
    }
};

TEST_F(PalEditArticleListDataTest, AnArticlesRowsShowItsTypeReadOnlyAndItsUsedFields) {
    // The list is given the addresses of row and language. Both are declared before it and so
    // outlive it, and edits in the list show up in row.
    artData row = Shelf();
    lanKeyObj language(0);
    A list(factory, &language, &row);
    ASSERT_EQ(list.InitList(), 0);
    EXPECT_EQ(list.IsTypeChoosable(), 0);
    // Tags 0 to 4 are the fixed rows and 5 to 8 the type's fields, so field n, counted from 0, has
    // tag 5 + n.
    ASSERT_EQ(list.GetRowCount(), 9) << "five fixed rows and the type's four fields";

    struct Expect {
        std::u16string caption, value;
        int32_t kind;
        std::u16string scope;
    };
    const Expect expected[] = {
        {u"Name", u"Shelf", L::kTextField, u"Project"},
        {u"Article type", u"Field rights furniture", L::kShowOnly, u"Global"},
        {u"Article no.", u"SH-1", L::kTextField, u"Variant"},
        {u"Order no.", u"", L::kTextField, u"Variant"},
        {u"Info", u"", L::kTextField, u"Variant"},
        {u"Finish", u"pine", L::kTextField, u"Project"},
        {u"Width", u"", L::kTextField, u"Variant"},
        {u"Depth", u"", L::kShowOnly, u"Project"},
        {u"Height", u"", L::kTextField, u"Variant type"},
    };
    for (int32_t tag = 0; tag < 9; ++tag) {
        SCOPED_TRACE(tag);
        const Expect &e = expected[tag];
        int32_t flags = 0, limit = 0;
        EXPECT_EQ(list.GetCellEditor(L::kValueColumn, tag, flags, limit), e.kind);
        EXPECT_EQ(S(list.GetCellText(L::kPropertyColumn, tag)), e.caption);
        EXPECT_EQ(S(list.GetCellText(L::kValueColumn, tag)), e.value);
        EXPECT_EQ(S(list.GetCellText(list.ScopeColumn(), tag)), e.scope);
    }
    // The index counts the type's fields from 0: 3 is "Height", the last one, and 4 yields null.
    ASSERT_NE(list.GetUserFieldRow(3), nullptr);
    EXPECT_EQ(list.GetUserFieldRow(4), nullptr);
    ASSERT_NE(list.GetCellGraphic(list.MandatoryColumn(), A::kNameRow), nullptr);
    EXPECT_EQ(list.LastMarker(), list.Circle()) << "the name is always mandatory";
    ASSERT_NE(list.GetCellGraphic(list.MandatoryColumn(), A::kNumberRow), nullptr);
    EXPECT_EQ(list.LastMarker(), list.Line());
    // Tag 7 is the third field: five fixed rows plus index 2.
    ASSERT_NE(list.GetCellGraphic(L::kEditableColumn, 7), nullptr);
    EXPECT_EQ(list.LastMarker(), list.Line()) << "Depth is not editable";
    int32_t flags = 0, limit = 0;
    EXPECT_EQ(list.GetCellEditor(L::kEditableColumn, A::kInfoRow, flags, limit), L::kButton) << "2000 characters";
    EXPECT_EQ(list.GetCellEditor(L::kEditableColumn, A::kNumberRow, flags, limit), L::kShowOnly) << "20 characters";
}

TEST_F(PalEditArticleListDataTest, EditsLandInTheDialogsRowAndTheNameDecidesCompleteness) {
    artData row = Shelf();
    lanKeyObj language(0);
    A list(factory, &language, &row);
    ASSERT_EQ(list.InitList(), 0);
    EXPECT_EQ(list.IsComplete(), 1);

    // The first 20 characters of the text end with the "t" of "twenty".
    EXPECT_EQ(list.SetCellText(L::kValueColumn, A::kNumberRow, ZTWString(u"SH-2 and more than twenty")), 0);
    EXPECT_EQ(S(row.artanrc), u"SH-2 and more than t") << "cut to the article number's 20 characters";
    EXPECT_EQ(list.SetCellText(L::kValueColumn, A::kInfoRow, ZTWString(u"tall")), 0);
    EXPECT_EQ(S(row.artinfc), u"tall");
    // Tag 6 less the five fixed rows is field index 1, stored in artvf2c.
    EXPECT_EQ(list.SetCellText(L::kValueColumn, 6, ZTWString(u"80")), 0);
    EXPECT_EQ(S(row.artvf2c), u"80") << "Width is the second field";
    // The choice is ignored without an error code, so the type key itself has to be compared.
    EXPECT_EQ(list.SetCellChoice(L::kValueColumn, A::kTypeRow, 0), 0);
    EXPECT_EQ(row.artatykeyi, kRightsFurniture) << "an article with a key keeps its type";

    // An empty name is accepted and stored. It is IsComplete, not SetCellText, that holds back an
    // unfinished article.
    EXPECT_EQ(list.SetCellText(L::kValueColumn, A::kNameRow, ZTWString(u"")), 0);
    EXPECT_TRUE(row.artbezc.IsEmpty());
    EXPECT_EQ(list.IsComplete(), 0);
    EXPECT_EQ(list.SetCellText(L::kValueColumn, A::kNameRow, ZTWString(u"Wall shelf")), 0);
    EXPECT_EQ(list.IsComplete(), 1);
    EXPECT_EQ(S(row.artbezc), u"Wall shelf");
}

TEST_F(PalEditArticleListDataTest, AnArticleWhoseTypeIsGoneShowsNoRows) {
    artData row = Shelf();
    // No type has the key 99. InitList still returns 0, so an empty list is the sign of the
    // missing type.
    row.artatykeyi = 99;
    lanKeyObj language(0);
    A list(factory, &language, &row);
    EXPECT_EQ(list.InitList(), 0);
    EXPECT_EQ(list.GetRowCount(), 0);
    EXPECT_EQ(list.IsComplete(), 1) << "only the name counts then";
}

} // namespace pal_edit_article_list_test

namespace pal_edit_art_attr_list_test {

using T = PalEditArtAttrListData;
using L = EditPropertyListData;
using edit_property_list_test::S;
using namespace elementliststest;

// aflvf1c and aflvf2c fill the type's two fields, "Grade" and "Note"; the other texts belong to
// the fixed rows.
aflData Load() {
    aflData row;
    row.Clear();
    row.aflartkeyi = kBench;
    row.aflkavkeyi = kVariant;
    row.aflftykeyi = kLoad;
    row.aflfldc = u"2.5";
    row.aflinfc = u"heavy";
    row.aflvf1c = u"A";
    row.aflvf2c = u"B";
    return row;
}

class PalEditArtAttrListDataTest : public ElementListsDemoSession {};

// The load's type is not editable (flags 1): every row is read-only, the information row too,
// and the attribute row never counts as mandatory.
TEST_F(PalEditArtAttrListDataTest, AnAttributeOfAReadOnlyTypeShowsEveryRowReadOnly) {
    aflData row = Load();
    lanKeyObj language(0);
    T list(factory, &language, &row);
    ASSERT_EQ(list.InitList(), 0);
    // Three fixed rows come first here, so the fields have tags 3 and 4.
    ASSERT_EQ(list.GetRowCount(), 5) << "attribute, value, information and the type's two fields";
    const std::u16string captions[] = {u"Attribute", u"Value", u"Information", u"Grade", u"Note"};
    for (int32_t tag = 0; tag < 5; ++tag) {
        SCOPED_TRACE(tag);
        int32_t flags = 0, limit = 0;
        EXPECT_EQ(list.GetCellEditor(L::kValueColumn, tag, flags, limit), L::kShowOnly);
        EXPECT_EQ(S(list.GetCellText(L::kPropertyColumn, tag)), captions[tag]);
        ASSERT_NE(list.GetCellGraphic(list.MandatoryColumn(), tag), nullptr);
        EXPECT_EQ(list.LastMarker(), list.Line());
    }
    EXPECT_EQ(list.MandatoryColumn(), 4) << "the attribute list numbers its columns 0 to 5";
    EXPECT_EQ(S(list.GetCellText(L::kValueColumn, T::kTypeRow)), u"Load");
    EXPECT_EQ(S(list.GetCellText(L::kValueColumn, T::kInfoRow)), u"heavy");
    EXPECT_EQ(S(list.GetCellText(L::kValueColumn, 4)), u"B");
    // Index 1 is "Note", the second of the two fields.
    EXPECT_NE(list.GetUserFieldRow(1), nullptr);
    EXPECT_EQ(list.IsComplete(), 1);

    // The first list still refers to row, so the unknown type key goes into a row and a list of
    // their own.
    aflData missing = Load();
    missing.aflftykeyi = 99;
    T none(factory, &language, &missing);
    EXPECT_EQ(none.InitList(), 0);
    EXPECT_EQ(none.GetRowCount(), 0) << "an attribute the article lacks leaves the list empty";
}

} // namespace pal_edit_art_attr_list_test
