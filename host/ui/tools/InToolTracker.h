// The one mouse tracker of all module tools: it asks the module for the shape of the active tool,
// follows the drag in pasteboard coordinates (Shift keeps an axis, Option/Alt draws from the
// centre, Space moves the drag, nothing shows before a 3-unit move, points stay 6 units inside
// the spread), draws the shape through the view's feedback and at mouse-up creates the page
// item as one undo step and tells the module.
#pragma once

#include <cstdint>
#include <vector>

#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/CTracker.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMMatrix.h"
#include "platform/hostsim/sdk/PMPathPoint.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/UIDRef.h"

class IxTool;

class InToolTracker : public CTracker, public CPMUnknown<ITracker> {
public:
    // A shape as paths of path points, each open or closed.
    struct Shape {
        struct Path {
            std::vector<PMPathPoint> points;
            bool open = false;
        };
        std::vector<Path> paths;
        void Transform(const PMMatrix &m);
        // The anchors' enclosing rectangle.
        PMRect Bounds() const;
    };
    // The box's transformation values.
    struct BoxTransform {
        double angle = 0, skew = 0, scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;
    };

    // As the host makes it for a drag: the layout view hands over its parent and spread with
    // SetUpDrag before the drag starts.
    explicit InToolTracker(IPMUnknown *boss);
    // The parent for new items and the bounds of the current spread, both as the layout view
    // gives them when the drag starts.
    InToolTracker(const UIDRef &parent, const PMRect &spreadBounds);
    ~InToolTracker() override = default;

    CTracker *GetTracker() override { return this; }
    void SetUpDrag(const UIDRef &parent, const PMRect &spreadBounds) override;

    bool16 BeginTracking(const TrackerEvent &event) override;
    void ContinueTracking(const PMPoint &where, bool16 moved) override;
    bool16 EndTracking(const TrackerEvent &event) override;
    void AbortTracking(const TrackerEvent &event) override;
    PMPoint AutoScroll(const PMPoint &where, const PMPoint &by) override;

    int32_t StartDrag(const TrackerEvent &event);
    void UpdateFeedback(const PMPoint &p);
    void BuildShapePath(const PMPoint &start, const PMPoint &p, IItemPathPoints *path) const;
    void ConstrainToAxis(PMPoint &p) const;
    bool HasMoved(const PMPoint &p);
    int32_t UseSecondKind() const { return 0; }
    void SetItemPath(const UIDRef &item, const UIDRef &parent, const std::vector<PMPoint> &points, int32_t &extra);
    UIDRef CreateItemWithContent(const UIDRef &parent, const std::vector<PMPoint> &points, const TrackerEvent &event,
                                 int32_t &extra);
    UIDRef CreateItem(const UIDRef &parent, const std::vector<PMPoint> &points, const TrackerEvent &event,
                      int32_t &extra);
    void NormaliseBounds(const UIDRef &item, const UIDRef &parent);
    void FitItemBounds(const UIDRef &item, const UIDRef &parent, const std::vector<PMPoint> &points);
    void AddItemToParent(const UIDRef &parent, const UIDRef &item);
    void ApplyRelatedSetting(const UIDRef &item);
    void SelectItem(const UIDRef &item);
    UIDRef FinishDrag(const TrackerEvent &event);
    static bool PointsDiffer(const std::vector<PMPoint> &points);
    void AdjustWindowPoint(const PMPoint &window, PMPoint &p);
    void ApplyModifiers(double x, double y, PMPoint &p);

    // The shape placed for a drag from start to p: the box's paths with its transformation.
    Shape PlaceShape(const PMPoint &start, const PMPoint &p) const;
    // Stretched into the drag rectangle, or centred on the start (on p when centreOnPoint).
    static void PlaceIntoDrag(const PMPoint &start, const PMPoint &p, const PMRect &r, const BoxTransform &t,
                              Shape &shape, bool stretch, bool centreOnPoint);
    // Its x axis along the drag, its width the drag's length.
    static void PlaceAlongDrag(const PMPoint &start, const PMPoint &p, const PMRect &r, Shape &shape);

    bool IsFeedbackShown() const { return fFeedbackShown != 0; }
    const PMPoint &GetStart() const { return fStart; }
    const PMRect &GetLimit() const { return fLimit; }
    // The drag's threshold flag, the value of the boss's 0x901 (0 without it).
    bool16 PassedThreshold() const;

private:
    int32_t ActiveToolNumber() const;
    void SetUpParentMatrix(PMPoint &point);
    bool MakeSpreadCurrent();
    // Steps shared by the mouse-up and the host's abort.
    bool16 Finish(const TrackerEvent &event, bool aborted);
    IPMUnknown *FrontViewData() const;
    void SetThreshold(int16_t value);
    void NotifyToolItemCreated(const UIDRef &item);

    IxBox fBox{IxHostKind::Host}; // the host's own kind: this tracker runs only here
    int32_t fResize = 0;
    int32_t fFollow = 0;
    PMPoint fStart;
    PMPoint fStartWindow;
    PMRect fLimit;
    int16_t fShiftDown = 0;
    int16_t fFeedbackShown = 0;
    int16_t fAltDown = 0;
    PMMatrix fToPasteboard;
    PMMatrix fFromPasteboard;

    UIDRef fParent;
    PMRect fSpread;
};
