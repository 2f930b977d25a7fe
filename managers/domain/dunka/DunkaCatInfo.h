#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/katData.h"
#include "datamodel/mvlData.h"
#include "managers/objects/DunkaWtr.h"
#include "managers/objects/DunkaWtrKeyObj.h"

#include <cstddef>
#include <cstdint>

class DunkaCatInfo : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4573;
    static constexpr int32_t kStoreId = 4694;

    DunkaCatInfo(ZTUnknown *context, const katKeyObj &catalog, const DunkaWtrKeyObj &wtr, const mvlKeyObj &vl,
                 int32_t number, const ZTWString &importText);
    DunkaCatInfo(const DunkaCatInfo &other);
    DunkaCatInfo &operator=(const DunkaCatInfo &other);
    ~DunkaCatInfo() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_catalog.katkeyi; }
    ZTObject *Clone() const override { return new DunkaCatInfo(*this); }
    ZTUnknown *QueryInterface(int32_t id) override;

    const katKeyObj &GetKey() const { return m_catalog; }
    const DunkaWtrKeyObj &GetWtrKey() const { return m_wtr; }
    int32_t GetVLKey() const { return m_vl; }
    int32_t GetNumber() const { return m_number; }
    const ZTWString &GetImportText() const { return m_importText; }
    // The value of key 1 of the import text when it is a Dunka key list; cached once found.
    // 0 means "not read", so a text without a number is read again at every call.
    int32_t GetImportNumber();

private:
    ZTUnknown *m_context; // not owned
    katKeyObj m_catalog;
    DunkaWtrKeyObj m_wtr;
    int32_t m_vl;
    int32_t m_number;
    ZTWString m_importText;
    int32_t m_importNumber = 0;
};
