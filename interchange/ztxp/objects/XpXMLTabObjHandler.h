// The parser handler of the table-object reader: "ztxp:document" reads one "ztxp:tabobj" into
// the reading driver.
#pragma once

#include "interchange/ztxp/objects/XpXMLObjectHandler.h"

#include <cstdint>

class IXpTabObjDriver;

class XpXMLTabObjHandler : public XpXMLObjectHandler {
public:
    XpXMLTabObjHandler(IXpTabObjDriver *reader, IxStorageXMLAttrReader *slugReader, IxStorageXMLAttrReader *markReader,
                       int32_t documentFlag)
        : XpXMLObjectHandler(slugReader, markReader, documentFlag), m_reader(reader) {}

protected:
    IZTXmlElement *NewDocument(const ZTWString &name) override;

private:
    IXpTabObjDriver *m_reader;
};
