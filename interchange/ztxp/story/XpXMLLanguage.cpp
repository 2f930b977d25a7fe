/*
 * Settles a language id, then passes it with the name to the paragraph or the character call, as
 * the form says. The name is handed on as read, even when the id was derived from it.
 */
#include "interchange/ztxp/story/XpXMLLanguage.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlAttrGet.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/frame/XpXMLValueRead.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/xml/ZTXmlAttrRead.h"

const ZTXmlAttrDesc *XpXMLLanguage::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {{nullptr, "val", 0, -1}, {nullptr, "name", 1, -1}, {nullptr, nullptr, 0, 0}};
    return table;
}

// Without "val" the id comes from the name: the two names older writers used, else the number
// the name starts with.
int32_t XpXMLLanguage::OnStart(ZTXmlAttributes &attributes) {
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    ZTWString name;
    (void)attributes.GetValue("name", name);
    int32_t id = 0;
    const int32_t val = attributes.IndexOf("val");
    // A given "val" wins over the name: val 5 with the name "Deutsch" yields 5, not 3.
    if (val >= 0) {
        if (int32_t rc = XpXMLReadLong(attributes, val, id))
            return rc;
    } else if (name == ZTWString(u"Deutsch")) {
        id = 3;
    } else if (!(name == ZTWString(u"US"))) {
        // "US" skips this branch and keeps the id 0 set above; a name such as "12" yields 12.
        id = ZTXmlDecimal(ZTWideToString(name, ZTCodePageMerged));
    }
    if (!m_driver)
        return 0;
    return m_form == 1 ? m_driver->BeginParaLanguage(id, name) : m_driver->BeginCharLanguage(id, name);
}
