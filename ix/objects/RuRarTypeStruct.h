// The record of which layout model a stored object belongs to: "INDESIGN" (kind 1) or
// "XPRESS" (kind 2) under tag 4094; kind 0 writes nothing.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTBinary;
class ZTBuffer;
class ZTTagReader;
class ZTTagWriter;

class RuRarTypeStruct : public ZTStruct {
public:
    explicit RuRarTypeStruct(int32_t libType = 0) : libType(libType) {}

    // Slot 1: kind 0.
    [[nodiscard]] int32_t Clear() override;
    // Slot 2: never default.
    bool IsEmpty() const override { return false; }
    // Slot 7: reads up to the kind's tag, other tags skipped; the exact texts only (an
    // unknown text leaves 0). A failure clears the record.
    [[nodiscard]] int32_t ReadValues(ZTTagReader &reader) override;
    // Slot 8.
    [[nodiscard]] int32_t WriteValues(ZTTagWriter &writer) override;

    int32_t libType;
};

// The library type of a stored object (its tagged values), 0 when it records none.
int32_t GetStoredLibType(const ZTBuffer &blob);
// The same of a binary column's value, compressed or not.
int32_t GetStoredLibType(const ZTBinary &value);
