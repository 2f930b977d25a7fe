// The element browser's result list: one row per element of a search result with its project,
// variant, name, type, ID, page range, folio, document state, position number and free fields.
// The rows and the names they show are loaded in a few set requests; re-filtering loaded
// elements costs none.
#pragma once

#include "app/contracts/LanguageContext.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjPtrArr.h"
#include "base/core/list/MCData2.h"
#include "datamodel/ProSearchInfoData.h"
#include "datamodel/proData.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class DataModelFactory;
class IModuleApp;

class EleListBoxData : public MCData2 {
public:
    static constexpr int32_t kListId = 20015;
    enum Column : int32_t {
        kProject = 1,
        kVariant = 2,
        kName = 3,
        kType = 4,
        kId = 5,
        kPages = 6,
        kPositionNumber = 8,
        kFolio = 9,
        kDocumentState = 10,
        kFirstField = 11,
        kLastField = 20
    };

    explicit EleListBoxData(IModuleApp &app);
    ~EleListBoxData() override;

    [[nodiscard]] int32_t DefineColumns();
    void SetLanguageContext(const LanguageContext &context);
    // The whole content replaced by the given elements (proKeyObj); what is not delivered gets
    // no row.
    [[nodiscard]] int32_t SetElements(const ZTObjArr &keys);
    // The rows of the given keys from the loaded rows, loading what is missing.
    [[nodiscard]] int32_t BuildRows(const ZTObjArr &keys);
    [[nodiscard]] int32_t LoadElement(const proKeyObj &key);
    [[nodiscard]] int32_t SetLoadedElements(const ZTObjArr &rows);
    // Pointers to every loaded row, and the variant names.
    [[nodiscard]] int32_t GetLoadedElements(ZTObjPtrArr &rows, LBArray2 &variantNames) const;

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    void SortRows(ZTKeyArr &rowKeys) override;

    // The rows of the selected lines, in selection order.
    [[nodiscard]] int32_t GetSelectedElements(ZTObjPtrArr &rows);
    // The one selected element, else an empty key.
    proKeyObj GetCurrentElementKey();
    // The lines of the given elements (objects keyed prokeyi, prokavkeyi) selected.
    [[nodiscard]] int32_t SelectElements(const ZTObjArr &elements);
    // The free-field headers after the type the given element rows share.
    void UpdateFreeFieldHeaders(const ZTObjPtrArr &elements);

    int32_t GetCommonElementType() const { return m_commonType; }
    // The display index of each line, in display order, for the current sort column.
    std::vector<int32_t> DisplayOrder();

private:
    DataModelFactory *Factory() const;
    void ClearLookups();
    // The five set requests for the keys; names are added when not there yet.
    [[nodiscard]] int32_t LoadInto(const ZTObjArr &keys, ZTObjArr &rows, int32_t checked);
    const proData *RowAt(int32_t rowKey) const;
    ZTWString TypeName(const proData &row) const;
    ZTWString SortText(int32_t columnId, int32_t rowKey);

    IModuleApp &m_app;
    LanguageContext m_language;
    std::vector<const proData *> m_display;
    std::map<std::pair<int32_t, int32_t>, ProSearchInfoData> m_searchInfos;
    LBArray2 m_projectNames;
    LBArray2 m_variantNames;
    LBArray2 m_typeNames;
    ZTObjArr m_loaded;
    int32_t m_commonType = -1;
};
