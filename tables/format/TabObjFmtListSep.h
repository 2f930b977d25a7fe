// The separator put between the repeated values of a field in a cell.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class TabObjFmtListSep : public ZTStruct {
public:
    TabObjFmtListSep();
    TabObjFmtListSep(const TabObjFmtListSep &other);
    ~TabObjFmtListSep() override;
    TabObjFmtListSep &operator=(const TabObjFmtListSep &other);

    int32_t Clear() override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // ListSepScore against the asked field id and line id: 0, 3, 4 or 7.
    int32_t MatchScore(int32_t fieldId, int32_t lineId) const;

    int32_t Assign(const TabObjFmtListSep &other);

    int32_t FieldId = 0;
    int32_t LineId = -1;
    ZTWString SeparatorText;

private:
    // Member ids of the stored form; the block up to kLastReserved is the record's own.
    enum Tag : int16_t { kFieldId = 1003, kLineId = 1004, kSeparatorText = 1005, kLastReserved = 1010 };
};
