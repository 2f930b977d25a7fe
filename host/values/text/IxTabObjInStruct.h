// The stored form of a host table object: the library marker, then its rows, columns, cells,
// attributes and slugs. It keeps no members of its own and streams those of its table.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IxTabObjInImpl;
class ZTTagReader;
class ZTTagWriter;

class IxTabObjInStruct : public ZTStruct {
public:
    explicit IxTabObjInStruct(IxTabObjInImpl &owner) : m_owner(owner) {}
    ~IxTabObjInStruct() override;

    // Clears the table.
    int32_t Clear() override;
    // A table always streams, at least its marker.
    bool IsEmpty() const override { return false; }
    // A grid whose cell count is not rows times columns is refused (0x70035), and the table
    // is left cleared: every later access by column and row relies on it.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

private:
    IxTabObjInImpl &m_owner;
};
