// The module's edit launchers: a row read again from the database, edited in its editor and
// stored through the module's store steps after OK.
#include "modules/elementdata/ModEleArtData.h"

#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/ftyData.h"
#include "datamodel/lanData.h"
#include "managers/objects/Article.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/Price.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/elementdata/DlgEditArtAttr.h"
#include "modules/elementdata/DlgEditArticle.h"
#include "modules/elementdata/DlgEditPrice.h"

namespace mod_ele_art_data_editors {

constexpr int32_t kEditArticleTitle = (6 << 16) | 1393;
constexpr int32_t kEditPriceTitle = (6 << 16) | 1394;
constexpr int32_t kEditAttributeTitle = (6 << 16) | 1395;

} // namespace mod_ele_art_data_editors

int32_t ModEleArtData::EditArticle(const IxUIDRef &document, const lanKeyObj &language, const artKeyObj &article) {
    DataModelFactory *factory = Factory();
    Article *loaded = factory ? ClientArticleMgr(factory).FindArticle(article, 0) : nullptr;
    if (!loaded)
        return VESKNGERR_ART_NOTFOUND;
    artData before;
    if (const int32_t rc = loaded->GetData(before, 1))
        return rc;
    DlgEditArticle dialog(factory);
    dialog.titleTextId = mod_ele_art_data_editors::kEditArticleTitle;
    dialog.language.lankeyi = language.lankeyi;
    if (const int32_t rc = (dialog.row = before))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    return StoreArticleEdit(document, before, dialog.row);
}

int32_t ModEleArtData::EditPrice(const IxUIDRef &document, const prsKeyObj &price) {
    DataModelFactory *factory = Factory();
    Price *loaded = factory ? ClientArticleMgr(factory).FindPrice(price) : nullptr;
    if (!loaded)
        return VESKNGERR_PRS_NOTFOUND;
    DlgEditPrice dialog(factory);
    if (const int32_t rc = loaded->GetData(dialog.row, 1))
        return rc;
    dialog.titleTextId = mod_ele_art_data_editors::kEditPriceTitle;
    ModContextPtr context;
    if (context) {
        LanguageContext language;
        context->GetLanguage(language);
        dialog.language.lankeyi = language.m_contentLanguage.lankeyi;
    }
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    // A price closed with OK is stored again even unchanged.
    return StorePriceEdit(document, dialog.row, dialog.values);
}

int32_t ModEleArtData::EditAttribute(const IxUIDRef &document, const lanKeyObj &language, const artKeyObj &article,
                                     const ftyKeyObj &fieldType) {
    DataModelFactory *factory = Factory();
    Article *loaded = factory ? ClientArticleMgr(factory).FindArticle(article, 0) : nullptr;
    Attribute *attribute = loaded ? loaded->GetAttribute(fieldType.ftykeyi) : nullptr;
    if (!attribute)
        return 0;
    aflData before;
    if (const int32_t rc = attribute->GetData(before, 1))
        return rc;
    DlgEditArtAttr dialog(factory);
    dialog.titleTextId = mod_ele_art_data_editors::kEditAttributeTitle;
    dialog.language.lankeyi = language.lankeyi;
    if (const int32_t rc = (dialog.row = before))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    return StoreAttributeEdit(document, before, dialog.row);
}
