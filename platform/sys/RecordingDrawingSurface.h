// A drawing surface that draws nothing and records every call, with fixed font metrics, so
// that tests can check exact positions, extents and the order of calls.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/sys/DrawingSurface.h"

namespace psys {

struct RecordedCall {
    enum class Kind {
        SetObjects,
        SelectPen,
        SelectFont,
        SetTextColour,
        SetTextAnchor,
        SetOrigin,
        RemoveClip,
        MoveTo,
        LineTo,
        Text,
        Image,
        StartDocument,
        StartPage,
        EndPage,
        EndDocument,
    };

    Kind kind = Kind::SetObjects;
    int32_t x = 0; // position (MoveTo, LineTo, Text, Image, SetOrigin)
    int32_t y = 0;
    int32_t width = 0; // image: the destination size
    int32_t height = 0;
    std::string text; // text drawn, or the document name
    SurfacePen pen;
    SurfaceFont font;
    SurfaceColour colour = 0;
    TextAnchor anchor = TextAnchor::TopLeft;
};

struct RecordingMetrics {
    int32_t printableWidth = 4960; // A4 at 600 pixels per inch
    int32_t printableHeight = 7016;
    int32_t pixelsPerInchX = 600;
    int32_t pixelsPerInchY = 600;
    int32_t paperWidth = 4960;
    int32_t paperHeight = 7016;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    int32_t charWidth = 9;        // advance of every character without an entry in charWidths
    int32_t stockCellHeight = 12; // cell height of the stock GUI font
    std::map<char, int32_t> charWidths;
};

class RecordingDrawingSurface : public DrawingSurface {
public:
    explicit RecordingDrawingSurface(const RecordingMetrics &metrics = RecordingMetrics());

    int32_t GetCap(SurfaceCap cap) const override;
    SurfaceObjects GetObjects() const override { return m_objects; }
    void SetObjects(const SurfaceObjects &objects) override;
    void SelectPen(const SurfacePen &pen) override;
    void SelectFont(const SurfaceFont &font) override;
    void SetTextColour(SurfaceColour colour) override;
    SurfaceColour GetTextColour() const override { return m_textColour; }
    void SetTextAnchor(TextAnchor anchor) override;
    void SetOrigin(int32_t x, int32_t y) override;
    void RemoveClip() override;
    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void DrawText(int32_t x, int32_t y, const char *text, std::size_t length) override;
    TextExtent MeasureText(const char *text, std::size_t length) override;
    void DrawImage(const uint8_t *pixels, int32_t width, int32_t height, int32_t stride, int32_t x, int32_t y,
                   int32_t destWidth, int32_t destHeight) override;
    bool StartDocument(const std::string &name) override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDocument() override;

    const std::vector<RecordedCall> &Calls() const { return m_calls; }
    // The recorded calls of one kind, in order.
    std::vector<RecordedCall> CallsOf(RecordedCall::Kind kind) const;
    void ClearCalls() { m_calls.clear(); }
    RecordingMetrics &Metrics() { return m_metrics; }
    TextAnchor GetTextAnchor() const { return m_anchor; }

private:
    RecordedCall &Record(RecordedCall::Kind kind);

    RecordingMetrics m_metrics;
    SurfaceObjects m_objects;
    SurfaceColour m_textColour = 0;
    TextAnchor m_anchor = TextAnchor::TopLeft;
    std::vector<RecordedCall> m_calls;
};

} // namespace psys
