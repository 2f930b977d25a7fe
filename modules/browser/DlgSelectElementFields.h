// The element fields to clear when an element is copied: the user picks them from the list; the
// fields the central configuration always clears stay picked.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCVarData2.h"
#include "data/views/SelectElementFields.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxListBox;

class DlgSelectElementFields : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSelectElementFields;
    static constexpr int32_t kResourceId = view_select_element_fields::kView;
    static constexpr int32_t kTitleText = (278 << 16) | 23;
    static constexpr int32_t kColumn = 1;

    // fields: key = field id, text = caption. chosen and fixed: field ids.
    DlgSelectElementFields(const LBArray2 &fields, const ZTKeyArr &chosen, const ZTKeyArr &fixed);
    ~DlgSelectElementFields() override;

    // The chosen ids: in the field list's order after the first change of the selection, before
    // it the choice given followed by the fixed ids it lacked.
    [[nodiscard]] int32_t GetChosenFields(ZTKeyArr &out) const { return out.CopyFrom(m_chosen); }
    // A copy that failed leaves the lists empty; the dialog then reports it when it opens.
    int32_t GetCopyError() const { return m_copyError; }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;

private:
    [[nodiscard]] int32_t Fill();
    void TakeSelection();

    IxListBox *m_list = nullptr;
    MCVarData2 m_model{"SelectElementFields", -1, nullptr};
    LBArray2 m_fields;
    ZTKeyArr m_chosen;
    ZTKeyArr m_fixed;
    int32_t m_copyError = 0;
};
