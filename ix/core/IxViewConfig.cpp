#include "ix/core/IxViewConfig.h"

#include "base/core/object/ZTErrors.h"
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
    (void)m_actions.CopyEntries(other.m_actions);
    return *this;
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
