#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLWriter.h"

#include <cstdint>

// The writes shared by both UTF-16 outputs; they cannot fail.
class _ZTXmlWStringBase : public ZTXMLWriterOutputStream {
public:
    int32_t WriteWString(const ZTWString &text) override;
    int32_t WriteString(const ZTString &text) override;
    // A character that decodes to 0 is dropped.
    int32_t WriteChar(char ch) override;
    int32_t WriteStringCP(const ZTString &text, int32_t codePage) override;
    int32_t Close() override;

    // The text collected so far; with clear the collection starts again empty.
    void GetText(ZTWString &out, bool clear);

private:
    ZTWString m_text;
};
