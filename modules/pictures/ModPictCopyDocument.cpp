// A document's images gathered into one folder for its export: the database images and the
// other linked files copied (or scaled) there, the boxes relinked to the copies, and the copy
// report written beside them.
#include "modules/pictures/ModPict.h"
#include "modules/pictures/ProgressNumbers.h"

#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ReadLong32.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/pictures/ImageCopyReport.h"
#include "modules/pictures/PictCopyParams.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"

#include <chrono>
#include <ctime>
#include <climits>
#include <memory>
#include <thread>

namespace mod_pict_copy_document {

// The option under which the copy is made, installed in the box and then removed again from the
// folder.
constexpr int32_t kCopyThenDelete = 1;
constexpr int32_t kExportAssetsText = 0x6016F;
constexpr int32_t kDocumentProgressText = 0x60284;
constexpr int32_t kMissingInVfsText = 0x607D1;
constexpr int32_t kAssignedTitleText = 0x60252;
// A file the servlet does not hold yet is asked for again a few times, a pause apart.
constexpr int32_t kMissingRetries = 5;
// With five retries the wait for one image lasts at most 25 seconds, plus the time of the attempts
// themselves.
constexpr int32_t kMissingPauseMs = 5000;

// Blocks the calling thread; used for the wait as long as SetPause has set nothing else.
void SleepOnThread(int32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

ZTWString TextOf(IModuleApp *app, int32_t id) {
    ZTWString text;
    AppTxtHand *texts = app ? app->GetTextHandler() : nullptr;
    if (!texts || texts->GetText(id, text) != 0)
        text.Empty();
    return text;
}

// The trace line that opens (=>) or closes (<=) the copy: the date and time of day first.
ZTWString TraceLine(IModuleApp *app, const char16_t *arrow) {
    // Starts empty, so a time that cannot be converted gives a line that begins with the arrow.
    char stamp[64] = "";
    const std::time_t now = std::time(nullptr);
    if (const std::tm *local = std::localtime(&now))
        std::strftime(stamp, sizeof stamp, "%x %X", local);
    ZTWString line = ZTStringToWide(ZTString(stamp), ZTCodePageWestern);
    line += arrow;
    ZTWString title = TextOf(app, kExportAssetsText);
    line += title.IsEmpty() ? ZTWString(u"Export assets") : title;
    return line;
}

ZTString PathUtf8(const ZTWPath &path) {
    return ZTWStringToUTF8(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
}

// The asset types are the values of the connector's first criterion, each "name,key"; false when
// it has no criterion.
bool ReadAssetTypeValues(ZTPictCon2 &connector, ZTWString &criterion, ZTWStrArr &values) {
    // Only the first criterion is read as the asset type, so the result depends on the order in
    // which the connector lists its criteria.
    ZTWStrArr criteria;
    connector.GetCriteria(criteria);
    if (criteria.GetCount() == 0)
        return false;
    criterion = criteria.GetAt(0);
    connector.GetCriterionValues(values, criterion);
    return true;
}

// The name of a "name,key" value; the whole value without a key.
ZTWString AssetTypeName(const ZTWString &value) {
    // "Photo,12" gives "Photo"; "Photo" stays as it is.
    const int32_t comma = value.FindChar(u',');
    return comma >= 0 ? value.Mid(0, comma) : value;
}

} // namespace mod_pict_copy_document

using namespace mod_pict_copy_document;

// The fallback stands in when the text handler is missing or has no text for the id, so the user
// still sees the numbers.
std::string ModPict::ProgressLine(int32_t textId, const char16_t *fallback, int32_t number, int32_t count) {
    ZTWString pattern = TextOf(GetApp(), textId);
    if (pattern.IsEmpty())
        pattern = ZTWString(fallback);
    return FillProgressNumbers(ZTWideToString(pattern, ZTCodePageWestern), number, count);
}

// Replaces the sleep between retries from the next wait on; a null pause brings the plain sleep
// back.
void ModPict::SetPause(Pause pause) {
    m_pause = pause;
}

// Adds the handler's message for the code, with the code as key. Without a handler, or when the
// message is empty or cannot be fetched, errors stays unchanged and the failure leaves no entry.
void ModPict::AddErrorWithDetail(LBArray2 &errors, int32_t code, const ZTString &detail) {
    IModuleApp *app = GetApp();
    AppErrHand *handler = app ? app->GetErrorHandler() : nullptr;
    if (!handler)
        return;
    handler->SetErrorText(detail, code);
    ZTString message;
    if (handler->GetMessage(code, message, nullptr) == 0 && message.GetLength() > 0)
        ZTDiscard(errors.Add(ZTStringToWide(message, ZTCodePageWestern), code), "the code is handled anyway");
}

// Finds the image's asset type by testing it against the connector's type values, then looks that
// name up in options, whose texts are type names and whose keys are the options. With options
// "Logo" = 1 and "Photo" = 2, an image matching "Photo,12" gets 2. Key 0 or a missing connector
// gives the first option; an image that cannot be opened or has no listed type gives 0.
int32_t ModPict::GetAssetTypeOption(int32_t key, const LBArray2 &options) {
    const int32_t first = options.GetCount() > 0 ? options.GetKeyAt(0) : 0;
    if (key == 0)
        return first;
    ZTPictCon2 *connector = GetPictCon();
    if (!connector)
        return first;
    ZTPict2 *opened = nullptr;
    const int32_t rc = OpenImage(key, opened);
    std::unique_ptr<ZTPict2> image(opened);
    if (rc != 0 || !image) {
        // Nobody answers an alert in unattended work: there the code goes to its log.
        if (rc != 0)
            ReportErrorOrLog(rc, 0);
        return 0;
    }
    ZTWString criterion;
    ZTWStrArr values;
    if (!ReadAssetTypeValues(*connector, criterion, values))
        return 0;
    for (int32_t i = 0; i < values.GetCount(); ++i) {
        const ZTWString name = AssetTypeName(values.GetAt(i));
        // The first matching value decides. If options does not list its name the answer is 0, and
        // later values are not tried.
        if (!image->MatchesCriterion(criterion, name))
            continue;
        for (int32_t o = 0; o < options.GetCount(); ++o)
            if (const ZTWString *text = options.GetTextAt(o); text && *text == name)
                return options.GetKeyAt(o);
        return 0;
    }
    return 0;
}

int32_t ModPict::GetSupportedFileTypes(LBArray2 &types, int32_t flag) {
    (void)flag;
    types.Clear();
    ZTPictCon2 *connector = GetPictCon();
    if (!connector)
        return 0;
    ZTWString criterion;
    ZTWStrArr values;
    if (!ReadAssetTypeValues(*connector, criterion, values))
        return 0;
    for (int32_t i = 0; i < values.GetCount(); ++i) {
        // A value without its key counts in order.
        const ZTWString value = values.GetAt(i);
        const int32_t comma = value.FindChar(u',');
        // "Photo,12" gets key 12, while "Logo" at index 2 gets key 3. A counted key can therefore
        // equal one that another value carries itself.
        const int32_t key = comma >= 0 ? ReadLong32(ZTWideToString(value.Mid(comma + 1), ZTCodePageWestern).GetText()) : i + 1;
        // A failed Add returns at once and leaves the types added so far in the list.
        if (const int32_t rc = types.Add(AssetTypeName(value), key))
            return rc;
    }
    return 0;
}

// Copies or scales the image of one box and relinks the box to the result. Returns 0 or the
// disk-full code; other failures are put into errors, so one bad image does not stop the document.
int32_t ModPict::CopyDatabaseImage(const PictCopyParams &params, const ZTWPath &folder, const IxUIDRef &box,
                                   LBArray2 &errors, LBArray2 *names) {
    IxBldSlug slug;
    // A box without graphic content, without a slug or with image key 0 has no database image to
    // copy and counts as done.
    if (!IxLayObjUtils::HasGraphicContent(box) || IxSlugUtils::GetSlug(box, slug) != 1 || slug.GetImageKey() == 0)
        return 0;
    const int32_t key = slug.GetImageKey();
    if (ZTPictCon2 *connector = GetPictCon(); connector && !connector->IsPictureInUserClusters(key))
        return 0;
    IModuleApp *app = GetApp();
    ZTPict2 *opened = nullptr;
    int32_t rc = OpenImage(key, opened);
    std::unique_ptr<ZTPict2> image(opened);
    ZTWPath target;
    int32_t decision = 0;
    double scaleX = 1, scaleY = 1;
    if (rc == 0 && image) {
        const int32_t option = GetAssetTypeOption(key, params.options);
        double offsetX = 0, offsetY = 0;
        // Scaling is considered only for option 0; the other options copy the file as it is. A
        // decision of 0 also means a plain copy, and the scale factors are then not used.
        if (params.scaleImages && option == 0)
            decision = DecideScaling(box, image.get(), offsetX, offsetY, scaleX, scaleY);
        // One attempt, repeated unchanged by the retries below. It captures by reference, so each
        // run works on the same target and errors; the name list is a parameter because the
        // retries pass null.
        const auto attempt = [&](LBArray2 *listed) {
            return decision != 0 ? ScaleImages(box, image.get(), folder, target, errors, scaleX, scaleY, listed)
                                 : CopyImageFile(image.get(), option, params.correctExtensions, folder, target, listed);
        };
        rc = attempt(names);
        if (rc == VESKNGERR_VFS_MISSING_ERR) {
            // The copy names no target when it failed: the one it was to make.
            if (target.GetPartCount() == 0) {
                ZTWString name;
                if (MakeImageFileName(image.get(), name) == 0) {
                    target = folder;
                    target.InsertPart(name, INT_MAX);
                }
            }
            // Entered before the wait starts, so errors keeps this entry even if a retry succeeds.
            // If the retries fail too, the common handling at the end adds another one.
            AddErrorWithDetail(errors, rc, PathUtf8(target));
            ZTWString text = TextOf(app, kMissingInVfsText);
            if (target.GetPartCount() > 0) {
                text += ZTWString(u": ");
                text += target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
            }
            ZTDiscard(errors.Add(text, rc), "the code is handled anyway");
            // One alert for the whole wait, and none when no one is there to see it.
            if (NoBatchWorkRunning(0))
                ZTDiscard(IxModalAlert(text, 1, 3, 1), "the wait goes on whatever is answered");
            IxNotify *notifier = app ? app->GetProgressNotifier() : nullptr;
            // Ends on success and also on any different error, which is then handled like a
            // failure of the first attempt.
            for (int32_t retry = 0; retry < kMissingRetries && rc == VESKNGERR_VFS_MISSING_ERR; ++retry) {
                if (notifier && notifier->WasCancelled())
                    break;
                (m_pause ? m_pause : SleepOnThread)(kMissingPauseMs);
                // Asked again after the pause, so that a stop during the wait does not start
                // another attempt. The missing-file code stays in rc and is reported below.
                if (notifier && notifier->WasCancelled())
                    break;
                rc = attempt(nullptr);
            }
        }
        // Success without a file at the target leaves the box linked as it was.
        if (rc == 0 && target.GetPartCount() > 0 && target.Exists()) {
            // The scale is read before the install, while the box still holds its old image. It
            // stays 1 by 1 if the box cannot be read, and no correction follows.
            double beforeX = 1, beforeY = 1;
            if (decision != 0) {
                if (IxBox current; IxLayObjUtils::GetBox(box, current, 1) == 0 && !current.IsEmpty())
                    current.GetImageScale(beforeX, beforeY);
            }
            rc = PictInstallImage(box, target, key, 1, m_clippingBehaviour);
            if (rc == 0 && decision != 0 && beforeX != 0) {
                // The file itself now carries the scaling, so the box goes to 1.0 across and keeps
                // only its distortion: 0.5 by 0.6 gives 1.0 by 1.2. An even 0.5 by 0.5 gives ratio
                // 1 and needs no change; the small tolerance absorbs rounding. The zero test above
                // protects the division.
                const double ratio = beforeY / beforeX;
                if (ratio < 0.999 || ratio > 1.001)
                    rc = IxLayObjUtils::SetImageScale(box, 1.0, ratio);
            }
            // Removed only after the install succeeded, since the install reads the target.
            if (rc == 0 && option == kCopyThenDelete)
                ZTDiscard(target.Remove(), "the box keeps its link to the copy's name");
        }
    }
    if (rc != 0 && rc != ZTErr::FILE_DISKFULL) {
        AddErrorWithDetail(errors, rc, PathUtf8(target));
        rc = 0;
    }
    return rc;
}

// Runs the boxes with a database image first, then the linked files, then the assigned images, and
// last the report. A nonzero code stops all later stages, but the collected errors are still
// reported.
int32_t ModPict::CopyDocumentImages(const IxUIDRef &document, const PictCopyParams &params, const ZTWPath &folder,
                                    int32_t notifierFlag) {
    m_copiedImages.Clear();
    IModuleApp *app = GetApp();
    if (m_trace)
        ReportExportError(TraceLine(app, u" => "), 0);
    LBArray2 errors, databaseNames, linkedNames, assignedNames;
    // Null tells the copy methods to collect no names, as only the report needs them.
    LBArray2 *databaseOut = params.writeReport ? &databaseNames : nullptr;
    LBArray2 *linkedOut = params.writeReport ? &linkedNames : nullptr;
    IxNotify *notifier = app ? app->GetProgressNotifier() : nullptr;
    if (notifier) {
        notifier->SetHostBarFlag(notifierFlag);
        notifier->Begin(0);
    }
    IxUIDRefList withSlug, withoutSlug;
    ZTDiscard(PictScanImageBoxes(document, withSlug, withoutSlug), "no boxes: nothing to copy");
    const int32_t total = withSlug.GetCount() + withoutSlug.GetCount();
    // A linked file has no image key from which to find an asset type, so the first option applies
    // to all of them.
    const int32_t linkedOption = params.options.GetCount() > 0 ? params.options.GetKeyAt(0) : 0;
    int32_t rc = 0;
    for (int32_t i = 0; i < total && rc == 0; ++i) {
        if (notifier) {
            const std::string shown =
                ProgressLine(kDocumentProgressText, u"Export document assets: (%d of %d)", i + 1, total);
            ZTDiscard(notifier->Update(shown.c_str(), static_cast<int16_t>(int64_t(i + 1) * 100 / total)),
                      "the notifier offers no cancel here");
        }
        // One index runs over both lists so that progress counts through: with 3 boxes in the
        // first list, i = 3 is entry 0 of the second.
        if (i < withSlug.GetCount())
            rc = CopyDatabaseImage(params, folder, *withSlug.GetAt(i), errors, databaseOut);
        else
            rc = CopyLinkedImage(linkedOption, params.correctExtensions, folder, *withoutSlug.GetAt(i - withSlug.GetCount()),
                                 errors, linkedOut);
    }
    if (notifier)
        notifier->End();
    if (rc == 0 && params.copyAssigned != 0)
        rc = CopyAssignedImages(document, params, folder, errors, params.writeReport ? &assignedNames : nullptr);
    // Written only when the earlier stages returned 0; after a full disk there is no report.
    if (rc == 0 && params.writeReport) {
        const std::vector<ZTWString> lines =
            ImageCopyReport::Lines(databaseNames, linkedNames, assignedNames, TextOf(app, kAssignedTitleText));
        // A report that cannot be written costs the export nothing else.
        ZTDiscard(ImageCopyReport::Write(folder, lines), "the copies are made");
    }
    // Code 0 is what the trace lines are reported with, so an error entry without a code is passed
    // as 1 to stay distinct from them.
    for (int32_t i = 0; i < errors.GetCount(); ++i)
        ReportExportError(*errors.GetTextAt(i), errors.GetKeyAt(i) != 0 ? errors.GetKeyAt(i) : 1);
    if (m_trace)
        ReportExportError(TraceLine(app, u" <= "), 0);
    return rc;
}
