// An element list model made by the element lists' library for a caller below it (the group
// element page): rows of given elements, their selection, and the list data a list box shows.
#pragma once

#include <cstdint>

class MCDataBas2;
class ZTKeyArr;
class ZTObjArr;
class dvfKeyObj;
class kavKeyObj;
class proKeyObj;

class IElementListModel {
public:
    virtual ~IElementListModel() = default;

    // What a list box is given to show the rows; owned by the model.
    virtual MCDataBas2 *GetListData() = 0;
    // Exactly these columns (element column ids) in this order, before SetupColumns; none: the
    // element list's own set.
    [[nodiscard]] virtual int32_t SetConfiguredColumns(const ZTKeyArr &columns) = 0;
    // 1: Ctrl and Shift clicks choose several rows.
    virtual void SetCellClickOption(int32_t option) = 0;
    // The element list's columns, once before the rows.
    [[nodiscard]] virtual int32_t SetupColumns() = 0;
    // The rows: the elements (proKeyObj) of a database document's variant file, or of an element
    // document's element.
    [[nodiscard]] virtual int32_t SetElementRows(const dvfKeyObj &file, const kavKeyObj &variant,
                                                 const ZTObjArr &elements, int32_t force) = 0;
    [[nodiscard]] virtual int32_t SetElements(const proKeyObj &current, const ZTObjArr &elements, int32_t force) = 0;
    // The selected row positions, ascending; whether any is selected.
    virtual bool GetSelectedRows(ZTKeyArr &rows) = 0;
    virtual void SelectElements(const ZTObjArr &elements) = 0;
    virtual int32_t GetRowCountOfElements() const = 0;
    virtual proKeyObj GetRowElementKey(int32_t row) const = 0;
};
