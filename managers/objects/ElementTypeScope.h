// Which columns of an element row share their value with the element's other catalogue
// variants, by scope, for one element type: the fixed columns of the catalogue's variants, the
// free fields as the type defines them and the columns its field definitions name. Scope 0
// holds every column that takes part at all.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "datamodel/etyData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class ScopeFields;

class ElementTypeScope : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4560;
    static constexpr int32_t kElementTypeStore = 4631;

    // context: the object-model factory, not owned.
    explicit ElementTypeScope(ZTUnknown *context);
    ElementTypeScope(const ElementTypeScope &other);
    ElementTypeScope &operator=(const ElementTypeScope &) = delete;
    ~ElementTypeScope() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override { return new ElementTypeScope(*this); }
    int32_t HashValue() const override { return m_key.etykeyi; }
    ZTUnknown *QueryInterface(int32_t id) override;

    // Context, key and copies of the other's scopes; 0x70019 or the table's error, which
    // leaves what was copied so far.
    [[nodiscard]] int32_t Assign(const ElementTypeScope &other);
    void Clear();
    // The scopes of the element type in the element-type store; 0xE0041 when the store does not
    // hold it. After any error the object is empty, without key.
    [[nodiscard]] int32_t Load(const etyKeyObj &elementType);

    const etyKeyObj &GetKey() const { return m_key; }
    // The columns of a scope; null when no column has it.
    const ScopeFields *GetScope(int32_t scope) const;
    int32_t GetScopeCount() const { return m_scopes.GetCount(); }

private:
    // The scope's columns, made and inserted when missing.
    [[nodiscard]] int32_t ScopeOf(int32_t scope, ScopeFields *&fields);

    ZTUnknown *m_context; // not owned
    etyKeyObj m_key;
    ZTHashTable m_scopes; // ScopeFields by scope code, owned
};
