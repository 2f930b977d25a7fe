// The "controls" of the palette-set file: its "view" children are palettes of the set.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

class IxPaletteSetConfig;

class XmlElementControls : public IZTXmlElement {
public:
    XmlElementControls(ZTXmlEleParserHandler *handler, IxPaletteSetConfig &set);
    [[nodiscard]] int32_t OnStart(ZTXmlAttributes &attributes) override {
        (void)attributes;
        return 0;
    }
    [[nodiscard]] int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t OnText(ZTWString text) override {
        (void)text;
        return 0;
    }

private:
    IxPaletteSetConfig &m_set;
};
