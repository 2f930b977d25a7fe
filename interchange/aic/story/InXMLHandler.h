// The parsing context of the aic readers: it keeps the stack of element objects and hands each
// parser event to the innermost one. The story, table and layout-object contexts add the root.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXmlParserHandler.h"

class IXMLElement;
class IInLayObjDriver;
class IInTableDriver;
class IxStorageXMLAttrReader;

class IInStoryDriver;
class InXMLHandler;

// Makes the element of an inline "aic:table" read into a story driver (null when it cannot); the
// table reader provides it, so that the story reader itself needs no table code.
using InXMLInlineTableMaker = IXMLElement *(*)(InXMLHandler *context, IInStoryDriver *story);
// Makes the element of an "aic:layobj" anchored in a story (null when it cannot); the
// layout-object reader provides it, so that the story reader itself needs no layout-object code.
using InXMLInlineLayObjMaker = IXMLElement *(*)(InXMLHandler *context, IInStoryDriver *story);

class InXMLHandler : public ZTXmlParserHandler {
public:
    InXMLHandler() = default;
    // Deletes the elements still open, innermost first, without their End.
    ~InXMLHandler() override;
    InXMLHandler(const InXMLHandler &) = delete;
    InXMLHandler &operator=(const InXMLHandler &) = delete;

    int32_t StartElement(ZTString name, ZTXmlAttributes &attributes) override;
    int32_t EndElement(ZTString name) override;
    int32_t ProcessingInstruction(ZTString target, ZTString data) override;
    int32_t Characters(ZTWString text) override;
    // The message is kept as the error text; the parse goes on.
    int32_t Error(ZTWString message) override;
    int32_t FatalError(ZTWString message) override;

    virtual IxStorageXMLAttrReader *GetSlugConverter() = 0;
    virtual IxStorageXMLAttrReader *GetMarkConverter() = 0;
    // An "aic:table" child of the document, for a context that reads tables; the base skips it.
    [[nodiscard]] virtual int32_t StartTable(IInTableDriver *driver, ZTXmlAttributes &attributes);
    // An "aic:table" inside a story: read through the inline maker when there is one, else skipped.
    [[nodiscard]] virtual int32_t StartInlineTable(IInStoryDriver *story, ZTXmlAttributes &attributes);
    void SetInlineTableMaker(InXMLInlineTableMaker maker) { m_inlineTableMaker = maker; }
    // An "aic:layobj" child of the document, for a context that reads layout objects; the base
    // skips it.
    [[nodiscard]] virtual int32_t StartLayObj(IInLayObjDriver *driver, ZTXmlAttributes &attributes);
    // An "aic:layobj" inside a story: read through the inline maker when there is one, else skipped.
    [[nodiscard]] int32_t StartInlineLayObj(IInStoryDriver *story, ZTXmlAttributes &attributes);
    void SetInlineLayObjMaker(InXMLInlineLayObjMaker maker) { m_inlineLayObjMaker = maker; }

    IXMLElement *GetCurrent() const { return m_current; }
    void SetCurrent(IXMLElement *element) { m_current = element; }
    ZTWString GetErrorText() const { return m_errorText; }

protected:
    // The start tag of a possible root, met while no element is open; the base creates nothing.
    virtual int32_t StartRoot(const ZTString &name, ZTXmlAttributes &attributes);

private:
    IXMLElement *m_current = nullptr;
    ZTWString m_errorText;
    InXMLInlineTableMaker m_inlineTableMaker = nullptr;
    InXMLInlineLayObjMaker m_inlineLayObjMaker = nullptr;
};
