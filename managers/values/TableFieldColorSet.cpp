#include "managers/values/TableFieldColorSet.h"

#include "platform/sys/Memory.h"

void *TableFieldColorSet::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void TableFieldColorSet::operator delete(void *block) noexcept {
    psys::Free(block);
}

TableFieldColorSet::TableFieldColorSet(const TableFieldColorSet &other)
    : ZTUnknown(), m_factory(other.m_factory), m_name(other.m_name) {
    m_numbers.CopyFrom(other.m_numbers);
}

int32_t TableFieldColorSet::HashValue() const {
    return ZTWStringHash(m_name);
}
