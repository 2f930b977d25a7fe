/*
 * Deletes owned attributes when a list is resized or destroyed, and provides search, compare,
 * copy, delete and write helpers for such lists. The copying helpers make each clone through the
 * attribute's virtual Clone and hand it to the target list, which owns it once Add has succeeded.
 * The loops call methods on entries without a null test, so lists passed in must hold no null
 * pointers.
 */
#include "ix/objects/IxAttributeArr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagWriter.h"
#include "ix/objects/IxAttribute.h"

IxAttributeArr::~IxAttributeArr() {
    DeleteAttributes();
}

void IxAttributeArr::SetSize(int32_t n) {
    DeleteAttributes();
    ZTPtrArr::SetSize(n);
}

// The count stays as it was and the slots become null, so running this again deletes only null
// pointers, which does nothing.
void IxAttributeArr::DeleteAttributes() {
    for (int32_t i = 0; i < m_count; ++i) {
        delete static_cast<IxAttribute *>(m_items[i]);
        m_items[i] = nullptr;
    }
}

// Only other is walked, so extra attributes in list go unnoticed and swapping the arguments can
// change the answer: with equal values, ids {1, 2} against {1} give 0, while {1} against {1, 2}
// gives -1.
int32_t CompareAttributeLists(const IxAttributeArr &list, const IxAttributeArr &other) {
    for (int32_t i = 0; i < other.GetCount(); ++i) {
        const IxAttribute *theirs = other.GetAttribute(i);
        const IxAttribute *ours = FindAttribute(list, theirs->GetId(), theirs->GetType());
        if (!ours)
            return -1;
        if (int32_t rc = ours->Compare(*theirs))
            return rc;
    }
    return 0;
}

namespace {
int32_t AppendClone(const IxAttribute &attribute, IxAttributeArr &target) {
    IxAttribute *copy = attribute.Clone();
    if (!copy)
        return ZTErr::ALLOCERR;
    int32_t rc = target.Add(copy);
    // Add did not take the clone, so it is still owned here.
    if (rc != 0)
        delete copy;
    return rc;
}
} // namespace

// Source and target must be different lists: the count is read on each pass, and appending to the
// list being walked would keep moving its end.
int32_t CloneAttributeList(const IxAttributeArr &source, IxAttributeArr &target) {
    for (int32_t i = 0; i < source.GetCount(); ++i) {
        if (int32_t rc = AppendClone(*source.GetAttribute(i), target))
            return rc;
    }
    return 0;
}

// Clones follow the order of source, not of ids.
int32_t CloneAttributesWithIds(const IxAttributeArr &source, const ZTKeyArr &ids, IxAttributeArr &target) {
    for (int32_t i = 0; i < source.GetCount(); ++i) {
        const IxAttribute &attribute = *source.GetAttribute(i);
        if (ids.Find(attribute.GetId()) < 0)
            continue;
        if (int32_t rc = AppendClone(attribute, target))
            return rc;
    }
    return 0;
}

IxAttribute *FindAttribute(const IxAttributeArr &list, int32_t id, int32_t type) {
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        IxAttribute *attribute = list.GetAttribute(i);
        if (attribute->GetId() == id && attribute->GetType() == type)
            return attribute;
    }
    return nullptr;
}

IxAttribute *FindAttributeById(const IxAttributeArr &list, int32_t id, int32_t *index) {
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        IxAttribute *attribute = list.GetAttribute(i);
        if (attribute->GetId() == id) {
            if (index)
                *index = i;
            return attribute;
        }
    }
    if (index)
        *index = -1;
    return nullptr;
}

void AppendAttributeClones(const IxAttributeArr &source, IxAttributeArr &target) {
    for (int32_t i = 0; i < source.GetCount(); ++i) {
        IxAttribute *copy = source.GetAttribute(i)->Clone();
        if (copy && target.Add(copy) != 0)
            delete copy;
    }
}

bool SameAttributesInOrder(const IxAttributeArr &list, const IxAttributeArr &other) {
    // Equal counts keep the index valid for both lists.
    if (list.GetCount() != other.GetCount())
        return false;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (list.GetAttribute(i)->Compare(*other.GetAttribute(i)) != 0)
            return false;
    return true;
}

void DeleteAttributeAt(IxAttributeArr &list, int32_t index) {
    if (index >= 0 && index < list.GetCount())
        delete static_cast<IxAttribute *>(list.RemoveAt(index));
}

int32_t WriteAttributeList(ZTTagWriter &writer, uint16_t typeId, uint16_t dataId, const IxAttributeArr &list) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < list.GetCount(); ++i) {
        IxAttribute &attribute = *list.GetAttribute(i);
        // The type goes first because a reader needs it to make the object that the data is read
        // into.
        rc = writer.WriteLong(typeId, attribute.GetType());
        if (rc == 0)
            rc = writer.WriteStruct(dataId, attribute);
    }
    return rc;
}
