#include "base/io/config/ZTWebServiceXMLHandler.h"

#include "base/core/container/LBArray.h"
#include "base/core/object/ZTErrors.h"

#include <climits>
#include <cstdlib>
#include <new>

namespace {

// The number as the original run time's atoi reads it: leading blanks and a sign, digits up
// to the first other character, out-of-range values held at the 32-bit limits.
int32_t ServiceNumber(const ZTString &text) {
    const long long value = std::strtoll(text.GetText(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

} // namespace

ZTWebServiceXMLHandler::ZTWebServiceXMLHandler(ZTString *baseUrl, LBArray *services)
    : m_baseUrl(baseUrl), m_services(services) {}

int32_t ZTWebServiceXMLHandler::StartElement(ZTWString name, ZTXmlAttributes &attributes) {
    if (GetCurrent() || !name.EqualsText(u"wslists"))
        return ZTXmlEleParserHandler::StartElement(name, attributes);
    auto *root = new (std::nothrow) XmlWebServiceLists(name, this, m_baseUrl, m_services);
    if (!root)
        return ZTErr::ALLOCERR;
    return root->OnStart(attributes);
}

// --- Elements (all take text: the reply may be indented) ---

XmlWebServiceLists::XmlWebServiceLists(ZTWString name, ZTXmlEleParserHandler *handler, ZTString *baseUrl,
                                       LBArray *services)
    : IZTXmlElement(name, handler, 1), m_baseUrl(baseUrl), m_services(services) {}

int32_t XmlWebServiceLists::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!name.EqualsText(u"wslist"))
        return 0;
    auto *list = new (std::nothrow) XmlWebServiceList(name, GetHandler(), m_baseUrl, m_services);
    if (!list)
        return ZTErr::ALLOCERR;
    return list->OnStart(attributes);
}

XmlWebServiceList::XmlWebServiceList(ZTWString name, ZTXmlEleParserHandler *handler, ZTString *baseUrl,
                                     LBArray *services)
    : IZTXmlElement(name, handler, 1), m_baseUrl(baseUrl), m_services(services) {}

int32_t XmlWebServiceList::OnStart(ZTXmlAttributes &attributes) {
    attributes.GetValue("user", m_user);
    attributes.GetValue("url", m_url);
    if (m_baseUrl)
        *m_baseUrl = m_url;
    return 0;
}

int32_t XmlWebServiceList::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!name.EqualsText(u"ws"))
        return 0;
    auto *service = new (std::nothrow) XmlWebService(name, GetHandler(), m_services);
    if (!service)
        return ZTErr::ALLOCERR;
    return service->OnStart(attributes);
}

XmlWebService::XmlWebService(ZTWString name, ZTXmlEleParserHandler *handler, LBArray *services)
    : IZTXmlElement(name, handler, 1), m_services(services) {}

int32_t XmlWebService::OnStart(ZTXmlAttributes &attributes) {
    if (!m_services)
        return 0;
    ZTString id;
    ZTString name;
    ZTString url;
    attributes.GetValue("id", id);
    attributes.GetValue("name", name);
    attributes.GetValue("url", url);
    m_services->Add(url, ServiceNumber(id));
    return 0;
}
