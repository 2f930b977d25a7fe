// The element list model handed to windows of the libraries below this one (the group element
// page), which reach it through its contract only.
#include "app/contracts/IElementListModel.h"

#include "modules/elementlists/ElementListBoxData.h"
#include "modules/elementlists/PalElementList.h"

#include <new>

namespace {

class ElementListModel : public IElementListModel {
public:
    // The caller's rows are in an order of their own (a group's members), which sorting would lose.
    explicit ElementListModel(IModuleApp &app) : m_data(app) { m_data.KeepGivenOrder(); }

    MCDataBas2 *GetListData() override { return &m_data; }
    int32_t SetConfiguredColumns(const ZTKeyArr &columns) override {
        return m_data.ConfiguredColumns().AssignKeys(columns);
    }
    void SetCellClickOption(int32_t option) override { m_data.m_cellClickOption = option; }
    int32_t SetupColumns() override { return m_data.SetupColumns(); }
    int32_t SetElementRows(const dvfKeyObj &file, const kavKeyObj &variant, const ZTObjArr &elements,
                           int32_t force) override {
        return m_data.SetElementRows(file, variant, elements, force);
    }
    int32_t SetElements(const proKeyObj &current, const ZTObjArr &elements, int32_t force) override {
        return m_data.SetElements(current, elements, force);
    }
    bool GetSelectedRows(ZTKeyArr &rows) override { return m_data.GetSelectedRows(rows); }
    void SelectElements(const ZTObjArr &elements) override { m_data.SelectElements(elements); }
    int32_t GetRowCountOfElements() const override { return m_data.GetRowCountOfElements(); }
    proKeyObj GetRowElementKey(int32_t row) const override { return m_data.GetRowElementKey(row); }

private:
    ElementListBoxData m_data;
};

} // namespace

IElementListModel *MakeElementListModel(IModuleApp &app) {
    return new (std::nothrow) ElementListModel(app);
}
