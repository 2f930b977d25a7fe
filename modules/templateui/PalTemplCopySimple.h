// A tab of the copy-from-template dialog for one kind of named object (table formats, colours,
// table styles, cell styles): the source's items moved between an "available" and a "selected"
// list, both always in name order.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class IxButton;
class IxListBox;

// (key, name) rows sorted by name ignoring case.
class TemplCopySimpleData : public MCData2 {
public:
    static constexpr int32_t kNameColumn = 1;
    TemplCopySimpleData() : MCData2(-1) {}
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    [[nodiscard]] int32_t SetItems(const LBArray2 &items);
    // Sorted in; a key already there is left as it is.
    [[nodiscard]] int32_t AddItem(int32_t key, const ZTWString &name);
    void RemoveItems(const ZTKeyArr &keys);
    const LBArray2 &GetItems() const { return m_items; }

private:
    [[nodiscard]] int32_t ShowRows();
    LBArray2 m_items;
};

class PalTemplCopySimple : public IxPallete {
public:
    static constexpr int32_t kDialogWindowId = inid::kWindowDlgCopyFromTemplate;
    // The widgets from the kind's base: the two labels, the two lists, the four buttons.
    static constexpr int32_t kAvailableLabel = 0, kSelectedLabel = 1, kAvailable = 2, kSelected = 3, kAdd = 4,
                             kRemove = 5, kSelectAll = 6, kRemoveAll = 7;
    static constexpr int32_t kDoubleClick = 5;

    // The tab's window id, view resource, first widget id and the count texts of its lists.
    PalTemplCopySimple(int32_t windowId, int32_t resourceId, int32_t firstWidget, int32_t oneText,
                       int32_t manyText);
    ~PalTemplCopySimple() override;
    PalTemplCopySimple(const PalTemplCopySimple &) = delete;
    PalTemplCopySimple &operator=(const PalTemplCopySimple &) = delete;

    ZTWString GetClassName() override;
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;

    // All items available, none selected.
    [[nodiscard]] int32_t SetItems(const LBArray2 &items);
    // The keys of the selected list in its order.
    [[nodiscard]] int32_t GetSelectedKeys(ZTKeyArr &keys) const { return m_selected.GetAllRowKeys(keys); }
    int32_t WidgetId(int32_t offset) const { return m_firstWidget + offset; }
    TemplCopySimpleData &GetAvailableData() { return m_available; }
    TemplCopySimpleData &GetSelectedData() { return m_selected; }

private:
    [[nodiscard]] int32_t Move(IxListBox *from, TemplCopySimpleData &source, TemplCopySimpleData &target);

    int32_t m_firstWidget, m_oneText, m_manyText;
    IxListBox *m_availableList = nullptr;
    IxListBox *m_selectedList = nullptr;
    IxButton *m_buttons[4] = {};
    LBArray2 m_all;
    TemplCopySimpleData m_available;
    TemplCopySimpleData m_selected;
};
