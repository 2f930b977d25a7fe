// Article rows dragged to another place in the one listed element: the element's article order.
#include "modules/elementlists/ArticleListBoxData.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/IModField.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace article_list_row_moves {

// The article order changed: the element list and this list follow it.
constexpr int32_t kArticleOrderChanged = 1034;

bool Contains(const ZTKeyArr &keys, int32_t key) {
    return keys.Find(key) >= 0;
}

} // namespace article_list_row_moves

int32_t ArticleListBoxData::MoveRows(int32_t target, const ZTKeyArr &moved) {
    const int32_t rc = MoveArticles(target, moved);
    if (rc != 0)
        IxErrorAlert(rc);
    return rc;
}

int32_t ArticleListBoxData::MoveArticles(int32_t target, const ZTKeyArr &moved) {
    namespace local = article_list_row_moves;
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory || m_elements.GetCount() == 0 || moved.GetCount() == 0)
        return 0;
    // Before the target, the moved ones in the order given, from the target on.
    ZTObjArr order, movedArticles;
    const int32_t rows = GetRowCount();
    for (int32_t row = 0; row < target && row < rows; ++row)
        if (!local::Contains(moved, row))
            if (const int32_t rc = order.Add(GetRowArticle(GetRowKey(row))))
                return rc;
    for (int32_t i = 0; i < moved.GetCount(); ++i) {
        const artKeyObj article = GetRowArticle(GetRowKey(moved.GetAt(i)));
        if (const int32_t rc = order.Add(article))
            return rc;
        if (const int32_t rc = movedArticles.Add(article))
            return rc;
    }
    for (int32_t row = target < 0 ? 0 : target; row < rows; ++row)
        if (!local::Contains(moved, row))
            if (const int32_t rc = order.Add(GetRowArticle(GetRowKey(row))))
                return rc;
    // The manager numbers the element's assignments in all its variants, one count over the
    // order for every variant, and writes them in one transaction. While the articles are sorted
    // at every document open a stored order would not last: the loaded objects take it only.
    const auto &element = static_cast<const proKeyObj &>(*m_elements.GetAt(0));
    const int32_t storeNow = CentralConfig(factory).GetSortArticlesOnDocumentOpen() ? 0 : 1;
    ClientElementMgr manager(factory);
    if (const int32_t rc = storeNow ? manager.RenumberArticleAssignments(element, order, 1, 0)
                                    : manager.RenumberLoadedArticleAssignments(element, order, 1))
        return rc;
    if (ModContextPtr context; context) {
        context->SetPrices(ZTObjArr(), 0);
        context->SetAttributes(ZTObjArr());
    }
    if (const int32_t rc = IxMsgUtils::PostMessage(local::kArticleOrderChanged, 1, ZTWString()))
        return rc;
    IxUIDRef front;
    const bool hasFront = IxDocUtils::GetFrontDocument(front) != 0;
    Document *document = hasFront ? GetFrontDocDbContext(factory) : nullptr;
    if (document)
        if (ModFieldPtr fields; fields)
            if (const int32_t rc = fields->UpdateAllFields(front, *document, document->GetTemplate(), 0, 0x7FFFFFFF,
                                                           m_app.GetProgressNotifier()))
                return rc;
    ZTObjArr elements;
    if (const int32_t rc = elements.CopyFrom(m_elements))
        return rc;
    if (const int32_t rc = SetElements(elements))
        return rc;
    SelectArticles(movedArticles);
    // The page order changed for any front document, from the database or not.
    if (hasFront)
        IxDocUtils::SetModified(front, 1);
    return 0;
}
