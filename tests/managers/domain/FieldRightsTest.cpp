// The rights core's field rights on the demo database (data/demo/A8_field_rights.sql): which
// definitions make a field shared, the variant and document levels of the check, the data the
// predicates of the other variants receive, the lists kept until the next login, and loads that
// fail.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/artFieldKeyObj.h"
#include "datamodel/atyData.h"
#include "datamodel/dokData.h"
#include "datamodel/fdfData.h"
#include "datamodel/ftyData.h"
#include "datamodel/ktyData.h"
#include "datamodel/prsData.h"
#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/CatalogType.h"
#include "managers/proxies/ClientAtyMgr.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/proxies/ClientFtyMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ObjArrObject.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/domain/RightsSupport.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace field_rights_test {

using namespace rightstest;

constexpr int32_t kFurniture = 14000001, kColour = 14000050, kSize = 14000051;
constexpr int32_t kRack = 14000100, kShelf = 14000101;
constexpr int32_t kBrochure = 14000300, kLeaflet = 14000301;
constexpr int32_t kFlaggedCatalogBase = 10501020; // catalogue status 1000: out of work
constexpr int32_t kOrphanVariant = 12900920;      // its catalogue row is missing (99_kind_rights.sql)

// Columns of art and prs, and attribute selectors.
constexpr int32_t kArtName = 7, kArtInfo = 8, kFinish = 13, kWidth = 14, kDepth = 15, kHeight = 16;
constexpr int32_t kPrsPrice = 4, kUnitPrice = 5, kSecondFree = 6, kPastLast = 27;
constexpr int32_t kWhole = 3, kWholeToo = 5, kOther = 4, kFirstValue = 7, kSecondValue = 8, kPastValues = 12;

int32_t Always(const int32_t *, const int32_t *, const int32_t *) {
    return 1;
}

// Allows only against the records of objects without status (w0 4), so that a document in a
// workflow status denies.
int32_t WithoutStatus(const int32_t *, const int32_t *object, const int32_t *) {
    return object[0] == 4 ? 1 : 0;
}

// The data each call received: -1 for none, else the value pointed to.
std::vector<int32_t> dataSeen;
int32_t RecordData(const int32_t *, const int32_t *, const int32_t *data) {
    dataSeen.push_back(data ? *data : -1);
    return 1;
}

// The catalogue-type manager as far as the field rights use it: the rights catalogue type is
// held once loaded, with its article type and attribute types (and their definitions) in the
// object stores of the types.
class FieldTypes : public domaindoubles::Double<ICatalogTypeMgr> {
public:
    using Double::Double;
    ~FieldTypes() override {
        for (auto &[key, type] : held)
            delete type;
    }

    CatalogType *FindCatalogType(const ktyKeyObj &key) override {
        const auto found = held.find(key.ktykeyi);
        return found == held.end() ? nullptr : found->second;
    }
    ArticleType *FindArticleType(const atyKeyObj &key) override {
        return dynamic_cast<ArticleType *>(ObjectMgr(context, ArticleType::kCacheId).Find(key));
    }
    AttributeType *FindAttributeType(const ftyKeyObj &key) override {
        return dynamic_cast<AttributeType *>(ObjectMgr(context, AttributeType::kCacheId).Find(key));
    }
    int32_t LoadCatalogType(const ktyKeyObj &key, int32_t) override {
        ++loads;
        if (failure)
            return failure;
        ktyData row;
        if (int32_t rc = ClientKtyMgr(context).LoadByKey(key, row))
            return rc;
        held[key.ktykeyi] = new CatalogType(context, row);
        if (key.ktykeyi != kTypeOne)
            return 0;
        ZTObjArr definitions;
        int32_t rc = ClientFdfMgr(context).LoadByKind(1, definitions);
        atyData articleType;
        if (rc == 0)
            rc = ClientAtyMgr(context).LoadByKey(atyKeyObj(kFurniture), articleType);
        auto *type = new ArticleType(context, articleType);
        for (int32_t i = 0; rc == 0 && i < definitions.GetCount(); ++i)
            rc = type->AddFieldDef(*static_cast<const fdfData *>(definitions.GetAt(i)));
        if (rc == 0)
            rc = ObjectMgr(context, ArticleType::kCacheId).Add(atyKeyObj(kFurniture), type);
        if (rc == 0)
            rc = ClientFdfMgr(context).LoadByKind(4, definitions);
        for (const int32_t typeKey : {kColour, kSize}) {
            ftyData attributeType;
            if (rc == 0)
                rc = ClientFtyMgr(context).LoadByKey(ftyKeyObj(typeKey), attributeType);
            auto *made = new AttributeType(context, attributeType);
            for (int32_t i = 0; rc == 0 && i < definitions.GetCount(); ++i)
                rc = made->AddFieldDef(*static_cast<const fdfData *>(definitions.GetAt(i)));
            if (rc == 0)
                rc = ObjectMgr(context, AttributeType::kCacheId).Add(ftyKeyObj(typeKey), made);
        }
        return rc;
    }

    std::map<int32_t, CatalogType *> held;
    int32_t loads = 0;
    int32_t failure = 0;
};

enum class Kind { Article, Price, Attribute };

struct FieldCase {
    Kind kind;
    int32_t typeOrNumber; // price number or attribute type; unused for articles
    int32_t field;
    int32_t bob;   // RIGHTS_BOB does not hold the region variant
    int32_t alice; // RIGHTS_ALICE holds both
};

class FieldRightsTest : public RightsSession {
protected:
    void SetUp() override {
        RightsSession::SetUp();
        if (HasFatalFailure())
            return;
        types = Register(ICatalogTypeMgr::kInterfaceId, new FieldTypes(model));
        dataSeen.clear();
    }

    int32_t Variant(const FieldCase &c, int32_t variant, RightsPredicate pred = Always, const int32_t *data = nullptr,
                    int32_t flag = 0) {
        switch (c.kind) {
        case Kind::Article:
            return rights->CheckArticleFieldRight(artKeyObj(kRack, variant), c.field, flag, pred, data);
        case Kind::Price:
            return rights->CheckPriceFieldRight(prsKeyObj(kRack, variant, int16_t(c.typeOrNumber)), c.field, flag, pred,
                                                data);
        case Kind::Attribute:
            return rights->CheckAttributeRight(aflKeyObj(kRack, variant, c.typeOrNumber), c.field, flag, pred, data);
        }
        return -1;
    }
    int32_t Documents(const FieldCase &c, int32_t variant, RightsPredicate pred, int32_t article = kRack) {
        switch (c.kind) {
        case Kind::Article:
            return rights->CheckArticleFieldDocumentRight(artKeyObj(article, variant), c.field, 1, pred, nullptr);
        case Kind::Price:
            return rights->CheckPriceFieldDocumentRight(prsKeyObj(article, variant, int16_t(c.typeOrNumber)), c.field,
                                                        1, pred, nullptr);
        case Kind::Attribute:
            return rights->CheckAttributeDocumentRight(aflKeyObj(article, variant, c.typeOrNumber), c.field, 1, pred,
                                                       nullptr);
        }
        return -1;
    }

    // A document list kept for the article field as if read before.
    void KeepDocuments(const artFieldKeyObj &key, const dokKeyObj &document) {
        auto *list = new ObjArrObject(model, rights::kArticleDocumentsKind, key);
        ASSERT_EQ(list->GetObjects()->Add(document), 0);
        ASSERT_EQ(ObjectMgr(model, rights::kArtField2Dok).Add(key, list), 0);
    }

    FieldTypes *types = nullptr;
};

const FieldCase kCases[] = {
    {Kind::Article, 0, kFinish, 0, 1},   // free field, shared in the catalogue
    {Kind::Article, 0, kArtName, 0, 1},  // shared by the definition named like its column
    {Kind::Article, 0, kWidth, 1, 1},    // shared, but the scope holds no variant
    {Kind::Article, 0, kDepth, 1, 1},    // scoped, not shared
    {Kind::Article, 0, kArtInfo, 1, 1},  // no definition
    {Kind::Article, 0, -1, 1, 1},        // no column
    {Kind::Price, 1, kUnitPrice, 0, 1},  // free field, shared
    {Kind::Price, 1, kPrsPrice, 0, 1},   // named column, shared
    {Kind::Price, 1, kSecondFree, 1, 1}, // free field without definition
    {Kind::Price, 1, kPastLast, 1, 1},   // past the columns: an empty definition
    {Kind::Attribute, kColour, kWhole, 0, 1},
    {Kind::Attribute, kColour, kWholeToo, 0, 1},
    {Kind::Attribute, kColour, kOther, 1, 1},
    {Kind::Attribute, kSize, kWhole, 1, 1},       // the type itself is not shared
    {Kind::Attribute, kSize, kFirstValue, 0, 1},  // its first value field is
    {Kind::Attribute, kSize, kSecondValue, 1, 1}, // the second is not
    {Kind::Attribute, kSize, kPastValues, 1, 1},
};

std::string Describe(const FieldCase &c) {
    const char *kinds[] = {"article", "price", "attribute"};
    return std::string(kinds[int(c.kind)]) + " " + std::to_string(c.typeOrNumber) + " field " + std::to_string(c.field);
}

TEST_F(FieldRightsTest, ASharedFieldNeedsTheRightInEveryVariantOfItsScope) {
    ASSERT_EQ(Login("RIGHTS_BOB"), 0);
    for (const FieldCase &c : kCases)
        EXPECT_EQ(Variant(c, kInWorkBase), c.bob) << Describe(c);
    // The own variant decides first, whatever the field.
    EXPECT_EQ(Variant(kCases[3], kInWorkRegion), 0);
    ASSERT_EQ(Login("RIGHTS_ALICE"), 0);
    for (const FieldCase &c : kCases) {
        EXPECT_EQ(Variant(c, kInWorkBase), c.alice) << Describe(c);
        EXPECT_EQ(Variant(c, kInWorkRegion), c.alice) << Describe(c);
    }
    // The catalogue type was loaded once and then found.
    EXPECT_EQ(types->loads, 1);
}

TEST_F(FieldRightsTest, AnAttributeAskedFirstLoadsTheCatalogueTypeOfItsArticle) {
    ASSERT_EQ(Login("RIGHTS_BOB"), 0);
    EXPECT_EQ(rights->CheckAttributeRight(aflKeyObj(kRack, kInWorkBase, kColour), kWhole, 0, Always, nullptr), 0);
    EXPECT_EQ(types->loads, 1);
    // An attribute of an article that is not there cannot tell.
    EXPECT_EQ(rights->CheckAttributeRight(aflKeyObj(14000999, kInWorkBase, 14000099), kOther, 0, Always, nullptr), 0);
}

TEST_F(FieldRightsTest, TheOtherVariantsLearnWhetherTheFieldIsPrivileged) {
    ASSERT_EQ(Login("RIGHTS_ALICE"), 0);
    const FieldCase finish{Kind::Article, 0, kFinish, 0, 1}, name{Kind::Article, 0, kArtName, 0, 1};
    const FieldCase colour{Kind::Attribute, kColour, kWhole, 0, 1}, price{Kind::Price, 1, kUnitPrice, 0, 1};
    EXPECT_EQ(Variant(finish, kInWorkBase, RecordData), 1);
    EXPECT_EQ(Variant(name, kInWorkBase, RecordData), 1);
    EXPECT_EQ(Variant(colour, kInWorkBase, RecordData), 1);
    EXPECT_EQ(Variant(price, kInWorkBase, RecordData), 1);
    // Own variant without data, then the region variant with the privileged bit.
    EXPECT_EQ(dataSeen, (std::vector<int32_t>{-1, 1, -1, 0, -1, 1, -1, 0}));
    dataSeen.clear();
    const int32_t mine = 5;
    EXPECT_EQ(Variant(finish, kInWorkBase, RecordData, &mine), 1);
    EXPECT_EQ(dataSeen, (std::vector<int32_t>{5, 5}));
}

TEST_F(FieldRightsTest, TheDocumentLevelChecksTheDocumentsInWorkCarryingTheObject) {
    ASSERT_EQ(Login("RIGHTS_ALICE"), 0);
    // The region variant of the brochure is in a status: the shared fields are refused there.
    for (const FieldCase &c : kCases) {
        const int32_t shared = c.bob == 0 ? 0 : 1;
        EXPECT_EQ(Documents(c, kInWorkBase, WithoutStatus), shared) << Describe(c);
        EXPECT_EQ(Documents(c, kInWorkBase, Always), 1) << Describe(c);
    }
    // The shelf's height is shared with its variant in the flagged catalogue, whose leaflet is in
    // the same status: that catalogue is out of work, so the leaflet is passed over.
    const FieldCase height{Kind::Article, 0, kHeight, 1, 1};
    EXPECT_EQ(
        rights->CheckDocumentRight(dokKeyObj(kLeaflet, kFlaggedCatalogBase), 0, WithoutStatus, nullptr, nullptr, 0), 0);
    EXPECT_EQ(Documents(height, kInWorkBase, WithoutStatus, kShelf), 1);
    EXPECT_TRUE(
        Lists(rights::kArtField2Dok, artFieldKeyObj(kShelf, kInWorkBase, 3), dokKeyObj(kLeaflet, kFlaggedCatalogBase)));
}

TEST_F(FieldRightsTest, ListsAreReadOnceAndDroppedAtTheNextLogin) {
    ASSERT_EQ(Login("RIGHTS_BOB"), 0);
    const FieldCase finish = kCases[0];
    EXPECT_EQ(Variant(finish, kInWorkBase), 0);
    EXPECT_TRUE(Lists(rights::kArtField2Art, artFieldKeyObj(kRack, kInWorkBase, 2), artKeyObj(kRack, kInWorkRegion)));
    EXPECT_EQ(Documents(finish, kInWorkBase, Always), 0); // the variant right fails in the region
    EXPECT_TRUE(Lists(rights::kArtField2Dok, artFieldKeyObj(kRack, kInWorkBase, 2), dokKeyObj(kBrochure, kInWorkBase)));
    // Gone from the database, still in the kept list: the answer stays until the next login.
    Sql("DELETE FROM art WHERE artkeyi = 14000100 AND artkavkeyi = 10501001");
    EXPECT_EQ(Variant(finish, kInWorkBase), 0);
    ASSERT_EQ(Login("RIGHTS_BOB"), 0);
    EXPECT_FALSE(Holds(rights::kArtField2Art, artFieldKeyObj(kRack, kInWorkBase, 2)));
    EXPECT_FALSE(Holds(rights::kArtField2Dok, artFieldKeyObj(kRack, kInWorkBase, 2)));
    EXPECT_EQ(Variant(finish, kInWorkBase), 1);
}

TEST_F(FieldRightsTest, WhatCannotBeLoadedDenies) {
    ASSERT_EQ(Login("RIGHTS_ALICE"), 0);
    const FieldCase depth{Kind::Article, 0, kDepth, 1, 1}, finish = kCases[0];
    // No article row: nothing tells how the field is shared.
    EXPECT_EQ(rights->CheckArticleFieldRight(artKeyObj(14000999, kInWorkBase), kDepth, 0, Always, nullptr), 0);
    EXPECT_EQ(rights->CheckPriceFieldRight(prsKeyObj(14000999, kInWorkBase, 1), kPastLast, 0, Always, nullptr), 0);
    // A catalogue type that cannot be loaded, or no catalogue-type manager at all.
    types->failure = VESKNGERR_MGR_NOT_AVAILABLE;
    EXPECT_EQ(Variant(depth, kInWorkBase), 0);
    types->failure = 0;
    EXPECT_EQ(Variant(depth, kInWorkBase), 1);
    // A document list that cannot be read, and is not kept: the next check reads it again.
    EXPECT_EQ(Variant(finish, kInWorkBase), 1);
    Sql("ALTER TABLE dok RENAME TO dok_away");
    EXPECT_EQ(Documents(finish, kInWorkBase, Always), 0);
    EXPECT_FALSE(Holds(rights::kArtField2Dok, artFieldKeyObj(kRack, kInWorkBase, 2)));
    Sql("ALTER TABLE dok_away RENAME TO dok");
    EXPECT_EQ(Documents(finish, kInWorkBase, Always), 1);
}

TEST_F(FieldRightsTest, ADocumentWhoseCatalogueCannotBeReadDenies) {
    ASSERT_EQ(Login("RIGHTS_ALICE"), 0);
    const FieldCase height{Kind::Article, 0, kHeight, 1, 1};
    KeepDocuments(artFieldKeyObj(kShelf, kInWorkBase, 3), dokKeyObj(kLeaflet, kOrphanVariant));
    EXPECT_EQ(Documents(height, kInWorkBase, Always, kShelf), 0);
}

TEST_F(FieldRightsTest, WithoutACatalogueTypeManagerFieldRightsDeny) {
    factory->GetRegistry()->Remove(ClassKeyObj(ICatalogTypeMgr::kInterfaceId));
    ASSERT_EQ(Login("RIGHTS_ALICE"), 0);
    EXPECT_EQ(Variant(kCases[3], kInWorkBase), 0);
    EXPECT_EQ(Documents(kCases[3], kInWorkBase, Always), 0);
}

} // namespace field_rights_test
