// The assignment of an article to an element (table aez), held by the element, with the price
// numbers of the article it is restricted to (none: all of them).
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "datamodel/aezData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class ArticleAssignment : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4553;

    ArticleAssignment(ZTUnknown *context, const aezData &row);

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.aezartkeyi; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override;

    const aezData &GetData() const { return m_row; }
    [[nodiscard]] int32_t SetData(const aezData &row) { return m_row = row; }
    void SetNumber(int16_t number) { m_row.aeznums = number; }
    [[nodiscard]] int32_t AddPriceNumber(int16_t number) { return m_prices.AddUnique(number); }
    // The chosen numbers, or the number of the article's prices when none are chosen.
    int32_t GetPriceNumberCount() const;
    // The chosen numbers, or all of the article's; empty when the article is not found.
    [[nodiscard]] int32_t GetPriceNumbers(ZTKeyArr &numbers) const;

private:
    ZTUnknown *m_context; // not owned
    aezData m_row;
    ZTKeyArr m_prices;
};
