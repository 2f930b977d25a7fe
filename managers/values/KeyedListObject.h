#pragma once

#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSet2.h"
#include "managers/values/ValueObject.h"

#include <cstddef>
#include <cstdint>

// Context, class id and an owned clone of the key; the list is the derived class's.
class KeyedListObject : public ZTUnknown {
public:
    KeyedListObject(const KeyedListObject &) = delete;
    KeyedListObject &operator=(const KeyedListObject &) = delete;
    ~KeyedListObject() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return m_classId; }
    // The key's hash value; 0 without a key (its clone failed).
    int32_t HashValue() const override { return m_key ? m_key->HashValue() : 0; }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, GetClassId(), m_context, id); }

    // Null only when the clone ran out of memory.
    const ZTDataSet2 *GetKey() const { return m_key; }

protected:
    KeyedListObject(ZTUnknown *context, int32_t classId, const ZTDataSet2 *key);
    // Context, class id and a new clone of the other's key (the old clone is deleted).
    void AssignKey(const KeyedListObject &other);

    ZTUnknown *m_context; // not owned
    int32_t m_classId;
    ZTDataSet2 *m_key = nullptr; // owned clone
};
