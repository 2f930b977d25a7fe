/*
 * Brings a document up to date as one host command made of many smaller steps in a fixed order. Do
 * has ReadConditions fill m_conditions once, then decides step by step what applies, and RunStep
 * turns each chosen step into a module call or a nested command. RunStep reads m_conditions too,
 * so the conditions must be filled before the first step. A failing code holds back the later
 * steps that test it, but the file switching, the context change and the end of the progress do
 * not depend on it.
 */
#include "modules/documents/CmdUpdateDoc.h"

#include "app/core/AppErrHand.h"
#include "app/core/CmdSetColor2White.h"
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModAutomatOld.h"
#include "app/contracts/IModConfig.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModDebugPtr.h"
#include "app/core/ModExportPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/LBArray.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/aquData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/OfflineSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxSaveLayerStatus.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/RasterLayoutMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdAutoGroupComponent.h"
#include "modules/compcmds/CmdAutoPlace.h"
#include "modules/compcmds/CmdEnlargeAutoComps.h"
#include "modules/compcmds/CmdUpdateAutoComps.h"
#include "modules/compcmds/CmdSaveAllComps.h"
#include "modules/compcmds/CmdShowHideCompBoxes.h"
#include "modules/compcmds/CmdUpdateAllComps.h"
#include "modules/compcmds/CmdUpdateCopytexts.h"
#include "modules/compcmds/CmdUpdateAllCompsOrder.h"
#include "modules/components/CopyTextBoxConverter.h"
#include "modules/fields/CmdFeaturePoints.h"
#include "modules/components/HWPriceReduction.h"
#include "modules/components/PriceLabelExchanger.h"
#include "modules/documents/CmdSetAutoHyphenation.h"
#include "modules/tables/CmdUpdateTables.h"
#include "services/vfs/FileManager.h"

#include <new>
#include <string>

namespace cmd_update_doc {

// Customer numbers compared with the one customer read from the central configuration, so at most
// one of the four customer steps runs: reduced prices for 12, the copy-text box conversion for 16,
// feature points for 9 and hyphenation for 14.
constexpr int16_t kHarnwold = 12, kDornafel = 16, kMirdolan = 9, kOstrevik = 14;

// The names the log gives a step that has nothing to run here.
const char *StepName(CmdUpdateDoc::Step step) {
    using Step = CmdUpdateDoc::Step;
    switch (step) {
    case Step::HandleRecoveredDocument:
        return "HandleRecoveredDocument";
    case Step::HideAssetKeys:
        return "CmdHideImageKeys";
    case Step::ApplyPlacementRules:
        return "ApplyPlacementRules";
    case Step::CheckComponentSlugs:
        return "CheckComponentSlugs";
    case Step::UpdateReducedPrices:
        return "UpdateReducedPrices";
    case Step::ExchangePriceLabels:
        return "ExchangePriceLabels";
    case Step::UpdateAllComps:
        return "CmdUpdateAllComps";
    case Step::UpdateAutoComps:
        return "CmdUpdateAutoComps";
    case Step::UpdateAllCopytexts:
        return "CmdUpdateAllCopytexts";
    case Step::AutoPlace:
        return "CmdAutoPlace";
    case Step::DornafelUpdate:
        return "DornafelUpdate";
    case Step::UpdateAllImages:
        return "CmdUpdateAllImages";
    case Step::EnlargeAutoComps:
        return "CmdEnlargeAutoComps";
    case Step::UpdateFeaturePoints:
        return "CmdUpdateFeaturePoints";
    case Step::ShowHideCompBoxes:
        return "CmdShowHideCompBoxes";
    case Step::ShowAssetKeys:
        return "CmdShowImageKeys";
    case Step::SaveAllComps:
        return "CmdSaveAllComps";
    case Step::AutoGroup:
        return "CmdAutoGroupComponent";
    default:
        return "step";
    }
}

// The colour step's command hands its messages to the export's report while it still lives:
// the command path may delete it as soon as it has run.
class UpdateColor2White : public CmdSetColor2White {
public:
    using CmdSetColor2White::CmdSetColor2White;
    // Messages are passed on only after a run that gave 0; a failing run returns its code and
    // reports nothing.
    int32_t Do() override {
        const int32_t rc = CmdSetColor2White::Do();
        if (rc == 0)
            CmdUpdateDoc::ReportColourMessages(GetMessages());
        return rc;
    }
};

} // namespace cmd_update_doc

CmdUpdateDoc::CmdUpdateDoc(IModuleApp *application)
    : IxCommand(GetTextById(kName), kKind), m_application(application) {}

// Called without a CmdUpdateDoc object, from the colour command. Without an export module the
// messages are dropped, and entries without text are skipped.
void CmdUpdateDoc::ReportColourMessages(const LBArray &messages) {
    ModExportPtr exporter;
    if (!exporter)
        return;
    for (int32_t i = 0; i < messages.GetCount(); ++i)
        if (const ZTString *text = messages.GetTextAt(i))
            exporter->AddReportText(*text);
}

// The counter moves on even when no progress object is set, and also for steps whose conditions
// turn them down, so the display advances evenly. The percentage is a whole-number division capped
// at 100: if kProgressSteps were 20, counter 7 would show 35, and counter 21 would give 105 and
// show 100.
void CmdUpdateDoc::NextStep(int32_t &counter) {
    ++counter;
    if (!m_progress)
        return;
    const int32_t percent = counter * 100 / kProgressSteps;
    ZTDiscard(m_progress->Notify(m_progressText.GetText(), static_cast<int16_t>(percent > 100 ? 100 : percent)),
              "the update is not cancelled from its progress");
}

void CmdUpdateDoc::Log(const char *line) {
    if (AppErrHand *log = m_application ? m_application->GetErrorHandler() : nullptr)
        ZTDiscard(log->WriteLogA(ZTString(line)), "the log is a record, not a step");
}

// A null command means the creator's nothrow allocation failed. The creators therefore guard only
// their setters and pass the pointer on unchecked, and the failure becomes ALLOCERR here. After
// this call the caller must not touch or delete the command.
int32_t CmdUpdateDoc::RunNested(IxCommand *command) {
    if (!command)
        return ZTErr::ALLOCERR;
    // The command path owns the command from here, also when it cannot run it.
    return IxCmdUtils::ProcessCommand(GetTarget(), command, 1);
}

int32_t CmdUpdateDoc::Do() {
    if (!m_document)
        return 0;
    ZTDiscard(GetTextByIdA(m_progressText, kProgressText), "a missing text shows an empty line");
    // The layers are opened for the update and put back as they were when it ends.
    IxSaveLayerStatus layers(GetTarget());
    int32_t counter = 1;
    // Begin is paired with the End at the bottom of this method. No return lies between them, so a
    // failing step still closes the progress; a new early return would leave it open. The first
    // notification stands for counter 1, the value the counter starts with.
    if (m_progress) {
        m_progress->Begin(0);
        ZTDiscard(m_progress->Notify(m_progressText.GetText(), static_cast<int16_t>(100 / kProgressSteps)),
                  "the update is not cancelled from its progress");
    }
    // A reference, not a copy: what is changed here later, such as saveComponents, is what RunStep
    // sees. The reset keeps answers of an earlier run from surviving when ReadConditions returns
    // early.
    Conditions &c = m_conditions;
    c = Conditions();
    int32_t rc = ReadConditions(c);
    // Evaluated anew at each use, so it sees the result of the step just run. With m_update at 0
    // the steps guarded by it are left out, while those testing only rc, such as the slug check,
    // the overflow handling and the grouping, still run.
    const auto u = [&] { return rc == 0 && m_update != 0; };

    if (rc == 0) {
        // The first three steps each store their own result.
        if (c.deleteMasters) {
            NextStep(counter);
            Log("DeleteMasterSpreads: start");
            rc = RunStep(Step::DeleteMasterSpreads);
            Log(("DeleteMasterSpreads: end, nErr = " + std::to_string(rc)).c_str());
        }
        if (!c.offline && c.recovered)
            rc = RunStep(Step::HandleRecoveredDocument);
        // The recovered document's handling marks the document whose components are to be saved.
        if (m_document->IsMarked(8))
            c.saveComponents = 1;
        // ShowAssetKeys near the end is the counterpart and depends on the same flag.
        if (c.assetKeys)
            rc = RunStep(Step::HideAssetKeys);
    }
    if (u() && c.placementRules)
        rc = RunStep(Step::ApplyPlacementRules);
    NextStep(counter);
    if (rc == 0 && !c.offline)
        rc = RunStep(Step::CheckComponentSlugs);
    NextStep(counter);
    if (u() && c.customer == cmd_update_doc::kHarnwold && c.updatePlaceholders)
        rc = RunStep(Step::UpdateReducedPrices);
    NextStep(counter);
    if (u() && c.priceLabelExchange)
        rc = RunStep(Step::ExchangePriceLabels);
    NextStep(counter);
    if (u())
        rc = RunStep(Step::PreloadImages);
    NextStep(counter);
    // Does not look at rc, and neither does the switch back after the images. Both depend on the
    // same flag, which nothing between them changes, so the file manager is switched back even
    // when a step in between fails.
    if (c.fileManager)
        ZTDiscard(RunStep(Step::SwitchFilesOff), "switching the file manager cannot fail");
    // Documents queued in the debug module hold back this step and the copy texts below, but not
    // the other updating steps.
    if (u() && !c.debugQueued)
        rc = RunStep(Step::UpdateAllComps);
    NextStep(counter);
    // Left out in automation mode, unlike the enlarging of the automatic components further down,
    // which tests only automaticComponents.
    if (u() && c.automaticComponents && !c.automation)
        rc = RunStep(Step::UpdateAutoComps);
    NextStep(counter);
    if (u() && !c.debugQueued)
        rc = RunStep(Step::UpdateAllCopytexts);
    NextStep(counter);
    if (u() && c.autoPlace)
        rc = RunStep(Step::AutoPlace);
    NextStep(counter);
    if (u())
        rc = RunStep(Step::UpdateAllCompsOrder);
    NextStep(counter);
    if (u())
        rc = RunStep(Step::UpdateAllFields);
    NextStep(counter);
    if (u())
        rc = RunStep(Step::UpdateTables);
    NextStep(counter);
    if (u() && c.customer == cmd_update_doc::kDornafel)
        rc = RunStep(Step::DornafelUpdate);
    NextStep(counter);
    // Needs the right to update images, which ReadConditions asked for. The end line is logged
    // whatever the step returned.
    if (u() && c.updateImages) {
        Log("CmdUpdateAllImages: start");
        rc = RunStep(Step::UpdateAllImages);
        Log("CmdUpdateAllImages: end");
    }
    if (c.fileManager)
        ZTDiscard(RunStep(Step::SwitchFilesOn), "switching the file manager cannot fail");
    NextStep(counter);
    if (u() && c.automaticComponents)
        rc = RunStep(Step::EnlargeAutoComps);
    NextStep(counter);
    if (u() && c.customer == cmd_update_doc::kMirdolan)
        rc = RunStep(Step::UpdateFeaturePoints);
    NextStep(counter);
    if (u() && c.customer == cmd_update_doc::kOstrevik)
        rc = RunStep(Step::SetAutoHyphenation);
    NextStep(counter);
    // Tests rc alone, so overflowing text is also handled when the document was opened without
    // updating.
    if (rc == 0 && c.resolveOverflow)
        rc = RunStep(Step::ResolveOverflow);
    NextStep(counter);
    // Runs unless all three low bits are set: options 0x05 leave 0x05 after the mask and the step
    // runs, options 0x37 leave 0x07 and it is skipped.
    if (u() && (c.outputOptions & 0x07) != 0x07)
        rc = RunStep(Step::ShowHideCompBoxes);
    NextStep(counter);
    // The context follows the document whatever the update gave.
    if (c.contextDiffers)
        ZTDiscard(RunStep(Step::SetContextDocument), "the context module answers nothing");
    NextStep(counter);
    if (rc == 0 && c.assetKeys)
        rc = RunStep(Step::ShowAssetKeys);
    // The same kind of test on two other bits: 0x10 alone runs the step, 0x30 skips it. It has no
    // progress step of its own.
    if (u() && (c.outputOptions & 0x30) != 0x30)
        rc = RunStep(Step::SetColor2White);
    NextStep(counter);
    // The flag comes from document mark 8, read at the start and again after the recovered
    // document's handling. Saving comes after the updating steps so that it takes in their
    // changes.
    if (u() && c.saveComponents)
        rc = RunStep(Step::SaveAllComps);
    if (rc == 0 && !c.automation && c.autoGroup)
        rc = RunStep(Step::AutoGroup);
    if (m_progress)
        m_progress->End();
    return rc;
}

// Collects what Do decides by, in one place and before any step changes the document. Without a
// document or factory it returns 0 and the conditions stay as reset. The only failure it reports
// is that of the configuration section, read last, so the flags set before it still hold and the
// file switching and context change can act on them.
int32_t CmdUpdateDoc::ReadConditions(Conditions &c) {
    Document *document = m_document;
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    if (!document || !factory)
        return 0;
    c.deleteMasters = document->IsMarked(9);
    c.recovered = document->IsMarked(4);
    c.saveComponents = document->IsMarked(8);
    c.outputOptions = document->GetOutputOptions();
    OfflineSlug offline;
    // Only the answer 1 counts as offline; every other answer is treated as not offline.
    c.offline = IxSlugUtils::GetSlugUnchecked(GetTarget(), offline) == 1 ? 1 : 0;
    c.fileManager = m_application->GetFileManager() ? 1 : 0;
    c.automation = m_application->GetAutomationMode() ? 1 : 0;
    c.customer = CentralConfig(factory).GetCustomer();
    ModPictPtr pictures;
    // A module that is not there leaves its flags as the reset gave them. The same holds for the
    // component, debug and context modules below.
    if (pictures)
        c.assetKeys = pictures->GetAssetKeysShown() ? 1 : 0;
    ModCompPtr components;
    if (components) {
        // The rules place the components of a variant laid out as its template; the right is the step's.
        c.placementRules = components->IsRuleBasedPlacement() && document->VariantMatchesTemplate() ? 1 : 0;
        c.priceLabelExchange = components->IsPriceLabelExchange() ? 1 : 0;
        c.automaticComponents = components->IsAutomaticComponents() ? 1 : 0;
        c.resolveOverflow = components->IsResolveOverflowOnDocumentOpen() ? 1 : 0;
    }
    ModDebugPtr debug;
    if (debug)
        c.debugQueued = debug->HasQueuedDocuments() ? 1 : 0;
    c.updatePlaceholders = DocumentRightsMgr(factory).MayUpdatePlaceHolders(document->GetDokKey(), nullptr) ? 1 : 0;
    c.updateImages = DocumentRightsMgr(factory).MayUpdateImages(document->GetDokKey()) ? 1 : 0;
    ModContextPtr context;
    if (context) {
        // The comparison is made only when a database context is found for the target. One
        // differing key is enough: the same file key with variant 3 against 4 sets the flag.
        if (GetDocDbContextByDokSlug(factory, GetTarget())) {
            dvfKeyObj file;
            kavKeyObj variant;
            context->GetDocumentFile(file);
            context->GetCatalogVariant(variant);
            c.contextDiffers =
                file.dvfkeyi != document->GetDvfKey().dvfkeyi || variant.kavkeyi != document->GetKavKeyValue() ? 1 : 0;
        }
    }
    ZTWConfig *central = nullptr;
    // A failing read ends the method with its code, whereas a section that is merely absent leaves
    // autoPlace and autoGroup as reset and counts as success.
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
        return rc;
    if (central) {
        // The section chosen here applies to the reads that follow, so it has to be set again
        // before the key under "Components" is read.
        central->SetSectionA("Placement", 0);
        ZTDiscard(central->GetLong("Auto", c.autoPlace, 0), "a missing key reads as 0");
        central->SetSectionA("Components", 0);
        ZTWString group;
        ZTDiscard(central->GetString("AutoGroupOnOpen", group, u""), "a missing key reads as empty");
        // Only whether the text is empty is kept; the AutoGroup step reads the text itself again.
        c.autoGroup = group.GetLength() > 0 ? 1 : 0;
    }
    return 0;
}

// Runs one step without testing whether it is due, apart from the checks noted in the cases; that
// decision is Do's. A missing module gives 0, so the update goes on without it. Several cases use
// m_document unchecked and rely on Do having returned already when there is none.
int32_t CmdUpdateDoc::RunStep(Step step) {
    const IxUIDRef &target = GetTarget();
    switch (step) {
    case Step::DeleteMasterSpreads:
        return IxPageUtils::DeleteMasterSpreads(target);
    case Step::ApplyPlacementRules: {
        DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
        // The right depends on the document's file and status and is tested here, since
        // placementRules covers only the module setting and the template match. Without the right
        // the step counts as done.
        if (!m_document || !factory ||
            !DocumentRightsMgr(factory).MayApplyPlacementRules(m_document->GetDvfKey(), m_document->GetStatusKey()))
            return 0;
        return RasterLayoutMgr(factory).ApplyPlacementRules(m_document->GetDokKey(), m_document->GetKavKey(),
                                                            IxPlugin::GetHostType());
    }
    case Step::HandleRecoveredDocument: {
        ModCompPtr components;
        return components ? components->HandleRecoveredDocument(target, *m_document) : 0;
    }
    case Step::CheckComponentSlugs: {
        ModCompPtr components;
        return components ? components->UpdateComponentsOnDocUpdate(target) : 0;
    }
    case Step::UpdateAllCopytexts: {
        auto *command = new (std::nothrow) CmdUpdateAllCopytexts(m_application);
        if (command) {
            command->SetDocument(m_document);
            command->SetForce(0);
            // Takes the flag as it stands now, including the 1 that Do sets after the recovered
            // document's handling.
            command->SetIgnoreVersion(m_conditions.saveComponents);
            command->SetProgress(m_progress);
        }
        return RunNested(command);
    }
    case Step::AutoPlace: {
        auto *command = new (std::nothrow) CmdAutoPlace(m_application);
        if (command)
            command->SetDocument(m_document);
        return RunNested(command);
    }
    case Step::ShowHideCompBoxes: {
        auto *command = new (std::nothrow) CmdShowHideCompBoxes();
        if (command) {
            // Only the bits inside kShowAll reach the command; the colour step below gets the
            // options unmasked.
            command->SetFlags(m_conditions.outputOptions & CmdShowHideCompBoxes::kShowAll);
            command->SetDelete(0);
        }
        return RunNested(command);
    }
    case Step::SaveAllComps: {
        auto *command = new (std::nothrow) CmdSaveAllComps(m_application);
        if (command)
            command->SetDocument(m_document);
        return RunNested(command);
    }
    case Step::AutoGroup: {
        DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
        ZTWConfig *central = nullptr;
        if (!factory)
            return 0;
        // Returns 0 when the section is merely absent and the code when the read failed.
        if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0 || !central)
            return rc;
        central->SetSectionA("Components", 0);
        ZTWString kinds;
        ZTDiscard(central->GetString("AutoGroupOnOpen", kinds, u""), "a missing key reads as empty");
        auto *command = new (std::nothrow) CmdAutoGroupComponent(m_application);
        if (!command)
            return ZTErr::ALLOCERR;
        command->SetDocument(m_document);
        // Until RunNested takes the command it belongs to this case, so a failure here must delete
        // it. After RunNested a delete would free it twice.
        if (const int32_t rc = command->SetKinds(kinds); rc != 0) {
            delete command;
            return rc;
        }
        return RunNested(command);
    }
    case Step::PreloadImages: {
        ModPictPtr pictures;
        return pictures ? pictures->PreloadImages(target, 1) : 0;
    }
    case Step::SwitchFilesOff:
    case Step::SwitchFilesOn:
        if (FileManager *files = m_application ? m_application->GetFileManager() : nullptr) {
            // The two switches move in opposite directions: SwitchFilesOff gives off = 1, so
            // touching gets 0 and keeping gets 1; SwitchFilesOn gives touching 1 and keeping 0.
            const int32_t off = step == Step::SwitchFilesOff ? 1 : 0;
            files->SwitchTouchFiles(off ? 0 : 1);
            files->SwitchKeepFiles(off);
        }
        return 0;
    case Step::UpdateAllComps: {
        // The stacking repair may be switched off for the open; the save of the components is
        // a step of its own at the end.
        auto *command = new (std::nothrow) CmdUpdateAllComps(m_application);
        if (command) {
            command->SetDocument(m_document);
            command->SetProgress(m_progress);
            command->SetNoOrderCheck(m_suppressZOrderRepair);
        }
        return RunNested(command);
    }
    case Step::UpdateAllCompsOrder: {
        auto *command = new (std::nothrow) CmdUpdateAllCompsOrder(m_application);
        if (command)
            command->SetNotifier(m_progress);
        return RunNested(command);
    }
    case Step::UpdateAllFields: {
        ModFieldPtr fields;
        // The document's own template goes along with the document. Unlike the other module steps,
        // a missing module is logged here.
        if (fields)
            return fields->UpdateAllFields(target, *m_document, m_document->GetTemplate(), 0, 0x7FFFFFFF);
        Log("CmdUpdateAllFields: no fields module, skipped");
        return 0;
    }
    case Step::UpdateTables: {
        auto *command = new (std::nothrow) CmdUpdateTables(m_application);
        if (command)
            command->SetDocument(m_document);
        return RunNested(command);
    }
    case Step::SetAutoHyphenation: {
        auto *command = new (std::nothrow) CmdSetAutoHyphenation(m_application);
        // Do has already tested the customer, but the command tests it again and also checks the
        // variant type against the configured list, so the value 0 reaches the host only for
        // listed types.
        if (command) {
            command->SetDocument(m_document);
            command->SetHyphenation(0);
            command->SetProgress(m_progress);
        }
        return RunNested(command);
    }
    case Step::UpdateReducedPrices:
    case Step::ExchangePriceLabels: {
        // Every element of the document takes the reduced-price templates of its bands, or its
        // price labels the template its savings ask for.
        ModCompPtr components;
        HWPriceReduction *prices = components ? components->GetPriceReduction() : nullptr;
        PriceLabelExchanger *labels = components ? components->GetPriceLabelExchanger() : nullptr;
        // Only the object that the requested step needs has to exist; the other may be missing.
        if (!m_document || (step == Step::UpdateReducedPrices ? !prices : !labels))
            return 0;
        ZTObjArr elements;
        // Both steps walk the same selection, the elements of this document file in the document's
        // variant.
        if (const int32_t rc =
                ClientElementMgr(m_application ? m_application->GetDataModelFactory() : nullptr)
                    .SelectDocumentElementsInVariant(m_document->GetDvfKey(), m_document->GetVariantKavKey(), elements);
            rc != 0)
            return rc;
        for (int32_t i = 0; i < elements.GetCount(); ++i) {
            const auto *element = dynamic_cast<const proKeyObj *>(elements.GetAt(i));
            // Entries that are not element keys are passed over.
            if (!element)
                continue;
            const int32_t rc = step == Step::UpdateReducedPrices
                                   ? prices->ApplyToElement(*element, m_document->GetVgbKey())
                                   : labels->UpdateElement(target, *element, m_document->GetVgbKey());
            // The first failing element ends the walk, and the elements after it are not visited.
            if (rc != 0)
                return rc;
        }
        return 0;
    }
    case Step::DornafelUpdate: {
        // Copy-text boxes that came to hold text of their own become text components with box.
        ModCompPtr components;
        CopyTextBoxConverter *converter = components ? components->GetCopyTextBoxConverter() : nullptr;
        return converter ? converter->Run(target) : 0;
    }
    case Step::ResolveOverflow: {
        ModCompPtr components;
        return components ? components->ResolveTextOverflowInDocument(target, nullptr) : 0;
    }
    case Step::HideAssetKeys:
    case Step::ShowAssetKeys: {
        ModPictPtr pictures;
        if (!pictures)
            return 0;
        return step == Step::HideAssetKeys ? pictures->HideImageKeys(target) : pictures->ShowImageKeys(target);
    }
    case Step::SetColor2White: {
        // The derived command is used because its messages must be read inside its own Do; after
        // RunNested it may no longer exist.
        auto *command = new (std::nothrow) cmd_update_doc::UpdateColor2White(m_application);
        if (command)
            command->SetFlags(m_conditions.outputOptions);
        return RunNested(command);
    }
    case Step::UpdateAutoComps: {
        auto *command = new (std::nothrow) CmdUpdateAutoComps(m_application);
        if (command)
            command->SetDocument(m_document);
        return RunNested(command);
    }
    case Step::EnlargeAutoComps: {
        auto *command = new (std::nothrow) CmdEnlargeAutoComps(m_application);
        if (command)
            command->SetDocument(m_document);
        return RunNested(command);
    }
    case Step::UpdateFeaturePoints:
        // A failed allocation arrives in RunNested as null and comes back as ALLOCERR.
        return RunNested(new (std::nothrow) CmdUpdateFeaturePoints(m_application));
    case Step::UpdateAllImages: {
        ModPictPtr pictures;
        if (!pictures)
            return 0;
        // A document without a variant file gets the command as every other creator builds it.
        if (!m_document->IsVariantFileDocument())
            return pictures->RunUpdateAllImages(target, nullptr, 0, 0, 0);
        // For a variant file document the image update is told the file key, and the two settings
        // below are worked out for it.
        const int32_t variant = m_document->GetDvfKey().dvfkeyi;
        int32_t reload = 0;
        if (m_application && m_application->GetAutomationMode()) {
            ModAutomatOldPtr automat;
            const aquData *job = automat ? automat->GetCurrentJobRow() : nullptr;
            // 1 only in automation mode with a current job row whose aqujobs is 28 or 29. A job
            // with 27, or no job row, gives 0.
            reload = job && (job->aqujobs == 28 || job->aqujobs == 29) ? 1 : 0;
        }
        ModConfigPtr settings;
        const ConfigData *user = settings ? settings->GetConfigData() : nullptr;
        // Follows the user's ReduceLoad setting; without a configuration module or its data it is
        // 0.
        const int32_t keepUnchanged = user && user->ReduceLoad ? 1 : 0;
        return pictures->RunUpdateAllImages(target, &variant, reload, 1, keepUnchanged);
    }
    case Step::SetContextDocument: {
        ModContextPtr context;
        if (context)
            context->SetDocument(m_document->GetDvfKey(), m_document->GetKavKey());
        return 0;
    }
    default:
        break;
    }
    // Every step has its case above; a value outside them is logged and passed by.
    Log((std::string(cmd_update_doc::StepName(step)) + ": unknown step, skipped").c_str());
    // Returning 0 lets the update go on after a step that is not known here.
    return 0;
}
