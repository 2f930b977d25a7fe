// The table's record lists: the owning record array with a range-checked look-up, insertion of
// a new record and reordering, which the grid editing needs. Records are made with psys::New.
#pragma once

#include "base/core/object/ZTErrors.h"
#include "interchange/xp/records/XpRecordArr.h"
#include "platform/sys/Memory.h"

#include <cstdint>
#include <vector>

template <class Record> class _XpTableRecordArr : public XpRecordArr<Record> {
public:
    // The record, or null outside the list.
    Record *Get(int32_t i) const { return i >= 0 && i < this->GetCount() ? this->GetItem(i) : nullptr; }

    // Appends or inserts a record made with psys::New (ownership passes); a null record is
    // 0x70019, and one that cannot be added is deleted and the list's error returned.
    [[nodiscard]] int32_t AddRecord(Record *record) { return InsertRecord(this->GetCount(), record); }
    [[nodiscard]] int32_t InsertRecord(int32_t i, Record *record) {
        if (!record)
            return ZTErr::ALLOCERR;
        const int32_t rc = this->InsertAt(i, record);
        if (rc != 0)
            psys::Delete(record);
        return rc;
    }

    // Replaces the content by copies of other's records in order; the first copy that cannot
    // be made or added ends the copying with its error.
    [[nodiscard]] int32_t AssignRecords(const _XpTableRecordArr &other) {
        if (this == &other)
            return 0;
        this->SetSize(0);
        for (int32_t i = 0; i < other.GetCount(); ++i) {
            const int32_t rc = this->AddCopy(*other.GetItem(i));
            if (rc != 0)
                return rc;
        }
        return 0;
    }

    // A new order of the records, made before anything changes so that several lists can
    // be reordered together or not at all.
    class Order {
    public:
        Order() = default;
        ~Order() { psys::Free(m_items); }
        Order(const Order &) = delete;
        Order &operator=(const Order &) = delete;

    private:
        friend class _XpTableRecordArr;
        void **m_items = nullptr;
        int32_t m_count = 0;
    };

    // Makes the new order: order[k] is the old index of the record that goes to k, a
    // permutation of 0 ... count - 1. The list stays as it is; 0x70035 for an order of another
    // length or an index outside the list, 0x70019 when the order cannot be held.
    [[nodiscard]] int32_t PrepareOrder(const std::vector<int32_t> &order, Order &out) const {
        if (static_cast<int64_t>(order.size()) != this->m_count)
            return ZTErr::SQL_BLSTRUCT;
        for (int32_t old : order)
            if (old < 0 || old >= this->m_count)
                return ZTErr::SQL_BLSTRUCT;
        psys::Free(out.m_items);
        out.m_items = nullptr;
        out.m_count = 0;
        if (this->m_count == 0)
            return 0;
        out.m_items = static_cast<void **>(psys::Alloc(sizeof(void *) * static_cast<std::size_t>(this->m_count)));
        if (!out.m_items)
            return ZTErr::ALLOCERR;
        out.m_count = this->m_count;
        for (int32_t k = 0; k < this->m_count; ++k)
            out.m_items[k] = this->m_items[order[static_cast<std::size_t>(k)]];
        return 0;
    }

    // Takes an order made by PrepareOrder while the list was unchanged; cannot fail.
    void ApplyOrder(const Order &order) {
        for (int32_t k = 0; k < order.m_count && k < this->m_count; ++k)
            this->m_items[k] = order.m_items[k];
    }
};
