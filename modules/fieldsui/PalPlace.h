// "Placeholders": the palette from which the layout artist puts placeholders into text, shows and
// renews placed ones and marks core text. Eleven picture buttons, the label/popup pairs of the
// filter and the placeholder tree; the enabling, layout, keys and drag data follow the rules of
// PlaceholderPaletteRules.h.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/ZTObjHashTable.h"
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
class ModField;

class PalPlace : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = 709842;
    static constexpr int32_t kResourceId = 30010;
    static constexpr int32_t kParentWindowId = 4003;
    static constexpr int32_t kTitleTextId = (6 << 16) | 2624;
    // The tree's double click.
    static constexpr int32_t kDoubleClick = 4;

    // fieldUI: puts the placeholders; fields, context: the modules asked (null: the registered ones).
    PalPlace(VeskLayoutApp &app, IModFieldUI &fieldUI, ModField *fields = nullptr, IModContext *context = nullptr);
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
    [[nodiscard]] int32_t Refresh(int32_t force);
    // What the enabling looks at now.
    [[nodiscard]] placeholder_palette::EnablingInputs GatherInputs();
    // The buttons' actions; 0 or the first error (shown by the caller).
    [[nodiscard]] int32_t InsertSelected();
    [[nodiscard]] int32_t ShowSelectedPlaceholder();
    [[nodiscard]] int32_t UpdateSelectedPlaceholder();
    [[nodiscard]] int32_t ConvertToPlainText();
    // The framework's drag start: non-zero with the payload written when the tree's drag may start.
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    // A drag of the tree's one selected entry.
    [[nodiscard]] bool CanStartDrag(int32_t widgetId);
    [[nodiscard]] int32_t FillDragData(int32_t widgetId, IxStorageWriter &writer);

    PlaceHolderTreeCtrlData *GetTreeController() const { return m_controller.get(); }
    PlaceHolderTreeLoader *GetTreeLoader() const { return m_loader.get(); }
    IxTreeCtrl *GetTree() const { return m_tree; }
    void ResetTree() {
        if (m_loader)
            m_loader->ClearAttributeCache();
    }

private:
    ModField *Fields() const;
    IModContext *Context() const;
    placeholder_palette::PutContext MakePutContext(bool database) const;

    IModFieldUI &m_fieldUI;
    ModField *m_fields;
    IModContext *m_context;
    IxImageButton *m_buttons[placeholder_palette::kButtonCount] = {};
    IxStaticText *m_labels[5] = {};
    IxPopup *m_popups[5] = {};
    IxTreeCtrl *m_tree = nullptr;
    bool m_priceAssignmentShown = false;
    int32_t m_groupMemberIndex = -1;
    std::unique_ptr<ZTObjHashTable> m_nodes;
    std::unique_ptr<PlaceHolderTreeLoader> m_loader;
    std::unique_ptr<PlaceHolderTreeCtrlData> m_controller;
};

// The palette's view resource.
const char *PlaceholderPaletteViewResources();
