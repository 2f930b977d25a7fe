// One condition of the image search on the image database: a search field, a value, an
// operator and a flag. The search field's row of the server's catalogue of searchable fields
// gives the table number, field number and value kind the asset search sends.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class AssetSearchCriterium : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4594;
    // The two operators that take no value: their value is sent as "NULL", without the flag.
    enum : int32_t { kNoValueOperator1 = 7, kNoValueOperator2 = 8 };

    // Looks the search field up; an id without a row leaves table, field and value kind at 0.
    AssetSearchCriterium(ZTUnknown *context, int32_t searchFieldId, const ZTWString &value, int32_t op, int32_t flag);
    // Copies the looked-up numbers too, and the context.
    AssetSearchCriterium(const AssetSearchCriterium &other) = default;
    AssetSearchCriterium &operator=(const AssetSearchCriterium &other) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    // Everything but the context, which stays the target's own.
    void Assign(const AssetSearchCriterium &other);

    int32_t GetClassId() const override { return kClassId; }
    // All criteria hash alike.
    int32_t HashValue() const override { return kClassId; }
    ZTObject *Clone() const override { return new AssetSearchCriterium(*this); }
    ZTUnknown *QueryInterface(int32_t id) override { return m_context ? m_context->QueryInterface(id) : nullptr; }

    int32_t GetSearchFieldId() const { return m_searchFieldId; }
    const ZTWString &GetValue() const { return m_value; }
    int32_t GetOperator() const { return m_operator; }
    int32_t GetFlag() const { return m_flag; }
    int32_t GetTableNumber() const { return m_tableNumber; }
    int32_t GetFieldNumber() const { return m_fieldNumber; }
    int32_t GetValueKind() const { return m_valueKind; }
    bool TakesValue() const { return m_operator != kNoValueOperator1 && m_operator != kNoValueOperator2; }

private:
    ZTUnknown *m_context; // not owned
    int32_t m_searchFieldId;
    ZTWString m_value;
    int32_t m_operator;
    int32_t m_flag;
    int32_t m_tableNumber = 0;
    int32_t m_fieldNumber = 0;
    int32_t m_valueKind = 0;
};
