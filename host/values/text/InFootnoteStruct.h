// The stored form of a footnote: it keeps no members of its own and streams those of its
// footnote (1301 the host's value, 1304 the text).
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class InFootnote;
class ZTTagReader;
class ZTTagWriter;

class InFootnoteStruct : public ZTStruct {
public:
    explicit InFootnoteStruct(InFootnote &owner) : m_owner(owner) {}
    ~InFootnoteStruct() override;

    // Clears the footnote.
    int32_t Clear() override;
    // An inline run always writes the footnote it holds.
    bool IsEmpty() const override { return false; }
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

private:
    InFootnote &m_owner;
};
