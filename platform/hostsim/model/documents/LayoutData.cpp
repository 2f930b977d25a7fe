/*
 * Implements the data objects behind documents, spreads, layers, page items and commands, and
 * registers them in one table at the end. Persistent state goes through ReadWrite methods that use
 * one field order for both reading and writing, and changes to it are announced with PreDirty
 * first. Changes to the spread list or to the hierarchy of spreads and pages are also noted on the
 * database, whose change count tells PageList when its cached pages are out of date. Free
 * functions such as AppendSpread and SetContentKind reach the concrete classes through ImplAt for
 * callers that hold only a database and a UID.
 */
#include "platform/hostsim/model/common/LayoutData.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostTransforms.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/model/documents/PageRange.h"
#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace hostsim {

void SetShowPageGeometry(IPMUnknown *command, IItemBoundsSpace *geometry);
IPageItemTree *QuerySpreadLayerOf(IPMUnknown *spread, IPMUnknown *documentLayer, int32_t *flag, int32_t guideLayer);
PMString LayerNameOf(IDataBase *db, UID layer);

namespace {

// The cast assumes that the boss is a HostObject. The database can be null, which is why
// NoteSpreadChange, PageList and ClassOwners test it before use.
IDataBase *DataBaseOfBoss(IPMUnknown *boss) {
    return static_cast<HostObject *>(boss)->GetDataBase();
}
UID UIDOfBoss(IPMUnknown *boss) {
    return static_cast<HostObject *>(boss)->GetUID();
}

// For changes to the spread list itself, which need no test of the class; NoteHierarchyChange
// serves the changes of parents and children.
void NoteSpreadChange(IPMUnknown *boss) {
    if (auto *db = static_cast<HostDataBase *>(DataBaseOfBoss(boss)))
        db->NoteSpreadChange();
}

// A spread's children are its pages: its hierarchy and a page's own place move the page list.
void NoteHierarchyChange(IPMUnknown *boss) {
    IDataBase *db = DataBaseOfBoss(boss);
    if (!db)
        return;
    // Moving a frame goes through the same hierarchy methods but matches neither class, so
    // PageList can keep its cached list.
    const ClassID cls = db->GetClass(UIDOfBoss(boss));
    if (cls == kSpreadClass || cls == kPageClass)
        static_cast<HostDataBase *>(db)->NoteSpreadChange();
}

void XferUIDs(IPMStream &s, std::vector<UID> &uids) {
    int32_t n = static_cast<int32_t>(uids.size());
    // The second argument is the size of one entry in the stream: 4 bytes for a reference here, as
    // PlugInList passes 5 for an id with a flag and 8 for two ids.
    s.XferCount(n, 4);
    // The list gets its full length first, so that the loop below has a slot to fill for each
    // stored reference.
    if (s.IsReading())
        uids.assign(static_cast<size_t>(n), kInvalidUID);
    for (UID &u : uids)
        s.XferReference(u);
    // References that come back as kInvalidUID are dropped. A stored list of 5, invalid, 9 becomes
    // 5, 9, so the index of 9 moves from 2 to 1.
    if (s.IsReading())
        uids.erase(std::remove(uids.begin(), uids.end(), kInvalidUID), uids.end());
}

void XferRect(IPMStream &s, PMRect &r) {
    // The edges travel through a copy in the order left, top, right, bottom, and the rectangle is
    // rebuilt from it only on reading.
    double v[4] = {r.Left(), r.Top(), r.Right(), r.Bottom()};
    for (double &x : v)
        s.XferReal(x);
    if (s.IsReading())
        r = PMRect(v[0], v[1], v[2], v[3]);
}

void XferMatrix(IPMStream &s, PMMatrix &m) {
    // The order A, B, C, D, Tx, Ty is both the stream order and the order the constructor below
    // takes, so the two must change together.
    double v[6] = {m.A(), m.B(), m.C(), m.D(), m.Tx(), m.Ty()};
    for (double &x : v)
        s.XferReal(x);
    if (s.IsReading())
        m = PMMatrix(v[0], v[1], v[2], v[3], v[4], v[5]);
}

class BoolData final : public CPMUnknown<IBooleanValue> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(bool16 value) override {
        // Any nonzero value counts as true: setting 5 on a value that is already true changes
        // nothing, and Get still returns 1.
        if ((value != 0) == fValue)
            return;
        PreDirty();
        fValue = value != 0;
    }
    bool16 Get() const override { return fValue ? 1 : 0; }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferBool(fValue); }

private:
    bool fValue = false;
};

class ClassIDData final : public CPMUnknown<IClassIdValue> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(ClassID cls) override {
        // Without the fSet test, setting kInvalidClass for the first time would look like no
        // change and the default would go on being answered.
        if (fSet && cls == fClass)
            return;
        PreDirty();
        fClass = cls;
        fSet = true;
    }
    // The default is asked of the object when first wanted: while the object is being made, its
    // other interfaces may not be there yet.
    ClassID Get() const override {
        if (!fSet)
            return GetClass(GetBoss()) == kDocumentClass ? hostid::kClass_E19 : kInvalidClass;
        return fClass;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        // Writing stores what Get answers, default included, and then marks the value as set. From
        // then on the default is fixed and no longer asked of the object.
        int32_t v = static_cast<int32_t>(Get());
        s.XferInt32(v);
        fClass = static_cast<ClassID>(v);
        fSet = true;
    }

private:
    ClassID fClass = kInvalidClass;
    bool fSet = false;
};

// Kept in memory only: without a ReadWrite there is no stored state, so Set needs no PreDirty. The
// same holds for ItemListData, TargetData, PageData, RangeData and WindowData.
class DocumentRefData final : public CPMUnknown<ICmdItemRefData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(const UIDRef &ref) override { fRef = ref; }
    UIDRef GetRef() const override { return fRef; }
    // The geometry is not kept in this object; it is handed on together with the boss that carries
    // this data.
    void SetGeometry(IItemBoundsSpace *geometry) override { SetShowPageGeometry(GetBoss(), geometry); }

private:
    UIDRef fRef;
};

class UIDData final : public CPMUnknown<IPartnerUIDData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(UID uid) override {
        if (uid == fUID)
            return;
        PreDirty();
        fUID = uid;
    }
    UID Get() const override { return fUID; }
    // Passed as a reference where IntData passes a plain number, which tells the stream that the
    // value is the UID of another object.
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferReference(fUID); }

private:
    UID fUID = kInvalidUID;
};

class IntData final : public CPMUnknown<IInt32Value> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(int32_t value) override {
        if (value == fValue)
            return;
        PreDirty();
        fValue = value;
    }
    int32_t Get() const override { return fValue; }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferInt32(fValue); }

private:
    int32_t fValue = 0;
};

class UIDListData final : public CPMUnknown<IItemUIDRoster> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t Length() const override { return static_cast<int32_t>(fUIDs.size()); }
    UID At(int32_t index) const override {
        return index >= 0 && index < Length() ? fUIDs[static_cast<size_t>(index)] : kInvalidUID;
    }
    bool16 Contains(UID uid) const override { return std::find(fUIDs.begin(), fUIDs.end(), uid) != fUIDs.end(); }
    // Duplicates are accepted here, and Remove takes out every occurrence: after 7 is appended
    // twice, one Remove(7) leaves neither.
    void Append(UID uid) override {
        PreDirty();
        fUIDs.push_back(uid);
    }
    void Remove(UID uid) override {
        // An absent UID returns before PreDirty, so a removal that finds nothing does not mark the
        // object as changed.
        if (!Contains(uid))
            return;
        PreDirty();
        fUIDs.erase(std::remove(fUIDs.begin(), fUIDs.end(), uid), fUIDs.end());
    }
    void ReadWrite(IPMStream &s, ImplementationID) { XferUIDs(s, fUIDs); }

private:
    std::vector<UID> fUIDs;
};

class ContentKind final : public CPMUnknown<IFrameContentKind> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetContentKind() const override { return fKind; }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferInt32(fKind); }
    // Public because there is no setter: SetContentKind calls PreDirty itself and then writes the
    // field.
    int32_t fKind = kUnassignedContent;
};

// Keeps no pages of its own. Each question is answered from the spread's children at that moment,
// so nothing here has to be brought up to date when pages move.
class SpreadData final : public CPMUnknown<ISpreadPageRoster> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetNumPages() const override { return static_cast<int32_t>(Pages().size()); }
    IPageItemTree *QueryLayer(IPMUnknown *documentLayer, int32_t *flag, int32_t guideLayer) const override {
        return QuerySpreadLayerOf(GetBoss(), documentLayer, flag, guideLayer);
    }
    int32_t GetPageIndex(UID page) const override {
        auto pages = Pages();
        auto it = std::find(pages.begin(), pages.end(), page);
        return it == pages.end() ? -1 : static_cast<int32_t>(it - pages.begin());
    }
    void GetPagesBounds(PMRect &bounds, int32_t) const override {
        // The first page replaces the empty rectangle instead of being joined to it. Pages from
        // 100 to 200 and 200 to 300 give 100 to 300, while a start at the origin would stretch
        // that to 0 to 300. A spread without pages leaves the bounds empty.
        bounds = PMRect();
        bool first = true;
        for (UID page : Pages()) {
            const PMRect r = HostLayout::GetPasteboardBounds(DataBaseOfBoss(GetBoss()), page);
            bounds = first ? r
                           : PMRect(std::min(bounds.Left(), r.Left()), std::min(bounds.Top(), r.Top()),
                                    std::max(bounds.Right(), r.Right()), std::max(bounds.Bottom(), r.Bottom()));
            first = false;
        }
    }
    UID GetNthPageUID(int32_t index) const override {
        auto pages = Pages();
        return index >= 0 && index < static_cast<int32_t>(pages.size()) ? pages[static_cast<size_t>(index)]
                                                                        : kInvalidUID;
    }
    void GetItemsOnPage(int32_t pageIndex, UIDList *items, bool16 includePage, bool16 includeOverlapping,
                        bool16 includeGuides) const override {
        IDataBase *db = DataBaseOfBoss(GetBoss());
        const UID page = GetNthPageUID(pageIndex);
        // A page index out of range adds nothing. The list is not cleared either, so results are
        // appended to what the caller already has in it.
        if (!items || page == kInvalidUID)
            return;
        if (includePage)
            items->Append(page);
        const PMRect pageBounds = HostLayout::GetPasteboardBounds(db, page);
        // Items are matched to the page by position, not by parent. Only direct children of the
        // spread's layers are tested, so a group is listed as one item and its members are not.
        for (UID layer : HostLayout::GetSpreadLayers(db, UIDOfBoss(GetBoss()))) {
            for (UID item : HostLayout::GetChildren(db, layer)) {
                if (!includeGuides && db->GetClass(item) == kGuideClass)
                    continue;
                const PMRect bounds = HostLayout::GetPasteboardBounds(db, item);
                // An item that sticks out of the page is listed only with includeOverlapping; with
                // it, an item lying across two pages is listed for both.
                if (pageBounds.Contains(bounds) || (includeOverlapping && pageBounds.Intersects(bounds)))
                    items->Append(item);
            }
        }
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        // Only a version number is stored, since the pages come from the hierarchy. The number
        // read back is not used.
        int32_t version = 1;
        s.XferInt32(version);
    }

private:
    std::vector<UID> Pages() const {
        IDataBase *db = DataBaseOfBoss(GetBoss());
        std::vector<UID> pages;
        for (UID child : HostLayout::GetChildren(db, UIDOfBoss(GetBoss()))) {
            // Children of other classes are skipped, so a page index counts pages only and need
            // not equal the child's index in the hierarchy.
            if (db->GetClass(child) == kPageClass)
                pages.push_back(child);
        }
        return pages;
    }
};

// Common storage of the spread and layer lists. Nth checks both ends of the range, so a wrong
// index gives kInvalidUID instead of reading outside the vector.
class UIDVector {
protected:
    std::vector<UID> fUIDs;
    UID Nth(int32_t index) const {
        return index >= 0 && index < static_cast<int32_t>(fUIDs.size()) ? fUIDs[static_cast<size_t>(index)]
                                                                        : kInvalidUID;
    }
};

class SpreadList final : public CPMUnknown<IDocSpreadRoster>, public UIDVector {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetSpreadCount() const override { return static_cast<int32_t>(fUIDs.size()); }
    UID GetNthSpreadUID(int32_t index) const override { return Nth(index); }
    int32_t GetSpreadIndex(UID spread) const override {
        auto it = std::find(fUIDs.begin(), fUIDs.end(), spread);
        return it == fUIDs.end() ? -1 : static_cast<int32_t>(it - fUIDs.begin());
    }
    void ReadWrite(IPMStream &s, ImplementationID) { XferUIDs(s, fUIDs); }
    void Insert(UID spread, int32_t index = -1) {
        PreDirty();
        // Noted along with the change so that PageList takes its pages again; otherwise it would
        // go on answering without the new spread.
        NoteSpreadChange(GetBoss());
        // With three spreads, index 1 puts the new one between the first and the second, while -1
        // and 3 both append it.
        if (index < 0 || index >= static_cast<int32_t>(fUIDs.size()))
            fUIDs.push_back(spread);
        else
            fUIDs.insert(fUIDs.begin() + index, spread);
    }
    bool Remove(UID spread) {
        // The search comes before PreDirty and the change note, so removing a spread that is not
        // listed has no effect besides the false result. Only the first match is erased.
        auto it = std::find(fUIDs.begin(), fUIDs.end(), spread);
        if (it == fUIDs.end())
            return false;
        PreDirty();
        NoteSpreadChange(GetBoss());
        fUIDs.erase(it);
        return true;
    }
};

class PageList final : public CPMUnknown<IDocPageRoster> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetPageCount() const override { return static_cast<int32_t>(Roster().pages.size()); }
    // The output is written in either case, with kInvalidUID for an index out of range, so callers
    // need not preset it.
    void GetPageUID(UID &uid, int32_t index) const override {
        const std::vector<UID> &all = Roster().pages;
        uid = index >= 0 && index < static_cast<int32_t>(all.size()) ? all[static_cast<size_t>(index)] : kInvalidUID;
    }
    int32_t GetPageIndex(UID page) const override {
        const auto &places = Roster().places;
        auto it = places.find(page);
        return it == places.end() ? -1 : it->second.index;
    }
    // The page's binding side, as facing pages lie in a spread: 0 for a left page (the first of a
    // spread of several pages), 1 for a right page (every other one, and a spread's only page).
    // -1 for a page of no spread.
    int16_t GetPageValue(UID page) const override {
        const auto &places = Roster().places;
        auto it = places.find(page);
        return it == places.end() ? int16_t{-1} : it->second.side;
    }
    // The integer arguments are not used: the text depends only on the given pages and the
    // document's page list.
    void GetPageRangeText(const UIDList &pages, PMString &text, int32_t, int32_t, int32_t, int32_t,
                          int32_t) const override {
        text = PMString(PageRange::Text(Roster().pages, pages), PMString::kNoTranslate);
    }
    // Clearing fTakenFrom is enough to force a rebuild, because Roster reuses its cache only for a
    // matching database that is not null.
    void Refresh(int32_t) override { fTakenFrom = nullptr; }

private:
    struct Place {
        int32_t index = -1;
        int16_t side = -1;
    };
    struct Pages {
        std::vector<UID> pages;
        std::unordered_map<UID, Place> places;
    };
    // The pages of every spread in order, taken again only after a spread or a page moved, as the
    // host keeps its page list in step with the commands that change pages and spreads.
    const Pages &Roster() const {
        IDataBase *db = DataBaseOfBoss(GetBoss());
        const uint64_t changes = db ? static_cast<HostDataBase *>(db)->GetSpreadChangeCount() : 0;
        // The cache holds only for the same database at the same change count. The last test
        // covers a null database, which would otherwise match the initial null of fTakenFrom and
        // pass for a filled cache.
        if (db == fTakenFrom && changes == fTakenAt && fTakenFrom)
            return fRoster;
        fRoster = Pages();
        for (UID spread : HostLayout::GetSpreads(db)) {
            const std::vector<UID> pages = HostLayout::GetPages(db, spread);
            // The roster's size before the push is the page's index in the whole document, not in
            // its spread. With spreads of 1, 2 and 2 pages, the first page of the third spread
            // gets index 3 and side 0.
            for (size_t i = 0; i < pages.size(); ++i) {
                const int16_t side = pages.size() > 1 && i == 0 ? int16_t{0} : int16_t{1};
                // A page listed twice keeps its first place, as a walk through the list finds it.
                fRoster.places.emplace(pages[i], Place{static_cast<int32_t>(fRoster.pages.size()), side});
                // Pushed even when emplace above found the page already there, so the page count
                // includes the repeat while the index stays that of the first entry.
                fRoster.pages.push_back(pages[i]);
            }
        }
        // The count stored next was read before the rebuild, so a change noted during it shows up
        // as a mismatch at the next call.
        fTakenFrom = db;
        fTakenAt = changes;
        return fRoster;
    }
    // Mutable because the const getters fill the cache on demand. Iterators and element references
    // taken from it hold only until the next rebuild.
    mutable Pages fRoster;
    mutable IDataBase *fTakenFrom = nullptr;
    mutable uint64_t fTakenAt = 0;
};

class LayerList final : public CPMUnknown<IDocLayerRoster>, public UIDVector {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetLayerCount() const override { return static_cast<int32_t>(fUIDs.size()); }
    // The layer is handed out through its IBooleanValue interface, so a caller who needs another
    // one must query for it from there. An index out of range gives null.
    IPMUnknown *QueryLayer(int32_t index) const override {
        const UID uid = Nth(index);
        return uid == kInvalidUID ? nullptr : DataBaseOfBoss(GetBoss())->Instantiate(uid, IBooleanValue::kDefaultIID);
    }
    // Names are compared in list order, so when two layers share a name the earlier one is found.
    UID FindLayerByName(const PMString &name) const override {
        for (UID layer : fUIDs) {
            if (LayerNameOf(DataBaseOfBoss(GetBoss()), layer) == name)
                return layer;
        }
        return kInvalidUID;
    }
    void ReadWrite(IPMStream &s, ImplementationID) { XferUIDs(s, fUIDs); }
    void Append(UID layer) {
        PreDirty();
        fUIDs.push_back(layer);
    }
    int32_t GetLayerIndex(UID layer) const override {
        auto it = std::find(fUIDs.begin(), fUIDs.end(), layer);
        return it == fUIDs.end() ? -1 : static_cast<int32_t>(it - fUIDs.begin());
    }
    // Replaces the whole list with what it is given, so the caller must pass each current layer
    // exactly once.
    void SetOrder(const std::vector<UID> &layers) {
        PreDirty();
        fUIDs = layers;
    }
};

class PlugInList final : public CPMUnknown<IDocPlugInDependencies> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t CountPlugIns() const override { return static_cast<int32_t>(fPlugIns.size()); }
    PluginID GetNthPlugIn(int32_t index) const override {
        return index >= 0 && index < CountPlugIns() ? fPlugIns[static_cast<size_t>(index)].first : 0;
    }
    // An unlisted plug-in gives 0, the same answer as a listed one whose flag is not set.
    bool16 IsIgnoredWhenMissing(PluginID id) const override {
        for (const auto &[p, ignored] : fPlugIns) {
            if (p == id)
                return ignored ? 1 : 0;
        }
        return 0;
    }
    // Both halves are compared, so one implementation can be recorded for several classes while
    // the same pair is recorded once.
    void AddImplementation(ImplementationID impl, ClassID cls) override {
        for (const auto &entry : fImpls) {
            if (entry.first == impl && entry.second == cls)
                return;
        }
        PreDirty();
        fImpls.emplace_back(impl, cls);
    }
    // Fills the record only when the plug-in is listed; on a 0 result it is left as the caller
    // passed it.
    bool16 GetPlugInEntry(PluginID id, PlugInEntryRecord &record) const override {
        for (const auto &[p, ignored] : fPlugIns) {
            if (p != id)
                continue;
            // The name is the id in hexadecimal: 255 gives 0xFF. The longest 32-bit id takes 0x,
            // eight digits and the terminator, 11 characters in all, so 16 are enough.
            char name[16];
            std::snprintf(name, sizeof name, "0x%X", static_cast<unsigned>(id));
            record.name = PMString(name, PMString::kNoTranslate);
            record.first = static_cast<int32_t>(id);
            // The sense is reversed from the stored flag: 1 stands for a plug-in that is not
            // ignored when missing.
            record.fourth = ignored ? 0 : 1;
            return 1;
        }
        return 0;
    }
    // Asked of the runtime's class registry, not of the lists kept here, so it also answers for
    // classes this document has not recorded. An unknown class gives 0.
    PluginID GetClassPlugIn(ClassID cls) const override {
        const ClassDef *def = HostRuntime::Get().Classes().Find(cls);
        return def ? def->owner : 0;
    }
    void AddPlugIn(PluginID id) override {
        // An entry that is already there stays as it is, so adding a plug-in again does not clear
        // a flag set by SetIgnoredWhenMissing.
        for (const auto &entry : fPlugIns) {
            if (entry.first == id)
                return;
        }
        PreDirty();
        fPlugIns.emplace_back(id, false);
    }
    void SetIgnoredWhenMissing(PluginID id) override {
        if (IsIgnoredWhenMissing(id))
            return;
        PreDirty();
        for (auto &entry : fPlugIns) {
            if (entry.first == id) {
                entry.second = true;
                return;
            }
        }
        // A plug-in not listed yet is added with its flag set, so this call does not depend on an
        // earlier AddPlugIn.
        fPlugIns.emplace_back(id, true);
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t n = static_cast<int32_t>(fPlugIns.size());
        s.XferCount(n, 5); // each an id and a flag
        if (s.IsReading())
            fPlugIns.assign(static_cast<size_t>(n), {0, false});
        for (auto &[id, ignored] : fPlugIns) {
            // Each id goes through a signed 32-bit local and back. On writing the loop puts the
            // same values back, so one loop serves both directions.
            int32_t v = static_cast<int32_t>(id);
            s.XferInt32(v);
            id = static_cast<PluginID>(v);
            s.XferBool(ignored);
        }
        // The second list follows the first with its own count, so both must be passed in full and
        // in this order for a reader to find where the second begins.
        n = static_cast<int32_t>(fImpls.size());
        s.XferCount(n, 8);
        if (s.IsReading())
            fImpls.assign(static_cast<size_t>(n), {0, 0});
        for (auto &[impl, cls] : fImpls) {
            int32_t a = static_cast<int32_t>(impl), b = static_cast<int32_t>(cls);
            s.XferInt32(a);
            s.XferInt32(b);
            impl = static_cast<ImplementationID>(a);
            cls = static_cast<ClassID>(b);
        }
    }

private:
    std::vector<std::pair<PluginID, bool>> fPlugIns;
    std::vector<std::pair<ImplementationID, ClassID>> fImpls;
};

class ClassOwners final : public CPMUnknown<IClassOwnerLookup> {
public:
    using CPMUnknown::CPMUnknown;
    PluginID GetOwner(ClassID cls) const override {
        const ClassDef *def = HostRuntime::Get().Classes().Find(cls);
        return def ? def->owner : 0;
    }
    // The plug-in list is looked for on the database's root object; without a database there is
    // none to name.
    UID GetPlugInListUID() const override {
        IDataBase *db = DataBaseOfBoss(GetBoss());
        return db ? db->GetRootUID() : kInvalidUID;
    }
};

class ItemListData final : public CPMUnknown<ICmdItemListData> {
public:
    using CPMUnknown::CPMUnknown;
    // Keeps its own copy, so the caller's list may change or go away afterwards. The reference
    // from GetList shows the contents of the latest Set.
    void Set(const UIDList &items) override { fItems = items; }
    const UIDList &GetList() const override { return fItems; }

private:
    UIDList fItems;
};

class TargetData final : public CPMUnknown<ICmdTargetData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(const UIDRef &target, const UIDList &items) override {
        fRef = target;
        fItems = items;
    }
    UIDRef GetRef() const override { return fRef; }
    // Asked of the database at each call instead of being stored at Set, so it answers for the
    // target as it is now. A target without a database gives kInvalidClass.
    ClassID GetClass() const override {
        return fRef.GetDataBase() ? fRef.GetDataBase()->GetClass(fRef.GetUID()) : kInvalidClass;
    }
    const UIDList &GetList() const override { return fItems; }

private:
    UIDRef fRef;
    UIDList fItems;
};

class PageData final : public CPMUnknown<IPageCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    // This form sets the two numbers only and leaves a spread and bounds from an earlier call in
    // place.
    void Set(int32_t first, int32_t second) override {
        fFirst = first;
        fSecond = second;
    }
    void Set(const UIDRef &spread, int32_t position, int32_t, const std::vector<PMRect> &bounds, int32_t,
             int32_t sizeKind) override {
        // The two numbers are reused: the first becomes the position and the second the number of
        // pages, taken from the number of rectangles. Three rectangles mean three pages even when
        // their sizes are not used.
        fFirst = position;
        fSecond = static_cast<int32_t>(bounds.size());
        fSpread = spread;
        // Bounds that do not give the pages' size leave them the document's (empty rectangles here).
        fBounds = sizeKind == kPMPageSizeDefine ? bounds : std::vector<PMRect>(bounds.size());
    }
    int32_t GetFirst() const override { return fFirst; }
    int32_t GetSecond() const override { return fSecond; }
    UIDRef GetSpread() const override { return fSpread; }
    std::vector<PMRect> GetPageBounds() const override { return fBounds; }

private:
    int32_t fFirst = 0, fSecond = 0;
    UIDRef fSpread;
    std::vector<PMRect> fBounds;
};

class GuideData final : public CPMUnknown<IGuideCmdValues> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(UID parentLayer, bool16 horizontal, double position, UID owner, bool16 fitToPage, double viewThreshold,
             int32_t colorIndex) override {
        // The class also serves objects outside a database, which have no stored state to
        // announce, so PreDirty is called only when there is a database.
        if (static_cast<HostObject *>(GetBoss())->GetDataBase())
            PreDirty();
        fLayer = parentLayer;
        fHorizontal = horizontal != 0;
        fPosition = position;
        fOwner = owner;
        fFit = fitToPage != 0;
        fThreshold = viewThreshold;
        fColor = colorIndex;
    }
    UID GetParentLayer() const override { return fLayer; }
    bool16 IsHorizontal() const override { return fHorizontal; }
    double GetPosition() const override { return fPosition; }
    UID GetOwner() const override { return fOwner; }
    bool16 IsFitToPage() const override { return fFit; }
    double GetViewThreshold() const override { return fThreshold; }
    int32_t GetColorIndex() const override { return fColor; }
    void ReadWrite(IPMStream &s, ImplementationID) {
        // The layer and the owner go as references, the rest as plain values. The order is that of
        // the stored data, so a new field cannot be put between these without changing how
        // existing data is read.
        s.XferReference(fLayer);
        s.XferBool(fHorizontal);
        s.XferReal(fPosition);
        s.XferReference(fOwner);
        s.XferBool(fFit);
        s.XferReal(fThreshold);
        s.XferInt32(fColor);
    }

private:
    UID fLayer = kInvalidUID;
    bool fHorizontal = true;
    double fPosition = 0;
    UID fOwner = kInvalidUID;
    bool fFit = true;
    double fThreshold = 5.0;
    int32_t fColor = 0;
};

class RangeData final : public CPMUnknown<ITextSpanValue> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(int32_t first, int32_t last, bool16 lean) override {
        fFirst = first;
        fLast = last;
        // Handed back just as given, where BoolData would turn any nonzero value into 1.
        fLean = lean;
    }
    int32_t GetStart() const override { return fFirst; }
    int32_t GetEnd() const override { return fLast; }
    bool16 GetLean() const override { return fLean; }

private:
    int32_t fFirst = 0, fLast = 0;
    bool16 fLean = 0;
};

class WindowData final : public CPMUnknown<IDocWindowLinkData> {
public:
    using CPMUnknown::CPMUnknown;
    // Only the pointer is kept, without AddRef, and Get adds none either. The caller must
    // therefore keep the window alive for as long as this data may be asked for it.
    void Set(IPMUnknown *window) override { fWindow = window; }
    IPMUnknown *Get() const override { return fWindow; }

private:
    IPMUnknown *fWindow = nullptr;
};

class LayoutWindows final : public CPMUnknown<IDocWindowRoster> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetWindowCount() const override { return HostDocuments::Get().CountWindows(DataBaseOfBoss(GetBoss())); }
    IPMUnknown *QueryNthWindow(int32_t index) const override {
        IPMUnknown *window = HostDocuments::Get().GetWindow(DataBaseOfBoss(GetBoss()), index);
        // The caller of a Query method releases what it gets, so a reference is added on its
        // behalf; without it that release would give up a reference someone else holds.
        if (window)
            window->AddRef();
        return window;
    }
};

class OpenFiles final : public CPMUnknown<IOpenDocumentRoster> {
public:
    using CPMUnknown::CPMUnknown;
    // Files and documents are numbered separately, because a document without a file is left out
    // here but counted by GetDocCount. With an unsaved document first and a saved one second, file
    // 0 belongs to document 1.
    int32_t GetFileCount() const override { return static_cast<int32_t>(Files().size()); }
    IDFile GetNthFile(int32_t index) const override {
        // Files builds a new vector at each call, so one copy is taken for both the range test and
        // the access.
        auto files = Files();
        return index >= 0 && index < static_cast<int32_t>(files.size()) ? IDFile(files[static_cast<size_t>(index)])
                                                                        : IDFile();
    }
    UIDRef FindDocument(const IDFile &file) const override {
        IDataBase *db = HostDocuments::Get().FindByFile(file.GetPath());
        // A document is referred to by the root object of its database.
        return db ? UIDRef(db, db->GetRootUID()) : kInvalidUIDRef;
    }
    int32_t GetDocCount() const override { return static_cast<int32_t>(HostDocuments::Get().GetDocuments().size()); }
    IDataBase *GetNthDoc(int32_t index) const override {
        auto docs = HostDocuments::Get().GetDocuments();
        return index >= 0 && index < static_cast<int32_t>(docs.size()) ? docs[static_cast<size_t>(index)] : nullptr;
    }

private:
    static std::vector<std::string> Files() {
        std::vector<std::string> files;
        for (IDataBase *db : HostDocuments::Get().GetDocuments()) {
            std::string f = HostDocuments::Get().GetFile(db);
            if (!f.empty())
                files.push_back(f);
        }
        return files;
    }
};

// The items of a group command, given as a heap list the command owns.
class GroupItemsData final : public CPMUnknown<IGroupCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    // Takes ownership and deletes the list held before. The pointer must come from new, and the
    // caller must neither delete it nor hand it to a second command.
    void SetItems(UIDList *items) override { fItems.reset(items); }
    std::unique_ptr<UIDList> fItems;
};

// The item-list utility: deletes the items it is handed.
class ItemListUtils final : public CPMUnknown<IItemListRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    // The interface method returns nothing, so the result of the deletion is dropped here.
    void ProcessItemList(const UIDList &items) override { (void)HostLayout::Delete(items); }
};

} // namespace

const UIDList *GroupItemsOf(IGroupCmdData *data) {
    // The list still belongs to the data object, so the pointer is good only until the next
    // SetItems or the end of that object. It is null when no list was given.
    return data ? static_cast<GroupItemsData *>(data)->fItems.get() : nullptr;
}

IDataBase *Hierarchy::DB() const {
    return DataBaseOfBoss(GetBoss());
}

IPageItemTree *Hierarchy::QueryChild(int32_t index) const {
    if (index < 0 || index >= GetChildCount())
        return nullptr;
    // Asking for kDefaultIID, the id of IPageItemTree, is what makes the cast right; QueryParent
    // relies on the same.
    return static_cast<IPageItemTree *>(DB()->Instantiate(fChildren[static_cast<size_t>(index)], kDefaultIID));
}

void Hierarchy::GetChildUID(UID &uid, int32_t index) const {
    uid = index >= 0 && index < GetChildCount() ? fChildren[static_cast<size_t>(index)] : kInvalidUID;
}

IPageItemTree *Hierarchy::QueryParent() const {
    return fParent == kInvalidUID ? nullptr : static_cast<IPageItemTree *>(DB()->Instantiate(fParent, kDefaultIID));
}

UID Hierarchy::GetRootUID() const {
    return DB() ? DB()->GetRootUID() : kInvalidUID;
}

UID Hierarchy::GetSpreadUID() const {
    IDataBase *db = DB();
    UID uid = UIDOfBoss(GetBoss());
    // The walk starts at the object itself, so a spread answers with its own UID. The limit of
    // 1000 steps ends a parent chain that runs in a circle, which then gives kInvalidUID.
    for (int guard = 0; uid != kInvalidUID && guard < 1000; ++guard) {
        if (db->GetClass(uid) == kSpreadClass)
            return uid;
        uid = HostLayout::GetParent(db, uid);
    }
    return kInvalidUID;
}

UID Hierarchy::GetOwnerUID() const {
    const UID spread = GetSpreadUID();
    if (spread == kInvalidUID)
        return kInvalidUID;
    IDataBase *db = DB();
    InterfacePtr<IMasterSpreadRoster> masters(
        static_cast<IMasterSpreadRoster *>(db->Instantiate(db->GetRootUID(), IMasterSpreadRoster::kDefaultIID)));
    // An item on a master spread is owned by the object that holds the masters, any other item on
    // a spread by the document's root. A document without a master roster is treated as having no
    // masters.
    if (masters && masters->GetMasterSpreadIndex(spread) >= 0)
        return HostViews::MasterSpreadsHolder(db);
    return db->GetRootUID();
}

void Hierarchy::ReadWrite(IPMStream &s, ImplementationID) {
    s.XferReference(fParent);
    XferUIDs(s, fChildren);
}

// Changes only this end of the link. The child lists of the old and new parent have to be changed
// as well, with RemoveChild and InsertChild.
void Hierarchy::SetParent(UID parent) {
    PreDirty();
    NoteHierarchyChange(GetBoss());
    fParent = parent;
}

void Hierarchy::InsertChild(UID child, int32_t index) {
    PreDirty();
    NoteHierarchyChange(GetBoss());
    // An index equal to the count is in range and appends. With children a and b, index 1 gives a,
    // new, b, while -1 or 5 puts the new one last. The child's own parent is not touched.
    if (index < 0 || index > GetChildCount())
        fChildren.push_back(child);
    else
        fChildren.insert(fChildren.begin() + index, child);
}

void Hierarchy::RemoveChild(UID child) {
    PreDirty();
    NoteHierarchyChange(GetBoss());
    // Takes out every occurrence of the child. The change is announced beforehand, even if the
    // child turns out not to be listed.
    fChildren.erase(std::remove(fChildren.begin(), fChildren.end(), child), fChildren.end());
}

PMMatrix Geometry::GetInnerToPasteboardMatrix() const {
    IDataBase *db = DataBaseOfBoss(GetBoss());
    // Starts with the item's own matrix and applies each ancestor's after it, from the inside out.
    // The order matters: an item moved by 10 in a group scaled by 2 puts its origin at 20, while
    // the reverse order would give 10.
    PMMatrix m = fToParent;
    UID parent = HostLayout::GetParent(db, UIDOfBoss(GetBoss()));
    for (int guard = 0; parent != kInvalidUID && guard < 1000; ++guard) {
        // An ancestor without a Geometry adds no matrix, but the walk goes on through it to the
        // parents above.
        if (auto *g = ImplAt<Geometry>(db, parent, IItemBoundsSpace::kDefaultIID))
            m = m.Then(g->ToParent());
        parent = HostLayout::GetParent(db, parent);
    }
    return m;
}

void Geometry::ReadWrite(IPMStream &s, ImplementationID) {
    XferRect(s, fBounds);
    XferMatrix(s, fToParent);
}

// The bounds are in the item's own coordinates and the matrix leads to its parent, so a move can
// be made by changing the matrix alone. Both are replaced together.
void Geometry::Set(const PMRect &bounds, const PMMatrix &toParent) {
    PreDirty();
    fBounds = bounds;
    fToParent = toParent;
}

void SetContentKind(IDataBase *db, UID uid, int32_t kind) {
    // An object without this interface is passed over without an error.
    if (auto *k = ImplAt<ContentKind>(db, uid, IFrameContentKind::kDefaultIID)) {
        k->PreDirty();
        k->fKind = kind;
    }
}

void AppendSpread(IDataBase *db, UID spread, int32_t index) {
    // The spread list sits on the document's root object. Linking the spread into a hierarchy is
    // not done here.
    if (auto *list = ImplAt<SpreadList>(db, db->GetRootUID(), IDocSpreadRoster::kDefaultIID))
        list->Insert(spread, index);
}

bool RemoveSpread(IDataBase *db, UID spread) {
    auto *list = ImplAt<SpreadList>(db, db->GetRootUID(), IDocSpreadRoster::kDefaultIID);
    // False both when the root has no spread list and when the spread is not in it.
    return list && list->Remove(spread);
}

void NameLayer(IDataBase *db, UID layer, const PMString &name);

void AppendLayer(IDataBase *db, UID layer) {
    if (auto *list = ImplAt<LayerList>(db, db->GetRootUID(), IDocLayerRoster::kDefaultIID)) {
        // Appended before it is named, so the count already includes the new layer: the third one
        // becomes "Layer 3".
        list->Append(layer);
        NameLayer(db, layer, PMString(("Layer " + std::to_string(list->GetLayerCount())).c_str()));
    }
}

// The document layers in a new order (the same layers).
void SetLayerOrder(IDataBase *db, const std::vector<UID> &layers) {
    if (auto *list = ImplAt<LayerList>(db, db->GetRootUID(), IDocLayerRoster::kDefaultIID))
        list->SetOrder(layers);
}

namespace {

// The geometry utility: item bounds on the pasteboard, under a further matrix.
class GeometryUtils final : public CPMUnknown<IItemBoundsRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    void GetItemBounds(PMRect &bounds, const UIDRef &item, int32_t, const PMMatrix &matrix) const override {
        auto *g = ImplAt<Geometry>(item.GetDataBase(), item.GetUID(), IItemBoundsSpace::kDefaultIID);
        // The caller's matrix comes last, after the item has been brought to the pasteboard, so it
        // works in pasteboard coordinates. An item without a Geometry gives an empty rectangle.
        bounds = g ? g->GetBBoxUnder(g->GetInnerToPasteboardMatrix().Then(matrix)) : PMRect();
    }
    IPMUnknown *QueryReferencePointContext() const override { return NewReferencePointContext(); }
    ErrorCode ResizeItems(const UIDList &items, const PMRect &bounds, int32_t, const PMMatrix &matrix) override {
        return ResizeItemsToBounds(items, bounds, matrix);
    }
};

} // namespace

// Each record ties an implementation id to a class and the interface it answers. Classes in the
// unnamed namespaces cannot be named from other sources, so they have to be registered here.
void RegisterLayoutImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<GeometryUtils, IItemBoundsRoutines>(hostid::kImpl_7F0661, "GeometryUtils"), 0);
    table.Add(MakeFactoryRecord<BoolData, IBooleanValue>(hostid::kImpl_7F010A, "BoolData"), 0);
    table.Add(MakeFactoryRecord<ClassIDData, IClassIdValue>(hostid::kImpl_7F010B, "ClassIDData"), 0);
    table.Add(MakeFactoryRecord<DocumentRefData, ICmdItemRefData>(hostid::kImpl_7F010C, "DocumentRefData"), 0);
    table.Add(MakeFactoryRecord<Hierarchy, IPageItemTree>(hostid::kImpl_7F010D, "Hierarchy"), 0);
    table.Add(MakeFactoryRecord<Geometry, IItemBoundsSpace>(hostid::kImpl_7F010E, "Geometry"), 0);
    table.Add(MakeFactoryRecord<SpreadData, ISpreadPageRoster>(hostid::kImpl_7F010F, "SpreadData"), 0);
    table.Add(MakeFactoryRecord<UIDData, IPartnerUIDData>(hostid::kImpl_7F0110, "UIDData"), 0);
    table.Add(MakeFactoryRecord<IntData, IInt32Value>(hostid::kImpl_7F0111, "IntData"), 0);
    table.Add(MakeFactoryRecord<UIDListData, IItemUIDRoster>(hostid::kImpl_7F0112, "UIDListData"), 0);
    table.Add(MakeFactoryRecord<ItemListData, ICmdItemListData>(hostid::kImpl_7F0113, "ItemListData"), 0);
    table.Add(MakeFactoryRecord<TargetData, ICmdTargetData>(hostid::kImpl_7F0114, "TargetData"), 0);
    table.Add(MakeFactoryRecord<PageData, IPageCmdData>(hostid::kImpl_7F0115, "PageData"), 0);
    // The same class is registered again below under kImpl_7F0123, so a change to GuideData
    // affects the objects of both ids.
    table.Add(MakeFactoryRecord<GuideData, IGuideCmdValues>(hostid::kImpl_7F0116, "NewGuideData"), 0);
    table.Add(MakeFactoryRecord<PlugInList, IDocPlugInDependencies>(hostid::kImpl_7F0117, "PlugInList"), 0);
    table.Add(MakeFactoryRecord<ClassOwners, IClassOwnerLookup>(hostid::kImpl_7F0118, "ClassOwners"), 0);
    table.Add(MakeFactoryRecord<OpenFiles, IOpenDocumentRoster>(hostid::kImpl_7F0119, "OpenFiles"), 0);
    table.Add(MakeFactoryRecord<LayoutWindows, IDocWindowRoster>(hostid::kImpl_7F011A, "LayoutWindows"), 0);
    table.Add(MakeFactoryRecord<WindowData, IDocWindowLinkData>(hostid::kImpl_7F011B, "WindowData"), 0);
    table.Add(MakeFactoryRecord<SpreadList, IDocSpreadRoster>(hostid::kImpl_7F011F, "SpreadList"), 0);
    table.Add(MakeFactoryRecord<PageList, IDocPageRoster>(hostid::kImpl_7F0120, "PageList"), 0);
    table.Add(MakeFactoryRecord<LayerList, IDocLayerRoster>(hostid::kImpl_7F0121, "LayerList"), 0);
    table.Add(MakeFactoryRecord<GuideData, IGuideCmdValues>(hostid::kImpl_7F0123, "GuideData"), 0);
    table.Add(MakeFactoryRecord<RangeData, ITextSpanValue>(hostid::kImpl_7F0128, "RangeData"), 0);
    table.Add(MakeFactoryRecord<ContentKind, IFrameContentKind>(hostid::kImpl_7F0124, "ContentKind"), 0);
    table.Add(MakeFactoryRecord<GroupItemsData, IGroupCmdData>(hostid::kImpl_7F0738, "GroupItemsData"), 0);
    table.Add(MakeFactoryRecord<ItemListUtils, IItemListRoutines>(hostid::kImpl_7F0739, "ItemListUtils"), 0);
}

} // namespace hostsim
