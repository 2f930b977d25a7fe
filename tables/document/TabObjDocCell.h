// One cell position of a table object read back from a document: the aic texts that open and
// close the cell, the pieces of its story and the placeholder marks between them. A position
// covered by another cell's span names that cell as its anchor and holds nothing else.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/PlhMark.h"
#include "tables/data/PlhMarkArr.h"

#include <cstdint>

class TabObjDocCell : public ZTHashObj {
public:
    TabObjDocCell(int32_t row, int32_t column) : Row(row), Column(column) {}
    TabObjDocCell(const TabObjDocCell &) = delete;
    TabObjDocCell &operator=(const TabObjDocCell &) = delete;
    ~TabObjDocCell() override = default;

    int32_t Hash() const override { return Row; }

    // Copies the anchor (also when it is -1); true for a covered position.
    bool IsJoined(int32_t &anchorRow, int32_t &anchorColumn) const;
    // Unchecked: callers pass 0 <= index < count.
    const PlhMark &GetPlaceholder(int32_t index) const { return Placeholders[index]; }
    void SetPlaceholder(int32_t index, const PlhMark &mark) { Placeholders[index] = mark; }
    ZTWString GetText(int32_t index) const { return Texts[index]; }
    ZTWString GetCellTag() const { return CellTag; }
    ZTWString GetEndTag() const { return EndTag; }
    int32_t GetPlaceholderCount() const { return Placeholders.GetCount(); }
    int32_t GetTextCount() const { return Texts.GetCount(); }
    ZTWString Dump() const;

    int32_t Row;
    int32_t Column;
    // Further columns and rows the cell covers.
    int32_t HorJoin = 0;
    int32_t VerJoin = 0;
    int32_t AnchorRow = -1;
    int32_t AnchorColumn = -1;
    ZTWString CellTag;
    ZTWString EndTag;
    PlhMarkArr Placeholders;
    ZTWStrArr Texts;
};
