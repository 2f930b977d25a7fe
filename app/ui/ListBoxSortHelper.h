// Sorts the row keys of a list model by the texts of its sort column and then of its secondary
// sort column, each in its own direction: numeric columns compare as integers when both texts
// are all digits, date columns ("%d.%m.%Y") as dates when both texts read as dates, and every
// other pair of texts ignoring case. Rows that compare equal keep their order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

class MCDataBas2;
class ZTKeyArr;

class ListBoxSortHelper {
public:
    ListBoxSortHelper(MCDataBas2 &model, std::initializer_list<int32_t> numericColumns,
                      std::initializer_list<int32_t> dateColumns);

    // Without a sort column the keys stay as they are. 0, or 0x70019 when out of memory (the
    // keys are unchanged then).
    [[nodiscard]] int32_t Sort(ZTKeyArr &keys) const;

    // <0, 0, >0 for the two texts of the column, ascending.
    int32_t CompareCells(int32_t columnId, int32_t rowA, int32_t rowB) const;

private:
    bool IsNumeric(int32_t columnId) const;
    bool IsDate(int32_t columnId) const;

    MCDataBas2 &m_model;
    std::vector<int32_t> m_numeric;
    std::vector<int32_t> m_dates;
};
