// One node of an object tree as its loader keeps it: the node's key, its parent's key and its
// loaded children (name and key each, in display order). Identity, hash, class id and order
// are those of the key, so groups are found in an object map by the node key. Loaders of other
// kinds of nodes (folders, for one) derive from it and keep their own data beside.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/value/LBObjArr.h"

#include <cstdint>

class ZTDataSet2;
class ZTObjHashTable;
class ZTWString;

class ZTObjGroup : public ZTObject {
public:
    // Holds a clone of the key; without memory the group has no key (GetKey null).
    explicit ZTObjGroup(const ZTDataSet2 &key);
    // Clones key and parent key and copies the children; a failed copy leaves parts out.
    ZTObjGroup(const ZTObjGroup &other);
    ZTObjGroup &operator=(const ZTObjGroup &) = delete;
    ~ZTObjGroup() override;

    // The key's; 0 without a key.
    int32_t GetClassId() const override;
    int32_t HashValue() const override;
    bool IsEqual(const ZTObject &other) const override { return Compare(other) == 0; }
    // By the keys; a group compares with a group or with a bare key.
    int32_t Compare(const ZTObject &other) const override;
    // Null without memory.
    ZTObjGroup *Clone() const override;

    const ZTDataSet2 *GetKey() const { return m_key; }
    const ZTDataSet2 *GetParentKey() const { return m_parentKey; }
    // Replaces the parent key by a clone (null removes it); 0x70019 keeps the old one.
    int32_t SetParentKey(const ZTDataSet2 *key);
    LBObjArr &GetChildren() { return m_children; }
    const LBObjArr &GetChildren() const { return m_children; }
    // Deletes the children.
    void Clear() { m_children.DeleteAll(); }
    // Replaces the children by copies of the list's; 0x70019 leaves none.
    int32_t CopyChildren(const LBObjArr &children) { return m_children.Assign(children); }
    // Takes the list's entries over, leaving it empty. 0.
    int32_t AdoptChildren(LBObjArr &children) { return m_children.AdoptFrom(children); }

    // The node bookkeeping every loader does over the object map it shares with the tree.
    // Puts a group for the key into the map unless one is there (nothing without a map). 0 or
    // the error (the map keeps nothing of a failed add).
    static int32_t RegisterNode(ZTObjHashTable *nodes, const ZTDataSet2 &key);
    // Registers the key's group, then appends name and key to the children. 0 or the error.
    static int32_t AddChildNode(ZTObjHashTable *nodes, LBObjArr &children, const ZTWString &name,
                                const ZTDataSet2 &key);
    // Removes the groups below the group from the map (recursively) and empties its child
    // list; the group itself stays, also where it is listed below itself. 0 or the error.
    static int32_t ReleaseChildNodes(ZTObjHashTable *nodes, ZTObjGroup &group);

    // A value of the loader's, copied with the group.
    int32_t m_value = 0;

private:
    LBObjArr m_children;
    ZTDataSet2 *m_key;
    ZTDataSet2 *m_parentKey = nullptr;
};
