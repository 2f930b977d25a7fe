// The list model of the page list palette: one row per page of the current document with its
// number (marked left or right), grid, raster page, spread and the five page fields. A row key
// is the index into the page keys; sorting reorders the page keys behind rows 0 to n-1 and keeps
// the selected pages selected.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "datamodel/dokData.h"

#include <cstdint>

class IModuleApp;
class ZTDataSet2;

class DpgListData : public MCData2 {
public:
    static constexpr int32_t kListId = 20009;
    enum : int32_t { kOffset = 1, kGrid = 2, kRaster = 3, kSpread = 4, kPageField1 = 5 };

    explicit DpgListData(IModuleApp *app);
    ~DpgListData() override;

    // All nine are tried; the first failure or 0.
    [[nodiscard]] int32_t DefineColumns();
    // The pages of the document; the same document without force does nothing. An empty key
    // empties the list. 0 or the first error.
    [[nodiscard]] int32_t LoadPages(const dokKeyObj &document, int32_t force);
    // The page key at a row index (the caller keeps the index in range).
    const ZTDataSet2 *GetPageKey(int32_t index) const;
    // Copies of the selected pages' keys in selection order; 1 when any. 0 without a control.
    [[nodiscard]] int32_t GetSelectedPages(ZTObjArr *pageKeys);

    ZTWString GetCellText(int32_t columnId, int32_t rowIndex) override;
    void Resort() override;

private:
    void SelectPages(const ZTObjArr &pages);

    IModuleApp *m_app;
    ZTObjArr m_pages;
    dokKeyObj m_document;
};
