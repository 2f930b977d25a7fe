// The root "uiconfig" of the palette-set file: the set's id and name, its features and its
// palettes.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

class IxPaletteSetConfig;

class XmlElementConfig : public IZTXmlElement {
public:
    XmlElementConfig(ZTXmlEleParserHandler *handler, IxPaletteSetConfig &set);
    [[nodiscard]] int32_t OnStart(ZTXmlAttributes &attributes) override;
    // "feature" and "controls"; anything else is ignored with its content.
    [[nodiscard]] int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t OnText(ZTWString text) override {
        (void)text;
        return 0;
    }

    // Leading decimal digits with an optional sign; a missing attribute or anything else reads
    // as 0.
    [[nodiscard]] static int32_t ReadNumber(ZTXmlAttributes &attributes, const char *name);

private:
    IxPaletteSetConfig &m_set;
};
