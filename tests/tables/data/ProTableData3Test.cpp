/*
 * Tests how product records become table fields, placeholder marks, value texts, sort orders and
 * selections. Each test fills a FixtureProData with field definitions and records and then calls
 * Catalog, which builds the field entries that the later calls work on. Records are addressed by
 * the keys 1, 2, 3 they get in the order of adding, and the same keys serve as value ids when a
 * value is selected. Sort and group settings belong to the session, not to the data object, so
 * tests that change them use a scoped Settings. The last test sends the data through TableBuilder3
 * to finished rows.
 */
#include "base/core/container/ZTWStrArr.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxSessionSettings.h"
#include "tables/builder/TREle3.h"
#include "tables/builder/TableBuilder3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/data/_PTBColInfo3.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ScopedSetting.h"
#include "tests/tables/data/FixtureProData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProTableData3Test {

using fixturepro::FixtureProData;
using fixturepro::W;

std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText());
}

std::vector<int32_t> Ids(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// The session's sort and group settings for one scope, set through the table data's operations.
struct Settings {
    // The ScopedSetting members below are constructed before this body runs, so they are already
    // in place when the two operations change the session.
    Settings(int32_t smart, int32_t fraction, int32_t group) {
        ProTableData3::SetSortSettings(smart, fraction);
        ProTableData3::SetGroupSelect(group);
    }
    testsupport::ScopedSetting<int32_t> smartSorting{IxSettings().tableSmartSorting};
    testsupport::ScopedSetting<int32_t> fractionSorting{IxSettings().tableFractionSorting};
    testsupport::ScopedSetting<int32_t> groupSelect{IxSettings().tableGroupSelect};
};

// A plain element of element type 1 with two articles of article type 7: article 11 with the
// prices 1 (12,99) and 2 (5,50), article 12 with price 1 (7,00).
class Plain : public ::testing::Test {
protected:
    void SetUp() override {
        data.Reset();
        data.elementFields[1] = {{0, {u"Colour", 1, 0, u"provf1c"}}};
        data.articleFields[7] = {{0, {u"Weight", 1, 0, u"artvf1c"}}};
        data.priceFields[7] = {{0, {u"Unit", 1, 0, u"prsvf1c"}}};
        data.attributes = {{1, {u"Size", 1, 0, u"aflfldc"}}};
        data.HasArticles = data.HasPrices = data.SeveralPrices = 1;
        // The tests depend on the order of these three Add calls: this record gets key 1, the next
        // ones 2 and 3.
        auto &r1 = data.Add(0, 11, 0, 1, u"12,99", 1);
        r1.ArticleName = W(u"Desk");
        r1.ElementName = W(u"Oak table");
        r1.PriceFields[0] = W(u"st");
        ASSERT_EQ(r1.AddAttribute(1, W(u"Size 10")), 0);
        auto &r2 = data.Add(0, 11, 0, 2, u"5,50", 0);
        r2.ArticleName = W(u"Desk");
        r2.ElementName = W(u"Oak table");
        r2.PriceFields[0] = W(u"kg");
        ASSERT_EQ(r2.AddAttribute(1, W(u"Size 10")), 0);
        auto &r3 = data.Add(0, 12, 1, 1, u"7,00", 0);
        r3.ArticleName = W(u"Chair");
        r3.ElementName = W(u"Oak table");
        ASSERT_EQ(r3.AddAttribute(1, W(u"Size 9")), 0);
        // Comes last because the catalogue is derived from both the field definitions and the
        // values in the records; a text field can even change its data type according to its
        // values.
        ASSERT_EQ(data.Catalog({1}, {7}, true), 0);
    }
    FixtureProData data;
};

TEST_F(Plain, BuildsTheCatalogueOfTheElement) {
    for (int32_t id : {2,   101, 100, 1,   13,   2013, 4013, 3,    200,  201, 202, 203,
                       214, 204, 300, 301, 2301, 4301, 340,  2340, 4340, 302, 320, 6001})
        EXPECT_NE(data.GetEntry(id), nullptr) << id;
    // SetUp defines one field of each kind, so the following ids stay free: 4 after element field
    // 3, 205 after article field 204, 6002 after attribute 6001. Field 341 has no entry either,
    // although GetValueText accepts it.
    for (int32_t id : {4, 205, 303, 341, 400, 6002})
        EXPECT_EQ(data.GetEntry(id), nullptr) << id;
    EXPECT_EQ(U(data.GetFieldName(2013)), u"Flash price (integer)");
    EXPECT_EQ(U(data.GetFieldName(320)), u"missing (Unit)");
    EXPECT_EQ(U(data.GetEntry(6001)->Column), u"aflfldc");
    EXPECT_EQ(data.GetEntry(6001)->AttributeKey, 1);
    EXPECT_EQ(data.GetRecordCount(), 3);
    EXPECT_EQ(data.GetDataKind(), 2);
}

TEST_F(Plain, NamesItsPlaceholderCodesAndFindsFieldsBackFromMarks) {
    // Codes are not unique: 301 and 340 share 2A, 302 and 1000 share 2K. A code alone therefore
    // can't lead back to a field. Fields 1 and 300 have no placeholder and give an empty code.
    const std::pair<int32_t, std::u16string> codes[] = {{2, u"0C"},          {101, u"0A"}, {201, u"1C"},  {301, u"2A"},
                                                        {340, u"2A"},        {302, u"2K"}, {1000, u"2K"}, {1015, u"25"},
                                                        {6001, u"AA!!!!\""}, {1, u""},     {300, u""}};
    for (const auto &c : codes)
        EXPECT_EQ(U(data.GetPlaceholderCode(c.first)), c.second) << c.first;
    // The mark's type settles what the code leaves open: with field K, type 4 leads to 302 and
    // type 9 to 1000. The lookup needs no catalogue entry, since 400 is found here without having
    // one, and a pair that matches no field gives 0.
    const struct {
        char type, field;
        int32_t id;
    } marks[] = {{'4', 'K', 302}, {'9', 'K', 1000}, {'9', '5', 1015}, {'3', '!', 320},
                 {'Z', 'A', 0},   {'0', 'M', 5},    {'+', 'A', 101},  {'2', 'B', 2013},
                 {'3', 'D', 214}, {'4', '0', 350},  {'C', 'K', 400},  {'9', 'A', 340}};
    for (const auto &m : marks)
        EXPECT_EQ(data.GetFieldIdOfMark(PlhMark(m.type, m.field)), m.id) << m.type << m.field;
    PlhMark attribute('B', 'A');
    // For an attribute the id comes from the key in the mark, 6000 + 7 = 6007, even though the
    // catalogue holds only attribute 1.
    attribute.ftykeyi = 7;
    EXPECT_EQ(data.GetFieldIdOfMark(attribute), 6007);
}

TEST_F(Plain, FillsMarksWithTheKeysTheirTypeNeeds) {
    PlhMark mark;
    ASSERT_EQ(data.GetMark(1, 301, mark), 0);
    EXPECT_EQ(mark.plhtype, '4');
    EXPECT_EQ(mark.artkeyi, 11);
    EXPECT_EQ(mark.prsnums, 1);
    ASSERT_EQ(data.GetMark(2, 340, mark), 0);
    EXPECT_EQ(mark.plhtype, '9');
    EXPECT_EQ(mark.artkeyi, 11);
    EXPECT_EQ(mark.prsgrp, 0);
    // The same mark object is used again and still holds article 11 from the call before. The
    // expected 0 shows that GetMark clears keys the new type does not need.
    ASSERT_EQ(data.GetMark(1, 2, mark), 0);
    EXPECT_EQ(mark.plhtype, '0');
    EXPECT_EQ(mark.artkeyi, 0);
    // Fields without placeholder give no mark and no mark text.
    for (int32_t f : {100, 200, 300}) {
        // An empty mark has the number 0 as its type, which differs from the character '0'
        // expected for field 2 above.
        ASSERT_EQ(data.GetMark(1, f, mark), 0);
        EXPECT_EQ(mark.plhtype, 0);
        EXPECT_TRUE(data.GetMarkText(1, f, false).IsEmpty());
    }
    // A record key that does not exist is no error: the call returns 0 and leaves an empty mark,
    // so a caller has to look at plhtype and not just at the result.
    ASSERT_EQ(data.GetMark(99, 2, mark), 0);
    EXPECT_EQ(mark.plhtype, 0);
    ZTKeyArr all;
    // Field 0 with value 0 means no criterion, so all records are selected. Attribute 6002 is not
    // in the catalogue and adds no mark for them.
    ASSERT_EQ(data.SelectRecords(all, 0, 0), 0);
    PlhMarkArr marks;
    ASSERT_EQ(data.GetMarks(all, 6002, marks), 0);
    EXPECT_EQ(marks.GetCount(), 0);
}

TEST_F(Plain, EscapesTemplateTextsInAicMarkText) {
    // Template texts are looked up by placeholder code, and 1C is the code of field 201.
    data.prefixes[u"1C"] = u"R&D <";
    data.suffixes[u"1C"] = u">";
    const std::u16string text = U(data.GetMarkText(1, 201, false));
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // text begins.
    EXPECT_EQ(text.rfind(u"R&amp;D &lt;", 0), 0u) << std::string(text.begin(), text.end());
    EXPECT_NE(text.find(u"aic:beginmark"), std::u16string::npos);
    EXPECT_NE(text.find(u"."), std::u16string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), u"&gt;");
    // With true the template texts are left out. The search for "R&" would also find the escaped
    // form, because "R&amp;" begins with the same two characters.
    const std::u16string bare = U(data.GetMarkText(1, 201, true));
    EXPECT_EQ(bare.find(u"R&"), std::u16string::npos);
    // The value text is plain text: the template texts stand as they are.
    EXPECT_EQ(U(data.GetValueText(1, 201, false)), u"R&D <Desk>");
}

TEST_F(Plain, AnAltMarkTextWithoutPlaceholderIsTheFieldNameAsAicText) {
    // A database name with the characters aic text gives a meaning to.
    ASSERT_NE(data.GetEntry(320), nullptr);
    // GetEntry returns a pointer to const, so the cast is needed to rename the field in place; the
    // assertion before it has ruled out null.
    const_cast<_PTBColInfo3 *>(data.GetEntry(320))->Name = W(u"Unit & <kg>");
    // The name stays plain text; where it stands for a placeholder it enters aic text.
    EXPECT_EQ(U(data.GetFieldName(320)), u"Unit & <kg>");
    EXPECT_EQ(U(data.GetAltMarkText(1, 320)), u"Unit &amp; &lt;kg&gt;");
}

TEST_F(Plain, GivesValueTextsWithTheirPartsAndTemplates) {
    // Adding 2000 or 4000 to a price field's id gives its integer or decimal part: 12,99 in field
    // 301 reads 12 through 2301 and 99 through 4301.
    EXPECT_EQ(U(data.GetValueText(1, 2301, true)), u"12");
    EXPECT_EQ(U(data.GetValueText(1, 4301, true)), u"99");
    EXPECT_EQ(U(data.GetValueText(3, 214, true)), u"2");
    EXPECT_EQ(U(data.GetValueText(1, 1, true)), u"0");
    EXPECT_EQ(U(data.GetValueText(1, 6001, true)), u"Size 10");
    EXPECT_EQ(U(data.GetValueText(99, 2, true)), u"");
    data.prefixes[u"2A"] = u"EUR ";
    data.suffixes[u"2A"] = u" net";
    data.prefixes[u"AA!!!!\""] = u"[";
    EXPECT_EQ(U(data.GetValueText(1, 301, false)), u"EUR 12,99 net");
    EXPECT_EQ(U(data.GetValueText(1, 301, true)), u"12,99");
    // A missing attribute shows neither prefix nor suffix.
    auto &r = *data.GetRecord(3);
    r.Attributes.Clear();
    EXPECT_EQ(U(data.GetValueText(3, 6001, false)), u"");
    EXPECT_EQ(U(data.GetSeparatorText(301)), u", ");
    // Record 1 alone has just the price 12,99. The list field gathers all prices of its article
    // 11, each with its unit, and joins them with the separator checked above.
    EXPECT_EQ(U(data.GetValueText(1, 341, true)), u"12,99/st, 5,50/kg");
}

TEST_F(Plain, OrdersRecordsByTheirValues) {
    ZTKeyArr keys;
    for (int32_t k : {1, 2, 3})
        ASSERT_EQ(keys.Add(k), 0);
    // The integer part sorts by the whole price, as a number.
    ASSERT_EQ(data.SortRecords(keys, 2301), 0);
    // 5,50 < 7,00 < 12,99 gives the records 2, 3, 1. Compared as text, "12" would come before "5"
    // and record 1 would lead.
    EXPECT_EQ(Ids(keys), (std::vector<int32_t>{2, 3, 1}));
    ASSERT_EQ(data.SortRecords(keys, 201), 0);
    EXPECT_EQ(keys.GetAt(0), 3);
    // One article's records are equal for article fields and attributes.
    EXPECT_EQ(data.CompareRecords(1, 2, 201), 0);
    EXPECT_EQ(data.CompareRecords(1, 2, 6001), 0);
    EXPECT_NE(data.CompareRecords(1, 2, 301), 0);
    // An element field of a plain element: one representative, every record equal.
    ZTKeyArr out;
    ASSERT_EQ(data.GetDistinctRecords(keys, out, 2), 0);
    EXPECT_EQ(out.GetCount(), 1);
    ASSERT_EQ(data.GetEqualRecords(keys, out, 2, 1), 0);
    EXPECT_EQ(out.GetCount(), 3);
    // Three records hold two names, so two keys remain: 3 for Chair and 1 for Desk, with record 2
    // represented by record 1.
    ASSERT_EQ(data.GetDistinctRecords(keys, out, 201), 0);
    EXPECT_EQ(Ids(out), (std::vector<int32_t>{3, 1}));
    // A value id without a record, such as 99 or -100, succeeds with an empty result. The two keys
    // left in the array from the previous call are gone, so the output is replaced and not
    // extended.
    EXPECT_EQ(data.SelectRecords(out, 2, 99), 0);
    EXPECT_EQ(out.GetCount(), 0);
    EXPECT_EQ(data.SelectRecords(out, 201, -100), 0);
    EXPECT_EQ(out.GetCount(), 0);
    // Value id 2 stands for the name that record 2 carries, Desk, and so selects record 1 as well.
    ASSERT_EQ(data.SelectRecords(out, 201, 2), 0);
    EXPECT_EQ(Ids(out), (std::vector<int32_t>{1, 2}));
}

TEST_F(Plain, TurnsStoredSelectionTextsIntoValueIds) {
    testsupport::ErrorRecorder errors;
    int32_t id = 0;
    // The id found for a text is the key of a record with that value; Chair occurs in record 3.
    ASSERT_EQ(data.ValueTextToId(201, W(u"Chair"), id), 0);
    EXPECT_EQ(id, 3);
    EXPECT_EQ(data.ValueTextToId(201, W(u"Sofa"), id), TableErr::VALUE_NOTFOUND);
    // The error detail names the database column where the field has one and falls back to the
    // field id otherwise, as for 13 below.
    EXPECT_EQ(errors.Detail(TableErr::VALUE_NOTFOUND), "artbezc=Sofa");
    EXPECT_EQ(data.ValueTextToId(13, W(u"12,99"), id), TableErr::VALUE_NOTFOUND);
    EXPECT_EQ(errors.Detail(TableErr::VALUE_NOTFOUND), "[FieldId 13]=12,99");
    // A field that is never offered as a criterion fails too.
    EXPECT_EQ(data.ValueTextToId(320, W(u""), id), TableErr::VALUE_NOTFOUND);
    ZTWString text;
    ASSERT_EQ(data.ValueIdToText(201, 1, text), 0);
    EXPECT_EQ(U(text), u"Desk");
    EXPECT_EQ(data.ValueIdToText(201, 77, text), TableErr::VALUE_NOTFOUND);
    LBArray2 values;
    ASSERT_EQ(data.GetFieldValues(201, values), 0);
    ASSERT_EQ(values.GetCount(), 2);
    EXPECT_EQ(U(*values.GetTextAt(0)), u"Chair");
}

TEST_F(Plain, ListsItsFieldsAndHidesCatalogueFields) {
    data.catalog = {{0, {u"Season", 1, 0, u"kavvf1c"}}};
    data.catalogValues[0] = u"Summer";
    data.Reset();
    // With no element or article types given, the catalogue offers general numbered fields instead
    // of named ones. 204 is the first article field, so 204 + 9 = 213 is the tenth and reads
    // column artvf10c.
    ASSERT_EQ(data.Catalog({}, {}, false), 0);
    EXPECT_EQ(U(data.GetFieldName(204)), u"Article field 1");
    EXPECT_EQ(U(data.GetEntry(213)->Column), u"artvf10c");
    EXPECT_EQ(U(data.GetEntry(400)->CatalogValue), u"Summer");
    EXPECT_EQ(data.GetEntry(340), nullptr);
    LBArray2 names;
    ASSERT_EQ(data.GetFieldList(names), 0);
    EXPECT_GE(names.FindKey(400), 0);
    ZTKeyArr used;
    ASSERT_EQ(used.Add(2), 0);
    // The list of used fields decides whether catalogue fields are shown. Field 2 is not one of
    // them, so 400 disappears from the list; adding 405 below ends the hiding, although 400 itself
    // is still not in use.
    ASSERT_EQ(data.RestrictFieldList(used), 0);
    ASSERT_EQ(data.GetFieldList(names), 0);
    EXPECT_LT(names.FindKey(400), 0);
    ASSERT_EQ(used.Add(405), 0);
    ASSERT_EQ(data.RestrictFieldList(used), 0);
    EXPECT_EQ(data.CatalogFieldsHidden, 0);
    EXPECT_TRUE(data.IsCatalogField(400));
    EXPECT_FALSE(data.MayBeSortField(400));
    // Of the two parts of a price, only the integer part may form groups.
    EXPECT_FALSE(data.MayBeGroupField(4301));
    EXPECT_TRUE(data.MayBeGroupField(2301));
}

// A text field of type 1 becomes type 3 when it has at least one non-empty value and all such
// values are numbers. "1", "", "2.5" qualifies because the empty value is skipped; a single "1a"
// prevents it, and so does a column with nothing but empty values.
TEST(ProTableData3, PromotesNumericTextFieldsAndDropsFieldsTypesDefineDifferently) {
    struct Case {
        std::vector<std::u16string> values;
        int16_t type;
    } cases[] = {{{u"1", u"", u"2.5"}, 3}, {{u"1", u"1a"}, 1}, {{u"", u""}, 1}};
    for (const Case &c : cases) {
        FixtureProData data;
        data.Reset();
        data.elementFields[1] = {{0, {u"Code", 1, 0, u"provf1c"}}};
        for (const auto &v : c.values)
            data.Add(0, 0, 0, 0, u"").ElementFields[0] = W(v);
        ASSERT_EQ(data.Catalog({1}, {}, true), 0);
        ASSERT_NE(data.GetEntry(3), nullptr);
        EXPECT_EQ(data.GetEntry(3)->DataType, c.type);
    }
    FixtureProData data;
    data.Reset();
    data.HasArticles = 1;
    data.elementFields[1] = {};
    data.articleFields[7] = {{0, {u"Weight", 1, 0, u"artvf1c"}}, {1, {u"Depth", 1, 0, u"artvf2c"}}};
    // Field 0 is Weight in type 7 but Mass in type 8, so 204 has no single meaning and is dropped.
    // Field 1 is defined by type 7 alone, nothing contradicts it, and 205 stays.
    data.articleFields[8] = {{0, {u"Mass", 1, 0, u"artvf1c"}}};
    ASSERT_EQ(data.Catalog({1}, {7, 8}, false), 0);
    EXPECT_EQ(data.GetEntry(204), nullptr);
    ASSERT_NE(data.GetEntry(205), nullptr);
    // Without prices there are no price fields.
    EXPECT_EQ(data.GetEntry(301), nullptr);
    EXPECT_EQ(data.GetEntry(320), nullptr);
}

// Plain text order puts "Size 10" before "Size 9", because the character 1 comes before 9. Smart
// sorting compares the numbers, 9 < 10. Fraction sorting also works out the quotients: 1/2 = 0.5,
// 3/4 = 0.75, then 1.
TEST(ProTableData3, SmartSortingOrdersNumbersAndFractionsInsideTexts) {
    struct Case {
        int32_t smart, fraction;
        std::vector<std::u16string> values;
        std::vector<std::u16string> sorted;
    } cases[] = {
        {0, 0, {u"Size 9", u"Size 10"}, {u"Size 10", u"Size 9"}},
        {1, 0, {u"Size 10", u"Size 9"}, {u"Size 9", u"Size 10"}},
        {1, 1, {u"1", u"3/4", u"1/2"}, {u"1/2", u"3/4", u"1"}},
    };
    for (const Case &c : cases) {
        Settings settings(c.smart, c.fraction, 0);
        FixtureProData data;
        data.Reset();
        data.HasArticles = 1;
        data.attributes = {{1, {u"Size", 1, 0, u"aflfldc"}}};
        // Counted up for each value so that each record gets its own article. Records of one
        // article compare as equal for attributes, and sharing a number would leave nothing to
        // sort.
        int32_t article = 10;
        for (const auto &v : c.values)
            ASSERT_EQ(data.Add(0, ++article, 0, 0, u"").AddAttribute(1, W(v)), 0);
        ASSERT_EQ(data.Catalog({1}, {}, false), 0);
        ZTKeyArr keys;
        ASSERT_EQ(data.SelectRecords(keys, 0, 0), 0);
        ASSERT_EQ(data.SortRecords(keys, 6001), 0);
        std::vector<std::u16string> sorted;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            sorted.push_back(U(data.GetValueText(keys.GetAt(i), 6001, true)));
        EXPECT_EQ(sorted, c.sorted) << c.smart << c.fraction;
    }
}

TEST(ProTableData3, GroupElementsMarkTheirSubElementsAndOfferTheirIntersection) {
    Settings settings(0, 0, 1);
    FixtureProData data;
    data.Reset();
    data.GroupElement = 1;
    data.HasArticles = 1;
    // Sub-elements 0 and 2 share the article name "Desk"; "Lamp" is only in 0.
    data.Add(0, 11, 0, 0, u"").ArticleName = W(u"Desk");
    data.Add(0, 12, 1, 0, u"").ArticleName = W(u"Lamp");
    data.Add(2, 13, 0, 0, u"").ArticleName = W(u"Desk");
    ASSERT_EQ(data.Catalog({1}, {}, false), 0);
    // In a group element, field 2 keeps the code it has in a plain element, while 101 changes from
    // 0A to +A.
    EXPECT_EQ(U(data.GetPlaceholderCode(2)), u"0C");
    EXPECT_EQ(U(data.GetPlaceholderCode(101)), u"+A");
    PlhMark mark;
    // Record 3 lies in sub-element 2, which the mark carries in progrp. Field 2 belongs to the
    // element, so article 13 is not entered.
    ASSERT_EQ(data.GetMark(3, 2, mark), 0);
    EXPECT_EQ(mark.plhtype, '+');
    EXPECT_EQ(mark.progrp, 2);
    EXPECT_EQ(mark.artkeyi, 0);
    ZTKeyArr out;
    // The group value selects records whose value occurs in all sub-elements: Desk is in 0 and 2,
    // giving records 1 and 3, while Lamp in record 2 drops out.
    ASSERT_EQ(data.SelectRecords(out, 201, TableData3::kGroupValueId), 0);
    EXPECT_EQ(Ids(out), (std::vector<int32_t>{1, 3}));
    LBArray2 values;
    ASSERT_EQ(data.GetFieldValues(201, values), 0);
    // The intersection is offered as the last entry, after the ordinary values, and its stored
    // text is "<GS>".
    EXPECT_EQ(values.GetKeyAt(values.GetCount() - 1), TableData3::kGroupValueId);
    int32_t id = 0;
    ASSERT_EQ(data.ValueTextToId(201, W(u"<GS>"), id), 0);
    EXPECT_EQ(id, TableData3::kGroupValueId);
    // Without a shared value there is no intersection to offer.
    FixtureProData apart;
    apart.Reset();
    apart.GroupElement = 1;
    apart.HasArticles = 1;
    apart.Add(0, 11, 0, 0, u"").ArticleName = W(u"Desk");
    apart.Add(1, 13, 0, 0, u"").ArticleName = W(u"Stool");
    ASSERT_EQ(apart.Catalog({1}, {}, false), 0);
    EXPECT_FALSE(apart.HasGroupIntersection(ProTableData3::ArticleName));
    // The list still holds the group value from the first data object, so not finding it also
    // shows that GetFieldValues replaces old content.
    ASSERT_EQ(apart.GetFieldValues(201, values), 0);
    EXPECT_LT(values.FindKey(TableData3::kGroupValueId), 0);
    ASSERT_EQ(apart.SelectRecords(out, 201, TableData3::kGroupValueId), 0);
    EXPECT_EQ(out.GetCount(), 0);
}

TEST_F(Plain, DrivesTheBuilderToATableOfArticlesWithTheirPrices) {
    TableBuilder3 builder;
    // The builder gets a pointer to the fixture's data, which outlives this local builder.
    ASSERT_EQ(builder.SetData(&data), 0);
    TableMatrix3 matrix;
    // The article name becomes the visible vertical criterion, so each distinct name gets a row;
    // the body cell then lists that article's prices.
    ASSERT_EQ(matrix.SetCriterion(0, {201, 0, _FieldEntry3::Vertical | _FieldEntry3::Show}), 0);
    ZTKeyArr body;
    ASSERT_EQ(body.Add(ListFieldOf(301)), 0);
    ASSERT_EQ(matrix.SetBodyFieldIds(body), 0);
    ASSERT_EQ(builder.ApplyMatrix(matrix, true, true), 0);
    _TMRowArr3 *rows = nullptr;
    ASSERT_EQ(builder.BuildRows(rows), 0);
    // BuildRows hands over a raw pointer that the caller has to delete, so it goes into a
    // unique_ptr at once.
    std::unique_ptr<_TMRowArr3> table(rows);
    ASSERT_EQ(table->GetCount(), 2);
    EXPECT_EQ(U(table->GetRow(0)->GetCell(0)->GetValueText()), u"Chair");
    // Within the cell the prices are in ascending order, 5,50 before 12,99, not in the order of
    // adding that field 341 shows above.
    EXPECT_EQ(U(table->GetRow(1)->GetCell(1)->GetValueText()), u"5,50, 12,99");
    PlhMarkArr marks;
    ASSERT_EQ(table->GetRow(1)->GetCell(1)->GetMarks(marks), 0);
    ASSERT_EQ(marks.GetCount(), 2);
    EXPECT_EQ(data.GetFieldIdOfMark(marks[0]), 301);
    // Marks follow the order of the texts: the first belongs to 5,50, which is price number 2. It
    // leads back to field 301 and not to the list field placed in the body.
    EXPECT_EQ(marks[0].prsnums, 2);
}

} // namespace ProTableData3Test
