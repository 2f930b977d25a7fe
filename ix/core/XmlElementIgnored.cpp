#include "ix/core/XmlElementIgnored.h"

#include "base/core/object/ZTErrors.h"

#include <new>

int32_t XmlElementIgnored::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    return Start(name, GetHandler(), attributes);
}

int32_t XmlElementIgnored::Start(ZTWString name, ZTXmlEleParserHandler *handler, ZTXmlAttributes &attributes) {
    auto *element = new (std::nothrow) XmlElementIgnored(name, handler);
    return element ? element->OnStart(attributes) : ZTErr::ALLOCERR;
}
