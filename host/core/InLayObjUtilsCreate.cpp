// Page items made empty, put into their parents and stacking, moved, transformed and made text
// frames, each by one host command.
#include "host/core/InLayObjUtils.h"

#include <cmath>
#include <vector>

#include "base/core/misc/ZTDiscard.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/scheme/InMatrix.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_lay_obj_utils_create {

// A new command of the class with its data interface; both null when either is missing.
template <class Data> bool MakeCommand(ClassID cls, HostInterfacePtr<ICommand> &cmd, HostInterfacePtr<Data> &data) {
    // The data interface is queried from the command itself, so the two belong together and are
    // handed out as a pair.
    cmd = HostInterfacePtr<ICommand>(CmdUtils::CreateCommand(cls));
    if (cmd)
        data = HostInterfacePtr<Data>(QueryHostInterface(cmd.Get(), Data::kDefaultIID));
    // When only the data interface is missing, the command is dropped too. Callers therefore need
    // to test just the result and never hold half a pair.
    if (!cmd || !data) {
        data = HostInterfacePtr<Data>();
        cmd = HostInterfacePtr<ICommand>();
        return false;
    }
    return true;
}

// The pointer comes back raw; the callers here put it straight into a HostInterfacePtr, and new
// ones should do the same.
IPageItemTree *QueryHierarchy(const UIDRef &item) {
    return static_cast<IPageItemTree *>(InstantiateInterface(item, IPageItemTree::kDefaultIID));
}

} // namespace in_lay_obj_utils_create

// Only the database of the parent is used here. The new item is not yet among the parent's
// children; InsertIntoParent does that with a command of its own.
UIDRef InLayObjUtils::CreatePageItem(const UIDRef &parent, const PMRect &bounds, ClassID cls, int16_t kind) {
    using namespace in_lay_obj_utils_create;
    HostInterfacePtr<ICommand> cmd;
    HostInterfacePtr<INewItemCmdFlags> data;
    if (!MakeCommand(hostid::kClass_2C01, cmd, data))
        return UIDRef(nullptr, kInvalidUID);
    // Two opposite corners keep the size and drop the place: bounds from (20, 30) to (120, 80)
    // become (0, 0) and (100, 50).
    const PMPointList points{PMPoint(0, 0), PMPoint(bounds.Width(), bounds.Height())};
    data->Set(parent.GetDataBase(), cls, kind, points);
    data->SetFirstFlag(1);
    data->SetSecondFlag(1);
    ZTDiscard(InCmdRunner::Process(cmd.Get(), 0), "a command that fails makes no item; the empty list says so");
    // The list is bound by reference, not copied, so the command has to stay alive until the
    // follow-up has been built from it.
    const UIDList &made = cmd->GetItemListReference(0);
    if (made.IsEmpty())
        return UIDRef(nullptr, kInvalidUID);
    const UIDRef item = made.GetRef(0);
    InterfacePtr<IGraphicAttrRoutines> utils(
        static_cast<IGraphicAttrRoutines *>(UtilsBoss::QueryUtils(IGraphicAttrRoutines::kDefaultIID)));
    // Without the utility or a follow-up command this step is skipped and the item is still
    // returned.
    HostInterfacePtr<ICommand> followUp(utils ? utils->QueryFollowUpCommand(0.0, made, 0, 0) : nullptr);
    if (followUp)
        ZTDiscard(InCmdRunner::Process(followUp.Get(), 0),
                  "the item is made; a failed follow-up leaves its default attributes");
    return item;
}

int32_t InLayObjUtils::InsertIntoParent(const UIDRef &parent, const UIDRef &item, int32_t index) {
    using namespace in_lay_obj_utils_create;
    // Only the item is checked up front; a null handle, such as CreatePageItem gives on failure,
    // is refused before any command is made.
    if (!item.GetDataBase() || item.GetUID() == kInvalidUID)
        return InErr::UNKNOWN_ERROR;
    HostInterfacePtr<ICommand> cmd;
    HostInterfacePtr<INewItemPlacementData> data;
    if (!MakeCommand(hostid::kClass_2C19, cmd, data))
        return InErr::UNKNOWN_ERROR;
    // One parent, one index and one item: the three lists must keep the same length.
    UIDList parents(parent.GetDataBase());
    parents.Append(parent.GetUID());
    data->SetParents(parents);
    data->SetIndexes(std::vector<int32_t>{index});
    UIDList items(item.GetDataBase());
    items.Append(item.GetUID());
    cmd->SetItemList(items);
    return InCmdRunner::Process(cmd.Get(), 0);
}

// Success has two forms. If the name is unknown or means the object's own layer, the parent is the
// spread layer holding the object and the index is the place of its outermost group there. If it
// means another layer, the parent is that layer on the same spread and the index stays -1, which
// InsertIntoParent takes as in front of all children.
int32_t InLayObjUtils::FindInsertPositionBehind(const UIDRef &behind, const ZTWString &layer, UIDRef *parent,
                                                int32_t &index) {
    using namespace in_lay_obj_utils_create;
    if (parent)
        *parent = UIDRef(nullptr, kInvalidUID);
    // Set before the first check, so a failure leaves -1 and a null parent, not old values.
    index = -1;
    IDataBase *db = behind.GetDataBase();
    HostInterfacePtr<IPageItemTree> hierarchy(QueryHierarchy(behind));
    if (!hierarchy)
        return InErr::UNKNOWN_ERROR;
    HostInterfacePtr<IDocumentState> document(QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID));
    HostInterfacePtr<IDocLayerRoster> layers(QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocLayerRoster::kDefaultIID));
    if (!document || !layers)
        return InErr::UNKNOWN_ERROR;
    // The spread layer that holds the object: the last ancestor below its spread.
    const UID spread = hierarchy->GetSpreadUID();
    UID spreadLayer = behind.GetUID();
    // For an object in group G on layer L of spread S, the walk visits G, then L, and stops at S,
    // leaving L as the result. An ancestor without a hierarchy also ends it.
    for (UID up = hierarchy->GetParentUID(); up != kInvalidUID && up != spread;) {
        spreadLayer = up;
        HostInterfacePtr<IPageItemTree> next(QueryHierarchy(UIDRef(db, up)));
        up = next ? next->GetParentUID() : kInvalidUID;
    }
    HostInterfacePtr<ISpreadPageRoster> spreadData(QueryInterfaceIntoPtr(db, spread, ISpreadPageRoster::kDefaultIID));
    // The layer's direct children include the outermost group but not the members nested in it, so
    // the search below has to compare against the group. An object in no group stands for itself.
    const UIDRef outermost = GetOutermostGroup(behind);
    HostInterfacePtr<IPageItemTree> top(QueryHierarchy(outermost));
    HostInterfacePtr<ISpreadLayerLink> docLayerOf(
        QueryInterfaceIntoPtr(db, spreadLayer, ISpreadLayerLink::kDefaultIID));
    HostInterfacePtr<IPageItemTree> layerItems(QueryHierarchy(UIDRef(db, spreadLayer)));
    if (!spreadData || !top || !docLayerOf || !layerItems)
        return InErr::UNKNOWN_ERROR;
    const UID ownLayer = docLayerOf->GetDocLayerUID();
    const UID named = layers->FindLayerByName(InTextUtils::ToPMString(layer));
    // A layer's place in the document's list, or -1 when it is not found there.
    auto positionOf = [&](UID docLayer) {
        for (int32_t i = 0; i < layers->GetLayerCount(); ++i) {
            HostInterfacePtr<IPMUnknown> at(layers->QueryLayer(i));
            if (at && ::GetUID(at.Get()) == docLayer)
                return i;
        }
        return -1;
    };
    if (named == kInvalidUID || positionOf(named) == positionOf(ownLayer)) {
        if (parent)
            *parent = UIDRef(db, spreadLayer);
        // With children A, G, B and the object inside G, the index is 1. An item inserted at 1
        // takes G's place and so lies directly behind it.
        for (int32_t i = 0; i < layerItems->GetChildCount(); ++i) {
            UID child = kInvalidUID;
            layerItems->GetChildUID(child, i);
            if (child == outermost.GetUID())
                index = i;
        }
        return 0;
    }
    HostInterfacePtr<IPMUnknown> namedLayer(QueryInterfaceIntoPtr(db, named, IDocLayerState::kDefaultIID));
    HostInterfacePtr<IPageItemTree> target(namedLayer ? spreadData->QueryLayer(namedLayer.Get(), nullptr, 0) : nullptr);
    // A document layer that exists but has no counterpart on this spread is an error; there is no
    // falling back to the object's own layer.
    if (!target)
        return InErr::UNKNOWN_ERROR;
    if (parent)
        *parent = UIDRef(db, ::GetUID(target.Get()));
    return 0;
}

// Runs the search on host handles and converts the result. A local handle receives the parent, so
// the index is worked out even when the caller passes no output, and a failed search converts a
// null handle.
int32_t InLayObjUtils::GetInsertPositionBehind(const UIDRef &behind, const ZTWString &layer, IxUIDRef *parent,
                                               int32_t &index) {
    if (parent)
        parent->Clear();
    UIDRef found(nullptr, kInvalidUID);
    const int32_t rc = FindInsertPositionBehind(behind, layer, &found, index);
    if (parent)
        *parent = UIDRefToIxUIDRef(found);
    return rc;
}

int32_t InLayObjUtils::SetItemPosition(const UIDRef &item, const PMPoint &point) {
    using namespace in_lay_obj_utils_create;
    HostInterfacePtr<ICommand> cmd;
    HostInterfacePtr<IPointListCmdData> data;
    if (!MakeCommand(hostid::kClass_2C04, cmd, data))
        return InErr::UNKNOWN_ERROR;
    // One point for the one item in the command's list.
    data->SetPoints(PMPointList{point});
    UIDList items(item.GetDataBase());
    items.Append(item.GetUID());
    cmd->SetItemList(items);
    return InCmdRunner::Process(cmd.Get(), 0);
}

// The matrix is rebuilt from the value's scale, angles and translation, with the angles given in
// degrees. The order of the parts matters, because rotating before scaling would distort an item
// whose two scales differ.
int32_t InLayObjUtils::SetItemMatrix(const UIDRef &item, const InMatrix &matrix) {
    using namespace in_lay_obj_utils_create;
    constexpr double kPi = 3.141592653589793;
    const double r = matrix.GetRotationAngle() * kPi / 180.0, k = matrix.GetSkewAngle() * kPi / 180.0;
    const PMMatrix translation(1, 0, 0, 1, matrix.GetXTranslation(), matrix.GetYTranslation());
    // With scale 2, no skew, rotation 90 and translation (10, 5), the point (1, 0) becomes (2, 0),
    // then (0, 2), then (10, 7).
    const PMMatrix rotation(std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0);
    // Skew shifts x in proportion to y and leaves y alone: at 45 degrees (0, 1) becomes (1, 1).
    const PMMatrix skew(1, 0, std::tan(k), 1, 0, 0);
    const PMMatrix scale(matrix.GetXScale(), 0, 0, matrix.GetYScale(), 0, 0);
    // Points are row vectors: scaled first, then skewed, rotated and moved.
    const PMMatrix m = scale.Then(skew).Then(rotation).Then(translation);
    HostInterfacePtr<ICommand> cmd;
    HostInterfacePtr<IItemMatrixCmdData> data;
    if (!MakeCommand(hostid::kClass_2C27, cmd, data))
        return InErr::UNKNOWN_ERROR;
    // The command receives the finished product, so the host applies the whole transform in a
    // single step.
    data->SetMatrices(PMMatrixList{m});
    UIDList items(item.GetDataBase());
    items.Append(item.GetUID());
    cmd->SetItemList(items);
    return InCmdRunner::Process(cmd.Get(), 0);
}
