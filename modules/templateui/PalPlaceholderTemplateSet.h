// The placeholder settings of a template's settings: the placeholder field groups as a tree,
// the chosen group's fields in a grid whose dummy contents, prefix, postfix and separator are
// edited in place per variant type, and the placeholder templates they become at OK.
#pragma once

#include "base/core/container/LBArray64.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCInplData2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalPlaceholderTemplateSet.h"
#include "datamodel/kvtData.h"
#include "datamodel/vgbData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class IxListBox;
class IxTreeCtrl;
class PlaceHolderSetTreeCtrlData;
class PlaceHolderSetTreeLoader;
class ZTObjHashTable;
class ZTUnknown;
class pvgData;

// The key text of a field id in placeholder templates: the field code's two characters (a zero
// byte left out), then, with an extension, its five base-90 digits.
ZTWString PlaceholderFieldKeyText(uint64_t fieldId);
// The text with the German umlauts and sharp s written as two letters, for sorting.
ZTWString FoldUmlauts(const ZTWString &text);
// The two 32-bit words of the field selection of a group kind; 0 and 0 for another kind.
void PlaceholderGroupMask(ZTUnknown *factory, int32_t kind, uint32_t &lower, uint32_t &upper);

class PlaceholderPvgData : public MCInplData2 {
public:
    static constexpr int32_t kNameColumn = 1;
    static constexpr int32_t kDummyColumn = 2;
    static constexpr int32_t kPrefixColumn = 3;
    static constexpr int32_t kPostfixColumn = 4;
    static constexpr int32_t kSeparatorColumn = 5;
    explicit PlaceholderPvgData(ZTUnknown *factory);

    // The columns, then every placeholder row of the template for all variant types.
    [[nodiscard]] int32_t Setup(const vgbKeyObj &docTemplate, const kvtKeyObj &variantType);
    void SetVariantType(const kvtKeyObj &variantType) { m_variantType = variantType; }
    // The fields of a group of the front document; nothing changes for the same group unless forced.
    [[nodiscard]] int32_t LoadFields(int32_t kind, int32_t elementType, int32_t articleType, int32_t force);
    // (display name, field id) rows in place of the shown ones.
    [[nodiscard]] int32_t ShowFields(const LBArray64 &fields);
    void SortRows(ZTKeyArr &rows) override;
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    [[nodiscard]] int32_t SetCellText(int32_t columnId, int32_t rowKey, const ZTWString &text) override;
    // Every row into the template's placeholder templates; a row emptied of its four values
    // deletes its template. The first error.
    [[nodiscard]] int32_t Save();
    const ZTObjArr &GetPvgRows() const { return m_pvgRows; }
    // Empties the four values of the variant type's rows, of all fields or of the shown ones.
    void ClearVariantValues(int32_t shownOnly);
    const kvtKeyObj &GetVariantType() const { return m_variantType; }

private:
    [[nodiscard]] pvgData *FindRow(const ZTWString &keyText);
    [[nodiscard]] bool TemplateOpen() const;

    ZTUnknown *m_factory;
    int32_t m_kind = 0, m_elementType = 0, m_articleType = 0;
    LBArray64 m_fields;
    ZTObjArr m_pvgRows;
    vgbKeyObj m_template;
    kvtKeyObj m_variantType;
};

class PalPlaceholderTemplateSet : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalPlaceholderTemplateSet;
    static constexpr int32_t kResourceId = view_pal_placeholder_template_set::kView;
    static constexpr int32_t kTitleTextId = 0x83001D;
    static constexpr int32_t kDialogWindowId = inid::kWindowDlgTemplateSettings;
    static constexpr int32_t kTree = view_pal_placeholder_template_set::kPanel;

    explicit PalPlaceholderTemplateSet(ZTUnknown *factory);
    ~PalPlaceholderTemplateSet() override;
    PalPlaceholderTemplateSet(const PalPlaceholderTemplateSet &) = delete;
    PalPlaceholderTemplateSet &operator=(const PalPlaceholderTemplateSet &) = delete;

    ZTWString GetClassName() override;
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    // The grid's column layout (order and widths) in the given settings section.
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;

    void SetTemplate(const vgbKeyObj &key) { m_template = key; }
    void SetVariant(const kvtKeyObj &variantType);
    // When the tab becomes current: the tree is built again.
    void OnShow();
    // For a variant type: its values emptied for all fields or the shown ones, as the user
    // chooses, then the values for all variant types shown. The values for all are never emptied.
    [[nodiscard]] int32_t ResetToAll();
    [[nodiscard]] int32_t Save();
    PlaceholderPvgData *GetGrid() const { return m_grid; }

private:
    ZTUnknown *m_factory;
    IxTreeCtrl *m_tree = nullptr;
    IxListBox *m_list = nullptr;
    ZTObjHashTable *m_nodes = nullptr;
    PlaceHolderSetTreeLoader *m_loader = nullptr;
    PlaceHolderSetTreeCtrlData *m_treeCtrlr = nullptr;
    PlaceholderPvgData *m_grid = nullptr;
    vgbKeyObj m_template;
    kvtKeyObj m_variantType;
    int32_t m_catalogType = 0;
};
