/*
 * Turns application messages into redraws of correction marks, palette updates and a warning about
 * open corrections. OnMessage reads the payload where a case needs one and passes it to a handler;
 * the handlers reach marks and palette through the module, which may be null. Handler errors come
 * back to OnMessage, which shows them and still returns 0. The handlers that draw on a document
 * change or warn the user stay quiet while batch work runs.
 */
#include "modules/corrections/ModCorrMsgEventReceiver.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/SlugMarkInventory.h"
#include "app/core/UIDMessage.h"
#include "app/core/UnattendedWork.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "datamodel/korData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Correction.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CorrectionMgr.h"
#include "modules/corrections/ModCorr.h"
#include "modules/corrections/PalCorrect.h"

namespace {

// The correction state that WarnOfUnfinished passes over, so a deleted correction raises no
// warning even if it was never done.
constexpr int32_t kDeletedCorrection = 4;

bool IsListed(const IxUIDRefList &documents, const IxUIDRef &document) {
    for (int32_t i = 0; i < documents.GetCount(); ++i)
        if (*documents.GetAt(i) == document)
            return true;
    return false;
}

} // namespace

// Stops at the first id that fails and returns its code; ids subscribed before it stay subscribed.
int32_t ModCorrMsgEventReceiver::SubscribeAll() {
    for (const int32_t id : kIds)
        if (const int32_t rc = Subscribe(id))
            return rc;
    return 0;
}

int32_t ModCorrMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    int32_t rc = 0;
    switch (id) {
    case MessageIds::kCurrentDocumentFile: {
        KeyMessage message(id);
        if ((rc = reader.Read(message)) == 0)
            rc = OnDocumentChanged(dvfKeyObj(message.m_key));
        break;
    }
    case MessageIds::kDbDocumentOpened:
        rc = WarnOfUnfinished();
        break;
    // The argument 1 makes the check use the element key of the front temporary document instead
    // of a document file key.
    case MessageIds::kTempDocumentOpened:
        rc = WarnOfUnfinished(1);
        break;
    case MessageIds::kDbDocumentAfterSave: {
        UIDMessage message(id);
        if ((rc = reader.Read(message)) == 0)
            rc = OnDocumentSaved(message.m_handle);
        break;
    }
    case MessageIds::kCurrentElementOfSelection:
        if (PalCorrect *palette = Palette())
            palette->Refresh(0);
        break;
    case MessageIds::kCorrectionsChanged:
        if (PalCorrect *palette = Palette())
            palette->Refresh(1);
        break;
    case MessageIds::kTextSelectionChanged:
        if (PalCorrect *palette = Palette())
            palette->UpdateControlStates();
        break;
    case MessageIds::kCurrentCorrectionsFromSelection:
    case MessageIds::kCurrentCorrections: {
        DataSetArrMessage message(id);
        if ((rc = reader.Read(message)) == 0)
            SyncPalette(message.m_keys);
        break;
    }
    default:
        break;
    }
    // Errors from reading a message and from the handlers all end here; the return value does not
    // carry them.
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}

int32_t ModCorrMsgEventReceiver::OnDocumentChanged(const dvfKeyObj &file) {
    IxUIDRef document;
    // Any lookup result other than 1 ends the call before the palette is touched.
    if (!m_module || SlugMarkInventory::FindOpenDocumentByDvfKey(file, document) != 1 ||
        !NoBatchWorkRunning(0))
        return 0;
    ModDokuPtr documents;
    int32_t rc = 0;
    // An unlisted document keeps its marks as they are, but the palette is still refreshed below.
    // A drawing error is held in rc until that refresh is done.
    if (documents && IsListed(documents->GetOpenDocuments(), document))
        rc = m_module->AreCorrectionsShown() ? m_module->PutMarks(document, 0) : m_module->RemoveMarks(document);
    if (PalCorrect *palette = Palette())
        palette->Refresh(0);
    return rc;
}

PalCorrect *ModCorrMsgEventReceiver::Palette() const {
    return m_module ? m_module->GetPalette() : nullptr;
}

void ModCorrMsgEventReceiver::SyncPalette(const ZTObjArr &keys) {
    PalCorrect *palette = Palette();
    DataModelFactory *factory = m_module ? m_module->GetFactory() : nullptr;
    // An empty key list leaves the palette's present selection alone instead of clearing it.
    if (palette && factory && keys.GetCount() > 0 && GetFrontDocDbContext(factory))
        palette->SyncSelection(keys);
}

int32_t ModCorrMsgEventReceiver::OnDocumentSaved(const IxUIDRef &document) {
    if (!m_module || !m_module->AreCorrectionsShown())
        return 0;
    // Must be read before PutMarks, since drawing can itself mark the document as modified. The
    // state is put back even when PutMarks fails, because rc is returned only at the end.
    const int32_t modified = IxDocUtils::IsModified(document) ? 1 : 0;
    const int32_t rc = m_module->PutMarks(document, 1);
    if (PalCorrect *palette = Palette())
        palette->Refresh(1);
    // Marks drawn after the save are no change of the user's.
    IxDocUtils::SetModified(document, modified);
    return rc;
}

int32_t ModCorrMsgEventReceiver::WarnOfUnfinished(int32_t element) {
    DataModelFactory *factory = m_module ? m_module->GetFactory() : nullptr;
    // The same flag picks the front document here and the correction query below, so the two must
    // stay in step: an element key is only read from the context found by the temporary document
    // lookup.
    Document *front = !factory ? nullptr
                      : element ? GetFrontDocDbContextByTempDocSlug(factory)
                                : GetFrontDocDbContextByDokSlug(factory);
    if (!front || !NoBatchWorkRunning(0))
        return 0;
    CorrectionMgr corrections(factory);
    ZTObjArr keys;
    if (const int32_t rc = element ? corrections.GetElementCorrections(front->GetElementKey(), keys)
                                   : corrections.GetDocumentCorrections(front->GetDvfKey(), keys))
        return rc;
    // The first open correction ends the search, so the user sees one warning however many there
    // are. With a deleted, a done and two open corrections in that order, the third triggers it
    // and the fourth is never looked at.
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const korKeyObj *>(keys.GetAt(i));
        // A key of another type or a correction that cannot be loaded is skipped without an error.
        const Correction *correction = key ? corrections.GetCorrection(*key) : nullptr;
        if (correction && correction->GetState() != kDeletedCorrection && !correction->IsDone()) {
            ZTDiscard(IxModalAlert(ZTWString(kUnfinished), IxAlertOk, 1, IxAlertOk), "the one button only closes it");
            return 0;
        }
    }
    return 0;
}
