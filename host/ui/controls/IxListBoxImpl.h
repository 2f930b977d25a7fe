// The host side of a list box: the settings made before the widget exists, pushed to the list
// box's provider (0xAD002) when the widget is initialised; the selection operations forwarded in
// model rows without messages; the provider's change messages turned into the window's list-box
// events and the list's context menu.
#pragma once

#include <cstdint>

#include "host/ui/controls/IxControlImpl.h"

class IInListBoxDataProvider;
class IxListBox;
class MCDataBas2;

class IxListBoxImpl : public IxControlImpl {
public:
    explicit IxListBoxImpl(IxListBox *owner) : m_owner(owner) {}

    int32_t Attach() override;
    void Init() override;
    void Detach() override;
    int32_t HandleChange(const IxDispatchParam &param) override;
    IxControl *GetControl() const override;
    void RefreshTexts() override;
    virtual void SetSelectable(int32_t flag);
    virtual int32_t IsSelectable() const { return m_selectable; }
    virtual int32_t HasCountTexts() const { return m_singular != -1 && m_plural != -1; }
    // The text id of the row-count format for one row (plural 0) or any other number; -1 for none.
    int32_t GetCountTextId(int32_t plural) const { return plural ? m_plural : m_singular; }

    void SetListData(MCDataBas2 *model);
    MCDataBas2 *GetListData() const { return m_model; }
    int32_t GetSelectedCount() const;
    int32_t GetSelectedRowAt(int32_t index) const;
    void GetSelectedRows(ZTKeyArr &rows) const;
    int32_t GetCurrentCell(int32_t &row, int32_t &column) const;
    void SelectRow(int32_t row, int32_t select);
    void SetSelectedRows(const ZTKeyArr &rows);
    void SelectAll(int32_t select);
    int32_t GetRowAtPoint(double x, double y, int32_t raw) const;
    int32_t GetDropRow() const;
    void SetDropRow(int32_t row, int16_t on);
    void SetClearOnEmptyClick(int32_t flag);
    void SetRowHeight(int32_t points);
    int32_t GetFirstRowHeight() const;
    void SetDisplayParams(int32_t singular, int32_t plural) {
        m_singular = singular;
        m_plural = plural;
    }
    void SetOption(int32_t option) { m_option = option; }
    int32_t GetOption() const { return m_option; }

private:
    // The provider of the widget, counted; null without widget or interface.
    InterfacePtr<IInListBoxDataProvider> Provider() const;
    void SyncToWidget();
    void RefreshColumnTitles();
    void RunContextMenu();

    IxListBox *m_owner;
    MCDataBas2 *m_model = nullptr;
    int32_t m_selectable = 1;
    int32_t m_clearOnEmptyClick = 1;
    int32_t m_rowHeight = 20;
    int32_t m_singular = -1;
    int32_t m_plural = -1;
    int32_t m_option = 0;
};
