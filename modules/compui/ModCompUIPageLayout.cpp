// Applying the page layouts of the front document: the questions and the order of the core over
// the host's layer and modified state, the rights, the server's conflict check, the documents
// module's save and the apply command.
#include "app/contracts/IModDoku.h"
#include "app/core/ModDokuPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/selectors/CatalogDocumentSelector.h"
#include "modules/compcmds/CmdApplyPageLayout.h"
#include "modules/compui/ModCompUI.h"
#include "modules/compui/PageLayoutApply.h"

#include <new>

namespace mod_comp_ui_page_layout {

// Answers the questions of pagelayoutapply::Run from the host and the managers; the order of the
// steps is decided there, not here. It holds references to the module and the document, so it must
// not outlive either.
class HostPageLayoutSteps : public PageLayoutApplySteps {
public:
    HostPageLayoutSteps(ModCompUI &module, const IxUIDRef &target, Document &document)
        : m_module(module), m_target(target), m_document(document), m_factory(module.Factory()) {}

    int32_t IsActiveLayerLocked() override { return ModCompUI::IsActiveLayerLocked(m_target); }

    // Applying in every variant is the right to apply page layouts, held for the whole catalogue.
    int32_t MayApplyToAllVariants(int32_t &allowed) override {
        // The right alone is not enough: if the rights manager grants it but leaves whole at 0,
        // allowed becomes 0. Starting at 0 also covers a call that does not set it.
        int32_t whole = 0;
        allowed = DocumentRightsMgr(m_factory).MayApplyRasterLayout(m_document.GetDokKey(), &whole) && whole ? 1 : 0;
        return 0;
    }

    int32_t SelectCatalogDocuments(int32_t &count) override {
        // The keys serve just for their number. The count is set even when the selection fails, so
        // rc has to be looked at first.
        ZTObjArr keys;
        const int32_t rc = DocumentMgr(m_factory).SelectCatalogDocuments(
            CatalogDocumentSelector(m_document.GetDokKeyValue()), keys, 0);
        count = keys.GetCount();
        return rc;
    }

    // Hands back the button the user chose, with Yes passed as the last argument of the alert.
    int32_t Ask(int32_t textId, int16_t buttons) override {
        return IxModalAlert(GetTextById(textId), buttons, 1, IxAlertYes);
    }

    int32_t RunConflictCheck(int32_t &findings) override {
        // The log keys are dropped here; the run gets the findings through the reference and an
        // error through the result.
        ZTObjArr logKeys;
        return pagelayoutapply::RunConflictCheck(m_factory, m_document.GetDvfKey(), logKeys, findings);
    }

    int32_t IsDocumentModified() override { return IxDocUtils::IsModified(m_target) ? 1 : 0; }

    int32_t SaveDocument() override {
        ModDokuPtr documents;
        // Without the documents module nothing is saved and the step returns 0.
        if (!documents)
            return 0;
        // All nine save options are passed as zero, and the progress display is left out when
        // there is no app.
        const int32_t options[9] = {};
        IModuleApp *app = m_module.GetApp();
        return documents->PrepareSave(m_target, &m_document, options, app ? app->GetProgressNotifier() : nullptr);
    }

    int32_t ApplyPageLayout(int32_t allVariants, int32_t allElementLayouts) override {
        IModuleApp *app = m_module.GetApp();
        auto *command = new (std::nothrow) CmdApplyPageLayout(app);
        if (!command)
            return ZTErr::ALLOCERR;
        // The settings have to be complete before ProcessCommand, since the command is not touched
        // again after it has been handed over.
        command->SetDocument(&m_document);
        command->SetApplyGlobal(allVariants);
        command->SetForceElementLayouts(allElementLayouts);
        command->SetProgress(app ? app->GetProgressNotifier() : nullptr);
        // The command path owns the command from here.
        return IxCmdUtils::ProcessCommand(m_target, command, 0);
    }

private:
    ModCompUI &m_module;
    IxUIDRef m_target;
    Document &m_document;
    DataModelFactory *m_factory;
};

} // namespace mod_comp_ui_page_layout

int32_t ModCompUI::ApplyPageLayout(const IxUIDRef &target, Document &document) {
    // The steps live on the stack for this one run, which keeps their references to the module and
    // the document valid.
    mod_comp_ui_page_layout::HostPageLayoutSteps steps(*this, target, document);
    return pagelayoutapply::Run(steps);
}
