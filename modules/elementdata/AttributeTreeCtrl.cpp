#include "modules/elementdata/AttributeTreeCtrl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/ftyData.h"
#include "modules/elementdata/AttributeTreeCtrlLoader.h"

AttributeTreeCtrl::AttributeTreeCtrl(ZTObjHashTable *nodes, AttributeTreeCtrlLoader *loader)
    : ZTObjTreeCtrl(nodes, loader), m_loader(loader) {}

int32_t AttributeTreeCtrl::SetContext(const lanKeyObj &language, const ktyKeyObj &catalogType,
                                      const atyKeyObj &articleType, int32_t force) {
    if (!force && language.lankeyi == m_language.lankeyi && catalogType.ktykeyi == m_catalogType.ktykeyi &&
        articleType.atykeyi == m_articleType.atykeyi)
        return 0;
    if (m_loader)
        m_loader->SetContext(language, catalogType, articleType);
    m_language.lankeyi = language.lankeyi;
    m_catalogType.ktykeyi = catalogType.ktykeyi;
    m_articleType.atykeyi = articleType.atykeyi;
    if (const int32_t rc = Rebuild(0, 1)) {
        m_catalogType.ktykeyi = 0;
        m_articleType.atykeyi = 0;
        return rc;
    }
    return 0;
}

int32_t AttributeTreeCtrl::GetSelectedAttributes(ZTObjArr &out) const {
    out.Reset(0);
    ZTTreeLB2 *tree = GetTree();
    if (!tree)
        return 0;
    for (int32_t i = 0; i < tree->GetSelectedNodeCount(); ++i) {
        const int32_t item = tree->GetSelectedNode(i);
        if (item == -1)
            continue;
        const ZTDataSet2 *key = GetItemKey(item);
        if (key && key->GetClassId() == AttributeTreeCtrlLoader::kAttributeClass)
            ZTDiscard(out.Add(*key), "a key that cannot be copied is one choice fewer");
    }
    return out.GetCount() > 0 ? 1 : 0;
}
