/*
 * Saves the document's components with the given options and then updates the placed components of
 * the chosen kinds through a nested command. Do collects the keys placed in the target, loads each
 * component and lets IsChosen test its row against the same options that went to the save.
 * Document and options have to be set before the run, and the save has to come before the update.
 */
#include "modules/compcmds/CmdMergeComps.h"

#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/contracts/IModDoku.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModDokuPtr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "modules/compcmds/CmdUpdateComps.h"
#include "modules/compcmds/ComponentKinds.h"

#include <algorithm>
#include <new>
#include <vector>

namespace cmd_merge_comps {

constexpr int32_t kTitle = 20;
constexpr int32_t kNumber = 23;
constexpr int32_t kTableKind = 7;
constexpr int32_t kBuckets = 101;

} // namespace cmd_merge_comps

CmdMergeComps::CmdMergeComps(IModuleApp *app) : CompCommand(app, cmd_merge_comps::kTitle, cmd_merge_comps::kNumber) {}

// The array reference fixes the length at compile time, so a shorter array cannot be passed.
void CmdMergeComps::SetSaveOptions(const int32_t (&options)[kOptionCount]) {
    std::copy(options, options + kOptionCount, m_options);
}

// With only options[0] set, a text with komlf1i 0 and a copy-text box are chosen, while a text
// with komlf1i 12 is not. With only options[1] set both texts are chosen and the box is not. A
// kind without a case gives 0.
int32_t CmdMergeComps::IsChosen(const komData &row, const int32_t (&options)[kOptionCount]) {
    bool chosen = false;
    switch (row.komtyps) {
    case CompKind::Text:
        // Word 2 takes every text; word 1 the copy texts only.
        chosen = options[1] != 0 || (row.komlf1i == 0 && options[0] != 0);
        break;
    case CompKind::Layout:
        chosen = options[2] != 0;
        break;
    case CompKind::Asset:
        chosen = options[3] != 0;
        break;
    case CompKind::CopyTextBox:
        // The copy-text boxes go with the copy texts they hold.
        chosen = options[4] != 0 || options[0] != 0;
        break;
    case CompKind::Logo:
        chosen = options[5] != 0;
        break;
    case cmd_merge_comps::kTableKind:
        chosen = options[6] != 0;
        break;
    default:
        break;
    }
    return chosen ? 1 : 0;
}

int32_t CmdMergeComps::Do() {
    if (!m_document)
        return 0;
    const IxUIDRef &target = GetTarget();
    {
        ModDokuPtr documents;
        const int32_t rc =
            documents ? documents->PrepareSave(target, m_document, m_options, m_progress) : ZTErr::ALLOCERR;
        // A failed save ends the command here, before any component is updated.
        if (rc != 0)
            return rc;
    }

    ModCompPtr module;
    if (!module)
        return 0;
    ZTObjHashTable table(cmd_merge_comps::kBuckets);
    if (const int32_t rc = module->CollectDocComponentsInRange(target, 0, 2147483647, table))
        return rc;
    // The keys are copied out of the table first, so loading and filtering below do not depend on
    // its iteration state. Entries that are not a DocComponent are skipped.
    std::vector<komKeyObj> found;
    ZTObject *key = nullptr;
    for (ZTObject *entry = table.FirstEntry(&key); entry; entry = table.NextEntry(&key))
        if (auto *placed = dynamic_cast<DocComponent *>(entry))
            found.push_back(placed->ComponentKey);

    ClientComponentMgr manager(GetFactory());
    ZTObjArr chosen;
    for (const komKeyObj &component : found) {
        // One that cannot be loaded is left out.
        const LComponent *loaded = manager.FindComponent(component, 0);
        if (!loaded || !IsChosen(loaded->GetData(), m_options))
            continue;
        if (const int32_t rc = chosen.Add(component))
            return rc;
    }
    // When no placed component is of a chosen kind, the save alone was the whole job and counts as
    // success.
    if (chosen.GetCount() == 0)
        return 0;

    auto *update = new (std::nothrow) CmdUpdateComps(GetApp());
    if (!update)
        return ZTErr::ALLOCERR;
    update->SetDocument(m_document);
    update->SetProgress(m_progress);
    // The update is still owned here, so an error in filling it has to free it; after RunNested
    // this method no longer touches it.
    if (const int32_t rc = update->SetComponents(chosen)) {
        delete update;
        return rc;
    }
    update->SetForce(1);
    update->SetAnyVariant(1);
    update->SetChangedOnly(1);
    return RunNested(target, update);
}
