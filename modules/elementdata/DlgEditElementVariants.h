// The variant types a new element is made for: the usable variant types of the front
// document's catalogue type in a list of several choices, "All variants" choosing every one.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCData2.h"
#include "data/views/EditElementVariants.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <memory>

class IxButton;
class IxCheckBox;
class IxListBox;

class DlgEditElementVariantsListBoxData : public MCData2 {
public:
    static constexpr int32_t kListId = 21353;
    explicit DlgEditElementVariantsListBoxData(const LBArray2 &types);

    // The list box the selection is read from and made in.
    void SetListBox(IxListBox *box) { m_box = box; }
    // The variant types' keys as the rows, in list order.
    [[nodiscard]] int32_t Fill();
    // Selecting needs the attached list; keys not in the list are skipped.
    void SelectKeys(const ZTKeyArr &keys);
    void SelectAll();
    // 1 when every row is selected, and without a list.
    [[nodiscard]] int32_t AllSelected();
    // The keys of the selected rows in row order; none without a list.
    [[nodiscard]] int32_t GetSelectedKeys(ZTKeyArr &keys);
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;

private:
    LBArray2 m_types;
    IxListBox *m_box = nullptr;
};

class DlgEditElementVariants : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditElementVariants;
    static constexpr int32_t kResourceId = view_edit_element_variants::kView;
    // "Variants" and "All variants" (block 275, texts 1 and 2).
    static constexpr int32_t kTitleTextId = (275 << 16) | 1;
    static constexpr int32_t kAllTextId = (275 << 16) | 2;
    enum : int32_t { kList = view_edit_element_variants::kPanel, kAll = view_edit_element_variants::kAllVariants };

    explicit DlgEditElementVariants(int32_t editable);
    ~DlgEditElementVariants() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgEditElementVariants"); }

    ZTKeyArr GetChosenKeys() const { return m_chosen; }
    // "All variants" as the user sees it; 0 before the controls exist.
    int32_t IsAllChecked() const;

private:
    ZTKeyArr m_chosen;
    IxButton *m_ok = nullptr;
    IxCheckBox *m_all = nullptr;
    IxListBox *m_list = nullptr;
    int32_t m_editable;
    std::unique_ptr<DlgEditElementVariantsListBoxData> m_data;
};
