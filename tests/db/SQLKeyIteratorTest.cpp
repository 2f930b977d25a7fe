/*
 * Tests the builders that turn key arrays and rows into SQL IN lists and conditions, and the key
 * iterator that walks the combinations of such conditions. Small helpers make key arrays, rows and
 * the expected text, and the tables of cases put the case's name into the failure message. Narrow
 * and wide results are flattened to std::string vectors, so both forms can be compared with the
 * same expected lists. Two chunk sizes show in the expectations: a thousand values for a plain
 * list, and 200 keys per column for the iterator.
 */
#include "db/SQLKeyIterator.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "tests/db/TestRow.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sql_key_iterator_test {

using dbtest::TestRow;

using testsupport::S;

// Goes through the 8-bit code page and then S, so wide results can be compared with ordinary
// string literals.
std::string N(const ZTWString &text) {
    return S(ZTWideToString(text, ZTCodePageMerged));
}

// Both ends are included, and a first above last gives an empty array.
ZTKeyArr Keys(int32_t first, int32_t last) {
    ZTKeyArr keys;
    for (int32_t k = first; k <= last; ++k)
        keys.Add(k);
    return keys;
}

// Keeps the keys in the order given, which the expected lists and the unsorted iterator case rely
// on.
ZTKeyArr Keys(std::initializer_list<int32_t> list) {
    ZTKeyArr keys;
    for (int32_t k : list)
        keys.Add(k);
    return keys;
}

// "first, first + 1, ..., last" with the given separator.
std::string Range(int32_t first, int32_t last, const char *separator = ", ") {
    // Range(1, 3) gives "1, 2, 3"; a first above last gives an empty text.
    std::string out;
    for (int32_t k = first; k <= last; ++k) {
        if (k > first)
            out += separator;
        out += std::to_string(k);
    }
    return out;
}

// Copies the array into a vector so that one EXPECT_EQ compares count, order and text together and
// prints both sides on failure.
std::vector<std::string> List(const ZTStrArr &array) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < array.GetCount(); ++i)
        out.push_back(S(array.GetAt(i)));
    return out;
}

std::vector<std::string> List(const ZTWStrArr &array) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < array.GetCount(); ++i)
        out.push_back(N(array.GetAt(i)));
    return out;
}

// A list keeps its brackets even for a single key, so 1001 keys end in "( 1001 )". The conditions
// tested next write such a lone key with an equals sign instead.
TEST(SqlInLists, IntegerListsAreCutIntoChunksOfAThousand) {
    struct Case {
        const char *what;
        ZTKeyArr keys;
        std::vector<std::string> lists;
    } cases[] = {
        {"none", Keys({}), {}},
        {"one", Keys({7}), {"( 7 )"}},
        {"several", Keys({3, 5, 0, -4}), {"( 3, 5, 0, -4 )"}},
        {"a thousand", Keys(1, 1000), {"( " + Range(1, 1000) + " )"}},
        {"one more", Keys(1, 1001), {"( " + Range(1, 1000) + " )", "( 1001 )"}},
    };
    for (const Case &c : cases) {
        ZTStrArr out;
        // The old entry must be gone afterwards: the builder empties the output first, even when
        // there are no keys and it adds nothing.
        out.Add(ZTString("stale"));
        EXPECT_EQ(BuildIntInLists(c.keys, out), 0) << c.what;
        EXPECT_EQ(List(out), c.lists) << c.what;
    }
}

// The null branch appears when it is asked for and key 0 is in the list: 3, 5, 0 with orNull 1
// gets "OR abckeyi IS NULL", while 3, 5 with orNull 1 does not. The OR is wrapped in brackets so
// that the condition can be joined to others with AND. With 1001 keys the second chunk holds one
// key and becomes "abckeyi = 1001"; with 2000 both chunks are full and use IN.
TEST(SqlInLists, ConditionsUseEqualsForALoneLastKeyAndCanAcceptNull) {
    struct Case {
        const char *what;
        ZTKeyArr keys;
        int32_t orNull;
        std::vector<std::string> conditions;
    } cases[] = {
        {"none", Keys({}), 1, {}},
        {"one key", Keys({5}), 0, {"abckeyi = 5"}},
        {"example", Keys({3, 5, 0}), 1, {"( abckeyi IN ( 3, 5, 0 ) OR abckeyi IS NULL )"}},
        {"null asked, no zero", Keys({3, 5}), 1, {"abckeyi IN ( 3, 5 )"}},
        {"zero without null", Keys({0, 5}), 0, {"abckeyi IN ( 0, 5 )"}},
        {"lone zero", Keys({0}), 1, {"( abckeyi = 0 OR abckeyi IS NULL )"}},
        {"1001 keys", Keys(1, 1001), 0, {"abckeyi IN ( " + Range(1, 1000) + " )", "abckeyi = 1001"}},
        {"2000 keys",
         Keys(1, 2000),
         0,
         {"abckeyi IN ( " + Range(1, 1000) + " )", "abckeyi IN ( " + Range(1001, 2000) + " )"}},
    };
    for (const Case &c : cases) {
        ZTStrArr out;
        EXPECT_EQ(BuildInConditions("abckeyi", c.keys, out, c.orNull), 0) << c.what;
        EXPECT_EQ(List(out), c.conditions) << c.what;
    }
}

// Two apostrophes come out as six: each is doubled, which makes four, and the enclosing pair is
// added. An empty text still gives a valid empty literal.
TEST(SqlInLists, TextIsQuotedWithDoubledApostrophes) {
    EXPECT_EQ(N(QuoteSqlText(ZTWString(u"O'Neil"))), "'O''Neil'");
    EXPECT_EQ(N(QuoteSqlText(ZTWString(u"''"))), "''''''");
    EXPECT_EQ(N(QuoteSqlText(ZTWString())), "''");
}

// Rows of class 501 (int key) and 502 (int and text key) and 503 (no key column).
TestRow *Single(int32_t key) {
    // The text column lacks the key flag, so "ignored" would show up in a list if the builder took
    // columns that are not keys. The caller has to hand the new row to an owner.
    auto *row = new TestRow(501, "abc", {{ZTCOL_KEY, SQL_BIND_INT, "abckeyi"}, {0, SQL_BIND_STRING, "abctxtc"}});
    row->At(0).i = key;
    row->At(1).str = "ignored";
    return row;
}

TestRow *Pair(int32_t key, const char16_t *name) {
    // Both columns carry the key flag, so such a row becomes a tuple. The second key is wide text,
    // which the narrow builder has to convert as well.
    auto *row =
        new TestRow(502, "def", {{ZTCOL_KEY, SQL_BIND_INT, "defkeyi"}, {ZTCOL_KEY, SQL_BIND_WSTRING, "defnamc"}});
    row->At(0).i = key;
    row->At(1).wstr = name;
    return row;
}

TestRow *Keyless(const char *text, int16_t number) {
    // No column is flagged as key; the lists are then expected to use all columns, here as ( 't',
    // 3 ).
    auto *row = new TestRow(503, "ghi", {{0, SQL_BIND_STRING, "ghitxtc"}, {0, SQL_BIND_SHORT, "ghinums"}});
    row->At(0).str = text;
    row->At(1).s = number;
    return row;
}

// Class id 0 stands for the class of the first row: Single(4), Pair, Single(9) gives "( 4, 9 )"
// and drops the pair. A class id that no row has gives no lists and still returns 0.
TEST(SqlInLists, RowKeysBecomeListsOfValuesOrTuples) {
    struct Case {
        const char *what;
        std::vector<TestRow *> rows;
        int32_t classId;
        std::vector<std::string> lists;
    } cases[] = {
        {"single keys", {Single(4), Pair(1, u"x"), Single(9)}, 0, {"( 4, 9 )"}},
        {"chosen class", {Single(4), Pair(1, u"a"), Pair(2, u"O'Neil")}, 502, {"( ( 1, 'a' ), ( 2, 'O''Neil' ) )"}},
        {"no key columns", {Keyless("t", 3)}, 0, {"( ( 't', 3 ) )"}},
        {"class not present", {Single(4)}, 777, {}},
        {"no rows", {}, 0, {}},
    };
    for (const Case &c : cases) {
        ZTObjArr rows;
        // The case table holds bare pointers and the array takes the rows over here, so a case's
        // rows can be used for one pass only.
        for (TestRow *row : c.rows)
            ASSERT_EQ(rows.AddOwned(row), 0);
        ZTStrArr narrow;
        ZTWStrArr wide;
        EXPECT_EQ(BuildRowInLists(rows, narrow, c.classId), 0) << c.what;
        EXPECT_EQ(BuildRowInListsW(rows, wide, c.classId), 0) << c.what;
        EXPECT_EQ(List(narrow), c.lists) << c.what;
        EXPECT_EQ(List(wide), c.lists) << c.what;
    }
}

// A driver would end the statement at a zero byte inside a literal: such a text key is refused
// with its own code and no list is left behind.
TEST(SqlInLists, ATextKeyWithAZeroByteIsRefused) {
    // Index 2 is the apostrophe, so the zero byte takes its place between "ab" and " OR 1=1".
    ZTString narrowText("ab' OR 1=1");
    narrowText.SetAt('\0', 2);
    ZTObjArr narrowRows;
    // A good row goes first, so the refusal comes when one tuple has already been handled. The
    // count of 0 further down then shows that neither that tuple nor the old entry is left.
    ASSERT_EQ(narrowRows.AddOwned(Keyless("fine", 1)), 0);
    // The pointer is kept after the array has taken the row over, because the end of the test
    // changes the cell again; it is valid as long as narrowRows lives.
    TestRow *zero = Keyless("", 2);
    zero->At(0).str = narrowText;
    ASSERT_EQ(narrowRows.AddOwned(zero), 0);
    ZTStrArr narrow;
    narrow.Add(ZTString("stale"));
    EXPECT_EQ(BuildRowInLists(narrowRows, narrow, 0), ZTErr::STRINGRW_BADCHARACTER);
    EXPECT_EQ(narrow.GetCount(), 0);

    // The wide builder has to refuse the same text in the same way, here in the second key of a
    // pair.
    ZTWString wideText(u"ab' OR 1=1", 10);
    wideText.SetAt(u'\0', 2);
    ZTObjArr wideRows;
    ASSERT_EQ(wideRows.AddOwned(Pair(1, u"fine")), 0);
    TestRow *wideZero = Pair(2, u"");
    wideZero->At(1).wstr = wideText;
    ASSERT_EQ(wideRows.AddOwned(wideZero), 0);
    ZTWStrArr wide;
    wide.Add(ZTWString(u"stale"));
    EXPECT_EQ(BuildRowInListsW(wideRows, wide, 0), ZTErr::STRINGRW_BADCHARACTER);
    EXPECT_EQ(wide.GetCount(), 0);

    // The same rows without the zero byte are quoted.
    zero->At(0).str = ZTString("ab' OR 1=1");
    // The apostrophe is back and gets doubled, which shows that the zero byte alone caused the
    // refusal.
    EXPECT_EQ(BuildRowInLists(narrowRows, narrow, 0), 0);
    EXPECT_EQ(List(narrow), std::vector<std::string>{"( ( 'fine', 1 ), ( 'ab'' OR 1=1', 2 ) )"});
}

// A chunk holds 1000 rows with one key column but 999 with two, so 1000 pairs are split into 999
// and 1.
TEST(SqlInLists, RowChunksLeaveRoomForEveryKeyColumn) {
    struct Case {
        const char *what;
        int32_t count;
        bool pairs;
        std::vector<int32_t> chunkSizes;
    } cases[] = {
        {"1000 single keys", 1000, false, {1000}},
        {"1001 single keys", 1001, false, {1000, 1}},
        {"999 pairs", 999, true, {999}},
        {"1000 pairs", 1000, true, {999, 1}},
    };
    for (const Case &c : cases) {
        ZTObjArr rows;
        for (int32_t k = 1; k <= c.count; ++k) {
            // The wanted class is added first in each round, since class id 0 follows the first
            // row.
            ASSERT_EQ(rows.AddOwned(c.pairs ? Pair(k, u"n") : Single(k)), 0);
            // Rows of another class neither appear nor count towards a chunk.
            ASSERT_EQ(rows.AddOwned(c.pairs ? static_cast<ZTObject *>(Single(k)) : Pair(k, u"n")), 0);
        }
        ZTStrArr out;
        ASSERT_EQ(BuildRowInLists(rows, out, 0), 0) << c.what;
        // An assertion, because the loop below indexes chunkSizes by list number and must not run
        // past its end.
        ASSERT_EQ(out.GetCount(), static_cast<int32_t>(c.chunkSizes.size())) << c.what;
        // Runs on across the chunks, so a key lost or repeated at a boundary shows: with 1001
        // single keys the second list must be "( 1001 )".
        int32_t next = 1;
        for (int32_t i = 0; i < out.GetCount(); ++i) {
            std::string expected = "( ";
            for (int32_t n = 0; n < c.chunkSizes[size_t(i)]; ++n, ++next) {
                if (n > 0)
                    expected += ", ";
                expected += c.pairs ? "( " + std::to_string(next) + ", 'n' )" : std::to_string(next);
            }
            expected += " )";
            EXPECT_EQ(S(out.GetAt(i)), expected) << c.what << " chunk " << i;
        }
    }
}

// --- key iterator ---------------------------------------------------------------------------

std::vector<std::string> Conditions(SQLKeyIterator &it) {
    // Drains the iterator it is given, so the caller's iterator is done afterwards. The loop gives
    // up after 101 conditions, so an iterator that never finishes fails the comparison instead of
    // hanging the test.
    std::vector<std::string> out;
    while (!IsKeyIterDone(it)) {
        ZTWString condition;
        EXPECT_EQ(NextKeyCondition(it, condition), 0);
        out.push_back(N(condition));
        if (out.size() > 100)
            break;
    }
    return out;
}

std::string In(const char *column, int32_t first, int32_t last) {
    return std::string(column) + " IN ( " + Range(first, last) + " )";
}

// Keys are sorted and cut into chunks of 200, so 500 keys give 200, 200 and 100, and 201 keys end
// in "a = 201". With two columns the last one moves fastest: both chunks of b come before a
// advances, which makes 2 x 2 = 4 conditions. A column without keys is left out of the condition,
// and if no other column is there the iterator is done at once.
TEST(SqlKeyIterator, EveryCombinationOfChunksComesOnce) {
    struct Column {
        const char16_t *name;
        ZTKeyArr keys;
    };
    struct Case {
        const char *what;
        std::vector<Column> columns;
        std::vector<std::string> conditions;
    } cases[] = {
        {"nothing", {}, {}},
        {"only an empty list", {{u"a", Keys({})}}, {}},
        {"one key", {{u"a", Keys({5})}}, {"a = 5"}},
        {"unsorted keys", {{u"a", Keys({9, 2, 5})}}, {"a IN ( 2, 5, 9 )"}},
        {"500 keys", {{u"a", Keys(1, 500)}}, {In("a", 1, 200), In("a", 201, 400), In("a", 401, 500)}},
        {"201 keys", {{u"a", Keys(1, 201)}}, {In("a", 1, 200), "a = 201"}},
        {"two columns of 300",
         {{u"a", Keys(1, 300)}, {u"b", Keys(1001, 1300)}},
         {In("a", 1, 200) + " AND " + In("b", 1001, 1200), In("a", 1, 200) + " AND " + In("b", 1201, 1300),
          In("a", 201, 300) + " AND " + In("b", 1001, 1200), In("a", 201, 300) + " AND " + In("b", 1201, 1300)}},
        {"an empty list among others",
         {{u"a", Keys({1, 2})}, {u"skip", Keys({})}, {u"c", Keys({7})}},
         {"a IN ( 1, 2 ) AND c = 7"}},
    };
    for (const Case &c : cases) {
        SQLKeyIterator it;
        for (const Column &col : c.columns)
            ASSERT_EQ(AddKeyColumn(it, ZTWString(col.name), col.keys), 0) << c.what;
        EXPECT_EQ(Conditions(it), c.conditions) << c.what;
        EXPECT_TRUE(IsKeyIterDone(it)) << c.what;
        ZTWString after(u"stale");
        // A call past the end returns 1, which differs from the 0 for a condition, and empties the
        // output so that no old condition is used twice.
        EXPECT_EQ(NextKeyCondition(it, after), 1) << c.what;
        EXPECT_TRUE(after.IsEmpty()) << c.what;
    }
}

TEST(SqlKeyIterator, EightBitConditionsAndClearing) {
    SQLKeyIterator it;
    ASSERT_EQ(AddKeyColumn(it, ZTWString(u"k\u00e4y"), Keys({3, 4})), 0);
    ZTString condition("stale");
    EXPECT_EQ(NextKeyCondition(it, condition), 0);
    // The column name is converted too: U+00E4 must arrive as the single byte E4.
    EXPECT_EQ(S(condition), "k\xe4y IN ( 3, 4 )");
    EXPECT_EQ(NextKeyCondition(it, condition), 1);
    EXPECT_TRUE(condition.IsEmpty());

    // Clearing drops the columns as well as the position; otherwise the next condition would still
    // contain the first column beside x.
    ClearKeyIterator(it);
    EXPECT_TRUE(IsKeyIterDone(it));
    ASSERT_EQ(AddKeyColumn(it, ZTWString(u"x"), Keys({1})), 0);
    EXPECT_FALSE(IsKeyIterDone(it)) << "a cleared iterator starts over";
    EXPECT_EQ(Conditions(it), std::vector<std::string>{"x = 1"});
}

} // namespace sql_key_iterator_test
