// The pictures module's pass over every image box of a document: each box updated or loaded
// anew, the progress shown, and the assets missing from the database reported together.
#include "modules/pictures/ModPict.h"

#include "app/contracts/IModAutomatOld.h"
#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "base/io/file/ZTWPathArr.h"
#include "services/vfs/FileManager.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPict2.h"

#include <cstdio>
#include <string>

namespace mod_pict_update_all {

constexpr int32_t kProgress = 0x60283;      // "Update assets: (%d of %d)"
constexpr int32_t kLoadAssets = 0x6037C;    // "Load assets"
constexpr int32_t kSomeDeleted = 0x100055;  // "Some assets have been deleted from the database."
// Limits the text of one asset, not the whole list of missing assets joined at the end.
constexpr int32_t kDetailLimit = 1000;
// The file manager's folders of FPO and high-resolution files.
constexpr int32_t kFpoFolder = 11;
constexpr int32_t kHiresFolder = 4;

// The fallback serves for a missing handler, a failed lookup and an empty text alike, so callers
// get an empty text only if their fallback is empty.
ZTWString Text(AppTxtHand *texts, int32_t id, const char16_t *fallback) {
    ZTWString text;
    if (!texts || texts->GetText(id, text) != 0 || text.IsEmpty())
        text = ZTWString(fallback);
    return text;
}

// The text is used as a printf format, so each translation must keep exactly two integer
// placeholders, the box number first and the total second. Output beyond 255 characters is cut
// off.
std::string Progress(const ZTString &format, int32_t number, int32_t count) {
    char line[256];
    std::snprintf(line, sizeof(line), format.GetText() ? format.GetText() : "", static_cast<int>(number),
                  static_cast<int>(count));
    return line;
}

// Compares the references by value, not by address, and passes over null entries. The search is
// linear and runs once for each box of the pass.
bool InList(const IxUIDRefList &list, const IxUIDRef &item) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (const IxUIDRef *entry = list.GetAt(i); entry && *entry == item)
            return true;
    return false;
}

// "ID = <key>: <name> (<file name>)" of the box's asset, by the names its slug keeps: an asset
// gone from the database has no others. Empty without a key.
ZTWString Detail(const IxUIDRef &box) {
    IxBldSlug slug;
    // Key 0 counts as no asset, the same as a box without a slug.
    if (!IxSlugUtils::GetSlug(box, slug) || slug.GetImageKey() == 0)
        return ZTWString();
    ZTWString detail;
    detail.Format(u"ID = %d: ", static_cast<int>(slug.GetImageKey()));
    detail += slug.GetImageName();
    detail += u" (";
    detail += slug.GetFileName();
    detail += u")";
    return detail.Mid(0, kDetailLimit);
}

} // namespace mod_pict_update_all

// Preloads unless told not to, then visits the boxes one by one until an error is left standing.
// Depending on reload and the job check, a box goes through LoadImage or UpdateImage. The result
// is 0 after a full pass or without a login, otherwise the code that ended the pass.
int32_t ModPict::UpdateAllImages(const IxUIDRef &document, const int32_t *variantKey, int32_t reload,
                                 int32_t skipPreload, int32_t keepUnchanged) {
    using namespace mod_pict_update_all;
    IModuleApp *app = GetApp();
    if (!app || !app->IsLoggedIn())
        return 0;
    // A key of 0 means no variant, so the code below only has to test the pointer.
    if (variantKey && *variantKey == 0)
        variantKey = nullptr;
    IxNotify *notifier = app->GetProgressNotifier();
    AppErrHand *handler = app->GetErrorHandler();
    // The caller's own wish decides the relink of the local image folders.
    bool relinkPending = keepUnchanged == 0;
    m_mediaJobCount = 0;
    m_proofMode = 0;
    // This must stay after relinkPending is set. The other way round, clearing keepUnchanged here
    // would switch the relink on for callers who asked to keep unchanged boxes.
    if (!NoBatchWorkRunning(0))
        keepUnchanged = 0;
    bool jobCheck = false;
    if (AutomationRuns()) {
        keepUnchanged = 0;
        // The job's settings may ask to load its boxes instead of updating them.
        jobCheck = !LoadsBoxesInJob();
    }
    const int16_t resolution = m_proofMode ? m_proofResolution : m_layoutResolution;
    // Only a plain update with the FPO layout setting defaults to the FPO file; any reload asks
    // for high resolution. Boxes outside the nested scan take FPO in both cases.
    const int32_t defaultKind = reload == 0 && resolution == kPlaceFpo ? ZTPict2::kKindFpo : ZTPict2::kKindHighRes;

    int32_t rc = 0;
    // A failed preload skips the whole pass, but still reaches the clearing of the selection at
    // the end.
    if (!skipPreload)
        rc = PreloadImages(document, 0);
    IxUIDRefList boxes, nested;
    if (rc == 0 && PictGetImageBoxes(document, boxes, nullptr)) {
        ZTDiscard(PictGetNestedImageBoxes(document, nested), "boxes outside the nested scan take the FPO file");
        const int32_t count = boxes.GetCount();
        if (variantKey && handler) {
            ZTString line;
            line.Format("UpdateAllImages: dvfkeyi=%ld docref=%ld/%ld images=%ld", static_cast<long>(*variantKey),
                        static_cast<long>(document.GetDatabase()), static_cast<long>(document.GetId()),
                        static_cast<long>(count));
            ZTDiscard(handler->WriteLogA(line), "a log line that cannot be written changes nothing");
        }
        ZTString progress;
        if (notifier) {
            progress = ZTWideToString(Text(app->GetTextHandler(), kProgress, u"Update assets: (%d of %d)"),
                                      ZTCodePageWestern);
            // Needs the matching End after the loop. Errors inside the loop therefore go through
            // rc and the loop condition, not through a return.
            notifier->Begin(0);
            const std::string text = Progress(progress, 0, count);
            ZTDiscard(notifier->Update(text.c_str(), 0), "the notifier offers no cancel here");
        }
        LBArray2 missing;
        for (int32_t i = 0; i < count && rc == 0; ++i) {
            const IxUIDRef &box = *boxes.GetAt(i);
            if (notifier) {
                const std::string text = Progress(progress, i + 1, count);
                // The product is widened to 64 bits so that the multiplication by 100 cannot
                // overflow. Box 3 of 8 shows 37 percent, the last box 100.
                ZTDiscard(notifier->Update(text.c_str(), static_cast<int16_t>(int64_t(i + 1) * 100 / count)),
                          "the notifier offers no cancel here");
            }
            const bool outsideNested = !InList(nested, box);
            const int32_t kind = outsideNested ? ZTPict2::kKindFpo : defaultKind;
            if (reload || jobCheck) {
                rc = LoadImage(box, kind, !jobCheck && m_proofMode ? 0 : 1, reload);
            } else {
                int32_t pathChanged = 0;
                rc = UpdateImage(box, 1, 1, variantKey, keepUnchanged, outsideNested ? 1 : 0, &pathChanged);
                // The first changed path says the local folders moved: the other links follow
                // once. A failed relink leaves the pass going.
                if (relinkPending && pathChanged) {
                    // Cleared before the attempt, so there is one try in a pass, even if the file
                    // manager is absent or the relink fails.
                    relinkPending = false;
                    if (FileManager *files = app->GetFileManager()) {
                        if (handler)
                            ZTDiscard(handler->WriteLogA(ZTString("Path change: UpdateImageLinks()")),
                                      "a log line changes nothing");
                        ZTWPathArr folders;
                        // The links are changed only when both folders could be added; the second
                        // is not even asked for if the first fails.
                        if (folders.Add(files->GetCacheFolder(kFpoFolder)) == 0 &&
                            folders.Add(files->GetCacheFolder(kHiresFolder)) == 0)
                            ZTDiscard(IxDocUtils::UpdateImageLinks(document, folders),
                                      "the boxes keep their own links");
                    }
                }
            }
            if (rc != 0) {
                const ZTWString detail = Detail(box);
                IxBldSlug slug;
                const int32_t key = IxSlugUtils::GetSlug(box, slug) ? slug.GetImageKey() : 0;
                // Collected by asset key, so ten boxes with the same missing asset give one line
                // in the alert. Boxes without a key share the key 0 and thus one entry.
                if (rc == VESKNGERR_BLD_NOT_IN_DB) {
                    if (missing.FindKey(key) < 0)
                        ZTDiscard(missing.Add(detail, key), "the alert lists what the list holds");
                } else if (handler && !detail.IsEmpty()) {
                    // The box's own failure (a file the host refused) keeps its words after the asset.
                    ZTString text = ZTWideToString(detail, ZTCodePageWestern), cause;
                    if (handler->GetErrorText(rc, cause)) {
                        text += ": ";
                        text += cause;
                        // The asset text was already limited, but the added cause can take it over
                        // the limit again.
                        if (text.GetLength() > kDetailLimit)
                            text = text.Mid(0, kDetailLimit);
                    }
                    // Stored under the same code, so that the message for rc names the asset
                    // concerned.
                    handler->SetErrorText(text, rc);
                }
            }
            // In batch work an active automat logs the error and rc stays set. Without one, a
            // deleted or missing asset is reported and rc cleared, so the pass goes on with the
            // next box; other errors remain.
            if (rc != 0 && !NoBatchWorkRunning(0)) {
                if (ModAutomatOldPtr automat; automat && automat->AutomatIsActive()) {
                    ZTDiscard(automat->AutomatLogError(rc, 2, 1, 0), "the error stays set and ends the pass");
                } else if (rc == PictErr::ASSET_DELETED || rc == VESKNGERR_BLD_NOT_IN_DB) {
                    ZTString message;
                    if (handler && handler->GetMessage(rc, message, nullptr) == 0)
                        ReportExportError(ZTStringToWide(message, ZTCodePageWestern), rc);
                    rc = 0;
                }
            }
            // The answer replaces the error: 0 lets the loop continue, anything else ends it
            // through the loop condition.
            if (rc != 0)
                rc = AskWantContinue(rc, kLoadAssets, 1);
        }
        // Also runs when the pass stopped early, listing the assets found missing up to then.
        if (missing.GetCount() > 0 && handler) {
            ZTWString joined;
            for (int32_t i = 0; i < missing.GetCount(); ++i) {
                joined += missing.GetTextAt(i)->Mid(0, kDetailLimit);
                joined += u"\n";
            }
            // The list has to be set before the alert, which is given nothing but the code.
            handler->SetErrorText(ZTWideToString(joined, ZTCodePageWestern), kSomeDeleted);
            IxErrorAlert(kSomeDeleted);
        }
        if (notifier)
            notifier->End();
    }
    ZTDiscard(IxLayoutUtils::SetSelection(IxUIDRefList()), "nothing selected is the aim, also on failure");
    return rc;
}
