/*
 * Identifies a catalogue group by catalogue type and text and presents the pair as a two-column
 * data set. HashValue and HashColumn rest on the text alone, while Equals tests both parts, so
 * groups of different types with the same text share a hash and are told apart by Equals.
 */
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class DunkaWtrKeyObj : public ZTDataSet2 {
public:
    static constexpr int32_t kClassId = 4572;

    DunkaWtrKeyObj() = default;
    // typeKey: a key whose first column is the catalogue-type key (an int32 column; 0 otherwise).
    DunkaWtrKeyObj(const ZTDataSet2 &typeKey, const ZTWString &text);
    DunkaWtrKeyObj(const DunkaWtrKeyObj &other) : ZTDataSet2(other), ktykeyi(other.ktykeyi), wtrbezc(other.wtrbezc) {}
    DunkaWtrKeyObj &operator=(const DunkaWtrKeyObj &other) {
        if (&other != this) {
            ktykeyi = other.ktykeyi;
            wtrbezc = other.wtrbezc;
        }
        return *this;
    }
    ~DunkaWtrKeyObj() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    // Same catalogue type and the same text, character for character (case counts).
    bool Equals(const DunkaWtrKeyObj &other) const;
    // Compares with a default key, so it is true just for type 0 with an empty text.
    bool IsEmpty() const { return Equals(DunkaWtrKeyObj()); }

    int32_t GetClassId() const override { return kClassId; }
    DunkaWtrKeyObj *Clone() const override { return new DunkaWtrKeyObj(*this); }
    // Equal keys have equal texts and therefore equal hashes. Changing wtrbezc can change the
    // hash, so the text must stay as it is while the key sits in a hash table.
    int32_t HashValue() const override { return ZTWStringHash(wtrbezc); }
    // Leaves the key in the state IsEmpty tests for.
    void Clear() override {
        ktykeyi = 0;
        wtrbezc = ZTWString();
    }
    // Column 1 is wtrbezc, the text that HashValue reads.
    int32_t HashColumn() const override { return 1; }
    const char *TableName() const override { return nullptr; }
    int32_t ColumnCount() const override { return 2; }
    int32_t ColumnType(int32_t i) const override;
    ZTString ColumnName(int32_t i) const override;
    int16_t ColumnFlags(int32_t i) const override;
    int32_t ColumnLength(int32_t) const override { return 0; }
    void *ColumnAddress(int32_t i) const override;
    ZTDataSet2 *NewInstance() const override { return new DunkaWtrKeyObj(); }
    // The groups have no table: there is no key object to make.
    ZTDataSet2 *NewKeyObj() const override { return nullptr; }

    int32_t ktykeyi = 0;
    ZTWString wtrbezc;
};
