/*
 * Holds the attributes that apply to one range of text and stores them as pairs of type and value.
 * Copying clones the attributes, so two marks do not share them, and comparison goes through the
 * list position by position. Reading depends on the order of the tags: a type creates an
 * attribute, and the value that follows fills it.
 */
#include "ix/objects/IxTextRunMark.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "ix/objects/IxAttribute.h"

namespace IxTextRunMarkStream {
enum : uint16_t { kStart = 301, kEnd = 302, kType = 303, kAttribute = 304 };
}

IxTextRunMark::IxTextRunMark(const IxTextRunMark &other) : ZTStruct(), start(0), end(0) {
    *this = other;
}

IxTextRunMark::~IxTextRunMark() = default;

IxTextRunMark &IxTextRunMark::operator=(const IxTextRunMark &other) {
    // Emptying the list below would otherwise also empty the source before its attributes are
    // cloned.
    if (this == &other)
        return *this;
    start = other.start;
    end = other.end;
    attributes.SetSize(0);
    AppendAttributeClones(other.attributes, attributes);
    return *this;
}

// Drops the attributes and the error but keeps start and end.
int32_t IxTextRunMark::Clear() {
    attributes.SetSize(0);
    return m_error = 0;
}

// The range does not count: a mark over 5 to 9 without attributes is empty.
bool IxTextRunMark::IsEmpty() const {
    return attributes.GetCount() == 0;
}

bool IxTextRunMark::IsEqual(const IxTextRunMark &other) const {
    // Equal counts are needed before the loop, which uses the same index in both lists. Order
    // matters: the same two differing attributes in reverse order make the marks unequal.
    if (start != other.start || end != other.end || attributes.GetCount() != other.attributes.GetCount())
        return false;
    for (int32_t i = 0; i < attributes.GetCount(); ++i)
        if (GetAttribute(i)->Compare(*other.GetAttribute(i)) != 0)
            return false;
    return true;
}

// Gives the first match and, if asked, its index, or -1 when there is none. The search goes by id,
// whereas the stream stores the attribute's type.
IxAttribute *IxTextRunMark::FindAttribute(int32_t id, int32_t *index) const {
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        if (GetAttribute(i)->GetId() == id) {
            if (index)
                *index = i;
            return GetAttribute(i);
        }
    }
    if (index)
        *index = -1;
    return nullptr;
}

// On success the list holds the attribute; on a nonzero result it stays with the caller, which is
// why ReadValues deletes it then.
int32_t IxTextRunMark::AddAttribute(IxAttribute *attribute) {
    return attributes.Add(attribute);
}

void IxTextRunMark::RemoveAttribute(int32_t index) {
    DeleteAttributeAt(attributes, index);
}

int32_t IxTextRunMark::ReadValues(ZTTagReader &reader) {
    using namespace IxTextRunMarkStream;
    attributes.SetSize(0);
    // Points to the attribute waiting for its value. The list holds that attribute, so this
    // pointer is not deleted.
    IxAttribute *pending = nullptr;
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t member = 0;
        switch (id) {
        case kStart:
            member = reader.ReadLong(start);
            break;
        case kEnd:
            member = reader.ReadLong(end);
            break;
        case kType: {
            pending = nullptr;
            int32_t type = 0;
            member = reader.ReadLong(type);
            IxAttribute *attribute = nullptr;
            if (member == 0)
                member = IxAttribute::CreateAttribute(type, 0, attribute);
            if (member == 0) {
                member = attributes.Add(attribute);
                if (member != 0)
                    delete attribute;
                else
                    pending = attribute;
            }
            break;
        }
        case kAttribute:
            // A value without its type before it has nothing to go into.
            if (!pending) {
                member = reader.SkipValue();
                break;
            }
            member = reader.ReadStruct(*pending);
            // One value for each type: in the sequence 303, 304, 304 the second value is skipped.
            pending = nullptr;
            break;
        default:
            member = ZTErr::SQL_BLSTRUCT;
            break;
        }
        return member;
    });
    // 1 is the loop's normal end. After any other result no half-read attributes remain, but a
    // start or end already read stays.
    if (rc != 1) {
        attributes.SetSize(0);
        m_error = rc;
    }
    return rc;
}

int32_t IxTextRunMark::WriteValues(ZTTagWriter &writer) {
    using namespace IxTextRunMarkStream;
    int32_t rc = writer.WriteLong(kStart, start);
    if (rc == 0)
        rc = writer.WriteLong(kEnd, end);
    // Each type goes directly before its value, as the reader needs. Two attributes give 301, 302,
    // 303, 304, 303, 304, and the first failed write ends the loop.
    for (int32_t i = 0; i < attributes.GetCount() && rc == 0; ++i) {
        IxAttribute *attribute = GetAttribute(i);
        rc = writer.WriteLong(kType, attribute->GetType());
        if (rc == 0)
            rc = writer.WriteStruct(kAttribute, *attribute);
    }
    return m_error = rc;
}
