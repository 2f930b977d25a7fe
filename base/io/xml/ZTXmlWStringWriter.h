// Outputs of the XML writer that collect the document as UTF-16 text in a wide string.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/_ZTXmlWStringBase.h"

class ZTXmlWStringWriter : public _ZTXmlWStringBase {
public:
    ZTXmlWStringWriter() : m_encoding("UTF-16") {}
    ZTString GetEncoding() override { return m_encoding; }

private:
    ZTString m_encoding;
};
