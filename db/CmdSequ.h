#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTString.h"
#include "db/CmdSequItem.h"

#include <cstddef>
#include <cstdint>

// The statements of one dialect command code, run in order.
class CmdSequ : public ZTHashObj {
public:
    explicit CmdSequ(int32_t code) : m_code(code) {}

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;
    int32_t Hash() const override { return m_code; }

    int32_t GetCode() const { return m_code; }
    int32_t GetCount() const { return m_items.GetCount(); }
    const CmdSequItem &GetAt(int32_t i) const { return m_items.GetAt(i); }
    // 0x70019 when out of memory.
    int32_t Add(int32_t flags, const ZTString &text);

private:
    int32_t m_code;
    ZTDynArr2Of<CmdSequItem> m_items;
};
