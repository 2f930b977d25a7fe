#pragma once

#include "base/core/misc/ZTCritValue.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"

#include <cstddef>
#include <cstdint>

class ZTSearchParam {
public:
    // A full-text criterion never equals another one, so that such a search always runs again.
    static constexpr int32_t kFullTextId = 142;

    ZTSearchParam(int32_t fieldId, int32_t op, const ZTString &text, int32_t ignoreCase);
    ZTSearchParam(int32_t fieldId, int32_t op, int32_t value, int32_t ignoreCase);
    ZTSearchParam(int32_t fieldId, int32_t op, int16_t value, int32_t ignoreCase);
    ZTSearchParam(int32_t fieldId, int32_t op, const ZTDatum &date, int32_t dateForm, int32_t ignoreCase);
    // The value with its whole chain.
    ZTSearchParam(const ZTSearchParam &other);
    ZTSearchParam &operator=(const ZTSearchParam &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    // Field id, operator, value (kind, content and chain) and ignore-case flag are equal, and
    // the other's field id is not the full-text id.
    bool IsEqual(const ZTSearchParam &other) const;

    int32_t GetFieldId() const { return m_fieldId; }
    int32_t GetOperator() const { return m_operator; }
    const ZTCritValue &GetValue() const { return m_value; }
    ZTCritValue &GetValue() { return m_value; }
    int32_t GetIgnoreCase() const { return m_ignoreCase; }
    int32_t GetDateForm() const { return m_dateForm; }

private:
    int32_t m_fieldId;
    int32_t m_operator;
    ZTCritValue m_value;
    int32_t m_ignoreCase;
    int32_t m_dateForm = 0;
};
