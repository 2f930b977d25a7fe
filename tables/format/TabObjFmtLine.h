// The format of one kind of row: its line id, its attribute texts by variant and its cell groups.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/value/ZTStruct.h"
#include "tables/format/TabObjFmtCellGrpArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class TabObjFmtLine : public ZTStruct {
public:
    TabObjFmtLine();
    ~TabObjFmtLine() override;
    TabObjFmtLine(const TabObjFmtLine &) = delete;
    TabObjFmtLine &operator=(const TabObjFmtLine &) = delete;

    int32_t Clear() override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // The first cell group equal in all three keys, or null.
    TabObjFmtCellGroup *FindCellGroup(int32_t key, int32_t previous, int32_t next) const;
    // The first cell group of the highest context score, or null when none has the key.
    TabObjFmtCellGroup *BestCellGroup(int32_t key, int32_t previous, int32_t next) const;
    ZTWString GetRowText(int32_t variant) const;
    bool HasMultiFieldCell() const;
    bool HasJoinedCell() const;
    // The row texts, then the begin texts of every cell.
    int32_t NormalizeTexts();

    int32_t LineId = -1;
    LBArray2 RowTexts;
    // Stored as the learner sets them; nothing reads them back.
    bool MultiBlock = false;
    bool BodyRow = false;
    TabObjFmtCellGrpArr CellGroups;

private:
    // Member ids of the stored form; the block up to kLastReserved is the record's own.
    enum Tag : int16_t {
        kLineId = 560,
        kOldRowText0 = 561,
        kOldRowText1 = 562,
        kMultiBlock = 563,
        kBodyRow = 564,
        kCellGroup = 565,
        kRowTextKey = 566,
        kRowText = 567,
        kLastReserved = 572,
    };
};
