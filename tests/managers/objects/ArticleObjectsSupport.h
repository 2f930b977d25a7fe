// Articles, prices and their types from the demo rows (keys 7700000 on), read through the real
// table managers, with a stand-in of the catalogue type manager (a later issue's) that answers
// article and attribute types from their object caches 4632 and 4633, as the real one does.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/atyData.h"
#include "datamodel/fazData.h"
#include "datamodel/fdfData.h"
#include "datamodel/ftyData.h"
#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/AttributeType.h"
#include "managers/proxies/ClientArtMgr.h"
#include "managers/proxies/ClientFazMgr.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/proxies/ClientFtyMgr.h"
#include "managers/proxies/ClientPrsMgr.h"
#include "managers/objects/FieldDef.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>

namespace articleobjects {

constexpr int32_t kParentType = 7700020;
constexpr int32_t kFruitType = 7700021;
constexpr int32_t kColour = 7700030, kOrigin = 7700031, kWeight = 7700032;
constexpr int32_t kApples = 7700100;
constexpr int32_t kVariant = 7700003;
constexpr int32_t kCatalogType = 7700001;
constexpr int32_t kStand = 7700200, kCrate = 7700201;

class CatalogTypeMgr : public domaindoubles::Double<ICatalogTypeMgr> {
public:
    using Double::Double;
    // This and the three lookups after it give null, so code under test that needs one of those
    // types finds none.
    CatalogType *FindCatalogType(const ktyKeyObj &) override { return nullptr; }
    Cluster *FindCluster(const cltKeyObj &) override { return nullptr; }
    CatalogVariantType *FindCatalogVariantType(const kvtKeyObj &) override { return nullptr; }
    ElementType *FindElementType(const etyKeyObj &) override { return nullptr; }
    ArticleType *FindArticleType(const atyKeyObj &key) override {
        ObjectMgr types(context, ArticleType::kCacheId);
        return dynamic_cast<ArticleType *>(types.Find(key));
    }
    AttributeType *FindAttributeType(const ftyKeyObj &key) override {
        // The id has to be the one AddAttributeType stores under; otherwise attribute types would
        // never be found.
        ObjectMgr types(context, 4633);
        return dynamic_cast<AttributeType *>(types.Find(key));
    }
};

// Brackets the stored text with the definition's name and type and the raw switch passed on.
inline int32_t Bracketing(ZTWString &out, const ZTWString &stored, const FieldDef &definition, int32_t, int32_t notRaw,
                          int32_t mode) {
    // A stored text "12" of a definition named "Weight" with type 3, switch 0 and mode 1 becomes
    // "[12|Weight|3|0|1]". A test can so read from the result which definition and which switches
    // reached the formatter. The unnamed number in the parameters is not shown.
    const std::string text = "[" + demosession::S(stored) + "|" + demosession::S(definition.GetData().fdfbezc) + "|" +
                             std::to_string(definition.GetData().fdftyps) + "|" + std::to_string(notRaw) + "|" +
                             std::to_string(mode) + "]";
    out = demosession::W(text.c_str());
    return 0;
}

class ArticleSession : public domaindoubles::DomainSession {
protected:
    // As a member the slot object lives as long as the fixture, which is one test.
    testsupport::ScopedSlot<FieldTextFormatter> formatterSlot{FieldTextFormatterSlot};
    // The order matters: the type manager is put in place first, then the parent type before the
    // type that names it, then the attribute type, and the article last. A failed step stops the
    // rest.
    void SetUp() override {
        DomainSession::SetUp();
        if (HasFatalFailure())
            return;
        // The manager is handed to the factory in the next step; the pointer is kept so that tests
        // can reach it.
        types = new CatalogTypeMgr(doubles->model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogTypeMgr::kInterfaceId, types), 0);
        formatterSlot.Fill(Bracketing);
        // Parent key 0 makes this the top type; the fruit type below names it as its parent.
        ASSERT_EQ(AddArticleType(kParentType, 0), 0);
        ASSERT_EQ(AddArticleType(kFruitType, kParentType), 0);
        ASSERT_EQ(AddAttributeType(kColour), 0);
        apples = LoadArticle(kApples);
        ASSERT_NE(apples, nullptr);
    }

    // An article type with its field definitions and attribute assignments, cached in 4632.
    int32_t AddArticleType(int32_t key, int32_t parent) {
        // The row is put together from the arguments and not loaded, so its other fields keep
        // their defaults. Field definitions and assignments do come from the database.
        atyData row;
        row.atykeyi = key;
        row.atyktykeyi = kCatalogType;
        row.atyatykeyi = parent;
        auto *type = new ArticleType(doubles->model, row);
        ZTObjArr definitions, assignments;
        ClientFdfMgr fdf(factory);
        // Article types ask for their definitions with 1 and attribute types with 4, which keeps
        // the two kinds apart in the same table. From here on rc carries the first error: later
        // steps run only while it is 0, and it is what the caller gets.
        int32_t rc = fdf.LoadByObject(key, 1, definitions);
        for (int32_t i = 0; rc == 0 && i < definitions.GetCount(); ++i)
            rc = type->AddFieldDef(*static_cast<const fdfData *>(definitions.GetAt(i)));
        // The type is cached before its assignments are added, so FindArticleType can already find
        // it while they are. The pointer stays in use after the store has it.
        ObjectMgr cache(doubles->model, ArticleType::kCacheId);
        if (rc == 0)
            rc = cache.Add(atyKeyObj(key), type);
        ClientFazMgr faz(factory);
        if (rc == 0)
            rc = faz.LoadByProjectType(ktyKeyObj(kCatalogType), assignments);
        // The rows are those of the whole catalogue type. They are passed on without a filter for
        // this article type.
        for (int32_t i = 0; rc == 0 && i < assignments.GetCount(); ++i)
            rc = type->AddAttributeAssignment(*static_cast<const fazData *>(assignments.GetAt(i)));
        return rc;
    }
    int32_t AddAttributeType(int32_t key) {
        ClientFtyMgr fty(factory);
        ftyData row;
        // Unlike the article type, this row is read from the database. A failed load returns
        // before any object is made.
        if (int32_t rc = fty.LoadByKey(ftyKeyObj(key), row))
            return rc;
        auto *type = new AttributeType(doubles->model, row);
        ZTObjArr definitions;
        ClientFdfMgr fdf(factory);
        int32_t rc = fdf.LoadByObject(key, 4, definitions);
        for (int32_t i = 0; rc == 0 && i < definitions.GetCount(); ++i)
            rc = type->AddFieldDef(*static_cast<const fdfData *>(definitions.GetAt(i)));
        ObjectMgr cache(doubles->model, 4633);
        // The type is cached last, and only when each of its definitions was taken.
        return rc == 0 ? cache.Add(ftyKeyObj(key), type) : rc;
    }
    // The article and its prices as the article manager holds them.
    Article *LoadArticle(int32_t key) {
        ClientArtMgr art(factory);
        artData row;
        // A row that cannot be loaded gives null, which SetUp checks before the tests run.
        if (art.LoadByKey(artKeyObj(key, kVariant), row) != 0)
            return nullptr;
        auto *article = new Article(doubles->model, row);
        // The article is entered under its key and variant before its prices are added. The double
        // holds the same object that is returned, so prices added below are seen through either.
        doubles->articles->articles[{key, kVariant}] = article;
        ClientPrsMgr prs(factory);
        ZTObjArr prices;
        // A failure with the prices is reported but does not stop the function, so the article is
        // returned even then.
        EXPECT_EQ(prs.LoadByArtKav(artKeyObj(key, kVariant), prices), 0);
        for (int32_t i = 0; i < prices.GetCount(); ++i)
            EXPECT_EQ(article->AddPrice(*static_cast<const prsData *>(prices.GetAt(i))), 0);
        return article;
    }

    // Both pointers are null until SetUp has filled them, and the fixture deletes neither.
    CatalogTypeMgr *types = nullptr;
    Article *apples = nullptr;
};

} // namespace articleobjects
