// The headless widgets' drawing and events: the recording graphics port that tests read, the port on
// cairo for pixels, the windows with their global origins, the invalidation log, the update pass and
// the event driver. Made on first use; it goes with the session's widget state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IEvent.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "platform/hostsim/ui/RecordingPort.h"

namespace hostsim::ui {

// Every interface colour of the host, red, green and blue (colour numbers 0 to 17).
struct InterfaceColor {
    double red, green, blue;
};
inline constexpr int32_t kInterfaceColorCount = 18;
extern const InterfaceColor kInterfaceColors[kInterfaceColorCount];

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
    // As AddWindow, behind every known window (a document window under the palettes and dialogs).
    void AddWindowBehind(IPMUnknown *window);
    void RemoveWindow(IPMUnknown *window);
    const std::vector<IPMUnknown *> &GetWindows() const { return fWindows; }
    // The known window whose tree holds the object (an object or any interface of it); null when none.
    IPMUnknown *WindowFor(const IPMUnknown *object) const;
    // The recording of everything drawn into the window (its device); null for an unknown window.
    RecordingPort *GetWindowPort(const IPMUnknown *window);

    // Invalidation log and the windows to redraw.
    void Invalidate(const IControlView *view, const PMRect &rect);
    // Drops from the window's pending region what the view and its children invalidated.
    void Validate(const IControlView *view);
    const std::vector<Invalidation> &GetInvalidations() const { return fInvalidations; }
    std::vector<Invalidation> TakeInvalidations() { return std::exchange(fInvalidations, {}); }
    bool IsDirty(const IPMUnknown *window) const;
    // The box of the window's pending region, in its own coordinates (empty when none).
    SysRect GetDirtyBox(const IPMUnknown *window) const;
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
    // The status word of a session font (0x1 until a test sets another).
    void SetFontStatus(const std::u16string &name, int32_t status) { fFontStatus.emplace_back(name, status); }
    int32_t FontStatus(const std::u16string &name) const;
    // A face of a session family (the family added when new), with its status (1 usable).
    void AddFontFace(const std::u16string &family, const std::u16string &face, int32_t status);
    // "Tahoma", then the added families in order.
    std::vector<std::u16string> FontFamilies() const;
    // The faces of a family with their status: those added, else one "Regular" face of the
    // family's status.
    std::vector<std::pair<std::u16string, int32_t>> FontFaces(const std::u16string &family) const;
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
        const IPMUnknown *view; // the window's control view
        std::unique_ptr<RecordingPort> port;
        const IPMUnknown *asked = nullptr; // a panel the window holds, added as the window
        bool dirty = false;
        SysRect dirtyBox{};
        // Who asked for each part of the pending region (compared, never used).
        std::vector<std::pair<const IControlView *, SysRect>> pending{};
    };
    WindowState *Find(const IPMUnknown *window);
    const WindowState *Known(const IPMUnknown *object) const;
    const WindowState *Find(const IPMUnknown *window) const;

    std::vector<IPMUnknown *> fWindows;
    std::vector<WindowState> fStates;
    std::vector<Invalidation> fInvalidations;
    std::vector<std::u16string> fFonts;
    std::vector<std::pair<std::u16string, int32_t>> fFontStatus;
    struct FontFaceEntry {
        std::u16string family, face;
        int32_t status = 0;
    };
    std::vector<FontFaceEntry> fFaces;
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
