/*
 * Keeps the open documents of the host, with the order in which they came to the front, their file
 * paths and their layout windows. A document enters through New or Adopt and leaves through
 * Detach, which Close uses silently and CloseWithSignals wraps in a hook and signals. Only
 * fDocuments owns the databases; the front order, the paths and the windows refer to them by plain
 * pointer. The first call of Get also registers the model's implementations with the runtime, and
 * the instance ends when the runtime stops. The interface classes here answer from the database,
 * the front view or this shared instance.
 */
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/documents/DeleteObjects.h"
#include "platform/hostsim/model/documents/HostFrontView.h"

#include <algorithm>

#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/common/HostSignals.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/model/documents/FrameValues.h"
#include "platform/hostsim/model/documents/ItemShowLock.h"
#include "platform/hostsim/model/documents/DocumentMarginPrefs.h"
#include "platform/hostsim/model/documents/LayerColorFlags.h"
#include "platform/hostsim/model/documents/LayoutWindowTitle.h"
#include "platform/hostsim/model/documents/DocumentIdentity.h"
#include "platform/hostsim/model/documents/HostMovePages.h"
#include "platform/hostsim/model/documents/OpenBracket.h"
#include "platform/hostsim/model/text/TextAttributes.h"
#include "platform/hostsim/model/text/TextHitTest.h"
#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/sys/Utf8.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace hostsim {

// These functions are declared by hand, so a signature changed at its definition shows up only
// when linking.
void RegisterLayoutCommand(ImplementationTable &table);
void RegisterSignalImplementations(ImplementationTable &table);
void RegisterParagraphStyleImplementations(ImplementationTable &table);
void RegisterObjectStyleImplementations(ImplementationTable &table);
void RegisterTextImplementations(ImplementationTable &table);
void RegisterFootnoteOptionImplementations(ImplementationTable &table);
void RegisterPageMarginImplementations(ImplementationTable &table);
void RegisterTextDrawingImplementations(ImplementationTable &table);
void RegisterTableImplementations(ImplementationTable &table);
void RegisterTextOverrideImplementations(ImplementationTable &table);
void RegisterViewImplementations(ImplementationTable &table);
void RegisterPageItemImplementations(ImplementationTable &table);
void RegisterToolItemImplementations(ImplementationTable &table);
void RegisterImageImplementations(ImplementationTable &table);
void RegisterTextOptionImplementations(ImplementationTable &table);
void RegisterPathTextImplementations(ImplementationTable &table);
void RegisterTransformImplementations(ImplementationTable &table);
void RegisterLayerImplementations(ImplementationTable &table);
void RegisterOutputImplementations(ImplementationTable &table);
void RegisterFontImplementations(ImplementationTable &table);
void RegisterLanguageImplementations(ImplementationTable &table);
void RegisterSectionImplementations(ImplementationTable &table);
void RegisterGuideFactImplementations(ImplementationTable &table);
void RegisterSetupImplementations(ImplementationTable &table);
void RegisterTextStyleStrandImplementations(ImplementationTable &table);
void RegisterOwnedItemImplementations(ImplementationTable &table);
void RegisterFootnoteMarkerImplementations(ImplementationTable &table);
void RegisterUnitImplementations(ImplementationTable &table);
void RegisterQuitImplementations(ImplementationTable &table);
ILayoutViewState *QueryFrontViewData();
void GetFrontItemList(UIDList &items, IPMUnknown *source);

namespace {

// Holds the single instance in a resettable pointer, so that the stop hook set in Get can destroy
// it before the process ends.
std::unique_ptr<HostDocuments> &DocumentsInstance() {
    static std::unique_ptr<HostDocuments> instance;
    return instance;
}

// The casts are unchecked and the result may be null, which the callers in DocumentData test for.
HostDataBase *DataBaseOf(IPMUnknown *boss) {
    // Every database of the host is a HostDataBase, every object a HostObject.
    return static_cast<HostDataBase *>(static_cast<HostObject *>(boss)->GetDataBase());
}

// Name, modified state and reference come from the database at each call. The public fields are
// plain state which HostDocuments writes through ImplOf; writing them does not mark the document
// as modified.
class DocumentData final : public CPMUnknown<IDocumentState> {
public:
    using CPMUnknown::CPMUnknown;
    PMString GetName() const override {
        HostDataBase *db = DataBaseOf(GetBoss());
        // The database keeps its name in UTF-8.
        return db ? PMString(psys::Utf8ToUtf16(db->GetName())) : PMString();
    }
    int32_t GetDocState() const override { return fState; }
    bool16 IsModified() const override {
        HostDataBase *db = DataBaseOf(GetBoss());
        return db && db->IsModified() ? 1 : 0;
    }
    void SetModified(bool16 modified) override {
        if (HostDataBase *db = DataBaseOf(GetBoss()))
            db->SetModified(modified != 0);
    }
    bool16 IsRecovered() const override { return fRecovered ? 1 : 0; }
    bool16 NeedsSaveAs() const override { return fSaveAsNeeded ? 1 : 0; }
    // Set by the open of a file another release wrote (io/DocumentLife.cpp) or by a test; a save clears it.
    bool16 IsConverted() const override { return fConverted ? 1 : 0; }
    UIDRef GetDocumentRef() const override {
        HostDataBase *db = DataBaseOf(GetBoss());
        return db ? UIDRef(db, db->GetRootUID()) : UIDRef();
    }
    bool fRecovered = false;
    bool fSaveAsNeeded = false;
    bool fConverted = false;
    int32_t fState = 0;
};

// A switch that also counts how often updates went from on to off, for CountUpdatesOff.
class DocumentUpdates final : public CPMUnknown<IDocUpdateBracket> {
public:
    using CPMUnknown::CPMUnknown;
    void SetUpdatesOn(bool16 on) override {
        // Only a real change counts: the calls off, off, on, off leave fTurnedOff at 2.
        if (fOn && !on)
            ++fTurnedOff;
        fOn = on != 0;
    }
    IPMUnknown *QueryBracketObject() const override { return nullptr; }
    bool fOn = true;
    int32_t fTurnedOff = 0;
};

// Answers layout questions from the front document and front view. Its Query methods that return a
// view or view data go to the front view's functions, while the conversions are plain offsets
// without any scaling.
class LayoutUtils final : public CPMUnknown<ILayoutViewRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    IDataBase *GetFrontDocument() override { return HostDocuments::Get().GetFront(); }
    IPMUnknown *QueryFrontItemSource() const override { return QueryFrontViewData(); }
    // The namespace qualifier is needed: without it the name would find this method itself and
    // recurse without end.
    ILayoutViewState *QueryFrontViewData() const override { return hostsim::QueryFrontViewData(); }
    void GetItemList(UIDList &items, IPMUnknown *source) const override { GetFrontItemList(items, source); }
    // Subtracts the top left corner of the view's box: with the box at (100, 50), the window point
    // (120, 80) becomes (20, 30). A null view is treated as a default PMRect.
    PMPoint ConvertWindowToView(IControlView *view, const SysPoint &point) const override {
        const PMRect box = view ? view->GetBBox() : PMRect();
        return PMPoint(point.h - box.Left(), point.v - box.Top());
    }
    // The InterfacePtr gives its reference back on return, so the caller gets a borrowed pointer
    // and must not release it.
    IPMUnknown *GetViewLayoutData(IControlView *view) const override {
        InterfacePtr<IDragParentInfo> data(view, IDragParentInfo::kDefaultIID);
        return data.get();
    }
    // Goes from the view to its current spread and from there to the spread's page list. The
    // result is borrowed, as in GetViewLayoutData.
    IPMUnknown *GetViewSpreadPages(IControlView *view) const override {
        InterfacePtr<IDragParentInfo> data(view, IDragParentInfo::kDefaultIID);
        const UIDRef spread = data ? data->GetCurrentSpread() : UIDRef();
        IDataBase *db = spread.GetDataBase();
        // The spread may be unset or its UID no longer valid in the database, so both are checked
        // before it is instantiated.
        if (!db || !db->IsValidUID(spread.GetUID()))
            return nullptr;
        InterfacePtr<ISpreadPageRoster> pages(
            static_cast<ISpreadPageRoster *>(db->Instantiate(spread.GetUID(), ISpreadPageRoster::kDefaultIID)));
        return pages.get();
    }
    // A point off the spread's pages goes to their nearest edge.
    IControlView *QueryFrontLayoutView() const override {
        // GetView lends the pointer; the AddRef gives the caller a reference of its own, which it
        // has to release.
        IControlView *view = HostFrontView::GetView();
        if (view)
            view->AddRef();
        return view;
    }
    // Ignores the view and uses the front view's origin: with the origin at (100, 50), the screen
    // point (300, 200) becomes (200, 150).
    PMPoint ConvertScreenToPasteboard(IControlView *, const PMPoint &screen) const override {
        const PMPoint origin = HostFrontView::GetOrigin();
        return PMPoint(screen.X() - origin.X(), screen.Y() - origin.Y());
    }
    // Limits each axis on its own: with page bounds from (0, 0) to (600, 800), the point (650,
    // -20) becomes (600, 0). Without a page list the point comes back unchanged.
    PMPoint ConstrainPoint(const PMPoint &point, IPMUnknown *, IPMUnknown *spreadPages, uint32_t) const override {
        InterfacePtr<ISpreadPageRoster> pages(spreadPages, ISpreadPageRoster::kDefaultIID);
        if (!pages)
            return point;
        PMRect bounds;
        pages->GetPagesBounds(bounds, 0);
        // std::clamp requires the lower bound not to exceed the upper one, so the page bounds must
        // be in order here.
        return PMPoint(std::clamp(point.X(), bounds.Left(), bounds.Right()),
                       std::clamp(point.Y(), bounds.Top(), bounds.Bottom()));
    }
};

// Reaches the concrete class behind an interface of the document's root object. The cast is
// unchecked: Impl must be the class registered for iid. The reference is released on return, so
// use the pointer at once and do not store it. A null database or a missing interface gives null.
template <class Impl> Impl *ImplOf(IDataBase *db, PMIID iid) {
    if (!db)
        return nullptr;
    InterfacePtr<IPMUnknown> face(db->Instantiate(db->GetRootUID(), iid));
    return static_cast<Impl *>(face.get());
}

// Runs as one layer of the runtime and fills the table it is handed. A new group of model
// implementations has to be called from here to become part of that layer.
void RegisterModelImplementations(ImplementationTable &table) {
    RegisterLayoutImplementations(table);
    RegisterLayoutCommand(table);
    RegisterSignalImplementations(table);
    RegisterParagraphStyleImplementations(table);
    RegisterObjectStyleImplementations(table);
    RegisterTextImplementations(table);
    RegisterFootnoteOptionImplementations(table);
    RegisterPageMarginImplementations(table);
    RegisterTextOptionImplementations(table);
    RegisterPathTextImplementations(table);
    RegisterTextDrawingImplementations(table);
    RegisterTableImplementations(table);
    RegisterTextOverrideImplementations(table);
    RegisterTextAttributeImplementations(table);
    RegisterViewImplementations(table);
    RegisterPageItemImplementations(table);
    RegisterToolItemImplementations(table);
    RegisterImageImplementations(table);
    RegisterTransformImplementations(table);
    RegisterLayerImplementations(table);
    RegisterOutputImplementations(table);
    RegisterFontImplementations(table);
    RegisterLanguageImplementations(table);
    RegisterSectionImplementations(table);
    RegisterGuideFactImplementations(table);
    RegisterSetupImplementations(table);
    RegisterTextStyleStrandImplementations(table);
    RegisterOwnedItemImplementations(table);
    RegisterFootnoteMarkerImplementations(table);
    RegisterUnitImplementations(table);
    RegisterDeleteObjectImplementations(table);
    OpenBracket::Register(table);
    FrameValues::Register(table);
    ItemShowLock::Register(table);
    RegisterFrameValueCommand(table);
    DocumentMarginPrefs::Register(table);
    LayerColorFlags::Register(table);
    LayoutWindowTitle::Register(table);
    DocumentIdentity::Register(table);
    HostMovePages::Register(table);
    RegisterQuitImplementations(table);
    // The classes registered here are the ones ImplOf casts to; another implementation behind the
    // document state or update interface would break the setters and counters below.
    table.Add(MakeFactoryRecord<DocumentData, IDocumentState>(hostid::kImpl_7F0106, "DocumentData"), 0);
    table.Add(MakeFactoryRecord<DocumentUpdates, IDocUpdateBracket>(hostid::kImpl_7F0107, "DocumentUpdates"), 0);
    table.Add(MakeFactoryRecord<LayoutUtils, ILayoutViewRoutines>(hostid::kImpl_7F0108, "LayoutUtils"), 0);
}

} // namespace

// Only hands functions to the runtime. Get calls it before it creates the instance, so the layers
// are added before any document is made through HostDocuments.
void UseHostModel() {
    HostRuntime::AddLayer(&RegisterModelImplementations);
    HostRuntime::AddLayer(&RegisterTextHitImplementations);
    HostRuntime::AddClassLayer(&AddTextAttributeClasses);
}

// The first call adds the layers, creates the instance and leaves a stop hook with the runtime.
// Once that hook has reset the instance, another call goes through all three steps again.
HostDocuments &HostDocuments::Get() {
    auto &instance = DocumentsInstance();
    if (!instance) {
        UseHostModel();
        instance.reset(new HostDocuments());
        HostRuntime::Get().OnStop([] { DocumentsInstance().reset(); });
    }
    return *instance;
}

// Windows go first, then the utilities, then the databases. Windows closed earlier were only put
// aside in fClosedWindows, so they are destroyed here together with those still open.
HostDocuments::~HostDocuments() {
    // At shut-down: the other parts of the host may be gone already, so only the databases close.
    for (const Window &w : fWindows)
        fClosedWindows.push_back(w.object);
    for (HostObject *window : fClosedWindows) {
        // A remaining reference is reported as a fault, but the window is destroyed all the same,
        // so its holder must not use it afterwards.
        if (window->GetRefCount() > 0)
            ReportFault("a layout window is still referenced at shut-down");
        window->Destroy();
    }
    if (fUtilities) {
        if (fUtilities->GetRefCount() > 0)
            ReportFault("the host's utilities are still referenced at shut-down");
        fUtilities->Destroy();
    }
    while (!fDocuments.empty())
        fDocuments.pop_back();
}

// Makes a database with a root of the document class and puts it at the front. No front signal is
// sent, unlike in SetFront.
IDataBase *HostDocuments::New(const std::string &name) {
    auto db = std::make_unique<HostDataBase>(name, kDocumentClass);
    // A root of another class means the creation failed; the database is dropped before any list
    // knows of it.
    if (db->GetClass(db->GetRootUID()) != kDocumentClass)
        return nullptr; // the database reported the fault
    IDataBase *document = db.get();
    fDocuments.push_back(std::move(db));
    fFronted.push_back(document);
    return document;
}

// Takes over a database made elsewhere and puts it at the front, again without a signal. The
// pointer must not be null, since it is listed unchecked.
IDataBase *HostDocuments::Adopt(std::unique_ptr<HostDataBase> db) {
    IDataBase *document = db.get();
    fDocuments.push_back(std::move(db));
    fFronted.push_back(document);
    return document;
}

// Exchanges the content while the HostDataBase object stays where it is, so pointers to the
// document in the front order, the paths and the windows keep their meaning.
bool HostDocuments::Replace(IDataBase *document, std::unique_ptr<HostDataBase> db) {
    HostDataBase *open = Find(document);
    if (!open || !db)
        return false;
    // The command processor has to drop what it holds for this database before the swap, because
    // that belongs to the old content.
    CommandProcessor::Get().ForgetDataBase(document);
    open->SwapContent(*db);
    open->SetModified(false);
    db.reset(); // the old content goes
    return true;
}

// The full close: hook, before-close signal, windows, path, detach, after-close signal, and then
// perhaps a front signal. A document that is not open returns false before anything is sent.
bool HostDocuments::CloseWithSignals(IDataBase *document) {
    if (!IsOpen(document))
        return false;
    const UIDRef ref(document, document->GetRootUID());
    // Read before Detach takes the document out of the front order; afterwards it could not be
    // told whether the closed one had been in front.
    IDataBase *front = GetFront();
    if (fOnClosing)
        fOnClosing(document);
    HostSignals::Send(hostid::kSignal_E19, ref);
    // Runs backwards so that an erase does not shift entries still to be visited: with windows 1
    // and 2 of three belonging to the document, 2 goes first and index 1 still fits.
    for (size_t i = fWindows.size(); i-- > 0;) {
        if (fWindows[i].document == document) {
            fClosedWindows.push_back(fWindows[i].object);
            fWindows.erase(fWindows.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    fFiles.erase(document);
    // The database goes once the after-close signal is out: it is no open document any more, but a
    // responder may still look at the reference it is given.
    std::unique_ptr<HostDataBase> closed = Detach(document);
    HostSignals::Send(hostid::kSignal_E1A, ref);
    closed.reset();
    // Sent only if the closed document was in front and another takes its place. With A, B, C
    // fronted in that order, closing C announces B, while closing A announces nothing.
    if (front == document && GetFront())
        HostSignals::Send(hostid::kSignal_16302, UIDRef(GetFront(), GetFront()->GetRootUID()));
    return true;
}

// A later call replaces the path. For a document that is not open the call does nothing, so no
// path is stored for an unknown pointer.
void HostDocuments::SetFile(IDataBase *document, const std::string &path) {
    if (IsOpen(document))
        fFiles[document] = path;
}

std::string HostDocuments::GetFile(IDataBase *document) const {
    auto it = fFiles.find(document);
    return it == fFiles.end() ? std::string() : it->second;
}

// Compares the paths as exact strings, so two spellings of one file do not match. An unknown path
// gives null.
IDataBase *HostDocuments::FindByFile(const std::string &path) const {
    for (const auto &[document, file] : fFiles) {
        if (file == path)
            return document;
    }
    return nullptr;
}

// Makes a window object that belongs to no database, hence the null database and invalid UID. The
// returned pointer is borrowed; the object lives until the destructor of HostDocuments destroys
// it.
IPMUnknown *HostDocuments::AddWindow(IDataBase *document) {
    if (!IsOpen(document))
        return nullptr;
    HostRuntime &rt = HostRuntime::Get();
    std::string error;
    HostObject *window =
        HostObject::Make(kLayoutWindowClass, nullptr, kInvalidUID, rt.Classes(), rt.Implementations(), error);
    if (!window) {
        ReportFault("a layout window cannot be made: " + error);
        return nullptr;
    }
    window->Keep();
    // The link data is given the window itself; a window class without that interface is accepted
    // too.
    if (InterfacePtr<IDocWindowLinkData> data{window, IDocWindowLinkData::kDefaultIID})
        data->Set(window);
    fWindows.push_back({document, window});
    return window;
}

int32_t HostDocuments::CountWindows(IDataBase *document) const {
    return static_cast<int32_t>(
        std::count_if(fWindows.begin(), fWindows.end(), [&](const Window &w) { return w.document == document; }));
}

// The index counts only windows of the given document.
IPMUnknown *HostDocuments::GetWindow(IDataBase *document, int32_t index) const {
    for (const Window &w : fWindows) {
        // The index drops only when the document matches: for windows of A, B, A and index 1, the
        // first A lowers it to 0, B is skipped and the second A is returned.
        if (w.document == document && index-- == 0)
            return w.object;
    }
    return nullptr;
}

IDataBase *HostDocuments::DocumentOfWindow(const IPMUnknown *window) const {
    for (const Window &w : fWindows) {
        if (window && static_cast<const IPMUnknown *>(w.object) == window)
            return w.document;
    }
    return nullptr;
}

// Closing the last window closes its document as well, with all signals; with other windows left,
// the document stays open. An unknown window gives false.
bool HostDocuments::CloseWindow(IPMUnknown *window) {
    auto it = std::find_if(fWindows.begin(), fWindows.end(), [&](const Window &w) { return w.object == window; });
    if (it == fWindows.end())
        return false;
    // Copied out because the erase below invalidates the iterator.
    IDataBase *document = it->document;
    // A window a caller still holds goes at shut-down.
    fClosedWindows.push_back(it->object);
    fWindows.erase(it);
    // The window must already be off the list here, or the count would not reach zero.
    if (CountWindows(document) == 0)
        CloseWithSignals(document);
    return true;
}

// Compares addresses without following the given pointer, so a pointer that is not in the list
// just gives null.
HostDataBase *HostDocuments::Find(IDataBase *document) const {
    for (const auto &db : fDocuments) {
        if (db.get() == document)
            return db.get();
    }
    return nullptr;
}

bool HostDocuments::IsOpen(IDataBase *document) const {
    return document && Find(document);
}

// Returns a copy of the list, which lets ShutDownApplication close documents while it walks the
// result.
std::vector<IDataBase *> HostDocuments::GetDocuments() const {
    std::vector<IDataBase *> documents;
    for (const auto &db : fDocuments)
        documents.push_back(db.get());
    return documents;
}

// The silent close: it calls no hook and sends no signals. The database is destroyed when closing
// goes out of scope.
bool HostDocuments::Close(IDataBase *document) {
    std::unique_ptr<HostDataBase> closing = Detach(document);
    // Its file is free again: a later open of the file is no second open of it.
    if (closing)
        fFiles.erase(document);
    return closing != nullptr;
}

// Takes the document out of the host but hands its database to the caller, who decides when it
// dies; CloseWithSignals keeps it alive for one more signal.
std::unique_ptr<HostDataBase> HostDocuments::Detach(IDataBase *document) {
    if (!IsOpen(document))
        return nullptr;
    // The command processor and the runtime are told while the database still exists, so they can
    // let go of it before the pointer dies.
    CommandProcessor::Get().ForgetDataBase(document);
    CommandProcessor::Get().DropScheduled(document);
    HostRuntime::Get().ForgetRefreshes(document);
    HostRuntime::Get().DocumentGone(document);
    fFronted.erase(std::remove(fFronted.begin(), fFronted.end(), document), fFronted.end());
    auto it = std::find_if(fDocuments.begin(), fDocuments.end(), [&](const auto &db) { return db.get() == document; });
    // IsOpen has already found the document, so the iterator points at an entry. The owner is
    // moved out first, since erasing it would otherwise destroy the database.
    std::unique_ptr<HostDataBase> closing = std::move(*it);
    fDocuments.erase(it);
    return closing;
}

// Moves the document to the end of fFronted, which is the front. True means that the document is
// open, not that the front changed.
bool HostDocuments::SetFront(IDataBase *document) {
    if (!IsOpen(document))
        return false;
    if (GetFront() != document) {
        fFronted.erase(std::remove(fFronted.begin(), fFronted.end(), document), fFronted.end());
        fFronted.push_back(document);
        // Sent after the list is updated, so a responder that calls GetFront sees the new
        // document.
        HostSignals::Send(hostid::kSignal_16302, UIDRef(document, document->GetRootUID()));
        return true;
    }
    fFronted.erase(std::remove(fFronted.begin(), fFronted.end(), document), fFronted.end());
    fFronted.push_back(document);
    return true;
}

IDataBase *HostDocuments::GetFront() const {
    return fFronted.empty() ? nullptr : fFronted.back();
}

// Like the setters after it, this writes straight into the document's DocumentData, and returns
// false if the document is not open.
bool HostDocuments::SetRecovered(IDataBase *document, bool recovered) {
    if (!IsOpen(document))
        return false;
    ImplOf<DocumentData>(document, IDocumentState::kDefaultIID)->fRecovered = recovered;
    return true;
}

bool HostDocuments::SetSaveAsNeeded(IDataBase *document, bool needed) {
    if (!IsOpen(document))
        return false;
    ImplOf<DocumentData>(document, IDocumentState::kDefaultIID)->fSaveAsNeeded = needed;
    return true;
}

bool HostDocuments::SetConverted(IDataBase *document, bool converted) {
    if (!IsOpen(document))
        return false;
    ImplOf<DocumentData>(document, IDocumentState::kDefaultIID)->fConverted = converted;
    return true;
}

bool HostDocuments::SetDocState(IDataBase *document, int32_t state) {
    if (!IsOpen(document))
        return false;
    ImplOf<DocumentData>(document, IDocumentState::kDefaultIID)->fState = state;
    return true;
}

// A document that is not open gives false, the same answer as one with its updates off.
bool HostDocuments::AreUpdatesOn(IDataBase *document) const {
    auto *updates = IsOpen(document) ? ImplOf<DocumentUpdates>(document, IDocUpdateBracket::kDefaultIID) : nullptr;
    return updates && updates->fOn;
}

int32_t HostDocuments::CountUpdatesOff(IDataBase *document) const {
    auto *updates = IsOpen(document) ? ImplOf<DocumentUpdates>(document, IDocUpdateBracket::kDefaultIID) : nullptr;
    return updates ? updates->fTurnedOff : 0;
}

// Makes the utilities object on first use and shares it afterwards. If making it fails, fUtilities
// stays null and the next call tries again.
IPMUnknown *HostDocuments::QueryUtils(PMIID utilityIID) {
    if (!fUtilities) {
        HostRuntime &rt = HostRuntime::Get();
        std::string error;
        fUtilities = HostObject::Make(kUtilitiesClass, nullptr, kInvalidUID, rt.Classes(), rt.Implementations(), error);
        if (!fUtilities) {
            ReportFault("the host's utilities cannot be made: " + error);
            return nullptr;
        }
        fUtilities->Keep();
    }
    // The caller owns the returned reference and has to release it; one still held at shut-down is
    // reported by the destructor.
    return fUtilities->QueryInterface(utilityIID);
}

// Lets the session's observers object: one of them refuses by setting the global error to kCancel
// during the change.
bool AskToQuit() {
    HostRuntime &rt = HostRuntime::Get();
    CommandProcessor &commands = CommandProcessor::Get();
    // Cleared first so that a kCancel left from earlier work is not taken for a refusal.
    commands.SetError(kSuccess, nullptr);
    if (InterfacePtr<ISubject> application{rt.Session(), ISubject::kDefaultIID})
        application->Change(kQuitChange, kApplicationProtocol, nullptr);
    // Only kCancel stops the quit, and it is cleared so that it does not linger as an error. Any
    // other code is left set and the quit goes on.
    if (commands.GetError() == kCancel) {
        commands.SetError(kSuccess, nullptr);
        return false;
    }
    return true;
}

// Closes the documents without signals and resets the runtime last, because Detach still calls on
// it. The stop hook from Get destroys the instance, so the reference is not for use after the
// reset.
void ShutDownApplication() {
    HostDocuments &documents = HostDocuments::Get();
    for (IDataBase *document : documents.GetDocuments())
        documents.Close(document);
    HostRuntime::Reset();
}

// A refusal returns false before any document is closed.
bool QuitApplication() {
    if (!AskToQuit())
        return false;
    ShutDownApplication();
    return true;
}

} // namespace hostsim

// Forwards to the shared instance, which this call creates if it does not exist yet; the caller
// releases the interface it gets.
IPMUnknown *UtilsBoss::QueryUtils(PMIID utilityIID) {
    return hostsim::HostDocuments::Get().QueryUtils(utilityIID);
}
