// Draws an oval primitive with the port's oval operations.
#pragma once

#include "host/ui/primitives/IxPrimitiveImpl.h"

class IxPrimitiveOval;

class IxPrimitiveOvalImpl : public IxPrimitiveImpl {
public:
    explicit IxPrimitiveOvalImpl(const IxPrimitiveOval *primitive) : m_primitive(primitive) {}
    int32_t Draw(InCustomGraphicsPort &port) override;

private:
    const IxPrimitiveOval *m_primitive;
};
