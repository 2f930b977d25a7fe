// The nineteen record classes of the mobile publication's model as records: identity, column
// tables, hashing and the generic column access through the tables.
#include "datamodel/mobile/VeskMobileModel.h"

#include "base/core/string/ZTCodePage.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace vesk_mobile_classes_test {

using Record = std::unique_ptr<ZTDataSet2>;

std::string A(const ZTWString &text) {
    return testsupport::Narrow(text, ZTCodePageMerged);
}

// "name TYPE[LENGTH][/FLAGS]" per column: i int32, s int16, d date, c wide text.
std::string Columns(const ZTDataSet2 &r) {
    // For VeskMobileSection the result is "strkeyi i/1, strbezc c80, strnums s". The whole table
    // becomes one string, so a mismatch prints both versions of it in full.
    std::string out;
    for (int32_t i = 0; i < r.ColumnCount(); ++i) {
        if (i > 0)
            out += ", ";
        out += r.ColumnName(i).GetText();
        out += ' ';
        switch (r.ColumnType(i)) {
        case 2:
            out += 'i';
            break;
        case 1:
            out += 's';
            break;
        case 8:
            out += 'd';
            break;
        case 14:
            out += 'c' + std::to_string(r.ColumnLength(i));
            break;
        default:
            // An unexpected type shows as a question mark and its number. No expected text
            // contains one, so such a column fails the comparison.
            out += '?' + std::to_string(r.ColumnType(i));
        }
        // Only text columns should state a length. On any other type it appears behind a # sign,
        // which again matches no expected text.
        if (r.ColumnType(i) != 14 && r.ColumnLength(i) != 0)
            out += "#" + std::to_string(r.ColumnLength(i));
        if (r.ColumnFlags(i) != 0)
            out += '/' + std::to_string(r.ColumnFlags(i));
    }
    return out;
}

// One row per class. make returns a new object that the caller must own. hashesFirstColumn is
// false for the two classes whose table is "none"; VeskMobileVariant is one of them, although its
// first column is a number.
struct ClassCase {
    std::function<ZTDataSet2 *()> make;
    int32_t classId;
    const char *table;
    bool hashesFirstColumn;
    const char *columns;
};

// Written from the class and column tables of the model, not from the generator's table.
const ClassCase kClasses[] = {
    {[] { return new VeskMobileMediaList; }, 9068, "MobileMediaList", true, "_nKey i/1, _aExportDate d"},
    {[] { return new VeskMobileMedia; }, 9069, "kat", true,
     "katkeyi i/1, katbezc c80, katinac c100, katexpd d, katvfrd d/2, katvtod d/2, kattxtc c2000/2"},
    {[] { return new VeskMobileDescriptor; }, 9070, "kat", true,
     "katkeyi i/1, katexpd d, katvfrd d, katvtod d, katbezc c80, katinac c80, ktybezc c80"},
    {[] { return new VeskMobileSection; }, 9071, "str", true, "strkeyi i/1, strbezc c80, strnums s"},
    {[] { return new VeskMobilePage; }, 9072, "dvf", true,
     "dvfkeyi i/1, doksnei i, dokbezc c2000, dokkvtkeyi i, dokpagc c80, dokkvtlistc c2000"},
    {[] { return new VeskMobilePageCoords; }, 9073, "pro", true, "prokeyi i/1, prokvtkeyi i, _aShopName c80"},
    {[] { return new VeskMobileElement; }, 9074, "pro", true,
     "prokeyi i/1, prokvtkeyi i/1, protitc c2000, prosutc c2000, protxtc c2000, proartc c80, prodepc c2000"},
    {[] { return new VeskMobileArticle; }, 9075, "art", true,
     "nUID i/1, artkeyi i, artkavkeyi i, artprsnums s, artprsc c20, artrecprsc c20, artbezc c80, artvfrd d, "
     "artvtod d"},
    {[] { return new VeskMobileProperty; }, 9076, "none", false, "name c2000, value c2000"},
    {[] { return new VeskMobileAsset; }, 9077, "bld", true,
     "nUID i/1, bldkeyi i, bldfilc c2000, bThumbnail i, bBackground i"},
    {[] { return new VeskMobileShop; }, 9078, "MobileShop", true, "_nKey i/1, _aExportDate d"},
    {[] { return new VeskMobileShopLevel; }, 9079, "sho", true, "shokeyi i/1, shobezc c2000, shoprokeyi i"},
    {[] { return new VeskMobilePinboardCoords; }, 9080, "MobilePinboardCoords", true,
     "_nLovKey i/1, _nKatKey i, _nProKey i, _nProKvtKey i, _aShopName c80"},
    {[] { return new VeskMobilePinboardPage; }, 9081, "MobilePinboardPage", true, "nID i/1"},
    {[] { return new VeskMobilePinboard; }, 9082, "MobilePinboard", true, "nID i/1"},
    {[] { return new VeskMobileNews; }, 9083, "MobileNews", true,
     "_nKey i/1, _aExportDate d, _aCurrency c20/2, _nMediaListExportDate d, _nShopExportDate d"},
    {[] { return new VeskMobileBackground; }, 9084, "MobileBackground", true, "_nKey i/1, _aColor c20/2, _nAlpha i"},
    {[] { return new VeskMobileFont; }, 9085, "MobileFont", true,
     "_nKey i/1, _aName c20/2, _nSize i, _aColor c20/2, _nAlpha i"},
    {[] { return new VeskMobileVariant; }, 9086, "none", false, "kvtkeyi i/1, kvtbezc c80, kvtinac c80, stolist c2000"},
};

TEST(VeskMobileClassesTest, IdentityAndColumnTablesOfEveryClass) {
    std::set<int32_t> ids;
    for (const ClassCase &c : kClasses) {
        Record r(c.make());
        SCOPED_TRACE(c.classId);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->GetClassId(), c.classId);
        EXPECT_STREQ(r->TableName(), c.table);
        EXPECT_EQ(Columns(*r), c.columns);
        // Holds for the classes that do not hash as well: they name column 0 too, yet their hash
        // value stays 0, as the next test shows.
        EXPECT_EQ(r->HashColumn(), 0);
        // One past the last column and -1 are the nearest invalid indexes on either side. Both
        // must give a null address, not a pointer beside the record.
        EXPECT_EQ(r->ColumnAddress(r->ColumnCount()), nullptr);
        EXPECT_EQ(r->ColumnAddress(-1), nullptr);
        EXPECT_EQ(r->NewKeyObj(), nullptr);
        // NewInstance and Clone both return objects the caller has to delete, hence the Record
        // around each.
        Record fresh(r->NewInstance());
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->GetClassId(), c.classId);
        Record clone(r->Clone());
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->GetClassId(), c.classId);
        ids.insert(c.classId);
    }
    // A set keeps one copy of each id, so a size of 19 means that no two classes share an id and
    // that no row is missing from the table.
    EXPECT_EQ(ids.size(), 19u);
}

TEST(VeskMobileClassesTest, TheHashIsTheFirstColumnWidenedWithItsSign) {
    for (const ClassCase &c : kClasses) {
        Record r(c.make());
        SCOPED_TRACE(c.classId);
        // The negative value tests the widening: -5 has to stay -5 in 64 bits, whereas filling up
        // with zeros would give 4294967291.
        for (int32_t value : {77, -5}) {
            // VeskMobileProperty starts with a text column, so it cannot take the number. It gets
            // a text instead, and its hash must still be 0.
            if (r->ColumnType(0) == 2)
                *static_cast<int32_t *>(r->ColumnAddress(0)) = value;
            else
                ASSERT_EQ(r->SetValue(0, ZTWString(u"x")), 0);
            // For a class that does not hash, 0 is expected even though its first column has just
            // been filled.
            const int32_t expected = c.hashesFirstColumn ? value : 0;
            EXPECT_EQ(r->HashValue(), expected);
            EXPECT_EQ(r->Hash(), expected);
            EXPECT_EQ(r->Hash64(), static_cast<int64_t>(expected));
        }
    }
}

// Every column is set through the table to a value of its own; the values read back apart (no
// two columns share a member), a copy holds them, and Clear resets every one.
TEST(VeskMobileClassesTest, EveryColumnHasAMemberOfItsOwnThatCopyAndClearReach) {
    for (const ClassCase &c : kClasses) {
        Record r(c.make());
        SCOPED_TRACE(c.classId);
        const int32_t n = r->ColumnCount();
        for (int32_t i = 0; i < n; ++i) {
            // Dates get a day of their own, 1 + i. The longest table has nine columns, so the day
            // stays valid in any month. Other columns get their position as text, so column 0
            // holds "1", and number columns convert it.
            if (r->ColumnType(i) == 8)
                ASSERT_EQ(static_cast<ZTDatum *>(r->ColumnAddress(i))->SetFromTm(124, 0, 1 + i, 0, 0, 0), 0);
            else
                ASSERT_EQ(r->SetValue(i, testsupport::Widen(std::to_string(i + 1).c_str())), 0) << i;
        }
        Record copy(r->Clone());
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->IsEqual(static_cast<const ZTObject &>(*r)));
        // Reads back only after all columns are written. Checked right after its own write, a
        // member shared by two columns would still look correct; here the later write has already
        // replaced the earlier value.
        for (int32_t i = 0; i < n; ++i) {
            if (r->ColumnType(i) == 8) {
                EXPECT_EQ(static_cast<ZTDatum *>(copy->ColumnAddress(i))->GetDay(), 1 + i);
            } else {
                EXPECT_EQ(A(r->GetWText(i)), std::to_string(i + 1)) << i;
                EXPECT_EQ(A(copy->GetWText(i)), std::to_string(i + 1)) << i;
            }
        }
        r->Clear();
        // What counts as reset depends on the type: a date is null, a text is empty and a number
        // reads as "0".
        for (int32_t i = 0; i < n; ++i) {
            if (r->ColumnType(i) == 8)
                EXPECT_TRUE(static_cast<ZTDatum *>(r->ColumnAddress(i))->IsNullDateTime()) << i;
            else
                EXPECT_EQ(A(r->GetWText(i)), r->ColumnType(i) == 14 ? "" : "0") << i;
        }
        // The copy was made before Clear and must still hold its values, so the two records now
        // differ.
        EXPECT_FALSE(copy->IsEqual(static_cast<const ZTObject &>(*r)));
    }
}

// The names the files and the export use reach the columns of those names.
TEST(VeskMobileClassesTest, NamedMembersAreTheirColumns) {
    VeskMobileMedia media;
    // Writes through the column table and reads through the member. That ties the two together,
    // which a check using the table on both sides could not do.
    ASSERT_EQ(media.SetValue(media.FindColumn("katinac"), ZTWString(u"Spring")), 0);
    EXPECT_EQ(A(media.katinac), "Spring");
    // The neighbouring text column stays empty, so the name did not lead to the wrong member.
    EXPECT_EQ(A(media.katbezc), "");
    VeskMobileArticle article;
    ASSERT_EQ(article.SetFromText(article.FindColumn("artprsnums"), "7"), 0);
    EXPECT_EQ(article.artprsnums, 7);
    VeskMobileFont font;
    ASSERT_EQ(font.SetFromText(font.FindColumn("_nSize"), "12"), 0);
    ASSERT_EQ(font.SetValue(font.FindColumn("_aName"), ZTWString(u"Sans")), 0);
    EXPECT_EQ(font._nSize, 12);
    EXPECT_EQ(A(font._aName), "Sans");
    VeskMobilePinboardCoords coords;
    ASSERT_EQ(coords.SetFromText(coords.FindColumn("_nProKvtKey"), "3"), 0);
    EXPECT_EQ(coords._nProKvtKey, 3);
    // The similarly named member must stay 0; only the exact column name was written.
    EXPECT_EQ(coords._nProKey, 0);
}

} // namespace vesk_mobile_classes_test
