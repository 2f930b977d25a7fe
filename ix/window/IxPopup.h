// A pop-up list of (key, text) entries of which only the texts are shown; an entry ":-" is a
// separator that cannot be chosen. Event 1 after the user chose an entry.
#pragma once

#include <cstdint>

#include "ix/window/IxControl.h"

class LBArray2;
class IxPopup : public IxControl {
public:
    IxPopup(IxWindow *window, int32_t widgetId);
    ~IxPopup() override;

    IxControlImpl *GetImpl() const override { return m_impl; }
    int32_t GetControlType() const override { return kIxPopup; }
    // Copies the list; the index becomes -1 for an empty list, 0 when it lies outside.
    void SetItems(const LBArray2 &items, int32_t index);
    // Ignored on an empty list, for the current index and for an index outside the list.
    void SetSelectedIndex(int32_t index);
    // -1 for none.
    int32_t GetSelectedIndex() const;
    int32_t GetCount() const;
    // Empty list, index -1.
    void Clear();

private:
    IxControlImpl *m_impl;
};
