// An element of the palette-set file that is not interpreted: it takes its whole content, so
// that nothing below it is read as one of the format's elements.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

class XmlElementIgnored : public IZTXmlElement {
public:
    XmlElementIgnored(ZTWString name, ZTXmlEleParserHandler *handler) : IZTXmlElement(name, handler, 1) {}
    [[nodiscard]] int32_t OnStart(ZTXmlAttributes &attributes) override {
        (void)attributes;
        return 0;
    }
    [[nodiscard]] int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t OnProcessingInstruction(ZTWString target, ZTWString data) override {
        (void)target;
        (void)data;
        return 0;
    }

    // Makes an ignored element for the child and starts it; 0x70019 when it cannot be made.
    [[nodiscard]] static int32_t Start(ZTWString name, ZTXmlEleParserHandler *handler, ZTXmlAttributes &attributes);
};
