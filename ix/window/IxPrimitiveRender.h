// A list cell renderer that draws one primitive centred in the cell. The primitive is the
// caller's; the renderer moves its frame into each cell it draws.
#pragma once

#include <cstdint>

#include "base/core/list/ZTCellRenderer2.h"
#include "base/io/file/NonCopyable.h"

class IxPrimitive;
class IxPrimitiveRenderImpl;

class IxPrimitiveRender : public zentavia::NonCopyable, public ZTCellRenderer2 {
public:
    explicit IxPrimitiveRender(IxPrimitive *primitive);
    ~IxPrimitiveRender() override;

    // Not owned; null draws nothing.
    void SetPrimitive(IxPrimitive *primitive);
    // Nothing happens without an implementation.
    void Draw(int32_t x, int32_t y, int32_t width, int32_t height, InCustomGraphicsPort &port) override;

    IxPrimitiveRenderImpl *GetImpl() const { return m_impl; }

private:
    IxPrimitiveRenderImpl *m_impl = nullptr;
};
