/*
 * Keeps the view state of the headless host, such as the shown page and active layer of each
 * document, and serves it through view, layer and utility interfaces. The state is one
 * process-wide ViewsState: the HostViews functions write it and the interface objects read it when
 * asked. Windows are matched to documents through HostDocuments. A show-page command takes its
 * page from SetShowPageGeometry and its view from ShowPageData, so both must be filled before Do
 * runs. Registering the implementations clears the state.
 */
#include "platform/hostsim/model/HostViews.h"

#include <map>
#include <utility>

#include "platform/hostsim/model/HostDocuments.h"
#include "platform/hostsim/model/HostLayout.h"
#include "platform/hostsim/model/LayoutData.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace hostsim {

namespace {

// Maps are keyed by the database pointer, so UIDs that are equal in two documents do not collide.
// Missing entries are normal, and the readers supply the defaults.
struct ViewsState {
    std::map<IDataBase *, std::pair<UID, UID>> shown; // document -> (spread, page)
    std::map<IDataBase *, UID> activeLayer;
    UIDList frontItems;
    std::map<std::pair<IDataBase *, UID>, int16_t> refused;
    std::vector<UID> shownPages;
    int32_t utilityCalls = 0;
};

// A function-local static is built on first use, so it does not depend on the order in which other
// static objects are initialised.
ViewsState &Views() {
    static ViewsState state;
    return state;
}

IDataBase *DBOfBoss(const IPMUnknown *boss) {
    return static_cast<const HostObject *>(boss)->GetDataBase();
}

// The view of the window's document: the shown spread and page, by default the first of each.
std::pair<UID, UID> ShownOf(IDataBase *document) {
    // A recorded pair counts while both its UIDs are still valid. If the shown page has been
    // deleted, the answer falls back to the first spread and its first page; the stale record is
    // left in place.
    auto it = Views().shown.find(document);
    if (it != Views().shown.end() && document->IsValidUID(it->second.first) && document->IsValidUID(it->second.second))
        return it->second;
    const auto spreads = HostLayout::GetSpreads(document);
    if (spreads.empty())
        return {kInvalidUID, kInvalidUID};
    // A spread without pages still counts as shown, with kInvalidUID for its page, so callers must
    // test the two separately.
    const auto pages = HostLayout::GetPages(document, spreads.front());
    return {spreads.front(), pages.empty() ? kInvalidUID : pages.front()};
}

// The match is by pointer identity against every window of every document. A window that belongs
// to none of them gives null, which callers have to handle.
IDataBase *DocumentOfWindow(const IPMUnknown *window) {
    InterfacePtr<IHost16437> data(window, IHost16437::kDefaultIID);
    (void)data;
    for (IDataBase *db : HostDocuments::Get().GetDocuments()) {
        for (int32_t i = 0; i < HostDocuments::Get().CountWindows(db); ++i) {
            if (HostDocuments::Get().GetWindow(db, i) == window)
                return db;
        }
    }
    return nullptr;
}

// Holds no view state of its own: each question looks up the document of the window this object
// sits on, so a later HostViews::Show is seen at once.
class ViewData final : public CPMUnknown<IHost7F073A> {
public:
    using CPMUnknown::CPMUnknown;
    UID GetShownPageUID() const override {
        IDataBase *db = Document();
        return db ? ShownOf(db).second : kInvalidUID;
    }
    // The spread is the one of ShownOf whatever the argument is. Null comes back when the window
    // has no document or the document has no spread.
    IPMUnknown *QueryShownSpreadObject(int32_t) const override {
        IDataBase *db = Document();
        const UID spread = db ? ShownOf(db).first : kInvalidUID;
        return spread != kInvalidUID ? db->Instantiate(spread, IHost502::kDefaultIID) : nullptr;
    }
    IDataBase *Document() const { return DocumentOfWindow(GetBoss()); }
};

class ViewSpreadUtils final : public CPMUnknown<IUtils2C3B> {
public:
    using CPMUnknown::CPMUnknown;
    IHost2C04 *QueryViewSpread(IPMUnknown *spreadObject) const override {
        return spreadObject ? static_cast<IHost2C04 *>(spreadObject->QueryInterface(IHost2C04::kDefaultIID)) : nullptr;
    }
};

class LayerUtils final : public CPMUnknown<IUtils30C> {
public:
    using CPMUnknown::CPMUnknown;
    // The layer set by SetActiveLayer is used if it still exists, otherwise the first layer of the
    // document. The fallback is not stored, so it is worked out again on each call and follows
    // changes in the layer list.
    IHost302 *QueryActiveLayer(IHostE02 *document) const override {
        IDataBase *db = document ? GetDataBase(document) : nullptr;
        if (!db)
            return nullptr;
        auto it = Views().activeLayer.find(db);
        UID layer = it != Views().activeLayer.end() ? it->second : kInvalidUID;
        // SetActiveLayer does not check its layer, so validity is tested here, where the layer is
        // used.
        if (layer == kInvalidUID || !db->IsValidUID(layer)) {
            InterfacePtr<IHost301> layers(
                static_cast<IHost301 *>(db->Instantiate(db->GetRootUID(), IHost301::kDefaultIID)));
            // The count is tested first, so layer 0 is not asked for in an empty list.
            InterfacePtr<IPMUnknown> first(layers && layers->GetLayerCount() > 0 ? layers->QueryLayer(0) : nullptr);
            layer = first ? GetUID(first.get()) : kInvalidUID;
        }
        return layer != kInvalidUID ? static_cast<IHost302 *>(db->Instantiate(layer, IHost302::kDefaultIID)) : nullptr;
    }
};

class LayerName final : public CPMUnknown<IHost302> {
public:
    // The starting name is assigned directly and not through Set, so creating a layer does not
    // call PreDirty.
    explicit LayerName(IPMUnknown *boss) : CPMUnknown(boss) { fName = PMString("Layer"); }
    PMString GetName() const override { return fName; }
    // One routine serves both directions: the stream either writes fName or fills it.
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferString(fName); }
    // PreDirty comes before the assignment, the order the other setters of stored values here
    // keep.
    void Set(const PMString &name) {
        PreDirty();
        fName = name;
    }

private:
    PMString fName;
};

class DocumentUtility final : public CPMUnknown<IUtils832> {
public:
    using CPMUnknown::CPMUnknown;
    // 0 stands for an item without a recorded answer; SetRefused records the others.
    int16_t TestItem(IDataBase *db, UID uid) const override {
        auto it = Views().refused.find({db, uid});
        return it != Views().refused.end() ? it->second : 0;
    }
    // Leaves the document alone and counts the call, which DocumentUtilityCalls gives back.
    void ApplyToDocument(IHostE02 *) override { ++Views().utilityCalls; }
};

class ShowPageData final : public CPMUnknown<IHost1005> {
public:
    using CPMUnknown::CPMUnknown;
    // Whether a view was given is remembered, not the pointer, so nothing has to be kept alive
    // until Do.
    void Set(const UIDRef &document, IPMUnknown *viewData) override {
        fDocument = document;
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
    void Do() override {
        InterfacePtr<IHost1005> view(GetBoss(), IHost1005::kDefaultIID);
        auto *data = static_cast<ShowPageData *>(view.get());
        IDataBase *front = HostDocuments::Get().GetFront();
        const UID page = fPage;
        // A missing view, front document or page sets the global error and leaves the state as it
        // was. fPageDB is null when no geometry was given.
        if (!data || !data->fView || !front || page == kInvalidUID || !fPageDB) {
            PMString message("the show-page command needs the front view and a page");
            ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
            return;
        }
        // The request is logged even if the page belongs to another document than the front one,
        // but the shown page changes just for the front document. Asking for page 7 of a document
        // behind adds 7 to ShownPages and moves no view.
        Views().shownPages.push_back(page);
        if (fPageDB == front)
            HostViews::Show(front, page);
    }
    UID fPage = kInvalidUID;
    IDataBase *fPageDB = nullptr;
};

} // namespace

// An object without a LayerName behind this interface is passed over silently.
void NameLayer(IDataBase *db, UID layer, const PMString &name) {
    if (auto *face = ImplAt<LayerName>(db, layer, IHost302::kDefaultIID))
        face->Set(name);
}

// The page geometry a show-page command is given goes to the command (slot 5 of 0x1004).
void SetShowPageGeometry(IPMUnknown *command, IHost16C8 *geometry) {
    // The class test guards the static_cast below, which does no check itself. A null or foreign
    // command is ignored without an error.
    InterfacePtr<ICommand> cmd(command, ICommand::kDefaultIID);
    if (!cmd || GetClass(command) != hostid::kClass_53A)
        return;
    auto *show = static_cast<ShowPageCommand *>(cmd.get());
    // A null geometry clears both fields, so a command that is used again cannot keep an earlier
    // page; Do then reports the failure.
    show->fPage = geometry ? GetUID(geometry) : kInvalidUID;
    show->fPageDB = geometry ? GetDataBase(geometry) : nullptr;
}

// Window 0 stands for the front view, however many windows the document has.
IHost7F073A *QueryFrontViewData() {
    IDataBase *front = HostDocuments::Get().GetFront();
    IPMUnknown *window = front ? HostDocuments::Get().GetWindow(front, 0) : nullptr;
    return window ? static_cast<IHost7F073A *>(window->QueryInterface(IHost7F073A::kDefaultIID)) : nullptr;
}

// A null source empties the list given, so no old contents are left in it.
void GetFrontItemList(UIDList &items, IPMUnknown *source) {
    items = source ? Views().frontItems : UIDList();
}

// Without a document or a window the two outputs are left untouched. Past that test they are
// written even when the result is false, as for a document without spreads.
bool HostViews::GetShown(IDataBase *document, UID &spread, UID &page) {
    if (!document || HostDocuments::Get().CountWindows(document) == 0)
        return false;
    std::tie(spread, page) = ShownOf(document);
    return spread != kInvalidUID;
}

// A UID of another class is refused, so the record holds a page together with the parent that
// HostLayout gives for it. The document needs no window here, though GetShown asks for one.
bool HostViews::Show(IDataBase *document, UID page) {
    if (!document || document->GetClass(page) != kPageClass)
        return false;
    Views().shown[document] = {HostLayout::GetParent(document, page), page};
    return true;
}

void HostViews::SetActiveLayer(IDataBase *document, UID layer) {
    Views().activeLayer[document] = layer;
}

void HostViews::SetFrontItems(const UIDList &items) {
    Views().frontItems = items;
}

void HostViews::SetRefused(IDataBase *db, UID uid, int16_t answer) {
    Views().refused[{db, uid}] = answer;
}

// The reference is to the live list, so a caller can clear it. It stays bound after Reset, which
// assigns into the same static object.
std::vector<UID> &HostViews::ShownPages() {
    return Views().shownPages;
}

int32_t &HostViews::DocumentUtilityCalls() {
    return Views().utilityCalls;
}

// Assigning a fresh ViewsState resets the members in one step, so a member added later is covered
// too.
void HostViews::Reset() {
    Views() = ViewsState();
}

// Registration starts from empty view state, because the static outlives any one table.
void RegisterViewImplementations(ImplementationTable &table) {
    HostViews::Reset();
    table.Add(MakeFactoryRecord<ViewData, IHost7F073A>(hostid::kImpl_7F073A, "ViewData"), 0);
    table.Add(MakeFactoryRecord<ViewSpreadUtils, IUtils2C3B>(hostid::kImpl_7F073B, "ViewSpreadUtils"), 0);
    table.Add(MakeFactoryRecord<LayerUtils, IUtils30C>(hostid::kImpl_7F073C, "LayerUtils"), 0);
    table.Add(MakeFactoryRecord<LayerName, IHost302>(hostid::kImpl_7F073D, "LayerName"), 0);
    table.Add(MakeFactoryRecord<DocumentUtility, IUtils832>(hostid::kImpl_7F073E, "DocumentUtility"), 0);
    table.Add(MakeFactoryRecord<ShowPageCommand, ICommand>(hostid::kImpl_7F073F, "ShowPageCommand"), 0);
    table.Add(MakeFactoryRecord<ShowPageData, IHost1005>(hostid::kImpl_7F0740, "ShowPageData"), 0);
}

} // namespace hostsim
