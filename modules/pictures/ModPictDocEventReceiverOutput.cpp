// The images of a document loaded for print and export, and their scales put back afterwards.
#include "modules/pictures/ModPictDocEventReceiver.h"
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/core/AppErrHand.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTWFileCache.h"
#include "ix/core/IxCmdSeqUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "modules/pictures/ModPict.h"

namespace mod_pict_doc_output {

constexpr int32_t kTextLoadAssets = 0x6037C;
constexpr int32_t kHighResolution = 2;
constexpr int32_t kUpdateEach = -1;
constexpr int32_t kMaxExplanation = 1000;

// Gives null when there is no configuration module; both callers take that as nothing to load and
// let the output go ahead.
const ConfigData *Settings() {
    ModConfigPtr settings;
    return settings ? settings->GetConfigData() : nullptr;
}

// The load as one automatic undo sequence unless the caller has one open: an undo then takes a
// frame's file and its slug back together, never one without the other.
class AutoChanges {
public:
    // A sequence the caller has open is left alone. m_own becomes true only when BeginSequence
    // returned 0, so the destructor closes nothing this object did not open.
    AutoChanges() {
        if (!IxCmdSeqUtils::IsSequenceOpen())
            m_own = IxCmdSeqUtils::BeginSequence(ZTWString(u"Load assets")) == 0;
    }
    AutoChanges(const AutoChanges &) = delete;
    AutoChanges &operator=(const AutoChanges &) = delete;
    // What was loaded stays, also when the user stopped at a failure.
    ~AutoChanges() {
        if (m_own)
            ZTDiscard(IxCmdSeqUtils::FinishSequence(1), "finishing a sequence always gives 0");
    }

private:
    bool m_own = false;
};

} // namespace mod_pict_doc_output

using namespace mod_pict_doc_output;

int32_t ModPictDocEventReceiver::LoadOutputImages(const IxUIDRef &doc, int32_t loadType, int32_t scale) {
    ModPict *pictures = &m_module;
    if (!pictures)
        return 0;
    if (loadType == kHighResolution && scale)
        if (ZTWFileCache *cache = m_app ? m_app->GetFileCache() : nullptr)
            cache->Trim(0);
    // Declared before the load and alive until the function returns, so FinishAutoChanges further
    // down still runs inside the sequence.
    const AutoChanges sequence;
    LBArray2 failures;
    ZTDiscard(pictures->LoadImages(doc, failures, loadType, 0, 0, 0), "only the list counts: each failure is asked about");
    AppErrHand *errors = m_app ? m_app->GetErrorHandler() : nullptr;
    int32_t stopped = 0;
    // Failures are put to the user one at a time, and the first nonzero answer ends the questions.
    // With three failures and a nonzero answer to the second, the third is not shown and the
    // caller gets that answer.
    for (int32_t i = 0; i < failures.GetCount() && stopped == 0; ++i) {
        if (errors) {
            // The explanation is cut to 1000 characters and set under the failure's own key, the
            // same key AskWantContinue is given next.
            const ZTWString text = failures.GetTextAt(i)->Mid(0, kMaxExplanation);
            errors->SetErrorText(ZTWideToString(text, 0), failures.GetKeyAt(i));
        }
        stopped = AskWantContinue(failures.GetKeyAt(i), kTextLoadAssets, 0);
    }
    IxDocUtils::FinishAutoChanges(doc);
    return stopped;
}

// A result of 1 lets the output start and 0 refuses it. Automation and missing settings give 1
// without loading anything.
int32_t ModPictDocEventReceiver::MayOutputDoc(const IxUIDRef &doc) {
    const ConfigData *settings = Settings();
    if ((m_app && m_app->GetAutomationMode()) || !settings)
        return 1;
    // While NoBatchWorkRunning(0) is nonzero, UpdateImagesBeforeUI picks the moment of the load:
    // set, it happens here, where a stop can still refuse the output; clear, OnBeforeOutputDoc
    // does it. Without PrintOriginals the load type is -1, which makes LoadImages run UpdateImage
    // on each box with a slug.
    if (NoBatchWorkRunning(0) == 0 || settings->UpdateImagesBeforeUI)
        return LoadOutputImages(doc, settings->PrintOriginals ? kHighResolution : kUpdateEach, settings->ScaleImages) == 0
                   ? 1
                   : 0;
    return 1;
}

void ModPictDocEventReceiver::OnBeforeOutputDoc(const IxUIDRef &doc, ZTWString &) {
    const ConfigData *settings = Settings();
    if ((m_app && m_app->GetAutomationMode()) || !settings)
        return;
    if (NoBatchWorkRunning(0) == 0 || !settings->UpdateImagesBeforeUI)
        ZTDiscard(LoadOutputImages(doc, settings->PrintOriginals ? kHighResolution : kUpdateEach, settings->ScaleImages),
                  "the output goes on whatever the user answered");
}

// Counterpart of the scaled load: LoadImage keeps a box's former offset and scale before it places
// a scaled copy.
void ModPictDocEventReceiver::OnAfterOutputDoc(const IxUIDRef &doc) {
    ModPict *pictures = &m_module;
    if (!pictures || NoBatchWorkRunning(0) == 0)
        return;
    if (const int32_t rc = pictures->RestoreImageScales(doc))
        ReportErrorOrLog(rc, 0);
}
