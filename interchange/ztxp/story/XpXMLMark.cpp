/*
 * Collects one mark record from a child element and begins or ends the mark on the driver. The
 * start tag stores the type, the child supplies the bytes, and the end tag deals with a mark that
 * had no child. The type decides which translator form is accepted, so it must be read before any
 * child arrives.
 */
#include "interchange/ztxp/story/XpXMLMark.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlAttrGet.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/frame/XpXMLValueRead.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/xml/ZTXMLAttrReader.h"
#include "base/io/xml/ZTXmlHex.h"
#include "interchange/ztxp/frame/XpXMLHandler.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/core/IxStorageXMLAttrReader.h"
#include "ix/storage/IxStorageData.h"

const ZTXmlAttrDesc *XpXMLMark::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {{nullptr, "type", 1, -1}, {nullptr, nullptr, 0, 0}};
    return table;
}

int32_t XpXMLMark::OnStart(ZTXmlAttributes &attributes) {
    m_dataSeen = false;
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    return XpXMLReadLong(attributes, attributes.IndexOf("type"), m_type);
}

// The typed mark elements carry no prefix; the generic one does.
int32_t XpXMLMark::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    // Set before the child is examined, so even a child that is not accepted as data stops OnEnd
    // from treating the mark as empty.
    m_dataSeen = true;
    ZTString local = XpXMLHandler::GetLocalName(name);
    // An empty local name means there was no prefix, so the full name is compared instead.
    if (local.GetLength() == 0)
        local = ZTWideToString(name, ZTCodePageMerged);
    ZTBuffer bytes;
    int32_t rc = 0;
    if (local == ZTString("genericmark")) {
        ZTWString data;
        if (attributes.GetValue("data", data))
            rc = ZTXmlHexDecode(data, bytes);
    } else {
        auto *handler = static_cast<XpXMLHandler *>(GetHandler());
        IxStorageXMLAttrReader *translator = handler ? handler->GetMarkAttrReader() : nullptr;
        // The translator must handle this type and use this very name for it; otherwise the child
        // is left to the base class.
        if (!translator || !translator->IsHandled(m_type) || !(translator->GetName(m_type) == local))
            return IZTXmlElement::OnChild(name, attributes);
        ZTXMLAttrReader source(&attributes);
        IxStorageWriter target(&bytes);
        rc = translator->ReadAttributes(source, m_type, target);
    }
    // The bytes are converted even without a driver, so conversion errors still surface.
    if (rc || !m_driver)
        return rc;
    IxStorageData mark(0);
    mark.GetBuffer().Assign(bytes);
    ZTDiscard(mark.GetBuffer().MakeUnique(), "a shared copy reads the same bytes");
    return m_form == 1 ? m_driver->BeginMark(mark) : m_driver->EndMark(mark);
}

int32_t XpXMLMark::OnText(ZTWString) {
    return 0;
}

int32_t XpXMLMark::OnEnd() {
    if (m_dataSeen || !m_driver)
        return 0;
    // A begin mark needs its record, so a missing one is a syntax error; an end mark can do with
    // the type alone.
    return m_form == 1 ? ZTErr::XML_SYNTAX : m_driver->EndMarkOfType(m_type);
}
