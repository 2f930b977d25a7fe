// Whether the user may edit articles, their fields and their attribute values; the answers come from the rights core with fixed predicates.
#pragma once

#include "managers/impl/IArticleRightsMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ArticleRightsMgrImpl : public MgrImplBase<IArticleRightsMgr> {
public:
    explicit ArticleRightsMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~ArticleRightsMgrImpl() override = default;

    ZTObject *Clone() const override { return new ArticleRightsMgrImpl(Registry()); }

    int32_t IsArticleFieldReadOnly(const artKeyObj &article, int32_t field) override;
    [[nodiscard]] int32_t MayEditArticle(const dokKeyObj &document, int32_t flag, int32_t *out) override;
    int32_t IsAttributeReadOnly(const aflKeyObj &attribute, int32_t field) override;
    [[nodiscard]] int32_t MayEditAttributes(const dokKeyObj &document, int32_t flag, int32_t *out) override;
};
