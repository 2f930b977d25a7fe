/*
 * Moves a serialisable object into a binary value and back, plain or deflated by zlib. Writing
 * goes through WriteObjectToBlobMode, which shares binary objects, leaves empty ones empty and
 * hands the rest a zip or pointer writer. Reading picks its reader by the first bytes of the
 * value, so no flag has to be kept beside the data. Both switches live in the session settings,
 * but only the compression one steers code here. CompressBlob stands apart: it deflates raw bytes
 * in memory without any object.
 */
#include "base/core/value/ZTObjectBlob.h"

#include "base/core/object/ZTSessionSettings.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/PtrReader.h"
#include "base/core/stream/PtrWriter.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/value/ZTZipReader.h"
#include "base/core/value/ZTZipWriter.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "platform/sys/Memory.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>

namespace {

// Serves three uses in CompressBlob: the input piece, the growth of the output block and the least
// room before a deflate call.
constexpr uint32_t kCompressStep = 1024;

// Without a handler the zlib number is dropped; callers still return their own code. A zlib result
// of -5 is left as "(-5)".
void LeaveZlibDetail(int zlibResult, int32_t code) {
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler)
        return;
    char text[24];
    std::snprintf(text, sizeof text, "(%d)", zlibResult);
    handler->SetErrorText(text, code);
}

int32_t WriteCompressed(ZTBlob &object, ZTBinary &value) {
    ZTZipWriter writer(value);
    int32_t rc = writer.Open();
    if (rc == 0)
        rc = object.Write(writer);
    // The writer is closed after a failure too. The first error wins, so a Close error shows only
    // when Open and Write succeeded.
    int32_t closed = writer.Close();
    return rc != 0 ? rc : closed;
}

// Writes into a block sized by the object's own length. An object that writes more than it
// announced is written again into a larger block, but only while the block was what ran
// short: any other failure ends the loop. The value ends exactly behind the bytes written.
int32_t WritePlain(ZTBlob &object, ZTBinary &value) {
    int32_t announced = object.GetWriteCapacity();
    // An announcement of zero or less still gives a block of one byte to start from.
    uint32_t size = announced > 0 ? static_cast<uint32_t>(announced) : 1;
    PtrWriter writer;
    for (;;) {
        int32_t rc = value.SetLength(size);
        if (rc != 0)
            return rc;
        writer.Init(value.GetData(), size);
        writer.Open();
        rc = object.Write(writer);
        if (rc == 0)
            break;
        if (rc != ZTErr::ALLOCERR || writer.GetNeeded() <= size)
            return rc;
        // Each round writes the object from its beginning, so nothing in the short block is worth
        // keeping.
        value.Clear();
        // Takes the larger of the need plus 2 and one and a half times the size: from 100 bytes, a
        // need of 120 gives 150 and a need of 400 gives 402. The sums are 64-bit so that they
        // cannot wrap before the limit test.
        uint64_t next = uint64_t(writer.GetNeeded()) + 2;
        uint64_t grown = uint64_t(size) + size / 2;
        if (grown > next)
            next = grown;
        if (next > UINT32_MAX - 16)
            return ZTErr::ALLOCERR;
        size = static_cast<uint32_t>(next);
    }
    uint32_t written = writer.GetWritten();
    if (written == size)
        return 0;
    if (written == 0)
        return value.Clear();
    // Keeps the long block alive while SetData gives the value just its first bytes, since the
    // source pointer leads into that block.
    ZTBinary full(value);
    return value.SetData(full.GetData(), written);
}

int32_t DrainToEnd(ZTReader &reader) {
    char block[256];
    while (reader.Read(block, sizeof block) > 0) {
    }
    // Read stops at the end and at an error alike; the status tells them apart, 0 and 1 being a
    // normal end.
    int32_t status = reader.GetStatus();
    return status == 0 || status == 1 ? 0 : status;
}

} // namespace

void SetBlobCompression(int32_t on) {
    ZTSettings().blobCompression = on;
}

int32_t GetBlobCompression() {
    return ZTSettings().blobCompression;
}

void SetBlobCompact(int32_t on) {
    ZTSettings().blobCompact = on;
}

int32_t GetBlobCompact() {
    return ZTSettings().blobCompact;
}

int32_t IsZlibHeader(const uint8_t *data) {
    return data && data[0] == 0x78 && data[1] == 0x9C ? 1 : 0;
}

// The size is tested first because IsZlibHeader gets no length and reads two bytes.
int32_t IsCompressedBlob(const ZTBinary &value) {
    return value.GetSize() >= 3 && IsZlibHeader(value.GetData()) ? 1 : 0;
}

int32_t WriteObjectToBlob(const ZTBlob &object, ZTBinary &value) {
    return WriteObjectToBlobMode(object, ZTSettings().blobCompression, value);
}

int32_t WriteObjectToBlobMode(const ZTBlob &object, int32_t compress, ZTBinary &value) {
    // Clearing the value first would erase an object that is the value itself.
    if (&object == &value)
        return 0;
    // Comes before the early returns, so an empty object leaves no old bytes behind.
    value.Clear();
    if (object.IsEmpty())
        return 0;
    // Writing changes nothing but the object's error field.
    ZTBlob &source = const_cast<ZTBlob &>(object);
    if (auto *binary = dynamic_cast<const ZTBinary *>(&object)) {
        value.Assign(binary);
        return 0;
    }
    int32_t rc = compress ? WriteCompressed(source, value) : WritePlain(source, value);
    if (rc != 0)
        value.Clear();
    return rc;
}

int32_t ReadObjectFromBlob(const ZTBinary &value, ZTBlob &object) {
    if (&object == &value)
        return 0;
    object.Clear();
    if (value.IsEmpty())
        return 0;
    // Tested before the header, so a binary object receives compressed bytes as they are stored.
    if (auto *binary = dynamic_cast<ZTBinary *>(&object)) {
        binary->Assign(&value);
        return 0;
    }
    if (IsCompressedBlob(value)) {
        ZTZipReader reader(value);
        int32_t rc = reader.Open();
        if (rc == 0)
            rc = object.Read(reader);
        // The value is only sound when the compressed data ends with its checksum, also
        // where the object stopped reading before that end.
        if (rc == 0)
            rc = DrainToEnd(reader);
        int32_t closed = reader.Close();
        return rc != 0 ? rc : closed;
    }
    // Bytes that the object leaves unread are not looked at in the plain form.
    PtrReader reader(value.GetData(), value.GetSize());
    reader.Open();
    return object.Read(reader);
}

int32_t CompressBlob(const ZTBinary &source, ZTBinary &target) {
    // Holds the source's block while the target, which may be the same value, is cleared.
    ZTBinary input(source);
    target.Clear();
    if (input.IsEmpty())
        return 0;

    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    int zrc = deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    if (zrc != Z_OK) {
        LeaveZlibDetail(zrc, ZTErr::BIN_COMPRESSION_ERR);
        return ZTErr::BIN_COMPRESSION_ERR;
    }

    uint8_t *out = nullptr;
    std::size_t capacity = 0;
    std::size_t used = 0;
    int32_t rc = 0;
    const uint8_t *in = input.GetData();
    uint32_t left = input.GetSize();
    bool finished = false;
    while (rc == 0 && !finished) {
        uint32_t step = left < kCompressStep ? left : kCompressStep;
        // The piece that uses up the input carries the finish flag: 2500 bytes go in as 1024, 1024
        // and 452, the last with Z_FINISH.
        int flush = step == left ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = const_cast<Bytef *>(in);
        stream.avail_in = step;
        in += step;
        left -= step;
        for (;;) {
            if (capacity - used < kCompressStep) {
                // `out` is replaced only on success, so after a failure the old block still
                // reaches the Free below.
                void *grown = psys::Realloc(out, capacity + kCompressStep);
                if (!grown) {
                    rc = ZTErr::ALLOCERR;
                    break;
                }
                out = static_cast<uint8_t *>(grown);
                capacity += kCompressStep;
            }
            uInt room = static_cast<uInt>(capacity - used);
            stream.next_out = out + used;
            stream.avail_out = room;
            zrc = deflate(&stream, flush);
            // deflate lowers avail_out by what it wrote: room 1024 with 1000 left adds 24.
            used += room - stream.avail_out;
            if (zrc == Z_STREAM_END) {
                finished = true;
                break;
            }
            // With room to spare a finishing deflate always progresses; a stall is an error.
            bool stalled = zrc == Z_BUF_ERROR && flush == Z_FINISH;
            if ((zrc != Z_OK && zrc != Z_BUF_ERROR) || stalled) {
                LeaveZlibDetail(zrc, ZTErr::BIN_COMPRESSION_ERR);
                rc = ZTErr::BIN_COMPRESSION_ERR;
                break;
            }
            // Spare room means zlib has taken the whole piece. A full block may hide pending
            // output, so the loop then goes round again with more room.
            if (flush == Z_NO_FLUSH && stream.avail_out != 0)
                break;
        }
    }
    deflateEnd(&stream);
    if (rc == 0)
        rc = target.SetData(out, static_cast<uint32_t>(used));
    psys::Free(out);
    return rc;
}
