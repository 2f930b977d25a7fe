// Sorts the rows of a list data model that sorts itself by its primary and secondary sort
// columns, each in its own direction: numbers in the columns the caller names numeric, dates in
// its date columns, else text without regard to case. Made on the caller's stack.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <memory>

class MCDataBas2;

// One row as the sort sees it: its key and copies of its two sort texts.
struct _ListBoxSortEntry {
    int32_t key = 0;
    ZTWString primary;
    ZTWString secondary;
};

// A row with its text-column cells also in lower case, folded once for the whole sort rather
// than at every comparison.
struct _ListBoxFoldedEntry {
    _ListBoxSortEntry row;
    ZTWString primaryLower;
    ZTWString secondaryLower;
};

// The order of two rows, taken once from the model when the sorter is made.
class _ListBoxSorter {
public:
    _ListBoxSorter(MCDataBas2 *model, const ZTKeyArr &numericColumns, const ZTKeyArr &dateColumns);

    // Negative, zero or positive.
    int32_t Compare(const _ListBoxSortEntry &a, const _ListBoxSortEntry &b) const;
    // The same order, text columns compared through their folded texts.
    int32_t Compare(const _ListBoxFoldedEntry &a, const _ListBoxFoldedEntry &b) const;
    // The two cell texts compared as the column's kind says.
    int32_t CompareTexts(int32_t columnId, const ZTWString &a, const ZTWString &b) const;
    // 1 when the column's cells compare as text without regard to case.
    int32_t IsTextColumn(int32_t columnId) const { return m_numeric.Find(columnId) < 0 && m_dates.Find(columnId) < 0; }

    // 0 when the column lists could not be copied: the sorter then has no comparator.
    int32_t IsComplete() const { return m_copied; }
    int32_t GetPrimaryColumn() const { return m_primary; }
    int32_t GetSecondaryColumn() const { return m_secondary; }

    // Two digit strings by the numbers they spell, of any length.
    [[nodiscard]] static int32_t CompareDigits(const ZTWString &a, const ZTWString &b);

private:
    // One column of two rows, through their folded texts when given and the column is text.
    int32_t CompareColumn(int32_t columnId, const ZTWString &a, const ZTWString *aLower, const ZTWString &b,
                          const ZTWString *bLower) const;
    template <typename Entry, typename Part>
    int32_t CompareBy(const Entry &a, const Entry &b, Part part) const;

    MCDataBas2 *m_model;
    ZTKeyArr m_numeric;
    ZTKeyArr m_dates;
    int32_t m_primary = -1;
    int32_t m_secondary = -1;
    int32_t m_primaryDescending = 0;
    int32_t m_secondaryDescending = 0;
    int32_t m_copied = 0;
};

class ListBoxSorter {
public:
    // The model is not owned.
    ListBoxSorter(MCDataBas2 *model, const ZTKeyArr &numericColumns, const ZTKeyArr &dateColumns);
    ~ListBoxSorter();
    ListBoxSorter(const ListBoxSorter &) = delete;
    ListBoxSorter &operator=(const ListBoxSorter &) = delete;

    // Every row key in sorted order; 0 or an error, on which the output stays as it was. An
    // unsorted model leaves the output untouched.
    [[nodiscard]] int32_t Sort(ZTKeyArr &keys);

private:
    MCDataBas2 *m_model;
    std::unique_ptr<_ListBoxSorter> m_comparator;
};
