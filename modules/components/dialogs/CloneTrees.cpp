/*
 * Fills the two trees of the clone dialog and keeps the list of what is to be copied. The loader
 * reads elements and components of the From variant, narrows them by mode, To variants and copy
 * list, and turns them into sorted nodes. The control edits the copy list and answers for icons
 * and selection. Loader and control each hold their own filter and copy list, so a change in the
 * control shows only once it has been passed to the loader and the tree rebuilt. Keys in nodes and
 * in the copy list carry variant 0, so they are matched by class and number.
 */
#include "modules/components/dialogs/CloneTrees.h"

#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/window/BmpStore.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace clone_trees {

// The class id by which LoadChildren tells the root group from an element's group.
constexpr int32_t kRootClass = 2;

// Drops the variant of the key; a key of any other class gives 0.
int32_t NumberOf(const ZTObject &key) {
    if (key.GetClassId() == proKeyObj::kClassId)
        return static_cast<const proKeyObj &>(key).prokeyi;
    if (key.GetClassId() == komKeyObj::kClassId)
        return static_cast<const komKeyObj &>(key).komkeyi;
    return 0;
}

// The class has to match as well as the number, since element 7 and component 7 can both be in the
// list. The variant does not count, and -1 means not found.
int32_t IndexIn(const ZTObjArr &list, int32_t classId, int32_t number) {
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        if (list.GetAt(i)->GetClassId() == classId && NumberOf(*list.GetAt(i)) == number)
            return i;
    }
    return -1;
}

// A node in the making: entries are gathered and sorted before the first of them reaches the tree.
struct Entry {
    ZTWString label;
    std::unique_ptr<ZTDataSet2> key;
    bool pageElement = false;
};

} // namespace clone_trees

// Only stores the filter; the nodes change when the tree is next loaded.
int32_t CloneTreeLoader::SetFilter(int32_t fromVariant, const ZTKeyArr &toVariants, int16_t mode) {
    m_from = fromVariant;
    m_mode = mode;
    return m_to.AssignKeys(toVariants);
}

int32_t CloneTreeLoader::SetCopyList(const ZTObjArr &list) {
    return m_copyList.CopyFrom(list);
}

bool CloneTreeLoader::ElementExists(int32_t element, int32_t variant) const {
    return ClientElementMgr(m_factory).FindElement(proKeyObj(element, variant), 0) != nullptr;
}

bool CloneTreeLoader::ComponentExists(int32_t component, int32_t variant) const {
    return ClientComponentMgr(m_factory).FindComponent(komKeyObj(component, variant), 0) != nullptr;
}

bool CloneTreeLoader::ElementInSomeTo(int32_t element) const {
    for (int32_t i = 0; i < m_to.GetCount(); ++i)
        if (ElementExists(element, m_to.GetAt(i)))
            return true;
    return false;
}

// One To variant without the element is enough. With To variants 2 and 3 and the element only in
// 2, both this and ElementInSomeTo are true, so the two are not opposites.
bool CloneTreeLoader::ElementMissingInSomeTo(int32_t element) const {
    for (int32_t i = 0; i < m_to.GetCount(); ++i)
        if (!ElementExists(element, m_to.GetAt(i)))
            return true;
    return false;
}

bool CloneTreeLoader::ComponentInSomeTo(int32_t component) const {
    for (int32_t i = 0; i < m_to.GetCount(); ++i)
        if (ComponentExists(component, m_to.GetAt(i)))
            return true;
    return false;
}

bool CloneTreeLoader::ComponentMissingInSomeTo(int32_t component) const {
    for (int32_t i = 0; i < m_to.GetCount(); ++i)
        if (!ComponentExists(component, m_to.GetAt(i)))
            return true;
    return false;
}

bool CloneTreeLoader::InCopyList(int32_t classId, int32_t number) const {
    return clone_trees::IndexIn(m_copyList, classId, number) >= 0;
}

int32_t CloneTreeLoader::ElementOfComponent(int32_t component) const {
    const LComponent *found = ClientComponentMgr(m_factory).FindComponent(komKeyObj(component, m_from), 0);
    return found ? found->GetData().komprokeyi : 0;
}

// Appends to the caller's list without clearing it, and adds a number that is already there no
// second time.
int32_t CloneTreeLoader::ElementComponents(int32_t element, ZTKeyArr &components) const {
    ZTObjArr keys;
    if (const int32_t rc = ClientComponentMgr(m_factory).SelectElementComponents(proKeyObj(element, m_from), keys))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
        // Only components of a variant are copied into other variants.
        if (key.komkavkeyi == 0 || components.Find(key.komkeyi) >= 0)
            continue;
        if (const int32_t rc = components.Add(key.komkeyi))
            return rc;
    }
    return 0;
}

// Gathers the element numbers, makes labelled entries of them and sorts these; the group is
// cleared only after that, so an error before then leaves its old nodes standing.
int32_t CloneTreeLoader::LoadRoot(ZTObjGroup &group) {
    using clone_trees::Entry;
    ZTObjArr keys;
    if (const int32_t rc =
            ClientElementMgr(m_factory).SelectVariantElements(kavKeyObj(m_from), m_firstPage, m_lastPage, keys))
        return rc;
    ZTKeyArr numbers;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t number = static_cast<const proKeyObj &>(*keys.GetAt(i)).prokeyi;
        // The same element may come with more than one key, but it gets one node.
        if (numbers.Find(number) < 0)
            if (const int32_t rc = numbers.Add(number))
                return rc;
    }
    // The destination tree also shows copy-list elements that the page range did not yield,
    // provided the From variant has them.
    for (int32_t i = 0; m_destination && i < m_copyList.GetCount(); ++i) {
        const ZTObject &key = *m_copyList.GetAt(i);
        const int32_t number = clone_trees::NumberOf(key);
        if (key.GetClassId() == proKeyObj::kClassId && numbers.Find(number) < 0 && ElementExists(number, m_from))
            if (const int32_t rc = numbers.Add(number))
                return rc;
    }
    std::vector<Entry> entries;
    ClientElementMgr elements(m_factory);
    for (int32_t i = 0; i < numbers.GetCount(); ++i) {
        const Element *element = elements.FindElement(proKeyObj(numbers.GetAt(i), m_from), 0);
        if (!element)
            continue;
        Entry entry;
        entry.pageElement = element->IsKindTwo();
        const ZTWString name =
            entry.pageElement ? GetTextById(kTextPageElement) : ZTWString(element->GetData().probezc);
        entry.label.Format(u"%d, %ls", numbers.GetAt(i), name.GetText());
        // Variant 0 makes the node's key equal in form to the keys of the copy list.
        entry.key.reset(new proKeyObj(numbers.GetAt(i), 0));
        if (!entry.key)
            return ZTErr::ALLOCERR;
        entries.push_back(std::move(entry));
    }
    // The labels begin with the number but are compared as text, so "10, B" sorts before "9, A".
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.label.CompareNoCase(b.label) < 0; });
    // Page elements come first, the last one met on top.
    for (size_t i = 1; i < entries.size(); ++i)
        if (entries[i].pageElement)
            std::swap(entries[0], entries[i]);
    group.Clear();
    for (const Entry &entry : entries)
        if (const int32_t rc = AddNode(group.GetChildren(), entry.label, *entry.key))
            return rc;
    return 0;
}

// Works in the same steps as LoadRoot, with the mode deciding for each component whether it is
// shown.
int32_t CloneTreeLoader::LoadElement(ZTObjGroup &group, int32_t element) {
    using clone_trees::Entry;
    ZTKeyArr numbers;
    if (const int32_t rc = ElementComponents(element, numbers))
        return rc;
    ClientComponentMgr components(m_factory);
    if (m_destination) {
        for (int32_t i = 0; i < m_copyList.GetCount(); ++i) {
            const ZTObject &key = *m_copyList.GetAt(i);
            const int32_t number = clone_trees::NumberOf(key);
            if (key.GetClassId() != komKeyObj::kClassId || numbers.Find(number) >= 0)
                continue;
            const LComponent *component = components.FindComponent(komKeyObj(number, m_from), 0);
            // The copy list holds components of many elements; only those that belong to this
            // element in the From variant join its node.
            if (component && component->GetData().komprokeyi == element)
                if (const int32_t rc = numbers.Add(number))
                    return rc;
        }
    }
    std::vector<Entry> entries;
    for (int32_t i = 0; i < numbers.GetCount(); ++i) {
        const int32_t number = numbers.GetAt(i);
        const LComponent *component = components.FindComponent(komKeyObj(number, m_from), 0);
        // Types outside 1 to 5 have no icon number in NodeIconNumber and get no node.
        if (!component || component->GetData().komtyps < 1 || component->GetData().komtyps > 5)
            continue;
        bool shown = true;
        if (!m_destination) {
            // In the source tree mode 0 keeps what at least one To variant lacks, mode 1 what at
            // least one has, and any other mode keeps everything.
            if (m_mode == 0)
                shown = ComponentMissingInSomeTo(number);
            else if (m_mode == 1)
                shown = ComponentInSomeTo(number);
        } else if (m_mode == 0) {
            // In the destination tree mode 0 shows the copy list alone, mode 3 shows everything,
            // and the other modes show the copy list together with what some To variant already
            // has.
            shown = InCopyList(komKeyObj::kClassId, number);
        } else if (m_mode != 3) {
            shown = InCopyList(komKeyObj::kClassId, number) || ComponentInSomeTo(number);
        }
        if (!shown)
            continue;
        Entry entry;
        const ZTWString name = component->GetName();
        entry.label.Format(u"%d, %ls", number, name.GetText());
        entry.key.reset(new komKeyObj(number, 0));
        if (!entry.key)
            return ZTErr::ALLOCERR;
        entries.push_back(std::move(entry));
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.label.CompareNoCase(b.label) < 0; });
    // Cleared this late so that a failed lookup or allocation above leaves the shown components in
    // place.
    group.Clear();
    for (const Entry &entry : entries)
        if (const int32_t rc = group.GetChildren().Add(entry.label, *entry.key))
            return rc;
    return 0;
}

// The root leads to elements and an element to its components. Any other group, or an element
// group without a key, keeps its children and counts as success.
int32_t CloneTreeLoader::LoadChildren(ZTObjGroup &group) {
    if (group.GetClassId() == clone_trees::kRootClass)
        return LoadRoot(group);
    if (group.GetClassId() == proKeyObj::kClassId && group.GetKey())
        return LoadElement(group, clone_trees::NumberOf(*group.GetKey()));
    return 0;
}

// Answers from the class alone, without a lookup, so an element whose components are all filtered
// out still counts as having children.
int32_t CloneTreeLoader::HasChildren(ZTObjGroup &group) {
    return group.GetClassId() == proKeyObj::kClassId ? 1 : 0;
}

// The order of the variants decides. With To variants 4 and 5 and From variant 2, the destination
// tree asks 4, 5, then 2 and takes the first hit, while the source tree asks only 2. A failed Add
// also gives 0, which NodeIconNumber turns into no icon.
int32_t CloneTreeLoader::ComponentKind(int32_t component) const {
    ZTKeyArr order;
    if (m_destination)
        for (int32_t i = 0; i < m_to.GetCount(); ++i)
            if (order.Add(m_to.GetAt(i)))
                return 0;
    if (order.Add(m_from))
        return 0;
    ClientComponentMgr components(m_factory);
    for (int32_t i = 0; i < order.GetCount(); ++i)
        if (const LComponent *found = components.FindComponent(komKeyObj(component, order.GetAt(i)), 0))
            return found->GetData().komtyps;
    return 0;
}

CloneTreeCtrl::~CloneTreeCtrl() = default;

// Numbers 0 to 4 are the plain icons and 5 to 9 the same ones for listed keys. A component of type
// 3 gets 3, or 8 when it is in the copy list, which is picture 23470 in kIconResources.
int32_t CloneTreeCtrl::NodeIconNumber(const ZTDataSet2 &key) const {
    const bool listed = m_loader->IsDestination() && IsInCopyList(key);
    if (key.GetClassId() == proKeyObj::kClassId)
        return listed ? 5 : 0;
    if (key.GetClassId() != komKeyObj::kClassId)
        return -1;
    int32_t number = -1;
    switch (m_loader->ComponentKind(clone_trees::NumberOf(key))) {
    case 1:
    case 4:
        number = 1;
        break;
    case 2:
        number = 2;
        break;
    case 3:
        number = 3;
        break;
    case 5:
        number = 4;
        break;
    default:
        return -1;
    }
    return listed ? number + 5 : number;
}

const ZTBitMapRef *CloneTreeCtrl::GetNodeIcon(const ZTDataSet2 &key) {
    const int32_t number = NodeIconNumber(key);
    // The -1 has to be caught here, before the number is used as an index.
    return number < 0 ? nullptr : LoadIcon(kIconResources[number]);
}

const ZTBitMapRef *CloneTreeCtrl::LoadIcon(int32_t resourceNumber) {
    return m_pictures.Get(resourceNumber);
}

int32_t CloneTreeCtrl::SetFilter(int16_t mode, int32_t fromVariant, const ZTKeyArr &toVariants, int32_t force,
                                 bool destination) {
    // The To variants are compared by count and then by lookup, so their order does not matter: 2,
    // 3 after 3, 2 is no change. The initial mode of -1 makes a first call with a mode of 0 or
    // more count as a change.
    bool differs = fromVariant != m_from || mode != m_mode || toVariants.GetCount() != m_to.GetCount();
    for (int32_t i = 0; !differs && i < toVariants.GetCount(); ++i)
        differs = m_to.Find(toVariants.GetAt(i)) < 0;
    if (!differs && !force)
        return 0;
    m_mode = mode;
    m_from = fromVariant;
    if (const int32_t rc = m_to.AssignKeys(toVariants))
        return rc;
    if (const int32_t rc = m_loader->SetFilter(fromVariant, toVariants, mode))
        return rc;
    // A forced call with an unchanged filter keeps the copy list. When it is emptied, the loader
    // must get the empty list before the rebuild, or it would still load nodes from the old one.
    if (destination && differs) {
        m_copyList.Reset(0);
        if (const int32_t rc = m_loader->SetCopyList(m_copyList))
            return rc;
    }
    // Rebuilt over the shown items, so that what was expanded and selected stays so.
    const int32_t rc = Rebuild(0, 0);
    // The next call rebuilds again.
    if (rc)
        m_to.FreeBlock();
    return rc;
}

// Starts from an emptied list, so without a tree or a matching selection the caller gets no keys
// and 0.
int32_t CloneTreeCtrl::GetSelected(int32_t classId, ZTObjArr &keys) const {
    keys.Reset(0);
    ZTTreeLB2 *tree = GetTree();
    for (int32_t i = 0; tree && i < tree->GetSelectedNodeCount(); ++i) {
        const ZTDataSet2 *key = GetItemKey(tree->GetSelectedNode(i));
        if (key && key->GetClassId() == classId)
            if (const int32_t rc = keys.Add(*key))
                return rc;
    }
    return 0;
}

bool CloneTreeCtrl::HasSelection() const {
    ZTTreeLB2 *tree = GetTree();
    return tree && tree->GetSelectedNodeCount() > 0;
}

bool CloneTreeCtrl::IsInCopyList(const ZTDataSet2 &key) const {
    return clone_trees::IndexIn(m_copyList, key.GetClassId(), clone_trees::NumberOf(key)) >= 0;
}

// Adding and removing both end here, because the loader filters by its own list and would
// otherwise rebuild from the former state.
int32_t CloneTreeCtrl::CopyListChanged() {
    if (const int32_t rc = m_loader->SetCopyList(m_copyList))
        return rc;
    return Rebuild(0, 0);
}

// An element brings along its components of the From variant, and a component may bring its
// element. Entries already listed are skipped, and the tree is rebuilt once after the loop, not
// for each key.
int32_t CloneTreeCtrl::AddToCopyList(const ZTObjArr &keys) {
    using clone_trees::IndexIn;
    bool added = false;
    int32_t rc = 0;
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
        const ZTObject &key = *keys.GetAt(i);
        const int32_t number = clone_trees::NumberOf(key);
        if (key.GetClassId() == proKeyObj::kClassId) {
            // An element that every To variant has already goes over with its components only.
            if (IndexIn(m_copyList, proKeyObj::kClassId, number) < 0 && m_loader->ElementMissingInSomeTo(number)) {
                if ((rc = m_copyList.Add(proKeyObj(number, 0))) != 0)
                    break;
                added = true;
            }
            ZTKeyArr components;
            rc = m_loader->ElementComponents(number, components);
            for (int32_t j = 0; rc == 0 && j < components.GetCount(); ++j) {
                if (IndexIn(m_copyList, komKeyObj::kClassId, components.GetAt(j)) >= 0)
                    continue;
                rc = m_copyList.Add(komKeyObj(components.GetAt(j), 0));
                added = true;
            }
        } else if (key.GetClassId() == komKeyObj::kClassId && IndexIn(m_copyList, komKeyObj::kClassId, number) < 0) {
            // Its element goes along where some To variant lacks it.
            const int32_t element = m_loader->ElementOfComponent(number);
            // An element number of 0 means there is no element to take along. Without any To
            // variant ElementMissingInSomeTo is false, so the component is then listed alone.
            if (element != 0 && m_loader->ElementMissingInSomeTo(element) &&
                IndexIn(m_copyList, proKeyObj::kClassId, element) < 0)
                rc = m_copyList.Add(proKeyObj(element, 0));
            // The element is entered ahead of its component, and the component is left out if that
            // failed.
            if (rc == 0)
                rc = m_copyList.Add(komKeyObj(number, 0));
            added = true;
        }
    }
    if (rc)
        return rc;
    return added ? CopyListChanged() : 0;
}

// An element takes its listed components with it, even when the element itself is not in the list.
// Removing a component leaves its element listed.
int32_t CloneTreeCtrl::RemoveFromCopyList(const ZTObjArr &keys) {
    bool removed = false;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const ZTObject &key = *keys.GetAt(i);
        const int32_t number = clone_trees::NumberOf(key);
        if (key.GetClassId() == proKeyObj::kClassId) {
            ZTKeyArr components;
            if (const int32_t rc = m_loader->ElementComponents(number, components))
                return rc;
            for (int32_t j = 0; j < components.GetCount(); ++j) {
                // Looked up anew for each component, as a deletion moves the later entries: after
                // deleting index 2, the former index 3 is at 2.
                const int32_t at = clone_trees::IndexIn(m_copyList, komKeyObj::kClassId, components.GetAt(j));
                if (at >= 0) {
                    m_copyList.DeleteAt(at);
                    removed = true;
                }
            }
        }
        // This index must be found after the components are gone, since their removal may have
        // moved the element's entry.
        const int32_t at = clone_trees::IndexIn(m_copyList, key.GetClassId(), number);
        if (at >= 0) {
            m_copyList.DeleteAt(at);
            removed = true;
        }
    }
    // Keys that were not in the list cause no rebuild.
    return removed ? CopyListChanged() : 0;
}

// Appends to the caller's list without clearing it, so pass an empty one to get the copy list's
// components alone.
int32_t CloneTreeCtrl::GetCopyListComponentKeys(ZTKeyArr &components) const {
    for (int32_t i = 0; i < m_copyList.GetCount(); ++i) {
        if (m_copyList.GetAt(i)->GetClassId() != komKeyObj::kClassId)
            continue;
        if (const int32_t rc = components.Add(clone_trees::NumberOf(*m_copyList.GetAt(i))))
            return rc;
    }
    return 0;
}
