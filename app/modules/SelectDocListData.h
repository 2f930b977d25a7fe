// The list model of the selected-documents list: one row per chosen document with the eleven
// columns below, under the list name "PrintList" (the INI keeps its layout under that name). No
// cell is editable; the page and folio columns sort as numbers.
#pragma once

#include "base/core/list/MCInplData2.h"

#include <cstdint>

class SelectDocListData : public MCInplData2 {
public:
    // The column ids, in the order they are defined.
    static constexpr int32_t kWpFrom = 1;
    static constexpr int32_t kWpTo = 2;
    static constexpr int32_t kFolioFirst = 4;
    static constexpr int32_t kFolioLast = 5;
    static constexpr int32_t kProjectType = 10;
    static constexpr int32_t kSection = 13;
    static constexpr int32_t kProject = 11;
    static constexpr int32_t kProjectVariant = 12;
    static constexpr int32_t kCampaign = 15;
    static constexpr int32_t kLayoutVariant = 14;
    static constexpr int32_t kWorkingPlan = 7;
    static constexpr int32_t kColumnCount = 11;

    SelectDocListData();
    ~SelectDocListData() override = default;

    // The eleven columns, then the list name; 0 or the first error.
    [[nodiscard]] int32_t DefineColumns();
    const char *GetListName() const { return "PrintList"; }

    // By the user's sort column, then the secondary one, the page and folio columns as numbers
    // ("9" before "10"); no sort column keeps the order the rows were added in.
    void SortRows(ZTKeyArr &rows) override;
    static bool IsNumberColumn(int32_t columnId);
};
