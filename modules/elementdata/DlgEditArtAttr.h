// The article attribute editor: one attribute row edited on the attribute property page.
#pragma once

#include "data/views/EditArtAttr.h"
#include "data/views/PalEditArtAttrProperty.h"
#include "datamodel/aflData.h"
#include "host/values/InPlugInIds.h"
#include "modules/elementdata/PalEditArtAttrListData.h"
#include "modules/elementdata/RowPropertyPage.h"

class PalEditArtAttrProperty : public RowPropertyPage<PalEditArtAttrListData, aflData> {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalEditArtAttrProperty;
    static constexpr int32_t kResourceId = view_pal_edit_art_attr_property::kView;
    // "Article attribute properties" (block 198, text 1).
    static constexpr int32_t kTitleTextId = (198 << 16) | 1;

    PalEditArtAttrProperty(int32_t dialogId, DataModelFactory *factory, const lanKeyObj *language, aflData *row);

    ZTWString GetClassName() override { return ZTWString(u"PalEditArtAttrProperty"); }

protected:
    PalEditArtAttrListData *MakeData() override;
};

class DlgEditArtAttr : public RowEditDialog<PalEditArtAttrProperty, aflData> {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditArtAttr;
    static constexpr int32_t kResourceId = view_edit_art_attr::kView;
    // "Edit article attributes" (block 144, text 1).
    static constexpr int32_t kTitleTextId = (144 << 16) | 1;

    explicit DlgEditArtAttr(DataModelFactory *factory);
    ~DlgEditArtAttr() override;

    ZTWString GetClassName() override { return ZTWString(u"DlgEditArtAttr"); }
};

// The frame and its page name the list and the tabs by the ids of the article editor's views.
static_assert(view_pal_edit_art_attr_property::kList == PalEditProperty::kList &&
              view_edit_art_attr::kTabs == DlgEditPropertyFrame::kRider);
