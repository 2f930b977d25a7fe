// The element search palette: the search bar with the saved searches, the criteria grid (up to
// eight rows, hidden at start), the group tree beside the result list with the element buttons,
// and the components of the current element as a list and as thumbnails below.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/io/config/ZTWConfig.h"
#include "data/views/PalElementBrowser.h"
#include "datamodel/lanData.h"
#include "datamodel/proData.h"
#include "host/values/InPlugInIds.h"
#include "modules/browser/ElementCriteria.h"
#include "modules/browser/ElementCriteriaLists.h"
#include "modules/browser/ElementBrowserViews.h"
#include "modules/browser/ElementQueries.h"

#include <cstdint>
#include <memory>

class ArticleFieldInfo;
class EleDetailsCompListBoxData;
class EleDetailsCompThumbsData;
class EleListBoxData;
class ElementFieldInfo;
class GroupElementsTreeCtrlData;
class GroupElementsTreeLoader;
class IxButton;
class IxControl;
class IxEdit;
class IxImageButton;
class IxImageList;
class IxListBox;
class IxPopup;
class IxSplitBar;
class IxStorageWriter;
class IxTreeCtrl;
class LanguageContext;
class PalElementBrowserCatalog;
class komData;
class PriceFieldInfo;
class IModuleApp;
class ZTObjHashTable;
class ZTWPath;
namespace element_criteria_rows {
struct CriteriaSources;
}

class PalElementBrowser : public PalBasePalette, public ElementBrowserView {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalElementBrowser;
    static constexpr int32_t kResourceId = view_pal_element_browser::kView;
    static constexpr int32_t kParentWindowId = 4006;
    static constexpr int32_t kTitleText = 0xCA0001;
    static constexpr int32_t kConfigId = 16;
    static constexpr int32_t kFeatureId = 101;

    // What a list reports after its columns were moved, and after a click on a column header
    // sorted it.
    static constexpr int32_t kColumnsMoved = 6;
    static constexpr int32_t kSortedByHeader = 7;
    static constexpr int32_t kOperatorLists = 6;
    // The operator list of the full-text scopes.
    static constexpr int32_t kFullTextScopes = 5;
    static constexpr int32_t kElementButtons = 8, kComponentButtons = 5, kRows = element_criteria::kMaxRows,
                             kColumns = 11;
    // The criteria switch's pictures.
    static constexpr int32_t kCriteriaOpenIcon = 23820;
    static constexpr int32_t kCriteriaClosedIcon = 23815;
    static constexpr int32_t kIgnoreCaseOnIcon = 23830;
    static constexpr int32_t kIgnoreCaseOffIcon = 23825;
    // The vertical distance of two criteria rows and the switch's height before they are measured.
    static constexpr int32_t kRowPitch = 21;
    static constexpr int32_t kSwitchHeight = 14;

    // The add and remove buttons' pictures.
    static constexpr int32_t kAddRowIcon = 23805;
    static constexpr int32_t kRemoveRowIcon = 23810;
    // The modifier bit of the Alt key.
    static constexpr int16_t kAltKey = 64;

    explicit PalElementBrowser(IModuleApp &app);
    ~PalElementBrowser() override;
    PalElementBrowser(const PalElementBrowser &) = delete;
    PalElementBrowser &operator=(const PalElementBrowser &) = delete;

    void CreateControls() override;
    void InitControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalElementBrowser"); }
    void GetSizeLimits() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;

    // The split bars moved by the user (the bar's new frame).
    void OnTreeSplitterMoved(int32_t x, int32_t y, int32_t width, int32_t height);
    void OnDetailSplitterMoved(int32_t x, int32_t y, int32_t width, int32_t height);
    void OnThumbnailSplitterMoved(int32_t x, int32_t y, int32_t width, int32_t height);
    // While shown, the palette is kept wide enough for the search bar.
    void OnShow();
    void EnsureMinimumWidth() override;
    // The framework's layout by the palette entry: the result buttons placed by it, the detail
    // switches at the right edge, the criteria rows below the buttons.
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override {
        LayoutControls(width, height, config);
    }
    void LayoutControls(int32_t width, int32_t height, IxPaletteConfig &config);
    void UpdateControls() override { UpdateButtonStates(); }

    // The module's view of the palette: made by the window manager when the palette is built.
    [[nodiscard]] int32_t Create() override { return 0; }
    // Every button enabled by the login, the results, the selection, the criteria rows, the
    // history and the front document; a failed read changes none and is shown.
    void UpdateButtonStates() override;
    // The element buttons' actions; a code goes back to the event handler.
    [[nodiscard]] int32_t EditSelectedElement();
    [[nodiscard]] int32_t SelectAllResults();
    // The criteria set up after a login, a reset or loaded settings: the lists, the last search,
    // the saved-search names.
    void InitCriteria() override;
    // The kinds' labels as the current project type names their columns; empty when it gives
    // none (the built-in label stays).
    ZTWString GetConfiguredKindLabel(int32_t kind);
    [[nodiscard]] int32_t FillCriterionKindLists();
    const LBArray2 &GetKindList(int32_t row) const { return m_kindLists[row == 0 ? 0 : 1]; }
    const LBArray2 &GetQueryNames() const { return m_queryNames; }
    const LBArray2 &GetLanguages() const { return m_languages; }
    const element_queries::SearchHistory &GetHistory() const { return m_history; }
    // The saved searches in the palette's section of the user's INI file; a refused name is told
    // and nothing changes.
    [[nodiscard]] int32_t SaveNamedQuery(const ZTWString &name);
    [[nodiscard]] int32_t DeleteNamedQuery(const ZTWString &name);
    [[nodiscard]] int32_t LoadNamedQuery(const ZTWString &name);
    // The history's previous or next search back in the rows.
    [[nodiscard]] int32_t HistoryBack();
    [[nodiscard]] int32_t HistoryForward();
    // The popups and the text of rows first to last shown from their records.
    void RefreshCriteriaRows(int32_t first, int32_t last);
    // A kind picked in a row's kind popup: the row set up anew for it.
    [[nodiscard]] int32_t SetCriterionKind(int32_t row, int32_t reset);

    // Shows the criteria rows when hidden, hides them when shown; the result zone keeps its height.
    void ToggleCriteria();
    void ResetCriterionRow(int32_t row);
    // Rows first to last placed and shown for their kind (nothing while the palette is hidden);
    // the y where the result zone starts, 0 when nothing was laid out.
    [[nodiscard]] int32_t LayoutCriteriaRows(int32_t first, int32_t last);
    // Every row reset, one row in use (two with an implicit project type); with layOut (at
    // logout) the criteria are hidden and the catalogue context forgets its project type.
    void ResetCriteria(int32_t layOut) override;
    // The six operator lists, each filled once (the full-text scopes by the enabled indexes).
    [[nodiscard]] int32_t FillOperatorLists(const element_criteria_lists::FullTextIndexes &indexes);
    const LBArray2 &GetOperatorList(int32_t list) const { return m_operatorLists[list]; }
    // The current language changed: the operator lists built again in it (each row keeping its
    // chosen entry), its content language handed to the result list, the catalogue context and
    // the field descriptors, the kind lists and rows shown again. Nothing before the controls.
    void OnLanguageChanged(const LanguageContext &language) override;
    const lanKeyObj &GetLanguage() const { return m_language; }
    int32_t IsFullTextAvailable() const { return m_fullTextAvailable; }
    // A row below row (a copy of it, or a campaign criterion below the project type); at most
    // eight rows. Removing a row moves the rows below it up; at least one row stays.
    void AddCriterionRow(int32_t row);
    void RemoveCriterionRow(int32_t row);
    // The campaign of a row that stops being the only campaign row no longer narrows the
    // projects: the catalogue goes back to no campaign and every project row offers all (true).
    bool DropLastCampaign(int32_t row);
    // Every project row of the rows in use offers the catalogue's projects, the first chosen.
    void OfferCatalogProjects();
    // After another project type: the rows whose values come from it start again for it.
    void ResetTypeDependentRows();
    // The grid's row and column of a widget id; false when it is not in the grid.
    static bool GridCell(int32_t widgetId, int32_t &row, int32_t &column);
    // The widget id of column 0-10 of row 0-7 of the criteria grid.
    [[nodiscard]] static int32_t CriterionWidgetId(int32_t row, int32_t column);
    // The y below the criteria area (above it, one row pitch up, while they are hidden).
    int32_t GetCriteriaBottom() const;
    // Where the group tree and the result list start.
    int32_t GetResultTop() const;

    // The component details of the current element: emptied, or loaded with the first usable
    // component selected (a failed read keeps what was loaded before it).
    void ClearComponentDetails();
    [[nodiscard]] int32_t LoadComponentDetails();
    [[nodiscard]] int32_t CopySelectedComponentKeys(ZTKeyArr &keys) const;
    // A komKeyObj of every loaded component whose key is selected, in the order loaded.
    [[nodiscard]] int32_t GetSelectedComponentKeys(ZTObjArr &keys) const;
    // The components placed into the front database document by the components' interface
    // module (0x70019 without it; nothing without a document or components).
    [[nodiscard]] int32_t PlaceSelectedComponents(const ZTObjArr &components);
    // The selected elements' assets as the export dialog chooses them, collected with their log
    // and handed to the pictures module's export; told where the log is or that none was found.
    [[nodiscard]] int32_t ExportElementAssets();
    // The asset export's log in the user's local application folder, its folders made.
    [[nodiscard]] static int32_t GetAssetExportLogPath(ZTWPath &log);
    // The one selected element copied into the front document through the element data module
    // (nothing without a document, the module or exactly one selection).
    [[nodiscard]] int32_t CopySelectedElement();
    // A link from the context's current element to the one selected element, made by the link
    // module (nothing without the element list palette shown, a front database document or the
    // module).
    [[nodiscard]] int32_t CreateElementLink();
    // A copy refused because another user holds the source document is told as such; false for
    // any other code.
    bool TellLockedSource(int32_t code);
    // Exactly one selected component opened in a temporary document (nothing without the
    // module); the selected components copied as new components of the context's single current
    // element, sharing one answer to the variants' questions (the last copy's code).
    [[nodiscard]] int32_t EditComponentInTempDoc();
    [[nodiscard]] int32_t CreateNewComponents();
    // A copy of the first loaded component row of the key; an empty row when none has it.
    void GetComponentRow(komData &row, int32_t component) const;

    // Drags: one element from the result list or the group tree, the selected components from
    // the component list or the thumbnails, only over a database document of the elements'
    // project type (the framework asks before the drag and again for its payload).
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    [[nodiscard]] int32_t CanStartDrag(int32_t controlId);
    void FillDragData(int32_t controlId, IxStorageWriter &writer);
    // The union of the selected components' stored layouts left in the element module as the
    // drag's size; the last failing read (a component without layout adds nothing).
    [[nodiscard]] int32_t SetComponentDragBounds();
    void SetCurrentElement(const proKeyObj &element) {
        m_currentElement.prokeyi = element.prokeyi;
        m_currentElement.prokavkeyi = element.prokavkeyi;
        m_componentsLoaded = 0;
    }
    // The criteria searched and what was found listed; rows without values, an invalid row and
    // an empty result are told to the user and keep the earlier result.
    [[nodiscard]] int32_t FindElements();
    // "Show all elements of the current project": the criteria hidden, every element of the front
    // database document's project listed (nothing without one), no current element; the
    // detail lists refreshed after a listing. The listing's or the refresh's code.
    [[nodiscard]] int32_t ShowProjectElements();
    [[nodiscard]] int32_t LoadProjectElements();
    // The found element rows (proData) listed, those of projects the user may not access left
    // out; the tree built anew, no current element.
    [[nodiscard]] int32_t SetResultElements(const ZTObjArr &rows);
    [[nodiscard]] int32_t RebuildGroupTree();
    // The result list's selection made the current element, the tree selecting the same.
    [[nodiscard]] int32_t OnResultSelection();
    // The group tree's selection taken over by the result list and made the current element.
    [[nodiscard]] int32_t OnTreeSelection();
    // With no user logged in: the results and the details emptied.
    void ClearAfterLogout() override;
    const proKeyObj &GetCurrentElement() const { return m_currentElement; }
    // A copy of the result list's selection (proKeyObj), in selection order.
    [[nodiscard]] int32_t GetSelectedElementKeys(ZTObjArr &keys) override;
    // The loaded components handed to the shown detail lists (loaded first when needed); with
    // rebuild the lists are filled again and the selection set.
    [[nodiscard]] int32_t RefreshComponentDetails(int32_t rebuild) override;
    [[nodiscard]] int32_t RefreshComponentList(int32_t rebuild);
    [[nodiscard]] int32_t RefreshThumbnails(int32_t rebuild);
    // The detail switches: the list shown or hidden, the palette grown or shrunk by its height.
    [[nodiscard]] int32_t ToggleComponentList();
    [[nodiscard]] int32_t ToggleThumbnails();
    // The height below the criteria shared by the results and the shown detail lists (each at
    // least 100, the component buttons 36); a negative available height when they do not fit.
    static void DistributeDetailHeights(int32_t listShown, int32_t thumbsShown, int32_t &available, int32_t &result,
                                        int32_t &list, int32_t &thumbs);
    void LayoutComponentDetails(int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t list,
                                int32_t thumbs);
    void ShowComponentControls(int32_t show);
    void InvalidateDetails();
    void SetDetailSplitterRanges();
    // The group tree, the result list and the details share the height below the criteria.
    void LayoutResultZone();
    static constexpr int32_t kResultMinimumWidth = 103;
    const ZTObjArr &GetComponentRows() const { return m_components; }
    const LBArray2 &GetComponentTemplateNames() const { return m_templateNames; }
    int32_t AreComponentsLoaded() const { return m_componentsLoaded; }

    int32_t IsComponentListShown() const { return m_componentListShown; }
    int32_t AreThumbnailsShown() const { return m_thumbnailsShown; }
    int32_t GetComponentListHeight() const { return m_componentListHeight; }
    int32_t GetThumbnailHeight() const { return m_thumbnailHeight; }

    int32_t AreControlsCreated() const { return m_controlsCreated; }
    int32_t AreCriteriaShown() const { return m_criteriaShown; }
    int32_t GetCriteriaOriginY() const { return m_originY; }
    element_criteria::ElementCriteria &GetCriteria() { return m_criteria; }
    IxControl *GetCriterionControl(int32_t row, int32_t column) const { return m_grid[row][column]; }
    EleListBoxData *GetResultListData() const { return m_resultData; }
    EleDetailsCompListBoxData *GetComponentListData() const { return m_componentData; }
    EleDetailsCompThumbsData *GetThumbnailData() const { return m_thumbData; }
    GroupElementsTreeCtrlData *GetTreeData() const { return m_treeData; }
    PalElementBrowserCatalog *GetCatalog() const { return m_catalog; }
    ElementFieldInfo *GetElementFieldInfo() const { return m_elementFields; }
    ArticleFieldInfo *GetArticleFieldInfo() const { return m_articleFields; }
    PriceFieldInfo *GetPriceFieldInfo() const { return m_priceFields; }

    // The assets of the selected components: their image usages' images and the images of image
    // components, each once; stops at the first failed read.
    [[nodiscard]] int32_t CollectComponentAssetKeys(ZTKeyArr &keys);
    // The assets of the selected result rows: their components' image usages, the images of
    // their image components, their own assignments and what shares a tag with their articles,
    // each once; stops at the first failed read.
    [[nodiscard]] int32_t CollectElementAssetKeys(ZTKeyArr &keys);
    // The collected assets replace what the light table lists (an empty collection empties it);
    // the first failure, of the reading or of the light table.
    [[nodiscard]] int32_t ShowElementAssetsOnLightTable();
    [[nodiscard]] int32_t ShowComponentAssetsOnLightTable();
    // The first ten selected components each in a preview palette: the one already showing it
    // brought forward, else the next in turn.
    [[nodiscard]] int32_t PreviewSelectedComponents();

private:
    [[nodiscard]] int32_t MakeControls();
    [[nodiscard]] int32_t AttachAll();
    [[nodiscard]] int32_t InitTree();
    // Row 0 is left out while there is no choice of project type.
    int32_t IsFirstRowHidden() const;
    int32_t MeasuredPitch() const;
    int32_t SwitchHeight() const;
    void ShowCriterionRow(int32_t row);
    void ShowDetailAreas();
    // The tree splitter at the stored x within its bounds, the tree and the result list beside it.
    void PlaceTreeSplitter(int32_t splitX);
    int32_t GetResultZoneTop() const;
    // The palette resized and the result zone moved for the criteria area as it is now; treeTop
    // is where the zone started before the change.
    void FitToCriteria(int32_t treeTop);
    [[nodiscard]] int32_t RouteEvent(int32_t widgetId, int32_t event);
    [[nodiscard]] int32_t RouteGridEvent(int32_t row, int32_t column);
    // Row r's records and controls after a copy or move: its edit text and ignore-case picture.
    void ShowRowState(int32_t row);
    [[nodiscard]] int32_t LoadIfNeeded();
    [[nodiscard]] int32_t ToggleDetail(int32_t &shown, int32_t otherShown, IxControl *control);
    [[nodiscard]] int32_t RouteQueryEvent(int32_t widgetId);
    [[nodiscard]] int32_t RoutePopupEvent(int32_t row, int32_t column);
    // The enabled flags of the element buttons; false when the selection could not be read.
    [[nodiscard]] int32_t ElementButtonStates(int32_t loggedIn, int32_t states[kElementButtons]);
    [[nodiscard]] int32_t MayLinkSelected(const proData &selected);
    void UpdateRowButtons(int32_t loggedIn);
    void UpdateComponentButtons();
    // The palette's section of the user's INI file; null without one.
    std::unique_ptr<ZTWConfig> OpenSettings();
    element_criteria_rows::CriteriaSources Sources();
    // The rows read back from a stored search or the history set up and shown.
    [[nodiscard]] int32_t ShowLoadedRows();
    void ShowQueryNames();
    // The names refilled after one was added or removed, entry selected chosen.
    void ShowQueryNames(int32_t selected);
    // The search bar's rules, buttons, name field and saved searches above the criteria rows.
    void LayoutSearchBar();
    void StoreSearch();
    void SetUpCriteria(int32_t loadLastSearch);
    int32_t GetMinimumWidth() const;

    IModuleApp &m_impl;

    IxSplitBar *m_separators[2] = {};
    IxButton *m_searchButtons[5] = {};
    IxEdit *m_searchName = nullptr;
    IxPopup *m_savedSearches = nullptr;
    IxImageButton *m_listSwitch = nullptr;
    IxImageButton *m_thumbSwitch = nullptr;
    IxSplitBar *m_detailSplitter = nullptr;
    IxSplitBar *m_thumbSplitter = nullptr;
    IxImageButton *m_componentButtons[kComponentButtons] = {};
    int32_t m_componentListShown = 0;
    int32_t m_thumbnailsShown = 0;
    int32_t m_componentListHeight = 0;
    int32_t m_thumbnailHeight = 0;
    IxListBox *m_componentList = nullptr;
    IxImageList *m_thumbnails = nullptr;
    IxImageButton *m_criteriaSwitch = nullptr;
    IxControl *m_grid[kRows][kColumns] = {};
    EleDetailsCompListBoxData *m_componentData = nullptr;
    EleDetailsCompThumbsData *m_thumbData = nullptr;
    ZTKeyArr m_selectedComponents;
    ZTObjArr m_components;
    LBArray2 m_templateNames;
    element_criteria::ElementCriteria m_criteria;
    int32_t m_criteriaShown = 0;
    int32_t m_originX = 3;
    int32_t m_originY = 40;
    int32_t m_fullTextAvailable = 0;
    LBArray2 m_operatorLists[kOperatorLists];
    EleListBoxData *m_resultData = nullptr;
    IxListBox *m_resultList = nullptr;
    PalElementBrowserCatalog *m_catalog = nullptr;
    ElementFieldInfo *m_elementFields = nullptr;
    ArticleFieldInfo *m_articleFields = nullptr;
    PriceFieldInfo *m_priceFields = nullptr;
    IxImageButton *m_elementButtons[kElementButtons] = {};
    IxSplitBar *m_treeSplitter = nullptr;
    GroupElementsTreeCtrlData *m_treeData = nullptr;
    GroupElementsTreeLoader *m_treeLoader = nullptr;
    ZTObjHashTable *m_nodes = nullptr;
    IxTreeCtrl *m_groupTree = nullptr;
    int32_t m_controlsCreated = 0;
    // The host restores the settings each time the panel is shown; the criteria are set up by
    // the first restore only, so that showing the palette again keeps the user's choices.
    int32_t m_settingsLoaded = 0;
    int32_t m_componentsLoaded = 0;
    proKeyObj m_currentElement;
    LBArray2 m_kindLists[2];
    LBArray2 m_languages;
    lanKeyObj m_language;
    LBArray2 m_queryNames;
    element_queries::SearchHistory m_history;
};

// The module's maker of the palette (the window manager owns it once made).
ElementBrowserView *MakeElementBrowser(IModuleApp &app);
