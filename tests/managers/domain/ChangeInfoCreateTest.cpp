// The change-information creator on rows handed to it: every kind of history row compared with
// the cached object, the events of inserted, changed and deleted prices and attribute values,
// and the rules for the option and for rows that do not pair up.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/chlData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/objects/ArticleChangeInfo.h"
#include "managers/objects/AttributeChangeInfo.h"
#include "managers/objects/PriceChangeInfo.h"
#include "managers/proxies/CreateObjectMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ElementChangeInfo.h"
#include "tests/managers/domain/ChangeInfoSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace change_info_create_test {

using namespace changeinfosupport;

chlData Change(int16_t action, const ZTDatum &at) {
    chlData row;
    row.chlaccs = action;
    row.chlatsd.Assign(at);
    return row;
}

std::vector<int32_t> Numbers(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        if (const auto *price = dynamic_cast<const prsKeyObj *>(keys.GetAt(i)))
            out.push_back(price->prsnums);
        else if (const auto *attribute = dynamic_cast<const aflKeyObj *>(keys.GetAt(i)))
            out.push_back(attribute->aflftykeyi);
        else if (const auto *article = dynamic_cast<const artKeyObj *>(keys.GetAt(i)))
            out.push_back(article->artkeyi);
    }
    std::sort(out.begin(), out.end());
    return out;
}

class ChangeInfoCreateTest : public ChangeInfoSession {
protected:
    int32_t Create(const ZTObjArr &rows, int32_t option = 0) {
        return CreateObjectMgr(model, objectlifecycle::kCreateChangeInfo).CreateObjects(rows, option);
    }
    template <class Info, class Key> Info *Stored(const Key &key) {
        return dynamic_cast<Info *>(ObjectMgr(model, Info::kStoreId).Find(key));
    }
    ElementChangeInfo *ElementInfo(int32_t element) { return Stored<ElementChangeInfo>(proKeyObj(element, kVariant)); }
    ArticleChangeInfo *ArticleInfo(int32_t article) { return Stored<ArticleChangeInfo>(artKeyObj(article, kVariant)); }
    // The columns of the stored change information of a price or attribute value since the
    // start; false when there is none.
    template <class Info, class Key> bool OwnColumns(const Key &key, ZTKeyArr &columns) {
        const Info *info = Stored<Info>(key);
        if (info)
            info->GetChangedColumns(since, columns);
        return info != nullptr;
    }

    const ZTDatum since = At(2025, 1, 1);
    const ZTDatum when = At(2025, 1, 2, 12);
};

TEST_F(ChangeInfoCreateTest, ElementRowsReplaceTheChangedColumnsOfCachedElementsOnly) {
    CacheElement(kNamed, u"Current name");
    proData history;
    history.prokeyi = kNamed;
    history.prokavkeyi = kVariant;
    history.probezc = ZTWString(u"Old name");
    history.pronums = 4;
    proData notCached = history;
    notCached.prokeyi = kUnmarked;
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(Change(1, when)), 0);
    ASSERT_EQ(rows.Add(history), 0);
    ASSERT_EQ(rows.Add(Change(1, when)), 0);
    ASSERT_EQ(rows.Add(notCached), 0);
    ASSERT_EQ(Create(rows), 0);

    const ElementChangeInfo *info = ElementInfo(kNamed);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Sorted(info->GetChangedColumns()),
              (std::vector<int32_t>{Column<proData>("probezc"), Column<proData>("pronums")}));
    EXPECT_EQ(info->GetChangeFlag(), 1);
    EXPECT_EQ(ElementInfo(kUnmarked), nullptr) << "an element that is not cached gets no change information";

    // A second build replaces the columns as a whole.
    history.pronums = 0;
    ZTObjArr again;
    ASSERT_EQ(again.Add(Change(1, when)), 0);
    ASSERT_EQ(again.Add(history), 0);
    ASSERT_EQ(Create(again), 0);
    EXPECT_EQ(Sorted(ElementInfo(kNamed)->GetChangedColumns()), (std::vector<int32_t>{Column<proData>("probezc")}));
}

TEST_F(ChangeInfoCreateTest, AssignmentsRecordArticlesThatCameAndWentAsTheCacheConfirms) {
    CacheArticle(13900211, u"Present");
    struct Case {
        int16_t action;
        int32_t article;
        int32_t element;
        std::vector<int32_t> added;
        std::vector<int32_t> removed;
    };
    // Each case on an element of its own; the element itself need not be cached.
    const Case cases[] = {
        {0, 13900211, 13900111, {13900211}, {}}, // inserted, article cached
        {0, 13900212, 13900112, {}, {}},         // inserted, article gone again
        {2, 13900212, 13900113, {}, {13900212}}, // deleted, article gone
        {2, 13900211, 13900114, {}, {}},         // deleted, article back again
        {1, 13900211, 13900115, {}, {}},         // updated
    };
    for (const Case &c : cases) {
        aezData history;
        history.aezprokeyi = c.element;
        history.aezkavkeyi = kVariant;
        history.aezartkeyi = c.article;
        ZTObjArr rows;
        ASSERT_EQ(rows.Add(Change(c.action, when)), 0);
        ASSERT_EQ(rows.Add(history), 0);
        ASSERT_EQ(Create(rows), 0);
        const ElementChangeInfo *info = ElementInfo(c.element);
        ASSERT_NE(info, nullptr) << "an assignment row always makes the element's change information";
        EXPECT_EQ(Numbers(info->GetExistingArticles()), c.added) << c.element;
        EXPECT_EQ(Numbers(info->GetMissingArticles()), c.removed) << c.element;
    }
}

TEST_F(ChangeInfoCreateTest, ArticleRowsAddColumnEventsForCachedArticles) {
    CacheArticle(kArticle, u"Article");
    artData history;
    history.artkeyi = kArticle;
    history.artkavkeyi = kVariant;
    history.artbezc = ZTWString(u"Old article");
    history.artvf1c = ZTWString(u"old field");
    artData gone = history;
    gone.artkeyi = 13900299;
    ZTObjArr rows;
    for (const artData *row : {&history, &gone}) {
        ASSERT_EQ(rows.Add(Change(1, when)), 0);
        ASSERT_EQ(rows.Add(*row), 0);
    }
    ASSERT_EQ(Create(rows), 0);
    const ArticleChangeInfo *info = ArticleInfo(kArticle);
    ASSERT_NE(info, nullptr);
    ZTKeyArr columns;
    info->GetChangedColumns(since, columns);
    EXPECT_EQ(Sorted(columns), (std::vector<int32_t>{Column<artData>("artbezc"), Column<artData>("artvf1c")}));
    info->GetChangedColumns(At(2025, 1, 3), columns);
    EXPECT_EQ(columns.GetCount(), 0) << "the events carry the change-log date";
    EXPECT_EQ(ArticleInfo(13900299), nullptr);
}

// Prices and attribute values follow one rule: an insert counts when the part is cached now, a
// part still cached gets its changed columns, one that is gone a removed event.
TEST_F(ChangeInfoCreateTest, PricesAndAttributesByActionAndCache) {
    struct Case {
        bool attribute;
        int16_t action;
        bool cached;
        std::vector<int32_t> added;
        std::vector<int32_t> removed;
        bool columns; // the part's own change information with the changed column
    };
    const Case cases[] = {
        {false, 0, true, {7}, {}, true},   {false, 0, false, {}, {}, false}, {false, 1, true, {}, {}, true},
        {false, 1, false, {}, {7}, false}, {false, 2, true, {}, {}, true},   {false, 2, false, {}, {7}, false},
        {true, 0, true, {7}, {}, true},    {true, 0, false, {}, {}, false},  {true, 1, true, {}, {}, true},
        {true, 1, false, {}, {7}, false},  {true, 2, true, {}, {}, true},    {true, 2, false, {}, {7}, false},
    };
    int32_t article = 13900220;
    for (const Case &c : cases) {
        ++article; // each case on an article of its own
        const std::string label = std::string(c.attribute ? "attribute" : "price") + " action " +
                                  std::to_string(c.action) + (c.cached ? " cached" : " gone");
        Article *cached = CacheArticle(article, u"Article");
        ZTObjArr rows;
        ASSERT_EQ(rows.Add(Change(c.action, when)), 0);
        if (c.attribute) {
            if (c.cached)
                CacheAttribute(cached, 7, u"now");
            aflData history;
            history.aflartkeyi = article;
            history.aflkavkeyi = kVariant;
            history.aflftykeyi = 7;
            history.aflfldc = ZTWString(u"then");
            ASSERT_EQ(rows.Add(history), 0);
        } else {
            if (c.cached)
                CachePrice(cached, 7, u"9.99");
            prsData history;
            history.prsartkeyi = article;
            history.prskavkeyi = kVariant;
            history.prsnums = 7;
            history.prsprsc = ZTWString(u"8.99");
            ASSERT_EQ(rows.Add(history), 0);
        }
        ASSERT_EQ(Create(rows), 0) << label;

        const ArticleChangeInfo *info = ArticleInfo(article);
        ZTObjArr added, removed;
        if (info) {
            if (c.attribute) {
                info->GetInsertedAttributes(since, added);
                info->GetDeletedAttributes(since, removed);
            } else {
                info->GetInsertedPrices(since, added);
                info->GetDeletedPrices(since, removed);
            }
        }
        EXPECT_EQ(Numbers(added), c.added) << label;
        EXPECT_EQ(Numbers(removed), c.removed) << label;
        // The part's own change information: absent, or with the changed column (and only then).
        ZTKeyArr columns;
        const bool own = c.attribute ? OwnColumns<AttributeChangeInfo>(aflKeyObj(article, kVariant, 7), columns)
                                     : OwnColumns<PriceChangeInfo>(prsKeyObj(article, kVariant, 7), columns);
        EXPECT_EQ(own, c.columns) << label;
        const int32_t changed = c.attribute ? Column<aflData>("aflfldc") : Column<prsData>("prsprsc");
        EXPECT_EQ(Sorted(columns), c.columns ? std::vector<int32_t>{changed} : std::vector<int32_t>{}) << label;
    }
}

TEST_F(ChangeInfoCreateTest, OptionAndUnpairedRows) {
    CacheArticle(kArticle, u"Article");
    artData history;
    history.artkeyi = kArticle;
    history.artkavkeyi = kVariant;
    history.artbezc = ZTWString(u"Old article");
    aezData assignment;
    assignment.aezprokeyi = kShowing;
    assignment.aezkavkeyi = kVariant;
    assignment.aezartkeyi = kArticle;

    ZTObjArr rows;
    ASSERT_EQ(rows.Add(Change(1, when)), 0);
    ASSERT_EQ(rows.Add(history), 0);
    EXPECT_EQ(Create(rows, 1), 0);
    EXPECT_EQ(ArticleInfo(kArticle), nullptr) << "only option 0 builds";

    // A pair that does not start with a change-log row ends the work; what came before stays.
    ZTObjArr broken;
    ASSERT_EQ(broken.Add(Change(0, when)), 0);
    ASSERT_EQ(broken.Add(assignment), 0);
    ASSERT_EQ(broken.Add(history), 0);
    ASSERT_EQ(broken.Add(Change(1, when)), 0);
    ASSERT_EQ(broken.Add(Change(1, when)), 0);
    ASSERT_EQ(broken.Add(history), 0);
    EXPECT_EQ(Create(broken), 0);
    ASSERT_NE(ElementInfo(kShowing), nullptr);
    EXPECT_EQ(Numbers(ElementInfo(kShowing)->GetExistingArticles()), std::vector<int32_t>{kArticle});
    EXPECT_EQ(ArticleInfo(kArticle), nullptr);

    // A trailing single row is left alone.
    ZTObjArr odd;
    ASSERT_EQ(odd.Add(Change(1, when)), 0);
    ASSERT_EQ(odd.Add(history), 0);
    ASSERT_EQ(odd.Add(Change(1, when)), 0);
    EXPECT_EQ(Create(odd), 0);
    EXPECT_NE(ArticleInfo(kArticle), nullptr);
}

} // namespace change_info_create_test
