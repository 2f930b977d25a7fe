// The module's edit launchers: a row read again from the database, edited in its editor and
// stored through the module's store steps after OK.
#include "modules/elementdata/ModEleArtData.h"

#include "datamodel/artData.h"
#include "datamodel/lanData.h"
#include "managers/objects/Article.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/elementdata/DlgEditArticle.h"

namespace mod_ele_art_data_editors {

constexpr int32_t kEditArticleTitle = (6 << 16) | 1393;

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
