#include "modules/elementdata/DlgDeleteElements.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"

#include <new>

namespace dlg_delete_elements {

constexpr int32_t kAllVariantsText = (190 << 16) | 2;
constexpr int32_t kPermanentlyText = (190 << 16) | 3;
constexpr const char16_t *kAllVariantsKey = u"DeleteElementsAllVariants";
constexpr const char16_t *kPermanentlyKey = u"DeletePermanentFromDB";

void Take(ZTWConfig &config, const char16_t *key, IxCheckBox &box) {
    if (!box.IsEnabled())
        return;
    int32_t flag = 1;
    ZTDiscard(config.GetBool(ZTWString(key), flag, 1), "a missing or unreadable value keeps the default");
    box.SetChecked(flag);
}

void Keep(ZTWConfig &config, const char16_t *key, const IxCheckBox &box) {
    if (box.IsEnabled())
        ZTDiscard(config.SetBool(ZTWString(key), box.IsChecked()), "a choice not saved is asked again next time");
}

} // namespace dlg_delete_elements

namespace dde = dlg_delete_elements;

DlgDeleteElements::DlgDeleteElements(int32_t allVariantsAllowed, int32_t permanentAllowed)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_allVariantsAllowed(allVariantsAllowed),
      m_permanentAllowed(permanentAllowed) {}

DlgDeleteElements::~DlgDeleteElements() = default;

void DlgDeleteElements::CreateControls() {
    m_allVariants = new (std::nothrow) IxCheckBox(this, view_delete_elements::kAllVariants, dde::kAllVariantsText);
    m_permanently = m_allVariants ? new (std::nothrow)
                                        IxCheckBox(this, view_delete_elements::kPermanently, dde::kPermanentlyText)
                                  : nullptr;
    m_ok = m_permanently ? new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK) : nullptr;
    m_cancel = m_ok ? new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL) : nullptr;
    const int32_t rc = m_cancel ? AttachControls({m_allVariants, m_permanently, m_ok, m_cancel}) : ZTErr::ALLOCERR;
    if (rc == 0)
        return;
    m_allVariants = m_permanently = nullptr;
    m_ok = m_cancel = nullptr;
    IxErrorAlert(rc);
}

void DlgDeleteElements::InitControls() {
    if (m_allVariants) {
        m_allVariants->SetChecked(m_allVariantsAllowed ? 1 : 0);
        m_allVariants->Enable(m_allVariantsAllowed ? 1 : 0);
    }
    if (m_permanently) {
        m_permanently->SetChecked(m_permanentAllowed ? 1 : 0);
        m_permanently->Enable(m_permanentAllowed ? 1 : 0);
    }
    SetDefaultButton(GetOkButtonId());
}

void DlgDeleteElements::UpdateControls() {
    if (m_ok)
        m_ok->Enable(1);
}

void DlgDeleteElements::LoadSettings(ZTWConfig &config) {
    if (m_allVariants && m_permanently) {
        dde::Take(config, dde::kAllVariantsKey, *m_allVariants);
        dde::Take(config, dde::kPermanentlyKey, *m_permanently);
    }
    SetDefaultButton(GetCancelButtonId());
}

void DlgDeleteElements::SaveSettings(ZTWConfig &config) {
    if (!m_allVariants || !m_permanently)
        return;
    dde::Keep(config, dde::kAllVariantsKey, *m_allVariants);
    dde::Keep(config, dde::kPermanentlyKey, *m_permanently);
}

int32_t DlgDeleteElements::IsAllVariantsChecked() const {
    return m_allVariants ? m_allVariants->IsChecked() : 0;
}

int32_t DlgDeleteElements::IsPermanentChecked() const {
    return m_permanently ? m_permanently->IsChecked() : 0;
}

ZTWString DlgDeleteElements::GetClassName() {
    return ZTWString(u"DlgDeleteElements");
}
