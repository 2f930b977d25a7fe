// The stored form of a host box implementation: its page item under one member. It keeps no
// members of its own; it streams its owner's page item.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IxBoxInImpl;
class ZTTagReader;
class ZTTagWriter;

class IxBoxInStruct : public ZTStruct {
public:
    explicit IxBoxInStruct(IxBoxInImpl &owner) : m_owner(owner) {}

    // The owner's Clear.
    int32_t Clear() override;
    // Never default: the owner decides what is empty.
    bool IsEmpty() const override { return false; }
    // Reads 1 into the page item, which is cleared first; other members are skipped. A failure
    // clears the box again.
    int32_t ReadValues(ZTTagReader &reader) override;
    // 1 the page item when it is not empty.
    int32_t WriteValues(ZTTagWriter &writer) override;

private:
    IxBoxInImpl &m_owner;
};
