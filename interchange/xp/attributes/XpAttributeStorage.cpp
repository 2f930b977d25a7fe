/*
 * Keeps a list of attributes of mixed kinds, looked up by id, with typed setters and getters on
 * top. Setters go through FindOrCreate and getters through Find, and both check the kind before
 * they touch a value. Copying and merging clone the attributes, so two storages do not share them.
 * In a stream each attribute is a pair of members, its kind under 100 and then its contents under
 * 101, and a read that does not complete leaves the storage empty.
 */
#include "interchange/xp/attributes/XpAttributeStorage.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/string/ZTWString.h"
#include "interchange/xp/attributes/XpAttributeKinds.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeChar.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributePoint.h"
#include "ix/objects/IxAttributeShort.h"

namespace {

// Gives null for a missing attribute and for one of another kind; the cast is valid only because
// the kind was compared first.
template <class Attribute> Attribute *XpAttributeStorageTyped(IxAttribute *attribute, int32_t kind) {
    return attribute && attribute->GetType() == kind ? static_cast<Attribute *>(attribute) : nullptr;
}

// The array ends at the first 0, so id 0 can never be excluded: {2001, 2005, 0} excludes two ids.
// A null array excludes none.
bool XpAttributeStorageExcluded(const int32_t *excluded, int32_t id) {
    for (; excluded && *excluded != 0; ++excluded) {
        if (*excluded == id)
            return true;
    }
    return false;
}

} // namespace

XpAttributeStorage::XpAttributeStorage() = default;

// The base is built fresh; only the attributes are taken from the other storage.
XpAttributeStorage::XpAttributeStorage(const XpAttributeStorage &other) : ZTStruct() {
    Assign(other);
}

XpAttributeStorage::~XpAttributeStorage() = default;

void XpAttributeStorage::Assign(const XpAttributeStorage &other) {
    // Without this test, assigning a storage to itself would empty the list before it is cloned.
    if (&other == this)
        return;
    m_list.SetSize(0);
    AppendAttributeClones(other.m_list, m_list);
}

int32_t XpAttributeStorage::Clear() {
    m_list.SetSize(0);
    return m_error = 0;
}

bool XpAttributeStorage::IsEmpty() const {
    return m_list.GetCount() == 0;
}

int32_t XpAttributeStorage::ReadValues(ZTTagReader &reader) {
    Clear();
    // The attribute made by the last 100 that still waits for its 101. Once Add succeeds the list
    // owns it, and this is only a second pointer to it.
    IxAttribute *pending = nullptr;
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t tag) {
        int32_t member = 0;
        if (tag == 100) {
            int32_t kind = 0;
            member = reader.ReadLong(kind);
            if (member == 0)
                member = XpCreateStoredAttribute(kind, pending);
            if (member == 0) {
                member = m_list.Add(pending);
                // The list did not take the attribute, so it is deleted here, and the pointer is
                // reset so that no 101 can use it.
                if (member != 0) {
                    delete pending;
                    pending = nullptr;
                }
            }
        } else if (tag == 101 && pending) {
            member = reader.ReadStruct(*pending);
            // Each 100 is good for one 101; a second 101, or one without a 100 before it, is
            // treated as an unknown member.
            pending = nullptr;
        } else {
            member = ZTMemberLoop::kUnknownMember;
        }
        return member;
    });
    // Any result but 1 throws away the attributes read so far, so no half-read list remains.
    if (rc != 1)
        Clear();
    return rc;
}

// The two tags must match the pair that ReadValues expects.
int32_t XpAttributeStorage::WriteValues(ZTTagWriter &writer) {
    return WriteAttributeList(writer, 100, 101, m_list);
}

bool XpAttributeStorage::IsEqual(const XpAttributeStorage &other) const {
    return Compare(other) == 0;
}

// The count decides first: 2 attributes against 3 give -1 whatever they contain. After that they
// are compared by position, so the same attributes in another order do not compare as equal.
int32_t XpAttributeStorage::Compare(const XpAttributeStorage &other) const {
    const int32_t count = m_list.GetCount();
    if (const int32_t difference = count - other.m_list.GetCount())
        return difference;
    for (int32_t i = 0; i < count; ++i) {
        if (const int32_t result = m_list.GetAttribute(i)->Compare(*other.m_list.GetAttribute(i)))
            return result;
    }
    return 0;
}

IxAttribute *XpAttributeStorage::Find(int32_t id) const {
    return FindAttributeById(m_list, id);
}

// The kind matters only when a new attribute is made. One found under the id is returned whatever
// its kind, so callers must check it, as the setters do. Null means that making or appending it
// failed.
IxAttribute *XpAttributeStorage::FindOrCreate(int32_t kind, int32_t id) {
    if (IxAttribute *found = Find(id))
        return found;
    IxAttribute *made = nullptr;
    if (IxAttribute::CreateAttribute(kind, id, made) != 0)
        return nullptr;
    if (m_list.Add(made) != 0) {
        delete made;
        return nullptr;
    }
    return made;
}

// Like the other setters, changes the attribute in place or creates it; an id that already belongs
// to another kind keeps its old value.
int32_t XpAttributeStorage::SetChar(int32_t id, uint8_t value) {
    if (auto *attribute =
            XpAttributeStorageTyped<IxAttributeChar>(FindOrCreate(IxAttributeType::Char, id), IxAttributeType::Char))
        attribute->SetValue(value);
    return 0;
}

int32_t XpAttributeStorage::SetShort(int32_t id, int16_t value) {
    if (auto *attribute =
            XpAttributeStorageTyped<IxAttributeShort>(FindOrCreate(IxAttributeType::Short, id), IxAttributeType::Short))
        attribute->SetValue(value);
    return 0;
}

int32_t XpAttributeStorage::SetLong(int32_t id, int32_t value) {
    if (auto *attribute =
            XpAttributeStorageTyped<IxAttributeLong>(FindOrCreate(IxAttributeType::Long, id), IxAttributeType::Long))
        attribute->SetValue(value);
    return 0;
}

int32_t XpAttributeStorage::SetDouble(int32_t id, double value) {
    if (auto *attribute = XpAttributeStorageTyped<IxAttributeDouble>(FindOrCreate(IxAttributeType::Double, id),
                                                                     IxAttributeType::Double))
        attribute->SetValue(value);
    return 0;
}

// Number and name share one attribute and are replaced together.
int32_t XpAttributeStorage::SetIdName(int32_t id, int32_t number, const ZTWString &name) {
    if (auto *attribute = XpAttributeStorageTyped<IxAttributeIdName>(FindOrCreate(IxAttributeType::IdName, id),
                                                                     IxAttributeType::IdName)) {
        attribute->SetNumber(number);
        attribute->SetName(name);
    }
    return 0;
}

int32_t XpAttributeStorage::SetPoint(int32_t id, double x, double y) {
    if (auto *attribute =
            XpAttributeStorageTyped<IxAttributePoint>(FindOrCreate(IxAttributeType::Point, id), IxAttributeType::Point))
        attribute->SetPoint(x, y);
    return 0;
}

// As in the other getters, a missing id or one of another kind reads as zero or an empty name. Use
// Find where that must be told apart from a stored zero.
int32_t XpAttributeStorage::GetChar(int32_t id, uint8_t &value) const {
    const auto *attribute = XpAttributeStorageTyped<IxAttributeChar>(Find(id), IxAttributeType::Char);
    value = attribute ? attribute->GetValue() : 0;
    return 0;
}

int32_t XpAttributeStorage::GetShort(int32_t id, int16_t &value) const {
    const auto *attribute = XpAttributeStorageTyped<IxAttributeShort>(Find(id), IxAttributeType::Short);
    value = attribute ? attribute->GetValue() : 0;
    return 0;
}

int32_t XpAttributeStorage::GetLong(int32_t id, int32_t &value) const {
    const auto *attribute = XpAttributeStorageTyped<IxAttributeLong>(Find(id), IxAttributeType::Long);
    value = attribute ? attribute->GetValue() : 0;
    return 0;
}

int32_t XpAttributeStorage::GetDouble(int32_t id, double &value) const {
    const auto *attribute = XpAttributeStorageTyped<IxAttributeDouble>(Find(id), IxAttributeType::Double);
    value = attribute ? attribute->GetValue() : 0.0;
    return 0;
}

// Reads only the name of what SetIdName stored.
int32_t XpAttributeStorage::GetName(int32_t id, ZTWString &name) const {
    const auto *attribute = XpAttributeStorageTyped<IxAttributeIdName>(Find(id), IxAttributeType::IdName);
    name = attribute ? attribute->GetName() : ZTWString();
    return 0;
}

int32_t XpAttributeStorage::GetIdName(int32_t id, int32_t &number, ZTWString &name) const {
    const auto *attribute = XpAttributeStorageTyped<IxAttributeIdName>(Find(id), IxAttributeType::IdName);
    number = attribute ? attribute->GetNumber() : 0;
    name = attribute ? attribute->GetName() : ZTWString();
    return 0;
}

// Removes every attribute with the id, not just the first. Going backwards keeps the positions
// still to visit unchanged after a removal. RemoveAt hands the pointer back, so it is deleted
// here.
void XpAttributeStorage::Remove(int32_t id) {
    for (int32_t i = m_list.GetCount() - 1; i >= 0; --i) {
        if (m_list.GetAttribute(i)->GetId() == id)
            delete static_cast<IxAttribute *>(m_list.RemoveAt(i));
    }
}

// Bit 2 of the flags lets ids 2001 to 2999 through, bit 4 ids 1 to 1999 and 3001 to 4014; ids
// outside these ranges need no flag. With flags 2, id 2100 is copied, 1500 is skipped and 4100 is
// copied. The excluded list applies in addition to the flags.
int32_t XpAttributeStorage::MergeFrom(const XpAttributeStorage &source, const int32_t *excluded, int32_t flags) {
    for (int32_t i = 0; i < source.m_list.GetCount(); ++i) {
        const IxAttribute &attribute = *source.m_list.GetAttribute(i);
        const int32_t id = attribute.GetId();
        if (id >= 2001 && id <= 2999 && (flags & 2) == 0)
            continue;
        if ((flags & 4) == 0 && ((id >= 1 && id <= 1999) || (id >= 3001 && id <= 4014)))
            continue;
        if (XpAttributeStorageExcluded(excluded, id))
            continue;
        // The source wins: the old entry goes and the clone is appended at the end, so the order
        // can change. If the source holds an id twice, its last one remains.
        Remove(id);
        IxAttribute *copy = attribute.Clone();
        if (!copy)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = m_list.Add(copy)) {
            // The clone was not taken over by the list. Attributes merged before the error stay in
            // place.
            delete copy;
            return rc;
        }
    }
    return 0;
}
