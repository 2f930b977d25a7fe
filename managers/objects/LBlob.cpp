/*
 * Hands out the content held in the blob's row, as bytes or as the object stored in it.
 */
#include "managers/objects/LBlob.h"

#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "managers/values/ValueSelectors.h"

int32_t LBlob::GetBinary(ZTBinary &out) const {
    out = m_row.bloblob;
    return 0;
}

int32_t LBlob::ReadObject(ZTBlob &object) const {
    return ReadObjectFromBlob(m_row.bloblob, object);
}
