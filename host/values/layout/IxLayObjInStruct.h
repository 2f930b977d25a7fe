// The stored form of a host layout object: the library marker, then its page items, stories,
// anchoring settings and object styles. It keeps no members of its own and streams those of
// its layout object.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IxLayObjInImpl;
class ZTTagReader;
class ZTTagWriter;

class IxLayObjInStruct : public ZTStruct {
public:
    explicit IxLayObjInStruct(IxLayObjInImpl &owner) : m_owner(owner) {}
    ~IxLayObjInStruct() override;

    // Clears the layout object.
    int32_t Clear() override;
    // A layout object always streams, at least its marker.
    bool IsEmpty() const override { return false; }
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

private:
    IxLayObjInImpl &m_owner;
};
