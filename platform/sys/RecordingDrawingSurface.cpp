/*
 * Stands in for a real drawing surface by appending a RecordedCall for each drawing, selection and
 * document call. Selections are also kept as current state, and later lines and texts copy the
 * pen, font, colour or anchor they depend on into their own records. Queries such as GetCap and
 * MeasureText answer from the metrics and leave the list unchanged, so measuring does not disturb
 * a test's expected order of calls.
 */
#include "platform/sys/RecordingDrawingSurface.h"

namespace psys {

RecordingDrawingSurface::RecordingDrawingSurface(const RecordingMetrics &metrics) : m_metrics(metrics) {}

// The reference points into m_calls, so it holds only until the next Record or ClearCalls; callers
// fill in their fields at once.
RecordedCall &RecordingDrawingSurface::Record(RecordedCall::Kind kind) {
    RecordedCall call;
    call.kind = kind;
    m_calls.push_back(call);
    return m_calls.back();
}

int32_t RecordingDrawingSurface::GetCap(SurfaceCap cap) const {
    switch (cap) {
    case SurfaceCap::PrintableWidth:
        return m_metrics.printableWidth;
    case SurfaceCap::PrintableHeight:
        return m_metrics.printableHeight;
    case SurfaceCap::PixelsPerInchX:
        return m_metrics.pixelsPerInchX;
    case SurfaceCap::PixelsPerInchY:
        return m_metrics.pixelsPerInchY;
    case SurfaceCap::PaperWidth:
        return m_metrics.paperWidth;
    case SurfaceCap::PaperHeight:
        return m_metrics.paperHeight;
    case SurfaceCap::PrintableOffsetX:
        return m_metrics.offsetX;
    case SurfaceCap::PrintableOffsetY:
        return m_metrics.offsetY;
    }
    return 0;
}

// A record has no brush field, so the brush travels in `colour`. The text colour and anchor are
// not part of this set and stay as they were.
void RecordingDrawingSurface::SetObjects(const SurfaceObjects &objects) {
    m_objects = objects;
    RecordedCall &call = Record(RecordedCall::Kind::SetObjects);
    call.pen = objects.pen;
    call.font = objects.font;
    call.colour = objects.brush;
}

void RecordingDrawingSurface::SelectPen(const SurfacePen &pen) {
    m_objects.pen = pen;
    Record(RecordedCall::Kind::SelectPen).pen = pen;
}

void RecordingDrawingSurface::SelectFont(const SurfaceFont &font) {
    m_objects.font = font;
    Record(RecordedCall::Kind::SelectFont).font = font;
}

void RecordingDrawingSurface::SetTextColour(SurfaceColour colour) {
    m_textColour = colour;
    Record(RecordedCall::Kind::SetTextColour).colour = colour;
}

void RecordingDrawingSurface::SetTextAnchor(TextAnchor anchor) {
    m_anchor = anchor;
    Record(RecordedCall::Kind::SetTextAnchor).anchor = anchor;
}

// Only noted, not applied: positions recorded later are the caller's own numbers, without this
// origin added.
void RecordingDrawingSurface::SetOrigin(int32_t x, int32_t y) {
    RecordedCall &call = Record(RecordedCall::Kind::SetOrigin);
    call.x = x;
    call.y = y;
}

void RecordingDrawingSurface::RemoveClip() {
    Record(RecordedCall::Kind::RemoveClip);
}

void RecordingDrawingSurface::MoveTo(int32_t x, int32_t y) {
    RecordedCall &call = Record(RecordedCall::Kind::MoveTo);
    call.x = x;
    call.y = y;
}

// Holds the end point only; the start has to be read from the MoveTo or LineTo recorded before it.
void RecordingDrawingSurface::LineTo(int32_t x, int32_t y) {
    RecordedCall &call = Record(RecordedCall::Kind::LineTo);
    call.x = x;
    call.y = y;
    call.pen = m_objects.pen;
}

void RecordingDrawingSurface::DrawText(int32_t x, int32_t y, const char *text, std::size_t length) {
    RecordedCall &call = Record(RecordedCall::Kind::Text);
    call.x = x;
    call.y = y;
    // Copied by length, so the text needs no terminating zero and the caller's buffer may change
    // afterwards.
    call.text.assign(text, length);
    call.font = m_objects.font;
    call.colour = m_textColour;
    call.anchor = m_anchor;
}

TextExtent RecordingDrawingSurface::MeasureText(const char *text, std::size_t length) {
    TextExtent extent;
    for (std::size_t i = 0; i < length; ++i) {
        // Widths are added per char, with charWidth for those without an entry: at the default 9,
        // "abc" adds 27, and with an entry of 5 for 'b' it adds 23.
        auto it = m_metrics.charWidths.find(text[i]);
        extent.width += it != m_metrics.charWidths.end() ? it->second : m_metrics.charWidth;
    }
    extent.height = m_objects.font.stockGui ? m_metrics.stockCellHeight : m_objects.font.cellHeight;
    return extent;
}

void RecordingDrawingSurface::DrawImage(const uint8_t *, int32_t width, int32_t height, int32_t, int32_t x, int32_t y,
                                        int32_t destWidth, int32_t destHeight) {
    RecordedCall &call = Record(RecordedCall::Kind::Image);
    call.x = x;
    call.y = y;
    call.width = destWidth;
    call.height = destHeight;
    // The source size goes into the text, as in "640x480", because width and height hold the
    // destination size; the pixels and the stride are not looked at.
    call.text = std::to_string(width) + "x" + std::to_string(height);
}

// Like the other document and page calls, it reports success whatever came before; a wrong order
// shows only in the recorded list.
bool RecordingDrawingSurface::StartDocument(const std::string &name) {
    Record(RecordedCall::Kind::StartDocument).text = name;
    return true;
}

bool RecordingDrawingSurface::StartPage() {
    Record(RecordedCall::Kind::StartPage);
    return true;
}

bool RecordingDrawingSurface::EndPage() {
    Record(RecordedCall::Kind::EndPage);
    return true;
}

bool RecordingDrawingSurface::EndDocument() {
    Record(RecordedCall::Kind::EndDocument);
    return true;
}

// Returns copies, so the result stays valid after ClearCalls or further recording.
std::vector<RecordedCall> RecordingDrawingSurface::CallsOf(RecordedCall::Kind kind) const {
    std::vector<RecordedCall> out;
    for (const RecordedCall &call : m_calls)
        if (call.kind == kind)
            out.push_back(call);
    return out;
}

} // namespace psys
