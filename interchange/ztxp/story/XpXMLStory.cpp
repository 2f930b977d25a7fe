/*
 * Translates the content of a story element into story driver calls in document order. Start and
 * end frame the story with the same document flag, recognised children are made and started at
 * once with their attributes, and both text and character instructions end in WriteText. Without a
 * driver the children are still made and started, but this class delivers nothing itself.
 */
#include "interchange/ztxp/story/XpXMLStory.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTNumber.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/frame/XpXMLHandler.h"
#include "interchange/ztxp/frame/XpXMLNameAttr.h"
#include "interchange/ztxp/story/XpStoryAttrRows.h"
#include "interchange/ztxp/story/XpStoryInlinePlayers.h"
#include "interchange/ztxp/story/XpXMLCStyleDef.h"
#include "interchange/ztxp/story/XpXMLEndAttr.h"
#include "interchange/ztxp/story/XpXMLHidden.h"
#include "interchange/ztxp/story/XpXMLMark.h"
#include "interchange/ztxp/story/XpXMLPStyleDef.h"
#include "interchange/ztxp/story/XpXMLStoryAttrChild.h"

#include <cstring>
#include <new>

int32_t XpXMLStory::OnStart(ZTXmlAttributes &) {
    return m_driver ? m_driver->BeginDocument(m_documentFlag) : 0;
}

int32_t XpXMLStory::OnEnd() {
    return m_driver ? m_driver->EndDocument(m_documentFlag) : 0;
}

int32_t XpXMLStory::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    const ZTString local = XpXMLHandler::GetLocalName(name);
    // The row table is asked first, so a name found there never reaches the comparisons below.
    if (const XpStoryAttrRow *row = XpFindStoryAttrRow(local))
        return XpXMLHandleAttrChild(*row, name, GetHandler(), m_driver, attributes);
    const char *text = local.GetText();
    ZTXmlEleParserHandler *handler = GetHandler();
    IZTXmlElement *child = nullptr;
    bool named = false;
    if (std::strcmp(text, "endattr") == 0)
        child = new (std::nothrow) XpXMLEndAttr(name, handler, m_driver);
    else if (std::strcmp(text, "beginhidden") == 0)
        child = new (std::nothrow) XpXMLHidden(name, handler, m_driver, 1);
    else if (std::strcmp(text, "endhidden") == 0)
        child = new (std::nothrow) XpXMLHidden(name, handler, m_driver, 0);
    else if (std::strcmp(text, "beginmark") == 0)
        child = new (std::nothrow) XpXMLMark(name, handler, m_driver, 1);
    else if (std::strcmp(text, "endmark") == 0)
        child = new (std::nothrow) XpXMLMark(name, handler, m_driver, 0);
    else if (std::strcmp(text, "cstyledef") == 0)
        child = new (std::nothrow) XpXMLCStyleDef(name, handler, m_driver);
    else if (std::strcmp(text, "pstyledef") == 0)
        child = new (std::nothrow) XpXMLPStyleDef(name, handler, m_driver);
    else if (std::strcmp(text, "tabobj") == 0)
        child = XpNewInlineTabObjElement(name, handler, m_driver);
    else if (std::strcmp(text, "layobj") == 0)
        child = XpNewInlineLayObjElement(name, handler, m_driver);
    else if (std::strcmp(text, "cstyle") == 0 || std::strcmp(text, "pstyle") == 0) {
        // These elements get no driver, so named records that the value they hold must be
        // delivered here after their start.
        child = new (std::nothrow) XpXMLNameAttr(name, handler);
        named = true;
    } else
        return IZTXmlElement::OnChild(name, attributes);
    if (!child)
        return ZTErr::ALLOCERR;
    const int32_t rc = child->OnStart(attributes);
    if (rc || !named || !m_driver)
        return rc;
    const ZTWString &style = static_cast<XpXMLNameAttr *>(child)->GetValue();
    // Only "cstyle" and "pstyle" set named, so the first letter is enough to tell them apart.
    return text[0] == 'c' ? m_driver->BeginCharStyle(style) : m_driver->SetParaStyle(style);
}

int32_t XpXMLStory::OnProcessingInstruction(ZTWString target, ZTWString data) {
    if (!(target == ZTWString(u"ACE")))
        return IZTXmlElement::OnProcessingInstruction(target, data);
    // An instruction without data is accepted and adds no character.
    if (data.IsEmpty())
        return 0;
    const ZTString narrow = ZTWideToString(data, ZTCodePageMerged);
    // Decimal digits narrow to one byte each, so data whose length changes in the conversion
    // cannot be a plain number and is refused before parsing.
    if (narrow.GetLength() != data.GetLength())
        return ZTErr::XML_SYNTAX;
    ZTNumber number;
    int32_t code = 0;
    // Code 0 is refused along with text that is no number; the story writer never emits it.
    if (number.SetText(narrow) != 0 || number.GetLong(code) != 0 || code == 0)
        return ZTErr::XML_SYNTAX;
    ZTWString unit;
    // The code becomes one UTF-16 unit from its low 16 bits: "9" gives U+0009 and "31" gives
    // U+001F.
    unit.AppendChar(static_cast<char16_t>(code & 0xFFFF));
    return m_driver ? m_driver->WriteText(unit) : 0;
}

int32_t XpXMLStory::OnText(ZTWString text) {
    // An XML parser reports line ends as line feeds, while story text uses the carriage return as
    // its paragraph end.
    text.ReplaceLineBreaks(u"\r");
    return m_driver ? m_driver->WriteText(text) : 0;
}
