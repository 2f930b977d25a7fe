#include "ix/objects/IxLayoutPosition.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"

IxLayoutPosition::IxLayoutPosition() = default;

IxLayoutPosition::IxLayoutPosition(const IxLayoutPosition &other)
    : ZTStruct(), m_x(other.m_x), m_y(other.m_y), m_first(other.m_first), m_name(other.m_name),
      m_second(other.m_second) {}

IxLayoutPosition &IxLayoutPosition::operator=(const IxLayoutPosition &other) {
    if (this != &other) {
        m_x = other.m_x;
        m_y = other.m_y;
        m_first = other.m_first;
        m_name = other.m_name;
        m_second = other.m_second;
    }
    return *this;
}

IxLayoutPosition::~IxLayoutPosition() = default;

bool IxLayoutPosition::operator==(const IxLayoutPosition &other) const {
    return m_x == other.m_x && m_y == other.m_y && m_first == other.m_first && m_second == other.m_second &&
           m_name == other.m_name;
}

int32_t IxLayoutPosition::Clear() {
    m_x = 0.0;
    m_y = 0.0;
    m_first = 0;
    m_name.Empty();
    m_second = 0;
    return m_error = 0;
}

bool IxLayoutPosition::IsEmpty() const {
    return *this == IxLayoutPosition();
}

int32_t IxLayoutPosition::ReadValues(ZTTagReader &reader) {
    ZTDiscard(Clear(), "clearing before a copy or a destructor cannot fail");
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t tag) {
        int32_t member = 0;
        switch (tag) {
        case 1:
            member = reader.ReadDouble(m_x);
            break;
        case 2:
            member = reader.ReadDouble(m_y);
            break;
        case 3:
            member = reader.ReadLong(m_first);
            break;
        case 4:
            member = reader.ReadWString(m_name);
            break;
        case 5:
            member = reader.ReadLong(m_second);
            break;
        default:
            member = ZTMemberLoop::kUnknownMember;
            break;
        }
        return member;
    });
    if (rc != 1)
        ZTDiscard(Clear(), "clearing before a copy or a destructor cannot fail");
    return rc;
}

int32_t IxLayoutPosition::WriteValues(ZTTagWriter &writer) {
    int32_t rc = 0;
    if (m_x != 0.0)
        rc = writer.WriteDouble(1, m_x);
    if (rc == 0 && m_y != 0.0)
        rc = writer.WriteDouble(2, m_y);
    if (rc == 0 && m_first != 0)
        rc = writer.WriteLong(3, m_first);
    if (rc == 0 && !m_name.IsEmpty())
        rc = writer.WriteWString(4, m_name);
    if (rc == 0 && m_second != 0)
        rc = writer.WriteLong(5, m_second);
    return rc;
}
