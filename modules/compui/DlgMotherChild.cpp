#include "modules/compui/DlgMotherChild.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTTextHandler.h"
#include "host/values/text/InStoryMarkUtils.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxStory.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxStaticText.h"

DlgMotherChild::DlgMotherChild() : IxDialog(kWindowId, kResourceId, kTitleText, 1) {}

DlgMotherChild::~DlgMotherChild() = default;

void DlgMotherChild::SetContent(const ZTWString &motherName, const ZTWString &childName, const IxLayObj &mother,
                                const IxLayObj &child) {
    m_motherName = motherName;
    m_childName = childName;
    m_mother = mother;
    m_child = child;
}

void DlgMotherChild::CreateControls() {
    const int32_t master = masterProjectMode != 0;
    auto *motherEdit = new IxEdit(this, view_mother_child::kMotherText, 0);
    auto *childEdit = new IxEdit(this, view_mother_child::kChildText, 0);
    auto *coreBox = new IxCheckBox(this, view_mother_child::kCoreTextOnly, kCoreTextOnlyText);
    if (AttachControls(
            {new IxStaticText(this, view_mother_child::kMotherHeading, master ? kMasterMotherText : kOriginalText),
             new IxStaticText(this, view_mother_child::kMotherName, -1), motherEdit,
             new IxStaticText(this, view_mother_child::kChildHeading, master ? kMasterChildText : kCopyText),
             new IxStaticText(this, view_mother_child::kChildName, -1), childEdit, coreBox,
             new IxButton(this, view_mother_child::kAcknowledge, kAcknowledgeText),
             new IxButton(this, GetOkButtonId(), IxMsg::OK), new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)}))
        return;
    motherEdit->SetMode(1);
    childEdit->SetMode(1);
    m_motherEdit = motherEdit;
    m_childEdit = childEdit;
    m_coreBox = coreBox;
}

void DlgMotherChild::InitControls() {
    if (auto *name = dynamic_cast<IxStaticText *>(m_controls.FindControl(view_mother_child::kMotherName)))
        name->SetText(m_motherName);
    if (auto *name = dynamic_cast<IxStaticText *>(m_controls.FindControl(view_mother_child::kChildName)))
        name->SetText(m_childName);
    if (masterProjectMode) {
        SetTitle(GetTextById(kMasterTitleText));
        if (IxControl *acknowledge = m_controls.FindControl(view_mother_child::kAcknowledge)) {
            acknowledge->Enable(0);
            acknowledge->Show(0);
        }
        if (m_coreBox) {
            m_coreBox->SetChecked(1);
            m_coreBox->Enable(0);
        }
        m_coreTextOnly = 1;
    }
    if (const int32_t rc = FillTexts())
        IxErrorAlert(rc);
}

int32_t DlgMotherChild::TextOfSide(const IxLayObj &layout, ZTWString &text) const {
    text = ZTWString();
    IxStory story(layout.GetLibType());
    if (m_coreTextOnly) {
        int32_t found = 0;
        if (const int32_t rc = InStoryMarkUtils::ExtractInternetTextOfLayObj(layout, story, found))
            return rc;
        if (story.IsEmpty() && masterProjectMode && layout.GetStoryCount() > 0) {
            if (const int32_t rc = layout.GetStory(0, story))
                return rc;
        }
    } else if (layout.GetStoryCount() > 0) {
        if (const int32_t rc = layout.GetStory(0, story))
            return rc;
    }
    text = story.GetText();
    return 0;
}

int32_t DlgMotherChild::FillTexts() {
    ZTWString mother, child;
    if (const int32_t rc = TextOfSide(m_mother, mother))
        return rc;
    if (const int32_t rc = TextOfSide(m_child, child))
        return rc;
    if (m_motherEdit) {
        m_motherEdit->SetText(mother);
        m_motherEdit->SetEditable(0);
    }
    if (m_childEdit) {
        m_childEdit->SetText(child);
        if (masterProjectMode)
            m_childEdit->SetEditable(0);
    }
    return 0;
}

void DlgMotherChild::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (widgetId == view_mother_child::kCoreTextOnly) {
        m_coreTextOnly = m_coreTextOnly ? 0 : 1;
        if (const int32_t rc = FillTexts())
            IxErrorAlert(rc);
    } else if (widgetId == view_mother_child::kAcknowledge) {
        m_acknowledged = 1;
        OnOk();
    }
}

void DlgMotherChild::OnOk() {
    EndDialog();
}

void DlgMotherChild::GetSizeLimits() {
    m_minWidth = 600;
    m_minHeight = 320;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void DlgMotherChild::OnResize(int32_t width, int32_t height) {
    const int32_t half = width / 2 - 35;
    const int32_t tall = height - 150;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    if (m_motherEdit)
        m_motherEdit->SetSize(half, tall);
    if (m_childEdit) {
        m_childEdit->GetFrame(left, top, right, bottom);
        m_childEdit->MoveTo(half + 55, top);
        m_childEdit->SetSize(half, tall);
    }
    for (int32_t id : {view_mother_child::kChildHeading, view_mother_child::kChildName}) {
        if (IxControl *control = m_controls.FindControl(id)) {
            control->GetFrame(left, top, right, bottom);
            control->MoveTo(half + 55, top);
        }
    }
    if (IxControl *box = m_controls.FindControl(view_mother_child::kCoreTextOnly)) {
        box->GetFrame(left, top, right, bottom);
        box->MoveTo(left, height - 65);
    }
    if (IxControl *acknowledge = m_controls.FindControl(view_mother_child::kAcknowledge)) {
        acknowledge->GetFrame(left, top, right, bottom);
        acknowledge->MoveTo(left, height - 35);
    }
    if (IxControl *cancel = m_controls.FindControl(GetCancelButtonId()))
        cancel->MoveTo(width - 225, height - 35);
    if (IxControl *ok = m_controls.FindControl(GetOkButtonId()))
        ok->MoveTo(width - 115, height - 35);
}
