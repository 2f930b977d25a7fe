// A list definition of an XPress-style document's presets: its name, its settings and its list
// styles (303, one nested structure each, in order).
#pragma once

#include "interchange/xp/presets/XpListStyleArr.h"
#include "interchange/xp/presets/XpNamedPreset.h"

#include <cstdint>

class XpListDef : public XpNamedPreset {
public:
    static constexpr uint16_t kTagListStyle = 303;

    XpListDef() = default;
    XpListDef(const XpListDef &other);
    XpListDef &operator=(const XpListDef &) = delete;

    int32_t Clear() override;
    bool IsEmpty() const override;

    // A list style that cannot be copied ends the copying of the rest.
    XpListDef &Assign(const XpListDef &other);
    // Names, storages, the numbers of list styles, then the first list style that differs.
    int32_t Compare(const XpListDef &other) const;
    bool Equals(const XpListDef &other) const { return Compare(other) == 0; }

    XpListStyleArr &GetListStyles() { return m_styles; }
    const XpListStyleArr &GetListStyles() const { return m_styles; }

protected:
    int32_t ReadMember(int16_t tag, ZTTagReader &reader) override;
    void WriteMembers(XpRecordWriter &out) override;

private:
    XpListStyleArr m_styles;
};
