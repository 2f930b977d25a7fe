// The stored form of an XPress-style layout object: "XPRESS" under 4094, then every box (1),
// every story (2) and every colour (3) as nested records.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IxLayObjXpImpl;

class IxLayObjXpStruct : public ZTStruct {
public:
    explicit IxLayObjXpStruct(IxLayObjXpImpl &owner) : m_owner(owner) {}

    // The owner's Clear.
    int32_t Clear() override;
    bool IsEmpty() const override { return false; }
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    static constexpr int16_t kTagModel = 4094;
    static constexpr int16_t kTagBox = 1;
    static constexpr int16_t kTagStory = 2;
    static constexpr int16_t kTagColor = 3;

private:
    IxLayObjXpImpl &m_owner;
};
