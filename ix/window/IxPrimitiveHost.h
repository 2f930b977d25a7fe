// What a drawing primitive and the primitive cell renderer ask of the host. The host library fills
// the slot with the routines of its implementation classes; without them a primitive has no
// implementation and draws nothing.
#pragma once

#include <cstdint>

class InCustomGraphicsPort;
class IxPrimitive;
class IxPrimitiveImpl;
class IxPrimitiveRender;
class IxPrimitiveRenderImpl;

// The kinds a primitive's implementation is made for.
enum IxPrimitiveKind : int32_t {
    kIxPrimitiveRect = 1,
    kIxPrimitiveOval = 2,
    kIxPrimitiveText = 3,
    kIxPrimitiveBmp = 4,
    kIxPrimitiveTriangle = 5,
    kIxPrimitiveDiamond = 6,
};

struct IxPrimitiveHost {
    // Null when the implementation cannot be made.
    IxPrimitiveImpl *(*create)(IxPrimitive *primitive, int32_t kind) = nullptr;
    void (*destroy)(IxPrimitiveImpl *impl) = nullptr;
    IxPrimitiveRenderImpl *(*createRender)(IxPrimitiveRender *render, IxPrimitive *primitive) = nullptr;
    void (*destroyRender)(IxPrimitiveRenderImpl *impl) = nullptr;
    void (*setRenderPrimitive)(IxPrimitiveRenderImpl *impl, IxPrimitive *primitive) = nullptr;
    void (*drawRender)(IxPrimitiveRenderImpl *impl, int32_t x, int32_t y, int32_t width, int32_t height,
                       InCustomGraphicsPort &port) = nullptr;
};
