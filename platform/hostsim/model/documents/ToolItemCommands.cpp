/*
 * Runs four item commands through one command class, which looks at the class of its boss to pick
 * the work: setting paths, fitting bounds, checking a related object or deleting. Small data
 * classes hold what was set before the command runs; the command finds them on its own boss
 * through CommandData and reads their fields directly. Geometry changes go through an item's
 * Geometry, as inner bounds plus a matrix to the parent. Failure is told by the global error code,
 * since Do returns nothing.
 */
#include "platform/hostsim/model/documents/ToolItemCommands.h"

#include <algorithm>
#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMMatrix.h"
#include "platform/hostsim/sdk/PMPathPoint.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/UIDRef.h"

namespace hostsim {

namespace {

// Sets the error and its text but does not leave the caller, so a return has to follow wherever
// more work would come.
void ToolItemFail(const char *text) {
    PMString message(text);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

class PathPlacingData final : public CPMUnknown<IPathPlacingCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(int32_t first, int32_t second, const PMMatrix &matrix) override {
        fFirst = first;
        fSecond = second;
        fMatrix = matrix;
    }
    int32_t fFirst = 0, fSecond = 0;
    PMMatrix fMatrix;
};

class BoundsRectData final : public CPMUnknown<IBoundsRectsCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(const std::vector<PMRect> &rects, int32_t mode, const PMMatrix &matrix) override {
        fRects = rects;
        fMode = mode;
        fMatrix = matrix;
    }
    std::vector<PMRect> fRects;
    int32_t fMode = 0;
    PMMatrix fMatrix;
};

// An empty fLimit means that DoFitBounds takes the rectangle uncut.
class BoundsLimitData final : public CPMUnknown<IBoundsLimitCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(int32_t mode, const PMRect &limit, const PMMatrix &matrix) override {
        fMode = mode;
        fLimit = limit;
        fMatrix = matrix;
    }
    int32_t fMode = 0;
    PMRect fLimit;
    PMMatrix fMatrix;
};

class DragThreshold final : public CPMUnknown<IToolThresholdValue> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(int16_t value) override { fValue = value; }
    int16_t Get() const override { return fValue; }

private:
    int16_t fValue = 0;
};

// The cast holds only when the boss's Face is made by Impl, as the records at the end of this file
// pair them. The pointer is borrowed: InterfacePtr gives its reference back on return, so the data
// must be kept alive by the boss.
template <class Impl, class Face> Impl *CommandData(IPMUnknown *boss) {
    InterfacePtr<Face> face(boss, Face::kDefaultIID);
    return static_cast<Impl *>(face.get());
}

Geometry *ItemGeometry(IDataBase *db, UID uid) {
    return ImplAt<Geometry>(db, uid, IItemBoundsSpace::kDefaultIID);
}

// Transform changes its arguments, so copies go in and p stays as it was.
PMPoint Place(const PMMatrix &m, const PMPoint &p) {
    double x = p.X(), y = p.Y();
    m.Transform(x, y);
    return PMPoint(x, y);
}

PMRect Enclosing(const std::vector<PMPoint> &points) {
    if (points.empty())
        return PMRect();
    // Starts from the first point and not from zero, which would pull the origin into the
    // rectangle: (3,4) and (-1,7) give left -1, top 4, right 3, bottom 7.
    double left = points[0].X(), top = points[0].Y(), right = left, bottom = top;
    for (const PMPoint &p : points) {
        left = std::min(left, p.X());
        right = std::max(right, p.X());
        top = std::min(top, p.Y());
        bottom = std::max(bottom, p.Y());
    }
    return PMRect(left, top, right, bottom);
}

class ToolItemCommand final : public Command {
public:
    explicit ToolItemCommand(IPMUnknown *boss) : Command(boss) {}

    void Do() override {
        switch (GetClass(GetBoss())) {
        case hostid::kClass_6214:
            DoSetPath();
            break;
        case hostid::kClass_2C26:
            DoFitBounds();
            break;
        case hostid::kClass_6222:
            DoRelatedSetting();
            break;
        case hostid::kClass_F02:
            DoDelete();
            break;
        default:
            ToolItemFail("unknown item command");
        }
    }

private:
    // The command's paths, each point placed by the matrix, become the item's; the item's inner
    // bounds are the anchors' enclosing rectangle and its matrix stays.
    void DoSetPath() {
        InterfacePtr<IItemPathPoints> from(GetBoss(), IItemPathPoints::kDefaultIID);
        auto *placing = CommandData<PathPlacingData, IPathPlacingCmdData>(GetBoss());
        const UIDList items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        if (!from || !placing || !db || items.IsEmpty() || from->GetPathCount() == 0) {
            ToolItemFail("a path goes onto items");
            return;
        }
        const PMMatrix &m = placing->fMatrix;
        // The placed points are inner coordinates of each item, so items with different matrices
        // show the same path at different places in their parents.
        for (int32_t i = 0; i < items.Length(); ++i) {
            InterfacePtr<IItemPathPoints> to(
                static_cast<IItemPathPoints *>(db->Instantiate(items.At(i), IItemPathPoints::kDefaultIID)));
            Geometry *g = ItemGeometry(db, items.At(i));
            if (!to || !g) {
                ToolItemFail("only page items with a path take a path");
                return;
            }
            // Cleared only after the checks, so an item that is refused keeps its old path.
            to->ClearPaths();
            std::vector<PMPoint> anchors;
            for (int32_t path = 0; path < from->GetPathCount(); ++path) {
                const int32_t made = to->NewPath(8);
                for (int32_t k = 0; k < from->GetPointCount(path); ++k) {
                    const PMPathPoint p = from->GetPathPoint(path, k);
                    PMPathPoint placed(Place(m, p.GetAnchorPoint()));
                    placed.ModifyAnchorType(p.GetAnchorType());
                    // Direction points are positions like the anchor, not offsets from it, so the
                    // whole matrix applies to them, translation included.
                    placed.SetLeftDirPoint(Place(m, p.GetLeftDirPoint()));
                    placed.SetRightDirPoint(Place(m, p.GetRightDirPoint()));
                    to->AddPoint(made, placed);
                    anchors.push_back(placed.GetAnchorPoint());
                }
                if (from->IsPathOpen(path))
                    to->EndPath(made);
                else
                    to->EndClosedPath(made);
            }
            // One rectangle covers the anchors of all paths together; without this step the item
            // would keep the bounds of its old path.
            g->Set(Enclosing(anchors), g->ToParent());
        }
    }

    // Each item is scaled and moved within its parent so that its bounds there become the
    // rectangle, kept inside the limit when one is given.
    void DoFitBounds() {
        auto *rects = CommandData<BoundsRectData, IBoundsRectsCmdData>(GetBoss());
        auto *limit = CommandData<BoundsLimitData, IBoundsLimitCmdData>(GetBoss());
        const UIDList items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        if (!rects || rects->fRects.empty() || !db || items.IsEmpty()) {
            ToolItemFail("bounds take a rectangle and items");
            return;
        }
        // Only the first rectangle counts; its matrix brings it into the coordinates that the
        // limit and the items' bounds are compared in.
        PMRect target = rects->fMatrix.Transform(rects->fRects[0]);
        if (limit && !limit->fLimit.IsEmpty()) {
            const PMRect l = limit->fMatrix.Transform(limit->fLimit);
            // Each edge is clamped on its own, so the rectangle is cut and not shifted: with a
            // limit from 0 to 100, edges 80 and 130 become 80 and 100.
            const double left = std::clamp(target.Left(), l.Left(), l.Right()),
                         right = std::clamp(target.Right(), l.Left(), l.Right()),
                         top = std::clamp(target.Top(), l.Top(), l.Bottom()),
                         bottom = std::clamp(target.Bottom(), l.Top(), l.Bottom());
            target = PMRect(left, top, right, bottom);
        }
        for (int32_t i = 0; i < items.Length(); ++i) {
            Geometry *g = ItemGeometry(db, items.At(i));
            if (!g) {
                ToolItemFail("only items with geometry take bounds");
                return;
            }
            // The bounds as the parent sees them, since the target is in those coordinates too.
            const PMRect now = g->ToParent().Transform(g->GetInnerBounds());
            // An axis without extent keeps its scale instead of a division by zero.
            const double sx = now.Width() > 0 && target.Width() > 0 ? target.Width() / now.Width() : 1.0,
                         sy = now.Height() > 0 && target.Height() > 0 ? target.Height() / now.Height() : 1.0;
            // The order of the steps matters: scaling works about the origin, so the item's corner
            // goes there first and to the target last. Bounds (10,20)-(30,60) fitted to
            // (100,100)-(140,120) scale by 2 and 0.5; the corner (30,60) goes to (20,40), (40,20)
            // and then (140,120).
            const PMMatrix fit = PMMatrix::Translation(-now.Left(), -now.Top())
                                     .Then(PMMatrix::Scale(sx, sy))
                                     .Then(PMMatrix::Translation(target.Left(), target.Top()));
            // The matrix takes the whole change and the inner bounds stay, so the item's path
            // points need not be touched.
            g->Set(g->GetInnerBounds(), g->ToParent().Then(fit));
        }
    }

    void DoRelatedSetting() {
        InterfacePtr<ICmdItemRefData> ref(GetBoss(), ICmdItemRefData::kDefaultIID);
        // Without the data an empty reference takes the same test and ends in the same message.
        const UIDRef object = ref ? ref->GetRef() : UIDRef();
        if (!object.GetDataBase() || !object.GetDataBase()->IsValidUID(object.GetUID()))
            ToolItemFail("the related setting names no object");
    }

    // The host's own deletion does the work: the items leave their parents and go with all they hold.
    void DoDelete() {
        const UIDList items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        if (!db || items.IsEmpty()) {
            ToolItemFail("nothing to delete");
            return;
        }
        // All items are checked before the first is deleted, so one bad UID leaves the whole list
        // in place.
        for (int32_t i = 0; i < items.Length(); ++i) {
            if (!db->IsValidUID(items.At(i))) {
                ToolItemFail("an item to delete does not exist");
                return;
            }
        }
        // An error that the deletion has set itself is kept; the general message fills in only
        // when there is none.
        if (!HostLayout::Delete(items) && ErrorUtils::PMGetGlobalErrorCode() == kSuccess)
            ToolItemFail("the items could not be deleted");
    }
};

} // namespace

void RegisterToolItemImplementations(ImplementationTable &table) {
    // One record serves all four command classes, as Do tells them apart by the boss.
    table.Add(MakeFactoryRecord<ToolItemCommand, ICommand>(hostid::kImpl_7F1500, "ToolItemCommand"), 0);
    table.Add(MakeFactoryRecord<PathPlacingData, IPathPlacingCmdData>(hostid::kImpl_7F1501, "PathPlacingData"), 0);
    table.Add(MakeFactoryRecord<BoundsRectData, IBoundsRectsCmdData>(hostid::kImpl_7F1502, "BoundsRectData"), 0);
    table.Add(MakeFactoryRecord<BoundsLimitData, IBoundsLimitCmdData>(hostid::kImpl_7F1503, "BoundsLimitData"), 0);
    table.Add(MakeFactoryRecord<DragThreshold, IToolThresholdValue>(hostid::kImpl_7F1504, "DragThreshold"), 0);
}

} // namespace hostsim
