// One price of an article in one catalogue variant (table prs), held by its article.
#pragma once

#include "base/core/object/ZTObject.h"
#include "datamodel/prsData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

// Whether a price of 0 counts as no price; set from the central configuration.
void SetIgnoreFlashPriceZero(int32_t value);

class Price : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4526;

    Price(ZTUnknown *context, const prsData &row) : m_context(context) { m_row = row; }

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.prsnums; }
    ZTObject *Clone() const override { return new Price(m_context, m_row); }
    ZTUnknown *QueryInterface(int32_t id) override;

    const prsData &GetData() const { return m_row; }
    // The price text without its separators, as a number; -1 without a price.
    int32_t GetPriceValue() const;
    // index 0 to 19: prsvf1c to prsvf20c, unformatted; another index gives an empty text.
    ZTWString GetFieldText(int32_t index) const;

private:
    ZTUnknown *m_context; // not owned
    prsData m_row;
};
