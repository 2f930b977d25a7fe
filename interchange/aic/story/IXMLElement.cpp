/*
 * Default behaviour of an element: it joins the context's stack when constructed and answers every
 * event with 0, so derived classes override just the events they read.
 */
#include "interchange/aic/story/IXMLElement.h"

#include "base/core/object/ZTErrors.h"
#include "interchange/aic/story/InXMLHandler.h"

// The parent is taken before SetCurrent replaces the current element; the other way round, the
// element would be its own parent.
IXMLElement::IXMLElement(InXMLHandler *context) : m_context(context), m_parent(context->GetCurrent()) {
    context->SetCurrent(this);
}

IXMLElement::~IXMLElement() = default;

int32_t IXMLElement::Start(ZTXmlAttributes &) {
    return 0;
}

int32_t IXMLElement::CreateChild(const ZTString &, ZTXmlAttributes &) {
    return 0;
}

int32_t IXMLElement::End() {
    return 0;
}

int32_t IXMLElement::ProcessingInstruction(const ZTString &, const ZTString &) {
    return 0;
}

int32_t IXMLElement::Characters(const ZTWString &) {
    return 0;
}

int32_t InXMLStartChild(IXMLElement *child, ZTXmlAttributes &attributes) {
    return child ? child->Start(attributes) : ZTErr::ALLOCERR;
}
