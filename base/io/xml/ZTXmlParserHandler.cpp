#include "base/io/xml/ZTXmlParserHandler.h"

#include "base/core/object/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"

ZTXmlAttributes::~ZTXmlAttributes() = default;

int32_t ZTXmlAttributes::IndexOf(const char *name) {
    return IndexOf(ZTStringToWide(name, ZTCodePageWestern));
}

int32_t ZTXmlAttributes::IndexOf(const ZTWString &name) {
    for (int32_t i = GetLength() - 1; i >= 0; --i)
        if (GetName(i) == name)
            return i;
    return -1;
}

ZTXmlParserHandler::~ZTXmlParserHandler() = default;

int32_t ZTXmlParserHandler::StartDocument() {
    return 0;
}

int32_t ZTXmlParserHandler::EndDocument() {
    return 0;
}

int32_t ZTXmlParserHandler::StartElement(ZTString, ZTXmlAttributes &) {
    return 0;
}

int32_t ZTXmlParserHandler::StartElement(ZTWString name, ZTXmlAttributes &attributes) {
    return StartElement(ZTWideToString(name, ZTCodePageMerged), attributes);
}

int32_t ZTXmlParserHandler::EndElement(ZTString) {
    return 0;
}

int32_t ZTXmlParserHandler::EndElement(ZTWString name) {
    return EndElement(ZTWideToString(name, ZTCodePageMerged));
}

int32_t ZTXmlParserHandler::ProcessingInstruction(ZTString, ZTString) {
    return 0;
}

int32_t ZTXmlParserHandler::ProcessingInstruction(ZTWString target, ZTWString data) {
    return ProcessingInstruction(ZTWideToString(target, ZTCodePageMerged), ZTWideToString(data, ZTCodePageMerged));
}

int32_t ZTXmlParserHandler::Characters(ZTString) {
    return 0;
}

int32_t ZTXmlParserHandler::Characters(ZTWString text) {
    return Characters(ZTWideToString(text, ZTCodePageMerged));
}

int32_t ZTXmlParserHandler::Warning(ZTWString) {
    return 0;
}

int32_t ZTXmlParserHandler::Error(ZTWString) {
    return 0;
}

int32_t ZTXmlParserHandler::FatalError(ZTWString message) {
    if (SubErrHand *errors = SubErrHand::GetInstance())
        errors->SetErrorText(ZTWideToString(message, ZTCodePageMerged), ZTErr::XML_FATALERROR);
    return ZTErr::XML_FATALERROR;
}
