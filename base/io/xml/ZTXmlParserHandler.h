// The event interface through which every XML reader of the system receives a document, and the
// attribute list of one start tag. The parser calls the UTF-16 forms; their defaults hand the
// text on to the 8-bit forms (code page 1000), so a reader overrides whichever suits it.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXmlAttributes.h"

// Every operation returns 0 to go on; anything else (an error code) stops the delivery of
// further events and becomes the result of the parse.
class ZTXmlParserHandler {
public:
    virtual ~ZTXmlParserHandler();

    virtual int32_t StartDocument();
    virtual int32_t EndDocument();
    virtual int32_t StartElement(ZTString name, ZTXmlAttributes &attributes);
    virtual int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes);
    virtual int32_t EndElement(ZTString name);
    virtual int32_t EndElement(ZTWString name);
    virtual int32_t ProcessingInstruction(ZTString target, ZTString data);
    virtual int32_t ProcessingInstruction(ZTWString target, ZTWString data);
    virtual int32_t Characters(ZTString text);
    virtual int32_t Characters(ZTWString text);
    virtual int32_t Warning(ZTWString message);
    virtual int32_t Error(ZTWString message);
    // Leaves the message as the detail text of 0x700B4 and returns that code.
    virtual int32_t FatalError(ZTWString message);

private:
    // Names and blank runs recur all through a document: their 8-bit forms are kept by buffer for
    // the handler's parse. Per handler, not per thread, so no thread outlives the module's code.
    struct RecurringText {
        ZTWString wide;
        ZTString narrow;
    };
    ZTString MergedRecurring(const ZTWString &text);
    RecurringText m_recurring[64];
};
