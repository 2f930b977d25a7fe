// The component list of the element-layout editor: copies of the component rows it edits, new
// rows with temporary keys -1, -2, ..., and the checks the editor makes on logo components.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "datamodel/rkpData.h"

#include <cstdint>

class DataModelFactory;

class RkpNamesListData : public MCData2 {
public:
    static constexpr int32_t kNumber = 1;
    static constexpr int32_t kCategory = 2;
    static constexpr int32_t kTemplate = 3;
    static constexpr int32_t kLogoCategory = 5;
    // rkpflgi: no new component is created.
    static constexpr int32_t kNoNewComponent = 1;

    // Copies the rows; rows not stored yet take the keys -1, -2, ... by their index.
    RkpNamesListData(DataModelFactory *factory, const ZTObjArr &rows);
    ~RkpNamesListData() override;

    [[nodiscard]] int32_t CreateColumns();
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // A list row per component row; the first selected.
    [[nodiscard]] int32_t Fill();
    // The row at the current index with exactly one row selected; null otherwise.
    rkpData *GetCurrentRow();
    void SelectRow(int32_t index);
    [[nodiscard]] int32_t FindRow(const rkpKeyObj &key) const;
    // The stored keys of rows as many as the list's; -1 and nothing changed otherwise.
    [[nodiscard]] int32_t TakeKeys(const ZTObjArr &rows);
    [[nodiscard]] int32_t GetRows(ZTObjArr &rows) const;
    bool HasLogoRows() const { return m_logoKeys.GetCount() > 0; }
    // Every logo row (the current one only when asked) has an identification text or creates no
    // new component; false without a current row.
    bool CheckLogoRows(int32_t includeCurrent);

    int32_t GetComponentCount() const { return m_rows.GetCount(); }
    const rkpData *GetComponent(int32_t index) const { return dynamic_cast<const rkpData *>(m_rows.GetAt(index)); }

private:
    DataModelFactory *m_factory;
    ZTObjArr m_rows;
    ZTObjArr m_logoKeys;
};
