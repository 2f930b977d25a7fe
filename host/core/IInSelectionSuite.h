// The plug-in's selection suite (0xAD009): what the current selection holds, as Ix handles.
#pragma once

#include <cstdint>

#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/IPMUnknown.h"

class IInSelectionSuite : public IPMUnknown {
public:
    enum : PMIID { kDefaultIID = 0xAD009 };

    // 1 when the selection holds page items the plug-in can work on.
    virtual int16_t HasSelection() = 0;
    virtual int16_t IsTextSelection() = 0;
    virtual int16_t IsTableSelection() = 0;
    // Appends the selected page items.
    virtual void GetSelectedItems(IxUIDRefList &items) = 0;
    // 1 when a text selection was found.
    virtual int16_t GetTextSelection(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end,
                                     int32_t &length) = 0;
    virtual void GetSelectedTables(IxUIDRefList &tables) = 0;
    // The selected cells as first column, first row, last column, last row; -1 without a table.
    virtual void GetTableCellRange(IxUIDRef &table, int32_t &a, int32_t &b, int32_t &c, int32_t &d) = 0;
    virtual ~IInSelectionSuite() = default;
};
