// The stored form of an XPress-style text-style handle: the model's name under 4094, then the
// style under 301.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IxStyleXpImpl;

class IxStyleXpStruct : public ZTStruct {
public:
    explicit IxStyleXpStruct(IxStyleXpImpl &owner) : m_owner(owner) {}

    // The owner's Clear.
    int32_t Clear() override;
    bool IsEmpty() const override { return false; }
    // A failure keeps what was read before it.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    static constexpr int16_t kTagModel = 4094;
    static constexpr int16_t kTagStyle = 301;

private:
    IxStyleXpImpl &m_owner;
};
