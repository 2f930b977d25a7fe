// The article-type scope manager: for each article type the columns of the article and price
// rows that the catalogue variants share, by scope code, as the article manager writes changes.
#pragma once

#include "datamodel/atyData.h"
#include "managers/domain/elements/TypeScopeMgrFrame.h"
#include "managers/impl/IArticleTypeScopeMgr.h"
#include "managers/objects/ArticleTypeScope.h"

class ArticleTypeScopeMgrImpl : public TypeScopeMgrFrame<IArticleTypeScopeMgr, ArticleTypeScope, atyKeyObj> {
public:
    using TypeScopeMgrFrame::TypeScopeMgrFrame;
};
