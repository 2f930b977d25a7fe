// The text of a row boundary inside the body, by the line ids of the rows above and below it.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class TabObjFmtLineGrid : public ZTStruct {
public:
    TabObjFmtLineGrid();
    TabObjFmtLineGrid(const TabObjFmtLineGrid &other);
    ~TabObjFmtLineGrid() override;
    TabObjFmtLineGrid &operator=(const TabObjFmtLineGrid &other);

    int32_t Clear() override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // +2 for an equal id above; for an equal id below +3 when it is -1, else +1.
    int32_t MatchScore(int32_t above, int32_t below) const;

    int32_t Assign(const TabObjFmtLineGrid &other);

    int32_t LineIdAbove = -1;
    int32_t LineIdBelow = -1;
    ZTWString BoundaryText;

private:
    // Member ids of the stored form; the block up to kLastReserved is the record's own.
    enum Tag : int16_t { kLineIdAbove = 390, kLineIdBelow = 391, kBoundaryText = 392, kLastReserved = 397 };
};
