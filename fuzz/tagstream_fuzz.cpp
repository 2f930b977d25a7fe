// Feeds arbitrary bytes to the tagged-stream reader: as a generic structure and as a record
// that skips every member. The first byte chooses the writer's compact switch. Any result
// other than success or a format error, and any structure that does not write back to a
// stable form, is a finding.
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagStream.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/stream/ChunkList.h"
#include "base/core/stream/ChunkReader.h"
#include "base/core/stream/ChunkWriter.h"
#include "base/core/value/ZTStruct.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool Acceptable(int32_t rc) {
    return rc == 0 || rc == ZTErr::SQL_BLSTRUCT || rc == ZTErr::ALLOCERR;
}

// Writes the structure into a chunk list; false when the write fails.
bool WriteTo(ZTStruct &s, ChunkList &list) {
    ChunkWriter writer(&list);
    return writer.Open() == 0 && s.Write(writer) == 0 && writer.Close() == 0;
}

void SkipAll(const uint8_t *data, size_t size) {
    PtrReader in(data, static_cast<uint32_t>(size));
    ZTTagReader r(in);
    for (;;) {
        int16_t id = 0;
        uint16_t length = 0;
        int32_t rc = r.ReadTag(id, length);
        if (rc == 0)
            rc = r.SkipValue();
        if (rc == 1 || rc == ZTErr::SQL_BLSTRUCT)
            return;
        if (rc != 0)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0 || size > 1u << 20)
        return 0;
    ZTTagStreamSetCompactMode(data[0] & 1);
    ZTTagStreamSetFixedDoubles(data[0] & 2);
    ++data;
    --size;

    ZTStruct s;
    PtrReader in(data, static_cast<uint32_t>(size));
    const int32_t rc = s.Read(in);
    if (!Acceptable(rc))
        std::abort();
    if (rc == 0) {
        // What was read writes back, and that form reads and writes back to itself. Doubles
        // in 16.16 fixed point lose bits on the first write, and a value just above 0.01 can
        // come back below it and take the text form instead; from the second write on the
        // form is stable.
        ChunkList first;
        if (!WriteTo(s, first))
            std::abort();
        ZTStruct again;
        ChunkReader reader(&first, 0, 0);
        if (again.Read(reader) != 0)
            std::abort();
        ChunkList second;
        if (!WriteTo(again, second))
            std::abort();
        if (ZTTagStreamGetFixedDoubles() && ZTTagStreamGetCompactMode() && !first.IsEqual(second)) {
            ZTStruct third;
            ChunkReader secondReader(&second, 0, 0);
            ChunkList last;
            if (third.Read(secondReader) != 0 || !WriteTo(third, last) || !second.IsEqual(last))
                std::abort();
        } else if (!first.IsEqual(second)) {
            std::abort();
        }
    }
    SkipAll(data, size);
    return 0;
}
