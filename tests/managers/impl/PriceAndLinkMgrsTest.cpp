// The price, property and element-link managers over the recording cursor: which of them clone,
// prices read past the object cache, the placement of linked elements with the variant and the
// pagination in the interface's order, and the link from an element to itself.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/lnkData.h"
#include "datamodel/pflData.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/impl/ILnkMgr.h"
#include "managers/impl/IPezMgr.h"
#include "managers/impl/IPflMgr.h"
#include "managers/impl/IPpzMgr.h"
#include "managers/impl/IPrsMgr.h"
#include "managers/sql/SimpleLnkMgr.h"
#include "tests/managers/support/CacheCount.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <variant>

namespace price_and_link_mgrs_test {

using mgrtest::CachedRowsOf;
using mgrtest::Reply;
using mgrtest::Row;

// The base fixture supplies the registry, its cache and the recording cursor, and this class adds
// nothing to them. The tests fetch managers by interface, queue rows built by OneRow where a read
// has to find something, and then count statements and cached rows. A statement on a repeated read
// means that the cache was not used; an empty record means that the manager decided without the
// database.
class PriceAndLinkMgrsTest : public mgrtest::RegistryOnRecordingCursor {};

// One row of n columns with the first key columns set.
Reply OneRow(int32_t n, std::initializer_list<int64_t> keys) {
    // Round brackets make n a count, giving n empty columns; braces could be read as a list of
    // values.
    Row row(size_t(n), std::monostate{});
    size_t i = 0;
    // There is no check against n, so a caller must not pass more keys than the row has columns.
    // Keys {5, 100, 1} fill columns 0 to 2.
    for (int64_t k : keys)
        row[i++] = k;
    Reply reply;
    reply.rows.push_back(row);
    return reply;
}

TEST_F(PriceAndLinkMgrsTest, PricesAndPriceAssignmentsDoNotCloneSubElementsDo) {
    IPrsMgr *prs = Manager<IPrsMgr>();
    IPezMgr *pez = Manager<IPezMgr>();
    IPpzMgr *ppz = Manager<IPpzMgr>();
    ASSERT_NE(prs, nullptr);
    ASSERT_NE(pez, nullptr);
    ASSERT_NE(ppz, nullptr);
    EXPECT_EQ(prs->Clone(), nullptr);
    EXPECT_EQ(pez->Clone(), nullptr);
    auto *clone = static_cast<IPpzMgr *>(ppz->Clone());
    ASSERT_NE(clone, nullptr);
    // The width comes from the data class, so the reply keeps fitting when the table gets another
    // column.
    cursor.Queue(OneRow(ppzData().ColumnCount(), {2000, 2001, 100}));
    ppzData row;
    EXPECT_EQ(clone->LoadByKey(ppzKeyObj(2000, 2001, 100), row), 0);
    EXPECT_EQ(row.ppzsubkeyi, 2001);
    // The clone sent its statement to the same cursor as the registered manager would.
    EXPECT_EQ(cursor.statements.size(), 1u);
    // The test owns the clone and deletes it.
    delete clone;
}

TEST_F(PriceAndLinkMgrsTest, PricesAndSubElementsStayOutOfTheCache) {
    IPrsMgr *prs = Manager<IPrsMgr>();
    IPpzMgr *ppz = Manager<IPpzMgr>();
    IPflMgr *pfl = Manager<IPflMgr>();
    ASSERT_NE(prs, nullptr);
    ASSERT_NE(ppz, nullptr);
    ASSERT_NE(pfl, nullptr);
    cursor.Queue(OneRow(prsData().ColumnCount(), {5, 100, 1}));
    prsData price;
    ASSERT_EQ(prs->LoadByKey(prsKeyObj(5, 100, 1), price), 0);
    EXPECT_EQ(price.prsartkeyi, 5);
    cursor.Queue(OneRow(ppzData().ColumnCount(), {2000, 2001, 100}));
    ZTObjArr rows;
    ASSERT_EQ(ppz->LoadByPro(proKeyObj(2000, 100), rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(CachedRowsOf(factory.GetCache(), "prs"), 0);
    EXPECT_EQ(CachedRowsOf(factory.GetCache(), "ppz"), 0);
    // A second read goes to the database again.
    cursor.statements.clear();
    // The first reply is used up, so the second read needs its own. If the price came from the
    // cache, no statement would be recorded.
    cursor.Queue(OneRow(prsData().ColumnCount(), {5, 100, 1}));
    ASSERT_EQ(prs->LoadByKey(prsKeyObj(5, 100, 1), price), 0);
    EXPECT_EQ(cursor.statements.size(), 1u);
    // Property values do go through the cache.
    cursor.Queue(OneRow(pflData().ColumnCount(), {2000, 170, 100, 0, 9}));
    pflData value;
    ASSERT_EQ(pfl->LoadByKey(pflKeyObj(2000, 170, 100, 0, 9), value), 0);
    EXPECT_EQ(CachedRowsOf(factory.GetCache(), "pfl"), 1);
}

TEST_F(PriceAndLinkMgrsTest, PricesInScopeZeroAreNoneWithoutAStatement) {
    IPrsMgr *prs = Manager<IPrsMgr>();
    ASSERT_NE(prs, nullptr);
    ZTObjArr keys;
    // A leftover key, so that the count of 0 shows the list is emptied even though nothing is run.
    keys.Add(prsKeyObj(1, 2, 3));
    EXPECT_EQ(prs->LoadKeysInScope(prsKeyObj(5, 100, 1), 0, 0, keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_TRUE(cursor.statements.empty());
    // A scope names the other variants of the price's catalogue.
    EXPECT_EQ(prs->LoadKeysInScope(prsKeyObj(5, 100, 1), 2, 0, keys), 0);
    EXPECT_FALSE(cursor.statements.empty());
}

TEST_F(PriceAndLinkMgrsTest, LinkedPlacementTakesVariantBeforePagination) {
    ILnkMgr *lnk = Manager<ILnkMgr>();
    ASSERT_NE(lnk, nullptr);
    ZTKeyArr elements;
    elements.Add(2000);
    ZTObjArr infos;
    // The manager takes variant 100 and then pagination 7, while the SQL class called below takes
    // 7 first. The two numbers have to differ: with equal ones an exchange of the arguments would
    // go unnoticed.
    ASSERT_EQ(lnk->LoadLinkedPlacementInfo(elements, 100, 7, infos), 0);
    // A copy, because the cursor's own list is emptied before the second run.
    const auto viaManager = cursor.statements;
    ASSERT_FALSE(viaManager.empty());
    cursor.statements.clear();
    // The SQL class is called directly on the same cursor, without a cache, to produce the
    // statements to compare with.
    SimpleLnkMgr sql(&cursor, nullptr);
    ASSERT_EQ(sql.LoadLinkInfoForElements(elements, 7, 100, infos), 0);
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(cursor.statements.size(), viaManager.size());
    for (size_t i = 0; i < viaManager.size(); ++i) {
        EXPECT_EQ(cursor.statements[i].sql, viaManager[i].sql);
        EXPECT_EQ(cursor.statements[i].binds, viaManager[i].binds);
    }
}

TEST_F(PriceAndLinkMgrsTest, LinkToItselfIsNotWritten) {
    ILnkMgr *lnk = Manager<ILnkMgr>();
    ASSERT_NE(lnk, nullptr);
    lnkData link;
    link.lnksobkeyi = 2000;
    link.lnkdobkeyi = 2000;
    // The call returns 0 although nothing is stored, so the return code does not tell a caller
    // whether there is a link. The key does: it stays 0.
    EXPECT_EQ(lnk->InsertChecked(link), 0);
    EXPECT_TRUE(cursor.statements.empty());
    EXPECT_EQ(link.lnkkeyi, 0);
}

} // namespace price_and_link_mgrs_test
