/*
 * Connects the export run to the running application: documents, file names, image transfer,
 * progress, messages and the automation. Services are looked up on each call through the module's
 * app or a registered module pointer, so none is held between calls. Where the service for opening
 * a document or sending an image is absent, the call returns ALLOCERR; the yes-or-no questions
 * answer false, and the progress is null.
 */
#include "modules/fields/export/ModExportAppHost.h"

#include "app/contracts/IModAutomatOld.h"
#include "app/contracts/IModDoku.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/SlugMarkInventory.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aquData.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxNotify.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/fields/PlaceholderSubstitute.h"
#include "modules/fields/export/ExportNameRows.h"
#include "modules/fields/export/ModExport.h"
#include "services/vfs/FileManager.h"

namespace {
// The automation's job that collects documents for output.
constexpr int16_t kCollectForOutputJob = 36;
constexpr int32_t kRunEndMessage = 1098;
} // namespace

int32_t ModExportAppHost::OpenDocument(DocParam &param, IxUIDRef &document) {
    ModDokuPtr documents;
    if (!documents)
        return ZTErr::ALLOCERR;
    return documents->OpenDocument(param, document, nullptr, 0);
}

// Only a result of exactly 1 counts as found; any other code, errors included, reads as not open.
bool ModExportAppHost::FindOpenDocument(int32_t dvfKey, IxUIDRef &document) {
    return SlugMarkInventory::FindOpenDocumentByDvfKey(dvfKeyObj(dvfKey), document) == 1;
}

int32_t ModExportAppHost::ApplyBoxClasses(const IxUIDRef &, int32_t, bool, bool, std::vector<ZTWString> &) {
    return ZTErr::ALLOCERR;
}

int32_t ModExportAppHost::PrepareDocument(const IxUIDRef &) {
    return ZTErr::ALLOCERR;
}

// Two steps with different error paths: a failing row read ends the call with its code, while a
// failing pattern substitution is only noted in data.patternError and the call still returns 0.
// Callers therefore have to check both before they use patternName.
int32_t ModExportAppHost::ReadNameData(const DocParam &param, const IxUIDRef &document, const ZTWString &pattern,
                                       ExportNameData &data) {
    VeskLayoutAppImpl *app = m_module.GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (const int32_t rc = ExportReadNameRows(factory, param, data); rc != 0)
        return rc;
    // Without a pattern or a valid document the substitution is skipped, and patternName and
    // patternError keep what data held after the row read.
    if (!pattern.IsEmpty() && document.IsValid()) {
        PlaceholderSubstitute substitute(factory);
        substitute.SetText(pattern);
        data.patternError = substitute.Substitute(document, data.patternName, nullptr, 0);
    }
    return 0;
}

int32_t ModExportAppHost::CopyDocumentImages(const IxUIDRef &, const ExportSettings &, const ZTWPath &,
                                             std::vector<ExportImageTransfer> &) {
    return ZTErr::ALLOCERR;
}

int32_t ModExportAppHost::SaveDocument(const IxUIDRef &, const DocParam &, const ZTWPath &, const ZTWString &,
                                       const ZTWString &, int32_t) {
    return ZTErr::ALLOCERR;
}

int32_t ModExportAppHost::CloseDocument(const IxUIDRef &, const DocParam &) {
    return ZTErr::ALLOCERR;
}

// The file manager's own result is passed on unchanged, so a nonzero code may come from the
// transfer as well as from the missing manager.
int32_t ModExportAppHost::SendImage(int32_t imageKey, int32_t kind, const ZTWString &serverPath) {
    VeskLayoutAppImpl *app = m_module.GetApp();
    FileManager *files = app ? app->GetFileManager() : nullptr;
    if (!files)
        return ZTErr::ALLOCERR;
    return files->Export(imageKey, kind, serverPath);
}

// Null when the module has no app, so callers must test it before reporting progress.
ZTNotify *ModExportAppHost::GetProgress() {
    VeskLayoutAppImpl *app = m_module.GetApp();
    return app ? app->GetProgressNotifier() : nullptr;
}

bool ModExportAppHost::IsAutomationMode() {
    VeskLayoutAppImpl *app = m_module.GetApp();
    return app && app->GetAutomationMode() != 0;
}

// False without the automation module or without a current job, as in a run started by hand. The
// job row is read while the local module pointer is still in scope.
bool ModExportAppHost::IsCollectJobRunning() {
    ModAutomatOldPtr automat;
    const aquData *job = automat ? automat->GetCurrentJobRow() : nullptr;
    return job && job->aqujobs == kCollectForOutputJob;
}

// The run's result code travels inside the key message, and the text part stays empty. A failed
// post is dropped on purpose, since the waiting job has its own time-out.
void ModExportAppHost::PostRunEnd(int32_t code) {
    KeyMessage message(kRunEndMessage, code);
    ZTDiscard(IxMsgUtils::PostDataMessage(kRunEndMessage, message, ZTWString()),
              "the automation's job ends on its own time-out without it");
}

// Pictures are logged only in automation mode.
bool ModExportAppHost::PictureLogging() {
    return IsAutomationMode();
}

void ModExportAppHost::Alert(const ZTWString &text) {
    ZTDiscard(IxModalAlert(text, IxAlertOk, 0, IxAlertOk), "the message has only OK");
}

void ModExportAppHost::ErrorAlert(int32_t code) {
    IxErrorAlert(code);
}
