// "Logos": the logo library of the current project type as a tree above the thumbnails of the
// current logo's variants, with the project type and variant type popups. A selection in either
// view becomes the context module's logo context, and a logo context set elsewhere is shown. One
// variant is dragged out of either view onto a document.
#pragma once

#include "app/contracts/LogoContext.h"
#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/PalLogo.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class DataModelFactory;
class IxControl;
class IxImageButton;
class IxImageList;
class IxPopup;
class IxSplitBar;
class IxStaticText;
class IxTreeCtrl;
class DunkaLogoTreeCtrlData;
class DunkaLogoTreeLoader;
class LogoImageListData;
class LogoTreeCtrlData;
class LogoTreeLoader;
class ModLogo;
class ZTObjHashTable;
class IxUIDRef;
class komKeyObj;
class lgoKeyObj;
class lvaKeyObj;

class PalLogo : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalLogo;
    static constexpr int32_t kResourceId = view_pal_logo::kView;
    static constexpr int32_t kParentWindowId = 4007;
    static constexpr int32_t kTitleText = 0xDD0001;
    static constexpr int32_t kConfigId = 17;

    static constexpr int32_t kButtonCount = 15;
    static constexpr int32_t kTree = view_pal_logo::kPanel;

    // module: the logos module that made the palette, which makes its changes.
    PalLogo(IModuleApp &app, ModLogo &module);
    ~PalLogo() override;
    PalLogo(const PalLogo &) = delete;
    PalLogo &operator=(const PalLogo &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    // Wider in the customer edition; the height by the panes shown.
    void GetSizeLimits() override;
    void OnActivate() override;
    int32_t IsShown() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalLogo"); }
    // The button rows, the two popups below them, the tree above the split bar and the thumbnails
    // below it.
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    // The bar moved: the tree ends at its top, the thumbnails start below it and keep their bottom.
    void OnSplitBarMoved(int32_t top, int32_t barHeight);
    // One variant of the tree or the thumbnails, as the logos module's drag payload.
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;

    // The panel is set up: the pane states are taken, the palette reloads.
    void OnPanelReady();
    void SetEditionMode(int32_t dunka);
    void SetCatalogTypeList(const LBArray2 &types);
    void SetThumbSize(int16_t size);
    [[nodiscard]] int32_t SetContext(const ktyKeyObj &catalogType, const cltKeyObj &cluster,
                                     const LBArray2 &variantTypes, const kvtKeyObj &variantType, int32_t reload);
    [[nodiscard]] int32_t SetVariantType(const kvtKeyObj &variantType, int32_t reload);
    [[nodiscard]] int32_t SetLogoContext(const LogoContext &context);
    [[nodiscard]] int32_t Refresh(int32_t reload);
    void Clear();

    // The context of the selected variants (with their logos, in the same order) or, without
    // variants, of the logos: the first variant's logo with its variants only; for logos alone
    // their common logo, none when they differ.
    static void BuildLogoContext(const ZTObjArr &variants, const ZTObjArr &logos, LogoContext &context);
    // "SearchMode" as stored: 1 to 4, anything else reads as 1.
    static int16_t ReadSearchMode(int32_t stored) { return stored >= 1 && stored <= 4 ? int16_t(stored) : int16_t(1); }

    const LogoContext &GetLogoContext() const { return m_context; }
    const ktyKeyObj &GetCatalogType() const { return m_catalogType; }
    const kvtKeyObj &GetVariantType() const { return m_variantType; }
    const cltKeyObj &GetCluster() const { return m_cluster; }
    const LBArray2 &GetVariantTypeList() const { return m_variantTypes; }
    LogoTreeCtrlData *GetTreeData() const { return m_treeData; }
    DunkaLogoTreeCtrlData *GetDunkaTreeData() const { return m_dunkaTreeData; }
    int32_t IsDunkaMode() const { return m_dunka; }
    LogoImageListData *GetThumbData() const { return m_thumbs; }
    int32_t IsTreeShown() const;
    int32_t IsThumbsShown() const;
    void ToggleTree();
    void ToggleThumbs();
    const ZTObjArr &GetShownClusters() const { return m_shownClusters; }
    const ZTObjArr &GetEditableClusters() const { return m_editableClusters; }
    int32_t HasCatalogTypeRight() const { return m_catalogTypeRight; }
    int32_t HasVariantTypeRight() const { return m_variantTypeRight; }

    // The button actions; each returns 0 or an error code, and does nothing (0) without what it
    // needs (a selection, a front document, the context's one variant).
    [[nodiscard]] int32_t SearchLogos();
    [[nodiscard]] int32_t EditLogo(const lgoKeyObj &logo);
    [[nodiscard]] int32_t EditVariant(const lgoKeyObj &logo, const lvaKeyObj &variant);
    [[nodiscard]] int32_t RefreshTreeLogos(const ZTObjArr &logos);
    [[nodiscard]] int32_t NewLogo();
    [[nodiscard]] int32_t DeleteLogo(const lgoKeyObj &parent, const lgoKeyObj &logo);
    [[nodiscard]] int32_t DeleteVariants(const ZTObjArr &variants);
    // The deleted logo leaves the palette's context and the search results.
    [[nodiscard]] int32_t ForgetDeletedLogo(const lgoKeyObj &logo);
    [[nodiscard]] int32_t EditLogoLinks();
    [[nodiscard]] int32_t ShowLogoTree();
    [[nodiscard]] int32_t ShowLogosOfElement();
    [[nodiscard]] int32_t PutVariantIntoDoc(int32_t place);
    [[nodiscard]] int32_t ReadVariantFromDoc(const lvaKeyObj &variant);
    [[nodiscard]] int32_t ReadNewVariantFromDoc();
    // In the customer edition, the selected variant's placeholders into the one selected text frame.
    [[nodiscard]] int32_t InsertDunkaPlaceholders();
    // The context's variant given to the one current logo component of the database document in
    // front, through the components UI module.
    [[nodiscard]] int32_t AssignVariantToComponent(const lvaKeyObj &variant);
    // The key of the asset a customer edition's variant shows, 0 for a variant with a layout.
    [[nodiscard]] int32_t AssetKeyOfVariant(const lvaKeyObj &variant);
    // The one current component of the context when it is a logo component.
    bool CurrentLogoComponent(komKeyObj &component);
    // May the variant go into the document: by the template's cluster, or by the component-layout
    // permission in a database document.
    bool CanPlaceVariant(const IxUIDRef &document, const lvaKeyObj &variant);
    // "LogoSearch" of the application's INI.
    void LoadSearchSettings();
    void SaveSearchSettings();
    int16_t GetSearchMode() const { return m_searchMode; }
    const ZTWString &GetSearchText() const { return m_searchText; }

private:
    [[nodiscard]] int32_t LoadClusters();
    [[nodiscard]] int32_t SetCluster(const cltKeyObj &cluster);
    // The button's action by its widget id.
    [[nodiscard]] int32_t RunButton(int32_t widgetId);
    // The context's variant when it holds exactly one.
    bool ContextVariant(lvaKeyObj &variant) const;
    bool ClusterEditable(int32_t cluster) const;
    bool ButtonEnabled(int32_t widgetId) const;
    // The tree of the current mode gets the context; reload rebuilds it.
    [[nodiscard]] int32_t SetTreeContext(int32_t reload);
    // The edition's controller put on the tree when the edition changed since.
    void SwitchTreeController();
    void TreeDoubleClicked();
    static ZTObjArr LogoList(const lgoKeyObj &logo);
    [[nodiscard]] int32_t SetSelectedVariants(const ZTObjArr &keys);
    // The edition's logo manager holds the variant under exactly this key.
    bool HoldsVariant(DataModelFactory &factory, const lvaKeyObj &key) const;
    [[nodiscard]] int32_t LoadVariantTypes();
    void FillVariantTypePopup();
    void FillCatalogTypePopup();
    void TreeSelectionChanged();
    void ThumbsSelectionChanged();
    // The context's one variant that may be put into the front document, else false.
    bool DraggableVariant(lvaKeyObj &variant);
    void LayoutPanes();
    // Hides or shows the pane, the palette shrinking or growing by its height (at most 1000 high).
    void TogglePane(IxControl &pane, int32_t &savedHeight, bool show);

    ModLogo &m_module;
    IxImageButton *m_buttons[kButtonCount] = {};
    IxStaticText *m_catalogTypeLabel = nullptr;
    IxPopup *m_catalogTypePopup = nullptr;
    IxStaticText *m_variantTypeLabel = nullptr;
    IxPopup *m_variantTypePopup = nullptr;
    IxTreeCtrl *m_tree = nullptr;
    IxSplitBar *m_splitBar = nullptr;
    IxImageList *m_thumbnails = nullptr;
    int32_t m_ready = 0;
    int32_t m_showing = 0;

    LogoTreeCtrlData *m_treeData = nullptr;
    DunkaLogoTreeLoader *m_dunkaLoader = nullptr;
    DunkaLogoTreeCtrlData *m_dunkaTreeData = nullptr;
    int32_t m_switchPending = 0;
    LogoTreeLoader *m_loader = nullptr;
    ZTObjHashTable *m_nodes = nullptr;
    LogoImageListData *m_thumbs = nullptr;
    LBArray2 m_catalogTypes;
    LBArray2 m_variantTypes;
    ktyKeyObj m_catalogType{-1};
    cltKeyObj m_cluster{-1};
    kvtKeyObj m_variantType{-1};
    LogoContext m_context;
    ZTObjArr m_shownClusters;
    ZTObjArr m_editableClusters;
    int32_t m_catalogTypeRight = 0;
    int32_t m_variantTypeRight = 0;
    int16_t m_searchMode = 1;
    ZTWString m_searchText;
    int32_t m_ignoreCase = 1;
    int32_t m_considerVariants = 1;
    int32_t m_shortestPath = 0;
    int32_t m_dunka = 0;
    int32_t m_savedTreeHeight = 0;
    int32_t m_savedThumbsHeight = 0;
    int32_t m_showTree = 1;
    int32_t m_showThumbs = 1;
};
