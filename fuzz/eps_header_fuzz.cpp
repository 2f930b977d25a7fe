// EPS headers: the first byte chooses the reader (header with or without the information
// record, resources, creator, DOS preview); the rest is the file.
#include "base/geometry/bitmap/EpsImageInfo.h"
#include "header_fuzz_support.h"

// Runs one EPS reader per input and aborts when its result is not among those listed for it. The
// first byte modulo 5 picks the case, so 7 leads to the resource reader, and the remaining bytes
// form the stream.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return 0;
    const uint8_t choice = data[0];
    ByteStream stream(static_cast<const void *>(data + 1), static_cast<int32_t>(size - 1));
    // Kept for the whole process, so each reader also meets whatever earlier inputs left in the
    // bitmap.
    static IMBmp *bitmap = new IMBmp();
    int32_t rc = 0;
    switch (choice % 5) {
    case 0: {
        EpsImageInfo info;
        rc = bitmap->ReadEpsHeader(stream, &info);
        headerfuzz::Require(rc == 0 || rc == ZTErr::FILE_IOERR || rc == ZTErr::DATA_FORMUNSUPP);
        break;
    }
    case 1:
        rc = bitmap->ReadEpsHeader(stream, nullptr);
        headerfuzz::Require(rc == 0 || rc == ZTErr::FILE_IOERR || rc == ZTErr::DATA_FORMUNSUPP);
        break;
    case 2:
        rc = bitmap->ReadEpsResources(stream);
        // The resource reader must leave the stream at its start, on failure as well as on
        // success.
        headerfuzz::Require((rc == 0 || rc == ZTErr::FILE_IOERR) && stream.position == 0);
        break;
    case 3:
        rc = bitmap->ReadEpsCreator(stream);
        headerfuzz::Require(rc == 0 || rc == ZTErr::FILE_NOOPEN);
        break;
    default:
        rc = bitmap->ReadDosEpsPreview(stream);
        headerfuzz::Require(rc != ZTErr::ALLOCERR);
        break;
    }
    return 0;
}
