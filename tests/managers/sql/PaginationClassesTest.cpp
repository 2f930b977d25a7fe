// Paginations, folios and price assignments. On the stand-in Oracle client: the label filter
// of folios (empty labels, case-blind compare through the back end's upper-casing function,
// apostrophes taken literally), folio deletion per variant, paginations of a document. On the
// recording cursor: the label texts and the element lists of the price assignments.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/dokData.h"
#include "datamodel/pagData.h"
#include "datamodel/pavData.h"
#include "datamodel/pezData.h"
#include "datamodel/proData.h"
#include "managers/sql/SimplePagMgr.h"
#include "managers/sql/SimplePavMgr.h"
#include "managers/sql/SimplePezMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pagination_classes_test {

// Reduces folio rows to their document keys, which is enough to tell the folios of these tests
// apart. The rows must be pagData, since the cast is unchecked.
std::vector<int32_t> Documents(const ZTObjArr &rows) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        out.push_back(static_cast<pagData *>(rows.GetAt(i))->pagdokkeyi);
    // Sorting makes the comparison independent of the order in which the database returns the
    // rows.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(PaginationClassesTest, LabelConditionsUseTheCursorsUpperFunction) {
    mgrtest::RecordingCursor recording;
    // The function name comes from the cursor, as it does for the manager, and is built into the
    // expected text below.
    ZTString upper;
    recording.GetUpperFunction(upper);
    const std::string up(upper.GetText(), upper.GetLength());
    ASSERT_EQ(up, "upper"); // a cursor without an Oracle connection: no Oracle function may appear
    SimplePagMgr mgr(&recording, nullptr);
    ZTObjArr rows;
    // The filter argument 1 turns the label conditions on. The empty prefix becomes a test for
    // NULL or '' and takes no bind, so the position is already :2. Both forms are needed because
    // Oracle stores an empty string as NULL, while other databases keep the two apart.
    ASSERT_EQ(mgr.LoadByPaginationAndLabel(pavKeyObj(3), ZTWString(), ZTWString(u"l"), 1, rows), 0);
    ASSERT_EQ(recording.statements.size(), 1u);
    const std::string &sql = recording.statements[0].sql;
    EXPECT_NE(sql.find("WHERE pagpavkeyi = :1 AND (pagprec IS NULL OR pagprec = '') AND " + up + "(pagposc) = " + up +
                       "(:2)"),
              std::string::npos)
        << sql;
    EXPECT_EQ(recording.statements[0].binds, (std::vector<std::string>{"int 3", "text 'l'"}));

    ZTKeyArr elements;
    // Oracle accepts at most 1000 entries in an IN list, so 1500 elements must be split: 1 to 1000
    // in the first statement, 1001 to 1500 in the second.
    for (int32_t i = 1; i <= 1500; ++i)
        elements.Add(i);
    // Drops the folio statement, so that index 1 below is the second block of elements.
    recording.statements.clear();
    SimplePezMgr pez(&recording, nullptr);
    ASSERT_EQ(pez.LoadByElements(elements, 7, rows), 0);
    ASSERT_EQ(recording.statements.size(), 2u);
    EXPECT_EQ(recording.statements[1].sql.rfind("SELECT /*+ INDEX(pez PK_PEZ) */ pezprokeyi, pezkavkeyi, pezartkeyi, "
                                                "pezprsnums FROM pez WHERE pezprokeyi IN ( 1001, ",
                                                0),
              0u);
    // Each block binds the variant again; the element keys stand in the text.
    EXPECT_EQ(recording.statements[1].binds, std::vector<std::string>{"int 7"});
}

class PaginationClassesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // Inserts through the manager and not with Put, so empty labels are stored the way the manager
    // writes them. All folios belong to pagination 3. A failing ASSERT here leaves only this
    // helper; the calling test goes on but is marked as failed.
    void Folio(int32_t document, int32_t variant, const char16_t *prefix, const char16_t *position) {
        pagData row;
        row.pagdokkeyi = document;
        row.pagkavkeyi = variant;
        row.pagpavkeyi = 3;
        row.pagprec = ZTWString(prefix);
        row.pagposc = ZTWString(position);
        SimplePagMgr mgr(cursor.get(), nullptr);
        ASSERT_EQ(mgr.Insert(row), 0) << m_log.All();
    }
};

TEST_F(PaginationClassesDatabaseTest, FoliosByLabel) {
    // Folios 2 and 3 have the same prefix apart from case and differ in the position, so a search
    // that ignored either label would return both.
    Folio(1, 0, u"", u"");
    Folio(2, 0, u"A", u"");
    Folio(3, 0, u"a", u"x");
    Folio(4, 0, u"O'B", u"");
    SimplePagMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    struct Case {
        const char16_t *prefix;
        const char16_t *position;
        int32_t filter;
        std::vector<int32_t> documents;
    };
    // Prefix "a" with an empty position finds only document 2, because an empty label is a
    // condition of its own and excludes the "x" of document 3. "A" with "X" finds document 3
    // across the case. With filter 0 the labels are ignored, so "zzz" still returns all four
    // folios.
    for (const Case &c : {Case{u"", u"", 1, {1}}, Case{u"a", u"", 1, {2}}, Case{u"A", u"X", 1, {3}},
                          Case{u"o'b", u"", 1, {4}}, Case{u"zzz", u"", 0, {1, 2, 3, 4}}}) {
        // Marks the case by the length of its prefix, so "zzz" shows up as "ppp" in a failure
        // message.
        SCOPED_TRACE(std::string(ZTWString(c.prefix).GetLength(), 'p'));
        ASSERT_EQ(mgr.LoadByPaginationAndLabel(pavKeyObj(3), ZTWString(c.prefix), ZTWString(c.position), c.filter, rows),
                  0)
            << m_log.All();
        // The same list serves all cases, so each load has to discard the rows of the one before.
        EXPECT_EQ(Documents(rows), c.documents);
    }
}

TEST_F(PaginationClassesDatabaseTest, FolioDeletionAndPaginationsOfADocument) {
    Folio(1, 7, u"", u"");
    Folio(1, 8, u"", u"");
    Folio(2, 7, u"", u"");
    // Paginations are found through the folios, but the key comes from a pav row, so pagination 3
    // needs one here.
    pavData pav;
    pav.pavkeyi = 3;
    pav.pavkatkeyi = 9;
    Put(pav);
    SimplePavMgr paginations(cursor.get(), nullptr);
    ZTObjArr keys;
    ASSERT_EQ(paginations.LoadKeysByDocument(dokKeyObj(1, 0), keys), 0) << m_log.All();
    // Document 1 has two folios in pagination 3, one per variant, and the pagination must still be
    // listed once.
    EXPECT_EQ(keys.GetCount(), 1);
    ASSERT_EQ(paginations.LoadKeysByDocument(dokKeyObj(5, 0), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);

    SimplePagMgr mgr(cursor.get(), nullptr);
    pagData folio;
    EXPECT_EQ(mgr.LoadByKey(pagKeyObj(1, 9, 3), folio), VESKNGERR_PAG_NOT_IN_DB);
    // Document key 0 succeeds without deleting anything, so the count stays at 3.
    ASSERT_EQ(mgr.DeleteByDocument(dokKeyObj(0, 0)), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM pag"), 3);
    // With variant 8 one folio goes and 1/7 stays. Variant 0 further down removes the document's
    // remaining variants, leaving only the folio of document 2.
    ASSERT_EQ(mgr.DeleteByDocument(dokKeyObj(1, 8)), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM pag WHERE pagdokkeyi = 1"), 1);
    ASSERT_EQ(mgr.DeleteByDocument(dokKeyObj(1, 0)), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM pag"), 1);

    SimplePezMgr pez(cursor.get(), nullptr);
    // The two assignments differ only in the variant. Loading element 60 with variant 0 therefore
    // returns both, and with variant 8 just one.
    for (int32_t variant : {7, 8})
        ASSERT_EQ(pez.InsertFromKey(pezKeyObj(60, variant, 5, 1)), 0) << m_log.All();
    ZTObjArr rows;
    ASSERT_EQ(pez.LoadByElement(proKeyObj(60, 0), rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 2);
    ASSERT_EQ(pez.LoadByElement(proKeyObj(60, 8), rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);
}

} // namespace pagination_classes_test
