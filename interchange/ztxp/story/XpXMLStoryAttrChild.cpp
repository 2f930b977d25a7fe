/*
 * Makes the child element through the row's make function, starts it, and only after a successful
 * start lets the row's deliver function pass its value on; without that function or a driver it
 * stops after the start.
 */
#include "interchange/ztxp/story/XpXMLStoryAttrChild.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/IZTXmlElement.h"
#include "interchange/ztxp/story/XpStoryAttrRows.h"

int32_t XpXMLHandleAttrChild(const XpStoryAttrRow &row, const ZTWString &name, ZTXmlEleParserHandler *handler,
                             IXpStoryDriver *driver, ZTXmlAttributes &attributes) {
    IZTXmlElement *element = row.make(name, handler, driver);
    if (!element)
        return ZTErr::ALLOCERR;
    const int32_t rc = element->OnStart(attributes);
    if (rc || !row.deliver || !driver)
        return rc;
    return row.deliver(*driver, *element);
}
