// "Placeholders": the palette from which the layout artist puts placeholders into text, shows and
// renews placed ones and marks core text. Eleven picture buttons, the label/popup pairs of the
// filter and the placeholder tree; the enabling, layout, keys and drag data follow the rules of
// PlaceholderPaletteRules.h.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjHashTable.h"
#include "data/views/PalPlace.h"
#include "host/values/InPlugInIds.h"
#include "modules/fieldsui/PlaceHolderTree.h"
#include "modules/fieldsui/PlaceholderPaletteRules.h"

#include <cstdint>
#include <memory>

class IModContext;
class IModFieldUI;
class IxImageButton;
class IxPopup;
class IxStaticText;
class IxStorageWriter;
class IxTreeCtrl;
class IxUIDRef;
class LanguageContext;
class IModField;

class PalPlace : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalPlace;
    static constexpr int32_t kResourceId = view_pal_place::kView;
    static constexpr int32_t kParentWindowId = 4003;
    static constexpr int32_t kTitleTextId = (6 << 16) | 2624;
    // The tree's double click.
    static constexpr int32_t kDoubleClick = 4;

    // fieldUI: puts the placeholders; fields, context: the modules asked (null: the registered ones).
    PalPlace(IModuleApp &app, IModFieldUI &fieldUI, IModField *fields = nullptr, IModContext *context = nullptr);
    ~PalPlace() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalPlace"); }

    // The front document's fields in the tree for the current filter. 0 or the error.
    [[nodiscard]] int32_t BuildTree();
    // Follows the front document: its popups refilled when it changed (or with force), the tree's
    // filter applied, the enabling renewed. 0 or the first error.
    [[nodiscard]] int32_t Refresh(int32_t force);
    // The window's refresh: forced, the error shown.
    void RefreshAndUpdate();
    // The context's current element, article and image (0: none or several) and the selection.
    [[nodiscard]] int32_t SetElement(int32_t element);
    [[nodiscard]] int32_t SetArticle(int32_t article);
    [[nodiscard]] int32_t SetImage(int32_t image);
    [[nodiscard]] int32_t OnPageItemSelection(const IxUIDRef &item);
    [[nodiscard]] int32_t OnTextSelection(const IxUIDRef &story, int32_t start);
    // The variant type of the front template (messages 1042 and 1047).
    void SelectVariant(int32_t variantType);
    [[nodiscard]] int32_t SetLanguageContext(const LanguageContext &language);
    // Setters that refilter the tree; nothing happens when nothing changes.
    [[nodiscard]] int32_t SetElementAndArticleType(int32_t elementType, int32_t articleType);
    [[nodiscard]] int32_t SetArticleType(int32_t articleType);
    [[nodiscard]] int32_t SetAssetType(int32_t assetType);
    // The price-assignment pair of the Dunka edition, moving the tree by its room.
    void ShowPriceAssignment(bool on);
    // A popup's entries (pair index: variant, element type, article type, asset type, price assignment).
    const LBArray2 &GetPopupList(int32_t pair) const { return m_lists[pair < 0 || pair > 4 ? 0 : pair]; }
    const PlaceHolderTreeFilter &GetFilter() const { return m_filter; }
    int32_t GetVariantType() const { return m_document.variantType; }
    int32_t GetPriceAssignment() const { return m_priceAssignment; }
    // What the enabling looks at now.
    [[nodiscard]] placeholder_palette::EnablingInputs GatherInputs();
    // The buttons' actions; 0 or the first error (shown by the caller).
    [[nodiscard]] int32_t InsertSelected();
    // The attributes the current article has (context: those of the current element's main article).
    [[nodiscard]] int32_t InsertAllAttributes(bool context);
    [[nodiscard]] int32_t ShowSelectedPlaceholder();
    [[nodiscard]] int32_t UpdateSelectedPlaceholder();
    [[nodiscard]] int32_t ConvertToPlainText();
    // The selected entries with one page item selected; table formats with a selection entry.
    [[nodiscard]] int32_t InsertTableWithSelection();
    // The insert-all sheet of the front document for the palette's element and article type.
    [[nodiscard]] int32_t InsertAllPlaceholders();
    // The feature points of the selection's frame rebuilt through its command; then the caret at
    // the story's start and the frame's document refreshed.
    [[nodiscard]] int32_t InsertFeaturePoints();
    // The framework's drag start: non-zero with the payload written when the tree's drag may start.
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    // A drag of the tree's one selected entry.
    [[nodiscard]] bool CanStartDrag(int32_t widgetId);
    [[nodiscard]] int32_t FillDragData(int32_t widgetId, IxStorageWriter &writer);

    PlaceHolderTreeCtrlData *GetTreeController() const { return m_controller.get(); }
    PlaceHolderTreeLoader *GetTreeLoader() const { return m_loader.get(); }
    IxTreeCtrl *GetTree() const { return m_tree; }
    // The picture button of the widget id; null for another id or before the controls exist.
    IxImageButton *GetButton(int32_t widgetId) const;
    void ResetTree() {
        if (m_loader)
            m_loader->ClearAttributeCache();
    }

private:
    IModField *Fields() const;
    IModContext *Context() const;
    placeholder_palette::PutContext MakePutContext(bool database) const;
    [[nodiscard]] int32_t ApplyTreeFilter(int32_t force);
    // Hands a filled list to its popup: "<none>" first where wanted, the stored key's entry selected
    // (the key becomes the selected entry's), the popup enabled. A failed fill empties the list.
    [[nodiscard]] int32_t FinishPopup(int32_t pair, int32_t rc, bool noneEntry, int32_t &storedKey);
    [[nodiscard]] int32_t FillVariants(int32_t cluster);
    [[nodiscard]] int32_t FillElementTypes();
    [[nodiscard]] int32_t FillArticleTypes();
    [[nodiscard]] int32_t FillAssetTypes();
    // The Dunka edition's price assignments of the catalogue type, from the template documents
    // module.
    [[nodiscard]] int32_t FillPriceAssignments();
    // Selects the popup entry of the key when it is listed.
    void SelectPopupKey(int32_t pair, int32_t key);
    void OnPopupChosen(int32_t pair);
    bool IsDunka() const;

    IModFieldUI &m_fieldUI;
    IModField *m_fields;
    IModContext *m_context;
    IxImageButton *m_buttons[placeholder_palette::kButtonCount] = {};
    IxStaticText *m_labels[5] = {};
    IxPopup *m_popups[5] = {};
    IxTreeCtrl *m_tree = nullptr;
    bool m_priceAssignmentShown = false;
    placeholder_palette::PaletteDocument m_document;
    PlaceHolderTreeFilter m_filter;
    LBArray2 m_lists[5];
    int32_t m_priceAssignment = 0;
    int32_t m_language = 0;
    std::unique_ptr<ZTObjHashTable> m_nodes;
    std::unique_ptr<PlaceHolderTreeLoader> m_loader;
    std::unique_ptr<PlaceHolderTreeCtrlData> m_controller;
};

// The palette's view resource.
const char *PlaceholderPaletteViewResources();

class DataModelFactory;

// The variant types a template document offers in the variant popup, names in the language: a
// catalogue type that uses clusters offers those of the template's cluster, or only "<all>"
// (key 0) for a template without one; any other catalogue type offers all its variant types.
// Unsorted; the list is emptied first.
[[nodiscard]] int32_t ListTemplateVariantTypes(DataModelFactory &factory, int32_t catalogType, int32_t cluster,
                                               int32_t language, LBArray2 &list);
