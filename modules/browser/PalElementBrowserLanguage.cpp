// The element search palette in a new language: the operator lists built again in it with each
// row's choice kept, the models and the descriptors told the content language, and the kind
// lists and rows shown again with the names the project type gives its columns in it.
#include "modules/browser/PalElementBrowser.h"

#include "app/contracts/LanguageContext.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/window/IxPopup.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/browser/BrowserFieldInfo.h"
#include "modules/browser/EleListBoxData.h"
#include "modules/browser/ElementBrowserCatalog.h"

void PalElementBrowser::OnLanguageChanged(const LanguageContext &language) {
    if (!m_resultData)
        return;
    // The operator texts come from the text handler, which already speaks the new language.
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    ZTWConfig *central = nullptr;
    element_criteria_lists::FullTextIndexes indexes;
    const bool found = factory && ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central;
    if (found)
        indexes = element_criteria_lists::ReadFullTextIndexes(*central);
    // Without the configuration the full-text scopes stay as they were, in the old language.
    for (int32_t list = 0; list < kOperatorLists; ++list)
        if (found || list != kFullTextScopes)
            m_operatorLists[list].Clear();
    if (found)
        ZTDiscard(FillOperatorLists(indexes), "a short list offers fewer operators");
    else
        for (int32_t list = 0; list < kFullTextScopes; ++list)
            ZTDiscard(element_criteria_lists::FillOperatorList(list, indexes, m_operatorLists[list]),
                      "a short list offers fewer operators");
    for (int32_t row = 0; row < m_criteria.GetRowsInUse() && row < kRows; ++row) {
        auto *popup = static_cast<IxPopup *>(m_grid[row][5]);
        const int32_t list = m_criteria.Row(row).operatorList;
        if (!popup || popup->GetCount() == 0 || list < 0 || list >= kOperatorLists)
            continue;
        const int32_t chosen = popup->GetSelectedIndex();
        popup->SetItems(m_operatorLists[list], chosen);
    }
    m_language = language.m_contentLanguage;
    m_resultData->SetLanguageContext(language);
    if (m_catalog)
        m_catalog->SetLanguage(m_language);
    for (BrowserFieldLists *fields : {static_cast<BrowserFieldLists *>(m_elementFields),
                                      static_cast<BrowserFieldLists *>(m_articleFields),
                                      static_cast<BrowserFieldLists *>(m_priceFields)})
        if (fields)
            fields->SetLanguage(m_language);
    if (m_impl.IsLoggedIn()) {
        ZTDiscard(FillCriterionKindLists(), "a short list offers fewer kinds");
        RefreshCriteriaRows(0, m_criteria.GetRowsInUse() - 1);
    }
}
