// The stored form of a host text-style implementation: the host marker, then the style. It keeps
// no members of its own; it streams its owner's style.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IxStyleInImpl;
class ZTTagReader;
class ZTTagWriter;

class IxStyleInStruct : public ZTStruct {
public:
    explicit IxStyleInStruct(IxStyleInImpl &owner) : m_owner(owner) {}

    // The owner's Clear.
    int32_t Clear() override;
    // Clears the owner, then reads 301 into the style; every other tag, the marker included, is
    // skipped. A style read in part is kept.
    int32_t ReadValues(ZTTagReader &reader) override;
    // 4094 "INDESIGN" always, then 301 the style when it is not empty.
    int32_t WriteValues(ZTTagWriter &writer) override;

private:
    IxStyleInImpl &m_owner;
};
