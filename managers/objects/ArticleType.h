// An article type (table aty) of a catalogue type, with an optional parent type: the free
// fields of its articles and prices and the attribute types its articles carry, inherited from
// the parent chain. Held in the article type cache (4632).
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "base/core/object/ZTUnknown.h"
#include "datamodel/atyData.h"
#include "datamodel/ftyData.h"
#include "datamodel/fazData.h"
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
class ZTObjArr;
class ftyKeyObj;
class ptyKeyObj;

// One attribute assignment of an article type (a faz row), keyed by its attribute type.
class _AtyFaz : public ZTObject {
public:
    explicit _AtyFaz(const fazData &row);
    _AtyFaz(const _AtyFaz &other);

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return 0; }
    int32_t HashValue() const override { return typeKey; }
    ZTObject *Clone() const override { return new _AtyFaz(*this); }

    int32_t typeKey;
    int16_t mandatory;
    int16_t number;
    int32_t flags;
    ZTKeyArr groups;
};

// Assignments by their mandatory flag; ordered mandatory first, then by order number.
class _AtyFazSelect : public ZTSelector2 {
public:
    _AtyFazSelect(int32_t mandatoryAnswer, int32_t optionalAnswer)
        : m_mandatory(mandatoryAnswer), m_optional(optionalAnswer) {}
    int32_t Match(const ZTObject *obj) const override;
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_mandatory;
    int32_t m_optional;
};

class ArticleType : public ZTUnknown, public SelectableObject {
public:
    static constexpr int32_t kClassId = 4523;
    static constexpr int32_t kCacheId = 4632;
    static constexpr int32_t kArticleFields = 10;
    static constexpr int32_t kPriceFields = 20;

    // The article and price fields start undefined.
    ArticleType(ZTUnknown *context, const atyData &row);
    // Defaults rebuilt, then the other's stored definitions, assignments and property keys.
    ArticleType(const ArticleType &other);
    ArticleType &operator=(const ArticleType &) = delete;
    ~ArticleType() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.atykeyi; }
    ZTObject *Clone() const override { return new ArticleType(*this); }
    ZTUnknown *QueryInterface(int32_t id) override;

    const atyData &GetData() const { return m_row; }
    // The row the type selectors of the catalogue-type manager read.
    const ZTDataSet2 *SelectedRow() const override { return &m_row; }
    void GetData(atyData &row) const { row = m_row; }
    atyKeyObj GetKey() const { return atyKeyObj(m_row.atykeyi); }
    ktyKeyObj GetCatalogTypeKey() const { return ktyKeyObj(m_row.atyktykeyi); }
    // Borrowed from the catalogue-type manager; null when absent.
    CatalogType *GetCatalogType() const;
    ZTWString GetTranslatedName(int32_t language) const;
    // The cached parent type; null without one or when it is not cached.
    ArticleType *GetParentType() const;

    // Rows of kind 1 for this type: "artvf<n>..." (n 1 to 10) and "prsvf<n>..." (n 1 to 20)
    // set that field, other names are kept as other fields.
    [[nodiscard]] int32_t AddFieldDef(const fdfData &row);
    // The definition of the field, the parent chain's first where it defines it; null
    // outside the fields.
    const FieldDef *GetArticleField(int32_t index) const;
    const FieldDef *GetPriceField(int32_t index) const;
    // The largest count of fields in use along the chain.
    int32_t GetArticleFieldUsedCount() const;
    int32_t GetPriceFieldUsedCount() const;
    // The root type's other fields decide: the last of that name copied into the caller's
    // definition (1), else the caller's reset to the default of its key (0).
    [[nodiscard]] int32_t FindOtherFieldDef(const ZTWString &name, FieldDef &definition) const;
    // The parent chain's name first, else the language manager's text of the field in the
    // language, else the display name of the field's definition.
    ZTWString GetArticleFieldName(int32_t index, int32_t language) const;
    ZTWString GetPriceFieldName(int32_t index, int32_t language) const;

    // Kept once each, in the order added.
    [[nodiscard]] int32_t AddPropertyTypeKey(int32_t key);
    const ZTKeyArr &GetPropertyTypeKeys() const { return m_propertyTypes; }
    // The catalogue type's property type; null without catalogue type.
    const GenericPropertyType *FindPropertyType(const ptyKeyObj &key) const;
    // (key, name in the language) of the kept property types, sorted by name without case.
    [[nodiscard]] int32_t GetPropertyTypeList(LBArray2 &list, int32_t language) const;

    // An assignment of this type; one that a parent already has is not stored. 0 or 0x70019.
    [[nodiscard]] int32_t AddAttributeAssignment(const fazData &row);
    // 1 when the type or a parent assigns the attribute type, with its mandatory flag.
    [[nodiscard]] int32_t HasAttributeType(const ftyKeyObj &key, int16_t *mandatory) const;
    // Attribute-type keys in display order: the parent chain's before the own, or with the
    // central switch "SortAttrByMandatory" every mandatory one of the chain first.
    [[nodiscard]] int32_t GetAttributeTypeKeys(ZTKeyArr &keys, int32_t mandatoryOnly) const;
    [[nodiscard]] int32_t SplitAttributeTypeKeys(ZTKeyArr &mandatory, ZTKeyArr &optional) const;
    // The same keys as ftyKeyObj objects in an emptied array.
    [[nodiscard]] int32_t GetAttributeTypeKeyObjs(ZTObjArr &keys, int32_t mandatoryOnly) const;
    // The assignment's group value 0 to 4 (own, else the parent chain's); 0 there gives the
    // attribute type's own group value.
    int16_t GetAttributeGroup(int32_t typeKey, int32_t group) const;
    int32_t IsFirstGroupOne(int32_t typeKey) const { return GetAttributeGroup(typeKey, 0) == 1 ? 1 : 0; }
    // The assignment's flags (own, else the parent chain's) or-ed with the attribute type's.
    int32_t GetAttributeFlags(int32_t typeKey) const;

private:
    // Parent chains stored in the database may loop; they end after this many steps.
    static constexpr int32_t kMaxChain = 64;

    const ArticleType *Parent(int32_t depth) const;
    const FieldDef *FieldAt(const FieldDefArr ArticleType::*list, int32_t index, int32_t depth) const;
    int32_t UsedCount(const FieldDefArr ArticleType::*list, int32_t depth) const;
    [[nodiscard]] int32_t HasAttributeType(int32_t key, int16_t *mandatory, int32_t depth) const;
    [[nodiscard]] int32_t AttributeTypeKeys(ZTKeyArr &keys, int32_t mandatoryOnly, int32_t sortByMandatory,
                                            int32_t depth) const;
    [[nodiscard]] int32_t Split(ZTKeyArr &mandatory, ZTKeyArr &optional, int32_t depth) const;
    // The own assignment of the type key, else the parent chain's; null without one.
    const _AtyFaz *Assignment(int32_t key, int32_t depth) const;
    ZTWString FieldName(const FieldDefArr ArticleType::*list, int32_t index, int32_t language, int32_t depth) const;
    // The language manager's text of this type's free field, empty when it has none.
    ZTWString FieldTranslation(const FieldDefArr ArticleType::*list, int32_t index, int32_t language) const;
    [[nodiscard]] int32_t FindOther(const ZTWString &name, FieldDef &definition, int32_t depth) const;
    // The own assignments the selector accepts, in its order, added without duplicates.
    [[nodiscard]] int32_t AddOwnSelection(ZTKeyArr &keys, int32_t mandatoryAnswer, int32_t optionalAnswer) const;

    ZTUnknown *m_context; // not owned
    atyData m_row;
    FieldDefArr m_otherFields;
    FieldDefArr m_articleFields;
    FieldDefArr m_priceFields;
    ZTHashTable m_assignments; // owns its _AtyFaz entries
    ZTKeyArr m_propertyTypes;
};
