// The key of a component-template node in the component-template tree: the template's key
// (kypkeyi, kypkvtkeyi) and the node kind, which is also its class id, so that nodes of
// different kinds never compare equal and nodes of one kind compare by the template's key.
#pragma once

#include "base/core/value/ZTDataSet2.h"
#include "datamodel/kypData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class KypTreeKeyObj : public ZTDataSet2 {
public:
    KypTreeKeyObj() = default;
    KypTreeKeyObj(const kypKeyObj &key, int32_t kind) : m_key(key), m_kind(kind) {}
    KypTreeKeyObj(const KypTreeKeyObj &other) : ZTDataSet2(other), m_key(other.m_key), m_kind(other.m_kind) {}
    KypTreeKeyObj &operator=(const KypTreeKeyObj &other) {
        if (&other != this) {
            AssignKey(other.m_key);
            m_kind = other.m_kind;
        }
        return *this;
    }
    ~KypTreeKeyObj() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return m_kind; }
    KypTreeKeyObj *Clone() const override { return new KypTreeKeyObj(*this); }
    int32_t HashValue() const override { return m_key.HashValue(); }
    void Clear() override { m_key.Clear(); }
    int32_t HashColumn() const override { return m_key.HashColumn(); }
    // A node key, not a table's row key.
    const char *TableName() const override { return ""; }
    int32_t ColumnCount() const override { return m_key.ColumnCount(); }
    int32_t ColumnType(int32_t i) const override { return m_key.ColumnType(i); }
    ZTString ColumnName(int32_t i) const override { return m_key.ColumnName(i); }
    int16_t ColumnFlags(int32_t i) const override { return m_key.ColumnFlags(i); }
    int32_t ColumnLength(int32_t i) const override { return m_key.ColumnLength(i); }
    void *ColumnAddress(int32_t i) const override { return m_key.ColumnAddress(i); }
    // Of the same kind, with a cleared key.
    ZTDataSet2 *NewInstance() const override { return new KypTreeKeyObj(kypKeyObj(), m_kind); }
    ZTDataSet2 *NewKeyObj() const override { return nullptr; }

    const kypKeyObj &GetKey() const { return m_key; }
    int32_t GetKind() const { return m_kind; }

private:
    // kypKeyObj's assignment answers a code that a copy of two ints never fails.
    void AssignKey(const kypKeyObj &key);

    kypKeyObj m_key;
    int32_t m_kind = 0;
};
