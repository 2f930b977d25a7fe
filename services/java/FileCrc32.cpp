/*
 * Computes the CRC-32 of a whole file block by block, feeding each result into the next call, and
 * returns 0 or an error code.
 */
#include "services/java/FileCrc32.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTCrc32.h"
#include "base/io/file/ZTWFileReader.h"
#include "base/io/file/ZTWPath.h"

#include <new>

namespace {
// The largest int16_t, the type in which Read gives its count.
constexpr int16_t kBlockSize = 32767;
// The reader's state after its last read reached the end of the file.
constexpr int32_t kEndOfFile = 1;
} // namespace

uint32_t Crc32Update(const void *bytes, std::size_t count, uint32_t crc) {
    return ZTCrc32(bytes, count, crc);
}

int32_t CalcFileCrc32(const ZTWPath &path, uint32_t &crc) {
    crc = 0;
    ZTCrc32Table();
    char *block = new (std::nothrow) char[kBlockSize];
    if (!block)
        return ZTErr::ALLOCERR;
    ZTWFileReader reader(path.GetPathText(path.GetPathType()), 1);
    int32_t rc = reader.Open();
    if (rc == 0) {
        for (;;) {
            const int16_t read = reader.Read(block, kBlockSize);
            // A negative count ends the loop at the end of the file and on errors alike; the
            // status below tells them apart.
            if (read < 0)
                break;
            crc = Crc32Update(block, static_cast<std::size_t>(read), crc);
        }
        const int32_t status = reader.GetStatus();
        if (status != kEndOfFile) {
            // The read error is returned, not the result of Close.
            reader.Close();
            rc = status;
        } else {
            rc = reader.Close();
        }
    }
    delete[] block;
    return rc;
}
