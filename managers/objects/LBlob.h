// The stored binary content of an object (table blo): the row with its bytes, shared.
#pragma once

#include "datamodel/bloData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class ZTBinary;
class ZTBlob;

class LBlob : public TrackedObject<LBlob, bloKeyObj, bloData, 4514> {
public:
    // editing: loaded by the blob manager for editing.
    LBlob(ZTUnknown *context, const bloData &row, int32_t editing)
        : TrackedObject(context, bloKeyObj(row.bloobjkeyi, row.blotyps, row.blokavkeyi), row), m_editing(editing) {}

    // The content, shared.
    int32_t GetBinary(ZTBinary &out) const;
    // The object stored in the content, plain or compressed.
    int32_t ReadObject(ZTBlob &object) const;

private:
    int32_t m_editing;
};
