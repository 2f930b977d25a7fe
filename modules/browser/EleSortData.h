// The list of the position numbering dialog: the elements of the front document grouped by page
// range, one group shown at a time in position order. Rows are moved by the user and the new
// position numbers are computed with the numbering rules of the central configuration; after
// the dialog the groups hold the new order of every page range.
#pragma once

#include "base/core/container/ZTDynArr.h"
#include "base/core/container/ZTDynArr2.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class Document;
class Element;
class IxPrimitive;
class IxPrimitiveOval;
class IxPrimitiveRect;
class IxPrimitiveRender;
class ZTObjArr;
class ZTUnknown;

// One row of the list: the element (not owned) with its old and new number.
class EleSortInfo : public ZTHashObj {
public:
    explicit EleSortInfo(Element &element);

    int32_t Hash() const override;
    // 2 for a page element, else the element's numbering class.
    int32_t GetNumberingClass() const;
    ZTWString GetName() const;
    // Free field index 0 to 9 in display form.
    ZTWString GetFieldText(int32_t index) const;
    // "first" or "first - last".
    ZTWString GetPageText() const;
    // 1 when the element exists in every one of the document's variants.
    void SetVariantCoverage(const ZTObjArr &documentVariants, const ZTObjArr &elementVariants);

    Element &m_element;
    ZTWString m_oldNumber;
    ZTWString m_newNumber;
    int32_t m_inAllVariants = 0;
};

// The element keys of each page range in position order. Assigning an item copies its keys; a
// copy that runs out of memory leaves the item empty.
class EleSortArr : public ZTDynArr2 {
public:
    EleSortArr() = default;
    ~EleSortArr() override;

    void *NewItems(int32_t n) override;
    void DeleteItems(void *block) override;
    void *ItemAt(int32_t i) const override;
    void AssignItem(void *dst, const void *src) override;
    void CopyItems(void *dst, const void *src, int32_t n) override;

    [[nodiscard]] int32_t Add(const ZTKeyArr &keys) { return AddItem(&keys); }
    // Null outside 0 ... count - 1.
    ZTKeyArr *GetAt(int32_t i) const;
};

// A page range of the dialog: (first page, last page).
struct EleSortPageRange {
    int32_t first = 0;
    int32_t last = 0;
};

class EleSortData : public MCData2 {
public:
    enum Column : int32_t { kGlobal = 0, kPosition = 1, kNewNumber = 2, kOldNumber = 3, kName = 4, kId = 5, kPage = 6,
                            kFirstField = 8 };
    static constexpr int32_t kFieldColumns = 10;

    // owner serves the element manager and the central configuration.
    EleSortData(ZTUnknown *owner, int16_t letterMode);
    ~EleSortData() override;

    [[nodiscard]] int32_t DefineColumns();
    // Page ranges: a ZTDynArr of EleSortPageRange. On error the model is reset.
    [[nodiscard]] int32_t Load(Document &document, const ZTDynArr &pageRanges);
    [[nodiscard]] int32_t ShowGroup(int32_t index);
    [[nodiscard]] int32_t MoveRow(int32_t from, int32_t to);
    // A negative last is the last position.
    [[nodiscard]] int32_t Renumber(int32_t first, int32_t last, int32_t alsoOld);
    // Null without a shown group or beyond its end.
    EleSortInfo *GetSortInfo(int32_t position) const;
    void Reset();

    const EleSortArr &GetGroups() const { return m_groups; }
    int32_t GetCurrentGroup() const { return m_currentGroup; }
    // 1 when a move gave a row a new place since the last load.
    int32_t HasChanges() const { return m_changed; }

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;
    // The rows always stay in position order.
    void SortRows(ZTKeyArr &) override {}
    void Resort() override {}

    const IxPrimitive *GetLastMark() const { return m_lastMark; }
    const IxPrimitive *Dot() const;
    const IxPrimitive *Dash() const;

private:
    ZTKeyArr *CurrentKeys() const;
    EleSortInfo *FindInfo(int32_t key) const;
    [[nodiscard]] int32_t LoadRecords(Document &document, int32_t &pageElement);
    [[nodiscard]] int32_t LoadGroups(Document &document, const ZTDynArr &pageRanges, int32_t pageElement);

    ZTUnknown *m_owner;
    int16_t m_letterMode;
    ZTHashTable m_records;
    EleSortArr m_groups;
    int32_t m_currentGroup = -1;
    int32_t m_changed = 0;
    IxPrimitiveRender *m_render = nullptr;
    IxPrimitiveOval *m_dot = nullptr;
    IxPrimitiveRect *m_dash = nullptr;
    const IxPrimitive *m_lastMark = nullptr;
};
