// The host side of the primitive cell renderer: centres its primitive in each cell it draws and
// leaves the primitive's frame there.
#pragma once

#include <cstdint>

#include "base/core/list/ZTCellRenderer2.h"

class IxPrimitive;
class IxPrimitiveRender;

class IxPrimitiveRenderImpl : public ZTCellRenderer2 {
public:
    IxPrimitiveRenderImpl(IxPrimitiveRender *owner, IxPrimitive *primitive) : m_owner(owner), m_primitive(primitive) {}
    IxPrimitiveRenderImpl(const IxPrimitiveRenderImpl &) = delete;
    IxPrimitiveRenderImpl &operator=(const IxPrimitiveRenderImpl &) = delete;

    void SetPrimitive(IxPrimitive *primitive) { m_primitive = primitive; }
    IxPrimitive *GetPrimitive() const { return m_primitive; }
    IxPrimitiveRender *GetOwner() const { return m_owner; }
    // Nothing without a primitive.
    void Draw(int32_t x, int32_t y, int32_t width, int32_t height, InCustomGraphicsPort &port) override;

private:
    IxPrimitiveRender *m_owner;
    IxPrimitive *m_primitive;
};
