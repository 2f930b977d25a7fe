// A "view" of the palette-set file: a palette below "controls", or a list view inside a palette.
// It only adjusts an entry the windows made; a view that is not found applies nothing below it.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

class IxPaletteConfig;
class IxPaletteSetConfig;
class IxViewConfig;

class XmlElementView : public IZTXmlElement {
public:
    // A palette view with the set, a list view with the palette found for the enclosing view
    // (null when that was not found).
    XmlElementView(ZTXmlEleParserHandler *handler, IxPaletteSetConfig *set, IxPaletteConfig *palette);
    [[nodiscard]] int32_t OnStart(ZTXmlAttributes &attributes) override;
    // "view" inside a palette and "action"; anything else is ignored with its content.
    [[nodiscard]] int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t OnText(ZTWString text) override {
        (void)text;
        return 0;
    }

private:
    IxPaletteSetConfig *m_set;
    IxPaletteConfig *m_palette;
    // What the file's view names; null when it is not found.
    IxPaletteConfig *m_foundPalette = nullptr;
    IxViewConfig *m_foundView = nullptr;
};
