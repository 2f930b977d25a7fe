// Which document columns each variant scope of a catalogue type covers: scope 0 lists every
// document column the type uses, every other scope the columns its field definitions give it.
// The document manager copies the changed columns of scope 2 into the other variants' rows.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class CatalogType;
class ScopeFields;

class KtyDocumentScope : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4561;

    explicit KtyDocumentScope(ZTUnknown *context) : m_context(context) {}
    KtyDocumentScope(const KtyDocumentScope &other);
    KtyDocumentScope &operator=(const KtyDocumentScope &) = delete;
    ~KtyDocumentScope() override { Clear(); }

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_typeKey; }
    ZTObject *Clone() const override { return new KtyDocumentScope(*this); }
    ZTUnknown *QueryInterface(int32_t id) override;

    // Copies the other's context, key and scopes; on an error the copy stops there.
    [[nodiscard]] int32_t Assign(const KtyDocumentScope &other);
    void Clear();
    // The scopes of the catalogue type's document columns; on an error the object is left
    // empty.
    [[nodiscard]] int32_t Build(const CatalogType &type);
    // Null when no column has the scope.
    const ScopeFields *GetScope(int32_t scope) const;

private:
    [[nodiscard]] int32_t FindOrAdd(int32_t scope, ScopeFields *&fields);

    ZTUnknown *m_context; // not owned
    int32_t m_typeKey = 0;
    ZTHashTable m_scopes; // owns its ScopeFields
};
