// The tables around the variants of a document and the departments on the stand-in database:
// the editor claim and release of a variant file (with the cached row following), the file
// inserts per project variant, the ordered and the single-file reads; the equivalence levels and
// the split of a document's variants; the replaced configuration rows; the departments reached
// through raster-field assignments.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/depData.h"
#include "datamodel/dokData.h"
#include "datamodel/dpcData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dveData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/proData.h"
#include "datamodel/rfaData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SimpleDepMgr.h"
#include "managers/sql/SimpleDpcMgr.h"
#include "managers/sql/SimpleDveMgr.h"
#include "managers/sql/SimpleDvfMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace document_variant_tables_test {

using testsupport::Narrow;

using mgrtest::RecordingCursor;

// Seeds rows through small fixture helpers, calls one manager per test and compares what it
// returns with the tables or, for the files, the cache. Results are mostly reduced to their first
// key column, and sorted where the read promises no order. Two tests use a recording cursor
// instead of a database, because they are about how many statements are sent and what is in them.
// The helpers write rows directly, without the managers' parent checks, so a test needs to seed
// only the tables its query touches.
std::vector<int32_t> FirstKeys(const ZTObjArr &objects) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < objects.GetCount(); ++i)
        out.push_back(SqlKeyColumn(objects.GetAt(i), 0));
    return out;
}

// Works on its own copy, so the caller's list keeps the order in which the rows were read.
std::vector<int32_t> Sorted(std::vector<int32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class DocumentVariantTablesTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // An empty editor means that the file is free to be claimed.
    void File(int32_t key, int32_t docVariant, int32_t variant, const char16_t *editor = u"") {
        dvfData row;
        row.dvfkeyi = key;
        row.dvfdvakeyi = docVariant;
        row.dvfkavkeyi = variant;
        row.dvfbenc = ZTWString(editor);
        Put(row);
    }
    void Variant(int32_t key, const char16_t *name, int32_t project = 4) {
        kavData row;
        row.kavkeyi = key;
        row.kavkatkeyi = project;
        row.kavbezc = ZTWString(name);
        Put(row);
    }
    // One directed row: the variant points to its equivalent at the given level. The opposite
    // direction needs a row of its own.
    void Equivalent(int32_t document, int32_t variant, int32_t equivalent, int16_t level) {
        dveData row;
        row.dvedokkeyi = document;
        row.dvekavkeyi = variant;
        row.dvekvekeyi = equivalent;
        row.dvelvls = level;
        Put(row);
    }
    void Document(int32_t key, int32_t variant, int32_t docVariant = 0, int32_t first = 1, int32_t last = 2) {
        dokData row;
        row.dokkeyi = key;
        row.dokkavkeyi = variant;
        row.dokkatkeyi = 4;
        row.dokdvakeyi = docVariant;
        row.doksnei = first;
        row.doksnli = last;
        Put(row);
    }
    // Reads through a manager without a cache, so the answer comes from the table and can be
    // compared with the cached row. EXPECT is used because a gtest ASSERT cannot stand in a
    // function that returns a value.
    std::string Editor(int32_t key) {
        SimpleDvfMgr mgr(cursor.get(), nullptr);
        ZTWString editor;
        EXPECT_EQ(mgr.LoadEditor(dvfKeyObj(key), editor), 0);
        return Narrow(editor);
    }
};

TEST_F(DocumentVariantTablesTest, TheEditorIsClaimedOnlyWhenFreeAndReleasedOnlyByItsHolder) {
    File(1, 60, 7);
    ZTObjHashTable cache;
    SimpleDvfMgr mgr(cursor.get(), &cache);
    dvfData cached;
    // This read puts the file into the cache; without it there would be no cached row to follow
    // the changes.
    ASSERT_EQ(mgr.LoadByKey(dvfKeyObj(1), cached), 0) << m_log.All();
    auto cachedEditor = [&] {
        // Looked up afresh on each call, so no pointer into the cache is kept across an update; a
        // missing entry shows as "(none)".
        auto *row = dynamic_cast<dvfData *>(cache.Find(dvfKeyObj(1)));
        return row ? Narrow(row->dvfbenc) : std::string("(none)");
    };
    struct Step {
        const char16_t *user;
        int32_t claim, changed;
        const char *holder;
    };
    // Anna claims the free file, Bert can neither claim nor release it, Anna releases it, and then
    // Bert's claim succeeds. Each step starts from the state the previous one left, so the order
    // matters.
    for (const Step &s : {Step{u"anna", 1, 1, "anna"}, Step{u"bert", 1, 0, "anna"}, Step{u"bert", 0, 0, "anna"},
                          Step{u"anna", 0, 1, ""}, Step{u"bert", 1, 1, "bert"}}) {
        int32_t changed = -1;
        // A claim that loses is not an error: the call returns 0 and only the changed flag tells
        // the caller who won.
        ASSERT_EQ(mgr.SetEditor(dvfKeyObj(1), ZTWString(s.user), s.claim, changed), 0) << m_log.All();
        EXPECT_EQ(changed, s.changed) << Narrow(ZTWString(s.user)) << " " << s.claim;
        EXPECT_EQ(Editor(1), s.holder);
        EXPECT_EQ(cachedEditor(), s.holder);
    }
    ZTWString editor(u"stale");
    // A file that does not exist also gives 0 and an empty editor, so this call cannot tell a
    // missing file from a free one.
    EXPECT_EQ(mgr.LoadEditor(dvfKeyObj(99), editor), 0);
    EXPECT_TRUE(editor.IsEmpty());
}

TEST_F(DocumentVariantTablesTest, FileInsertsReadsAndTheProjectBehindAFile) {
    Variant(7, u"North");
    Variant(8, u"East");
    Variant(9, u"Base");
    SimpleDvfMgr mgr(cursor.get(), nullptr);
    dvfData row;
    row.dvfbenc = ZTWString(u"");
    ZTObjArr variants, keys;
    for (int32_t v : {7, 8, 9})
        variants.Add(kavKeyObj(v));
    // The document variant key is still 0, and both inserts refuse the row for that reason.
    EXPECT_EQ(mgr.InsertForKavs(row, variants, keys), VESKNGERR_DVA_NOT_IN_DB);
    EXPECT_EQ(mgr.InsertChecked(row), VESKNGERR_DVA_NOT_IN_DB);
    row.dvfdvakeyi = 60;
    ASSERT_EQ(mgr.InsertForKavs(row, variants, keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 3);
    // Unlike the rows of a document, which share one key over their variants, each file gets its
    // own. The keys follow the variant list, so made[1] is the file of variant 8.
    const std::vector<int32_t> made = FirstKeys(keys);
    EXPECT_NE(made[0], made[1]);
    EXPECT_NE(made[1], made[2]);

    ZTObjArr rows;
    // Flag 1 sorts by the name of the project variant. The names run against the keys, so an order
    // by key would give 7, 8, 9 and fail.
    ASSERT_EQ(mgr.LoadByDva(dvaKeyObj(60), 1, rows), 0) << m_log.All();
    std::vector<int32_t> byName;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        byName.push_back(static_cast<const dvfData *>(rows.GetAt(i))->dvfkavkeyi);
    EXPECT_EQ(byName, (std::vector<int32_t>{9, 8, 7})); // Base, East, North
    // Flag 0 promises no order, so only the number of rows is checked.
    ASSERT_EQ(mgr.LoadByDva(dvaKeyObj(60), 0, rows), 0);
    EXPECT_EQ(rows.GetCount(), 3);

    dvfData one;
    ASSERT_EQ(mgr.LoadByDvaKav(60, 8, one), 0) << m_log.All();
    EXPECT_EQ(one.dvfkeyi, made[1]);
    EXPECT_EQ(mgr.LoadByDvaKav(60, 6, one), VESKNGERR_DVF_NOT_IN_DB);
    // A miss clears the output: the key found just before must not survive.
    EXPECT_EQ(one.dvfkeyi, 0);

    // The document's own variant file, and the project and template behind a file.
    Document(500, 8, 60);
    // The way leads from the document row over its document variant 60 and its project variant 8
    // to the file. No dva row exists yet, and none is needed.
    ASSERT_EQ(mgr.LoadByDok(dokKeyObj(500, 8), one), 0) << m_log.All();
    EXPECT_EQ(one.dvfkeyi, made[1]);
    dvaData docVariant;
    // The template 33 comes from this row, while the project 4 comes from the kav row of variant
    // 8.
    docVariant.dvakeyi = 60;
    docVariant.dvadokkeyi = 500;
    docVariant.dvakavkeyi = 8;
    docVariant.dvavgbkeyi = 33;
    Put(docVariant);
    katKeyObj project;
    vgbKeyObj templ;
    ASSERT_EQ(mgr.LoadKatAndVgb(dvfKeyObj(made[1]), project, templ), 0) << m_log.All();
    EXPECT_EQ(project.katkeyi, 4);
    EXPECT_EQ(templ.vgbkeyi, 33);
    // An unknown file is no error here; the caller has to look at the project key, which goes back
    // from 4 to 0.
    ASSERT_EQ(mgr.LoadKatAndVgb(dvfKeyObj(12345), project, templ), 0);
    EXPECT_EQ(project.katkeyi, 0);

    ZTObjArr documents;
    documents.Add(dokKeyObj(500, 8));
    // Flag 0 links through the document variant stored in the document row, flag 1 through the
    // document stored in the dva row. Both links are seeded, so both reads end at the same file.
    ASSERT_EQ(mgr.LoadByDoks(documents, 0, rows), 0) << m_log.All();
    EXPECT_EQ(FirstKeys(rows), (std::vector<int32_t>{made[1]}));
    ASSERT_EQ(mgr.LoadByDoks(documents, 1, rows), 0) << m_log.All();
    EXPECT_EQ(FirstKeys(rows), (std::vector<int32_t>{made[1]}));
}

// 450 documents go as 200, 200 and 50 literal pairs.
TEST(DocumentVariantFilesRecordingTest, DocumentListsGoTwoHundredPairsToAStatement) {
    RecordingCursor recording;
    SimpleDvfMgr mgr(&recording, nullptr);
    ZTObjArr documents, rows;
    // Keys start at 5, which makes the first pair (5,1) and the last (454,1).
    for (int32_t i = 1; i <= 450; ++i)
        documents.Add(dokKeyObj(i + 4, 1));
    ASSERT_EQ(mgr.LoadByDoks(documents, 0, rows), 0);
    ASSERT_EQ(recording.statements.size(), 3u);
    EXPECT_NE(recording.statements[0].sql.find("IN ((5,1),(6,1),"), std::string::npos);
    const std::string &last = recording.statements[2].sql;
    // Each pair opens one parenthesis, the IN list one and the column pair before it one: 50 + 1 +
    // 1 = 52.
    EXPECT_EQ(std::count(last.begin(), last.end(), '('), 51 + 1); // 50 pairs, the IN list, no more
}

TEST_F(DocumentVariantTablesTest, EquivalenceLevelsAndTheSplitOfADocumentsVariants) {
    // Document 50 in variants 7 (A), 8 (B) and 9 (C): A equivalent to B at level 0; B has a
    // level-1 row to variant 9.
    for (int32_t v : {7, 8, 9})
        Document(50, v);
    Equivalent(50, 7, 8, 0);
    Equivalent(50, 8, 9, 1);
    // Equivalent 0 is a row that points to no variant; the delete further down is aimed at it.
    Equivalent(50, 7, 0, 0);
    Equivalent(50, 9, 7, 1);
    SimpleDveMgr mgr(cursor.get(), nullptr);
    ZTObjArr without, with;
    ASSERT_EQ(mgr.LoadVariantSplit(50, without, with), 0) << m_log.All();
    // Variant 7 has an equivalent at level 0 and 9 has only a level-1 row. Variant 8, the one 7
    // points to, appears in neither list.
    EXPECT_EQ(FirstKeys(with), (std::vector<int32_t>{7}));
    EXPECT_EQ(FirstKeys(without), (std::vector<int32_t>{9}));

    ZTObjArr rows;
    // Variant 0 takes in every variant of the document: the level-1 rows 8 to 9 and 9 to 7. Asking
    // for variant 9 leaves only the second.
    ASSERT_EQ(mgr.LoadByDokLevel(dokKeyObj(50, 0), 1, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 2);
    ASSERT_EQ(mgr.LoadByDokLevel(dokKeyObj(50, 9), 1, rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);
    // The level-1 rows of the variants that A points to at level 0: B's row.
    ASSERT_EQ(mgr.LoadLinked(dokKeyObj(50, 7), 1, 0, 1, rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<const dveData *>(rows.GetAt(0))->dvekavkeyi, 8);
    // A's level-0 rows whose equivalent has a level-1 row: the one to B.
    ASSERT_EQ(mgr.LoadLinked(dokKeyObj(50, 7), 1, 0, 0, rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<const dveData *>(rows.GetAt(0))->dvekvekeyi, 8);

    // The search runs against the direction of the rows: given the equivalent 8, it finds the
    // variant 7 that points to it.
    kavKeyObj found(77);
    ASSERT_EQ(mgr.FindEquivalent(50, kavKeyObj(8), 0, found), 0) << m_log.All();
    EXPECT_EQ(found.kavkeyi, 7);
    EXPECT_EQ(mgr.FindEquivalent(50, kavKeyObj(8), 2, found), VESKNGERR_DVE_NOT_IN_DB);
    // A miss leaves the output as it was, unlike the single-file reads, which clear it. Callers
    // must go by the return code.
    EXPECT_EQ(found.kavkeyi, 7);

    ASSERT_EQ(mgr.DeleteUnlinkedRow(dokKeyObj(50, 7)), 0) << m_log.All();
    // Variant 7 had two rows, to 8 and to 0; only the one without an equivalent goes.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dve WHERE dvedokkeyi = 50 AND dvekavkeyi = 7"), 1);
    dveData one;
    one.dvedokkeyi = 50;
    one.dvekavkeyi = 7;
    one.dvekvekeyi = 8;
    one.dvelvls = 0;
    ASSERT_EQ(mgr.DeleteOne(one), 0);
    // Of the four rows seeded, the two at level 1 are left.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dve"), 2);

    ZTObjArr documents;
    documents.Add(dokKeyObj(50, 8));
    documents.Add(dokKeyObj(50, 9));
    ASSERT_EQ(mgr.LoadByDokKeys(documents, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 2);
}

TEST_F(DocumentVariantTablesTest, ConfigurationRowsAreReplacedForOneOrEveryVariant) {
    // The value only marks a row as old (1) or new (2), so the test can see which one survived.
    auto row = [](int32_t variant, int32_t value) {
        dpcData r;
        r.dpcdvakeyi = 60;
        r.dpckavkeyi = variant;
        r.dpcpltc = ZTWString(u"A");
        r.dpcplfc = ZTWString(u"B");
        r.dpcke1i = value;
        return r;
    };
    SimpleDpcMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    for (int32_t v : {7, 8})
        rows.Add(row(v, 1));
    ASSERT_EQ(mgr.InsertMany(rows), 0) << m_log.All();
    ZTObjArr replacement;
    replacement.Add(row(7, 2));
    ASSERT_EQ(mgr.ReplaceForDvaKav(dvaKeyObj(60), kavKeyObj(7), replacement), 0) << m_log.All();
    ZTObjArr read;
    ASSERT_EQ(mgr.LoadByDvaKav(dvaKeyObj(60), kavKeyObj(7), read), 0);
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_EQ(static_cast<const dpcData *>(read.GetAt(0))->dpcke1i, 2);
    // Replacing for variant 7 must not reach the row of variant 8.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dpc WHERE dpckavkeyi = 8"), 1);
    // Variant 0: every project variant of the document variant.
    ASSERT_EQ(mgr.ReplaceForDvaKav(dvaKeyObj(60), kavKeyObj(0), replacement), 0);
    // Both remaining rows are deleted and the single replacement is inserted, which leaves one.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dpc"), 1);
}

TEST_F(DocumentVariantTablesTest, DepartmentsOfAnElementsRasterFieldDirectlyAndThroughObjectRows) {
    // The element below is given no document key. What it shares with this document is variant 7,
    // project 4 and the pages 3 to 4; with the field it shares the raster number 2.
    Document(50, 7, 0, 3, 4);
    proData element;
    element.prokeyi = 100;
    element.prokavkeyi = 7;
    element.prokatkeyi = 4;
    element.prosnei = 3;
    element.prosnli = 4;
    element.prorfns = 2;
    Put(element);
    rfaData field;
    field.rfakeyi = 30;
    field.rfakavkeyi = 7;
    field.rfadokkeyi = 50;
    field.rfarfns = 2;
    // Department 7 is reached directly from the field, without an odz row.
    field.rfadepkeyi = 7;
    Put(field);
    Sql("INSERT INTO odz (odzdepkeyi, odzobjkeyi, odzvarkeyi, odztyps) VALUES (9, 30, 7, 401)");
    // Same object and variant but type 400: department 11 has to stay out of the result, as only
    // rows of type 401 count.
    Sql("INSERT INTO odz (odzdepkeyi, odzobjkeyi, odzvarkeyi, odztyps) VALUES (11, 30, 7, 400)");
    // All three departments exist, so the absence of 11 can only come from the type of its odz
    // row.
    for (int32_t key : {7, 9, 11}) {
        depData dep;
        dep.depkeyi = key;
        dep.depktykeyi = 3;
        dep.depbezc = ZTWString(u"dept");
        Put(dep);
    }
    SimpleDepMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByPro(proKeyObj(100, 7), rows), 0) << m_log.All();
    EXPECT_EQ(Sorted(FirstKeys(rows)), (std::vector<int32_t>{7, 9}));
    ASSERT_EQ(mgr.LoadByDok(dokKeyObj(50, 7), rows), 0) << m_log.All();
    EXPECT_EQ(Sorted(FirstKeys(rows)), (std::vector<int32_t>{7, 9}));
    int32_t count = -1;
    ASSERT_EQ(mgr.CountByKty(ktyKeyObj(3), count), 0);
    EXPECT_EQ(count, 3);
    ASSERT_EQ(mgr.CountByKty(ktyKeyObj(5), count), 0);
    EXPECT_EQ(count, 0);

    depData orphan;
    orphan.depbezc = ZTWString(u"none");
    // Without a ktykey the department has no parent and is refused.
    EXPECT_EQ(mgr.InsertChecked(orphan), VESKNGERR_DEP_NOT_IN_DB);
    depData fresh;
    fresh.depktykeyi = 5;
    fresh.depbezc = ZTWString(u"new");
    ASSERT_EQ(mgr.InsertChecked(fresh), 0) << m_log.All();
    // This insert does not write the new key back into the row, so a caller that needs it has to
    // read the department again.
    EXPECT_EQ(fresh.depkeyi, 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dep WHERE depktykeyi = 5"), 1);
    ASSERT_EQ(mgr.DeleteByKty(ktyKeyObj(3)), 0);
    // The three departments under key 3 are gone; the one just inserted under key 5 remains.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dep"), 1);
}

TEST(DepartmentsRecordingTest, AZeroKeyReadsNothing) {
    RecordingCursor recording;
    SimpleDepMgr mgr(&recording, nullptr);
    ZTObjArr rows;
    EXPECT_EQ(mgr.LoadByDok(dokKeyObj(0, 7), rows), 0);
    EXPECT_EQ(mgr.LoadByPro(proKeyObj(0, 7), rows), 0);
    // A zero document or element key gives success without a single statement.
    EXPECT_TRUE(recording.statements.empty());
    ASSERT_EQ(mgr.LoadByDok(dokKeyObj(50, 7), rows), 0);
    ASSERT_EQ(recording.statements.size(), 1u);
    // The type 401 is bound as a value next to the document and the variant, not written into the
    // text.
    EXPECT_EQ(recording.statements[0].binds, (std::vector<std::string>{"int 50", "int 7", "short 401"}));
}

} // namespace document_variant_tables_test
