// The two light-table buttons of the element list: the assets of the selected elements, and
// those the selected components use, handed to the pictures user-interface module.
#include "modules/elementlists/PalElementList.h"

#include "app/contracts/IModPictUI.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModPictUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/artData.h"
#include "datamodel/bozData.h"
#include "datamodel/gozData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientGozMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace pal_element_list_light_table {

// The assignments of one element and of its articles, then the rows sharing an article's tag.
int32_t CollectElementRows(DataModelFactory *factory, const proKeyObj &key, ZTObjArr &assigned, ZTObjArr &tagged) {
    ClientElementMgr elements(factory);
    ZTObjArr rows;
    int32_t rc = elements.GetImageAssignments(key, rows, 1);
    if (rc == 0)
        rc = assigned.AddCopies(rows);
    const Element *element = rc == 0 ? elements.FindElement(key, 0) : nullptr;
    ZTObjArr articles;
    if (element)
        rc = element->CollectArticleKeys(articles, 0);
    ClientArticleMgr articleManager(factory);
    ClientGozMgr tags(factory);
    for (int32_t i = 0; rc == 0 && i < articles.GetCount(); ++i) {
        const auto &article = static_cast<const artKeyObj &>(*articles.GetAt(i));
        rc = articleManager.GetArticleImageAssignments(article, rows, 1);
        if (rc == 0)
            rc = assigned.AddCopies(rows);
        if (rc == 0)
            rc = tags.KeysSharingTag(article, rows);
        if (rc == 0)
            rc = tagged.AddCopies(rows);
    }
    return rc;
}

int32_t ImageKeysOf(const ZTObjArr &assigned, const ZTObjArr &tagged, ZTKeyArr &keys) {
    for (int32_t i = 0; i < assigned.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const bozKeyObj *>(assigned.GetAt(i)))
            if (const int32_t rc = keys.AddUnique(row->bozbldkeyi))
                return rc;
    for (int32_t i = 0; i < tagged.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const gozKeyObj *>(tagged.GetAt(i)))
            if (const int32_t rc = keys.AddUnique(row->gozobjkeyi))
                return rc;
    return 0;
}

} // namespace pal_element_list_light_table

namespace pellt = pal_element_list_light_table;

int32_t PalElementList::ShowAssetsOnLightTable() {
    DataModelFactory *factory = App().GetDataModelFactory();
    ZTObjArr elements;
    if (!factory || !GetFrontDocDbContext(factory) || !SelectedTreeElements(elements))
        return 0;
    ZTObjArr assigned, tagged;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < elements.GetCount(); ++i)
        rc = pellt::CollectElementRows(factory, static_cast<const proKeyObj &>(*elements.GetAt(i)), assigned, tagged);
    ZTKeyArr images;
    if (rc == 0)
        rc = pellt::ImageKeysOf(assigned, tagged, images);
    if (rc != 0)
        images.FreeBlock();
    // The light table is emptied after a failed read too.
    ModPictUIPtr pictures;
    return pictures ? pictures->ShowAssetsOnLightTable(images, 1) : rc;
}

int32_t PalElementList::ShowComponentsOnLightTable() {
    DataModelFactory *factory = App().GetDataModelFactory();
    ZTObjArr components;
    ReadSelectedComponents(components);
    if (!factory || !m_compListData || components.GetCount() == 0)
        return 0;
    ClientComponentMgr manager(factory);
    ZTKeyArr images;
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const LComponent *component = manager.FindComponent(static_cast<const komKeyObj &>(*components.GetAt(i)), 0);
        if (!component)
            continue;
        ZTKeyArr used;
        if (const int32_t rc = component->GetImageKeys(used))
            return rc;
        for (int32_t u = 0; u < used.GetCount(); ++u)
            if (const int32_t rc = images.AddUnique(used.GetAt(u)))
                return rc;
    }
    ModPictUIPtr pictures;
    return pictures ? pictures->ShowAssetsOnLightTable(images, 1) : 0;
}
