// Image types (table bty) with the descriptions of the image columns they use (field
// definitions of kind 3) and their ordered property types, and the image property types
// (table bft) whose values images of a type carry (bfl, column bflfldc). The image type
// manager loads both once and owns them; the pictures and field modules read them.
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
#include "managers/objects/ImagePropertyType.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class bfzData;
class fdfData;

class ImageType : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4598;
    static constexpr int32_t kFreeFields = 10;

    ImageType(ZTUnknown *context, const btyData &row);
    ImageType(const ImageType &) = delete;
    ImageType &operator=(const ImageType &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.btykeyi; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, kClassId, m_context, id); }

    const btyData &GetData() const { return m_row; }
    // A definition of an image column of this type (kind 3): a free field bldvf1c..bldvf10c
    // replaces its entry, another column of bld is appended to the general descriptions; other
    // rows change nothing. 0, or the error of the list.
    [[nodiscard]] int32_t AddFieldDefinition(const fdfData &row);
    // Free fields up to the last one with a data type; counted once per change of the list.
    int32_t GetUsedFreeFieldCount() const;
    // Free field index + 1 (0 to 9); null outside.
    const UserFld2 *GetFreeField(int32_t index) const;
    const UserFld2Arr &GetGeneralFields() const { return m_general; }
    // The translated label of a used free field, its own label by default; else empty.
    ZTWString GetFreeFieldLabel(int32_t index, int32_t language) const;
    // An assignment of this type records its property type at its position; equal positions
    // stay side by side. Other types' rows change nothing.
    [[nodiscard]] int32_t AddPropertyType(const bfzData &row);
    // The property-type keys in position order.
    [[nodiscard]] int32_t GetPropertyTypeKeys(ZTKeyArr &out) const;
    // The image type manager's property type of a key this type has; null otherwise.
    ImagePropertyType *GetPropertyType(int32_t key) const;
    ZTWString GetName(int32_t language) const;
    int32_t IsArcsOn() const { return m_row.btyarcs == 1 ? 1 : 0; }
    int32_t IsPrtsOn() const { return m_row.btyprts == 1 ? 1 : 0; }

private:
    ZTUnknown *m_context; // not owned
    btyData m_row;
    UserFld2Arr m_general;
    UserFld2Arr m_free;
    mutable int32_t m_usedFree = -1; // -1: not counted yet
    ZTKeyArr m_positions;            // sorted
    ZTKeyArr m_keys;                 // at the positions' indexes
};
