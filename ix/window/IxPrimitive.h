// A small host-neutral shape (rectangle, oval, text, bitmap, triangle, diamond) that primitive
// views and list cells draw. It keeps its geometry and colours; the implementation the concrete
// constructor makes through IxPrimitiveHostSlot draws it on the host's port.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/window/IxPrimitiveHost.h"

extern ZTHookSlot<IxPrimitiveHost> IxPrimitiveHostSlot;

class IxPrimitive {
public:
    IxPrimitive &operator=(const IxPrimitive &) = delete;

    // Slot 0; deletes the implementation.
    virtual ~IxPrimitive();
    // Slot 1: a copy of the same concrete class with its own implementation; null when out of memory.
    virtual IxPrimitive *Clone() const = 0;

    void SetFrame(const ZTRealRect &frame) { m_frame = frame; }
    void GetFrame(ZTRealRect &out) const { out = m_frame; }
    void GetInitialFrame(ZTRealRect &out) const { out = m_initialFrame; }
    void GetForeColor(IxRgbColor &out) const { out = m_foreColor; }
    void SetForeColor(const IxRgbColor &color) { m_foreColor = color; }
    void GetBackColor(IxRgbColor &out) const { out = m_backColor; }
    void SetBackColor(const IxRgbColor &color) { m_backColor = color; }
    void SetOutlineOnly(intptr_t value) { m_outlineOnly = value; }
    int32_t IsOutlineOnly() const { return m_outlineOnly != 0 ? 1 : 0; }
    // The rectangle's style or the triangle's direction, low 16 bits; 0 for the other kinds.
    int16_t GetStyle() const { return static_cast<int16_t>(m_style); }

    // The host implementation; null without one.
    IxPrimitiveImpl *GetImpl() const { return m_impl; }

protected:
    explicit IxPrimitive(const ZTRealRect &frame) : m_frame(frame), m_initialFrame(frame) {}
    // Copies every field but the implementation.
    IxPrimitive(const IxPrimitive &other);
    // Each concrete constructor calls this once, when the object is complete enough to be drawn.
    void MakeImpl(int32_t kind);

    // The rectangle's style or the triangle's direction: the one field those kinds add first,
    // kept here so GetStyle reads it without knowing the kind.
    int32_t m_style = 0;

private:
    IxPrimitiveImpl *m_impl = nullptr;
    ZTRealRect m_frame;
    ZTRealRect m_initialFrame;
    IxRgbColor m_foreColor;
    IxRgbColor m_backColor;
    intptr_t m_outlineOnly = 0;
};
