// The field list of the page-layouts palette: the stored raster fields of the selected page
// layout, read-only, with the page element's field marked and the departments when the
// configuration uses them.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "datamodel/rasData.h"

#include <cstdint>
#include <memory>

class DataModelFactory;
class IxPrimitiveOval;
class IxPrimitiveRender;

class RfpListData : public MCData2 {
public:
    static constexpr int32_t kListId = 20011;

    explicit RfpListData(DataModelFactory *factory);
    ~RfpListData() override;
    // The session's factory comes and goes with the login.
    void SetFactory(DataModelFactory *factory) { m_factory = factory; }

    [[nodiscard]] int32_t CreateColumns();
    // The page layout's fields; nothing without force when it is shown with that flag already.
    [[nodiscard]] int32_t SetPageLayout(const rasKeyObj &key, int32_t edit, int32_t force);
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The black dot in "Page element" on the page element's field.
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;
    void SortRows(ZTKeyArr &rows) override;
    void Sort() { Resort(); }
    bool GetSelectedFields(ZTObjArr *keys);
    void SelectRowsByKey(const ZTObjArr &keys);
    void LoadDepartments();
    // Whether the row is the page element's field (drawn with the black dot).
    bool IsPageElementRow(int32_t rowKey);

    int32_t GetPageElementNumber() const { return m_pageElement; }
    int32_t GetFieldCount() const { return m_keys.GetCount(); }

private:
    DataModelFactory *m_factory;
    std::unique_ptr<IxPrimitiveOval> m_oval;
    std::unique_ptr<IxPrimitiveRender> m_marker;
    rasKeyObj m_layout;
    int32_t m_edit = 0;
    bool m_shown = false;
    // One per row; the row's key in the list is its index here.
    ZTObjArr m_keys;
    int32_t m_departmentType = -1;
    LBArray2 m_departments;
    int32_t m_pageElement = 0;
};
