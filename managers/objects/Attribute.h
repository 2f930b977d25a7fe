// One attribute value of an article in a catalogue variant (table afl): the value of one
// attribute type with five free fields, shown as formatted by the attribute type, and a small
// cache of the attribute fields evaluated for placeholders with the language of each text.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aflData.h"
#include "datamodel/ftyData.h"
#include "managers/objects/FieldTextCache.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class AttributeType;

class Attribute : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4527;
    static constexpr int32_t kFreeFields = 5;
    // The field number whose cached text the attribute number changes.
    static constexpr int32_t kNumberField = 4;

    Attribute(ZTUnknown *context, const aflData &row);
    Attribute(const Attribute &other);
    Attribute &operator=(const Attribute &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.aflftykeyi; }
    ZTObject *Clone() const override { return new Attribute(*this); }
    ZTUnknown *QueryInterface(int32_t id) override;

    const aflData &GetData() const { return m_row; }
    // With reload the stored row is read again by the key and taken on success; the caller's
    // row then gets the held one. A failed read is returned and changes nothing.
    [[nodiscard]] int32_t GetData(aflData &row, int32_t reload);
    aflKeyObj GetKey() const { return aflKeyObj(m_row.aflartkeyi, m_row.aflkavkeyi, m_row.aflftykeyi); }
    // A new row; every cached text goes.
    void SetData(const aflData &row);
    void SetNumber(uint16_t number);

    ftyKeyObj GetTypeKey() const { return ftyKeyObj(m_row.aflftykeyi); }
    // The cached attribute type, borrowed; null when it is not cached.
    AttributeType *GetAttributeType() const;
    ZTWString GetTypeName() const;
    // The value fields the type uses; 0 without type.
    int32_t GetFieldCount() const;
    // The value shown by the type's data type.
    ZTWString GetValueText(int32_t raw) const;
    // Index 0 to 4: aflvf1c to aflvf5c, formatted by the type's field definition when it has
    // one; another index gives an empty text.
    ZTWString GetFieldText(int32_t index, int32_t raw) const;

    // A cached text counts only for the language it was evaluated for.
    void EvaluateField(ZTWString &text, ZTObject *context, const ZTObject &object, int32_t language, int32_t option,
                       int32_t field);
    // Any cached text counts; a new one is kept with language 0.
    void EvaluateFieldAnyLanguage(ZTWString &text, ZTObject *context, const ZTObject &object, int32_t option,
                                  int32_t field);
    void DropEvaluatedField(int32_t field);

private:
    void Evaluate(ZTWString &text, ZTObject *context, const ZTObject &object, const int32_t *language, int32_t option,
                  int32_t field);

    ZTUnknown *m_context; // not owned
    aflData m_row;
    FieldTextCache m_fieldTexts; // tagged with the language key, 0 without language
};
