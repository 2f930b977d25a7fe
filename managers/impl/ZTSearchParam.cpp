/*
 * Builds, copies and compares one search criterion: a field id, an operator and a typed value. The
 * constructors differ only in the value's type, and the date form stays 0 except for dates.
 * Storage comes from the platform allocator, so both operators must change together.
 */
#include "managers/impl/ZTSearchParam.h"

#include "platform/sys/Memory.h"

ZTSearchParam::ZTSearchParam(int32_t fieldId, int32_t op, const ZTString &text, int32_t ignoreCase)
    : m_fieldId(fieldId), m_operator(op), m_value(text), m_ignoreCase(ignoreCase) {}

ZTSearchParam::ZTSearchParam(int32_t fieldId, int32_t op, int32_t value, int32_t ignoreCase)
    : m_fieldId(fieldId), m_operator(op), m_value(value), m_ignoreCase(ignoreCase) {}

ZTSearchParam::ZTSearchParam(int32_t fieldId, int32_t op, int16_t value, int32_t ignoreCase)
    : m_fieldId(fieldId), m_operator(op), m_value(value), m_ignoreCase(ignoreCase) {}

ZTSearchParam::ZTSearchParam(int32_t fieldId, int32_t op, const ZTDatum &date, int32_t dateForm, int32_t ignoreCase)
    : m_fieldId(fieldId), m_operator(op), m_value(date), m_ignoreCase(ignoreCase), m_dateForm(dateForm) {}

ZTSearchParam::ZTSearchParam(const ZTSearchParam &other)
    : m_fieldId(other.m_fieldId), m_operator(other.m_operator), m_ignoreCase(other.m_ignoreCase),
      m_dateForm(other.m_dateForm) {
    m_value.Copy(other.m_value);
}

// Being noexcept, a null result makes the new expression yield null without running the
// constructor.
void *ZTSearchParam::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void ZTSearchParam::operator delete(void *block) noexcept {
    psys::Free(block);
}

// Two criteria with id 142 and the same text still compare unequal.
bool ZTSearchParam::IsEqual(const ZTSearchParam &other) const {
    return other.m_fieldId != kFullTextId && m_fieldId == other.m_fieldId && m_operator == other.m_operator &&
           m_ignoreCase == other.m_ignoreCase && m_value.IsEqual(other.m_value);
}
