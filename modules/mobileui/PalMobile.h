// "VESK Digital": what the apps get of the current element (its content tree), with the buttons
// that create, select and delete overlay links and remove assets, and the switch that hides the
// overlay frames. The palette changes nothing itself: every action goes to the mobile module.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "data/views/PalMobile.h"
#include "datamodel/proData.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>
#include <memory>

class CompImageListData;
class DataModelFactory;
class IxCheckBox;
class IxStorageReader;
class ZTRealPoint;
class IxImageButton;
class IxImageList;
class IxListBox;
class MobileListBoxData;
class MultyMediaLinksImageListData;
class IxSplitBar;
class IxTreeCtrl;
class IxUIDRef;
class MobileTreeCtrlData;
class MobileTreeCtrlLoader;
class ModMobileUI;
class IModuleApp;
class ZTObjArr;
class ZTObjHashTable;

class PalMobile : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalMobile;
    static constexpr int32_t kResourceId = view_pal_mobile::kView;
    static constexpr int32_t kParentWindowId = 4010;
    static constexpr int32_t kTitleTextId = 0x1090001;
    static constexpr int32_t kPaletteNumber = 77;
    static constexpr int32_t kTree = view_pal_mobile::kPanel;
    static constexpr int32_t kCreateText = 0x1090002;
    static constexpr int32_t kSelectText = 0x109000C;
    static constexpr int32_t kDeleteText = 0x1090003;
    static constexpr int32_t kPreviewText = 0x109000B;
    static constexpr int32_t kHideText = 0x109000A;
    // The palette-set actions that show the buttons.
    static constexpr int32_t kCreateAction = 10217;
    static constexpr int32_t kSelectAction = 10218;
    static constexpr int32_t kPreviewAction = 10219;
    static constexpr int32_t kDeleteAction = 10220;
    static constexpr int32_t kDeleteQuestion = 0x6001B;
    // The pictures module's preview kind of images.
    static constexpr int32_t kImagePreviews = 2;
    static constexpr int32_t kMinSplit = 103;
    static constexpr int32_t kTreeSelectionChanged = 1;
    static constexpr int32_t kThumbnailSelectionChanged = 1;

    // The module is not owned.
    PalMobile(IModuleApp &app, ModMobileUI *module);
    ~PalMobile() override;
    PalMobile(const PalMobile &) = delete;
    PalMobile &operator=(const PalMobile &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override { UpdateButtons(); }
    // Shown: the context's one current element, else none.
    void OnActivate() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    // The button row from the palette entry, the content below it.
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalMobile"); }
    // Components (kinds 3 and 4) onto "Main text", images (5 one, 6 several) onto an asset
    // category or the shown assets' thumbnails; several images never become the main asset.
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    void DragLeave(IxStorageReader &data) override;
    static constexpr int32_t kComponentDrag = 3;
    static constexpr int32_t kLayoutComponentDrag = 4;
    static constexpr int32_t kImageDrag = 5;
    static constexpr int32_t kImagesDrag = 6;
    static constexpr int32_t kDropFeedback = 3;

    // The element's content; an error is shown.
    void SetElement(const proKeyObj &element);
    void Refresh(int32_t force);
    // The links' common element shown with the links selected; nothing when they have none.
    void ShowOverlayLinks(const ZTObjArr &keys);
    // The split bar at x, width wide: the tree ends at x, the thumbnails start after the bar and
    // keep their right edge.
    void SplitterMoved(int32_t x, int32_t width);
    // Below the top: the tree on the left, the split bar, the thumbnails and the list on the right
    // keeping at least 103 beside the bar; every control reaches the bottom.
    void LayoutControls(int32_t width, int32_t height, int32_t top);
    // Both sides of the multimedia thumbnails.
    void SetThumbnailSize(uint16_t size);
    // Delete shows for selected links, assets or components, select for links while frames are
    // shown, create while page items are selected in the layout.
    void UpdateButtons();

    MobileTreeCtrlData *GetTreeData() const { return m_treeData.get(); }
    MultyMediaLinksImageListData *GetMediaData() const { return m_mediaData.get(); }
    // The main-text components' thumbnails; null without the components' UI module.
    CompImageListData *GetComponentData() const { return m_compData.get(); }
    // Whether the thumbnails show the components rather than the assets.
    bool ShowsComponents() const;

private:
    // The element's tree and thumbnails, visible or not.
    void ShowElement(const proKeyObj &element);
    [[nodiscard]] int32_t DeleteSelected(const IxUIDRef &document);
    // The selected assets' images, else the first ten selected components, in preview palettes.
    [[nodiscard]] int32_t PreviewSelected();
    // Where a drop of the kind lands: the element and the media type (-1 for the main text of
    // components); false when the point is no target for it.
    // The row or thumbnail under the point is highlighted when it is one.
    bool DropTarget(const ZTRealPoint &point, int32_t kind, proKeyObj &element, int16_t &mediaType, bool highlight);
    void ClearDropHighlight();
    // The thumbnails of the tree's element: its assets of the selected media type and its
    // main-text components, the components selected in the tree selected there too.
    [[nodiscard]] int32_t ReloadThumbnails(int32_t force);
    // The element's main-text components into the component thumbnails.
    [[nodiscard]] int32_t LoadMainTextThumbnails(const proKeyObj &element);
    // The thumbnails follow the category chosen in the tree.
    [[nodiscard]] int32_t OnTreeSelection();
    // The tree follows the thumbnails chosen.
    void OnThumbnailSelection();
    // After a deletion the category of what was deleted is the one selected.
    void SelectCategoryAfterDelete(int32_t category);
    // The controls' data reads through the module's current factory, which a login replaces
    // after the controls were made; true when it changed.
    bool UseCurrentFactory();

    ModMobileUI *m_module;
    IxImageButton *m_create = nullptr, *m_select = nullptr, *m_delete = nullptr, *m_preview = nullptr;
    IxCheckBox *m_hide = nullptr;
    IxTreeCtrl *m_tree = nullptr;
    IxSplitBar *m_split = nullptr;
    IxImageList *m_thumbnails = nullptr;
    IxListBox *m_list = nullptr;
    std::unique_ptr<MobileListBoxData> m_listData;
    std::unique_ptr<ZTObjHashTable> m_nodes;
    std::unique_ptr<MobileTreeCtrlLoader> m_loader;
    std::unique_ptr<MobileTreeCtrlData> m_treeData;
    std::unique_ptr<MultyMediaLinksImageListData> m_mediaData;
    std::unique_ptr<CompImageListData> m_compData;
    DataModelFactory *m_factory = nullptr;
    int32_t m_splitX = 0;
};
