// The base of a mouse tracker: the mouse-down point (anchor) and the last mouse point, both in
// pasteboard coordinates, the view's scroll offset (pasteboard = window + offset), the keyboard
// state of the drag and the notifications a tracker sends. A tracker driver of the host calls
// BeginTracking, ContinueTracking for every move or key change, then EndTracking or AbortTracking.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/hostsim/sdk/CursorSpec.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PMTypes.h"

class AcquireModalCursor;

struct TrackerKeys {
    bool shift = false;
    bool control = false;
    bool optionAlt = false;
    bool space = false;
};

// What the driver hands a tracker with each call: the mouse point in window coordinates.
struct TrackerEvent {
    PMPoint window;
};

class CTracker {
public:
    enum class Note : int32_t { kBegin, kContinue, kEnd };
    struct Notification {
        Note note;
        PMPoint from, to;
        int32_t effect;
    };

    CTracker();
    virtual ~CTracker();

    virtual bool16 BeginTracking(const TrackerEvent &event) {
        fAnchor = fLast = GlobalToPasteboard(event.window);
        fTracking = true;
        fCalls.push_back("begin");
        return 1;
    }
    // The base only follows the mouse.
    virtual void ContinueTracking(const PMPoint &where, bool16 /*moved*/) { fLast = where; }
    virtual bool16 EndTracking(const TrackerEvent & /*event*/) {
        fTracking = false;
        ReleaseModalCursor();
        return 1;
    }
    virtual void AbortTracking(const TrackerEvent & /*event*/) {
        fTracking = false;
        ReleaseModalCursor();
    }
    // The view scrolls by the offset while the mouse stays put: the mouse is over another point of
    // the pasteboard, which is answered and becomes the last mouse point.
    virtual PMPoint AutoScroll(const PMPoint &where, const PMPoint &by) {
        fScroll = PMPoint(fScroll.X() + by.X(), fScroll.Y() + by.Y());
        fLast = PMPoint(where.X() + by.X(), where.Y() + by.Y());
        return fLast;
    }

    // Driver side.
    void SetScrollOffset(const PMPoint &offset) { fScroll = offset; }
    void SetKeys(const TrackerKeys &keys) { fKeys = keys; }
    void SetLastPoint(const PMPoint &where) { fLast = where; }
    bool IsTracking() const { return fTracking; }
    // The base services the tracker asked for, in order: "begin", "deactivate", "initialize".
    const std::vector<const char *> &GetBaseCalls() const { return fCalls; }
    const std::vector<Notification> &GetNotifications() const { return fNotes; }

    PMPoint PasteboardToGlobal(const PMPoint &p) const { return PMPoint(p.X() - fScroll.X(), p.Y() - fScroll.Y()); }
    PMPoint GlobalToPasteboard(const PMPoint &p) const { return PMPoint(p.X() + fScroll.X(), p.Y() + fScroll.Y()); }

protected:
    // The cursor shown while the drag runs, held modal until it ends or is aborted (the session's
    // cursor service; nothing without one).
    void ChangeModalCursor(const CursorSpec &cursor);
    void ReleaseModalCursor();
    // Nothing stays selected while a drag draws (the active selection's manager).
    void DeselectAllItems();
    // The item being edited stops being edited: the active selection's text focus ends.
    void DeactivatePageItem();
    // The drag is set up again for the view as it is now (another spread made current): the
    // mouse-down and last points are taken again from the event.
    void Initialize(const TrackerEvent &event) {
        fAnchor = fLast = GlobalToPasteboard(event.window);
        fCalls.push_back("initialize");
    }
    bool IsShiftKeyPressed() const { return fKeys.shift; }
    bool IsOptionAltKeyPressed() const { return fKeys.optionAlt; }
    bool IsSpaceKeyPressed() const { return fKeys.space; }
    void NotifyBeginTracking(const PMPoint &p, int32_t effect) { fNotes.push_back({Note::kBegin, p, p, effect}); }
    void NotifyContinueTracking(const PMPoint &from, const PMPoint &to, int32_t effect) {
        fNotes.push_back({Note::kContinue, from, to, effect});
    }
    void NotifyEndTracking(const PMPoint &from, const PMPoint &to, int32_t effect) {
        fNotes.push_back({Note::kEnd, from, to, effect});
    }

    PMPoint fAnchor;
    PMPoint fLast;

private:
    PMPoint fScroll;
    TrackerKeys fKeys;
    bool fTracking = false;
    std::vector<Notification> fNotes;
    std::vector<const char *> fCalls;
    std::unique_ptr<AcquireModalCursor> fCursor;
};
