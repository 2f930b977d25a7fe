/*
 * Guards one record buffer: a call that would alter nothing returns early, and a real change calls
 * MarkChanged before the bytes are touched.
 */
#include "host/document/storage/InSingleStorageData.h"

void InSingleStorageData::Clear() {
    if (m_buffer.IsEmpty())
        return;
    MarkChanged();
    m_buffer.Release();
}

void InSingleStorageData::CopyTo(ZTBuffer &buffer) const {
    (void)buffer.SetData(m_buffer.GetData(), m_buffer.GetSize());
}

void InSingleStorageData::Set(const ZTBuffer &buffer) {
    if (m_buffer == buffer)
        return;
    MarkChanged();
    (void)m_buffer.SetData(buffer.GetData(), buffer.GetSize());
}
