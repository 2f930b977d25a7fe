/*
 * Fills the placeholder tree in two steps: the loader turns the current filter and document into
 * root groups and, per group, into leaves, while the controller maps tree items back to field
 * identities and forth. Both work on one node table, and the loader's identity table links a
 * leaf's node key to its identity. The document, edition and table-format lister have to be set on
 * the loader before a load, since without a document the groups come out empty. A filter change
 * goes through the controller, which passes it to the loader before rebuilding. Listing errors go
 * to the error sink and cost only the group concerned; errors while building nodes are returned.
 */
#include "modules/fieldsui/PlaceHolderTree.h"

#include "app/contracts/IModField.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/ktyData.h"
#include "ix/core/IxAlert.h"
#include "managers/objects/plhData.h"

#include <new>

namespace placeholder_tree {

using L = PlaceHolderTreeLoader;

// Puts the number 6 into the upper 16 bits and the id into the lower ones: Text(2622) is 6 * 65536
// + 2622 = 395838.
constexpr int32_t Text(int32_t id) {
    return (6 << 16) | id;
}
constexpr int32_t kContextText = Text(2622);
constexpr int32_t kAllText = Text(2623);

// One row of the root level. The context flag only adds the bracketed suffix to the label; which
// article type a group is listed with is decided by IsContextKind. A databaseOnly row is left out
// while the filter's databaseDocument is 0.
struct RootGroup {
    int32_t kind;
    int32_t text;
    bool context;
    bool databaseOnly;
};

// In position order (the position counts from 1); the last one only in the Dunka edition.
constexpr RootGroup kRootGroups[] = {
    {L::kProjectGroup, Text(2610), false, false},
    {L::kVariantTypeGroup, Text(2611), false, false},
    {L::kProjectVariantGroup, Text(2612), false, false},
    {L::kDocumentGroup, Text(2613), false, false},
    {L::kPageGroup, Text(2614), false, false},
    {L::kElementGroup, Text(2615), false, false},
    {L::kArticleGroup, Text(2616), false, true},
    {L::kContextArticleGroup, Text(2616), true, false},
    {L::kPriceGroup, Text(2617), false, true},
    {L::kContextPriceGroup, Text(2617), true, false},
    {L::kAttributeGroup, Text(2618), false, true},
    {L::kContextAttributeGroup, Text(2618), true, false},
    {L::kAssetGroup, Text(2619), false, true},
    {L::kContextAssetGroup, Text(2619), true, false},
    {L::kTableFormatGroup, Text(2620), false, false},
    {L::kPriceAssignmentGroup, Text(2621), false, false},
};
constexpr int32_t kRootGroupCount = int32_t(sizeof(kRootGroups) / sizeof(kRootGroups[0]));

// The position feeds GroupNodeKey, so reordering the table changes the groups' node keys. A kind
// that is not in the table gives 0, which no row has.
int32_t PositionOf(int32_t kind) {
    for (int32_t i = 0; i < kRootGroupCount; ++i)
        if (kRootGroups[i].kind == kind)
            return i + 1;
    return 0;
}

// Kinds listed with the filter's contextArticleType. The context asset group is not among them and
// so uses the plain articleType, although its row in kRootGroups carries the context flag.
bool IsContextKind(int32_t kind) {
    return kind == L::kContextArticleGroup || kind == L::kContextPriceGroup || kind == L::kContextAttributeGroup;
}

// Packs two characters into the form compared with SplitPlhFieldId's result: 'l' (0x6C) and 'A'
// (0x41) give 0x6C41. The uint8_t casts keep a negative char from spreading its sign into the
// upper byte.
uint16_t FieldCode(char kind, char field) {
    return uint16_t(uint16_t(uint8_t(kind)) << 8 | uint8_t(field));
}

bool IsLeafKind(int32_t kind) {
    return kind == L::kPlaceholderLeaf || kind == L::kTableFormatLeaf;
}

void ClearCodes(ZTKey64Arr &codes) {
    while (codes.GetCount() > 0)
        codes.RemoveAt(codes.GetCount() - 1);
}

// Calls visit with the key of every selected placeholder or table-format leaf, stopping at its first error.
template <typename KeyOf, typename Visit>
int32_t VisitSelectedLeaves(ZTTreeLB2 &tree, KeyOf keyOf, Visit visit) {
    const int32_t count = tree.GetSelectedNodeCount();
    for (int32_t i = 0; i < count; ++i) {
        const ZTDataSet2 *key = keyOf(tree.GetSelectedNode(i));
        // Selected groups and items without a key are passed over, so visitors may treat the key
        // as the ZTNodeDataSet that LoadGroupEntries made for the leaf.
        if (!key || !IsLeafKind(key->GetClassId()))
            continue;
        if (const int32_t rc = visit(*key))
            return rc;
    }
    return 0;
}

void EmptyList(LBObjArr &list) {
    const LBObjArr none;
    ZTDiscard(list.Assign(none), "emptying a list cannot fail, and the load error is the one returned");
}

} // namespace placeholder_tree

using namespace placeholder_tree;

// The clone can fail and leave m_key null; ListAttributes therefore checks GetKey() before it uses
// a new entry.
_KeyPlhListObject::_KeyPlhListObject(const ZTDataSet2 &key) : m_key(static_cast<ZTDataSet2 *>(key.Clone())) {}

// The key is cloned again because each object deletes its own in the destructor; sharing the
// pointer would delete it twice.
_KeyPlhListObject::_KeyPlhListObject(const _KeyPlhListObject &other)
    : ZTObject(other), m_key(other.m_key ? static_cast<ZTDataSet2 *>(other.m_key->Clone()) : nullptr) {
    ZTDiscard(list.CopyFrom(other.list), "a short copy leaves entries out, as the clone's contract says");
}

_KeyPlhListObject::~_KeyPlhListObject() {
    delete m_key;
}

_KeyPlhListObject *_KeyPlhListObject::Clone() const {
    return new (std::nothrow) _KeyPlhListObject(*this);
}

// Takes the key's own hash so that a lookup with a bare catalogue-type key, as in ListAttributes,
// arrives at the same hash as the stored entry.
int32_t _KeyPlhListObject::HashValue() const {
    return m_key ? m_key->HashValue() : 0;
}

PlaceHolderTreeLoader::PlaceHolderTreeLoader(IModField *fields, ZTObjHashTable *nodes)
    : ZTNodeTableLoader(nodes), m_fields(fields), m_errors([](int32_t code) { IxErrorAlert(code); }) {}

PlaceHolderTreeLoader::~PlaceHolderTreeLoader() {
    ClearAttributeCache();
}

// Cached lists are keyed by catalogue type alone, so a hit is served even after SetDocument has
// named another document of the same type. After clearing, the next ListAttributes call asks the
// fields module again.
void PlaceHolderTreeLoader::ClearAttributeCache() {
    m_attributes.Clear();
    m_contextAttributes.Clear();
}

// Code 0 and an empty sink are ignored, so callers can pass on each listing result without testing
// it.
void PlaceHolderTreeLoader::Report(int32_t code) const {
    if (code && m_errors)
        m_errors(code);
}

// Group keys count down from the top while leaf keys count up from 0, which keeps the two apart in
// the shared node table. The project group at position 1 gets 0x7FFFFFFE, the price assignments at
// position 16 get 0x7FFFFFEF.
int32_t PlaceHolderTreeLoader::GroupNodeKey(int32_t kind) {
    return 0x7FFFFFFF - PositionOf(kind);
}

// The range check also covers group keys: they lie far beyond the table's end and give 0, which
// GetSelectedCodes takes as "no identity".
uint64_t PlaceHolderTreeLoader::GetCode(int32_t nodeKey) const {
    return nodeKey >= 0 && nodeKey < m_identities.GetCount() ? static_cast<uint64_t>(m_identities.GetAt(nodeKey)) : 0;
}

int32_t PlaceHolderTreeLoader::FindCode(uint64_t identity) const {
    for (int32_t i = 0; i < m_identities.GetCount(); ++i)
        if (static_cast<uint64_t>(m_identities.GetAt(i)) == identity)
            return i;
    return -1;
}

// Reuses the index of a known identity and otherwise appends. The first identity listed gets key
// 0, the next new one 1, and listing the first again returns 0. Entries must not be removed or
// reordered, as node keys already handed out would then point to other fields. When the insert
// fails, nodeKey is not backed by an entry and the caller has to stop.
int32_t PlaceHolderTreeLoader::LeafKey(uint64_t identity, int32_t &nodeKey) {
    nodeKey = FindCode(identity);
    if (nodeKey >= 0)
        return 0;
    nodeKey = m_identities.GetCount();
    return m_identities.InsertAt(nodeKey, static_cast<int64_t>(identity));
}

// Each of the two kinds has its own cache and flags, so a list of fixed attributes is not returned
// for the context group. The caller gets a copy and may reorder it without touching the cached
// list.
int32_t PlaceHolderTreeLoader::ListAttributes(int32_t kind, LBArray64 &entries) {
    ZTObjHashTable &cache = kind == kAttributeGroup ? m_attributes : m_contextAttributes;
    const ktyKeyObj catalogType(m_catalogType);
    if (auto *cached = static_cast<_KeyPlhListObject *>(cache.Find(catalogType)))
        return entries.CopyFrom(cached->list);
    const uint32_t flags = kind == kAttributeGroup ? 0x04008000u : 0x02004000u;
    auto *listed = new (std::nothrow) _KeyPlhListObject(catalogType);
    if (!listed || !listed->GetKey()) {
        delete listed;
        return ZTErr::ALLOCERR;
    }
    // Element, article and asset type and the image are passed as 0, so the result does not vary
    // with the palette's filter. This is what allows caching by catalogue type without clearing on
    // a filter change.
    int32_t rc = m_fields->ListFields(m_document, listed->list, flags, 0, 0, 0, 0, 0, 0, 0);
    // Sorted before it is stored, so cache hits come back in text order too.
    if (rc == 0)
        rc = listed->list.SortByText(1);
    if (rc == 0)
        rc = entries.CopyFrom(listed->list);
    // Added last, so a list that failed to load, sort or copy is not cached. After a successful
    // Add the cache holds the pointer; on any earlier or later error it is still ours and is
    // deleted below.
    if (rc == 0)
        rc = cache.Add(catalogType, listed);
    if (rc != 0)
        delete listed;
    return rc;
}

// Attribute and table-format groups take their own routes and ignore the filter; the others select
// a pair of flag masks and make one ListFields call. No fields module, no document, no lister or
// an unknown kind yields an empty list and 0.
int32_t PlaceHolderTreeLoader::GetGroupEntries(int32_t kind, LBArray64 &entries) {
    entries.Clear();
    if (!m_fields || m_document.IsNull())
        return 0;
    if (kind == kTableFormatGroup) {
        const int32_t rc = m_tableFormats ? m_tableFormats(m_document, entries) : 0;
        if (rc != 0)
            entries.Clear();
        return rc;
    }
    if (kind == kAttributeGroup || kind == kContextAttributeGroup) {
        const int32_t rc = ListAttributes(kind, entries);
        if (rc != 0)
            entries.Clear();
        return rc;
    }
    const bool dunka = m_edition == kDunka;
    uint32_t flags1 = 0, flags2 = 0;
    switch (kind) {
    case kDocumentGroup:
        flags1 = 0xC85F0860u;
        flags2 = 0x00030800u | (m_edition == kAmbrisk ? 0x2u : 0u);
        break;
    case kPageGroup:
        flags1 = 0x01000000u;
        flags2 = 0x00001000u;
        break;
    case kProjectGroup:
        flags1 = 0x00800000u;
        flags2 = 0x00002000u;
        break;
    case kProjectVariantGroup:
        flags1 = 0x00200000u;
        flags2 = 0x00004000u;
        break;
    case kVariantTypeGroup:
        flags2 = 0x00008001u;
        break;
    case kElementGroup:
        // Only the sign of groupMemberIndex matters here: from 0 upwards the element group lists a
        // different set of fields, and the index itself is not passed to ListFields.
        if (m_filter.groupMemberIndex >= 0) {
            flags1 = 0x00002000u;
        } else {
            flags1 = dunka ? 0x00000001u : 0x00000401u;
            flags2 = 0x00000008u;
        }
        break;
    case kArticleGroup:
        flags1 = 0x00000008u;
        flags2 = 0x00000100u;
        break;
    case kContextArticleGroup:
        flags1 = 0x00000002u;
        flags2 = 0x00000010u;
        break;
    case kPriceGroup:
        flags1 = 0x00000010u;
        flags2 = 0x00000200u;
        break;
    case kContextPriceGroup:
        flags1 = 0x00000004u;
        flags2 = 0x00000020u;
        break;
    case kPriceAssignmentGroup:
        if (!dunka)
            return 0;
        flags1 = 0x00000080u;
        break;
    case kAssetGroup:
        flags2 = 0x00080000u;
        break;
    case kContextAssetGroup:
        flags2 = 0x00040000u;
        break;
    default:
        return 0;
    }
    // With articleType 5 and contextArticleType 7 the price group is listed for 5 and the context
    // price group for 7. A contextArticleType of 0 falls back, so both use 5.
    int32_t articleType = m_filter.articleType;
    if (IsContextKind(kind) && m_filter.contextArticleType)
        articleType = m_filter.contextArticleType;
    const int32_t rc = m_fields->ListFields(m_document, entries, flags1, flags2, m_filter.elementType, articleType, 0,
                                            m_filter.assetType, m_filter.image, 0);
    if (rc != 0)
        entries.Clear();
    return rc;
}

int32_t PlaceHolderTreeLoader::LoadRootGroups(LBObjArr &children) {
    // Outside the Dunka edition the last row is cut off by count, so the price assignments must
    // stay the last entry of kRootGroups.
    const int32_t tried = m_edition == kDunka ? kRootGroupCount : kRootGroupCount - 1;
    for (int32_t i = 0; i < tried; ++i) {
        const RootGroup &group = kRootGroups[i];
        if (group.databaseOnly && !m_filter.databaseDocument)
            continue;
        LBArray64 entries;
        // The entries are fetched only to learn whether the group has any; the leaves are listed
        // again by LoadGroupEntries. A group that fails or is empty is left out and the remaining
        // ones still load.
        const int32_t listed = GetGroupEntries(group.kind, entries);
        Report(listed);
        if (listed != 0 || entries.GetCount() == 0)
            continue;
        ZTWString label = GetTextById(group.text);
        if (group.context) {
            label.Append(u" (");
            label.Append(GetTextById(kContextText));
            label.Append(u")");
        }
        if (const int32_t rc = AddNode(children, label, ZTNodeDataSet(GroupNodeKey(group.kind), label, group.kind)))
            return rc;
    }
    return 0;
}

int32_t PlaceHolderTreeLoader::LoadGroupEntries(int32_t kind, LBObjArr &children) {
    LBArray64 entries;
    const int32_t listed = GetGroupEntries(kind, entries);
    Report(listed);
    // The error has already been reported, so the group simply stays without children instead of
    // failing the whole load.
    if (listed != 0)
        return 0;
    // Registers each identity before its node is made, because the node's key is the index LeafKey
    // returns. The base shifts table-format keys into their own range: key 12 becomes identity
    // 40012.
    const auto addLeaves = [&](int64_t identityBase, int32_t leafKind) -> int32_t {
        for (int32_t i = 0; i < entries.GetCount(); ++i) {
            int32_t nodeKey = -1;
            if (const int32_t rc = LeafKey(uint64_t(identityBase + entries.GetKeyAt(i)), nodeKey))
                return rc;
            const ZTWString &name = *entries.GetTextAt(i);
            if (const int32_t rc = AddNode(children, name, ZTNodeDataSet(nodeKey, name, leafKind)))
                return rc;
        }
        return 0;
    };
    if (kind == kTableFormatGroup) {
        if (const int32_t rc = entries.SortByText(1))
            return rc;
        return addLeaves(kTableFormatBase, kTableFormatLeaf);
    }
    if (kind == kAttributeGroup || kind == kContextAttributeGroup) {
        const uint16_t listCode = kind == kAttributeGroup ? FieldCode('l', 'A') : FieldCode('L', 'A');
        // Moves the first field with the list code to the front; together with the "<all>" entry
        // inserted afterwards, sorted entries a, b, list, c end up as all, list, a, b, c.
        for (int32_t i = 0; i < entries.GetCount(); ++i) {
            if (SplitPlhFieldId(uint64_t(entries.GetKeyAt(i)), nullptr) != listCode)
                continue;
            // Copied by value, since RemoveAt takes away the entry that a reference would point
            // into.
            const ZTWString name = *entries.GetTextAt(i);
            const int64_t identity = entries.GetKeyAt(i);
            if (const int32_t rc = entries.RemoveAt(i))
                return rc;
            if (const int32_t rc = entries.InsertAt(0, name, identity))
                return rc;
            break;
        }
        const uint64_t all = kind == kAttributeGroup ? kAllAttributesCode : kAllContextAttributesCode;
        if (const int32_t rc = entries.InsertAt(0, GetTextById(kAllText), int64_t(all)))
            return rc;
    }
    return addLeaves(0, kPlaceholderLeaf);
}

// Nodes without a key and leaves load nothing. Children are collected in a local list and adopted
// only when complete, so a failed load does not leave the group half filled.
int32_t PlaceHolderTreeLoader::LoadChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key)
        return 0;
    const int32_t kind = key->GetClassId();
    if (IsLeafKind(kind))
        return 0;
    LBObjArr children;
    const int32_t rc = kind == kRootKind ? LoadRootGroups(children) : LoadGroupEntries(kind, children);
    if (rc != 0) {
        EmptyList(children);
        return rc;
    }
    return group.AdoptChildren(children);
}

// Answers from the node's kind alone, without listing fields; a group thus counts as having
// children before it has been loaded.
int32_t PlaceHolderTreeLoader::HasChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key)
        return 0;
    return IsLeafKind(key->GetClassId()) ? 0 : 1;
}

PlaceHolderTreeCtrlData::PlaceHolderTreeCtrlData(ZTObjHashTable *nodes, PlaceHolderTreeLoader *loader)
    : ZTObjTreeCtrl(nodes, loader), m_nodes(nodes), m_loader(loader) {}

int32_t PlaceHolderTreeCtrlData::RegisterIcons() {
    for (const RootGroup &group : kRootGroups)
        if (const int32_t rc = AddNodeIcon(group.kind, PlaceHolderTreeLoader::kGroupIcon))
            return rc;
    if (const int32_t rc = AddNodeIcon(PlaceHolderTreeLoader::kPlaceholderLeaf, PlaceHolderTreeLoader::kLeafIcon))
        return rc;
    return AddNodeIcon(PlaceHolderTreeLoader::kTableFormatLeaf, PlaceHolderTreeLoader::kLeafIcon);
}

int32_t PlaceHolderTreeCtrlData::SetFilter(const PlaceHolderTreeFilter &filter, int32_t force) {
    if (!force && filter == m_filter)
        return 0;
    // Must come before Rebuild, which would otherwise load the groups with the previous filter.
    if (m_loader)
        m_loader->SetFilter(filter);
    m_filter = filter;
    const int32_t rc = Rebuild(0, 0);
    if (rc != 0) {
        m_filter.elementType = m_filter.articleType = m_filter.contextArticleType = 0;
        m_filter.assetType = m_filter.image = 0;
        m_filter.databaseDocument = 1;
    }
    return rc;
}

// The output is emptied first, even when there is no tree or loader. Leaves whose key has no
// identity are skipped, so the result can be shorter than the selection.
int32_t PlaceHolderTreeCtrlData::GetSelectedCodes(ZTKey64Arr &codes) {
    ClearCodes(codes);
    ZTTreeLB2 *tree = GetTree();
    if (!tree || !m_loader)
        return 0;
    return VisitSelectedLeaves(
        *tree, [this](int32_t item) { return GetItemKey(item); },
        [&](const ZTDataSet2 &key) -> int32_t {
            const uint64_t code = m_loader->GetCode(static_cast<const ZTNodeDataSet &>(key).nNodekey);
            return code == 0 ? 0 : codes.Add(static_cast<int64_t>(code));
        });
}

// Appends to nodes without emptying it, unlike GetSelectedCodes.
int32_t PlaceHolderTreeCtrlData::GetSelectedNodes(ZTObjArr &nodes) {
    ZTTreeLB2 *tree = GetTree();
    if (!tree)
        return 0;
    return VisitSelectedLeaves(
        *tree, [this](int32_t item) { return GetItemKey(item); },
        [&](const ZTDataSet2 &key) -> int32_t { return nodes.Add(key); });
}

// Depth-first search that returns the first match. The kind is compared before the cast to
// ZTNodeDataSet. GetTree() is not checked here, so callers must have made sure that the tree
// exists.
int32_t PlaceHolderTreeCtrlData::FindItem(int32_t parent, int32_t kind, int32_t nodeKey) {
    ZTTreeLB2 *tree = GetTree();
    const int32_t count = tree->GetChildCount(parent);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t item = tree->GetChild(parent, i);
        const ZTDataSet2 *key = GetItemKey(item);
        if (key && key->GetClassId() == kind && static_cast<const ZTNodeDataSet &>(*key).nNodekey == nodeKey)
            return item;
        const int32_t below = FindItem(item, kind, nodeKey);
        if (below >= 0)
            return below;
    }
    return -1;
}

int32_t PlaceHolderTreeCtrlData::SelectCodes(const ZTKey64Arr &codes) {
    ZTTreeLB2 *tree = GetTree();
    if (!tree || !m_loader)
        return 0;
    tree->DeselectAll();
    for (int32_t i = 0; i < codes.GetCount(); ++i) {
        // An identity that was never listed has no node key and cannot be in the tree, which saves
        // the search.
        const int32_t nodeKey = m_loader->FindCode(static_cast<uint64_t>(codes.GetAt(i)));
        if (nodeKey < 0)
            continue;
        // The identity table does not record the leaf's kind, so both kinds are tried, starting
        // below item 0, the parent of the root groups.
        int32_t item = FindItem(0, PlaceHolderTreeLoader::kPlaceholderLeaf, nodeKey);
        if (item < 0)
            item = FindItem(0, PlaceHolderTreeLoader::kTableFormatLeaf, nodeKey);
        if (item < 0)
            continue;
        tree->SetNodeSelected(item, 1);
        tree->ShowNode(item);
    }
    return 0;
}

// Works from the node table rather than from visible items, so a group that was never opened is
// loaded here first. For the attribute groups the result includes the "<all>" code, because
// LoadGroupEntries adds it as a child. A group missing from the tree gives an empty list and 0.
int32_t PlaceHolderTreeCtrlData::GetGroupCodes(int32_t kind, ZTKey64Arr &codes) {
    ClearCodes(codes);
    ZTTreeLB2 *tree = GetTree();
    if (!tree || !m_loader || !m_nodes)
        return 0;
    for (int32_t i = 0; i < tree->GetChildCount(0); ++i) {
        const ZTDataSet2 *key = GetItemKey(tree->GetChild(0, i));
        if (!key || key->GetClassId() != kind)
            continue;
        auto *group = static_cast<ZTObjGroup *>(m_nodes->Find(*key));
        if (!group)
            return 0;
        int32_t rc = group->GetChildren().GetCount() == 0 ? m_loader->LoadChildren(*group) : 0;
        const LBObjArr &children = group->GetChildren();
        for (int32_t j = 0; rc == 0 && j < children.GetCount(); ++j) {
            const ZTDataSet2 *child = children.GetDataSet(j);
            if (child)
                rc = codes.Add(static_cast<int64_t>(
                    m_loader->GetCode(static_cast<const ZTNodeDataSet &>(*child).nNodekey)));
        }
        if (rc != 0)
            ClearCodes(codes);
        return rc;
    }
    return 0;
}
