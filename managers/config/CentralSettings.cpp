/*
 * Fills an array of values from a table of key definitions, values[i] belonging to defs[i]. Reset
 * gives the values that hold before a load; Read goes through the rows in order, opening sections,
 * skipping rows whose flag is off and converting the rest by type. The caller supplies both arrays
 * with at least count elements.
 */
#include "managers/config/CentralSettings.h"

#include "base/io/config/ZTWConfig.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace {

// With low 1, high 10 and outside 5, a 12 becomes 10 under Clamp and AtMost, stays 12 under
// AtLeast and becomes 5 under Else. Clamp needs low not above high.
int32_t ApplyRange(const CentralSettings::Def &d, int32_t v) {
    switch (d.range) {
    case CentralSettings::Range::Clamp:
        return std::clamp(v, d.low, d.high);
    case CentralSettings::Range::AtLeast:
        return std::max(v, d.low);
    case CentralSettings::Range::AtMost:
        return std::min(v, d.high);
    case CentralSettings::Range::Else:
        return v < d.low || v > d.high ? d.outside : v;
    case CentralSettings::Range::None:
        break;
    }
    return v;
}

int32_t ChoiceOf(const CentralSettings::Def &d, const ZTString &text) {
    for (int32_t i = 0; i < d.choiceCount; ++i) {
        const char *name = d.choices[i].text;
        if ((d.noCase ? strcasecmp(text.GetText(), name) : std::strcmp(text.GetText(), name)) == 0)
            return d.choices[i].value;
    }
    return d.other;
}

} // namespace

void CentralSettings::Reset(const Def *defs, int32_t count, Value *values) {
    for (int32_t i = 0; i < count; ++i) {
        values[i].number = defs[i].initial;
        values[i].text = ZTString();
        values[i].wide = ZTWString();
    }
}

void CentralSettings::Read(ZTWConfig &c, const Def *defs, int32_t count, Value *values) {
    const char *section = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        const Def &d = defs[i];
        Value &v = values[i];
        if (!section || std::strcmp(section, d.section) != 0) {
            section = d.section;
            c.SetSectionA(section, 0);
        }
        // The flag's row must stand before the rows that depend on it, or this test sees the value
        // from before this load.
        if (d.when >= 0 && values[d.when].number == 0)
            continue;
        switch (d.type) {
        case Type::Flag:
            v.number = d.fallback;
            c.GetBool(d.key, v.number, d.fallback);
            break;
        case Type::Number:
            v.number = d.fallback;
            c.GetLong(d.key, v.number, d.fallback);
            // The range applies to the fallback as well.
            v.number = ApplyRange(d, v.number);
            break;
        case Type::Text:
            c.GetStringA(d.key, v.text, 0, d.text);
            break;
        case Type::WideText:
            c.GetString(d.key, v.wide, d.wide);
            break;
        case Type::Choice: {
            ZTString text;
            c.GetStringA(d.key, text, 0, d.text);
            const int32_t chosen = ChoiceOf(d, text);
            if (chosen != kKeep)
                v.number = chosen;
            break;
        }
        }
    }
}
