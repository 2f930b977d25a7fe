#include "ix/core/XmlElementConfig.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/XmlElementControls.h"
#include "ix/core/XmlElementFeature.h"
#include "ix/core/XmlElementIgnored.h"

#include <cstdlib>
#include <new>

XmlElementConfig::XmlElementConfig(ZTXmlEleParserHandler *handler, IxPaletteSetConfig &set)
    : IZTXmlElement(ZTWString(u"uiconfig"), handler, 1), m_set(set) {}

int32_t XmlElementConfig::ReadNumber(ZTXmlAttributes &attributes, const char *name) {
    ZTWString value;
    if (!attributes.GetValue(name, value))
        return 0;
    const ZTString narrow = ZTWideToString(value, 0);
    return static_cast<int32_t>(std::strtol(narrow.GetText(), nullptr, 10));
}

int32_t XmlElementConfig::OnStart(ZTXmlAttributes &attributes) {
    m_set.SetId(ReadNumber(attributes, "id"));
    ZTWString name;
    ZTDiscard(attributes.GetValue("name", name), "without the attribute the name stays empty");
    m_set.SetName(name);
    return 0;
}

int32_t XmlElementConfig::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    IZTXmlElement *child = nullptr;
    if (name == ZTWString(u"feature"))
        child = new (std::nothrow) XmlElementFeature(GetHandler(), m_set);
    else if (name == ZTWString(u"controls"))
        child = new (std::nothrow) XmlElementControls(GetHandler(), m_set);
    else
        return XmlElementIgnored::Start(name, GetHandler(), attributes);
    return child ? child->OnStart(attributes) : ZTErr::ALLOCERR;
}
