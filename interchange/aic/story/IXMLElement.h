// The base of every element object of the aic readers: one object per recognised open element,
// on the parsing context's element stack, which runs through the parent pointers.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXmlAttributes.h"

class InXMLHandler;

class IXMLElement {
public:
    // Pushes the element: the context's current element becomes its parent, and it becomes the
    // current element.
    explicit IXMLElement(InXMLHandler *context);
    virtual ~IXMLElement();
    IXMLElement(const IXMLElement &) = delete;
    IXMLElement &operator=(const IXMLElement &) = delete;

    // The qualified name; only an end tag of exactly this name closes the element.
    virtual ZTString GetName() = 0;
    [[nodiscard]] virtual int32_t Start(ZTXmlAttributes &attributes);
    // Creates the child's object (or nothing, which leaves the child transparent) and returns the
    // child's Start.
    [[nodiscard]] virtual int32_t CreateChild(const ZTString &name, ZTXmlAttributes &attributes);
    [[nodiscard]] virtual int32_t End();
    [[nodiscard]] virtual int32_t ProcessingInstruction(const ZTString &target, const ZTString &data);
    [[nodiscard]] virtual int32_t Characters(const ZTWString &text);

    IXMLElement *GetParent() const { return m_parent; }
    InXMLHandler *GetContext() const { return m_context; }

protected:
    InXMLHandler *m_context;
    IXMLElement *m_parent;
};

// Starts a child made with new (std::nothrow): 0x70019 when it could not be made.
[[nodiscard]] int32_t InXMLStartChild(IXMLElement *child, ZTXmlAttributes &attributes);
