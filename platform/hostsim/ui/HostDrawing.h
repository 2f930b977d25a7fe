// The headless widgets' drawing and events: the recording graphics port that tests read, the port on
// cairo for pixels, the windows with their global origins, the invalidation log, the update pass and
// the event driver. Made on first use; it goes with the session's widget state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IEvent.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace hostsim::ui {

// Every interface colour of the host, red, green and blue (colour numbers 0 to 17).
struct InterfaceColor {
    double red, green, blue;
};
inline constexpr int32_t kInterfaceColorCount = 18;
extern const InterfaceColor kInterfaceColors[kInterfaceColorCount];

// One operation on a port, with its arguments: the port's own operation names (newpath, moveto, ...)
// and the host's records "transform", "drawflag", "erase", "dim", "blit" and "widget".
struct DrawOp {
    std::string name;
    std::vector<double> values;
    std::u16string text;        // show: the characters; selectfont: the font's name
    std::vector<DrawOp> nested; // blit: what the offscreen recording held
    // drawimage: the image record's width, height, bytes per pixel and colour space (values holds
    // the matrix a b c d tx ty)
    int32_t width = 0, height = 0, bytesPerPixel = 0, colorSpace = 0;
    // The text form tests compare: "moveto 10 20", "show 4 5 \"ab\"", "blit [...]".
    std::string ToString() const;
};

// A port that records every operation; not a host object (its device handle is itself).
class RecordingPort final : public IGraphicsPort {
public:
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    void newpath() override;
    void moveto(const double &x, const double &y) override;
    void lineto(const double &x, const double &y) override;
    void curveto(const double &x1, const double &y1, const double &x2, const double &y2, const double &x3,
                 const double &y3) override;
    void closepath() override;
    void gsave() override;
    void grestore() override;
    void setlinewidth(const double &width) override;
    void setdash(int32_t count, const float *lengths, float phase) override;
    void setrgbcolor(const double &red, const double &green, const double &blue) override;
    void fill() override;
    void stroke() override;
    void drawimage(const AGMImageRecord *image, const PMMatrix &matrix, int32_t flags) override;
    void show(const double &x, const double &y, int32_t count, const char16_t *text, int32_t a, int32_t b,
              int32_t c) override;
    void selectfont(IPMFont *font, const double &size) override;
    void rectfill(const PMRect &rect) override;
    void rectstroke(const PMRect &rect) override;

    void Add(DrawOp op) { fOps.push_back(std::move(op)); }
    const std::vector<DrawOp> &GetOps() const { return fOps; }
    std::vector<DrawOp> TakeOps() { return std::exchange(fOps, {}); }
    void Clear() { fOps.clear(); }
    // One line per operation.
    std::string ToText() const;

private:
    std::vector<DrawOp> fOps;
};

// A port on a cairo image surface (ARGB, white at first), for pixels.
class CairoPort final : public IGraphicsPort {
public:
    CairoPort(int32_t width, int32_t height);
    ~CairoPort();
    CairoPort(const CairoPort &) = delete;
    CairoPort &operator=(const CairoPort &) = delete;
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    void newpath() override;
    void moveto(const double &x, const double &y) override;
    void lineto(const double &x, const double &y) override;
    void curveto(const double &x1, const double &y1, const double &x2, const double &y2, const double &x3,
                 const double &y3) override;
    void closepath() override;
    void gsave() override;
    void grestore() override;
    void setlinewidth(const double &width) override;
    void setdash(int32_t count, const float *lengths, float phase) override;
    void setrgbcolor(const double &red, const double &green, const double &blue) override;
    void fill() override;
    void stroke() override;
    void drawimage(const AGMImageRecord *image, const PMMatrix &matrix, int32_t flags) override;
    void show(const double &x, const double &y, int32_t count, const char16_t *text, int32_t a, int32_t b,
              int32_t c) override;
    void selectfont(IPMFont *font, const double &size) override;
    void rectfill(const PMRect &rect) override;
    void rectstroke(const PMRect &rect) override;

    // A veil of white of that opacity (the disabled look).
    void Dim(const PMRect &rect, double amount);
    // The pixel's red, green, blue (0 to 255) and alpha, packed 0xAARRGGBB.
    uint32_t GetPixel(int32_t x, int32_t y);
    bool WritePNG(const std::string &path);

private:
    cairo_surface_t *fSurface;
    cairo_t *fCairo;
};

// Replays recorded operations into a port (a blit replays what it holds); images without their
// pixels are drawn as grey boxes.
void Replay(const std::vector<DrawOp> &ops, IGraphicsPort &port);
// Replays a recording into a PNG of that size, for people to look at.
bool WriteRecordingPNG(const std::vector<DrawOp> &ops, int32_t width, int32_t height, const std::string &path);

struct Invalidation {
    WidgetID widget;
    PMRect rect; // as the widget gave it (its parent's coordinates)
    bool operator==(const Invalidation &) const = default;
};

class HostDrawing {
public:
    static HostDrawing &Get();

    // A window the update pass and the event driver know, in front of those before; its frame's
    // origin is its global origin. Not counted; the window's owner forgets it before it goes.
    void AddWindow(IPMUnknown *window);
    void RemoveWindow(IPMUnknown *window);
    const std::vector<IPMUnknown *> &GetWindows() const { return fWindows; }
    // The recording of everything drawn into the window (its device); null for an unknown window.
    RecordingPort *GetWindowPort(const IPMUnknown *window);

    // Invalidation log and the windows to redraw.
    void Invalidate(const IControlView *view, const PMRect &rect);
    const std::vector<Invalidation> &GetInvalidations() const { return fInvalidations; }
    std::vector<Invalidation> TakeInvalidations() { return std::exchange(fInvalidations, {}); }
    bool IsDirty(const IPMUnknown *window) const;
    // Draws every dirty window (its tree, children in order) into its port over a region whose box
    // is the union of what was invalidated in it; answers the number of windows drawn.
    int32_t RunUpdatePass();
    // Draws one widget now over a region with that box (empty: no clipping).
    void DrawWidget(IControlView *view, const SysRect &regionBox);

    // Event driver: the event goes to the top handler of the session's event-handler stack, else to
    // the topmost visible widget under the global point that has an event handler; answers the
    // handler's answer (0 when nobody had it).
    bool16 SendEvent(IEvent &event);
    // The widget the last event went to (0 when none).
    WidgetID GetLastTarget() const { return fLastTarget; }
    SysPoint GetMousePosition() const { return fMouse; }
    void SetMousePosition(SysPoint global) { fMouse = global; }

    // The fonts the font service finds besides "Tahoma".
    void AddFont(const std::u16string &name) { fFonts.push_back(name); }
    bool HasFont(const std::u16string &name) const;
    // Forgets every window, log and font (a new session).
    static void Reset();

    // Viewports held through AcquireViewPort now.
    int32_t fAcquired = 0;
    int32_t fNextOffscreen = 1;

    ~HostDrawing();

private:
    HostDrawing() = default;
    struct WindowState {
        IPMUnknown *window;
        std::unique_ptr<RecordingPort> port;
        bool dirty = false;
        SysRect dirtyBox;
    };
    WindowState *Find(const IPMUnknown *window);

    std::vector<IPMUnknown *> fWindows;
    std::vector<WindowState> fStates;
    std::vector<Invalidation> fInvalidations;
    std::vector<std::u16string> fFonts;
    SysPoint fMouse;
    WidgetID fLastTarget = 0;
};

// The recording or cairo port a viewport object draws into; null without one.
IGraphicsPort *PortBehind(const IPMUnknown *viewPort);

// A viewport object (class 0x7F0033) over a window's port, counted for the caller.
IPMUnknown *MakeWindowViewPort(IPMUnknown *window, IGraphicsPort *port);

// How often the split bar's drag-end interface (0x8002) was told; -1 without it.
int32_t CountDragEnds(const IPMUnknown *bar);

} // namespace hostsim::ui

namespace hostsim {
class ImplementationTable;
class ClassTable;
void RegisterDrawingImplementations(ImplementationTable &table);
void AddDrawingClasses(ClassTable &classes);
} // namespace hostsim
