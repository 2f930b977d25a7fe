// The element "ztxp:slug": one stored record of a table object, a table cell or a box, in the
// translated form of the slug translator or as "ztxp:genericslug" with the record's bytes. Each
// record read goes to the AddSlug of the one target the element was made for.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class IXpTabObjDriver;
class IxStorageData;

class XpXMLSlug : public IZTXmlElement {
public:
    XpXMLSlug(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpTabObjDriver *tabObj);

    // "type" as atoi reads it; other attributes are not looked at.
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    // The one record child; any other child is skipped.
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

    int32_t GetSlugType() const { return m_type; }

protected:
    // Hands the record to the target; 0 without one.
    virtual int32_t Deliver(IxStorageData &slug);

private:
    IXpTabObjDriver *m_tabObj;
    int32_t m_type = 0;
};
