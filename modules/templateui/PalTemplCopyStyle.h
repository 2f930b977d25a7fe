// The style-sheet tab of the copy-from-template dialog: the source template's paragraph and
// character styles moved between an "available" and a "selected" list. Its list model and the
// style entries also serve the style cloning dialog.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalTemplCopyStyle.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class IxButton;
class IxListBox;
class ZTUnknown;
class vgbKeyObj;
class kvtKeyObj;

// One style of a template: one entry per stlkeyi.
class TemplCopyStyleInfo : public ZTObject {
public:
    // The palette's id serves as the entries' class id.
    static constexpr int32_t kClassId = inid::kWindowPalTemplCopyStyle;
    TemplCopyStyleInfo(int32_t key, const ZTWString &name, int32_t kind) : m_key(key), m_name(name), m_kind(kind) {}
    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_key; }
    ZTObject *Clone() const override;
    int32_t GetKey() const { return m_key; }
    const ZTWString &GetName() const { return m_name; }
    // 0 a paragraph style, 1 a character style.
    int32_t GetKind() const { return m_kind; }

private:
    int32_t m_key;
    ZTWString m_name;
    int32_t m_kind;
};

// Paragraph styles before character styles, each part by name ignoring case; matches the entries
// whose key is in the list.
class StyleInfoSelector : public ZTSelector2 {
public:
    explicit StyleInfoSelector(const ZTKeyArr &keys);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *entry) const override;
    int32_t GetResult() const { return m_result; }

private:
    ZTKeyArr m_keys;
    int32_t m_result;
};

class TemplCopyStyleData : public MCData2 {
public:
    static constexpr int32_t kNameColumn = 1;
    static constexpr int32_t kTypeColumn = 2;
    TemplCopyStyleData() : MCData2(-1) {}

    // Not owned; adds the two columns.
    [[nodiscard]] int32_t SetStyleTable(ZTHashTable *table);
    // The rows become the table's entries with a key in the list, in the selector's order.
    [[nodiscard]] int32_t SetRows(const ZTKeyArr &keys);
    [[nodiscard]] int32_t AddRows(const ZTKeyArr &keys);
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;

private:
    ZTHashTable *m_table = nullptr;
};

class PalTemplCopyStyle : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalTemplCopyStyle;
    static constexpr int32_t kResourceId = view_pal_templ_copy_style::kView;
    static constexpr int32_t kDialogWindowId = inid::kWindowDlgCopyFromTemplate;
    static constexpr int32_t kDoubleClick = 5;

    explicit PalTemplCopyStyle(ZTUnknown *factory);
    ~PalTemplCopyStyle() override;
    PalTemplCopyStyle(const PalTemplCopyStyle &) = delete;
    PalTemplCopyStyle &operator=(const PalTemplCopyStyle &) = delete;

    ZTWString GetClassName() override;
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;

    // Every call offers all styles of the template for the variant type (or all variants) again
    // and empties the selected list.
    [[nodiscard]] int32_t SetSourceTemplate(const vgbKeyObj &source, const kvtKeyObj &variantType);
    [[nodiscard]] int32_t MoveToSelected(const ZTKeyArr &rows);
    [[nodiscard]] int32_t MoveToAvailable(const ZTKeyArr &rows);
    [[nodiscard]] int32_t SelectAll();
    [[nodiscard]] int32_t RemoveAll();

    // The dialog reads the chosen style keys from here.
    TemplCopyStyleData &GetSelectedData() { return m_selected; }
    TemplCopyStyleData &GetAvailableData() { return m_available; }

    // The four names of the "no style" entries, never offered.
    static bool IsNoStyleName(const ZTWString &name);

private:
    [[nodiscard]] int32_t Move(IxListBox *from, TemplCopyStyleData &source, IxListBox *to, TemplCopyStyleData &target,
                               const ZTKeyArr &rows);
    [[nodiscard]] int32_t AllKeys(ZTKeyArr &keys);

    ZTUnknown *m_factory;
    IxListBox *m_availableList = nullptr;
    IxListBox *m_selectedList = nullptr;
    IxButton *m_buttons[4] = {};
    ZTHashTable m_styles;
    TemplCopyStyleData m_available;
    TemplCopyStyleData m_selected;
};
