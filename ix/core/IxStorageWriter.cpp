/*
 * Encodes the record first and replaces the target's content only after success.
 */
#include "ix/core/IxStorageWriter.h"

#include "ix/storage/IxStorageData.h"

int32_t IxStorageWriter::Write(IxStorageData &data) {
    if (!m_buffer)
        return 0;
    const int32_t err = data.Write();
    if (err != 0)
        return err;
    *m_buffer = data.GetBuffer();
    return 0;
}
