// Scaled copies of placed images for output: the conversion of one image to the size its box
// shows it at, kept on the file server under its media job, and the pass over a document's
// boxes that the automation runs before output.
#include "modules/pictures/ModPict.h"
#include "modules/pictures/FetchedFile.h"

#include "app/contracts/IModAutomatOld.h"
#include "app/contracts/IModConfig.h"
#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/ModConfigPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ConversionRequest.h"
#include "base/io/file/ZTWFileCache.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/mjbData.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientMediaJobMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/RestoreScaleDataArr.h"
#include "modules/pictures/ZTPict2.h"
#include "services/vfs/FileManager.h"

#include <cmath>
#include <memory>

namespace mod_pict_scale_images {

constexpr int32_t kMediaJobFile = 9;
// These values are stored in mjbstas of the media job rows, so a changed number would no longer
// match rows already written.
constexpr int16_t kJobNew = 1;
constexpr int16_t kJobRunning = 2;
constexpr int16_t kJobDone = 3;
constexpr int16_t kJobFailed = 4;
constexpr int32_t kAskServerText = 0x60170;
constexpr int32_t kCreateJobsText = 0x60375;

// Rounds to a whole percent for the trace line, halves away from zero: 0.125 becomes 13.
long Percent(double factor) {
    return std::lround(factor * 100.0);
}

void Log(AppErrHand *handler, const char *lead, const ZTString &rest) {
    ZTString line(lead);
    line += rest;
    if (handler)
        ZTDiscard(handler->WriteLogA(line), "a log line that cannot be written changes nothing");
}

void Log(AppErrHand *handler, const ZTString &line) {
    if (handler)
        ZTDiscard(handler->WriteLogA(line), "a log line that cannot be written changes nothing");
}

ZTString Utf8Of(const ZTWString &text) {
    return ZTWStringToUTF8(text);
}

// The text of a code as the error handler gives it; empty without one.
ZTString MessageOf(AppErrHand *handler, int32_t code) {
    ZTString message;
    if (handler && handler->GetMessage(code, message, nullptr) != 0)
        message.Empty();
    return message;
}

ZTWString TextOf(IModuleApp *app, int32_t id) {
    ZTWString text;
    AppTxtHand *texts = app ? app->GetTextHandler() : nullptr;
    if (!texts || texts->GetText(id, text) != 0)
        text.Empty();
    return text;
}

int32_t DefaultConvert(const ConversionRequest &request, const ZTWPath &source, const ZTWPath &target,
                       ZTWPath &result) {
    return request.Process(source, target, result);
}

} // namespace mod_pict_scale_images

using namespace mod_pict_scale_images;

// A null converter brings DefaultConvert back into use. A converter has to set its result path,
// because the later steps upload, copy and return that path and not the one asked for.
void ModPict::SetImageConverter(ImageConverter converter) {
    m_converter = converter;
}

// Makes or finds the copy of one image at the given factors and puts its path in target. If jobs
// are in use, a media job is looked up first; then one of four branches runs: a finished server
// file is fetched, the job is left to the server, the image is converted here, or a file already
// in folder is used. target stays empty on failure, and errors gets an entry only for some
// failures, so the returned code is what counts.
int32_t ModPict::ScaleImages(const IxUIDRef &box, ZTPict2 *image, const ZTWPath &folder, ZTWPath &target,
                             LBArray2 &errors, double factorX, double factorY, LBArray2 *names) {
    (void)box;
    IModuleApp *app = GetApp();
    FileManager *files = app ? app->GetFileManager() : nullptr;
    target = ZTWPath();
    // Without an image or a file manager the call succeeds with an empty target, so 0 alone does
    // not prove that there is a file.
    if (!image || !files)
        return 0;
    AppErrHand *handler = app->GetErrorHandler();
    DataModelFactory *factory = app->GetDataModelFactory();
    const int32_t key = image->Hash();
    const int16_t version = image->GetVersion();
    const bool automation = AutomationRuns();
    if (m_trace) {
        ZTWString fileName;
        ZTDiscard(image->GetFileName(fileName), "the trace shows an empty name");
        ZTString line;
        line.Format("Scale image: '%s' to X=%ld%% Y=%ld%% ", Utf8Of(fileName).GetText(), Percent(factorX),
                    Percent(factorY));
        Log(handler, line);
    }

    ConversionRequest request;
    int32_t rc = BuildScaleInstructions(image, factorX, factorY, request, nullptr, nullptr);
    ZTString text;
    request.BuildText(text);
    const ZTWString instructions = ZTStringToWide(text, ZTCodePageWestern);
    // The timeout is set after the text was built, so instructions, by which media jobs are found
    // again, do not change with the configured timeout.
    if (factory)
        request.timeoutMinutes = CentralConfig(factory).GetPhotoshopTimeout();

    ClientMediaJobMgr jobs(factory);
    mjbData job;
    // haveJob: the job row is loaded; onServer: its file is stored; ready: that file can be used
    // as it is; redo: a conversion is due even if a local file exists. ready and redo are never
    // both true.
    bool haveJob = false, onServer = false, ready = false, redo = false, conversionError = false;
    if (rc == 0 && factory && (m_scaleUsingVfs || m_alwaysScaleWithMediaJobs)) {
        mjbKeyObj found;
        rc = jobs.FindMediaJob(key, instructions, found);
        if (rc == 0 && found.mjbkeyi != 0) {
            files->ProtectMediaJob(found.mjbkeyi, 1);
            rc = jobs.LoadMediaJob(found, job);
            haveJob = rc == 0;
        }
        if (haveJob) {
            onServer = files->Exist(job.mjbkeyi, kMediaJobFile, nullptr, 0) == 1;
            if (onServer) {
                if (job.mjbstas == mod_pict_scale_images::kJobDone) {
                    // A finished file counts only for the version it was made from: with mjbbvns 3
                    // and image version 4, ready stays false and redo is set.
                    ready = job.mjbbvns == version;
                    redo = !ready;
                }
            } else if (automation && job.mjbstas == kJobFailed) {
                // The automation does not try a failed job again; it stops with the text stored in
                // the row, the image name and both keys as detail. Outside the automation the same
                // job gets redo instead.
                rc = PictLoadErr::AUTO_MJB_FAILED;
                ZTWString detail = job.mjbetxc;
                if (!detail.IsEmpty())
                    detail += ZTWString(u", ");
                ZTWString name;
                image->GetName(name);
                ZTString numbers;
                numbers.Format("', asset key = %ld, media job key = %ld)", static_cast<long>(job.mjbbldkeyi),
                               static_cast<long>(job.mjbkeyi));
                detail += ZTWString(u"('") + name + ZTStringToWide(numbers, ZTCodePageWestern);
                if (handler)
                    handler->SetErrorText(ZTWideToString(detail, ZTCodePageWestern), rc);
            } else {
                redo = true;
            }
        }
    }

    ZTWString name;
    if (rc == 0)
        rc = MakeImageFileName(image, name);
    if (rc == 0 && names)
        rc = names->Add(name, key);
    ZTWPath path(folder);
    if (rc == 0) {
        // The name is built from factorX and the version; factorY is not part of it, and
        // CreateMediaJobs passes the same factor for both axes.
        path.InsertPart(MakeScaledFileName(name, factorX, version), INT_MAX);
        // This has to come before existed is read. With no job row, a local file left in place
        // would make existed true, the conversion would be skipped and nothing would be uploaded.
        if (m_scaleUsingVfs && path.Exists() && !(haveJob && onServer))
            ZTDiscard(path.Remove(), "a file that stays is converted over");
    }
    const bool existed = rc == 0 && path.Exists();
    ZTWPath result;
    if (rc == 0 && ready) {
        ZTWPath cached = files->GetCachePath(job.mjbkeyi, kMediaJobFile, 0);
        if (!cached.Exists())
            rc = files->Get(job.mjbkeyi, kMediaJobFile, cached, 0, 0, 0, nullptr);
        if (rc == 0 && !path.Exists())
            rc = fetched_file::CopyTo(cached, path);
        if (rc == 0)
            rc = CorrectFileExtension(path);
        result = path;
    } else if (rc == 0 && m_alwaysScaleWithMediaJobs) {
        // The server's media processor makes the file; only the job row is written here.
        if (!haveJob) {
            // Fetched as for a local conversion: a job is not made for a file that cannot be had.
            ZTWPath original;
            rc = image->GetAccessPath(ZTPict2::kKindHighRes, original);
            if (rc == 0 && !original.Exists())
                rc = image->Transfer(ZTPict2::kKindHighRes, original, 0);
        }
        if (rc == 0 && !haveJob) {
            mjbKeyObj made;
            rc = jobs.CreateMediaJob(key, instructions, made);
            if (rc == 0)
                rc = jobs.LoadMediaJob(made, job);
            haveJob = rc == 0;
        }
        // A job found earlier is used again with the current version, instead of a second row for
        // the same image and instructions.
        if (rc == 0) {
            job.mjbbvns = version;
            rc = jobs.UpdateMediaJob(job);
            if (rc == 0)
                ++m_mediaJobCount;
        }
        // target will name this path although this call wrote no file there.
        result = path;
    } else if (rc == 0 && (!existed || redo)) {
        bool created = false;
        // haveJob in this branch implies m_scaleUsingVfs: jobs are looked up under that setting or
        // m_alwaysScaleWithMediaJobs, and the latter has taken the branch above. A row set to
        // kJobRunning here therefore reaches the m_scaleUsingVfs block below.
        if (haveJob) {
            job.mjbstas = kJobRunning;
            rc = jobs.UpdateMediaJob(job);
            if (rc == 0)
                ++m_mediaJobCount;
        }
        if (rc == 0) {
            ZTWPath original;
            rc = image->GetAccessPath(ZTPict2::kKindHighRes, original);
            if (rc == 0 && !original.Exists())
                rc = image->Transfer(ZTPict2::kKindHighRes, original, 0);
            if (rc == 0)
                rc = (m_converter ? m_converter : DefaultConvert)(request, original, path, result);
        }
        if (rc != 0) {
            // Keeps the block near the end from changing this detail text. It is also set when the
            // job update or the fetch of the original failed.
            conversionError = true;
            ZTWString detail = path.GetName();
            detail += ZTWString(u" ");
            detail += TextOf(app, kAskServerText);
            if (handler)
                handler->SetErrorText(ZTWStringToUTF8(detail), rc);
        }
        if (m_scaleUsingVfs && factory) {
            // A new job row is made only after the conversion succeeded, so a failed first attempt
            // leaves no row, while a job that existed before is set to kJobFailed below. A job is
            // counted once per call, either here or before the conversion.
            if (rc == 0 && !haveJob) {
                mjbKeyObj made;
                rc = jobs.CreateMediaJob(key, instructions, made);
                if (rc == 0)
                    rc = jobs.LoadMediaJob(made, job);
                haveJob = created = rc == 0;
                if (rc == 0) {
                    job.mjbstas = kJobRunning;
                    rc = jobs.UpdateMediaJob(job);
                    if (rc == 0)
                        ++m_mediaJobCount;
                }
            }
            if (rc == 0)
                rc = files->Put(job.mjbkeyi, kMediaJobFile, result, 0, 0, !onServer || created ? 1 : 0, 0);
            if (rc == 0) {
                // A copy left in the cache by an earlier run is the outdated result of a redo.
                ZTWPath cached = files->GetCachePath(job.mjbkeyi, kMediaJobFile, 0);
                rc = result.CopyFile(cached, 1);
                if (rc == 0) {
                    // target then names the cached copy and not the file in folder.
                    result = cached;
                    files->ProtectMediaJob(job.mjbkeyi, 1);
                }
            }
            if (rc == 0) {
                // Written only after the upload and the cache copy succeeded, together with the
                // version that the ready test compares on a later call. The error text is emptied
                // so that a job that failed before does not keep it.
                job.mjbstas = mod_pict_scale_images::kJobDone;
                job.mjbbvns = version;
                job.mjbetxc.Empty();
                rc = DataBaseMgr(factory).GetServerDateTime(job.mjbexed);
                if (rc == 0)
                    rc = jobs.UpdateMediaJob(job);
            } else if (haveJob) {
                job.mjbstas = kJobFailed;
                job.mjbetxc = ZTStringToWide(MessageOf(handler, rc), ZTCodePageWestern);
                ZTDiscard(jobs.UpdateMediaJob(job), "the failure itself is returned");
            }
        }
        if (rc == 0)
            rc = CorrectFileExtension(result);
    } else if (rc == 0) {
        // The copy in folder exists and no redo is due, so it is used again without a conversion.
        result = path;
        rc = CorrectFileExtension(result);
    }
    if (rc == 0)
        target = result;

    if (m_trace) {
        Log(handler, "CTD: Scale image: ", Utf8Of(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));
        if (const ScalingData *entry = GetScalingForFactor(factorX, nullptr)) {
            ZTString line("CTD: Use scaling = Set: ");
            line += entry->Set;
            line += ", Action: ";
            line += entry->Action;
            ZTString values;
            values.Format(", MinScale=%ld, MaxScale=%ld, Res=%ld, Runs=%ld", static_cast<long>(entry->MinScale),
                          static_cast<long>(entry->MaxScale), static_cast<long>(entry->Res),
                          static_cast<long>(entry->Runs));
            line += values;
            Log(handler, line);
            Log(handler, "CTD: Scaling instructions = ", text);
        }
        if (rc != 0)
            Log(handler, "CTD: Error = ", MessageOf(handler, rc));
    }
    // A conversion error has its detail already and a full disk is left out; other failures get
    // the target path appended to whatever detail was set. Only these enter errors here, so for
    // the rest the caller has to record the returned code, as CreateMediaJobs does with AddError.
    if (rc != 0 && !conversionError && rc != ZTErr::FILE_DISKFULL && handler) {
        ZTString detail;
        ZTDiscard(handler->GetErrorText(rc, detail), "an empty detail takes the path alone");
        if (!detail.IsEmpty())
            detail += " ";
        detail += Utf8Of(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
        handler->SetErrorText(detail, rc);
        // The full message, its detail with the target path included.
        ZTString message;
        if (handler->GetMessage(rc, message, nullptr) == 0)
            ZTDiscard(errors.Add(ZTStringToWide(message, ZTCodePageWestern), rc), "the code is returned anyway");
    }
    return rc;
}

// Walks the document's image boxes that have a slug and makes a scaled copy where DecideScaling
// asks for one, keeping the old scale and offset for RestoreImageScales. In the automation a
// failure ends the pass; otherwise it is noted in errors and the next box follows, so the result
// there is 0 unless PreloadImages failed.
int32_t ModPict::CreateMediaJobs(const IxUIDRef &document, LBArray2 &errors, int32_t type, int32_t adjusted,
                                 int32_t assetFileNames) {
    (void)assetFileNames;
    IModuleApp *app = GetApp();
    if (!app || !app->IsLoggedIn())
        return 0;
    m_mediaJobCount = 0;
    // -1 counts as 2, and 2 is the only type that scales; with another the images are just
    // preloaded.
    if (type == -1)
        type = 2;
    // The list holds one pass only: RestoreImageScales has to run before the next call, or the
    // scales kept by the earlier pass are lost.
    m_boxesToRestore.DeleteAll(0);
    const bool automation = AutomationRuns();
    bool work = type == 2;
    if (work && automation) {
        // Under the automation the caller's adjusted decides alone; otherwise PrintOriginals and
        // ScaleImages both have to be set, and a missing configuration means no scaling.
        work = adjusted != 0;
    } else if (work) {
        ModConfigPtr config;
        const ConfigData *settings = config ? config->GetConfigData() : nullptr;
        work = settings && settings->PrintOriginals && settings->ScaleImages;
    }
    // Runs even when nothing is to be scaled. If it fails while there is work, the loop is not
    // entered, but the progress display is still opened and closed.
    int32_t rc = PreloadImages(document, 0);
    if (!work)
        return rc;
    IxUIDRefList withSlug, withoutSlug;
    ZTDiscard(PictScanImageBoxes(document, withSlug, withoutSlug), "no boxes: nothing to scale");
    AppErrHand *handler = app->GetErrorHandler();
    ZTString line;
    line.Format("CreateMediaJobs: type=%ld docref=%ld/%ld images=%ld", static_cast<long>(type),
                static_cast<long>(document.GetDatabase()), static_cast<long>(document.GetId()),
                static_cast<long>(withSlug.GetCount()));
    Log(handler, line);
    IxNotify *notifier = app->GetProgressNotifier();
    if (notifier)
        notifier->Begin(0);
    ZTWPath cacheRoot;
    if (ZTWFileCache *cache = app->GetFileCache())
        cacheRoot = cache->GetRootPath();
    const ZTString progress = ZTWideToString(TextOf(app, kCreateJobsText), ZTCodePageWestern);
    const int32_t count = withSlug.GetCount();
    for (int32_t i = 0; i < count && rc == 0; ++i) {
        const IxUIDRef &box = *withSlug.GetAt(i);
        IxBldSlug slug;
        if (IxSlugUtils::GetSlug(box, slug) == 1 && slug.GetImageKey() != 0) {
            if (notifier) {
                // The text is shown as it is, never used as a format.
                ZTString shown(progress);
                ZTString numbers;
                numbers.Format(" %ld/%ld", static_cast<long>(i + 1), static_cast<long>(count));
                shown += numbers;
                // Box 3 of 8 gives 300 / 8 = 37. The product is formed in 64 bits, so a long list
                // cannot overflow it before the division.
                ZTDiscard(notifier->Update(shown.GetText(), static_cast<int16_t>(int64_t(i + 1) * 100 / count)),
                          "the notifier offers no cancel here");
            }
            ZTPict2 *opened = nullptr;
            rc = OpenImage(slug.GetImageKey(), opened);
            std::unique_ptr<ZTPict2> image(opened);
            if (rc == 0 && image) {
                // These defaults are what is kept for restoring if the box cannot be read.
                double scaleX = 1.0, scaleY = 1.0, offsetX = 0.0, offsetY = 0.0;
                if (IxBox current; IxLayObjUtils::GetBox(box, current, 1) == 0 && !current.IsEmpty()) {
                    current.GetImageScale(scaleX, scaleY);
                    current.GetImageOffset(offsetX, offsetY);
                }
                double dX = 0, dY = 0, sX = 1, sY = 1;
                const int32_t axis = DecideScaling(box, image.get(), dX, dY, sX, sY);
                if (axis == 1 || axis == 2) {
                    // Kept before scaling, so the entry is there even if ScaleImages fails; if
                    // keeping fails, the box is not scaled.
                    rc = m_boxesToRestore.Keep(box, offsetX, offsetY, scaleX, scaleY);
                    // One factor serves both axes, which keeps the proportions: axis 2 with sX 0.5
                    // and sY 0.4 scales by 0.4 each way.
                    const double factor = axis == 1 ? sX : sY;
                    ZTWPath scaled;
                    LBArray2 found;
                    if (rc == 0)
                        rc = ScaleImages(box, image.get(), cacheRoot, scaled, found, factor, factor, nullptr);
                    for (int32_t e = 0; e < found.GetCount(); ++e)
                        ZTDiscard(errors.Add(*found.GetTextAt(e), found.GetKeyAt(e)), "the code is returned anyway");
                }
            }
            if (rc != 0 && automation) {
                if (ModAutomatOldPtr automat; automat && automat->AutomatIsActive())
                    ZTDiscard(automat->AutomatLogError(rc, 1, 1, 0), "the error is returned anyway");
            }
            // Outside the automation rc is cleared once noted, because the loop condition would
            // otherwise end the pass at the first bad image.
            if (rc != 0) {
                AddError(errors, rc);
                if (!automation)
                    rc = 0;
            }
        }
        if (rc == 0) {
            // Boxes without an image key get here too, since they skip the block above with rc
            // still 0. The code counts only in the automation.
            rc = CheckLinkedFile(box, errors);
            if (!automation)
                rc = 0;
        }
    }
    // No return stands between Begin and this End; a new one would leave the progress display
    // open.
    if (notifier)
        notifier->End();
    Log(handler, ZTString("CreateMediaJobs: ready"));
    return rc;
}
