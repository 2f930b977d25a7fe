// User fields of catalogue documents and prices on the shop catalogue of the demo database (keys
// 8200000 on): a document's fields shown and stored through its catalogue type's definitions,
// its scope fields, the document object's field texts and type value, and the distinct price
// field texts an element's other articles hold.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/dokData.h"
#include "datamodel/prsData.h"
#include "managers/impl/IDocumentMgr.h"
#include "managers/objects/Article.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/proxies/ClientAezMgr.h"
#include "managers/proxies/ClientArtMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientPrsMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/KtyDocumentScope.h"
#include "managers/config/ScopeFields.h"
#include "tests/managers/objects/CatalogTypesSupport.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace business_fields_test {

using demosession::S;
using demosession::W;

constexpr int32_t kShopType = 8200010, kShopCatalog = 8200020, kShop = 8200030, kShopDocument = 8200040;
constexpr int32_t kWorkingPlan = 8200099, kBulbs = 8200001, kBulbBox = 8200050;
constexpr int32_t kCrocus = 8200060, kNarcissus = 8200061, kOldTulip = 8200062;

// Stores "<entered>#<type>", so that a test sees the definition and the switches the converter
// was given.
int32_t Storing(ZTWString &out, const ZTWString &entered, const FieldDef &definition, int32_t unused, int32_t convert,
                int32_t mode) {
    const std::string text = S(entered) + "#" + std::to_string(definition.GetData().fdftyps) + "|" +
                             std::to_string(unused) + std::to_string(convert) + std::to_string(mode);
    out = W(text.c_str());
    return 0;
}

// The document manager as far as catalogue documents go: what it holds, and the rows it is
// asked to store.
class RecordingDocumentMgr : public domaindoubles::Double<IDocumentMgr> {
public:
    using Double::Double;
    ~RecordingDocumentMgr() override {
        for (CatalogDocument *document : held)
            delete document;
    }
    Document *FindDocument(const dvfKeyObj &) override { return nullptr; }
    CatalogDocument *FindCatalogDocumentOfVariantFile(const dvfKeyObj &) override { return nullptr; }
    DocVarFile *FindVariantFile(const dvfKeyObj &) override { return nullptr; }
    CatalogDocument *FindCatalogDocument(const dokKeyObj &key) override {
        for (CatalogDocument *document : held)
            if (document->GetKey().dokkeyi == key.dokkeyi && document->GetKey().dokkavkeyi == key.dokkavkeyi)
                return document;
        return nullptr;
    }
    int32_t UpdateCatalogDocument(const dokData &row) override {
        stored.push_back(row);
        return updateError;
    }

    std::vector<CatalogDocument *> held;
    std::vector<dokData> stored;
    int32_t updateError = 0;
};

class BusinessFieldsTest : public catalogtypes::CatalogTypesSession {
protected:
    testsupport::ScopedSlot<FieldTextParser> parserSlot{FieldTextParserSlot};
    void SetUp() override {
        CatalogTypesSession::SetUp();
        if (HasFatalFailure())
            return;
        parserSlot.Fill(Storing);
        documents = new RecordingDocumentMgr(doubles->model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, documents), 0);
        ClientDokMgr rows(factory);
        dokData row;
        ASSERT_EQ(rows.LoadByKey(dokKeyObj(kShopDocument, kShop), row, 0), 0) << log.All();
        documents->held.push_back(new CatalogDocument(doubles->model, row));
    }

    CatalogDocument &Shop() { return *documents->held.front(); }

    RecordingDocumentMgr *documents = nullptr; // the registry's
};

TEST_F(BusinessFieldsTest, UserFieldsAreShownByTheirCatalogueTypesDefinitions) {
    CatalogDocument &shop = Shop();
    // Budget, issue date, an unused field and a note: four fields in use.
    EXPECT_EQ(shop.GetUserFieldCount(), 4);
    ASSERT_NE(shop.GetFieldDefinition(0), nullptr);
    EXPECT_EQ(S(shop.GetFieldDefinition(0)->GetName()), "Budget");
    EXPECT_EQ(shop.GetFieldDefinition(10), nullptr);
    EXPECT_EQ(shop.GetFieldDefinition(-1), nullptr);

    struct Case {
        int32_t index;
        const char *text;
    };
    // The formatter stand-in shows stored text, name, type and the switches (0, format, mode 2).
    const Case cases[] = {{0, "[1250|Budget|6|012]"},
                          {1, "[2026-03-01|Issue date|4|012]"},
                          {2, ""}, // defined with type 0 only: not shown, though the column holds text
                          {3, "[Front page|Front note|1|012]"},
                          {9, ""},
                          {10, ""},
                          {-1, ""}};
    for (const Case &c : cases)
        EXPECT_EQ(S(shop.GetUserFieldText(c.index)), c.text) << c.index;
}

TEST_F(BusinessFieldsTest, UserFieldChangesGoToTheDocumentManagerInStoredForm) {
    CatalogDocument &shop = Shop();
    ASSERT_EQ(shop.SetUserFieldText(0, W("12,75")), 0);
    ASSERT_EQ(documents->stored.size(), 1u);
    EXPECT_EQ(S(documents->stored[0].dokvf1c), "12,75#6|012");
    // Every other column of the row stays as it was; the object's own row is not changed here.
    EXPECT_EQ(S(documents->stored[0].dokvf4c), "Front page");
    EXPECT_EQ(documents->stored[0].doksnli, 8);
    EXPECT_EQ(S(shop.GetData().dokvf1c), "1250");

    // The stored form equal to the column: nothing to store.
    parserSlot.Clear();
    EXPECT_EQ(shop.SetUserFieldText(3, W("Front page")), 0);
    // No definition in use at the index, or no field at all: nothing is asked.
    EXPECT_EQ(shop.SetUserFieldText(2, W("other")), 0);
    EXPECT_EQ(shop.SetUserFieldText(10, W("other")), 0);
    EXPECT_EQ(shop.SetUserFieldText(-1, W("other")), 0);
    EXPECT_EQ(documents->stored.size(), 1u);

    // The manager's refusal comes back unchanged.
    documents->updateError = 0xE003D;
    EXPECT_EQ(shop.SetUserFieldText(3, W("Back page")), 0xE003D);
    ASSERT_EQ(documents->stored.size(), 2u);
    EXPECT_EQ(S(documents->stored[1].dokvf4c), "Back page");
}

TEST_F(BusinessFieldsTest, ScopeFieldsComeFromTheCatalogueType) {
    const KtyDocumentScope *scopes = Shop().GetDocumentScopeFields();
    ASSERT_NE(scopes, nullptr);
    // The columns of dokvf1c to dokvf4c are 14 to 17; the unused third field is in no scope.
    const ScopeFields *variantScope = scopes->GetScope(2);
    ASSERT_NE(variantScope, nullptr);
    EXPECT_TRUE(variantScope->HasColumn(14));
    EXPECT_TRUE(variantScope->HasColumn(17));
    EXPECT_FALSE(variantScope->HasColumn(15));
    const ScopeFields *third = scopes->GetScope(3);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->HasColumn(15));
    const ScopeFields *all = scopes->GetScope(0);
    ASSERT_NE(all, nullptr);
    EXPECT_FALSE(all->HasColumn(16));
    // The type builds it once and keeps it.
    EXPECT_EQ(Shop().GetDocumentScopeFields(), scopes);
}

TEST_F(BusinessFieldsTest, MissingLinksGiveEmptyResults) {
    // A document of a catalogue that does not exist.
    dokData row = Shop().GetData();
    row.dokkatkeyi = 8299999;
    CatalogDocument orphan(doubles->model, row);
    EXPECT_EQ(orphan.GetFieldDefinition(0), nullptr);
    EXPECT_EQ(orphan.GetUserFieldCount(), 0);
    EXPECT_EQ(S(orphan.GetUserFieldText(0)), "");
    EXPECT_EQ(orphan.SetUserFieldText(0, W("1")), 0);
    EXPECT_EQ(orphan.GetDocumentScopeFields(), nullptr);
    EXPECT_TRUE(documents->stored.empty());
}

TEST_F(BusinessFieldsTest, DocumentReadsFieldTextsAndTheTypesWorkingPlan) {
    // An element document of the shop's element: the catalogue document is asked by key.
    Document document(doubles->model, vgbKeyObj(0), proKeyObj(kBulbBox, kShop));
    const dokKeyObj shop(kShopDocument, kShop);
    EXPECT_EQ(S(document.GetDocumentFieldText(shop, 1)), "[2026-03-01|Issue date|4|012]");
    EXPECT_EQ(S(document.GetDocumentFieldText(shop, 2)), "");
    EXPECT_EQ(document.GetCatalogTypeValue(shop), kWorkingPlan);

    const dokKeyObj missing(kShopDocument, 8299999);
    EXPECT_EQ(S(document.GetDocumentFieldText(missing, 1)), "");
    EXPECT_EQ(document.GetCatalogTypeValue(missing), 0);
    // A document whose catalogue is gone has no type.
    dokData row = Shop().GetData();
    row.dokkeyi = 8299998;
    row.dokkatkeyi = 8299999;
    documents->held.push_back(new CatalogDocument(doubles->model, row));
    EXPECT_EQ(document.GetCatalogTypeValue(dokKeyObj(8299998, kShop)), 0);
}

// The element's bulbs from the demo database: the article type with its price fields, the
// articles with their prices, the element with its assignments.
class PriceFieldValuesTest : public BusinessFieldsTest {
protected:
    void SetUp() override {
        BusinessFieldsTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(AddArticleType(kBulbs), 0) << log.All();
        for (int32_t key : {kCrocus, kNarcissus, kOldTulip})
            LoadArticle(key);
        box = doubles->elements->FindElement(proKeyObj(kBulbBox, kShop), 1);
        ASSERT_NE(box, nullptr);
        ZTObjArr assignments;
        ASSERT_EQ(ClientAezMgr(factory).LoadByElement(proKeyObj(kBulbBox, kShop), assignments), 0) << log.All();
        ASSERT_EQ(assignments.GetCount(), 3);
        for (int32_t i = 0; i < assignments.GetCount(); ++i)
            ASSERT_EQ(box->AddArticleAssignment(*static_cast<const aezData *>(assignments.GetAt(i))), 0);
    }
    void LoadArticle(int32_t key) {
        artData row;
        ASSERT_EQ(ClientArtMgr(factory).LoadByKey(artKeyObj(key, kShop), row), 0) << log.All();
        auto *article = new Article(doubles->model, row);
        doubles->articles->articles[{key, kShop}] = article;
        ZTObjArr prices;
        ASSERT_EQ(ClientPrsMgr(factory).LoadByArtKav(row, prices), 0) << log.All();
        for (int32_t i = 0; i < prices.GetCount(); ++i)
            ASSERT_EQ(article->AddPrice(*static_cast<const prsData *>(prices.GetAt(i))), 0);
    }
    std::vector<std::string> Values(int32_t article, int32_t index, int32_t expected = 0) {
        ZTWStrArr texts;
        texts.Add(W("left over"));
        EXPECT_EQ(box->ListPriceFieldValues(artKeyObj(article, kShop), index, texts), expected);
        std::vector<std::string> out;
        for (int32_t i = 0; i < texts.GetCount(); ++i)
            out.push_back(S(texts.GetAt(i)));
        return out;
    }

    Element *box = nullptr;
};

TEST_F(PriceFieldValuesTest, DistinctStoredTextsByPriceNumberLessTheGivenArticles) {
    using List = std::vector<std::string>;
    // Deposits: crocus 1 and 4 "050", narcissus 2 "100" and 3 empty; the stored texts, not
    // the formatted ones, each once, in the order of the first price number that holds it.
    EXPECT_EQ(Values(0, 1), (List{"050", "100", ""}));
    EXPECT_EQ(Values(kCrocus, 1), (List{"100", ""}));
    EXPECT_EQ(Values(kNarcissus, 1), (List{"050"}));
    // Packs: "10 bulbs" of both articles goes with the narcissus; the deleted tulip's price
    // never counts.
    EXPECT_EQ(Values(kNarcissus, 0), (List{"50 bulbs"}));
    EXPECT_EQ(Values(kCrocus, 0), (List{"25 bulbs"}));
    // A key of another variant names no assigned article: nothing is taken away.
    ZTWStrArr texts;
    ASSERT_EQ(box->ListPriceFieldValues(artKeyObj(kCrocus, 8299999), 1, texts), 0);
    EXPECT_EQ(texts.GetCount(), 3);
}

TEST_F(PriceFieldValuesTest, FieldsTheTypeDoesNotUseAndBadIndexes) {
    using List = std::vector<std::string>;
    // The bulb type uses two price fields: the third is defined by no price.
    EXPECT_EQ(Values(0, 2), List{});
    // An index beyond the price fields would read other columns of the row.
    EXPECT_EQ(Values(0, 20, ZTErr::ARR_OVERFL), List{});
    EXPECT_EQ(Values(0, -1, ZTErr::ARR_OVERFL), List{});
}

} // namespace business_fields_test
