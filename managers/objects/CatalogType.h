// A catalogue type (table kty) in memory, held by the catalogue-type manager: its row, the
// field definitions of the free columns of its family (catalogue, variant, document, page,
// variant-type and raster-page fields, built with defaults and replaced by the stored ones),
// the property types of the family and the document field scope it builds on first use. The
// variant, element, article and attribute types it reaches through the manager.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "datamodel/ktyData.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/FieldDefArr.h"
#include "managers/objects/KtyDocumentScope.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class ArticleType;
class AttributeType;
class CatalogVariantType;
class ElementType;
class GenericPropertyType;
class LBArray2;
class ZTObjArr;
class atyKeyObj;
class cltKeyObj;
class etyKeyObj;
class ftyKeyObj;
class kvtKeyObj;
class ptyData;
class ptyKeyObj;
class vgbKeyObj;

class CatalogType : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4501;
    static constexpr int32_t kDocumentFieldCount = 10;
    static constexpr int32_t kPageFieldCount = 5;

    // The six fixed lists, in the order their defaults are built.
    enum FieldList {
        CatalogFields,
        VariantFields,
        DocumentFields,
        PageFields,
        VariantTypeFields,
        RasterPageFields,
        kLists
    };

    CatalogType(ZTUnknown *context, const ktyData &row);
    CatalogType(const CatalogType &) = delete;
    CatalogType &operator=(const CatalogType &) = delete;
    ~CatalogType() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.ktykeyi; }
    // Catalogue types are never copied.
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, kClassId, m_context, id); }

    ktyKeyObj GetKey() const { return ktyKeyObj(m_row.ktykeyi); }
    const ktyData &GetData() const { return m_row; }
    kvtKeyObj GetVariantTypeKey() const;
    // With a version asked for: 0, or vgbvnrs of the document template when its row reads.
    vgbKeyObj GetDocTemplateKey(int16_t *version = nullptr) const;
    [[nodiscard]] int32_t SetDocTemplateKey(const vgbKeyObj &key);
    ZTWString GetTranslatedName(int32_t language) const;

    // The definition at the index of a list; null for an index outside the list.
    const FieldDef *GetCatalogField(int32_t index) const { return m_lists[CatalogFields].GetDef(index); }
    const FieldDef *GetVariantField(int32_t index) const { return m_lists[VariantFields].GetDef(index); }
    const FieldDef *GetVariantTypeField(int32_t index) const { return m_lists[VariantTypeFields].GetDef(index); }
    const FieldDef *GetDocumentField(int32_t index) const { return m_lists[DocumentFields].GetDef(index); }
    const FieldDef *GetPageField(int32_t index) const { return m_lists[PageFields].GetDef(index); }
    const FieldDef *GetRasterPageField(int32_t index) const { return m_lists[RasterPageFields].GetDef(index); }
    int32_t GetDocumentFieldCount() const { return kDocumentFieldCount; }
    int32_t GetPageFieldCount() const { return kPageFieldCount; }
    // One more than the index of the last definition of a list whose type is not 0.
    int32_t GetUsedFieldCount(FieldList list) const { return m_lists[list].GetUsedCount(); }
    int32_t GetOtherFieldCount() const { return m_other.GetCount(); }

    // A stored definition of this type (fdfmtys 0): by its name's prefix into its fixed list
    // (an index outside the list is ignored), any other name appended to the other fields.
    [[nodiscard]] int32_t AddFieldDef(const fdfData &row);
    // The last other-field definition of exactly that name copied into the caller's: 1; else
    // the caller's is reset to the default of its key: 0.
    [[nodiscard]] int32_t FindOtherFieldDef(const ZTWString &name, FieldDef &definition) const;
    // The same search, borrowed; null when there is none.
    const FieldDef *FindOtherField(const ZTWString &name) const;

    // Built on the first call; a failed build is tried again at the next.
    const KtyDocumentScope *GetDocumentScope();

    // Property types of the family, owned here. Key 0 is ignored; a key already held gives
    // 0x70020 and the first object stays.
    [[nodiscard]] int32_t AddPropertyType(const ptyData &row);
    const GenericPropertyType *FindPropertyType(const ptyKeyObj &key) const;
    // Kind 0 selects every property type; otherwise those of ptyotys = kind. Table order.
    [[nodiscard]] int32_t GetPropertyTypeKeys(int32_t kind, ZTObjArr &keys) const;
    [[nodiscard]] int32_t GetPropertyTypeList(int32_t kind, LBArray2 &list) const;

    // Borrowed from the catalogue-type manager; null when it does not hold them.
    CatalogVariantType *GetVariantType(const kvtKeyObj &key) const;
    ElementType *GetElementType(const etyKeyObj &key) const;
    ArticleType *GetArticleType(const atyKeyObj &key) const;
    AttributeType *GetAttributeType(const ftyKeyObj &key) const;

    // Key and name lists of the family from the catalogue-type manager, in the caller's
    // containers, with the manager's code. Names are (key, name in the language) sorted by
    // name without regard to case.
    [[nodiscard]] int32_t GetVariantTypeKeys(ZTObjArr &keys) const;
    [[nodiscard]] int32_t GetVariantTypeNames(int32_t language, LBArray2 &names) const;
    [[nodiscard]] int32_t GetClusterVariantTypeKeys(const cltKeyObj &cluster, ZTObjArr &keys) const;
    [[nodiscard]] int32_t GetClusterVariantTypeNames(const cltKeyObj &cluster, int32_t language, LBArray2 &names) const;
    [[nodiscard]] int32_t GetElementTypeKeys(ZTObjArr &keys) const;
    [[nodiscard]] int32_t GetElementTypeNames(int32_t language, LBArray2 &names) const;
    [[nodiscard]] int32_t GetArticleTypeKeys(ZTObjArr &keys) const;
    [[nodiscard]] int32_t GetArticleTypeNames(int32_t language, LBArray2 &names) const;
    [[nodiscard]] int32_t GetAttributeTypeKeys(ZTObjArr &keys) const;
    // The document templates of this type, from the document-template manager.
    [[nodiscard]] int32_t GetDocTemplateList(LBArray2 &names) const;

private:
    [[nodiscard]] int32_t BuildDefaults();
    // Visits the property types of the kind (0: all) in table order until one gives an error.
    template <class Visit> int32_t ForPropertyTypes(int32_t kind, Visit visit) const;

    ZTUnknown *m_context; // not owned
    ktyData m_row;
    FieldDefArr m_other;
    FieldDefArr m_lists[kLists];
    ZTHashTable m_propertyTypes; // owns its GenericPropertyType objects
    int32_t m_scopeLoaded = 0;
    KtyDocumentScope m_scope;
};
