/*
 * Wraps one catalogue id as a data set with a single column, so that code written for rows can
 * read, hash and clone it. Comparison, hash and assignment all rest on nCatID, and the column
 * methods expose that same member.
 */
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/ktyData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class DunkaLogoKeyObj : public ZTDataSet2 {
public:
    static constexpr int32_t kClassId = 4579;

    DunkaLogoKeyObj() = default;
    explicit DunkaLogoKeyObj(int32_t catalogId) : nCatID(catalogId) {}
    DunkaLogoKeyObj(const DunkaLogoKeyObj &other) : ZTDataSet2(other), nCatID(other.nCatID) {}
    DunkaLogoKeyObj &operator=(const DunkaLogoKeyObj &other) {
        Assign(other);
        return *this;
    }
    ~DunkaLogoKeyObj() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    // Takes over the id alone; operator= goes through here as well.
    void Assign(const DunkaLogoKeyObj &other) {
        if (&other != this)
            nCatID = other.nCatID;
    }
    bool IsSameLogo(const DunkaLogoKeyObj &other) const { return nCatID == other.nCatID; }

    int32_t GetClassId() const override { return kClassId; }
    // Hands the caller a new object, allocated through the class's own operator new.
    DunkaLogoKeyObj *Clone() const override { return new DunkaLogoKeyObj(*this); }
    int32_t HashValue() const override { return nCatID; }
    // Zero is also the default, so a cleared key equals a new one.
    void Clear() override { nCatID = 0; }
    // Column 0 is nCatID, the value HashValue returns.
    int32_t HashColumn() const override { return 0; }
    const char *TableName() const override { return "DunkaLogoKeyObj"; }
    int32_t ColumnCount() const override { return 1; }
    int32_t ColumnType(int32_t i) const override;
    ZTString ColumnName(int32_t i) const override;
    int16_t ColumnFlags(int32_t i) const override;
    int32_t ColumnLength(int32_t) const override { return 0; }
    void *ColumnAddress(int32_t i) const override;
    ZTDataSet2 *NewInstance() const override { return new DunkaLogoKeyObj(); }
    // A key is its own key record.
    ZTDataSet2 *NewKeyObj() const override { return Clone(); }

    int32_t nCatID = 0;
};
