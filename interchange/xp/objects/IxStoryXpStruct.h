// The stored form of an XPress-style story handle: the model's name under 4094, then the story
// under 301.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IxStoryXpImpl;

class IxStoryXpStruct : public ZTStruct {
public:
    explicit IxStoryXpStruct(IxStoryXpImpl &owner) : m_owner(owner) {}

    // The owner's Clear.
    int32_t Clear() override;
    bool IsEmpty() const override { return false; }
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    static constexpr int16_t kTagModel = 4094;
    static constexpr int16_t kTagStory = 301;

private:
    IxStoryXpImpl &m_owner;
};
