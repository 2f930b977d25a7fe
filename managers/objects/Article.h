// One article in one catalogue variant (table art) with its prices and the keys of the
// elements that advertise it; held by the article manager.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTObject.h"
#include "datamodel/artData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class Price;
class ZTObjArr;
class aezData;
class prsData;

class Article : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4525;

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

    // Only a price of this article and variant whose number is not held yet.
    int32_t AddPrice(const prsData &row);
    void RemovePrice(int16_t number);
    bool HasPrice(int16_t number) const { return GetPrice(number) != nullptr; }
    Price *GetPrice(int16_t number) const;
    int32_t GetPriceNumbers(ZTKeyArr &numbers) const;
    // The number of the cheapest price with a value among the numbers (all when null); on
    // equal values the lower number; without any value the lowest number.
    int16_t GetLowestPrice(int32_t *value, const ZTKeyArr *numbers) const;

    int32_t AddElement(const aezData &row);
    void RemoveElement(const aezData &row);
    int32_t GetElementKeys(ZTObjArr &keys) const;

private:
    ZTUnknown *m_context; // not owned
    artData m_row;
    ZTHashTable m_prices; // owns its Price objects
    ZTKeyArr m_elements;
};
