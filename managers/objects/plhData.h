// Placeholder field codes and their descriptions. A field code is a category character (which
// object, which way of showing it), a sub character (which field) and, for some codes, a number
// (a property, attribute type or image property type); it travels as a 64-bit field id: sub
// character in bits 0-7, category in bits 8-15, the number in bits 32-63. plhData describes one
// code for one catalogue type and language: object kind, flags and display name. It is a
// one-column data set built in memory, not a row of a table.
#pragma once

#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class ArticleType;
class CatalogType;
class ElementType;

// The field id of a code; 0 when the pair is not a valid code. The number is kept only where the
// code takes one.
uint64_t MakePlhFieldId(char category, char sub, int32_t number);
// The 16-bit field code (category << 8 | sub); the number goes to the output when one is given.
uint16_t SplitPlhFieldId(uint64_t id, int32_t *number);
uint16_t GetPlhFieldCode(uint64_t id);

// Builds the name suffixes in the current user-interface language, once per process; the
// application calls it when it first sets its language.
void InitPlhNameSuffixes();

class plhData : public ZTDataSet2 {
public:
    static constexpr int32_t kClassId = 4528;

    // Object kinds.
    enum : int16_t {
        KindNone = 0,
        KindElement = 1,
        KindArticle = 2,
        KindPrice = 3,
        KindDocument = 4,
        KindCatalog = 5,
        KindRawText = 6,
        KindTableFormat = 7,
        KindCatalogVariant = 8,
        KindPage = 9,
        KindVariantType = 10,
        KindAttribute = 11,
        KindImageProperty = 12,
    };

    // An empty description, every value 0.
    explicit plhData(ZTUnknown *context);
    // The description of the field id (low and high half) for the catalogue type (may be null) in
    // the language: kind, flags and display name.
    plhData(ZTUnknown *context, const CatalogType *catalogType, int32_t language, uint32_t low, uint32_t high);
    plhData(const plhData &other);
    plhData &operator=(const plhData &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    plhData *Clone() const override { return new plhData(*this); }
    int64_t Hash64() const override { return static_cast<int64_t>(GetFieldId()); }
    // Category, sub character, number and field id; the name and kind stay.
    void Clear() override;
    int32_t HashColumn() const override { return 0; }
    const char *TableName() const override { return ""; }
    int32_t ColumnCount() const override { return 1; }
    int32_t ColumnType(int32_t i) const override { return i == 0 ? 2 : 0; }
    ZTString ColumnName(int32_t i) const override { return i == 0 ? ZTString("plhkeyi") : ZTString(); }
    int16_t ColumnFlags(int32_t i) const override { return i == 0 ? 1 : 0; }
    int32_t ColumnLength(int32_t) const override { return 0; }
    // Column 0 is the low half of the field id.
    void *ColumnAddress(int32_t i) const override { return i == 0 ? MemberAddress(&m_low) : nullptr; }
    ZTDataSet2 *NewInstance() const override { return new plhData(m_context); }
    ZTDataSet2 *NewKeyObj() const override { return nullptr; }

    char GetCategory() const { return m_category; }
    char GetSubCharacter() const { return m_sub; }
    int32_t GetNumber() const { return m_number; }
    uint64_t GetFieldId() const { return uint64_t(uint32_t(m_number)) << 32 | uint32_t(m_low); }
    int16_t GetObjectKind() const { return m_kind; }
    int32_t IsPrimary() const { return m_primary; }
    int32_t IsSelection() const { return m_selection; }
    int16_t GetListMode() const { return m_listMode; }
    int16_t GetNameVariant() const { return m_nameVariant; }
    // 1 when the name comes from a field of an element type, 2 of an article type, else 0.
    int16_t GetNameSource() const { return m_nameSource; }
    // The display name built at construction.
    const ZTWString &GetDescriptionText() const { return m_description; }

    // The display name with the user-defined name of the field put in where the element type,
    // article type or catalogue type at hand (each may be null) defines one. Always 0.
    [[nodiscard]] int32_t GetDescription(ZTWString &out, int32_t language, const ElementType *elementType,
                                         const ArticleType *articleType, const CatalogType *catalogType) const;

private:
    void SetByCategory();
    void BuildDescription(const CatalogType *catalogType, int32_t language);

    ZTUnknown *m_context; // not owned
    int32_t m_selection = 0;
    ZTWString m_description;
    int16_t m_nameVariant = 0;
    int32_t m_primary = 0;
    int16_t m_kind = 0;
    int16_t m_nameSource = 0;
    int16_t m_listMode = 0;
    char m_category = 0;
    char m_sub = 0;
    int32_t m_number = 0;
    int32_t m_low = 0; // the low half of the field id: the one column
};
