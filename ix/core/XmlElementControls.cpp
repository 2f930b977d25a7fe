#include "ix/core/XmlElementControls.h"

#include "base/core/object/ZTErrors.h"
#include "ix/core/XmlElementIgnored.h"
#include "ix/core/XmlElementView.h"

#include <new>

XmlElementControls::XmlElementControls(ZTXmlEleParserHandler *handler, IxPaletteSetConfig &set)
    : IZTXmlElement(ZTWString(u"controls"), handler, 1), m_set(set) {}

int32_t XmlElementControls::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (name != ZTWString(u"view"))
        return XmlElementIgnored::Start(name, GetHandler(), attributes);
    auto *view = new (std::nothrow) XmlElementView(GetHandler(), &m_set, nullptr);
    return view ? view->OnStart(attributes) : ZTErr::ALLOCERR;
}
