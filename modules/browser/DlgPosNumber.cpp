#include "modules/browser/DlgPosNumber.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/PageGeometry.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/ElementRightsMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/browser/EleSortData.h"
#include "app/ui/ListLayoutConfig.h"

#include <new>
#include <string>

DlgPosNumber::DlgPosNumber()
    : IxDialog(kWindowId, kResourceId, kTitleText, 0), m_ranges(static_cast<int32_t>(sizeof(EleSortPageRange)), 4) {}

DlgPosNumber::~DlgPosNumber() {
    // The list box goes with the dialog's controls, after the model: it lets go of it first.
    if (m_list)
        m_list->SetListData(nullptr);
    delete m_model;
}

ZTWString DlgPosNumber::RangeCaption(int32_t first, int32_t last) {
    std::string text = std::to_string(first);
    if (last != first)
        text += " - " + std::to_string(last);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

void DlgPosNumber::CreateControls() {
    auto *rangePopup = new (std::nothrow) IxPopup(this, view_pos_number::kRanges);
    auto *position = new (std::nothrow) IxEdit(this, view_pos_number::kPosition, 0);
    auto *list = new (std::nothrow) IxListBox(this, view_pos_number::kList);
    IxControl *controls[] = {new (std::nothrow) IxStaticText(this, view_pos_number::kRangeLabel, (157 << 16) | 2),
                             rangePopup,
                             new (std::nothrow) IxStaticText(this, view_pos_number::kPositionLabel, (157 << 16) | 4),
                             position,
                             new (std::nothrow) IxButton(this, view_pos_number::kSet, (157 << 16) | 5),
                             new (std::nothrow) IxImageButton(this, view_pos_number::kUp, 0, kUpIcon),
                             new (std::nothrow) IxImageButton(this, view_pos_number::kDown, 0, kDownIcon),
                             list,
                             new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK),
                             new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)};
    for (IxControl *control : controls)
        if (!control) {
            IxErrorAlert(ZTErr::ALLOCERR);
            EndDialog();
            return;
        }
    if (AttachControls({controls[0], controls[1], controls[2], controls[3], controls[4], controls[5], controls[6],
                        controls[7], controls[8], controls[9]})) {
        EndDialog();
        return;
    }
    m_rangePopup = rangePopup;
    m_position = position;
    m_list = list;
}

int32_t DlgPosNumber::Init() {
    if (m_position)
        m_position->SetMode(1);
    m_mayEdit = 0;
    if (Document *front = GetFrontDocDbContextByDokSlug(m_factory)) {
        m_mayEdit = ElementRightsMgr(m_factory).MayEditElement(front->GetDvfKey(), 0, nullptr) != 0 ? 1 : 0;
        if (m_mayEdit) {
            int32_t granted = 0;
            m_mayEdit = DocumentRightsMgr(m_factory).MayModifyCompLayout(front->GetDokKey(), &granted) != 0 ? 1 : 0;
        }
    }
    if (const int32_t rc = FillPageRanges())
        return rc;
    m_model = new (std::nothrow) EleSortData(m_factory, 0);
    if (!m_model)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = m_model->DefineColumns())
        return rc;
    if (m_list)
        m_list->SetListData(m_model);
    Document *front = GetFrontDocDbContextByDokSlug(m_factory);
    if (!front)
        return VESKNGERR_DOK_NOTFOUND;
    return m_model->Load(*front, m_ranges);
}

void DlgPosNumber::InitControls() {
    if (const int32_t rc = Init()) {
        IxErrorAlert(rc);
        UpdateControls();
        return;
    }
    // The first range is shown also when no settings are read.
    if (m_rangePopup && m_rangePopup->GetCount() > 0)
        SelectRange(0);
    UpdateControls();
}

void DlgPosNumber::ClearRanges() {
    ZTDiscard(m_rangeEntries.Reset(0), "emptying a list frees only");
    m_ranges.SetSize(0);
    if (m_rangePopup)
        m_rangePopup->Clear();
}

int32_t DlgPosNumber::FillPageRanges() {
    ClearRanges();
    IxUIDRef front;
    dvfKeyObj file;
    if (!IxDocUtils::GetFrontDocument(front) || ReadDvfKeyFromDokSlug(front, file) != 1)
        return 0;
    ZTDynArr ranges(static_cast<int32_t>(sizeof(PageRange)), 4);
    int32_t rc = PageGeometry::BuildPageRanges(m_factory, front, false, file, ranges);
    for (int32_t i = 0; rc == 0 && i < ranges.GetCount(); ++i) {
        const auto *range = static_cast<const PageRange *>(ranges.GetAt(i));
        const EleSortPageRange item{range->first, range->last};
        rc = m_ranges.Add(&item);
        if (rc == 0)
            rc = m_rangeEntries.Add(RangeCaption(range->first, range->last), i);
    }
    if (rc != 0) {
        ClearRanges();
        return rc;
    }
    if (m_rangePopup)
        m_rangePopup->SetItems(m_rangeEntries, 0);
    return 0;
}

void DlgPosNumber::LoadSettings(ZTWConfig &config) {
    if (m_model) {
        ListLayoutConfig layout(config);
        ZTDiscard(m_model->LoadLayout(layout), "a missing layout keeps the defined columns");
    }
    if (m_rangePopup && m_rangePopup->GetCount() > 0) {
        m_rangePopup->SetSelectedIndex(0);
        SelectRange(0);
    }
}

void DlgPosNumber::SaveSettings(ZTWConfig &config) {
    if (m_model) {
        ListLayoutConfig layout(config);
        ZTDiscard(m_model->SaveLayout(layout), "a layout not saved is defined again next time");
    }
}

void DlgPosNumber::SelectRange(int32_t index) {
    if (index != m_currentRange && m_model) {
        m_currentRange = index;
        const int32_t rc = m_model->ShowGroup(index);
        if (rc == 0 && m_list)
            m_list->SelectAll(0);
        if (rc != 0)
            IxErrorAlert(rc);
    }
    UpdateControls();
}

int32_t DlgPosNumber::SelectedRow() const {
    return m_list && m_list->GetSelectedCount() == 1 ? m_list->GetSelectedRow() : -1;
}

int32_t DlgPosNumber::TypedPosition() const {
    if (!m_position)
        return -1;
    ZTWString text;
    m_position->GetText(text);
    if (text.IsEmpty())
        return -1;
    int32_t value = 0;
    m_position->GetInt(value);
    return value;
}

void DlgPosNumber::ShowPosition(int32_t row) {
    if (m_position) {
        const std::string digits = std::to_string(row + 1);
        m_position->SetText(ZTWString(std::u16string(digits.begin(), digits.end()).c_str()));
    }
}

void DlgPosNumber::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    const int32_t row = SelectedRow();
    int32_t rc = 0;
    switch (widgetId) {
    case view_pos_number::kList:
        if (row >= 0)
            ShowPosition(row);
        break;
    case view_pos_number::kRanges:
        if (m_rangePopup)
            SelectRange(m_rangePopup->GetSelectedIndex());
        break;
    case view_pos_number::kPosition:
        if (m_position) {
            ZTWString text;
            m_position->GetText(text);
            for (int32_t i = 0; i < text.GetLength(); ++i)
                if (text.GetText()[i] < u'0' || text.GetText()[i] > u'9') {
                    m_position->SetText(ZTWString());
                    break;
                }
        }
        break;
    case view_pos_number::kUp:
        if (row >= 0)
            rc = MoveElement(row, row - 1);
        break;
    case view_pos_number::kDown:
        if (row >= 0)
            rc = MoveElement(row, row + 1);
        break;
    case view_pos_number::kSet:
        if (row >= 0 && m_position) {
            int32_t value = 0;
            m_position->GetInt(value);
            rc = MoveElement(row, value - 1);
        }
        break;
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

int32_t DlgPosNumber::MoveElement(int32_t from, int32_t to) {
    if (from == to || !m_model)
        return 0;
    const int32_t rc = m_model->MoveRow(from, to);
    if (rc != 0)
        return rc;
    m_changed = 1;
    if (m_list) {
        m_list->SelectAll(0);
        m_list->SelectRow(to, 1);
    }
    ShowPosition(to);
    return 0;
}

void DlgPosNumber::UpdateControls() {
    const int32_t typed = TypedPosition();
    const int32_t row = SelectedRow();
    const int32_t rows = m_model ? m_model->GetRowCount() : 0;
    EnableControl(GetOkButtonId(), m_mayEdit);
    EnableControl(view_pos_number::kPosition, m_mayEdit && row >= 0);
    EnableControl(view_pos_number::kSet, m_mayEdit && typed > 0 && rows >= typed);
    EnableControl(view_pos_number::kUp, m_mayEdit && row > 0);
    EnableControl(view_pos_number::kDown, m_mayEdit && row >= 0 && row < rows - 1);
}

int32_t DlgPosNumber::GetOrderedElementKeys(ZTKeyArr &keys) const {
    ZTDiscard(keys.CopyFrom(ZTKeyArr()), "copying no keys allocates nothing");
    if (!m_model)
        return 0;
    const EleSortArr &groups = m_model->GetGroups();
    for (int32_t g = 0; g < groups.GetCount(); ++g) {
        const ZTKeyArr *group = groups.GetAt(g);
        for (int32_t i = 0; group && i < group->GetCount(); ++i)
            if (const int32_t rc = keys.Add(group->GetAt(i))) {
                ZTDiscard(keys.CopyFrom(ZTKeyArr()), "copying no keys allocates nothing");
                return rc;
            }
    }
    return 0;
}
