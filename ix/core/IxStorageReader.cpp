#include "ix/core/IxStorageReader.h"

#include "ix/storage/IxStorageData.h"

int32_t IxStorageReader::Read(IxStorageData &data) const {
    if (!m_buffer)
        return 0;
    data.GetBuffer() = *m_buffer;
    return data.Read();
}

int32_t IxStorageReader::GetType() const {
    if (!m_buffer)
        return 0;
    // A record of type 0 takes the stored type and reads nothing more.
    IxStorageData probe(0);
    probe.GetBuffer() = *m_buffer;
    if (probe.Read() != 0)
        return 0;
    return probe.GetType();
}
