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

    // Puts the records into a new order: order[k] is the old index of the record that goes to
    // k, a permutation of 0 ... count - 1.
    [[nodiscard]] int32_t Reorder(const std::vector<int32_t> &order) {
        if (static_cast<int64_t>(order.size()) != this->m_count)
            return ZTErr::SQL_BLSTRUCT;
        try {
            std::vector<void *> items(this->m_items, this->m_items + this->m_count);
            for (int32_t k = 0; k < this->m_count; ++k)
                this->m_items[k] = items[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
        } catch (...) {
            return ZTErr::ALLOCERR;
        }
        return 0;
    }
};
