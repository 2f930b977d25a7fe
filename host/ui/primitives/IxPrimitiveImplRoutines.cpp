/*
 * Supplies the functions through which the framework's primitives get, use and release their host
 * implementations. IxPrimitiveImplRoutines fills a table with them: Create picks the drawing class
 * by kind, and the render entries do the same work for the cell renderer. What is allocated here
 * is also deleted here, through the matching destroy entry.
 */
#include "host/ui/primitives/IxPrimitiveImplRoutines.h"

#include <new>

#include "host/ui/primitives/IxPrimitiveBmpImpl.h"
#include "host/ui/primitives/IxPrimitiveDiamondImpl.h"
#include "host/ui/primitives/IxPrimitiveOvalImpl.h"
#include "host/ui/primitives/IxPrimitiveRectImpl.h"
#include "host/ui/primitives/IxPrimitiveRenderImpl.h"
#include "host/ui/primitives/IxPrimitiveTextImpl.h"
#include "host/ui/primitives/IxPrimitiveTriangleImpl.h"
#include "ix/window/IxPrimitiveBmp.h"
#include "ix/window/IxPrimitiveDiamond.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRect.h"
#include "ix/window/IxPrimitiveText.h"
#include "ix/window/IxPrimitiveTriangle.h"

namespace {

// The kind must match the primitive's real class, because the casts below are unchecked. Returns
// null for an unknown kind or when memory runs out; DrawCell and IxPrimitiveRenderImpl::Draw skip
// a primitive whose implementation is null.
IxPrimitiveImpl *Create(IxPrimitive *primitive, int32_t kind) {
    // The primitive calls this from its own constructor, so only its address is used here.
    switch (kind) {
    case kIxPrimitiveRect:
        return new (std::nothrow) IxPrimitiveRectImpl(static_cast<IxPrimitiveRect *>(primitive));
    case kIxPrimitiveOval:
        return new (std::nothrow) IxPrimitiveOvalImpl(static_cast<IxPrimitiveOval *>(primitive));
    case kIxPrimitiveText:
        return new (std::nothrow) IxPrimitiveTextImpl(static_cast<IxPrimitiveText *>(primitive));
    case kIxPrimitiveBmp:
        return new (std::nothrow) IxPrimitiveBmpImpl(static_cast<IxPrimitiveBmp *>(primitive));
    case kIxPrimitiveTriangle:
        return new (std::nothrow) IxPrimitiveTriangleImpl(static_cast<IxPrimitiveTriangle *>(primitive));
    case kIxPrimitiveDiamond:
        return new (std::nothrow) IxPrimitiveDiamondImpl(static_cast<IxPrimitiveDiamond *>(primitive));
    default:
        return nullptr;
    }
}

} // namespace

IxPrimitiveHost IxPrimitiveImplRoutines() {
    IxPrimitiveHost h;
    h.create = Create;
    // Deletes through the virtual base destructor, so one entry serves all the kinds Create makes.
    h.destroy = [](IxPrimitiveImpl *impl) { delete impl; };
    h.createRender = [](IxPrimitiveRender *render, IxPrimitive *primitive) -> IxPrimitiveRenderImpl * {
        return new (std::nothrow) IxPrimitiveRenderImpl(render, primitive);
    };
    h.destroyRender = [](IxPrimitiveRenderImpl *impl) { delete impl; };
    // Only the pointer is replaced, and the former primitive is not deleted. The primitive may be
    // null, in which case drawing does nothing; the implementation may not.
    h.setRenderPrimitive = [](IxPrimitiveRenderImpl *impl, IxPrimitive *primitive) { impl->SetPrimitive(primitive); };
    h.drawRender = [](IxPrimitiveRenderImpl *impl, int32_t x, int32_t y, int32_t width, int32_t height,
                      InCustomGraphicsPort &port) { impl->Draw(x, y, width, height, port); };
    return h;
}
