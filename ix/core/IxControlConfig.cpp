#include "ix/core/IxControlConfig.h"

IxControlConfig::IxControlConfig(int32_t id) : m_id(id) {}

IxControlConfig::IxControlConfig(const ZTWString &name, int32_t value, int32_t id, int16_t visible, int16_t available)
    : m_name(name), m_value(value), m_id(id), m_visible(visible), m_available(available) {}

int32_t IxControlConfig::Equals(const IxControlConfig &other) const {
    return m_name.Compare(other.m_name) == 0 && m_value == other.m_value && m_visible == other.m_visible &&
                   m_available == other.m_available && m_id == other.m_id
               ? 1
               : 0;
}
