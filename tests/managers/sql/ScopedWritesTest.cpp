// The scoped writes of the element, price and property classes on the recording cursor: the
// statements they send, their bind order, and the transaction around them.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/config/ScopeFields.h"
#include "managers/config/VariantScopes.h"
#include "managers/sql/SimplePflMgr.h"
#include "managers/sql/SimpleProMgr.h"
#include "managers/sql/SimplePrsMgr.h"
#include "managers/sql/SqlVariantScopes.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scoped_writes_test {

using Texts = std::vector<std::string>;

// Builds one scope entry for the argument of UpdateWithScopes: the scope number plus the column
// numbers to write in it, so Fields(3, {27}) asks for column 27 in scope 3. Scope 0 stands for the
// own row.
ScopeFields Fields(int32_t scope, std::initializer_list<int32_t> columns) {
    ScopeFields f(scope);
    for (int32_t c : columns)
        f.AddColumn(c);
    return f;
}

class ScopedWritesTest : public ::testing::Test {
protected:
    // The managers find the scope services through this slot. gtest constructs a new fixture per
    // test, so a test starts with the slot filled and its own cursor, even after another test has
    // emptied the slot.
    testsupport::ScopedSlot<const SqlVariantScopes *> scopesSlot{SqlVariantScopesSlot, RegistryVariantScopes};
    mgrtest::RecordingCursor cursor;
};

TEST_F(ScopedWritesTest, ElementUpdateRunsTheGuardedOwnUpdateAndTheScopeInOneTransaction) {
    SimpleProMgr mgr(&cursor, nullptr);
    proData row;
    row.prokeyi = 1;
    row.prokavkeyi = 101;
    // The version the caller believes is stored. It reappears as the guard's bind value, "short
    // 4", below.
    row.provnrs = 4;
    ZTObjArr scopes;
    scopes.Add(Fields(0, {11}));
    scopes.Add(Fields(3, {27}));
    int32_t count = 0;
    ASSERT_EQ(mgr.UpdateWithScopes(row, scopes, 0, count), 0);
    ASSERT_EQ(cursor.statements.size(), 2u);
    // Placeholders are numbered by bind position, not by their place in the text: the key takes :1
    // and :2, the field :3, the version :4 and the date :5. So binds[3] is the value of :4.
    EXPECT_EQ(cursor.statements[0].sql, "UPDATE pro SET probezc = :3, provnrs = provnrs + 1, prodlad = :5 WHERE "
                                        "prokeyi = :1 AND prokavkeyi = :2 AND provnrs = :4");
    EXPECT_EQ(cursor.statements[0].binds[3], "short 4");
    // This refers into cursor.statements, so it must not be read once the list is cleared further
    // down.
    const std::string &scope = cursor.statements[1].sql;
    // The cut falls on the single space before WHERE, so the two trailing spaces in the expected
    // text count.
    EXPECT_EQ(scope.substr(0, scope.find(" WHERE")),
              "UPDATE pro SET provf1c = :3, prodlad = :4, provnrs = provnrs + 1  ");
    EXPECT_NE(scope.find("WHERE prokeyi = :1 AND prokavkeyi IN ( SELECT"), std::string::npos);
    EXPECT_EQ(cursor.events, (Texts{"BEGIN", "COMMIT"}));
    // No reply was queued, and the two statements count one row apiece: 1 own + 1 from the scope.
    EXPECT_EQ(count, 2);

    // A conflict of the own row rolls back and runs no scope statement.
    cursor.statements.clear();
    cursor.events.clear();
    // Zero affected rows is how the guarded update shows that no row with this key still has
    // version 4.
    mgrtest::Reply none;
    none.rowsAffected = 0;
    cursor.Queue(none);
    EXPECT_EQ(mgr.UpdateWithScopes(row, scopes, 0, count), VESKNGERR_PRO_VERSDIFF);
    EXPECT_EQ(cursor.statements.size(), 1u);
    EXPECT_EQ(cursor.events, (Texts{"BEGIN", "ROLLBACK"}));
    // The variable still held 2 from the first call, so this also shows that a failed call resets
    // it.
    EXPECT_EQ(count, 0);

    // Inside the caller's transaction nothing is begun or ended here.
    cursor.events.clear();
    // The cursor reports an open transaction, which leaves commit and rollback to the caller. The
    // third argument, now 1, drops the version guard.
    cursor.inTransaction = true;
    ASSERT_EQ(mgr.UpdateWithScopes(row, scopes, 1, count), 0);
    EXPECT_TRUE(cursor.events.empty());
    // The last statement is the scope's, not the own update, so the scope part ran here too.
    EXPECT_EQ(cursor.statements.back().sql.find("UPDATE pro SET probezc"), std::string::npos);
}

// There is no scope 0 entry, so no own update is sent. The two scope statements still need a
// common transaction, because the second can fail after the first has written.
TEST_F(ScopedWritesTest, ScopeStatementsAloneStillRunAsOneTransaction) {
    SimplePrsMgr mgr(&cursor, nullptr);
    prsData row;
    row.prsartkeyi = 7;
    row.prskavkeyi = 101;
    row.prsnums = 2;
    ZTObjArr scopes;
    scopes.Add(Fields(1, {5}));
    scopes.Add(Fields(2, {6}));
    mgrtest::Reply ok;
    mgrtest::Reply fails;
    fails.executeError = ZTErr::SQL_NOUNIQ;
    // Replies are used up in queue order: scope 1 succeeds, then scope 2 fails, and its error code
    // must come back unchanged after the rollback.
    cursor.Queue(ok);
    cursor.Queue(fails);
    int32_t count = 0;
    EXPECT_EQ(mgr.UpdateWithScopes(row, scopes, count), ZTErr::SQL_NOUNIQ);
    EXPECT_EQ(cursor.events, (Texts{"BEGIN", "ROLLBACK"}));
    ASSERT_EQ(cursor.statements.size(), 2u);
    // Scope 1 keys on article and price number; the variant only in the EXISTS condition.
    EXPECT_NE(cursor.statements[0].sql.find("WHERE prsartkeyi = :1 AND prsnums = :2 AND  EXISTS"), std::string::npos)
        << cursor.statements[0].sql;
    EXPECT_EQ(cursor.statements[0].binds.size(), 4u);
    // The second bind is the price number here. In the element's own update that position holds
    // the variant.
    EXPECT_EQ(cursor.statements[0].binds[1], "short 2");
}

TEST_F(ScopedWritesTest, PriceKeysInScopeAndPropertyCopyTexts) {
    SimplePrsMgr prices(&cursor, nullptr);
    ZTObjArr keys;
    ASSERT_EQ(prices.LoadKeysInScope(prsKeyObj(7, 101, 2), 3, 0, keys), 0);
    const std::string &text = cursor.statements.back().sql;
    // In the text :3 comes before :2, yet the binds below follow the numbers: article 7, variant
    // 101, price number 2. The variant is used twice, to leave out the own row and inside the
    // subselect, but is bound once.
    EXPECT_EQ(text.substr(0, text.find(" IN ( ")),
              "SELECT /*+ INDEX(prs pk_prs) */ prsartkeyi, prskavkeyi, prsnums FROM prs WHERE prsartkeyi = :1 AND "
              "prsnums = :3 AND prskavkeyi <> :2 AND prskavkeyi");
    EXPECT_NE(text.find("v1.kavkeyi = :2 "), std::string::npos);
    EXPECT_EQ(cursor.statements.back().binds, (Texts{"int 7", "int 101", "short 2"}));

    SimplePflMgr properties(&cursor, nullptr);
    pflData row;
    row.pflobjkeyi = 7;
    row.pfltyps = 211;
    row.pflvarkeyi = 101;
    ZTString sql;
    // The scope 1 text does not refer to the row's variant, so the values run from :1 to :6 and
    // artkavkeyi fills the variant column from the article rows.
    ASSERT_EQ(properties.BuildScopeInsertText(1, row, sql), 0);
    EXPECT_EQ(
        std::string(sql.GetText()).substr(0, 130),
        "INSERT INTO pfl ( pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc, pfldlad ) SELECT /*+ "
        "INDEX(art pk_art) */ :1, ");
    EXPECT_NE(std::string(sql.GetText()).find(":1, :2, artkavkeyi, :3, :4, :5, :6 FROM art"), std::string::npos);
    int32_t count = 0;
    ASSERT_EQ(properties.InsertInScope(row, 3, count), 0);
    // InsertInScope writes the own value first and the copy second, so the last statement is the
    // copy. Scope 3 needs the row's variant as :3, which moves the later values up to :4 to :7 and
    // makes seven binds.
    const mgrtest::Statement &copy = cursor.statements.back();
    EXPECT_NE(copy.sql.find(":1, :2, artkavkeyi, :4, :5, :6, :7 FROM art WHERE artkeyi = :1 AND artkavkeyi IN ( "),
              std::string::npos);
    EXPECT_NE(copy.sql.find("v1.kavkeyi = :3 "), std::string::npos);
    // The property type stands in the text as the number itself, not as a placeholder, so it adds
    // no bind.
    EXPECT_NE(copy.sql.find("p2.pfltyps = 211)"), std::string::npos);
    EXPECT_EQ(copy.binds.size(), 7u);
    EXPECT_EQ(copy.binds[2], "int 101");
    EXPECT_EQ(count, 2);
}

TEST_F(ScopedWritesTest, PropertyValueAndItsCopiesStandOrFallTogether) {
    SimplePflMgr mgr(&cursor, nullptr);
    pflData row;
    row.pflobjkeyi = 7;
    row.pfltyps = 211;
    row.pflvarkeyi = 101;
    mgrtest::Reply inserted;
    mgrtest::Reply copyFails;
    copyFails.executeError = ZTErr::SQL_NOUNIQ;
    // The first reply lets the own insert succeed; the second makes the copy into the other
    // variants fail.
    cursor.Queue(inserted);
    cursor.Queue(copyFails);
    int32_t count = 0;
    EXPECT_EQ(mgr.InsertInScope(row, 2, count), ZTErr::SQL_NOUNIQ);
    EXPECT_EQ(cursor.events, (Texts{"BEGIN", "ROLLBACK"}));
    EXPECT_EQ(count, 0); // the inserted value went with the rollback

    // A value that is not there: no scope statement, and the rollback of nothing.
    cursor.events.clear();
    mgrtest::Reply none;
    none.rowsAffected = 0;
    cursor.Queue(none);
    // The statements of the first half are still recorded, so the check compares against this
    // size: exactly one more, the own update.
    const size_t before = cursor.statements.size();
    EXPECT_EQ(mgr.UpdateInScope(row, 2, count), ZTErr::SQL_NOUPD);
    EXPECT_EQ(cursor.statements.size(), before + 1);
    EXPECT_EQ(cursor.events, (Texts{"BEGIN", "ROLLBACK"}));
}

TEST_F(ScopedWritesTest, WithoutTheScopeServicesScopedWritesRefuse) {
    // With the slot empty the manager must refuse before it sends anything, even though scope 0
    // alone would need no other variant.
    scopesSlot.Clear();
    SimpleProMgr mgr(&cursor, nullptr);
    ZTObjArr scopes;
    scopes.Add(Fields(0, {11}));
    int32_t count = 0;
    EXPECT_EQ(mgr.UpdateWithScopes(proData(), scopes, 0, count), ZTErr::SQL_NOTIMPL);
    EXPECT_TRUE(cursor.statements.empty());
    // The slot is still empty here, so the different error shows that a missing cursor is reported
    // ahead of missing scope services.
    EXPECT_EQ(SimpleProMgr(nullptr, nullptr).UpdateWithScopes(proData(), scopes, 0, count), ZTErr::SQL_DISCON);
}

} // namespace scoped_writes_test
