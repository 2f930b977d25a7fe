// "Prices": the prices of the current articles in the price list model. Selected rows become the
// context's current prices, a double click or the button edits the one selected price, and a
// cell is dragged into the document as its placeholder. Showing the palette reloads nothing.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "data/views/Prices.h"
#include "host/values/InPlugInIds.h"
#include "modules/elementlists/InfoListPalette.h"
#include "modules/elementlists/PriceListBoxData.h"

#include <cstdint>

class IxImageButton;
class IModuleApp;

class PalPriceList : public InfoListPalette<PalPriceList, PriceListBoxData> {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalPriceList, kResourceId = view_prices::kView,
                             kParentWindowId = 4001, kTitleTextId = (210 << 16) | 1, kConfigId = 8;
    static constexpr int32_t kList = view_prices::kPanel, kEditButton = view_prices::kImagebutton;

    explicit PalPriceList(IModuleApp &app);
    ~PalPriceList() override;

    ZTWString GetClassName() override { return ZTWString(u"PalPriceList"); }

    // The prices of the articles listed; the button is left as it is.
    void SetArticles(const ZTObjArr &articles);
    void SelectPrices(const ZTObjArr &prices);
    // The listed articles read again; an error is shown.
    void Refresh();
    // The one selected price edited by the element data module, from a database document in
    // front; its code, 0 when a condition fails.
    [[nodiscard]] int32_t EditPrice();

    IxImageButton *GetEditButton() const { return GetButton(kEditButton); }

protected:
    [[nodiscard]] int32_t OnListDoubleClick() override;
    void OnListSelection() override;
    // The edit button: one row, outside the Dunka edition, with the right to edit the prices of
    // the document in front.
    bool RuleButtons(std::span<int32_t> enabled) override;

private:
    ZTObjArr m_articles;
};
