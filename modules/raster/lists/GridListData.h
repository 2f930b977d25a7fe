// The list of the guide-grid palette: the grids of a catalogue type after a first row "<none>"
// for no grid, with their column and row division in millimetres whatever the ruler unit.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "datamodel/grdData.h"
#include "datamodel/ktyData.h"

#include <cstdint>
#include <span>
#include <vector>

class DataModelFactory;
class MCListBas2;

class GridListData : public MCData2 {
public:
    static constexpr int32_t kListId = 20013;
    static constexpr int32_t kName = 1;
    static constexpr int32_t kColumns = 2;
    static constexpr int32_t kColumnWidth = 3;
    static constexpr int32_t kColumnOffset = 4;
    static constexpr int32_t kRows = 5;
    static constexpr int32_t kRowHeight = 6;
    static constexpr int32_t kRowOffset = 7;
    static constexpr int32_t kBleedGuide = 8;

    explicit GridListData(DataModelFactory *factory);
    ~GridListData() override;
    // A palette made before the login hands the factory on once there is one.
    void SetFactory(DataModelFactory *factory) { m_factory = factory; }

    // The eight columns; the first failure ends it and is the result.
    [[nodiscard]] int32_t CreateColumns();
    // The grids of the catalogue type, the no-grid row first when the type is not 0; the selected
    // grids stay selected. Nothing without force when the type is shown already.
    [[nodiscard]] int32_t SetCatalogType(const ktyKeyObj &type, int32_t force);

    // The grid's cell, or the no-grid row's for null.
    static ZTWString CellText(int32_t columnId, const grdData *grid);
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    void SortRows(ZTKeyArr &rows) override;
    void Sort() { Resort(); }

    // The current row's key with exactly one row selected.
    bool GetCurrentGrid(grdKeyObj &key);
    // Copies of the selected rows' keys; 1 when any.
    bool GetSelectedGrids(ZTObjArr *keys);
    // The rows of the keys (among the row keys) become the control's selection; shared with the
    // other lists whose row keys are records.
    static void SelectRowsByKey(MCData2 &list, const ZTObjArr &rowKeys, MCListBas2 *control, const ZTObjArr &keys);
    // Copies of the selected rows' keys (among the row keys); whether the control has a selection.
    static bool SelectedRowKeys(MCData2 &list, const ZTObjArr &rowKeys, MCListBas2 *control, ZTObjArr *keys);
    // A column of the raster lists: its id, title text id, width and control number.
    struct Column {
        int32_t id;
        int32_t title;
        int16_t width;
        int32_t number;
    };
    // The columns added in order; the first failure's result.
    [[nodiscard]] static int32_t AddColumns(MCData2 &list, std::span<const Column> columns);
    // How a column's cells order the rows: as texts without case, or as whole numbers.
    enum class CellOrder { Text, Number };
    // The row keys in the order of the column's cells, stable, reversed when the list sorts down.
    static void OrderByCells(MCData2 &list, std::vector<int32_t> &order, int32_t column, CellOrder by);
    static std::vector<int32_t> RowOrder(const ZTKeyArr &rows);
    // The rows replaced by the order.
    static void PutRows(const std::vector<int32_t> &order, ZTKeyArr &rows);
    void SelectRowsByKey(const ZTObjArr &keys) { SelectRowsByKey(*this, m_keys, m_listControl, keys); }

    const ktyKeyObj &GetCatalogType() const { return m_type; }
    int32_t GetGridCount() const { return m_keys.GetCount(); }
    const grdKeyObj *GetGridKey(int32_t row) const { return dynamic_cast<const grdKeyObj *>(m_keys.GetAt(row)); }

private:
    DataModelFactory *m_factory;
    // One per row, the row's key in the list its index.
    ZTObjArr m_keys;
    ktyKeyObj m_type;
};
