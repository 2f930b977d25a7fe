#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/value/ZTDatum.h"
#include "managers/values/ChangeLogEvent.h"
#include "managers/values/ChangeLogEventArr.h"
#include "managers/values/InterfaceQuery.h"

#include <cstddef>
#include <cstdint>

// Kinds of the recorded events.
enum ChangeEventKind : int32_t { kChangeAdded = 0, kChangeColumn = 1, kChangeRemoved = 2 };

// The part every change information shares: the key of the changed row, the change flag and
// the changed columns. Only the latest report of a column is kept (ChangeLogEventArr).
template <class Self, class Key, int32_t ClassId> class ChangeInfoObject : public ZTUnknown {
public:
    static constexpr int32_t kClassId = ClassId;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return ClassId; }
    ZTObject *Clone() const override { return new Self(static_cast<const Self &>(*this)); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, ClassId, m_context, id); }

    const Key &GetKey() const { return m_key; }
    int32_t GetChangeFlag() const { return m_changeFlag; }
    void SetChangeFlag(int32_t flag) { m_changeFlag = flag; }

    // One column event per column index of the row class, in the order of the array; the
    // first failure (0x70019) stops, the events added before it stay.
    [[nodiscard]] int32_t AddChangedColumns(const ZTKeyArr &columns, const ZTDatum &time) {
        for (int32_t i = 0; i < columns.GetCount(); ++i)
            if (int32_t rc = Record(m_columns, kChangeColumn, columns.GetAt(i), time))
                return rc;
        return 0;
    }
    // The columns changed at or after since, each once, in the order of their latest report.
    void GetChangedColumns(const ZTDatum &since, ZTKeyArr &columns) const {
        m_columns.CollectKeys(kChangeColumn, since, columns);
    }

protected:
    ChangeInfoObject(ZTUnknown *context, const Key &key) : m_context(context), m_key(key) {}
    // The count starts at 0; the event lists are copied item by item.
    ChangeInfoObject(const ChangeInfoObject &other)
        : ZTUnknown(other), m_context(other.m_context), m_key(other.m_key), m_changeFlag(other.m_changeFlag) {
        m_columns.CopyFrom(other.m_columns);
    }
    ChangeInfoObject &operator=(const ChangeInfoObject &) = delete;

    [[nodiscard]] static int32_t Record(ChangeLogEventArr &list, int32_t kind, int32_t key, const ZTDatum &time) {
        const ChangeLogEvent event(kind, key, time);
        return list.AddOrUpdate(&event);
    }

    ZTUnknown *m_context; // not owned
    Key m_key;
    int32_t m_changeFlag = 1;
    ChangeLogEventArr m_columns;
};
