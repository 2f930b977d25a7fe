// The article editor: one article row edited on the article property page.
#pragma once

#include "data/views/EditArticle.h"
#include "data/views/PalEditArticleProperty.h"
#include "datamodel/artData.h"
#include "datamodel/lanData.h"
#include "host/values/InPlugInIds.h"
#include "modules/elementdata/PalEditArticleListData.h"
#include "modules/elementdata/PalEditProperty.h"

#include <memory>

class DataModelFactory;

class PalEditArticleProperty : public PalEditProperty {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalEditArticleProperty;
    static constexpr int32_t kResourceId = view_pal_edit_article_property::kView;
    // "Article properties" (block 199, text 1).
    static constexpr int32_t kTitleTextId = (199 << 16) | 1;

    PalEditArticleProperty(int32_t dialogId, DataModelFactory *factory, const lanKeyObj *language, artData *row);

    void CreateControls() override;
    void InitControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalEditArticleProperty"); }
    PalEditArticleListData *GetListData() const { return m_data.get(); }

protected:
    int32_t IsEveryMandatoryFilled() override;
    MCDataBas2 *ListData() const override { return m_data.get(); }

private:
    DataModelFactory *m_factory;
    const lanKeyObj *m_language;
    artData *m_row;
    std::unique_ptr<PalEditArticleListData> m_data;
};

class DlgEditArticle : public DlgEditPropertyFrame {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditArticle;
    static constexpr int32_t kResourceId = view_edit_article::kView;
    // "Edit article" (block 145, text 1).
    static constexpr int32_t kTitleTextId = (145 << 16) | 1;

    explicit DlgEditArticle(DataModelFactory *factory);
    ~DlgEditArticle() override;

    // Filled by the caller, read back after OK.
    lanKeyObj language;
    artData row;

    ZTWString GetClassName() override { return ZTWString(u"DlgEditArticle"); }

protected:
    PalEditProperty *MakePage() override;

private:
    DataModelFactory *m_factory;
};
