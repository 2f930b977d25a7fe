#include "modules/elementdata/DlgActivateElement.h"

#include "app/contracts/LanguageContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModContextPtr.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCVarData2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextCodes.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxListBox.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "app/ui/ListLayoutConfig.h"

#include <new>

namespace dlg_activate_element {

constexpr int32_t kColumnFlags = 1;
constexpr int32_t kAllVariantsText = (149 << 16) | 3;
constexpr int32_t kActivateText = (149 << 16) | 4;
// "Active", "Inactive", "Deleted" (block 6).
constexpr int32_t kActiveText = (6 << 16) | 1342;
constexpr int32_t kInactiveText = (6 << 16) | 1343;
constexpr int32_t kDeletedText = (6 << 16) | 1344;

struct Column {
    int32_t id;
    int32_t title;
    int16_t width;
};
constexpr Column kColumns[] = {
    {DlgActivateElement::kId, (6 << 16) | 32, 40},
    {DlgActivateElement::kName, (6 << 16) | 33, 80},
    {DlgActivateElement::kPage, (6 << 16) | 71, 40},
    {DlgActivateElement::kStatus, (6 << 16) | 37, 60},
    {DlgActivateElement::kElementType, (6 << 16) | 105, 80},
    {DlgActivateElement::kInfo, (6 << 16) | 36, 80},
    {DlgActivateElement::kVersion, (6 << 16) | 44, 40},
    {DlgActivateElement::kLastModified, (6 << 16) | 43, 80},
    {DlgActivateElement::kResponsible, (6 << 16) | 1174, 80},
};

ZTWString Status(const LBArray2 &names, int32_t status) {
    const int32_t at = names.FindKey(status);
    const ZTWString *text = at >= 0 ? names.GetTextAt(at) : nullptr;
    return text ? *text : ZTWString();
}

bool MarkedDeleted(const Element &element) {
    const int32_t state = element.GetState();
    return state == 4 || state == 5;
}

} // namespace dlg_activate_element

namespace dae = dlg_activate_element;

DlgActivateElement::DlgActivateElement(DataModelFactory *factory)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_factory(factory) {}

DlgActivateElement::~DlgActivateElement() {
    // The list box lets go of the model before the model goes.
    if (m_list)
        m_list->SetListData(nullptr);
    delete m_data;
}

int32_t DlgActivateElement::SetInput(const ZTObjArr &deleted, int32_t allVariants) {
    m_allVariants = allVariants ? 1 : 0;
    return m_candidates.CopyFrom(deleted);
}

void DlgActivateElement::CreateControls() {
    m_list = new (std::nothrow) IxListBox(this, view_activate_element::kList);
    m_allVariantsBox = m_list ? new (std::nothrow)
                                    IxCheckBox(this, view_activate_element::kAllVariants, dae::kAllVariantsText)
                              : nullptr;
    m_activate = m_allVariantsBox ? new (std::nothrow)
                                        IxButton(this, view_activate_element::kActivate, dae::kActivateText)
                                  : nullptr;
    m_ok = m_activate ? new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK) : nullptr;
    m_cancel = m_ok ? new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL) : nullptr;
    int32_t rc = m_cancel ? AttachControls({m_list, m_allVariantsBox, m_activate, m_ok, m_cancel}) : ZTErr::ALLOCERR;
    if (rc != 0) {
        m_list = nullptr;
        m_allVariantsBox = nullptr;
        m_activate = m_ok = m_cancel = nullptr;
        if (rc == ZTErr::ALLOCERR)
            IxErrorAlert(rc);
        return;
    }
    m_data = new (std::nothrow) MCVarData2("DelElementsList", -1, nullptr);
    rc = m_data ? 0 : ZTErr::ALLOCERR;
    for (const auto &column : dae::kColumns)
        if (rc == 0)
            rc = m_data->AddColumnWithTextId(column.id, dae::kColumnFlags, column.title, column.width, -1, -1);
    if (m_data) {
        m_data->SetSortColumn(0);
        m_list->SetListData(m_data);
    }
    if (rc)
        IxErrorAlert(rc);
}

void DlgActivateElement::InitControls() {
    if (m_allVariantsBox) {
        m_allVariantsBox->Enable(1);
        m_allVariantsBox->SetChecked(m_allVariants);
    }
    if (m_ok)
        m_ok->Enable(0);
    m_statusNames.Clear();
    int32_t rc = m_statusNames.Add(GetTextById(dae::kActiveText), 0);
    if (rc == 0)
        rc = m_statusNames.Add(GetTextById(dae::kDeletedText), 1);
    if (rc == 0)
        rc = m_statusNames.Add(GetTextById(dae::kInactiveText), 2);
    lanKeyObj language(0);
    if (ModContextPtr context; context) {
        LanguageContext current;
        context->GetLanguage(current);
        language = current.m_contentLanguage;
    }
    if (rc == 0 && m_factory)
        if (const Document *front = GetFrontDocDbContext(m_factory); front && front->GetKtyKey().ktykeyi != 0)
            rc = ClientCatalogTypeMgr(m_factory).GetElementTypeNames(front->GetKtyKey(), language,
                                                                     m_elementTypeNames);
    if (rc == 0)
        rc = FillList();
    if (rc)
        IxErrorAlert(rc);
}

int32_t DlgActivateElement::MakeCells(const proData &row, int32_t marked, LBArray2 &cells) const {
    cells.Clear();
    ZTWString id = ZTWStringFromLong(row.prokeyi);
    id.Append(CheckDigitWText(row.prokeyi));
    ZTWString changed;
    if (!row.prodlad.IsNull()) {
        ZTString text;
        ZTDiscard(row.prodlad.Format(text, "%x %X"), "the format always succeeds");
        changed.AssignFromString(text, 0);
    }
    const int32_t typeAt = m_elementTypeNames.FindKey(row.proetykeyi);
    const ZTWString *typeName = typeAt >= 0 ? m_elementTypeNames.GetTextAt(typeAt) : nullptr;
    // Active only when neither prodels nor the object model's deletion mark says otherwise.
    const int32_t status = row.prodels == 0 && !marked ? 0 : 1;
    int32_t rc = cells.Add(id, kId);
    if (rc == 0)
        rc = cells.Add(row.probezc, kName);
    if (rc == 0)
        rc = cells.Add(ZTWStringFromLong(row.prosnei), kPage);
    if (rc == 0)
        rc = cells.Add(dae::Status(m_statusNames, status), kStatus);
    if (rc == 0)
        rc = cells.Add(typeName ? *typeName : ZTWString(), kElementType);
    if (rc == 0)
        rc = cells.Add(row.proinfc, kInfo);
    if (rc == 0)
        rc = cells.Add(ZTWStringFromLong(row.provnrs), kVersion);
    if (rc == 0)
        rc = cells.Add(changed, kLastModified);
    if (rc == 0)
        rc = cells.Add(row.proownc, kResponsible);
    return rc;
}

int32_t DlgActivateElement::FillList() {
    if (!m_data)
        return 0;
    m_data->ClearRows();
    ClientElementMgr elements(m_factory);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_candidates.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(m_candidates.GetAt(i));
        const Element *element = key && m_factory ? elements.FindElement(*key, 1) : nullptr;
        if (!element)
            continue;
        LBArray2 cells;
        rc = MakeCells(element->GetData(), dae::MarkedDeleted(*element) ? 1 : 0, cells);
        if (rc == 0)
            rc = m_data->AddRowWithCells(key->prokeyi, cells, 1);
    }
    if (rc != 0)
        return rc;
    m_data->Resort();
    if (m_list && m_data->GetRowCount() > 0)
        m_list->SelectRow(0, 1);
    return 0;
}

int32_t DlgActivateElement::ActivateSelected() {
    if (!m_list || !m_data)
        return 0;
    ZTKeyArr rows;
    m_list->GetSelectedRows(rows);
    ZTKeyArr keys;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        if (rows.GetAt(i) >= 0 && rows.GetAt(i) < m_data->GetRowCount())
            rc = keys.Add(m_data->GetRowKey(rows.GetAt(i)));
    for (int32_t i = m_candidates.GetCount() - 1; rc == 0 && i >= 0; --i) {
        const auto *key = dynamic_cast<const proKeyObj *>(m_candidates.GetAt(i));
        if (!key || keys.Find(key->prokeyi) < 0)
            continue;
        rc = m_chosen.AddOwned(m_candidates.Detach(i));
    }
    if (rc != 0)
        return rc;
    if (m_allVariantsBox)
        m_allVariantsBox->Enable(0);
    if (m_ok)
        m_ok->Enable(1);
    return FillList();
}

void DlgActivateElement::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    if (widgetId == view_activate_element::kList && event == kSortEvent && m_data) {
        m_data->SetSortColumn(0);
        m_data->Resort();
    } else if (widgetId == view_activate_element::kActivate) {
        rc = ActivateSelected();
    }
    if (rc)
        IxErrorAlert(rc);
}

void DlgActivateElement::UpdateControls() {
    if (m_activate)
        m_activate->Enable(m_list && m_list->GetSelectedCount() > 0 ? 1 : 0);
}

void DlgActivateElement::OnOk() {
    if (m_allVariantsBox)
        m_allVariants = m_allVariantsBox->IsChecked() ? 1 : 0;
    IxDialog::OnOk();
}

void DlgActivateElement::LoadSettings(ZTWConfig &config) {
    if (!m_data)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_data->LoadLayout(layout), "always 0");
}

void DlgActivateElement::SaveSettings(ZTWConfig &config) {
    if (!m_data)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_data->SaveLayout(layout), "always 0");
}
