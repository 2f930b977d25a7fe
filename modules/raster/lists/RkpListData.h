// The category list of the element-layouts palette: the stored raster components of the selected
// element layout with their category, kind, template and size; dragging rows stores a new
// component order in the template's working data and marks the template document modified.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "datamodel/rafData.h"

#include <cstdint>

class CompTemplate;
class DataModelFactory;

class RkpListData : public MCData2 {
public:
    static constexpr int32_t kListId = 20010;
    static constexpr int32_t kNumber = 1;
    static constexpr int32_t kCategory = 2;
    static constexpr int32_t kType = 3;
    static constexpr int32_t kTemplate = 4;
    static constexpr int32_t kWidth = 5;
    static constexpr int32_t kHeight = 6;

    explicit RkpListData(DataModelFactory *factory);
    ~RkpListData() override;
    // The session's factory comes and goes with the login.
    void SetFactory(DataModelFactory *factory) { m_factory = factory; }

    [[nodiscard]] int32_t CreateColumns();
    // The element layout's components; nothing without force when it is shown already (a changed
    // edit flag alone does not reload). The selected components stay selected.
    [[nodiscard]] int32_t SetElementLayout(const rafKeyObj &key, int32_t edit, int32_t force);
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    void SortRows(ZTKeyArr &rows) override;
    void Sort() { Resort(); }
    bool GetSelectedComponents(ZTObjArr *keys);
    void SelectRowsByKey(const ZTObjArr &keys);
    // The dragged rows before the target row, reversed when sorted descending, stored as the
    // components' order; the list reloads and the front document is marked modified. A failure is
    // shown and returned.
    [[nodiscard]] int32_t MoveRows(int32_t target, const ZTKeyArr &indexes) override;

    // The order a drag gives, as component keys; exposed for the palette's drop feedback.
    [[nodiscard]] int32_t OrderAfterMove(int32_t target, const ZTKeyArr &indexes, ZTObjArr &order);
    int32_t GetComponentCount() const { return m_keys.GetCount(); }

    // A component's template: the one for every variant type, else the front document's own.
    static const CompTemplate *TemplateOf(DataModelFactory *factory, int32_t key, int32_t edit);

private:
    DataModelFactory *m_factory;
    // One per row; the row's key in the list is its index here.
    ZTObjArr m_keys;
    rafKeyObj m_layout;
    ZTWString m_typeTexts[6];
    int32_t m_edit = 0;
};
