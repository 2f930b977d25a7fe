// One cell of the logical table: the field it shows, the line ids that place it in a format,
// its relation to the table's groups, and the record lists of its values (one per value of a
// list cell, else one with all the cell's records). Texts and marks come from the data source.
#pragma once

#include "base/core/string/ZTWString.h"
#include "tables/builder/_TRDataArr.h"

#include <cstdint>

class PlhMarkArr;
class TableData3;
class ZTKeyArr;
class ZTWStrArr;

class TREle3 {
public:
    explicit TREle3(TableData3 *data);
    ~TREle3();
    TREle3(const TREle3 &) = delete;
    TREle3 &operator=(const TREle3 &) = delete;

    void Clear();
    [[nodiscard]] int32_t Assign(const TREle3 &other);
    bool IsEmpty() const { return FieldId == 0; }
    bool HasRecords() const;
    [[nodiscard]] int32_t GetRepresentatives(ZTKeyArr &keys) const;
    [[nodiscard]] int32_t GetMarks(PlhMarkArr &marks) const;
    [[nodiscard]] int32_t GetValueMarks(int32_t value, PlhMarkArr &marks) const;
    [[nodiscard]] int32_t GetMarkTexts(ZTWStrArr &texts, bool perValue) const;
    ZTWString GetMarkText() const;
    ZTWString GetValueText() const;
    ZTWString GetPrefixText() const;
    ZTWString GetSeparatorText() const;
    ZTWString GetSuffixText() const;
    ZTWString GetFieldName() const;
    ZTWString GetAltMarkText() const;

    TableData3 *Data;
    int32_t FieldId = 0;
    int32_t LineId = -1;
    int32_t ColumnLineId = -1;
    int32_t BodyCell = 0;
    int32_t List = 0;
    int32_t GroupRowCell = 0;
    int32_t MoreFields = 0;
    int32_t ColumnGroupKey = 0;
    int32_t DominantGroup = -1;
    _TRDataArr Records;

private:
    ZTWString CellText(bool marks) const;
};
