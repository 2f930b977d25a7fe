// The event interface through which every XML reader of the system receives a document, and the
// attribute list of one start tag. The parser calls the UTF-16 forms; their defaults hand the
// text on to the 8-bit forms (code page 1000), so a reader overrides whichever suits it.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

// The attributes of one start tag; valid only during the StartElement call that passes them.
class ZTXmlAttributes {
public:
    virtual ~ZTXmlAttributes();

    virtual int32_t GetLength() = 0;
    // Empty when i is not below GetLength.
    virtual ZTWString GetName(int32_t i) = 0;
    // The value is emptied first; true when the attribute exists.
    virtual bool GetValue(ZTWString name, ZTWString &value) = 0;
    virtual bool GetValue(const char *name, ZTWString &value) = 0;
    virtual bool GetValue(const char *name, ZTString &value) = 0;
    // Empty when i is not below GetLength.
    virtual ZTWString GetValue(int32_t i) = 0;
    // The name decoded with code page 0, then the UTF-16 form.
    virtual int32_t IndexOf(const char *name);
    // The last attribute with exactly that name, -1 when there is none.
    virtual int32_t IndexOf(const ZTWString &name);
};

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
};
