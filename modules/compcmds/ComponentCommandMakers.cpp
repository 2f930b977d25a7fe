/*
 * Builds component commands and gathers their builders into one table that callers reach them
 * through. Apart from UpdateComps, which goes through CmdUpdateComps::Create, a builder allocates
 * with the non-throwing new, hands its arguments to setters and returns the command as a plain
 * IxCommand pointer that the caller then owns. Nothing is executed here. Where a setter's result
 * is checked, a non-zero answer makes the builder delete the half-filled command and return null,
 * so null can mean a failed set-up step as well as a failed allocation.
 */
#include "modules/compcmds/ComponentCommandMakers.h"

#include "app/contracts/IModuleApp.h"
#include "ix/objects/IxLayObj.h"
#include "modules/compcmds/CmdDeleteCompFromDoc.h"
#include "modules/compcmds/CmdPlaceComp.h"
#include "modules/compcmds/CmdPutCompIntoDoc.h"
#include "modules/compcmds/CmdPutTextCompIntoDoc.h"
#include "modules/compcmds/CmdUpdateComp.h"
// The component save.
#include "app/core/FrontDocumentSeam.h"
#include "modules/compcmds/CmdSaveComp.h"
#include "modules/compcmds/CmdUpdateCorrectionLayerComps.h"
#include "modules/compcmds/CmdSaveTextComp.h"
// The update of all placed components.
#include "ix/core/IxNotify.h"
#include "modules/compcmds/CmdShowHideCompBoxes.h"
#include "modules/compcmds/CmdUpdateAllComps.h"
// The update of one element's components.
#include "modules/compcmds/CmdUpdateElemComps.h"
#include "datamodel/proData.h"
// The page layout of a raw proof.
#include "modules/compcmds/CmdApplyPageLayout.h"
// The placement of an element.
#include "modules/compcmds/CmdPlaceElem.h"
#include "modules/compcmds/CmdUpdateComps.h"
// An element laid out by an element layout.
#include "datamodel/rafData.h"
#include "modules/compcmds/CmdApplyElementLayout.h"
#include "modules/compcmds/CmdUnplaceElem.h"

#include <new>

namespace component_command_makers {

// The document, the component and (when given) the layout object every put command takes;
// false when the layout object cannot be copied.
bool TakeComponent(PutComponentCommand &command, Document *document, const komKeyObj &component,
                   const IxLayObj *layout) {
    // Document and component go in first and cannot stop the build; only setting the layout can. A
    // null layout is valid and answers true without calling SetLayout, so the command keeps the
    // layout state it was constructed with. On false the command still belongs to the calling
    // maker, which has to delete it.
    command.SetDocument(document);
    command.SetComponent(component);
    return !layout || command.SetLayout(*layout) == 0;
}

// Optional fields are null pointers or have a flag beside them: when ini, layout or behind is
// null, or positionGiven is 0, the matching setter is not called and the command keeps its
// constructed state. The other fields are passed on whatever their value.
IxCommand *PutCompIntoDoc(IModuleApp *app, const PutCompFields &fields) {
    auto *command = new (std::nothrow) CmdPutCompIntoDoc(app);
    if (!command)
        return nullptr;
    if (fields.ini)
        command->SetConfiguration(*fields.ini);
    // From here on a failure has to delete the command, because nobody else holds it yet.
    if (!TakeComponent(*command, fields.document, fields.component, fields.layout)) {
        delete command;
        return nullptr;
    }
    // The separate flag keeps a missing position apart from a given one whose coordinates happen
    // to be zero.
    if (fields.positionGiven)
        command->SetPosition(fields.position);
    command->SetUpdateFields(fields.updateFields);
    command->SetWriteBack(fields.writeBack);
    command->SetUpdateTables(fields.tables);
    command->SetFitToElement(fields.fitToElement);
    command->SetAllVariants(fields.allVariants);
    command->SetNewItemsOut(fields.newItems);
    // A neighbour that was asked for but cannot be set discards the whole command, rather than
    // returning one that has silently lost its place in the stacking.
    if (fields.behind && command->SetBehind(*fields.behind) != 0) {
        delete command;
        return nullptr;
    }
    return command;
}

// The component-dialog mode of a copy-text box the text command makes from a bare frame.
constexpr int32_t kNewCopyTextBoxMode = 0;

IxCommand *PutTextCompIntoDoc(IModuleApp *app, const PutTextCompFields &fields) {
    auto *command = new (std::nothrow) CmdPutTextCompIntoDoc(app, kNewCopyTextBoxMode);
    if (!command)
        return nullptr;
    if (fields.ini) {
        // The configured copy-text options are read before the caller's explicit switches are
        // applied further down. Keep this order, so that the explicit ones come last.
        command->ReadCopyTextOptions(*fields.ini);
        command->SetConfiguration(fields.ini);
    }
    if (!TakeComponent(*command, fields.document, fields.component, fields.layout)) {
        delete command;
        return nullptr;
    }
    command->SetFrame(fields.textTarget);
    command->SetTextPosition(fields.textPosition);
    command->SetAllVariants(fields.allVariants);
    // Besides being passed on itself, this field forces the ordering step set next. With
    // updateFields 0, three texts whose lastOfRun is 0, 0, 1 get the order values 0, 0, 1; with
    // updateFields 1 all three get 1.
    command->SetUpdateFields(fields.updateFields);
    // A run of texts into one frame puts them into order once, after the last.
    command->SetUpdateOrder(fields.lastOfRun || fields.updateFields ? 1 : 0);
    command->SetUpdateTables(fields.tables);
    command->SetResolveOverflow(fields.resolveOverflow);
    // One switch that is set sends all three, zeros included. With all three at 0 the call is left
    // out, and what ReadCopyTextOptions took from the configuration stands.
    if (fields.copyTextBoxLocally || fields.copyTextBoxToAllVariants || fields.placeTextBoxInAllVariants)
        command->SetCopyTextBoxOptions(fields.copyTextBoxLocally, fields.copyTextBoxToAllVariants,
                                       fields.placeTextBoxInAllVariants);
    return command;
}

// Layout and thumbnail are references and so required here, unlike the optional layout of the two
// put makers.
IxCommand *UpdateComp(IModuleApp *app, const komKeyObj &component, const IxLayObj &layout, const ZTBitMapRef &thumbnail,
                      const ZTBinary &thumbnailData) {
    auto *command = new (std::nothrow) CmdUpdateComp(app);
    if (!command)
        return nullptr;
    command->SetComponent(component);
    // The test stops at the first failure, so when the layout cannot be set the thumbnail is not
    // tried. Either failure ends in the same deletion and null.
    if (command->SetLayout(layout) != 0 || command->SetThumbnail(thumbnail, thumbnailData) != 0) {
        delete command;
        return nullptr;
    }
    return command;
}

IxCommand *DeleteCompFromDoc(IModuleApp *app, Document &document, const komKeyObj &component, const komKeyObj &placed,
                             int32_t placementFlags, int32_t copyTextFlag) {
    auto *command = new (std::nothrow) CmdDeleteCompFromDoc(app);
    if (!command)
        return nullptr;
    command->SetDocument(&document);
    // SetKeys takes the placed key first, the reverse of this function's own parameters. Both are
    // komKeyObj, so the compiler would accept them swapped without a word.
    command->SetKeys(placed, component);
    command->SetFlags(placementFlags, copyTextFlag);
    return command;
}

// The component save: every page item given, all three switches on, on the document's
// database context.
IxCommand *SaveComp(IModuleApp *app, const IxUIDRef &document, const komKeyObj &component, const IxUIDRefList &items,
                    int32_t refreshImageSlugs) {
    auto *command = new (std::nothrow) CmdSaveComp(app);
    if (!command)
        return nullptr;
    // The document reference is turned into its database context by a routine that may not be
    // installed, so the routine and the factory are both tested before the call. When either is
    // missing the command gets a null document and is still built and returned.
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    // The factory comes from the new command, so the context is obtained on the same factory the
    // command reports as its own; this is why the command is created before the lookup.
    DataModelFactory *factory = command->GetFactory();
    command->SetDocument(routines.getDocDbContext && factory ? routines.getDocDbContext(factory, document) : nullptr);
    command->SetComponent(component);
    command->SetSwitches(1, 1, 1);
    command->SetRefreshImageSlugs(refreshImageSlugs);
    // Only the item list can still turn the save down; a non-zero result means no command at all,
    // not one with part of the items.
    if (command->SetItems(items) != 0) {
        delete command;
        return nullptr;
    }
    return command;
}

// The update of all placed components, under the application's progress.
IxCommand *UpdateAllComps(IModuleApp *app, Document &document, int32_t anyVariant) {
    auto *command = new (std::nothrow) CmdUpdateAllComps(app);
    if (!command)
        return nullptr;
    command->SetDocument(&document);
    command->SetAnyVariant(anyVariant);
    // Without an application there is no notifier to ask for, so the progress is null and the
    // command is built all the same.
    command->SetProgress(app ? app->GetProgressNotifier() : nullptr);
    return command;
}

// Every page item of the document shown or hidden by its kind; none deleted.
IxCommand *ShowHideCompBoxes(int32_t shownKinds) {
    // The only maker that takes neither an application nor a document: the command is constructed
    // without arguments and gets just the kinds and the delete switch.
    auto *command = new (std::nothrow) CmdShowHideCompBoxes();
    if (!command)
        return nullptr;
    command->SetFlags(shownKinds);
    command->SetDelete(0);
    return command;
}

// The update of one element's components, under the application's progress.
IxCommand *UpdateElemComps(IModuleApp *app, Document &document, const proKeyObj &element, int32_t assetFilter,
                           int32_t noOrderCheck, int32_t *count) {
    auto *command = new (std::nothrow) CmdUpdateElemComps(app);
    if (!command)
        return nullptr;
    command->SetDocument(&document);
    command->SetElement(element);
    command->SetAssetFilter(assetFilter);
    command->SetProgress(app ? app->GetProgressNotifier() : nullptr);
    command->SetNoOrderCheck(noOrderCheck);
    // Asking for a count also switches overflow resolving on, so passing a pointer changes what
    // the command does and not only what it reports. Only the address is handed over, so the
    // caller's variable has to live as long as the command may use it.
    if (count) {
        command->SetResolveOverflow(1);
        command->SetCountOverflow(1);
        command->SetOverflowTotalOut(count);
    }
    return command;
}

// The page layout of the document's variant applied by the server.
IxCommand *ApplyPageLayout(IModuleApp *app, Document &document, int32_t applyGlobal, int32_t forceElementLayouts,
                           ZTNotify *progress) {
    auto *command = new (std::nothrow) CmdApplyPageLayout(app);
    if (!command)
        return nullptr;
    command->SetDocument(&document);
    command->SetApplyGlobal(applyGlobal);
    command->SetForceElementLayouts(forceElementLayouts);
    // The caller's notifier is passed as it is, null included; the application's own is not used
    // in its place, unlike in UpdateAllComps and UpdateElemComps.
    command->SetProgress(progress);
    return command;
}

IxCommand *PlaceElem(IModuleApp *app, Document &document, const proKeyObj &element, const PlaceElemFields &fields) {
    auto *command = new (std::nothrow) CmdPlaceElem(app);
    if (!command)
        return nullptr;
    command->SetDocument(&document);
    command->SetElement(element);
    // The switches are not compared with each other here, so placedOnly and previouslyPlacedOnly
    // set together both reach the command.
    command->SetUpdateTables(fields.updateTables);
    command->SetPlacedOnly(fields.placedOnly);
    command->SetPreviouslyPlacedOnly(fields.previouslyPlacedOnly);
    command->SetKeepInPage(fields.keepInPage);
    return command;
}

// The update of the given components, under the application's progress.
IxCommand *UpdateComps(IModuleApp *app, Document &document, const ZTObjArr &components) {
    CmdUpdateComps *command = nullptr;
    // Create allocates and fills the command in one call and reports through a code. The code is
    // dropped here, since callers of the table can only tell a command from null.
    if (CmdUpdateComps::Create(app, &document, components, app ? app->GetProgressNotifier() : nullptr, command) != 0)
        return nullptr;
    return command;
}

IxCommand *UnplaceElem(IModuleApp *app, Document &document, const proKeyObj &element) {
    auto *command = new (std::nothrow) CmdUnplaceElem(app);
    if (!command)
        return nullptr;
    command->SetDocument(&document);
    command->SetElement(element);
    return command;
}

IxCommand *ApplyElementLayout(IModuleApp *app, Document &document, const proKeyObj &element, const rafKeyObj &layout,
                              int32_t applyGlobal, const ZTRealPoint *position, ZTNotify *progress) {
    auto *command = new (std::nothrow) CmdApplyElementLayout(app);
    if (!command)
        return nullptr;
    command->SetDocument(&document);
    command->SetElement(element);
    command->SetLayout(layout);
    command->SetApplyGlobal(applyGlobal);
    command->SetProgress(progress);
    // The overflow the first pass leaves is resolved, and the layout applied again over it.
    command->SetResolveOverflow(1);
    // A null position means SetPosition is not called, so the command keeps the position state it
    // was constructed with.
    if (position)
        command->SetPosition(*position);
    return command;
}

IxCommand *UpdateCorrectionLayerComps(IModuleApp *app, Document &document) {
    auto *command = new (std::nothrow) CmdUpdateCorrectionLayerComps(app);
    // No early return is needed: a failed allocation skips the setter and falls through to
    // returning null.
    if (command)
        command->SetDocument(&document);
    return command;
}

IxCommand *SaveTextComp(IModuleApp *app, Document &document, const komKeyObj &component, const IxUIDRef &frame,
                        const IxUIDRef &story, int32_t start, int32_t length) {
    auto *command = new (std::nothrow) CmdSaveTextComp(app);
    if (!command)
        return nullptr;
    command->SetDocument(&document);
    command->SetComponent(component);
    command->SetRange(frame, story, start, length);
    return command;
}

IxCommand *PlaceComp(Document &document, const ZTObjArr &components, int32_t placed, int32_t keepGlobalRows,
                     int32_t keepAssignments) {
    // This command is constructed on the document itself instead of an application, so no
    // SetDocument step follows.
    auto *command = new (std::nothrow) CmdPlaceComp(&document);
    if (!command)
        return nullptr;
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        // A null entry, or one that is not a komKeyObj, casts to null and is skipped without an
        // error. An array of three with one foreign object therefore gives a command for two
        // components.
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        // A failed add drops the whole command, including the components already added, so an add
        // that fails halfway never yields a command for the first part of the list.
        if (key && command->AddComponent(*key) != 0) {
            delete command;
            return nullptr;
        }
    }
    command->SetPlaced(placed);
    command->SetFlags(keepGlobalRows, keepAssignments);
    return command;
}

} // namespace component_command_makers

CompCommandMakers ComponentCommandMakers() {
    // The empty braces initialise the whole table first, so an entry not assigned below has a
    // defined value instead of an indeterminate one. A new maker has to be assigned here too
    // before callers can reach it through the table.
    CompCommandMakers makers{};
    makers.putCompIntoDoc = component_command_makers::PutCompIntoDoc;
    makers.putTextCompIntoDoc = component_command_makers::PutTextCompIntoDoc;
    makers.updateComp = component_command_makers::UpdateComp;
    makers.deleteCompFromDoc = component_command_makers::DeleteCompFromDoc;
    // The component save.
    makers.saveComp = component_command_makers::SaveComp;
    // The update of all placed components.
    makers.updateAllComps = component_command_makers::UpdateAllComps;
    makers.showHideCompBoxes = component_command_makers::ShowHideCompBoxes;
    makers.updateElemComps = component_command_makers::UpdateElemComps;
    makers.applyPageLayout = component_command_makers::ApplyPageLayout;
    makers.placeElem = component_command_makers::PlaceElem;
    makers.updateComps = component_command_makers::UpdateComps;
    makers.unplaceElem = component_command_makers::UnplaceElem;
    makers.applyElementLayout = component_command_makers::ApplyElementLayout;
    makers.updateCorrectionLayerComps = component_command_makers::UpdateCorrectionLayerComps;
    makers.saveTextComp = component_command_makers::SaveTextComp;
    makers.placeComp = component_command_makers::PlaceComp;
    return makers;
}
