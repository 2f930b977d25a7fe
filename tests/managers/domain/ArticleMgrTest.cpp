// The article manager the login registers, on the demo database: its cache of articles per
// catalogue variant with their prices, the copies of an article in the variants of a scope,
// the image assignments of articles, and the element manager dropping an article no element
// shows any more.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/bozData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "db/ClassKeyObj.h"
#include "managers/domain/elements/ArticleMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/impl/ICatalogMgr.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleChangeInfo.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/PriceChangeInfo.h"
#include "managers/proxies/ClientAflMgr.h"
#include "managers/proxies/ClientBozMgr.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/Price.h"
#include "managers/values/ImageAssignment.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace article_mgr_test {

// Tests derive further keys from these by adding small offsets, up to kImage + 21, so the gaps
// between the constants have to stay. The trigger in the failing insertion test spells kImage + 1
// out as 13000302 and must follow when kImage changes.
constexpr int32_t kArticle = 13000001;
constexpr int32_t kOther = 13000002;
constexpr int32_t kElement = 13000101;
constexpr int32_t kSecondElement = 13000102;
constexpr int32_t kBase = 13000201; // catalogue variants (no rows needed: the cache is memory)
constexpr int32_t kSouth = 13000202;
constexpr int32_t kNorth = 13000203;
constexpr int32_t kImage = 13000301;

using Keys = std::vector<std::pair<int32_t, int32_t>>;

// Flattens the keys into (article, variant) pairs that gtest can compare and print. A key of
// another class becomes (-1, -1), so a wrong class shows up as a mismatch rather than a crash. The
// order is that of the list, and callers sort where the order does not matter.
Keys ArticleKeys(const ZTObjArr &keys) {
    Keys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const artKeyObj *>(keys.GetAt(i));
        out.emplace_back(key ? key->artkeyi : -1, key ? key->artkavkeyi : -1);
    }
    return out;
}

// (variant, number) of price keys.
Keys PriceKeys(const ZTObjArr &keys) {
    // The article is left out of the pair, so a comparison of these pairs says nothing about which
    // article a key names.
    Keys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const prsKeyObj *>(keys.GetAt(i));
        out.emplace_back(key ? key->prskavkeyi : -1, key ? key->prsnums : -1);
    }
    return out;
}

// Sets the key columns and the deletion flag; the other columns stay as the artData constructor
// leaves them. Passing 1 for deleted gives a row that FindArticle returns just on request.
artData ArticleRow(int32_t article, int32_t variant, int16_t deleted = 0) {
    artData row;
    row.artkeyi = article;
    row.artkavkeyi = variant;
    row.artdels = deleted;
    return row;
}

// The three columns set here are the parts of prsKeyObj in the same order, so a price added from
// this row is found again under prsKeyObj(article, variant, number).
prsData PriceRow(int32_t article, int32_t variant, int16_t number) {
    prsData row;
    row.prsartkeyi = article;
    row.prskavkeyi = variant;
    row.prsnums = number;
    return row;
}

// Answers a scope with a fixed list of variants, or with a failure.
class CatalogMgr : public domaindoubles::Double<ICatalogMgr> {
public:
    using Double::Double;
    // Records the question first, then appends the prepared variants and returns the failure code
    // last. The keys are therefore filled even when the call fails, which lets a test check that
    // the article manager does not pass on a partial answer.
    int32_t GetVariantKeysInScope(const kavKeyObj &variant, const ZTKeyArr &scopes, ZTKeyArr &keys) override {
        asked.push_back(variant.kavkeyi);
        for (int32_t i = 0; i < scopes.GetCount(); ++i)
            codes.push_back(scopes.GetAt(i));
        for (int32_t key : variants)
            keys.Add(key);
        return failure;
    }

    // A test sets variants and failure before it calls the article manager. The two lists asked
    // and codes grow across calls, so their size also tells whether a later call reached this
    // class.
    std::vector<int32_t> variants;
    std::vector<int32_t> asked;
    std::vector<int32_t> codes;
    int32_t failure = 0;
};

// The article and element managers are the ones registered by the login; the catalogue manager
// alone is replaced, so that a scope can be answered without catalogue rows.
class ArticleMgrTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function. Without this check the
        // lines below would go on with a session that was not set up.
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        articles = dynamic_cast<ArticleMgrImpl *>(Registered(IArticleMgr::kInterfaceId));
        elements = dynamic_cast<ElementMgrImpl *>(Registered(IElementMgr::kInterfaceId));
        ASSERT_NE(articles, nullptr) << "the login registers the article manager";
        ASSERT_NE(elements, nullptr);
        // The manager registered under this interface id is removed before the replacement goes
        // in, so lookups by id reach the replacement. The fixture keeps a plain pointer to steer
        // it and does not delete it.
        catalogs = new CatalogMgr(model);
        factory->GetRegistry()->Remove(ClassKeyObj(ICatalogMgr::kInterfaceId));
        ASSERT_EQ(factory->RegisterManager(ICatalogMgr::kInterfaceId, catalogs), 0);
    }

    // Gives back the reference that GetManager handed out and returns the bare pointer. The result
    // is borrowed: it is good as long as the factory keeps the manager registered, and callers
    // must not release it.
    ZTUnknown *Registered(int32_t id) {
        ZTUnknown *found = factory->GetManager(id);
        if (found)
            found->Release();
        return found;
    }

    // A cached image assignment of the article, as the document loader leaves it.
    void CacheImage(int32_t image, int32_t article, int16_t number, int16_t type = ImageAssignment::kArticleObject) {
        // Fills the store in memory and writes no boz row. An image cached this way appears in
        // Numbers but not in StoredNumbers, and several tests below depend on that difference.
        bozData row;
        row.bozbldkeyi = image;
        row.bozobjkeyi = article;
        row.boztyps = type;
        row.boznums = number;
        auto *assignment = new ImageAssignment(model, row);
        // State 1 marks the assignment as loaded and unchanged; a new one that is still to be
        // saved has state 3, as the revival test sets it.
        assignment->GetState().SetState(1);
        const int32_t rc = ObjectMgr(model, ImageAssignment::kStore).Add(bozKeyObj(image, article, type), assignment);
        // When Add fails the store has not taken the object, so it is deleted here, before
        // ASSERT_EQ leaves the function.
        if (rc)
            delete assignment;
        ASSERT_EQ(rc, 0);
    }

    // (image, number) of the article's assignments in number order.
    Keys Numbers(int32_t article) {
        // Asks the manager for the keys and reads the numbers from the cached objects. Nothing is
        // sorted here, so the comparisons also check the order the manager delivers. The variant
        // is fixed to kBase because the key of an assignment has no variant part.
        ZTObjArr keys;
        EXPECT_EQ(articles->GetArticleImageAssignments(artKeyObj(article, kBase), keys, 1), 0);
        ObjectMgr images(model, ImageAssignment::kStore);
        Keys out;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *held = dynamic_cast<const ImageAssignment *>(images.Find(*keys.GetAt(i)));
            out.emplace_back(held ? held->GetRow().bozbldkeyi : -1, held ? held->GetRow().boznums : -1);
        }
        return out;
    }

    // The stored boz rows of the article, as (image, number).
    Keys StoredNumbers(int32_t article) {
        // Reads the table directly, past the cache. Type 2 is the article type used in the
        // bozKeyObj keys of these tests. The rows are ordered by image and not by number, so this
        // order can differ from that of Numbers.
        Keys out;
        for (const auto &row : demosession::QueryRows(m_file, "SELECT bozbldkeyi, boznums FROM boz WHERE boztyps = 2 "
                                                               "AND bozobjkeyi = " + std::to_string(article) +
                                                               " ORDER BY bozbldkeyi"))
            out.emplace_back(std::stoi(row.at(0)), std::stoi(row.at(1)));
        return out;
    }

    // A cached element of the variant that shows the article, and the article's record of it.
    void ShowArticle(int32_t element, int32_t article, int32_t variant) {
        proData row;
        row.prokeyi = element;
        row.prokavkeyi = variant;
        // An element is registered on its first use alone, so a test can call this again with the
        // same element to show a second article in it.
        if (!elements->FindElement(proKeyObj(element, variant), 1)) {
            ASSERT_EQ(elements->RegisterElement(row), 0);
        }
        // The same assignment row is entered on both sides, in the element and in the article.
        // AddArticle may meet an article that is already cached and then leaves it alone, so
        // earlier element records survive.
        aezData use;
        use.aezprokeyi = element;
        use.aezkavkeyi = variant;
        use.aezartkeyi = article;
        ASSERT_EQ(elements->FindElement(proKeyObj(element, variant), 1)->AddArticleAssignment(use), 0);
        ASSERT_EQ(articles->AddArticle(ArticleRow(article, variant)), 0);
        ASSERT_EQ(articles->FindArticle(artKeyObj(article, variant), 1)->AddElement(use), 0);
    }

    ZTUnknown *model = nullptr;
    ArticleMgrImpl *articles = nullptr;
    ElementMgrImpl *elements = nullptr;
    CatalogMgr *catalogs = nullptr;
};

TEST_F(ArticleMgrTest, CachesEachArticleOncePerVariantAndHidesDeletedOnes) {
    artData first = ArticleRow(kArticle, kBase);
    first.artbnrc = ZTWString(u"A-1");
    ASSERT_EQ(articles->AddArticle(first), 0);
    // Same key, other order number. AddArticle returns 0 for the duplicate as well, so the return
    // code does not tell whether the row was taken.
    artData again = first;
    again.artbnrc = ZTWString(u"A-2");
    ASSERT_EQ(articles->AddArticle(again), 0);
    ASSERT_EQ(articles->AddArticle(ArticleRow(kArticle, kSouth)), 0);
    ASSERT_EQ(articles->AddArticle(ArticleRow(kOther, kBase, 1)), 0);

    const Article *held = articles->FindArticle(artKeyObj(kArticle, kBase), 0);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetOrderNumber(), ZTWString(u"A-1")) << "an article already cached stays as it is";
    // Counted are kArticle in kBase and kSouth and the deleted kOther in kBase: deleted articles
    // count, the duplicate does not.
    EXPECT_EQ(articles->CountArticles(), 3);
    // The second argument decides about deleted articles: 0 hides them, 1 returns them too. A copy
    // that was never added, like the one in kNorth below, is not found with 1 either.
    EXPECT_EQ(articles->FindArticle(artKeyObj(kOther, kBase), 0), nullptr);
    EXPECT_NE(articles->FindArticle(artKeyObj(kOther, kBase), 1), nullptr);
    EXPECT_EQ(articles->FindArticle(artKeyObj(kArticle, kNorth), 1), nullptr);

    // A clone starts with an empty cache instead of a copy of the three articles. It belongs to
    // the caller, hence the delete.
    auto *clone = dynamic_cast<ArticleMgrImpl *>(articles->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->CountArticles(), 0);
    delete clone;
}

TEST_F(ArticleMgrTest, PricesAreFoundCountedAndRemovedByNumber) {
    ASSERT_EQ(articles->AddArticle(ArticleRow(kArticle, kBase)), 0);
    ASSERT_EQ(articles->AddArticle(ArticleRow(kArticle, kSouth)), 0);
    Article *base = articles->FindArticle(artKeyObj(kArticle, kBase), 0);
    Article *south = articles->FindArticle(artKeyObj(kArticle, kSouth), 0);
    for (int16_t number : {1, 2, 3})
        ASSERT_EQ(base->AddPrice(PriceRow(kArticle, kBase, number)), 0);
    ASSERT_EQ(south->AddPrice(PriceRow(kArticle, kSouth, 2)), 0);
    EXPECT_EQ(articles->CountPrices(), 4);

    ASSERT_NE(articles->FindPrice(prsKeyObj(kArticle, kBase, 3)), nullptr);
    // Number 3 exists in kBase but not in kSouth, so the lookup has to match the variant as well
    // as the article and the number.
    EXPECT_EQ(articles->FindPrice(prsKeyObj(kArticle, kSouth, 3)), nullptr);
    EXPECT_EQ(articles->RemovePrice(prsKeyObj(kArticle, kBase, 3)), 0);
    EXPECT_EQ(articles->FindPrice(prsKeyObj(kArticle, kBase, 3)), nullptr);
    EXPECT_EQ(articles->RemovePrice(prsKeyObj(kOther, kBase, 1)), 0) << "an article not cached is ignored";
    // Four prices less the one removed; the call for the article that is not cached changed
    // nothing.
    EXPECT_EQ(articles->CountPrices(), 3);

    // Without a cached element every price of a copy counts.
    struct Case {
        int32_t variant;
        int16_t number;
        Keys expected;
    };
    // By now kBase holds the numbers 1 and 2 and kSouth holds 2. Number 0 stands for all numbers,
    // so the first case gives two keys, and they are expected in ascending order. No match gives
    // an empty list and still returns 0.
    const Case cases[] = {
        {kBase, 0, {{kBase, 1}, {kBase, 2}}},
        {kBase, 2, {{kBase, 2}}},
        {kBase, 7, {}},
        {kSouth, 1, {}},
    };
    for (const Case &c : cases) {
        ZTObjArr keys;
        EXPECT_EQ(articles->GetPriceKeys(kElement, kArticle, c.variant, c.number, keys), 0);
        EXPECT_EQ(PriceKeys(keys), c.expected) << c.variant << " / " << c.number;
    }
    // Variant 0 asks for the copies in all variants; both hold a price numbered 2. The result is
    // sorted because the order of the copies is not part of the check.
    ZTObjArr all;
    ASSERT_EQ(articles->GetPriceKeys(kElement, kArticle, 0, 2, all), 0);
    Keys found = PriceKeys(all);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (Keys{{kBase, 2}, {kSouth, 2}}));
}

TEST_F(ArticleMgrTest, AttributeKeysAreAppendedPerCachedCopy) {
    for (int32_t variant : {kBase, kSouth})
        ASSERT_EQ(articles->AddArticle(ArticleRow(kArticle, variant)), 0);
    // This second article has no attributes. It would show up in the lists below if the keys were
    // gathered without regard to the article.
    ASSERT_EQ(articles->AddArticle(ArticleRow(kOther, kBase)), 0);
    const auto value = [](int32_t variant, int32_t type, int16_t number) {
        aflData row;
        row.aflartkeyi = kArticle;
        row.aflkavkeyi = variant;
        row.aflftykeyi = type;
        row.aflnums = number;
        return row;
    };
    Article *base = articles->FindArticle(artKeyObj(kArticle, kBase), 0);
    ASSERT_EQ(base->AddAttribute(value(kBase, 20, 2)), 0);
    ASSERT_EQ(base->AddAttribute(value(kBase, 10, 1)), 0);
    ASSERT_EQ(articles->FindArticle(artKeyObj(kArticle, kSouth), 0)->AddAttribute(value(kSouth, 20, 1)), 0);
    EXPECT_EQ(articles->CountAttributes(), 3);

    using Triples = std::vector<std::vector<int32_t>>;
    // Puts a foreign key in the list before the call and sorts from the second entry on. The
    // foreign key thus has to stay in front, which fails if the manager clears the list or inserts
    // before it.
    const auto listed = [&](int32_t type) {
        ZTObjArr keys;
        EXPECT_EQ(keys.Add(aflKeyObj(1, 2, 3)), 0); // kept: the list is appended to
        EXPECT_EQ(articles->GetArticleFieldKeys(kArticle, type, keys), 0);
        Triples out;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *key = dynamic_cast<const aflKeyObj *>(keys.GetAt(i));
            out.push_back({key ? key->aflartkeyi : -1, key ? key->aflkavkeyi : -1, key ? key->aflftykeyi : -1});
        }
        std::sort(out.begin() + 1, out.end());
        return out;
    };
    // Type 0: the types each copy holds; a given type: one key per copy, held or not.
    EXPECT_EQ(listed(0), (Triples{{1, 2, 3}, {kArticle, kBase, 10}, {kArticle, kBase, 20}, {kArticle, kSouth, 20}}));
    // The kSouth copy holds type 20 alone, yet it gets a key for type 10: with a given type the
    // manager does not check whether the attribute exists.
    EXPECT_EQ(listed(10), (Triples{{1, 2, 3}, {kArticle, kBase, 10}, {kArticle, kSouth, 10}}));
}

TEST_F(ArticleMgrTest, CopiesInScopeComeFromTheCatalogueOrFromEveryVariant) {
    for (int32_t variant : {kBase, kSouth, kNorth})
        ASSERT_EQ(articles->AddArticle(ArticleRow(kArticle, variant)), 0);
    ASSERT_EQ(articles->AddArticle(ArticleRow(kOther, kBase)), 0);
    // The scope names two variants with a copy and one, 13000299, without. The result is the
    // overlap, so the third is dropped, and kSouth is missing although the question started from
    // it.
    catalogs->variants = {kNorth, kBase, 13000299};

    ZTObjArr keys;
    ZTKeyArr scope;
    ASSERT_EQ(scope.Add(3), 0);
    ASSERT_EQ(articles->GetArticleKeysInScope(artKeyObj(kArticle, kSouth), scope, keys), 0);
    Keys found = ArticleKeys(keys);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (Keys{{kArticle, kBase}, {kArticle, kNorth}}));
    EXPECT_EQ(catalogs->asked, std::vector<int32_t>{kSouth});
    EXPECT_EQ(catalogs->codes, std::vector<int32_t>{3});

    // Code 1 among the codes: every copy, the catalogue manager not asked.
    ZTKeyArr every;
    ASSERT_EQ(every.Add(3), 0);
    ASSERT_EQ(every.Add(1), 0);
    // The list still holds the two keys of the first call. Exactly three are expected afterwards,
    // so this method replaces the content, unlike GetArticleFieldKeys, which appends.
    ASSERT_EQ(articles->GetArticleKeysInScope(artKeyObj(kArticle, kSouth), every, keys), 0);
    found = ArticleKeys(keys);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (Keys{{kArticle, kBase}, {kArticle, kSouth}, {kArticle, kNorth}}));
    EXPECT_EQ(catalogs->asked.size(), 1u);

    // The catalogue manager still delivers its variants along with the error. The error code must
    // come back unchanged, and the list, which held three keys, must end up empty.
    catalogs->failure = ZTErr::ALLOCERR;
    EXPECT_EQ(articles->GetArticleKeysInScope(artKeyObj(kArticle, kSouth), scope, keys), ZTErr::ALLOCERR);
    EXPECT_EQ(keys.GetCount(), 0);
}

TEST_F(ArticleMgrTest, RemovingAnArticleTakesItsChangesAndItsImagesWithTheLastVariant) {
    ASSERT_EQ(articles->AddArticle(ArticleRow(kArticle, kBase)), 0);
    ASSERT_EQ(articles->AddArticle(ArticleRow(kArticle, kSouth)), 0);
    ASSERT_EQ(articles->FindArticle(artKeyObj(kArticle, kBase), 0)->AddPrice(PriceRow(kArticle, kBase, 1)), 0);
    CacheImage(kImage, kArticle, 1);
    ObjectMgr priceChanges(model, PriceChangeInfo::kStoreId);
    ObjectMgr articleChanges(model, ArticleChangeInfo::kStoreId);
    // The change records are put into their stores by hand, under the keys of the kBase copy, so
    // their disappearance can be traced to the removal of that copy.
    ASSERT_EQ(priceChanges.Add(prsKeyObj(kArticle, kBase, 1), new PriceChangeInfo(model, prsKeyObj(kArticle, kBase, 1))),
              0);
    ASSERT_EQ(articleChanges.Add(artKeyObj(kArticle, kBase), new ArticleChangeInfo(model, artKeyObj(kArticle, kBase))),
              0);

    // Change records are keyed by variant and go with their copy. The key of an image assignment
    // names image, article and type, so it is shared by the copies and has to wait for the last
    // one.
    ASSERT_EQ(articles->RemoveArticle(artKeyObj(kArticle, kBase)), 0);
    EXPECT_EQ(articles->FindArticle(artKeyObj(kArticle, kBase), 1), nullptr);
    EXPECT_EQ(priceChanges.Find(prsKeyObj(kArticle, kBase, 1)), nullptr);
    EXPECT_EQ(articleChanges.Find(artKeyObj(kArticle, kBase)), nullptr);
    EXPECT_NE(articles->GetArticleImageAssignment(bozKeyObj(kImage, kArticle, 2)), nullptr)
        << "the south variant still holds the article";

    ASSERT_EQ(articles->RemoveArticle(artKeyObj(kArticle, kSouth)), 0);
    EXPECT_EQ(articles->GetArticleImageAssignment(bozKeyObj(kImage, kArticle, 2)), nullptr);
    // Removing an article that is already gone is not an error.
    EXPECT_EQ(articles->RemoveArticle(artKeyObj(kArticle, kSouth)), 0);
    EXPECT_EQ(articles->CountArticles(), 0);
}

TEST_F(ArticleMgrTest, ImageAssignmentsAreAppendedInsertedAndRenumbered) {
    ZTObjArr images;
    // The keys carry just the image; article and type are 0. The manager takes the article from
    // its first argument and stores the assignment under type 2. No article is cached in this
    // test, and the calls work without one.
    for (int32_t image : {kImage, kImage + 1, kImage + 2})
        ASSERT_EQ(images.Add(bozKeyObj(image, 0, 0)), 0);
    ASSERT_EQ(articles->AppendArticleImageAssignments(artKeyObj(kArticle, kBase), images), 0) << log.All();
    const Keys appended{{kImage, 1}, {kImage + 1, 2}, {kImage + 2, 3}};
    EXPECT_EQ(Numbers(kArticle), appended);
    EXPECT_EQ(StoredNumbers(kArticle), appended);
    // Only article assignments answer.
    EXPECT_NE(articles->GetArticleImageAssignment(bozKeyObj(kImage, kArticle, 2)), nullptr);
    CacheImage(kImage, kElement, 4, ImageAssignment::kElementObject);
    // Makes sure the element's assignment is really in the store, so that the null below comes
    // from its type and not from a missing entry.
    ASSERT_NE(ObjectMgr(model, ImageAssignment::kStore).Find(bozKeyObj(kImage, kElement, 1)), nullptr);
    EXPECT_EQ(articles->GetArticleImageAssignment(bozKeyObj(kImage, kElement, 1)), nullptr);

    // Before a reference numbered 5: the new images get 6, 7 and the reference and its
    // successors the numbers after them.
    CacheImage(kImage + 10, kOther, 4);
    CacheImage(kImage + 11, kOther, 5);
    CacheImage(kImage + 12, kOther, 6);
    ZTObjArr inserted;
    ASSERT_EQ(inserted.Add(bozKeyObj(kImage + 20, 0, 0)), 0);
    ASSERT_EQ(inserted.Add(bozKeyObj(kImage + 21, 0, 0)), 0);
    ASSERT_EQ(articles->InsertArticleImageAssignments(artKeyObj(kOther, kBase), bozKeyObj(kImage + 11, kOther, 2),
                                                      inserted),
              0)
        << log.All();
    // The image numbered 4 lies before the reference and keeps its number. The reference moves
    // from 5 to 8 and its successor from 6 to 9, which leaves 5 unused.
    EXPECT_EQ(Numbers(kOther),
              (Keys{{kImage + 10, 4}, {kImage + 20, 6}, {kImage + 21, 7}, {kImage + 11, 8}, {kImage + 12, 9}}));

    // With 0 the numbers are closed up from 1 in their present order, so 4, 6, 7, 8, 9 become 1 to
    // 5. With 1, as below, each number is set to 0.
    ASSERT_EQ(articles->RenumberArticleImageAssignments(artKeyObj(kOther, kBase), 0), 0);
    EXPECT_EQ(Numbers(kOther),
              (Keys{{kImage + 10, 1}, {kImage + 20, 2}, {kImage + 21, 3}, {kImage + 11, 4}, {kImage + 12, 5}}));
    ASSERT_EQ(articles->RenumberArticleImageAssignments(artKeyObj(kOther, kBase), 1), 0);
    for (const auto &[image, number] : Numbers(kOther))
        EXPECT_EQ(number, 0) << image;
}

TEST_F(ArticleMgrTest, ImageInsertionThatFailsPartWayLeavesNoRowAndNoAssignment) {
    // The trigger refuses kImage + 1, the middle one of three images. Whichever end the insertion
    // starts from, one row has been written before the failure and has to be taken back.
    Sql("CREATE TRIGGER boz_refused BEFORE INSERT ON boz WHEN NEW.bozbldkeyi = 13000302 BEGIN SELECT RAISE(ABORT, "
        "'refused'); END;");
    CacheImage(kImage + 10, kArticle, 1);
    ZTObjArr images;
    for (int32_t image : {kImage, kImage + 1, kImage + 2})
        ASSERT_EQ(images.Add(bozKeyObj(image, 0, 0)), 0);
    EXPECT_NE(articles->InsertArticleImageAssignments(artKeyObj(kArticle, kBase), bozKeyObj(kImage + 10, kArticle, 2),
                                                      images),
              0);
    // The reference image was cached without a row, so the table is expected to be empty here and
    // not to hold the reference.
    EXPECT_EQ(StoredNumbers(kArticle), Keys{});
    EXPECT_EQ(Numbers(kArticle), (Keys{{kImage + 10, 1}})) << "nothing new cached and no number moved";

    Sql("DROP TRIGGER boz_refused");
    // The same list is used again, so the failed attempt must not have left anything in the way.
    // The reference had number 1: the new images get 2, 3 and 4, and it moves to 5.
    ASSERT_EQ(articles->InsertArticleImageAssignments(artKeyObj(kArticle, kBase), bozKeyObj(kImage + 10, kArticle, 2),
                                                      images),
              0)
        << log.All();
    EXPECT_EQ(StoredNumbers(kArticle), (Keys{{kImage, 2}, {kImage + 1, 3}, {kImage + 2, 4}}));
    EXPECT_EQ(Numbers(kArticle), (Keys{{kImage, 2}, {kImage + 1, 3}, {kImage + 2, 4}, {kImage + 10, 5}}));
}

TEST_F(ArticleMgrTest, RevivedAssignmentsReturnToTheirStateBeforeTheDeletion) {
    // One assignment loaded from the database, one added and not saved yet; both deleted.
    CacheImage(kImage, kArticle, 1);
    CacheImage(kImage + 1, kArticle, 2);
    ObjectMgr store(model, ImageAssignment::kStore);
    auto *loaded = dynamic_cast<ImageAssignment *>(store.Find(bozKeyObj(kImage, kArticle, 2)));
    auto *added = dynamic_cast<ImageAssignment *>(store.Find(bozKeyObj(kImage + 1, kArticle, 2)));
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(added, nullptr);
    // State 3 makes this the assignment that is not saved yet; the other keeps the 1 that
    // CacheImage gave it.
    added->GetState().SetState(3);
    loaded->SetDeleted(1);
    added->SetDeleted(1);
    EXPECT_EQ(Numbers(kArticle), Keys{});

    ZTObjArr images;
    // The images are passed in reverse order on purpose. If the append numbered them anew, kImage
    // + 1 would come first; the expected result shows the old numbers instead.
    for (int32_t image : {kImage + 1, kImage})
        ASSERT_EQ(images.Add(bozKeyObj(image, 0, 0)), 0);
    ASSERT_EQ(articles->AppendArticleImageAssignments(artKeyObj(kArticle, kBase), images), 0) << log.All();
    EXPECT_EQ(Numbers(kArticle), (Keys{{kImage, 1}, {kImage + 1, 2}})) << "both keep their numbers";
    // The pointers were taken before the deletion and are read again here, so the append has to
    // revive these very objects and not put new ones in their place.
    EXPECT_EQ(loaded->GetState().GetState(), 1);
    EXPECT_EQ(added->GetState().GetState(), 3) << "still to be inserted by the next save";
    EXPECT_EQ(StoredNumbers(kArticle), Keys{}) << "revivals write nothing";
}

TEST_F(ArticleMgrTest, RemovedImageAssignmentsLeaveTableAndCache) {
    ZTObjArr images;
    for (int32_t image : {kImage, kImage + 1})
        ASSERT_EQ(images.Add(bozKeyObj(image, 0, 0)), 0);
    ASSERT_EQ(articles->AppendArticleImageAssignments(artKeyObj(kArticle, kBase), images), 0) << log.All();
    ZTObjArr gone;
    ASSERT_EQ(gone.Add(bozKeyObj(kImage, kArticle, 2)), 0);
    ASSERT_EQ(gone.Add(bozKeyObj(kImage + 5, kArticle, 2)), 0); // not cached: skipped
    articles->RemoveArticleImageAssignments(gone);
    // The remaining image keeps number 2 in cache and table: removal does not close the gap, which
    // takes a call of RenumberArticleImageAssignments.
    EXPECT_EQ(Numbers(kArticle), (Keys{{kImage + 1, 2}}));
    EXPECT_EQ(StoredNumbers(kArticle), (Keys{{kImage + 1, 2}}));
}

TEST_F(ArticleMgrTest, UnloadingTheLastElementOfAnArticleDropsTheArticle) {
    // kArticle is shown by both elements and kOther by the first one alone, so a single unload
    // covers an article that must stay and one that must go.
    ShowArticle(kElement, kArticle, kBase);
    ShowArticle(kSecondElement, kArticle, kBase);
    ShowArticle(kElement, kOther, kBase);

    ASSERT_EQ(elements->UnloadElement(proKeyObj(kElement, kBase)), 0);
    // The second argument 1 would return a deleted article too, so null means that it has left the
    // cache and is not merely marked.
    EXPECT_EQ(articles->FindArticle(artKeyObj(kOther, kBase), 1), nullptr) << "no element shows it any more";
    const Article *kept = articles->FindArticle(artKeyObj(kArticle, kBase), 1);
    ASSERT_NE(kept, nullptr) << "the second element still shows it";
    ZTObjArr users;
    ASSERT_EQ(kept->GetElementKeys(users), 0);
    EXPECT_EQ(users.GetCount(), 1);

    ASSERT_EQ(elements->UnloadElement(proKeyObj(kSecondElement, kBase)), 0);
    EXPECT_EQ(articles->FindArticle(artKeyObj(kArticle, kBase), 1), nullptr);
}

TEST_F(ArticleMgrTest, RenumberedAttributesTakeTheirPlaceInTheListAndAreStored) {
    // The demo's attribute value of article 7700100 in variant 7700003, stored with number 5.
    constexpr int32_t kDemoArticle = 7700100;
    // The query at the end of this test repeats the three keys as literals, so both places have to
    // change together.
    constexpr int32_t kDemoVariant = 7700003;
    constexpr int32_t kDemoType = 7700030;
    aflData stored;
    ASSERT_EQ(ClientAflMgr(model).LoadByKey(aflKeyObj(kDemoArticle, kDemoVariant, kDemoType), stored), 0) << log.All();
    ASSERT_EQ(articles->AddArticle(ArticleRow(kDemoArticle, kDemoVariant)), 0);
    ASSERT_EQ(articles->FindArticle(artKeyObj(kDemoArticle, kDemoVariant), 0)->AddAttribute(stored), 0);

    // This row has a type that no cached attribute has. It stands first in the list and is passed
    // over, but it still uses up position 1, so the cached value gets number 2 and not 1.
    aflData notCached = stored;
    notCached.aflftykeyi = kDemoType + 1;
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(notCached), 0);
    ASSERT_EQ(rows.Add(stored), 0);
    ASSERT_EQ(articles->RenumberArticleFields(rows), 0) << log.All();

    const Attribute *value = articles->FindArticleField(aflKeyObj(kDemoArticle, kDemoVariant, kDemoType));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetData().aflnums, 2);
    const auto numbers = demosession::QueryRows(
        m_file, "SELECT aflnums, aflfldc FROM afl WHERE aflartkeyi = 7700100 AND aflkavkeyi = 7700003 AND aflftykeyi = "
                "7700030");
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0][0], "2");
    EXPECT_EQ(numbers[0][1], "red") << "the value itself stays";
}

} // namespace article_mgr_test
