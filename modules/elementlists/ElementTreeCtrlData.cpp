/*
 * Decides what the element tree shows and answers questions about its nodes. The content is either
 * a document, given by file and variant, or an element with an optional set, and switching to one
 * empties the keys of the other. A change of content, columns, scripts or language goes to the
 * loader, is remembered here and ends in RebuildTree, which looks the document up again before the
 * nodes are read through the loader. The queries work on the current tree items, whose key class
 * id tells the node kind. SetApp has to come first, since no document is found without it.
 */
#include "modules/elementlists/ElementTreeCtrlData.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/prsData.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace element_tree_ctrl_data {

// Compares the four values of each level; one difference on any level is enough to make the
// columns count as changed.
bool SameColumns(const ElementTreeNodeColumns &a, const ElementTreeNodeColumns &b) {
    for (int32_t level = 0; level < ElementTreeCtrlLoader::kLevels; ++level) {
        const ElementTreeCtrlLoader::LevelColumns &x = a.levels[level], &y = b.levels[level];
        if (x.sort != y.sort || x.firstName != y.firstName || x.secondName != y.secondName ||
            x.descending != y.descending)
            return false;
    }
    return true;
}

// Resource numbers of the icons that mark single nodes; GetIconResource returns 0 where none of
// them applies.
constexpr int32_t kMainArticleIcon = 23640;
constexpr int32_t kCompositeIcon = 23780;
constexpr int32_t kMainPriceIcon = 23645;

} // namespace element_tree_ctrl_data

// The base class is constructed before the members, so at this point it receives the addresses of
// a table and a loader whose own constructors have not run yet.
ElementTreeCtrlData::ElementTreeCtrlData() : ZTObjTreeCtrl(&m_nodeTable, &m_loader) {
    // Until the palette passes its columns the elements sort by name, the other levels not.
    for (ElementTreeCtrlLoader::LevelColumns &level : m_columns.levels)
        level = ElementTreeCtrlLoader::LevelColumns{};
    // This default is what GetNodeColumns reports at first. The loader keeps its own columns,
    // which start at -1 on all levels and change only through SetNodeColumns.
    m_columns.levels[ElementTreeCtrlLoader::kElementLevel].sort = 4;
}

ElementTreeCtrlData::~ElementTreeCtrlData() {
    // The tree lets go while the node table and the loader still exist.
    if (ZTTreeLB2 *tree = GetTree()) {
        // The tree may have been given another controller in the meantime. Clearing it then would
        // remove that other one, so in that case only this object's tie to the tree is cut.
        if (tree->GetController() == this)
            tree->SetController(nullptr);
        else
            Detach(tree);
    }
}

void ElementTreeCtrlData::SetApp(IModuleApp *app) {
    m_app = app;
    m_loader.SetApp(app);
}

int32_t ElementTreeCtrlData::RebuildTree() {
    // Counts attempts, so a rebuild that fails is included.
    ++m_rebuilds;
    // The document the tree was loaded from may have been closed since (a later language or
    // column change rebuilds the tree): the session's document is taken anew.
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // An element takes precedence over a file, which is why the callers that switch the content
    // set or clear all three keys before they come here.
    if (m_element.prokeyi != 0)
        m_loader.SetDocument(ElementDocument(m_element));
    else
        m_loader.SetDocument(factory && m_file.dvfkeyi != 0 ? DocumentMgr(factory).FindDocument(m_file) : nullptr);
    return Rebuild(0, 1);
}

Document *ElementTreeCtrlData::ElementDocument(const proKeyObj &element) const {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    return factory && element.prokeyi != 0 ? DocumentMgr(factory).FindElementDocument(element) : nullptr;
}

int32_t ElementTreeCtrlData::LoadDocument(const dvfKeyObj &file, const kavKeyObj &variant, int32_t force) {
    // The element must be empty too: with a zero file and variant, the other two comparisons alone
    // would also match while the tree shows an element.
    if (!force && file.dvfkeyi == m_file.dvfkeyi && variant.kavkeyi == m_variant.kavkeyi && m_element.prokeyi == 0)
        return 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    Document *document = factory && file.dvfkeyi != 0 ? DocumentMgr(factory).FindDocument(file) : nullptr;
    m_loader.SetDocument(document);
    // Without a document the range stays 0 to 0, which does no harm because the loader adds
    // nothing below the root then.
    int32_t firstPage = 0, lastPage = 0;
    if (document)
        document->GetPageRange(firstPage, lastPage);
    m_loader.SetDocumentRange(document ? document->GetKatKeyValue() : 0, firstPage, lastPage,
                              document ? document->GetVariantKavKeyValue() : 0);
    m_loader.SetElement(proKeyObj());
    m_loader.SetVariantFile(file, variant);
    // The empty set drops the elements of an earlier ShowElements, and the count that SetElements
    // compares goes back to 0.
    if (const int32_t rc = m_loader.SetElements(ZTObjArr()))
        return rc;
    // RebuildTree finds the document through these members, so they must hold the new keys before
    // it runs.
    m_file = file;
    m_variant = variant;
    m_element = proKeyObj();
    const int32_t rc = RebuildTree();
    // Forgetting the file after a failure makes the next call with the same non-zero file differ
    // from it, so it tries again instead of returning early.
    if (rc != 0)
        m_file = dvfKeyObj();
    return rc;
}

int32_t ElementTreeCtrlData::SetSingleElement(const proKeyObj &element, int32_t force) {
    if (!force && element.prokeyi == m_element.prokeyi && element.prokavkeyi == m_element.prokavkeyi &&
        m_file.dvfkeyi == 0 && m_variant.kavkeyi == 0)
        return 0;
    return ShowElements(element, ZTObjArr());
}

int32_t ElementTreeCtrlData::SetElements(const proKeyObj &element, const ZTObjArr &elements, int32_t force) {
    // A set of the same size around the same current element counts as unchanged, so a caller that
    // swaps members of the set has to pass force.
    if (!force && element.prokeyi == m_element.prokeyi && element.prokavkeyi == m_element.prokavkeyi &&
        m_file.dvfkeyi == 0 && m_variant.kavkeyi == 0 && m_loader.GetElementCount() == elements.GetCount())
        return 0;
    return ShowElements(element, elements);
}

// With an empty set the root lists just the given element; otherwise it lists the set, and the
// element serves to find the document and as the current one.
int32_t ElementTreeCtrlData::ShowElements(const proKeyObj &element, const ZTObjArr &elements) {
    m_loader.SetDocument(ElementDocument(element));
    m_loader.SetElement(element);
    m_loader.SetVariantFile(dvfKeyObj(), kavKeyObj());
    if (const int32_t rc = m_loader.SetElements(elements))
        return rc;
    m_element = element;
    m_file = dvfKeyObj();
    m_variant = kavKeyObj();
    const int32_t rc = RebuildTree();
    // As in LoadDocument, the cleared key lets a repeated call for the same non-zero element load
    // again.
    if (rc != 0)
        m_element = proKeyObj();
    return rc;
}

int32_t ElementTreeCtrlData::SetNodeColumns(const ElementTreeNodeColumns &columns) {
    // The flag is needed because the defaults from the constructor were never handed to the
    // loader: a first call with equal values must still pass them on.
    if (m_columnsSet && element_tree_ctrl_data::SameColumns(columns, m_columns))
        return 0;
    for (int32_t level = 0; level < ElementTreeCtrlLoader::kLevels; ++level)
        m_loader.SetColumns(static_cast<ElementTreeCtrlLoader::Level>(level), columns.levels[level]);
    m_columns = columns;
    m_columnsSet = true;
    return RebuildTree();
}

int32_t ElementTreeCtrlData::SetShowScripts(int32_t show) {
    if (m_scriptsSet && show == m_showScripts)
        return 0;
    m_loader.SetShowScripts(show);
    m_showScripts = show;
    m_scriptsSet = true;
    return RebuildTree();
}

int32_t ElementTreeCtrlData::SetLanguage(const LanguageContext &context) {
    // No flag is needed here, since this member and the loader's context both start out
    // default-constructed and so agree from the beginning.
    if (context.IsEqual(m_language))
        return 0;
    m_loader.SetLanguageContext(context);
    m_language = context;
    return RebuildTree();
}

bool ElementTreeCtrlData::GetSelectedNodeKeys(ZTObjArr &keys, int32_t classId) {
    keys.Reset(0);
    ZTTreeLB2 *tree = GetTree();
    if (!tree)
        return false;
    for (int32_t i = 0; i < tree->GetSelectedNodeCount(); ++i) {
        // Items without a key are skipped. A failed Add ends the loop, but the keys gathered so
        // far stay in the array and decide the result.
        const ZTDataSet2 *key = GetItemKey(tree->GetSelectedNode(i));
        if (key && (classId == -1 || key->GetClassId() == classId) && keys.Add(*key) != 0)
            break;
    }
    return keys.GetCount() > 0;
}

bool ElementTreeCtrlData::GetSelectedNodePath(ZTObjArr &path) {
    path.Reset(0);
    ZTTreeLB2 *tree = GetTree();
    if (!tree || tree->GetSelectedNodeCount() != 1)
        return false;
    // The walk up ends at the root's id 0; a chain longer than the node table would be a cycle.
    int32_t steps = 0;
    // Each ancestor goes in at the front, so a selected price first gives price, then assignment,
    // price, and finally element, assignment, price.
    for (int32_t item = tree->GetSelectedNode(0); item > 0 && steps <= m_nodeTable.GetCount();
         item = tree->GetParent(item), ++steps)
        if (const ZTDataSet2 *key = GetItemKey(item); key && path.InsertAt(0, *key) != 0) {
            // A path with a missing step would name a different place in the tree, so nothing is
            // kept, unlike in GetSelectedNodeKeys.
            path.Reset(0);
            return false;
        }
    return path.GetCount() > 0;
}

proKeyObj ElementTreeCtrlData::GetNodeElementKey(int32_t item) const {
    const ZTDataSet2 *key = GetItemKey(item);
    // The class id is tested before the cast, because the cast itself checks nothing and the key
    // may belong to any node kind.
    return key && key->GetClassId() == kElementNode ? static_cast<const proKeyObj &>(*key) : proKeyObj();
}

bool ElementTreeCtrlData::GetAllElements(ZTObjArr &elements) {
    elements.Reset(0);
    ZTTreeLB2 *tree = GetTree();
    if (!tree)
        return false;
    // Item 0 is the root, so only its direct children are visited and no deeper node is opened.
    for (int32_t i = 0; i < tree->GetChildCount(0); ++i) {
        const ZTDataSet2 *key = GetItemKey(tree->GetChild(0, i));
        if (key && key->GetClassId() == kElementNode && elements.Add(*key) != 0)
            break;
    }
    return elements.GetCount() > 0;
}

bool ElementTreeCtrlData::GetSelectedArticles(ZTObjArr &articles) {
    articles.Reset(0);
    ZTObjArr assignments;
    if (!GetSelectedNodeKeys(assignments, kAssignmentNode))
        return false;
    for (int32_t i = 0; i < assignments.GetCount(); ++i) {
        const auto &key = static_cast<const aezKeyObj &>(*assignments.GetAt(i));
        // The element part of the assignment is dropped, so two assignments that differ only in
        // their element give equal article keys.
        if (articles.Add(artKeyObj(key.aezartkeyi, key.aezkavkeyi)) != 0)
            break;
    }
    return articles.GetCount() > 0;
}

int32_t ElementTreeCtrlData::SelectNodes(const ZTObjArr &keys) {
    if (ZTTreeLB2 *tree = GetTree())
        tree->DeselectAll();
    return SelectKeys(keys);
}

int32_t ElementTreeCtrlData::GetOwnIconResource(int32_t item) {
    ZTTreeLB2 *tree = GetTree();
    const ZTDataSet2 *key = GetItemKey(item);
    if (!tree || !key)
        return 0;
    const int32_t parent = tree->GetParent(item);
    // The root's id 0 has no parent to ask for, so the grandparent is looked up only below a real
    // parent item.
    return GetIconResource(*key, GetItemKey(parent), parent > 0 ? GetItemKey(tree->GetParent(parent)) : nullptr);
}

// Accepts null and returns null for a key that has no group in the table, so two calls can be
// chained to reach the grandparent.
const ZTDataSet2 *ElementTreeCtrlData::ParentKeyOf(const ZTDataSet2 *key) {
    const auto *group = key ? dynamic_cast<const ZTObjGroup *>(m_nodeTable.Find(*key)) : nullptr;
    return group ? group->GetParentKey() : nullptr;
}

const ZTBitMapRef *ElementTreeCtrlData::GetNodeIcon(const ZTDataSet2 &key) {
    // The node's parents come from the node table: the tree may not hold the node's item yet.
    const ZTDataSet2 *parent = ParentKeyOf(&key);
    // Both a node without an icon of its own and an icon that fails to load end at the class icon
    // below.
    if (const int32_t resource = GetIconResource(key, parent, ParentKeyOf(parent)))
        if (const ZTBitMapRef *icon = LoadIcon(resource))
            return icon;
    return ZTObjTreeCtrl::GetNodeIcon(key);
}

// Take an element whose proartkeyi is 7 and proprsnums is 2. Its assignment of article 7 gets
// 23640, price 2 below that gets 23645, and price 1 gets 0, as does any price below article 8.
// Layout and attribute nodes reach the default and get 0.
int32_t ElementTreeCtrlData::GetIconResource(const ZTDataSet2 &key, const ZTDataSet2 *parentKey,
                                             const ZTDataSet2 *elementKey) {
    using namespace element_tree_ctrl_data;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ClientElementMgr elements(factory);
    switch (key.GetClassId()) {
    case kElementNode: {
        const Element *element = elements.FindElement(static_cast<const proKeyObj &>(key), 0);
        return element && element->IsComposite() ? kCompositeIcon : 0;
    }
    case kAssignmentNode: {
        const auto &assignment = static_cast<const aezKeyObj &>(key);
        const Element *element = elements.FindElement(proKeyObj(assignment.aezprokeyi, assignment.aezkavkeyi), 0);
        const int32_t main = element ? element->GetData().proartkeyi : 0;
        // Zero means that the element names no main article, so it must not match an assignment
        // whose article key is also zero.
        return main != 0 && main == assignment.aezartkeyi ? kMainArticleIcon : 0;
    }
    case kPriceNode: {
        const auto &price = static_cast<const prsKeyObj &>(key);
        // The price is judged by the element it hangs under, so the whole chain of price,
        // assignment and element has to be present; otherwise the class icon is used.
        if (!parentKey || parentKey->GetClassId() != kAssignmentNode)
            return 0;
        if (!elementKey || elementKey->GetClassId() != kElementNode)
            return 0;
        const auto &assignment = static_cast<const aezKeyObj &>(*parentKey);
        const Element *element = elements.FindElement(static_cast<const proKeyObj &>(*elementKey), 0);
        if (!element || element->GetData().proartkeyi == 0 || element->GetData().proartkeyi != assignment.aezartkeyi)
            return 0;
        const int16_t number = element->GetData().proprsnums;
        return number != 0 && number == price.prsnums ? kMainPriceIcon : 0;
    }
    default:
        return 0;
    }
}
