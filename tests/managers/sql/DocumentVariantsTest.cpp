// Document variants, their spreads, configuration rows and files: statement texts and binds on
// the recording cursor, the replacement of configuration rows as one transaction, the refusal of
// key-wise writes on the key-less configuration table, the literal document-pair lists and the
// editor claim; and the same classes on the stand-in database.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/dpcData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/dvsData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/GenericDBMgr.h"
#include "managers/sql/SimpleDpcMgr.h"
#include "managers/sql/SimpleDvaMgr.h"
#include "managers/sql/SimpleDvfMgr.h"
#include "managers/sql/SimpleDvsMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace document_variants_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using mgrtest::SortedFirstKeys;
using Strings = std::vector<std::string>;

// Holds the managers around document variants to exact statements and binds on a recording cursor,
// then runs them on real tables. On the recording side, queued replies answer the statements in
// order, and a statement without one succeeds, so a test queues only up to the reply it cares
// about. Most calls use a short-lived manager, so whatever must last between calls lives in the
// cursor or in the cache. The database fixture seeds a small linked set of rows for the joins to
// follow.
ZTObjArr Documents(int32_t count, int32_t variant) {
    ZTObjArr keys;
    for (int32_t i = 0; i < count; ++i)
        keys.Add(dokKeyObj(5 + i, variant));
    return keys;
}

TEST(DocumentVariantsTest, StatementTextsAndBinds) {
    // Column lists are taken from the data classes, so a new column does not break the expected
    // texts; the conditions and joins are spelled out in full.
    const std::string dva = ColumnList(dvaData(), "dva");
    const std::string dvs = ColumnList(dvsData(), "dvs");
    const std::string dpc = ColumnList(dpcData(), "dpc");
    const std::string dvf = ColumnList(dvfData(), "dvf");
    ZTObjArr out;
    dvsData spread;
    dvfData file;
    // Each case holds a name, the call, the expected texts and the binds per statement, with an
    // error code at the end where the missing row is reported as one. In the first case the key
    // names variant 2 but 0 is bound: document variants are looked up under variant 0, whichever
    // variant the caller is in.
    const std::vector<mgrtest::StatementCase> cases = {
        {"dva LoadKeysByDok",
         [&](RecordingCursor &c) { return SimpleDvaMgr(&c, nullptr).LoadKeysByDok(dokKeyObj(7, 2), out); },
         {"SELECT " + dva + " FROM dva WHERE dvadokkeyi = :1 AND dvakavkeyi = :2"},
         {{"int 7", "int 0"}}},
        {"dvs FindBySpread",
         [&](RecordingCursor &c) {
             // The spread number is part of the condition, so one document variant and project
             // variant can have several spreads.
             return SimpleDvsMgr(&c, nullptr).FindBySpread(dvaKeyObj(3), kavKeyObj(4), 2, spread);
         },
         {"SELECT " + dvs + " FROM dvs WHERE dvsdvakeyi = :1 AND dvskavkeyi = :2 AND dvsspns = :3"},
         {{"int 3", "int 4", "int 2"}}},
        {"dvs LoadByDva",
         [&](RecordingCursor &c) { return SimpleDvsMgr(&c, nullptr).LoadByDva(dvaKeyObj(3), out); },
         {"SELECT " + dvs + " FROM dvs WHERE dvsdvakeyi = :1"},
         {{"int 3"}}},
        {"dpc LoadByDvaKav",
         [&](RecordingCursor &c) { return SimpleDpcMgr(&c, nullptr).LoadByDvaKav(dvaKeyObj(3), kavKeyObj(4), out); },
         {"SELECT " + dpc + " FROM dpc WHERE dpcdvakeyi = :1 AND dpckavkeyi = :2"},
         {{"int 3", "int 4"}}},
        {"dpc DeleteByDvaKav of one variant",
         [&](RecordingCursor &c) { return SimpleDpcMgr(&c, nullptr).DeleteByDvaKav(dvaKeyObj(3), kavKeyObj(4)); },
         {"DELETE FROM dpc WHERE dpcdvakeyi = :1 AND dpckavkeyi = :2"},
         {{"int 3", "int 4"}}},
        {"dpc DeleteByDvaKav of every variant",
         [&](RecordingCursor &c) { return SimpleDpcMgr(&c, nullptr).DeleteByDvaKav(dvaKeyObj(3), kavKeyObj(0)); },
         {"DELETE FROM dpc WHERE dpcdvakeyi = :1"},
         {{"int 3"}}},
        {"dvf LoadByDva ordered",
         [&](RecordingCursor &c) { return SimpleDvfMgr(&c, nullptr).LoadKeysByDva(dvaKeyObj(3), 1, out); },
         {"SELECT " + dvf + " FROM dvf, kav WHERE dvfdvakeyi = :1 AND dvfkavkeyi = kavkeyi ORDER BY kavbezc"},
         {{"int 3"}}},
        {"dvf LoadByDva by template",
         [&](RecordingCursor &c) { return SimpleDvfMgr(&c, nullptr).LoadByDva(dvaKeyObj(3), 0, out); },
         {"SELECT " + dvf + " FROM dvf WHERE dvfdvakeyi = :1"},
         {{"int 3"}}},
        {"dvf LoadByDvaForDok",
         [&](RecordingCursor &c) {
             // Of the document key only the variant 4 is used; the 9 is not bound, because the
             // document variant is already given.
             return SimpleDvfMgr(&c, nullptr).LoadByDvaForDok(dokKeyObj(9, 4), dvaKeyObj(3), out);
         },
         {"SELECT " + dvf + " FROM dvf WHERE dvfdvakeyi = :1 AND dvfkavkeyi = :2 "},
         {{"int 3", "int 4"}}},
        {"dvf LoadByDvaKav without a row",
         [&](RecordingCursor &c) { return SimpleDvfMgr(&c, nullptr).LoadByDvaKav(3, 4, file); },
         {"SELECT " + dvf + " FROM dvf WHERE dvfdvakeyi = :1 AND dvfkavkeyi = :2"},
         {{"int 3", "int 4"}},
         VESKNGERR_DVF_NOT_IN_DB},
        {"dvf LoadByDok",
         [&](RecordingCursor &c) { return SimpleDvfMgr(&c, nullptr).LoadByDok(dokKeyObj(9, 4), file); },
         {"SELECT " + dvf +
          " FROM dvf, dok WHERE dokkeyi = :1 AND dokkavkeyi = :2 AND dvfdvakeyi = dokdvakeyi AND dvfkavkeyi = "
          "dokkavkeyi"},
         {{"int 9", "int 4"}},
         VESKNGERR_DVF_NOT_IN_DB},
        {"dvf LoadByDoks",
         [&](RecordingCursor &c) {
             // The pairs (5,1) and (6,1) stand in the text as literals, so the one statement is
             // expected with an empty bind list.
             const ZTObjArr doks = Documents(2, 1);
             return SimpleDvfMgr(&c, nullptr).LoadByDoks(doks, 0, out);
         },
         {"SELECT " + dvf +
          " FROM dvf, dok WHERE ( dokkeyi, dokkavkeyi ) IN ((5,1),(6,1)) AND dokdvakeyi = dvfdvakeyi AND "
          "dvfkavkeyi = dokkavkeyi "},
         {Strings{}}},
        {"dvf LoadByDoks joined",
         [&](RecordingCursor &c) {
             // The joined form asks the dva row which document it belongs to, and does not use the
             // document variant stored in the document row.
             const ZTObjArr doks = Documents(1, 2);
             return SimpleDvfMgr(&c, nullptr).LoadByDoks(doks, 1, out);
         },
         {"SELECT " + dvf +
          " FROM dvf, dok, dva WHERE ( dokkeyi, dokkavkeyi ) IN ((5,2)) AND dvfkavkeyi = dokkavkeyi AND dvfdvakeyi "
          "= dvakeyi AND dvadokkeyi = dokkeyi"},
         {Strings{}}},
        {"dvf LoadKatAndVgb",
         [&](RecordingCursor &c) {
             // One statement fetches both keys: the project through the file's kav row, the
             // template through its dva row.
             katKeyObj kat;
             vgbKeyObj vgb;
             return SimpleDvfMgr(&c, nullptr).LoadKatAndVgb(dvfKeyObj(8), kat, vgb);
         },
         {"SELECT kavkatkeyi, dvavgbkeyi FROM dvf, kav, dva WHERE kavkeyi = dvfkavkeyi AND dvakeyi = dvfdvakeyi AND "
          "dvfkeyi = :1"},
         {{"int 8"}}},
    };
    mgrtest::ExpectStatements(cases);
}

// 450 documents are read in statements of 200, 200 and 50 pairs.
TEST(DocumentVariantsTest, DocumentPairsTwoHundredAStatement) {
    RecordingCursor cursor;
    const ZTObjArr doks = Documents(450, 1);
    ZTObjArr rows;
    ASSERT_EQ(SimpleDvfMgr(&cursor, nullptr).LoadByDoks(doks, 0, rows), 0);
    ASSERT_EQ(cursor.statements.size(), 3u);
    std::vector<size_t> pairs;
    // A statement with 200 pairs has 202 opening parentheses; taking off two leaves the number of
    // pairs.
    for (const auto &s : cursor.statements)
        pairs.push_back(size_t(std::count(s.sql.begin(), s.sql.end(), '(')) - 2); // the column pair and the IN list
    EXPECT_EQ(pairs, (std::vector<size_t>{200, 200, 50}));
    // The third statement begins at index 400, and keys start at 5, so its first pair is (405,1).
    EXPECT_NE(cursor.statements[2].sql.find("(405,1),"), std::string::npos);
}

// The delete and the inserts of a replacement commit together or roll back together; a
// duplicate configuration row counts as inserted.
TEST(DocumentVariantsTest, ReplacementIsOneTransaction) {
    ZTObjArr rows;
    rows.Add(dpcData());
    rows.Add(dpcData());
    {
        RecordingCursor cursor;
        // The empty reply is for the delete, which runs first; the next one queued then meets the
        // first insert.
        cursor.Queue(Reply{});
        Reply duplicate;
        duplicate.executeError = ZTErr::SQL_NOUNIQ;
        cursor.Queue(duplicate);
        EXPECT_EQ(SimpleDpcMgr(&cursor, nullptr).ReplaceForDvaKav(dvaKeyObj(3), kavKeyObj(0), rows), 0);
        // One delete and two inserts: the duplicate neither stops the loop nor spoils the commit.
        EXPECT_EQ(cursor.statements.size(), 3u);
        EXPECT_EQ(cursor.events, (Strings{"BEGIN", "COMMIT"}));
    }
    {
        RecordingCursor cursor;
        cursor.Queue(Reply{});
        Reply broken;
        // Any error other than a duplicate ends the replacement and is returned unchanged. The
        // rollback also brings back the rows already deleted, so the old configuration is not
        // lost.
        broken.executeError = ZTErr::SQL_TYPMIS;
        cursor.Queue(broken);
        EXPECT_EQ(SimpleDpcMgr(&cursor, nullptr).ReplaceForDvaKav(dvaKeyObj(3), kavKeyObj(4), rows), ZTErr::SQL_TYPMIS);
        EXPECT_EQ(cursor.events, (Strings{"BEGIN", "ROLLBACK"}));
    }
    {
        // Inside a caller's transaction the caller decides.
        RecordingCursor cursor;
        // With a transaction already open, the manager neither begins nor commits one; otherwise
        // it would end the caller's work halfway.
        cursor.inTransaction = true;
        EXPECT_EQ(SimpleDpcMgr(&cursor, nullptr).InsertMany(rows), 0);
        EXPECT_TRUE(cursor.events.empty());
    }
}

// Configuration rows have no key columns: a key-wise update or delete would have an empty
// condition and change every row, so it is refused before anything is compiled.
TEST(DocumentVariantsTest, KeylessRowsGetNoKeywiseWrites) {
    RecordingCursor cursor;
    GenericDBMgr mgr(&cursor, nullptr);
    dpcData row;
    // Setting this column does not help: it is an ordinary column, not a key, so no condition
    // could be built from it.
    row.dpcdvakeyi = 3;
    EXPECT_EQ(mgr.Update(row), ZTErr::SQL_CMDINVAL);
    EXPECT_EQ(mgr.DeleteByKey(row), ZTErr::SQL_CMDINVAL);
    ZTObjArr rows;
    rows.Add(row);
    // The list form has to refuse as well, since it would build the same empty condition for each
    // row.
    EXPECT_EQ(mgr.DeleteMany(rows, 0), ZTErr::SQL_CMDINVAL);
    EXPECT_TRUE(cursor.statements.empty());
}

// The claim and release of a file: the statements, the changed flag from the row count, and
// the cached file following only a change.
TEST(DocumentVariantsTest, EditorClaimAndRelease) {
    ZTObjHashTable cache;
    RecordingCursor cursor;
    dvfData cachedRow;
    cachedRow.dvfkeyi = 8;
    // Puts the file into the cache directly, so no read statement is recorded before the update.
    ASSERT_EQ(SimpleDvfMgr(&cursor, &cache).CacheAdd(cachedRow), 0);
    int32_t changed = -1;
    // No reply is queued, so the cursor reports one changed row and the claim counts as won.
    ASSERT_EQ(SimpleDvfMgr(&cursor, &cache).SetEditor(dvfKeyObj(8), u"anna", 1, changed), 0);
    EXPECT_EQ(changed, 1);
    // The test for a free file is part of the update itself, so two users cannot both find it free
    // and then both write. Oracle stores an empty string as NULL, where = '' matches nothing; the
    // IS NULL half covers that.
    EXPECT_EQ(cursor.statements.back().sql,
              "UPDATE dvf SET dvfbenc = :2 WHERE dvfkeyi = :1 AND (dvfbenc = '' OR dvfbenc IS NULL)");
    // The text names :2 before :1, but the key is recorded first: the numbers tie the values to
    // their places, not the order in the text.
    EXPECT_EQ(cursor.statements.back().binds, (Strings{"int 8", "text 'anna'"}));
    const auto *cached = static_cast<const dvfData *>(cache.Find(dvfKeyObj(8)));
    ASSERT_NE(cached, nullptr);
    EXPECT_TRUE(cached->dvfbenc == ZTWString(u"anna"));

    Reply none;
    // No row matched, as when somebody else holds the file: the call succeeds, the flag is 0 and
    // the cached row still names Anna.
    none.rowsAffected = 0;
    cursor.Queue(none);
    ASSERT_EQ(SimpleDvfMgr(&cursor, &cache).SetEditor(dvfKeyObj(8), u"bert", 0, changed), 0);
    EXPECT_EQ(changed, 0);
    // The holder is compared in the condition, so a release by anyone else finds no row.
    EXPECT_EQ(cursor.statements.back().sql, "UPDATE dvf SET dvfbenc = '' WHERE dvfkeyi = :1 AND dvfbenc = :2");
    EXPECT_TRUE(static_cast<const dvfData *>(cache.Find(dvfKeyObj(8)))->dvfbenc == ZTWString(u"anna"));

    ASSERT_EQ(SimpleDvfMgr(&cursor, &cache).SetEditor(dvfKeyObj(8), u"anna", 0, changed), 0);
    EXPECT_EQ(changed, 1);
    // Releasing empties the editor in the cached row and keeps the row itself in the cache.
    EXPECT_TRUE(static_cast<const dvfData *>(cache.Find(dvfKeyObj(8)))->dvfbenc.IsEmpty());

    // A back end that cannot count reports no change, and the cached file stays as it was.
    Reply uncounted;
    // A count of -1 must not be taken for a change, though it is not 0: only a positive count may
    // update the cache.
    uncounted.rowsAffected = -1;
    cursor.Queue(uncounted);
    ASSERT_EQ(SimpleDvfMgr(&cursor, &cache).SetEditor(dvfKeyObj(8), u"anna", 1, changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(static_cast<const dvfData *>(cache.Find(dvfKeyObj(8)))->dvfbenc.IsEmpty());
}

TEST(DocumentVariantsTest, InsertsRefuseMissingParents) {
    RecordingCursor cursor;
    dvaData variant;
    // The empty row has document key 0, which is refused before any statement is sent; the other
    // three inserts follow the same pattern.
    EXPECT_EQ(SimpleDvaMgr(&cursor, nullptr).InsertChecked(variant), VESKNGERR_DOK_NOT_IN_DB);
    ZTObjArr keys;
    EXPECT_EQ(SimpleDvaMgr(&cursor, nullptr).InsertReturningKey(variant, keys), VESKNGERR_DOK_NOT_IN_DB);
    dvfData file;
    EXPECT_EQ(SimpleDvfMgr(&cursor, nullptr).InsertChecked(file), VESKNGERR_DVA_NOT_IN_DB);
    ZTObjArr variants;
    // The list of variants is not empty, so the refusal below comes from the file's missing
    // document variant.
    variants.Add(kavKeyObj(1));
    EXPECT_EQ(SimpleDvfMgr(&cursor, nullptr).InsertForKavs(file, variants, keys), VESKNGERR_DVA_NOT_IN_DB);
    EXPECT_TRUE(cursor.statements.empty());
}

class DocumentVariantsDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void SetUp() override {
        SqlClassesDatabase::SetUp();
        // A failed ASSERT in the base class only leaves that function; without this test the
        // seeding would go on with a database that was not set up.
        if (HasFatalFailure())
            return;
        // Project 1 with variants 11 "b" and 12 "a"; document 50 of template 70 in variant 11
        // with document variant 60.
        Variant(11, u"b");
        // The names run against the keys, so a read ordered by name is told apart from one ordered
        // by key.
        Variant(12, u"a");
        dvaData dva;
        dva.dvakeyi = 60;
        // The link between document and document variant is stored on both sides, here and in
        // dokdvakeyi below, because the reads use either one.
        dva.dvadokkeyi = 50;
        dva.dvavgbkeyi = 70;
        Put(dva);
        dokData dok;
        dok.dokkeyi = 50;
        dok.dokkavkeyi = 11;
        dok.dokdvakeyi = 60;
        Put(dok);
    }
    void Variant(int32_t key, const char16_t *name) {
        kavData kav;
        kav.kavkeyi = key;
        kav.kavkatkeyi = 1;
        kav.kavbezc = name;
        Put(kav);
    }
};

TEST_F(DocumentVariantsDatabaseTest, FilesPerVariantAndTheirEditor) {
    dvfData file;
    file.dvfdvakeyi = 60;
    ZTObjArr variants;
    variants.Add(kavKeyObj(11));
    variants.Add(kavKeyObj(12));
    ZTObjArr keys;
    ZTObjHashTable cache;
    // The insert is given the cache and leaves the new files in it, as the lookup of the second
    // file near the end of this test shows.
    ASSERT_EQ(SimpleDvfMgr(cursor.get(), &cache).InsertForKavs(file, variants, keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 2);
    // The keys follow the variant list: the first file belongs to variant 11, the second to
    // variant 12.
    const int32_t first = static_cast<const dvfKeyObj *>(keys.GetAt(0))->dvfkeyi;
    const int32_t second = static_cast<const dvfKeyObj *>(keys.GetAt(1))->dvfkeyi;
    EXPECT_NE(first, second);

    // Ordered by the variant's name: variant 12 ("a") first.
    ZTObjArr rows;
    ASSERT_EQ(SimpleDvfMgr(cursor.get(), nullptr).LoadByDva(dvaKeyObj(60), 1, rows), 0);
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(static_cast<const dvfData *>(rows.GetAt(0))->dvfkavkeyi, 12);

    dvfData read;
    ASSERT_EQ(SimpleDvfMgr(cursor.get(), nullptr).LoadByDok(dokKeyObj(50, 11), read), 0);
    // Document 50 is in variant 11, so its own file is the first one.
    EXPECT_EQ(read.dvfkeyi, first);
    EXPECT_EQ(SimpleDvfMgr(cursor.get(), nullptr).LoadByDvaKav(60, 99, read), VESKNGERR_DVF_NOT_IN_DB);
    // The failed read clears the row that held the first file a moment ago.
    EXPECT_EQ(read.dvfkeyi, 0);
    ZTObjArr doks;
    doks.Add(dokKeyObj(50, 11));
    ASSERT_EQ(SimpleDvfMgr(cursor.get(), nullptr).LoadByDoks(doks, 1, rows), 0);
    EXPECT_EQ(SortedFirstKeys(rows), (std::vector<int32_t>{first}));

    // Two users race for the file: the second claim changes nothing.
    int32_t changed = -1;
    ASSERT_EQ(SimpleDvfMgr(cursor.get(), &cache).SetEditor(dvfKeyObj(first), u"anna", 1, changed), 0);
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(SimpleDvfMgr(cursor.get(), &cache).SetEditor(dvfKeyObj(first), u"bert", 1, changed), 0);
    EXPECT_EQ(changed, 0);
    ZTWString editor;
    // Read without the cache, so the table itself confirms that Bert's claim did not overwrite
    // Anna.
    ASSERT_EQ(SimpleDvfMgr(cursor.get(), nullptr).LoadEditor(dvfKeyObj(first), editor), 0);
    EXPECT_TRUE(editor == ZTWString(u"anna"));
    // A release by someone who is not the holder is answered with success and an unchanged file.
    ASSERT_EQ(SimpleDvfMgr(cursor.get(), &cache).SetEditor(dvfKeyObj(first), u"bert", 0, changed), 0);
    EXPECT_EQ(changed, 0);
    ASSERT_EQ(SimpleDvfMgr(cursor.get(), &cache).SetEditor(dvfKeyObj(first), u"anna", 0, changed), 0);
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(SimpleDvfMgr(cursor.get(), nullptr).LoadEditor(dvfKeyObj(first), editor), 0);
    EXPECT_TRUE(editor.IsEmpty());

    katKeyObj kat;
    vgbKeyObj vgb;
    ASSERT_EQ(SimpleDvfMgr(cursor.get(), nullptr).LoadKatAndVgb(dvfKeyObj(second), kat, vgb), 0);
    // The second file hangs on variant 12, whose project is 1, and on document variant 60, whose
    // template is 70.
    EXPECT_EQ(kat.katkeyi, 1);
    EXPECT_EQ(vgb.vgbkeyi, 70);

    ZTKeyArr drop;
    drop.Add(first);
    // Only the listed file leaves the cache; the call without a list then drops the remaining
    // files.
    ASSERT_EQ(SimpleDvfMgr(cursor.get(), &cache).DropCached(drop), 0);
    EXPECT_EQ(cache.Find(dvfKeyObj(first)), nullptr);
    EXPECT_NE(cache.Find(dvfKeyObj(second)), nullptr);
    ASSERT_EQ(SimpleDvfMgr(cursor.get(), &cache).DropCached(), 0);
    EXPECT_EQ(cache.Find(dvfKeyObj(second)), nullptr);
}

TEST_F(DocumentVariantsDatabaseTest, SpreadsAndConfigurationRows) {
    dvsData spread;
    spread.dvsdvakeyi = 60;
    spread.dvskavkeyi = 11;
    spread.dvsspns = 2;
    dvsKeyObj key;
    // The new key arrives in the separate key object, which is what the test reads.
    ASSERT_EQ(SimpleDvsMgr(cursor.get(), nullptr).InsertReturningKey(spread, key), 0) << m_log.All();
    EXPECT_NE(key.dvskeyi, 0);

    dvsData found;
    found.dvsvnrs = 9;
    // The return value is a found flag here, 1 or 0, and not an error code as in the other
    // single-row reads; testing it for 0 as success would turn the meaning round.
    EXPECT_EQ(SimpleDvsMgr(cursor.get(), nullptr).FindBySpread(dvaKeyObj(60), kavKeyObj(11), 2, found), 1);
    EXPECT_EQ(found.dvskeyi, key.dvskeyi);
    dvsData untouched;
    untouched.dvsvnrs = 9;
    EXPECT_EQ(SimpleDvsMgr(cursor.get(), nullptr).FindBySpread(dvaKeyObj(60), kavKeyObj(11), 3, untouched), 0);
    // A miss leaves the output alone, so the 9 set beforehand is still there.
    EXPECT_EQ(untouched.dvsvnrs, 9);

    ZTObjArr rows;
    ASSERT_EQ(SimpleDvsMgr(cursor.get(), nullptr).LoadByDva(dvaKeyObj(60), rows), 0);
    // Read twice into the same array on purpose: this read appends, so the single stored spread is
    // there two times. A caller that reuses an array has to empty it first.
    ASSERT_EQ(SimpleDvsMgr(cursor.get(), nullptr).LoadByDva(dvaKeyObj(60), rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);

    for (int32_t variant : {11, 12}) {
        dpcData config;
        config.dpcdvakeyi = 60;
        config.dpckavkeyi = variant;
        config.dpcpltc = u"x";
        config.dpcplfc = u"y";
        Put(config);
    }
    dpcData replacement;
    replacement.dpcdvakeyi = 60;
    replacement.dpckavkeyi = 12;
    replacement.dpcpltc = u"n";
    replacement.dpcplfc = u"n";
    ZTObjArr replacements;
    replacements.Add(replacement);
    // Variant 0 clears the rows of both project variants, 11 and 12, although the replacement
    // holds a row for 12 only.
    ASSERT_EQ(SimpleDpcMgr(cursor.get(), nullptr).ReplaceForDvaKav(dvaKeyObj(60), kavKeyObj(0), replacements), 0)
        << m_log.All();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dpc WHERE dpcdvakeyi = 60"), 1);
    ASSERT_EQ(SimpleDpcMgr(cursor.get(), nullptr).LoadByDvaKav(dvaKeyObj(60), kavKeyObj(12), rows), 0);
    // The array came in with two spreads and leaves with one row, so this read, unlike the one for
    // spreads, empties it first.
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_TRUE(static_cast<const dpcData *>(rows.GetAt(0))->dpcpltc == ZTWString(u"n"));

    dvaData variant;
    // The document key alone is enough for the check, and the new key is written back into the
    // row.
    variant.dvadokkeyi = 50;
    ASSERT_EQ(SimpleDvaMgr(cursor.get(), nullptr).InsertChecked(variant), 0);
    EXPECT_NE(variant.dvakeyi, 0);
    ASSERT_EQ(SimpleDvaMgr(cursor.get(), nullptr).LoadByDok(dokKeyObj(50, 11), rows), 0);
    // The call names variant 11, but neither document variant was given a project variant; both
    // are found because the lookup does not use the caller's variant.
    EXPECT_EQ(SortedFirstKeys(rows), (std::vector<int32_t>{60, variant.dvakeyi}));
}

} // namespace document_variants_test
