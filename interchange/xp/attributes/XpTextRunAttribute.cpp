/*
 * Keeps the attributes of one stretch of text together with its two positions, and copies,
 * compares and stores them as a unit. Reading pairs each kind with the values that follow it: the
 * kind creates the attribute and puts it into the list, and the values then fill it in place. The
 * list owns its attributes, so copies are made by cloning.
 */
#include "interchange/xp/attributes/XpTextRunAttribute.h"

#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/attributes/XpAttributeKinds.h"
#include "ix/objects/IxAttribute.h"

XpTextRunAttribute::XpTextRunAttribute(int32_t start, int32_t end) : m_start(start), m_end(end) {}

XpTextRunAttribute::XpTextRunAttribute(const XpTextRunAttribute &other)
    : ZTStruct(), m_start(other.m_start), m_end(other.m_end) {
    Assign(other);
}

XpTextRunAttribute &XpTextRunAttribute::operator=(const XpTextRunAttribute &other) {
    Assign(other);
    return *this;
}

XpTextRunAttribute::~XpTextRunAttribute() = default;

void XpTextRunAttribute::Assign(const XpTextRunAttribute &other) {
    // Without this test a self-assignment would empty the list before cloning from it.
    if (&other == this)
        return;
    m_start = other.m_start;
    m_end = other.m_end;
    m_list.SetSize(0);
    AppendAttributeClones(other.m_list, m_list);
}

int32_t XpTextRunAttribute::Clear() {
    m_list.SetSize(0);
    return m_error = 0;
}

bool XpTextRunAttribute::IsEmpty() const {
    return m_list.GetCount() == 0;
}

int32_t XpTextRunAttribute::ReadValues(ZTTagReader &reader) {
    Clear();
    // Links a 203 to the 204 after it. When the kind fails this stays null, so the 204 falls
    // through to the unknown-member branch.
    IxAttribute *pending = nullptr;
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t tag) {
        int32_t member = 0;
        if (tag == 201) {
            member = reader.ReadLong(m_start);
        } else if (tag == 202) {
            member = reader.ReadLong(m_end);
        } else if (tag == 203) {
            // A kind that cannot be read or made leaves this one attribute out.
            pending = nullptr;
            int32_t kind = 0;
            if (reader.ReadLong(kind) == 0 && XpCreateStoredAttribute(kind, pending) == 0) {
                // Once added, the attribute belongs to the list and pending only borrows it; a
                // failed add must delete it here.
                member = m_list.Add(pending);
                if (member != 0) {
                    delete pending;
                    pending = nullptr;
                }
            }
        } else if (tag == 204 && pending) {
            member = reader.ReadStruct(*pending);
            pending = nullptr;
        } else {
            member = ZTMemberLoop::kUnknownMember;
        }
        return member;
    });
    // Only a result of 1 keeps the attributes. Start and end retain what was read, because Clear
    // does not touch them.
    if (rc != 1)
        Clear();
    return rc;
}

int32_t XpTextRunAttribute::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(201, m_start);
    if (rc == 0)
        rc = writer.WriteLong(202, m_end);
    if (rc == 0)
        rc = WriteAttributeList(writer, 203, 204, m_list);
    return rc;
}

bool XpTextRunAttribute::IsEqual(const XpTextRunAttribute &other) const {
    return m_start == other.m_start && m_end == other.m_end && SameAttributesInOrder(m_list, other.m_list);
}
