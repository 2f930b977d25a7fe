/*
 * Asks for the name and the template of a new layout variant and puts both into the caller's job
 * record. On opening, the names already taken and the usable templates are read from the database
 * and a template is preselected. Each control event then re-examines the name and the template and
 * switches the OK button accordingly. The record is written on OK, before the base class closes
 * the dialog.
 */
#include "modules/docpalette/dialogs/DlgNewDocVar.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/cltData.h"
#include "datamodel/dvaData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/docpalette/dialogs/DocTemplateChooser.h"

namespace dlg_new_doc_var {

constexpr int32_t kTemplateText = 0x730002, kNameText = 0x730005, kChooseText = 0x20026;

} // namespace dlg_new_doc_var

DlgNewDocVar::DlgNewDocVar(IModuleApp *app) : IxDialog(kWindowId, kResourceId, kTitleText, 0), m_app(app) {}

void DlgNewDocVar::SetOption(int32_t option, int32_t flag) {
    // An option is kept at most once, so setting it twice and removing it once leaves it off.
    const int32_t at = m_options.Find(option);
    if (flag && at < 0)
        ZTDiscard(m_options.Add(option), "an option that cannot be kept is not set");
    else if (!flag && at >= 0)
        m_options.RemoveKey(option);
}

bool DlgNewDocVar::IsNameValid(const ZTWString &name, const LBArray2 &existing) {
    if (name.GetLength() == 0 || name.GetLength() > kMaxNameLength)
        return false;
    for (int32_t i = 0; i < existing.GetCount(); ++i)
        if (const ZTWString *used = existing.GetTextAt(i); used && used->Compare(name) == 0)
            return false;
    return true;
}

void DlgNewDocVar::CreateControls() {
    using namespace dlg_new_doc_var;
    m_templateEdit = new IxEdit(this, view_new_doc_var::kTemplateEdit, 0);
    auto *choose = new IxButton(this, view_new_doc_var::kChooseTemplate, kChooseText);
    m_nameEdit = new IxEdit(this, view_new_doc_var::kNameEdit, 0);
    if (AttachControls(
            {m_templateEdit, choose, m_nameEdit, new IxStaticText(this, view_new_doc_var::kTemplate, kTemplateText),
             new IxStaticText(this, view_new_doc_var::kName, kNameText), new IxButton(this, GetOkButtonId(), IxMsg::OK),
             new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)})) {
        // Null edits mark the dialog as unusable: InitControls, ShowTemplate, UpdateControls and
        // OnOk return at once when they find theirs missing.
        m_templateEdit = m_nameEdit = nullptr;
        EndDialog();
    }
}

// Appends to m_existing and m_templates, so both must be empty on entry. The first error stops the
// reading and leaves m_template as it was.
int32_t DlgNewDocVar::ReadEntries() {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return ZTErr::SQL_NOSRV;
    dvaData pattern;
    pattern.Clear();
    // Taken names are looked up for this document together with its project variant, so both keys
    // go into the pattern.
    pattern.dvadokkeyi = m_params._nDokKey;
    pattern.dvakavkeyi = m_params._nKavKey;
    ZTObjArr variants;
    int32_t rc = ClientDvaMgr(factory).LoadMatching(pattern, variants);
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        const auto *row = static_cast<const dvaData *>(variants.GetAt(i));
        rc = m_existing.Add(row->dvabezc, row->dvakeyi);
    }
    katData catalog;
    if (rc == 0)
        rc = ClientKatMgr(factory).LoadByKey(katKeyObj(m_params._nKatKey), catalog, 0);
    // The cluster is known only from the catalogue record, which is why that record is loaded
    // first.
    if (rc == 0)
        rc = DocTemplateMgr(factory).ListClusterTemplates(ktyKeyObj(m_params._nKtyKey), cltKeyObj(catalog.katcltkeyi),
                                                          m_templates, 1, nullptr);
    if (rc != 0)
        return rc;
    vgbKeyObj fallback;
    // An error and a key of 0 are treated alike: the catalogue supplies no template, and the
    // general one of the catalogue type is asked for. Neither outcome ends up in rc, since a
    // template can still be chosen by hand.
    if (ClientCatalogMgr(factory).GetCatalogTemplateKey(katKeyObj(m_params._nKatKey), fallback) != 0 ||
        fallback.vgbkeyi == 0)
        ClientCatalogTypeMgr(factory).GetGeneralTemplate(ktyKeyObj(m_params._nKtyKey), fallback);
    m_template = 0;
    // The first candidate that is set and listed wins: the caller's, then the catalogue's, then
    // the fallback. With 0, 12 and 7, where 12 is not in m_templates but 7 is, the result is 7. If
    // none qualifies, m_template stays 0.
    for (int32_t candidate : {m_params._nVgbKey, catalog.katvgbkeyi, fallback.vgbkeyi})
        if (candidate != 0 && m_templates.FindKey(candidate) >= 0) {
            m_template = candidate;
            break;
        }
    return 0;
}

void DlgNewDocVar::ShowTemplate() {
    if (!m_templateEdit)
        return;
    const int32_t at = m_template ? m_templates.FindKey(m_template) : -1;
    const ZTWString *text = at >= 0 ? m_templates.GetTextAt(at) : nullptr;
    m_templateEdit->SetText(text ? *text : ZTWString());
    // The edit merely displays the name; the template changes through the chooser button.
    m_templateEdit->Enable(0);
}

void DlgNewDocVar::InitControls() {
    if (!m_nameEdit)
        return;
    // ReadEntries appends, so without clearing, a second run would list the entries twice.
    m_templates.Clear();
    m_existing.Clear();
    if (const int32_t rc = ReadEntries()) {
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    ShowTemplate();
    m_nameEdit->SetText(ZTWString());
    m_nameEdit->SetMaxLength(kMaxNameLength);
    m_nameEdit->SetFocus();
    UpdateControls();
}

void DlgNewDocVar::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (widgetId == view_new_doc_var::kChooseTemplate)
        ChooseTemplate();
    UpdateControls();
}

void DlgNewDocVar::ChooseTemplate() {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // The fixed template is tested here as well as in UpdateControls, so the rule does not depend
    // on the button being disabled.
    if (!factory || !m_templateEdit || HasOption(kOptionFixedTemplate))
        return;
    katData catalog;
    if (const int32_t rc = ClientKatMgr(factory).LoadByKey(katKeyObj(m_params._nKatKey), catalog, 0)) {
        IxErrorAlert(rc);
        return;
    }
    ZTWString name;
    // The shown name is replaced only when the chooser reports a choice; otherwise the old text
    // stays.
    if (ChooseNamedDocTemplate(*factory, m_params._nKtyKey, catalog.katcltkeyi, m_template, name))
        m_templateEdit->SetText(name);
}

void DlgNewDocVar::UpdateControls() {
    if (!m_nameEdit)
        return;
    ZTWString name;
    m_nameEdit->GetText(name);
    // The name is tested first, and the template lookup is made only for a valid name. With
    // m_template 0 the name alone decides.
    bool ok = IsNameValid(name, m_existing);
    // A template open for editing as a template document cannot be used meanwhile.
    if (ok && m_template != 0)
        if (DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr)
            ok = DocTemplateMgr(factory).FindTemplate(vgbKeyObj(m_template), 1) == nullptr;
    EnableControl(view_new_doc_var::kChooseTemplate, HasOption(kOptionFixedTemplate) ? 0 : 1);
    EnableControl(GetOkButtonId(), ok ? 1 : 0);
}

void DlgNewDocVar::OnOk() {
    if (!m_nameEdit)
        return;
    // The record is filled before the base's OK closes the dialog, so the caller finds the values
    // when the dialog returns.
    m_nameEdit->GetText(m_params._aName);
    if (!HasOption(kOptionFixedTemplate))
        m_params._nVgbKey = m_template;
    IxDialog::OnOk();
}
