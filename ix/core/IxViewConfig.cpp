#include "ix/core/IxViewConfig.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "ix/core/IxControlConfig.h"

#include <new>

IxViewConfig::IxViewConfig(const ZTWString &name, int32_t id, int16_t visible, int16_t available)
    : m_name(name), m_id(id), m_visible(visible), m_available(available) {}

IxViewConfig::IxViewConfig(const IxViewConfig &other) {
    *this = other;
}

IxViewConfig &IxViewConfig::operator=(const IxViewConfig &other) {
    if (this == &other)
        return *this;
    m_name = other.m_name;
    m_id = other.m_id;
    m_visible = other.m_visible;
    m_available = other.m_available;
    ZTDiscard(m_actions.CopyEntries(other.m_actions),
              "an assignment cannot fail; a short copy keeps what it could copy");
    return *this;
}

int32_t IxViewConfig::Clear() {
    m_name.Empty();
    m_id = 0;
    m_visible = 1;
    m_available = 1;
    m_actions.DeleteEntries();
    return m_error = 0;
}

bool IxViewConfig::IsEmpty() const {
    return Equals(IxViewConfig()) != 0;
}

int32_t IxViewConfig::ReadValues(ZTTagReader &reader) {
    ZTDiscard(Clear(), "clearing before a copy or a destructor cannot fail");
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t tag) {
        int32_t member = 0;
        if (tag == 1)
            member = reader.ReadLong(m_id);
        else if (tag == 2)
            member = reader.ReadShort(m_visible);
        else if (tag == 3)
            member = reader.ReadNewStruct(new (std::nothrow) IxControlConfig(0),
                                          [this](IxControlConfig *a) { return m_actions.Add(a); });
        else
            member = ZTMemberLoop::kUnknownMember;
        return member;
    });
    if (rc != 1)
        ZTDiscard(Clear(), "clearing before a copy or a destructor cannot fail");
    return rc;
}

int32_t IxViewConfig::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteShort(2, m_visible);
    if (rc == 0)
        rc = writer.WriteLong(1, m_id);
    for (int32_t i = 0; rc == 0 && i < m_actions.GetCount(); ++i)
        rc = writer.WriteStruct(3, *m_actions.Get(i));
    return rc;
}

int32_t IxViewConfig::Equals(const IxViewConfig &other) const {
    return m_name.Compare(other.m_name) == 0 && m_visible == other.m_visible && m_available == other.m_available &&
                   m_id == other.m_id && m_actions.Equals(other.m_actions)
               ? 1
               : 0;
}

int16_t IxViewConfig::IsActionVisible(int32_t id) const {
    const IxControlConfig *action = m_actions.Find(id);
    return action ? action->GetVisible() : 1;
}

int32_t IxViewConfig::SetActionVisible(int32_t id, int16_t visible) {
    IxControlConfig *action = m_actions.Find(id);
    if (!action) {
        action = new (std::nothrow) IxControlConfig(id);
        if (!action)
            return ZTErr::ALLOCERR;
        if (m_actions.Add(action) != 0) {
            delete action;
            return ZTErr::ALLOCERR;
        }
    }
    action->SetVisible(visible);
    return 0;
}
