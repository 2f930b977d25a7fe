// The stored binary content of an object (table blo): the row with its bytes, shared; and the
// selector of the blobs of one type in a blob store (4654 read, 4655 editing).
#pragma once

#include "datamodel/bloData.h"
#include "managers/objects/TrackedObject.h"
#include "managers/values/HashOrderedSelector.h"

#include <cstdint>

class ZTBinary;
class ZTBlob;

class LBlob : public TrackedObject<LBlob, bloKeyObj, bloData, 4514> {
public:
    // editing: loaded by the blob manager for editing.
    LBlob(ZTUnknown *context, const bloData &row, int32_t editing)
        : TrackedObject(context, bloKeyObj(row.bloobjkeyi, row.blotyps, row.blokavkeyi), row), m_editing(editing) {}

    // A different row replaces the held one and, with tracking on, marks the blob modified.
    void SetData(const bloData &row) { SetRowTracked(row); }
    int32_t IsEditing() const { return m_editing; }
    void SetEditing(int32_t editing) { m_editing = editing; }

    // The content, shared.
    [[nodiscard]] int32_t GetBinary(ZTBinary &out) const;
    // The object stored in the content, plain or compressed.
    [[nodiscard]] int32_t ReadObject(ZTBlob &object) const;

private:
    int32_t m_editing;
};
