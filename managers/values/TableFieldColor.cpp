#include "managers/values/TableFieldColor.h"

#include "platform/sys/Memory.h"

void *TableFieldColor::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}
void TableFieldColor::operator delete(void *block) noexcept {
    psys::Free(block);
}

TableFieldColor::TableFieldColor(const TableFieldColor &other)
    : ZTUnknown(), m_factory(other.m_factory), m_number(other.m_number), m_colorName(other.m_colorName),
      m_fraction(other.m_fraction), m_option(other.m_option) {
    SetValues(other.m_values);
}

void TableFieldColor::Reset() {
    m_values.SetSize(0);
    m_colorName = ZTWString();
    m_fraction = 1.0;
    m_option = 0.0;
}

int32_t TableFieldColor::SetValues(const ZTWStrArr &values) {
    if (&values == &m_values)
        return 0;
    m_values.SetSize(0);
    for (int32_t i = 0; i < values.GetCount(); ++i)
        if (int32_t rc = m_values.Add(values.GetAt(i))) {
            m_values.SetSize(0);
            return rc;
        }
    return 0;
}
