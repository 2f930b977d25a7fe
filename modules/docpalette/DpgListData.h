// The list model of the page list palette: one row per page of the current document with its
// number (marked left or right), grid, raster page, spread and the five page fields. A row key
// is the index into the page keys; sorting reorders the page keys behind rows 0 to n-1 and keeps
// the selected pages selected.
#pragma once

#include "app/ui/KeyedListData.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"

#include <cstdint>

class DataModelFactory;
class DocumentPage;
class IModuleApp;
class ZTDataSet2;

// What a cell of the page list reads of its row.
struct DpgListRow {
    DataModelFactory *factory = nullptr;
    const dpgKeyObj *key = nullptr;
    const DocumentPage *page = nullptr;
};

// The list keeps only the page store's keys.
struct DpgListTraits {
    using Key = dpgKeyObj;
    using Entry = dpgKeyObj;
    using Row = DpgListRow;
    static const Key &KeyOf(const Entry &entry) { return entry; }
    static bool Same(const Key &a, const Key &b) {
        return a.dpgdokkeyi == b.dpgdokkeyi && a.dpgkavkeyi == b.dpgkavkeyi && a.dpgsnrs == b.dpgsnrs;
    }
};

class DpgListData : public KeyedListData<DpgListTraits> {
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
    [[nodiscard]] int32_t GetSelectedPages(ZTObjArr *pageKeys) { return GetSelectedRowKeys(pageKeys) ? 1 : 0; }

    // Two pages or more by the sort column (the first when it is out of range), the selected
    // pages still selected.
    void Resort() override;

protected:
    // The rows are the page keys last loaded; there is nothing to read again.
    [[nodiscard]] int32_t Reload() override { return 0; }
    // The spreads as numbers, the other columns by text ignoring case.
    [[nodiscard]] int32_t SelectSorted(int32_t column, ZTKeyArr &sorted) override;
    bool ReadRow(const dpgKeyObj &key, DpgListRow &row) const override;

private:
    DataModelFactory *Factory() const;

    IModuleApp *m_app;
    dokKeyObj m_document;
};
