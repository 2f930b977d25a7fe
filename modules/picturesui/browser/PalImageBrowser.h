// "Asset light table": the image browser palette. Other modules reach it through its interface
// below (and through the pictures user-interface module's hook); the one implementation keeps
// the criteria rows, the queries, the window settings and the session read at login.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalImageBrowser.h"
#include "datamodel/hirData.h"
#include "modules/picturesui/ModPictUIBrowserHook.h"
#include "modules/picturesui/browser/ImageBrowserButtons.h"
#include "modules/picturesui/browser/ImageBrowserQueries.h"
#include "modules/picturesui/browser/ImageRowKinds.h"
#include "modules/picturesui/browser/ImageBrowserSettings.h"
#include "modules/picturesui/browser/ImageBrowserViews.h"

#include <cstdint>
#include <memory>
#include <vector>

class IxControl;
class IModPictUI;
class ZTWPath;
class ZTObjHashTable;
class ZTPictCon2;
class IModuleApp;
class ZTWConfig;

namespace vesk::modPict {

class HierarchyImageTreeSource;
class ImageBrowserImageListData;
class ImageDetailListData;
class PicturesImageListSource;
class ImageTreeCtrlData;
class ImageTreeGroupLoader;
class ImageTreeLoader;
class ImageMetaDataData;
class ImageUsageData;

class PalImageBrowser : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = ModPictUIBrowser::kWindowId;
    static constexpr int32_t kResourceId = view_pal_image_browser::kView;
    static constexpr int32_t kParentWindowId = 4002;
    static constexpr int32_t kTitleTextId = 0xC90001;
    // The browser's number in the palette sets, as the menu's palette handle has it.
    static constexpr int32_t kConfigId = 5;

    explicit PalImageBrowser(IModuleApp &app);
    ZTWString GetClassName() override { return ZTWString(u"PalImageBrowser"); }

    virtual void OnLogin() = 0;
    virtual void OnLogout() = 0;
    [[nodiscard]] virtual int32_t ShowImages(const ZTKeyArr &keys, int32_t replace, int32_t progress,
                                             int32_t select) = 0;
    [[nodiscard]] virtual int32_t GetSelectedKeys(ZTKeyArr &keys) = 0;
    [[nodiscard]] virtual int32_t SelectKeys(const ZTKeyArr &keys) = 0;
    virtual void SetThumbnailSize(int32_t thumbnailSize, int32_t rowHeight) = 0;
    virtual void SetKeywordLanguage(int32_t language) = 0;
    // The field, asset-type and operator lists in the current language, the rows refilled.
    virtual void RebuildLanguageLists() = 0;
    // The image under the thumbnails' drop highlight; 0 when none.
    [[nodiscard]] virtual int32_t GetDropTargetKey() = 0;
};

// "VESK | Admin | UseCluster": 1, J or Y on, 0 or N off, anything else the fallback.
[[nodiscard]] int32_t ReadSwitchText(const ZTWString &text, int32_t fallback);

// The widget id of a criteria row's control: the row's base id plus the offset (0 to 10).
[[nodiscard]] constexpr int32_t RowControlId(int32_t row, int32_t offset) {
    return view_pal_image_browser::kRow1Field + 11 * row + offset;
}
// The "..." button of a row: 0 to 6 their own, every other index the last one.
[[nodiscard]] constexpr int32_t RowMoreButtonId(int32_t index) {
    return index >= 0 && index <= 6 ? view_pal_image_browser::kRow1More + index : view_pal_image_browser::kRow8More;
}
static_assert(RowControlId(7, 10) == view_pal_image_browser::kRow8Remove &&
                  RowMoreButtonId(6) + 1 == view_pal_image_browser::kRow8More,
              "the rows' ids run on without a gap");

class PalImageBrowserOldImpl final : public PalImageBrowser {
public:
    // Drag payload types (their own space: slug types share numbers with them): one image key,
    // several image keys, a list of file paths.
    static constexpr int32_t kImagePayload = 5, kImagesPayload = 6, kFilesPayload = 7;
    // The host's drop cursor of an import.
    static constexpr int32_t kImportCursor = 370;
    // The host's drop cursor of a file brought in for the image under it.
    static constexpr int32_t kImageImportCursor = 379;
    static constexpr int16_t kControlKey = 32;

    explicit PalImageBrowserOldImpl(IModuleApp &app);
    ~PalImageBrowserOldImpl() override;
    PalImageBrowserOldImpl(const PalImageBrowserOldImpl &) = delete;
    PalImageBrowserOldImpl &operator=(const PalImageBrowserOldImpl &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    // Room for the criteria and for each information list shown.
    void GetSizeLimits() override;
    // On every resize: the rows and the lists below them placed again.
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    // The buttons enabled by what the browser knows of the session, the lists and the front
    // document; rights it cannot ask yet count as not given.
    void UpdateControls() override;
    ImageBrowserConditions GatherConditions();

    void OnLogin() override;
    void OnLogout() override;
    [[nodiscard]] int32_t ShowImages(const ZTKeyArr &keys, int32_t replace, int32_t progress, int32_t select) override;
    [[nodiscard]] int32_t GetSelectedKeys(ZTKeyArr &keys) override;
    // fromList 0 the remembered selection, else what the shown list has selected.
    [[nodiscard]] int32_t GetSelectedKeys(ZTKeyArr &keys, int32_t fromList);
    [[nodiscard]] int32_t SelectKeys(const ZTKeyArr &keys) override;
    void SetThumbnailSize(int32_t thumbnailSize, int32_t rowHeight) override;
    void SetKeywordLanguage(int32_t language) override;
    // Only with a session's picture connector; the rows keep their choices by key.
    void RebuildLanguageLists() override;
    [[nodiscard]] int32_t GetDropTargetKey() override;

    // The selected images leave the thumbnails and the detail list as one key or several;
    // dropped files are imported, one onto a thumbnail with the control key for that image.
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    void DragLeave(IxStorageReader &data) override;
    // Whether a drag may start at the control: a front document, a selection, no expired image.
    [[nodiscard]] int32_t CanStartDrag(int32_t controlId);
    // The image of the tree's one selected image node, 0 when none.
    [[nodiscard]] int32_t TreeDragImage() const;

    // What the session and the settings left in the browser.
    int32_t IsControlsReady() const { return m_controlsReady; }
    int32_t IsDunkaEdition() const { return m_dunkaEdition; }
    int32_t GetUseCluster() const { return m_useCluster; }
    int32_t GetKeywordLanguage() const { return m_keywordLanguage; }
    int32_t GetThumbnailSize() const { return m_thumbnailSize; }
    int32_t GetRowHeight() const { return m_rowHeight; }
    // Where the palette-set layout of the button bar leaves the criteria rows.
    int32_t GetCriteriaTop() const { return m_criteriaTop; }
    int32_t GetCriteriaLeft() const { return m_criteriaLeft; }
    int32_t IsSettingsApplied() const { return m_settingsApplied; }
    const ImageBrowserSettings &GetSettings() const { return m_settings; }
    ImageBrowserSettings &EditSettings() { return m_settings; }
    const ImageCriteria &GetCriteria() const { return m_criteria; }
    ImageCriteria &EditCriteria() { return m_criteria; }
    const LBArray2 &GetFieldList() const { return m_fieldList; }
    const LBArray2 &GetQueryNames() const { return m_queryNames; }
    const ZTKeyArr &GetListedKeys() const { return m_listedKeys; }
    int32_t GetInfoImageKey() const { return m_infoImageKey; }

    // The information lists follow the published selection: the usage list refilled when its
    // images changed, the metadata list of a single image.
    [[nodiscard]] int32_t UpdateSelectionInfo();
    // Refills the usage list (when shown) for the information keys; force also for the same keys.
    [[nodiscard]] int32_t UpdateUsageList(int32_t force);
    [[nodiscard]] int32_t RefillUsageList() { return UpdateUsageList(1); }
    [[nodiscard]] int32_t UpdateMetaDataList();
    // The information lists below the image lists, switched by their buttons.
    [[nodiscard]] int32_t ToggleUsageList();
    [[nodiscard]] int32_t ToggleMetaDataList();
    void RedrawInfoLists();
    const ZTKeyArr &GetInfoKeys() const { return m_infoKeys; }
    ImageUsageData *GetUsageListData() const { return m_usageListData.get(); }
    ImageBrowserImageListData *GetThumbnailListData() const { return m_thumbnailData.get(); }
    ImageDetailListData *GetDetailListData() const { return m_detailListData.get(); }
    ImageMetaDataData *GetMetaDataListData() const { return m_metaDataListData.get(); }

    // The rows in use as asset and metadata criteria, searched through the pictures modules;
    // mode 0 a new result, 1 added to the listed images, 2 narrowed to them.
    [[nodiscard]] int32_t SearchImages(int32_t mode);
    // The selected images checked out into the checkout folder.
    [[nodiscard]] int32_t CheckOutImages();
    // The selected images checked in: they are drawn again, new variants join the lists and are
    // selected; one image's cancel is no error.
    [[nodiscard]] int32_t CheckInImages();
    // "Select all" (Alt held: none), "Show assets of the document", "Delete selected assets"
    // after the question with the first used image's count (refused with a note when a selected
    // image lies in a cluster the user may not modify), "Export assets".
    [[nodiscard]] int32_t SelectAll();
    [[nodiscard]] int32_t ShowDocumentImages();
    [[nodiscard]] int32_t DeleteImages();
    [[nodiscard]] int32_t ExportImages();
    // "Find asset variants" and "Find original asset": the one selected image (or its original)
    // first, then its variants the user may see; the image stays selected.
    [[nodiscard]] int32_t FindVariants();
    [[nodiscard]] int32_t FindOriginal();
    // "Show checked out assets": the lists show the images the user has checked out.
    [[nodiscard]] int32_t ShowCheckedOutImages();
    // "Remove from light table": the selected images leave the lists (not the database), and
    // no tree folder stays chosen.
    [[nodiscard]] int32_t RemoveSelectedImages();
    // "Refresh thumbnails": the listed images read anew, a chosen folder's images listed again
    // as the hierarchy now files them; the selection is kept.
    [[nodiscard]] int32_t RefreshListedImages();
    // The images of the keys drawn and listed anew, the shown assigned assets palette read again
    // and the buttons updated; nothing for no keys. The first failing step's code.
    [[nodiscard]] int32_t RefreshImages(const ZTKeyArr &keys);
    // Every listed image drawn and listed anew.
    [[nodiscard]] int32_t RefreshAllImages();
    // Whenever the palette is shown: the current view with the information line, the tree read
    // again (emptied while nobody is logged in).
    void OnActivate() override;
    // The images of the folder chosen in the tree (or of the chosen image's folder) listed, the
    // chosen image then selected; a choice while the lists fill empties them instead.
    [[nodiscard]] int32_t OnTreeSelection();
    // The tree's selection dropped and no folder current: what the lists show next comes from
    // elsewhere.
    void ResetFolder();
    int32_t GetCurrentFolderKey() const { return m_currentFolderKey; }
    // "File view": the selected images' originals opened through the pictures UI module.
    [[nodiscard]] int32_t ViewFiles();
    // "Create component": a component of the one current element (and article) showing the one
    // selected asset, in the front database document; an expired asset is refused.
    [[nodiscard]] int32_t CreateComponent();

private:
    // The session's edition, switches and lists; reports nothing itself.
    void InitSession();
    [[nodiscard]] int32_t CreateControlsOrFail();
    [[nodiscard]] int32_t CreateListModels();
    // The tree objects into the tree control; an allocation failure leaves the tree empty.
    [[nodiscard]] int32_t CreateTree();
    // The tree emptied and built again from the hierarchy.
    void ReloadTree();
    // The tree built again (read anew from the database with reload set, else from the cache), its
    // chosen folder or image chosen again.
    void RebuildTreeKeepingChoice(int32_t reload);
    // When the detail list's order is not the one the tree was built for, the tree is built
    // again keeping its state.
    void FollowSortOrderInTree(int32_t sortDirection);
    IxControl *ControlOf(int32_t id) const;
    // The list of the current view has its model attached, so its selection can be read.
    bool ShownListAttached() const;
    // The criteria button's picture follows whether the criteria area is open.
    void ShowCriteriaToggle();
    // The list of the current view shown and enabled, the other hidden.
    void ShowCurrentList();
    // The view, the usage list and the metadata list (with their split bars) as the settings say.
    void ShowLists();
    [[nodiscard]] int32_t ToggleInfoList(int32_t &shown, int32_t listId, int32_t splitterId, bool usage);
    // The views, the information line and the shown information lists placed below the list
    // area's top by the palette's height.
    void LayoutLists();
    // The drag ranges of the usage and metadata lists' split bars, from where the tree lies now.
    void UpdateSplitterLimits();
    // All rows and lists laid out again for the moved split bar between tree and lists.
    void RelayoutAfterSplitter(int32_t x, int32_t y, int32_t width, int32_t height);
    // A split bar above the usage or metadata list dragged to its new top.
    void OnInfoSplitterMoved(bool usage);
    // The list area's top for the criteria as they are now.
    [[nodiscard]] int32_t ListTop(int32_t rowHeight, int32_t stripHeight) const;
    [[nodiscard]] int32_t TreeTop() const;
    // After the criteria area changed: the palette resized so that the lists keep their heights.
    void KeepListHeights(int32_t treeTop);
    // The criteria strip right above the lists, the saved-query controls between bar and rows.
    void PlaceCriteriaFrame(int32_t width, int32_t listTop, int32_t rowHeight, IxControl *strip, int32_t stripHeight);
    // The keys become the context's current images.
    [[nodiscard]] int32_t PublishSelection(const ZTKeyArr &keys);
    // The rows in use shown with their controls while the criteria are open, the others hidden.
    // With refill the rows' popups are filled again from the rows' data.
    void LayoutRows(bool refill = false);
    // The row's field, operator and value popups filled from its data, its choice selected.
    void FillRowPopups(int32_t row);
    // A popup choice or the ignore-case button of a criteria row.
    void OnRowEvent(int32_t row, int32_t offset);
    // The lists the criteria rows choose their values from.
    [[nodiscard]] vesk::modPict::ImageRowLists RowLists() const;
    // The words of the asset type in the keyword language, for the keyword rows.
    [[nodiscard]] int32_t BuildKeywordList(int32_t assetType, LBArray2 &out) const;
    // The row's value kind and lists after its kind, item or language changed.
    [[nodiscard]] int32_t ApplyKind(vesk::modPict::ImageSearchRow &row, bool forgetValue);
    [[nodiscard]] int32_t ApplyLoadedRowKinds();
    // A status, time-plan or working-plan row: the working plans as its items, the chosen plan's
    // statuses or time plans as its values.
    [[nodiscard]] int32_t FillWorkingPlanRow(vesk::modPict::ImageSearchRow &row);
    // A user-field row: the asset types, the chosen type's used fields, the chosen field's choices.
    [[nodiscard]] int32_t FillUserFieldRow(vesk::modPict::ImageSearchRow &row);
    // The field definitions of the type in the row's item as its sub-items; the chosen one's
    // choice list as its values (value kind 1), else the row takes plainValueKind.
    [[nodiscard]] int32_t FillFieldDefinitions(vesk::modPict::ImageSearchRow &row, int32_t plainValueKind);
    // The asset types a keyword row chooses from and the keywords of the chosen one.
    [[nodiscard]] int32_t FillKeywordRow(vesk::modPict::ImageSearchRow &row);
    // The asset types the user may see, the clusters ("global" first) and the working plans.
    void ReadRowLists();
    // The asset types the user may see, named in the context's content language.
    void BuildAssetTypeList();
    [[nodiscard]] int32_t MeasureRowHeight() const;
    void PlaceRow(int32_t row, int32_t rowHeight, bool ignoreCaseShown);
    // What the user typed into the shown rows' value fields.
    void ReadRows();
    // The rows saved under, or the query deleted of, the name in the query-name edit.
    [[nodiscard]] int32_t SaveOrDeleteQuery(bool save);
    // The query chosen in the query popup: its name into the edit, its rows laid out.
    [[nodiscard]] int32_t LoadChosenQuery();
    void FillQueryPopup();
    // The one selected image into the one selected graphic frame of the front document; a
    // frame that holds an image asks first.
    [[nodiscard]] int32_t PlaceImageIntoSelectedFrame();
    // The one selected image's data in the asset dialog, its rows drawn again after a save; an
    // image in a cluster the user may not change is refused with a message.
    [[nodiscard]] int32_t EditImage();
    // The folder selected alone in the tree, renamed; 0 when no folder is selected.
    [[nodiscard]] int32_t SelectedTreeFolder() const;
    [[nodiscard]] int32_t EditFolder(int32_t folder);
    // "New asset folder": a folder under the one chosen in the tree (the top level when none),
    // chosen once made; nothing while an image is chosen there.
    [[nodiscard]] int32_t CreateFolder();
    // The image right to manage asset folders.
    [[nodiscard]] bool MayManageFolders() const;
    [[nodiscard]] int32_t FindRelatedImages(bool original);
    // "Send job": a new job for the selected images, opened in the job dialog with them attached.
    [[nodiscard]] int32_t SendJobForImages();
    // "Print selected assets": the contact sheet of the selected images on a printer chosen in
    // the print dialog.
    void PrintContactSheet();
    // The one selected asset copied through the asset dialog; the lists then hold the original
    // and the copy, the copy selected.
    [[nodiscard]] int32_t CopyImage();
    // The selected images appended to the current articles' assignments, else to the current
    // elements'; one current object shows them in the assigned assets palette.
    [[nodiscard]] int32_t AssignImagesToContext();
    // The thumbnails the user selected become the browser's selection.
    [[nodiscard]] int32_t ReadThumbnailSelection();
    // The same for the rows selected in the detail list.
    [[nodiscard]] int32_t ReadDetailSelection();
    // The keys of the detail list's selected rows, appended in row order.
    [[nodiscard]] int32_t DetailListSelectedKeys(ZTKeyArr &keys);
    // The user's selection in a list: published, and followed by the tree.
    [[nodiscard]] int32_t SelectKeysAndFollowInTree(const ZTKeyArr &keys);
    void FollowSelectionInTree();
    // The detail list's sort column kept, with the connector's sort field and direction of it.
    void ReadSortOrder(int32_t &sortField, int32_t &sortDirection);
    // The information line after the selection: the one selected image's description, else
    // "n of m objects selected".
    void ShowInfoLine();
    // With a key other than the one shown: that image's description. Otherwise the selection
    // count, unless exactly one image is selected (its description stays).
    void ShowImageInfo(int32_t key);
    // How many selected images the lists show; single is the key when exactly one.
    [[nodiscard]] int32_t CountListedSelection(int32_t &single) const;
    // The shown view highlights the keys (listed ones only), without telling the palette.
    void SelectInShownView(const ZTKeyArr &keys);
    // The images the folder's cached assignments file, as the user may see them.
    [[nodiscard]] int32_t ReadFolderImages(int32_t folder, ZTKeyArr &keys);
    // A file drop is possible over the thumbnails or the detail list while logged in.
    [[nodiscard]] bool AcceptsFilesAt(const ZTRealPoint &point, IxStorageReader &data);
    // The thumbnail under a window point, -1 when none or not over the thumbnails.
    [[nodiscard]] int32_t ThumbnailAt(const ZTRealPoint &point);
    // The file replaces the image's own or becomes its variant; both are then selected.
    [[nodiscard]] int32_t ImportForImage(IModPictUI &module, int32_t target, const ZTWPath &file);

    // The lists' failures and selections come back to the palette.
    class ListEvents : public ImageListEvents {
    public:
        explicit ListEvents(PalImageBrowserOldImpl &palette) : m_palette(palette) {}
        void ReportError(int32_t code) override;
        [[nodiscard]] int32_t SelectKeys(const ZTKeyArr &keys) override { return m_palette.SelectKeys(keys); }

    private:
        PalImageBrowserOldImpl &m_palette;
    };

    IModuleApp &m_appImpl;
    // The pictures module's connector, taken at login; not owned.
    ZTPictCon2 *m_pictureConnector = nullptr;
    int32_t m_dunkaEdition = 0;
    int32_t m_useCluster = 0;
    // "EnableAssetIndexing" as read at login: the field list offers the full-text search.
    int32_t m_assetIndexing = 0;
    int32_t m_ignoreCaseBySearch = 0;
    int32_t m_keywordLanguage = 0;
    int32_t m_thumbnailSize = 0;
    int32_t m_rowHeight = 0;
    int32_t m_criteriaTop = 0;
    int32_t m_criteriaLeft = 3;
    int32_t m_valueEditWidths[kMaxRows] = {};
    int32_t m_controlsReady = 0;
    int32_t m_settingsApplied = 0;
    int32_t m_infoImageKey = 0;
    // The hierarchy folder whose images the lists show since it was chosen in the tree.
    int32_t m_currentFolderKey = 0;
    hirKeyObj m_currentFolder;
    ImageBrowserSettings m_settings;
    ImageCriteria m_criteria;
    QueryHistory m_history;
    LBArray2 m_fieldList;
    // The value lists of the asset-type, cluster and working-plan rows, read at login.
    LBArray2 m_assetTypeList;
    LBArray2 m_clusterList;
    LBArray2 m_workingPlanList;
    LBArray2 m_queryNames;
    ZTKeyArr m_listedKeys;
    ZTKeyArr m_selectedKeys;
    // The keys whose usages and metadata are shown.
    ZTKeyArr m_infoKeys;
    std::unique_ptr<PicturesImageListSource> m_listSource;
    std::unique_ptr<ImageDetailListData> m_detailListData;
    std::unique_ptr<ImageBrowserImageListData> m_thumbnailData;
    std::unique_ptr<ImageBrowserViews> m_views;
    ListEvents m_listEvents{*this};
    std::unique_ptr<ImageUsageData> m_usageListData;
    std::unique_ptr<ImageMetaDataData> m_metaDataListData;
    // The hierarchy tree: its node table, shared by the loader and the controller.
    std::unique_ptr<ZTObjHashTable> m_treeNodes;
    std::unique_ptr<HierarchyImageTreeSource> m_treeSource;
    std::unique_ptr<ImageTreeLoader> m_treeLoader;
    std::unique_ptr<ImageTreeGroupLoader> m_treeGroups;
    std::unique_ptr<ImageTreeCtrlData> m_treeController;
    // Owned by the window; kept by widget id.
    std::vector<std::pair<int32_t, IxControl *>> m_controls;
};

// A new browser, or null when memory is short.
IxPallete *CreateImageBrowser(IModuleApp &app);

} // namespace vesk::modPict

// The routines of the pictures user-interface module's hook slot.
ModPictUIBrowser ImageBrowserRoutines();
