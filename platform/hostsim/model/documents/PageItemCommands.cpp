#include "platform/hostsim/model/documents/PageItemCommands.h"

#include "platform/hostsim/model/documents/HostLayers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/runtime/HostRuntime.h"

namespace hostsim {

void SetContentKind(IDataBase *db, UID uid, int32_t kind);
void AppendLayer(IDataBase *db, UID layer);
void NameLayer(IDataBase *db, UID layer, const PMString &name);

namespace {

void Fail(const char *text) {
    PMString message(text);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

Geometry *GeometryOf(IDataBase *db, UID uid) {
    return ImplAt<Geometry>(db, uid, IItemBoundsSpace::kDefaultIID);
}

Hierarchy *HierarchyOf(IDataBase *db, UID uid) {
    return ImplAt<Hierarchy>(db, uid, IPageItemTree::kDefaultIID);
}

// The matrix from the object's coordinates to the pasteboard, through its nearest ancestor with
// geometry when it has none of its own.
PMMatrix ToPasteboard(IDataBase *db, UID uid) {
    for (UID at = uid; at != kInvalidUID; at = HostLayout::GetParent(db, at)) {
        if (Geometry *g = GeometryOf(db, at))
            return g->GetInnerToPasteboardMatrix();
    }
    return PMMatrix();
}

struct Path {
    std::vector<PMPathPoint> points;
    bool open = false;
    bool operator==(const Path &other) const = default;
};

// The enclosing rectangle of the paths, each segment a cubic curve sampled in ten steps.
PMRect PathBounds(const std::vector<Path> &paths) {
    double left = std::numeric_limits<double>::infinity(), top = left, right = -left, bottom = -left;
    auto take = [&](double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    };
    for (const Path &path : paths) {
        const size_t n = path.points.size();
        for (size_t i = 0; i < n; ++i) {
            const PMPathPoint &from = path.points[i];
            take(from.GetAnchorPoint().X(), from.GetAnchorPoint().Y());
            if (i + 1 == n && path.open)
                break;
            const PMPathPoint &to = path.points[(i + 1) % n];
            const PMPoint p0 = from.GetAnchorPoint(), p1 = from.GetRightDirPoint(), p2 = to.GetLeftDirPoint(),
                          p3 = to.GetAnchorPoint();
            // A straight segment lies between its anchors.
            if (p1 == p0 && p2 == p3)
                continue;
            for (int step = 1; step < 10; ++step) {
                const double t = step / 10.0, u = 1 - t;
                const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
                take(a * p0.X() + b * p1.X() + c * p2.X() + d * p3.X(),
                     a * p0.Y() + b * p1.Y() + c * p2.Y() + d * p3.Y());
            }
        }
    }
    return left <= right ? PMRect(left, top, right, bottom) : PMRect();
}

// The paths of a frame or group, persistent; also the paths the set-path command carries.
class PathGeometry final : public CPMUnknown<IItemPathPoints> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetPathCount() const override { return static_cast<int32_t>(fPaths.size()); }
    int32_t GetPointCount(int32_t path) const override {
        return Valid(path) ? static_cast<int32_t>(fPaths[static_cast<size_t>(path)].points.size()) : 0;
    }
    PMPathPoint GetPathPoint(int32_t path, int32_t point) const override {
        if (!Valid(path) || point < 0 || point >= GetPointCount(path))
            return PMPathPoint();
        return fPaths[static_cast<size_t>(path)].points[static_cast<size_t>(point)];
    }
    void ClearPaths() override {
        PreDirty();
        fPaths.clear();
    }
    int32_t NewPath(int32_t) override {
        PreDirty();
        fPaths.emplace_back();
        return GetPathCount() - 1;
    }
    int32_t InsertPath(int32_t position) override {
        if (position < 0 || position >= GetPathCount())
            return NewPath(0);
        PreDirty();
        fPaths.insert(fPaths.begin() + position, Path{});
        return position;
    }
    void AddPoint(int32_t path, const PMPathPoint &point) override {
        if (!Valid(path))
            return;
        PreDirty();
        fPaths[static_cast<size_t>(path)].points.push_back(point);
    }
    void EndPath(int32_t path) override { SetOpen(path, true); }
    void EndClosedPath(int32_t path) override { SetOpen(path, false); }
    int16_t IsPathOpen(int32_t path) const override { return Valid(path) && fPaths[static_cast<size_t>(path)].open; }

    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t count = GetPathCount();
        s.XferCount(count, 5); // each an open flag and a count of points
        if (s.IsReading())
            fPaths.assign(static_cast<size_t>(count), Path{});
        for (Path &path : fPaths) {
            s.XferBool(path.open);
            int32_t points = static_cast<int32_t>(path.points.size());
            s.XferCount(points, 50); // each a type and three points
            if (s.IsReading())
                path.points.assign(static_cast<size_t>(points), PMPathPoint());
            for (PMPathPoint &p : path.points) {
                int16_t type = p.GetAnchorType();
                s.XferInt16(type);
                PMPoint parts[3] = {p.GetLeftDirPoint(), p.GetAnchorPoint(), p.GetRightDirPoint()};
                for (PMPoint &q : parts) {
                    double x = q.X(), y = q.Y();
                    s.XferReal(x);
                    s.XferReal(y);
                    q = PMPoint(x, y);
                }
                p.ModifyAnchorType(type);
                p.SetLeftDirPoint(parts[0]);
                p.SetAnchorPoint(parts[1]);
                p.SetRightDirPoint(parts[2]);
            }
        }
    }

    const std::vector<Path> &Paths() const { return fPaths; }
    void SetPaths(const std::vector<Path> &paths) {
        PreDirty();
        fPaths = paths;
    }

private:
    bool Valid(int32_t path) const { return path >= 0 && path < GetPathCount(); }
    void SetOpen(int32_t path, bool open) {
        if (!Valid(path))
            return;
        PreDirty();
        fPaths[static_cast<size_t>(path)].open = open;
    }
    std::vector<Path> fPaths;
};

// The closed rectangle path of a new frame or group of those bounds.
std::vector<Path> RectanglePath(const PMRect &r) {
    Path path;
    for (const PMPoint &p : {PMPoint(r.Left(), r.Top()), PMPoint(r.Right(), r.Top()), PMPoint(r.Right(), r.Bottom()),
                             PMPoint(r.Left(), r.Bottom())})
        path.points.emplace_back(p);
    return {path};
}

struct CreationRecord {
    bool16 first = 0, second = 0;
};

CreationRecord &LastCreation() {
    static CreationRecord record;
    return record;
}

class CreatePageItemData final : public CPMUnknown<INewItemCmdFlags> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(IDataBase *db, ClassID cls, int16_t kind, const PMPointList &points) override {
        fDB = db;
        fClass = cls;
        fKind = kind;
        fPoints = points;
    }
    void SetFirstFlag(bool16 on) override { fFirst = on; }
    void SetSecondFlag(bool16 on) override { fSecond = on; }
    IDataBase *fDB = nullptr;
    ClassID fClass = kInvalidClass;
    int16_t fKind = 0;
    PMPointList fPoints;
    bool16 fFirst = 0, fSecond = 0;
};

class InsertItemData final : public CPMUnknown<INewItemPlacementData> {
public:
    using CPMUnknown::CPMUnknown;
    void SetParents(const UIDList &parents) override { fParents = parents; }
    void SetIndexes(const std::vector<int32_t> &indexes) override { fIndexes = indexes; }
    UIDList fParents;
    std::vector<int32_t> fIndexes;
};

class PointListData final : public CPMUnknown<IPointListCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void SetPoints(const PMPointList &points) override { fPoints = points; }
    PMPointList fPoints;
};

class MatrixListData final : public CPMUnknown<IItemMatrixCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void SetMatrices(const PMMatrixList &matrices) override { fMatrices = matrices; }
    PMMatrixList fMatrices;
};

template <class Impl, class Face> Impl *DataOf(IPMUnknown *boss) {
    InterfacePtr<Face> face(boss, Face::kDefaultIID);
    return static_cast<Impl *>(face.get());
}

// Moves the object under the parent at the index, keeping where it lies on the pasteboard.
void Reparent(IDataBase *db, UID parent, UID item, int32_t index) {
    const PMMatrix keep = ToPasteboard(db, item);
    const UID old = HostLayout::GetParent(db, item);
    if (Hierarchy *p = HierarchyOf(db, old))
        p->RemoveChild(item);
    HierarchyOf(db, item)->SetParent(parent);
    HierarchyOf(db, parent)->InsertChild(item, index);
    if (Geometry *g = GeometryOf(db, item))
        g->Set(g->GetInnerBounds(), keep.Then(ToPasteboard(db, parent).Inverse()));
}

// The page-item commands, what each does chosen by its class.
class PageItemCommand final : public Command {
public:
    explicit PageItemCommand(IPMUnknown *boss) : Command(boss) {}

    void SetUpTarget() override {
        if (auto *data = DataOf<CreatePageItemData, INewItemCmdFlags>(GetBoss()); data && !GetTarget())
            SetTarget(data->fDB);
        Command::SetUpTarget();
    }

    void Do() override {
        switch (GetClass(GetBoss())) {
        case hostid::kClass_2C01:
            DoCreate();
            break;
        case hostid::kClass_2C04:
            DoMove();
            break;
        case hostid::kClass_2C27:
            DoMatrix();
            break;
        case hostid::kClass_2C37:
            DoTextFrame();
            break;
        case hostid::kClass_621A:
            DoSetPath();
            break;
        default:
            Fail("unknown page-item command");
        }
    }

private:
    void DoCreate() {
        auto *data = DataOf<CreatePageItemData, INewItemCmdFlags>(GetBoss());
        IDataBase *db = data ? data->fDB : nullptr;
        if (!db || (data->fClass != kFrameClass && data->fClass != kGroupClass) || data->fPoints.empty()) {
            Fail("a page item is made as a frame or group from a database and a point list");
            return;
        }
        LastCreation() = CreationRecord{data->fFirst, data->fSecond};
        double left = data->fPoints[0].X(), top = data->fPoints[0].Y(), right = left, bottom = top;
        for (const PMPoint &p : data->fPoints) {
            left = std::min(left, p.X());
            right = std::max(right, p.X());
            top = std::min(top, p.Y());
            bottom = std::max(bottom, p.Y());
        }
        const UID item = db->NewUID(data->fClass);
        if (item == kInvalidUID) {
            Fail("the page item cannot be made");
            return;
        }
        const PMRect bounds(left, top, right, bottom);
        GeometryOf(db, item)->Set(bounds, PMMatrix());
        if (auto *paths = ImplAt<PathGeometry>(db, item, IItemPathPoints::kDefaultIID))
            paths->SetPaths(RectanglePath(bounds));
        if (data->fClass == kFrameClass)
            SetContentKind(db, item,
                           data->fKind == 2   ? kGraphicContent
                           : data->fKind == 3 ? kTextContent
                                              : kUnassignedContent);
        UIDList made(db);
        made.Append(item);
        SetItemList(made);
    }

    void DoMove() {
        auto *data = DataOf<PointListData, IPointListCmdData>(GetBoss());
        const UIDList items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        if (!data || data->fPoints.empty() || !db) {
            Fail("a move takes a point and items");
            return;
        }
        const PMPoint to = data->fPoints[0];
        for (int32_t i = 0; i < items.Length(); ++i) {
            Geometry *g = GeometryOf(db, items.At(i));
            if (!g) {
                Fail("only items with geometry move");
                return;
            }
            const PMMatrix toPasteboard = g->GetInnerToPasteboardMatrix();
            double x = g->GetInnerBounds().Left(), y = g->GetInnerBounds().Top();
            toPasteboard.Transform(x, y);
            const PMMatrix parent = g->ToParent().Inverse().Then(toPasteboard);
            const PMMatrix moved = toPasteboard.Then(PMMatrix::Translation(to.X() - x, to.Y() - y));
            g->Set(g->GetInnerBounds(), moved.Then(parent.Inverse()));
        }
    }

    void DoMatrix() {
        auto *data = DataOf<MatrixListData, IItemMatrixCmdData>(GetBoss());
        const UIDList items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        if (!data || data->fMatrices.empty() || !db) {
            Fail("a transform takes a matrix and items");
            return;
        }
        for (int32_t i = 0; i < items.Length(); ++i) {
            Geometry *g = GeometryOf(db, items.At(i));
            if (!g) {
                Fail("only items with geometry take a matrix");
                return;
            }
            g->Set(g->GetInnerBounds(), data->fMatrices[0]);
        }
    }

    void DoTextFrame() {
        const UIDList items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        if (!db || items.Length() != 1 || db->GetClass(items.At(0)) != kFrameClass) {
            Fail("one frame becomes a text frame");
            return;
        }
        const UID frame = items.At(0);
        const auto children = HostLayout::GetChildren(db, frame);
        if (!children.empty()) {
            if (children.size() == 1 && db->GetClass(children[0]) == kTextContentClass)
                return;
            Fail("a frame with content does not become a text frame");
            return;
        }
        const UID text = db->NewUID(kTextContentClass);
        if (text == kInvalidUID) {
            Fail("the text content cannot be made");
            return;
        }
        SetContentKind(db, frame, kTextContent);
        HierarchyOf(db, text)->SetParent(frame);
        HierarchyOf(db, frame)->InsertChild(text, -1);
        HostText::SetUpTextContent(db, text);
    }

    void DoSetPath() {
        auto *data = DataOf<PathGeometry, IItemPathPoints>(GetBoss());
        const UIDList items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        if (!data || !db || items.IsEmpty()) {
            Fail("a path goes onto items");
            return;
        }
        for (int32_t i = 0; i < items.Length(); ++i) {
            auto *paths = ImplAt<PathGeometry>(db, items.At(i), IItemPathPoints::kDefaultIID);
            Geometry *g = GeometryOf(db, items.At(i));
            if (!paths || !g) {
                Fail("only page items with a path geometry take a path");
                return;
            }
            paths->SetPaths(data->Paths());
            // A frame's, group's or wrap contour's path is its outline; a placed graphic's is its clipping path.
            const ClassID cls = db->GetClass(items.At(i));
            if ((cls == kFrameClass || cls == kGroupClass || cls == hostid::kClass_7F1342) && !data->Paths().empty())
                g->Set(PathBounds(data->Paths()), g->ToParent());
        }
    }
};

} // namespace

bool IsLayerLocked(const IPMUnknown *layer) {
    return layer && LayerFlagOf(layer, kLayerLocked);
}

bool InsertIntoParent(Command &command) {
    auto *data = DataOf<InsertItemData, INewItemPlacementData>(command.GetBoss());
    if (!data || data->fParents.IsEmpty())
        return false;
    const UIDList items = command.GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    const UID parent = data->fParents.At(0);
    const int32_t index = data->fIndexes.empty() ? -1 : data->fIndexes[0];
    if (!db || data->fParents.GetDataBase() != db || !HierarchyOf(db, parent) || items.IsEmpty()) {
        Fail("an item goes into a parent of its own database");
        return true;
    }
    for (int32_t i = 0; i < items.Length(); ++i) {
        const UID item = items.At(i);
        if (!HierarchyOf(db, item) || item == parent) {
            Fail("only page items go into a parent");
            return true;
        }
        for (UID up = parent; up != kInvalidUID; up = HostLayout::GetParent(db, up)) {
            if (up == item) {
                Fail("an item does not go into itself");
                return true;
            }
        }
    }
    for (int32_t i = 0; i < items.Length(); ++i)
        Reparent(db, parent, items.At(i), index < 0 ? -1 : index + i);
    return true;
}

UID PageItemPlacement::AddLayer(IDataBase *document, const PMString &name) {
    const UID layer = document ? document->NewUID(kDocumentLayerClass) : kInvalidUID;
    if (layer == kInvalidUID)
        return kInvalidUID;
    AppendLayer(document, layer);
    NameLayer(document, layer, name);
    for (UID spread : HostLayout::GetSpreads(document)) {
        const auto layers = HostLayout::GetSpreadLayers(document, spread);
        const UID spreadLayer = document->NewUID(kSpreadLayerClass);
        HierarchyOf(document, spreadLayer)->SetParent(spread);
        HierarchyOf(document, spread)->InsertChild(spreadLayer, static_cast<int32_t>(layers.size()));
    }
    return layer;
}

bool PageItemPlacement::SetLayerLocked(IDataBase *db, UID layer, bool locked) {
    return db && HostLayers::SetFlag(db, layer, kLayerLocked, locked);
}

PMMatrix PageItemPlacement::GetMatrixToParent(IDataBase *db, UID item) {
    Geometry *g = GeometryOf(db, item);
    return g ? g->ToParent() : PMMatrix();
}

void PageItemPlacement::SetRectanglePath(IDataBase *db, UID item, const PMRect &bounds) {
    if (auto *paths = ImplAt<PathGeometry>(db, item, IItemPathPoints::kDefaultIID))
        paths->SetPaths(RectanglePath(bounds));
}

bool16 PageItemPlacement::LastFirstFlag() {
    return LastCreation().first;
}

bool16 PageItemPlacement::LastSecondFlag() {
    return LastCreation().second;
}

void RegisterPageItemImplementations(ImplementationTable &table) {
    HostRuntime::ResetAtEveryStart([] { LastCreation() = CreationRecord{}; });
    table.Add(MakeFactoryRecord<PathGeometry, IItemPathPoints>(hostid::kImpl_7F1100, "PathGeometry"), 0);
    table.Add(MakeFactoryRecord<PageItemCommand, ICommand>(hostid::kImpl_7F1101, "PageItemCommand"), 0);
    table.Add(MakeFactoryRecord<CreatePageItemData, INewItemCmdFlags>(hostid::kImpl_7F1102, "CreatePageItemData"), 0);
    table.Add(MakeFactoryRecord<InsertItemData, INewItemPlacementData>(hostid::kImpl_7F1103, "InsertItemData"), 0);
    table.Add(MakeFactoryRecord<PointListData, IPointListCmdData>(hostid::kImpl_7F1104, "PointListData"), 0);
    table.Add(MakeFactoryRecord<MatrixListData, IItemMatrixCmdData>(hostid::kImpl_7F1105, "MatrixListData"), 0);
}

} // namespace hostsim
