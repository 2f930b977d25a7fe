// The selection suite on the selection: each call goes to the concrete suites of the current
// selection, from the last listed to the first.
#pragma once

#include "host/core/InSelectionSuite.h"

class InSelectionSuiteASB : public InSelectionSuite {
public:
    using InSelectionSuite::InSelectionSuite;
    ~InSelectionSuiteASB() override;

    int16_t HasSelection() override;
    int16_t IsTextSelection() override;
    int16_t IsTableSelection() override;
    void GetSelectedItems(IxUIDRefList &items) override;
    int16_t GetTextSelection(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length) override;
    void GetSelectedTables(IxUIDRefList &tables) override;
    void GetTableCellRange(IxUIDRef &table, int32_t &a, int32_t &b, int32_t &c, int32_t &d) override;
};
