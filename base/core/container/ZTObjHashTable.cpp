#include "base/core/container/ZTObjHashTable.h"

#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

_ZTObjHNode::~_ZTObjHNode() {
    delete m_key;
    delete m_obj;
}

void *_ZTObjHNode::operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return psys::Alloc(size);
}

void _ZTObjHNode::operator delete(void *p) noexcept {
    psys::Free(p);
}

void _ZTObjHNode::operator delete(void *p, const std::nothrow_t &) noexcept {
    psys::Free(p);
}

int32_t _ZTOHNCompare::Compare(const ZTObject *a, const ZTObject *b) const {
    const ZTObject *objA = a ? m_table->Find(*a) : nullptr;
    const ZTObject *objB = b ? m_table->Find(*b) : nullptr;
    if (!objA || !objB)
        return 0;
    return m_inner->Compare(objA, objB);
}

_ZTObjHNode *ZTObjHashTable::Lookup(const ZTObject &key) {
    const int32_t h = key.HashValue();
    for (ZTHashObj *found = FindFirst(h); found; found = FindNext(h)) {
        auto *node = static_cast<_ZTObjHNode *>(found);
        if (node->GetKey() && node->GetKey()->IsEqual(key))
            return node;
    }
    return nullptr;
}

_ZTObjHNode *ZTObjHashTable::NodeOf(const ZTObject *obj) const {
    if (!obj)
        return nullptr;
    return static_cast<_ZTObjHNode *>(
        FindObjectWhere([obj](const ZTHashObj *o) { return static_cast<const _ZTObjHNode *>(o)->GetObject() == obj; }));
}

int32_t ZTObjHashTable::Add(const ZTObject &key, ZTObject *obj) {
    if (Lookup(key))
        return ZTErr::HSH_DUPKEY;
    ZTObject *keyCopy = key.Clone();
    if (!keyCopy)
        return ZTErr::ALLOCERR;
    auto *node = new (std::nothrow) _ZTObjHNode(keyCopy, obj);
    if (!node) {
        delete keyCopy;
        return ZTErr::ALLOCERR;
    }
    int32_t err = Insert(node);
    if (err) {
        // The caller cannot tell this failure from the ones above, so it keeps the object here too.
        node->ReleaseObject();
        delete node;
    }
    return err;
}

ZTObject *ZTObjHashTable::Find(const ZTObject &key) {
    _ZTObjHNode *node = Lookup(key);
    return node ? node->GetObject() : nullptr;
}

void ZTObjHashTable::Remove(const ZTObject &key) {
    if (_ZTObjHNode *node = Lookup(key))
        ZTHashTable::RemoveObject(node);
}

void ZTObjHashTable::RemoveObject(ZTObject *obj) {
    if (_ZTObjHNode *node = NodeOf(obj))
        ZTHashTable::RemoveObject(node);
}

int32_t ZTObjHashTable::ReleaseObject(ZTObject *obj) {
    _ZTObjHNode *node = NodeOf(obj);
    if (!node)
        return 0;
    node->ReleaseObject();
    ZTHashTable::RemoveObject(node);
    return 1;
}

ZTObject *ZTObjHashTable::EntryOf(ZTHashObj *found, ZTObject **key) {
    auto *node = static_cast<_ZTObjHNode *>(found);
    if (key)
        *key = node ? node->GetKey() : nullptr;
    return node ? node->GetObject() : nullptr;
}

ZTObject *ZTObjHashTable::FirstEntry(ZTObject **key) {
    return EntryOf(First(), key);
}

ZTObject *ZTObjHashTable::NextEntry(ZTObject **key) {
    return EntryOf(Next(), key);
}

int32_t ZTObjHashTable::SelectObjects(const ZTSelector2 &selector, ZTPtrArr &out, int32_t sort) {
    const Cursor kept = GetCursor();
    if (sort)
        out.SetSorted(1, &selector);
    int32_t err = 0;
    for (ZTHashObj *found = First(); found && !err; found = Next()) {
        ZTObject *obj = static_cast<_ZTObjHNode *>(found)->GetObject();
        if (obj && selector.Match(obj))
            err = out.Add(obj);
    }
    SetCursor(kept);
    if (sort)
        out.SetSorted(0, nullptr);
    return err;
}

int32_t ZTObjHashTable::SelectKeysInto(const ZTSelector2 &selector, ZTPtrArr &out, int32_t sort) {
    const Cursor kept = GetCursor();
    int32_t err = 0;
    for (ZTHashObj *found = First(); found && !err; found = Next()) {
        auto *node = static_cast<_ZTObjHNode *>(found);
        if (node->GetObject() && selector.Match(node->GetObject()))
            err = out.Add(node->GetKey());
    }
    if (sort && !err) {
        // The lookups of the comparison move the cursor; it is put back below.
        _ZTOHNCompare byObject(&selector, this);
        out.Sort(&byObject);
    }
    SetCursor(kept);
    return err;
}

int32_t ZTObjHashTable::AnyMatch(const ZTSelector2 &selector) {
    const Cursor kept = GetCursor();
    int32_t any = 0;
    for (ZTHashObj *found = First(); found && !any; found = Next()) {
        ZTObject *obj = static_cast<_ZTObjHNode *>(found)->GetObject();
        if (obj && selector.Match(obj))
            any = 1;
    }
    SetCursor(kept);
    return any;
}
