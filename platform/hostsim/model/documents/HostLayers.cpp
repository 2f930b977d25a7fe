/*
 * Keeps a document's layer list and the matching spread layers in step, and runs the layer
 * commands on them. The pairing is by position: the k-th spread layer of a spread or master
 * belongs to the k-th document layer, so adding and reordering touch both sides. The commands
 * check their input, then share the static functions that callers can also use outside a command.
 * Flags live in a LayerFlags object on the layer, while visibility goes through HostViews. A
 * process-wide state records which commands ran and the last new-layer values until Reset.
 */
#include "platform/hostsim/model/documents/HostLayers.h"

#include <algorithm>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/model/documents/LayerColorFlags.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/runtime/HostRuntime.h"

namespace hostsim {

void AppendLayer(IDataBase *db, UID layer);
void SetLayerOrder(IDataBase *db, const std::vector<UID> &layers);

namespace {

struct HostLayersState {
    std::array<int32_t, 8> newLayerValues{};
    std::vector<ClassID> runs;
};

HostLayersState &LayersNow() {
    static HostLayersState state;
    return state;
}

class LayerFlags final : public CPMUnknown<ILayerLockState> {
public:
    using CPMUnknown::CPMUnknown;
    // The three flags pass in enum order: lock, third flag, eligible. One loop serves both
    // directions, so a change of order or number changes the stored form.
    void ReadWrite(IPMStream &s, ImplementationID) {
        for (bool &flag : fFlags)
            s.XferBool(flag);
    }
    bool Get(LayerFlag flag) const { return fFlags[flag]; }
    // An unchanged value returns before PreDirty is reached. For a real change PreDirty comes
    // first, while the old value is still in place.
    void Set(LayerFlag flag, bool value) {
        if (fFlags[flag] == value)
            return;
        PreDirty();
        fFlags[flag] = value;
    }

private:
    // Indexed by LayerFlag: a new layer is unlocked, without the third flag, and eligible.
    std::array<bool, 3> fFlags{false, false, true};
};

// Null for a null database or an object that is no document layer, so callers must test the
// result.
LayerFlags *FlagsOf(IDataBase *db, UID layer) {
    return db && db->GetClass(layer) == kDocumentLayerClass
               ? ImplAt<LayerFlags>(db, layer, ILayerLockState::kDefaultIID)
               : nullptr;
}

// A layer that cannot be queried stays in the result as kInvalidUID, so that index i still means
// place i in the document's list; Reorder pairs the spread layers by that index.
std::vector<UID> DocumentLayers(IDataBase *db) {
    std::vector<UID> layers;
    InterfacePtr<IDocLayerRoster> list(
        static_cast<IDocLayerRoster *>(db->Instantiate(db->GetRootUID(), IDocLayerRoster::kDefaultIID)));
    for (int32_t i = 0; list && i < list->GetLayerCount(); ++i) {
        InterfacePtr<IPMUnknown> layer(list->QueryLayer(i));
        layers.push_back(layer ? GetUID(layer.get()) : kInvalidUID);
    }
    return layers;
}

// The spreads and master spreads: each holds one spread layer per document layer, in layer order.
std::vector<UID> LayerOwners(IDataBase *db) {
    std::vector<UID> owners = HostLayout::GetSpreads(db);
    InterfacePtr<IMasterSpreadRoster> masters(
        static_cast<IMasterSpreadRoster *>(db->Instantiate(db->GetRootUID(), IMasterSpreadRoster::kDefaultIID)));
    for (int32_t i = 0; masters && i < masters->GetMasterSpreadCount(); ++i)
        owners.push_back(masters->GetNthMasterSpreadUID(i));
    return owners;
}

// Puts the document layers in the new order and every spread's layers with them.
void Reorder(IDataBase *db, const std::vector<UID> &order) {
    // Read before anything changes: the old order is what tells which spread layer belongs to
    // which document layer.
    const std::vector<UID> old = DocumentLayers(db);
    for (UID owner : LayerOwners(db)) {
        auto *h = ImplAt<Hierarchy>(db, owner, IPageItemTree::kDefaultIID);
        const std::vector<UID> spreadLayers = HostLayout::GetSpreadLayers(db, owner);
        // A spread whose number of layers differs from the document's cannot be paired by position
        // and is left as it is.
        if (!h || spreadLayers.size() != old.size())
            continue;
        // The indexes the spread layers hold among the spread's other children. Refilling them in
        // ascending order leaves the others where they were: for the children a, P, b the places
        // are 0 and 2, and swapping the layers gives first b, P and then b, P, a.
        std::vector<int32_t> places;
        for (size_t i = 0; i < h->Children().size(); ++i) {
            if (db->GetClass(h->Children()[i]) == kSpreadLayerClass)
                places.push_back(static_cast<int32_t>(i));
        }
        for (UID s : spreadLayers)
            h->RemoveChild(s);
        for (size_t k = 0; k < order.size(); ++k) {
            // With the old order A B C and C moved before A, the new order is C A B: k = 0 finds C
            // at 2, so the third spread layer goes to the first place.
            const size_t from = static_cast<size_t>(std::find(old.begin(), old.end(), order[k]) - old.begin());
            h->InsertChild(spreadLayers[from], places[k]);
        }
    }
    SetLayerOrder(db, order);
}

void Fail(const char *text) {
    PMString message(text);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

// Also false for an empty list or one without a database, so callers can use the database once
// this has answered true. One wrong item refuses the whole list before a layer changes.
bool AllLayers(const UIDList &items) {
    if (!items.GetDataBase() || items.IsEmpty())
        return false;
    for (int32_t i = 0; i < items.Length(); ++i) {
        if (items.GetDataBase()->GetClass(items.At(i)) != kDocumentLayerClass)
            return false;
    }
    return true;
}

class NewLayerData final : public CPMUnknown<INewLayerCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    // The array follows the order of the arguments, not the numbers in their names: flag2 lands at
    // index 1, flag1 at 2, flag4 at 3, flag3 at 4, color at 5, v8 at 6 and flag5 at 7. The command
    // and NewLayerValues use these indexes.
    void Set(IDocumentState *document, const PMString *name, int32_t flag2, int32_t flag1, int32_t flag4, int32_t flag3,
             UID color, int32_t v8, int32_t flag5) override {
        fDocument = document ? GetDataBase(document) : nullptr;
        fHasName = name != nullptr;
        if (name)
            fName = *name;
        // The name is recorded as whether there is one.
        fValues = {fHasName ? 1 : 0, flag2, flag1, flag4, flag3, static_cast<int32_t>(color), v8, flag5};
    }
    IDataBase *fDocument = nullptr;
    bool fHasName = false;
    PMString fName;
    std::array<int32_t, 8> fValues{};
};

class NewLayerCmd final : public Command {
public:
    explicit NewLayerCmd(IPMUnknown *boss) : Command(boss) {}
    // The document comes from the command's data; the item list receives the new layer at the end
    // of Do. The cast holds as long as NewLayerData is the implementation behind this interface.
    void SetUpTarget() override {
        if (InterfacePtr<INewLayerCmdData> data{GetBoss(), INewLayerCmdData::kDefaultIID})
            SetTarget(static_cast<NewLayerData *>(data.get())->fDocument);
    }
    void Do() override {
        LayersNow().runs.push_back(hostid::kClass_304);
        InterfacePtr<INewLayerCmdData> data(GetBoss(), INewLayerCmdData::kDefaultIID);
        IDataBase *db = GetTarget();
        if (!data || !db) {
            Fail("the new-layer command needs its document");
            return;
        }
        const NewLayerData &values = *static_cast<NewLayerData *>(data.get());
        // Recorded before the layer is made, so the values can be read even when the document
        // turns out to have no layer list.
        LayersNow().newLayerValues = values.fValues;
        const UID layer = HostLayers::AddLayer(db, values.fHasName ? values.fName.GetUTF16() : std::u16string());
        if (layer == kInvalidUID) {
            Fail("the document has no layer list");
            return;
        }
        // Index 1 decides whether the layer shows, 2 the lock and 4 the third flag, while 3, 5 and
        // 7 go to LayerColorFlags. With 1 at index 1 and 0 at index 2 the layer is shown and
        // unlocked.
        const auto &v = values.fValues;
        HostViews::SetLayerShown(db, layer, v[1] != 0);
        HostLayers::SetFlag(db, layer, kLayerLocked, v[2] != 0);
        HostLayers::SetFlag(db, layer, kLayerThirdFlag, v[4] != 0);
        LayerColorFlags::Set(db, layer, static_cast<UID>(v[5]), static_cast<int16_t>(v[3]), static_cast<int16_t>(v[7]));
        UIDList made(db);
        made.Append(layer);
        SetItemList(made);
    }
};

class MoveLayerCmd final : public Command {
public:
    explicit MoveLayerCmd(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        LayersNow().runs.push_back(hostid::kClass_305);
        InterfacePtr<ICmdItemRefData> data(GetBoss(), ICmdItemRefData::kDefaultIID);
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        const UIDRef anchor = data ? data->GetRef() : UIDRef();
        // AllLayers comes first, since it establishes that db is not null before db->GetClass
        // runs. A layer as its own anchor is refused: once erased from the order it could not be
        // found, and the layer would land last.
        if (!AllLayers(items) || items.Length() != 1 || anchor.GetDataBase() != db ||
            db->GetClass(anchor.GetUID()) != kDocumentLayerClass || anchor.GetUID() == items.At(0)) {
            Fail("the layer move takes one document layer and another of the same document");
            return;
        }
        std::vector<UID> order = DocumentLayers(db);
        // The anchor is searched after the erase, because erasing shifts the places behind it.
        // Moving A before C in A B C gives B C, then B A C.
        order.erase(std::find(order.begin(), order.end(), items.At(0)));
        order.insert(std::find(order.begin(), order.end(), anchor.GetUID()), items.At(0));
        Reorder(db, order);
    }
};

class LayerFlagCmd final : public Command {
public:
    explicit LayerFlagCmd(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        const ClassID cls = static_cast<HostObject *>(GetBoss())->GetClass();
        LayersNow().runs.push_back(cls);
        InterfacePtr<IBooleanValue> data(GetBoss(), IBooleanValue::kDefaultIID);
        const UIDList &items = GetItemListReference(0);
        if (!data || !AllLayers(items)) {
            Fail("the layer flag commands take document layers and a value");
            return;
        }
        const bool value = data->Get() != 0;
        for (int32_t i = 0; i < items.Length(); ++i) {
            // One implementation serves several command classes: 0x308 sets visibility, 0x307 the
            // lock, and another class falls to the third flag.
            if (cls == hostid::kClass_308)
                HostViews::SetLayerShown(items.GetDataBase(), items.At(i), value);
            else
                HostLayers::SetFlag(items.GetDataBase(), items.At(i),
                                    cls == hostid::kClass_307 ? kLayerLocked : kLayerThirdFlag, value);
        }
    }
};

} // namespace

bool16 LayerFlagOf(const IPMUnknown *face, LayerFlag flag) {
    // An object without layer flags answers with the defaults of a new layer: 1 for eligible, 0
    // for the other two.
    const LayerFlags *flags = FlagsOf(GetDataBase(face), GetUID(face));
    if (!flags)
        return flag == kLayerEligible ? 1 : 0;
    return flags->Get(flag) ? 1 : 0;
}

// The layer joins the document's list first, then each spread and master gets a spread layer for
// it. An empty name is not set; without a layer list nothing is made and kInvalidUID comes back.
UID HostLayers::AddLayer(IDataBase *document, const std::u16string &name) {
    InterfacePtr<IDocLayerRoster> list(
        static_cast<IDocLayerRoster *>(document->Instantiate(document->GetRootUID(), IDocLayerRoster::kDefaultIID)));
    if (!list)
        return kInvalidUID;
    const UID layer = document->NewUID(kDocumentLayerClass);
    AppendLayer(document, layer);
    if (!name.empty()) {
        InterfacePtr<IDocLayerState> face(
            static_cast<IDocLayerState *>(document->Instantiate(layer, IDocLayerState::kDefaultIID)));
        if (face)
            face->SetName(PMString(name));
    }
    for (UID owner : LayerOwners(document)) {
        auto *h = ImplAt<Hierarchy>(document, owner, IPageItemTree::kDefaultIID);
        const UID spreadLayer = document->NewUID(kSpreadLayerClass);
        // Both ends of the tree link are set by hand: the spread layer's parent here, the owner's
        // child list below.
        if (auto *child = ImplAt<Hierarchy>(document, spreadLayer, IPageItemTree::kDefaultIID))
            child->SetParent(owner);
        if (h)
            h->InsertChild(spreadLayer, -1);
    }
    return layer;
}

namespace {

// The layers' names in layer order, every one or only the shown ones (an empty name for a layer
// without its state).
std::vector<std::u16string> LayerNames(IDataBase *document, bool shownOnly) {
    std::vector<std::u16string> names;
    for (UID layer : DocumentLayers(document)) {
        InterfacePtr<IDocLayerState> face(
            static_cast<IDocLayerState *>(document->Instantiate(layer, IDocLayerState::kDefaultIID)));
        if (!shownOnly || (face && face->IsShown()))
            names.push_back(face ? face->GetName().GetUTF16() : std::u16string());
    }
    return names;
}

} // namespace

std::vector<std::u16string> HostLayers::GetNames(IDataBase *document) {
    return LayerNames(document, false);
}

std::vector<std::u16string> HostLayers::GetShownNames(IDataBase *document) {
    return LayerNames(document, true);
}

bool HostLayers::SetFlag(IDataBase *document, UID layer, LayerFlag flag, bool value) {
    LayerFlags *flags = FlagsOf(document, layer);
    if (!flags)
        return false;
    flags->Set(flag, value);
    return true;
}

std::array<int32_t, 8> &HostLayers::NewLayerValues() {
    return LayersNow().newLayerValues;
}

std::vector<ClassID> &HostLayers::CommandRuns() {
    return LayersNow().runs;
}

void HostLayers::Reset() {
    LayersNow() = HostLayersState();
}

void RegisterLayerImplementations(ImplementationTable &table) {
    // The recorded runs and values are process-wide, so a start of the host clears them; otherwise
    // a session would still see the commands of the one before.
    HostRuntime::ResetAtEveryStart(&HostLayers::Reset);
    table.Add(MakeFactoryRecord<LayerFlags, ILayerLockState>(hostid::kImpl_7F11C4, "LayerFlags"), 0);
    table.Add(MakeFactoryRecord<NewLayerCmd, ICommand>(hostid::kImpl_7F11C5, "NewLayerCmd"), 0);
    table.Add(MakeFactoryRecord<NewLayerData, INewLayerCmdData>(hostid::kImpl_7F11C6, "NewLayerData"), 0);
    table.Add(MakeFactoryRecord<MoveLayerCmd, ICommand>(hostid::kImpl_7F11C7, "MoveLayerCmd"), 0);
    table.Add(MakeFactoryRecord<LayerFlagCmd, ICommand>(hostid::kImpl_7F11C8, "LayerFlagCmd"), 0);
}

} // namespace hostsim
