// "Elements and components": the front document's elements as a tree beside a detail list of
// the elements, or of the articles, prices or attributes of what the tree selects. The palette
// publishes what the user selects to the context module and follows the selections made
// elsewhere; the models it runs without stay null.
#pragma once

#include "app/contracts/IPalElementList.h"
#include "app/core/PalElementListSeam.h"
#include "app/ui/PalBasePalette.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/PalElementList.h"
#include "datamodel/proData.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "modules/elementlists/PalElementListSettings.h"

#include <cstdint>
#include <memory>

namespace pal_element_list_components {
struct Preamble;
}

class ArticleListBoxData;
class DataModelFactory;
class Document;
class IxUIDRef;
class CompImageListData;
class CompListBoxData;
class AttributeListBoxData;
class ElementListBoxData;
class ElementTreeCtrlData;
class GenericPropertyListBoxData;
class IxControl;
class IxStorageReader;
class ZTRealPoint;
class ZTKeyArr;
class IxImageList;
class IxListBox;
class IxTreeCtrl;
class MCDataBas2;
class PriceListBoxData;
class IModuleApp;
class IModCompUI;

class PalElementList : public PalBasePalette, public IPalElementList {
public:
    static constexpr int32_t kResourceId = view_pal_element_list::kView;
    static constexpr int32_t kParentWindowId = 4001;
    static constexpr int32_t kTitleText = 0xD10001;
    static constexpr int32_t kConfigId = 1;
    static constexpr int32_t kControlCount = 57;

    static constexpr int32_t kTree = view_pal_element_list::kPanel;
    // The component buttons that hand the selection to the components UI module.
    // "Elements are synchronized when saving documents."
    static constexpr int32_t kSyncNoticeText = (6 << 16) | 1927;
    // "Are you sure you want to delete the article attribute? "
    static constexpr int32_t kDeleteAttributeQuestion = (6 << 16) | 745;
    // The core-text button's icons: plain, and with the selection marked as core text.
    static constexpr int32_t kCoreTextIcon = 23390;
    static constexpr int32_t kCoreTextMarkedIcon = 23395;
    // The cursor of a drop the palette takes.
    static constexpr int32_t kDropCursor = 370;
    // Drag payloads of the component views: one component, one copy text placed as text, several.
    static constexpr int32_t kDragComponent = 3;
    static constexpr int32_t kDragCopyText = 4;
    static constexpr int32_t kDragComponents = 2;
    // Drag payloads of the tree (one element layout) and of the detail list (a cell's placeholder).
    static constexpr int32_t kDragLayout = 17;
    static constexpr int32_t kDragPlaceholder = 8;
    // The element browser's payload: one element, which the target element is linked to.
    static constexpr int32_t kDragElement = 23;
    // Control event kinds.
    static constexpr int32_t kSelectionChanged = 1;
    static constexpr int32_t kTreeDoubleClick = 4;
    static constexpr int32_t kListDoubleClick = 5;
    static constexpr int32_t kColumnMoved = 6;
    static constexpr int32_t kSortChanged = 7;
    static constexpr int32_t kRowsMoved = 8;
    static constexpr int32_t kThumbnailDoubleClick = 2;

    explicit PalElementList(IModuleApp &app);
    ~PalElementList() override;
    PalElementList(const PalElementList &) = delete;
    PalElementList &operator=(const PalElementList &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    // The host shows the panel: a full reload for the front document.
    void OnShow();
    void OnActivate() override;
    ZTWString GetClassName() override { return ZTWString(u"PalElementListNew"); }
    // The section "PalElementListNew": the show flags of the component views, the splitter
    // positions (kept for the layout), the lists' column layouts and the tree's node columns that
    // follow from them.
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    const PalElementListLayout &GetStoredLayout() const { return m_stored; }
    // The stored splitter positions and shown views applied to the controls; a palette lower
    // than its shown views need is made high enough.
    void ApplyStoredLayout();
    // Components from the component list or the thumbnails into a database document the user may
    // lay components out in: one as its key, several as their keys.
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    [[nodiscard]] int32_t WriteLayoutDrag(IxStorageWriter &data);
    [[nodiscard]] int32_t WritePlaceholderDrag(IxStorageWriter &data);

    // Components dropped onto an element of the tree or of the element list go to that element:
    // moved, or copied with Control held.
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    void DragLeave(IxStorageReader &data) override;

    void RefreshPalette(int32_t reload, int32_t components) override;
    void RefreshForDocument(const dvfKeyObj &documentVariant, const kavKeyObj &projectVariant, int32_t reload,
                            int32_t components) override;
    void ShowSingleElement(const proKeyObj &element) override;
    void ShowElementWithSubElements(const proKeyObj &element, const ZTObjArr &elements) override;
    void SelectElements(const ZTObjArr &elements, int32_t force) override;
    void SelectComponents(const ZTObjArr &components, int32_t force) override;
    void GetCurrentComponentData(komData &row) const override;
    // The layout (PalElementListLayout.cpp). A resize only records the size and a copy of the
    // palette's entry; the next idle lays the controls out once, at the last recorded size.
    void ApplyPendingLayout() override;
    void SetShowScripts(int32_t show) override;
    void SetContentLanguage(const LanguageContext &context) override;
    // The thumbnails' cell width and height.
    void SetThumbnailSize(int16_t size) override;
    void UpdateLinkedOfferColumn() override;

    // The element whose components the component views list: the one key when exactly one is
    // given, else none. changed (when given) says whether it differs from the last one.
    void SetComponentElement(const ZTObjArr &elements, int32_t *changed, int32_t force);
    // "Put into doc.": the selected components not yet in the document's project variant, each
    // placed as a frame by the components UI module (copy texts without a link wait for a text
    // selection). 0; an error is shown.
    [[nodiscard]] int32_t PlaceSelectedComponents();
    // The chosen components of the document's elements in the variant's layer order.
    [[nodiscard]] static int32_t SelectComponentKeysByLayer(DataModelFactory *factory, const Document &document,
                                                            const ZTObjArr &components, bool framesForLinked,
                                                            ZTObjArr &stacked);
    // The host asks for the size limits before it constrains a new panel size.
    void GetSizeLimits() override { UpdateSizeLimits(); }
    void UpdateSizeLimits();
    // The palette's entry reaches the palette at each resize.
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override {
        LayoutControls(width, height, config);
    }
    void LayoutControls(int32_t width, int32_t height, const IxPaletteConfig &config);
    // The splitters' new frames move the controls beside them.
    void OnTreeSplitterMoved(int32_t x, int32_t y, int32_t w, int32_t h);
    void OnPropertySplitterMoved(int32_t x, int32_t y, int32_t w, int32_t h);
    void OnComponentSplitterMoved(int32_t x, int32_t y, int32_t w, int32_t h);
    void OnThumbnailSplitterMoved(int32_t x, int32_t y, int32_t w, int32_t h);
    void UpdateVerticalSplitterRanges();
    void UpdateHorizontalSplitterRanges();
    // The show/hide buttons: the property list takes or gives back room at the right, a component
    // view grows or shrinks the palette.
    void TogglePropertyList();
    void ToggleComponentList();
    void ToggleComponentThumbnails();
    // The component bar laid out from top and shown, or hidden.
    void ShowComponentButtons(int32_t show, int32_t top);
    // 1 each for the image-size and the sync button while the components module asks for them.
    void ConfiguredBarButtons(int32_t &diameter, int32_t &sync) const;
    void ShowConfiguredBarButtons();
    // Whether the palette set grants the button (its action and its features); true without entry.
    bool IsGranted(int32_t widgetId);
    int32_t GetPendingWidth() const { return m_pendingWidth; }
    int32_t GetPendingHeight() const { return m_pendingHeight; }
    int32_t IsCompListShown() const { return m_showCompList; }
    int32_t IsCompThumbsShown() const { return m_showCompThumbs; }

    // The component buttons (PalElementListComponents.cpp): each hands the selection or the
    // listed element to the components UI module and shows its errors itself; 0.
    [[nodiscard]] int32_t NewComponent();
    [[nodiscard]] int32_t EditComponent();
    [[nodiscard]] int32_t DuplicateComponents();
    [[nodiscard]] int32_t SwitchGlobalLocal();
    [[nodiscard]] int32_t DeleteComponents();
    [[nodiscard]] int32_t AdaptComponentVariants();
    [[nodiscard]] int32_t RemoveSelectedFromDocument();
    [[nodiscard]] int32_t SelectComponentsInDocument();
    // "Get predecessor info": with Alt held first the copy history of the one selected component,
    // then the copy origins of the front document's components read into them; the list refreshes.
    [[nodiscard]] int32_t GetPredecessorInfo();
    // "Preview": each of the first ten selected components in the preview palette that shows it
    // already, else in the next one in turn.
    [[nodiscard]] int32_t PreviewComponents();
    // "Spellchecking": the spell-check palette shown, and the first selected component's text
    // checked in it.
    [[nodiscard]] int32_t SpellcheckComponent();
    // "Change translation status": the selected components (with Alt: the document's
    // variant-specific ones of the chosen categories) given the status chosen, in all the
    // document's project variants when it is in its catalogue's own variant; the module's code.
    [[nodiscard]] int32_t ChangeTranslationStatus();
    // "Reset asset resize flag": the flag cleared on each selected component that has it (the
    // document's save writes them); the palette refreshed; 0.
    [[nodiscard]] int32_t ResetImageResizeFlags();
    // "Update from original": the selected children brought up to date from their mothers
    // through the mother/child dialog; the list refreshes. Its result is not shown.
    [[nodiscard]] int32_t UpdateFromOriginal();
    // "Clone from master": the selected components follow their master variant's copies and
    // their placement in the front document; the list refreshes. Its result is not shown.
    [[nodiscard]] int32_t CloneFromMaster();
    // "Edit component in temporary document": the one selected component of the listed element
    // opened by the temporary documents' module (nothing without it).
    [[nodiscard]] int32_t EditComponentInTempDoc();
    // "New from doc.": the page items selected in the front document read into a new component
    // of the listed element.
    [[nodiscard]] int32_t NewComponentFromDocument();
    // "Adjust dimensions of image frame automatically": the selected asset components' frames
    // sized from the article; the palette refreshed.
    [[nodiscard]] int32_t SetImageSizeAuto();
    // "Synchronize components by category": the one selected global component synchronised
    // with the elements the user chooses; errors are shown.
    [[nodiscard]] int32_t SyncComponentsByCategory();
    // The element buttons over the tree: the placed components of the selected elements taken
    // out of the document after one question, or selected there. The first error.
    [[nodiscard]] int32_t UnplaceElementComponents();
    // The editing buttons over the tree (PalElementListElements.cpp), handing the front document
    // to the element data module; without the document, the variant file, the module or the
    // right nothing opens (0). "Edit" takes the one selected element, else article, price or
    // attribute; the editor's code, which the control event shows.
    [[nodiscard]] int32_t NewElement();
    [[nodiscard]] int32_t EditSelected();
    [[nodiscard]] int32_t EditElement(const ZTObjArr &elements);
    [[nodiscard]] int32_t EditArticle(const ZTObjArr &articles);
    [[nodiscard]] int32_t EditPrice(const ZTObjArr &prices);
    [[nodiscard]] int32_t EditAttribute(const ZTObjArr &attributes);
    // "Delete element" with attribute nodes selected: after the user's Yes, the attributes
    // removed from the first one's article by the element data module; its code.
    [[nodiscard]] int32_t DeleteSelected();
    [[nodiscard]] int32_t DeleteAttributes(const ZTObjArr &attributes);
    // "Delete element" with element nodes selected: after the delete dialog, the elements deleted
    // by the element data module, the element above the first deleted one made current and the
    // others stored again (which renumbers them). Permanent deletion is offered only where the
    // rights allow it. The first error.
    [[nodiscard]] int32_t DeleteElements(const ZTObjArr &elements);
    // The first and second name column of the tree's element nodes, for the element dialog.
    ZTKeyArr ElementColumnPair() const;
    // The tree's elements that are still loaded stored again through the element data module,
    // which renumbers their positions; its code.
    [[nodiscard]] int32_t StoreTreeElements(const IxUIDRef &front, const ZTObjArr &elements);
    // "Activate deleted elements...": the element data module's activation dialog; after it
    // succeeded the tree's elements stored again. Its code.
    [[nodiscard]] int32_t ActivateDeletedElements();
    // "Set element as root element": the one selected element's root status chosen through the
    // element data module, only in the edition that has root elements; else 0.
    [[nodiscard]] int32_t SetRootElement();
    // "Split element variants" (the selected elements) and "Merge element variants" (exactly one)
    // through the element data module; its code.
    [[nodiscard]] int32_t SplitElementVariants();
    [[nodiscard]] int32_t MergeElementVariants();
    // "Put components into doc.": each selected element placed through the components module's
    // element placement, in selection order. The first error.
    [[nodiscard]] int32_t PlaceElementComponents();
    // The same button with element-layout nodes selected: after the user's Yes (asked only with the
    // right to apply element layouts), each element of the selection laid out by each selected
    // layout through the components module. The first error.
    [[nodiscard]] int32_t ApplyElementLayouts();
    // The front database document and the element nodes selected in the tree; false when either is missing.
    [[nodiscard]] bool FrontElementSelection(IxUIDRef &front, DataModelFactory *&factory, Document *&document,
                                             ZTObjArr &elements);
    [[nodiscard]] int32_t SelectElementComponents();
    // The runs (PalElementListRuns.cpp). "Auto populate pages": the sequenced elements from the
    // selected one on taken off the pages and laid out again by their layouts after those
    // before it; the first error (shown).
    [[nodiscard]] int32_t AutoPopulatePages();
    // The elements with a layout and a number, in number order, before the selected one and from
    // it on (every one with an element of the whole-sequence type selected).
    [[nodiscard]] int32_t CollectPopulationOrder(ZTKeyArr &before, ZTKeyArr &from);
    // What an earlier population made of these elements taken back: the components saved, the
    // copies it made deleted, every component taken off the pages. The first error of the saves.
    [[nodiscard]] int32_t ResetPopulatedElements(const ZTKeyArr &from);
    // The element actions (PalElementListActions.cpp) on the elements selected in the tree.
    // "Toggle layout ready state": all take the inverse of the first one's state; the manager's
    // error, the palette refreshed in any case.
    [[nodiscard]] int32_t ToggleLayoutReady();
    // "Reset 'layout saved' status": the flag cleared on each element that has it; the document's
    // save writes the changed elements.
    [[nodiscard]] int32_t ResetLayoutSaved();
    // The server's split suggestions for the front database document marked in the element list.
    [[nodiscard]] int32_t SuggestElementSplits();
    // The first selected element's similar elements searched by the element module.
    [[nodiscard]] int32_t ShowSimilarElements();
    // "Sync elements with the same article": the front database document's switch turned over,
    // with the notice on the first press.
    [[nodiscard]] int32_t ToggleSyncIfSameArticle();
    // "Info palette": the selected elements, else articles, in their information palette, shown.
    [[nodiscard]] int32_t ShowInfoPalette();
    // "Reset change log ...": the change-notification module takes note of the selected
    // elements; its code.
    [[nodiscard]] int32_t ResetChangeLog();
    // "Show all elements of the current project": the element browser shown with them; its code.
    [[nodiscard]] int32_t ShowAllProjectElements();
    // "Show web preview floater": the element module's web-template list shown; 0.
    [[nodiscard]] int32_t ShowWebPreview();
    // "Show assigned assets on light table": the images assigned to the selected elements and
    // their articles, then those sharing a tag with the articles, each once, replace what the
    // light table lists (nothing after a failed read). The light table's code; without the
    // pictures user-interface module the read's.
    [[nodiscard]] int32_t ShowAssetsOnLightTable();
    // "Show on light table": the images the selected components use, each once; nothing is shown
    // after a failed read. The read's or the light table's code.
    [[nodiscard]] int32_t ShowComponentsOnLightTable();
    bool SelectedTreeElements(ZTObjArr &elements) const;
    // The crop dialog and the clone dialog of the components UI module; their errors are shown; 0.
    [[nodiscard]] int32_t CropComponentImages();
    [[nodiscard]] int32_t CloneComponents();
    // The population buttons where the central configuration switches the feature on.
    void UpdateRunButtons();
    // "New from doc." while the host's selected page items are not all of one component (never
    // of a copy-text box; in the Dunka edition of no component and no frame with a graphic).
    int32_t MayReadSelectionAsComponent() const;
    // The image-frame sizing while an article diameter field is configured, for one placed asset
    // component and, with the context module, one current article.
    int32_t MaySizeImageFrame(const ZTObjArr &components) const;
    // 1 when cropping is on and the selected components show one image in one way.
    int32_t MayCropSelection(const ZTObjArr &components) const;
    void ReloadComponents();

    ElementTreeCtrlData *GetTreeData() const { return m_treeData; }
    ElementListBoxData *GetElementListData() const { return m_elementListData; }
    ArticleListBoxData *GetArticleListData() const { return m_articleListData; }
    CompListBoxData *GetCompListData() const { return m_compListData; }
    CompImageListData *GetCompThumbData() const { return m_compThumbData; }
    GenericPropertyListBoxData *GetPropertyListData() const { return m_propertyListData; }
    // The model the detail list shows; null without the list.
    MCDataBas2 *GetShownDetailModel() const;
    IxControl *GetControl(int32_t widgetId) const;
    const proKeyObj &GetComponentElement() const { return m_componentElement; }
    const ZTObjArr &GetCurrentComponents() const { return m_currentComponents; }
    int32_t GetThumbnailSize() const { return m_thumbnailSize; }
    int32_t GetButtonUpdates() const { return m_buttonUpdates; }
    int32_t GetComponentButtonUpdates() const { return m_componentButtonUpdates; }

private:
    IModuleApp &App() const { return m_appImpl; }
    // A component view's own part of its toggle.
    void HideComponentView(int32_t W, int32_t H, IxControl *view, int32_t &shown, int32_t &lastHeight, IxControl *other,
                           int32_t otherShown);
    [[nodiscard]] int32_t OpenComponentArea(int32_t H, int32_t &h, int32_t &newHeight);
    void ShowComponentView(int32_t W, IxControl *view, int32_t &shown, int32_t y0, int32_t h, int32_t newHeight);
    void ShowDetailModel(MCDataBas2 *model);
    // The property list shows the single element or price; the article and attribute lists
    // take its room.
    void ShowPropertyList(int32_t show);
    // The property model shows the one element or price of the keys, or nothing for another
    // count; wanted asks only that the user has not switched the list off, else the list
    // must be visible.
    void UpdatePropertyList(const ZTObjArr &keys, int32_t wanted, int32_t force);
    // A splitter's event with its frame handed to its handler.
    void SplitterMoved(int32_t widgetId);
    void TreeSelectionChanged();
    // The tree's selection handed to the context module and the detail list.
    void PublishTreeSelection();
    void DetailSelectionChanged();
    // The tree names and sorts its nodes like the lists; after a sort the list's selection again.
    void FollowListColumns(int32_t sortChanged);
    // The article list's chosen rows as the tree's article nodes, with their articles and elements.
    void SelectedArticleNodes(ZTObjArr &nodes, ZTObjArr &articles, ZTObjArr &elements);
    // Rows moved in the element list: the tree reads its nodes again and keeps its elements.
    void FollowMovedRows();
    // The selected nodes of the class with, from their paths, the elements and the article
    // assignments above them (each once, in tree order).
    bool SelectedNodes(int32_t classId, ZTObjArr &nodes, ZTObjArr &elements, ZTObjArr &articles);
    // The detail list follows the tree's selection, then the component views and the buttons
    // follow; properties 0 leaves the property list as it is.
    void FollowTreeSelection(int32_t components, int32_t properties = 1);
    void UpdateButtons();
    // The element buttons follow the front document, the tree's selection, the rights and the
    // central switches (PalElementListButtons.cpp); then the component buttons.
    void UpdateControls() override;
    void UpdateElementButtons();
    // The front document and its variant file from the document slug.
    bool FrontVariantFile(IxUIDRef &front, dvfKeyObj &file) const;
    // Whether some component of the elements is placed in the document's project variant, and
    // whether some is not. 0 or the manager's error.
    [[nodiscard]] int32_t ReadPlacingStates(Document &document, const ZTObjArr &elements, int32_t &someUnplaced,
                                            int32_t &somePlaced);
    // The component buttons follow the component views' selection (after the element buttons).
    void UpdateComponentButtons();
    // The text tool is on and one object without path text is selected that is no component's
    // frame or a copy-text box's: copy texts can go into its text.
    int32_t IsTextInsertionTarget() const;
    // 1 when the text tool's selection starts or ends strictly inside a placeholder.
    static int32_t IsTextSelectionOnPlaceholder();
    void ComponentSelectionChanged(int32_t fromThumbnails);
    // The selected components of the shown views, the list's first.
    void ReadSelectedComponents(ZTObjArr &components);
    // The selected components and what a component button needs; false without either.
    bool TakeSelectedComponents(ZTObjArr &selected, pal_element_list_components::Preamble &p);
    // The components module's operation on the selected components of the front document; its
    // error shown.
    using ComponentsOperation = int32_t (IModCompUI::*)(const IxUIDRef &, Document &, const ZTObjArr &);
    [[nodiscard]] int32_t OnSelectedComponents(ComponentsOperation operation);
    // The element under the point: an element node of the tree or an element row of the detail
    // list, marked as the drop place; an empty key elsewhere.
    proKeyObj FindDropTarget(const ZTRealPoint &point);
    // Whether the dragged components may go to the element (rights are the module's).
    [[nodiscard]] int32_t MayDropOnto(const proKeyObj &target, IxStorageReader &data, ZTObjArr &components);
    // Whether the target element may be linked to the one dropped element: not to itself, not
    // from a derived element, and not when it links to it without category already.
    [[nodiscard]] int32_t MayLinkOnto(const proKeyObj &target, IxStorageReader &data, proKeyObj &dropped);
    void DropElement(const proKeyObj &target, IxStorageReader &data);

    IModuleApp &m_appImpl;
    IxControl *m_controls[kControlCount] = {};
    IxTreeCtrl *m_tree = nullptr;
    IxListBox *m_detailList = nullptr;
    IxListBox *m_compList = nullptr;
    IxImageList *m_thumbnails = nullptr;
    int32_t m_ready = 0;

    ElementTreeCtrlData *m_treeData = nullptr;
    ElementListBoxData *m_elementListData = nullptr;
    ArticleListBoxData *m_articleListData = nullptr;
    PriceListBoxData *m_priceListData = nullptr;
    AttributeListBoxData *m_attributeListData = nullptr;
    GenericPropertyListBoxData *m_propertyListData = nullptr;
    // Without the components UI module the palette has no component views' models.
    CompListBoxData *m_compListData = nullptr;
    CompImageListData *m_compThumbData = nullptr;

    int32_t m_showCompList = 1;
    int32_t m_showCompThumbs = 1;
    int32_t m_showPropertyList = 1;
    int32_t m_thumbnailSize = 100;
    int32_t m_buttonUpdates = 0;
    int32_t m_componentButtonUpdates = 0;
    int32_t m_syncNoticeShown = 0;
    PalElementListLayout m_stored;
    int32_t m_lastCompListHeight = 0;
    int32_t m_lastCompThumbHeight = 0;
    int32_t m_pendingWidth = 0;
    int32_t m_pendingHeight = 0;
    std::unique_ptr<IxPaletteConfig> m_pendingConfig;
    IxPaletteSetConfig m_paletteSetCopy;
    proKeyObj m_componentElement;
    ZTObjArr m_currentComponents;
};

// The palette of the application, made for the palette set; null without memory.
IxPallete *MakePalElementList(IModuleApp &app);
// The contract of a made palette; null for another palette.
IPalElementList *AsPalElementList(IxPallete *palette);
// The makers of the start-up table.
PalElementListMakers ElementListPaletteMakers();
// A list model of given elements behind its contract; null without memory.
IElementListModel *MakeElementListModel(IModuleApp &app);
