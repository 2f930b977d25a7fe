#include "host/values/text/InCellStyle.h"

#include "ix/objects/IxAttribute.h"

InCellStyle::InCellStyle(const InCellStyle &other) {
    *this = other;
}

InCellStyle &InCellStyle::operator=(const InCellStyle &other) {
    if (this == &other)
        return *this;
    name = other.name;
    styleId = other.styleId;
    baseStyleName = other.baseStyleName;
    baseStyleId = other.baseStyleId;
    shortcutKey = other.shortcutKey;
    shortcutChar = other.shortcutChar;
    shortcutModifiers = other.shortcutModifiers;
    attributes.SetSize(0);
    AppendAttributeClones(other.attributes, attributes);
    return *this;
}

InCellStyle::~InCellStyle() = default;

void InCellStyle::Clear() {
    const InCellStyle empty;
    *this = empty;
}

bool InCellStyle::Equals(const InCellStyle &other) const {
    return name.Compare(other.name) == 0 && baseStyleName.Compare(other.baseStyleName) == 0 &&
           shortcutKey == other.shortcutKey && shortcutModifiers == other.shortcutModifiers &&
           attributes.GetCount() == other.attributes.GetCount() && SameAttributesInOrder(attributes, other.attributes);
}

IxAttribute *InCellStyle::FindAttribute(int32_t id, int32_t *index) const {
    return FindAttributeById(attributes, id, index);
}
