// The field-type, field-assignment, field-definition and element-type classes: their statements
// and binds on the recording cursor, and the selections, the appending and partial lists and the
// checked insert on the stand-in database.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/atyData.h"
#include "datamodel/btyData.h"
#include "datamodel/etyData.h"
#include "datamodel/fazData.h"
#include "datamodel/fdfData.h"
#include "datamodel/ftyData.h"
#include "datamodel/ktyData.h"
#include "managers/sql/SimpleEtyMgr.h"
#include "managers/sql/SimpleFazMgr.h"
#include "managers/sql/SimpleFdfMgr.h"
#include "managers/sql/SimpleFtyMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace field_types_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using mgrtest::SortedFirstKeys;
using Strings = std::vector<std::string>;

// Checks four managers for field types, assignments, definitions and element types, first by the
// statements they send and then by the rows they return. The recording cursor covers texts, binds,
// refused inserts and failing fetches; the fixture below fills a small linked set of rows before
// each database test. Several tests deliberately reuse one result list across loads, because
// whether a load replaces or extends that list is part of what they verify. The expected keys
// therefore depend on the order of the calls inside a test.
TEST(FieldTypesTest, StatementTextsAndBinds) {
    const std::string fty = ColumnList(ftyData(), "fty");
    const std::string faz = ColumnList(fazData(), "faz");
    const std::string fdf = ColumnList(fdfData(), "fdf");
    const std::string ety = ColumnList(etyData(), "ety");
    ZTObjArr out;
    // A project type key of 0 drops the WHERE clause and the bind, so all field types are read.
    // For definitions the type picks the statement: 3 is limited to objects found in bty, while 7
    // has no such limit. LoadByKtyAndType with type 2 names :2 before :1 in its text, yet the
    // binds stay in number order, project type first. With type 3 it expects no statement at all.
    const std::vector<mgrtest::StatementCase> cases = {
        {"fty LoadByKty of a project type",
         [&](RecordingCursor &c) { return SimpleFtyMgr(&c, nullptr).LoadByKty(ktyKeyObj(4), out); },
         {"SELECT " + fty + " FROM fty WHERE ftyktykeyi = :1"},
         {{"int 4"}}},
        {"fty LoadByKty of none",
         [&](RecordingCursor &c) { return SimpleFtyMgr(&c, nullptr).LoadKeysByKty(ktyKeyObj(0), out); },
         {"SELECT " + fty + " FROM fty"},
         {Strings{}}},
        {"faz LoadByKty",
         [&](RecordingCursor &c) { return SimpleFazMgr(&c, nullptr).LoadByKty(ktyKeyObj(4), out); },
         {"SELECT " + faz + " FROM faz WHERE fazatykeyi IN ( SELECT atykeyi FROM aty WHERE atyktykeyi = :1 )"},
         {{"int 4"}}},
        {"faz LoadByFty",
         [&](RecordingCursor &c) { return SimpleFazMgr(&c, nullptr).LoadByFty(ftyKeyObj(6), out); },
         {"SELECT " + faz + " FROM faz WHERE fazftykeyi = :1"},
         {{"int 6"}}},
        {"faz LoadByAty",
         [&](RecordingCursor &c) { return SimpleFazMgr(&c, nullptr).LoadByAty(atyKeyObj(8), out); },
         {"SELECT " + faz + " FROM faz WHERE fazatykeyi = :1"},
         {{"int 8"}}},
        {"fdf LoadByType 3",
         [&](RecordingCursor &c) { return SimpleFdfMgr(&c, nullptr).LoadByType(3, out); },
         {"SELECT " + fdf + " FROM fdf WHERE fdfmtys = :1 AND fdfobjkeyi IN ( SELECT btykeyi FROM bty )"},
         {{"short 3"}}},
        {"fdf LoadByType 7",
         [&](RecordingCursor &c) { return SimpleFdfMgr(&c, nullptr).LoadByType(7, out); },
         {"SELECT " + fdf + " FROM fdf WHERE fdfmtys = :1"},
         {{"short 7"}}},
        {"fdf LoadByKtyAndType 0",
         [&](RecordingCursor &c) { return SimpleFdfMgr(&c, nullptr).LoadByKtyAndType(ktyKeyObj(4), 0, out); },
         {"SELECT " + fdf + " FROM fdf WHERE fdfobjkeyi = :1 AND fdfmtys = :2"},
         {{"int 4", "short 0"}}},
        {"fdf LoadByKtyAndType 2",
         [&](RecordingCursor &c) { return SimpleFdfMgr(&c, nullptr).LoadByKtyAndType(ktyKeyObj(4), 2, out); },
         {"SELECT " + fdf +
          " FROM fdf WHERE fdfmtys = :2 AND fdfobjkeyi IN ( SELECT etykeyi FROM ety WHERE etyktykeyi = :1 )"},
         {{"int 4", "short 2"}}},
        {"fdf LoadByKtyAndType 3 reads nothing",
         [&](RecordingCursor &c) { return SimpleFdfMgr(&c, nullptr).LoadByKtyAndType(ktyKeyObj(4), 3, out); },
         {},
         {}},
        {"fdf LoadByObjectAndType",
         [&](RecordingCursor &c) { return SimpleFdfMgr(&c, nullptr).LoadByObjectAndType(12, 1, out); },
         {"SELECT " + fdf + " FROM fdf WHERE fdfobjkeyi = :1 AND fdfmtys = :2"},
         {{"int 12", "short 1"}}},
        {"ety LoadKeysByKty",
         [&](RecordingCursor &c) { return SimpleEtyMgr(&c, nullptr).LoadKeysByKty(ktyKeyObj(4), out); },
         {"SELECT " + ety + " FROM ety WHERE etyktykeyi = :1"},
         {{"int 4"}}},
    };
    mgrtest::ExpectStatements(cases);
}

// The assignment insert checks the article type before the field type, both before the database.
TEST(FieldTypesTest, CheckedInsertsRefuseMissingParents) {
    // A key of 0 stands for a parent that is not given; rc is the error the insert must return.
    struct Case {
        int32_t aty, fty, rc;
    };
    // The first case lacks both parents and so shows which check comes first; the other two lack
    // one parent each.
    for (const Case c : {Case{0, 0, VESKNGERR_ATY_NOT_IN_DB}, Case{0, 5, VESKNGERR_ATY_NOT_IN_DB},
                         Case{3, 0, VESKNGERR_FTY_NOT_IN_DB}}) {
        // A new cursor for each case keeps the check for no statements tied to this insert alone.
        RecordingCursor cursor;
        fazData row;
        row.fazatykeyi = c.aty;
        row.fazftykeyi = c.fty;
        EXPECT_EQ(SimpleFazMgr(&cursor, nullptr).InsertChecked(row), c.rc) << c.aty << " " << c.fty;
        EXPECT_TRUE(cursor.statements.empty());
    }
    RecordingCursor cursor;
    // Default-built rows name no project type, which both keyed inserts refuse before they reach
    // the database.
    EXPECT_EQ(SimpleFtyMgr(&cursor, nullptr).InsertKeyed(ftyData()), VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_EQ(SimpleEtyMgr(&cursor, nullptr).InsertKeyed(etyData()), VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_TRUE(cursor.statements.empty());
}

// The faz lists keep the rows read before a failing fetch; the fdf list by type drops them.
TEST(FieldTypesTest, PartialListsAfterAFailedFetch) {
    const int32_t nFaz = fazData().ColumnCount();
    const int32_t nFdf = fdfData().ColumnCount();
    RecordingCursor cursor;
    Reply faz{{Row(size_t(nFaz), int64_t{1}), Row(size_t(nFaz), int64_t{2}), Row(size_t(nFaz), int64_t{3})}};
    // Counted from zero, fetch 2 is the third one, so the rows with 1 and 2 are already in the
    // list when it fails.
    faz.failAtFetch = 2;
    faz.fetchError = ZTErr::SQL_TRUNCATED;
    cursor.Queue(faz);
    ZTObjArr rows;
    EXPECT_EQ(SimpleFazMgr(&cursor, nullptr).LoadByFty(ftyKeyObj(1), rows), ZTErr::SQL_TRUNCATED);
    EXPECT_EQ(rows.GetCount(), 2);

    Reply fdf{{Row(size_t(nFdf), int64_t{1}), Row(size_t(nFdf), int64_t{2})}};
    fdf.failAtFetch = 1;
    fdf.fetchError = ZTErr::SQL_TRUNCATED;
    cursor.Queue(fdf);
    // The list still holds the two faz rows; a count of 0 afterwards means that both they and the
    // one fdf row read are gone.
    EXPECT_EQ(SimpleFdfMgr(&cursor, nullptr).LoadByType(1, rows), ZTErr::SQL_TRUNCATED);
    EXPECT_EQ(rows.GetCount(), 0);
}

class FieldTypesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void SetUp() override {
        SqlClassesDatabase::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the rows would be put into a database that may not be ready.
        if (HasFatalFailure())
            return;
        // Project types 1 and 2; article type 10 of type 1; field types 20, 21 of type 1 and 22
        // of type 2; element type 30 of type 1; image type 40.
        for (int32_t key : {1, 2}) {
            ktyData kty;
            kty.ktykeyi = key;
            Put(kty);
        }
        atyData aty;
        aty.atykeyi = 10;
        aty.atyktykeyi = 1;
        Put(aty);
        for (auto [key, type] : {std::pair{20, 1}, std::pair{21, 1}, std::pair{22, 2}}) {
            ftyData fty;
            fty.ftykeyi = key;
            fty.ftyktykeyi = type;
            Put(fty);
        }
        etyData ety;
        ety.etykeyi = 30;
        ety.etyktykeyi = 1;
        Put(ety);
        btyData bty;
        bty.btykeyi = 40;
        Put(bty);
        // Article type 11 has no aty row: the pair (11, 21) is found by field type but not through
        // a project type.
        for (auto [aty, fty] : {std::pair{10, 20}, std::pair{10, 21}, std::pair{11, 21}}) {
            fazData faz;
            faz.fazatykeyi = aty;
            faz.fazftykeyi = fty;
            Put(faz);
        }
        // The second argument tells which table the object key belongs to: 0 kty, 1 aty, 2 ety, 3
        // bty, 4 fty. Type 7 is selected without looking at another table, so object 99 needs no
        // row elsewhere.
        Definition(1, 0, u"k");
        Definition(10, 1, u"a");
        Definition(30, 2, u"e");
        Definition(40, 3, u"b");
        Definition(41, 3, u"gone"); // its image type does not exist
        Definition(20, 4, u"f");
        Definition(99, 7, u"x");
    }
    void Definition(int32_t object, int16_t type, const char16_t *field) {
        fdfData fdf;
        fdf.fdfobjkeyi = object;
        fdf.fdfmtys = type;
        fdf.fdffldc = field;
        Put(fdf);
    }
};

TEST_F(FieldTypesDatabaseTest, FieldTypesByProjectType) {
    ZTObjArr rows;
    ASSERT_EQ(SimpleFtyMgr(cursor.get(), nullptr).LoadByKty(ktyKeyObj(1), rows), 0);
    EXPECT_EQ(SortedFirstKeys(rows), (std::vector<int32_t>{20, 21}));
    // Key 0 selects every field type. Three keys instead of five show that the load replaced the
    // two rows already in the list.
    ASSERT_EQ(SimpleFtyMgr(cursor.get(), nullptr).LoadByKty(ktyKeyObj(0), rows), 0);
    EXPECT_EQ(SortedFirstKeys(rows), (std::vector<int32_t>{20, 21, 22}));
    ZTObjArr keys;
    ASSERT_EQ(SimpleFtyMgr(cursor.get(), nullptr).LoadKeysByKty(ktyKeyObj(2), keys), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    // The statement selects all columns, but this load must hand out key objects and not full
    // rows.
    EXPECT_EQ(keys.GetAt(0)->GetClassId(), ftyKeyObj::kClassId);
    EXPECT_EQ(SortedFirstKeys(keys), (std::vector<int32_t>{22}));

    ftyData row;
    // The value 77 is planted so that the 0 after the load proves a miss resets the row, although
    // the return code is 0.
    row.ftykeyi = 77;
    EXPECT_EQ(SimpleFtyMgr(cursor.get(), nullptr).LoadByKey(ftyKeyObj(5), row), 0);
    EXPECT_EQ(row.ftykeyi, 0);
    etyData type;
    type.etykeyi = 77;
    EXPECT_EQ(SimpleEtyMgr(cursor.get(), nullptr).LoadByKey(etyKeyObj(5), type), 0);
    EXPECT_EQ(type.etykeyi, 0);
    ASSERT_EQ(SimpleEtyMgr(cursor.get(), nullptr).LoadByKty(ktyKeyObj(1), rows), 0);
    EXPECT_EQ(SortedFirstKeys(rows), (std::vector<int32_t>{30}));
}

TEST_F(FieldTypesDatabaseTest, AssignmentsByProjectTypeFieldTypeAndArticleType) {
    ZTObjArr rows;
    // Each of the three loads returns two rows, but different pairs: (10, 20) and (10, 21) here
    // and by article type, (10, 21) and (11, 21) by field type 21.
    ASSERT_EQ(SimpleFazMgr(cursor.get(), nullptr).LoadByKty(ktyKeyObj(1), rows), 0);
    EXPECT_EQ(rows.GetCount(), 2); // article type 11 has no row in aty
    ASSERT_EQ(SimpleFazMgr(cursor.get(), nullptr).LoadByFty(ftyKeyObj(21), rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    ASSERT_EQ(SimpleFazMgr(cursor.get(), nullptr).LoadByAty(atyKeyObj(10), rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);

    fazData row;
    row.fazatykeyi = 10;
    row.fazftykeyi = 22;
    ZTObjHashTable cache;
    // Both parent keys are set, so the insert goes through: two stored rows of article type 10
    // become three, and the new row can be found in the cache under its key.
    ASSERT_EQ(SimpleFazMgr(cursor.get(), &cache).InsertChecked(row), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faz WHERE fazatykeyi = 10"), 3);
    EXPECT_NE(cache.Find(fazKeyObj(10, 22)), nullptr);
}

TEST_F(FieldTypesDatabaseTest, DefinitionsOfLiveObjectsAndAppendingLists) {
    ZTObjArr rows;
    // Definition 41 is of type 3 too, but falls out because bty has only key 40.
    ASSERT_EQ(SimpleFdfMgr(cursor.get(), nullptr).LoadByType(3, rows), 0);
    EXPECT_EQ(SortedFirstKeys(rows), (std::vector<int32_t>{40}));
    // LoadByType replaces the list, so 40 is gone and 99 alone remains for the steps below.
    ASSERT_EQ(SimpleFdfMgr(cursor.get(), nullptr).LoadByType(7, rows), 0);
    EXPECT_EQ(SortedFirstKeys(rows), (std::vector<int32_t>{99}));

    // Type 3 has no form over a project type: nothing is read and nothing is removed.
    ASSERT_EQ(SimpleFdfMgr(cursor.get(), nullptr).LoadByKtyAndType(ktyKeyObj(1), 3, rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);
    // LoadByKtyAndType appends: 99 stays, type 1 adds the definition of article type 10 and type 4
    // that of field type 20. Field type 21 also belongs to project type 1 but has no definition.
    ASSERT_EQ(SimpleFdfMgr(cursor.get(), nullptr).LoadByKtyAndType(ktyKeyObj(1), 1, rows), 0);
    ASSERT_EQ(SimpleFdfMgr(cursor.get(), nullptr).LoadByKtyAndType(ktyKeyObj(1), 4, rows), 0);
    EXPECT_EQ(SortedFirstKeys(rows), (std::vector<int32_t>{10, 20, 99}));
}

} // namespace field_types_test
