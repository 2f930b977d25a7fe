// One element object of an XML format: the innermost open element receives the events of its
// content, creates an object for each child it knows and is deleted at its end tag. Each class
// writes what it reads straight into its target, so no document tree is ever kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXmlAttrDesc.h"

class ZTXmlAttributes;
class ZTXmlEleParserHandler;

// Every operation returns 0 to go on, else an error code that stops the parse.
//
// Element objects are made with `new (std::nothrow)` (which is the only form they allow) and
// deleted by the handler; a null result means memory ran out (0x70019).
class IZTXmlElement {
public:
    // Table of the attributes OnStart checks; null: no check.
    virtual const ZTXmlAttrDesc *GetAttrTable();
    virtual ~IZTXmlElement();
    // Checks the attributes against GetAttrTable.
    virtual int32_t OnStart(ZTXmlAttributes &attributes);
    // Called before the object is deleted at its end tag.
    virtual int32_t OnEnd();
    // 0x700B8: the element knows no such child. A derived element creates the object of a child
    // it knows and returns its OnStart, or returns 0 to skip the child silently.
    virtual int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes);
    // 0x700BA.
    virtual int32_t OnProcessingInstruction(ZTWString target, ZTWString data);
    // 0 when the element accepts text, else 0x700B9.
    virtual int32_t OnText(ZTWString text);

    // With a handler, the new object becomes its current element; the former one is its parent.
    IZTXmlElement(ZTWString name, ZTXmlEleParserHandler *handler, int32_t acceptsText);
    IZTXmlElement(const IZTXmlElement &) = delete;
    IZTXmlElement &operator=(const IZTXmlElement &) = delete;

    // "document/story/para": the parent's path, "/" and the name.
    ZTWString GetPath() const;
    // 0x700B5 for a missing required attribute, 0x700B6 for one the table does not list,
    // 0x700B7 for a value that fails its check; the detail text names the attribute.
    int32_t CheckAttributes(ZTXmlAttributes &attributes, const ZTXmlAttrDesc *table);

    const ZTWString &GetName() const { return m_name; }
    ZTXmlEleParserHandler *GetHandler() const { return m_handler; }
    IZTXmlElement *GetParent() const { return m_parent; }
    int32_t AcceptsText() const { return m_acceptsText; }

    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept;
    static void operator delete(void *block) noexcept;
    static void operator delete(void *block, const std::nothrow_t &) noexcept;

private:
    ZTWString m_name;
    ZTXmlEleParserHandler *m_handler;
    IZTXmlElement *m_parent = nullptr;
    int32_t m_acceptsText;
};
