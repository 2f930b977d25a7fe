// An element type in memory (table ety) with the definitions of the ten free fields of its
// elements and the property types they carry; held by the catalogue type manager.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "datamodel/etyData.h"
#include "datamodel/ktyData.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/FieldDefArr.h"
#include "managers/values/SelectableObject.h"
#include "managers/values/ValueObject.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class CatalogType;
class GenericPropertyType;
class LBArray2;
class fdfData;
class ptyKeyObj;

class ElementType : public ZTUnknown, public SelectableObject {
public:
    static constexpr int32_t kClassId = 4510;
    static constexpr int32_t kElementFields = 10;

    // The ten element fields start undefined, named "provf1dc" to "provf10dc".
    ElementType(ZTUnknown *context, const etyData &row);
    ElementType(const ElementType &other);
    ElementType &operator=(const ElementType &) = delete;
    ~ElementType() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_key.etykeyi; }
    ZTObject *Clone() const override { return new ElementType(*this); }
    ZTUnknown *QueryInterface(int32_t id) override;

    const etyKeyObj &GetKey() const { return m_key; }
    const etyData &GetData() const { return m_row; }
    // The row the type selectors of the catalogue-type manager read.
    const ZTDataSet2 *SelectedRow() const override { return &m_row; }
    ktyKeyObj GetCatalogTypeKey() const { return ktyKeyObj(m_row.etyktykeyi); }
    // Borrowed from the catalogue-type manager; null when absent.
    CatalogType *GetCatalogType() const;
    ZTWString GetTranslatedName(int32_t language) const;

    // A definition of this type (fdfmtys 2): "provf<n>..." with n 1 to 10 sets that element
    // field (others of the family are ignored), any other name is kept as an other field.
    [[nodiscard]] int32_t AddFieldDef(const fdfData &row);
    [[nodiscard]] int32_t FindOtherFieldDef(const ZTWString &name, FieldDef &definition) const;
    // The element field's definition at the index 0 to 9, or null.
    const FieldDef *GetElementField(int32_t index) const { return m_elementFields.GetDef(index); }
    // The element fields in use: counted up to the last defined one.
    int32_t GetElementFieldCount() const { return m_elementFields.GetUsedCount(); }
    // The language manager's text of the field in the language, else the display name of the
    // field's definition; empty without either.
    ZTWString GetElementFieldName(int32_t index, int32_t language) const;

    // Kept once each, in the order added.
    [[nodiscard]] int32_t AddPropertyTypeKey(int32_t key);
    // The catalogue type's property type; null without catalogue type.
    const GenericPropertyType *FindPropertyType(const ptyKeyObj &key) const;
    [[nodiscard]] int32_t GetPropertyTypeList(LBArray2 &list, int32_t language, int32_t sort) const;
    // The definition of a field of the element row by its name, element fields included,
    // searched from the last one added: 1 with its row in out, else 0 with out cleared.
    [[nodiscard]] int32_t FindFieldDef(const ZTWString &name, fdfData &out) const;

private:
    ZTUnknown *m_context; // not owned
    etyKeyObj m_key;
    etyData m_row;
    FieldDefArr m_otherFields;
    FieldDefArr m_elementFields;
    ZTKeyArr m_propertyTypes;
    ZTObjArr m_definitions; // every named definition in the order added, owned
};
