/*
 * Keeps an ordered list of entries, each holding a name and a key object of its own. Put builds an
 * entry from a clone of the caller's key and hands it to the pointer array, which Entries creates
 * on first use. Lookups go through GetEntryAt, which turns a bad index into null, and sorting
 * passes small comparator objects to the array. Operations that can run out of memory report it
 * through a non-zero return code.
 */
#include "base/core/value/LBObjArr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"

#include <new>

namespace lb_obj_arr {

// The pointer is reinterpreted without adjustment, so it must be the address of an LBObjEntry, as
// the elements of this array are.
const LBObjEntry &EntryOf(const ZTObject *p) {
    return *static_cast<const LBObjEntry *>(static_cast<const void *>(p));
}

int32_t CompareKeys(const ZTObject *a, const ZTObject *b) {
    const ZTDataSet2 *x = EntryOf(a).GetKey();
    const ZTDataSet2 *y = EntryOf(b).GetKey();
    if (!x || !y)
        return -1;
    return x->Compare(*y);
}

} // namespace lb_obj_arr

LBObjEntry::~LBObjEntry() {
    delete m_key;
}

// The entry takes over the clone and deletes it in its destructor; the caller's key stays the
// caller's. Null means that cloning or allocating failed, with nothing left behind.
LBObjEntry *LBObjEntry::Make(const ZTWString &name, const ZTDataSet2 &key) {
    ZTDataSet2 *clone = key.Clone();
    if (!clone)
        return nullptr;
    auto *entry = new (std::nothrow) LBObjEntry(name, clone);
    if (!entry)
        delete clone;
    return entry;
}

void LBObjPtrArr::DeleteEntry(int32_t i) {
    // Taking the pointer out of the array and freeing the entry are separate steps, both done
    // here.
    delete static_cast<LBObjEntry *>(RemoveAt(i));
}

void LBObjPtrArr::Reset(int32_t n) {
    for (int32_t i = 0; i < GetCount(); ++i)
        delete GetEntry(i);
    // Comes after the loop, which still needs the pointers held by the array.
    SetSize(n);
}

int32_t LBCompareByName::Compare(const ZTObject *a, const ZTObject *b) const {
    // Compares uppercase copies, so two strings are built for each comparison and the stored names
    // keep their case.
    return lb_obj_arr::EntryOf(a).GetName().Upper().Compare(lb_obj_arr::EntryOf(b).GetName().Upper());
}

int32_t LBCompareByNameCase::Compare(const ZTObject *a, const ZTObject *b) const {
    return lb_obj_arr::EntryOf(a).GetName().Compare(lb_obj_arr::EntryOf(b).GetName());
}

int32_t LBCompareByKeyAsc::Compare(const ZTObject *a, const ZTObject *b) const {
    // Passes the operands swapped, which reverses the order given by LBCompareByKeyDesc. SortByKey
    // uses this one when descending order is asked for.
    return lb_obj_arr::CompareKeys(b, a);
}

int32_t LBCompareByKeyDesc::Compare(const ZTObject *a, const ZTObject *b) const {
    return lb_obj_arr::CompareKeys(a, b);
}

// Needs m_entries to be null beforehand, since Assign deletes it first. A failed copy cannot be
// reported from here and leaves the list empty.
LBObjArr::LBObjArr(const LBObjArr &other) {
    (void)Assign(other);
}

LBObjArr::~LBObjArr() {
    delete m_entries;
}

LBObjPtrArr *LBObjArr::Entries() {
    if (!m_entries)
        m_entries = new (std::nothrow) LBObjPtrArr();
    return m_entries;
}

LBObjEntry *LBObjArr::GetEntryAt(int32_t i) const {
    // m_entries is used without a test of its own, so GetCount must give 0 while there is no
    // array.
    return i >= 0 && i < GetCount() ? m_entries->GetEntry(i) : nullptr;
}

const ZTWString &LBObjArr::GetName(int32_t i) const {
    // Static, so the reference returned for a bad index stays valid after the call.
    static const ZTWString empty;
    const LBObjEntry *entry = GetEntryAt(i);
    return entry ? entry->GetName() : empty;
}

const ZTDataSet2 *LBObjArr::GetDataSet(int32_t i) const {
    const LBObjEntry *entry = GetEntryAt(i);
    return entry ? entry->GetKey() : nullptr;
}

void LBObjArr::SetName(int32_t i, const ZTWString &name) {
    if (LBObjEntry *entry = GetEntryAt(i))
        entry->GetName() = name;
}

// A negative i appends, anything else inserts at i. The array owns the entry only if it returns 0;
// otherwise it is deleted here.
int32_t LBObjArr::Put(int32_t i, const ZTWString &name, const ZTDataSet2 &key) {
    LBObjPtrArr *entries = Entries();
    if (!entries)
        return ZTErr::ALLOCERR;
    LBObjEntry *entry = LBObjEntry::Make(name, key);
    if (!entry)
        return ZTErr::ALLOCERR;
    const int32_t rc = i < 0 ? entries->Add(entry) : entries->InsertAt(i, entry);
    if (rc)
        delete entry;
    return rc;
}

int32_t LBObjArr::Add(const ZTWString &name, const ZTDataSet2 &key) {
    return Put(-1, name, key);
}

int32_t LBObjArr::InsertAt(int32_t i, const ZTWString &name, const ZTDataSet2 &key) {
    // Raised to 0 because Put would take a negative index as a request to append.
    return Put(i < 0 ? 0 : i, name, key);
}

int32_t LBObjArr::Assign(const LBObjArr &other) {
    // Without this test, the delete below would destroy the source of the copy.
    if (&other == this)
        return 0;
    delete m_entries;
    m_entries = nullptr;
    if (other.GetCount() == 0)
        return 0;
    m_entries = new (std::nothrow) LBObjPtrArr(other.GetCount());
    if (!m_entries)
        return ZTErr::ALLOCERR;
    for (int32_t i = 0; i < other.GetCount(); ++i) {
        const LBObjEntry *entry = other.GetEntryAt(i);
        // Make needs a key to clone, so an entry without one is built directly and stays without
        // one.
        LBObjEntry *copy = entry->GetKey() ? LBObjEntry::Make(entry->GetName(), *entry->GetKey())
                                           : new (std::nothrow) LBObjEntry(entry->GetName(), nullptr);
        const int32_t rc = copy ? m_entries->Add(copy) : ZTErr::ALLOCERR;
        if (rc) {
            delete copy;
            // A partial copy is not kept: on failure the list is empty, and its former content is
            // not restored.
            DeleteAll();
            return rc;
        }
    }
    return 0;
}

int32_t LBObjArr::FindName(const ZTWString &name) const {
    // Runs backwards, so among equal names the last one wins: "a", "b", "a" gives 2 for "a".
    // Equality is that of the user locale.
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (GetName(i).Compare(name) == 0)
            return i;
    return -1;
}

int32_t LBObjArr::FindKey(const ZTDataSet2 &key) const {
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (const ZTDataSet2 *own = GetDataSet(i); own && own->Compare(key) == 0)
            return i;
    return -1;
}

int32_t LBObjArr::FindKeyWith(const ZTDataSet2 &key, const ZTComparator *comparator) const {
    if (!comparator)
        return -1;
    // Runs forwards and gives the first match, unlike FindKey. The comparator receives the keys
    // themselves, so the entry comparators used for sorting must not be passed here.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (const ZTDataSet2 *own = GetDataSet(i); own && comparator->Compare(own, &key) == 0)
            return i;
    return -1;
}

int32_t LBObjArr::GetKeys(ZTObjArr &keys) const {
    keys.Reset(GetCount());
    // Entries without a key are skipped, so a position in `keys` can differ from the entry's
    // index. A failed Add ends the loop and leaves the keys added so far.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (const ZTDataSet2 *own = GetDataSet(i))
            if (const int32_t rc = keys.Add(*own))
                return rc;
    return 0;
}

void LBObjArr::DeleteAt(int32_t i) {
    if (i >= 0 && i < GetCount())
        m_entries->DeleteEntry(i);
}

void LBObjArr::DeleteAll(int32_t capacity) {
    if (m_entries)
        m_entries->Reset(capacity);
}

int32_t LBObjArr::Swap(int32_t i, int32_t j) {
    // Bad or equal indexes change nothing and still count as success.
    if (i < 0 || j < 0 || i >= GetCount() || j >= GetCount() || i == j)
        return 0;
    return m_entries->Swap(i, j);
}

void LBObjArr::SortByName(int32_t ignoreCase) {
    if (!m_entries)
        return;
    if (ignoreCase) {
        const LBCompareByName byName;
        m_entries->Sort(&byName);
    } else {
        const LBCompareByNameCase byName;
        m_entries->Sort(&byName);
    }
}

void LBObjArr::SortByKey(int32_t descending) {
    if (!m_entries)
        return;
    // The comparator names read the other way round from the order asked for; the swapped operands
    // in LBCompareByKeyAsc make this pairing right.
    if (descending) {
        const LBCompareByKeyAsc byKey;
        m_entries->Sort(&byKey);
    } else {
        const LBCompareByKeyDesc byKey;
        m_entries->Sort(&byKey);
    }
}

int32_t LBObjArr::AdoptFrom(LBObjArr &other) {
    if (&other == this)
        return 0;
    delete m_entries;
    // Only the pointer changes hands, so no entry is copied and nothing can fail. The other list
    // is left without an array, and its next Put creates a new one.
    m_entries = other.m_entries;
    other.m_entries = nullptr;
    return 0;
}
