// "Grids": the guide grids of the front document's catalogue type, with new, edit, apply and
// delete, and the pages a grid goes on. New and edit open the guide-grid dialog; the raster
// module stores, places and deletes the grids.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "data/views/PalGridList.h"
#include "datamodel/ktyData.h"
#include "host/values/InPlugInIds.h"
#include "modules/raster/lists/GridListData.h"

#include <cstdint>

class IxImageButton;
class IxListBox;
class IxPopup;
class IxUIDRef;
class ModRaster;

class PalGridList : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalGridList;
    static constexpr int32_t kResourceId = view_pal_grid_list::kView;
    static constexpr int32_t kParentWindowId = 4009;
    static constexpr int32_t kTitleTextId = 0xED0001;
    static constexpr int32_t kConfigId = 41;
    // A double click on a row of the list.
    static constexpr int32_t kDoubleClick = 5;
    // The range popup's entries, handed on as they are: the current page, left, right, all pages.
    static constexpr int32_t kAllPages = 3;
    // "The grid can not be deleted because it is still in use."
    static constexpr int32_t kGridInUse = 0x100031;

    // The module stores and places the grids; null leaves those actions without effect.
    PalGridList(IModuleApp &app, ModRaster *module);
    ~PalGridList() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void UpdateControls() override;
    void OnActivate() override;
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    // Only the list's layout, in the palette's section.
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalGridList"); }

    // While shown: with force the front document's catalogue type (-1 for none) into the list;
    // then the buttons.
    [[nodiscard]] int32_t Refresh(int32_t force);
    // A single row selected and a template or database document in front.
    bool CanApply() const;
    void UpdateApplyButton();

    [[nodiscard]] int32_t NewGrid();
    [[nodiscard]] int32_t EditGrid();
    [[nodiscard]] int32_t ApplyGrid();
    [[nodiscard]] int32_t DeleteGrid();

    GridListData &GetList() { return m_grids; }
    int16_t GetRange() const;

private:
    // Refresh whether shown or not.
    [[nodiscard]] int32_t Reload(int32_t force);
    // The front document's catalogue type; -1 without one.
    ktyKeyObj FrontCatalogType() const;
    DataModelFactory *Factory() const;
    // The front document and whether it is a template document or a database document.
    bool FrontDocument(IxUIDRef &document, bool &isTemplate, bool &isDatabase) const;
    [[nodiscard]] int32_t RunButton(int32_t widgetId);

    ModRaster *m_module;
    IxImageButton *m_buttons[4] = {};
    IxPopup *m_range = nullptr;
    IxListBox *m_list = nullptr;
    GridListData m_grids;
};
