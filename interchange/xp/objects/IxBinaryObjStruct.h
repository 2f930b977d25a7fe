// The stored form of a binary inline object: the byte count under 1, the bytes under 2.
// It reads and writes the data of the object that owns it.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IxBinaryObj;

class IxBinaryObjStruct : public ZTStruct {
public:
    explicit IxBinaryObjStruct(IxBinaryObj &owner) : m_owner(owner) {}

    // The owner's Clear.
    int32_t Clear() override;
    bool IsEmpty() const override { return false; }
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    static constexpr int16_t kTagCount = 1;
    static constexpr int16_t kTagBytes = 2;

private:
    IxBinaryObj &m_owner;
};
