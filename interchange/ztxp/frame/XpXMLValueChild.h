// Starts the value element of one child (the element stays the current one until its end tag,
// where the handler deletes it): the element when its value was read, else null with rc set to
// the element's error (0 when it could not be made, so that the child is skipped).
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXmlAttributes.h"

#include <cstdint>
#include <new>

class ZTXmlEleParserHandler;

template <class Element>
Element *XpXMLStartValueChild(const ZTWString &name, ZTXmlEleParserHandler *handler, ZTXmlAttributes &attributes,
                              int32_t &rc) {
    rc = 0;
    auto *element = new (std::nothrow) Element(name, handler);
    if (!element)
        return nullptr;
    rc = element->OnStart(attributes);
    return rc ? nullptr : element;
}
