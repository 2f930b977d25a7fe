// The correction-mark class: statement texts and binds on the recording cursor, the numbering
// of unnumbered marks with numbers taken by other clients, and on the stand-in database the
// numbered insert (a taken number is skipped, a group that never frees one is an error without
// key), the versioned update and the deletions by component.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aufData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"
#include "datamodel/wobData.h"
#include "managers/sql/DocCorrCounter.h"
#include "managers/sql/DocCorrCounterArr.h"
#include "managers/sql/JobDocCorrCounterArr.h"
#include "managers/sql/SimpleKorMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace simple_kor_mgr_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

// Covers SimpleKorMgr from two sides: with a RecordingCursor that answers from queued replies, and
// with real tables, where triggers play the part of other clients. Marks hang on an object key,
// and kortyps tells the marks of document variants (160) from those of components (180). Numbers
// are given per group, made of document variant, page and the asked variant together with variant
// 0, leaving out marks with a status data set. Database tests store their rows first, call the
// manager, and then read the result back with plain SQL instead of the manager's own loads.
TEST(SimpleKorMgrTest, StatementTextsAndBinds) {
    struct Case {
        const char *name;
        std::function<int32_t(SimpleKorMgr &)> run;
        std::string sql;
        // Each bind is recorded with type and value, so "int 180" and "short 180" are different
        // expectations.
        Strings binds;
    };
    ZTObjArr out;
    ZTKeyArr elements;
    elements.Add(5);
    // The qualified list serves the DISTINCT loads. In LoadByProSds a component with rows in
    // variants 7 and 8 joins a mark of variant 0 twice, and DISTINCT brings it back to one.
    const std::string all = ColumnList(korData(), "kor");
    const std::string plain = ColumnList(korData());
    // The subselect is left open on purpose: the case for every variant only closes it, while the
    // case for one variant first adds its condition on kom inside it. The constants 180 and 0 in
    // the subselect limit the result to component marks without a status data set.
    const std::string byList = "SELECT /*+ INDEX(kor kor_i2) */ " + plain +
                               " FROM kor WHERE ( korobjkeyi, kortyps, korvarkeyi, korsdskeyi ) IN ( SELECT /*+ "
                               "INDEX(kom kom_i2) */ komkeyi, 180, komkavkeyi, 0 FROM kom WHERE komprokeyi IN ( 5 )";
    // Here the variant comes from the dvf row itself, so the caller binds just the dvf key. The
    // text ends on a closed condition, which lets LoadByDvfSds append one more.
    const std::string byDvf = "SELECT /*+ Ordered INDEX(kor kor_i2) */ " + plain +
                              " FROM dvf, kor WHERE dvfkeyi = :1 AND korobjkeyi = dvfdvakeyi AND kortyps = 160 AND ( "
                              "korvarkeyi = 0 OR korvarkeyi = dvfkavkeyi )";
    // The variant of a key does not count everywhere. DeleteByDok is given document 50 in variant
    // 7 but binds only 50, so it removes the marks of the document in every variant, whereas
    // DeleteByKom narrows its delete as soon as the variant is not 0.
    const std::vector<Case> cases = {
        {"LoadByProList every variant",
         [&](SimpleKorMgr &m) { return m.LoadByProList(elements, 0, out); },
         byList + " )",
         {}},
        {"LoadByProList one variant",
         [&](SimpleKorMgr &m) { return m.LoadByProList(elements, 7, out); },
         byList + " AND ( komkavkeyi = :1 OR komkavkeyi = 0 ) )",
         {"int 7"}},
        {"LoadByProSds",
         [&](SimpleKorMgr &m) { return m.LoadByProSds(proKeyObj(5, 7), 9, out); },
         "SELECT DISTINCT " + all +
             " FROM kor, pro, kom WHERE prokeyi = :1 AND komprokeyi = prokeyi AND korobjkeyi = komkeyi AND ( "
             "korvarkeyi = 0 OR korvarkeyi IS NULL OR korvarkeyi = prokavkeyi ) AND korsdskeyi = :2 AND kortyps = :3",
         {"int 5", "int 9", "int 180"}},
        {"LoadByDva",
         [&](SimpleKorMgr &m) { return m.LoadByDva(dvaKeyObj(40), kavKeyObj(7), out); },
         "SELECT DISTINCT " + all +
             " FROM kor WHERE korobjkeyi = :1 AND ( korvarkeyi = 0 OR korvarkeyi IS NULL OR korvarkeyi = :2 ) AND "
             "kortyps = :3 AND ( korsdskeyi = 0 OR korsdskeyi IS NULL )",
         {"int 40", "int 7", "short 160"}},
        {"LoadByDvaPage",
         [&](SimpleKorMgr &m) { return m.LoadByDvaPage(dvaKeyObj(40), kavKeyObj(7), 3, 9, out); },
         "SELECT DISTINCT " + all +
             " FROM kor WHERE korobjkeyi = :1 AND ( korvarkeyi = 0 OR korvarkeyi IS NULL OR korvarkeyi = :2 ) AND "
             "kortyps = :3 AND korsnrs = :4 AND korsdskeyi = :5",
         {"int 40", "int 7", "short 160", "short 3", "int 9"}},
        {"LoadByDvf", [&](SimpleKorMgr &m) { return m.LoadByDvf(dvfKeyObj(30), out); }, byDvf, {"int 30"}},
        {"LoadByDvfSds",
         [&](SimpleKorMgr &m) { return m.LoadByDvfSds(dvfKeyObj(30), 9, out); },
         byDvf + " AND korsdskeyi = :2",
         {"int 30", "int 9"}},
        {"DeleteByKom every variant",
         [&](SimpleKorMgr &m) { return m.DeleteByKom(komKeyObj(60, 0)); },
         "DELETE FROM kor WHERE korobjkeyi = :1 AND kortyps = :2",
         {"int 60", "short 180"}},
        {"DeleteByKom one variant",
         [&](SimpleKorMgr &m) { return m.DeleteByKom(komKeyObj(60, 7)); },
         "DELETE FROM kor WHERE korobjkeyi = :1 AND kortyps = :2 AND ( korvarkeyi = :3 OR korvarkeyi = 0 )",
         {"int 60", "short 180", "int 7"}},
        {"DeleteByDok",
         [&](SimpleKorMgr &m) { return m.DeleteByDok(dokKeyObj(50, 7)); },
         "DELETE FROM kor WHERE korobjkeyi IN (SELECT dvakeyi FROM dva WHERE dvadokkeyi = :1) AND kortyps = :2",
         {"int 50", "short 160"}},
        {"DeleteByDva",
         [&](SimpleKorMgr &m) { return m.DeleteByDva(dvaKeyObj(40)); },
         "DELETE FROM kor WHERE korobjkeyi = :1 AND kortyps = :2",
         {"int 40", "short 160"}},
        {"DeleteByDvf",
         [&](SimpleKorMgr &m) { return m.DeleteByDvf(dvfKeyObj(30)); },
         "DELETE FROM kor WHERE korobjkeyi IN (SELECT dvfdvakeyi FROM dvf WHERE dvfkeyi = :1) AND kortyps = :2",
         {"int 30", "short 160"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor recording;
        SimpleKorMgr mgr(&recording, nullptr);
        EXPECT_EQ(c.run(mgr), 0);
        // Each method must get by with exactly one statement, and the check has to end the test on
        // failure because the next line reads the first one.
        ASSERT_EQ(recording.Texts(), Strings{c.sql});
        EXPECT_EQ(recording.statements[0].binds, c.binds);
    }
    RecordingCursor recording;
    SimpleKorMgr mgr(&recording, nullptr);
    // A leftover entry is put in first, so the count of 0 below proves that the load empties the
    // array even when it returns early for an empty element list.
    out.Add(korKeyObj(1, 0));
    EXPECT_EQ(mgr.LoadByProList(ZTKeyArr(), 7, out), 0);
    EXPECT_EQ(out.GetCount(), 0);
    EXPECT_TRUE(recording.statements.empty());
}

// A number of 0 marks a row as not yet numbered. The order by key fixes which mark gets the lower
// number.
const char kUnnumbered[] = "SELECT korkeyi FROM kor WHERE korobjkeyi = :1 AND korsnrs = :2 AND (korvarkeyi = :3 OR "
                           "korvarkeyi IS NULL OR korvarkeyi = 0) AND (korsdskeyi = 0 OR korsdskeyi IS NULL) AND "
                           "korshas = 0 ORDER BY korkeyi";
// Same group as above, but without the condition on korshas. The blank before the last parenthesis
// belongs to the expected text, as the comparison is exact.
const char kHighest[] = "SELECT MAX(korshas) FROM kor WHERE korobjkeyi = :1 AND korsnrs = :2 AND (korvarkeyi = :3 OR "
                        "korvarkeyi IS NULL OR korvarkeyi = 0) AND (korsdskeyi = 0 OR korsdskeyi IS NULL )";

// Highest number 4, three unnumbered marks: 5, then 6 is taken by another client so 7, then 8.
// A mark for which every try finds its number taken stops the numbering with an error.
TEST(SimpleKorMgrTest, NumberMarksSkipsTakenNumbersAndStopsWhenNoneIsFree) {
    RecordingCursor cursor;
    // Replies in the order they are used: the three unnumbered keys, the highest number, a
    // successful update for mark 11, then an update that hits no row for mark 12. The last two
    // updates have nothing queued and succeed.
    cursor.Queue(Reply{{Row{int64_t{11}}, Row{int64_t{12}}, Row{int64_t{13}}}});
    cursor.Queue(Reply{{Row{int64_t{4}}}});
    cursor.Queue(Reply{});
    Reply taken;
    // An update that changes no row is how the numbering learns that a number is taken; there is
    // no error code involved.
    taken.rowsAffected = 0;
    cursor.Queue(taken);
    SimpleKorMgr mgr(&cursor, nullptr);
    ASSERT_EQ(mgr.NumberMarks(dvaKeyObj(40), kavKeyObj(7), 3), 0);
    // Two selects and four updates: three marks and one repeated try.
    ASSERT_EQ(cursor.statements.size(), 6u);
    EXPECT_EQ(cursor.statements[0].sql, kUnnumbered);
    EXPECT_EQ(cursor.statements[0].binds, (Strings{"int 40", "short 3", "int 7"}));
    EXPECT_EQ(cursor.statements[1].sql, kHighest);
    // Searching backwards from position 0 can match only at the start, so this compares the
    // beginning of the update and leaves its closing condition open.
    EXPECT_EQ(cursor.statements[2].sql.rfind("UPDATE kor kor1 SET kor1.korshas = :2, kor1.korvnrs = kor1.korvnrs + 1 "
                                             "WHERE kor1.korkeyi = :1 AND",
                                             0),
              0u);
    // Mark 12 is tried with 6 and again with 7. The counter does not go back afterwards, so mark
    // 13 starts at 8 without another look at the highest number.
    const std::vector<Strings> updates = {{"int 11", "short 5", "short 5"},
                                          {"int 12", "short 6", "short 6"},
                                          {"int 12", "short 7", "short 7"},
                                          {"int 13", "short 8", "short 8"}};
    for (size_t i = 0; i < updates.size(); ++i)
        EXPECT_EQ(cursor.statements[2 + i].binds, updates[i]);

    RecordingCursor full;
    full.Queue(Reply{{Row{int64_t{11}}, Row{int64_t{12}}}});
    full.Queue(Reply{{Row{int64_t{4}}}});
    // A mark gets 100 tries. With the two selects that makes 102 statements, and one more would
    // mean that mark 12 had been started.
    for (int i = 0; i < 100; ++i)
        full.Queue(taken);
    SimpleKorMgr fullMgr(&full, nullptr);
    EXPECT_EQ(fullMgr.NumberMarks(dvaKeyObj(40), kavKeyObj(7), 3), VESKNGERR_KOR_NUMBERS_TAKEN);
    EXPECT_EQ(full.statements.size(), 102u) << "the second mark is not tried";
}

// Builds a document variant's mark with key, number and status data set left at their defaults.
// Tests on component marks reuse it by passing the component key as the first argument and setting
// kortyps to 180 afterwards.
korData Mark(int32_t dva, int32_t variant, int16_t page) {
    korData row;
    row.korobjkeyi = dva;
    row.kortyps = 160;
    row.korvarkeyi = variant;
    row.korsnrs = page;
    row.korbezc = ZTWString(u"mark");
    return row;
}

class SimpleKorMgrDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void SetUp() override {
        SqlClassesDatabase::SetUp();
        // A fatal failure in the base set-up returns here normally, so it must be asked for before
        // the database is used.
        if (!HasFatalFailure())
            Sql("INSERT INTO dbv (dbvmavi, dbvmivi, dbvxpvi) VALUES (1, 0, 0)");
    }
    // Reads a value, not a row count: Count returns the number its query selects, here the korshas
    // of one mark.
    int32_t Number(int32_t key) { return Count("SELECT korshas FROM kor WHERE korkeyi = " + std::to_string(key)); }
};

// The first mark of a page gets 1, the next 2; a mark of another variant shares the numbers of
// variant 0 marks; a mark with status data set keeps its own number.
TEST_F(SimpleKorMgrDatabaseTest, InsertNumberedCountsOnPerGroup) {
    SimpleKorMgr mgr(cursor.get(), nullptr);
    ZTObjArr keys;
    ASSERT_EQ(mgr.InsertNumbered(Mark(40, 0, 3), keys), 0) << m_log.All();
    ASSERT_EQ(mgr.InsertNumbered(Mark(40, 7, 3), keys), 0) << m_log.All();
    ASSERT_EQ(mgr.InsertNumbered(Mark(40, 0, 4), keys), 0) << m_log.All();
    // Status data set marks stand outside the numbering, so 42 must survive although the page has
    // only reached 2.
    korData withSds = Mark(40, 0, 3);
    withSds.korsdskeyi = 9;
    withSds.korshas = 42;
    ASSERT_EQ(mgr.InsertNumbered(withSds, keys), 0) << m_log.All();
    // The four calls share one array, so InsertNumbered appends its key and does not clear what is
    // there.
    ASSERT_EQ(keys.GetCount(), 4);
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        numbers.push_back(Number(static_cast<korKeyObj *>(keys.GetAt(i))->korkeyi));
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 1, 42}));
    // The returned key carries the status data set as well as the new korkeyi.
    EXPECT_EQ(static_cast<korKeyObj *>(keys.GetAt(3))->korsdskeyi, 9);
}

// A number that another client takes between the maximum and the insert is skipped; a group in
// which no number ever comes free gives an error and hands out no key of a row that is not there.
TEST_F(SimpleKorMgrDatabaseTest, InsertNumberedSkipsTakenNumbersAndNeverReturnsAMissingRow) {
    SimpleKorMgr mgr(cursor.get(), nullptr);
    // RAISE(IGNORE) drops the insert without an error, so the manager sees zero rows written, just
    // as if number 1 had been taken. It must move on to 2.
    Sql("CREATE TRIGGER kor_taken BEFORE INSERT ON kor WHEN NEW.korshas = 1 BEGIN SELECT RAISE(IGNORE); END");
    ZTObjArr keys;
    ASSERT_EQ(mgr.InsertNumbered(Mark(40, 0, 3), keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(Number(static_cast<korKeyObj *>(keys.GetAt(0))->korkeyi), 2);

    // This trigger looks at the page and not at the number, so each try on page 8 is dropped until
    // the tries run out.
    Sql("CREATE TRIGGER kor_full BEFORE INSERT ON kor WHEN NEW.korsnrs = 8 BEGIN SELECT RAISE(IGNORE); END");
    // Keys are appended, so the one from the first insert has to go before the count of 0 can mean
    // anything.
    keys.Reset(0);
    EXPECT_EQ(mgr.InsertNumbered(Mark(40, 0, 8), keys), VESKNGERR_KOR_NUMBERS_TAKEN);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM kor WHERE korsnrs = 8"), 0);
}

// The numbering on the database: highest number 4 in the group (a variant 0 mark counts for
// variant 7), three unnumbered marks; when the first takes 5 another client takes 6, so the others
// get 7 and 8. Marks of another page, another variant or with status data set stay as they are.
// A mark whose update never takes (every number seems taken) stops the numbering with an error.
TEST_F(SimpleKorMgrDatabaseTest, NumberMarksSkipsTakenNumbersOnTheDatabase) {
    auto put = [&](int32_t key, int32_t variant, int16_t page, int16_t number, int32_t sds) {
        korData row = Mark(40, variant, page);
        row.korkeyi = key;
        row.korshas = number;
        row.korsdskeyi = sds;
        // Starting from version 1 lets the checks below tell a numbered mark (2) from an untouched
        // one (1).
        row.korvnrs = 1;
        Put(row);
    };
    put(1, 0, 3, 4, 0);
    put(11, 7, 3, 0, 0);
    put(12, 0, 3, 0, 0);
    put(13, 7, 3, 0, 0);
    put(14, 7, 4, 0, 0);
    put(15, 7, 3, 0, 9);
    put(16, 8, 3, 0, 0);
    // The other client's mark moves onto the page with number 6.
    put(99, 0, 9, 0, 0);
    // Giving out 5 moves mark 99 to page 3 with number 6. That happens after the highest number
    // was read, so only the update for mark 12 can notice it. The inner update writes 6 and
    // therefore does not meet the trigger's condition again.
    Sql("CREATE TRIGGER kor_other AFTER UPDATE OF korshas ON kor WHEN NEW.korshas = 5 BEGIN UPDATE kor SET korsnrs = "
        "3, korshas = 6 WHERE korkeyi = 99; END");
    SimpleKorMgr mgr(cursor.get(), nullptr);
    ASSERT_EQ(mgr.NumberMarks(dvaKeyObj(40), kavKeyObj(7), 3), 0) << m_log.All();
    // Traced: the highest number is 4, mark 11 gets 5, 6 goes to mark 99, mark 12 fails on 6 and
    // gets 7, mark 13 gets 8.
    const std::vector<std::pair<int32_t, int32_t>> expected = {{1, 4},  {11, 5}, {12, 7}, {13, 8},
                                                               {14, 0}, {15, 0}, {16, 0}, {99, 6}};
    for (const auto &[key, number] : expected)
        EXPECT_EQ(Number(key), number) << "mark " << key;
    // Two tries but a single raise of the version, since the try that hit no row wrote nothing.
    EXPECT_EQ(Count("SELECT korvnrs FROM kor WHERE korkeyi = 12"), 2);
    EXPECT_EQ(Count("SELECT korvnrs FROM kor WHERE korkeyi = 14"), 1);

    // Page 5 has no numbered mark, so the highest number is missing or 0 and mark 20 starts at 1.
    put(20, 7, 5, 0, 0);
    put(21, 7, 5, 0, 0);
    put(22, 7, 5, 0, 0);
    // The update of mark 21 is dropped whatever number it carries, which looks to the manager like
    // a group without a free number.
    Sql("CREATE TRIGGER kor_stuck BEFORE UPDATE OF korshas ON kor WHEN OLD.korkeyi = 21 BEGIN SELECT RAISE(IGNORE); "
        "END");
    EXPECT_EQ(mgr.NumberMarks(dvaKeyObj(40), kavKeyObj(7), 5), VESKNGERR_KOR_NUMBERS_TAKEN);
    // Numbers given before the error stay: mark 20 keeps its 1 although the call as a whole fails.
    EXPECT_EQ(Number(20), 1);
    EXPECT_EQ(Number(21), 0);
    EXPECT_EQ(Number(22), 0) << "the mark after the stuck one is not tried";
}

// Refusals before any statement: no document variant, or a caller's own key on a numbered mark.
TEST(SimpleKorMgrTest, InsertNumberedRefusesRowsItCannotNumber) {
    RecordingCursor cursor;
    SimpleKorMgr mgr(&cursor, nullptr);
    ZTObjArr keys;
    // Object key 0 means the mark belongs to no document variant, so there is no group to count
    // in.
    EXPECT_EQ(mgr.InsertNumbered(Mark(0, 0, 3), keys), VESKNGERR_DVA_NOT_IN_DB);
    korData keyed = Mark(40, 0, 3);
    // A numbered insert hands out the mark's key itself, so a key already set is refused and not
    // overwritten.
    keyed.korkeyi = 77;
    EXPECT_EQ(mgr.InsertNumbered(keyed, keys), VESKNGERR_KOR_HASKEY);
    EXPECT_TRUE(cursor.statements.empty());
    EXPECT_EQ(keys.GetCount(), 0);
}

// An out-of-date version is a conflict; forced, the same row is written and its version raised.
TEST_F(SimpleKorMgrDatabaseTest, UpdateCheckedGuardsTheVersion) {
    SimpleKorMgr mgr(cursor.get(), nullptr);
    korData row = Mark(40, 0, 3);
    row.korkeyi = 5;
    row.korvnrs = 2;
    Put(row);
    // The copy stands for a caller that read the row at version 1, while the table has moved on to
    // 2.
    korData stale(row);
    stale.korvnrs = 1;
    stale.korbezc = ZTWString(u"changed");
    // The last argument 0 asks for the version check; the conflict must leave both text and
    // version as stored.
    EXPECT_EQ(mgr.UpdateChecked(korKeyObj(5, 0), stale, 0), VESKNGERR_KOR_VERSDIFF);
    EXPECT_EQ(Count("SELECT korvnrs FROM kor WHERE korkeyi = 5"), 2);
    ASSERT_EQ(mgr.UpdateChecked(korKeyObj(5, 0), stale, 1), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM kor WHERE korkeyi = 5 AND korbezc = 'changed'"), 1);
    // The new version is the stored 2 plus one. Counting on from the caller's stale 1 would have
    // given 2 again.
    EXPECT_EQ(Count("SELECT korvnrs FROM kor WHERE korkeyi = 5"), 3);
    korData current(row);
    current.korvnrs = 3;
    ASSERT_EQ(mgr.UpdateChecked(korKeyObj(5, 0), current, 0), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT korvnrs FROM kor WHERE korkeyi = 5"), 4);
    // The table is now at 4, so a caller who wants to update again without force has to load the
    // row afresh first.
    EXPECT_EQ(current.korvnrs, 3) << "the caller's row keeps its version";
    korData gone(row);
    gone.korkeyi = 6;
    // Force skips the version check but does not create a row: a mark that is not there is
    // reported as such.
    EXPECT_EQ(mgr.UpdateChecked(korKeyObj(6, 0), gone, 1), ZTErr::SQL_NOUPD);
}

// A component's marks of every variant, or of one variant and variant 0.
TEST_F(SimpleKorMgrDatabaseTest, DeleteByKomByVariant) {
    for (int32_t v : {0, 7, 8}) {
        korData row = Mark(60, v, 1);
        row.korkeyi = 100 + v;
        // DeleteByKom filters on this type, so marks left at the 160 from Mark would not be
        // touched.
        row.kortyps = 180;
        Put(row);
    }
    SimpleKorMgr mgr(cursor.get(), nullptr);
    // Variant 7 takes marks 107 and 100, the latter belonging to variant 0, and leaves 108 of
    // variant 8.
    ASSERT_EQ(mgr.DeleteByKom(komKeyObj(60, 7)), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM kor"), 1);
    // Variant 0 in the key means no variant condition, so the remaining mark of variant 8 goes
    // too.
    ASSERT_EQ(mgr.DeleteByKom(komKeyObj(60, 0)), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM kor"), 0);
}

// Open marks without status data set of the documents count per symbol; a done mark, a mark
// with status data set and a component's mark do not. A job reaches its document through its
// workflow object.
TEST_F(SimpleKorMgrDatabaseTest, MarkSymbolsAndCountsOfOpenMarks) {
    // The rows form a chain: job 3 points to workflow object 20, that one to document 50 in
    // variant 7, and document variant 40 belongs to the same document and carries the marks.
    dokData dok;
    dok.dokkeyi = 50;
    dok.dokkavkeyi = 7;
    Put(dok);
    dvaData dva;
    dva.dvakeyi = 40;
    dva.dvadokkeyi = 50;
    Put(dva);
    wobData wob;
    wob.wobkeyi = 20;
    wob.wobobjkeyi = 50;
    wob.wobtyps = 150;
    wob.wobvarkeyi = 7;
    Put(wob);
    aufData auf;
    auf.aufkeyi = 3;
    auf.aufwobkeyi = 20;
    Put(auf);
    struct Spec {
        int32_t key;
        int16_t symbol, done, type;
        int32_t sds;
    };
    // The three marks that must not count each have a symbol of their own (4, 5 and 6), so one
    // counted by mistake would show up as an extra entry and name its cause.
    for (const Spec &m : std::vector<Spec>{{1, 2, 0, 160, 0},
                                           {2, 2, 0, 160, 0},
                                           {3, 3, 0, 160, 0},
                                           {4, 4, 1, 160, 0},
                                           {5, 5, 0, 160, 9},
                                           {6, 6, 0, 180, 0}}) {
        korData row = Mark(40, 0, 1);
        row.korkeyi = m.key;
        row.korsdskeyi = m.sds;
        row.korsyms = m.symbol;
        row.korflfs = m.done;
        row.kortyps = m.type;
        Put(row);
    }
    SimpleKorMgr mgr(cursor.get(), nullptr);
    ZTObjArr documents;
    documents.Add(dokKeyObj(50, 7));
    DocCorrCounterArr counts;
    ASSERT_EQ(mgr.LoadDocMarkCounts(documents, counts), 0) << m_log.All();
    ASSERT_EQ(counts.GetCount(), 2);
    std::vector<std::vector<int32_t>> got;
    for (int32_t i = 0; i < counts.GetCount(); ++i) {
        const DocCorrCounter &c = counts[i];
        got.push_back({c.document.dokkeyi, c.document.dokkavkeyi, c.symbol, c.count});
    }
    // The order of the counters is not part of what is tested, so both sides are compared sorted.
    std::sort(got.begin(), got.end());
    // The marks themselves are of variant 0, yet they are reported under the document key that was
    // asked for, 50 in variant 7.
    EXPECT_EQ(got, (std::vector<std::vector<int32_t>>{{50, 7, 2, 2}, {50, 7, 3, 1}}));

    ZTObjArr jobs;
    jobs.Add(aufKeyObj(3));
    JobDocCorrCounterArr symbols;
    ASSERT_EQ(mgr.LoadJobMarkSymbols(jobs, symbols), 0) << m_log.All();
    got.clear();
    for (int32_t i = 0; i < symbols.GetCount(); ++i)
        got.push_back({symbols[i].job, symbols[i].symbol, symbols[i].count});
    std::sort(got.begin(), got.end());
    // For jobs the count is 1 per symbol even though symbol 2 has two open marks: this load tells
    // which symbols occur, not how often.
    EXPECT_EQ(got, (std::vector<std::vector<int32_t>>{{3, 2, 1}, {3, 3, 1}}));

    // The array still holds two entries from the call before, so the 0 below shows that an empty
    // job list clears it.
    EXPECT_EQ(mgr.LoadJobMarkSymbols(ZTObjArr(), symbols), 0);
    EXPECT_EQ(symbols.GetCount(), 0);
}

} // namespace simple_kor_mgr_test
