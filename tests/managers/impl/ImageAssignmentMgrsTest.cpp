// The image usage, assignment and blob managers over the recording cursor: the statement each
// visibility answer chooses (hidden images only for a user with the right, never when no rights
// manager is there), the IN lists of the list loads and what their binds are.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bozData.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/impl/IBloMgr.h"
#include "managers/impl/IBozMgr.h"
#include "managers/impl/IBvwMgr.h"
#include "managers/impl/IImageRightsMgr.h"
#include "managers/impl/MgrImplFrame.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace image_assignment_mgrs_test {

using Strings = std::vector<std::string>;

// Columns carry the table prefix because the statements of the rights cases may join boz with bld,
// aez and pro. LoadByElements sends the same columns without the prefix, so its test keeps a list
// of its own.
constexpr char kBoz[] = "boz.bozbldkeyi, boz.bozobjkeyi, boz.boztyps, boz.boznums, boz.bozctys, boz.bozdlad";
// This works only in a statement that names bld in its FROM list and already has a condition,
// since it begins with AND. A null bldhids counts as visible, just like 0. The space in front
// comes from the text it is appended to.
constexpr char kHiddenLeftOut[] = "AND bozbldkeyi = bldkeyi AND (bldhids = 0 OR bldhids IS NULL)";

// Stands in for the rights manager and gives the answer it was built with, so a test can switch
// the right on or off through the registry.
class RightsDouble : public MgrImplBase<IImageRightsMgr> {
public:
    explicit RightsDouble(int32_t answer) : MgrImplBase(nullptr), m_answer(answer) {}
    // The copy carries the same answer, so a clone decides like the object it came from.
    ZTObject *Clone() const override { return new RightsDouble(m_answer); }
    int32_t MaySeeAllImages() override { return m_answer; }

private:
    // In the tests 0 leads to the statement without hidden images and 1 to the one with them.
    int32_t m_answer;
};

// The statements of the four loads that consult the rights, with the flag chosen for them.
struct RightsCase {
    const char *name;
    // The manager is a parameter, not a capture, so the table can be built without one and run
    // against whichever manager the test holds.
    std::function<int32_t(IBozMgr &, ZTObjArr &)> load;
    std::string all;     // the statement with hidden images
    std::string visible; // the statement without them
    // One list serves both statements, because the condition on hidden images adds no bind. The
    // cursor records a bind as its type and value, for example "short 1".
    Strings binds;
};

// Both texts are compared in full with what the cursor recorded, so spacing counts too: the second
// LoadArticleImagesByPages text has two blanks before "AND prokatkeyi" and the first has one.
std::vector<RightsCase> RightsCases() {
    const std::string boz(kBoz);
    // The page loads ask for pages 5 to 8 but bind 8 before 5, because the condition tests for
    // overlap: prosnei <= 8 and prosnli >= 5. A row with prosnei 7 and prosnli 9 matches, one with
    // 9 and 10 does not. The leading "int 5" is the kat key, which happens to equal the first
    // page.
    return {
        {"LoadByObject",
         [](IBozMgr &m, ZTObjArr &out) { return m.LoadByObject(10, 1, out); },
         "SELECT /*+ INDEX(boz boz_i2) */ " + boz + " FROM boz WHERE bozobjkeyi = :1 AND boztyps = :2",
         "SELECT /*+ INDEX(boz boz_i2) */ " + boz + " FROM boz, bld WHERE bozobjkeyi = :1 AND boztyps = :2 " +
             kHiddenLeftOut,
         {"int 10", "short 1"}},
        {"LoadByImage",
         [](IBozMgr &m, ZTObjArr &out) { return m.LoadByImage(7, 2, out); },
         "SELECT " + boz + " FROM boz WHERE bozbldkeyi = :1 AND boztyps = :2",
         "SELECT " + boz + " FROM boz, bld WHERE bozbldkeyi = :1 AND boztyps = :2 " + kHiddenLeftOut,
         {"int 7", "short 2"}},
        {"LoadElementImagesByPages",
         [](IBozMgr &m, ZTObjArr &out) { return m.LoadElementImagesByPages(katKeyObj(5), 5, 8, out); },
         "SELECT DISTINCT " + boz +
             " FROM boz, pro WHERE bozobjkeyi = prokeyi AND boztyps = 1 AND prokatkeyi = :1 AND prosnei <=:2 AND "
             "prosnli >=:3",
         "SELECT DISTINCT " + boz +
             " FROM boz, bld, pro WHERE bozobjkeyi = prokeyi AND boztyps = 1 AND prokatkeyi = :1 AND prosnei <=:2 "
             "AND prosnli >=:3 " +
             kHiddenLeftOut,
         {"int 5", "int 8", "int 5"}},
        {"LoadArticleImagesByPages",
         [](IBozMgr &m, ZTObjArr &out) { return m.LoadArticleImagesByPages(katKeyObj(5), 5, 8, out); },
         "SELECT DISTINCT " + boz +
             " FROM boz, aez, pro WHERE bozobjkeyi = aezartkeyi AND boztyps = 2 AND aezprokeyi = prokeyi AND "
             "aezkavkeyi = prokavkeyi AND prokatkeyi = :1 AND prosnei <=:2 AND prosnli >=:3",
         "SELECT DISTINCT " + boz +
             " FROM boz, bld, aez, pro WHERE bozobjkeyi = aezartkeyi AND boztyps = 2 AND aezprokeyi = prokeyi AND "
             "aezkavkeyi = prokavkeyi  AND prokatkeyi = :1 AND prosnei <=:2 AND prosnli >=:3 " +
             kHiddenLeftOut,
         {"int 5", "int 8", "int 5"}},
    };
}

// Adds to the registry fixture a way to place a rights manager. A test that does not call it runs
// without one.
class ImageAssignmentMgrsTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    // The rights manager answering answer, or none at all (-1).
    void Rights(int32_t answer) {
        if (answer >= 0) {
            // A failed assertion leaves only this helper, not the test that called it, and it can
            // stand here because the helper returns void.
            ASSERT_EQ(factory.RegisterManager(IImageRightsMgr::kInterfaceId, new RightsDouble(answer)), 0);
        }
    }
};

// Hidden images go only to a user the rights manager lets see them; without a rights manager
// nobody sees them.
TEST_F(ImageAssignmentMgrsTest, RightsChooseTheStatementOfTheFourLoads) {
    IBozMgr *boz = Manager<IBozMgr>();
    ASSERT_NE(boz, nullptr);
    // The first pass is meant to run without a rights manager, so the fixture must not have
    // registered one already.
    ASSERT_EQ(factory.GetManager(IImageRightsMgr::kInterfaceId), nullptr);
    ZTObjArr rows;
    for (const RightsCase &c : RightsCases()) {
        cursor.statements.clear();
        ASSERT_EQ(c.load(*boz, rows), 0) << c.name;
        // The count is asserted before element 0 is read. It also shows that consulting the rights
        // sends no statement of its own.
        ASSERT_EQ(cursor.statements.size(), 1u) << c.name;
        EXPECT_EQ(cursor.statements[0].sql, c.visible) << c.name << " without rights manager";
        EXPECT_EQ(cursor.statements[0].binds, c.binds) << c.name;
    }
    // The manager in boz is kept through the three passes, so the changed results also show that
    // it asks for the rights at load time and does not hold on to the first answer.
    Rights(0);
    for (const RightsCase &c : RightsCases()) {
        cursor.statements.clear();
        ASSERT_EQ(c.load(*boz, rows), 0) << c.name;
        // Here at() replaces the count check of the first pass: with nothing recorded it throws,
        // which fails the test instead of reading past the end.
        EXPECT_EQ(cursor.statements.at(0).sql, c.visible) << c.name << " without the right";
    }
    // The double answering 0 is taken out before the one answering 1 is registered under the same
    // interface id.
    factory.GetRegistry()->Remove(ClassKeyObj(IImageRightsMgr::kInterfaceId));
    Rights(1);
    for (const RightsCase &c : RightsCases()) {
        cursor.statements.clear();
        ASSERT_EQ(c.load(*boz, rows), 0) << c.name;
        EXPECT_EQ(cursor.statements.at(0).sql, c.all) << c.name << " with the right";
    }
    // This manager gives no clone; callers have to expect null.
    EXPECT_EQ(boz->Clone(), nullptr);
}

// The caller's flag of the element list fills $BLD$ and the condition; chunks of 1000 per pass.
TEST_F(ImageAssignmentMgrsTest, ElementListRunsTwoPassesOverItsChunks) {
    IBozMgr *boz = Manager<IBozMgr>();
    ZTKeyArr elements;
    // 1001 keys are the smallest list that needs a second chunk: 1000 keys and then key 1001
    // alone. Two passes over two chunks give the four statements checked below.
    for (int32_t k = 1; k <= 1001; ++k)
        elements.Add(k);
    ZTObjArr rows;
    ASSERT_EQ(boz->LoadByElements(elements, 0, rows), 0);
    const Strings texts = cursor.Texts();
    ASSERT_EQ(texts.size(), 4u);
    const std::string cols = "bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys, bozdlad";
    // Statements 0 and 1 are the pass for boztyps 1, so index 1 is its second chunk, short enough
    // to compare in full.
    EXPECT_EQ(texts[1], "SELECT /*+ Ordered INDEX(boz boz_i2) */ " + cols +
                            " FROM boz, bld WHERE boztyps = 1 AND bozobjkeyi IN ( 1001 ) AND bldkeyi = bozbldkeyi AND "
                            "( bldhids = 0 OR bldhids IS NULL )");
    // Index 3 is the second chunk of the pass for boztyps 2. There the element keys select article
    // keys from aez, and the closing parenthesis of that inner select follows the one of the IN
    // list.
    EXPECT_EQ(texts[3], "SELECT /*+ Ordered INDEX(boz boz_i2) */ " + cols +
                            " FROM boz, bld WHERE boztyps = 2 AND bozobjkeyi IN ( SELECT /*+ INDEX(aez PK_AEZ) */ "
                            "aezartkeyi FROM aez WHERE aezprokeyi IN ( 1001 ) ) AND bldkeyi = bozbldkeyi AND ( "
                            "bldhids = 0 OR bldhids IS NULL )");
    cursor.statements.clear();
    ZTKeyArr one;
    one.Add(4);
    // With the flag at 1 both the bld table and its conditions have to disappear together. The
    // comparison covers the whole recording, so it also proves that one chunk gives exactly two
    // statements.
    ASSERT_EQ(boz->LoadByElements(one, 1, rows), 0);
    EXPECT_EQ(cursor.Texts(), (Strings{"SELECT /*+ Ordered INDEX(boz boz_i2) */ " + cols +
                                           " FROM boz WHERE boztyps = 1 AND bozobjkeyi IN ( 4 )",
                                       "SELECT /*+ Ordered INDEX(boz boz_i2) */ " + cols +
                                           " FROM boz WHERE boztyps = 2 AND bozobjkeyi IN ( SELECT /*+ INDEX(aez "
                                           "PK_AEZ) */ aezartkeyi FROM aez WHERE aezprokeyi IN ( 4 ) )"}));
}

TEST_F(ImageAssignmentMgrsTest, UsageListsBindTheVariantOnlyWhenGiven) {
    IBvwMgr *bvw = Manager<IBvwMgr>();
    ASSERT_NE(bvw, nullptr);
    ZTKeyArr components;
    components.Add(40);
    components.Add(41);
    ZTObjArr rows;
    // The same components are loaded with variant 4 and then with 0, where 0 means that no variant
    // is given.
    ASSERT_EQ(bvw->LoadByComponents(components, 4, rows), 0);
    ASSERT_EQ(bvw->LoadByComponents(components, 0, rows), 0);
    const std::string head = "SELECT /*+ INDEX(bvw PK_BVW) */ bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi FROM bvw "
                             "WHERE bvwtyps = 0 AND bvwobjkeyi IN ( 40, 41 )";
    ASSERT_EQ(cursor.statements.size(), 2u);
    // Rows stored with variant 0 are accepted beside those of the requested variant.
    EXPECT_EQ(cursor.statements[0].sql, head + " AND ( bvwkavkeyi = :1 OR bvwkavkeyi = 0 )");
    EXPECT_EQ(cursor.statements[0].binds, (Strings{"int 4"}));
    // Comparing with the bare head proves that the variant condition is absent, not merely that
    // its bind is.
    EXPECT_EQ(cursor.statements[1].sql, head);
    EXPECT_TRUE(cursor.statements[1].binds.empty());

    // 1500 elements: one statement per IN list, each closed with its parenthesis.
    cursor.statements.clear();
    ZTObjArr elements;
    for (int32_t k = 1; k <= 1500; ++k)
        elements.Add(proKeyObj(k, 2));
    ASSERT_EQ(bvw->LoadByElements(elements, rows), 0);
    ASSERT_EQ(cursor.statements.size(), 2u);
    for (const auto &s : cursor.statements) {
        // The closing text is four characters long, so its last occurrence must begin four before
        // the end. A list left open would put it elsewhere or give npos, and either fails the
        // comparison.
        EXPECT_EQ(s.sql.rfind(" ) )"), s.sql.size() - 4) << s.sql.substr(s.sql.size() - 40);
        EXPECT_NE(s.sql.find("AND ( prokeyi, prokavkeyi ) IN ( ( "), std::string::npos);
    }
    // The last pair sits in the second statement, followed by the parentheses that close the IN
    // list and the condition around it.
    EXPECT_NE(cursor.statements[1].sql.find("( 1500, 2 ) ) )"), std::string::npos);
}

// 1500 objects and two variants: one statement per object chunk with both variants.
TEST_F(ImageAssignmentMgrsTest, BlobListsCombineObjectAndVariantChunks) {
    IBloMgr *blo = Manager<IBloMgr>();
    ASSERT_NE(blo, nullptr);
    ZTKeyArr objects;
    // 1500 keys make chunks of 1000 and 500. The two variants fit in one chunk, so two times one
    // gives two statements.
    for (int32_t k = 1; k <= 1500; ++k)
        objects.Add(k);
    ZTKeyArr variants;
    variants.Add(3);
    variants.Add(4);
    ZTObjArr rows;
    ASSERT_EQ(blo->LoadByObjectsAndVariants(6, objects, variants, rows), 0);
    ASSERT_EQ(cursor.statements.size(), 2u);
    for (const auto &s : cursor.statements) {
        EXPECT_NE(s.sql.find(" WHERE blotyps = :1 AND bloobjkeyi IN ( "), std::string::npos);
        // The expected ending is 27 characters long; the number has to change together with the
        // text.
        EXPECT_EQ(s.sql.substr(s.sql.size() - 27), " AND blokavkeyi IN ( 3, 4 )");
        // Only the type is bound. Object and variant keys are written into the text.
        EXPECT_EQ(s.binds, (Strings{"short 6"}));
    }
    EXPECT_NE(cursor.statements[1].sql.find("IN ( 1001, "), std::string::npos);

    cursor.statements.clear();
    // Empty lists count as success with nothing to do: the result is 0 and no statement is sent,
    // so an IN list without keys cannot arise.
    ASSERT_EQ(blo->LoadByObjectsAndVariants(6, ZTKeyArr(), ZTKeyArr(), rows), 0);
    EXPECT_TRUE(cursor.statements.empty());
}

} // namespace image_assignment_mgrs_test
