/*
 * Deletes components, duplicates them, and moves or copies them to another element. The three
 * operations share one course: check the rights, let the user choose the variants where there is a
 * choice, fill a command with the component keys and run it on the target document. A cancelled
 * question returns 0 just as success does, so callers cannot tell the two apart by the return
 * value. A command belongs to the method until it is given to ProcessCommand, and is deleted by
 * the method only if filling it fails. Deleting also reaches into the other open documents, and
 * moving sets the current selection to the new element.
 */
#include "app/contracts/IModContext.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DlgLocalGlobal.h"
#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/Document.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdDeleteComp.h"
#include "modules/compcmds/CmdDuplicateComps.h"
#include "modules/compcmds/CmdMoveComps.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/compui/CompDeletionFollow.h"
#include "modules/compui/CompDeletionScope.h"
#include "modules/compui/CompDuplicationScope.h"
#include "modules/compui/ModCompUI.h"

#include <new>

namespace mod_comp_ui_deletion {

// The refused components by name (their key where the row is not loaded), comma separated.
ZTWString RefusedNames(ClientComponentMgr &manager, const ZTObjArr &refused) {
    // Example: of the keys 12 and 15, where 12 is loaded under the name Price and 15 is not found,
    // the result is "Price, 15". A component with an empty name is listed by its key as well.
    ZTWString names;
    for (int32_t i = 0; i < refused.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*refused.GetAt(i));
        if (i > 0)
            names.Append(ZTWString(u", "));
        const LComponent *component = manager.FindComponent(key, 0);
        if (component && !component->GetName().IsEmpty())
            names.Append(component->GetName());
        else
            names.Append(ZTWStringFromInt(key.komkeyi));
    }
    return names;
}

} // namespace mod_comp_ui_deletion

// Asks first, then splits the components into deletable and refused ones, deletes the former and
// finally cleans up the other open documents. The lists must hold komKeyObj entries, because the
// casts here are not checked.
int32_t ModCompUI::DeleteComponents(const IxUIDRef &target, Document &document, const ZTObjArr &components) {
    using namespace mod_comp_ui_deletion;
    DataModelFactory *factory = Factory();
    if (!factory || !document.GetVariantFile())
        return 0;
    ClientComponentMgr manager(factory);
    // Collects the stored copies of each component through the callback; the scope then knows
    // which choices the dialog may offer.
    CompDeletionScope scope;
    if (const int32_t rc = scope.Build(components, [&manager](int32_t komkeyi, ZTObjArr &copies) {
            return manager.GetComponentVariants(komkeyi, copies);
        }))
        return rc;

    int32_t choice = 0;
    const Catalog *catalog = document.GetCatalog();
    // With one variant or no catalog there is nothing to choose, so a plain Yes or No question is
    // enough and the answer counts for all variants.
    if (!catalog || catalog->GetVariantCount() <= 1) {
        if (IxModalAlert(GetTextById(kTextDeleteQuestion), IxAlertYes | IxAlertNo, 1, IxAlertYes) != IxAlertYes)
            return 0;
        choice = CompDeletionScope::kAllVariants;
    } else {
        DlgLocalGlobal dialog;
        dialog.SetFlags(scope.DialogFlags());
        if (const int32_t rc = dialog.DoModal())
            return rc;
        if (dialog.GetResult() != dialog.GetOkButtonId())
            return 0;
        choice = dialog.GetFlags();
    }

    // Every path goes through the delete right, the current-variant choice as well.
    ComponentRightsMgr rights(factory);
    ZTObjArr deletable, refused;
    if (const int32_t rc = scope.Choose(choice, components,
                                        [&rights](const ZTObjArr &keys, ZTObjArr &allowed) {
                                            rights.MayDeleteComponents(0, keys, allowed);
                                            return 0;
                                        },
                                        deletable, refused))
        return rc;
    // Refused components do not stop the others: the notice names them, and the deletion goes on
    // with whatever is left.
    if (refused.GetCount() > 0) {
        ZTWString text = GetTextById(kTextDeleteRefused);
        text.Replace(ZTWString(u"%ls"), RefusedNames(manager, refused), 1);
        ZTDiscard(IxModalAlert(text, IxAlertOk, 2, IxAlertOk), "a notice with the OK button only");
    }
    if (deletable.GetCount() == 0)
        return 0;

    auto *command = new (std::nothrow) CmdDeleteComp(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    for (int32_t i = 0; i < deletable.GetCount(); ++i) {
        // On failure the command has not been passed on yet, so it is deleted here. After
        // ProcessCommand it must not be touched any more.
        if (const int32_t rc = command->AddComponent(static_cast<const komKeyObj &>(*deletable.GetAt(i)))) {
            delete command;
            return rc;
        }
    }
    if (const int32_t rc = IxCmdUtils::ProcessCommand(target, command, 1))
        return rc;
    // The other open documents of the database lose the deleted components' page items too.
    ModCompPtr module;
    // The deletion itself has succeeded by now, so a missing module only skips the clean-up and
    // still returns 0.
    if (!module)
        return 0;
    IxUIDRefList open;
    IxDocUtils::GetOpenDocuments(open);
    return compdeletion::RemoveFromOtherDocuments(*module.Get(), target, open, deletable,
                                                  [factory](const IxUIDRef &other) {
                                                      // Decides whether an open document takes part: only
                                                      // one for which the front document routines supply a
                                                      // database context. If that routine is not set, no
                                                      // document qualifies.
                                                      const FrontDocumentRoutines &routines =
                                                          FrontDocumentRoutinesSlot.Get();
                                                      return routines.getDocDbContext &&
                                                             routines.getDocDbContext(factory, other) != nullptr;
                                                  });
}

// Duplicates components within their document. The new keys are gathered in a local list and reach
// created only after the command has succeeded, so a failure or a cancel leaves the caller's list
// as it was.
int32_t ModCompUI::DuplicateComponents(const IxUIDRef &target, Document &document, const ZTObjArr &components,
                                       ZTObjArr *created, int32_t option) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ClientComponentMgr manager(factory);
    ComponentRightsMgr rights(factory);
    const dokKeyObj documentKey = document.GetDokKey();
    CompDuplicationScope scope;
    // The scope receives two callbacks, one listing the copies of a component and one asking for
    // the right to create. From their answers it works out whether a dialog is needed and what it
    // may offer.
    if (const int32_t rc = scope.Build(
            components,
            [&manager](int32_t komkeyi, ZTObjArr &copies) { return manager.GetComponentVariants(komkeyi, copies); },
            [&rights, &documentKey](int32_t &globalAllowed) {
                return rights.MayCreateComponent(documentKey, &globalAllowed);
            }))
        return rc;
    // Without a dialog these starting values go into Decide unchanged. They do not mean that the
    // user declined; Decide alone determines whether the command runs.
    bool confirmed = false;
    int32_t choice = 0;
    if (scope.NeedsDialog()) {
        DlgLocalGlobal dialog;
        dialog.SetFlags(scope.DialogFlags());
        if (const int32_t rc = dialog.DoModal())
            return rc;
        confirmed = dialog.GetResult() == dialog.GetOkButtonId();
        choice = confirmed ? dialog.GetFlags() : 0;
    }
    bool run = false;
    int32_t allVariants = 0;
    scope.Decide(confirmed, choice, run, allVariants);
    if (!run)
        return 0;
    auto *command = new (std::nothrow) CmdDuplicateComps(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    command->SetAllVariants(allVariants);
    command->SetExtraFlags(option);
    // Entries that are not component keys are skipped without an error.
    for (int32_t i = 0; i < components.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i)))
            if (const int32_t rc = command->AddSource(*key)) {
                delete command;
                return rc;
            }
    ZTObjArr made;
    command->SetNewOut(&made);
    if (const int32_t rc = IxCmdUtils::ProcessCommand(target, command, 1))
        return rc;
    return created ? created->CopyFrom(made) : 0;
}

namespace mod_comp_ui_assign {

constexpr int32_t kTextArticlePlaceholders = 0x602E1;
constexpr int32_t kTextLocalDeleted = 0x602E2;

// The comparison is case sensitive, and the last code is the lower-case letter L, not the digit 1.
bool IsArticlePlaceholder(char type) {
    return type == '3' || type == '4' || type == '9' || type == 'B' || type == 'l';
}

// Only the Yes button gives true; any other result stops the operation that asked.
bool AskYes(int32_t textId) {
    return IxModalAlert(GetTextById(textId), IxAlertYes | IxAlertNo, 1, IxAlertYes) == IxAlertYes;
}

} // namespace mod_comp_ui_assign

// Searches the stored layouts story by story and stops at the first article placeholder. A result
// of 0 means "none" only if error is 0 too, so callers must test error first. Components that are
// not found are passed over.
int32_t ModCompUI::HasArticlePlaceholders(const ZTObjArr &components, int32_t &error) {
    error = 0;
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ClientComponentMgr manager(factory);
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        LComponent *component = key ? manager.FindComponent(*key, 0) : nullptr;
        if (!component)
            continue;
        // A new layout for each component, so nothing read for the previous one remains. Having no
        // data here means that the allocation failed.
        IxLayObj layout;
        if (!layout.GetData()) {
            error = ZTErr::ALLOCERR;
            return 0;
        }
        if ((error = ComponentLayoutStore::ReadStored(*component, layout)) != 0)
            return 0;
        for (int32_t s = 0; s < layout.GetStoryCount(); ++s) {
            IxStory story(layout.GetLibType());
            if ((error = layout.GetStory(s, story)) != 0)
                return 0;
            for (int32_t position = 0; position < story.GetLength();) {
                PlhMark mark;
                int32_t start = 0, length = 0;
                if (story.FindNextMark(position, start, length, mark) == 0)
                    break;
                if (mod_comp_ui_assign::IsArticlePlaceholder(mark.plhtype))
                    return 1;
                // Continues behind the mark just found. A mark at 10 with length 3 leads to 13;
                // with length 0 the step is 1 and leads to 11, as the search could otherwise find
                // the same mark forever.
                position = start + (length > 0 ? length : 1);
            }
        }
    }
    return 0;
}

// Moves components to the element, or copies them there when move is 0. A missing right returns
// FILE_PERM, whereas an answer of No or a cancelled dialog returns 0 and changes nothing.
int32_t ModCompUI::AssignComponentsToElement(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                             const ZTObjArr &components, int32_t move, int32_t ask) {
    using namespace mod_comp_ui_assign;
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    // A drop may come without the checks of its drag: the right to change the components' layout
    // in the document, for global components the right over them too, is asked here.
    int32_t global = 0;
    if (!ComponentRightsMgr(factory).MayModifyCompLayout(document.GetDokKey(), &global))
        return ZTErr::FILE_PERM;
    // A variant key of 0 marks a global component. Without the global right, a single one among
    // the components refuses the whole request, not just that component.
    for (int32_t i = 0; !global && i < components.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i)); key && key->komkavkeyi == 0)
            return ZTErr::FILE_PERM;
    ClientComponentMgr manager(factory);
    // Copying offers the current variant alone once a component has other than one copy.
    int32_t currentChoice = 0;
    // Runs for copying only and ends at the first component that decides the matter. With copy
    // counts of 1, 3 and 1 the second one sets the flag and the third is not looked up; a count of
    // 0 sets it as well.
    for (int32_t i = 0; !move && currentChoice == 0 && i < components.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        ZTObjArr copies;
        if (!key)
            continue;
        if (const int32_t rc = manager.GetComponentVariants(key->komkeyi, copies))
            return rc;
        if (copies.GetCount() != 1)
            currentChoice = DlgLocalGlobal::kAllowCurrent;
    }
    // Stays false when no dialog is shown, so copying without a question covers all variants.
    bool currentOnly = false;
    const Catalog *catalog = document.GetCatalog();
    if (catalog && catalog->GetVariantCount() > 1 && ask) {
        DlgLocalGlobal dialog;
        // For a move currentChoice is still 0, so the dialog offers no choice of the current
        // variant alone and its OK merely confirms.
        dialog.SetFlags(DlgLocalGlobal::kAllowAll | DlgLocalGlobal::kNoPreset | DlgLocalGlobal::kTitleMove |
                        currentChoice);
        if (const int32_t rc = dialog.DoModal())
            return rc;
        if (dialog.GetResult() != dialog.GetOkButtonId())
            return 0;
        currentOnly = dialog.GetFlags() == DlgLocalGlobal::kAllowCurrent;
    }
    if (move) {
        // Both questions come before the command is created, so a No leaves nothing to undo. Each
        // check reports its failure through error, which is tested before its result is used.
        int32_t error = 0;
        const int32_t placeholders = HasArticlePlaceholders(components, error);
        if (error)
            return error;
        if (placeholders && !AskYes(kTextArticlePlaceholders))
            return 0;
        const int32_t lacking = HasVariantsWithoutElement(element, components, error);
        if (error)
            return error;
        if (lacking && !AskYes(kTextLocalDeleted))
            return 0;
        auto *command = new (std::nothrow) CmdMoveComps(GetApp());
        if (!command)
            return ZTErr::ALLOCERR;
        command->SetDocument(&document);
        command->SetElement(element);
        for (int32_t i = 0; i < components.GetCount(); ++i)
            if (const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i)))
                if (const int32_t rc = command->AddComponent(*key)) {
                    delete command;
                    return rc;
                }
        if (const int32_t rc = IxCmdUtils::ProcessCommand(target, command, 1))
            return rc;
        // Only after a successful move do the element and its components become the current
        // selection. If the context module is not available, this is left out and the move still
        // counts as done.
        ModContextPtr context;
        if (context) {
            ZTObjArr current;
            if (const int32_t rc = current.Add(element))
                return rc;
            context->SetProducts(current);
            context->SetComponents(components, 0);
        }
        return 0;
    }
    // Copying uses the duplicate command with a target element, so the sources stay where they
    // are. The questions asked for a move are not needed here, and the current selection is not
    // changed.
    auto *command = new (std::nothrow) CmdDuplicateComps(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    command->SetTargetElement(element);
    command->SetAllVariants(currentOnly ? 0 : 1);
    for (int32_t i = 0; i < components.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i)))
            if (const int32_t rc = command->AddSource(*key)) {
                delete command;
                return rc;
            }
    return IxCmdUtils::ProcessCommand(target, command, 1);
}
