// A "feature" of the palette-set file: added to the set's features unless its key is there.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

class IxPaletteSetConfig;

class XmlElementFeature : public IZTXmlElement {
public:
    XmlElementFeature(ZTXmlEleParserHandler *handler, IxPaletteSetConfig &set);
    [[nodiscard]] int32_t OnStart(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    IxPaletteSetConfig &m_set;
};
