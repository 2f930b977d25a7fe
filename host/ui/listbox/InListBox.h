// The list control of the custom-drawn list box: what the list model asks of its control becomes
// a call of the provider, in model rows. Also holds the two click options.
#pragma once

#include <cstdint>

#include "base/core/list/MCListBas2.h"

class InListBoxDataProvider;
class ZTKeyArr;

class InListBox : public MCListBas2 {
public:
    explicit InListBox(InListBoxDataProvider *provider) : m_provider(provider) {}
    ~InListBox() override = default;

    int32_t GetSelectedCount() override;
    int32_t GetSelection(ZTKeyArr &rows) override;
    int32_t GetSingleSelection() override;
    int32_t SetSelection(const ZTKeyArr &rows) override;
    // -1 clears the selection.
    void SelectRow(int32_t row) override;
    // The rows at these indexes are gone: they leave the selection and the rows above them move
    // down, so that the selection stays on the same records.
    void RowsRemoved(const ZTKeyArr &rows) override;
    void RowRemoved(int32_t row) override;
    void Reload() override;
    void Redraw() override;
    virtual void SetClickSelects(int32_t flag) { m_clickSelects = flag; }
    virtual int32_t GetClickSelects() { return m_clickSelects; }
    virtual void SetEmptyClickClears(int32_t flag) { m_emptyClickClears = flag; }
    virtual int32_t GetEmptyClickClears() { return m_emptyClickClears; }

private:
    void Relaid(int32_t clear);

    InListBoxDataProvider *m_provider;
    int32_t m_clickSelects = 1;
    int32_t m_emptyClickClears = 0;
};
