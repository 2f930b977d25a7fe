#include "modules/automationui/DlgCertifiedDoc.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "data/views/CertifiedDoc.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"

#include <new>

namespace dlg_certified_doc {

constexpr int32_t Certificate(int32_t id) {
    return (143 << 16) | id;
}
constexpr int32_t kTextNone = (6 << 16) | 6;

} // namespace dlg_certified_doc

using namespace dlg_certified_doc;

DlgCertifiedDoc::DlgCertifiedDoc() : IxDialog(kWindowId, kResourceId, kTitleTextId, 0) {}

DlgCertifiedDoc::~DlgCertifiedDoc() = default;

void DlgCertifiedDoc::CreateControls() {
    auto *authorLabel = new (std::nothrow) IxStaticText(this, view_certified_doc::kAutor, Certificate(2));
    m_author = new (std::nothrow) IxStaticText(this, view_certified_doc::kAuthor, -1);
    auto *dateLabel = new (std::nothrow) IxStaticText(this, view_certified_doc::kDateLabel, Certificate(4));
    m_date = new (std::nothrow) IxStaticText(this, view_certified_doc::kDate, -1);
    auto *versionLabel = new (std::nothrow) IxStaticText(this, view_certified_doc::kVersionLabel, Certificate(5));
    m_version = new (std::nothrow) IxStaticText(this, view_certified_doc::kVersion, -1);
    auto *settingsLabel = new (std::nothrow) IxStaticText(this, view_certified_doc::kSettingsLabel, Certificate(7));
    m_settings = new (std::nothrow) IxPopup(this, view_certified_doc::kSettings);
    auto *commentLabel = new (std::nothrow) IxStaticText(this, view_certified_doc::kCommentLabel, Certificate(6));
    m_comment = new (std::nothrow) IxEdit(this, view_certified_doc::kComment, 0);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    const int32_t rc = authorLabel && m_author && dateLabel && m_date && versionLabel && m_version && settingsLabel &&
                               m_settings && commentLabel && m_comment && ok && cancel
                           ? AttachControls({authorLabel, m_author, dateLabel, m_date, versionLabel, m_version,
                                             settingsLabel, m_settings, commentLabel, m_comment, ok, cancel})
                           : ZTErr::ALLOCERR;
    if (rc != 0) {
        m_author = m_date = m_version = nullptr;
        m_settings = nullptr;
        m_comment = nullptr;
        IxErrorAlert(rc);
    }
}

void DlgCertifiedDoc::InitControls() {
    if (!m_comment)
        return;
    m_comment->SetMaxLength(kCommentLimit);
    m_author->SetText(info.author);
    ZTString date;
    if (!info.date.IsNull())
        info.date.Format(date, "%x %X");
    m_date->SetText(ZTStringToWide(date, 0));
    ZTWString version;
    version.Format(u"%ld", static_cast<long>(info.version));
    m_version->SetText(version);
    m_comment->SetText(info.comment);
    if (const int32_t rc = settings.InsertAt(0, GetTextById(kTextNone), 0); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    m_settings->SetItems(settings, 0);
}

void DlgCertifiedDoc::OnOk() {
    if (m_comment) {
        m_comment->GetText(info.comment);
        const int32_t at = m_settings->GetSelectedIndex();
        if (at >= 0 && at < settings.GetCount())
            info.setting = settings.GetKeyAt(at);
    }
    IxDialog::OnOk();
}
