#include "ix/core/XmlElementView.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxViewConfig.h"
#include "ix/core/XmlElementAction.h"
#include "ix/core/XmlElementConfig.h"
#include "ix/core/XmlElementIgnored.h"

#include <new>

XmlElementView::XmlElementView(ZTXmlEleParserHandler *handler, IxPaletteSetConfig *set, IxPaletteConfig *palette)
    : IZTXmlElement(ZTWString(u"view"), handler, 1), m_set(set), m_palette(palette) {}

int32_t XmlElementView::OnStart(ZTXmlAttributes &attributes) {
    const int32_t id = XmlElementConfig::ReadNumber(attributes, "id");
    const auto visible = static_cast<int16_t>(XmlElementConfig::ReadNumber(attributes, "visible"));
    if (m_set) {
        m_foundPalette = m_set->FindPalette(id);
        // An unavailable palette keeps the visibility it was built with.
        if (m_foundPalette && m_foundPalette->GetAvailable())
            m_foundPalette->SetVisible(visible);
    } else if (m_palette) {
        m_foundView = m_palette->FindView(id);
        if (m_foundView && m_foundView->GetAvailable())
            m_foundView->SetVisible(visible);
    }
    return 0;
}

int32_t XmlElementView::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    IZTXmlElement *child = nullptr;
    if (name == ZTWString(u"view") && m_set)
        child = new (std::nothrow) XmlElementView(GetHandler(), nullptr, m_foundPalette);
    else if (name == ZTWString(u"action") && m_set)
        child =
            new (std::nothrow) XmlElementAction(GetHandler(), m_foundPalette ? &m_foundPalette->GetControls() : nullptr,
                                                m_foundPalette && m_foundPalette->GetAvailable());
    else if (name == ZTWString(u"action"))
        child = new (std::nothrow) XmlElementAction(GetHandler(), m_foundView ? &m_foundView->GetActions() : nullptr,
                                                    m_foundView && m_foundView->GetAvailable());
    else
        return XmlElementIgnored::Start(name, GetHandler(), attributes);
    return child ? child->OnStart(attributes) : ZTErr::ALLOCERR;
}
