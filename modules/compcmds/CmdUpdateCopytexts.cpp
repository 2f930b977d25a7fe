/*
 * Refreshes the stories of the requested copy-text boxes found in a document, then resets the
 * placed record of assigned copy texts that are not among the valid ones. UpdateCopytexts matches
 * the placed components against the requested keys and passes each story once to
 * RefreshCopyTextStory, together with one list of valid keys shared by all boxes. The second pass
 * compares against that list, so it must run after the last box. CmdUpdateAllCopytexts gathers the
 * keys of the placed copy-text boxes and runs the same update as a nested command.
 */
#include "modules/compcmds/CmdUpdateCopytexts.h"
#include "managers/domain/ProgressLevel.h"

#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/core/ModCompPtr.h"
#include "app/core/UnattendedWork.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CopyTextRefresh.h"

#include <algorithm>
#include <new>

namespace cmd_update_copytexts {

constexpr int32_t kTextId = 5;
constexpr int32_t kNumber = 37;
constexpr int16_t kCopyTextBox = 4;
constexpr int32_t kTextUpdating = 0x6027A; // "Update component: %ls (%d of %d)"
constexpr int32_t kTextContext = 0x60357;  // "Updating components"

void ShowProgress(ZTNotify *notifier, const ZTWString &name, int32_t number, int32_t total) {
    // Also keeps the division below from a total of zero.
    if (!notifier || total <= 0)
        return;
    ZTWString format, text;
    GetTextById(format, kTextUpdating);
    text.Format(format.GetText(), name.GetText(), static_cast<int>(number), static_cast<int>(total));
    // Multiplied before dividing, since whole numbers would otherwise give 0 until the end: box 3
    // of 8 gives 300 / 8 = 37. The number never exceeds the total, so the percentage fits the
    // 16-bit value.
    ZTDiscard(notifier->Update(ZTWStringToUTF8(text).GetText(), static_cast<int16_t>(number * 100 / total)),
              "the progress display's cancel is asked through the error question, not here");
}

// Component and variant must both match: a list holding 7 with variant 0 does not hold 7 with
// variant 12. A caller that accepts either has to ask twice.
bool Holds(const ZTObjArr &keys, const komKeyObj &key) {
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *k = static_cast<const komKeyObj *>(keys.GetAt(i));
        if (k->komkeyi == key.komkeyi && k->komkavkeyi == key.komkavkeyi)
            return true;
    }
    return false;
}

} // namespace cmd_update_copytexts

CmdUpdateCopytexts::CmdUpdateCopytexts(IModuleApp *app)
    : CompCommand(app, cmd_update_copytexts::kTextId, cmd_update_copytexts::kNumber) {}

int32_t CmdUpdateCopytexts::Do() {
    return UpdateCopytexts(GetTarget());
}

int32_t CmdUpdateCopytexts::UpdateCopytexts(const IxUIDRef &target) {
    const ProgressLevel level(m_progress);
    const QuietWhileUnattended quiet(GetLayObjErrHandler(target));
    if (!m_document)
        return 0;
    DataModelFactory *factory = GetFactory();
    ManagerCopyTextSource managers(factory, *m_document);
    // A source that was set wins over the one built from the document's managers. The latter is a
    // local object, so this reference is good for this call only.
    CopyTextSource &source = m_source ? *m_source : managers;
    const int32_t fileVariant = m_document->GetVariantKavKeyValue();
    const int32_t ownVariant = m_document->GetKavKeyValue();
    // When the variant does not match the template and force is off, no box is refreshed and the
    // placed records stay untouched as well.
    const bool allowed = m_document->VariantMatchesTemplate() || m_force;

    ZTObjHashTable placed;
    ModCompPtr module;
    if (module) {
        if (const int32_t rc = module->CollectDocComponents(target, placed))
            return rc;
    }
    ClientComponentMgr components(factory);
    CopyTextRefreshOptions options;
    options.force = m_force;
    options.ignoreVersion = m_ignoreVersion;
    options.requested = m_requested;
    std::vector<komKeyObj> valid;
    // Kept across all boxes, not per box, so a story that runs through frames of two boxes is also
    // refreshed once.
    std::vector<IxUIDRef> handled;
    const int32_t total = placed.GetCount();
    int32_t number = 0;
    for (ZTObject *entry = placed.FirstEntry(); entry; entry = placed.NextEntry()) {
        const auto *box = dynamic_cast<const DocComponent *>(entry);
        if (!box)
            continue;
        // Counted before the filters below, so the number also advances for boxes that are passed
        // over and stays in step with the total.
        ++number;
        komKeyObj key(box->ComponentKey.komkeyi, fileVariant);
        if (!cmd_update_copytexts::Holds(m_boxes, key)) {
            // A request may name the box without a variant. With file variant 12 and a requested
            // key of 7 and 0, the first try with 12 misses and this one hits; the key then keeps
            // the 0 for the component lookup.
            key.komkavkeyi = 0;
            if (!cmd_update_copytexts::Holds(m_boxes, key))
                continue;
        }
        const LComponent *component = components.FindComponent(key, 0);
        if (!component || component->GetData().komtyps != cmd_update_copytexts::kCopyTextBox || !allowed)
            continue;
        cmd_update_copytexts::ShowProgress(m_progress, component->GetName(), number, total);
        int32_t error = 0;
        // Threaded frames share one story, refreshed once.
        for (int32_t i = 0; error == 0 && i < box->PageItems.GetCount(); ++i) {
            IxUIDRef story;
            int32_t start = 0, end = 0, length = 0;
            error = IxTextUtils::GetStoryOfFrame(*box->PageItems.GetAt(i), story, start, end, length);
            // After an error this continue ends the box's frames, because the loop condition tests
            // the error again.
            if (error != 0 || std::find(handled.begin(), handled.end(), story) != handled.end())
                continue;
            // Noted before the refresh, so a story whose refresh fails is not tried again through
            // another frame.
            handled.push_back(story);
            error = RefreshCopyTextStory(story, ownVariant, source, options, valid);
        }
        // The user decides whether the other boxes go on; in unattended work the error is logged.
        if (error != 0)
            if (const int32_t rc = AskWantContinue(error, cmd_update_copytexts::kTextContext, 1))
                return rc;
    }

    // The copy texts the document records as placed that no refreshed box shows any more.
    if (!allowed)
        return 0;
    ZTObjArr assigned;
    if (const int32_t rc = components.SelectVariantFileComponents(m_document->GetDvfKey(), assigned))
        return rc;
    for (int32_t i = 0; i < assigned.GetCount(); ++i) {
        const komKeyObj key = *static_cast<const komKeyObj *>(assigned.GetAt(i));
        const LComponent *component = components.FindComponent(key, 0);
        if (!component || !component->IsKindOneUnlinked())
            continue;
        // Variant 0 is replaced by the file's variant for this lookup alone. A key of 7 and 0 in a
        // file of variant 12 is searched with 12, while the comparison and the reset below still
        // use 0.
        const kavKeyObj variant(key.komkavkeyi ? key.komkavkeyi : fileVariant);
        if (m_document->FindInVariantFiles(key, &variant) != 1)
            continue;
        if (std::any_of(valid.begin(), valid.end(),
                        [&](const komKeyObj &v) { return v.komkeyi == key.komkeyi && v.komkavkeyi == key.komkavkeyi; }))
            continue;
        // The first failure ends the pass; records reset in earlier rounds are not restored here.
        if (const int32_t rc = m_document->SetComponentPlaced(key, kavKeyObj(key.komkavkeyi), 0, 0, 0, -1))
            return rc;
    }
    return 0;
}

CmdUpdateAllCopytexts::CmdUpdateAllCopytexts(IModuleApp *app)
    : CompCommand(app, cmd_update_copytexts::kTextId, cmd_update_copytexts::kNumber) {}

int32_t CmdUpdateAllCopytexts::Do() {
    if (!m_document)
        return 0;
    ModCompPtr module;
    if (!module)
        return 0;
    const IxUIDRef target = GetTarget();
    ZTObjHashTable placed;
    if (const int32_t rc = module->CollectDocComponents(target, placed))
        return rc;
    ClientComponentMgr components(GetFactory());
    ZTObjArr boxes;
    for (ZTObject *entry = placed.FirstEntry(); entry; entry = placed.NextEntry()) {
        const auto *hit = dynamic_cast<const DocComponent *>(entry);
        const LComponent *component = hit ? components.FindComponent(hit->ComponentKey, 0) : nullptr;
        // The key is stored with the variant the placed component carries, whereas UpdateCopytexts
        // looks for it under the file's variant or 0.
        if (component && component->GetData().komtyps == cmd_update_copytexts::kCopyTextBox)
            if (const int32_t rc = boxes.Add(hit->ComponentKey))
                return rc;
    }
    auto *update = new (std::nothrow) CmdUpdateCopytexts(GetApp());
    if (update) {
        update->SetDocument(m_document);
        update->SetProgress(m_progress);
        update->SetForce(m_force);
        update->SetIgnoreVersion(m_ignoreVersion);
        if (const int32_t rc = update->SetBoxes(boxes)) {
            // Until RunNested is called the command belongs to this method, so an early return has
            // to delete it.
            delete update;
            return rc;
        }
    }
    // Runs on the same target the boxes were collected from. A failed allocation is not handled
    // above, so the pointer passed on can be null.
    return RunNested(target, update);
}
