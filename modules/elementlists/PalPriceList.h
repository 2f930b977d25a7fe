// "Prices": the prices of the current articles in the price list model. Selected rows become the
// context's current prices, a double click or the button edits the one selected price, and a
// cell is dragged into the document as its placeholder. Showing the palette reloads nothing.
#pragma once

#include "app/contracts/LanguageContext.h"
#include "app/ui/PalBasePalette.h"
#include "base/core/container/ZTObjArr.h"

#include <cstdint>
#include <memory>

class IxImageButton;
class IxListBox;
class IxStorageWriter;
class PlhMessage;
class PriceListBoxData;
class IModuleApp;

class PalPriceList : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = 0xAD4DB, kResourceId = 30019, kParentWindowId = 4001,
                             kTitleTextId = (210 << 16) | 1, kConfigId = 8;
    static constexpr int32_t kList = 0xAD515, kEditButton = 0xAD516;
    static constexpr int32_t kListDoubleClick = 5;
    static constexpr int32_t kPlaceholderDrag = 8;

    explicit PalPriceList(IModuleApp &app);
    ~PalPriceList() override;
    PalPriceList(const PalPriceList &) = delete;
    PalPriceList &operator=(const PalPriceList &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override { UpdateButtons(); }
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalPriceList"); }
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;

    // The prices of the articles listed; the button is left as it is.
    void SetArticles(const ZTObjArr &articles);
    void SelectPrices(const ZTObjArr &prices);
    // The listed articles read again; an error is shown.
    void Refresh();
    // The edit button: one row, outside the Dunka edition, with the right to edit the prices of
    // the document in front.
    void UpdateButtons();
    // The one selected price edited by the element data module, from a database document in
    // front; its code, 0 when a condition fails.
    [[nodiscard]] int32_t EditPrice();
    void SetDisplayMode(int32_t mode);
    void SetLanguageContext(const LanguageContext &context);
    [[nodiscard]] bool FillDragMessage(int32_t listRow, int32_t column, PlhMessage &message);

    PriceListBoxData *GetModel() const { return m_model.get(); }
    IxImageButton *GetEditButton() const { return m_button; }

private:
    IModuleApp &m_appImpl;
    IxListBox *m_list = nullptr;
    IxImageButton *m_button = nullptr;
    std::unique_ptr<PriceListBoxData> m_model;
    ZTObjArr m_articles;
};
