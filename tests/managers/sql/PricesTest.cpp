// The price class on the recording cursor: pairs written 200 to a statement and merged into the
// cache, the price-number load with and without variants, the element load and the load of
// prices that share a field's value, whose column name comes from the row class only.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/kavData.h"
#include "datamodel/prsData.h"
#include "managers/sql/SimplePrsMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prices_test {

using mgrtest::RecordingCursor;
using mgrtest::Reply;
using Strings = std::vector<std::string>;

// A whole result row of prs: the key columns, the other 24 NULL.
mgrtest::Row PriceRow(int64_t article, int64_t variant, int64_t number) {
    // The length must equal the column count of prsData, which the last check of
    // SameFieldValueNamesOnlyColumnsOfTheRowClass holds at 27. A new column there means a longer
    // row here.
    mgrtest::Row row(27);
    row[0] = article;
    row[1] = variant;
    row[2] = number;
    return row;
}

// 450 pairs make statements of 200, 200 and 50. One reply is queued, and the statements after it
// deliver no rows, which is why a single row is expected.
TEST(PricesTest, ArticleVariantPairsGoTwoHundredToAStatementAndReachTheCache) {
    RecordingCursor cursor;
    Reply one;
    one.rows = {PriceRow(11, 3, 1)};
    cursor.Queue(one);
    ZTObjHashTable cache;
    ZTObjArr pairs;
    // The articles run from 1000 to 1449, so the first cut falls between 1199 and 1200 and the
    // last statement ends with 1449.
    for (int32_t i = 0; i < 450; ++i)
        pairs.Add(prsKeyObj(1000 + i, 3, 0));
    ZTObjArr rows;
    ASSERT_EQ(SimplePrsMgr(&cursor, &cache).LoadByArticleVariants(pairs, rows), 0);
    const Strings texts = cursor.Texts();
    ASSERT_EQ(texts.size(), 3u);
    for (const std::string &t : texts)
        EXPECT_EQ(t.find("%IN%"), std::string::npos);
    EXPECT_NE(texts[0].find("IN ((1000,3),(1001,3),"), std::string::npos) << texts[0];
    // The second closing bracket ends the whole list, which proves that the 200th pair is the last
    // one in the first statement.
    EXPECT_NE(texts[0].find(",(1199,3))"), std::string::npos);
    EXPECT_NE(texts[1].find("IN ((1200,3),"), std::string::npos);
    EXPECT_NE(texts[2].find(",(1449,3)) "), std::string::npos);
    // A pair of the first statement must not turn up again in the last; the list has to start
    // afresh for each statement.
    EXPECT_EQ(texts[2].find("(1199,3)"), std::string::npos);
    ASSERT_EQ(rows.GetCount(), 1);
    // The reply names article 11, which was not among the pairs asked for. The cache key therefore
    // comes from the row read, not from the request.
    EXPECT_NE(cache.Find(prsKeyObj(11, 3, 1)), nullptr);

    ZTObjArr keys;
    // Without pairs nothing is sent: the cursor still counts the three statements from above.
    ASSERT_EQ(SimplePrsMgr(&cursor, nullptr).LoadKeysByArticleVariants(ZTObjArr(), keys), 0);
    EXPECT_EQ(cursor.Texts().size(), 3u);
}

TEST(PricesTest, PriceNumberWithAndWithoutVariants) {
    const std::string head = "SELECT /*+ INDEX(prs pk_prs) */ ";
    {
        RecordingCursor cursor;
        ZTObjArr rows;
        ASSERT_EQ(SimplePrsMgr(&cursor, nullptr).LoadByPriceNumber(7, 2, ZTObjArr(), rows), 0);
        ASSERT_EQ(cursor.Texts().size(), 1u);
        const std::string sql = cursor.Texts()[0];
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // text begins with the hint.
        EXPECT_EQ(sql.rfind(head, 0), 0u);
        // Without variants, IS NOT NULL takes the place of the IN list, so the statement keeps a
        // condition on prskavkeyi.
        EXPECT_NE(sql.find(" FROM prs WHERE prsartkeyi = :1 AND prsnums = :2 AND prskavkeyi IS NOT NULL"),
                  std::string::npos)
            << sql;
        EXPECT_EQ(cursor.statements[0].binds, (Strings{"int 7", "short 2"}));
    }
    {
        RecordingCursor cursor;
        ZTObjArr variants;
        variants.Add(kavKeyObj(4));
        variants.Add(kavKeyObj(5));
        ZTObjArr rows;
        ASSERT_EQ(SimplePrsMgr(&cursor, nullptr).LoadByPriceNumber(7, 0, variants, rows), 0);
        ASSERT_EQ(cursor.Texts().size(), 1u);
        // Variant keys are written into the text and not bound, so the binds stay the same two
        // however many variants are given. Number 0 is searched as a value here and does not mean
        // any number.
        EXPECT_NE(cursor.Texts()[0].find("AND prsnums = :2 AND prskavkeyi IN ( 4, 5 )"), std::string::npos)
            << cursor.Texts()[0];
        EXPECT_EQ(cursor.statements[0].binds, (Strings{"int 7", "short 0"}));
    }
}

TEST(PricesTest, ElementLoadAndFailuresEmptyTheOutput) {
    RecordingCursor cursor;
    ZTKeyArr elements;
    elements.Add(5);
    elements.Add(6);
    ZTObjArr rows;
    ASSERT_EQ(SimplePrsMgr(&cursor, nullptr).LoadByElementKeys(elements, 9, rows), 0);
    ASSERT_EQ(cursor.Texts().size(), 1u);
    const std::string sql = cursor.Texts()[0];
    // Article and variant are compared as one pair with the subselect. Two separate IN conditions
    // would also let through an article of one element combined with the variant of another.
    EXPECT_NE(sql.find("FROM prs WHERE ( prsartkeyi, prskavkeyi ) IN ( SELECT /*+ INDEX(aez pk_aez) */ aezartkeyi, "
                       "aezkavkeyi FROM aez WHERE aezprokeyi IN ( 5, 6 ) AND aezkavkeyi = :1 )"),
              std::string::npos)
        << sql;
    EXPECT_EQ(cursor.statements[0].binds, Strings{"int 9"});

    RecordingCursor failing;
    Reply bad;
    bad.rows = {PriceRow(11, 3, 1), PriceRow(12, 3, 1)};
    bad.failAtFetch = 1;
    bad.fetchError = 0x70099;
    failing.Queue(bad);
    ZTObjArr pairs;
    pairs.Add(prsKeyObj(11, 3, 0));
    // The reply holds two rows but also a fetch error. The caller gets that error code unchanged
    // and no partial result.
    EXPECT_EQ(SimplePrsMgr(&failing, nullptr).LoadByArticleVariants(pairs, rows), 0x70099);
    EXPECT_EQ(rows.GetCount(), 0);
}

// Each case gives a column index, the article of the starting price and the key of the other
// variant. The column name is put into the statement text, so an index outside the row class must
// stop the load before anything is sent.
TEST(PricesTest, SameFieldValueNamesOnlyColumnsOfTheRowClass) {
    const prsData model;
    struct Case {
        int32_t column;
        int32_t article;
        int32_t other;
        const char *field; // nullptr: no statement runs
    };
    const Case cases[] = {
        {4, 7, 1, "prsprsc"}, {5, 7, 1, "prsvf1c"}, {27, 7, 1, nullptr},
        {-1, 7, 1, nullptr},  {4, 0, 1, nullptr},   {4, 7, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        RecordingCursor cursor;
        ZTObjArr rows;
        ZTObjArr keep;
        // The refused cases also answer 0: a column of -1 or 27, article 0 and other variant 0
        // count as nothing to find, not as errors.
        EXPECT_EQ(SimplePrsMgr(&cursor, nullptr)
                      .LoadWithSameFieldValue(prsKeyObj(c.article, 3, 1), c.column, kavKeyObj(c.other), 10, 20, rows),
                  0);
        EXPECT_EQ(rows.GetCount(), 0);
        if (!c.field) {
            EXPECT_TRUE(cursor.Texts().empty());
            continue;
        }
        ASSERT_EQ(cursor.Texts().size(), 1u);
        const std::string sql = cursor.Texts()[0];
        EXPECT_EQ(sql.find("FIELDNAME"), std::string::npos);
        // The tab after the hint belongs to the statement text and is matched exactly.
        EXPECT_NE(sql.find(std::string("pk_prs) */\tp2.prsartkeyi")), std::string::npos);
        // This is the end of the first half of the UNION; the check of the tail below covers the
        // second half, so both halves must compare the same column.
        EXPECT_NE(sql.find(std::string("p2.prsnums != p1.prsnums AND p2.") + c.field + " = p1." + c.field + " UNION"),
                  std::string::npos)
            << sql;
        // The fixed parts " AND p2." and " = p1." have 8 and 6 characters, together 14, and the
        // name stands there twice. For prsprsc with 7 characters the tail is 28 long.
        EXPECT_EQ(sql.substr(sql.size() - 2 * std::string(c.field).size() - 14),
                  std::string(" AND p2.") + c.field + " = p1." + c.field);
        // The order is article, variant, number, first page, last page. The other variant, 1 here,
        // is not among the binds.
        EXPECT_EQ(cursor.statements[0].binds, (Strings{"int 7", "int 3", "short 1", "int 10", "int 20"}));
    }
    EXPECT_EQ(model.ColumnCount(), 27);
}

TEST(PricesTest, KeyWithoutRowIsReported) {
    RecordingCursor cursor;
    prsData row;
    row.prsprsc = ZTWString(u"stale");
    // The cursor has no reply queued, so the read finds no row. The output row is cleared as well,
    // so a caller that ignores the code does not go on with the old price text.
    EXPECT_EQ(SimplePrsMgr(&cursor, nullptr).LoadByKey(prsKeyObj(1, 2, 3), row), VESKNGERR_PRS_NOT_IN_DB);
    EXPECT_EQ(row.prsprsc.GetLength(), 0);
}

} // namespace prices_test
