/*
 * Fills a tree node with children when it is opened and tells beforehand whether it has some.
 * LoadChildren picks the loading method by the class id of the node's key; that method fills a
 * list model, sorts it, and turns each row into a named node in the table shared with the
 * controller. The key of a node carries all that the next level needs, so nothing is remembered
 * between two openings. What to show, the columns, the scripts setting and the language must be
 * set before the tree is rebuilt, as the setters themselves load nothing.
 */
#include "modules/elementlists/ElementTreeCtrlLoader.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/MCDataBas2.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "datamodel/prsData.h"
#include "datamodel/rafData.h"
#include "managers/objects/Article.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/elementlists/ArticleListBoxData.h"
#include "modules/elementlists/AttributeListBoxData.h"
#include "modules/elementlists/ElementListBoxData.h"
#include "modules/elementlists/PriceListBoxData.h"

namespace element_tree_ctrl_loader {

// The class ids of the node keys.
constexpr int32_t kElementClass = 3258;
// Both ids must agree with kElementNode and kAssignmentNode of ElementTreeCtrlData, because the
// keys made here are cast there according to those numbers.
constexpr int32_t kAssignmentClass = 3012;

// Returns null both for an element whose layout key is 0 and when the manager finds no such
// layout, so callers need a single test.
const RasterElement *LayoutOf(DataModelFactory *factory, const Element &element) {
    const int32_t layout = element.GetData().prorafkeyi;
    return layout != 0 ? RasterMgr(factory).GetRasterElement(rafKeyObj(layout), 0) : nullptr;
}

} // namespace element_tree_ctrl_loader

namespace etcl = element_tree_ctrl_loader;

ZTWString ElementTreeCtrlLoader::NodeName(MCDataBas2 &model, int32_t row, const LevelColumns &columns) {
    // A negative column means that there is none, and it must not reach GetCellText. Cells reading
    // Chair and Oak give "Chair, Oak"; with an empty second cell the name is just Chair.
    ZTWString name = columns.firstName >= 0 ? model.GetCellText(columns.firstName, row) : ZTWString();
    if (columns.secondName >= 0) {
        const ZTWString second = model.GetCellText(columns.secondName, row);
        if (second.GetLength() > 0) {
            name += u", ";
            name += second;
        }
    }
    return name;
}

int32_t ElementTreeCtrlLoader::AddNode(LBObjArr &children, const ZTWString &name, const ZTDataSet2 &key) {
    // A key the tree holds already keeps its first node; the entry still names it here.
    return ZTObjGroup::AddChildNode(m_nodes, children, name, key);
}

int32_t ElementTreeCtrlLoader::LoadElements(LBObjArr &children) {
    ZTObjArr keys;
    if (m_element.prokeyi != 0) {
        // With an element set, a given set replaces it as the list of keys: three keys in
        // m_elements give three nodes, and an empty set gives one node for m_element. Only without
        // an element are the catalogue and page range searched.
        const int32_t rc = m_elements.GetCount() > 0 ? keys.CopyFrom(m_elements) : keys.Add(m_element);
        if (rc != 0)
            return rc;
    } else if (const int32_t rc = ClientElementMgr(m_app->GetDataModelFactory())
                                      .SelectElements(ElementSelector(m_catalog, m_firstPage, m_lastPage,
                                                                      m_variant.kavkeyi, m_documentVariant),
                                                      keys, 1)) {
        return rc;
    }
    ElementListBoxData model(*m_app, m_element, keys);
    model.SetDocumentKeys(m_file, m_variant);
    model.SetShowScripts(m_showScripts);
    model.SetLanguageContext(m_language);
    // Without a sort column the element level keeps the order of its keys.
    const LevelColumns &columns = m_columns[kElementLevel];
    if (columns.sort >= 0) {
        // The direction is stored first because SortByColumn is told only the column.
        model.m_sortDescending = columns.descending;
        model.SortByColumn(columns.sort);
    }
    // Name and key are read from the same row after sorting, so the order of the rows becomes the
    // order of the nodes.
    for (int32_t row = 0; row < model.GetRowCountOfElements(); ++row)
        if (const int32_t rc = AddNode(children, NodeName(model, row, columns), model.GetRowElementKey(row)))
            return rc;
    return 0;
}

int32_t ElementTreeCtrlLoader::LoadElement(const proKeyObj &key, LBObjArr &children) {
    DataModelFactory *factory = m_app->GetDataModelFactory();
    const Element *element = ClientElementMgr(factory).FindElement(key, 0);
    // An element that can't be found is no error; its node simply opens empty.
    if (!element)
        return 0;
    // The layout comes before the articles and doesn't depend on the columns, so it appears even
    // when the article level is switched off.
    if (const RasterElement *layout = etcl::LayoutOf(factory, *element))
        if (const int32_t rc = AddNode(children, layout->GetData().rafbezc, rafKeyObj(layout->GetData().rafkeyi)))
            return rc;
    const LevelColumns &columns = m_columns[kArticleLevel];
    // Here a negative sort column leaves the whole article level out, whereas on the element level
    // it only means unsorted.
    if (columns.sort < 0)
        return 0;
    ArticleListBoxData model(*m_app);
    model.SetLanguageContext(m_language);
    model.SetDisplayMode(m_showScripts);
    model.SetDocument(m_document);
    ZTObjArr elements;
    // BuildEntries works on a list of elements, so the one being opened is wrapped in an array of
    // its own.
    if (const int32_t rc = elements.Add(key))
        return rc;
    if (const int32_t rc = model.BuildEntries(elements))
        return rc;
    model.m_sortDescending = columns.descending;
    model.SortByColumn(columns.sort);
    for (int32_t row = 0; row < model.GetEntryCount(); ++row) {
        const artKeyObj article = model.GetRowArticle(row);
        // The assignment key joins the element and the article: element 10 with article 7 and
        // artkavkeyi 2 gives aezKeyObj(10, 2, 7). LoadChildren later splits it into proKeyObj(10,
        // 2) and artKeyObj(7, 2) to load the prices and attributes.
        if (const int32_t rc = AddNode(children, NodeName(model, row, columns),
                                       aezKeyObj(key.prokeyi, article.artkavkeyi, article.artkeyi)))
            return rc;
    }
    return 0;
}

int32_t ElementTreeCtrlLoader::LoadAssignment(const proKeyObj &element, const artKeyObj &article, LBObjArr &children) {
    DataModelFactory *factory = m_app->GetDataModelFactory();
    if (!ClientArticleMgr(factory).FindArticle(article, 0))
        return 0;
    ZTObjArr articles;
    if (const int32_t rc = articles.Add(article))
        return rc;
    // Prices come before attributes, and each of the two levels is left out on its own when its
    // sort column is negative.
    if (const LevelColumns &columns = m_columns[kPriceLevel]; columns.sort >= 0) {
        PriceListBoxData prices(*m_app);
        prices.SetLanguageContext(m_language);
        prices.SetDisplayMode(m_showScripts);
        if (const int32_t rc = prices.BuildEntries(articles, element))
            return rc;
        prices.m_sortDescending = columns.descending;
        prices.SortByColumn(columns.sort);
        // There is no row count to stop at. The loop relies on GetRowPrice giving a key with
        // article 0 after the last row, and the attribute loop below ends in the same way.
        for (int32_t row = 0; prices.GetRowPrice(row).prsartkeyi != 0; ++row)
            if (const int32_t rc = AddNode(children, NodeName(prices, row, columns), prices.GetRowPrice(row)))
                return rc;
    }
    if (const LevelColumns &columns = m_columns[kAttributeLevel]; columns.sort >= 0) {
        AttributeListBoxData attributes(*m_app);
        attributes.SetLanguageContext(m_language);
        attributes.SetDisplayMode(m_showScripts);
        if (const int32_t rc = attributes.BuildEntries(articles, element))
            return rc;
        attributes.m_sortDescending = columns.descending;
        attributes.SortByColumn(columns.sort);
        for (int32_t row = 0; attributes.GetRowAttribute(row).aflartkeyi != 0; ++row) {
            const aflKeyObj key = attributes.GetRowAttribute(row);
            // Only aflftykeyi is taken from the row, and the article part comes from the opened
            // node. A row with aflftykeyi 5 below article 7 with artkavkeyi 2 becomes aflKeyObj(7,
            // 2, 5).
            if (const int32_t rc = AddNode(children, NodeName(attributes, row, columns),
                                           aflKeyObj(article.artkeyi, article.artkavkeyi, key.aflftykeyi)))
                return rc;
        }
    }
    return 0;
}

int32_t ElementTreeCtrlLoader::LoadChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    // The loading methods use m_app and its factory without testing them, so this check has to
    // stay ahead of them. A missing document counts as an empty node and not as a failure.
    if (!key || !m_document || !m_app || !m_app->GetDataModelFactory())
        return 0;
    LBObjArr children;
    int32_t rc = 0;
    switch (key->GetClassId()) {
    case RootKeyObj::kClassId:
        rc = LoadElements(children);
        break;
    case etcl::kElementClass:
        rc = LoadElement(static_cast<const proKeyObj &>(*key), children);
        break;
    case etcl::kAssignmentClass: {
        const auto &assignment = static_cast<const aezKeyObj &>(*key);
        rc = LoadAssignment(proKeyObj(assignment.aezprokeyi, assignment.aezkavkeyi),
                            artKeyObj(assignment.aezartkeyi, assignment.aezkavkeyi), children);
        break;
    }
    default:
        // Layouts, prices and attributes are leaves, so the group is left as it is.
        return 0;
    }
    // Adoption happens even after an error, so that the nodes already made belong to the group and
    // can be released with it. The loading error is then reported ahead of the result of the
    // adoption.
    const int32_t adopted = group.AdoptChildren(children);
    return rc != 0 ? rc : adopted;
}

int32_t ElementTreeCtrlLoader::ReleaseGroup(ZTObjGroup &group) {
    return ZTObjGroup::ReleaseChildNodes(m_nodes, group);
}

int32_t ElementTreeCtrlLoader::HasChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!key)
        return 0;
    // The root claims children even without an app or a document; opening it then finds none.
    if (key->GetClassId() == RootKeyObj::kClassId)
        return 1;
    if (!factory)
        return 0;
    if (key->GetClassId() == etcl::kAssignmentClass) {
        const auto &assignment = static_cast<const aezKeyObj &>(*key);
        const Article *article =
            ClientArticleMgr(factory).FindArticle(artKeyObj(assignment.aezartkeyi, assignment.aezkavkeyi), 0);
        if (!article)
            return 0;
        ZTObjArr keys;
        // One price is enough. If there is none or the call fails, the attributes decide, and a
        // failure there counts as no children.
        if (article->GetPriceKeys(keys) == 0 && keys.GetCount() > 0)
            return 1;
        return article->GetAttributeKeys(keys) == 0 && keys.GetCount() > 0 ? 1 : 0;
    }
    if (key->GetClassId() == etcl::kElementClass) {
        const auto &elementKey = static_cast<const proKeyObj &>(*key);
        const Element *element = ClientElementMgr(factory).FindElement(elementKey, 0);
        if (!element)
            return 0;
        // A layout alone settles the answer and saves building the article model below.
        if (etcl::LayoutOf(factory, *element))
            return 1;
        ArticleListBoxData model(*m_app);
        ZTObjArr elements;
        // The result can't carry an error code, so a failure here reads as an element without
        // children.
        if (elements.Add(elementKey) != 0 || model.BuildEntries(elements) != 0)
            return 0;
        return model.GetEntryCount() > 0 ? 1 : 0;
    }
    return 0;
}
