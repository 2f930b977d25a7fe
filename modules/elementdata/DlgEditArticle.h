// The article editor: one article row edited on the article property page.
#pragma once

#include "data/views/EditArticle.h"
#include "data/views/PalEditArticleProperty.h"
#include "datamodel/artData.h"
#include "host/values/InPlugInIds.h"
#include "modules/elementdata/PalEditArticleListData.h"
#include "modules/elementdata/RowPropertyPage.h"

class PalEditArticleProperty : public RowPropertyPage<PalEditArticleListData, artData> {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalEditArticleProperty;
    static constexpr int32_t kResourceId = view_pal_edit_article_property::kView;
    // "Article properties" (block 199, text 1).
    static constexpr int32_t kTitleTextId = (199 << 16) | 1;

    PalEditArticleProperty(int32_t dialogId, DataModelFactory *factory, const lanKeyObj *language, artData *row);

    ZTWString GetClassName() override { return ZTWString(u"PalEditArticleProperty"); }

protected:
    PalEditArticleListData *MakeData() override;
    int32_t IsEveryMandatoryFilled() override;
};

class DlgEditArticle : public RowEditDialog<PalEditArticleProperty, artData> {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditArticle;
    static constexpr int32_t kResourceId = view_edit_article::kView;
    // "Edit article" (block 145, text 1).
    static constexpr int32_t kTitleTextId = (145 << 16) | 1;

    explicit DlgEditArticle(DataModelFactory *factory);
    ~DlgEditArticle() override;

    ZTWString GetClassName() override { return ZTWString(u"DlgEditArticle"); }
};
