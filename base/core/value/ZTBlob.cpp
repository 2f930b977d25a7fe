#include "base/core/value/ZTBlob.h"

#include "base/core/stream/ChunkList.h"
#include "base/core/stream/ChunkWriter.h"
#include "base/core/stream/ZTCheckSumWriter.h"
#include "base/core/stream/ZTLenWriter.h"
#include "base/core/stream/ZTWriter.h"

ZTBlob::~ZTBlob() {
    m_bindMark.Leave(this);
}

bool ZTBlob::IsEmpty() const {
    return false;
}

int32_t ZTBlob::GetLength() {
    int32_t saved = m_error;
    ZTLenWriter counter;
    Write(counter);
    m_error = saved;
    return static_cast<int32_t>(counter.GetCount());
}

uint32_t ZTBlob::GetChecksum() {
    int32_t saved = m_error;
    ZTCheckSumWriter crc;
    m_checksumPass = 1;
    Write(crc);
    m_checksumPass = 0;
    m_error = saved;
    return crc.GetChecksum();
}

namespace {
int32_t WriteToList(ZTBlob &blob, ChunkList &list) {
    ChunkWriter writer(&list);
    int32_t rc = writer.Open();
    if (rc == 0)
        rc = blob.Write(writer);
    if (rc == 0)
        rc = writer.Close();
    return rc;
}
} // namespace

bool ZTBlobEqual(ZTBlob &a, ZTBlob &b) {
    ChunkList listA, listB;
    if (WriteToList(a, listA) != 0 || WriteToList(b, listB) != 0)
        return false;
    return listA.IsEqual(listB);
}
