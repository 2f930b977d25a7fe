// The article attribute editor: one attribute row edited on the attribute property page.
#pragma once

#include "data/views/EditArtAttr.h"
#include "data/views/PalEditArtAttrProperty.h"
#include "datamodel/aflData.h"
#include "datamodel/lanData.h"
#include "host/values/InPlugInIds.h"
#include "modules/elementdata/PalEditArtAttrListData.h"
#include "modules/elementdata/PalEditProperty.h"

#include <memory>

class DataModelFactory;

class PalEditArtAttrProperty : public PalEditProperty {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalEditArtAttrProperty;
    static constexpr int32_t kResourceId = view_pal_edit_art_attr_property::kView;
    // "Article attribute properties" (block 198, text 1).
    static constexpr int32_t kTitleTextId = (198 << 16) | 1;

    PalEditArtAttrProperty(int32_t dialogId, DataModelFactory *factory, const lanKeyObj *language, aflData *row);

    void CreateControls() override;
    void InitControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalEditArtAttrProperty"); }
    PalEditArtAttrListData *GetListData() const { return m_data.get(); }

protected:
    int32_t IsEveryMandatoryFilled() override;
    MCDataBas2 *ListData() const override { return m_data.get(); }

private:
    DataModelFactory *m_factory;
    const lanKeyObj *m_language;
    aflData *m_row;
    std::unique_ptr<PalEditArtAttrListData> m_data;
};

class DlgEditArtAttr : public DlgEditPropertyFrame {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditArtAttr;
    static constexpr int32_t kResourceId = view_edit_art_attr::kView;
    // "Edit article attributes" (block 144, text 1).
    static constexpr int32_t kTitleTextId = (144 << 16) | 1;

    explicit DlgEditArtAttr(DataModelFactory *factory);
    ~DlgEditArtAttr() override;

    // Filled by the caller, read back after OK.
    lanKeyObj language;
    aflData row;

    ZTWString GetClassName() override { return ZTWString(u"DlgEditArtAttr"); }

protected:
    PalEditProperty *MakePage() override;

private:
    DataModelFactory *m_factory;
};

// The frame and its page name the list and the tabs by the ids of the article editor's views.
static_assert(view_pal_edit_art_attr_property::kList == PalEditProperty::kList &&
              view_edit_art_attr::kTabs == DlgEditPropertyFrame::kRider);
