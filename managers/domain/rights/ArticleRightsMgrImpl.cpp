#include "managers/domain/rights/ArticleRightsMgrImpl.h"

#include "managers/proxies/ClientRightsMgr.h"
#include "managers/objects/UserRights.h"

namespace article_rights_mgr_impl {
constexpr int32_t kInWork = 1;
} // namespace article_rights_mgr_impl

using namespace article_rights_mgr_impl;

// Read-only unless the field right holds in the variants and then on the documents carrying it.
int32_t ArticleRightsMgrImpl::IsArticleFieldReadOnly(const artKeyObj &article, int32_t field) {
    ClientRightsMgr rights(Registry());
    if (!rights.CheckArticleFieldRight(article, field, article_rights_mgr_impl::kInWork, PermArticleOp1, nullptr))
        return 1;
    return rights.CheckArticleFieldDocumentRight(article, field, article_rights_mgr_impl::kInWork, PermArticleOp2,
                                                 nullptr)
               ? 0
               : 1;
}

int32_t ArticleRightsMgrImpl::MayEditArticle(const dokKeyObj &document, int32_t flag, int32_t *out) {
    return ClientRightsMgr(Registry())
        .CheckDocumentRight(document, article_rights_mgr_impl::kInWork, PermArticleOp2, out, &flag, 0);
}

int32_t ArticleRightsMgrImpl::IsAttributeReadOnly(const aflKeyObj &attribute, int32_t field) {
    ClientRightsMgr rights(Registry());
    if (!rights.CheckAttributeRight(attribute, field, article_rights_mgr_impl::kInWork, PermArticleOp3, nullptr))
        return 1;
    return rights.CheckAttributeDocumentRight(attribute, field, article_rights_mgr_impl::kInWork, PermArticleOp4,
                                              nullptr)
               ? 0
               : 1;
}

int32_t ArticleRightsMgrImpl::MayEditAttributes(const dokKeyObj &document, int32_t flag, int32_t *out) {
    return ClientRightsMgr(Registry())
        .CheckDocumentRight(document, article_rights_mgr_impl::kInWork, PermArticleOp4, out, &flag, 0);
}
