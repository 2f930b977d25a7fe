// The edition tables and the copy-source query: statement texts on the recording cursor, and
// real runs on the stand-in Oracle client (same-type variants only, each element once, the
// cut of long element lists, empty tables).
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/ktyData.h"
#include "datamodel/mvlData.h"
#include "datamodel/oriInfData.h"
#include "datamodel/pnzData.h"
#include "datamodel/proData.h"
#include "managers/sql/SimpleMvlMgr.h"
#include "managers/sql/SimpleOriInfMgr.h"
#include "managers/sql/SimplePnzMgr.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace edition_tables_test {

using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;

// Tests the edition-table managers and the copy-source select in two ways: on a cursor that plays
// back queued replies and records each statement's text and binds, and on a database fixture where
// the rows a test puts are really selected. The four string constants are the two halves of the
// two expected selects; a head, an element list such as ( 5, 6 ) and a tail make one full
// statement. Sources flattens a result array into tuples, so both kinds of test compare content
// and order at once. Replies have to be queued before the load and in the order of its statements.
const std::string kVariantHead =
    "SELECT /*+ Ordered INDEX(k1 kom_i2) */ k1.komkeyi, k1.komkavkeyi, k2.komkeyi, k2.komkavkeyi, k2.komchki FROM kom "
    "k1, kav v1, kom k2, kav v2 WHERE k1.komprokeyi IN ";
// The source k2 is found through k1.kompoli, and comparing kavkvtkeyi of the two kav rows keeps
// only pairs of one variant type. A component with no kav row drops out of this join.
const std::string kVariantTail = " AND v1.kavkeyi = k1.komkavkeyi AND k2.komkeyi = k1.kompoli AND v2.kavkeyi = "
                                 "k2.komkavkeyi AND v2.kavkvtkeyi = v1.kavkvtkeyi";
const std::string kPlainHead = "SELECT /*+ Ordered INDEX(k1 kom_i2) */ k1.komkeyi, k1.komkavkeyi, k2.komkeyi, "
                               "k2.komkavkeyi, k2.komchki FROM kom k1, kom k2 WHERE k1.komprokeyi IN ";
// Both sides must have komkavkeyi 0, so a copy without variant whose source lies in a variant is
// found by neither select.
const std::string kPlainTail = " AND k1.komkavkeyi = 0 AND k2.komkeyi = k1.kompoli AND k2.komkavkeyi = 0";

using Source = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>;

// The cast is unchecked, so the array may hold nothing but oriInfData. The tuple follows the
// select list: copy, its variant, source, its variant, checksum of the source.
std::vector<Source> Sources(const ZTObjArr &rows) {
    std::vector<Source> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *r = static_cast<const oriInfData *>(rows.GetAt(i));
        out.emplace_back(r->komkeyi, r->komkavkeyi, r->orikomkeyi, r->orikomkavkey, r->orichecksum);
    }
    return out;
}

// An element asked twice is queried once; variant rows come before those without variant.
TEST(EditionTablesTest, CopySourceStatementsAndOrder) {
    RecordingCursor cursor;
    // The first reply answers the variant select and the second the plain one, which is how the
    // order of the result can be checked below.
    cursor.Queue(Reply{{Row{int64_t{61}, int64_t{7}, int64_t{60}, int64_t{8}, int64_t{1234}}}});
    cursor.Queue(Reply{{Row{int64_t{71}, int64_t{0}, int64_t{70}, int64_t{0}, int64_t{99}}}});
    SimpleOriInfMgr mgr(&cursor, nullptr);
    ZTObjArr elements;
    // Only the element number reaches the list: keys (5, 7), (6, 0) and (5, 0) become ( 5, 6 ).
    elements.Add(proKeyObj(5, 7));
    elements.Add(proKeyObj(6, 0));
    elements.Add(proKeyObj(5, 0));
    ZTObjArr out;
    ASSERT_EQ(mgr.LoadCopySources(elements, out), 0);
    EXPECT_EQ(cursor.Texts(), (std::vector<std::string>{kVariantHead + "( 5, 6 )" + kVariantTail,
                                                         kPlainHead + "( 5, 6 )" + kPlainTail}));
    // The element numbers stand in the text itself, so there is nothing to bind.
    EXPECT_TRUE(cursor.statements[0].binds.empty());
    EXPECT_EQ(Sources(out), (std::vector<Source>{{61, 7, 60, 8, 1234}, {71, 0, 70, 0, 99}}));
}

// 1,500 elements make two lists, each asked in both shapes: four statements, variant first.
TEST(EditionTablesTest, CopySourcesCutLongElementLists) {
    RecordingCursor cursor;
    SimpleOriInfMgr mgr(&cursor, nullptr);
    ZTObjArr elements;
    // With lists of at most 1,000 numbers, the first covers 1 to 1000 and the second 1001 to 1500.
    // Oracle has long limited the expressions in one IN list to that count.
    for (int32_t i = 1; i <= 1500; ++i)
        elements.Add(proKeyObj(i, 0));
    ZTObjArr out;
    ASSERT_EQ(mgr.LoadCopySources(elements, out), 0);
    ASSERT_EQ(cursor.statements.size(), 4u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // statement begins with this text.
    EXPECT_EQ(cursor.statements[0].sql.rfind(kVariantHead + "( 1, 2,", 0), 0u);
    EXPECT_EQ(cursor.statements[1].sql.rfind(kVariantHead + "( 1001, 1002,", 0), 0u);
    EXPECT_EQ(cursor.statements[2].sql.rfind(kPlainHead + "( 1, 2,", 0), 0u);
    EXPECT_EQ(cursor.statements[3].sql.rfind(kPlainHead + "( 1001, 1002,", 0), 0u);
    cursor.statements.clear();
    // Without elements there is no list to ask for, so the load succeeds and sends no statement.
    EXPECT_EQ(mgr.LoadCopySources(ZTObjArr(), out), 0);
    EXPECT_TRUE(cursor.statements.empty());
}

// A failing fetch ends the select and leaves nothing half-read behind.
TEST(EditionTablesTest, CopySourceFailureEmptiesTheResult) {
    RecordingCursor cursor;
    Reply failing{{Row{int64_t{61}, int64_t{7}, int64_t{60}, int64_t{8}, int64_t{1}},
                   Row{int64_t{62}, int64_t{7}, int64_t{60}, int64_t{8}, int64_t{1}}}};
    // Fetches count from zero: the row with key 61 is delivered, and the fetch of the second row
    // fails.
    failing.failAtFetch = 1;
    failing.fetchError = 0x7000A;
    cursor.Queue(failing);
    SimpleOriInfMgr mgr(&cursor, nullptr);
    ZTObjArr elements;
    elements.Add(proKeyObj(5, 0));
    ZTObjArr out;
    EXPECT_EQ(mgr.LoadCopySources(elements, out), 0x7000A);
    EXPECT_EQ(out.GetCount(), 0);
    // The error in the variant select also keeps the plain select from being sent.
    EXPECT_EQ(cursor.statements.size(), 1u);
}

TEST(EditionTablesTest, EditionTableStatements) {
    RecordingCursor cursor;
    ZTObjHashTable cache;
    SimpleMvlMgr mvl(&cursor, &cache);
    // The row needs one value for each selected column; index 0 is mvlvlid, the first column of
    // the statement checked below.
    Row first(static_cast<size_t>(mvlData().ColumnCount()), int64_t{0});
    Row second = first;
    first[0] = int64_t{3};
    second[0] = int64_t{4};
    cursor.Queue(Reply{{first, second}});
    ZTObjArr keys;
    ASSERT_EQ(mvl.LoadAllKeys(keys), 0);
    ASSERT_EQ(cursor.statements.size(), 1u);
    EXPECT_EQ(cursor.statements[0].sql.rfind("SELECT mvl.mvlvlid, mvl.mvlktykeyi, ", 0), 0u);
    EXPECT_NE(cursor.statements[0].sql.find(" FROM mvl"), std::string::npos);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(static_cast<mvlKeyObj *>(keys.GetAt(1))->mvlvlid, 4);

    // The cursor is shared by both managers, so the earlier statement must go before index 0 can
    // mean the pnz select.
    cursor.statements.clear();
    SimplePnzMgr pnz(&cursor, &cache);
    ZTObjArr rows;
    // No reply is queued for this select; it still has to return 0, and only its text and bind are
    // examined.
    ASSERT_EQ(pnz.LoadOfCatalogType(ktyKeyObj(12), rows), 0);
    ASSERT_EQ(cursor.statements.size(), 1u);
    EXPECT_NE(cursor.statements[0].sql.find("FROM pnz WHERE pnzktykeyi = :1"), std::string::npos);
    EXPECT_EQ(cursor.statements[0].binds, std::vector<std::string>{"int 12"});
}

// Adds short row builders to the database fixture; fields they do not set keep the defaults of the
// data class.
class EditionTablesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // The source goes into kompoli, the key of the component copied from; 0 is used for components
    // that copy nothing.
    void Component(int32_t key, int32_t variant, int32_t element, int32_t source, int32_t checksum) {
        komData row;
        row.komkeyi = key;
        row.komkavkeyi = variant;
        row.komprokeyi = element;
        row.kompoli = source;
        row.komchki = checksum;
        Put(row);
    }
    void Variant(int32_t key, int32_t type) {
        kavData row;
        row.kavkeyi = key;
        row.kavkvtkeyi = type;
        Put(row);
    }
};

// Variants 7 and 8 share variant type 1, variant 9 has type 2: the copy in 7 of a source in 8
// is reported, the copy in 7 of a source in 9 is not; master components pair with masters.
TEST_F(EditionTablesDatabaseTest, CopySourcesOfTheSameVariantTypeOnly) {
    Variant(7, 1);
    Variant(8, 1);
    Variant(9, 2);
    Component(60, 8, 1, 0, 111);
    Component(61, 7, 5, 60, 0);
    Component(62, 9, 1, 0, 222);
    Component(63, 7, 5, 62, 0);
    Component(70, 0, 2, 0, 333);
    Component(71, 0, 5, 70, 0);
    // Matches neither select: its variant 0 has no kav row, and the plain select wants a source
    // with variant 0 while component 60 has 8.
    Component(72, 0, 6, 60, 0);
    SimpleOriInfMgr mgr(cursor.get(), nullptr);
    ZTObjArr elements;
    elements.Add(proKeyObj(5, 0));
    elements.Add(proKeyObj(6, 0));
    elements.Add(proKeyObj(5, 7));
    ZTObjArr out;
    ASSERT_EQ(mgr.LoadCopySources(elements, out), 0) << m_log.All();
    // The checksums 111 and 333 belong to the sources 60 and 70; the copies themselves were stored
    // with 0.
    EXPECT_EQ(Sources(out), (std::vector<Source>{{61, 7, 60, 8, 111}, {71, 0, 70, 0, 333}}));
}

TEST_F(EditionTablesDatabaseTest, EditionTablesLoadAndMatch) {
    SimpleMvlMgr mvl(cursor.get(), nullptr);
    ZTObjArr keys;
    // A leftover key is placed in the list so that the count of 0 shows the load empties it even
    // when the table has no rows.
    keys.Add(mvlKeyObj(1));
    ASSERT_EQ(mvl.LoadAllKeys(keys), 0) << m_log.All();
    EXPECT_EQ(keys.GetCount(), 0);

    for (int32_t v : {3, 4}) {
        mvlData row;
        row.mvlvlid = v;
        row.mvlktykeyi = 12;
        row.mvlbezc = ZTWString(u"Edition");
        Put(row);
    }
    ASSERT_EQ(mvl.LoadAllKeys(keys), 0);
    EXPECT_EQ(keys.GetCount(), 2);
    mvlData one;
    ASSERT_EQ(mvl.LoadByKey(mvlKeyObj(4), one), 0);
    EXPECT_EQ(one.mvlvlid, 4);
    EXPECT_EQ(one.mvlktykeyi, 12);
    mvlData none;
    // A missing row is no error here: the return code is 0, and the caller recognises the miss by
    // mvlvlid 0.
    ASSERT_EQ(mvl.LoadByKey(mvlKeyObj(5), none), 0);
    EXPECT_EQ(none.mvlvlid, 0);

    // Two rows of type 12 and one of type 13, so a load that ignored the type would return three.
    for (auto [type, number] : {std::pair{12, 1}, std::pair{12, 2}, std::pair{13, 1}}) {
        pnzData row;
        row.pnzktykeyi = type;
        row.pnzprsnums = static_cast<int16_t>(number);
        row.pnzbezc = ZTWString(u"Price");
        Put(row);
    }
    SimplePnzMgr pnz(cursor.get(), nullptr);
    ZTObjArr names;
    ASSERT_EQ(pnz.LoadOfCatalogType(ktyKeyObj(12), names), 0);
    ASSERT_EQ(names.GetCount(), 2);
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(static_cast<pnzData *>(names.GetAt(i))->pnzktykeyi, 12);
}

} // namespace edition_tables_test
