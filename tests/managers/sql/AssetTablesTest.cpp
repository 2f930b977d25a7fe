// The classes of the small asset tables on the recording cursor: statement texts and binds,
// the cache-first answer of the keyword assignments, and the copy of metadata as one unit.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/bkzData.h"
#include "datamodel/bldData.h"
#include "datamodel/btyData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "datamodel/mmdData.h"
#include "datamodel/sbzData.h"
#include "datamodel/slwData.h"
#include "datamodel/stbData.h"
#include "managers/sql/SimpleBkzMgr.h"
#include "managers/sql/SimpleBtyMgr.h"
#include "managers/sql/SimpleMmdMgr.h"
#include "managers/sql/SimpleSbzMgr.h"
#include "managers/sql/SimpleSlwMgr.h"
#include "managers/sql/SimpleStbMgr.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace asset_tables_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

// Runs the managers against a cursor that records each statement with its binds and the
// transaction events, and that plays back prepared replies, so no database is involved. Replies
// are either queued for the next query or tied to a statement text. The first test compares a
// table of calls with their expected SQL; the others check what happens to the caller's key list,
// when the cache answers instead of the database, and how the metadata copy begins and ends its
// transaction.
TEST(AssetTablesTest, StatementTextsAndBinds) {
    using Case = mgrtest::StatementCase;
    // The column lists are derived from the data classes, while the conditions are written out, so
    // the cases pin down the WHERE parts.
    const std::string stb = ColumnList(stbData(), "stb");
    const std::string slw = ColumnList(slwData(), "slw");
    const std::string sbz = ColumnList(sbzData(), "sbz");
    const std::string bty = ColumnList(btyData(), "bty");
    const std::string bkz = ColumnList(bkzData(), "bkz");
    // Rows with language 0 or NULL match whichever language is asked for. The parentheses matter
    // because a type condition follows with AND; without them it would bind to the last OR branch
    // only.
    const std::string languages = " ( slwlankeyi = :1 OR slwlankeyi = 0 OR slwlankeyi is null )";
    // One list serves all the cases that load rows or keys, since they compare statements and
    // binds, not results.
    ZTObjArr out;
    ZTKeyArr ints;
    const std::vector<Case> cases = {
        {"stb LoadAll",
         [&](RecordingCursor &c) { return SimpleStbMgr(&c, nullptr).LoadAll(out); },
         {"SELECT " + stb + " FROM stb ORDER BY stbnumi"},
         {Strings{}}},
        {"slw LoadByTypeAndLanguage of a type",
         [&](RecordingCursor &c) {
             // The catalogue type 9 appears in neither the text nor the binds: keywords are chosen
             // by language and asset type alone. The language is bound first, hence int 2 before
             // int 3.
             return SimpleSlwMgr(&c, nullptr).LoadByTypeAndLanguage(ktyKeyObj(9), btyKeyObj(3), lanKeyObj(2), out);
         },
         {"SELECT " + slw + " FROM slw WHERE" + languages + " AND slwbtykeyi = :2"},
         {{"int 2", "int 3"}}},
        {"slw LoadKeysByTypeAndLanguage of every type",
         [&](RecordingCursor &c) {
             // Type 0 is not bound as a value; it switches to a fixed condition that also takes
             // NULL, so only the language remains as a bind.
             return SimpleSlwMgr(&c, nullptr).LoadKeysByTypeAndLanguage(ktyKeyObj(9), btyKeyObj(0), lanKeyObj(2),
                                                                        out);
         },
         {"SELECT " + slw + " FROM slw WHERE" + languages + " AND (slwbtykeyi = 0 OR slwbtykeyi is null)"},
         {{"int 2"}}},
        {"slw LoadWordKeys of a type",
         [&](RecordingCursor &c) { return SimpleSlwMgr(&c, nullptr).LoadWordKeys(3, ints); },
         {"SELECT DISTINCT slwkeyi FROM slw WHERE slwbtykeyi = :1"},
         {{"int 3"}}},
        {"slw LoadWordKeys of every type",
         [&](RecordingCursor &c) { return SimpleSlwMgr(&c, nullptr).LoadWordKeys(0, ints); },
         {"SELECT DISTINCT slwkeyi FROM slw WHERE slwbtykeyi = 0 OR slwbtykeyi is null"},
         {Strings{}}},
        {"sbz LoadKeysByAssets",
         [&](RecordingCursor &c) {
             // The asset keys are written into the IN list as numbers, so the statement text
             // changes with the keys and there are no binds.
             ZTKeyArr assets;
             assets.Add(11);
             assets.Add(12);
             return SimpleSbzMgr(&c, nullptr).LoadKeysByAssets(assets, out);
         },
         {"SELECT " + sbz + " FROM sbz WHERE sbzbldkeyi IN ( 11, 12 )"},
         {Strings{}}},
        {"sbz LoadKeysOfAsset without cache",
         [&](RecordingCursor &c) { return SimpleSbzMgr(&c, nullptr).LoadKeysOfAsset(bldKeyObj(11), out); },
         {"SELECT " + sbz + " FROM sbz WHERE sbzbldkeyi = :1"},
         {{"int 11"}}},
        {"bty LoadAll",
         [&](RecordingCursor &c) { return SimpleBtyMgr(&c, nullptr).LoadAll(out); },
         {"SELECT " + bty + " FROM bty"},
         {Strings{}}},
        {"bkz LoadKeysOfCatalogType",
         [&](RecordingCursor &c) { return SimpleBkzMgr(&c, nullptr).LoadKeysOfCatalogType(ktyKeyObj(9), out); },
         {"SELECT " + bkz + " FROM bkz WHERE bkzktykeyi = :1"},
         {{"int 9"}}},
        {"bkz LoadKeysOfCatalogType 0",
         [&](RecordingCursor &c) { return SimpleBkzMgr(&c, nullptr).LoadKeysOfCatalogType(ktyKeyObj(0), out); },
         {"SELECT btykeyi, 0 FROM bty WHERE NOT EXISTS (SELECT 1 FROM bkz WHERE bkzbtykeyi = btykeyi)"},
         {Strings{}}},
        {"bkz LoadKeysOfAssetType",
         [&](RecordingCursor &c) { return SimpleBkzMgr(&c, nullptr).LoadKeysOfAssetType(btyKeyObj(3), out); },
         {"SELECT " + bkz + " FROM bkz WHERE bkzbtykeyi = :1"},
         {{"int 3"}}},
        {"bkz LoadKeysForUser",
         [&](RecordingCursor &c) { return SimpleBkzMgr(&c, nullptr).LoadKeysForUser(ZTWString(u"ann"), out); },
         {"SELECT " + bkz +
          " FROM bkz WHERE bkzktykeyi IN ( SELECT obzobjkeyi FROM obz WHERE obztyps = 0 AND obzvarkeyi = 0 AND ( "
          "obzbnunamc = :1 OR EXISTS ( SELECT 1 FROM baz WHERE bazbnunamc = :1 AND bazagrkeyi = obz.obzagrkeyi ) ) )"},
         {{"text 'ann'"}}},
    };
    mgrtest::ExpectStatements(cases);
}

// Key loaders that add to the caller's array keep what it held, and empty it when the query
// fails part-way.
TEST(AssetTablesTest, KeyLoadersAppendAndEmptyOnError) {
    // The values follow the column order of bkz: asset type 3, then catalogue type 9.
    const Row pair = {int64_t{3}, int64_t{9}};
    ZTObjArr keys;
    // An entry that is already there, to tell appending from replacing; the loaded key must land
    // at index 1.
    keys.Add(bkzKeyObj(1, 1));
    {
        RecordingCursor cursor;
        cursor.Queue(Reply{{pair}});
        ASSERT_EQ(SimpleBkzMgr(&cursor, nullptr).LoadKeysOfAssetType(btyKeyObj(3), keys), 0);
        ASSERT_EQ(keys.GetCount(), 2);
        EXPECT_EQ(static_cast<bkzKeyObj *>(keys.GetAt(1))->bkzktykeyi, 9);
    }
    {
        RecordingCursor cursor;
        Reply failing{{pair, pair}};
        // Lets the query start and then fail while rows are being read, which is a different path
        // from a failing execute.
        failing.failAtFetch = 1;
        failing.fetchError = ZTErr::SQL_SYNTAX;
        cursor.Queue(failing);
        EXPECT_EQ(SimpleBkzMgr(&cursor, nullptr).LoadKeysOfCatalogType(ktyKeyObj(9), keys), ZTErr::SQL_SYNTAX);
        // The list came in with the two keys left by the block above, so 0 means the error drops
        // the caller's earlier entries too, not just the rows of this query.
        EXPECT_EQ(keys.GetCount(), 0);
    }
}

// Once any assignment row of an asset is cached the database is not asked; a cached row without
// a word gives no key, and duplicates among the cached rows give one key.
TEST(AssetTablesTest, KeywordsOfAnAssetComeFromTheCacheFirst) {
    ZTObjHashTable cache;
    RecordingCursor cursor;
    SimpleSbzMgr mgr(&cursor, &cache);
    // Has an asset but no keyword. It stands for an asset known to have none, which is enough for
    // the cache to answer.
    sbzData noWord;
    noWord.sbzbldkeyi = 11;
    ASSERT_EQ(mgr.CacheAdd(noWord), 0);
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadKeysOfAsset(bldKeyObj(11), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_TRUE(cursor.statements.empty());

    // Two rows for asset 12 with the keywords 5 and 6. Asset 11 being cached does not help here,
    // because the cache is asked per asset, so one statement has to run.
    cursor.Queue(Reply{{Row{int64_t{12}, int64_t{5}, int64_t{0}}, Row{int64_t{12}, int64_t{6}, int64_t{0}}}});
    ASSERT_EQ(mgr.LoadKeysOfAsset(bldKeyObj(12), keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    ASSERT_EQ(cursor.statements.size(), 1u);
    // The rows read now are cached: the second ask runs nothing and adds no duplicates.
    ASSERT_EQ(mgr.LoadKeysOfAsset(bldKeyObj(12), keys), 0);
    // The list went in still holding both keys and no second reply is queued, so a count of 2
    // means the cached rows gave 5 and 6 without doubling them.
    EXPECT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(cursor.statements.size(), 1u);
}

// The target's tags go and the source's are copied in one transaction; a failed copy rolls the
// delete back, and a copy onto the same asset runs nothing.
TEST(AssetTablesTest, CopyMetadataIsOneUnit) {
    // :1 is the target written into the new rows and :2 the source they are read from, the reverse
    // of the argument order of CopyMetadata.
    const std::string copy = "INSERT INTO mmd SELECT :1, M1.mmdtagc, M1.mmdvalc FROM mmd M1 WHERE M1.mmdbldkeyi = :2";
    {
        RecordingCursor cursor;
        ASSERT_EQ(SimpleMmdMgr(&cursor, nullptr).CopyMetadata(bldKeyObj(11), bldKeyObj(12)), 0);
        ASSERT_EQ(cursor.statements.size(), 2u);
        // The delete has to come first; run after the copy, it would remove the tags just written
        // for the target.
        EXPECT_NE(cursor.statements[0].sql.find("DELETE"), std::string::npos);
        EXPECT_EQ(cursor.statements[1].sql, copy);
        EXPECT_EQ(cursor.statements[1].binds, (Strings{"int 12", "int 11"}));
        EXPECT_EQ(cursor.events, (Strings{"BEGIN", "COMMIT"}));
    }
    {
        RecordingCursor cursor;
        Reply failing;
        failing.executeError = ZTErr::SQL_SYNTAX;
        // Tying the failure to the copy's text lets the delete before it succeed, so the rollback
        // is tested with a change already made.
        cursor.On(copy, failing);
        EXPECT_EQ(SimpleMmdMgr(&cursor, nullptr).CopyMetadata(bldKeyObj(11), bldKeyObj(12)), ZTErr::SQL_SYNTAX);
        EXPECT_EQ(cursor.events, (Strings{"BEGIN", "ROLLBACK"}));
    }
    {
        RecordingCursor cursor;
        // Source and target are equal, so a delete would wipe the very tags the copy is meant to
        // read; the call therefore has to stop before its first statement.
        EXPECT_EQ(SimpleMmdMgr(&cursor, nullptr).CopyMetadata(bldKeyObj(11), bldKeyObj(11)), 0);
        EXPECT_TRUE(cursor.statements.empty());
    }
}

} // namespace asset_tables_test
