#include "modules/templateui/DlgPlhFormatAttr.h"

#include "app/ui/AttachControls.h"
#include "base/core/list/MCVarData2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxStaticText.h"

#include <new>

namespace dlg_plh_format_attr {

constexpr int32_t kTextPlaceholder = 0x870002;
constexpr int32_t kTextHint = 0x870003;
constexpr int32_t kTextSelect = 0x870005;
constexpr int32_t kTextDeselect = 0x870006;
constexpr int32_t kTextPlaceholderName = 0x60201;
constexpr int32_t kTextNotSelectedTitle = 0x60202;
constexpr int32_t kTextSelectedTitle = 0x60203;
constexpr int32_t kTextOneAttribute = 0x606E4;
constexpr int32_t kTextAttributes = 0x606E5;
constexpr int16_t kColumnWidth = 150;

int32_t Copy(const LBArray2 &from, LBArray2 &to) {
    to.Clear();
    for (int32_t i = 0; i < from.GetCount(); ++i)
        if (const int32_t rc = to.Add(*from.GetTextAt(i), from.GetKeyAt(i)); rc != 0)
            return rc;
    return 0;
}

int32_t Fill(MCVarData2 &model, LBArray2 &entries) {
    if (const int32_t rc = entries.SortByText(1); rc != 0)
        return rc;
    model.ClearAllRows();
    for (int32_t i = 0; i < entries.GetCount(); ++i) {
        LBArray2 cells;
        if (const int32_t rc = cells.Add(*entries.GetTextAt(i), DlgPlhFormatAttr::kColumnId); rc != 0)
            return rc;
        if (const int32_t rc = model.AddRowWithCells(entries.GetKeyAt(i), cells, 0); rc != 0)
            return rc;
    }
    model.RedrawView();
    return 0;
}

} // namespace dlg_plh_format_attr

using namespace dlg_plh_format_attr;

DlgPlhFormatAttr::DlgPlhFormatAttr() : IxDialog(kWindowId, kResourceId, kTitleTextId, 0) {}

DlgPlhFormatAttr::~DlgPlhFormatAttr() {
    // The list boxes must not reach the models after them.
    if (m_notSelectedList)
        m_notSelectedList->SetListData(nullptr);
    if (m_selectedList)
        m_selectedList->SetListData(nullptr);
    delete m_notSelectedModel;
    delete m_selectedModel;
}

int32_t DlgPlhFormatAttr::SetData(const ZTWString &placeholder, const LBArray2 &selected, const LBArray2 &notSelected) {
    m_placeholder = placeholder;
    if (const int32_t rc = Copy(selected, m_selectedEntries); rc != 0)
        return rc;
    return Copy(notSelected, m_notSelectedEntries);
}

int32_t DlgPlhFormatAttr::GetData(LBArray2 &selected, LBArray2 &notSelected) const {
    if (const int32_t rc = Copy(m_selectedEntries, selected); rc != 0)
        return rc;
    return Copy(m_notSelectedEntries, notSelected);
}

void DlgPlhFormatAttr::CreateControls() {
    m_placeholderText = new (std::nothrow) IxStaticText(this, view_plh_format_attr::kPlaceholderText, kTextPlaceholder);
    auto *hint = new (std::nothrow) IxStaticText(this, view_plh_format_attr::kHintText, kTextHint);
    m_notSelectedList = new (std::nothrow) IxListBox(this, view_plh_format_attr::kNotSelected);
    m_selectedList = new (std::nothrow) IxListBox(this, view_plh_format_attr::kSelected);
    auto *select = new (std::nothrow) IxButton(this, view_plh_format_attr::kSelect, kTextSelect);
    auto *deselect = new (std::nothrow) IxButton(this, view_plh_format_attr::kDeselect, kTextDeselect);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    int32_t rc =
        m_placeholderText && hint && m_notSelectedList && m_selectedList && select && deselect && ok && cancel
            ? AttachControls({m_placeholderText, hint, m_notSelectedList, m_selectedList, select, deselect, ok, cancel})
            : ZTErr::ALLOCERR;
    if (rc == 0) {
        m_notSelectedList->SetDisplayParams(kTextOneAttribute, kTextAttributes);
        m_selectedList->SetDisplayParams(kTextOneAttribute, kTextAttributes);
        m_notSelectedModel = new (std::nothrow) MCVarData2("NotSelAttrList", -1, nullptr);
        m_selectedModel = new (std::nothrow) MCVarData2("SelAttrList", -1, nullptr);
        if (!m_notSelectedModel || !m_selectedModel)
            rc = ZTErr::ALLOCERR;
    }
    if (rc != 0) {
        m_notSelectedList = nullptr;
        m_selectedList = nullptr;
        IxErrorAlert(rc);
    }
}

int32_t DlgPlhFormatAttr::Refill() {
    if (const int32_t rc = Fill(*m_selectedModel, m_selectedEntries); rc != 0)
        return rc;
    return Fill(*m_notSelectedModel, m_notSelectedEntries);
}

void DlgPlhFormatAttr::InitControls() {
    if (!m_notSelectedList || !m_notSelectedModel || !m_selectedModel)
        return;
    ZTWString text;
    text.Format(GetTextById(kTextPlaceholderName).GetText(), m_placeholder.GetText());
    m_placeholderText->SetText(text);
    int32_t rc = m_notSelectedModel->AddColumnWithTextId(kColumnId, 0, kTextNotSelectedTitle, kColumnWidth, -1, -1);
    if (rc == 0)
        rc = m_selectedModel->AddColumnWithTextId(kColumnId, 0, kTextSelectedTitle, kColumnWidth, -1, -1);
    if (rc == 0) {
        m_notSelectedList->SetListData(m_notSelectedModel);
        m_selectedList->SetListData(m_selectedModel);
        rc = Refill();
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

int32_t DlgPlhFormatAttr::Move(IxListBox *from, MCVarData2 *fromModel, LBArray2 &fromEntries, IxListBox *to,
                               LBArray2 &toEntries) {
    to->SelectAll(0);
    if (from->GetSelectedCount() != 1)
        return 0;
    const int32_t row = from->GetSelectedRowAt(0);
    const int32_t at = row >= 0 && row < fromModel->GetRowCount() ? fromEntries.FindKey(fromModel->GetRowKey(row)) : -1;
    if (at < 0)
        return 0;
    if (const int32_t rc = toEntries.Add(*fromEntries.GetTextAt(at), fromEntries.GetKeyAt(at)); rc != 0)
        return rc;
    ZTDiscard(LBArrayRemoveAt(fromEntries, at), "the entry was just found there");
    if (const int32_t rc = Refill(); rc != 0)
        return rc;
    if (fromEntries.GetCount() > 0)
        from->SelectRow(0, 1);
    return 0;
}

void DlgPlhFormatAttr::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_notSelectedList || !m_notSelectedModel || !m_selectedModel)
        return;
    int32_t rc = 0;
    if (widgetId == view_plh_format_attr::kSelect ||
        (widgetId == view_plh_format_attr::kNotSelected && event == kDoubleClick))
        rc = Move(m_notSelectedList, m_notSelectedModel, m_notSelectedEntries, m_selectedList, m_selectedEntries);
    else if (widgetId == view_plh_format_attr::kDeselect ||
             (widgetId == view_plh_format_attr::kSelected && event == kDoubleClick))
        rc = Move(m_selectedList, m_selectedModel, m_selectedEntries, m_notSelectedList, m_notSelectedEntries);
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

void DlgPlhFormatAttr::UpdateControls() {
    if (!m_notSelectedList)
        return;
    EnableControl(view_plh_format_attr::kSelect, m_notSelectedList->GetSelectedCount() > 0 ? 1 : 0);
    EnableControl(view_plh_format_attr::kDeselect, m_selectedList->GetSelectedCount() > 0 ? 1 : 0);
}
