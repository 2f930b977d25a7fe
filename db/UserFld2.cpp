#include "db/UserFld2.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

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
    choices.Clear();
}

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

void UserFld2::Clear() {
    name.Empty();
    isUserField = 1;
    width = 20;
    Reset();
}

void UserFld2::Assign(const UserFld2 &other) {
    if (this == &other)
        return;
    name = other.name;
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
        choices.Add(choice ? *choice : ZTWString(), other.choices.GetKeyAt(i));
    }
}

UserFld2Entry &UserFld2Entry::operator=(const UserFld2Entry &other) {
    key = other.key;
    field.Assign(other.field);
    return *this;
}

int32_t UserFld2Arr::CreateNumbered(const ZTWString &prefix, const ZTWString &suffix, int32_t count) {
    SetSize(0);
    if (count <= 0)
        return 0;
    SetSize(count);
    if (GetCapacity() != count)
        return ZTErr::ALLOCERR;
    int32_t rc = 0;
    for (int32_t n = 1; n <= count; ++n) {
        ZTWString name(prefix);
        name += ZTWStringFromInt(n);
        name += suffix;
        rc = Add(UserFld2(name, 1, 20));
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t UserFld2Arr::GetDefinedCount() const {
    for (int32_t i = GetCount(); i > 0; --i) {
        if (GetAt(i - 1).type != 0)
            return i;
    }
    return 0;
}

UserField2Array::~UserField2Array() {
    psys::Delete(m_entries);
}

int32_t UserField2Array::EnsureArray() {
    if (!m_entries)
        m_entries = psys::New<USRFArr>();
    return m_entries ? 0 : ZTErr::ALLOCERR;
}

int32_t UserField2Array::Add(const UserFld2 &description, int32_t key) {
    if (EnsureArray() != 0)
        return ZTErr::ALLOCERR;
    UserFld2Entry entry;
    entry.key = key;
    entry.field.Assign(description);
    return m_entries->Add(entry);
}

int32_t UserField2Array::GetKeyAt(int32_t i) const {
    return i >= 0 && i < GetCount() ? m_entries->GetAt(i).key : 0;
}

const UserFld2 &UserField2Array::GetAt(int32_t i) const {
    return m_entries->GetAt(i).field;
}

void UserField2Array::SetAt(int32_t i, const UserFld2 &description) {
    m_entries->GetAt(i).field.Assign(description);
}

int32_t UserField2Array::SetSize(int32_t n) {
    if (!m_entries) {
        if (EnsureArray() != 0)
            return ZTErr::ALLOCERR;
        if (n == 0)
            return 0;
    }
    m_entries->SetSize(n);
    return m_entries->GetCapacity() == (n < 0 ? 0 : n) ? 0 : ZTErr::ALLOCERR;
}

int32_t UserField2Array::GetCount() const {
    return m_entries ? m_entries->GetCount() : 0;
}
