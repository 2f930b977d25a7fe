// Thumbnails, component template folders and object assignments: statement texts, list cuts
// and binds on the recording cursor; on the stand-in Oracle client the write that updates or
// inserts, the existence test, the folder loads that add to an array and the variant
// condition of the assignments.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/kypData.h"
#include "datamodel/rafData.h"
#include "datamodel/tczData.h"
#include "datamodel/thiData.h"
#include "datamodel/thnData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SimpleTczMgr.h"
#include "managers/sql/SimpleThiMgr.h"
#include "managers/sql/SimpleThnMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace template_parts_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using Strings = std::vector<std::string>;

// Consecutive keys beginning at from: Range(60, 2) holds 60 and 61, Range(8, 1) only 8. The list
// cuts below can be computed from these two numbers.
ZTKeyArr Range(int32_t from, int32_t count) {
    ZTKeyArr keys;
    for (int32_t i = 0; i < count; ++i)
        keys.Add(from + i);
    return keys;
}

TEST(TemplatePartsTest, StatementTextsAndBinds) {
    using Case = mgrtest::StatementCase;
    const std::string all = ColumnList(thnData(), "thn");
    ZTObjArr out;
    // Each case builds its manager on the cursor it is handed, with no cache. Empty key lists drop
    // their conditions, so for LoadByType an empty list means no restriction and not an empty
    // result. In LoadByTemplate the last argument 0 adds the condition for top folders, which
    // accepts both 0 and NULL as parent.
    const std::vector<Case> cases = {
        {"LoadByType without lists",
         [&](RecordingCursor &c) { return SimpleThnMgr(&c, nullptr).LoadByType(4, ZTKeyArr(), ZTKeyArr(), out); },
         {"SELECT " + all + " FROM thn WHERE thntyps = :1"},
         {{"short 4"}}},
        {"LoadByType with both lists",
         [&](RecordingCursor &c) { return SimpleThnMgr(&c, nullptr).LoadByType(7, Range(1, 2), Range(8, 1), out); },
         {"SELECT " + all + " FROM thn WHERE thntyps = :1 AND thnobjkeyi IN ( 1, 2 ) AND thnkavkeyi IN ( 8 )"},
         {{"short 7"}}},
        {"LoadByKeys leaves keys of other classes out",
         [&](RecordingCursor &c) {
             // The template key in the middle has no object, type and variant to offer and is
             // skipped without an error. The others appear in the order object, type, variant,
             // written into the text, so no bind is expected.
             ZTObjArr keys;
             keys.Add(thnKeyObj(5, 4, 0));
             keys.Add(vgbKeyObj(9));
             keys.Add(thnKeyObj(6, 7, 2));
             return SimpleThnMgr(&c, nullptr).LoadByKeys(keys, out);
         },
         {"SELECT " + all + " FROM thn WHERE ( thnobjkeyi, thntyps, thnkavkeyi ) IN ( ( 5, 4, 0 ), ( 6, 7, 2 ) )"},
         {Strings{}}},
        {"LoadComponentTemplateThumbs",
         [&](RecordingCursor &c) { return SimpleThnMgr(&c, nullptr).LoadComponentTemplateThumbs(vgbKeyObj(9), out); },
         {"SELECT /*+ INDEX(thn pk_thn) */ " + all +
          " FROM thn WHERE thntyps = :1 AND thnobjkeyi IN (SELECT /*+ INDEX(kyp kyp_i2) */ kypkeyi FROM kyp WHERE "
          "kypvgbkeyi = :2)"},
         {{"short 4", "int 9"}}},
        {"DeleteRasterThumbsOfTemplate",
         [&](RecordingCursor &c) { return SimpleThnMgr(&c, nullptr).DeleteRasterThumbsOfTemplate(vgbKeyObj(9)); },
         {"DELETE FROM thn WHERE thntyps = :1 AND thnobjkeyi IN (SELECT rkpkeyi FROM rkp WHERE rkprafkeyi IN (SELECT "
          "rafkeyi FROM raf WHERE rafvgbkeyi = :2))"},
         {{"short 7", "int 9"}}},
        {"DeleteRasterThumbsOfLayout",
         [&](RecordingCursor &c) { return SimpleThnMgr(&c, nullptr).DeleteRasterThumbsOfLayout(rafKeyObj(3)); },
         {"DELETE FROM thn WHERE thntyps = :1 AND thnobjkeyi IN (SELECT rkpkeyi FROM rkp WHERE rkprafkeyi = :2)"},
         {{"short 7", "int 3"}}},
        {"LoadByTemplate top level",
         [&](RecordingCursor &c) { return SimpleThiMgr(&c, nullptr).LoadByTemplate(vgbKeyObj(9), out, 0); },
         {"SELECT thi.thikeyi, thi.thivgbkeyi, thi.thithikeyi, thi.thibezc FROM thi WHERE thivgbkeyi = :1 AND "
          "( thithikeyi = 0 OR thithikeyi IS NULL ) "},
         {{"int 9"}}},
        {"LoadForObjects in a variant",
         [&](RecordingCursor &c) { return SimpleTczMgr(&c, nullptr).LoadForObjects(Range(60, 2), 7, out); },
         {"SELECT /*+ INDEX(tcz PK_TCZ) */ tcz.tczcobkeyi, tcz.tcztyps, tcz.tczvarkeyi, tcz.tcztobkeyi, "
          "tcz.tcztf1c, tcz.tcztf2c, tcz.tczlf1i, tcz.tczlf2i FROM tcz WHERE tcztyps = 180 AND tczcobkeyi IN ( 60, 61 "
          ") AND ( tczvarkeyi = :1 OR tczvarkeyi = 0 )"},
         {{"int 7"}}},
    };
    mgrtest::ExpectStatements(cases);
}

// Every pair of an object list and a variant list runs once: 1,500 and 1,200 keys, four runs.
TEST(TemplatePartsTest, ThumbnailListsCombinePairwise) {
    RecordingCursor recording;
    ZTObjArr out;
    // Oracle accepts at most 1,000 expressions in one IN list. The 1,500 objects are cut into 1 to
    // 1000 and 1001 to 1500, the 1,200 variants into 5001 to 6000 and 6001 to 6200, and two times
    // two parts make four statements.
    ASSERT_EQ(SimpleThnMgr(&recording, nullptr).LoadByType(4, Range(1, 1500), Range(5001, 1200), out), 0);
    ASSERT_EQ(recording.statements.size(), 4u);
    // The variant part changes fastest: each part of the object list runs with all variant parts
    // before the next one starts. The comma after the first key keeps 1 from matching 1001.
    const std::vector<std::pair<std::string, std::string>> starts = {{"IN ( 1, ", "IN ( 5001, "},
                                                                     {"IN ( 1, ", "IN ( 6001, "},
                                                                     {"IN ( 1001, ", "IN ( 5001, "},
                                                                     {"IN ( 1001, ", "IN ( 6001, "}};
    for (size_t i = 0; i < 4; ++i) {
        const std::string &sql = recording.statements[i].sql;
        EXPECT_NE(sql.find("thnobjkeyi " + starts[i].first), std::string::npos) << i;
        EXPECT_NE(sql.find("thnkavkeyi " + starts[i].second), std::string::npos) << i;
    }
}

// The answer is a flag: a failing query finds no thumbnail, and so does a manager without cursor.
TEST(TemplatePartsTest, ExistsAnswersNoWhenTheQueryFails) {
    RecordingCursor recording;
    Reply failing;
    // The error strikes when the statement is executed. Exists has no way to hand it on, so its
    // caller cannot tell a failed query from a missing thumbnail.
    failing.executeError = 0x7000A;
    recording.Queue(failing);
    EXPECT_EQ(SimpleThnMgr(&recording, nullptr).Exists(thnKeyObj(5, 4, 0)), 0);
    // One recorded statement shows that the 0 came from the failing query and not from an early
    // return; the call below without a cursor covers that other way.
    EXPECT_EQ(recording.statements.size(), 1u);
    EXPECT_EQ(SimpleThnMgr(nullptr, nullptr).Exists(thnKeyObj(5, 4, 0)), 0);
}

class TemplatePartsDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // Only builds the row and stores nothing. The picture column thnthnb stays unset, which lets
    // the next test see whether a write replaced a stored picture.
    thnData Thumb(int32_t object, int16_t type, int32_t variant) {
        thnData row;
        row.thnobjkeyi = object;
        row.thntyps = type;
        row.thnkavkeyi = variant;
        return row;
    }
};

// Write and Insert both accept a key that is already there and replace its row, so neither
// produces a second row nor a duplicate key error.
TEST_F(TemplatePartsDatabaseTest, ThumbnailWriteAndInsertReplaceAnExistingRow) {
    SimpleThnMgr mgr(cursor.get(), nullptr);
    EXPECT_EQ(mgr.Exists(thnKeyObj(5, 4, 0)), 0) << m_log.All();
    ASSERT_EQ(mgr.Write(0, Thumb(5, 4, 0)), 0) << m_log.All();
    EXPECT_EQ(mgr.Exists(thnKeyObj(5, 4, 0)), 1);
    // Puts two bytes into the picture behind the manager's back. If the second Write did nothing
    // the row count would still be 1; only the emptied picture shows that the row was written
    // again.
    Sql("UPDATE thn SET thnthnb = X'0102'");
    ASSERT_EQ(mgr.Write(0, Thumb(5, 4, 0)), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM thn"), 1);
    // An empty picture may be stored as NULL or with length 0, and the check accepts both.
    EXPECT_EQ(Count("SELECT count(*) FROM thn WHERE thnthnb IS NULL OR length(thnthnb) = 0"), 1);

    Sql("UPDATE thn SET thnthnb = X'0102'");
    ASSERT_EQ(mgr.Insert(Thumb(5, 4, 0)), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM thn"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM thn WHERE thnthnb IS NULL OR length(thnthnb) = 0"), 1);

    // Links object 5 to template 9. Object 6, inserted below, gets no such link, so the load must
    // leave its thumbnail out and the deletion must leave it in the table, as the final count of 1
    // shows.
    kypData kyp;
    kyp.kypkeyi = 5;
    kyp.kypvgbkeyi = 9;
    Put(kyp);
    ASSERT_EQ(mgr.Insert(Thumb(6, 4, 0)), 0);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadComponentTemplateThumbs(vgbKeyObj(9), rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<thnData *>(rows.GetAt(0))->thnobjkeyi, 5);
    ASSERT_EQ(mgr.DeleteComponentTemplateThumbs(vgbKeyObj(9)), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM thn"), 1);
}

// The top folder is written with its parent 0 stored as NULL and is still found as top level.
TEST_F(TemplatePartsDatabaseTest, FoldersAddToTheArrayAndInsertHandsBackTheKey) {
    ZTObjHashTable cache;
    SimpleThiMgr mgr(cursor.get(), &cache);
    thiData top;
    top.thivgbkeyi = 9;
    top.thibezc = ZTWString(u"Top");
    thiKeyObj key;
    ASSERT_EQ(mgr.InsertReturningKey(top, key), 0) << m_log.All();
    ASSERT_NE(key.thikeyi, 0);
    // The new key comes back only in the separate key object; the caller's row keeps 0. The copy
    // made for the child therefore starts without a key of its own.
    EXPECT_EQ(top.thikeyi, 0);
    thiData child = top;
    child.thithikeyi = key.thikeyi;
    child.thibezc = ZTWString(u"Child");
    ASSERT_EQ(mgr.Insert(child), 0);

    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByTemplate(vgbKeyObj(9), rows, 0), 0) << m_log.All();
    // The second load into the same array is deliberate: LoadByTemplate appends. One top folder
    // read twice gives two rows; a replacing load would give one, and a load that included the
    // child would give four.
    ASSERT_EQ(mgr.LoadByTemplate(vgbKeyObj(9), rows, 0), 0);
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(static_cast<thiData *>(rows.GetAt(1))->thikeyi, key.thikeyi);
    ZTObjArr keys;
    // The flag 1 lifts the restriction to top folders, so Top and Child are both returned.
    ASSERT_EQ(mgr.LoadKeysByTemplate(vgbKeyObj(9), keys, 1), 0);
    EXPECT_EQ(keys.GetCount(), 2);
    // Unlike LoadByTemplate, this call replaces the content: the array held two keys and ends with
    // the single child, where appending would give three.
    ASSERT_EQ(mgr.LoadChildKeys(key, keys), 0);
    ASSERT_EQ(keys.GetCount(), 1);

    ASSERT_EQ(mgr.DeleteByTemplate(vgbKeyObj(9)), 0);
    thiData gone;
    // The manager has a cache, so this also fails if the deletion clears the table but leaves the
    // folder cached.
    EXPECT_EQ(mgr.LoadByKey(key, gone), VESKNGERR_THI_NOT_IN_DB);
}

// For variant 7 the rows (60, 0), (60, 7) and (61, 7) of type 180 count, which makes three;
// variant 8 and the row of type 320 are left out. Variant 0 stands for no restriction and gives
// all four rows of type 180, whereas a plain comparison with 0 would find only one.
TEST_F(TemplatePartsDatabaseTest, AssignmentsOfAVariantIncludeThoseOfAllVariants) {
    for (auto [object, variant, type] : {std::tuple{60, 0, 180}, std::tuple{60, 7, 180}, std::tuple{60, 8, 180},
                                         std::tuple{61, 7, 180}, std::tuple{60, 0, 320}}) {
        tczData row;
        row.tczcobkeyi = object;
        row.tczvarkeyi = variant;
        row.tcztyps = static_cast<int16_t>(type);
        row.tcztobkeyi = 99;
        Put(row);
    }
    SimpleTczMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadForObjects(Range(60, 2), 7, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 3);
    ASSERT_EQ(mgr.LoadForObjects(Range(60, 2), 0, rows), 0);
    EXPECT_EQ(rows.GetCount(), 4);
    tczData none;
    // Filled beforehand so that the clearing is visible. No row has variant 9, yet LoadByKey
    // returns 0 and a cleared row, so a caller must check the row's key instead of waiting for a
    // not-found code.
    none.tczcobkeyi = 1;
    ASSERT_EQ(mgr.LoadByKey(tczKeyObj(60, 180, 9, 99), none), 0);
    EXPECT_EQ(none.tczcobkeyi, 0);
}

} // namespace template_parts_test
