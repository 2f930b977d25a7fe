// The stored form of an XPress-style table object: the table under 1001, one cell story per
// 1002, and each slug as its size (1003) followed by its bytes (1004).
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IxTabObjXpImpl;

class IxTabObjXpStruct : public ZTStruct {
public:
    explicit IxTabObjXpStruct(IxTabObjXpImpl &owner) : m_owner(owner) {}

    // The owner's Clear.
    int32_t Clear() override;
    bool IsEmpty() const override { return false; }
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    static constexpr int16_t kTagModel = 4094;
    static constexpr int16_t kTagTable = 1001;
    static constexpr int16_t kTagStory = 1002;
    static constexpr int16_t kTagSlugSize = 1003;
    static constexpr int16_t kTagSlug = 1004;

private:
    IxTabObjXpImpl &m_owner;
};
