/*
 * Keeps one integer and marks the object dirty before a changed value replaces it.
 */
#include "host/document/storage/InPersistIntData.h"

void InPersistIntData::Set(int32_t value) {
    if (value == m_value)
        return;
    PreDirty();
    m_value = value;
}

void InPersistIntData::ReadWrite(IPMStream &stream, ImplementationID) {
    stream.XferInt32(m_value);
}
