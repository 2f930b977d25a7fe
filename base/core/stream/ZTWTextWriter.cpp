/*
 * Gives a text sink its defaults: opening, closing and aborting do nothing, and WriteText and
 * WriteString come down to the WriteChar a subclass supplies.
 */
#include "base/core/stream/ZTWTextWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"

ZTWTextWriter::~ZTWTextWriter() = default;

int32_t ZTWTextWriter::Open() {
    return 0;
}

int32_t ZTWTextWriter::Close() {
    return 0;
}

int32_t ZTWTextWriter::Abort() {
    return 0;
}

int32_t ZTWTextWriter::WriteText(const char16_t *text, int32_t count) {
    // A count of 0 is passed on as -1, the value that makes ZTWString take the text up to its
    // terminating zero.
    return WriteString(ZTWString(text, count == 0 ? -1 : count));
}

int32_t ZTWTextWriter::WriteString(const ZTWString &text) {
    const char16_t *units = text.GetText();
    for (int32_t i = 0, n = text.GetLength(); i < n; ++i) {
        int32_t rc = WriteChar(units[i]);
        if (rc != 0)
            return rc;
    }
    return 0;
}
