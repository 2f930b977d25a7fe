// The one-column list of keyed texts behind the selection dialogs: row i shows entry i, and the
// choice is read and set as entry keys through the attached list control.
#pragma once

#include <cstdint>

#include "app/ui/KeyedTextListData.h"

class ZTKeyArr;

class SelectListBoxData : public KeyedTextListData {
public:
    // Replaces the entries and the rows (row key = entry index) and titles the column; 0 or the
    // first error.
    [[nodiscard]] int32_t SetEntries(const LBArray2 &entries, int32_t columnTitleTextId);
    void RedrawView() override;
    // The entry keys of the rows the control shows selected, in the control's order.
    void GetSelectedKeys(ZTKeyArr &keys);
    // Selects exactly the rows whose entries carry one of the keys; other keys are passed over.
    void SetSelectedKeys(const ZTKeyArr &keys);
    int32_t GetColumnTitleTextId() const { return m_columnTitleTextId; }

private:
    int32_t m_columnTitleTextId = 0;
};

// The shop selection of the automation uses the same list.
using ShopListBoxData = SelectListBoxData;
