// The colours of generated table cells chosen by the value of a database field: a colour with
// the values it stands for, and the set of colours of one deciding field, kept in the object
// managers 4706 and 4707 of the object model.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "managers/values/ValueObject.h"

#include <cstddef>
#include <cstdint>

class TableFieldColor : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4585;

    TableFieldColor(ZTUnknown *factory, int32_t number) : m_factory(factory), m_number(number) {}
    TableFieldColor(const TableFieldColor &other);
    TableFieldColor &operator=(const TableFieldColor &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_number; }
    ZTObject *Clone() const override { return new TableFieldColor(*this); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, GetClassId(), m_factory, id); }

    // Back to a new colour of the same number.
    void Reset();
    // The value list becomes a copy of the given one; 0x70019 leaves it empty.
    int32_t SetValues(const ZTWStrArr &values);
    // Exact, case-sensitive.
    bool HasValue(const ZTWString &value) const { return m_values.Find(value) >= 0; }

    int32_t GetNumber() const { return m_number; }
    const ZTWStrArr &GetValues() const { return m_values; }
    const ZTWString &GetColorName() const { return m_colorName; }
    void SetColorName(const ZTWString &name) { m_colorName = name; }
    double GetFraction() const { return m_fraction; }
    void SetFraction(double fraction) { m_fraction = fraction; }
    double GetOption() const { return m_option; }
    void SetOption(double option) { m_option = option; }

private:
    ZTUnknown *m_factory; // not owned
    int32_t m_number;
    ZTWStrArr m_values;
    ZTWString m_colorName;
    double m_fraction = 1.0;
    double m_option = 0.0;
};
