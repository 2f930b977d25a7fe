// Article attributes: the statements of the list loads (recording cursor), and on the stand-in
// Oracle client the loads by article, field type and element, and the scoped insert and update
// that carry a value into the article's rows in the scope's variants.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/kavData.h"
#include "managers/sql/SimpleAflMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/ScopeCataloguesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace article_attributes_test {

using mgrtest::RecordingCursor;
using scope_catalogues::Variants;

// The fixed start of the element load, up to where the list of element keys begins. It is compared
// character by character, hints included, so a change to the manager's column list or hints has to
// be repeated here.
constexpr char kElementsHead[] =
    "SELECT /*+ INDEX(afl PK_AFL) */ aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, "
    "aflvf1c, aflvf2c, aflvf3c, aflvf4c, aflvf5c, afldlad FROM afl WHERE ( aflartkeyi, aflkavkeyi ) IN ( SELECT /*+ "
    "INDEX(aez pk_aez) */ aezartkeyi, aezkavkeyi FROM aez WHERE aezprokeyi IN ";

// 201 pairs are one more than a chunk holds, the smallest number that forces a second statement.
// The first must end with pair 200 and the second must hold pair 201 alone.
TEST(ArticleAttributesTest, ArticlePairsGoIntoTheTextInChunksOfTwoHundred) {
    RecordingCursor recording;
    SimpleAflMgr mgr(&recording, nullptr);
    ZTObjArr articles;
    for (int32_t a = 1; a <= 201; ++a)
        articles.Add(artKeyObj(a, 3));
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByArticles(articles, rows), 0);
    ASSERT_EQ(recording.statements.size(), 2u);
    const std::string &first = recording.statements[0].sql;
    EXPECT_NE(first.find("WHERE ( aflartkeyi, aflkavkeyi ) IN ((1,3),(2,3),"), std::string::npos) << first;
    EXPECT_NE(first.find(",(200,3)) "), std::string::npos) << first;
    EXPECT_EQ(first.find("(201,3)"), std::string::npos);
    EXPECT_NE(recording.statements[1].sql.find("IN ((201,3)) "), std::string::npos) << recording.statements[1].sql;

    // No cursor or no keys: nothing runs and the result is empty.
    SimpleAflMgr offline(nullptr, nullptr);
    // The rows of a previous load must not survive a call that runs nothing, so the same array is
    // passed again.
    EXPECT_EQ(offline.LoadByArticles(articles, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    RecordingCursor idle;
    SimpleAflMgr none(&idle, nullptr);
    EXPECT_EQ(none.LoadByArticles(ZTObjArr(), rows), 0);
    EXPECT_TRUE(idle.statements.empty());
}

// Variant 0 stands for no restriction, and the condition on aezkavkeyi then has to be left out
// rather than bound as 0.
TEST(ArticleAttributesTest, ElementLoadNamesTheVariantOnlyWhenGiven) {
    ZTKeyArr elements;
    elements.Add(5);
    elements.Add(6);
    for (int32_t variant : {0, 9}) {
        SCOPED_TRACE(variant);
        RecordingCursor recording;
        SimpleAflMgr mgr(&recording, nullptr);
        ZTObjArr rows;
        ASSERT_EQ(mgr.LoadByElements(elements, variant, rows), 0);
        ASSERT_EQ(recording.statements.size(), 1u);
        const std::string &sql = recording.statements[0].sql;
        // Searching backwards from position 0 can only match at the very start, so this tests that
        // the statement begins with the head.
        EXPECT_EQ(sql.rfind(kElementsHead, 0), 0u) << sql;
        if (variant) {
            EXPECT_NE(sql.find(" AND aezkavkeyi = :1 )"), std::string::npos) << sql;
            // The variant is the only bind: the element keys are written into the statement text.
            EXPECT_EQ(recording.statements[0].binds, std::vector<std::string>{"int 9"});
        } else {
            EXPECT_EQ(sql.find("aezkavkeyi ="), std::string::npos) << sql;
            // Without the variant nothing follows the key list but the bracket that closes the
            // subselect.
            EXPECT_EQ(sql.back(), ')');
        }
    }
}

class ArticleAttributesDatabaseTest : public scope_catalogues::ScopeCataloguesDatabase {
protected:
    // Stores a row directly, without the manager under test, so that the starting data does not
    // depend on the code being checked.
    void Attribute(int32_t article, int32_t variant, int32_t fieldType, const char16_t *value) {
        aflData a;
        a.aflartkeyi = article;
        a.aflkavkeyi = variant;
        a.aflftykeyi = fieldType;
        a.aflfldc = ZTWString(value);
        Put(a);
    }
    // Builds a row without storing it. The extra text in aflvf3c lets a test see that a scoped
    // copy carries the other columns along and not just the main value.
    static aflData Row(int32_t article, int32_t variant, int32_t fieldType, const char16_t *value) {
        aflData a;
        a.aflartkeyi = article;
        a.aflkavkeyi = variant;
        a.aflftykeyi = fieldType;
        a.aflfldc = ZTWString(value);
        a.aflvf3c = ZTWString(u"third");
        return a;
    }
    // Keeps only the variant of each row. Article and field type are lost, so tests that depend on
    // them add a row count or a condition of their own.
    static Variants VariantsOf(const ZTObjArr &rows) {
        Variants out;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            out.insert(static_cast<const aflData *>(rows.GetAt(i))->aflkavkeyi);
        return out;
    }
};

// Article 7 has field 31 in three variants and field 32 in 101 only, and article 8 has one row.
// Each load therefore has neighbouring rows that it must leave out.
TEST_F(ArticleAttributesDatabaseTest, LoadsByKeyArticleFieldTypeAndElement) {
    for (int32_t v : {101, 102, 201})
        Attribute(7, v, 31, u"red");
    Attribute(7, 101, 32, u"large");
    Attribute(8, 101, 31, u"blue");
    SimpleAflMgr mgr(cursor.get(), nullptr);

    aflData row;
    ASSERT_EQ(mgr.LoadByKey(aflKeyObj(7, 101, 32), row), 0) << m_log.All();
    EXPECT_EQ(row.aflfldc, ZTWString(u"large"));
    EXPECT_EQ(mgr.LoadByKey(aflKeyObj(7, 101, 99), row), VESKNGERR_AFL_NOT_IN_DB);
    // A miss also clears the row: the key of the successful load before it must not remain.
    EXPECT_EQ(row.aflartkeyi, 0);
    // Without a cursor the row stays empty and is not found.
    SimpleAflMgr offline(nullptr, nullptr);
    // Set to a nonzero key first, so that the 0 checked below can only come from the call itself.
    row.aflartkeyi = 7;
    EXPECT_EQ(offline.LoadByKey(aflKeyObj(7, 101, 32), row), VESKNGERR_AFL_NOT_IN_DB);
    EXPECT_EQ(row.aflartkeyi, 0);

    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByArtAndFty(7, 31, ZTObjArr(), rows), 0) << m_log.All();
    EXPECT_EQ(VariantsOf(rows), (Variants{101, 102, 201})); // no variants: every variant
    ZTObjArr variants;
    variants.Add(kavKeyObj(102));
    // Article 7 has no row in 401, so this variant adds nothing to the result and causes no error.
    variants.Add(kavKeyObj(401));
    ASSERT_EQ(mgr.LoadByArtAndFty(7, 31, variants, rows), 0) << m_log.All();
    EXPECT_EQ(VariantsOf(rows), (Variants{102}));

    ASSERT_EQ(mgr.LoadByArt(artKeyObj(7, 101), rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 2);

    ZTObjArr articles;
    articles.Add(artKeyObj(7, 102));
    articles.Add(artKeyObj(8, 101));
    ASSERT_EQ(mgr.LoadByArticles(articles, rows), 0) << m_log.All();
    // Article and variant are matched as pairs: 7 in 102 and 8 in 101 give one row each. Matching
    // the two columns separately would also bring in the two rows of article 7 in 101 and make
    // four.
    EXPECT_EQ(rows.GetCount(), 2);
    ASSERT_EQ(mgr.LoadKeysByArticles(articles, rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 2);
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        EXPECT_NE(dynamic_cast<const aflKeyObj *>(rows.GetAt(i)), nullptr);

    // Element 1 shows article 7 in two variants. Article 8 belongs to element 2 and must stay out
    // of the loads for element 1.
    Shows(1, 101, 7);
    Shows(1, 102, 7);
    Shows(2, 101, 8);
    ZTKeyArr elements;
    elements.Add(1);
    ASSERT_EQ(mgr.LoadByElements(elements, 0, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 3); // article 7 in 101 (two fields) and 102
    ASSERT_EQ(mgr.LoadByElements(elements, 102, rows), 0) << m_log.All();
    EXPECT_EQ(VariantsOf(rows), (Variants{102}));
    EXPECT_EQ(rows.GetCount(), 1);
}

TEST_F(ArticleAttributesDatabaseTest, ScopedInsertCopiesIntoTheArticlesRowsThatLackTheField) {
    // The article itself has to exist in a variant for the value to be copied there, so it is set
    // up in all five.
    for (int32_t v : {101, 102, 103, 201, 301})
        Article(7, v);
    Attribute(7, 102, 31, u"own");
    // A row for another field type does not count as having the field: 201 still receives field 31
    // under scope 1 below.
    Attribute(7, 201, 32, u"other field");
    SimpleAflMgr mgr(cursor.get(), nullptr);
    // No row count can be -1, so a call that fails to set the result is noticed.
    int32_t count = -1;

    // Scope 2: the catalogue of 101; 102 keeps its own value, 201 is another catalogue.
    const aflData row = Row(7, 101, 31, u"red");
    ASSERT_EQ(mgr.InsertInScope(row, 2, count), 0) << m_log.All();
    // The row itself in 101 and one copy in 103.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Where("afl", "aflkavkeyi", "aflftykeyi = 31 AND aflfldc = 'red' AND aflvf3c = 'third'"),
              (Variants{101, 103}));
    EXPECT_EQ(Where("afl", "aflkavkeyi", "aflfldc = 'own'"), (Variants{102}));

    // The same row again: the key is taken and nothing else is inserted.
    EXPECT_EQ(mgr.InsertInScope(row, 2, count), ZTErr::SQL_NOUNIQ);
    EXPECT_EQ(count, 0);

    // Scope 1: every variant of a catalogue in an updatable state (not the done 301).
    Sql("DELETE FROM afl WHERE aflfldc = 'red'");
    ASSERT_EQ(mgr.InsertInScope(row, 1, count), 0) << m_log.All();
    EXPECT_EQ(Where("afl", "aflkavkeyi", "aflftykeyi = 31 AND aflfldc = 'red'"), (Variants{101, 103, 201}));
    // 101, 103 and 201: variant 102 still holds its own value and is neither overwritten nor
    // counted.
    EXPECT_EQ(count, 3);

    // Scope 0, and a scope number without a variant set, insert the row alone.
    for (int16_t scope : {0, 9}) {
        // Each pass needs the key free again, or the insert would end in SQL_NOUNIQ as above.
        Sql("DELETE FROM afl WHERE aflfldc = 'red'");
        ASSERT_EQ(mgr.InsertInScope(row, scope, count), 0) << scope << m_log.All();
        EXPECT_EQ(count, 1);
        EXPECT_EQ(Where("afl", "aflkavkeyi", "aflfldc = 'red'"), (Variants{101}));
    }
}

TEST_F(ArticleAttributesDatabaseTest, ScopedUpdateWritesTheFieldInTheScopesVariants) {
    for (int32_t v : {101, 102, 103, 201, 301})
        Attribute(7, v, 31, u"old");
    // These two rows share the old value and a variant inside the scope, but differ in field type
    // or article. They show that the update goes by the full key and not by value or variant
    // alone.
    Attribute(7, 102, 32, u"old");
    Attribute(8, 102, 31, u"old");
    SimpleAflMgr mgr(cursor.get(), nullptr);
    int32_t count = -1;
    aflData row = Row(7, 101, 31, u"new");

    ASSERT_EQ(mgr.UpdateInScope(row, 0, count), 0) << m_log.All();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Where("afl", "aflkavkeyi", "aflfldc = 'new'"), (Variants{101}));

    // Every step writes a new text, so the rows found by it were written by that step and not by
    // an earlier one.
    row.aflfldc = ZTWString(u"newer");
    ASSERT_EQ(mgr.UpdateInScope(row, 2, count), 0) << m_log.All();
    EXPECT_EQ(Where("afl", "aflkavkeyi", "aflfldc = 'newer'"), (Variants{101, 102, 103}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM afl WHERE aflfldc = 'newer'"), 3); // other field and article untouched
    EXPECT_EQ(count, 3);

    row.aflfldc = ZTWString(u"newest");
    ASSERT_EQ(mgr.UpdateInScope(row, 1, count), 0) << m_log.All();
    // 301 belongs to the done catalogue and keeps the old value, as it does for the scoped insert.
    EXPECT_EQ(Where("afl", "aflkavkeyi", "aflfldc = 'newest'"), (Variants{101, 102, 103, 201}));

    // A row that is not there: not found, nothing else written.
    aflData missing = Row(7, 401, 31, u"lost");
    // The row named by the caller must exist: without it the call fails and the count is set back
    // to 0.
    EXPECT_EQ(mgr.UpdateInScope(missing, 2, count), ZTErr::SQL_NOUPD);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM afl WHERE aflfldc = 'lost'"), 0);
}

// Unlike insert and update, scope 1 does not spare the done catalogue here: 301 and 302 lose their
// rows too.
TEST_F(ArticleAttributesDatabaseTest, ScopedDeleteReachesTheScopesVariantsWhateverTheirState) {
    struct Case {
        int16_t scope;
        // The variants whose rows must survive the delete; the expected count follows from the
        // size of this set.
        Variants left;
    };
    // 301 and 302 are variants of the done catalogue.
    const std::vector<Case> cases = {
        {0, {102, 103, 201, 301, 302}},
        {1, {}},
        {2, {201, 301, 302}},
        {9, {102, 103, 201, 301, 302}}, // no variant set: the row alone
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scope);
        Sql("DELETE FROM afl");
        for (int32_t v : {101, 102, 103, 201, 301, 302})
            Attribute(7, v, 31, u"gone");
        Attribute(7, 102, 32, u"kept");
        Attribute(8, 102, 31, u"kept");
        SimpleAflMgr mgr(cursor.get(), nullptr);
        int32_t count = -1;
        // The row passed in has an empty value while the stored ones hold "gone": the delete goes
        // by key and does not compare the value.
        ASSERT_EQ(mgr.DeleteInScope(Row(7, 101, 31, u""), c.scope, count), 0) << m_log.All();
        EXPECT_EQ(Where("afl", "aflkavkeyi", "aflfldc = 'gone'"), c.left);
        // Six rows carry the field at the start. Scope 2 leaves three of them, so 6 - 3 = 3 are
        // reported, and scope 1 leaves none and reports 6.
        EXPECT_EQ(count, 6 - static_cast<int32_t>(c.left.size()));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM afl WHERE aflfldc = 'kept'"), 2);
    }
    // A row that is not there: not found, and the scope keeps its values.
    Sql("DELETE FROM afl");
    // Only 102 has the field, while the delete below names 101. Scope 1 would cover 102, but the
    // missing row of the caller stops the call before anything is removed.
    Attribute(7, 102, 31, u"gone");
    SimpleAflMgr mgr(cursor.get(), nullptr);
    int32_t count = -1;
    EXPECT_EQ(mgr.DeleteInScope(Row(7, 101, 31, u""), 1, count), VESKNGERR_AFL_NOT_IN_DB);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM afl"), 1);
}

TEST_F(ArticleAttributesDatabaseTest, SameValueOnTheElementsPagesFindsTheOtherArticles) {
    Element(1, 101);
    for (int32_t article : {7, 8, 9})
        Shows(1, 101, article);
    Attribute(7, 101, 31, u"red");
    Attribute(8, 101, 31, u"red");
    Attribute(9, 101, 31, u"blue");
    Attribute(9, 101, 32, u"red"); // same value, other field type
    SimpleAflMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    // Position 3, counted from zero, is aflfldc in the column order of the select list. The
    // artKeyObj carries the element here: 1 is the element set up above, not an article.
    ASSERT_EQ(mgr.LoadSameFieldOnPages(aflKeyObj(7, 101, 31), 3, artKeyObj(1, 101), 0, 10, rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    // Article 7 is the one asked about and is left out, and article 9 has another value in field
    // 31, which leaves 8.
    EXPECT_EQ(static_cast<const aflData *>(rows.GetAt(0))->aflartkeyi, 8);

    // Column positions outside the row class, or no other key, read nothing.
    for (int32_t column : {-1, 13}) {
        // A leftover row is put in first, so that the empty result shows the array was cleared.
        // The thirteen columns have positions 0 to 12, which makes -1 and 13 the nearest ones
        // outside.
        rows.Add(aflData());
        EXPECT_EQ(mgr.LoadSameFieldOnPages(aflKeyObj(7, 101, 31), column, artKeyObj(1, 101), 0, 10, rows), 0);
        EXPECT_EQ(rows.GetCount(), 0) << column;
    }
    // A key of 0 names no element, so nothing is found although the column is valid.
    EXPECT_EQ(mgr.LoadSameFieldOnPages(aflKeyObj(7, 101, 31), 3, artKeyObj(0, 101), 0, 10, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

} // namespace article_attributes_test
