// The catalogue groups of the Dunka edition: the catalogues of a catalogue type grouped by the
// text of their first free field (katvf1c), each group with the numbers (katlf1i) its catalogues
// hold. The Dunka VL manager builds them and keeps them in its store 4693.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"
#include "managers/objects/DunkaWtrKeyObj.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class mvlKeyObj;

class DunkaWtr : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4571;
    static constexpr int32_t kStoreId = 4693;

    // An empty number list; the VL key keeps only mvlvlid.
    DunkaWtr(ZTUnknown *context, const DunkaWtrKeyObj &key, const mvlKeyObj &vlKey);
    DunkaWtr(const DunkaWtr &other);
    DunkaWtr &operator=(const DunkaWtr &) = delete;
    ~DunkaWtr() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_key.HashValue(); }
    ZTObject *Clone() const override { return new DunkaWtr(*this); }
    ZTUnknown *QueryInterface(int32_t id) override;

    const DunkaWtrKeyObj &GetKey() const { return m_key; }
    int32_t GetVLKey() const { return m_vlKey; }
    const ZTKeyArr &GetNumbers() const { return m_numbers; }
    // Adds a katlf1i value once; 0 or the array's error code.
    [[nodiscard]] int32_t AddNumber(int32_t number);
    // Drops a number no catalogue of the group holds any more.
    void RemoveNumber(int32_t number) { m_numbers.RemoveKey(number); }
    // The numbers the group's catalogues hold now.
    [[nodiscard]] int32_t SetNumbers(const ZTKeyArr &numbers) { return m_numbers.AssignKeys(numbers); }

private:
    ZTUnknown *m_context; // not owned
    DunkaWtrKeyObj m_key;
    int32_t m_vlKey;
    ZTKeyArr m_numbers;
};
