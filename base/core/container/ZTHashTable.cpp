/*
 * Chains objects in buckets by their 32-bit or 64-bit hash, which serves as the key. The table
 * owns what it holds: Clear, Remove and RemoveObject delete objects, while Detach hands one back.
 * Buckets are allocated at the first insertion and grow with Insert and Insert64. One cursor is
 * shared by First/Next and FindFirst/FindNext, so these walks cannot be nested without saving it.
 * The cursor stands on the node to be visited next, and removals move it along.
 */
#include "base/core/container/ZTHashTable.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "platform/sys/Memory.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace {

constexpr int32_t kDefaultBuckets = 101;

template <class NodeT> NodeT **AllocBuckets(int32_t n) {
    auto **block = static_cast<NodeT **>(psys::Alloc(std::size_t(n) * sizeof(NodeT *)));
    // Zeroed heads make all chains start empty.
    if (block)
        std::memset(block, 0, std::size_t(n) * sizeof(NodeT *));
    return block;
}

} // namespace

ZTHashTable::ZTHashTable(int32_t n) : m_bucketCount(n <= 0 ? kDefaultBuckets : n) {}

ZTHashTable::~ZTHashTable() {
    Clear(0);
    psys::Free(m_buckets);
}

const ZTObject *ZTHashTable::AsObject(const ZTHashObj *obj) {
    return obj ? obj->AsZTObject() : nullptr;
}

// Once Insert64 has set m_keyed64, buckets of objects are chosen by the 64-bit hash.
uint32_t ZTHashTable::BucketOf(const ZTHashObj *obj) const {
    return m_keyed64 ? BucketOf64(obj->Hash64()) : BucketOf(obj->Hash());
}

// Deletes the objects in the table. A positive n also sets the bucket count for the next filling;
// 0 keeps the present buckets for reuse.
void ZTHashTable::Clear(int32_t n) {
    // An empty table has only empty buckets: stores with many buckets are emptied often.
    if (m_buckets && m_count > 0) {
        for (int32_t b = 0; b < m_bucketCount; ++b) {
            Node *node = m_buckets[b];
            // The chain is unhooked before its objects are deleted, so a lookup in this bucket
            // meanwhile finds nothing.
            m_buckets[b] = nullptr;
            while (node) {
                Node *next = node->next;
                delete node->obj;
                psys::Delete(node);
                node = next;
            }
        }
    }
    m_count = 0;
    m_cursor = m_savedCursor = nullptr;
    m_cursorBucket = m_savedBucket = 0;
    if (n > 0 && n != m_bucketCount) {
        psys::Free(m_buckets);
        // The next Link allocates buckets with the new count.
        m_buckets = nullptr;
        m_bucketCount = n;
    }
}

// Adds the object without checking for duplicates or growing. On an error it is not in the table
// and still belongs to the caller.
int32_t ZTHashTable::Link(ZTHashObj *obj) {
    if (!m_buckets) {
        m_buckets = AllocBuckets<Node>(m_bucketCount);
        if (!m_buckets)
            return ZTErr::ALLOCERR;
    }
    const uint32_t b = BucketOf(obj);
    Node *head = m_buckets[b];
    // New nodes go to the front of the chain, so among equal keys Find meets the latest one first,
    // as long as no rehash has reordered the chain.
    Node *node = psys::New<Node>(Node{obj, head, nullptr});
    if (!node)
        return ZTErr::ALLOCERR;
    if (head)
        head->prev = node;
    m_buckets[b] = node;
    ++m_count;
    return 0;
}

void ZTHashTable::GrowAfterInsert() {
    // Growth starts when half the count exceeds the buckets. With 101 buckets, object 204 triggers
    // it, as 204 / 2 = 102, and the new count is 204 + 102 = 306.
    if (m_count / 2 > m_bucketCount && m_bucketCount < INT32_MAX) {
        int64_t n = int64_t(m_count) + m_count / 2;
        if (n > INT32_MAX)
            n = INT32_MAX;
        if (n > m_bucketCount)
            Rehash(int32_t(n)); // a failed rehash leaves the old buckets working
    }
}

// Duplicates are refused only in unique mode. On an error the object is neither kept nor deleted.
int32_t ZTHashTable::Insert(ZTHashObj *obj) {
    if (m_unique && Find(obj->Hash()))
        return ZTErr::HSH_DUPKEY;
    int32_t err = Link(obj);
    if (err)
        return err;
    GrowAfterInsert();
    return 0;
}

int32_t ZTHashTable::Insert64(ZTHashObj *obj) {
    // The switch is set before the bucket is chosen and holds for the whole table, so one table
    // should be filled with one kind of key.
    m_keyed64 = true;
    if (m_unique && Find64(obj->Hash64()))
        return ZTErr::HSH_DUPKEY;
    int32_t err = Link(obj);
    if (err)
        return err;
    GrowAfterInsert();
    return 0;
}

// Refuses duplicates whatever the unique mode is, and leaves the bucket count as it is.
int32_t ZTHashTable::AddUnique(ZTHashObj *obj) {
    if (Find(obj->Hash()))
        return ZTErr::HSH_DUPKEY;
    return Link(obj);
}

ZTHashObj *ZTHashTable::Find(int32_t key) const {
    if (!m_buckets)
        return nullptr;
    for (Node *node = m_buckets[BucketOf(key)]; node; node = node->next)
        if (node->obj->Hash() == key)
            return node->obj;
    return nullptr;
}

ZTHashObj *ZTHashTable::Find64(int64_t key) const {
    if (!m_buckets)
        return nullptr;
    // The full key is compared, because different keys can share a bucket.
    for (Node *node = m_buckets[BucketOf64(key)]; node; node = node->next)
        if (node->obj->Hash64() == key)
            return node->obj;
    return nullptr;
}

// Moves a cursor one node on; the node must not be null. With crossBuckets it skips empty buckets:
// from the last node of bucket 0, with 1 and 2 empty, it lands on the head of bucket 3. At the end
// the node is null and the bucket equals the bucket count.
void ZTHashTable::Advance(Node *&node, int32_t &bucket, bool crossBuckets) const {
    node = node->next;
    if (!crossBuckets)
        return;
    while (!node && bucket + 1 < m_bucketCount) {
        ++bucket;
        node = m_buckets[bucket];
    }
    if (!node)
        bucket = m_bucketCount;
}

// Starts a walk over the objects with one key. The cursor is already past the returned object, so
// the caller may remove that object and go on with FindNext.
ZTHashObj *ZTHashTable::FindFirst(int32_t key) {
    m_cursor = nullptr;
    if (!m_buckets) {
        m_cursorBucket = 0;
        return nullptr;
    }
    m_cursorBucket = int32_t(BucketOf(key));
    Node *node = m_buckets[m_cursorBucket];
    while (node && node->obj->Hash() != key)
        node = node->next;
    if (!node)
        return nullptr;
    m_cursor = node;
    // Key 0 lies in bucket 0, and its walk goes on into the later buckets.
    Advance(m_cursor, m_cursorBucket, key == 0);
    return node->obj;
}

ZTHashObj *ZTHashTable::FindNext(int32_t key) {
    Node *node = m_cursor;
    // Other keys in the same chain are skipped.
    while (node && node->obj->Hash() != key)
        node = node->next;
    if (!node) {
        m_cursor = nullptr;
        return nullptr;
    }
    const int32_t bucket = m_cursorBucket;
    m_cursor = node;
    Advance(m_cursor, m_cursorBucket, key == 0);
    // A cursor that has left the bucket is dropped, so the following FindNext returns null.
    if (m_cursorBucket != bucket)
        m_cursor = nullptr;
    return node->obj;
}

// Puts the cursor on the first node and lets Next return it, so an empty table gives null.
ZTHashObj *ZTHashTable::First() {
    m_cursor = nullptr;
    m_cursorBucket = 0;
    if (m_buckets) {
        for (int32_t b = 0; b < m_bucketCount; ++b) {
            if (m_buckets[b]) {
                m_cursor = m_buckets[b];
                m_cursorBucket = b;
                break;
            }
        }
    }
    return Next();
}

ZTHashObj *ZTHashTable::Next() {
    Node *node = m_cursor;
    if (!node)
        return nullptr;
    // Moving on before returning lets the caller remove the returned object during the walk.
    Advance(m_cursor, m_cursorBucket, true);
    return node->obj;
}

// There is one saved place, so a second save overwrites the first.
void ZTHashTable::SaveCursor() {
    m_savedCursor = m_cursor;
    m_savedBucket = m_cursorBucket;
}

void ZTHashTable::RestoreCursor() {
    m_cursor = m_savedCursor;
    m_cursorBucket = m_savedBucket;
}

// Takes the node out of its chain but frees neither the node nor the object, which is left to the
// caller.
void ZTHashTable::Unlink(Node *node) {
    // A cursor standing on the node moves on first, so that a walk survives the removal.
    if (node == m_cursor)
        Advance(m_cursor, m_cursorBucket, true);
    // The saved cursor needs the same care, or RestoreCursor would bring back a freed node.
    if (node == m_savedCursor)
        Advance(m_savedCursor, m_savedBucket, true);
    // The bucket of a first node is computed again from the object, so an object's hash must not
    // change while it is in the table.
    if (node->prev)
        node->prev->next = node->next;
    else
        m_buckets[BucketOf(node->obj)] = node->next;
    if (node->next)
        node->next->prev = node->prev;
    --m_count;
}

// Searches by address, not by key, so it picks the right one among objects with equal keys.
ZTHashTable::Node *ZTHashTable::FindNode(const ZTHashObj *obj) const {
    if (!m_buckets || !obj)
        return nullptr;
    for (Node *node = m_buckets[BucketOf(obj)]; node; node = node->next)
        if (node->obj == obj)
            return node;
    return nullptr;
}

// Gives the bucket and the zero-based place in its chain. Both are meaningful only when the result
// is true.
bool ZTHashTable::Locate(const ZTHashObj *obj, int32_t &bucket, int32_t &place) const {
    if (!m_buckets || !obj)
        return false;
    bucket = int32_t(BucketOf(obj));
    place = 0;
    for (const Node *node = m_buckets[bucket]; node; node = node->next, ++place)
        if (node->obj == obj)
            return true;
    return false;
}

// Removes and deletes just the first object found with the key; further ones with the same key
// stay.
void ZTHashTable::Remove(int32_t key) {
    if (!m_buckets)
        return;
    Node *node = m_buckets[BucketOf(key)];
    while (node && node->obj->Hash() != key)
        node = node->next;
    if (!node)
        return;
    // Must come first, as Unlink still asks the object for its hash.
    Unlink(node);
    delete node->obj;
    psys::Delete(node);
}

// Returns 1 and leaves the object to the caller, or 0 when it is not in the table.
int32_t ZTHashTable::Detach(ZTHashObj *obj) {
    Node *node = FindNode(obj);
    if (!node)
        return 0;
    Unlink(node);
    psys::Delete(node);
    return 1;
}

// An object that is not in the table is not deleted.
void ZTHashTable::RemoveObject(ZTHashObj *obj) {
    if (Detach(obj))
        delete obj;
}

int32_t ZTHashTable::SetBucketCount(int32_t n) {
    if (n <= 0)
        return 0;
    return Rehash(n);
}

// Expects n > 0, which both callers ensure.
int32_t ZTHashTable::Rehash(int32_t n) {
    // Without buckets there is nothing to move; the count is kept for the first Link.
    if (!m_buckets) {
        m_bucketCount = n;
        return 0;
    }
    if (n == m_bucketCount)
        return 0;
    // Allocated before anything changes, so a failure leaves the table as it was.
    Node **fresh = AllocBuckets<Node>(n);
    if (!fresh)
        return ZTErr::ALLOCERR;
    const int32_t old = m_bucketCount;
    // The new count must be set before BucketOf picks places in the fresh buckets.
    m_bucketCount = n;
    for (int32_t b = 0; b < old; ++b) {
        Node *node = m_buckets[b];
        while (node) {
            Node *next = node->next;
            const uint32_t nb = BucketOf(node->obj);
            node->prev = nullptr;
            // Nodes are reused and pushed to the front, so nodes that land in the same bucket
            // again come out in reverse order.
            node->next = fresh[nb];
            if (fresh[nb])
                fresh[nb]->prev = node;
            fresh[nb] = node;
            node = next;
        }
    }
    psys::Free(m_buckets);
    m_buckets = fresh;
    // The order of the nodes has changed, so both cursors are dropped; an insertion that grows the
    // table therefore ends a running walk.
    m_cursor = m_savedCursor = nullptr;
    m_cursorBucket = m_savedBucket = 0;
    return 0;
}

// Adds the table's own objects, not copies, to whatever out already holds. Objects without a
// ZTObject side are passed over.
int32_t ZTHashTable::SelectInto(const ZTSelector2 &selector, ZTPtrArr &out, int32_t sort) {
    // This local copy is not updated by Unlink or Rehash, so the table must not change during the
    // selection.
    const Cursor kept = GetCursor();
    if (sort)
        out.SetSorted(1, &selector);
    int32_t err = 0;
    for (ZTHashObj *obj = First(); obj && !err; obj = Next()) {
        const ZTObject *o = AsObject(obj);
        if (o && selector.Match(o))
            err = out.Add(const_cast<ZTObject *>(o));
    }
    SetCursor(kept);
    // Ends the sorted mode so that out does not keep a pointer to the selector.
    if (sort)
        out.SetSorted(0, nullptr);
    return err;
}

// Replaces the content of out by the keys of the matching objects; a failed selection leaves it
// empty.
int32_t ZTHashTable::SelectKeys(const ZTSelector2 &selector, ZTKeyArr &out, int32_t sort) {
    out.FreeBlock();
    ZTPtrArr found;
    int32_t err = SelectInto(selector, found, 0);
    if (err)
        return err;
    // Sorts the objects, not the keys, so the keys come out in the selector's order rather than by
    // number.
    if (sort)
        found.Sort(&selector);
    for (int32_t i = 0; i < found.GetCount() && !err; ++i)
        err = out.Add(static_cast<const ZTObject *>(found.GetAt(i))->Hash());
    return err;
}
