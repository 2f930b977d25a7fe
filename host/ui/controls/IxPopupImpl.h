// The host side of a pop-up list: its entries on the widget's string list (0x637) and the chosen
// one on its selection (0x636). An entry ":-" is a separator, shown as a line.
#pragma once

#include "base/core/container/LBArray2.h"
#include "host/ui/controls/IxControlImpl.h"

class IxPopup;

class IxPopupImpl : public IxControlImpl {
public:
    explicit IxPopupImpl(IxPopup *control) : m_control(control) {}

    int32_t Attach() override;
    void Init() override;
    int32_t HandleChange(const IxDispatchParam &param) override;
    IxControl *GetControl() const override;

    void SetItems(const LBArray2 &items, int32_t index);
    void SetSelectedIndex(int32_t index);
    int32_t GetSelectedIndex() const { return m_selected; }
    int32_t GetCount() const { return m_items.GetCount(); }
    void Clear();
    const LBArray2 &GetItems() const { return m_items; }

private:
    void PushList();
    bool IsSeparator(int32_t index) const;

    IxPopup *m_control;
    LBArray2 m_items;
    int32_t m_selected = -1;
};
