// The element-layout editor "Modify element layout": the layout's name, raster size, anchor
// offsets and "Layout protected" flag, the list of its raster components, and the tab control
// whose pages edit the selected component. Everything is edited in the RasterElementEdit the
// opener holds; the opener takes the results after OK.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/EditRasterElement.h"
#include "datamodel/ktyData.h"
#include "host/values/InPlugInIds.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/window/IxDialog.h"
#include "ix/window/IxRider.h"
#include "modules/raster/model/RasterOrderings.h"

#include <cstdint>

class DataModelFactory;
class DlgEditRasterElement;
class IxEdit;
class IxListBox;
class IxPopup;
class IxPallete;
class PalRkpBasic;
class PalRkpDistribution;
class PalRkpSpringRules;
class PalRkpLogoIdent;
class PalRkpRules;
class PalRkpFTRules;
class PalRkpAssetRules;
class RasterElementEdit;
class rkpData;

// The editor's tab control: it makes the seven pages, adds the tabs the central configuration
// asks for and hands the selected component to the page on the current tab.
class DlgRider : public IxRider {
public:
    static constexpr int32_t kWidgetId = view_edit_raster_element::kTabs;

    explicit DlgRider(DlgEditRasterElement &dialog);
    ~DlgRider() override;

    // The pages in tab order; the Rules, Text rules, Relations and Asset rules tabs only with
    // rule-based placement, Distribution only with autopopulation. 0x70019 without memory.
    [[nodiscard]] int32_t CreatePages(bool ruleBasedPlacement, bool autopopulation);
    // The component becomes current and goes to the current page.
    void SetComponent(rkpData *row);
    rkpData *GetComponent() const { return m_component; }
    // A tab switch (the tab control's own id) gives the current page the current component.
    void OnTabEvent(int32_t widgetId, int32_t event);
    void ResizePages(int32_t width, int32_t height);
    void RevalidateDialog();
    // The current component's category type: 1 text ... 5 logo; 0 without one.
    int32_t CategoryType() const;
    bool AreRelationsAllowed() const;
    bool IsLogoRuleChosen() const;
    // The window id of the current tab's page; 0 without one.
    int32_t CurrentPage() const { return GetCurrentTab(); }
    PalRkpBasic *GetBasic() const { return m_basic; }

private:
    void ShowCurrentPage();
    IxPallete *Page(int32_t windowId) const;
    // The page of the current tab laid out for the size, each by its own rules.
    void ResizeCurrentPage(int32_t width, int32_t height);

    DlgEditRasterElement &m_dialog;
    rkpData *m_component = nullptr;
    PalRkpBasic *m_basic = nullptr;
    PalRkpRules *m_rules = nullptr;
    PalRkpFTRules *m_textRules = nullptr;
    PalRkpSpringRules *m_relations = nullptr;
    PalRkpAssetRules *m_assetRules = nullptr;
    PalRkpLogoIdent *m_logos = nullptr;
    PalRkpDistribution *m_distribution = nullptr;
    // Copies of the editor's component rows, the references the relations page offers.
    ZTObjArr m_rows;
    // The pages the host's window manager does not list are ours to delete.
    IxPallete *m_own[7] = {};
};

class DlgEditRasterElement : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditRasterElement;
    static constexpr int32_t kResourceId = view_edit_raster_element::kView;
    static constexpr int32_t kTitleTextId = 0x820001;
    static constexpr int32_t kNameLabel = view_edit_raster_element::kName, kName = view_edit_raster_element::kNameEdit,
                             kSizeLabel = view_edit_raster_element::kSize, kSize = view_edit_raster_element::kSizePopup,
                             kAnchorLabel = view_edit_raster_element::kAnchorPoint,
                             kXLabel = view_edit_raster_element::kXOffset, kX = view_edit_raster_element::kXOffsetEdit,
                             kXUnit = view_edit_raster_element::kPopup, kYLabel = view_edit_raster_element::kYOffset,
                             kY = view_edit_raster_element::kYOffsetEdit, kYUnit = view_edit_raster_element::kYUnit,
                             kLayoutProtected = view_edit_raster_element::kLayoutProtectedOnly,
                             kComponents = view_edit_raster_element::kPanel, kTabs = DlgRider::kWidgetId;

    // Neither is owned. The document names the front document's catalogue type (its sizes and
    // rules); the factory reads categories and the central configuration.
    DlgEditRasterElement(RasterElementEdit &edit, DataModelFactory *factory);
    ~DlgEditRasterElement() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;
    // The component list's column layout from and to the window settings.
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgEditRasterElement"); }

    // OK's state: the name, the offsets and the logo components (RasterElementEdit::Validate).
    bool Validate();
    RasterElementEdit &GetEdit() { return m_edit; }
    DataModelFactory *GetFactory() const { return m_factory; }
    DlgRider *GetRider() const { return m_rider; }
    // The category type of the row: 1 text ... 5 logo, 0 when it cannot be read.
    int32_t CategoryType(const rkpData *row) const;
    bool CopyTextSetting() const;
    // The template's catalogue type; cleared without it.
    ktyKeyObj CatalogType() const;
    // Copies of the catalogue type's placement rules (pruData), by name.
    [[nodiscard]] int32_t CopyRules(ZTObjArr &rules) const;

private:
    // The name and offset texts and their units into the edit.
    void TakeTexts();
    void ChangeUnit(bool x);

    RasterElementEdit &m_edit;
    DataModelFactory *m_factory;
    DlgRider *m_rider = nullptr;
    IxEdit *m_name = nullptr;
    IxEdit *m_x = nullptr;
    IxEdit *m_y = nullptr;
    IxPopup *m_size = nullptr;
    IxPopup *m_xUnit = nullptr;
    IxPopup *m_yUnit = nullptr;
    IxListBox *m_list = nullptr;
    LBArray2 m_units;
    int32_t m_xUnitIndex = 0, m_yUnitIndex = 0;
    rkpData *m_selected = nullptr;
    RuleNameComparator m_ruleOrder;
};

class ModRaster;
// The editor run modally over the edit for the raster module's openers; accepted is 1 after OK.
[[nodiscard]] int32_t RunElementLayoutDialog(ModRaster *module, RasterElementEdit &edit, const IxUIDRef &document,
                                             int32_t &accepted);
