// What the named resources of an XPress-style document's presets share: a name (301, always
// written) and an attribute storage holding the resource's settings (302, always written).
// Reading resets first; a failed read keeps what was read before it.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"

#include <cstdint>

class XpRecordWriter;
class ZTTagReader;
class ZTTagWriter;

class XpNamedPreset : public ZTStruct {
public:
    XpNamedPreset() = default;
    XpNamedPreset(const XpNamedPreset &other);
    XpNamedPreset &operator=(const XpNamedPreset &) = delete;
    ~XpNamedPreset() override;

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    const ZTWString &GetName() const { return m_name; }
    void SetName(const ZTWString &name) { m_name = name; }
    XpAttributeStorage &GetAttributes() { return m_attributes; }
    const XpAttributeStorage &GetAttributes() const { return m_attributes; }

    static constexpr uint16_t kTagName = 301;
    static constexpr uint16_t kTagAttributes = 302;

protected:
    void AssignNamed(const XpNamedPreset &other);
    // The names (ZTWString::Compare), then the storages.
    int32_t CompareNamed(const XpNamedPreset &other) const;
    // A member after the two shared ones; XpRecordReader::kUnknownTag for none.
    virtual int32_t ReadMember(int16_t tag, ZTTagReader &reader);
    virtual void WriteMembers(XpRecordWriter &out);

private:
    ZTWString m_name;
    XpAttributeStorage m_attributes;
};
