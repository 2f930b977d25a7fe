// Change information of an article, a price and an attribute value: only the latest report of
// a kind and key is kept and moves to the end; queries give what changed at or after a moment;
// prices and attributes of other articles are not recorded; the objects live in their stores
// under their keys and are found there again.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/prsData.h"
#include "db/ClassKeyObj.h"
#include "managers/impl/IChangeInfoMgr.h"
#include "managers/objects/ArticleChangeInfo.h"
#include "managers/objects/AttributeChangeInfo.h"
#include "managers/objects/PriceChangeInfo.h"
#include "managers/proxies/ClientChangeInfoMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "platform/sys/Memory.h"
#include "tests/managers/support/ObjectModelFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace article_change_info_test {

constexpr int32_t kArticle = 8300800, kVariant = 8300100;

// The day is fixed, so reports and queries differ only in hour and minute.
ZTDatum At(int32_t hour, int32_t minute = 0) {
    ZTDatum d;
    EXPECT_EQ(d.SetFromTm(126, 2, 17, hour, minute, 0), 0);
    return d;
}

// The values keep the given order, which matters because the tests compare the order of columns as
// well as the columns.
ZTKeyArr Keys(std::initializer_list<int32_t> values) {
    ZTKeyArr out;
    for (int32_t v : values)
        out.Add(v);
    return out;
}

std::vector<int32_t> Values(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// The casts below rely on the query having filled the array with price keys. Each key is also
// checked for article and variant; a wrong one fails the test but its number is still listed.
std::vector<int32_t> PriceNumbers(const ZTObjArr &prices) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < prices.GetCount(); ++i) {
        const auto *key = static_cast<const prsKeyObj *>(prices.GetAt(i));
        EXPECT_EQ(key->prsartkeyi, kArticle);
        EXPECT_EQ(key->prskavkeyi, kVariant);
        out.push_back(key->prsnums);
    }
    return out;
}

// This works as PriceNumbers does, with attribute keys and their field type.
std::vector<int32_t> FieldTypes(const ZTObjArr &attributes) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        const auto *key = static_cast<const aflKeyObj *>(attributes.GetAt(i));
        EXPECT_EQ(key->aflartkeyi, kArticle);
        EXPECT_EQ(key->aflkavkeyi, kVariant);
        out.push_back(key->aflftykeyi);
    }
    return out;
}

TEST(ArticleChangeInfoTest, LatestReportOfAColumnIsKeptAndMovesToTheEnd) {
    // A null model is enough here, as recording and querying are done on the object's own lists.
    ArticleChangeInfo info(nullptr, artKeyObj(kArticle, kVariant));
    ZTKeyArr columns;
    // A query before any report gives an empty array.
    info.GetChangedColumns(At(0), columns);
    EXPECT_TRUE(Values(columns).empty());

    ASSERT_EQ(info.AddChangedColumns(Keys({7, 3}), At(10)), 0);
    // An earlier report of column 7 changes nothing.
    ASSERT_EQ(info.AddChangedColumns(Keys({7}), At(9)), 0);
    // The moment itself counts: a report of 10:00 is in the answer for 10:00 but no longer in the
    // one for 10:01. Had the report of 09:00 replaced the earlier one, column 7 would be missing
    // here.
    info.GetChangedColumns(At(10), columns);
    EXPECT_EQ(Values(columns), (std::vector<int32_t>{7, 3}));
    info.GetChangedColumns(At(10, 1), columns);
    EXPECT_TRUE(Values(columns).empty()) << "10:00 is kept, not 09:00";

    // A later one replaces it at the end of the list.
    ASSERT_EQ(info.AddChangedColumns(Keys({7}), At(11)), 0);
    info.GetChangedColumns(At(0), columns);
    // The list was 7, 3, both of 10:00. The report of 11:00 takes 7 out of the front and appends
    // it, which gives 3, 7.
    EXPECT_EQ(Values(columns), (std::vector<int32_t>{3, 7}));
    // Between the two moments only column 7 qualifies, so its time was replaced together with its
    // place.
    info.GetChangedColumns(At(10, 30), columns);
    EXPECT_EQ(Values(columns), (std::vector<int32_t>{7}));

    // The out array is emptied first.
    ZTKeyArr filled = Keys({99, 98});
    info.GetChangedColumns(At(12), filled);
    EXPECT_TRUE(Values(filled).empty());
}

TEST(ArticleChangeInfoTest, PricesAndAttributesOfTheArticleOnly) {
    ArticleChangeInfo info(nullptr, artKeyObj(kArticle, kVariant));
    struct Case {
        const char *what;
        int32_t article, variant;
        bool recorded;
    };
    const Case cases[] = {
        {"own", kArticle, kVariant, true},
        {"another article", kArticle + 1, kVariant, false},
        {"another variant", kArticle, kVariant + 1, false},
    };
    // Each case gets its own number, so an entry recorded by mistake would show up as 2 or 3, or
    // as field type 8300902 or 8300903.
    int16_t number = 1;
    for (const Case &c : cases) {
        // A key of another article or variant is passed over without an error: the call returns 0
        // whether or not the event was recorded.
        EXPECT_EQ(info.AddInsertedPrice(prsKeyObj(c.article, c.variant, number), At(10)), 0) << c.what;
        EXPECT_EQ(info.AddDeletedAttribute(aflKeyObj(c.article, c.variant, 8300900 + number), At(10)), 0) << c.what;
        ++number;
    }
    ZTObjArr prices, attributes;
    info.GetInsertedPrices(At(10), prices);
    EXPECT_EQ(PriceNumbers(prices), (std::vector<int32_t>{1}));
    info.GetDeletedAttributes(At(10), attributes);
    EXPECT_EQ(FieldTypes(attributes), (std::vector<int32_t>{8300901}));

    // Added and removed events of one price number stand side by side; so do those of an
    // attribute.
    ASSERT_EQ(info.AddDeletedPrice(prsKeyObj(kArticle, kVariant, 1), At(11)), 0);
    ASSERT_EQ(info.AddInsertedAttribute(aflKeyObj(kArticle, kVariant, 8300901), At(12)), 0);
    info.GetInsertedPrices(At(10), prices);
    EXPECT_EQ(PriceNumbers(prices), (std::vector<int32_t>{1}));
    info.GetDeletedPrices(At(10), prices);
    EXPECT_EQ(PriceNumbers(prices), (std::vector<int32_t>{1}));
    info.GetInsertedAttributes(At(12), attributes);
    EXPECT_EQ(FieldTypes(attributes), (std::vector<int32_t>{8300901}));
    // The removal was reported at 10:00 and so lies before 10:01. The insertion of the same
    // attribute at 12:00 must not appear in this answer.
    info.GetDeletedAttributes(At(10, 1), attributes);
    EXPECT_TRUE(FieldTypes(attributes).empty());

    // Price events are no column events, and the other way round.
    ZTKeyArr columns;
    info.GetChangedColumns(At(0), columns);
    EXPECT_TRUE(Values(columns).empty());
    // Column 1 has the same number as the price above. The query from 13:00 excludes the price's
    // own report of 10:00, so a 1 in the answer could only come from mixing up the kinds.
    ASSERT_EQ(info.AddChangedColumns(Keys({1}), At(13)), 0);
    info.GetInsertedPrices(At(13), prices);
    EXPECT_TRUE(PriceNumbers(prices).empty());

    // Negative price numbers keep their sign in the returned keys.
    ASSERT_EQ(info.AddInsertedPrice(prsKeyObj(kArticle, kVariant, -2), At(14)), 0);
    // From 14:00 on only the price -2 qualifies, so the older price 1 is not in the list.
    info.GetInsertedPrices(At(14), prices);
    EXPECT_EQ(PriceNumbers(prices), (std::vector<int32_t>{-2}));
}

// The change-information manager as far as readers find the objects in its stores; its own
// loading and notification come with the managers of elements and articles.
class StoreChangeInfoMgr : public IChangeInfoMgr {
public:
    // The model is held as a plain pointer without a reference of its own, so it must outlive this
    // manager.
    explicit StoreChangeInfoMgr(ZTUnknown *model) : m_model(model) {}
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    // Every id is passed on to the model, the manager's own included; this object never answers
    // with itself.
    ZTUnknown *QueryInterface(int32_t id) override { return m_model->QueryInterface(id); }

    ArticleChangeInfo *FindArticleChangeInfo(const artKeyObj &key) override {
        // The ObjectMgr is a temporary that ends with this statement, while the object found stays
        // in its store. A missing object and one of another class both give null.
        return dynamic_cast<ArticleChangeInfo *>(ObjectMgr(m_model, ArticleChangeInfo::kStoreId).Find(key));
    }
    PriceChangeInfo *FindPriceChangeInfo(const prsKeyObj &key) override {
        return dynamic_cast<PriceChangeInfo *>(ObjectMgr(m_model, PriceChangeInfo::kStoreId).Find(key));
    }
    AttributeChangeInfo *FindAttributeChangeInfo(const aflKeyObj &key) override {
        return dynamic_cast<AttributeChangeInfo *>(ObjectMgr(m_model, AttributeChangeInfo::kStoreId).Find(key));
    }

private:
    ZTUnknown *m_model;
};

TEST(ArticleChangeInfoTest, ExhaustedMemoryStopsRecordingAndKeepsWhatWasRecorded) {
    ArticleChangeInfo info(nullptr, artKeyObj(kArticle, kVariant));
    const ZTKeyArr four = Keys({4});
    const prsKeyObj price(kArticle, kVariant, 1);
    // The keys and the moments are built before memory is cut off, so that only the recording
    // itself can fail for lack of it.
    const ZTDatum ten = At(10);
    {
        // Allocation fails until the end of this block; the checks after it need memory again for
        // their own arrays.
        const psys::ScopedAllocFailure noMemory;
        EXPECT_EQ(info.AddInsertedPrice(price, ten), ZTErr::ALLOCERR);
        EXPECT_EQ(info.AddChangedColumns(four, ten), ZTErr::ALLOCERR);
    }
    ZTObjArr prices;
    // The failed calls must leave nothing half recorded: even a query from the start of the day is
    // empty.
    info.GetInsertedPrices(At(0), prices);
    EXPECT_EQ(prices.GetCount(), 0);

    // More columns than the first block holds: those added before the failure stay, in order.
    ASSERT_EQ(info.AddChangedColumns(Keys({0}), At(10)), 0);
    ZTKeyArr many;
    // The expected order is 0 from the report above and then 1 to 500, so what was kept can be
    // compared as a beginning of this list.
    std::vector<int32_t> requested{0};
    for (int32_t column = 1; column <= 500; ++column) {
        many.Add(column);
        requested.push_back(column);
    }
    int32_t rc = 0;
    const ZTDatum eleven = At(11);
    {
        const psys::ScopedAllocFailure noMemory;
        rc = info.AddChangedColumns(many, eleven);
    }
    EXPECT_EQ(rc, ZTErr::ALLOCERR);
    ZTKeyArr columns;
    info.GetChangedColumns(At(0), columns);
    const std::vector<int32_t> kept = Values(columns);
    // Fewer entries than requested shows that the list really ran out of room. It also keeps the
    // end of the range below inside the requested list.
    ASSERT_LT(kept.size(), requested.size());
    EXPECT_EQ(kept, std::vector<int32_t>(requested.begin(), requested.begin() + long(kept.size())));
}

class ChangeInfoStoresTest : public mgrtest::ObjectModelTest {
protected:
    void SetUp() override {
        ObjectModelTest::SetUp();
        // The fixture may already have a manager under this id. It is removed first so that the
        // one registered below is the one that answers.
        if (factory.GetRegistry())
            factory.GetRegistry()->Remove(ClassKeyObj(IChangeInfoMgr::kInterfaceId));
        ASSERT_EQ(factory.RegisterManager(IChangeInfoMgr::kInterfaceId, new StoreChangeInfoMgr(model)), 0);
    }
};

TEST_F(ChangeInfoStoresTest, ObjectsLiveInTheirStoresAndCopyEveryList) {
    // The three objects are plain pointers because they go into the stores below. The test keeps
    // using them afterwards and deletes none, whereas the clones further down are held by
    // unique_ptr.
    auto *article = new ArticleChangeInfo(model, artKeyObj(kArticle, kVariant));
    auto *price = new PriceChangeInfo(model, prsKeyObj(kArticle, kVariant, -3));
    auto *attribute = new AttributeChangeInfo(model, aflKeyObj(kArticle, kVariant, 8300905));
    // Hash values: the article key, the price number with its sign, the field type.
    EXPECT_EQ(article->HashValue(), kArticle);
    EXPECT_EQ(price->HashValue(), -3);
    EXPECT_EQ(price->Hash64(), -3);
    EXPECT_EQ(attribute->HashValue(), 8300905);
    EXPECT_EQ(article->GetClassId(), 4564);
    EXPECT_EQ(price->GetClassId(), 4565);
    EXPECT_EQ(attribute->GetClassId(), 4566);

    ASSERT_EQ(article->AddChangedColumns(Keys({4}), At(8)), 0);
    ASSERT_EQ(article->AddInsertedPrice(price->GetKey(), At(8)), 0);
    ASSERT_EQ(article->AddInsertedAttribute(attribute->GetKey(), At(8)), 0);
    ASSERT_EQ(price->AddChangedColumns(Keys({5, 6}), At(8)), 0);
    ASSERT_EQ(attribute->AddChangedColumns(Keys({2}), At(8)), 0);

    ObjectMgr articles(model, ArticleChangeInfo::kStoreId), prices(model, PriceChangeInfo::kStoreId),
        attributes(model, AttributeChangeInfo::kStoreId);
    // Without an attached store the Add and Find calls below would prove nothing, so the test
    // stops here if one is absent.
    ASSERT_TRUE(articles.IsAttached() && prices.IsAttached() && attributes.IsAttached());
    ASSERT_EQ(articles.Add(article->GetKey(), article), 0);
    ASSERT_EQ(prices.Add(price->GetKey(), price), 0);
    ASSERT_EQ(attributes.Add(attribute->GetKey(), attribute), 0);
    EXPECT_EQ(articles.Find(artKeyObj(kArticle, kVariant)), article);
    EXPECT_EQ(prices.Find(prsKeyObj(kArticle, kVariant, -3)), price);
    // The sign is part of the key: price number 3 does not find the object stored under -3.
    EXPECT_EQ(prices.Find(prsKeyObj(kArticle, kVariant, 3)), nullptr);
    EXPECT_EQ(attributes.Find(aflKeyObj(kArticle, kVariant, 8300905)), attribute);
    // Readers reach them through the change-information manager.
    ClientChangeInfoMgr changes(model);
    // The path goes from the client to the manager registered in SetUp and from there to the
    // store, and must end at the same pointer as the direct search.
    EXPECT_EQ(changes.FindArticleChangeInfo(artKeyObj(kArticle, kVariant)), article);
    EXPECT_EQ(changes.FindArticleChangeInfo(artKeyObj(kArticle, kVariant + 1)), nullptr);
    EXPECT_EQ(changes.FindPriceChangeInfo(prsKeyObj(kArticle, kVariant, -3)), price);
    EXPECT_EQ(changes.FindAttributeChangeInfo(aflKeyObj(kArticle, kVariant, 8300905)), attribute);

    // A query of another id goes to the object model; the own id gives the object itself.
    EXPECT_EQ(article->QueryInterface(4564), article);
    // The query took a reference, which makes the count 1. The Release after it brings it back
    // down, and the object goes on being used, so a count of zero does not delete it.
    EXPECT_EQ(article->GetCount(), 1);
    article->Release();
    // The id of another class's store is passed on to the object model, so the article gives the
    // same pointer as the model does.
    ZTUnknown *store = article->QueryInterface(PriceChangeInfo::kStoreId);
    EXPECT_EQ(store, model->QueryInterface(PriceChangeInfo::kStoreId));
    if (store) {
        // Two queries were made, one through the article and one through the model, and each took
        // a reference that has to be given back.
        store->Release();
        store->Release();
    }

    // The original gets a cleared change flag and one reference before it is cloned. The copy must
    // take over the flag but start with a count of 0.
    article->SetChangeFlag(0);
    article->AddRef();
    std::unique_ptr<ArticleChangeInfo> copy(static_cast<ArticleChangeInfo *>(article->Clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetCount(), 0);
    EXPECT_EQ(copy->GetChangeFlag(), 0);
    // This gives back the reference taken just before the clone.
    article->Release();
    // The copy's lists are its own: what is added to the original later is not in it.
    ASSERT_EQ(article->AddDeletedPrice(price->GetKey(), At(9)), 0);
    ZTKeyArr columns;
    ZTObjArr keys;
    copy->GetChangedColumns(At(8), columns);
    EXPECT_EQ(Values(columns), (std::vector<int32_t>{4}));
    copy->GetInsertedPrices(At(8), keys);
    EXPECT_EQ(keys.GetCount(), 1);
    // The removal was added to the original at 09:00, so it would be in this answer if the two
    // objects shared their lists.
    copy->GetDeletedPrices(At(8), keys);
    EXPECT_EQ(keys.GetCount(), 0);
    copy->GetInsertedAttributes(At(8), keys);
    EXPECT_EQ(keys.GetCount(), 1);

    std::unique_ptr<PriceChangeInfo> priceCopy(static_cast<PriceChangeInfo *>(price->Clone()));
    priceCopy->GetChangedColumns(At(8), columns);
    EXPECT_EQ(Values(columns), (std::vector<int32_t>{5, 6}));
    std::unique_ptr<AttributeChangeInfo> attributeCopy(static_cast<AttributeChangeInfo *>(attribute->Clone()));
    // The report was at 08:00, so a query from 08:01 is empty. The moment has been copied along
    // with the column.
    attributeCopy->GetChangedColumns(At(8, 1), columns);
    EXPECT_TRUE(Values(columns).empty());
}

} // namespace article_change_info_test
