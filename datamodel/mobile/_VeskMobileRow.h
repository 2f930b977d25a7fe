#pragma once

#include "base/core/value/ZTDataSet2.h"
#include "db/ZTColumnDesc.h"

#include <cstddef>
#include <cstdint>

// The column table and identity shared by the model rows; no data of its own.
class _VeskMobileRow : public ZTDataSet2 {
public:
    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t HashColumn() const override { return 0; }
    int32_t ColumnCount() const override { return m_count; }
    int32_t ColumnType(int32_t i) const override;
    ZTString ColumnName(int32_t i) const override;
    int16_t ColumnFlags(int32_t i) const override;
    int32_t ColumnLength(int32_t i) const override;
    // The model has no key-object classes.
    ZTDataSet2 *NewKeyObj() const override { return nullptr; }

protected:
    _VeskMobileRow(const ZTColumnDesc *columns, int32_t count) : m_columns(columns), m_count(count) {}
    _VeskMobileRow(const _VeskMobileRow &other) = default;

    // The result of a run of copies that all take place: the first failure's code, else 0.
    static int32_t FirstFailure(int32_t sofar, int32_t rc) { return sofar != 0 ? sofar : rc; }

private:
    const ZTColumnDesc *m_columns;
    int32_t m_count;
};
