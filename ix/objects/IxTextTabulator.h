// One tab stop in a stored, host-neutral form; the table generator and the interchange
// readers build tab settings from these.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class IxTextTabulator : public ZTStruct {
public:
    static constexpr uint16_t kDefaultAlignChar = 44; // ','

    IxTextTabulator();
    IxTextTabulator(const IxTextTabulator &other);
    ~IxTextTabulator() override;
    IxTextTabulator &operator=(const IxTextTabulator &other);

    // The defaults.
    [[nodiscard]] int32_t Clear() override;
    // Tags 92 to 97; other tags up to 100 are skipped, any tag outside 92 to 100 is 0x70035.
    [[nodiscard]] int32_t ReadValues(ZTTagReader &reader) override;
    // The alignment always, every other field when it differs from its default.
    [[nodiscard]] int32_t WriteValues(ZTTagWriter &writer) override;

    void Set(uint16_t alignment, uint16_t alignChar, const ZTWString &leader, double position, uint8_t flag);

    bool operator==(const IxTextTabulator &other) const;
    bool operator!=(const IxTextTabulator &other) const { return !(*this == other); }

    uint16_t alignment = 0;
    uint16_t alignChar = kDefaultAlignChar;
    ZTWString leader;
    // Points.
    double position = 0.0;
    uint8_t flag = 0;
};
