// The list control a list data model informs: it reads and sets the selection in model rows and
// hears that rows were removed, added, changed or reloaded. The host list box implements it.
#pragma once

#include <cstdint>

class ZTKeyArr;

class MCListBas2 {
public:
    MCListBas2() = default;
    virtual ~MCListBas2() = default;
    MCListBas2(const MCListBas2 &) = delete;
    MCListBas2 &operator=(const MCListBas2 &) = delete;

    virtual int32_t GetSelectedCount() = 0;
    virtual int32_t GetSelection(ZTKeyArr &indexes) = 0;
    // -1 none, -2 more than one.
    virtual int32_t GetSingleSelection() = 0;
    virtual int32_t SetSelection(const ZTKeyArr &indexes) = 0;
    // Selects only this row and scrolls to it; -1 clears the selection.
    virtual void SelectRow(int32_t index) = 0;
    virtual void RowsRemoved(const ZTKeyArr &) {}
    virtual void RowRemoved(int32_t) {}
    virtual void RowAdded(int32_t) {}
    virtual void RowChanged(int32_t) {}
    virtual void RowsReordered() {}
    // Clears the selection, takes the new row count and redraws.
    virtual void Reload() = 0;
    // Takes the row count and redraws, keeping the selection.
    virtual void Redraw() = 0;
};
