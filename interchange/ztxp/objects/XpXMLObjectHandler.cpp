/*
 * Feeds XML parser events to a tree of elements that starts at "ztxp:document", and turns the
 * outcome of a parse into one return code. StartElement makes the document element through
 * NewDocument; once there is a current element, events go to the base handler instead. m_rootName
 * is not cleared between parses, so a handler serves one Parse.
 */
#include "interchange/ztxp/objects/XpXMLObjectHandler.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/xml/IZTXmlElement.h"
#include "base/io/xml/ZTXmlParser.h"

int32_t XpXMLObjectHandler::StartElement(ZTWString name, ZTXmlAttributes &attributes) {
    if (GetCurrent())
        return XpXMLHandler::StartElement(name, attributes);
    if (m_rootName.IsEmpty())
        m_rootName = name;
    if (!(name == ZTWString(u"ztxp:document")))
        return 0;
    IZTXmlElement *document = NewDocument(name);
    return document ? document->OnStart(attributes) : ZTErr::ALLOCERR;
}

int32_t XpXMLObjectHandler::Characters(ZTWString text) {
    return GetCurrent() ? XpXMLHandler::Characters(text) : 0;
}

int32_t XpXMLObjectHandler::ProcessingInstruction(ZTWString target, ZTWString data) {
    return GetCurrent() ? XpXMLHandler::ProcessingInstruction(target, data) : 0;
}

int32_t XpXMLObjectHandler::Parse(const ZTWString &source, bool file) {
    ZTXmlParser parser(this);
    // Names are matched as written, prefix and all; the namespace declaration is not looked at.
    parser.SetNamespaceProcessing(false);
    int32_t rc = file ? parser.ParseFile(source.GetText()) : parser.ParseString(source);
    SubErrHand *errors = SubErrHand::GetInstance();
    const ZTWString error = GetErrorText();
    if (!error.IsEmpty()) {
        // An error text without a code still has to fail the parse. The code set here also keeps
        // the check below from replacing this report with the root's name.
        if (rc == 0)
            rc = ZTErr::XML_ERR;
        if (errors)
            errors->SetErrorText(ZTWideToString(error, ZTCodePageMerged), rc);
    }
    if (rc == 0 && GetTopLevelCount() == 0) {
        rc = ZTErr::XML_TAGUNKNOWN;
        if (errors)
            errors->SetErrorText(ZTWideToString(m_rootName, ZTCodePageMerged), rc);
    }
    return rc;
}
