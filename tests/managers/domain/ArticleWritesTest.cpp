// The article manager's writes on the demo database: article and price columns go to the
// variants their article type's scope names, attribute values and price properties with the
// scope of their types, and the cached copies in those variants take the rows as stored. The
// catalogue type, catalogue and type-scope managers are test doubles over the demo rows.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/atyData.h"
#include "datamodel/fdfData.h"
#include "datamodel/ftyData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "datamodel/ptyData.h"
#include "db/ClassKeyObj.h"
#include "managers/domain/elements/ArticleMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/impl/IArticleTypeScopeMgr.h"
#include "managers/impl/ICatalogMgr.h"
#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/ArticleTypeScope.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/CatalogType.h"
#include "managers/proxies/ClientArtMgr.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/proxies/ClientFtyMgr.h"
#include "managers/proxies/ClientPrsMgr.h"
#include "managers/proxies/ClientPtyMgr.h"
#include "managers/objects/GenericProperty.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/Price.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/domain/ArticleDoubles.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace article_writes_test {

using demosession::S;
using demosession::W;

// The catalogue type and the article type under kKty and kType are built in memory by SetUp. The
// field definitions, attribute types, property type and article rows are read from the demo
// database under the other keys.
constexpr int32_t kKty = 13200001;
constexpr int32_t kNorth = 13200020; // catalogue 13200010
constexpr int32_t kSouth = 13200021; // catalogue 13200010
constexpr int32_t kAutumn = 13200022; // catalogue 13200011
constexpr int32_t kType = 13200030;
constexpr int32_t kColour = 13200040; // attribute type of scope 2
constexpr int32_t kVolume = 13200041; // attribute type of scope 0
constexpr int32_t kDeposit = 13200050;
constexpr int32_t kArticle = 13200100;

// Scope 0 is the variant itself, scope 2 the variants of its catalogue; any other code none.
class CatalogMgr : public domaindoubles::Double<ICatalogMgr> {
public:
    using Double::Double;
    // Adds to keys without clearing it first. AddUnique matters because the scopes overlap: for
    // kNorth with scopes 0 and 2, scope 0 adds kNorth, then scope 2 passes over kNorth and adds
    // kSouth, so each variant comes out once.
    int32_t GetVariantKeysInScope(const kavKeyObj &variant, const ZTKeyArr &scopes, ZTKeyArr &keys) override {
        // The group numbers 1 and 2 are local labels that are only compared with each other. With
        // scope 2, catalogue.at throws for a variant that is not in this map, so a new test
        // variant has to be entered here too.
        const std::map<int32_t, int32_t> catalogue = {{kNorth, 1}, {kSouth, 1}, {kAutumn, 2}};
        for (int32_t i = 0; i < scopes.GetCount(); ++i) {
            if (scopes.GetAt(i) == 0)
                keys.AddUnique(variant.kavkeyi);
            if (scopes.GetAt(i) == 2)
                for (const auto &[key, group] : catalogue)
                    if (group == catalogue.at(variant.kavkeyi))
                        keys.AddUnique(key);
        }
        return 0;
    }
};

using TypeScopes = articledoubles::TypeScopes;
using CatalogTypes = articledoubles::CatalogTypes;

// The article manager under test is the real ArticleMgrImpl, and only three of the managers around
// it are replaced. The fixture keeps plain pointers to two of the doubles after handing them to
// the factory, so that a test can read what they recorded or change what they hold.
class ArticleWritesTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the set-up would go on with a session that is not ready.
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        articles = MadeManager<ArticleMgrImpl>(IArticleMgr::kInterfaceId);
        ASSERT_NE(articles, nullptr);
        scopes = new TypeScopes(model);
        types = new CatalogTypes(model, kKty);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogMgr::kInterfaceId, new CatalogMgr(model)), 0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IArticleTypeScopeMgr::kInterfaceId, scopes), 0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogTypeMgr::kInterfaceId, types), 0);

        // The article type with its definitions and the attribute types in their stores, the
        // catalogue type with its property types, as the catalogue type manager holds them.
        atyData aty;
        // Only the key and the link to the catalogue type are filled in; the definitions that
        // decide where a column is written follow below.
        aty.atykeyi = kType;
        aty.atyktykeyi = kKty;
        auto *type = new ArticleType(model, aty);
        ZTObjArr definitions;
        ASSERT_EQ(ClientFdfMgr(factory).LoadByObject(kType, 1, definitions), 0);
        ASSERT_EQ(definitions.GetCount(), 3);
        for (int32_t i = 0; i < definitions.GetCount(); ++i)
            ASSERT_EQ(type->AddFieldDef(*static_cast<const fdfData *>(definitions.GetAt(i))), 0);
        // The type goes into the store once its definitions are complete, under the key by which
        // it is looked up.
        ASSERT_EQ(ObjectMgr(model, ArticleType::kCacheId).Add(atyKeyObj(kType), type), 0);
        for (int32_t key : {kColour, kVolume}) {
            ftyData row;
            ASSERT_EQ(ClientFtyMgr(factory).LoadByKey(ftyKeyObj(key), row), 0);
            // Compares the key as well as the return code, so that a row which was not filled
            // stops the set-up here and not later inside a test.
            ASSERT_EQ(row.ftykeyi, key);
            ASSERT_EQ(ObjectMgr(model, AttributeType::kCacheId).Add(ftyKeyObj(key), new AttributeType(model, row)), 0);
        }
        ktyData kty;
        kty.ktykeyi = kKty;
        // The double is already registered at this point; its held type is set afterwards and then
        // given the one property type. A property type other than kDeposit is therefore unknown to
        // it, which the price property test relies on.
        types->held = new CatalogType(model, kty);
        ptyData deposit;
        ASSERT_EQ(ClientPtyMgr(factory).LoadByKey(ptyKeyObj(kDeposit), deposit), 0);
        ASSERT_EQ(types->held->AddPropertyType(deposit), 0);
    }

    // The article with its price and attribute values cached in the variants, as a document
    // load leaves it.
    void Cache(std::initializer_list<int32_t> variants) {
        // Reads the rows as they are in the database at the time of the call, so it belongs before
        // the first write of a test. A failed ASSERT in here ends only this helper, and the
        // calling test carries on.
        for (int32_t variant : variants) {
            artData row;
            ASSERT_EQ(ClientArtMgr(factory).LoadByKey(artKeyObj(kArticle, variant), row), 0);
            // The article has to be added first: the price and the attribute values are attached
            // to the cached object that FindArticle then returns.
            ASSERT_EQ(articles->AddArticle(row), 0);
            Article *article = articles->FindArticle(artKeyObj(kArticle, variant), 1);
            ASSERT_NE(article, nullptr);
            prsData price;
            ASSERT_EQ(ClientPrsMgr(factory).LoadByKey(prsKeyObj(kArticle, variant, 1), price), 0);
            ASSERT_EQ(article->AddPrice(price), 0);
            for (const auto &value : demosession::QueryRows(
                     m_file, "SELECT aflftykeyi, aflfldc FROM afl WHERE aflartkeyi = " + std::to_string(kArticle) +
                                 " AND aflkavkeyi = " + std::to_string(variant))) {
                // Only the keys and the text are copied. aflnums keeps its default and so need not
                // match the stored number, which is why the renumbering test sets the volume's
                // number by hand.
                aflData afl;
                afl.aflartkeyi = kArticle;
                afl.aflkavkeyi = variant;
                afl.aflftykeyi = std::stoi(value[0]);
                afl.aflfldc = W(value[1].c_str());
                ASSERT_EQ(article->AddAttribute(afl), 0);
            }
        }
    }

    // Uses EXPECT because an ASSERT cannot return from a function that has a result. After a
    // failed read the caller still gets a row, with whatever the read left in it.
    artData Stored(int32_t variant) {
        artData row;
        EXPECT_EQ(ClientArtMgr(factory).LoadByKey(artKeyObj(kArticle, variant), row), 0);
        return row;
    }

    // One column of the article's rows, by variant.
    std::map<int32_t, std::string> Column(const std::string &table, const std::string &column,
                                          const std::string &where = "") {
        // Any table other than art and prs is taken to be afl. The article's own table names its
        // key artkeyi, the others add the prefix: Column("prs", "prsvf1c") selects prskavkeyi and
        // prsvf1c from prs where prsartkeyi is 13200100.
        const std::string prefix = table == "art" ? "art" : table == "prs" ? "prs" : "afl";
        const std::string variantColumn = prefix + "kavkeyi";
        const std::string articleColumn = prefix + (table == "art" ? "keyi" : "artkeyi");
        // Holds one value per variant, so when several rows match in a variant the last one read
        // wins. Once an article has more than one attribute value there, the caller has to narrow
        // the query through where, which must begin with " AND".
        std::map<int32_t, std::string> out;
        for (const auto &row : demosession::QueryRows(
                 m_file, "SELECT " + variantColumn + ", " + column + " FROM " + table + " WHERE " + articleColumn +
                             " = " + std::to_string(kArticle) + where))
            out[std::stoi(row[0])] = row[1];
        return out;
    }

    // Answers a readable text for a missing article, so that a comparison fails with a message and
    // does not end in a null pointer.
    std::string CachedName(int32_t variant) {
        const Article *article = articles->FindArticle(artKeyObj(kArticle, variant), 1);
        return article ? S(article->GetData().artbezc) : "(not cached)";
    }

    ZTUnknown *model = nullptr;
    ArticleMgrImpl *articles = nullptr;
    TypeScopes *scopes = nullptr;
    CatalogTypes *types = nullptr;
};

// Every case writes through kNorth. The name has scope 2 and so also reaches kSouth, which shares
// catalogue 13200010, but not kAutumn in 13200011. The cases run one after another on the same
// article, and each changes a different column so that they don't disturb each other.
TEST_F(ArticleWritesTest, ChangedColumnsReachTheVariantsOfTheirScopesAndTheCachedCopies) {
    Cache({kNorth, kSouth, kAutumn});
    struct Case {
        const char *what;
        const char *column;
        const char *value;
        std::map<int32_t, std::string> stored;
    } cases[] = {
        {"the name is shared within the catalogue", "artbezc", "Kettle deluxe",
         {{kNorth, "Kettle deluxe"}, {kSouth, "Kettle deluxe"}, {kAutumn, "Kettle"}}},
        {"the material is the variant's own", "artvf1c", "glass",
         {{kNorth, "glass"}, {kSouth, "steel"}, {kAutumn, "steel"}}},
        {"an undefined column is the variant's own", "artinfc", "quiet",
         {{kNorth, "quiet"}, {kSouth, "quick"}, {kAutumn, "quick"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The row is copied from the cache again in each round, so that it carries the version now
        // stored. A copy kept from before the first update could be refused, because the second
        // argument 0 leaves the version check on.
        artData row(articles->FindArticle(artKeyObj(kArticle, kNorth), 0)->GetData());
        // Setting the column by name lets one loop body serve all the cases; the same index reads
        // the value back from the cached copies below.
        ASSERT_EQ(row.SetValue(row.FindColumn(c.column), W(c.value)), 0);
        ASSERT_EQ(articles->UpdateArticle(row, 0), 0);
        EXPECT_EQ(Column("art", c.column), c.stored);
        for (const auto &[variant, value] : c.stored) {
            const Article *cached = articles->FindArticle(artKeyObj(kArticle, variant), 0);
            ASSERT_NE(cached, nullptr);
            EXPECT_EQ(S(cached->GetData().GetWText(row.FindColumn(c.column))), value) << variant;
            // Comparing the version too catches a cached copy that took over the new text but not
            // the rest of the stored row.
            EXPECT_EQ(cached->GetData().artvnrs, Stored(variant).artvnrs) << "the cached copy is the stored row";
        }
    }
    // One entry per update: the scopes are asked for once in each of the three calls, also for the
    // column without a definition.
    EXPECT_EQ(scopes->asked, (std::vector<int32_t>{kType, kType, kType}));
}

TEST_F(ArticleWritesTest, AnUnchangedRowWritesNothingAndAStaleVersionIsRefused) {
    Cache({kNorth, kSouth});
    // A copy and not a reference, because the cached object itself changes with a later successful
    // update.
    const artData cached(articles->FindArticle(artKeyObj(kArticle, kNorth), 0)->GetData());
    EXPECT_EQ(articles->UpdateArticle(cached, 0), 0);
    EXPECT_TRUE(scopes->asked.empty()) << "nothing changed: the scope is not even asked";
    // The version is still the one the row started with, so the update did not even write the same
    // values again.
    EXPECT_EQ(Stored(kNorth).artvnrs, 1);

    // Version 0 against the stored 1 is enough for a refusal. The name is changed as well, since a
    // row without changes would return 0, as just shown.
    artData stale(cached);
    stale.artvnrs = 0;
    stale.artbezc = W("Kettle old");
    EXPECT_EQ(articles->UpdateArticle(stale, 0), VESKNGERR_ART_VERSDIFF);
    EXPECT_EQ(Column("art", "artbezc"), (std::map<int32_t, std::string>{
                                            {kNorth, "Kettle"}, {kSouth, "Kettle"}, {kAutumn, "Kettle"}}))
        << "the refused write leaves every variant as it was";
    EXPECT_EQ(CachedName(kSouth), "Kettle");

    // The same stale row, still with version 0, goes through when the second argument is 1, and
    // the name again reaches kSouth by its scope.
    EXPECT_EQ(articles->UpdateArticle(stale, 1), 0) << "the plain update skips the version guard";
    EXPECT_EQ(Column("art", "artbezc")[kSouth], "Kettle old");
    EXPECT_EQ(CachedName(kSouth), "Kettle old");
}

// The failure is placed late on purpose: the writes to kNorth and kSouth come before the statement
// that needs the aez table, so the test sees whether those earlier writes are undone in the
// database, in reads by key and in the cache.
TEST_F(ArticleWritesTest, AFailingCopyToTheElementsReferencesTakesTheWholeChangeBack) {
    Cache({kNorth, kSouth});
    auto *elements = MadeManager<ElementMgrImpl>(IElementMgr::kInterfaceId);
    ASSERT_NE(elements, nullptr);
    // The element is registered with one reference so that the update has a copy to make for
    // referenced elements, and with it a step that can fail.
    proData element;
    element.prokeyi = 13200303;
    element.prokavkeyi = kNorth;
    element.prorefs = 1;
    ASSERT_EQ(elements->RegisterElement(element), 0);
    // Reading the row before the failing write lets the same read afterwards show whether it
    // answers with the old name or with the one that was taken back.
    ASSERT_EQ(S(Stored(kNorth).artbezc), "Kettle"); // read once, as a dialog would
    // The article's own variants are written; the copy to the referenced elements then fails.
    Sql("ALTER TABLE aez RENAME TO aez_gone");
    artData row(articles->FindArticle(artKeyObj(kArticle, kNorth), 0)->GetData());
    row.artbezc = W("Kettle deluxe");
    // Only a result other than 0 is expected, as the code of the failing statement does not matter
    // here. EXPECT also lets the test run on to the statement that gives the table its name back.
    EXPECT_NE(articles->UpdateArticleOfElement(row, proKeyObj(13200303, kNorth), 0), 0);
    Sql("ALTER TABLE aez_gone RENAME TO aez");
    EXPECT_EQ(Column("art", "artbezc"),
              (std::map<int32_t, std::string>{{kNorth, "Kettle"}, {kSouth, "Kettle"}, {kAutumn, "Kettle"}}));
    EXPECT_EQ(S(Stored(kNorth).artbezc), "Kettle") << "a read by key answers what the database holds";
    // kSouth was reached only through the scope of the name, so its version 1 shows that the write
    // to the sibling variant was undone as well.
    EXPECT_EQ(Stored(kSouth).artvnrs, 1);
    EXPECT_EQ(CachedName(kSouth), "Kettle");
}

TEST_F(ArticleWritesTest, AnArticleThatIsNotCachedIsWrittenWithoutRefreshingCopies) {
    Cache({kSouth});
    // kNorth is not cached here, so the row has to come from the database; it brings the current
    // version and passes the version check.
    artData row = Stored(kNorth);
    row.artbezc = W("Kettle mini");
    ASSERT_EQ(articles->UpdateArticle(row, 0), 0);
    EXPECT_EQ(Column("art", "artbezc"), (std::map<int32_t, std::string>{
                                            {kNorth, "Kettle mini"}, {kSouth, "Kettle mini"}, {kAutumn, "Kettle"}}));
    // The stored row of kSouth now reads "Kettle mini" while its cached object still says
    // "Kettle": the refresh starts from the cached article of the variant being written, and there
    // is none.
    EXPECT_EQ(CachedName(kSouth), "Kettle") << "only a cached object's copies are refreshed";

    // Unlike UpdateArticle, the write on behalf of an element needs the article in the cache and
    // refuses it otherwise.
    EXPECT_EQ(articles->UpdateArticleOfElement(row, proKeyObj(1, kNorth), 0), VESKNGERR_ART_NOTFOUND);
}

// Runs the same two writes for an element that is not cached and for elements with 0, 1 and 2
// references. The result for the article must be the same each time.
TEST_F(ArticleWritesTest, AnElementsArticleAndPriceAreWrittenWhateverItsReferences) {
    Cache({kNorth, kSouth});
    auto *elements = MadeManager<ElementMgrImpl>(IElementMgr::kInterfaceId);
    ASSERT_NE(elements, nullptr);
    struct Case {
        int32_t element;
        int16_t references; // -1: the element is not cached
        const char *name;
        const char *price;
    } cases[] = {{13200301, -1, "Kettle A", "1001"}, {13200302, 0, "Kettle B", "1002"}, {13200303, 1, "Kettle C", "1003"},
                 {13200304, 2, "Kettle D", "1004"}};
    // The rounds build on each other's data, so each has its own name and price; a value left over
    // from the round before cannot pass for a successful write.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The first element is left unregistered, and the manager has to write the article without
        // finding it.
        if (c.references >= 0) {
            proData element;
            element.prokeyi = c.element;
            element.prokavkeyi = kNorth;
            element.prorefs = c.references;
            ASSERT_EQ(elements->RegisterElement(element), 0);
        }
        // Taken from the cache in each round to have the version that the previous round stored.
        artData row(articles->FindArticle(artKeyObj(kArticle, kNorth), 0)->GetData());
        row.artbezc = W(c.name);
        ASSERT_EQ(articles->UpdateArticleOfElement(row, proKeyObj(c.element, kNorth), 0), 0);
        EXPECT_EQ(Column("art", "artbezc"),
                  (std::map<int32_t, std::string>{{kNorth, c.name}, {kSouth, c.name}, {kAutumn, "Kettle"}}));
        EXPECT_EQ(CachedName(kSouth), c.name);
        // The price column prsvf1c is shared within the catalogue like the name, so kSouth follows
        // while kAutumn keeps 1999.
        prsData price(articles->FindPrice(prsKeyObj(kArticle, kNorth, 1))->GetData());
        price.prsvf1c = W(c.price);
        ASSERT_EQ(articles->UpdatePriceOfElement(price, proKeyObj(c.element, kNorth)), 0);
        EXPECT_EQ(Column("prs", "prsvf1c"),
                  (std::map<int32_t, std::string>{{kNorth, c.price}, {kSouth, c.price}, {kAutumn, "1999"}}));
        EXPECT_EQ(S(articles->FindPrice(prsKeyObj(kArticle, kSouth, 1))->GetData().prsvf1c), c.price);
    }
}

TEST_F(ArticleWritesTest, PricesGoToTheVariantsOfTheirColumnsScopes) {
    Cache({kNorth, kSouth, kAutumn});
    // One row changes two columns with different scopes, this time starting from kSouth. prsvf1c
    // goes to both variants of the catalogue, prsprsc only to kSouth, so kNorth ends with 1799 and
    // its old 2999.
    prsData row(articles->FindPrice(prsKeyObj(kArticle, kSouth, 1))->GetData());
    row.prsvf1c = W("1799");
    row.prsprsc = W("2499");
    ASSERT_EQ(articles->UpdatePrice(row), 0);
    EXPECT_EQ(Column("prs", "prsvf1c"),
              (std::map<int32_t, std::string>{{kNorth, "1799"}, {kSouth, "1799"}, {kAutumn, "1999"}}));
    EXPECT_EQ(Column("prs", "prsprsc"),
              (std::map<int32_t, std::string>{{kNorth, "2999"}, {kSouth, "2499"}, {kAutumn, "2999"}}));
    EXPECT_EQ(S(articles->FindPrice(prsKeyObj(kArticle, kNorth, 1))->GetData().prsvf1c), "1799");
    EXPECT_EQ(S(articles->FindPrice(prsKeyObj(kArticle, kNorth, 1))->GetData().prsprsc), "2999");
    EXPECT_EQ(S(articles->FindPrice(prsKeyObj(kArticle, kAutumn, 1))->GetData().prsvf1c), "1999");

    struct Missing {
        const char *what;
        int32_t variant;
        int16_t number;
        int32_t expected;
    } missing[] = {
        {"article not cached", 13299999, 1, VESKNGERR_ART_NOTFOUND},
        {"price not cached", kNorth, 7, VESKNGERR_PRS_NOTFOUND},
    };
    // The article is looked up before the price: variant 13299999 has no cached article, while
    // kNorth has one but no price with number 7, and each gives its own error.
    for (const Missing &m : missing) {
        // Starts from the full row so that only the key parts decide the result.
        prsData other(row);
        other.prskavkeyi = m.variant;
        other.prsnums = m.number;
        EXPECT_EQ(articles->UpdatePriceOfElement(other, proKeyObj(1, m.variant)), m.expected) << m.what;
    }
}

TEST_F(ArticleWritesTest, PricePropertiesAreStoredAndTakenByTheCachedPrice) {
    Cache({kNorth, kSouth});
    pflData value;
    // Article, variant and the 1 in pflosckeyi together point at the price prsKeyObj(kArticle,
    // kNorth, 1), where the stored property is looked for below.
    value.pflobjkeyi = kArticle;
    value.pfltyps = Price::kPropertyObjectType;
    value.pflvarkeyi = kNorth;
    value.pflosckeyi = 1;
    value.pflptykeyi = kDeposit;
    value.pflfldc = W("0.25");

    // Does not filter by property type or variant, so a row written for the article under a wrong
    // key would show up too.
    const std::string stored = "SELECT pflvarkeyi, pflfldc FROM pfl WHERE pflobjkeyi = " + std::to_string(kArticle);
    struct Refused {
        const char *what;
        int16_t kind;
        int32_t variant;
        int32_t propertyType;
        int32_t expected;
    } refused[] = {
        {"another kind of object", 170, kNorth, kDeposit, 0},
        {"price not cached", Price::kPropertyObjectType, kAutumn, kDeposit, VESKNGERR_PRS_NOTFOUND},
        {"property type unknown", Price::kPropertyObjectType, kNorth, 13299998, VESKNGERR_PTY_NOTFOUND},
    };
    // These cases have to run before the first successful save, because each expects the table to
    // hold no property of the article. A row for another kind of object is passed over with 0, so
    // a result of 0 alone does not mean that something was written.
    for (const Refused &r : refused) {
        pflData row(value);
        row.pfltyps = r.kind;
        row.pflvarkeyi = r.variant;
        row.pflptykeyi = r.propertyType;
        EXPECT_EQ(articles->SavePriceProperty(row), r.expected) << r.what;
        EXPECT_TRUE(demosession::QueryRows(m_file, stored).empty()) << r.what;
    }

    ASSERT_EQ(articles->SavePriceProperty(value), 0);
    EXPECT_EQ(demosession::QueryRows(m_file, stored),
              (std::vector<std::vector<std::string>>{{std::to_string(kNorth), "0.25"}}));
    // The pointer is used again after the second save, so the test also relies on an update
    // changing the held property in place and not replacing it.
    const GenericProperty *held =
        articles->FindPrice(prsKeyObj(kArticle, kNorth, 1))->FindProperty(ptyKeyObj(kDeposit));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(S(held->GetValue()), "0.25");
    // The property stays with the variant it was saved for; the price of kSouth in the same
    // catalogue does not get it.
    EXPECT_EQ(articles->FindPrice(prsKeyObj(kArticle, kSouth, 1))->FindProperty(ptyKeyObj(kDeposit)), nullptr);

    // Saving the same key again must leave one row with the new value and not add a second.
    value.pflfldc = W("0.50");
    ASSERT_EQ(articles->SavePriceProperty(value), 0) << "a held property is updated";
    EXPECT_EQ(demosession::QueryRows(m_file, stored),
              (std::vector<std::vector<std::string>>{{std::to_string(kNorth), "0.50"}}));
    EXPECT_EQ(S(held->GetValue()), "0.50");
}

TEST_F(ArticleWritesTest, AttributeValuesAreWrittenAndRemovedWithTheirTypesScope) {
    Cache({kNorth, kSouth, kAutumn});
    // The colour has scope 2, so one insert for kNorth is expected to create a row and a cached
    // value in kSouth as well, and nothing in kAutumn.
    aflData colour;
    colour.aflartkeyi = kArticle;
    colour.aflkavkeyi = kNorth;
    colour.aflftykeyi = kColour;
    colour.aflfldc = W("red");
    colour.aflnums = 2;
    ASSERT_EQ(articles->InsertArticleField(colour), 0);
    // Needed because kNorth also has a volume value, and Column keeps only one value per variant.
    const std::string ofColour = " AND aflftykeyi = " + std::to_string(kColour);
    EXPECT_EQ(Column("afl", "aflfldc", ofColour), (std::map<int32_t, std::string>{{kNorth, "red"}, {kSouth, "red"}}));
    for (int32_t variant : {kNorth, kSouth}) {
        const Attribute *held = articles->FindArticleField(aflKeyObj(kArticle, variant, kColour));
        ASSERT_NE(held, nullptr) << variant;
        EXPECT_EQ(S(held->GetData().aflfldc), "red");
    }
    EXPECT_EQ(articles->FindArticleField(aflKeyObj(kArticle, kAutumn, kColour)), nullptr);

    // The same key with another text: the insert reports success yet keeps "red", so a caller
    // cannot use it to overwrite. The update that follows takes the same row and does change both
    // variants.
    aflData again(colour);
    again.aflfldc = W("blue");
    EXPECT_EQ(articles->InsertArticleField(again), 0) << "a value already held is left as it is";
    EXPECT_EQ(Column("afl", "aflfldc", ofColour)[kNorth], "red");

    ASSERT_EQ(articles->UpdateArticleField(again), 0);
    EXPECT_EQ(Column("afl", "aflfldc", ofColour), (std::map<int32_t, std::string>{{kNorth, "blue"}, {kSouth, "blue"}}));
    EXPECT_EQ(S(articles->FindArticleField(aflKeyObj(kArticle, kSouth, kColour))->GetData().aflfldc), "blue");

    // Deletes through kSouth although the value was inserted through kNorth; the scope of the type
    // removes it in both.
    ASSERT_EQ(articles->DeleteArticleField(aflKeyObj(kArticle, kSouth, kColour)), 0);
    EXPECT_TRUE(Column("afl", "aflfldc", ofColour).empty());
    EXPECT_EQ(articles->FindArticleField(aflKeyObj(kArticle, kNorth, kColour)), nullptr);
    EXPECT_EQ(articles->FindArticleField(aflKeyObj(kArticle, kSouth, kColour)), nullptr);
    EXPECT_NE(articles->FindArticleField(aflKeyObj(kArticle, kNorth, kVolume)), nullptr) << "other types stay";
}

TEST_F(ArticleWritesTest, AttributeWritesRefuseWhatIsUnknown) {
    Cache({kNorth});
    aflData row;
    row.aflartkeyi = kArticle;
    row.aflkavkeyi = kNorth;
    row.aflftykeyi = 13299997;
    row.aflfldc = W("x");
    // The calls run while the array is being filled, in the order in which they are written; the
    // loop below only compares the collected results.
    struct Case {
        const char *what;
        int32_t result;
        int32_t expected;
    } cases[] = {
        {"insert of an unknown field type", articles->InsertArticleField(row), VESKNGERR_FTY_NOTFOUND},
        {"delete of a value not held", articles->DeleteArticleField(aflKeyObj(kArticle, kNorth, kColour)),
         VESKNGERR_AFL_NOTFOUND},
        {"delete in a variant not cached", articles->DeleteArticleField(aflKeyObj(kArticle, kSouth, kVolume)),
         VESKNGERR_ART_NOTFOUND},
        {"insert for an article not cached",
         articles->InsertArticleField([&] {
             // The copy keeps the unknown type 13299997, yet the expected error is the one for the
             // article, so the article is checked before the attribute type.
             aflData other(row);
             other.aflkavkeyi = kAutumn;
             return other;
         }()),
         VESKNGERR_ART_NOTFOUND},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;
    // The volume that kNorth had from the start is the article's only attribute value, so none of
    // the refused calls left a row or removed one.
    EXPECT_EQ(Column("afl", "aflfldc"), (std::map<int32_t, std::string>{{kNorth, "1.5 l"}}));
}

TEST_F(ArticleWritesTest, AValueNotCachedIsUpdatedWithTheStoredScopeButRefreshesNothing) {
    Cache({kSouth});
    aflData volume;
    volume.aflartkeyi = kArticle;
    volume.aflkavkeyi = kNorth;
    volume.aflftykeyi = kVolume;
    volume.aflfldc = W("1.7 l");
    volume.aflnums = 1;
    // Updating works without a cached article, where inserting and deleting return
    // VESKNGERR_ART_NOTFOUND. The volume has scope 0, so only the row of kNorth changes and kSouth
    // gets none.
    ASSERT_EQ(articles->UpdateArticleField(volume), 0);
    EXPECT_EQ(Column("afl", "aflfldc"), (std::map<int32_t, std::string>{{kNorth, "1.7 l"}}));
}

TEST_F(ArticleWritesTest, AFailingLaterStatementTakesTheInsertedValueBack) {
    Cache({kNorth, kSouth});
    // The copies into the other variants of the scope can no longer find those variants.
    Sql("ALTER TABLE kav RENAME TO kav_gone");
    aflData colour;
    colour.aflartkeyi = kArticle;
    colour.aflkavkeyi = kNorth;
    colour.aflftykeyi = kColour;
    colour.aflfldc = W("green");
    // The colour's scope asks for a copy in kSouth, and making it needs the renamed table. The
    // checks afterwards read only afl and the cache, so the missing table does not get in their
    // way.
    EXPECT_NE(articles->InsertArticleField(colour), 0);
    EXPECT_EQ(Column("afl", "aflfldc", " AND aflftykeyi = " + std::to_string(kColour)),
              (std::map<int32_t, std::string>{}))
        << "the value does not stay without its copies";
    EXPECT_EQ(articles->FindArticleField(aflKeyObj(kArticle, kNorth, kColour)), nullptr);
}

TEST_F(ArticleWritesTest, RenumberingThatFailsPartWayChangesNoNumber) {
    Cache({kNorth});
    // Written directly, and after Cache, so the cache does not know the value yet; it is added to
    // the cached article by hand below. Table and cache then start out equal, which the comparison
    // with before depends on.
    Sql("INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, "
        "aflvf3c) VALUES (13200100, 13200020, 13200040, 'red', 2, '', '', '', '', '')");
    aflData colour;
    colour.aflartkeyi = kArticle;
    colour.aflkavkeyi = kNorth;
    colour.aflftykeyi = kColour;
    colour.aflfldc = W("red");
    colour.aflnums = 2;
    Article *article = articles->FindArticle(artKeyObj(kArticle, kNorth), 0);
    ASSERT_NE(article, nullptr);
    ASSERT_EQ(article->AddAttribute(colour), 0);
    articles->FindArticleField(aflKeyObj(kArticle, kNorth, kVolume))->SetNumber(1); // as stored
    // Puts both places into one map: the stored number under the type's key and the cached number
    // under the negated key. A single comparison then shows if either of them changed.
    const auto numbers = [&]() {
        std::map<int32_t, std::string> out;
        for (const auto &row : demosession::QueryRows(
                 m_file, "SELECT aflftykeyi, aflnums FROM afl WHERE aflartkeyi = 13200100 AND aflkavkeyi = 13200020"))
            out[std::stoi(row[0])] = row[1];
        for (int32_t type : {kColour, kVolume})
            out[-type] =
                std::to_string(articles->FindArticleField(aflKeyObj(kArticle, kNorth, type))->GetData().aflnums);
        return out;
    };
    const std::map<int32_t, std::string> before{{kColour, "2"}, {kVolume, "1"}, {-kColour, "2"}, {-kVolume, "1"}};
    ASSERT_EQ(numbers(), before);

    // The colour is numbered first, then the volume's write is refused.
    ZTObjArr order;
    // The place in this list decides the new number: the colour comes first and goes from 2 to 1,
    // the volume second and goes from 1 to 2. Both numbers change, so both rows have to be
    // written.
    ASSERT_EQ(order.Add(colour), 0);
    const aflData volume(articles->FindArticleField(aflKeyObj(kArticle, kNorth, kVolume))->GetData());
    ASSERT_EQ(order.Add(volume), 0);
    // The trigger lets the colour's update pass and stops the volume's. RAISE(ABORT) undoes only
    // the statement that failed, so the colour's new number disappears only if the manager takes
    // its earlier write back.
    Sql("CREATE TRIGGER afl_refused BEFORE UPDATE ON afl WHEN NEW.aflftykeyi = 13200041 BEGIN SELECT RAISE(ABORT, "
        "'refused'); END;");
    EXPECT_NE(articles->RenumberArticleFields(order), 0);
    EXPECT_EQ(numbers(), before) << "neither the table nor the cache keeps the colour's new number";

    Sql("DROP TRIGGER afl_refused");
    // The same list succeeds once the trigger is gone, so the refusal above came from the trigger
    // and not from the list.
    ASSERT_EQ(articles->RenumberArticleFields(order), 0) << log.All();
    EXPECT_EQ(numbers(),
              (std::map<int32_t, std::string>{{kColour, "1"}, {kVolume, "2"}, {-kColour, "1"}, {-kVolume, "2"}}));
}

TEST_F(ArticleWritesTest, AValueIsFoundByTheNameOfItsType) {
    Cache({kNorth});
    struct Case {
        const char16_t *name;
        bool found;
    } cases[] = {{u"Kettle volume", true}, {u"Kettle colour", false}, {u"kettle volume", false}};
    // The name has to match exactly, including case: "Kettle volume" is found and "kettle volume"
    // is not. Only values the article holds count, so the colour gives null.
    for (const Case &c : cases) {
        const Attribute *value = articles->FindArticleFieldByName(artKeyObj(kArticle, kNorth), ZTWString(c.name));
        EXPECT_EQ(value != nullptr, c.found) << S(ZTWString(c.name));
        if (value) {
            EXPECT_EQ(value->GetData().aflftykeyi, kVolume);
        }
    }
    EXPECT_EQ(articles->FindArticleFieldByName(artKeyObj(kArticle, kSouth), ZTWString(u"Kettle volume")), nullptr)
        << "the article must be cached";
}

} // namespace article_writes_test
