// Scope entries and the scoped SQL: the texts the builders give for each scope, the bind order
// of the scoped update on the recording cursor, and the catalogue states the central
// configuration lets scopes reach.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/artData.h"
#include "datamodel/pflData.h"
#include "db/cnfData.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/config/ScopeFields.h"
#include "managers/config/VariantScopes.h"
#include "managers/sql/SqlVariantScopes.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace variant_scopes_test {

using testsupport::Narrow;
using testsupport::S;

// The given order is kept on purpose: the builders number SET columns in list order, so Keys({2,
// 9, 4}) yields :3, :4 and :5 after two keys.
ZTKeyArr Keys(std::initializer_list<int32_t> keys) {
    ZTKeyArr out;
    for (int32_t k : keys)
        out.Add(k);
    return out;
}

// EXPECT is used because a function that returns a value cannot hold a fatal ASSERT. AddColumn has
// to answer 0 for a repeated column too, since one test passes 12 twice.
ScopeFields Fields(int32_t scope, std::initializer_list<int32_t> columns) {
    ScopeFields f(scope);
    for (int32_t c : columns)
        EXPECT_EQ(f.AddColumn(c), 0);
    return f;
}

// The literal :2 ties this text to calls where the variant is the second bind. v1 is the row of
// the bound variant and v2 walks the rows with the same kavkatkeyi, so no catalogue state appears.
const std::string kScope2 = "SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(v2 kav_i2) */ v2.kavkeyi FROM kav v1, kav v2 "
                            "WHERE v1.kavkeyi = :2 AND v2.kavkatkeyi = v1.kavkatkeyi";
// The leading blank belongs to the expected text, which is why complete statements show two blanks
// in "AND  EXISTS". The sub-select refers to artkavkeyi of the outer row, so it needs no bind
// value.
const std::string kActive03 = " EXISTS ( SELECT /*+ Ordered INDEX(kav pk_kav) INDEX(kat pk_kat) */ 1 FROM kav, kat "
                              "WHERE kavkeyi = artkavkeyi AND katkeyi = kavkatkeyi AND katspes IN ( 0, 3 ) )";

// Central configuration rows loaded through the session's configuration manager.
class ScopingSwitch {
public:
    // The factory member is constructed before this body runs, so the managers can be created
    // here. A constructor cannot hold a fatal ASSERT, so a failure is recorded and the test goes
    // on.
    ScopingSwitch() { EXPECT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0); }
    // Loads one configuration row with the given value. A result of -1 means the factory gave no
    // configuration manager; otherwise the result is that of LoadFromRows, so callers assert 0
    // before they look at any text.
    int32_t Set(const char16_t *value) {
        cnfData row;
        row.cnfnamc = ZTWString(u"VESK");
        row.cnfsecc = ZTWString(u"Scoping");
        row.cnftagc = ZTWString(u"UpdateDoneCatalogs");
        row.cnfvalc = ZTWString(value);
        ZTObjArr rows;
        rows.Add(row);
        auto *mgr = static_cast<ICentralConfigMgr *>(factory.GetManager(ICentralConfigMgr::kInterfaceId));
        if (!mgr)
            return -1;
        const int32_t rc = mgr->LoadFromRows(rows);
        // Gives back the reference taken by GetManager. The result code is saved first so that the
        // manager is not touched after this.
        mgr->Release();
        return rc;
    }
    DataModelFactory factory;
};

TEST(ScopeFieldsTest, ColumnsStaySortedAndUniqueAndCompareAsTheSetTheyHold) {
    // Unsorted input with a duplicate: 12, 7, 12 must end as the two columns 7, 12.
    ScopeFields a = Fields(2, {12, 7, 12});
    EXPECT_EQ(a.GetColumns().GetCount(), 2);
    EXPECT_EQ(a.GetColumns().GetAt(0), 7);
    EXPECT_TRUE(a.HasColumn(12));
    EXPECT_FALSE(a.HasColumn(8));
    EXPECT_EQ(a.HashValue(), 2);
    EXPECT_EQ(a.GetClassId(), 4558);

    ScopeFields same = Fields(2, {7, 12});
    EXPECT_TRUE(a.Equals(same));
    EXPECT_EQ(a.Compare(same), 0);
    EXPECT_TRUE(a.IsEqual(same));
    // The scope is compared before the columns: with the same columns, 2 sorts before 3. After
    // that a larger column count wins, and with equal counts the first differing column decides,
    // here 12 against 13.
    EXPECT_LT(a.Compare(Fields(3, {7, 12})), 0);
    EXPECT_GT(a.Compare(Fields(2, {7})), 0);     // more columns
    EXPECT_LT(a.Compare(Fields(2, {7, 13})), 0); // first differing column
    // An object of another class is ordered by the difference of the class ids, here 4558 - 3023 =
    // 1535, without looking at scope or columns.
    EXPECT_EQ(a.Compare(artData()), 4558 - 3023);

    // Clone hands a new object to the caller, who deletes it. The null check must be fatal because
    // the next step dereferences the pointer.
    ZTObject *clone = a.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(a.Compare(*clone), 0);
    delete clone;
    ScopeFields assigned;
    ASSERT_EQ(assigned.Assign(a), 0);
    EXPECT_TRUE(assigned.Equals(a));
    // Changing the assigned object must leave the source alone. Column 1 sorts to the front of the
    // copy, and the two then differ, which they could not if they shared one column array.
    ASSERT_EQ(assigned.AddColumn(1), 0);
    EXPECT_EQ(assigned.GetColumns().GetAt(0), 1);
    EXPECT_FALSE(assigned.Equals(a));
}

TEST(VariantSelectTest, EachScopeNamesItsVariantsAndOnlyScopeTwoIgnoresTheCatalogueState) {
    // The result is a zero-based column index: artkavkeyi is the second column of art, hence 1.
    EXPECT_EQ(FindVariantColumn(artData()), 1);
    EXPECT_EQ(FindVariantColumn(pflData()), -1); // its variant column is pflvarkeyi
    EXPECT_EQ(S(GetCatalogStateList()), "0, 3");

    EXPECT_EQ(S(BuildScopedVariantSelect(2, 2)), kScope2);
    EXPECT_EQ(S(BuildScopedVariantSelect(1, 2)), "SELECT /*+ Ordered INDEX(kav kav_i2) */ kavkeyi FROM kat, kav "
                                                 "WHERE katspes IN ( 0, 3 ) AND kavkatkeyi = katkeyi");
    // Bind number 5 differs from the 2 used above, so a number fixed in a template would show up.
    // The blank after ":5" in the search keeps a longer number such as :50 from matching, and no
    // '$' may remain in the finished text.
    for (int32_t scope = 3; scope <= 7; ++scope) {
        const std::string text = S(BuildScopedVariantSelect(scope, 5));
        EXPECT_NE(text.find("v1.kavkeyi = :5 "), std::string::npos) << scope;
        EXPECT_NE(text.find("katspes IN ( 0, 3 )"), std::string::npos) << scope;
        EXPECT_EQ(text.find('$'), std::string::npos) << scope;
        // The any-state form keeps the same bind but must not mention katspes at all.
        const std::string any = S(BuildVariantSelectAnyState(scope, 5));
        EXPECT_NE(any.find("v1.kavkeyi = :5 "), std::string::npos) << scope;
        EXPECT_EQ(any.find("katspes"), std::string::npos) << scope;
    }
    EXPECT_EQ(S(BuildVariantSelectAnyState(1, 2)), "SELECT kavkeyi FROM kav");
    EXPECT_EQ(S(BuildVariantSelectAnyState(2, 2)), kScope2);
    // Scopes outside 1 to 7 are answered with an empty text, so a caller has to test for that
    // before putting the select into a statement.
    for (int32_t scope : {0, 8, -1}) {
        EXPECT_TRUE(BuildScopedVariantSelect(scope, 2).IsEmpty()) << scope;
        EXPECT_TRUE(BuildVariantSelectAnyState(scope, 2).IsEmpty()) << scope;
    }
    EXPECT_EQ(S(BuildActiveVariantCondition("artkavkeyi")), kActive03);
}

TEST(VariantSelectTest, DoneCataloguesJoinTheStateListWhileTheSwitchIsOn) {
    ScopingSwitch config;
    ASSERT_EQ(config.Set(u"1"), 0);
    EXPECT_EQ(S(GetCatalogStateList()), "0, 2, 3");
    EXPECT_NE(S(BuildScopedVariantSelect(3, 2)).find("katspes IN ( 0, 2, 3 )"), std::string::npos);
    // Scope 2 holds no state list, so its text stays the same with the switch on.
    EXPECT_EQ(S(BuildScopedVariantSelect(2, 2)), kScope2);
    ZTString where;
    // Here -1 stands where other calls pass 1, the index FindVariantColumn gives for art. The
    // condition on the variant is built all the same.
    ASSERT_EQ(BuildScopedWhere(artData(), 1, -1, where, nullptr), 0);
    EXPECT_NE(S(where).find("katspes IN ( 0, 2, 3 )"), std::string::npos);
    // The same factory gets a second row set, and state 2 leaves the list again: a changed switch
    // takes effect without new managers.
    ASSERT_EQ(config.Set(u"0"), 0);
    EXPECT_EQ(S(GetCatalogStateList()), "0, 3");
}

TEST(ScopedWhereTest, TheVariantColumnTakesTheScopeAndTheOtherKeysTheirBindNumbers) {
    const artData row;
    struct Case {
        int32_t scope;
        std::vector<int32_t> keys; // empty: the row's key columns
        std::string where;
    };
    // Scopes 0 and 9 fall back to plain equality on both keys. Under scope 2 the variant still
    // uses up a bind number inside the sub-select, while under scope 1 it uses none.
    const std::vector<Case> cases = {
        {0, {}, " WHERE artkeyi = :1 AND artkavkeyi = :2"},
        {9, {}, " WHERE artkeyi = :1 AND artkavkeyi = :2"},
        {2, {}, " WHERE artkeyi = :1 AND artkavkeyi IN ( " + kScope2 + " )"},
        {1, {}, " WHERE artkeyi = :1 AND " + kActive03},
        // the variant column first: under scope 1 it takes no bind number
        {1, {1, 0}, " WHERE " + kActive03 + " AND artkeyi = :1"},
        // not among the keys: the condition is appended
        {1, {0}, " WHERE artkeyi = :1 AND " + kActive03},
        {2, {0}, " WHERE artkeyi = :1"},
    };
    for (const Case &c : cases) {
        ZTKeyArr keys;
        for (int32_t k : c.keys)
            keys.Add(k);
        // The text must be replaced, not appended to; leftover "stale" would break the comparison.
        ZTString where("stale");
        ASSERT_EQ(BuildScopedWhere(row, c.scope, 1, where, c.keys.empty() ? nullptr : &keys), 0);
        EXPECT_EQ(S(where), c.where) << c.scope;
    }
}

TEST(ScopedUpdateTest, ChangeTestComparesTheSetColumnsUnlessOneOfThemMayBeNullText) {
    const artData row;
    const ZTKeyArr keys = Keys({0, 1});
    ZTWString statement;
    // The two keys take :1 and :2, so the set columns start at :3. The change test repeats :3 and
    // :4 rather than taking new numbers.
    ASSERT_EQ(BuildScopedUpdate(row, statement, Keys({2, 4}), keys, nullptr, nullptr, 1, nullptr), 0);
    EXPECT_EQ(Narrow(statement), "UPDATE art SET artktykeyi = :3, artatykeyi = :4 WHERE artkeyi = :1 AND artkavkeyi = :2 "
                            "AND ( artktykeyi <> :3 OR artatykeyi <> :4 )");
    const ZTKeyArr excluded = Keys({2});
    // Excluding column 2 takes it out of the change test but leaves it in the SET list: artatykeyi
    // still has :4, not :3.
    ASSERT_EQ(BuildScopedUpdate(row, statement, Keys({2, 4}), keys, nullptr, nullptr, 1, &excluded), 0);
    EXPECT_EQ(Narrow(statement).substr(Narrow(statement).find("AND (")), "AND ( artatykeyi <> :4 )");
    // artanrc is a text that may be NULL: no test at all.
    ASSERT_EQ(BuildScopedUpdate(row, statement, Keys({2, 9, 4}), keys, nullptr, nullptr, 1, nullptr), 0);
    EXPECT_EQ(Narrow(statement), "UPDATE art SET artktykeyi = :3, artanrc = :4, artatykeyi = :5 WHERE artkeyi = :1 AND "
                            "artkavkeyi = :2");
    // Column 0 is a key as well, so it is dropped from the SET list and uses no number there;
    // artktykeyi therefore gets :3. With the flag at 0 no change test is added.
    ASSERT_EQ(BuildScopedUpdate(row, statement, Keys({0, 2}), keys, nullptr, nullptr, 0, nullptr), 0);
    EXPECT_EQ(Narrow(statement), "UPDATE art SET artktykeyi = :3 WHERE artkeyi = :1 AND artkavkeyi = :2");
}

TEST(ScopedUpdateTest, WorkedExampleBindsKeysFirstThenTheSetColumns) {
    mgrtest::RecordingCursor cursor;
    mgrtest::Reply reply;
    reply.rowsAffected = 3;
    cursor.Queue(reply);
    artData row;
    row.artkeyi = 11;
    row.artkavkeyi = 4;
    row.artbezc = ZTWString(u"Tea");
    // The year counts from 1900 and the month from 0, so 124, 5, 3 is 3 June 2024.
    ASSERT_EQ(row.artdlad.SetFromTm(124, 5, 3, 10, 20, 30), 0);
    const ZTKeyArr set = Keys({7, 12});
    int32_t count = -1;
    // The extra text goes in unchanged behind the set columns, so it must bring its own comma, and
    // it takes no bind. Its trailing blank adds to the two that stand before WHERE anyway.
    ASSERT_EQ(UpdateInScope(&cursor, row, 2, 1, &count, &set, nullptr, ", artvnrs = artvnrs + 1 ", 0, nullptr), 0);
    EXPECT_EQ(count, 3);
    ASSERT_EQ(cursor.statements.size(), 1u);
    EXPECT_EQ(cursor.statements[0].sql, "UPDATE art SET artbezc = :3, artdlad = :4, artvnrs = artvnrs + 1   WHERE "
                                        "artkeyi = :1 AND artkavkeyi IN ( " +
                                            kScope2 + " )");
    const std::vector<std::string> binds = cursor.statements[0].binds;
    ASSERT_EQ(binds.size(), 4u);
    EXPECT_EQ(binds[0], "int 11");
    EXPECT_EQ(binds[1], "int 4");
    EXPECT_EQ(binds[2], "text 'Tea'");
    // Only the kind of value and the year are compared, not the remaining date text.
    EXPECT_EQ(binds[3].substr(0, 10), "date 2024-");

    // Scope 1 without lists: neither set nor compared, the variant column only names the variants.
    ASSERT_EQ(UpdateInScope(&cursor, row, 1, -1, &count, nullptr, nullptr, nullptr, 0, nullptr), 0);
    const std::string sql = cursor.statements.back().sql;
    // The EXISTS text does contain artkavkeyi, but on the right of its equals sign, so this search
    // finds only an assignment or a key comparison.
    EXPECT_EQ(sql.find("artkavkeyi ="), std::string::npos);
    EXPECT_NE(sql.find("WHERE artkeyi = :1 AND  EXISTS"), std::string::npos) << sql;
    // One bind for artkeyi and 27 for the set columns. A column added to art changes this number.
    EXPECT_EQ(cursor.statements.back().binds.size(), 28u);
    EXPECT_EQ(cursor.statements.back().binds[0], "int 11");
}

TEST(ScopedUpdateTest, ScopeOneNeverBindsTheVariantTheStatementDoesNotName) {
    // Keys that list the variant column under scope 1: binding it would shift every later value.
    mgrtest::RecordingCursor cursor;
    artData row;
    row.artkeyi = 11;
    row.artkavkeyi = 4;
    row.artbezc = ZTWString(u"Tea");
    const ZTKeyArr set = Keys({7});
    const ZTKeyArr keys = Keys({0, 1});
    int32_t count = 0;
    ASSERT_EQ(UpdateInScope(&cursor, row, 1, 1, &count, &set, &keys, nullptr, 0, nullptr), 0);
    // Only artkeyi is bound ahead of the set columns, so artbezc moves from :3 to :2, and the bind
    // list must have two entries to match.
    EXPECT_EQ(cursor.statements.back().sql, "UPDATE art SET artbezc = :2  WHERE artkeyi = :1 AND " + kActive03);
    EXPECT_EQ(cursor.statements.back().binds, (std::vector<std::string>{"int 11", "text 'Tea'"}));
}

TEST(ScopedUpdateTest, FailuresOfEachStepAreReturnedAndTheCountStaysZero) {
    mgrtest::RecordingCursor cursor;
    mgrtest::Reply fails;
    fails.executeError = ZTErr::SQL_NOUNIQ;
    cursor.Queue(fails);
    // Starts at 5 so that the 0 checked after the failed execute must have been written by the
    // call.
    int32_t count = 5;
    const ZTKeyArr set = Keys({7});
    EXPECT_EQ(UpdateInScope(&cursor, artData(), 2, 1, &count, &set, nullptr, nullptr, 0, nullptr), ZTErr::SQL_NOUNIQ);
    EXPECT_EQ(count, 0);
    // Without a cursor the call reports a lost connection instead of dereferencing the null
    // pointer.
    EXPECT_EQ(UpdateInScope(nullptr, artData(), 2, 1, &count, &set, nullptr, nullptr, 0, nullptr), ZTErr::SQL_DISCON);
    const ZTKeyArr badColumn = Keys({99});
    EXPECT_NE(UpdateInScope(&cursor, artData(), 2, 1, &count, &badColumn, nullptr, nullptr, 0, nullptr), 0);
}

// The registry's variant scopes as start-up puts them behind the SQL classes.
TEST(ScopedUpdateTest, TheRegistryProvidesTheServicesTheSqlClassesUse) {
    ScopingSwitch config; // a registry was made
    testsupport::ScopedSlot slot(SqlVariantScopesSlot, RegistryVariantScopes);
    const SqlVariantScopes *scopes = GetSqlVariantScopes();
    ASSERT_NE(scopes, nullptr);
    int32_t scope = -1;
    const ZTKeyArr *columns = nullptr;
    const ScopeFields fields = Fields(3, {5});
    ASSERT_TRUE(scopes->ReadScope(fields, scope, columns));
    EXPECT_EQ(scope, 3);
    // The same address is expected, not an equal copy: the pointer leads into the scope entry and
    // is valid no longer than that entry lives.
    EXPECT_EQ(columns, &fields.GetColumns());
    EXPECT_FALSE(scopes->ReadScope(artData(), scope, columns));
    ZTString text;
    ASSERT_EQ(scopes->BuildScopedVariantSelect(text, 2, 2), 0);
    EXPECT_EQ(S(text), kScope2);
}

} // namespace variant_scopes_test
