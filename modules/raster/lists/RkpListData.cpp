/*
 * Lists the components of one element layout, with the cell texts looked up on demand.
 * SetElementLayout loads the component keys into m_keys and adds a row for each, whose list key is
 * its index there; GetCellText goes from that index to the component, its category and its
 * template. Sorting reorders the rows but not m_keys, so display positions have to pass through
 * GetRowKey. MoveRows stores a new order through RasterMgr and then reloads the list.
 * CreateColumns must run first, since it fills the type texts.
 */
#include "modules/raster/lists/RkpListData.h"

#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/rakData.h"
#include "datamodel/rkpData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUnitUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/RasterCategory.h"
#include "managers/objects/RasterComponent.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/raster/model/RasterUnits.h"
#include "modules/raster/lists/GridListData.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace rkp_list {

using Column = GridListData::Column;

// Number stays first, because SortRows takes the column at position 0 when no sort column is set.
constexpr Column kColumns[] = {
    {RkpListData::kNumber, 0x60476, 60, 20688},   {RkpListData::kCategory, 0x607CF, 200, 20689},
    {RkpListData::kType, 0x60023, 60, 20690},     {RkpListData::kTemplate, 0x607D0, 60, 20691},
    {RkpListData::kWidth, 0x60477, 60, 20692},    {RkpListData::kHeight, 0x60478, 60, 20693},
};

// Copy text, text with box, layout object, asset, copy text box, logo.
constexpr int32_t kTypeTexts[6] = {0x60056, 0x60055, 0x60052, 0x60053, 0x60057, 0x60058};

ZTWString Measure(int32_t fixed, int32_t direction) {
    const int32_t unit = IxUnitUtils::GetRulerUnit(direction);
    ZTWString text = RasterUnits::TwoDecimals(IxUnitUtils::PointsToUnits(RasterUnits::ToPoints(fixed), unit));
    ZTWString abbreviation;
    if (IxUnitUtils::GetUnitAbbreviation(unit, abbreviation) == 0 && !abbreviation.IsEmpty()) {
        text += u" ";
        text += abbreviation;
    }
    return text;
}

} // namespace rkp_list

const CompTemplate *RkpListData::TemplateOf(DataModelFactory *factory, int32_t key, int32_t edit) {
    if (!factory)
        return nullptr;
    ClientCompTemplateMgr templates(factory);
    // The template with 0 as its second key wins; the front document's variant is asked for when
    // that one isn't found. With no variant either, the result is null, so callers have to test
    // it.
    if (const CompTemplate *general = templates.GetCompTemplate(kypKeyObj(key, 0), edit, 0))
        return general;
    kvtKeyObj variant(0);
    ZTDiscard(GetFrontKvtKey(factory, variant), "1 when the front document has a variant type; the key tells");
    return variant.kvtkeyi != 0 ? templates.GetCompTemplate(kypKeyObj(key, variant.kvtkeyi), edit, 0) : nullptr;
}

RkpListData::RkpListData(DataModelFactory *factory) : MCData2(kListId), m_factory(factory) {}

RkpListData::~RkpListData() = default;

int32_t RkpListData::CreateColumns() {
    // The indexes follow kTypeTexts, and GetCellText picks from them by number, so the two must
    // change together.
    for (int32_t i = 0; i < 6; ++i)
        m_typeTexts[i] = GetTextById(rkp_list::kTypeTexts[i]);
    if (const int32_t rc = GridListData::AddColumns(*this, rkp_list::kColumns))
        return rc;
    m_rowMoving = 0;
    return 0;
}

int32_t RkpListData::SetElementLayout(const rafKeyObj &key, int32_t edit, int32_t force) {
    // The edit flag isn't part of this test: the same layout with another flag needs force to be
    // read again.
    if (key.rafkeyi == m_layout.rafkeyi && !force)
        return 0;
    m_edit = edit;
    ZTObjArr selected;
    // Taken while m_keys still holds the old rows, because the selection is turned into component
    // keys through it.
    ZTDiscard(GetSelectedComponents(&selected), "without a selection nothing is selected again");
    // key may be m_layout itself, as in the call from MoveRows, so m_layout must not be cleared
    // before this.
    m_layout = key;
    ZTObjArr keys;
    int32_t rc = m_factory ? RasterMgr(m_factory).SelectComponentsOfElement(key, keys, edit) : 0;
    ClearRows();
    m_keys.Reset(0);
    // The first error stops the loading, but the rows added so far are still sorted, and the code
    // is returned at the end.
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
        if ((rc = m_keys.Add(*keys.GetAt(i))) == 0)
            rc = AddRow(i);
    Sort();
    SelectRowsByKey(selected);
    return rc;
}

ZTWString RkpListData::GetCellText(int32_t columnId, int32_t rowKey) {
    const auto *key = dynamic_cast<const rkpKeyObj *>(m_keys.GetAt(rowKey));
    if (!key || !m_factory)
        return ZTWString();
    RasterMgr layouts(m_factory);
    const RasterComponent *component = layouts.GetRasterComponent(*key, m_edit);
    if (!component)
        return ZTWString();
    const rkpData &row = component->GetData();
    switch (columnId) {
    case kNumber:
        return ZTWStringFromInt(row.rkpnums);
    case kCategory:
    case kType: {
        const RasterCategory *category = layouts.GetRasterCategory(rakKeyObj(row.rkprakkeyi));
        if (!category)
            return ZTWString();
        if (columnId == kCategory)
            return category->GetData().rakbezc;
        // Category type 1 covers two texts and the template decides: kyptyps 1 with kyplf1i 0
        // gives the first, anything else the second. Types 2 to 5 map straight to entries 2 to 5.
        switch (category->GetData().raktyps) {
        case 1: {
            const CompTemplate *found = TemplateOf(m_factory, row.rkpkypkeyi, m_edit);
            if (!found)
                return ZTWString();
            const kypData &templ = found->GetData();
            return templ.kyptyps == 1 && templ.kyplf1i == 0 ? m_typeTexts[0] : m_typeTexts[1];
        }
        case 2:
            return m_typeTexts[2];
        case 3:
            return m_typeTexts[3];
        case 4:
            return m_typeTexts[4];
        case 5:
            return m_typeTexts[5];
        default:
            return ZTWString();
        }
    }
    case kTemplate: {
        const CompTemplate *found = row.rkpkypkeyi ? TemplateOf(m_factory, row.rkpkypkeyi, m_edit) : nullptr;
        return found ? found->GetData().kypbezc : ZTWString();
    }
    case kWidth:
        return rkp_list::Measure(row.rkpbrei, 0);
    case kHeight:
        return rkp_list::Measure(row.rkphoei, 1);
    default:
        return ZTWString();
    }
}

void RkpListData::SortRows(ZTKeyArr &rows) {
    const int32_t position = GetSortColumn();
    const int32_t column = GetColumnIdAt(position < 0 ? 0 : position);
    std::vector<int32_t> order = GridListData::RowOrder(rows);
    // Number, width and height need numeric order, since as text 10 would come before 9.
    if (column == kCategory || column == kType || column == kTemplate)
        GridListData::OrderByCells(*this, order, column, GridListData::CellOrder::Text);
    else if (column == kNumber || column == kWidth || column == kHeight)
        GridListData::OrderByCells(*this, order, column, GridListData::CellOrder::Number);
    else
        return;
    GridListData::PutRows(order, rows);
}

bool RkpListData::GetSelectedComponents(ZTObjArr *keys) {
    return GridListData::SelectedRowKeys(*this, m_keys, m_listControl, keys);
}

void RkpListData::SelectRowsByKey(const ZTObjArr &keys) { GridListData::SelectRowsByKey(*this, m_keys, m_listControl, keys); }

int32_t RkpListData::OrderAfterMove(int32_t target, const ZTKeyArr &indexes, ZTObjArr &order) {
    order.Reset(0);
    std::vector<int32_t> sequence;
    const int32_t count = GetRowCount();
    // With five rows, moving 1 and 3 to target 3 takes 0 and 2 here, then 1 and 3, then 4 from the
    // last loop: 0, 2, 1, 3, 4. A target past the end appends, and a negative one puts the moved
    // rows in front.
    for (int32_t i = 0; i < target && i < count; ++i)
        if (indexes.Find(i) < 0)
            sequence.push_back(i);
    for (int32_t i = 0; i < indexes.GetCount(); ++i)
        if (indexes.GetAt(i) >= 0 && indexes.GetAt(i) < count)
            sequence.push_back(indexes.GetAt(i));
    for (int32_t i = target < 0 ? 0 : target; i < count; ++i)
        if (indexes.Find(i) < 0)
            sequence.push_back(i);
    // In a descending list the first row shown is the last in ascending order, so the sequence is
    // turned round before it is handed on: 0, 2, 1 becomes 1, 2, 0.
    if (m_sortDescending)
        std::reverse(sequence.begin(), sequence.end());
    for (int32_t index : sequence)
        if (const ZTObject *key = m_keys.GetAt(GetRowKey(index)))
            if (const int32_t rc = order.Add(*key))
                return rc;
    return 0;
}

int32_t RkpListData::MoveRows(int32_t target, const ZTKeyArr &indexes) {
    ZTObjArr order;
    int32_t rc = OrderAfterMove(target, indexes, order);
    if (rc == 0 && m_factory)
        rc = RasterMgr(m_factory).SetRasterComponentOrder(m_layout, order);
    // Force is needed because the layout is the same one; without it the old rows would stay. The
    // front document is marked as changed only when both the storing and the reload succeeded.
    if (rc == 0 && (rc = SetElementLayout(m_layout, m_edit, 1)) == 0) {
        IxUIDRef front;
        // 1 with the front document.
        if (IxDocUtils::GetFrontDocument(front) == 1)
            IxDocUtils::SetFrontDocDirty(front, 1);
    }
    if (rc != 0)
        IxErrorAlert(rc);
    return rc;
}
