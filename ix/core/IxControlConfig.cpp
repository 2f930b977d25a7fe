/*
 * Copies, compares, clears and streams one action entry. Only the id and the visible flag go
 * through the tagged stream, as members 1 and 2, so name, value and availability have to be
 * supplied again after a read. Clearing and the emptiness test both measure against a fresh entry
 * with id 0 and so agree on what empty means.
 */
#include "ix/core/IxControlConfig.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"

IxControlConfig::IxControlConfig(int32_t id) : m_id(id) {}

IxControlConfig::IxControlConfig(const ZTWString &name, int32_t value, int32_t id, int16_t visible, int16_t available)
    : m_name(name), m_value(value), m_id(id), m_visible(visible), m_available(available) {}

// ZTStruct() starts the base afresh, so the copy does not take over the source's m_error.
IxControlConfig::IxControlConfig(const IxControlConfig &other)
    : ZTStruct(), m_name(other.m_name), m_value(other.m_value), m_id(other.m_id), m_visible(other.m_visible),
      m_available(other.m_available) {}

IxControlConfig &IxControlConfig::operator=(const IxControlConfig &other) {
    if (this != &other) {
        m_name = other.m_name;
        m_value = other.m_value;
        m_id = other.m_id;
        m_visible = other.m_visible;
        m_available = other.m_available;
    }
    return *this;
}

int32_t IxControlConfig::Clear() {
    *this = IxControlConfig(0);
    // The assignment leaves m_error alone, so it is reset here.
    return m_error = 0;
}

// All five members must match the defaults: an entry with id 0 but visible 0 is not empty.
bool IxControlConfig::IsEmpty() const {
    return Equals(IxControlConfig(0)) != 0;
}

int32_t IxControlConfig::ReadValues(ZTTagReader &reader) {
    // Starting from the defaults lets a member absent from the stream keep its default: with only
    // tag 1 present, visible stays 1.
    ZTDiscard(Clear(), "clearing before a copy or a destructor cannot fail");
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t tag) {
        int32_t member = 0;
        if (tag == 1)
            member = reader.ReadLong(m_id);
        else if (tag == 2)
            member = reader.ReadShort(m_visible);
        else
            member = ZTMemberLoop::kUnknownMember;
        return member;
    });
    // Any result but 1 drops the members read so far; rc still carries the loop's result to the
    // caller.
    if (rc != 1)
        ZTDiscard(Clear(), "clearing before a copy or a destructor cannot fail");
    return rc;
}

int32_t IxControlConfig::WriteValues(ZTTagWriter &writer) {
    // Tag 2 goes out before tag 1; ReadValues picks members by tag and does not depend on the
    // order.
    int32_t rc = writer.WriteShort(2, m_visible);
    if (rc == 0)
        rc = writer.WriteLong(1, m_id);
    return rc;
}

int32_t IxControlConfig::Equals(const IxControlConfig &other) const {
    return m_name.Compare(other.m_name) == 0 && m_value == other.m_value && m_visible == other.m_visible &&
                   m_available == other.m_available && m_id == other.m_id
               ? 1
               : 0;
}
