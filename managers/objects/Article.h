// One article in one catalogue variant (table art) with what belongs to it in that variant: its
// prices, its attribute values in display order and the keys of the elements that advertise
// it, and a cache of its evaluated field texts. Held by the article manager.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/artData.h"
#include "managers/objects/ArtPriceGrpArr.h"
#include "managers/objects/FieldTextCache.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class ArticleType;
class Attribute;
class CatalogType;
class Element;
class Price;
class ZTObjArr;
class aezData;
class aflData;
class proKeyObj;
class prsData;

// Price groups by value: the difference of the values, held to 32 bits.
class _ArtPrsGrpCompare : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};

class Article : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4525;
    static constexpr int32_t kFreeFields = 10;
    // The field number of the name in the field cache.
    static constexpr int32_t kNameField = 7;

    Article(ZTUnknown *context, const artData &row);
    Article(const Article &) = delete;
    Article &operator=(const Article &) = delete;
    ~Article() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.artkeyi; }
    // Articles are never copied.
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override;

    const artData &GetData() const { return m_row; }
    // A different row from the database replaces the held one; the field texts go.
    [[nodiscard]] int32_t SetData(const artData &row);
    // With reload the stored row is read again and taken on success (the field texts stay);
    // the caller's row then gets the held one. A failed read is returned and changes nothing.
    [[nodiscard]] int32_t GetData(artData &row, int32_t reload);
    // A different name or free-field text goes to the article manager, which stores it and
    // refreshes this article; changed is 1 only when it was stored. A free-field index outside
    // 0 to 9 changes nothing and gives 0x70023.
    [[nodiscard]] int32_t SetName(const ZTWString &name, int32_t *changed);
    [[nodiscard]] int32_t SetNameWith(const ZTWString &name, const proKeyObj &element, int32_t *changed);
    [[nodiscard]] int32_t SetFieldText(int32_t index, const ZTWString &text, int32_t *changed);
    [[nodiscard]] int32_t SetFieldTextWith(int32_t index, const ZTWString &text, const proKeyObj &element,
                                           int32_t *changed);
    ZTWString GetOrderNumber() const { return m_row.artbnrc; }
    ZTDatum GetChangeDate() const { return m_row.artdlad; }

    // Related objects from the catalogue type manager's caches, borrowed; null when absent.
    CatalogType *GetCatalogType() const;
    ArticleType *GetArticleType() const;
    int32_t GetArticleFieldCount() const;
    ZTWString GetDepartmentName() const;
    // The free field 0 to 9, formatted by the article type's field definition when there is
    // one; another index gives an empty text.
    ZTWString GetFieldText(int32_t index, int32_t raw) const;

    // Only a price of this article and variant whose number is not held yet.
    [[nodiscard]] int32_t AddPrice(const prsData &row);
    void RemovePrice(int16_t number);
    bool HasPrice(int16_t number) const { return GetPrice(number) != nullptr; }
    Price *GetPrice(int16_t number) const;
    [[nodiscard]] int32_t GetPriceNumbers(ZTKeyArr &numbers) const;
    [[nodiscard]] int32_t GetPriceKeys(ZTObjArr &keys) const;
    // (number, formatted price text) sorted by number, of the numbers in the filter (all
    // without one).
    [[nodiscard]] int32_t GetPriceTexts(LBArray2 &texts, const ZTKeyArr *filter) const;
    // The number of the cheapest price with a value among the numbers (all when null); on
    // equal values the lower number; without any value the lowest number.
    int16_t GetLowestPrice(int32_t *value, const ZTKeyArr *numbers) const;
    [[nodiscard]] int32_t GetPriceGroups(ArtPriceGrpArr &groups, const ZTKeyArr *filter) const;

    // Only a value of this article and variant whose attribute type is not held yet; placed
    // in the order by its number.
    [[nodiscard]] int32_t AddAttribute(const aflData &row);
    void RemoveAttribute(int32_t typeKey);
    bool HasAttribute(int32_t typeKey) const { return GetAttribute(typeKey) != nullptr; }
    Attribute *GetAttribute(int32_t typeKey) const;
    [[nodiscard]] int32_t GetAttributeOrder(ZTKeyArr &order) const;
    [[nodiscard]] int32_t GetAttributeKeys(ZTObjArr &keys) const;
    // Numbers the attribute by its type's place in the article type's list; a type outside the
    // list (or an article without type) goes after it, by its own number.
    [[nodiscard]] int32_t NumberAttribute(Attribute *attribute);

    [[nodiscard]] int32_t AddElement(const aezData &row);
    void RemoveElement(const aezData &row);
    [[nodiscard]] int32_t GetElementKeys(ZTObjArr &keys) const;
    // Drops the keys of elements that are gone; the number of those found.
    [[nodiscard]] int32_t CheckElements();

    // The field's text for the element, evaluated once and kept until the element changes.
    // A text kept for another display mode is evaluated again.
    ZTWString EvaluateField(ZTObject *context, void *arguments, const Element *element, int32_t language,
                            int32_t field, int32_t mode = kDefaultFieldMode);
    // The same without element; a kept text counts whatever element it was evaluated for.
    ZTWString EvaluateFieldNoElement(ZTObject *context, void *arguments, int32_t language, int32_t field);
    void DropEvaluatedField(int32_t field);

private:
    [[nodiscard]] int32_t StoreRow(const artData &copy, const proKeyObj *element, int32_t *changed);
    [[nodiscard]] int32_t StoreField(int32_t column, int32_t field, const ZTWString &text, const proKeyObj *element,
                                     int32_t *changed);
    ZTWString Evaluate(ZTObject *context, void *arguments, const Element *element, int32_t language, int32_t field,
                       int32_t mode);
    template <class Visit> int32_t ForEachPrice(Visit visit) const;

    ZTUnknown *m_context; // not owned
    artData m_row;
    FieldTextCache m_fieldTexts; // tagged with the element key, 0 without element
    int32_t m_fieldMode = kDefaultFieldMode; // the display mode of the kept texts
    ZTHashTable m_prices;        // owns its Price objects
    ZTHashTable m_attributes;    // owns its Attribute objects
    ZTKeyArr m_attributeOrder;
    ZTKeyArr m_elements;
};
