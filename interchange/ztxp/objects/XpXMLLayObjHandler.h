// The parser handler of the layout-object reader: "ztxp:document" reads one "ztxp:layobj" into
// the reading driver.
#pragma once

#include "interchange/ztxp/objects/XpXMLObjectHandler.h"

#include <cstdint>

class IXpLayObjDriver;

class XpXMLLayObjHandler : public XpXMLObjectHandler {
public:
    XpXMLLayObjHandler(IXpLayObjDriver *reader, IxStorageXMLAttrReader *slugReader, IxStorageXMLAttrReader *markReader,
                       int32_t documentFlag)
        : XpXMLObjectHandler(slugReader, markReader, documentFlag), m_reader(reader) {}

protected:
    IZTXmlElement *NewDocument(const ZTWString &name) override;

private:
    IXpLayObjDriver *m_reader;
};
