// The stored form of a text variable: it keeps no members of its own and streams those of
// its variable (1301 the name, 1302 the text it showed).
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IxTextVariableImpl;
class ZTTagReader;
class ZTTagWriter;

class IxTextVariableInStruct : public ZTStruct {
public:
    explicit IxTextVariableInStruct(IxTextVariableImpl &owner) : m_owner(owner) {}
    ~IxTextVariableInStruct() override;

    // Clears the variable.
    int32_t Clear() override;
    // An inline run always writes the variable it holds.
    bool IsEmpty() const override { return false; }
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

private:
    IxTextVariableImpl &m_owner;
};
