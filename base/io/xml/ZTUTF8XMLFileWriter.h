// Output of the XML writer that writes the document as UTF-8 bytes into a file.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLWriter.h"

class ZTWFileWriter;

class ZTUTF8XMLFileWriter : public ZTXMLWriterOutputStream {
public:
    // Opens the file at once (binary or text mode); a failure to open shows at the first write.
    ZTUTF8XMLFileWriter(const ZTWString &path, bool binary);
    // Closes the file.
    ~ZTUTF8XMLFileWriter() override;
    ZTUTF8XMLFileWriter(const ZTUTF8XMLFileWriter &) = delete;
    ZTUTF8XMLFileWriter &operator=(const ZTUTF8XMLFileWriter &) = delete;

    ZTString GetEncoding() override { return ZTString("UTF-8"); }
    // Converted in pieces of at most 16380 units, so that each fits an 8-bit string.
    int32_t WriteWString(const ZTWString &text) override;
    // The characters 0x04 are left out of 8-bit text.
    int32_t WriteString(const ZTString &text) override;
    int32_t WriteChar(char ch) override;
    int32_t WriteStringCP(const ZTString &text, int32_t codePage) override;
    int32_t Close() override;

private:
    ZTWFileWriter *m_file;
};

// Units of UTF-16 text converted and written at a time.
constexpr int32_t ZTUTF8XMLFilePieceUnits = 16380;
