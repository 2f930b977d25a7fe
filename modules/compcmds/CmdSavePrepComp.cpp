/*
 * Runs the component part of a save as nested commands in a fixed order: read, save all, clean up.
 * Do stops at the first nonzero result, so the deletion at the end is reached only when the steps
 * before it went through. AutomaticComponentsApply gates both the read and the deletion and is
 * asked afresh each time. Results leave through m_savedOut and m_automaticDeleted.
 */
#include "modules/compcmds/CmdSavePrepComp.h"

#include "app/core/ModCompPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxNotify.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdReadAutoComps.h"

#include <new>

namespace cmd_save_prep_comp {

constexpr int32_t kTitle = 12;
constexpr int32_t kNumber = 29;

} // namespace cmd_save_prep_comp

CmdSavePrepComp::CmdSavePrepComp(IModuleApp *app)
    : CompCommand(app, cmd_save_prep_comp::kTitle, cmd_save_prep_comp::kNumber) {}

int32_t CmdSavePrepComp::AutomaticComponentsApply() const {
    ModCompPtr module;
    IModuleApp *app = GetApp();
    return module && module->IsAutomaticComponents() && m_withAutomatic && app && !app->GetAutomationMode() ? 1 : 0;
}

int32_t CmdSavePrepComp::Do() {
    m_automaticDeleted = 0;
    if (const int32_t rc = ReadAutomaticComponents())
        return rc;
    auto *saveAll = new (std::nothrow) CmdSaveAllComps(GetApp());
    if (!saveAll)
        return ZTErr::ALLOCERR;
    saveAll->SetDocument(m_document);
    saveAll->SetOptions(m_options);
    saveAll->SetProgress(m_progress);
    // The command path may delete the nested command: its count comes out through this.
    int32_t saved = 0;
    saveAll->SetSavedCountOut(&saved);
    if (const int32_t rc = RunNested(GetTarget(), saveAll))
        return rc;
    // Written only after the save succeeded; on an earlier error the caller's variable keeps its
    // old value.
    if (m_savedOut)
        *m_savedOut = saved > 0 ? 1 : 0;
    if (!m_document || !AutomaticComponentsApply() || !m_document->VariantMatchesTemplate())
        return 0;
    return DeleteUnplacedAutomaticComponents();
}

int32_t CmdSavePrepComp::ReadAutomaticComponents() {
    if (!m_document || !AutomaticComponentsApply())
        return 0;
    auto *read = new (std::nothrow) CmdReadAutoComps(GetApp());
    if (!read)
        return ZTErr::ALLOCERR;
    read->SetDocument(m_document);
    // A notifier that is not an IxNotify becomes null in this cast, and the read command then gets
    // none.
    read->SetProgress(dynamic_cast<IxNotify *>(m_progress));
    return RunNested(GetTarget(), read);
}

int32_t CmdSavePrepComp::DeleteUnplacedAutomaticComponents() {
    proKeyObj element;
    if (const int32_t rc = CmdReadAutoComps::FirstElementKey(*m_document, element))
        return rc;
    // Key 0 stands for no element, so there is nothing to clean up.
    if (element.prokeyi == 0)
        return 0;
    ClientComponentMgr components(GetFactory());
    ZTObjArr keys;
    if (const int32_t rc = components.SelectElementComponents(element, keys))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(keys.GetAt(i));
        LComponent *component = key ? components.FindComponent(*key, 0) : nullptr;
        // Deletion needs a component that is found, has SpesBit2 set and belongs to this very
        // element. An entry that is no komKeyObj gives a null component and is passed over as
        // well.
        if (!component || !component->GetSpesBit2() || component->GetData().komprokeyi != element.prokeyi)
            continue;
        if (m_document->FindInVariantFiles(component->GetKey(), nullptr) == 1)
            continue;
        if (const int32_t rc = components.DeleteComponent(component->GetKey(), 0))
            return rc;
        // Set after each successful deletion, so it stays 1 even when a later deletion fails and
        // its error is returned.
        m_automaticDeleted = 1;
    }
    return 0;
}
