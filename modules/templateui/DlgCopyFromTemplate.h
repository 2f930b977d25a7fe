// The choice of what a template document takes over from another template: the source template
// from a popup, then per kind of object (component templates, table formats, style sheets,
// colours, element and page layouts, table and cell styles) a tab of its own. OK hands the
// choice to the caller's template copier, which the caller then runs; the dialog copies nothing.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/list/MCData2.h"
#include "data/views/CellStyles.h"
#include "data/views/Colors.h"
#include "data/views/CopyFromTemplate.h"
#include "data/views/TableFormats.h"
#include "data/views/TableStyles.h"
#include "datamodel/cltData.h"
#include "datamodel/kvtData.h"
#include "datamodel/vgbData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxListBox;
class IxPopup;
class IxRider;
class PalTemplCopyCompTempls;
class PalTemplCopyHierarchy;
class PalTemplCopySimple;
class PalTemplCopyStyle;
class TemplateCopier;
class ZTUnknown;

// The list of kinds at the dialog's side: (tab window id, row text), one column.
class CopyFromTemplatePanelsData : public MCData2 {
public:
    static constexpr int32_t kColumnId = 1;
    CopyFromTemplatePanelsData() : MCData2(-1) {}
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    [[nodiscard]] int32_t SetItems(const LBArray2 &items);
    // The tab window id of a row; 0 outside.
    int32_t GetKeyAt(int32_t row) const { return m_items.GetKeyAt(row); }
    int32_t FindTab(int32_t tabId) const { return m_items.FindKey(tabId); }

private:
    LBArray2 m_items;
};

class DlgCopyFromTemplate : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgCopyFromTemplate;
    static constexpr int32_t kResourceId = view_copy_from_template::kView;
    static constexpr int32_t kTitleTextId = 0x940001;
    static constexpr int32_t kKinds = view_copy_from_template::kKinds;
    // The tabs' window ids, in the order of the kinds.
    static constexpr int32_t kCompTemplatesTab = inid::kWindowPalTemplCopyCompTempls,
                             kTableFormatsTab = inid::kWindowPalTemplCopyTableFormats,
                             kStylesTab = inid::kWindowPalTemplCopyStyle, kColorsTab = inid::kWindowPalTemplCopyColors,
                             kElementLayoutsTab = inid::kWindowPalTemplCopyElementLayouts,
                             kPageLayoutsTab = inid::kWindowPalTemplCopyPageLayouts,
                             kTableStylesTab = inid::kWindowPalTemplCopyTableStyles,
                             kCellStylesTab = inid::kWindowPalTemplCopyCellStyles;
    // The first widget of each simple tab.
    static constexpr int32_t kTableFormatsBase = view_table_formats::kAvailableLabel;
    static constexpr int32_t kColorsBase = view_colors::kAvailableLabel;
    static constexpr int32_t kTableStylesBase = view_table_styles::kAvailableLabel;
    static constexpr int32_t kCellStylesBase = view_cell_styles::kAvailableLabel;
    static constexpr int32_t kPageLayoutWarning = 0x6051C;

    // copier: the caller's, for the destination template; titleTextId 0 keeps the dialog's title.
    DlgCopyFromTemplate(ZTUnknown *factory, TemplateCopier *copier, int32_t titleTextId);
    ~DlgCopyFromTemplate() override;
    DlgCopyFromTemplate(const DlgCopyFromTemplate &) = delete;
    DlgCopyFromTemplate &operator=(const DlgCopyFromTemplate &) = delete;

    ZTWString GetClassName() override;
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    // The OK button only when the choice reached the copier; a collection error is the result
    // itself, so that a caller never runs an emptied copier as if the user had chosen.
    int32_t GetResult() override;
    // The error of handing the choice to the copier; 0 when it reached it (or was not tried).
    int32_t GetCollectError() const { return m_collectError; }

    // Set by the caller before the run.
    kvtKeyObj &DestinationVariantType() { return m_variantType; }
    cltKeyObj &DestinationCluster() { return m_cluster; }
    // (vgbkeyi, name) of the templates offered as source.
    LBArray2 &SourceTemplates() { return m_sources; }

    // Fills every tab from the source template; 0 or the first error.
    [[nodiscard]] int32_t LoadSource();
    // Hands the tabs' choice to the copier; after an error the copier holds nothing.
    [[nodiscard]] int32_t CollectSelection();

    const vgbKeyObj &GetSourceKey() const { return m_source; }
    PalTemplCopySimple *GetSimpleTab(int32_t tabId) const;
    PalTemplCopyStyle *GetStyleTab() const { return m_styles; }
    PalTemplCopyHierarchy *GetLayoutTab(int32_t tabId) const;
    PalTemplCopyCompTempls *GetCompTemplatesTab() const { return m_compTemplates; }
    // Shown once per program run; tests put it back.
    static int32_t &PageLayoutWarningDue();

private:
    [[nodiscard]] bool HasTab(int32_t tabId) const;
    [[nodiscard]] int32_t ReadDefaults();
    [[nodiscard]] int32_t ListTableFormats(int32_t otherCluster, LBArray2 &formats);
    [[nodiscard]] int32_t CollectInto();
    void SelectSource(int32_t vgbkeyi);
    void ShowTab(int32_t tabId);
    void RefreshTab(int32_t tabId);

    ZTUnknown *m_factory;
    TemplateCopier *m_copier;
    int32_t m_titleTextId;
    IxPopup *m_sourcePopup = nullptr;
    IxRider *m_rider = nullptr;
    IxListBox *m_kindsList = nullptr;
    LBArray2 m_sources;
    PalTemplCopySimple *m_tableFormats = nullptr;
    PalTemplCopySimple *m_colorsTab = nullptr;
    PalTemplCopySimple *m_tableStylesTab = nullptr;
    PalTemplCopySimple *m_cellStylesTab = nullptr;
    PalTemplCopyStyle *m_styles = nullptr;
    PalTemplCopyCompTempls *m_compTemplates = nullptr;
    PalTemplCopyHierarchy *m_elementLayouts = nullptr;
    PalTemplCopyHierarchy *m_pageLayouts = nullptr;
    vgbKeyObj m_source;
    kvtKeyObj m_variantType;
    cltKeyObj m_cluster;
    LBArray2 m_colors;
    LBArray2 m_tableStyles;
    LBArray2 m_cellStyles;
    CopyFromTemplatePanelsData m_kinds;
    int32_t m_collectError = 0;
    // The template the tabs were last filled from.
    int32_t m_loadedSource = 0;
};
