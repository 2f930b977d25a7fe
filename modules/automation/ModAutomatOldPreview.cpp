// The previews of a database document: a thumbnail of its first spread and one JPEG per spread in
// the file server, each spread's row raised to its next version.
#include "modules/automation/ModAutomatOld.h"

#include "app/core/AppErrHand.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dvsData.h"
#include "datamodel/jseData.h"
#include "datamodel/thnData.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxSwfExportParams.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/window/IxSnapShotUtils.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/Document.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientDvsMgr.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/search/LThumbnail.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/vfs/FileManager.h"

#include <algorithm>
#include <cmath>

namespace automat_preview {

// Points of a millimetre, as the job settings give sizes in millimetres.
constexpr double kPointsPerMillimetre = 2.8346;
constexpr int16_t kDocumentThumbnail = 8;
constexpr int32_t kSpreadPreviewFile = 10;
constexpr int32_t kJpegFormat = 3;

// Rounds to the nearest whole point: 210 mm are 595.27 and give 595, 3 mm are 8.50 and give 9.
int32_t PointsOfMillimetres(int32_t millimetres) {
    return static_cast<int32_t>(std::floor(millimetres * kPointsPerMillimetre + 0.5));
}

// The thumbnail manager only records a new picture for the data model's next save, which a preview
// run never makes: the row is written here, and the kept picture counts as stored from then on.
int32_t StoreThumbnailRow(DataModelFactory *factory, const thnKeyObj &key) {
    constexpr int32_t kStored = 1;
    LThumbnail *kept = nullptr;
    // Reads the picture back from the manager, so SetThumbnail has to have run for this key
    // before.
    int32_t rc = ThumbnailMgr(factory).LoadThumbnail(key, 1, &kept);
    if (rc != 0)
        return rc;
    if (!kept || kept->GetRow().thnthnb.IsEmpty())
        return VESKNGERR_THN_NOTFOUND; // the picture could not be encoded
    rc = ClientThnMgr(factory).InsertOrUpdate(kept->GetRow());
    // The state changes only after the row is written; if the write fails, the kept picture is not
    // marked as stored.
    if (rc == 0)
        kept->GetState().SetState(kStored);
    return rc;
}

} // namespace automat_preview

// Fills all five values in three steps: the module's own settings, then the job setting if one
// applies, then fixed defaults for whatever is not usable. The job setting never changes the two
// thumbnail values.
void ModAutomatOld::PreviewSizes(int32_t &thumbSize, int32_t &thumbDpi, int32_t &previewSize, int32_t &previewDpi,
                                 int32_t &bleed) {
    using namespace automat_preview;
    thumbSize = ThumbnailSize;
    thumbDpi = ThumbnailDPI;
    previewSize = DocPreviewSize;
    previewDpi = DocPreviewDPI;
    bleed = 0;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    // The job setting counts only while an automation run is in progress; otherwise the module's
    // settings stand.
    if (factory && app->GetAutomationMode() && _bRunning) {
        AutomatMgr jobs(factory);
        ZTObjArr keys;
        // Only the first setting of this type is used. Its free numbers are the preview size in
        // millimetres, the resolution, taken as it is, and the bleed in millimetres.
        if (jobs.SelectJobSettingsOfType(12, keys) == 0 && keys.GetCount() > 0)
            if (const AutomatJobSetting *setting = jobs.GetJobSetting(*static_cast<const jseKeyObj *>(keys.GetAt(0)))) {
                previewSize = PointsOfMillimetres(setting->GetFreeNumber(0));
                previewDpi = setting->GetFreeNumber(1);
                bleed = PointsOfMillimetres(setting->GetFreeNumber(2));
            }
    }
    if (thumbSize <= 0)
        thumbSize = 100;
    if (thumbDpi <= 0)
        thumbDpi = 72;
    // The defaults come after the job setting, so a 0 there does not bring back the module's
    // value: with DocPreviewSize 800 and a job size of 0 the result is 1024.
    if (previewSize <= 0)
        previewSize = 1024;
    if (previewDpi <= 0)
        previewDpi = 200;
    if (bleed < 0)
        bleed = 0;
}

int32_t ModAutomatOld::WriteDocumentPreviews(const IxUIDRef &document) {
    using namespace automat_preview;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    FileManager *files = app ? app->GetFileManager() : nullptr;
    Document *dbDocument = factory ? GetDocDbContextByDokSlug(factory, document) : nullptr;
    // A layout without a database document, or whose document has no dvf key, has no previews to
    // write. That counts as success, so callers get 0 and not an error.
    if (!dbDocument || !files || dbDocument->GetDvfKey().dvfkeyi == 0)
        return 0;
    return WriteSpreadPreviews(document, dbDocument->GetDvaKeyValue(), dbDocument->GetKavKeyValue());
}

// Works through the spreads in order and stops at the first error, which it returns. Spreads
// finished before that keep their new files and row versions.
int32_t ModAutomatOld::WriteSpreadPreviews(const IxUIDRef &document, int32_t dva, int32_t kav) {
    using namespace automat_preview;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    FileManager *files = app ? app->GetFileManager() : nullptr;
    if (!factory || !files)
        return 0;
    int32_t thumbSize = 0, thumbDpi = 0, previewSize = 0, previewDpi = 0, bleed = 0;
    PreviewSizes(thumbSize, thumbDpi, previewSize, previewDpi, bleed);
    IxUIDRefList spreads;
    int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads);
    ClientDvsMgr rows(factory);
    for (int32_t i = 0; rc == 0 && i < spreads.GetCount(); ++i) {
        const IxUIDRef spread = *spreads.GetAt(i);
        // The thumbnail shows the first spread only. It is made before any preview row is touched,
        // so if it fails, no preview is written at all.
        if (i == 0) {
            ZTBitMapRef thumbnail;
            rc = IxSnapShotUtils::SnapshotItemScaled(spread, thumbSize, bleed, thumbnail,
                                                     static_cast<uint32_t>(thumbDpi));
            if (rc != 0)
                break;
            const thnKeyObj key(dva, kDocumentThumbnail, kav);
            thnData existing;
            // Any failure to load the row, not just a missing one, is passed on as "does not exist
            // yet".
            const int32_t exists = ClientThnMgr(factory).LoadByKey(key, existing) == 0 ? 1 : 0;
            rc = ThumbnailMgr(factory).SetThumbnail(key, 1, thumbnail, exists);
            // The manager counts what it keeps.
            thumbnail.Release();
            if (rc == 0)
                rc = StoreThumbnailRow(factory, key);
            if (rc != 0)
                break;
        }
        dvsData row;
        bool isNew = false;
        // Spreads are numbered from 1 in the rows, so index 0 looks for spread 1. A row that is
        // missing has to be inserted before the picture is made, because its key is needed for the
        // cache path and for storing the file.
        if (rows.LoadBySpread(dvaKeyObj(dva), kavKeyObj(kav), static_cast<int16_t>(i + 1), row) != 0 ||
            row.dvskeyi == 0) {
            row.Clear();
            row.dvsdvakeyi = dva;
            row.dvskavkeyi = kav;
            row.dvsspns = static_cast<int16_t>(i + 1);
            int32_t key = 0;
            rc = rows.InsertGetKey(row, key);
            if (rc != 0)
                break;
            row.dvskeyi = key;
            isNew = true;
        }
        // Raised in memory only, and before the path is built, since the version is part of it. A
        // row at version 4 gets its file as version 5, and the database still says 4 until the
        // update below.
        ++row.dvsvnrs;
        ZTBitMapRef preview;
        rc =
            IxSnapShotUtils::SnapshotItemScaled(spread, previewSize, bleed, preview, static_cast<uint32_t>(previewDpi));
        if (rc != 0) {
            if (AppErrHand *errors = app->GetErrorHandler())
                errors->SetErrorText("Document preview", rc);
        } else {
            const ZTWPath path = files->GetCachePath(row.dvskeyi, kSpreadPreviewFile, row.dvsvnrs);
            if (app->GetAutomationMode()) {
                LogText(ZTWString(u"   Create file ") + path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 2, 1);
            }
            rc = BitmapSaveFile(path, &preview, kJpegFormat, previewDpi);
            preview.Release();
            if (rc == 0)
                rc = PutFileWhenReady(files, row.dvskeyi, kSpreadPreviewFile, path, row.dvsvnrs, 1, 0, 0);
        }
        // The row is updated only after the file has been put, so a failed snapshot, save or
        // transfer leaves an existing row on its former version. A row inserted in this pass is
        // deleted again instead, as it would stand for a spread without a file. The result of that
        // delete must not replace rc.
        if (rc == 0) {
            rc = rows.Update(0, row);
        } else if (isNew) {
            ZTObjArr keys;
            if (keys.Add(dvsKeyObj(row.dvskeyi)) == 0)
                ZTDiscard(rows.DeleteMany(keys), "the failure in hand is the one reported");
        }
    }
    return rc;
}

// Writes the spreads from the first to the last index as JPEG to the target of the parameters. An
// existing target file is removed before the spreads are fetched, so it is gone even when the
// document has none and 0 is returned.
int32_t ModAutomatOld::ExportPageImages(const IxUIDRef &document, const IxSwfExportParams &params) {
    using namespace automat_preview;
    ZTWPath target(params.GetTarget());
    if (target.GetKind() == ZTWPath::KIND_FILE)
        ZTDiscard(target.Remove(), "the export writes the file anew");
    IxUIDRefList spreads;
    int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads);
    if (rc != 0 || spreads.GetCount() == 0)
        return rc;
    // A resolution below 72, such as an unset 0, becomes 300 and not 72; 72 itself is kept.
    const int32_t resolution = CorrectionDocJpgResolution < 72 ? 300 : CorrectionDocJpgResolution;
    // The last index is included and both ends are clipped to the document: with 4 spreads, a
    // range of -1 to 99 runs from 0 to 3.
    for (int32_t i = std::max(params.GetFirstIndex(), 0);
         rc == 0 && i <= params.GetLastIndex() && i < spreads.GetCount(); ++i) {
        const IxUIDRef spread = *spreads.GetAt(i);
        ZTRealRect bounds;
        rc = IxUIDRefUtils::GetBounds(spread, bounds);
        if (rc != 0)
            break;
        const double width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
        // The snapshot takes one size for the longer side, in whole points: a spread of 595.28 by
        // 841.89 asks for 842.
        const int32_t longSide = static_cast<int32_t>(std::max(std::lround(width), std::lround(height)));
        ZTBitMapRef image;
        rc = IxSnapShotUtils::SnapshotItemScaled(spread, longSide, 0, image, static_cast<uint32_t>(resolution));
        if (rc == 0) {
            // The pixels the resolution gives the spread's size in points.
            const int32_t wantWidth = static_cast<int32_t>(std::lround(resolution * width / 72.0));
            // At 300 dpi a height of 841.89 points is 3507.9 pixels, so 3508 are wanted.
            const int32_t wantHeight = static_cast<int32_t>(std::lround(resolution * height / 72.0));
            int32_t gotWidth = 0, gotHeight = 0;
            rc = BitmapGetSize(&image, gotWidth, gotHeight);
            // The snapshot was made from a rounded side length, so its pixel size may differ
            // slightly from the exact one. It is resized only in that case, which spares a
            // matching picture a second resampling.
            if (rc == 0 && (gotWidth != wantWidth || gotHeight != wantHeight))
                rc = BitmapResize(&image, wantWidth, wantHeight);
            if (rc == 0)
                rc = BitmapSaveFile(params.GetTarget(), &image, kJpegFormat, resolution);
        }
        // Reached after a failed snapshot, resize or save as well, so the bitmap is given up
        // before the loop ends or goes on to the next spread.
        image.Release();
    }
    return rc;
}
