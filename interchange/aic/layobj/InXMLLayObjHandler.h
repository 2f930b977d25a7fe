// The parsing context of the layout-object reader: its root is "aic:document", whose
// "aic:layobj" child drives the reader.
#pragma once

#include <cstdint>

#include "interchange/aic/story/InXMLHandler.h"

class InXMLLayObjReadDriver;

class InXMLLayObjHandler : public InXMLHandler {
public:
    InXMLLayObjHandler(InXMLLayObjReadDriver *reader, IxStorageXMLAttrReader *slugConverter,
                       IxStorageXMLAttrReader *markConverter);

    IxStorageXMLAttrReader *GetSlugConverter() override { return m_slugConverter; }
    IxStorageXMLAttrReader *GetMarkConverter() override { return m_markConverter; }

    [[nodiscard]] int32_t StartLayObj(IInLayObjDriver *driver, ZTXmlAttributes &attributes) override;

protected:
    int32_t StartRoot(const ZTString &name, ZTXmlAttributes &attributes) override;

private:
    InXMLLayObjReadDriver *m_reader;
    IxStorageXMLAttrReader *m_slugConverter;
    IxStorageXMLAttrReader *m_markConverter;
};
