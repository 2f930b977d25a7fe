// The cluster, working-plan, job-setting-entry, article-type and article-reference classes on the
// recording cursor: statement texts and binds (optional conditions, the order-number update in one
// variant or all, list chunks), the counts that are their own result, the guards and checks that
// read nothing, and failures in the middle of a load.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/abpData.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/atyData.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "datamodel/crcData.h"
#include "datamodel/crmData.h"
#include "datamodel/jseData.h"
#include "datamodel/ktyData.h"
#include "managers/sql/SimpleAbpMgr.h"
#include "managers/sql/SimpleAezMgr.h"
#include "managers/sql/SimpleAtyMgr.h"
#include "managers/sql/SimpleCluMgr.h"
#include "managers/sql/SimpleCrcMgr.h"
#include "managers/sql/SimpleCrmMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/CacheCount.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace clusters_and_plans_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

// Wraps plain keys as project type key objects, which is the form LoadKeysForKtys expects in its
// array.
ZTObjArr ProjectTypes(const std::vector<int32_t> &keys) {
    ZTObjArr out;
    for (int32_t key : keys)
        out.Add(ktyKeyObj(key));
    return out;
}

// "( first, ..., last )" as the IN lists are written.
std::string InList(int32_t first, int32_t last) {
    std::string text = "( ";
    // The separator goes before each key but the first, so a list of one key comes out as "( 1001
    // )" without a comma.
    for (int32_t key = first; key <= last; ++key)
        text += (key > first ? ", " : "") + std::to_string(key);
    return text + " )";
}

// One row as the plan statements deliver it. The values are taken by position, so a change to the
// columns of abpData has to be followed here. The last value, 140, equals the type that
// LoadKeysForKtys binds.
Row Plan(int64_t key) {
    return Row{key, int64_t(0), int64_t(1), std::string("p"), int64_t(0), int64_t(0), int64_t(140)};
}

TEST(ClustersAndPlansTest, StatementTextsAndBinds) {
    const std::string clt = ColumnList(cltData(), "clt");
    const std::string abp = ColumnList(abpData(), "abp");
    const std::string crc = ColumnList(crcData(), "crc");
    const std::string crm = ColumnList(crmData(), "crm");
    const std::string aez = ColumnList(aezData(), "aez");
    // The table is read with two forms of its column list: LoadByArt expects the one built with
    // the table name, LoadByElements this plain one.
    const std::string aezPlain = ColumnList(aezData());
    // Both LoadKeysForKtys cases start with this text. The type condition stands in parentheses
    // because a further AND part may follow it.
    const std::string planHead = "SELECT " + abp + " FROM abp WHERE (abptyps = :1 OR abptyps = 0 OR abptyps IS NULL)";
    ZTObjArr out;
    ZTKeyArr elements;
    // One key more than fits into a statement: the second statement then has just the key 1001 and
    // repeats the variant as its bind.
    for (int32_t key = 1; key <= 1001; ++key)
        elements.Add(key);
    // Texts must match to the character, and binds are listed by placeholder number, not by
    // position in the text. In SetOrderNumber the order number is :3, so it is third among the
    // binds although the SET part comes first.
    const std::vector<mgrtest::StatementCase> cases = {
        {"clt CountByKty of one project type",
         [](RecordingCursor &c) { return SimpleCluMgr(&c, nullptr).CountByKty(ktyKeyObj(4)); },
         {"SELECT COUNT(*) FROM clt WHERE cltktykeyi = :1"},
         {{"int 4"}}},
        {"clt CountByKty of all project types",
         [](RecordingCursor &c) { return SimpleCluMgr(&c, nullptr).CountByKty(ktyKeyObj(0)); },
         {"SELECT COUNT(*) FROM clt"},
         {{}}},
        // A user name with a quote goes as a bound value; the statement stays as it is.
        {"clt SeesAllClusters",
         [](RecordingCursor &c) {
             // The flag is needed only to make the call; its values are checked in
             // CountsAndTheUnrestrictedUser.
             int32_t flag = 0;
             return SimpleCluMgr(&c, nullptr).SeesAllClusters(ZTWString(u"O'Hara"), flag);
         },
         {"SELECT COUNT(*) FROM clt", "SELECT COUNT(*) FROM bcz WHERE bczbnunamc = :1"},
         {{}, {"text 'O'Hara'"}}},
        {"clt LoadAll",
         [&](RecordingCursor &c) { return SimpleCluMgr(&c, nullptr).LoadAll(out); },
         {"SELECT " + clt + " FROM clt"},
         {{}}},
        {"crc LoadKeysByJse",
         [&](RecordingCursor &c) { return SimpleCrcMgr(&c, nullptr).LoadKeysByJse(jseKeyObj(8), out); },
         {"SELECT " + crc + " FROM crc WHERE crckeyi IN ( SELECT jczcrckeyi FROM jcz WHERE jczjsekeyi = :1 )"},
         {{"int 8"}}},
        {"crc LoadAllJcz",
         [&](RecordingCursor &c) { return SimpleCrcMgr(&c, nullptr).LoadAllJcz(out); },
         {"SELECT jcz.jczjsekeyi, jcz.jczcrckeyi FROM jcz"},
         {{}}},
        {"crm LoadByCrc",
         [&](RecordingCursor &c) { return SimpleCrmMgr(&c, nullptr).LoadByCrc(crcKeyObj(3), out); },
         {"SELECT " + crm + " FROM crm WHERE crmkeyi IN ( SELECT cmzcrmkeyi FROM cmz WHERE cmzcrckeyi = :1 )"},
         {{"int 3"}}},
        {"aez LoadByArt",
         [&](RecordingCursor &c) { return SimpleAezMgr(&c, nullptr).LoadByArt(artKeyObj(6, 2), out); },
         {"SELECT " + aez + " FROM aez WHERE aezartkeyi = :1 AND aezkavkeyi = :2"},
         {{"int 6", "int 2"}}},
        {"aez LoadByElements in one variant, 1001 keys in two statements",
         [&](RecordingCursor &c) { return SimpleAezMgr(&c, nullptr).LoadByElements(elements, 5, out); },
         {"SELECT /*+ INDEX(aez PK_AEZ) */ " + aezPlain + " FROM aez WHERE aezprokeyi IN " + InList(1, 1000) +
              " AND aezkavkeyi = :1",
          "SELECT /*+ INDEX(aez PK_AEZ) */ " + aezPlain + " FROM aez WHERE aezprokeyi IN ( 1001 ) AND aezkavkeyi = :1"},
         {{"int 5"}, {"int 5"}}},
        {"aez LoadByElements in every variant",
         [&](RecordingCursor &c) {
             ZTKeyArr two;
             two.Add(7);
             two.Add(9);
             // Variant 0 means all variants: the condition on the variant disappears together with
             // its bind.
             return SimpleAezMgr(&c, nullptr).LoadByElements(two, 0, out);
         },
         {"SELECT /*+ INDEX(aez PK_AEZ) */ " + aezPlain + " FROM aez WHERE aezprokeyi IN ( 7, 9 )"},
         {{}}},
        {"aez SetOrderNumber in one variant",
         [](RecordingCursor &c) { return SimpleAezMgr(&c, nullptr).SetOrderNumber(7, 6, 2, 4); },
         {"UPDATE aez SET aeznums = :3 WHERE aezprokeyi = :1 AND aezartkeyi = :2 AND aezkavkeyi = :4"},
         {{"int 7", "int 6", "short 4", "int 2"}}},
        {"aez SetOrderNumber in every variant",
         [](RecordingCursor &c) { return SimpleAezMgr(&c, nullptr).SetOrderNumber(7, 6, 0, 4); },
         {"UPDATE /*+ INDEX(aez PK_AEZ) */ aez SET aeznums = :3 WHERE aezprokeyi = :1 AND aezartkeyi = :2"},
         {{"int 7", "int 6", "short 4"}}},
        {"abp LoadByKty",
         [&](RecordingCursor &c) { return SimpleAbpMgr(&c, nullptr).LoadByKty(ktyKeyObj(4), out); },
         {"SELECT " + abp + " FROM abp WHERE abpktykeyi = :1 OR abpktykeyi = 0 OR abpktykeyi IS NULL"},
         {{"int 4"}}},
        {"abp LoadKeysForKtys without project types",
         [&](RecordingCursor &c) { return SimpleAbpMgr(&c, nullptr).LoadKeysForKtys(ZTObjArr(), out); },
         {planHead},
         {{"short 140"}}},
        {"abp LoadKeysForKtys of two project types",
         [&](RecordingCursor &c) {
             // The project types are written as "(4,9)" without blanks, unlike the "( 7, 9 )" of
             // the element lists.
             return SimpleAbpMgr(&c, nullptr).LoadKeysForKtys(ProjectTypes({4, 9}), out);
         },
         {planHead + " AND (abpktykeyi IN (4,9) OR abpktykeyi = 0 OR abpktykeyi IS NULL)"},
         {{"short 140"}}},
    };
    mgrtest::ExpectStatements(cases);
}

// The counts are the operation's result; a failing count is 0. The flag of SeesAllClusters
// compares the user's assignments with all clusters.
TEST(ClustersAndPlansTest, CountsAndTheUnrestrictedUser) {
    RecordingCursor counted;
    // The single value of the fetched row becomes the return value of CountByKty.
    counted.Queue(Reply{{Row{int64_t(3)}}});
    EXPECT_EQ(SimpleCluMgr(&counted, nullptr).CountByKty(ktyKeyObj(4)), 3);
    RecordingCursor failing;
    // The statement fails with this code, but CountByKty has no way to report it: the caller sees
    // 0, the same as for a project type without clusters.
    failing.Queue(Reply{{}, 0, 0x70002});
    EXPECT_EQ(SimpleCluMgr(&failing, nullptr).CountByKty(ktyKeyObj(4)), 0);
    // Without a cursor the count is 0 as well.
    EXPECT_EQ(SimpleCluMgr(nullptr, nullptr).CountByKty(ktyKeyObj(4)), 0);

    struct Case {
        int64_t clusters, assigned;
        int32_t flag;
    };
    // With three clusters, a user assigned to none or to all three is unrestricted; with two of
    // three the flag is 0. Having no assignment thus means seeing everything, not nothing.
    for (const Case &c : {Case{3, 0, 1}, Case{3, 3, 1}, Case{3, 2, 0}}) {
        SCOPED_TRACE(c.assigned);
        RecordingCursor cursor;
        // The order of the replies matters: the count of all clusters is asked for first, then the
        // count of the user's assignments.
        cursor.Queue(Reply{{Row{c.clusters}}});
        cursor.Queue(Reply{{Row{c.assigned}}});
        // A start value that is neither 0 nor 1 shows that the method really sets the flag.
        int32_t flag = -5;
        EXPECT_EQ(SimpleCluMgr(&cursor, nullptr).SeesAllClusters(ZTWString(u"anna"), flag), 0);
        EXPECT_EQ(flag, c.flag);
    }
    RecordingCursor broken;
    broken.Queue(Reply{{}, 0, 0x70002});
    // The flag starts at 1 so that the 0 below proves it is cleared: a user does not pass for
    // unrestricted because a count failed.
    int32_t flag = 1;
    EXPECT_EQ(SimpleCluMgr(&broken, nullptr).SeesAllClusters(ZTWString(u"anna"), flag), 0x70002);
    EXPECT_EQ(flag, 0);
    // After the first count fails, the second is not sent.
    EXPECT_EQ(broken.statements.size(), 1u);
}

// The user's clusters of a project type; with none, every cluster of the project type.
TEST(ClustersAndPlansTest, UsersClustersFallBackToAllOfTheProjectType) {
    const bnuKeyObj user(ZTWString(u"anna"));
    const std::string clt = ColumnList(cltData(), "clt");
    RecordingCursor assigned;
    // Each row begins with the cluster key and the project type; the values follow the order of
    // the column list.
    assigned.Queue(Reply{{Row{int64_t(3), int64_t(4), int64_t(0), int64_t(0), std::string("N")},
                          Row{int64_t(5), int64_t(4), int64_t(0), int64_t(0), std::string("S")}}});
    ZTObjArr keys;
    ASSERT_EQ(SimpleCluMgr(&assigned, nullptr).LoadKeysByKtyForUser(ktyKeyObj(4), user, keys), 0);
    EXPECT_EQ(mgrtest::SortedFirstKeys(keys), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(
        assigned.Texts(),
        Strings{"SELECT " + clt + " FROM clt, bcz WHERE cltktykeyi = :1 AND bczcltkeyi = cltkeyi AND bczbnunamc = :2"});
    EXPECT_EQ(assigned.statements[0].binds, (Strings{"int 4", "text 'anna'"}));

    RecordingCursor none;
    // The empty first reply means that the user has no cluster in this project type. That triggers
    // the second statement, which binds the project type and no longer the user.
    none.Queue(Reply{});
    none.Queue(Reply{{Row{int64_t(7), int64_t(4), int64_t(0), int64_t(0), std::string("X")}}});
    ASSERT_EQ(SimpleCluMgr(&none, nullptr).LoadKeysByKtyForUser(ktyKeyObj(4), user, keys), 0);
    // The array still held 3 and 5 from the load above, so the result {7} shows that the load
    // replaces the content.
    EXPECT_EQ(mgrtest::SortedFirstKeys(keys), (std::vector<int32_t>{7}));
    ASSERT_EQ(none.statements.size(), 2u);
    EXPECT_EQ(none.statements[1].binds, (Strings{"int 4"}));

    RecordingCursor failing;
    // Row 3 is delivered and the fetch of row 5 fails. The error is returned and the array is
    // empty, so no partial list of clusters reaches the caller.
    failing.Queue(Reply{{Row{int64_t(3), int64_t(4), int64_t(0), int64_t(0), std::string("N")},
                         Row{int64_t(5), int64_t(4), int64_t(0), int64_t(0), std::string("S")}},
                        0,
                        0,
                        1,
                        0x70002});
    EXPECT_EQ(SimpleCluMgr(&failing, nullptr).LoadKeysByKtyForUser(ktyKeyObj(4), user, keys), 0x70002);
    EXPECT_EQ(keys.GetCount(), 0);
}

// The plans of the project types are appended to what the array holds; a failure empties it.
TEST(ClustersAndPlansTest, PlanKeysAppendAndAFailureEmpties) {
    ZTObjArr keys;
    // This entry stands for what an earlier load left behind; it has to survive next to plans 5
    // and 6.
    keys.Add(abpKeyObj(1));
    RecordingCursor ok;
    ok.Queue(Reply{{Plan(5), Plan(6)}});
    ASSERT_EQ(SimpleAbpMgr(&ok, nullptr).LoadKeysForKtys(ProjectTypes({4}), keys), 0);
    EXPECT_EQ(mgrtest::SortedFirstKeys(keys), (std::vector<int32_t>{1, 5, 6}));

    RecordingCursor failing;
    // The array holds 1, 5 and 6 when this load fails on its second row. All of them are dropped,
    // so a caller that gathers plans over several calls loses the earlier ones too.
    failing.Queue(Reply{{Plan(5), Plan(6)}, 0, 0, 1, 0x70002});
    EXPECT_EQ(SimpleAbpMgr(&failing, nullptr).LoadKeysForKtys(ProjectTypes({4}), keys), 0x70002);
    EXPECT_EQ(keys.GetCount(), 0);

    keys.Add(abpKeyObj(1));
    // Without a cursor the call returns 0 and still empties the array, so success alone does not
    // mean that the old entries were kept.
    EXPECT_EQ(SimpleAbpMgr(nullptr, nullptr).LoadKeysForKtys(ProjectTypes({4}), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

// The reference checks of the insert answer before any statement, the element first; LoadByArt
// keeps what it read before a failing fetch.
TEST(ClustersAndPlansTest, ReferenceChecksAndPartialArticleLoads) {
    struct Case {
        int32_t element, variant, article, rc;
    };
    // With nothing set, the element is reported. The second case has an element but no variant and
    // gets the same error, because an element is identified by both. The article comes last.
    for (const Case &c : {Case{0, 0, 0, VESKNGERR_PRO_NOT_IN_DB}, Case{7, 0, 6, VESKNGERR_PRO_NOT_IN_DB},
                          Case{7, 2, 0, VESKNGERR_ART_NOT_IN_DB}}) {
        RecordingCursor cursor;
        aezData row;
        row.aezprokeyi = c.element;
        row.aezkavkeyi = c.variant;
        row.aezartkeyi = c.article;
        EXPECT_EQ(SimpleAezMgr(&cursor, nullptr).InsertChecked(row), c.rc);
        EXPECT_TRUE(cursor.statements.empty());
    }
    atyData type;
    // A key alone is not enough: without a project type the insert is refused before any
    // statement.
    type.atykeyi = 3;
    RecordingCursor untyped;
    EXPECT_EQ(SimpleAtyMgr(&untyped, nullptr).InsertKeyed(type), VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_TRUE(untyped.statements.empty());

    // The values stand in column order: element 7, variant 2, article 6. The last one is a
    // monostate, which holds no value.
    const Row reference{int64_t(7),      int64_t(2),      int64_t(6),      int64_t(0),      int64_t(1),
                        std::string(""), std::string(""), std::string(""), std::monostate()};
    RecordingCursor failing;
    failing.Queue(Reply{{reference, reference}, 0, 0, 1, 0x70002});
    ZTObjArr rows;
    EXPECT_EQ(SimpleAezMgr(&failing, nullptr).LoadByArt(artKeyObj(6, 2), rows), 0x70002);
    // One of the two rows stays in the array, unlike in the cluster and plan loads, which empty
    // theirs. A caller has to look at the return code before it takes the rows as complete.
    EXPECT_EQ(rows.GetCount(), 1);
}

// The job-setting links and the article references never enter the object cache, so a reference
// is read from the database every time; the crc rows are merged.
TEST(ClustersAndPlansTest, RowsThatStayOutOfTheCache) {
    ZTObjHashTable cache;
    RecordingCursor cursor;
    // Two links of job setting 1, to entries 2 and 3; the reply after it delivers those two
    // entries for LoadAll.
    cursor.Queue(Reply{{Row{int64_t(1), int64_t(2)}, Row{int64_t(1), int64_t(3)}}});
    cursor.Queue(Reply{{Row{int64_t(2), int64_t(4), std::string("a")}, Row{int64_t(3), int64_t(4), std::string("b")}}});
    ZTObjArr rows;
    ASSERT_EQ(SimpleCrcMgr(&cursor, &cache).LoadAllJcz(rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(mgrtest::CachedRowsOf(&cache, "jcz"), 0);
    ASSERT_EQ(SimpleCrcMgr(&cursor, &cache).LoadAll(rows), 0);
    // The same cache takes both crc rows, so the 0 for the links above comes from how they are
    // loaded and not from a cache that stores nothing.
    EXPECT_EQ(mgrtest::CachedRowsOf(&cache, "crc"), 2);

    const Row reference{int64_t(7),      int64_t(2),      int64_t(6),      int64_t(0),      int64_t(1),
                        std::string(""), std::string(""), std::string(""), std::monostate()};
    for (int32_t read = 1; read <= 2; ++read) {
        // A reply is queued for each round because each read is expected to send its own
        // statement.
        cursor.Queue(Reply{{reference}});
        aezData row;
        ASSERT_EQ(SimpleAezMgr(&cursor, &cache).LoadByKey(aezKeyObj(7, 2, 6), row), 0);
        EXPECT_EQ(row.aeznums, 1);
    }
    // Four statements: the links, the entries and two reads of the same reference. An answer from
    // the cache would have left three.
    EXPECT_EQ(cursor.statements.size(), 4u);
    EXPECT_EQ(mgrtest::CachedRowsOf(&cache, "aez"), 0);
}

} // namespace clusters_and_plans_test
