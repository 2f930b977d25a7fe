/*
 * Collects one geometry in m_geometry while its element is read, then passes it to the box driver
 * in a single call at the end tag. OnStart stores the flags, OnChild lets matrix and path elements
 * write straight into the member, and OnEnd picks the driver call by element name. Without a
 * driver the handlers pass nothing on, so the element's content is dropped.
 */
#include "interchange/ztxp/boxes/XpXMLPathGeometry.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/xml/ZTXmlLeadingNumbers.h"
#include "interchange/xp/boxes/XpPath.h"
#include "interchange/ztxp/boxes/XpXMLMatrix.h"
#include "interchange/ztxp/boxes/XpXMLPath.h"
#include "interchange/ztxp/drivers/IXpBoxDriver.h"

#include <cstring>
#include <new>

XpXMLPathGeometry::XpXMLPathGeometry(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpBoxDriver *driver)
    : IZTXmlElement(name, handler, 0), m_driver(driver) {}

int32_t XpXMLPathGeometry::OnStart(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    ZTXmlLeadingNumbers numbers(attributes);
    m_geometry.SetFlags(numbers.Long("flags"));
    return numbers.GetResult();
}

int32_t XpXMLPathGeometry::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    const ZTString narrow = ZTWideToString(name, ZTCodePageMerged);
    if (std::strcmp(narrow.GetText(), "ztxp:matrix") == 0) {
        auto *matrix = new (std::nothrow) XpXMLMatrix(name, GetHandler(), m_driver, &m_geometry.GetMatrix());
        return matrix ? matrix->OnStart(attributes) : 0;
    }
    if (std::strcmp(narrow.GetText(), "ztxp:path") == 0) {
        // The count before the append is the new path's index: with two paths stored, n is 2 and
        // GetPath(2) is the one just added. Taken after AddPath it would be one too high.
        const int32_t n = m_geometry.GetPathCount();
        if (int32_t rc = m_geometry.AddPath(XpPath()))
            return rc;
        auto *path = new (std::nothrow) XpXMLPath(name, GetHandler(), m_driver, &m_geometry.GetPath(n));
        return path ? path->OnStart(attributes) : 0;
    }
    return 0;
}

int32_t XpXMLPathGeometry::OnEnd() {
    ZTDiscard(IZTXmlElement::OnEnd(), "the base element's end does nothing and returns 0");
    if (!m_driver)
        return 0;
    const ZTString narrow = ZTWideToString(GetName(), ZTCodePageMerged);
    // The geometry is handed over even when it has no paths; an element name that matches none of
    // the three is dropped with result 0.
    if (std::strcmp(narrow.GetText(), "ztxp:pathgeometry") == 0)
        return m_driver->SetPathGeometry(m_geometry);
    if (std::strcmp(narrow.GetText(), "ztxp:runaround") == 0)
        return m_driver->SetRunaroundGeometry(m_geometry);
    if (std::strcmp(narrow.GetText(), "ztxp:cliping") == 0)
        return m_driver->SetClippingGeometry(m_geometry);
    return 0;
}
