// The stacking order of a component in one catalogue variant (table gko). Its record state is
// 3 while new, 1 once stored and 2 when a stored order changed.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "datamodel/gkoData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class CompZOrder : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4521;

    CompZOrder(ZTUnknown *context, const gkoData &row);

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.gkokomkeyi; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override;

    const gkoData &GetData() const { return m_row; }
    int32_t GetOrder() const { return m_row.gkoordi; }
    int32_t GetState() const { return m_state; }

    // After the row was stored.
    void MarkSaved(const gkoData &row);
    // A different order marks a stored entry modified.
    void SetOrder(int32_t order);

private:
    ZTUnknown *m_context; // not owned
    gkoData m_row;
    int32_t m_state = 3;
};
