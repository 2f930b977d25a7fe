// A table cell style of the host as the interchange carries it: its full name (escaped, with its
// groups), the host's UID of it, the style it is based on, its keyboard shortcut and its own
// attributes. UIDs and the shortcut's character say where a value came from and are not compared.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxAttributeArr.h"

class IxAttribute;

class InCellStyle {
public:
    InCellStyle() = default;
    // Attributes are copied as clones; one that cannot be cloned is left out.
    InCellStyle(const InCellStyle &other);
    InCellStyle &operator=(const InCellStyle &other);
    virtual ~InCellStyle();

    void Clear();
    // Names, based-on names, shortcut code and modifiers and the attributes in order.
    bool Equals(const InCellStyle &other) const;
    // The first attribute of the id, and its index (-1 when there is none).
    IxAttribute *FindAttribute(int32_t id, int32_t *index = nullptr) const;

    ZTWString name;
    uint32_t styleId = 0;
    ZTWString baseStyleName;
    uint32_t baseStyleId = 0;
    int16_t shortcutKey = 0;
    uint8_t shortcutChar = 0;
    int16_t shortcutModifiers = 0;
    // Owning, one per host attribute class.
    IxAttributeArr attributes;
};
