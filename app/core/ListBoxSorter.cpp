/*
 * Puts the row keys of a list model in the order of its primary and secondary sort columns. Sort
 * copies the cells of every row into a vector first, so the comparisons no longer ask the model,
 * then sorts the vector and hands back the keys. The comparator takes the sort columns and
 * directions when it is constructed, while Sort asks the model for the columns again; the sorter
 * must therefore be made after they are set and used before they change.
 */
#include "app/core/ListBoxSorter.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/list/MCDataBas2.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"

#include <algorithm>
#include <new>
#include <tuple>
#include <utility>
#include <vector>

namespace list_box_sorter {

// The column id at a sort position, or -1 when the position is none or the column does not sort.
int32_t SortColumnAt(MCDataBas2 &model, int32_t position) {
    if (position == -1)
        return -1;
    const int32_t id = model.GetColumnIdAt(position);
    return (model.GetColumnFlags(id) & MCDataBas2::kColumnNotSortable) ? -1 : id;
}

// Reduces a comparison to -1, 0 or 1. CompareBy negates it for a descending column, and the least
// int32_t could not be negated without overflow.
int32_t Sign(int32_t value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

} // namespace list_box_sorter

_ListBoxSorter::_ListBoxSorter(MCDataBas2 *model, const ZTKeyArr &numericColumns, const ZTKeyArr &dateColumns)
    : m_model(model) {
    // 1 only when both lists were copied; with a list cut short, a numeric or date column would be
    // sorted as text.
    m_copied = m_numeric.AssignKeys(numericColumns) == 0 && m_dates.AssignKeys(dateColumns) == 0 ? 1 : 0;
    // Without a model no column is read, and CompareBy takes every pair as equal.
    if (!m_model)
        return;
    m_primary = list_box_sorter::SortColumnAt(*m_model, m_model->GetSortColumn());
    m_primaryDescending = m_model->m_sortDescending;
    m_secondary = list_box_sorter::SortColumnAt(*m_model, m_model->GetSecondarySortColumn());
    m_secondaryDescending = m_model->m_secondarySortDescending;
}

int32_t _ListBoxSorter::CompareDigits(const ZTWString &a, const ZTWString &b) {
    // Leading zeros spell no value; then the longer number is the greater, and numbers of one
    // length compare digit by digit. No conversion, so no length overflows.
    int32_t i = 0;
    int32_t j = 0;
    while (i < a.GetLength() && a.GetAt(i) == u'0')
        ++i;
    while (j < b.GetLength() && b.GetAt(j) == u'0')
        ++j;
    // Only the digits after the zeros count: "007" has one and "12" has two, so "007" is lower.
    // "0" and "000" both have none and are equal.
    const int32_t lengthA = a.GetLength() - i;
    const int32_t lengthB = b.GetLength() - j;
    if (lengthA != lengthB)
        return lengthA < lengthB ? -1 : 1;
    // Both rests have the same length here, so the test on i bounds j too.
    for (; i < a.GetLength(); ++i, ++j) {
        const char16_t x = a.GetAt(i);
        const char16_t y = b.GetAt(j);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

int32_t _ListBoxSorter::CompareTexts(int32_t columnId, const ZTWString &a, const ZTWString &b) const {
    // Digits are compared by value only when both texts consist of them; otherwise the pair goes
    // on to the date or text rule.
    if (m_numeric.Find(columnId) >= 0 && a.IsDigits() && b.IsDigits())
        return CompareDigits(a, b);
    if (m_dates.Find(columnId) >= 0) {
        ZTDatum first;
        ZTDatum second;
        ZTDiscard(first.SetText(ZTWideToString(a, 0).GetText()), "an unreadable date compares as the invalid date");
        ZTDiscard(second.SetText(ZTWideToString(b, 0).GetText()), "an unreadable date compares as the invalid date");
        return list_box_sorter::Sign(first.Compare(second));
    }
    return list_box_sorter::Sign(a.CompareNoCase(b));
}

// Gives the same order as CompareTexts, but uses lower-case texts made beforehand. Sort folds each
// row once, while a sort compares a row many times.
int32_t _ListBoxSorter::CompareColumn(int32_t columnId, const ZTWString &a, const ZTWString *aLower, const ZTWString &b,
                                     const ZTWString *bLower) const {
    // As CompareNoCase does it: both texts in lower case, then in the user's collation.
    if (aLower && bLower && IsTextColumn(columnId))
        return list_box_sorter::Sign(aLower->Compare(bLower->GetText()));
    return CompareTexts(columnId, a, b);
}

// `part` gives an entry's (text, folded text or null) of the primary (0) or secondary (1) column.
template <typename Entry, typename Part>
int32_t _ListBoxSorter::CompareBy(const Entry &a, const Entry &b, Part part) const {
    // Without a primary column the secondary one is not looked at either, as it only decides
    // between rows that are equal in the primary.
    if (!m_model || m_primary == -1)
        return 0;
    auto [aText, aLower] = part(a, 0);
    auto [bText, bLower] = part(b, 0);
    int32_t result = CompareColumn(m_primary, *aText, aLower, *bText, bLower);
    // Each column has its own direction: in a descending primary "a" against "b" turns from -1
    // into 1, so "b" comes first.
    if (result != 0)
        return m_primaryDescending ? -result : result;
    if (m_secondary == -1)
        return 0;
    std::tie(aText, aLower) = part(a, 1);
    std::tie(bText, bLower) = part(b, 1);
    result = CompareColumn(m_secondary, *aText, aLower, *bText, bLower);
    return m_secondaryDescending ? -result : result;
}

int32_t _ListBoxSorter::Compare(const _ListBoxSortEntry &a, const _ListBoxSortEntry &b) const {
    // These entries have no folded texts; the null sends CompareColumn on to CompareTexts.
    return CompareBy(a, b, [](const _ListBoxSortEntry &e, int which) {
        return std::pair<const ZTWString *, const ZTWString *>(which == 0 ? &e.primary : &e.secondary, nullptr);
    });
}

int32_t _ListBoxSorter::Compare(const _ListBoxFoldedEntry &a, const _ListBoxFoldedEntry &b) const {
    return CompareBy(a, b, [](const _ListBoxFoldedEntry &e, int which) {
        // The folded text of a number or date column was left empty but its pointer is not null.
        // CompareColumn's own column test keeps such an empty text from being compared.
        return which == 0 ? std::pair<const ZTWString *, const ZTWString *>(&e.row.primary, &e.primaryLower)
                          : std::pair<const ZTWString *, const ZTWString *>(&e.row.secondary, &e.secondaryLower);
    });
}

ListBoxSorter::ListBoxSorter(MCDataBas2 *model, const ZTKeyArr &numericColumns, const ZTKeyArr &dateColumns)
    : m_model(model), m_comparator(new (std::nothrow) _ListBoxSorter(model, numericColumns, dateColumns)) {
    // An incomplete comparator is dropped, so Sort needs a single null test for both failures.
    if (m_comparator && !m_comparator->IsComplete())
        m_comparator.reset();
}

ListBoxSorter::~ListBoxSorter() = default;

int32_t ListBoxSorter::Sort(ZTKeyArr &keys) {
    // With no model or no sort column this counts as success, and the caller's keys keep their
    // order.
    if (!m_model || m_model->GetSortColumn() == -1)
        return 0;
    // The comparator or its column lists could not be made: the rows cannot be put in order.
    if (!m_comparator)
        return ZTErr::ALLOCERR;
    const int32_t primaryId = m_model->GetColumnIdAt(m_model->GetSortColumn());
    const int32_t secondaryPosition = m_model->GetSecondarySortColumn();
    const int32_t secondaryId = secondaryPosition == -1 ? -1 : m_model->GetColumnIdAt(secondaryPosition);
    const int32_t count = m_model->GetRowCount();

    std::vector<_ListBoxFoldedEntry> entries;
    try {
        // A negative count cast to size_t would ask for a huge block, so it reserves nothing.
        entries.reserve(count > 0 ? static_cast<size_t>(count) : 0);
        for (int32_t i = 0; i < count; ++i) {
            _ListBoxFoldedEntry entry;
            entry.row.key = m_model->GetRowKey(i);
            entry.row.primary = m_model->GetCellText(primaryId, entry.row.key);
            if (m_comparator->IsTextColumn(primaryId))
                entry.primaryLower = entry.row.primary.Lower();
            if (secondaryId != -1) {
                entry.row.secondary = m_model->GetCellText(secondaryId, entry.row.key);
                if (m_comparator->IsTextColumn(secondaryId))
                    entry.secondaryLower = entry.row.secondary.Lower();
            }
            entries.push_back(std::move(entry));
        }
    } catch (const std::bad_alloc &) {
        // The caller's keys are still untouched here.
        return ZTErr::ALLOCERR;
    }
    // A heap sort: no extra memory, and rows that compare equal keep no particular order.
    const auto less = [this](const _ListBoxFoldedEntry &a, const _ListBoxFoldedEntry &b) {
        // Strictly below 0: the heap functions need a comparison that is false for equal rows.
        return m_comparator->Compare(a, b) < 0;
    };
    // Both heap calls must use the same comparison; the second leaves the rows in ascending order
    // of it, descending columns being already turned round in CompareBy.
    std::make_heap(entries.begin(), entries.end(), less);
    std::sort_heap(entries.begin(), entries.end(), less);

    // The keys are collected apart, so a failed Add leaves the caller's array as it was.
    ZTKeyArr sorted;
    for (const _ListBoxFoldedEntry &entry : entries)
        if (const int32_t rc = sorted.Add(entry.row.key))
            return rc;
    // What the array held before is not read: it receives the keys of all the model's rows.
    return keys.AssignKeys(sorted);
}
