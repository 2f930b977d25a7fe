// Output of the XML writer that appends the document as UTF-8 bytes to a caller's 8-bit string.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLWriter.h"

class ZTUTF8XMLStringWriter : public ZTXMLWriterOutputStream {
public:
    // The target is not owned and not emptied.
    explicit ZTUTF8XMLStringWriter(ZTString &target) : m_target(&target) {}

    ZTString GetEncoding() override { return ZTString("UTF-8"); }
    int32_t WriteWString(const ZTWString &text) override;
    // The characters 0x04 are left out of 8-bit text.
    int32_t WriteString(const ZTString &text) override;
    // The byte as it is; a 0 byte is dropped.
    int32_t WriteChar(char ch) override;
    int32_t WriteStringCP(const ZTString &text, int32_t codePage) override;
    int32_t Close() override { return 0; }

private:
    ZTString *m_target;
};

// The UTF-8 form of 8-bit text in a code page, without its 0x04 characters.
ZTString ZTXmlCodePageToUTF8(const ZTString &text, int32_t codePage);
