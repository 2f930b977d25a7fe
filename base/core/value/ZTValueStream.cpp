/*
 * Reads and writes numbers, doubles, dates and blobs as untagged fields, so a caller must read
 * them in the order they were written. Numbers and doubles travel as text, a date as day number
 * then time, and a blob as a 32-bit length then its bytes. A failed read returns the error and
 * leaves the target cleared, null or 0.0.
 */
#include "base/core/value/ZTValueStream.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/stream/ZTStreamHelpers.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/stream/_SubReader.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTNumber.h"

#include <cstdlib>
#include <locale.h>

namespace {

// The C library's atof, always in the C locale whatever the process has set.
double TextToDouble(const char *text) {
    // Created once and kept. Passing it to strtod_l keeps the dot as decimal point even where the
    // process locale uses a comma.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c ? strtod_l(text, nullptr, c) : std::strtod(text, nullptr);
}

// Drops n bytes; the end of the data before them is a cut value.
int32_t Skip(ZTReader &reader, uint32_t n) {
    uint8_t sink[256];
    while (n > 0) {
        const int16_t want = static_cast<int16_t>(n < sizeof(sink) ? n : sizeof(sink));
        const int16_t got = reader.Read(sink, want);
        // A short read just continues the loop. When no bytes come, a reader status of 0 or 1
        // names no error of its own and becomes SQL_BLSTRUCT.
        if (got <= 0) {
            const int32_t status = reader.GetStatus();
            return (status != 0 && status != 1) ? status : ZTErr::SQL_BLSTRUCT;
        }
        n -= static_cast<uint32_t>(got);
    }
    return 0;
}

} // namespace

int32_t ZTStreamReadNumber(ZTReader &reader, ZTNumber &number) {
    ZTString text;
    int32_t rc = ZTStreamReadString(reader, text);
    if (rc != 0) {
        number.Clear();
        return rc;
    }
    return number.SetText(text);
}

int32_t ZTStreamWriteNumber(ZTWriter &writer, const ZTNumber &number) {
    return ZTStreamWriteString(writer, number.GetText());
}

int32_t ZTStreamReadDouble(ZTReader &reader, double &value) {
    ZTString text;
    int32_t rc = ZTStreamReadString(reader, text);
    value = rc == 0 ? TextToDouble(text.GetText()) : 0.0;
    return rc;
}

int32_t ZTStreamWriteDouble(ZTWriter &writer, double value) {
    // Going through ZTNumber gives a double the same text form that ZTStreamWriteNumber writes.
    ZTNumber number;
    number.SetDouble(value);
    return ZTStreamWriteString(writer, number.GetText());
}

int32_t ZTStreamReadDatum(ZTReader &reader, ZTDatum &date) {
    int32_t days = 0;
    uint32_t seconds = 0;
    int32_t rc = ZTStreamReadInt32(reader, days);
    if (rc == 0)
        rc = ZTStreamReadUInt32(reader, seconds);
    if (rc != 0) {
        date.SetNull();
        return rc;
    }
    // An invalid pair leaves the null date.
    return date.SetDayNumber(days, seconds);
}

int32_t ZTStreamWriteDatum(ZTWriter &writer, const ZTDatum &date) {
    int32_t rc = ZTStreamWriteInt32(writer, date.GetDayNumber());
    return rc != 0 ? rc : ZTStreamWriteInt32(writer, static_cast<int32_t>(date.GetTime()));
}

int32_t ZTStreamReadBlob(ZTReader &reader, ZTBlob &blob) {
    uint32_t length = 0;
    int32_t rc = ZTStreamReadUInt32(reader, length);
    if (rc != 0 || length == 0) {
        blob.Clear();
        return rc;
    }
    // The sub-reader confines the blob to its own length and counts what it takes. With a length
    // of 100 and 60 bytes consumed, Skip drops the other 40 so the next field starts in the right
    // place.
    _SubReader sub(reader, length);
    rc = blob.Read(sub);
    // Bytes the value left unread are skipped; bytes missing from the data mean a cut value.
    if (rc == 0)
        rc = Skip(reader, length - sub.GetConsumed());
    if (rc != 0) {
        blob.Clear();
        blob.SetError(rc);
    }
    return rc;
}

int32_t ZTStreamWriteBlob(ZTWriter &writer, ZTBlob &blob) {
    // The length goes first because ZTStreamReadBlob needs it to find where the value ends.
    int32_t rc = ZTStreamWriteInt32(writer, blob.GetLength());
    return rc != 0 ? rc : blob.Write(writer);
}
