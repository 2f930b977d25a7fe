// Reader of the service list that the configuration server returns for a configuration:
//   <wslists>
//     <wslist url="base URL" user="..."> <ws id="12" url="service URL" name="..."/> ... </wslist>
//   </wslists>
// Every "ws" becomes an entry (service number, URL) of the list, without any check for a
// number already there; the base URL is that of the last "wslist" read.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
// Callers parse the reply with ParseMemoWithHandler.
#include "base/io/config/ZTTextProviderXMLHandler.h"
#include "base/io/xml/IZTXmlElement.h"
#include "base/io/xml/ZTXmlEleParserHandler.h"

#include <cstdint>

class LBArray;
class ZTMemo;

class ZTWebServiceXMLHandler : public ZTXmlEleParserHandler {
public:
    // Neither target is owned and either may be null.
    ZTWebServiceXMLHandler(ZTString *baseUrl, LBArray *services);

    using ZTXmlEleParserHandler::StartElement;
    // Creates the root element for "wslists"; any other root is unknown (0x700B8).
    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    ZTString *m_baseUrl;
    LBArray *m_services;
};

// The elements of the format. Each is created by its parent and deleted at its end tag;
// unknown children are skipped silently.

class XmlWebServiceLists : public IZTXmlElement {
public:
    XmlWebServiceLists(ZTWString name, ZTXmlEleParserHandler *handler, ZTString *baseUrl, LBArray *services);
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    ZTString *m_baseUrl;
    LBArray *m_services;
};

class XmlWebServiceList : public IZTXmlElement {
public:
    XmlWebServiceList(ZTWString name, ZTXmlEleParserHandler *handler, ZTString *baseUrl, LBArray *services);
    // Reads "user" and "url"; the base URL becomes the list's URL, also when it is empty.
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

    const ZTString &GetUser() const { return m_user; }
    const ZTString &GetUrl() const { return m_url; }

private:
    ZTString m_user;
    ZTString m_url;
    ZTString *m_baseUrl;
    LBArray *m_services;
};

class XmlWebService : public IZTXmlElement {
public:
    XmlWebService(ZTWString name, ZTXmlEleParserHandler *handler, LBArray *services);
    // Appends (id, url) to the list; a missing id is service 0. A failed append is not
    // reported.
    int32_t OnStart(ZTXmlAttributes &attributes) override;

private:
    LBArray *m_services;
};
