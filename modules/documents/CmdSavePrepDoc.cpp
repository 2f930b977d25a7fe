/*
 * Prepares an open document for saving: working aids such as overflow frames, marks, overlays and
 * image keys go first, then the components are saved, then element positions, page ranges and page
 * records, and last come grids, colour fields and the preview. The first error skips the remaining
 * steps and becomes the result. Once past the opening check, each exit of Do copies
 * m_componentsSaved to the caller's variable, so the caller learns of saved components even when a
 * later step fails.
 */
#include "modules/documents/CmdSavePrepDoc.h"

#include "app/contracts/IModAutomatOld.h"
#include "app/contracts/IModCorr.h"
#include "app/contracts/IModField.h"
#include "app/contracts/IModPict.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/ModCorrPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/ModMobileUIPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxCmdUtils.h"
#include "modules/checks/OversetCommands.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdSavePrepComp.h"
#include "modules/compcmds/CmdShowHideCompBoxes.h"
#include "modules/raster/commands/CmdDeleteAllGridsFromDoc.h"
#include "modules/documents/DocPageRecords.h"
#include "modules/documents/ModDoku.h"

#include <algorithm>
#include <new>

namespace cmd_save_prep_doc {

// A central-configuration value of the group "VESK"; the section's read error is the result.
int32_t ReadFlag(DataModelFactory *factory, const char *group, const char *key, int32_t fallback, int32_t &value) {
    // Set before anything can fail, so value is usable on each path. Only a section that cannot be
    // read gives an error; a null section or a missing group gives 0 and the fallback.
    value = fallback;
    ZTWConfig *central = nullptr;
    const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
    if (rc != 0 || !central)
        return rc;
    if (central->SetSectionA(group, 0) == 0)
        ZTDiscard(central->GetBool(key, value, fallback), "absent: the default");
    return 0;
}

// Follows the same rules as ReadFlag, but reads with GetLong for settings that are numbers, such
// as a percentage threshold.
int32_t ReadNumber(DataModelFactory *factory, const char *group, const char *key, int32_t fallback, int32_t &value) {
    value = fallback;
    ZTWConfig *central = nullptr;
    const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
    if (rc != 0 || !central)
        return rc;
    if (central->SetSectionA(group, 0) == 0)
        ZTDiscard(central->GetLong(key, value, fallback), "absent: the default");
    return 0;
}

} // namespace cmd_save_prep_doc

using namespace cmd_save_prep_doc;

CmdSavePrepDoc::CmdSavePrepDoc(IModuleApp *app) : IxCommand(GetTextById(kTextId), kNumber), m_app(app) {}

// Taking the array by reference fixes its length at compile time: an array of another size does
// not compile.
void CmdSavePrepDoc::SetTransferOptions(const int32_t (&options)[kTransferOptionCount]) {
    std::copy(std::begin(options), std::end(options), m_transferOptions);
}

int32_t CmdSavePrepDoc::SaveComponents(const IxUIDRef &document) {
    // Hidden component boxes are shown again first, so that what is saved is what was placed.
    if ((m_document->GetOutputOptions() & CmdShowHideCompBoxes::kShowAll) != CmdShowHideCompBoxes::kShowAll) {
        // One missing bit of kShowAll is enough to get here: if the mask were 3, options of 1
        // would lead here and options of 7 would not.
        auto *boxes = new (std::nothrow) CmdShowHideCompBoxes();
        if (!boxes)
            return ZTErr::ALLOCERR;
        boxes->SetFlags(CmdShowHideCompBoxes::kShowAll);
        boxes->SetDelete(0);
        if (const int32_t rc = IxCmdUtils::ProcessCommand(document, boxes, 1))
            return rc;
    }
    auto *save = new (std::nothrow) CmdSavePrepComp(m_app);
    if (!save)
        return ZTErr::ALLOCERR;
    save->SetDocument(m_document);
    save->SetProgress(m_progress);
    // Value-initialised, so entries beyond the copied ones would be zero; it must have room for at
    // least the transfer options.
    CompSaveOptions options{};
    std::copy(std::begin(m_transferOptions), std::end(m_transferOptions), options.begin());
    save->SetOptions(options);
    // A document this session opened asks for no automatic components.
    save->SetWithAutomaticComponents(m_document->IsMarked(5) ? 0 : 1);
    // The command reports through a pointer to this local, so it has to be done with it when
    // ProcessCommand returns.
    int32_t saved = 0;
    save->SetComponentsSavedOut(&saved);
    const int32_t rc = IxCmdUtils::ProcessCommand(document, save, 1);
    // The member is only raised here, not reset: a failed run, or one that saved nothing, leaves
    // it as it was.
    if (rc == 0 && saved)
        m_componentsSaved = 1;
    return rc;
}

int32_t CmdSavePrepDoc::Do() {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // Returns 0 without touching the caller's variable, unlike the later exits.
    if (!factory || !m_document)
        return 0;
    const IxUIDRef &document = GetTarget();
    // The overflow frames only show overset text while the user works: they are not stored.
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, new (std::nothrow) CmdHideOverflow, 1)) {
        if (m_componentsSavedOut)
            *m_componentsSavedOut = m_componentsSaved;
        return rc;
    }
    // The marks' places go into their corrections; the stored file carries no marks.
    if (ModCorrPtr corrections; corrections) {
        if (const int32_t rc = corrections->StoreMarksForSave(document, m_document)) {
            if (m_componentsSavedOut)
                *m_componentsSavedOut = m_componentsSaved;
            return rc;
        }
    }
    // Stored documents carry no overlay frames: their places are kept in the links.
    if (ModMobileUIPtr mobile; mobile) {
        if (const int32_t rc = mobile->StoreOverlaysForSave(document)) {
            if (m_componentsSavedOut)
                *m_componentsSavedOut = m_componentsSaved;
            return rc;
        }
    }
    // Limits the element positions, page ranges and page records to the main variant's own file.
    // Other documents still have their components saved and their grids removed.
    const bool ownVariant = m_document->IsVariantFileDocument() && m_document->IsMainVariant();
    // The asset-key boxes are no part of the stored file.
    int32_t rc = 0;
    if (ModPictPtr pictures; pictures)
        rc = pictures->HideImageKeys(document);
    if (rc != 0) {
        if (m_componentsSavedOut)
            *m_componentsSavedOut = m_componentsSaved;
        return rc;
    }
    rc = SaveComponents(document);
    ModDokuPtr registered;
    // An explicitly set module takes precedence over the registered one. The result may be null,
    // so both uses below test it, and registered has to live as long as doku is used.
    IModDoku *doku = m_module ? m_module : registered.Get();
    if (rc == 0 && ownVariant && !m_app->GetAutomationMode()) {
        int32_t positions = 0;
        // Positions are not set in automation mode, while the page ranges below have no such
        // limit. An unreadable configuration section stops the preparation; an absent key just
        // leaves the step out.
        rc = ReadFlag(factory, "Elements", "SetPosFromComponents", 0, positions);
        if (rc == 0 && positions && doku)
            rc = doku->SetElementPositionsFromComponents(document, m_document);
    }
    if (rc == 0 && ownVariant) {
        int32_t ranges = 0, threshold = 25;
        rc = ReadFlag(factory, "Elements", "SetPageRangeFromComponents", 0, ranges);
        // Read whether or not ranges is on; a missing key leaves the threshold at 25.
        if (rc == 0)
            rc = ReadNumber(factory, "Elements", "PercentThresholdComponentWidth", 25, threshold);
        if (rc == 0 && ranges && doku)
            rc = doku->SetPageRangeFromComponents(document, m_document, static_cast<int16_t>(threshold));
    }
    if (rc == 0 && ownVariant)
        rc = DocPageRecords::SaveFromDocument(factory, *m_document, document);
    // The page grids are the raster module's guides, drawn again from the database at the next
    // open: none is stored with the file.
    if (rc == 0) {
        auto *grids = new (std::nothrow) CmdDeleteAllGridsFromDoc();
        // A failed allocation becomes an error code here, so the grid command is not handed over
        // as null.
        rc = grids ? IxCmdUtils::ProcessCommand(document, grids, 1) : ZTErr::ALLOCERR;
    }
    if (rc == 0) {
        int32_t planning = 0;
        rc = ReadFlag(factory, "PrintingPlantPlanning", "PrintingPlantPlanningEnabled", 0, planning);
        // Planning switched on without the fields module is no error: rc stays 0 and the
        // preparation goes on.
        if (ModFieldPtr fields; rc == 0 && planning && fields)
            rc = fields->RunSaveColorFields(document);
    }
    // Needs both the command's own switch and the configured one. Coming last, it makes the
    // preview from the document with its grids already removed.
    if (rc == 0 && m_createPreview) {
        int32_t preview = 0;
        rc = ReadFlag(factory, "Document", "CreatePreviewBySave", 0, preview);
        if (ModAutomatOldPtr automat; rc == 0 && preview && automat)
            rc = automat->CreateDocumentPreview(document);
    }
    // Reached after success and after any failure from SaveComponents onwards, so rc can be an
    // error while the reported flag is 1.
    if (m_componentsSavedOut)
        *m_componentsSavedOut = m_componentsSaved;
    return rc;
}
