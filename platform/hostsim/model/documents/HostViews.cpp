/*
 * Answers, for the simulated documents, which spread and page are in view, which layer is active
 * and which master spread a page carries. The interface classes hold two kinds of state. Names,
 * shown flags, master lists and applied masters are saved with the document's objects through
 * ReadWrite, while view choices and test marks sit in one shared ViewsState that Reset clears.
 * HostViews and the free functions write that state, and the interface classes look it up again at
 * each call, so a change shows at once. Commands report failure through the global error code.
 * RegisterViewImplementations must run before objects can use these classes.
 */
#include "platform/hostsim/model/documents/HostViews.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/LayerColorFlags.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/model/documents/PageItemCommands.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/runtime/HostRuntime.h"

namespace hostsim {

namespace {

// None of this is written into a document. The database pointers in the map keys are borrowed and
// serve for lookup; a missing entry has a meaning of its own in each map, such as the first
// spread, the first layer or an answer of 0.
struct ViewsState {
    std::map<IDataBase *, std::pair<UID, UID>> shown; // document -> (spread, page)
    std::map<IDataBase *, UID> activeLayer;
    UIDList frontItems;
    std::map<std::pair<IDataBase *, UID>, int16_t> refused;
    std::vector<UID> shownPages;
    int32_t utilityCalls = 0;
    std::function<void(IDataBase *)> utilityWatcher;
    std::map<std::pair<IDataBase *, UID>, int16_t> spreadLayerFlags;
    std::map<IDataBase *, std::vector<UID>> excludedSpreads;
    std::vector<HostViews::ValueRun> valueRuns;
};

// The state is built at first use, so it does not depend on the order in which static objects are
// set up. Reset assigns to this same object, so a reference to a whole member, such as the one
// ShownPages returns, still names the live member afterwards, now empty.
ViewsState &Views() {
    static ViewsState state;
    return state;
}

// The cast is not checked at run time: boss must be the object itself, as GetBoss returns it, and
// not one of its other interfaces.
IDataBase *DBOfBoss(const IPMUnknown *boss) {
    return static_cast<const HostObject *>(boss)->GetDataBase();
}

// The view of the window's document: the shown spread and page, by default the first of each.
std::pair<UID, UID> ShownOf(IDataBase *document) {
    auto it = Views().shown.find(document);
    // A stored view counts while both its spread and its page exist. If the shown page has been
    // deleted, the answer falls back to the first spread and page, and the stored entry is left as
    // it was.
    if (it != Views().shown.end() && document->IsValidUID(it->second.first) && document->IsValidUID(it->second.second))
        return it->second;
    const auto spreads = HostLayout::GetSpreads(document);
    if (spreads.empty())
        return {kInvalidUID, kInvalidUID};
    // A spread without pages still gives a valid spread beside kInvalidUID for the page, so
    // callers must test the two separately.
    const auto pages = HostLayout::GetPages(document, spreads.front());
    return {spreads.front(), pages.empty() ? kInvalidUID : pages.front()};
}

// Finds the owner by comparing the pointer with each window of each open document. An object that
// is not one of those windows gives nullptr, which the view methods turn into an empty answer.
IDataBase *DocumentOfWindow(const IPMUnknown *window) {
    InterfacePtr<IDocWindowLinkData> data(window, IDocWindowLinkData::kDefaultIID);
    (void)data;
    for (IDataBase *db : HostDocuments::Get().GetDocuments()) {
        for (int32_t i = 0; i < HostDocuments::Get().CountWindows(db); ++i) {
            if (HostDocuments::Get().GetWindow(db, i) == window)
                return db;
        }
    }
    return nullptr;
}

// Keeps no view of its own: each call goes from the window to its document and then to ShownOf.
// The shown page is stored per document, so two windows of one document answer the same.
class ViewData final : public CPMUnknown<ILayoutViewState> {
public:
    using CPMUnknown::CPMUnknown;
    UID GetShownPageUID() const override {
        IDataBase *db = Document();
        return db ? ShownOf(db).second : kInvalidUID;
    }
    // The integer argument has no influence. The caller owns the returned reference and must
    // release it; nullptr means no document or no spread.
    IPMUnknown *QueryShownSpreadObject(int32_t) const override {
        IDataBase *db = Document();
        const UID spread = db ? ShownOf(db).first : kInvalidUID;
        return spread != kInvalidUID ? db->Instantiate(spread, ISpreadPageRoster::kDefaultIID) : nullptr;
    }
    IDataBase *Document() const { return DocumentOfWindow(GetBoss()); }
};

class ViewSpreadUtils final : public CPMUnknown<IViewSpreadRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    IPageItemTree *QueryViewSpread(IPMUnknown *spreadObject) const override {
        return spreadObject ? static_cast<IPageItemTree *>(spreadObject->QueryInterface(IPageItemTree::kDefaultIID))
                            : nullptr;
    }
    UID GetSpreadAt(IDataBase *document, const PMPoint &point) const override {
        for (UID spread : HostLayout::GetSpreads(document)) {
            const PMRect r = HostLayout::GetPasteboardBounds(document, spread);
            // All four edges count as inside. Where two pasteboards touch, for example one ending
            // and the next starting at y = 100, a point at y = 100 belongs to the spread that
            // comes first in the document.
            if (point.X() >= r.Left() && point.X() <= r.Right() && point.Y() >= r.Top() && point.Y() <= r.Bottom())
                return spread;
        }
        return kInvalidUID;
    }
};

class LayerUtils final : public CPMUnknown<ILayerRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    IDocLayerState *QueryActiveLayer(IDocumentState *document) const override {
        IDataBase *db = document ? GetDataBase(document) : nullptr;
        if (!db)
            return nullptr;
        auto it = Views().activeLayer.find(db);
        UID layer = it != Views().activeLayer.end() ? it->second : kInvalidUID;
        // Without a choice, or when the chosen layer has been deleted, the document's first layer
        // stands in. It is not stored as the choice, so the next call looks at the layer list
        // again.
        if (layer == kInvalidUID || !db->IsValidUID(layer)) {
            InterfacePtr<IDocLayerRoster> layers(
                static_cast<IDocLayerRoster *>(db->Instantiate(db->GetRootUID(), IDocLayerRoster::kDefaultIID)));
            // The count is tested first so that an empty layer list gives no layer instead of a
            // query for index 0.
            InterfacePtr<IPMUnknown> first(layers && layers->GetLayerCount() > 0 ? layers->QueryLayer(0) : nullptr);
            layer = first ? GetUID(first.get()) : kInvalidUID;
        }
        return layer != kInvalidUID ? static_cast<IDocLayerState *>(db->Instantiate(layer, IDocLayerState::kDefaultIID))
                                    : nullptr;
    }
    void GetItemLayer(UID &layer, IPageItemTree *item) const override {
        // Set before anything can fail, so the caller never keeps an old value when the item is
        // null or has no spread layer above it.
        layer = kInvalidUID;
        IDataBase *db = item ? GetDataBase(item) : nullptr;
        if (!db)
            return;
        // Climb to the spread layer; a group or frame member sits on its outermost item's layer.
        UID at = GetUID(item);
        // An item in a group on a spread layer takes two steps: item to group, group to spread
        // layer. A spread layer passed in takes none. Running out of parents ends the loop with
        // kInvalidUID.
        while (at != kInvalidUID && db->GetClass(at) != kSpreadLayerClass) {
            InterfacePtr<IPageItemTree> up(
                static_cast<IPageItemTree *>(db->Instantiate(at, IPageItemTree::kDefaultIID)));
            at = up ? up->GetParentUID() : kInvalidUID;
        }
        InterfacePtr<ISpreadLayerLink> spreadLayer(
            at != kInvalidUID ? static_cast<ISpreadLayerLink *>(db->Instantiate(at, ISpreadLayerLink::kDefaultIID))
                              : nullptr);
        if (spreadLayer)
            layer = spreadLayer->GetDocLayerUID();
    }
};

// Holds the two layer properties saved here, the name and the shown flag. ImplAt<LayerName> calls
// further down depend on this class being the one behind IDocLayerState on a document layer.
class LayerName final : public CPMUnknown<IDocLayerState> {
public:
    // A new layer is called "Layer" until NameLayer or a read from the stream replaces it.
    explicit LayerName(IPMUnknown *boss) : CPMUnknown(boss) { fName = PMString("Layer"); }
    PMString GetName() const override { return fName; }
    bool16 IsShown() const override { return fShown ? 1 : 0; }
    // Editable is the exact opposite of locked and takes no account of whether the layer is shown.
    bool16 IsEditable() const override { return IsLayerLocked(GetBoss()) ? 0 : 1; }
    bool16 IsVisible() const override { return IsShown(); }
    // The other flags are kept beside the name (HostLayers).
    bool16 IsLocked() const override { return LayerFlagOf(this, kLayerLocked); }
    bool16 GetThirdFlag() const override { return LayerFlagOf(this, kLayerThirdFlag); }
    bool16 IsEligible() const override { return LayerFlagOf(this, kLayerEligible); }
    int16_t GetFourthFlag() const override { return LayerColorFlags::FourthFlagOf(this); }
    int16_t GetFifthFlag() const override { return LayerColorFlags::FifthFlagOf(this); }
    UID GetLayerColor() const override { return LayerColorFlags::ColorOf(this); }
    void SetName(const PMString &name) override { Set(name); }
    // The same calls read and write, so their order is the stored format: name first, then the
    // shown flag. Swapping them would make existing data unreadable.
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferString(fName);
        s.XferBool(fShown);
    }
    void Set(const PMString &name) {
        // PreDirty comes first, while the old value is still in place. The other setters of saved
        // fields in this code keep the same order.
        PreDirty();
        fName = name;
    }
    void SetShown(bool shown) {
        PreDirty();
        fShown = shown;
    }

private:
    PMString fName;
    bool fShown = true;
};

// The document layer at the same index as the spread layer among its spread's layers.
class SpreadLayerData final : public CPMUnknown<ISpreadLayerLink> {
public:
    using CPMUnknown::CPMUnknown;
    UID GetDocLayerUID() const override {
        IDataBase *db = DBOfBoss(GetBoss());
        const UID self = static_cast<const HostObject *>(GetBoss())->GetUID();
        const auto layers = HostLayout::GetSpreadLayers(db, HostLayout::GetParent(db, self));
        InterfacePtr<IDocLayerRoster> list(
            static_cast<IDocLayerRoster *>(db->Instantiate(db->GetRootUID(), IDocLayerRoster::kDefaultIID)));
        for (size_t i = 0; list && i < layers.size(); ++i) {
            // The pairing is by position alone: the spread layer at index 2 of its spread belongs
            // to the document layer at index 2. Both lists must therefore keep the same order.
            if (layers[i] != self)
                continue;
            InterfacePtr<IPMUnknown> layer(list->QueryLayer(static_cast<int32_t>(i)));
            return layer ? GetUID(layer.get()) : kInvalidUID;
        }
        return kInvalidUID;
    }
    int16_t GetLayerFlag() const override {
        const auto key = std::make_pair(DBOfBoss(GetBoss()), static_cast<const HostObject *>(GetBoss())->GetUID());
        // Looked up with find rather than the index operator, so that asking for a flag adds no
        // entry; a spread layer without one answers 0.
        auto it = Views().spreadLayerFlags.find(key);
        return it != Views().spreadLayerFlags.end() ? it->second : 0;
    }
};

class DocumentUtility final : public CPMUnknown<IDocumentRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    int16_t TestItem(IDataBase *db, UID uid) const override {
        // Items not marked through SetRefused answer 0, the same as an item marked with 0.
        auto it = Views().refused.find({db, uid});
        return it != Views().refused.end() ? it->second : 0;
    }
    void ApplyToDocument(IDocumentState *document) override {
        // The call is counted even when the document is null; the watcher runs only when there is
        // a document to hand it.
        ++Views().utilityCalls;
        if (Views().utilityWatcher && document)
            Views().utilityWatcher(GetDataBase(document));
    }
};

class ShowPageData final : public CPMUnknown<ICmdViewTarget> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(const UIDRef &document, IPMUnknown *viewData) override {
        fDocument = document;
        // Only the fact that a view was given is remembered. The pointer is not kept, so no
        // reference has to be held or released.
        fView = viewData != nullptr;
    }
    UIDRef fDocument;
    bool fView = false;
};

// Brings the page of the geometry (0x1004 slot 5) into the front view; the item list is its spread.
class ShowPageCommand final : public Command {
public:
    explicit ShowPageCommand(IPMUnknown *boss) : Command(boss) {}
    void SetUpTarget() override {
        // Showing a page changes no document.
        SetUndoability(kNotUndoable);
        Command::SetUpTarget();
    }
    // The page must have been set through SetShowPageGeometry beforehand. If the view, the front
    // document or the page is missing, the global error code is set and nothing is recorded.
    void Do() override {
        InterfacePtr<ICmdViewTarget> view(GetBoss(), ICmdViewTarget::kDefaultIID);
        // The cast holds as long as ShowPageData is the implementation behind ICmdViewTarget on
        // this command.
        auto *data = static_cast<ShowPageData *>(view.get());
        IDataBase *front = HostDocuments::Get().GetFront();
        const UID page = fPage;
        if (!data || !data->fView || !front || page == kInvalidUID || !fPageDB) {
            PMString message("the show-page command needs the front view and a page");
            ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
            return;
        }
        // The page is recorded even when it lies in a document other than the front one; in that
        // case the view stays as it is.
        Views().shownPages.push_back(page);
        if (fPageDB == front)
            HostViews::Show(front, page);
    }
    // Written from outside by SetShowPageGeometry. A UID means something only within its database,
    // so the two fields are set and cleared together.
    UID fPage = kInvalidUID;
    IDataBase *fPageDB = nullptr;
};

// The value command only records what it was given: the meaning of its value is the host's.
class ItemValueCommand final : public Command {
public:
    explicit ItemValueCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<IInt32Value> data(GetBoss(), IInt32Value::kDefaultIID);
        HostViews::ValueRun run;
        // A command without value data is still recorded, with the value 0.
        run.value = data ? data->Get() : 0;
        const UIDList &items = GetItemListReference(0);
        for (int32_t i = 0; i < items.Length(); ++i)
            run.items.push_back(items.At(i));
        Views().valueRuns.push_back(run);
    }
};

// Keeps the master spreads in the order they were added, on the document's root object. Deleted
// masters stay in fMasters, and the public index, count and lookup work on the live ones alone.
class MasterList final : public CPMUnknown<IMasterSpreadRoster> {
public:
    using CPMUnknown::CPMUnknown;
    // Positions close up after a deletion: with masters 10, 11 and 12 stored and 11 deleted, index
    // 1 gives 12 and index 2 gives kInvalidUID.
    UID GetNthMasterSpreadUID(int32_t index) const override {
        auto live = Live();
        return index >= 0 && index < static_cast<int32_t>(live.size()) ? live[static_cast<size_t>(index)] : kInvalidUID;
    }
    int32_t GetMasterSpreadCount() const override { return static_cast<int32_t>(Live().size()); }
    // Gives -1 for a UID that is no live master; MasterCommand uses this as its test for a master
    // spread.
    int32_t GetMasterSpreadIndex(UID master) const override {
        auto live = Live();
        auto it = std::find(live.begin(), live.end(), master);
        return it == live.end() ? -1 : static_cast<int32_t>(it - live.begin());
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t n = static_cast<int32_t>(fMasters.size());
        s.XferCount(n, 4);
        // When reading, the list is first brought to the stored count so that the loop below has a
        // slot to fill for each reference. When writing, the same loop passes the existing entries
        // out.
        if (s.IsReading())
            fMasters.assign(static_cast<size_t>(n), kInvalidUID);
        for (UID &u : fMasters)
            s.XferReference(u);
        s.XferReference(fHolder);
    }
    UID Holder() const { return fHolder; }
    void SetHolder(UID holder) {
        PreDirty();
        fHolder = holder;
    }
    void Append(UID master) {
        PreDirty();
        fMasters.push_back(master);
    }
    // Filters at each call, because MasterCommand deletes the objects without touching this list.
    // A UID that becomes valid again is therefore back at its old position.
    std::vector<UID> Live() const {
        std::vector<UID> live;
        for (UID u : fMasters) {
            if (DBOfBoss(GetBoss())->IsValidUID(u))
                live.push_back(u);
        }
        return live;
    }

private:
    std::vector<UID> fMasters;
    UID fHolder = kInvalidUID;
};

class MasterName final : public CPMUnknown<IMasterSpreadName> {
public:
    using CPMUnknown::CPMUnknown;
    PMString GetName() const override { return fName; }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferString(fName); }
    void Set(const PMString &name) {
        PreDirty();
        fName = name;
    }

private:
    PMString fName;
};

// Sits on a page and names the master behind it; kInvalidUID means none.
class AppliedMaster final : public CPMUnknown<IAppliedMasterLink> {
public:
    using CPMUnknown::CPMUnknown;
    UID GetMasterUID() const override { return fMaster; }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferReference(fMaster); }
    void Set(UID master) {
        PreDirty();
        fMaster = master;
    }

private:
    UID fMaster = kInvalidUID;
};

// The list is looked up on the document's root object. The returned pointer is borrowed, so
// callers here do not release it; a null database gives nullptr.
MasterList *MastersOf(IDataBase *db) {
    return db ? ImplAt<MasterList>(db, db->GetRootUID(), IMasterSpreadRoster::kDefaultIID) : nullptr;
}

class MasterUtils final : public CPMUnknown<IMasterSpreadRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    void GetExcludedSpreads(IDocumentState *document, UIDList &spreads) const override;
    void GetUnusedMasters(IDocumentState *document, UIDList &masters) const override {
        IDataBase *db = document ? GetDataBase(document) : nullptr;
        // The output is replaced before the first early return, so entries the caller passed in do
        // not survive a failure.
        masters = UIDList(db);
        MasterList *list = MastersOf(db);
        if (!list)
            return;
        // May hold duplicates and kInvalidUID, which do no harm because only live masters are
        // looked up in it. With masters 10 and 11 and pages carrying 10, 10 and none, the result
        // is 11.
        std::vector<UID> used;
        for (UID spread : HostLayout::GetSpreads(db)) {
            for (UID page : HostLayout::GetPages(db, spread)) {
                if (auto *applied = ImplAt<AppliedMaster>(db, page, IAppliedMasterLink::kDefaultIID))
                    used.push_back(applied->GetMasterUID());
            }
        }
        for (UID master : list->Live()) {
            if (std::find(used.begin(), used.end(), master) == used.end())
                masters.Append(master);
        }
    }
};

void MasterUtils::GetExcludedSpreads(IDocumentState *document, UIDList &spreads) const {
    IDataBase *db = document ? GetDataBase(document) : nullptr;
    // The answer is whatever SetExcludedSpreads stored for this document, in the same order;
    // without an entry the list is empty.
    spreads = UIDList(db);
    auto it = Views().excludedSpreads.find(db);
    if (it == Views().excludedSpreads.end())
        return;
    for (UID spread : it->second)
        spreads.Append(spread);
}

class ApplyMasterData final : public CPMUnknown<IMasterApplyCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    // The integer argument is ignored. The database is kept so that the command can tell whether
    // the master belongs to the same document as its pages.
    void Set(IDataBase *db, UID master, int32_t) override {
        fDB = db;
        fMaster = master;
    }
    IDataBase *fDB = nullptr;
    UID fMaster = kInvalidUID;
};

// 0x1405 deletes the master spreads of its item list; 0x140D applies its data's master to the pages.
class MasterCommand final : public Command {
public:
    explicit MasterCommand(IPMUnknown *boss) : Command(boss) {}
    // One class serves two commands, told apart by the class of the object it sits on:
    // hostid::kClass_1405 deletes, and any other class takes the apply path.
    void Do() override {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        MasterList *list = MastersOf(db);
        if (!list) {
            Fail("master commands work on a document's items");
            return;
        }
        if (GetClass(GetBoss()) == hostid::kClass_1405) {
            // The whole list is checked before the first deletion. With a master followed by an
            // ordinary page, the page fails the test and the master is still there.
            for (int32_t i = 0; i < items.Length(); ++i) {
                if (list->GetMasterSpreadIndex(items.At(i)) < 0) {
                    Fail("not a master spread");
                    return;
                }
            }
            for (int32_t i = 0; i < items.Length(); ++i)
                DeleteTree(db, items.At(i));
            return;
        }
        InterfacePtr<IMasterApplyCmdData> data(GetBoss(), IMasterApplyCmdData::kDefaultIID);
        auto *apply = static_cast<ApplyMasterData *>(data.get());
        // UIDs of different documents can be equal, so the database is compared before the master
        // is looked up. A master deleted since the data was set is turned down too, because the
        // index covers live ones alone.
        if (!apply || apply->fDB != db || list->GetMasterSpreadIndex(apply->fMaster) < 0) {
            Fail("apply takes a master spread of the pages' document");
            return;
        }
        for (int32_t i = 0; i < items.Length(); ++i) {
            // Items that cannot carry a master are passed over without an error.
            if (auto *applied = ImplAt<AppliedMaster>(db, items.At(i), IAppliedMasterLink::kDefaultIID))
                applied->Set(apply->fMaster);
        }
    }

private:
    // Only sets the global error; it does not end the command, so each caller has to return by
    // itself.
    static void Fail(const char *text) {
        PMString message(text);
        ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
    }
    static void DeleteTree(IDataBase *db, UID uid) {
        // Children go before their parent, since the way to them leads through the parent.
        for (UID child : HostLayout::GetChildren(db, uid))
            DeleteTree(db, child);
        db->DeleteUID(uid);
    }
};

// The session stands for the application; its current object is the front layout window.
class SessionApplication final : public CPMUnknown<ISessionAppAccess> {
public:
    using CPMUnknown::CPMUnknown;
    IPMUnknown *QueryApplication() const override {
        // The caller releases what a Query method returns, so the session adds a reference even
        // when it hands out itself.
        GetBoss()->AddRef();
        return GetBoss();
    }
    // The session keeps its own preferences: it is its workspace.
    IPMUnknown *QueryWorkspace() const override {
        GetBoss()->AddRef();
        return GetBoss();
    }
};

class CurrentObject final : public CPMUnknown<ICurrentObjectSource> {
public:
    using CPMUnknown::CPMUnknown;
    IPMUnknown *QueryCurrentObject() const override {
        IDataBase *front = HostDocuments::Get().GetFront();
        IPMUnknown *window = front ? HostDocuments::Get().GetWindow(front, 0) : nullptr;
        // GetWindow lends its pointer, so a reference is added for the caller. Without a front
        // document or a window the answer is nullptr.
        if (window)
            window->AddRef();
        return window;
    }
};

class FrontObjectMark final : public CPMUnknown<IFrontObjectMark> {
public:
    using CPMUnknown::CPMUnknown;
};

} // namespace

// Declared ahead because LayerNameReader calls it before its definition. It has to stand outside
// the unnamed namespace, or the declaration would name a different function.
PMString LayerNameOf(IDataBase *db, UID layer);

namespace {

// The name face of a document layer reads the name its 0x302 keeps.
class LayerNameReader final : public CPMUnknown<ILayerNameSource> {
public:
    using CPMUnknown::CPMUnknown;
    // Reads through at each call and keeps no copy, so a renamed layer shows its new name here at
    // once.
    void GetLayerName(PMString &name) const override { name = LayerNameOf(GetDataBase(this), GetUID(this)); }
};

} // namespace

PMString LayerNameOf(IDataBase *db, UID layer) {
    auto *face = ImplAt<LayerName>(db, layer, IDocLayerState::kDefaultIID);
    return face ? face->GetName() : PMString();
}

// The way back from SpreadLayerData: from a document layer to the layer at the same index in the
// given spread. The flag, if asked for, is set to 0 on every path, and the last argument is
// ignored. The caller owns the result.
IPageItemTree *QuerySpreadLayerOf(IPMUnknown *spread, IPMUnknown *documentLayer, int32_t *flag, int32_t) {
    if (flag)
        *flag = 0;
    IDataBase *db = DBOfBoss(spread);
    // A layer of another document is refused, since its UID could match an unrelated object in
    // this one.
    if (!documentLayer || GetDataBase(documentLayer) != db)
        return nullptr;
    const UID wanted = GetUID(documentLayer);
    InterfacePtr<IDocLayerRoster> list(
        static_cast<IDocLayerRoster *>(db->Instantiate(db->GetRootUID(), IDocLayerRoster::kDefaultIID)));
    const auto layers = HostLayout::GetSpreadLayers(db, static_cast<const HostObject *>(spread)->GetUID());
    // The shorter of the two lists sets the limit, so a document layer without a counterpart in
    // the spread gives nullptr.
    for (int32_t i = 0; list && i < list->GetLayerCount() && i < static_cast<int32_t>(layers.size()); ++i) {
        InterfacePtr<IPMUnknown> layer(list->QueryLayer(i));
        if (layer && GetUID(layer.get()) == wanted)
            return static_cast<IPageItemTree *>(
                db->Instantiate(layers[static_cast<size_t>(i)], IPageItemTree::kDefaultIID));
    }
    return nullptr;
}

void NameLayer(IDataBase *db, UID layer, const PMString &name) {
    // A UID that is not a document layer is ignored without an error.
    if (auto *face = ImplAt<LayerName>(db, layer, IDocLayerState::kDefaultIID))
        face->Set(name);
}

// The page geometry a show-page command is given goes to the command (slot 5 of 0x1004).
void SetShowPageGeometry(IPMUnknown *command, IItemBoundsSpace *geometry) {
    InterfacePtr<ICommand> cmd(command, ICommand::kDefaultIID);
    // The class is tested before the cast, as other commands share the ICommand interface but have
    // no page fields.
    if (!cmd || GetClass(command) != hostid::kClass_53A)
        return;
    auto *show = static_cast<ShowPageCommand *>(cmd.get());
    // A null geometry clears the page, which makes a later Do fail with its error message.
    show->fPage = geometry ? GetUID(geometry) : kInvalidUID;
    show->fPageDB = geometry ? GetDataBase(geometry) : nullptr;
}

ILayoutViewState *QueryFrontViewData() {
    IDataBase *front = HostDocuments::Get().GetFront();
    IPMUnknown *window = front ? HostDocuments::Get().GetWindow(front, 0) : nullptr;
    return window ? static_cast<ILayoutViewState *>(window->QueryInterface(ILayoutViewState::kDefaultIID)) : nullptr;
}

void GetFrontItemList(UIDList &items, IPMUnknown *source) {
    // The source only decides between the marked items and an empty list; which object it is makes
    // no difference.
    items = source ? Views().frontItems : UIDList();
}

bool HostViews::GetShown(IDataBase *document, UID &spread, UID &page) {
    // Without a window both outputs keep the values the caller gave them.
    if (!document || HostDocuments::Get().CountWindows(document) == 0)
        return false;
    std::tie(spread, page) = ShownOf(document);
    return spread != kInvalidUID;
}

bool HostViews::Show(IDataBase *document, UID page) {
    if (!document || document->GetClass(page) != kPageClass)
        return false;
    // The page's parent is taken as the spread. Pages of a master spread have the same class, so
    // they can be shown too, with the master as their spread.
    Views().shown[document] = {HostLayout::GetParent(document, page), page};
    return true;
}

UID HostViews::MasterSpreadsHolder(IDataBase *document) {
    MasterList *list = MastersOf(document);
    return list ? list->Holder() : kInvalidUID;
}

UID HostViews::AddMasterSpread(IDataBase *document, const std::u16string &name, int32_t pages) {
    MasterList *list = MastersOf(document);
    // Checked before any object is made, so a refused call leaves the document unchanged.
    if (!list || pages < 1)
        return kInvalidUID;
    // The holder is made once, with the first master, and stays the same for later ones.
    if (list->Holder() == kInvalidUID)
        list->SetHolder(document->NewUID(hostid::kClass_1401));
    // A master is an object of the ordinary spread class; its entry in the master list is what
    // marks it as a master.
    const UID master = document->NewUID(kSpreadClass);
    if (master == kInvalidUID)
        return kInvalidUID;
    list->Append(master);
    if (auto *named = ImplAt<MasterName>(document, master, IMasterSpreadName::kDefaultIID))
        named->Set(PMString(name));
    Hierarchy *h = ImplAt<Hierarchy>(document, master, IPageItemTree::kDefaultIID);
    // Both sides of the link are set: the parent is needed for climbing from an item, the child
    // list for walking down, as DeleteTree does.
    auto attach = [&](UID child) {
        if (auto *ch = ImplAt<Hierarchy>(document, child, IPageItemTree::kDefaultIID))
            ch->SetParent(master);
        h->InsertChild(child, -1);
    };
    InterfacePtr<IDocLayerRoster> layers(
        static_cast<IDocLayerRoster *>(document->Instantiate(document->GetRootUID(), IDocLayerRoster::kDefaultIID)));
    // One spread layer for each document layer, made before the pages, so that the pairing by
    // index finds a partner for each.
    for (int32_t i = 0; layers && i < layers->GetLayerCount(); ++i)
        attach(document->NewUID(kSpreadLayerClass));
    const PMPoint size = HostLayout::GetPageSize(document);
    for (int32_t i = 0; i < pages; ++i) {
        const UID page = document->NewUID(kPageClass);
        attach(page);
        // Each page has its own bounds starting at 0, 0 and is moved into place by its matrix.
        // With a page width of 600, three pages start at x = 0, 600 and 1200.
        if (auto *g = ImplAt<Geometry>(document, page, IItemBoundsSpace::kDefaultIID))
            g->Set(PMRect(0, 0, size.X(), size.Y()), PMMatrix::Translation(i * size.X(), 0));
    }
    return master;
}

UID HostViews::MasterToApply(IPMUnknown *command, IDataBase *document) {
    InterfacePtr<IMasterApplyCmdData> data(command, IMasterApplyCmdData::kDefaultIID);
    const auto *apply = static_cast<const ApplyMasterData *>(data.get());
    return apply && document && apply->fDB == document ? apply->fMaster : kInvalidUID;
}

bool HostViews::SetPageMaster(IDataBase *document, UID page, UID master) {
    auto *applied = document ? ImplAt<AppliedMaster>(document, page, IAppliedMasterLink::kDefaultIID) : nullptr;
    // The master is stored without a look at the master list, so kInvalidUID can be passed to take
    // a page's master away.
    if (applied)
        applied->Set(master);
    return applied != nullptr;
}

void HostViews::SetSpreadLayerFlag(IDataBase *db, UID spreadLayer, int16_t flag) {
    Views().spreadLayerFlags[{db, spreadLayer}] = flag;
}

bool HostViews::SetLayerShown(IDataBase *db, UID layer, bool shown) {
    // The shown flag lives in the layer object and is saved with it, so Reset does not bring it
    // back, unlike the spread layer flag above.
    auto *face = ImplAt<LayerName>(db, layer, IDocLayerState::kDefaultIID);
    if (face)
        face->SetShown(shown);
    return face != nullptr;
}

void HostViews::SetActiveLayer(IDataBase *document, UID layer) {
    // Any UID is accepted here; QueryActiveLayer checks it on use. Passing kInvalidUID goes back
    // to the first layer.
    Views().activeLayer[document] = layer;
}

void HostViews::SetFrontItems(const UIDList &items) {
    Views().frontItems = items;
}

void HostViews::SetRefused(IDataBase *db, UID uid, int16_t answer) {
    Views().refused[{db, uid}] = answer;
}

std::vector<UID> &HostViews::ShownPages() {
    return Views().shownPages;
}

int32_t &HostViews::DocumentUtilityCalls() {
    return Views().utilityCalls;
}

std::function<void(IDataBase *)> &HostViews::DocumentUtilityWatcher() {
    return Views().utilityWatcher;
}

void HostViews::SetExcludedSpreads(IDataBase *document, const std::vector<UID> &spreads) {
    Views().excludedSpreads[document] = spreads;
}

std::vector<HostViews::ValueRun> &HostViews::ValueRuns() {
    return Views().valueRuns;
}

void HostViews::Reset() {
    // Replacing the whole struct means that a field added to ViewsState is reset without further
    // code, provided its default is the starting value. Data kept in the document objects is
    // untouched.
    Views() = ViewsState();
}

// Ties each implementation ID to a class and the interface it answers for. The casts from an
// interface to its class above rely on these pairs: another class under kImpl_7F0740, for
// instance, would break the cast to ShowPageData.
void RegisterViewImplementations(ImplementationTable &table) {
    HostRuntime::ResetAtEveryStart(&HostViews::Reset);
    table.Add(MakeFactoryRecord<ViewData, ILayoutViewState>(hostid::kImpl_7F073A, "ViewData"), 0);
    table.Add(MakeFactoryRecord<ViewSpreadUtils, IViewSpreadRoutines>(hostid::kImpl_7F073B, "ViewSpreadUtils"), 0);
    table.Add(MakeFactoryRecord<LayerUtils, ILayerRoutines>(hostid::kImpl_7F073C, "LayerUtils"), 0);
    table.Add(MakeFactoryRecord<LayerName, IDocLayerState>(hostid::kImpl_7F073D, "LayerName"), 0);
    table.Add(MakeFactoryRecord<LayerNameReader, ILayerNameSource>(hostid::kImpl_7F0E40, "LayerNameReader"), 0);
    table.Add(MakeFactoryRecord<DocumentUtility, IDocumentRoutines>(hostid::kImpl_7F073E, "DocumentUtility"), 0);
    table.Add(MakeFactoryRecord<ShowPageCommand, ICommand>(hostid::kImpl_7F073F, "ShowPageCommand"), 0);
    table.Add(MakeFactoryRecord<ItemValueCommand, ICommand>(hostid::kImpl_7F0E41, "ItemValueCommand"), 0);
    table.Add(MakeFactoryRecord<ShowPageData, ICmdViewTarget>(hostid::kImpl_7F0740, "ShowPageData"), 0);
    table.Add(MakeFactoryRecord<SpreadLayerData, ISpreadLayerLink>(hostid::kImpl_7F0741, "SpreadLayerData"), 0);
    table.Add(MakeFactoryRecord<SessionApplication, ISessionAppAccess>(hostid::kImpl_7F0748, "SessionApplication"), 0);
    table.Add(MakeFactoryRecord<CurrentObject, ICurrentObjectSource>(hostid::kImpl_7F0749, "CurrentObject"), 0);
    table.Add(MakeFactoryRecord<FrontObjectMark, IFrontObjectMark>(hostid::kImpl_7F074A, "FrontObjectMark"), 0);
    table.Add(MakeFactoryRecord<MasterList, IMasterSpreadRoster>(hostid::kImpl_7F0742, "MasterList"), 0);
    table.Add(MakeFactoryRecord<MasterName, IMasterSpreadName>(hostid::kImpl_7F0743, "MasterName"), 0);
    table.Add(MakeFactoryRecord<AppliedMaster, IAppliedMasterLink>(hostid::kImpl_7F0744, "AppliedMaster"), 0);
    table.Add(MakeFactoryRecord<MasterUtils, IMasterSpreadRoutines>(hostid::kImpl_7F0745, "MasterUtils"), 0);
    table.Add(MakeFactoryRecord<MasterCommand, ICommand>(hostid::kImpl_7F0746, "MasterCommand"), 0);
    table.Add(MakeFactoryRecord<ApplyMasterData, IMasterApplyCmdData>(hostid::kImpl_7F0747, "ApplyMasterData"), 0);
}

} // namespace hostsim
