// The catchwords of the index assigned to one element, to the element itself or through one of
// its articles: one row per assignment with the catchword's path in the catchword tree. Rows keep
// the order they were built in (the element's assignments first); row keys are row indexes.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"

#include <cstdint>

class DataModelFactory;
class IModuleApp;

class IndexListBoxData : public MCData2 {
public:
    static constexpr int32_t kListId = 20008;
    static constexpr int32_t kNameColumn = 0;

    explicit IndexListBoxData(IModuleApp &app);
    ~IndexListBoxData() override;

    [[nodiscard]] int32_t DefineColumns();
    // The element's assignments listed; the same element again only when forced. A reading error
    // leaves the list empty and keeps the old element key; the selection's catchwords still
    // assigned stay selected.
    [[nodiscard]] int32_t Load(const proKeyObj &element, int32_t force);
    // The assignment rows (cozData) of the selected rows; true when a row is selected.
    bool GetSelectedRowKeys(ZTObjArr *rows);
    // The catchword keys (cwoKeyObj) of the selected rows; their count.
    [[nodiscard]] int32_t GetSelectedCatchwords(ZTObjArr &keys);
    void SelectCatchwords(const ZTObjArr &keys);
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // Built rows keep their order, also after a header click.
    void Resort() override {}

    // "(E) " for an element's own assignment, "(A) " for one through an article alone, nothing
    // for both, then the catchword and its ancestors up to the root, separated by backslashes.
    // A broken parent chain ends the path at the names read.
    [[nodiscard]] static int32_t PathText(DataModelFactory &factory, int32_t catchword, int32_t variantType,
                                          const ZTWString &prefix, ZTWString &text);

    const proKeyObj &GetElement() const { return m_element; }
    int32_t GetVariantTypeKey() const { return m_variantType.kvtkeyi; }

private:
    DataModelFactory *Factory() const;
    void Empty();
    [[nodiscard]] int32_t AddEntry(DataModelFactory &factory, const ZTObject &row, const ZTWString &prefix);

    IModuleApp &m_app;
    proKeyObj m_element;
    kvtKeyObj m_variantType;
    ZTObjArr m_rows; // cozData, row order
    LBArray2 m_texts; // keyed by the catchword key, row order
};
