#include "ix/core/XmlElementFeature.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/XmlElementConfig.h"
#include "ix/core/XmlElementIgnored.h"

XmlElementFeature::XmlElementFeature(ZTXmlEleParserHandler *handler, IxPaletteSetConfig &set)
    : IZTXmlElement(ZTWString(u"feature"), handler, 1), m_set(set) {}

int32_t XmlElementFeature::OnStart(ZTXmlAttributes &attributes) {
    const int32_t key = XmlElementConfig::ReadNumber(attributes, "id");
    ZTWString name;
    ZTDiscard(attributes.GetValue("name", name), "without the attribute the name stays empty");
    if (m_set.GetFeatures().FindKey(key) < 0)
        return m_set.GetFeatures().Add(name, key);
    return 0;
}

int32_t XmlElementFeature::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    return XmlElementIgnored::Start(name, GetHandler(), attributes);
}
