// The element-type and article-type scope managers of the login: one scope per type, built from
// the type in its store on the first request, kept until dropped or cleared.
#include "datamodel/atyData.h"
#include "datamodel/etyData.h"
#include "managers/domain/elements/ArticleTypeScopeMgrImpl.h"
#include "managers/domain/elements/ElementTypeScopeMgrImpl.h"
#include "managers/objects/ArticleType.h"
#include "managers/proxies/ClientArticleTypeScopeMgr.h"
#include "managers/proxies/ClientElementTypeScopeMgr.h"
#include "managers/objects/ElementType.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/config/ScopeFields.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <functional>

namespace type_scope_mgr_test {

constexpr int32_t kElementType = 13300900, kArticleType = 13300901, kUnknownType = 13300999;
constexpr int32_t kEtyColumn = 3; // proetykeyi: shared by the catalogue's variants

// The code of a refused request; -1 for a success that gave no scope.
template <class Scope, class Manager, class Key> int32_t Refusal(Manager *manager, const Key &key) {
    Scope *out = nullptr;
    const int32_t rc = manager->GetTypeScope(key, &out);
    return rc == 0 && out == nullptr ? -1 : rc;
}

class TypeScopeMgrTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        elementScopes = MadeManager<ElementTypeScopeMgrImpl>(IElementTypeScopeMgr::kInterfaceId);
        articleScopes = MadeManager<ArticleTypeScopeMgrImpl>(IArticleTypeScopeMgr::kInterfaceId);
        ASSERT_NE(elementScopes, nullptr);
        ASSERT_NE(articleScopes, nullptr);
        // The types in their stores, as the catalogue-type manager loads them.
        etyData ety;
        ety.etykeyi = kElementType;
        ASSERT_EQ(ObjectMgr(model, ElementTypeScope::kElementTypeStore)
                      .Add(etyKeyObj(kElementType), new ElementType(model, ety)),
                  0);
        atyData aty;
        aty.atykeyi = kArticleType;
        ASSERT_EQ(ObjectMgr(model, ArticleType::kCacheId).Add(atyKeyObj(kArticleType), new ArticleType(model, aty)), 0);
    }

    ZTUnknown *model = nullptr;
    ElementTypeScopeMgrImpl *elementScopes = nullptr;
    ArticleTypeScopeMgrImpl *articleScopes = nullptr;
};

TEST_F(TypeScopeMgrTest, ElementTypeScopeIsBuiltOnceAndBuiltAgainAfterADrop) {
    ClientElementTypeScopeMgr proxy(factory);
    ElementTypeScope *first = nullptr;
    ASSERT_EQ(proxy.GetTypeScope(etyKeyObj(kElementType), &first), 0) << log.All();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetKey().etykeyi, kElementType);
    ASSERT_NE(first->GetScope(2), nullptr);
    EXPECT_GE(first->GetScope(2)->GetColumns().Find(kEtyColumn), 0);

    // Cached: the type can even leave its store.
    ObjectMgr(model, ElementTypeScope::kElementTypeStore).Remove(etyKeyObj(kElementType));
    ElementTypeScope *second = nullptr;
    ASSERT_EQ(proxy.GetTypeScope(etyKeyObj(kElementType), &second), 0);
    EXPECT_EQ(second, first);
    EXPECT_EQ(elementScopes->GetScopeCount(), 1);

    // Dropped, it is built again from the store, which no longer holds the type.
    proxy.DropTypeScope(etyKeyObj(kElementType));
    EXPECT_EQ(elementScopes->GetScopeCount(), 0);
    ElementTypeScope *third = first;
    EXPECT_EQ(proxy.GetTypeScope(etyKeyObj(kElementType), &third), VESKNGERR_ETY_NOTFOUND);
    EXPECT_EQ(third, nullptr);
    EXPECT_EQ(elementScopes->GetScopeCount(), 0);
    // Dropping a type without scope changes nothing.
    proxy.DropTypeScope(etyKeyObj(kUnknownType));
    EXPECT_EQ(elementScopes->GetScopeCount(), 0);
}

TEST_F(TypeScopeMgrTest, UnknownTypesAreReportedAndNothingIsCached) {
    struct Case {
        const char *name;
        std::function<int32_t(int32_t)> get;
        int32_t code;
    } cases[] = {
        {"element type", [this](int32_t key) { return Refusal<ElementTypeScope>(elementScopes, etyKeyObj(key)); },
         VESKNGERR_ETY_NOTFOUND},
        {"article type", [this](int32_t key) { return Refusal<ArticleTypeScope>(articleScopes, atyKeyObj(key)); },
         VESKNGERR_ATY_NOTFOUND},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.get(kUnknownType), c.code) << c.name;
        EXPECT_EQ(c.get(0), c.code) << c.name;
    }
    EXPECT_EQ(elementScopes->GetScopeCount(), 0);
    EXPECT_EQ(articleScopes->GetScopeCount(), 0);
}

TEST_F(TypeScopeMgrTest, ClearingForgetsEveryScopeOfItsKind) {
    ClientArticleTypeScopeMgr articles(factory);
    ArticleTypeScope *article = nullptr;
    ASSERT_EQ(articles.GetTypeScope(atyKeyObj(kArticleType), &article), 0) << log.All();
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->GetKey().atykeyi, kArticleType);
    ElementTypeScope *element = nullptr;
    ASSERT_EQ(elementScopes->GetTypeScope(etyKeyObj(kElementType), &element), 0);
    EXPECT_EQ(articleScopes->GetScopeCount(), 1);

    articles.ClearTypeScopes();
    EXPECT_EQ(articleScopes->GetScopeCount(), 0);
    EXPECT_EQ(elementScopes->GetScopeCount(), 1);
    elementScopes->ClearTypeScopes();
    EXPECT_EQ(elementScopes->GetScopeCount(), 0);
    // The scopes belong to the one registered manager.
    EXPECT_EQ(elementScopes->Clone(), nullptr);
    EXPECT_EQ(articleScopes->Clone(), nullptr);
}

} // namespace type_scope_mgr_test
