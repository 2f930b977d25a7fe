/*
 * Gives a byte sink its defaults, so that a subclass need only supply Write. Single bytes, strings
 * and whole readers are all passed to it.
 */
#include "base/core/stream/ZTWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTCrc32.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/string/ZTString.h"
#include "platform/sys/Memory.h"

#include <cstring>

namespace {
// Has to fit the signed 16-bit count that Read takes and returns.
constexpr int16_t kCopyBlock = 16384;
}

// --- ZTWriter ----------------------------------------------------------------------------

ZTWriter::~ZTWriter() = default;

int32_t ZTWriter::Open() {
    return 0;
}

int32_t ZTWriter::Close() {
    return 0;
}

int32_t ZTWriter::Abort() {
    return 0;
}

int32_t ZTWriter::WriteByte(uint8_t byte) {
    return Write(&byte, 1);
}

int32_t ZTWriter::WriteString(const ZTString &text) {
    return Write(text.GetText(), text.GetLength());
}

int32_t ZTWriter::CopyFrom(ZTReader &reader) {
    void *block = psys::Alloc(kCopyBlock);
    if (!block)
        return ZTErr::ALLOCERR;
    int32_t rc = 0;
    int32_t status = 0;
    for (;;) {
        int16_t got = reader.Read(block, kCopyBlock);
        if (got > 0) {
            rc = Write(block, static_cast<uint16_t>(got));
            if (rc != 0)
                break;
        } else {
            // An empty read alone does not end the copy: with status 0 the loop asks again, so the
            // reader must come to a non-zero status for it to finish.
            status = reader.GetStatus();
            if (status != 0)
                break;
        }
    }
    psys::Free(block);
    // The caller opened the reader; it is closed here in every case.
    reader.Close();
    // A write error takes precedence over the reader's status. End of data, status 1, is the
    // normal way out and is reported as 0.
    if (rc != 0)
        return rc;
    return status == 1 ? 0 : status;
}
