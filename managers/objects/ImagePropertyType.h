#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/bftData.h"
#include "datamodel/btyData.h"
#include "db/UserFld2Arr.h"
#include "managers/objects/BusinessObject.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class ImagePropertyType : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4599;

    // A value-list definition that does not compile leaves the list of allowed values empty.
    ImagePropertyType(ZTUnknown *context, const bftData &row);
    ImagePropertyType(const ImagePropertyType &) = delete;
    ImagePropertyType &operator=(const ImagePropertyType &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.bftkeyi; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, kClassId, m_context, id); }

    const bftData &GetData() const { return m_row; }
    const LBArray2 &GetValues() const { return m_values; }
    int16_t GetDataType() const { return m_row.bfttyps; }
    // 2000 for a row without length.
    int16_t GetLength() const;
    // 1 unless flag bit 0 (no text for placeholders) is set.
    int32_t GivesPlaceholderText() const { return (m_row.bftflgi & 1) == 0 ? 1 : 0; }
    // The translated name, else bftbezc.
    ZTWString GetName(int32_t language) const;
    // The description of the value column bflfldc for this property; a data type 0 gives a
    // reset description.
    void GetFieldDescription(UserFld2 &description) const;

private:
    ZTUnknown *m_context; // not owned
    bftData m_row;
    LBArray2 m_values;
};
