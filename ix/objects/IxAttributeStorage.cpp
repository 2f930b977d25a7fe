/*
 * Keeps a list of mixed attributes and stores it as a version followed by type and data pairs.
 * Reading makes an attribute from each type through Create and fills it from the data that
 * follows; writing leaves the pairs to WriteAttributeList. The setters share FindOrCreateAs, which
 * looks up by id and hands back an attribute only when its type fits. The list owns its
 * attributes, so pointers to them end with the next Clear or ReadValues.
 */
#include "ix/objects/IxAttributeStorage.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributePoint.h"
#include "ix/objects/IxAttributeShort.h"

IxAttributeStorage::IxAttributeStorage() = default;

IxAttributeStorage::~IxAttributeStorage() = default;

int32_t IxAttributeStorage::Clear() {
    m_list.SetSize(0);
    return m_error = 0;
}

bool IxAttributeStorage::IsEmpty() const {
    return m_list.GetCount() == 0;
}

int32_t IxAttributeStorage::ReadValues(ZTTagReader &reader) {
    ZTDiscard(Clear(), "clearing before a copy or a destructor cannot fail");
    // Points at an attribute already owned by m_list; null until the first type, so data ahead of
    // any type is treated as an unknown member.
    IxAttribute *last = nullptr;
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t tag) {
        int32_t member = 0;
        if (tag == 102) {
            int16_t version = 0;
            member = reader.ReadShort(version);
        } else if (tag == 100) {
            int32_t type = 0;
            member = reader.ReadLong(type);
            // The id 0 stands until the nested values bring their own under tag 1. Type 4, then
            // data with id 7 and value 5, ends as an IxAttributeLong with id 7 holding 5.
            if (member == 0)
                member = Create(type, 0, last);
        } else if (tag == 101 && last) {
            member = reader.ReadStruct(*last);
        } else {
            member = ZTMemberLoop::kUnknownMember;
        }
        return member;
    });
    if (rc != 1)
        ZTDiscard(Clear(), "clearing before a copy or a destructor cannot fail");
    return rc;
}

int32_t IxAttributeStorage::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteShort(102, kVersion);
    if (rc == 0)
        rc = WriteAttributeList(writer, 100, 101, m_list);
    return rc;
}

IxAttribute *IxAttributeStorage::Find(int32_t id) const {
    return FindAttributeById(m_list, id);
}

// A found attribute can have a type other than the one asked for, so callers must check before
// casting.
int32_t IxAttributeStorage::FindOrCreate(int32_t type, int32_t id, IxAttribute *&out) {
    out = Find(id);
    return out ? 0 : Create(type, id, out);
}

// Does not look for the id first, so it can add a duplicate that Find, returning the first match,
// will not reach.
int32_t IxAttributeStorage::Create(int32_t type, int32_t id, IxAttribute *&out) {
    int32_t rc = IxAttribute::CreateAttribute(type, id, out);
    if (rc != 0)
        return rc;
    rc = m_list.Add(out);
    // The list did not take the attribute, so it is still owned here.
    if (rc != 0) {
        delete out;
        out = nullptr;
    }
    return rc;
}

// SetLong on an id already held by a short finds type 3 instead of 4, gets null and changes
// nothing.
template <class Attribute> Attribute *IxAttributeStorage::FindOrCreateAs(int32_t type, int32_t id) {
    IxAttribute *attribute = nullptr;
    if (FindOrCreate(type, id, attribute) != 0 || attribute->GetType() != type)
        return nullptr;
    return static_cast<Attribute *>(attribute);
}

int32_t IxAttributeStorage::SetShort(int32_t id, int16_t value) {
    if (auto *attribute = FindOrCreateAs<IxAttributeShort>(IxAttributeType::Short, id))
        attribute->SetValue(value);
    return 0;
}

int32_t IxAttributeStorage::SetLong(int32_t id, int32_t value) {
    if (auto *attribute = FindOrCreateAs<IxAttributeLong>(IxAttributeType::Long, id))
        attribute->SetValue(value);
    return 0;
}

int32_t IxAttributeStorage::SetDouble(int32_t id, double value) {
    if (auto *attribute = FindOrCreateAs<IxAttributeDouble>(IxAttributeType::Double, id))
        attribute->SetValue(value);
    return 0;
}

int32_t IxAttributeStorage::SetPoint(int32_t id, double x, double y) {
    if (auto *attribute = FindOrCreateAs<IxAttributePoint>(IxAttributeType::Point, id))
        attribute->SetPoint(x, y);
    return 0;
}

int32_t IxAttributeStorage::SetIdName(int32_t id, const ZTWString &name) {
    if (auto *attribute = FindOrCreateAs<IxAttributeIdName>(IxAttributeType::IdName, id)) {
        attribute->SetName(name);
        // A number left from an earlier name must not stay with the new one.
        attribute->SetNumber(0);
    }
    return 0;
}

int32_t IxAttributeStorage::GetDouble(int32_t id, double &value) const {
    value = 0.0;
    // Searches by id and type, so an attribute of another type with the same id does not hide the
    // double.
    const IxAttribute *attribute = FindAttribute(m_list, id, IxAttributeType::Double);
    if (!attribute)
        return 0;
    value = static_cast<const IxAttributeDouble *>(attribute)->GetValue();
    return 1;
}
