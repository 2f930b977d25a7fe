/*
 * Collects the settings for copying or moving elements into other project variants. SetUp is to
 * run before the dialog opens: it reads the target project's variants and those of the front
 * document. CreateControls then builds the rider, the buttons and both tabs, and loads the user's
 * stored configurations. Dialog and tabs share one ElementCopyChoices, which the configuration and
 * destination methods hand to free functions to be changed. Its destinations decide whether OK is
 * enabled and whether OnOk has to ask first.
 */
#include "modules/browser/DlgCopyElementFromLT.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/contracts/IModuleApp.h"
#include "base/io/config/ZTWConfig.h"
#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvaData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/browser/PalCopyElementTabs.h"

#include <new>

namespace dlg_copy_element_from_lt {

constexpr int32_t kHeadVariantQuestion = (278 << 16) | 48;
constexpr int32_t kHeadVariantDetails = (278 << 16) | 49;

// A tab the window manager lists on creation goes with the dialog's window; one it does not
// list stays ours.
bool Listed(const IxWindow *tab, int32_t windowId) {
    // Compares the pointer as well, so a different window under the same id does not count.
    // Without a window manager the answer is false and the dialog keeps the tab.
    IxWindowManager *windows = IxWindowManager::Get();
    return windows && windows->FindWindow(windowId) == tab;
}

// The project variants of every variant of the document, each once.
int32_t DocumentVariantKavKeys(DataModelFactory &factory, const Document &document, ZTKeyArr &out) {
    // Emptied first, so a repeated call does not add to an earlier result. On a failure the keys
    // found so far remain.
    out.FreeBlock();
    ClientDvaMgr variants(&factory);
    ZTObjArr keys;
    if (const int32_t rc = variants.LoadKeysOfDocument(document.GetDokKey().dokkeyi, keys))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        dvaData row;
        if (const int32_t rc = variants.LoadByKey(static_cast<const dvaKeyObj &>(*keys.GetAt(i)), row))
            return rc;
        // Variants without a project variant (0) are left out: rows with 7, 0, 7 and 9 give 7 and
        // 9.
        if (row.dvakavkeyi != 0 && out.Find(row.dvakavkeyi) < 0)
            if (const int32_t rc = out.Add(row.dvakavkeyi))
                return rc;
    }
    return 0;
}

} // namespace dlg_copy_element_from_lt

namespace dcef = dlg_copy_element_from_lt;

DlgCopyElementFromLT::DlgCopyElementFromLT(IModuleApp &app)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_app(app) {}

// One flag covers both tabs. m_common may still be null after a failed creation, which delete
// accepts.
DlgCopyElementFromLT::~DlgCopyElementFromLT() {
    if (m_ownTabs) {
        delete m_config;
        delete m_common;
    }
}

DataModelFactory *DlgCopyElementFromLT::Factory() const {
    return m_app.GetDataModelFactory();
}

int32_t DlgCopyElementFromLT::SetUp(const katKeyObj &target, int32_t sameProject, const ZTKeyArr &sourceVariants,
                                   int32_t targetDocument) {
    m_target = target;
    m_sameProject = sameProject;
    if (const int32_t rc = m_sourceVariants.CopyFrom(sourceVariants))
        return rc;
    // Without a factory the variant lists stay unread and the answer is still 0.
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ZTDiscard(ClientCatalogMgr(factory).GetCatalogVariantKeys(target, m_projectVariants),
              "a project whose variants cannot be read offers none");
    IxUIDRef front;
    Document *document = IxDocUtils::GetFrontDocument(front) ? GetFrontDocDbContextByDokSlug(factory) : nullptr;
    if (!document)
        return 0;
    m_headVariant = document->GetVariantKavKeyValue();
    const int32_t rc = dcef::DocumentVariantKavKeys(*factory, *document, m_documentVariants);
    // Stored even when reading the document's variants failed; that code is returned afterwards.
    m_targetDocument = targetDocument;
    return rc;
}

int32_t DlgCopyElementFromLT::CreateTabs() {
    m_config = new (std::nothrow) PalConfig(*this);
    m_common = m_config ? new (std::nothrow) PalCommon(*this) : nullptr;
    // Taken from the config tab for both, and set before the first exit, so the destructor knows
    // the owner even when a later step fails.
    m_ownTabs = !dcef::Listed(m_config, kConfigTab) ? 1 : 0;
    if (!m_config || !m_common)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = m_config->DoModal())
        return rc;
    if (const int32_t rc = m_common->DoModal())
        return rc;
    // The rider gets its tabs after both DoModal calls succeeded, so a failure leaves it without
    // any.
    m_rider->AddTab(kConfigTab);
    m_rider->AddTab(kCommonTab);
    return 0;
}

void DlgCopyElementFromLT::CreateControls() {
    m_rider = new (std::nothrow) IxRider(this, view_copy_element_from_lt::kRider);
    // Each control is created only if the one before it was, so a single test covers the chain.
    auto *ok = m_rider ? new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK) : nullptr;
    auto *cancel = ok ? new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL) : nullptr;
    int32_t rc = m_rider && ok && cancel ? AttachControls({m_rider, ok, cancel}) : ZTErr::ALLOCERR;
    // InitControls and OnControlEvent test this pointer and so leave a rider alone that was not
    // attached.
    if (rc != 0)
        m_rider = nullptr;
    if (rc == 0)
        rc = CreateTabs();
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    DataModelFactory *factory = Factory();
    ZTWString user;
    if (factory)
        DataBaseMgr(factory).GetUserName(user);
    // The configurations are stored per user, so without a user name the list stays empty.
    if (factory && user.GetLength() > 0)
        ZTDiscard(GetCopyConfigList(*factory, user, m_configs), "without stored configurations none is offered");
}

void DlgCopyElementFromLT::InitControls() {
    if (m_rider)
        m_rider->SelectTab(kConfigTab);
}

void DlgCopyElementFromLT::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    // The other tab may have changed the shared choices meanwhile, so the common tab is refreshed
    // when an event finds it in front.
    if (widgetId == view_copy_element_from_lt::kRider && m_rider && m_rider->GetCurrentTab() == kCommonTab && m_common)
        m_common->RefreshFromDialog();
}

void DlgCopyElementFromLT::UpdateControls() {
    EnableControl(GetOkButtonId(), m_choices.destinations.GetCount() > 0 ? 1 : 0);
}

// The base OnOk runs directly if the head variant is among the destinations; otherwise the user is
// asked first.
void DlgCopyElementFromLT::OnOk() {
    if (m_choices.destinations.Find(m_headVariant) >= 0) {
        IxDialog::OnOk();
        return;
    }
    const ZTWString message = GetTextById(dcef::kHeadVariantQuestion);
    const ZTWString details = GetTextById(dcef::kHeadVariantDetails);
    const int16_t buttons = IxAlertOk | IxAlertCancel;
    const IxAlertHook hook = IxAlert::GetHook();
    // An installed hook answers in place of the modal alert and also receives the details, which
    // the alert is not given. Any answer but IxAlertOk leaves the dialog open.
    const int32_t answer =
        hook ? hook(message, details, buttons, 1, IxAlertCancel) : IxModalAlert(message, buttons, 1, IxAlertCancel);
    if (answer == IxAlertOk)
        IxDialog::OnOk();
}

// The settings are the config tab's; if it was never created, nothing is read or saved.
void DlgCopyElementFromLT::LoadSettings(ZTWConfig &config) {
    if (m_config)
        m_config->LoadSettings(config);
}

void DlgCopyElementFromLT::SaveSettings(ZTWConfig &config) {
    if (m_config)
        m_config->SaveSettings(config);
}

int32_t DlgCopyElementFromLT::ComputeDestinationVariants() {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    // The leading :: is needed: inside the class the plain name finds the member without
    // parameters and hides the free function.
    return ::ComputeDestinationVariants(*factory, m_target, m_sourceVariants, m_documentVariants, m_choices);
}

// Without a factory this does nothing and says nothing, whereas ReadConfiguration answers
// ALLOCERR.
void DlgCopyElementFromLT::ApplyConfiguration(int32_t key) {
    if (DataModelFactory *factory = Factory())
        ApplyCopyConfiguration(*factory, key, m_defaultDeleteFields, m_choices);
}

int32_t DlgCopyElementFromLT::ReadConfiguration(int32_t key) {
    DataModelFactory *factory = Factory();
    return factory ? ReadCopyConfiguration(*factory, key, m_choices) : ZTErr::ALLOCERR;
}

void DlgCopyElementFromLT::SetDeleteFields(const ZTKeyArr &fields) {
    ZTDiscard(m_choices.deleteFields.CopyFrom(fields), "a list that cannot be copied clears nothing");
    // Shows the list held in the choices, not the argument, so the tab matches the choices even if
    // the copy failed.
    if (m_common)
        m_common->ShowFields(m_choices.deleteFields);
}
