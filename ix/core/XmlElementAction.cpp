#include "ix/core/XmlElementAction.h"

#include "base/io/xml/ZTXmlAttributes.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxControlConfigArr.h"
#include "ix/core/XmlElementConfig.h"
#include "ix/core/XmlElementIgnored.h"

XmlElementAction::XmlElementAction(ZTXmlEleParserHandler *handler, IxControlConfigArr *actions, bool apply)
    : IZTXmlElement(ZTWString(u"action"), handler, 1), m_actions(actions), m_apply(apply) {}

int32_t XmlElementAction::OnStart(ZTXmlAttributes &attributes) {
    if (!m_actions || !m_apply)
        return 0;
    // An action that is not available itself keeps its built flag too.
    IxControlConfig *action = m_actions->Find(XmlElementConfig::ReadNumber(attributes, "id"));
    if (action && action->GetAvailable())
        action->SetVisible(static_cast<int16_t>(XmlElementConfig::ReadNumber(attributes, "visible")));
    return 0;
}

int32_t XmlElementAction::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    return XmlElementIgnored::Start(name, GetHandler(), attributes);
}
