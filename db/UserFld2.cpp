/*
 * Keeps a column's identity (name, isUserField, width) apart from its definition (type, label,
 * choices and the rest). SetIdentity has to come before SetDefinition, which reads isUserField to
 * decide on the label. Type 0 means no definition, and both definition setters then fall back to
 * Reset. Copy construction and assignment both run through Assign.
 */
#include "db/UserFld2.h"

UserFld2::UserFld2(int16_t width) : width(width) {}

UserFld2::UserFld2(const ZTWString &name, int32_t isUserField, int16_t width)
    : name(name), isUserField(isUserField), width(width) {}

UserFld2::UserFld2(const UserFld2 &other) {
    Assign(other);
}

UserFld2 &UserFld2::operator=(const UserFld2 &other) {
    Assign(other);
    return *this;
}

void UserFld2::SetIdentity(const ZTWString &newName, int32_t newIsUserField, int16_t newWidth) {
    name = newName;
    isUserField = newIsUserField;
    width = newWidth;
}

void UserFld2::SetDefinition(const ZTWString &newLabel, int16_t newType, int16_t newLength, int32_t newFlags,
                             int16_t newMenuKey, int16_t newScope, const ZTWString &newPattern,
                             const ZTWString &newText) {
    if (newType == 0) {
        Reset();
        return;
    }
    // A plain column is labelled by its own name, never by the field type.
    if (isUserField == 0) {
        label.Empty();
        menuKey = 0;
    } else {
        label = newLabel;
        menuKey = newMenuKey;
    }
    type = newType;
    length = newLength;
    flags = newFlags;
    scope = newScope;
    pattern = newPattern;
    text = newText;
    // The choices belong to the previous definition, so new ones are added after this call.
    choices.Clear();
}

// Drops label and menuKey whatever isUserField says.
void UserFld2::SetPlainDefinition(int16_t newType, int16_t newLength, int32_t newFlags, int16_t newScope,
                                  const ZTWString &newPattern, const ZTWString &newText) {
    if (newType == 0) {
        Reset();
        return;
    }
    label.Empty();
    menuKey = 0;
    type = newType;
    length = newLength;
    flags = newFlags;
    scope = newScope;
    pattern = newPattern;
    text = newText;
    choices.Clear();
}

void UserFld2::Reset() {
    label.Empty();
    pattern.Empty();
    text.Empty();
    choices.Clear();
    type = 0;
    menuKey = 0;
    flags = 0;
    length = 0;
    scope = 0;
}

// Also puts the identity back to the defaults of the class, which Reset leaves alone.
void UserFld2::Clear() {
    name.Empty();
    isUserField = 1;
    width = 20;
    Reset();
}

void UserFld2::Assign(const UserFld2 &other) {
    // Without this test, assigning an object to itself would clear its choices before the loop
    // reads them.
    if (this == &other)
        return;
    name = other.name;
    // A nameless source hands over the default identity instead of its own: a copy of UserFld2(35)
    // has width 20.
    if (other.name.IsEmpty()) {
        isUserField = 1;
        width = 20;
    } else {
        isUserField = other.isUserField;
        width = other.width;
    }
    label = other.label;
    type = other.type;
    menuKey = other.menuKey;
    flags = other.flags;
    length = other.length;
    scope = other.scope;
    pattern = other.pattern;
    text = other.text;
    choices.Clear();
    for (int32_t i = 0; i < other.choices.GetCount(); ++i) {
        const ZTWString *choice = other.choices.GetTextAt(i);
        // A choice without text is added with an empty one, so its key is kept.
        choices.Add(choice ? *choice : ZTWString(), other.choices.GetKeyAt(i));
    }
}
