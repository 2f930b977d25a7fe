#include "platform/hostsim/model/documents/HostTransforms.h"

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"

namespace hostsim {

namespace {

constexpr ErrorCode kFailure = 0x90002;

Geometry *GeometryAt(IDataBase *db, UID uid) {
    return ImplAt<Geometry>(db, uid, IItemBoundsSpace::kDefaultIID);
}

// The item's new matrix to its parent when its pasteboard picture is mapped by the change.
ErrorCode SetToParent(IDataBase *db, UID item, const PMMatrix &pasteboardChange) {
    Geometry *g = GeometryAt(db, item);
    if (!g)
        return kFailure;
    const PMMatrix parentToPasteboard = g->ToParent().Inverse().Then(g->GetInnerToPasteboardMatrix());
    const PMMatrix toParent = g->GetInnerToPasteboardMatrix().Then(pasteboardChange).Then(parentToPasteboard.Inverse());
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_2C27));
    InterfacePtr<IItemMatrixCmdData> data(
        cmd ? static_cast<IItemMatrixCmdData *>(cmd->QueryInterface(IItemMatrixCmdData::kDefaultIID)) : nullptr);
    if (!cmd || !data)
        return kFailure;
    data->SetMatrices(PMMatrixList{toParent});
    UIDList items(db);
    items.Append(item);
    cmd->SetItemList(items);
    return CmdUtils::ProcessCommand(cmd.get());
}

class ItemTransform final : public CPMUnknown<IItemToParentMapping> {
public:
    using CPMUnknown::CPMUnknown;
    PMMatrix GetInnerToParentMatrix() const override {
        auto *self = static_cast<HostObject *>(GetBoss());
        Geometry *g = GeometryAt(self->GetDataBase(), self->GetUID());
        return g ? g->ToParent() : PMMatrix();
    }
};

class ReferencePointData final : public CPMUnknown<IReferencePointValue> {
public:
    using CPMUnknown::CPMUnknown;
    PMPoint GetPoint() const override { return fPoint; }
    void SetPoint(const PMPoint &point) override { fPoint = point; }

private:
    PMPoint fPoint;
};

class TransformUtils final : public CPMUnknown<ITransformRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    ErrorCode TransformItems(const UIDList &items, const PMTransformArg &transform,
                             const PMReferencePointArg &reference) override {
        PMPoint at = reference.point;
        if (reference.space == 2) {
            double x = at.X(), y = at.Y();
            reference.spaceMatrix.Transform(x, y);
            at = PMPoint(x, y);
        }
        // About the point: there to the origin, the change, and back.
        const PMMatrix change =
            PMMatrix::Translation(-at.X(), -at.Y()).Then(transform.matrix).Then(PMMatrix::Translation(at.X(), at.Y()));
        for (int32_t i = 0; i < items.Length(); ++i) {
            if (const ErrorCode rc = SetToParent(items.GetDataBase(), items.At(i), change))
                return rc;
        }
        return kSuccess;
    }
};

class ReferencePointUtils final : public CPMUnknown<IReferencePointRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    PMPoint GetReferencePoint(const IPMUnknown *context) const override {
        if (!context)
            return PMPoint();
        InterfacePtr<IReferencePointValue> point(static_cast<IReferencePointValue *>(
            const_cast<IPMUnknown *>(context)->QueryInterface(IReferencePointValue::kDefaultIID)));
        return point ? point->GetPoint() : PMPoint();
    }
};

class ContourWrapUtils final : public CPMUnknown<IContourTestRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    bool16 IsContourWrap(const UIDRef &item) const override {
        IDataBase *db = item.GetDataBase();
        InterfacePtr<IItemTextWrap> wrap(
            db ? static_cast<IItemTextWrap *>(db->Instantiate(item.GetUID(), IItemTextWrap::kDefaultIID)) : nullptr);
        return wrap && wrap->GetWrapMode() == 3 ? 1 : 0;
    }
};

class FittingUtils final : public CPMUnknown<IFrameFitRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    void GetFittingOptions(const UIDList &items, int32_t &kind, PMRect &crop, int32_t &value,
                           int16_t &flag) const override {
        kind = 0;
        crop = PMRect();
        value = 0;
        flag = 0;
        IDataBase *db = items.GetDataBase();
        if (!db || items.Length() == 0)
            return;
        InterfacePtr<IFrameFitOptions> options(
            static_cast<IFrameFitOptions *>(db->Instantiate(items.At(0), IFrameFitOptions::kDefaultIID)));
        if (!options) {
            const UID frame = HostLayout::GetParent(db, items.At(0));
            options.reset(frame != kInvalidUID
                              ? static_cast<IFrameFitOptions *>(db->Instantiate(frame, IFrameFitOptions::kDefaultIID))
                              : nullptr);
        }
        if (!options)
            return;
        kind = options->GetKind();
        crop = options->GetCrop();
        value = options->GetValue();
        flag = options->GetFlag();
    }
};

} // namespace

ErrorCode ResizeItemsToBounds(const UIDList &items, const PMRect &bounds, const PMMatrix &matrix) {
    IDataBase *db = items.GetDataBase();
    for (int32_t i = 0; i < items.Length(); ++i) {
        Geometry *g = GeometryAt(db, items.At(i));
        if (!g)
            return kFailure;
        const PMRect now = g->GetBBoxUnder(g->GetInnerToPasteboardMatrix().Then(matrix));
        if (now.Width() <= 0 || now.Height() <= 0 || bounds.Width() <= 0 || bounds.Height() <= 0)
            return kFailure;
        // Under the matrix: the old bounds onto the new ones; then back to the pasteboard.
        const PMMatrix change = matrix.Then(PMMatrix::Translation(-now.Left(), -now.Top()))
                                    .Then(PMMatrix::Scale(bounds.Width() / now.Width(), bounds.Height() / now.Height()))
                                    .Then(PMMatrix::Translation(bounds.Left(), bounds.Top()))
                                    .Then(matrix.Inverse());
        if (const ErrorCode rc = SetToParent(db, items.At(i), change))
            return rc;
    }
    return kSuccess;
}

IPMUnknown *NewReferencePointContext() {
    return CreateObject(hostid::kClass_7F1222, IReferencePointValue::kDefaultIID);
}

void RegisterTransformImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<ItemTransform, IItemToParentMapping>(hostid::kImpl_7F1220, "ItemTransform"), 0);
    table.Add(MakeFactoryRecord<ReferencePointData, IReferencePointValue>(hostid::kImpl_7F1223, "ReferencePointData"),
              0);
    table.Add(MakeFactoryRecord<TransformUtils, ITransformRoutines>(hostid::kImpl_7F1224, "TransformUtils"), 0);
    table.Add(
        MakeFactoryRecord<ReferencePointUtils, IReferencePointRoutines>(hostid::kImpl_7F1225, "ReferencePointUtils"),
        0);
    table.Add(MakeFactoryRecord<FittingUtils, IFrameFitRoutines>(hostid::kImpl_7F1227, "FittingUtils"), 0);
    table.Add(MakeFactoryRecord<ContourWrapUtils, IContourTestRoutines>(hostid::kImpl_7F1226, "ContourWrapUtils"), 0);
}

} // namespace hostsim
