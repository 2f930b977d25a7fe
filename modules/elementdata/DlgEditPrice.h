// The price editor: one price row and its price-type value rows edited on the price property page.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "data/views/EditPrice.h"
#include "data/views/PalEditPriceProperty.h"
#include "datamodel/lanData.h"
#include "datamodel/prsData.h"
#include "host/values/InPlugInIds.h"
#include "modules/elementdata/PalEditPriceListData.h"
#include "modules/elementdata/PalEditProperty.h"
#include "modules/elementdata/RowPropertyPage.h"

#include <memory>

class DataModelFactory;

class PalEditPriceProperty : public RowPropertyPage<PalEditPriceListData, prsData> {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalEditPriceProperty;
    static constexpr int32_t kResourceId = view_pal_edit_price_property::kView;
    // "Price properties" (block 200, text 1).
    static constexpr int32_t kTitleTextId = (200 << 16) | 1;

    PalEditPriceProperty(int32_t dialogId, DataModelFactory *factory, const lanKeyObj *language, prsData *row,
                         ZTObjArr *values);

    ZTWString GetClassName() override { return ZTWString(u"PalEditPriceProperty"); }

protected:
    PalEditPriceListData *MakeData() override;

private:
    ZTObjArr *m_values;
};

class DlgEditPrice : public DlgEditPropertyFrame {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditPrice;
    static constexpr int32_t kResourceId = view_edit_price::kView;
    // "Edit price" (block 146, text 1).
    static constexpr int32_t kTitleTextId = (146 << 16) | 1;

    explicit DlgEditPrice(DataModelFactory *factory);
    ~DlgEditPrice() override;

    // Filled by the caller, read back after OK; the value rows (pflData) are the list's.
    lanKeyObj language;
    prsData row;
    ZTObjArr values;

    ZTWString GetClassName() override { return ZTWString(u"DlgEditPrice"); }

protected:
    PalEditProperty *MakePage() override;

private:
    DataModelFactory *m_factory;
};

// The frame and its page name the list and the tabs by the ids of the article editor's views.
static_assert(view_pal_edit_price_property::kList == PalEditProperty::kList &&
              view_edit_price::kTabs == DlgEditPropertyFrame::kRider);
