// The article and price columns by scope for the demo's article type 8700400, whose field
// definitions put free fields, named columns and fixed columns into several scopes.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/atyData.h"
#include "datamodel/fdfData.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/ArticleTypeScope.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/config/ScopeFields.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <set>

namespace article_type_scope_test {

using Columns = std::set<int32_t>;

// Each test starts from one ArticleType that the fixture fills with the field definitions of the
// demo database and puts into the model's cache. ArticleTypeScope finds the type there by its key
// and sorts the article and price columns into scopes, so the cache has to be filled before the
// first Load. The small helpers turn column lists into sets, which lets the tests compare content
// without caring about order.
constexpr int32_t kType = 8700400;

// A null list gives the empty set, so callers that need to tell a missing list from an empty one
// must check the pointer themselves.
Columns Of(const ScopeFields *fields) {
    Columns out;
    for (int32_t i = 0; fields && i < fields->GetColumns().GetCount(); ++i)
        out.insert(fields->GetColumns().GetAt(i));
    return out;
}

// Both ends belong to the result: Range(23, 28) holds the six columns 23 to 28.
Columns Range(int32_t first, int32_t last) {
    Columns out;
    for (int32_t i = first; i <= last; ++i)
        out.insert(i);
    return out;
}

Columns Join(Columns a, const Columns &b) {
    a.insert(b.begin(), b.end());
    return a;
}

class ArticleTypeScopeTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // code below would go on to use doubles that may not be set up.
        if (HasFatalFailure())
            return;
        model = doubles->model;
        // The article type with its definitions in the article-type store, as the catalogue
        // type manager loads it.
        atyData row;
        row.atykeyi = kType;
        row.atyktykeyi = 8700010;
        auto *type = new ArticleType(model, row);
        ZTObjArr definitions;
        ClientFdfMgr fdf(factory);
        ASSERT_EQ(fdf.LoadByObject(kType, 1, definitions), 0);
        // The expected sets in the tests rest on exactly these definitions; a changed number of
        // demo rows stops here rather than as a puzzling scope mismatch.
        ASSERT_EQ(definitions.GetCount(), 11);
        for (int32_t i = 0; i < definitions.GetCount(); ++i)
            ASSERT_EQ(type->AddFieldDef(*static_cast<const fdfData *>(definitions.GetAt(i))), 0);
        ObjectMgr types(model, ArticleType::kCacheId);
        // The type is cached only after its definitions are complete, under the key that the tests
        // pass to Load.
        ASSERT_EQ(types.Add(atyKeyObj(kType), type), 0);
    }

    // Set from the doubles in SetUp; the fixture only borrows it.
    ZTUnknown *model = nullptr;
};

TEST_F(ArticleTypeScopeTest, DefinitionsGiveTheScopesOfArticleAndPriceColumns) {
    ArticleTypeScope scope(model);
    ASSERT_EQ(scope.Load(atyKeyObj(kType)), 0);
    EXPECT_EQ(scope.GetClassId(), 4559);
    EXPECT_EQ(scope.HashValue(), kType);
    EXPECT_EQ(scope.GetKey().atykeyi, kType);

    // Not the keys, artktykeyi (2), artvnrs (11) and the free fields without a typed
    // definition; artvf1c (13) and artvf3c (15) are typed.
    const Columns article = Join(Columns{3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15}, Range(23, 28));
    // Scope 0 holds the full column set, including columns that also have a scope of their own: 4,
    // 7 and 13 are in it and again in scopes 1, 4 and 3.
    struct Case {
        const char *table;
        const ScopeFields *fields;
        Columns expected;
    } cases[] = {
        {"art 0", scope.GetArticleScope(0), article},
        {"art 1: artatykeyi whatever its definition says", scope.GetArticleScope(1), {4}},
        {"art 3: the free field's scope", scope.GetArticleScope(3), {13}},
        {"art 4: artbezc by its name; artvnrs takes no part", scope.GetArticleScope(4), {7}},
        {"art 5: an untyped free field", scope.GetArticleScope(5), {}},
        {"art 8", scope.GetArticleScope(8), {}},
        {"art 9: artdlad stays in scope 0", scope.GetArticleScope(9), {}},
        {"prs 0", scope.GetPriceScope(0), Join(Columns{3, 4, 5, 25, 26}, Range(15, 24))},
        {"prs 2: prsvf1c", scope.GetPriceScope(2), {5}},
        {"prs 6: prsvf12c goes by name only", scope.GetPriceScope(6), {}},
        {"prs 7: prsprsc by its name", scope.GetPriceScope(7), {4}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Of(c.fields), c.expected) << c.table;
        // Of() turns null into an empty set, so the comparison above can't see the difference. A
        // scope without columns must have no list at all.
        if (c.expected.empty()) {
            EXPECT_EQ(c.fields, nullptr) << c.table;
        }
    }

    // The same number names different columns in the two tables: 4 is artatykeyi with scope 1 for
    // articles, but prsprsc with scope 7 for prices. The answer 0 doesn't prove that a column
    // takes part, as 2, 14 and 16 give 0 without being in the article set.
    struct ColumnCase {
        int32_t column;
        int32_t article;
        int32_t price;
    } columns[] = {{4, 1, 7}, {7, 4, 0}, {13, 3, 0}, {5, 0, 2}, {3, 0, 0}, {2, 0, 0}, {14, 0, 0}, {16, 0, 0}};
    for (const ColumnCase &c : columns) {
        EXPECT_EQ(scope.GetArticleColumnScope(c.column), c.article) << c.column;
        EXPECT_EQ(scope.GetPriceColumnScope(c.column), c.price) << c.column;
    }
}

TEST_F(ArticleTypeScopeTest, LoadingAgainAndCopyingGiveTheSameScopes) {
    ArticleTypeScope scope(model);
    ASSERT_EQ(scope.Load(atyKeyObj(kType)), 0);
    ArticleTypeScope again(model);
    ASSERT_EQ(again.Load(atyKeyObj(kType)), 0);
    // The second Load on the same object must replace the first result, not add to it.
    ASSERT_EQ(again.Load(atyKeyObj(kType)), 0);
    ArticleTypeScope copy(scope);
    // Built without a model, so whatever scopes it shows later can only have come through Assign.
    ArticleTypeScope assigned(nullptr);
    ASSERT_EQ(assigned.Assign(scope), 0);
    EXPECT_EQ(assigned.QueryInterface(4559), &assigned);
    for (const ArticleTypeScope *other : {&again, &copy, &assigned}) {
        EXPECT_EQ(other->GetKey().atykeyi, kType);
        for (int32_t s : {0, 1, 3, 4}) {
            // Checked before the sets are compared, because two null lists would count as equal.
            ASSERT_NE(other->GetArticleScope(s), nullptr) << s;
            EXPECT_EQ(Of(other->GetArticleScope(s)), Of(scope.GetArticleScope(s))) << s;
        }
        for (int32_t s : {0, 2, 7}) {
            ASSERT_NE(other->GetPriceScope(s), nullptr) << s;
            EXPECT_EQ(Of(other->GetPriceScope(s)), Of(scope.GetPriceScope(s))) << s;
        }
        EXPECT_EQ(other->GetArticleScope(5), nullptr);
    }
    // The copy owns separate lists; equal content at a different address shows that it doesn't
    // point into the source object.
    EXPECT_NE(copy.GetArticleScope(0), scope.GetArticleScope(0));
}

TEST_F(ArticleTypeScopeTest, ATypeThatIsNotCachedLeavesTheScopeEmpty) {
    ArticleTypeScope scope(model);
    // A good load comes first, so that the failing one has a key and scopes to clear.
    ASSERT_EQ(scope.Load(atyKeyObj(kType)), 0);
    EXPECT_EQ(scope.Load(atyKeyObj(kType + 1)), VESKNGERR_ATY_NOTFOUND);
    EXPECT_EQ(VESKNGERR_ATY_NOTFOUND, 0xE003A);
    EXPECT_EQ(scope.GetKey().atykeyi, 0);
    EXPECT_EQ(scope.GetArticleScope(0), nullptr);
    EXPECT_EQ(scope.GetPriceScope(0), nullptr);
    // Column 4 had scope 1 while the type was loaded and falls back to 0 once the scope is empty.
    EXPECT_EQ(scope.GetArticleColumnScope(4), 0);
}

} // namespace article_type_scope_test
