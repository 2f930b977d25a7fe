// The link list of the current element: one row per link (keyed by the link key) that has a
// placement of its destination for the element's catalogue variant under the front document's
// pagination, with the destination's name and pages there.
#pragma once

#include "base/core/list/MCData2.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/proData.h"

#include <cstdint>

class DataModelFactory;
class IModuleApp;
class ZTKeyArr;

// Two list entries by the numbers their texts start with; a text without one counts 0.
class NumberComparator : public ZTComparator {
public:
    // The arguments are _LBEntry2 items of an LBArray2.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    // The leading number of the first text minus that of the second.
    [[nodiscard]] static int32_t Difference(const ZTWString &a, const ZTWString &b);
};

class LinkListBoxData : public MCData2 {
public:
    static constexpr int32_t kListId = 20026;
    static constexpr int32_t kId = 1;
    static constexpr int32_t kName = 2;
    static constexpr int32_t kPage = 3;
    static constexpr int32_t kElementId = 4;
    static constexpr int32_t kNumber = 5;

    // The application gives the login's managers whenever the list reads.
    explicit LinkListBoxData(IModuleApp &app);

    [[nodiscard]] int32_t DefineColumns();
    // Another element, or force, reloads the rows; always 0, rows that cannot be read stay away.
    [[nodiscard]] int32_t SetElement(const proKeyObj &element, int32_t force);
    const proKeyObj &GetElement() const { return m_element; }
    // Kept for the next reload.
    void SetPagination(int32_t pavkeyi) { m_pagination = pavkeyi; }
    int32_t GetPagination() const { return m_pagination; }
    [[nodiscard]] int32_t ReloadRows();

    // Empty for a link that can no longer be found.
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // By the sort column's texts as numbers, descending when the list sorts so.
    void SortRows(ZTKeyArr &rows) override;

    // The pages of the placement: the paginated ones, then the others in parentheses, joined by
    // ","; "not paginated" without any.
    static ZTWString PagesText(const ZTKeyArr &paginated, const ZTKeyArr &other);

private:
    DataModelFactory *Factory() const;

    IModuleApp &m_app;
    proKeyObj m_element;
    int32_t m_pagination = 0;
};
