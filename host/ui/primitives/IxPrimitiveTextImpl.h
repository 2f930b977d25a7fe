// Draws a text primitive in the interface font with the placement its flags give.
#pragma once

#include "host/ui/primitives/IxPrimitiveImpl.h"

class IxPrimitiveText;

class IxPrimitiveTextImpl : public IxPrimitiveImpl {
public:
    explicit IxPrimitiveTextImpl(const IxPrimitiveText *primitive) : m_primitive(primitive) {}
    int32_t Draw(InCustomGraphicsPort &port) override;

private:
    const IxPrimitiveText *m_primitive;
};
