// Reads a palette-set file (or text) into a set. Only a root "uiconfig" is interpreted; another
// root is read and ignored.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXmlEleParserHandler.h"

#include <cstdint>

class IxPaletteSetConfig;

class IxPaletteSetConfigXMLHandler : public ZTXmlEleParserHandler {
public:
    explicit IxPaletteSetConfigXMLHandler(IxPaletteSetConfig &set) : m_set(set) {}

    using ZTXmlEleParserHandler::StartElement;
    [[nodiscard]] int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override;

    // The parser's error for a file or text that cannot be read.
    [[nodiscard]] int32_t ParseFile(const ZTWString &path);
    [[nodiscard]] int32_t ParseText(const ZTWString &text);

private:
    IxPaletteSetConfig &m_set;
};
