#include "interchange/aic/layobj/InXMLTextFrame.h"

#include <new>

#include "interchange/aic/layobj/InXMLCollumns.h"
#include "interchange/aic/layobj/InXMLTextInset.h"
#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLTextFrame::Start(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    return m_driver->BeginTextFrame(InXMLReadInt(attributes, "id"), InXMLReadInt(attributes, "flom"),
                                    InXMLReadReal(attributes, "minflo"), InXMLReadInt(attributes, "vjust"),
                                    InXMLReadReal(attributes, "maxvjustps"),
                                    static_cast<int16_t>(InXMLReadInt(attributes, "iwrap")));
}

int32_t InXMLTextFrame::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    if (name == ZTString("aic:collumns"))
        return InXMLStartChild(new (std::nothrow) InXMLCollumns(m_context, m_driver), attributes);
    if (name == ZTString("aic:textinset"))
        return InXMLStartChild(new (std::nothrow) InXMLTextInset(m_context, m_driver), attributes);
    return 0;
}

int32_t InXMLTextFrame::End() {
    return m_driver ? m_driver->EndTextFrame() : 0;
}
