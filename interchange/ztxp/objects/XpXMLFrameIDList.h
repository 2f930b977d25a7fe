// "ztxp:frameidlist" of a list story: the ids of its "ztxp:frameid" children, each once, handed
// to the story driver at the end tag (also an empty list).
#pragma once

#include "base/core/container/ZTKey64Arr.h"
#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class IXpStoryDriver;

class XpXMLFrameIDList : public IZTXmlElement {
public:
    XpXMLFrameIDList(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpStoryDriver *driver)
        : IZTXmlElement(name, handler, 0), m_driver(driver) {}
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    int32_t OnEnd() override;

private:
    IXpStoryDriver *m_driver;
    ZTKey64Arr m_ids;
};
