// The stored form of a host story implementation: the host marker, then the story. It keeps
// no members of its own; it streams its owner's story.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IxStoryInImpl;
class ZTTagReader;
class ZTTagWriter;

class IxStoryInStruct : public ZTStruct {
public:
    explicit IxStoryInStruct(IxStoryInImpl &owner) : m_owner(owner) {}

    // The owner's Clear.
    int32_t Clear() override;
    // Reads 301 into the story, which is cleared first; every other tag, the marker
    // included, is skipped. A failure clears the story again.
    int32_t ReadValues(ZTTagReader &reader) override;
    // 4094 "INDESIGN" always, then 301 the story when it is not empty.
    int32_t WriteValues(ZTTagWriter &writer) override;

private:
    IxStoryInImpl &m_owner;
};
