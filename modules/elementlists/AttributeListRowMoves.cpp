// Attribute rows dragged to another place in the one listed article: the article's attribute
// order, each attribute numbered by its place.
#include "modules/elementlists/AttributeListBoxData.h"

#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aflData.h"
#include "datamodel/dokData.h"
#include "ix/core/IxAlert.h"
#include "managers/objects/Attribute.h"
#include "managers/proxies/ArticleRightsMgr.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

int32_t AttributeListBoxData::CanMoveRows() {
    if (m_articles.GetCount() != 1)
        return 0;
    const int32_t position = GetSortColumn() >= 0 ? GetSortColumn() : 1;
    if (GetColumnIdAt(position) != kOrder)
        return 0;
    DataModelFactory *factory = Factory();
    dokKeyObj document;
    if (!factory || !ReadFrontDocKey(document) || document.dokkeyi == 0)
        return 0;
    return ArticleRightsMgr(factory).MayEditAttributes(document, 0, nullptr) != 0 ? 1 : 0;
}

int32_t AttributeListBoxData::SetAttributeOrder(const ZTObjArr &attributes) {
    ClientArticleMgr articles(Factory());
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        const Attribute *attribute = articles.FindArticleField(static_cast<const aflKeyObj &>(*attributes.GetAt(i)));
        if (!attribute)
            return VESKNGERR_AFL_NOTFOUND;
        aflData row;
        if (const int32_t rc = (row = attribute->GetData()))
            return rc;
        row.aflnums = static_cast<int16_t>(i + 1);
        if (const int32_t rc = articles.UpdateArticleField(row))
            return rc;
    }
    return 0;
}

int32_t AttributeListBoxData::MoveRows(int32_t target, const ZTKeyArr &moved) {
    const int32_t rc = MoveAttributes(target, moved);
    if (rc != 0)
        IxErrorAlert(rc);
    return rc;
}

int32_t AttributeListBoxData::MoveAttributes(int32_t target, const ZTKeyArr &moved) {
    if (!Factory() || moved.GetCount() == 0)
        return 0;
    // Before the target, the moved ones in the order given, from the target on.
    ZTObjArr order;
    const int32_t rows = GetRowCount();
    for (int32_t row = 0; row < target && row < rows; ++row)
        if (moved.Find(row) < 0)
            if (const int32_t rc = order.Add(GetRowAttribute(GetRowKey(row))))
                return rc;
    for (int32_t i = 0; i < moved.GetCount(); ++i)
        if (const int32_t rc = order.Add(GetRowAttribute(GetRowKey(moved.GetAt(i)))))
            return rc;
    for (int32_t row = target < 0 ? 0 : target; row < rows; ++row)
        if (moved.Find(row) < 0)
            if (const int32_t rc = order.Add(GetRowAttribute(GetRowKey(row))))
                return rc;
    if (const int32_t rc = SetAttributeOrder(order))
        return rc;
    // Listed again with the element the rows were listed for: an element shown from outside the
    // front document (the element list's choice) would otherwise lose its rows.
    const AttrListEntry *entry =
        order.GetCount() > 0 ? FindEntryByKey(static_cast<const aflKeyObj &>(*order.GetAt(0))) : nullptr;
    const proKeyObj element = entry ? entry->element : proKeyObj();
    ZTObjArr articles;
    if (const int32_t rc = articles.CopyFrom(m_articles))
        return rc;
    return SetArticles(articles, element);
}
