/*
 * Turns a slug element into a storage record and adds it to the driver the object was constructed
 * with. OnStart must run first, because it keeps the type by which OnChild picks the translation.
 * The child then supplies the content, either as raw bytes or as attributes for the handler's
 * translator, and both ways end in Deliver.
 */
#include "interchange/ztxp/frame/XpXMLSlug.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/io/xml/ZTXMLAttrReader.h"
#include "base/io/xml/ZTXmlAttrRead.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/drivers/IXpBoxDriver.h"
#include "interchange/ztxp/drivers/IXpTabObjDriver.h"
#include "interchange/ztxp/drivers/IXpTableDriver.h"
#include "interchange/ztxp/frame/XpXMLHandler.h"
#include "interchange/ztxp/frame/XpXMLStorageAttr.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/core/IxStorageXMLAttrReader.h"
#include "ix/storage/IxStorageData.h"

#include <new>

XpXMLSlug::XpXMLSlug(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpTabObjDriver *tabObj)
    : IZTXmlElement(name, handler, 0), m_tabObj(tabObj) {}

XpXMLSlug::XpXMLSlug(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpBoxDriver *box)
    : IZTXmlElement(name, handler, 0), m_box(box) {}

XpXMLSlug::XpXMLSlug(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpTableDriver *table)
    : IZTXmlElement(name, handler, 0), m_table(table) {}

int32_t XpXMLSlug::OnStart(ZTXmlAttributes &attributes) {
    m_type = ZTXmlAttrDecimal(attributes, "type");
    return 0;
}

// The first target that is set gets the slug; with none it is dropped and the result is 0.
int32_t XpXMLSlug::Deliver(IxStorageData &slug) {
    if (m_tabObj)
        return m_tabObj->AddSlug(slug);
    if (m_box)
        return m_box->AddSlug(slug);
    return m_table ? m_table->AddSlug(slug) : 0;
}

int32_t XpXMLSlug::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    // The cast is unchecked, so a handler given to this element must be an XpXMLHandler; a null
    // one just means no translator.
    auto *handler = static_cast<XpXMLHandler *>(GetHandler());
    IxStorageXMLAttrReader *translator = handler ? handler->GetSlugAttrReader() : nullptr;
    // Tested before the translator, so raw bytes are read even without one, and the type isn't
    // consulted.
    if (name == ZTWString(u"ztxp:genericslug")) {
        auto *element = new (std::nothrow) XpXMLStorageAttr(name, GetHandler());
        if (!element)
            return ZTErr::ALLOCERR;
        if (int32_t rc = element->OnStart(attributes))
            return rc;
        IxStorageData copy(element->GetValue());
        return Deliver(copy);
    }
    // A child of a type that can't be translated is passed over without an error, and no slug is
    // added.
    if (!translator || !translator->IsHandled(m_type))
        return 0;
    ZTBuffer bytes;
    ZTXMLAttrReader source(&attributes);
    IxStorageWriter target(&bytes);
    if (int32_t rc = translator->ReadAttributes(source, m_type, target))
        return rc;
    IxStorageData slug(0);
    // The translated bytes become the slug's buffer and Read then works from them; if it fails,
    // the driver doesn't see the slug.
    slug.GetBuffer().Assign(bytes);
    if (int32_t rc = slug.Read())
        return rc;
    return Deliver(slug);
}
