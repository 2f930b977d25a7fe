#include "base/io/xml/ZTUTF8XMLFileWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/file/ZTWFileWriter.h"
#include "base/io/xml/ZTUTF8XMLStringWriter.h"
#include "platform/sys/Memory.h"

ZTUTF8XMLFileWriter::ZTUTF8XMLFileWriter(const ZTWString &path, bool binary)
    : m_file(psys::New<ZTWFileWriter>(path, binary ? 1 : 0)) {
    if (m_file)
        m_file->Open();
}

ZTUTF8XMLFileWriter::~ZTUTF8XMLFileWriter() {
    if (m_file)
        m_file->Close();
    psys::Delete(m_file);
}

int32_t ZTUTF8XMLFileWriter::WriteWString(const ZTWString &text) {
    if (!m_file)
        return ZTErr::ALLOCERR;
    const int32_t length = text.GetLength();
    const char16_t *units = text.GetText();
    for (int32_t start = 0; start < length;) {
        int32_t n = length - start < ZTUTF8XMLFilePieceUnits ? length - start : ZTUTF8XMLFilePieceUnits;
        // A surrogate pair stays in one piece, so that it is written as one four-byte sequence.
        const char16_t last = units[start + n - 1];
        if (start + n < length && n > 1 && last >= 0xD800 && last <= 0xDBFF)
            --n;
        const int32_t r = m_file->WriteString(ZTWStringToUTF8(text.Mid(start, n)));
        if (r)
            return r;
        start += n;
    }
    return 0;
}

int32_t ZTUTF8XMLFileWriter::WriteString(const ZTString &text) {
    return WriteStringCP(text, 0);
}

int32_t ZTUTF8XMLFileWriter::WriteChar(char ch) {
    if (!m_file)
        return ZTErr::ALLOCERR;
    return m_file->WriteByte(static_cast<uint8_t>(ch));
}

int32_t ZTUTF8XMLFileWriter::WriteStringCP(const ZTString &text, int32_t codePage) {
    if (!m_file)
        return ZTErr::ALLOCERR;
    return m_file->WriteString(ZTXmlCodePageToUTF8(text, codePage));
}

int32_t ZTUTF8XMLFileWriter::Close() {
    if (!m_file)
        return ZTErr::ALLOCERR;
    return m_file->Close();
}
