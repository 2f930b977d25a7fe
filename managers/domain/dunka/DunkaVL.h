// The value objects the Dunka VL manager keeps: a VL (a row of mvl, tied to one catalogue
// type) and a catalogue of a catalogue group (WTR) with its number and import text.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/katData.h"
#include "datamodel/mvlData.h"
#include "managers/objects/DunkaWtr.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class DunkaVL : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4570;
    static constexpr int32_t kStoreId = 4692;

    DunkaVL(ZTUnknown *context, const mvlData &row);
    DunkaVL(const DunkaVL &other);
    DunkaVL &operator=(const DunkaVL &) = delete;
    ~DunkaVL() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.mvlvlid; }
    ZTObject *Clone() const override { return new DunkaVL(*this); }
    ZTUnknown *QueryInterface(int32_t id) override;

    const mvlData &GetData() const { return m_row; }
    mvlKeyObj GetKey() const { return mvlKeyObj(m_row.mvlvlid); }

private:
    ZTUnknown *m_context; // not owned
    mvlData m_row;
};
