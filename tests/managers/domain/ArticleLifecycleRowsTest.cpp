// The article side of the object lifecycle, as the login registers it: the document object
// creation builds articles with their prices, attribute values, price properties, image
// assignments and element references from the rows of an opened document, in any row order;
// the cache update after a save hands the stored rows to the cached articles and takes removed
// keys out. Both work on memory only, so no demo rows are needed.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/atyData.h"
#include "datamodel/bozData.h"
#include "datamodel/fazData.h"
#include "datamodel/pezData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/elements/ArticleMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleAssignment.h"
#include "managers/objects/Attribute.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/CreateObjectMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/GenericProperty.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/Price.h"
#include "managers/proxies/UpdateObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ImageAssignment.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/domain/ArticleDoubles.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>

namespace article_lifecycle_rows_test {

using demosession::S;
using demosession::W;

constexpr int32_t kVariant = 13200201;
constexpr int32_t kArticle = 13200210;
constexpr int32_t kOtherArticle = 13200211; // never cached
constexpr int32_t kElement = 13200220;
// The tests also use kFieldType + 1, + 2 and + 5 as further field types, so the numbers right
// above it have to stay free; the next id in use is ten higher.
constexpr int32_t kFieldType = 13200230;
constexpr int32_t kPropertyType = 13200240;
constexpr int32_t kImage = 13200250;

artData ArticleRow(const char *name, int32_t article = kArticle) {
    artData row;
    row.artkeyi = article;
    row.artkavkeyi = kVariant;
    row.artbezc = W(name);
    return row;
}

// A price is keyed by article, variant and number: a second row with number 1 speaks of the same
// price, while number 2 is another one.
prsData PriceRow(int16_t number, const char *text, int32_t article = kArticle) {
    prsData row;
    row.prsartkeyi = article;
    row.prskavkeyi = kVariant;
    row.prsnums = number;
    row.prsvf1c = W(text);
    return row;
}

aflData ValueRow(const char *text, int32_t fieldType = kFieldType) {
    aflData row;
    row.aflartkeyi = kArticle;
    row.aflkavkeyi = kVariant;
    row.aflftykeyi = fieldType;
    row.aflfldc = W(text);
    return row;
}

// A property row reaches its price through general columns: the object is the article, the type
// says price, and pflosckeyi carries the price number. PropertyRow("0.10", 2) is thus a property
// of price 2, not a second property of price 1.
pflData PropertyRow(const char *text, int16_t number = 1) {
    pflData row;
    row.pflobjkeyi = kArticle;
    row.pfltyps = Price::kPropertyObjectType;
    row.pflvarkeyi = kVariant;
    row.pflosckeyi = number;
    row.pflptykeyi = kPropertyType;
    row.pflfldc = W(text);
    return row;
}

// The number is no part of the key, which is element, variant and article, so a row with another
// number changes the same assignment.
aezData ReferenceRow(int16_t number, int32_t article = kArticle) {
    aezData row;
    row.aezprokeyi = kElement;
    row.aezkavkeyi = kVariant;
    row.aezartkeyi = article;
    row.aeznums = number;
    return row;
}

// The row names no variant, so the assignment hangs on the object id alone and not on one
// variant's copy of the article.
bozData ImageRow(int32_t object, int16_t type) {
    bozData row;
    row.bozbldkeyi = kImage;
    row.bozobjkeyi = object;
    row.boztyps = type;
    row.boznums = 1;
    return row;
}

// The tests send rows in through Create and Update, which run the operations for opening a
// document and for a finished save, and read the outcome back from the article and element
// managers through the Cached helpers. Each helper looks its object up anew, so no pointer from
// before an update is used after it; an absent object comes back as null.
class ArticleLifecycleRowsTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal failure in the base SetUp ends only that function, so it has to be asked for
        // here; otherwise the managers would be fetched from a session that did not come up.
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        articles = MadeManager<ArticleMgrImpl>(IArticleMgr::kInterfaceId);
        elements = MadeManager<ElementMgrImpl>(IElementMgr::kInterfaceId);
        ASSERT_NE(articles, nullptr);
        ASSERT_NE(elements, nullptr);
    }

    int32_t Create(const ZTObjArr &rows) {
        return CreateObjectMgr(factory, objectlifecycle::kCreateDocument).CreateObjects(rows, 0);
    }
    // The removals are key objects, while the other two lists hold whole rows.
    int32_t Update(ZTObjArr &added, ZTObjArr &changed, ZTObjArr &removals) {
        return UpdateObjectMgr(factory, objectlifecycle::kUpdateObjects).SaveObjects(added, changed, removals);
    }

    Article *Cached(int32_t article = kArticle) { return articles->FindArticle(artKeyObj(article, kVariant), 1); }
    Price *CachedPrice(int16_t number) { return articles->FindPrice(prsKeyObj(kArticle, kVariant, number)); }
    // Null stands for a missing price as well as for a missing property, so a test that means the
    // property has to check the price first.
    GenericProperty *CachedProperty(int16_t number = 1) {
        Price *price = CachedPrice(number);
        return price ? price->FindProperty(ptyKeyObj(kPropertyType)) : nullptr;
    }
    Element *CachedElement() { return elements->FindElement(proKeyObj(kElement, kVariant), 1); }

    // An opened document's article with a price, a value, a price property and an element that
    // shows it; the dependent rows come before the rows of their owners.
    void OpenDocument() {
        proData element;
        element.prokeyi = kElement;
        element.prokavkeyi = kVariant;
        pezData shown;
        shown.pezprokeyi = kElement;
        shown.pezkavkeyi = kVariant;
        shown.pezartkeyi = kArticle;
        shown.pezprsnums = 1;
        // The property comes before its price, the shown price before both its element and the
        // price it names, and the article, which owns most of the rest, last. Putting owners first
        // would leave the test passing without showing that the order does not matter.
        ZTObjArr rows;
        ASSERT_EQ(rows.Add(PropertyRow("0.25")), 0);
        ASSERT_EQ(rows.Add(shown), 0);
        ASSERT_EQ(rows.Add(ReferenceRow(1)), 0);
        ASSERT_EQ(rows.Add(ValueRow("red")), 0);
        ASSERT_EQ(rows.Add(ImageRow(kArticle, 2)), 0);
        ASSERT_EQ(rows.Add(PriceRow(1, "1999")), 0);
        ASSERT_EQ(rows.Add(element), 0);
        ASSERT_EQ(rows.Add(ArticleRow("Kettle")), 0);
        ASSERT_EQ(Create(rows), 0) << log.All();
    }

    ZTUnknown *model = nullptr;
    ArticleMgrImpl *articles = nullptr;
    ElementMgrImpl *elements = nullptr;
};

TEST_F(ArticleLifecycleRowsTest, AnOpenedDocumentsRowsBuildTheArticleWhateverTheirOrder) {
    OpenDocument();
    ASSERT_NE(Cached(), nullptr);
    EXPECT_EQ(S(Cached()->GetData().artbezc), "Kettle");
    ASSERT_NE(CachedPrice(1), nullptr);
    EXPECT_EQ(S(CachedPrice(1)->GetData().prsvf1c), "1999");
    ASSERT_NE(articles->FindArticleField(aflKeyObj(kArticle, kVariant, kFieldType)), nullptr);
    EXPECT_EQ(S(articles->FindArticleField(aflKeyObj(kArticle, kVariant, kFieldType))->GetData().aflfldc), "red");
    ASSERT_NE(CachedProperty(), nullptr);
    EXPECT_EQ(S(CachedProperty()->GetValue()), "0.25");
    EXPECT_NE(ObjectMgr(model, ImageAssignment::kStore).Find(bozKeyObj(kImage, kArticle, 2)), nullptr);

    ASSERT_NE(CachedElement(), nullptr);
    const ArticleAssignment *assignment = CachedElement()->FindArticleAssignment(kArticle);
    ASSERT_NE(assignment, nullptr);
    ZTKeyArr numbers;
    ASSERT_EQ(assignment->GetPriceNumbers(numbers), 0);
    ASSERT_EQ(numbers.GetCount(), 1);
    EXPECT_EQ(numbers.GetAt(0), 1) << "the element shows the price it names";
    ZTObjArr shownBy;
    // The link is kept on both sides: the element holds the assignment, and the article holds the
    // key of the element.
    ASSERT_EQ(Cached()->GetElementKeys(shownBy), 0);
    EXPECT_EQ(shownBy.GetCount(), 1);
}

// The first three rows repeat keys already held, with other values; the other four refer to a
// price or an article that the cache lacks. Creation skips them all and still answers 0, whereas
// the cache update reports an article it does not know.
TEST_F(ArticleLifecycleRowsTest, ObjectsAlreadyHeldStayAsTheyAreAndRowsWithoutOwnerMakeNothing) {
    OpenDocument();
    pezData missingPrice;
    missingPrice.pezprokeyi = kElement;
    missingPrice.pezkavkeyi = kVariant;
    missingPrice.pezartkeyi = kArticle;
    missingPrice.pezprsnums = 9;
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(ArticleRow("Kettle renamed")), 0);
    ASSERT_EQ(rows.Add(PriceRow(1, "2999")), 0);
    ASSERT_EQ(rows.Add(ValueRow("blue")), 0);
    ASSERT_EQ(rows.Add(missingPrice), 0);
    ASSERT_EQ(rows.Add(PriceRow(1, "5", kOtherArticle)), 0);
    ASSERT_EQ(rows.Add(ImageRow(kOtherArticle, 2)), 0);
    ASSERT_EQ(rows.Add(ReferenceRow(2, kOtherArticle)), 0);
    ASSERT_EQ(Create(rows), 0);

    EXPECT_EQ(S(Cached()->GetData().artbezc), "Kettle");
    EXPECT_EQ(S(CachedPrice(1)->GetData().prsvf1c), "1999");
    EXPECT_EQ(S(articles->FindArticleField(aflKeyObj(kArticle, kVariant, kFieldType))->GetData().aflfldc), "red");
    ZTKeyArr numbers;
    ASSERT_EQ(CachedElement()->FindArticleAssignment(kArticle)->GetPriceNumbers(numbers), 0);
    EXPECT_EQ(numbers.GetCount(), 1) << "a price the article does not hold is not shown";
    EXPECT_EQ(Cached(kOtherArticle), nullptr);
    EXPECT_EQ(ObjectMgr(model, ImageAssignment::kStore).Find(bozKeyObj(kImage, kOtherArticle, 2)), nullptr);
    EXPECT_EQ(CachedElement()->FindArticleAssignment(kOtherArticle), nullptr);
}

TEST_F(ArticleLifecycleRowsTest, SavedRowsAreTakenByTheCachedArticleAndItsParts) {
    OpenDocument();
    ZTObjArr added;
    // The property and the element reference are already cached, yet their rows come in the added
    // list. The update takes the new value and the new number, where document creation would keep
    // the held ones.
    ASSERT_EQ(added.Add(PropertyRow("0.30")), 0);
    ASSERT_EQ(added.Add(ReferenceRow(4)), 0);
    ZTObjArr changed;
    ASSERT_EQ(changed.Add(ArticleRow("Kettle deluxe")), 0);
    ASSERT_EQ(changed.Add(PriceRow(1, "1799")), 0);
    // Price 2 and the value of kFieldType + 1 are unknown to the cache although they arrive as
    // changed rows; the update adds them to the cached article.
    ASSERT_EQ(changed.Add(PriceRow(2, "999")), 0);
    ASSERT_EQ(changed.Add(ValueRow("green")), 0);
    ASSERT_EQ(changed.Add(ValueRow("2 l", kFieldType + 1)), 0);
    ZTObjArr removals;
    ASSERT_EQ(Update(added, changed, removals), 0) << log.All();

    EXPECT_EQ(S(Cached()->GetData().artbezc), "Kettle deluxe");
    EXPECT_EQ(S(CachedPrice(1)->GetData().prsvf1c), "1799");
    ASSERT_NE(CachedPrice(2), nullptr) << "a price the article lacked is added";
    EXPECT_EQ(S(CachedPrice(2)->GetData().prsvf1c), "999");
    EXPECT_EQ(S(articles->FindArticleField(aflKeyObj(kArticle, kVariant, kFieldType))->GetData().aflfldc), "green");
    ASSERT_NE(articles->FindArticleField(aflKeyObj(kArticle, kVariant, kFieldType + 1)), nullptr);
    ASSERT_NE(CachedProperty(), nullptr);
    EXPECT_EQ(S(CachedProperty()->GetValue()), "0.30");
    EXPECT_EQ(CachedProperty()->GetState(), 1) << "a stored value is unchanged";
    EXPECT_EQ(CachedElement()->FindArticleAssignment(kArticle)->GetData().aeznums, 4);

    // A changed value of a property of price 2, which holds none, is not invented.
    ZTObjArr none;
    ZTObjArr later;
    // Price 2 has been cached since the update above, so the null below means the property and not
    // its price. Unlike a price or an attribute value, a property that arrives as changed is not
    // created.
    ASSERT_EQ(later.Add(PropertyRow("0.10", 2)), 0);
    ASSERT_EQ(Update(none, later, none), 0);
    EXPECT_EQ(CachedProperty(2), nullptr);
}

TEST_F(ArticleLifecycleRowsTest, AChangedArticleThatIsNotCachedIsReportedButTheOtherRowsAreTaken) {
    OpenDocument();
    ZTObjArr added;
    ZTObjArr changed;
    // With the unknown article first in the list, the price after it shows that the update goes on
    // past the error and still returns its code.
    ASSERT_EQ(changed.Add(ArticleRow("Lost", kOtherArticle)), 0);
    ASSERT_EQ(changed.Add(PriceRow(1, "1499")), 0);
    ZTObjArr removals;
    ASSERT_EQ(removals.Add(aflKeyObj(kArticle, kVariant, kFieldType)), 0);
    EXPECT_EQ(Update(added, changed, removals), VESKNGERR_ART_NOTFOUND);
    EXPECT_EQ(S(CachedPrice(1)->GetData().prsvf1c), "1499");
    EXPECT_EQ(articles->FindArticleField(aflKeyObj(kArticle, kVariant, kFieldType)), nullptr)
        << "the save is in the database: its removals are taken out all the same";
}

TEST_F(ArticleLifecycleRowsTest, RemovedKeysLeaveTheCachedArticle) {
    OpenDocument();
    ZTObjArr added;
    ZTObjArr changed;
    ZTObjArr removals;
    // The key repeats the five columns that PropertyRow fills: article, object type, variant,
    // price number and property type. A different value in one of them would name another
    // property, and this one would stay cached.
    pflKeyObj property;
    property.pflobjkeyi = kArticle;
    property.pfltyps = Price::kPropertyObjectType;
    property.pflvarkeyi = kVariant;
    property.pflosckeyi = 1;
    property.pflptykeyi = kPropertyType;
    ASSERT_EQ(removals.Add(property), 0);
    ASSERT_EQ(removals.Add(aflKeyObj(kArticle, kVariant, kFieldType)), 0);
    ASSERT_EQ(removals.Add(aezKeyObj(kElement, kVariant, kArticle)), 0);
    ASSERT_NE(CachedElement()->FindArticleAssignment(kArticle), nullptr);
    ASSERT_EQ(Update(added, changed, removals), 0);
    ASSERT_NE(CachedPrice(1), nullptr);
    EXPECT_EQ(CachedElement()->FindArticleAssignment(kArticle), nullptr) << "the element no longer shows it";
    ZTObjArr showing;
    ASSERT_EQ(Cached()->GetElementKeys(showing), 0);
    EXPECT_EQ(showing.GetCount(), 0) << "and the article has forgotten the element";
    EXPECT_EQ(CachedProperty(), nullptr);
    EXPECT_EQ(articles->FindArticleField(aflKeyObj(kArticle, kVariant, kFieldType)), nullptr);

    // Each step gets a list of its own, because removals still holds the keys of the first step;
    // added and changed were never filled and can be passed again.
    ZTObjArr second;
    ASSERT_EQ(second.Add(prsKeyObj(kArticle, kVariant, 1)), 0);
    ASSERT_EQ(Update(added, changed, second), 0);
    EXPECT_EQ(CachedPrice(1), nullptr);
    EXPECT_NE(Cached(), nullptr);

    ZTObjArr third;
    // Only the article's key is listed. The copy in kVariant is the only one these rows made, so
    // the image assignment goes with it although no key names it.
    ASSERT_EQ(third.Add(artKeyObj(kArticle, kVariant)), 0);
    ASSERT_EQ(Update(added, changed, third), 0);
    EXPECT_EQ(Cached(), nullptr);
    EXPECT_EQ(ObjectMgr(model, ImageAssignment::kStore).Find(bozKeyObj(kImage, kArticle, 2)), nullptr)
        << "the image assignments go with the last cached copy";
}

// With "DisableAttrOrder" set a value new to the cache is numbered by its field type's place in
// the article type's list, or after the list by its own number.
class AttributeOrderTest : public demosession::DemoSession {
protected:
    static constexpr int32_t kArticleType = 13200260;

    // The setting is written before the login and before CentralConfig loads, so the loaded
    // configuration holds it. The last assertion confirms that, since without the setting the
    // numbers checked below would mean nothing.
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT OR REPLACE INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Attributes', 'DisableAttrOrder', '1')");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        ASSERT_EQ(CentralConfig(factory).Load(), 0);
        model = ObjectModel();
        articles = MadeManager<ArticleMgrImpl>(IArticleMgr::kInterfaceId);
        ASSERT_NE(articles, nullptr);
        // This double answers FindArticleType from the ArticleType store, so the type added to
        // that store further down is the one a lookup by key returns.
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogTypeMgr::kInterfaceId,
                                                new articledoubles::CatalogTypes(model, 0)),
                  0);
        atyData aty;
        aty.atykeyi = kArticleType;
        auto *type = new ArticleType(model, aty);
        // The list: first kFieldType + 5, then kFieldType.
        const int32_t listed[][2] = {{kFieldType + 5, 1}, {kFieldType, 2}};
        // The second number gives the place in the list. kFieldType + 5 comes first although its
        // id is the higher one, so numbering by id would give other results.
        for (const auto &entry : listed) {
            fazData faz;
            faz.fazatykeyi = kArticleType;
            faz.fazftykeyi = entry[0];
            faz.faznums = static_cast<int16_t>(entry[1]);
            ASSERT_EQ(type->AddAttributeAssignment(faz), 0);
        }
        ASSERT_EQ(ObjectMgr(model, ArticleType::kCacheId).Add(atyKeyObj(kArticleType), type), 0);
        artData article = ArticleRow("Kettle");
        // A value row names its article but no article type, so the list can only be reached
        // through this field.
        article.artatykeyi = kArticleType;
        ASSERT_EQ(articles->AddArticle(article), 0);
        ASSERT_EQ(CentralConfig(factory).GetDisableAttrOrder(), 1);
    }

    ZTUnknown *model = nullptr;
    ArticleMgrImpl *articles = nullptr;
};

// A listed type gets its place counted from 0 and its own number is ignored: second place gives 1
// despite 7, first place gives 0 despite 9. A type that is not listed gets the length of the list
// plus its own number: 2 + 3 = 5 and 2 + 4 = 6.
TEST_F(AttributeOrderTest, NewValuesAreNumberedByTheArticleTypesList) {
    struct Case {
        const char *what;
        bool created; // by the document object creation, else by the cache update
        int32_t fieldType;
        int16_t own;
        uint16_t expected;
    } cases[] = {
        {"listed second, opened", true, kFieldType, 7, 1},
        {"not listed, opened", true, kFieldType + 1, 3, 5},
        {"listed first, saved", false, kFieldType + 5, 9, 0},
        {"not listed, saved", false, kFieldType + 2, 4, 6},
    };
    // All four cases go to the same cached article, so each needs a field type of its own: a
    // repeated one would meet a value already held instead of a new one.
    for (const Case &c : cases) {
        aflData row = ValueRow("x", c.fieldType);
        row.aflnums = c.own;
        ZTObjArr rows;
        ASSERT_EQ(rows.Add(row), 0);
        ZTObjArr none;
        if (c.created)
            ASSERT_EQ(CreateObjectMgr(factory, objectlifecycle::kCreateDocument).CreateObjects(rows, 0), 0) << c.what;
        else
            ASSERT_EQ(UpdateObjectMgr(factory, objectlifecycle::kUpdateObjects).SaveObjects(none, rows, none), 0)
                << c.what;
        const Attribute *value = articles->FindArticleField(aflKeyObj(kArticle, kVariant, c.fieldType));
        ASSERT_NE(value, nullptr) << c.what;
        EXPECT_EQ(static_cast<uint16_t>(value->GetData().aflnums), c.expected) << c.what;
    }
}

} // namespace article_lifecycle_rows_test
