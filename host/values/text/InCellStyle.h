// A table cell style of the host: its name and the style it is based on (both escaped full
// names), the host's ids of the two, its keyboard shortcut and its attributes in insertion order.
// Ids stay out of the checksum, and they and the shortcut's character out of the comparison.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxAttributeArr.h"

#include <cstdint>

class IxAttribute;
class ZTTagReader;
class ZTTagWriter;

class InCellStyle : public ZTStruct {
public:
    InCellStyle();
    InCellStyle(const InCellStyle &other);
    ~InCellStyle() override;
    InCellStyle &operator=(const InCellStyle &other);
    // Every member; the attributes are replaced by clones of the other's (one that cannot be
    // cloned is left out).
    void Copy(const InCellStyle &other);
    // Names, base names, shortcut code and modifiers and the attributes in order; not the ids nor
    // the shortcut's character.
    bool Equals(const InCellStyle &other) const;

    int32_t Clear() override;
    // No id, no name and no attributes: a base style and a shortcut alone do not count.
    bool IsEmpty() const override;
    bool IsDefault() const { return IsEmpty(); }
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // The first attribute with the id and its index; null and -1 when there is none.
    IxAttribute *FindAttribute(int32_t id, int32_t *index = nullptr) const;

    ZTWString name;
    uint32_t styleId = 0;
    ZTWString baseStyleName;
    uint32_t baseStyleId = 0;
    int16_t shortcutKey = 0;
    uint8_t shortcutChar = 0;
    int16_t shortcutModifiers = 0;
    IxAttributeArr attributes;
};
