/*
 * Builds a tree of catchwords one node at a time, with optional letter nodes between a parent and
 * its catchwords. IndexTreeCtrlData::SetContext hands type and variant type to the loader and
 * rebuilds; LoadChildren queries the names below a node, lists them or groups them by initial,
 * sorts them and puts them into the group. Nodes are kept in m_nodes with their parent keys, from
 * which GetDepth works out the level. HasChildren relies on m_withChildren, which AddCatchwords
 * fills, so a catchword's parent has to be loaded first.
 */
#include "modules/documents/catchwords/IndexTree.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/LBObjArr.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/KeyNameData.h"
#include "db/ZTTableDesc.h"
#include "managers/objects/AlphabetCollation.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientCwoMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <new>
#include <string>

namespace index_tree {

constexpr int32_t kLetterLevels = 5;

// The first character of a name; the empty text for an empty name.
ZTWString Initial(const ZTWString &name) {
    return name.GetLength() > 0 ? name.Mid(0, 1) : ZTWString();
}

// 1 on, 0 off, -1 for a value that keeps the default.
int32_t FlagValue(const ZTWString &text) {
    // Only the first character counts: "Ja" gives 1, "nein" gives 0 and "on" gives -1. ReadFlag
    // has already turned away an empty text.
    switch (text.GetAt(0)) {
    case u'0':
    case u'N':
    case u'n':
        return 0;
    case u'1':
    case u'J':
    case u'j':
    case u'Y':
    case u'y':
        return 1;
    default:
        return -1;
    }
}

int32_t ReadFlag(ZTWConfig &section, const char *key, int32_t fallback) {
    ZTWString text;
    if (section.GetString(key, text, u"") == 0 || text.GetLength() == 0)
        return fallback;
    const int32_t value = FlagValue(text);
    return value < 0 ? fallback : value;
}

const KeyNameData &RowAt(const ZTObjArr &rows, int32_t i) {
    return static_cast<const KeyNameData &>(*rows.GetAt(i));
}

} // namespace index_tree

// ---- LetterKeyObj ----------------------------------------------------------------------------

LetterKeyObj::~LetterKeyObj() = default;

// The key's columns are those of the parent key followed by one Text column for the letter. With 2
// parent columns, 0 and 1 go to the parent, 2 is the letter and 3 gives 0. The column methods
// below must keep the same order.
int32_t LetterKeyObj::ColumnType(int32_t i) const {
    const int32_t own = Parent().ColumnCount();
    return i < own ? Parent().ColumnType(i) : i == own ? ZTColumnType::Text : 0;
}

ZTString LetterKeyObj::ColumnName(int32_t i) const {
    const int32_t own = Parent().ColumnCount();
    return i < own ? Parent().ColumnName(i) : i == own ? ZTString("letter") : ZTString();
}

int16_t LetterKeyObj::ColumnFlags(int32_t i) const {
    const int32_t own = Parent().ColumnCount();
    return i < own ? Parent().ColumnFlags(i) : int16_t(0);
}

int32_t LetterKeyObj::ColumnLength(int32_t i) const {
    const int32_t own = Parent().ColumnCount();
    return i < own ? Parent().ColumnLength(i) : i == own ? 1 : 0;
}

void *LetterKeyObj::ColumnAddress(int32_t i) const {
    const int32_t own = Parent().ColumnCount();
    if (i >= 0 && i < own)
        return Parent().ColumnAddress(i);
    return i == own ? MemberAddress(&letter) : nullptr;
}

// ---- IndexTreeLoader -------------------------------------------------------------------------

void IndexTreeLoader::SetContext(const ktyKeyObj &type, const kvtKeyObj &variantType) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (type.ktykeyi != m_type.ktykeyi) {
        m_sortTable.Clear();
        m_letterLevels.FreeBlock();
        ZTWConfig *central = nullptr;
        // A missing factory counts as an error here, which also keeps the second rc == 0 block
        // from using a null factory. m_letterLevels then stays empty.
        const int32_t rc = factory ? ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) : ZTErr::ALLOCERR;
        if (rc == 0 && central) {
            central->SetSectionA("Catchwords", 0);
            for (int32_t level = 1; level <= index_tree::kLetterLevels; ++level) {
                // Levels are grouped unless the configuration says no: a missing
                // "ShowSortingLevel2" still adds level 2.
                const std::string key = "ShowSortingLevel" + std::to_string(level);
                if (index_tree::ReadFlag(*central, key.c_str(), 1))
                    ZTDiscard(m_letterLevels.Add(level), "a level that cannot be kept is not grouped");
            }
            m_sortInGroup = index_tree::ReadFlag(*central, "SortInGroup", 0);
        }
        if (rc == 0) {
            if (const CatalogVariantType *kvt = ClientCatalogTypeMgr(factory).FindCatalogVariantType(variantType))
                ZTDiscard(BuildAlphabetTable(kvt->GetData().kvtsrtc, m_sortTable),
                          "an alphabet cut short orders what it holds");
        }
    }
    m_type = type;
    m_variantType = variantType;
}

// Makes sure m_nodes has a node for the key, then appends name and key to children. A node already
// there is used again with the parent it has. A new one belongs to this method until Add succeeds,
// so the failure paths before that delete it.
int32_t IndexTreeLoader::AddNode(ZTObjGroup &parent, const ZTWString &name, const ZTDataSet2 &key,
                                 LBObjArr &children) {
    if (m_nodes && !m_nodes->Find(key)) {
        auto *made = new (std::nothrow) ZTObjGroup(key);
        if (!made || !made->GetKey()) {
            delete made;
            return ZTErr::ALLOCERR;
        }
        // GetDepth climbs these parent keys, so a node left without one would count as level 1.
        if (parent.GetKey() && made->SetParentKey(parent.GetKey()) != 0) {
            delete made;
            return ZTErr::ALLOCERR;
        }
        if (const int32_t rc = m_nodes->Add(key, made)) {
            delete made;
            return rc;
        }
    }
    return children.Add(name, key);
}

// flags runs parallel to rows; a value other than 0 marks a catchword with children of its own.
// Both outcomes are recorded, so a reload also takes a catchword out of m_withChildren once its
// flag has turned 0.
int32_t IndexTreeLoader::AddCatchwords(ZTObjGroup &group, const ZTObjArr &rows, const ZTKeyArr &flags,
                                       LBObjArr &children) {
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const KeyNameData &row = index_tree::RowAt(rows, i);
        if (flags.GetAt(i) != 0) {
            if (m_withChildren.Find(row._nKey) < 0)
                if (const int32_t rc = m_withChildren.Add(row._nKey))
                    return rc;
        } else {
            ZTDiscard(m_withChildren.RemoveKey(row._nKey), "a catchword not listed has nothing to remove");
        }
        if (const int32_t rc = AddNode(group, row._aName, cwoKeyObj(row._nKey, m_variantType.kvtkeyi), children))
            return rc;
    }
    return 0;
}

// group must be the root or a catchword node, since a key other than the root's is cast to
// cwoKeyObj; LoadChildren calls it for these two.
int32_t IndexTreeLoader::AddLetters(ZTObjGroup &group, const ZTObjArr &rows, LBObjArr &children) {
    const bool atRoot = group.GetClassId() == RootKeyObj::kClassId;
    const cwoKeyObj *parent = atRoot ? nullptr : static_cast<const cwoKeyObj *>(group.GetKey());
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const ZTWString initial = index_tree::Initial(index_tree::RowAt(rows, i)._aName);
        bool known = false;
        // Initials that compare equal in the alphabet share one node, named after the first one
        // met: "Haus", "Hof" and "Dach" give H and D. FilterByLetter uses the same comparison, so
        // a row turns up again under its letter.
        for (int32_t k = 0; !known && k < children.GetCount(); ++k)
            known = CompareByAlphabet(children.GetName(k), initial, m_sortTable, 0) == 0;
        if (known)
            continue;
        const LetterKeyObj letter = parent ? LetterKeyObj(*parent, initial) : LetterKeyObj(m_type, initial);
        if (const int32_t rc = AddNode(group, initial, letter, children))
            return rc;
    }
    return 0;
}

// Rows and flags are dropped in pairs so that the indexes still match for AddCatchwords. An error
// inside the loop leaves both arguments as they were.
int32_t IndexTreeLoader::FilterByLetter(const ZTWString &letter, ZTObjArr &rows, ZTKeyArr &flags) const {
    ZTObjArr kept;
    ZTKeyArr keptFlags;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        if (CompareByAlphabet(index_tree::Initial(index_tree::RowAt(rows, i)._aName), letter, m_sortTable, 0) != 0)
            continue;
        if (const int32_t rc = kept.Add(*rows.GetAt(i)))
            return rc;
        if (const int32_t rc = keptFlags.Add(flags.GetAt(i)))
            return rc;
    }
    rows.Reset(0);
    if (const int32_t rc = rows.AddCopies(kept))
        return rc;
    return flags.AssignKeys(keptFlags);
}

int32_t IndexTreeLoader::LoadChildren(ZTObjGroup &group) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const ZTDataSet2 *key = group.GetKey();
    LBObjArr children;
    ZTObjArr rows;
    ZTKeyArr flags;
    int32_t rc = 0;
    const bool bothKeys = m_type.ktykeyi != 0 && m_variantType.kvtkeyi != 0;
    switch (key && factory ? key->GetClassId() : 0) {
    case RootKeyObj::kClassId:
        if (!bothKeys)
            break;
        rc = ClientCwoMgr(factory).NamesTopLevel(m_type, m_variantType, rows, flags);
        if (rc == 0)
            rc = IsLetterLevel(1) ? AddLetters(group, rows, children) : AddCatchwords(group, rows, flags, children);
        break;
    case LetterKeyObj::kClassId: {
        const auto &letter = static_cast<const LetterKeyObj &>(*key);
        // A letter below a catchword narrows that catchword's children, one at the root the
        // top-level names.
        if (letter.BelowCatchword() && letter.GetCatchwordKey().cwokeyi != 0 && m_type.ktykeyi != 0)
            rc = ClientCwoMgr(factory).NamesByParent(m_type, letter.GetCatchwordKey(), rows, flags);
        else if (bothKeys)
            rc = ClientCwoMgr(factory).NamesTopLevel(m_type, m_variantType, rows, flags);
        else
            break;
        if (rc == 0)
            rc = FilterByLetter(letter.letter, rows, flags);
        if (rc == 0)
            rc = AddCatchwords(group, rows, flags, children);
        break;
    }
    case cwoKeyObj::kClassId: {
        if (m_type.ktykeyi == 0)
            break;
        // The children lie one level deeper: for a catchword at depth 1, level 2 decides whether
        // they are grouped.
        const bool grouped = IsLetterLevel(GetDepth(*key) + 1);
        rc = ClientCwoMgr(factory).NamesByParent(m_type, static_cast<const cwoKeyObj &>(*key), rows, flags);
        if (rc == 0)
            rc = grouped ? AddLetters(group, rows, children) : AddCatchwords(group, rows, flags, children);
        break;
    }
    default:
        break;
    }
    if (rc == 0)
        SortNamesByAlphabet(children, m_sortTable, m_sortInGroup);
    // Runs after an error too: the old children go, and what was gathered before the error takes
    // their place unsorted.
    group.Clear();
    ZTDiscard(group.AdoptChildren(children), "taking the entries over cannot fail");
    return rc;
}

// Answers without a query. A letter node exists because some name had that initial, so it reports
// children; a catchword does so when its last recorded flag was not 0.
int32_t IndexTreeLoader::HasChildren(ZTObjGroup &group) {
    switch (group.GetClassId()) {
    case RootKeyObj::kClassId:
    case LetterKeyObj::kClassId:
        return 1;
    case cwoKeyObj::kClassId:
        return group.GetKey() && m_withChildren.Find(static_cast<const cwoKeyObj *>(group.GetKey())->cwokeyi) >= 0
                   ? 1
                   : 0;
    default:
        return 0;
    }
}

// Letters add no depth. For a top catchword, a letter below it and a catchword below that letter,
// the results are 1, 2 and 2. A key not in m_nodes counts as 1.
int32_t IndexTreeLoader::GetDepth(const ZTDataSet2 &key) const {
    const auto *node = m_nodes ? static_cast<const ZTObjGroup *>(m_nodes->Find(key)) : nullptr;
    const ZTDataSet2 *parent = node ? node->GetParentKey() : nullptr;
    if (!parent)
        return 1;
    if (parent->GetClassId() == cwoKeyObj::kClassId)
        return GetDepth(*parent) + 1;
    if (parent->GetClassId() == LetterKeyObj::kClassId)
        return GetDepth(*parent);
    return 1;
}

// ---- IndexTreeCtrlData -----------------------------------------------------------------------

int32_t IndexTreeCtrlData::SetContext(const ktyKeyObj &type, const kvtKeyObj &variantType, int32_t force) {
    if (!force && type.ktykeyi == m_type.ktykeyi && variantType.kvtkeyi == m_variantType.kvtkeyi)
        return 0;
    m_loader->SetContext(type, variantType);
    const int32_t rc = Rebuild(0, 1);
    // After a failed rebuild the remembered keys are blank, so calling again with the same type is
    // not taken for done.
    m_type = rc == 0 ? type : ktyKeyObj();
    m_variantType = rc == 0 ? variantType : kvtKeyObj();
    return rc;
}

bool IndexTreeCtrlData::GetSelectedCatchwords(ZTObjArr &keys) const {
    keys.Reset(0);
    ZTTreeLB2 *tree = GetTree();
    for (int32_t i = 0; tree && i < tree->GetSelectedNodeCount(); ++i) {
        const ZTDataSet2 *key = GetItemKey(tree->GetSelectedNode(i));
        if (key && key->GetClassId() == cwoKeyObj::kClassId && keys.Add(*key) != 0)
            break;
    }
    return keys.GetCount() > 0;
}

// The loop does not stop at the first match, so the last fitting node wins: catchword 5 followed
// by a letter below catchword 9 gives 9. A letter at the root sets nothing.
bool IndexTreeCtrlData::GetTargetCatchword(cwoKeyObj &target) const {
    target.Clear();
    bool set = false;
    ZTTreeLB2 *tree = GetTree();
    for (int32_t i = 0; tree && i < tree->GetSelectedNodeCount(); ++i) {
        const ZTDataSet2 *key = GetItemKey(tree->GetSelectedNode(i));
        if (!key)
            continue;
        if (key->GetClassId() == cwoKeyObj::kClassId) {
            target = static_cast<const cwoKeyObj &>(*key);
            set = true;
        } else if (key->GetClassId() == LetterKeyObj::kClassId &&
                   static_cast<const LetterKeyObj &>(*key).BelowCatchword()) {
            target = static_cast<const LetterKeyObj &>(*key).GetCatchwordKey();
            set = true;
        }
    }
    return set;
}

bool IndexTreeCtrlData::GetSelectedKeys(ZTKeyArr &numbers) const {
    numbers.FreeBlock();
    ZTTreeLB2 *tree = GetTree();
    const int32_t selected = tree ? tree->GetSelectedNodeCount() : 0;
    for (int32_t i = 0; i < selected; ++i) {
        const ZTDataSet2 *key = GetItemKey(tree->GetSelectedNode(i));
        if (key && key->GetClassId() == cwoKeyObj::kClassId)
            if (numbers.Add(static_cast<const cwoKeyObj *>(key)->cwokeyi) != 0)
                return numbers.GetCount() > 0;
    }
    // A single selected node brings its direct catchword children along: 5 with children 7 and 8
    // gives 5, 7, 8, and a letter gives just the catchwords under it. With several nodes selected
    // no children are added.
    if (selected == 1) {
        const int32_t item = tree->GetSelectedNode(0);
        for (int32_t c = 0; c < tree->GetChildCount(item); ++c) {
            const ZTDataSet2 *key = GetItemKey(tree->GetChild(item, c));
            if (key && key->GetClassId() == cwoKeyObj::kClassId)
                if (numbers.Add(static_cast<const cwoKeyObj *>(key)->cwokeyi) != 0)
                    break;
        }
    }
    return numbers.GetCount() > 0;
}

// key is cleared first, so a false result leaves no earlier catchword in it.
bool IndexTreeCtrlData::GetCatchwordAt(int32_t item, cwoKeyObj &key) const {
    key.Clear();
    const ZTDataSet2 *found = GetTree() ? GetItemKey(item) : nullptr;
    if (!found || found->GetClassId() != cwoKeyObj::kClassId)
        return false;
    key = static_cast<const cwoKeyObj &>(*found);
    return true;
}
