// Lookups and additions on the attribute list of a run.
#pragma once

#include <cstdint>

class IxAttribute;
class IxAttributeArr;
class XpTextRunAttribute;

class XpAttributeList {
public:
    // The first attribute of the run with the id, or null; index (when given) gets its position,
    // -1 when there is none.
    static IxAttribute *FindById(const XpTextRunAttribute &run, int32_t id, int32_t *index = nullptr);
    static IxAttribute *FindById(const IxAttributeArr &list, int32_t id, int32_t *index = nullptr);
    // Appends the attribute; the run owns it from then on. 0 or the error of the append (the
    // caller keeps the attribute then).
    [[nodiscard]] static int32_t Add(XpTextRunAttribute &run, IxAttribute *attribute);
};

// The storage type of a mark attribute: the low four bits of its id.
inline int32_t GetMarkType(int32_t id) {
    return id & 0x0F;
}
