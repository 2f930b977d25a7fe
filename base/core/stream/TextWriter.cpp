/*
 * Gives text sinks their defaults: opening, closing and aborting succeed without effect, and a
 * string is forwarded to WriteText, so a sink must supply only the two pure methods.
 */
#include "base/core/stream/TextWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstring>

// --- TextWriter --------------------------------------------------------------------------

TextWriter::~TextWriter() = default;

int32_t TextWriter::Open() {
    return 0;
}

int32_t TextWriter::Close() {
    return 0;
}

int32_t TextWriter::Abort() {
    return 0;
}

int32_t TextWriter::WriteString(const ZTString &text) {
    return WriteText(text.GetText(), text.GetLength());
}
