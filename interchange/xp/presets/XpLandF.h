// An L&F set of an XPress-style document's presets: its name, its settings and up to 41
// values. The storage's attribute 103 says how many values are written (303, once each); the
// values take no part in the comparison.
#pragma once

#include "interchange/xp/presets/XpNamedPreset.h"

#include <cstdint>

class XpLandF : public XpNamedPreset {
public:
    static constexpr int32_t kValueCount = 41;
    static constexpr int32_t kAttrValueCount = 103;
    static constexpr uint16_t kTagValue = 303;

    XpLandF() = default;
    XpLandF(const XpLandF &other);
    XpLandF &operator=(const XpLandF &) = delete;

    int32_t Clear() override;
    bool IsEmpty() const override;

    XpLandF &Assign(const XpLandF &other);
    int32_t Compare(const XpLandF &other) const { return CompareNamed(other); }
    bool Equals(const XpLandF &other) const { return Compare(other) == 0; }

    // The storage's attribute 103; 0 without it.
    int16_t GetValueCount() const;
    // 0 for an index outside 0 to 40.
    double GetValue(int32_t index) const;
    // An index outside 0 to 40 is ignored.
    void SetValue(int32_t index, double value);

protected:
    int32_t ReadMember(int16_t tag, ZTTagReader &reader) override;
    void WriteMembers(XpRecordWriter &out) override;

private:
    double m_values[kValueCount] = {};
    // Where the next value read goes.
    int32_t m_readCount = 0;
};
