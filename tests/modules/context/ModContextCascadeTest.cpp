// The current context's setters on the demo database: a change of document file, of catalogue
// variant only and of elements post exactly the messages of their cascades, with their payloads,
// in that order, queued first and delivered on the next idle in the same order; the same keys in
// another order post nothing, a repeated key is a change; forced articles and prices; getters.
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "datamodel/rafData.h"
#include "tests/modules/context/ContextDemoSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mod_context_cascade_test {

using testsupport::ModuleMessage;
using testsupport::PayloadBytes;

// The demo's context element: its article with prices 1 to 3; the element uses price 1 of the
// article and names price 2 as its own; the article's first attribute type is "Size".
constexpr int32_t kVariant = 15200003;
constexpr int32_t kElement = 15200200;
constexpr int32_t kEmptyElement = 15200201;
constexpr int32_t kArticle = 15200100;
constexpr int32_t kSize = 15200031;

template <class... Key> ZTObjArr Keys(const Key &...keys) {
    ZTObjArr out;
    const int32_t added = (0 + ... + (out.Add(keys) == 0 ? 1 : 0));
    EXPECT_EQ(added, static_cast<int32_t>(sizeof...(keys)));
    return out;
}

// DataSetArrMessage payloads: the count, then class id and key columns of each key.
PayloadBytes List(int32_t id, int32_t count) {
    return PayloadBytes().Int(id).Int(count);
}
ModuleMessage Elements(std::initializer_list<std::pair<int32_t, int32_t>> keys) {
    PayloadBytes bytes = List(1025, static_cast<int32_t>(keys.size()));
    for (const auto &[element, variant] : keys)
        bytes.Int(proKeyObj::kClassId).Int(element).Int(variant);
    return {1025, bytes};
}
ModuleMessage Articles(std::initializer_list<int32_t> articles) {
    PayloadBytes bytes = List(1032, static_cast<int32_t>(articles.size()));
    for (int32_t article : articles)
        bytes.Int(artKeyObj::kClassId).Int(article).Int(kVariant);
    return {1032, bytes};
}
ModuleMessage Price(int16_t number) {
    return {1040, List(1040, 1).Int(prsKeyObj::kClassId).Int(kArticle).Int(kVariant).Short(number)};
}
// An article field value travels with its field type before its catalogue variant.
ModuleMessage Attribute(int32_t article, int32_t type, int32_t variant) {
    return {1035, List(1035, 1).Int(aflKeyObj::kClassId).Int(article).Int(type).Int(variant)};
}
ModuleMessage KeyPair(int32_t id, int32_t key, int32_t second) {
    return {id, PayloadBytes().Int(id).Int(key).Int(second)};
}

struct Cascade {
    std::string name;
    // Run first; what it posts is delivered and forgotten.
    std::function<void(ModContext &, contexttest::DemoApp &)> before;
    std::function<void(ModContext &, contexttest::DemoApp &)> change;
    std::vector<ModuleMessage> posted;
};

std::vector<Cascade> Cascades() {
    const ModuleMessage noAttribute = Attribute(0, 0, 0);
    auto nothing = [](ModContext &, contexttest::DemoApp &) {};
    return {
        {"the element with an article: its article, the price it uses, the first attribute, then the element's "
         "own price and the attribute emptied again",
         nothing,
         [](ModContext &c, contexttest::DemoApp &) { c.SetProducts(Keys(proKeyObj(kElement, kVariant))); },
         {Elements({{kElement, kVariant}}), Articles({kArticle}), Price(1), Attribute(kArticle, kSize, kVariant),
          Price(2), noAttribute}},
        {"with element layouts current, they are emptied last",
         [](ModContext &c, contexttest::DemoApp &) { c.SetElementLayouts(Keys(rafKeyObj(7))); },
         [](ModContext &c, contexttest::DemoApp &) { c.SetProducts(Keys(proKeyObj(kElement, kVariant))); },
         {Elements({{kElement, kVariant}}),
          Articles({kArticle}),
          Price(1),
          Attribute(kArticle, kSize, kVariant),
          Price(2),
          noAttribute,
          {1065, List(1065, 0)}}},
        {"an element without article: the articles stay empty, the attribute is the one empty key",
         nothing,
         [](ModContext &c, contexttest::DemoApp &) { c.SetProducts(Keys(proKeyObj(kEmptyElement, kVariant))); },
         {Elements({{kEmptyElement, kVariant}}), noAttribute}},
        {"from the element to one without article: article and price go; the attribute already is the one "
         "empty key",
         [](ModContext &c, contexttest::DemoApp &) { c.SetProducts(Keys(proKeyObj(kElement, kVariant))); },
         [](ModContext &c, contexttest::DemoApp &) { c.SetProducts(Keys(proKeyObj(kEmptyElement, kVariant))); },
         {Elements({{kEmptyElement, kVariant}}), Articles({}), {1040, List(1040, 0)}}},
        {"a new document file: 1000 with both keys, then the file's element (none loaded: the empty key)",
         nothing,
         [](ModContext &c, contexttest::DemoApp &) { c.SetDocument(dvfKeyObj(4711), kavKeyObj(kVariant)); },
         {KeyPair(1000, 4711, kVariant), Elements({{0, 0}}), noAttribute}},
        {"the catalogue variant only: 1001 alone",
         [](ModContext &c, contexttest::DemoApp &) { c.SetDocument(dvfKeyObj(4711), kavKeyObj(kVariant)); },
         [](ModContext &c, contexttest::DemoApp &) { c.SetDocument(dvfKeyObj(4711), kavKeyObj(7700003)); },
         {KeyPair(1001, 4711, 7700003)}},
        {"the same file and variant again: nothing",
         [](ModContext &c, contexttest::DemoApp &) { c.SetDocument(dvfKeyObj(4711), kavKeyObj(kVariant)); },
         [](ModContext &c, contexttest::DemoApp &) { c.SetDocument(dvfKeyObj(4711), kavKeyObj(kVariant)); },
         {}},
        {"a new file while a database document is being opened: no 1000, the elements still follow",
         nothing,
         [](ModContext &c, contexttest::DemoApp &app) {
             app.SetOpeningDocument(1);
             c.SetDocument(dvfKeyObj(4712), kavKeyObj(kVariant));
         },
         {Elements({{0, 0}}), noAttribute}},
    };
}

class ModContextCascadeTest : public contexttest::ContextDemoSession {};

TEST_F(ModContextCascadeTest, EachChangePostsItsCascadeInOrderAndTheIdleDeliversItSo) {
    for (const Cascade &cascade : Cascades()) {
        SCOPED_TRACE(cascade.name);
        context = std::make_unique<ModContext>();
        context->SetApp(app.get());
        app->SetOpeningDocument(0);
        cascade.before(*context, *app);
        Deliver();
        cascade.change(*context, *app);
        EXPECT_EQ(Queued(), cascade.posted);
        EXPECT_EQ(Deliver(), cascade.posted);
        EXPECT_TRUE(Queued().empty());
    }
}

TEST_F(ModContextCascadeTest, KeysCompareAsMultisets) {
    const proKeyObj a(kElement, kVariant), b(kEmptyElement, kVariant);
    context->SetProducts(Keys(a, b));
    const std::vector<ModuleMessage> first = Deliver();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), Elements({{kElement, kVariant}, {kEmptyElement, kVariant}}));
    // The same keys again, and in the other order: unchanged.
    context->SetProducts(Keys(a, b));
    context->SetProducts(Keys(b, a));
    EXPECT_TRUE(Queued().empty());
    // A key repeated in place of another is a selection the user made.
    context->SetProducts(Keys(a, a));
    EXPECT_EQ(Deliver(), (std::vector<ModuleMessage>{Elements({{kElement, kVariant}, {kElement, kVariant}})}));
    ZTObjArr held;
    context->GetProducts(held);
    ASSERT_EQ(held.GetCount(), 2);
    EXPECT_TRUE(static_cast<const ZTDataSet2 *>(held.GetAt(1))->IsEqual(a));
    // Two elements: none is the single one.
    proKeyObj single(1, 1);
    context->GetSingleProduct(single);
    EXPECT_EQ(single.prokeyi, 0);
    EXPECT_EQ(single.prokavkeyi, 0);
}

TEST_F(ModContextCascadeTest, ForcedArticlesPostAgainForcedPricesOnlyReplaceThePickedOnes) {
    context->SetProducts(Keys(proKeyObj(kElement, kVariant)));
    Deliver();
    ZTObjArr picked;
    context->GetPickedArticles(picked);
    EXPECT_EQ(picked.GetCount(), 0);

    // The stored articles with force: 1032 again, then the price and attribute derived from the
    // article, which the element's own price and the emptied attribute had replaced.
    context->SetArticles(Keys(artKeyObj(kArticle, kVariant)), 1);
    EXPECT_EQ(Deliver(),
              (std::vector<ModuleMessage>{Articles({kArticle}), Price(1), Attribute(kArticle, kSize, kVariant)}));
    // Once more: only 1032 is forced.
    context->SetArticles(Keys(artKeyObj(kArticle, kVariant)), 1);
    EXPECT_EQ(Deliver(), (std::vector<ModuleMessage>{Articles({kArticle})}));
    context->GetPickedArticles(picked);
    ASSERT_EQ(picked.GetCount(), 1);
    artKeyObj article;
    context->GetSinglePickedArticle(article);
    EXPECT_EQ(article.artkeyi, kArticle);
    // The derived price was set with the force too.
    prsKeyObj price;
    context->GetSinglePickedPrice(price);
    EXPECT_EQ(price.prsnums, 1);

    // The stored prices with force: no message, the picked prices are the given ones.
    context->SetPrices(Keys(prsKeyObj(kArticle, kVariant, 2)), 1);
    Deliver();
    context->SetPrices(Keys(prsKeyObj(kArticle, kVariant, 2)), 1);
    EXPECT_TRUE(Queued().empty());
    context->GetSinglePickedPrice(price);
    EXPECT_EQ(price.prsnums, 2);
    // A new element empties the picked ones.
    context->SetProducts(Keys(proKeyObj(kEmptyElement, kVariant)));
    context->GetPickedArticles(picked);
    EXPECT_EQ(picked.GetCount(), 0);
    context->GetPickedPrices(picked);
    EXPECT_EQ(picked.GetCount(), 0);
}

TEST_F(ModContextCascadeTest, KeySettersPostTheirKeyOrNothing) {
    struct Case {
        std::string name;
        std::function<void(ModContext &)> set;
        std::vector<ModuleMessage> posted;
    };
    const std::vector<Case> cases = {
        {"template document", [](ModContext &c) { c.SetTemplateDocument(vgbKeyObj(77)); }, {KeyPair(1009, 77, 0)}},
        {"catalogue variant type", [](ModContext &c) { c.SetCatalogVariantType(kvtKeyObj(5)); }, {KeyPair(1053, 5, 0)}},
        {"cluster and catalogue type are only stored",
         [](ModContext &c) {
             c.SetCluster(cltKeyObj(3));
             c.SetCatalogType(ktyKeyObj(15200001));
         },
         {}},
        {"components from the selection",
         [](ModContext &c) { c.SetComponents(Keys(komKeyObj(9, kVariant)), 1); },
         {{1022, List(1022, 1).Int(komKeyObj::kClassId).Int(9).Int(kVariant)}}},
        {"components from a palette",
         [](ModContext &c) { c.SetComponents(Keys(komKeyObj(9, kVariant)), 0); },
         {{1029, List(1029, 1).Int(komKeyObj::kClassId).Int(9).Int(kVariant)}}},
        {"a document page, a key the list does not carry",
         [](ModContext &c) { c.SetDocumentPage(dpgKeyObj(1, kVariant, 3)); },
         {{1072, List(1072, 0)}}},
        {"the selected page item, without payload",
         [](ModContext &c) { c.SetSelectedPageItem(IxUIDRef(1, 42)); },
         {{1024, {}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        context = std::make_unique<ModContext>();
        c.set(*context);
        EXPECT_EQ(Deliver(), c.posted);
        // Set again: unchanged.
        c.set(*context);
        EXPECT_TRUE(Queued().empty());
    }
    context->SetCluster(cltKeyObj(3));
    context->SetCatalogType(ktyKeyObj(15200001));
    cltKeyObj cluster;
    context->GetCluster(cluster);
    EXPECT_EQ(cluster.cltkeyi, 3);
    ktyKeyObj type;
    context->GetCatalogType(type);
    EXPECT_EQ(type.ktykeyi, 15200001);
    EXPECT_TRUE(Queued().empty());
}

} // namespace mod_context_cascade_test
