// The stored form of an XPress-style box handle: the box under 1, without the model's name the
// other handles write first.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IxBoxXpImpl;

class IxBoxXpStruct : public ZTStruct {
public:
    explicit IxBoxXpStruct(IxBoxXpImpl &owner) : m_owner(owner) {}

    // The owner's Clear.
    int32_t Clear() override;
    bool IsEmpty() const override { return false; }
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    static constexpr int16_t kTagBox = 1;

private:
    IxBoxXpImpl &m_owner;
};
