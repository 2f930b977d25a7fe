/*
 * Runs a print batch as a chain of posted messages, one each for opening, printing and closing a
 * document. StartBatchPrint fills m_jobs and posts the first open; the report of the opened
 * document leads to the print, the print posts the close, and the close drops element 0 and posts
 * the next open. A step that finds no layout context posts itself again up to a limit, and a
 * step's error empties the list through CancelBatch. Naming print jobs is separate from this chain
 * and needs no running batch.
 */
#include "modules/batch/ModBatch.h"

#include "app/contracts/IModDoku.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/MessageIds.h"
#include "app/core/ModDokuPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTSafeFileName.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/batch/BatchDocChooser.h"
#include "modules/batch/ModBatchDocEventReceiver.h"
#include "modules/batch/ModBatchMsgEventReceiver.h"
#include "modules/fields/PlaceholderSubstitute.h"

#include <new>

namespace mod_batch {

// The display title's flags and length limit.
constexpr int16_t kTitleFlags = 1;
constexpr int16_t kTitleWidth = 255;
// The document kind of the batch's documents.
constexpr int32_t kAllFilesOfDocuments = 1;

// The message carries no data; each step finds its work in the module's own state when it is
// delivered.
int32_t Post(int32_t message) {
    return IxMsgUtils::PostMessage(message, 0, ZTWString());
}

} // namespace mod_batch

using namespace mod_batch;

ModBatch::ModBatch() : ModVeskLayoutBase(kModuleId) {}

ModBatch::~ModBatch() {
    DeleteJobs();
}

// Null while there is no app, so callers must check: ReadSettings and GetPrintJobName then quietly
// do nothing, while AddAllLayoutVariants fails.
DataModelFactory *ModBatch::Factory() const {
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

// Each record is freed first, then SetSize drops the stale pointers, so a second call finds an
// empty list and does nothing.
void ModBatch::DeleteJobs() {
    for (int32_t i = 0; i < m_jobs.GetCount(); ++i)
        delete m_jobs.At(i);
    m_jobs.SetSize(0);
}

int32_t ModBatch::Init() {
    // Outside automation mode only; each manager owns its receiver once made.
    return CreateListedReceivers();
}

int32_t ModBatch::ReadConfiguration() {
    ZTDiscard(ReadSettings(), "a failed read keeps the previous settings; the login goes on");
    return 0;
}

int32_t ModBatch::ReadSettings() {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
        return rc;
    if (!central)
        return 0;
    m_pattern = ZTWString();
    if (const int32_t rc = central->SetSectionA("BatchPrinting", 0); rc != 0)
        return rc;
    int32_t titleFlag = 0;
    ZTDiscard(central->GetLong("PrintJobName", titleFlag, 0), "a missing key reads as 0");
    m_titleAsJobName = titleFlag;
    ZTString pattern;
    ZTDiscard(central->GetStringA("PlaceholderString", pattern, 0, ""), "a missing key reads as empty");
    m_pattern = ZTStringToWide(pattern, 0);
    int32_t retries = kDefaultContextRetries;
    ZTDiscard(central->GetLong("ContextRetries", retries, kDefaultContextRetries), "a missing key keeps the default");
    // 0 is accepted and means that the first step without a layout context ends the batch; a
    // negative value falls back to 20.
    m_maxContextRetries = retries >= 0 ? retries : kDefaultContextRetries;
    return 0;
}

ZTWString ModBatch::GetPrintJobName(const IxUIDRef &document) {
    ZTWString name;
    DataModelFactory *factory = Factory();
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    // The document printed names the job, not whichever document is in front.
    Document *context =
        factory && routines.getDocDbContextByDokSlug ? routines.getDocDbContextByDokSlug(factory, document) : nullptr;
    if (!context)
        return name;
    // A pattern takes precedence over the title flag: once one is set, the title is not consulted,
    // even if the substitution yields nothing.
    if (m_pattern.GetLength() == 0) {
        ZTWString title, second;
        if (context->GetDisplayTexts(title, second, kTitleFlags, kTitleWidth) == 0 && title.GetLength() > 0 &&
            m_titleAsJobName != 0)
            name = title;
    } else {
        PlaceholderSubstitute substitute(factory);
        substitute.SetText(m_pattern);
        ZTDiscard(substitute.Substitute(document, name, nullptr, -1), "tokens without a value stay as typed");
    }
    // Only a real name is made fit for a file; an empty one must stay empty, as it tells the
    // caller that no name applies.
    if (name.GetLength() > 0)
        name = ZTSafeFileNameW(name);
    return name;
}

int32_t ModBatch::StartBatchPrint() {
    DeleteJobs();
    m_contextRetries = 0;
    const BatchDocChooser chooser = BatchDocChooserSlot.Get();
    if (!chooser)
        return 0;
    // The chooser edits a copy, so cancelling or failing leaves the module's options as they were.
    BatchProp options = m_options;
    int32_t cancelled = 0;
    if (const int32_t rc = chooser(GetApp(), options, m_jobs, cancelled); rc != 0 || cancelled != 0) {
        DeleteJobs();
        return rc;
    }
    m_options = options;
    // The first document prints with its own settings; PrintFrontDocument then replaces this flag
    // by the individual-settings option, so later documents follow the user's choice.
    m_nextUsesOwnSettings = 1;
    // Nothing chosen (or the copy of the chosen documents failed): there is no batch to run.
    if (m_jobs.GetCount() == 0) {
        CancelBatch();
        return 0;
    }
    int32_t rc = 0;
    // The list is completed before the first step is posted, because the steps consume it from the
    // front.
    if (m_options._nPrintAllLayoutVariants != 0)
        rc = AddAllLayoutVariants();
    if (rc == 0)
        rc = Post(MessageIds::kBatchOpenNext);
    if (rc != 0)
        CancelBatch();
    else
        IxDocUtils::SetBatchPrinting(1);
    return rc;
}

// The index steps over the inserted jobs, so they are not expanded themselves. With jobs A and B
// and two further variants of A, i goes from 0 to 1, the variants land at 1 and 2, and i ends at
// 3, where B now stands. A failure can leave the list partly extended; StartBatchPrint then
// cancels the batch.
int32_t ModBatch::AddAllLayoutVariants() {
    DataModelFactory *factory = Factory();
    if (!factory)
        return ZTErr::ALLOCERR;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_jobs.GetCount();) {
        const DocParam param(*m_jobs.At(i));
        ++i;
        dvfData file;
        rc = ClientDvfMgr(factory).LoadByKey(dvfKeyObj(param._nDvfKey), file, 0);
        dvaData layout;
        if (rc == 0)
            rc = ClientDvaMgr(factory).LoadByKey(dvaKeyObj(file.dvfdvakeyi), layout);
        ZTObjArr documents, files;
        if (rc == 0)
            rc = documents.Add(dokKeyObj(layout.dvadokkeyi, file.dvfkavkeyi));
        if (rc == 0)
            rc = ClientDvfMgr(factory).LoadByDocuments(documents, kAllFilesOfDocuments, files);
        for (int32_t f = 0; rc == 0 && f < files.GetCount(); ++f) {
            const auto *other = dynamic_cast<const dvfData *>(files.GetAt(f));
            // The other layout variants in the chosen document's own project variant.
            if (!other || other->dvfkeyi == param._nDvfKey || other->dvfkavkeyi != file.dvfkavkeyi)
                continue;
            // The new job starts as a copy of the chosen record, so everything but the two keys
            // set below carries over.
            auto *job = new (std::nothrow) DocParam(param);
            if (!job)
                return ZTErr::ALLOCERR;
            job->_nDvfKey = other->dvfkeyi;
            job->_nDvaKey = other->dvfdvakeyi;
            // The list owns the job only once InsertAt succeeds; until then it has to be deleted
            // here.
            if ((rc = m_jobs.InsertAt(i, job)) != 0) {
                delete job;
                break;
            }
            ++i;
        }
    }
    return rc;
}

// With the default of 20, misses 1 to 20 post the message again and miss 21 returns the error.
int32_t ModBatch::RetryLater(int32_t message) {
    if (++m_contextRetries > m_maxContextRetries)
        return IxErr::NO_LAYOUT_CONTEXT;
    return Post(message);
}

// On success nothing is posted here: the print step follows when the message receiver hears that
// the document is open. The job has to stay at element 0 until then, because the receiver starts
// the print only while the job count is above zero.
int32_t ModBatch::OpenNextDocument() {
    int32_t rc = 0;
    if (IxUtils::IsNonLayoutContext() == 1) {
        rc = RetryLater(MessageIds::kBatchOpenNext);
    } else if (m_jobs.GetCount() == 0) {
        // Nothing left to open: the batch is over.
        CancelBatch();
        return 0;
    } else {
        m_contextRetries = 0;
        ModDokuPtr documents;
        if (!documents) {
            rc = ZTErr::ALLOCERR;
        } else {
            DocParam &param = *m_jobs.At(0);
            param._nIgnoreMissingFonts = m_options._nIgnoreMissingFonts;
            param._nMissingFontsShown = 0;
            IxUIDRef opened;
            rc = documents->OpenDocument(param, opened, nullptr, 0);
        }
    }
    if (rc != 0)
        CancelBatch();
    return rc;
}

int32_t ModBatch::PrintFrontDocument() {
    int32_t rc = 0;
    int32_t cancelled = 0;
    if (IxUtils::IsNonLayoutContext() == 1) {
        rc = RetryLater(MessageIds::kBatchPrintFront);
    } else {
        m_contextRetries = 0;
        IxUIDRef front;
        if (IxDocUtils::GetFrontDocument(front) == 1) {
            if (m_nextUsesOwnSettings != 0) {
                int16_t printed = 0;
                rc = IxDocUtils::PrintWithDocumentSettings(front, &printed);
                // A print the user called off is no error: the batch ends after the close.
                cancelled = rc == 0 && printed == 0 ? 1 : 0;
            } else {
                rc = IxDocUtils::PrintWithServiceSettings(front);
            }
            m_nextUsesOwnSettings = m_options._nIndividualPrintSettings;
        }
        // Posted even after a failed or called-off print, so that the document still gets closed.
        // CancelBatch below may empty the list before the message arrives; the close step copes
        // with that and finds no job to remove.
        const int32_t posted = Post(MessageIds::kBatchCloseFront);
        if (rc == 0)
            rc = posted;
    }
    if (rc != 0 || cancelled != 0)
        CancelBatch();
    return rc;
}

int32_t ModBatch::CloseFrontDocument() {
    int32_t rc = 0;
    if (IxUtils::IsNonLayoutContext() == 1) {
        rc = RetryLater(MessageIds::kBatchCloseFront);
    } else {
        m_contextRetries = 0;
        IxUIDRef front;
        if (IxDocUtils::GetFrontDocument(front) == 1)
            rc = IxDocUtils::CloseDocument(front);
        // The job is dropped only after the close succeeded. The count is checked because a
        // called-off or failed print has emptied the list already.
        if (rc == 0 && m_jobs.GetCount() > 0) {
            delete static_cast<DocParam *>(m_jobs.RemoveAt(0));
        }
        if (rc == 0) {
            // With no job left the chain stops here: nothing more is posted, and the flag set by
            // StartBatchPrint is cleared.
            if (m_jobs.GetCount() > 0)
                rc = Post(MessageIds::kBatchOpenNext);
            else
                IxDocUtils::SetBatchPrinting(0);
        }
    }
    if (rc != 0)
        CancelBatch();
    return rc;
}

// The chosen options and the configured settings survive. Calling it with an empty list is
// allowed; OpenNextDocument does so when it finds no job.
void ModBatch::CancelBatch() {
    DeleteJobs();
    m_contextRetries = 0;
    IxDocUtils::SetBatchPrinting(0);
}

ModVeskLayoutBase *MakeModBatch() {
    return new (std::nothrow) ModBatch;
}
