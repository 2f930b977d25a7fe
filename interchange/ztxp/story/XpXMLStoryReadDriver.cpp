/*
 * Runs the XML parser over a file or a string with this object as the story driver of the element
 * handler, so element calls arrive here and are forwarded to the target. Both public reads share
 * Read, which merges the parser's code, the handler's error text and the check for a missing story
 * into one result. Requests for inline object drivers go through helpers that pair a reader member
 * with the target's nested driver.
 */
#include "interchange/ztxp/story/XpXMLStoryReadDriver.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/xml/ZTXmlParser.h"
#include "interchange/ztxp/drivers/IXpLayObjDriver.h"
#include "interchange/ztxp/drivers/IXpTabObjDriver.h"
#include "interchange/ztxp/drivers/XpNestedDriver.h"
#include "interchange/ztxp/story/XpStoryInlinePlayers.h"
#include "interchange/ztxp/story/XpXMLStoryHandler.h"

XpXMLStoryReadDriver::XpXMLStoryReadDriver(IXpStoryDriver *target, IxStorageXMLAttrReader *slugReader,
                                           IxStorageXMLAttrReader *markReader)
    : XpStoryDriverForwarder(target), m_slugReader(slugReader), m_markReader(markReader) {}

XpXMLStoryReadDriver::~XpXMLStoryReadDriver() {
    // Picks up a reader whose release call never came, as when a read fails inside an inline
    // object; deleting null does nothing.
    delete m_tabObjReader;
    delete m_layObjReader;
}

ZTWString XpXMLStoryReadDriver::WrapContent(const ZTWString &content) {
    ZTWString text(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
                   u"<ztxp:document ver=\"1.0\" xmlns:ztxp=\"*\"><ztxp:story xml:space=\"preserve\">");
    // The content goes in as it stands, so it must already be well-formed, escaped markup: "a
    // &amp; b" is fine, a bare ampersand makes the later parse fail.
    text.Append(content);
    text.Append(u"</ztxp:story></ztxp:document>");
    return text;
}

int32_t XpXMLStoryReadDriver::ReadFile(const ZTWString &path) {
    return Read(path, true);
}

int32_t XpXMLStoryReadDriver::ReadString(const ZTWString &text) {
    return Read(text, false);
}

int32_t XpXMLStoryReadDriver::Read(const ZTWString &source, bool file) {
    XpXMLStoryHandler handler(this, m_slugReader, m_markReader, 1);
    ZTXmlParser parser(&handler);
    // Names are matched as written, prefix and all; the namespace declaration is not looked at.
    parser.SetNamespaceProcessing(false);
    int32_t rc = file ? parser.ParseFile(source.GetText()) : parser.ParseString(source);
    SubErrHand *errors = SubErrHand::GetInstance();
    const ZTWString error = handler.GetErrorText();
    if (!error.IsEmpty()) {
        // A code the parser already returned is more specific and is kept; the general code only
        // fills in when the parse ended with 0 despite an error text.
        if (rc == 0)
            rc = ZTErr::XML_ERR;
        if (errors)
            errors->SetErrorText(ZTWideToString(error, ZTCodePageMerged), rc);
    }
    // A document of another kind read as a story must not pass for an empty story.
    if (rc == 0 && handler.GetTopLevelCount() == 0) {
        rc = ZTErr::XML_TAGUNKNOWN;
        if (errors)
            errors->SetErrorText(ZTWideToString(handler.GetRootName(), ZTCodePageMerged), rc);
    }
    return rc;
}

int32_t XpXMLStoryReadDriver::GetTabObjDriver(IXpTabObjDriver *&driver) {
    return XpMakeNestedDriver(m_tabObjReader, driver, m_target, &IXpStoryDriver::GetTabObjDriver,
                              &IXpStoryDriver::ReleaseTabObjDriver, XpNewTabObjXMLReader);
}

int32_t XpXMLStoryReadDriver::ReleaseTabObjDriver() {
    return XpReleaseNestedDriver(m_tabObjReader, m_target, &IXpStoryDriver::ReleaseTabObjDriver);
}

int32_t XpXMLStoryReadDriver::GetLayObjDriver(IXpLayObjDriver *&driver) {
    return XpMakeNestedDriver(m_layObjReader, driver, m_target, &IXpStoryDriver::GetLayObjDriver,
                              &IXpStoryDriver::ReleaseLayObjDriver, XpNewLayObjXMLReader);
}

int32_t XpXMLStoryReadDriver::ReleaseLayObjDriver() {
    return XpReleaseNestedDriver(m_layObjReader, m_target, &IXpStoryDriver::ReleaseLayObjDriver);
}
