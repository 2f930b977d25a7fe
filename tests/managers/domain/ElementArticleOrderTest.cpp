// The article assignments of cached elements on the demo database: keys and single assignments,
// the renumbering (database first, the cache only after every row was written), the harmonised
// order over the element's variants, and the pairing of two elements' articles by an article
// column, which accepts only columns of the article table.
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "managers/domain/elements/ArticleMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleAssignment.h"
#include "managers/proxies/ClientAezMgr.h"
#include "managers/proxies/ClientArtMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Element.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/ElementMgrSession.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace element_article_order_test {

// Two elements, two variants and five articles of the demo data. The keys differ in their last
// three digits, and the comments in the pairing test name the articles by those.
constexpr int32_t kLamps = 13500101;
constexpr int32_t kBulbs = 13500102;
constexpr int32_t kBase = 13500011;
constexpr int32_t kSouth = 13500012;
constexpr int32_t kDesk = 13500201;
constexpr int32_t kFloor = 13500202;
constexpr int32_t kWall = 13500203;
constexpr int32_t kE27 = 13500204;
constexpr int32_t kE14 = 13500205;

using Numbers = std::map<int32_t, int32_t>; // article -> aeznums

// Compares two states of the same assignments: Stored reads the rows in the database, Cached the
// loaded objects. The tests check both after each operation, since either could be changed without
// the other.
class ElementArticleOrderTest : public elementmgrsession::ElementMgrSession {
protected:
    void SetUp() override {
        ElementMgrSession::SetUp();
        if (HasFatalFailure())
            return;
        // Load fills this article cache beside the element cache of the base session, because an
        // assignment is known from both sides.
        articles = MadeManager<ArticleMgrImpl>(IArticleMgr::kInterfaceId);
        ASSERT_NE(articles, nullptr);
    }

    // Caches the stored element with its stored assignments and their articles.
    void Load(int32_t element, int32_t variant) {
        proData row;
        // The element row comes first: assignments are added to a cached element, so it must be
        // registered and found again before the loop.
        ASSERT_EQ(ClientProMgr(ObjectModel()).LoadByKey(proKeyObj(element, variant), row), 0) << log.All();
        ASSERT_EQ(impl->RegisterElement(row), 0);
        Element *cached = impl->FindElement(proKeyObj(element, variant), 1);
        ASSERT_NE(cached, nullptr);
        ZTObjArr uses;
        ASSERT_EQ(ClientAezMgr(ObjectModel()).LoadByElement(proKeyObj(element, variant), uses), 0) << log.All();
        for (int32_t i = 0; i < uses.GetCount(); ++i) {
            // The cast is unchecked and relies on LoadByElement filling the list with aezData
            // rows.
            const auto &use = static_cast<const aezData &>(*uses.GetAt(i));
            ASSERT_EQ(cached->AddArticleAssignment(use), 0);
            // An assignment does not name the article's variant separately here; the article is
            // looked up in the variant of the element.
            const artKeyObj key(use.aezartkeyi, variant);
            // An article that is already cached is used as it is, so loading an element again
            // after it was unloaded does not add the same article twice.
            if (!articles->FindArticle(key, 1)) {
                artData article;
                ASSERT_EQ(ClientArtMgr(ObjectModel()).LoadByKey(key, article), 0) << log.All();
                ASSERT_EQ(articles->AddArticle(article), 0);
            }
            // Links the other direction, from article to element. The test on removing an
            // assignment checks that this link goes as well.
            ASSERT_EQ(articles->FindArticle(key, 1)->AddElement(use), 0);
        }
    }

    // Reads the rows straight from the database file, past the managers, so it shows what was
    // written and not what the cache believes. The map makes the order of the rows irrelevant.
    Numbers Stored(int32_t element, int32_t variant) {
        Numbers out;
        for (const auto &row : demosession::QueryRows(
                 m_file, "SELECT aezartkeyi, aeznums FROM aez WHERE aezprokeyi = " + std::to_string(element) +
                             " AND aezkavkeyi = " + std::to_string(variant)))
            out[std::stoi(row.at(0))] = std::stoi(row.at(1));
        return out;
    }

    // Asks for the five known articles one by one, and an article without an assignment gets no
    // entry. An element that is not cached gives an empty map, which differs from any stored
    // numbering and so fails a comparison.
    Numbers Cached(int32_t element, int32_t variant) {
        Numbers out;
        const Element *cached = impl->FindElement(proKeyObj(element, variant), 1);
        for (int32_t article : {kDesk, kFloor, kWall, kE27, kE14})
            if (const ArticleAssignment *assignment = cached ? cached->FindArticleAssignment(article) : nullptr)
                out[article] = assignment->GetData().aeznums;
        return out;
    }

    // Updates rows but inserts none, so an article that is not assigned stays out. Loaded objects
    // keep their old numbers, which is why this has to run before Load.
    void SetStored(int32_t element, int32_t variant, const Numbers &numbers) {
        for (const auto &[article, number] : numbers)
            Sql("UPDATE aez SET aeznums = " + std::to_string(number) +
                " WHERE aezprokeyi = " + std::to_string(element) + " AND aezkavkeyi = " + std::to_string(variant) +
                " AND aezartkeyi = " + std::to_string(article));
    }

    ArticleMgrImpl *articles = nullptr;
};

TEST_F(ElementArticleOrderTest, KeysAndAssignmentsOfCachedElements) {
    Load(kLamps, kBase);
    ClientElementMgr elements(factory);
    ZTObjArr keys;
    ASSERT_EQ(elements.GetElementArticleKeys(proKeyObj(kLamps, kBase), keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    // The keys come in the order of the assignments, the desk lamp with number 1 before the floor
    // lamp with number 2.
    EXPECT_EQ(static_cast<const artKeyObj &>(*keys.GetAt(0)).artkeyi, kDesk);
    EXPECT_EQ(static_cast<const artKeyObj &>(*keys.GetAt(1)).artkeyi, kFloor);

    // An element that is not cached: the code, and the list emptied.
    EXPECT_EQ(elements.GetElementArticleKeys(proKeyObj(kLamps, kSouth), keys), VESKNGERR_PRO_NOTFOUND);
    EXPECT_EQ(keys.GetCount(), 0);

    const ArticleAssignment *found = elements.FindArticleAssignment(aezKeyObj(kLamps, kBase, kFloor));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetData().aeznums, 2);
    EXPECT_EQ(elements.FindArticleAssignment(aezKeyObj(kLamps, kBase, kE27)), nullptr);
    // Only the base variant was loaded, so this miss shows that the variant counts as part of the
    // key.
    EXPECT_EQ(elements.FindArticleAssignment(aezKeyObj(kLamps, kSouth, kFloor)), nullptr);

    // Removing lets the article forget the element and the assignment go.
    impl->RemoveArticleAssignment(aezKeyObj(kLamps, kBase, kFloor));
    EXPECT_EQ(elements.FindArticleAssignment(aezKeyObj(kLamps, kBase, kFloor)), nullptr);
    ZTObjArr users;
    // The article itself stays cached, as the removal breaks the link and does not unload the
    // article.
    ASSERT_EQ(articles->FindArticle(artKeyObj(kFloor, kBase), 1)->GetElementKeys(users), 0);
    EXPECT_EQ(users.GetCount(), 0);
    ASSERT_EQ(elements.GetElementArticleKeys(proKeyObj(kLamps, kBase), keys), 0);
    EXPECT_EQ(keys.GetCount(), 1);
    // An element that is not cached removes nothing and does not fail.
    impl->RemoveArticleAssignment(aezKeyObj(kBulbs, kBase, kE27));
}

TEST_F(ElementArticleOrderTest, RenumberWritesTheWantedOrderThenTheRest) {
    Load(kLamps, kBase);
    Load(kLamps, kSouth);
    // The list leaves out the desk lamp and names the wall lamp, which the base variant does not
    // have. That tests both the articles that follow the list and a position that no row takes.
    ZTObjArr wanted;
    ASSERT_EQ(wanted.Add(artKeyObj(kWall, kSouth)), 0);
    ASSERT_EQ(wanted.Add(artKeyObj(kFloor, kBase)), 0);

    // One variant: the numbers by position in the list, then the element's other articles.
    ASSERT_EQ(ClientElementMgr(factory).RenumberArticleAssignments(proKeyObj(kLamps, kBase), wanted, 0, 0), 0);
    // The wall lamp holds position 1 although base lacks it, so the floor lamp gets 2, and the
    // desk lamp follows the list with 3.
    EXPECT_EQ(Stored(kLamps, kBase), (Numbers{{kDesk, 3}, {kFloor, 2}}));
    EXPECT_EQ(Cached(kLamps, kBase), Stored(kLamps, kBase));
    // The south numbers 5, 5 and 7 stay as loaded, since the third argument of 0 limits the call
    // to the variant of the key.
    EXPECT_EQ(Stored(kLamps, kSouth), (Numbers{{kDesk, 5}, {kFloor, 5}, {kWall, 7}}));
    EXPECT_EQ(Cached(kLamps, kSouth), Stored(kLamps, kSouth));

    // All variants: the same numbers everywhere.
    ASSERT_EQ(ClientElementMgr(factory).RenumberArticleAssignments(proKeyObj(kLamps, kBase), wanted, 1, 0), 0);
    EXPECT_EQ(Stored(kLamps, kBase), (Numbers{{kDesk, 3}, {kFloor, 2}}));
    // Now the wall lamp has a row to take its 1. The positions come from the list and not from the
    // variant's own rows, so desk and floor lamp agree in both variants.
    EXPECT_EQ(Stored(kLamps, kSouth), (Numbers{{kDesk, 3}, {kFloor, 2}, {kWall, 1}}));
    EXPECT_EQ(Cached(kLamps, kSouth), Stored(kLamps, kSouth));
}

// The loaded objects alone take the order: the database keeps its numbers, and a database that
// refuses every write is not asked.
TEST_F(ElementArticleOrderTest, RenumberingTheLoadedAssignmentsWritesNothing) {
    Load(kLamps, kBase);
    Load(kLamps, kSouth);
    // With this trigger a single UPDATE on aez would fail, so the return code of 0 below is itself
    // proof that none was tried.
    Sql("CREATE TRIGGER refuse_all BEFORE UPDATE ON aez BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Taken before the call, so the stored numbers are compared with the real earlier state and
    // not with constants.
    const Numbers base = Stored(kLamps, kBase), south = Stored(kLamps, kSouth);
    ZTObjArr wanted;
    ASSERT_EQ(wanted.Add(artKeyObj(kWall, kSouth)), 0);
    ASSERT_EQ(wanted.Add(artKeyObj(kFloor, kBase)), 0);
    ASSERT_EQ(ClientElementMgr(factory).RenumberLoadedArticleAssignments(proKeyObj(kLamps, kBase), wanted, 1), 0);
    // The same numbers that the writing form gives for this list: wall 1, floor 2, desk 3.
    EXPECT_EQ(Cached(kLamps, kBase), (Numbers{{kDesk, 3}, {kFloor, 2}}));
    EXPECT_EQ(Cached(kLamps, kSouth), (Numbers{{kDesk, 3}, {kFloor, 2}, {kWall, 1}}));
    EXPECT_EQ(Stored(kLamps, kBase), base);
    EXPECT_EQ(Stored(kLamps, kSouth), south);
}

TEST_F(ElementArticleOrderTest, RenumberPerVariantCountsOnlyLiveArticles) {
    // The floor lamp is withdrawn in the south variant only.
    Sql("UPDATE art SET artdels = 1 WHERE artkeyi = " + std::to_string(kFloor) +
        " AND artkavkeyi = " + std::to_string(kSouth));
    // Loaded after the update, so the cached south article carries the withdrawn mark.
    Load(kLamps, kBase);
    Load(kLamps, kSouth);
    ZTObjArr wanted;
    // Every key names the base variant, even the wall lamp's, which base does not have. The
    // article decides, and each variant is counted by what it holds itself.
    for (int32_t article : {kFloor, kWall, kDesk})
        ASSERT_EQ(wanted.Add(artKeyObj(article, kBase)), 0);
    ASSERT_EQ(ClientElementMgr(factory).RenumberArticleAssignments(proKeyObj(kLamps, kBase), wanted, 1, 1), 0);
    // The wall lamp takes up no position where it is missing: floor 1, desk 2. Without per-variant
    // counting it would hold position 2 and push the desk lamp to 3.
    EXPECT_EQ(Stored(kLamps, kBase), (Numbers{{kDesk, 2}, {kFloor, 1}}));
    // The withdrawn floor lamp is passed over and keeps its old 5, so counting starts at the wall
    // lamp with 1 and goes on to the desk lamp with 2.
    EXPECT_EQ(Stored(kLamps, kSouth), (Numbers{{kDesk, 2}, {kFloor, 5}, {kWall, 1}}));
    EXPECT_EQ(Cached(kLamps, kBase), Stored(kLamps, kBase));
    EXPECT_EQ(Cached(kLamps, kSouth), Stored(kLamps, kSouth));
}

TEST_F(ElementArticleOrderTest, FailedRenumberLeavesDatabaseAndCacheAsTheyWere) {
    Load(kLamps, kBase);
    Load(kLamps, kSouth);
    // The south rows cannot be written: the base rows written before are rolled back.
    Sql("CREATE TRIGGER refuse_south BEFORE UPDATE ON aez WHEN OLD.aezkavkeyi = " + std::to_string(kSouth) +
        " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ZTObjArr wanted;
    // Putting the floor lamp first would change base from desk 1, floor 2 to desk 2, floor 1. Base
    // thus has real changes to take back when south fails.
    ASSERT_EQ(wanted.Add(artKeyObj(kFloor, kBase)), 0);
    const Numbers base = Stored(kLamps, kBase);
    const Numbers south = Stored(kLamps, kSouth);

    EXPECT_NE(ClientElementMgr(factory).RenumberArticleAssignments(proKeyObj(kLamps, kBase), wanted, 1, 0), 0);
    EXPECT_EQ(Stored(kLamps, kBase), base);
    EXPECT_EQ(Stored(kLamps, kSouth), south);
    // The cache must not run ahead of the database: had base taken its new numbers before the
    // south rows failed, it would differ from the rows after the rollback.
    EXPECT_EQ(Cached(kLamps, kBase), base);
    EXPECT_EQ(Cached(kLamps, kSouth), south);

    // Base leads with the valid numbers 1 and 2, but south has 5 twice and needs a write, which
    // the trigger refuses.
    EXPECT_NE(ClientElementMgr(factory).HarmoniseArticleOrder(proKeyObj(kLamps, kBase)), 0);
    EXPECT_EQ(Stored(kLamps, kSouth), south);
    EXPECT_EQ(Cached(kLamps, kSouth), south);

    // An order that holds already writes nothing, so nothing can fail.
    ASSERT_EQ(impl->UnloadElement(proKeyObj(kLamps, kSouth)), 0);
    Sql("CREATE TRIGGER refuse_all BEFORE UPDATE ON aez BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(ClientElementMgr(factory).HarmoniseArticleOrder(proKeyObj(kLamps, kBase)), 0);
    EXPECT_EQ(Cached(kLamps, kBase), base);
}

// The cases bear out these rules: the leading variant's numbers go to the others, an article it
// lacks keeps its own number if its variant's numbers are distinct and not 0, and otherwise it
// gets the highest number plus one.
TEST_F(ElementArticleOrderTest, HarmoniseFollowsTheLeadingVariant) {
    struct Case {
        const char *what;
        int32_t leading;
        Numbers base, south;           // stored before
        // One expectation serves both database and cache, as they must agree after a successful
        // call.
        Numbers baseAfter, southAfter; // stored and cached after
    };
    // In the last case base has -1 and 2. Both are raised by 2 so that the lowest becomes 1,
    // giving 1 and 4. The south numbers hold 5 twice and do not count, so the wall lamp gets 4 + 1
    // = 5. With no usable numbering at all, counting starts afresh with 1, 2, 3.
    const std::vector<Case> cases = {
        {"other variant has a number twice",
         kBase,
         {{kDesk, 1}, {kFloor, 2}},
         {{kDesk, 5}, {kFloor, 5}, {kWall, 7}},
         {{kDesk, 1}, {kFloor, 2}},
         {{kDesk, 1}, {kFloor, 2}, {kWall, 3}}},
        {"other variant has a 0",
         kBase,
         {{kDesk, 1}, {kFloor, 2}},
         {{kDesk, 0}, {kFloor, 4}, {kWall, 7}},
         {{kDesk, 1}, {kFloor, 2}},
         {{kDesk, 1}, {kFloor, 2}, {kWall, 3}}},
        {"other variant adds its number",
         kBase,
         {{kDesk, 1}, {kFloor, 2}},
         {{kDesk, 3}, {kFloor, 4}, {kWall, 7}},
         {{kDesk, 1}, {kFloor, 2}},
         {{kDesk, 1}, {kFloor, 2}, {kWall, 7}}},
        {"no valid numbering anywhere",
         kBase,
         {{kDesk, 2}, {kFloor, 2}},
         {{kDesk, 5}, {kFloor, 5}, {kWall, 0}},
         {{kDesk, 1}, {kFloor, 2}},
         {{kDesk, 1}, {kFloor, 2}, {kWall, 3}}},
        {"south leads",
         kSouth,
         {{kDesk, 1}, {kFloor, 2}},
         {{kDesk, 3}, {kFloor, 4}, {kWall, 7}},
         {{kDesk, 3}, {kFloor, 4}},
         {{kDesk, 3}, {kFloor, 4}, {kWall, 7}}},
        {"negative numbers are raised",
         kBase,
         {{kDesk, -1}, {kFloor, 2}},
         {{kDesk, 5}, {kFloor, 5}, {kWall, 7}},
         {{kDesk, 1}, {kFloor, 4}},
         {{kDesk, 1}, {kFloor, 4}, {kWall, 5}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The rows are set before Load, because Load copies the numbers into the cache and would
        // otherwise bring in those of the case before.
        SetStored(kLamps, kBase, c.base);
        SetStored(kLamps, kSouth, c.south);
        Load(kLamps, kBase);
        Load(kLamps, kSouth);
        // The variant in the key names the leader; the variants changed are the same whichever one
        // leads.
        ASSERT_EQ(ClientElementMgr(factory).HarmoniseArticleOrder(proKeyObj(kLamps, c.leading)), 0);
        EXPECT_EQ(Stored(kLamps, kBase), c.baseAfter);
        EXPECT_EQ(Stored(kLamps, kSouth), c.southAfter);
        EXPECT_EQ(Cached(kLamps, kBase), c.baseAfter);
        EXPECT_EQ(Cached(kLamps, kSouth), c.southAfter);
        // Both variants must leave the cache, or the next case would work on these numbers instead
        // of the rows it sets.
        ASSERT_EQ(impl->UnloadElement(proKeyObj(kLamps, kBase)), 0);
        ASSERT_EQ(impl->UnloadElement(proKeyObj(kLamps, kSouth)), 0);
    }
    // An element without key is left alone.
    EXPECT_EQ(ClientElementMgr(factory).HarmoniseArticleOrder(proKeyObj(0, kBase)), 0);
}

// Nothing is loaded into the cache here, so the pairing works from the database alone.
TEST_F(ElementArticleOrderTest, MatchPairsUniqueArticlesByColumn) {
    struct Case {
        const char16_t *column;
        int32_t rc;
        // Numbers is used here as a map from an article of the first element to its partner on the
        // second, not to a number.
        Numbers pairs;
    };
    // An empty column gives the same pair as artanrc, and the column name may be in capitals.
    // Refused are an SQL fragment, a column of another table and a name with a table alias, so the
    // text has to be a bare column name of art.
    const std::vector<Case> cases = {
        // L-1 pairs 201 with 204; L-2 has two partners and 203 lies on both elements: no entry.
        {u"", 0, {{kDesk, kE27}}},
        {u"artanrc", 0, {{kDesk, kE27}}},
        {u"ARTBNRC", 0, {{kDesk, kE14}}},
        // Not a column of art: refused before any statement is built.
        {u"artanrc = a2.artanrc OR 1 = 1 --", VESKNGERR_ART_FIELD_INVALID, {}},
        {u"prosnei", VESKNGERR_ART_FIELD_INVALID, {}},
        {u"a1.artanrc", VESKNGERR_ART_FIELD_INVALID, {}},
    };
    for (const Case &c : cases) {
        // The case is named by its index, the distance from the start of the vector, since the
        // column is UTF-16 text that a test message does not print readably.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases.data()));
        ZTKeyValueMap pairs;
        ASSERT_EQ(pairs.Set(1, 2), 0); // emptied first
        // For a refused column the map must come back empty too, although it held an entry before
        // the call.
        EXPECT_EQ(ClientElementMgr(factory).MatchArticlesByField(proKeyObj(kLamps, kBase), proKeyObj(kBulbs, kBase),
                                                                 ZTWString(c.column), pairs),
                  c.rc);
        Numbers got;
        // Keys and values lie in two arrays, and the same index joins a pair.
        for (int32_t i = 0; i < pairs.GetCount(); ++i)
            got[pairs.GetKeys().GetAt(i)] = pairs.GetValueArr().GetAt(i);
        EXPECT_EQ(got, c.pairs);
    }
    // The caller shows the refusal: the shipped errors say what it means.
    {
        shippedtexts::ShippedMessages errors{3, 30013};
        const ZTWString text = GetTextById(VESKNGERR_ART_FIELD_INVALID);
        // The text is built with its length, so the comparison does not depend on a terminating
        // zero.
        EXPECT_EQ(std::u16string(text.GetText(), size_t(text.GetLength())),
                  u"The article column named for pairing two elements' articles is not a column of the article "
                  u"table.");
    }
    // One element against itself reads nothing and pairs nothing.
    ZTKeyValueMap pairs;
    // The two keys differ in the variant but name one element, which is enough to count as the
    // same. The column is valid, so the empty result does not come from a refusal.
    EXPECT_EQ(ClientElementMgr(factory).MatchArticlesByField(proKeyObj(kLamps, kBase), proKeyObj(kLamps, kSouth),
                                                             ZTWString(u"artanrc"), pairs),
              0);
    EXPECT_EQ(pairs.GetCount(), 0);
}

} // namespace element_article_order_test
