// One price of an article in one catalogue variant (table prs), held by its article: the row,
// the generic properties stored for it and a cache of the fields evaluated for it.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "datamodel/pflData.h"
#include "datamodel/prsData.h"
#include "datamodel/ptyData.h"
#include "managers/objects/FieldTextCache.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class Article;
class GenericProperty;
class proKeyObj;

// Whether a price of 0 counts as no price; set from the central configuration.
void SetIgnoreFlashPriceZero(int32_t value);

class Price : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4526;
    static constexpr int32_t kPriceFields = 20;
    // The object type of prices in the property table.
    static constexpr int16_t kPropertyObjectType = 211;

    Price(ZTUnknown *context, const prsData &row);
    Price &operator=(const Price &) = delete;
    ~Price() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.prsnums; }
    // Row, evaluated fields and flag; no properties.
    ZTObject *Clone() const override;
    ZTUnknown *QueryInterface(int32_t id) override;

    const prsData &GetData() const { return m_row; }
    // A changed row from the database; the evaluated fields go.
    void SetData(const prsData &row);
    // With reload the stored row is read again and taken on success; the caller's row then
    // gets the held one. A failed read is returned and changes nothing.
    [[nodiscard]] int32_t GetData(prsData &row, int32_t reload);

    // The price text; formatted with the separator "," before the last two digits.
    void GetPriceText(ZTWString &text, int32_t formatted) const;
    // The price text without its separators, as a number; -1 without a price.
    int32_t GetPriceValue() const;
    // The cached article, borrowed; null when there is none.
    Article *GetArticle() const;

    // index 0 to 19: prsvf1c to prsvf20c, formatted by the article type's price field
    // definition when there is one; another index gives an empty text.
    void GetFieldText(int32_t index, ZTWString &text, int32_t raw) const;
    // The stored text of price field 0 to 19, not formatted; empty for another index.
    ZTWString GetStoredFieldText(int32_t index) const;
    // The price fields the article's type uses; 0 without article or type.
    int32_t GetFieldCount() const;
    // A different text goes to the article manager, which stores it and refreshes this price;
    // changed is 1 only when it was stored. An index outside the fields changes nothing and
    // gives 0x70023.
    [[nodiscard]] int32_t SetFieldText(int32_t index, const ZTWString &text, int32_t *changed);
    [[nodiscard]] int32_t SetFieldTextWith(int32_t index, const ZTWString &text, const proKeyObj &element,
                                           int32_t *changed);

    // The field's text, evaluated once for this price and then kept.
    // A text kept for another display mode is evaluated again.
    void EvaluateField(ZTWString &text, ZTObject *context, int32_t element, int32_t language, int32_t field,
                       int32_t mode = kDefaultFieldMode);
    void DropEvaluatedField(int32_t field);

    GenericProperty *FindProperty(const ptyKeyObj &key) const;
    // A stored value of this price: replaces the value of a held property of its type, or is
    // added; a row of another object is ignored (0).
    [[nodiscard]] int32_t AddProperty(const pflData &row);
    void RemoveProperty(int32_t propertyType);

private:
    Price(const Price &other);
    [[nodiscard]] int32_t StoreField(int32_t index, const ZTWString &text, const proKeyObj *element, int32_t *changed);

    ZTUnknown *m_context; // not owned
    prsData m_row;
    ZTHashTable m_properties;    // owns its GenericProperty objects
    FieldTextCache m_fieldTexts; // untagged
    int32_t m_fieldMode = kDefaultFieldMode; // the display mode of the kept texts
    int32_t m_flag;
};
