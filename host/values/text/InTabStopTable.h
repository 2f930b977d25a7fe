// The tab stops of a paragraph as one value: the paragraph attribute that carries tabs holds
// one, and the story write driver sets a paragraph's stops from one.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "host/values/text/InTabStopArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InTabStopTable : public ZTStruct {
public:
    InTabStopTable();
    // A stop that cannot be copied is left out.
    InTabStopTable(const InTabStopTable &other);
    ~InTabStopTable() override;
    InTabStopTable &operator=(const InTabStopTable &other);

    int32_t Clear() override;
    // No stop.
    bool IsEmpty() const override;
    // One 101 per stop, in order; 0x70019 when a stop cannot be made.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // The difference of the counts, then the stops pairwise.
    int32_t Compare(const InTabStopTable &other) const;
    bool operator==(const InTabStopTable &other) const { return Compare(other) == 0; }
    bool operator!=(const InTabStopTable &other) const { return Compare(other) != 0; }

    // Replaces the stops by copies of the list's; 0x70019 when a copy cannot be made (the
    // stops copied until then stay).
    [[nodiscard]] int32_t SetStops(const InTabStopArr &list);

    InTabStopArr stops;
};
