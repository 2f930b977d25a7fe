// Archive assets put into documents: copied into an ordinary asset through the asset dialog
// first, or, in a template document and when the user says so, used as they are.
#include "modules/picturesui/ModPictUI.h"

#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DlgTwoRadioButtons.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/tsjData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientTsjMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/PictDialogHooks.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/VariantCounter.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "modules/picturesui/ImageCheckin.h"
#include "platform/sys/Clock.h"

#include <memory>

namespace mod_pict_ui_archive {

// Text ids of the question ResolveArchiveImage asks and of its two answers. The source number
// after them goes to GetAccessPath when CopyImage fetches the original of an EPS asset.
constexpr int32_t kQuestionTitle = 0x602CB;
constexpr int32_t kCopyChoice = 0x602CC;
constexpr int32_t kUseChoice = 0x602CD;
constexpr int32_t kArchiveCopySource = 2;

IModPict *PicturesModule() {
    ModPictPtr handle;
    return handle.Get();
}

// The first of name, name_1, name_2, ... (the extension kept) that no asset carries.
int32_t FreeFileName(DataModelFactory *factory, const ZTWString &name, ZTWString &free) {
    // The last dot splits the name, so "logo.eps" is tried as "logo.eps", "logo_1.eps",
    // "logo_2.eps", while "a.b.eps" becomes "a.b_1.eps". A name without a dot has an empty
    // extension and gets the number at its end.
    const int32_t dot = name.FindLastChar(u'.');
    const ZTWString base = dot >= 0 ? name.Mid(0, dot) : name;
    const ZTWString extension = dot >= 0 ? name.Mid(dot) : ZTWString();
    for (int32_t n = 0;; ++n) {
        ZTWString candidate = base;
        if (n > 0) {
            ZTWString number;
            number.Format(u"_%d", n);
            candidate.Append(number);
        }
        candidate.Append(extension);
        int32_t isFree = 0;
        // A failing lookup ends the search with its code. The result parameter is written only
        // when a free name has been found, so the caller's value survives an error.
        if (const int32_t rc = ClientBldMgr(factory).IsFileNameFree(candidate, isFree, 0))
            return rc;
        if (isFree) {
            free = candidate;
            return 0;
        }
    }
}

} // namespace mod_pict_ui_archive

using namespace mod_pict_ui_archive;

// Decides which key a document gets for an asset. The result starts as the given key, so an asset
// that CheckPictureType reports as 0, or a missing connector, passes through unchanged with code
// 0. Otherwise useKey changes only after a completed copy; on every error it still holds the
// original key, so callers must look at the return code first.
int32_t ModPictUI::ResolveArchiveImage(int32_t key, int32_t &useKey) {
    useKey = key;
    IModPict *pictures = PicturesModule();
    ZTPictCon2 *connector = pictures ? pictures->GetPictCon() : nullptr;
    if (!connector || connector->CheckPictureType(key) == 0)
        return 0;
    DataModelFactory *factory = GetApp() ? GetApp()->GetDataModelFactory() : nullptr;
    IxUIDRef front;
    // The question needs a factory, a front document and a successful LoadVgbOfObject for that
    // document, tested in this order because the later tests use what the earlier ones deliver. If
    // one is absent, no choice is offered and the copy is made directly.
    if (factory && IxDocUtils::GetFrontDocument(front) && !front.IsNull() && LoadVgbOfObject(factory, front)) {
        DlgTwoRadioButtons question(kQuestionTitle);
        question.firstTextId = kCopyChoice;
        question.secondTextId = kUseChoice;
        // Copying is preselected: confirming the dialog untouched leads to CopyImage, and only
        // selection 2 keeps the archive key.
        question.selection = 1;
        // A code from DoModal means the dialog itself failed. How the user closed it is asked
        // separately, and closing it with anything but OK counts as cancelling.
        if (const int32_t rc = question.DoModal())
            return rc;
        if (question.GetResult() != question.GetOkButtonId())
            return ZTErr::CMDCANC;
        if (question.selection == 2)
            return 0;
    }
    int32_t copied = 0;
    if (const int32_t rc = CopyImage(key, copied, 1))
        return rc;
    // A dialog closed without a copy leaves nothing to place: the archive asset is not put in
    // behind the user's back, and key 0 is no image.
    if (copied == 0)
        return ZTErr::CMDCANC;
    useKey = copied;
    return 0;
}

// Copies one asset through the image dialog and then carries out what was chosen there. Code 0
// does not prove that a copy exists: another kind of connector, a dialog ended with neither OK nor
// Cancel, or an import without a job all return 0 with newKey 0. ResolveArchiveImage turns exactly
// that case into CMDCANC. Once newKey is set, a later step can still fail, so an error code may
// arrive together with a valid new key.
int32_t ModPictUI::CopyImage(int32_t key, int32_t &newKey, int32_t archiveFlag) {
    newKey = 0;
    IModPict *pictures = PicturesModule();
    auto *standard = pictures ? dynamic_cast<ZentPictCon2 *>(pictures->GetPictCon()) : nullptr;
    if (!standard)
        return 0;
    int32_t reason = 0;
    // A refusal without a reason would otherwise come back as 0 and look like success, hence the
    // substitute FILE_PERM.
    if (!pictures->MayCopyImage(key, &reason))
        return reason != 0 ? reason : ZTErr::FILE_PERM;
    const DlgZentImageHook &dialog = DlgZentImageSlot.Get();
    if (!dialog.copy)
        return ZTErr::ALLOCERR;
    ImageCopyOptions options;
    options.mode = archiveFlag ? 3 : 2;
    options.key = key;
    // The row is read before the dialog opens, so a key without a record ends here. The same
    // options object is used after the dialog for the file name, the users, the checkout and the
    // frame replacement.
    if (!standard->GetRecordRow(key, options.row))
        return PictErr::ASSET_KEY_INVALID;
    int32_t ended = 0;
    if (const int32_t rc = dialog.copy(options, ended))
        return rc;
    if (ended == DlgZentImageHook::kCancel)
        return ZTErr::CMDCANC;
    if (ended != DlgZentImageHook::kOk)
        return 0;

    ZTPict2 *opened = nullptr;
    if (const int32_t rc = pictures->OpenImage(key, opened))
        return rc;
    // The opened image belongs to this function from here on, and each early return below frees
    // it.
    std::unique_ptr<ZTPict2> image(opened);
    if (!image)
        return ZTErr::ALLOCERR;
    DataModelFactory *factory = GetApp() ? GetApp()->GetDataModelFactory() : nullptr;
    int32_t copied = 0;
    // An EPS asset is not copied by the connector. Its original file is sent in again as a new
    // picture, and the key of the copy is known only when the server's job has ended.
    if (image->IsEps()) {
        if (!factory)
            return 0;
        ZTWString name = options.row.bldfnmc;
        // Only a connector that demands unique file names makes the search necessary; otherwise
        // the copy carries the name from the dialog's row unchanged.
        if (standard->UniqueFileNames())
            if (const int32_t rc = FreeFileName(factory, options.row.bldfnmc, name))
                return rc;
        if (!IsAssetServerRunning())
            return ImageCheckin::kAssetServerDown;
        ZTWPath original;
        if (const int32_t rc = image->GetAccessPath(kArchiveCopySource, original))
            return rc;
        int32_t job = 0;
        // A duplicate checksum is shown to the user here and still returned, so the caller also
        // sees the copy as failed.
        if (const int32_t rc = standard->InsertPicture(original, name, job, 1, 0)) {
            if (rc == PictErr::DOUBLE_CHECKSUM)
                IxErrorAlert(rc);
            return rc;
        }
        // With job 0 there is nothing to wait for; copied stays 0 and the function leaves below
        // without a new key.
        if (job != 0) {
            auto read = [factory](int32_t jobKey, tsjData &row) {
                return ClientTsjMgr(factory).LoadByKey(tsjKeyObj(jobKey), row);
            };
            auto sleep = [](uint32_t ms) { psys::SleepMilliseconds(ms); };
            IxNotify *progress = GetApp() ? GetApp()->GetProgressNotifier() : nullptr;
            // Waits for the job by reading its row repeatedly through the two callbacks; copied
            // receives the new asset's key. Only a failed job is translated into IMPORT_JOB_FAILED
            // with the file's path, other codes go up as they are.
            if (const int32_t rc = ZentPictCon2::WaitForAssetJob(job, false, read, sleep, progress, copied, nullptr)) {
                if (rc != PictErr::ASSET_JOB_FAILED)
                    return rc;
                // The job's end is told with the file that was handed to the server.
                if (SubErrHand *log = SubErrHand::GetInstance())
                    log->SetErrorText(ZTWideToString(original.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 0),
                                      PictLoadErr::IMPORT_JOB_FAILED);
                return PictLoadErr::IMPORT_JOB_FAILED;
            }
        }
    } else {
        // CopyPicture has no parameter for the row, so the connector must be given it beforehand.
        standard->SetCopyTemplate(options.row);
        if (const int32_t rc =
                standard->CopyPicture(key, archiveFlag, copied, m_assetCopyUsesKeyAsFileName, options.asVariant))
            return rc;
    }
    image.reset();
    if (copied == 0)
        return 0;
    newKey = copied;
    // The users chosen in the dialog belong to the copy, never to its source.
    if (options.usersChanged)
        if (const int32_t rc = standard->SetPictureUsers(bldKeyObj(copied), options.assignedUsers))
            return rc;
    // Needs the new key, and its outcome is dropped on purpose: a counter that fails must not stop
    // the checkout or the frame replacement that follow.
    ZTDiscard(VariantCounter(factory, standard).ApplyToKey(copied), "the counter shows its own errors");
    if (options.checkout) {
        ZTKeyArr one;
        if (const int32_t rc = one.Add(copied))
            return rc;
        if (const int32_t rc = CheckoutImages(one))
            return rc;
    }
    // The copy takes the original's place in the front document's frames.
    if (options.replaceInFrame) {
        IxUIDRef front;
        int32_t placed = 0;
        // Without a front document the wish to replace is passed over and the copy still counts as
        // successful.
        if (IxDocUtils::GetFrontDocument(front) && !front.IsNull())
            if (const int32_t rc = ReplaceImageInSelection(key, copied, placed, front))
                return rc;
    }
    return 0;
}
