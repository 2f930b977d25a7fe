// New assets from files through the asset server's import jobs: the asset dialog per file (or
// its values taken for the rest), one job per file, waiting for the synchronous ones, the
// failures listed. Page items whose graphic is not in the asset database are imported this way
// one by one and tied to the new asset.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "modules/pictures/PictDialogHooks.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>
#include <vector>

class IxUIDRef;
class IxUIDRefList;


class ImageImport {
public:
    static constexpr int32_t kAssetServerDown = 0x100057;
    static constexpr int32_t kJobFailed = 0x100056;
    static constexpr int32_t kNotInserted = 0x10001C;
    static constexpr int32_t kIdenticalChecksums = 0x80033;
    static constexpr int32_t kTextProgress = 0x1003E;
    static constexpr int32_t kTextSubmitted = 0x607D5;
    static constexpr int32_t kTextNotInDatabase = 0x60373;

    // A job's row as it is read while waiting.
    struct JobState {
        int32_t job = 0;
        int16_t state = 0;
        ZTWString error;
        int32_t image = 0;
    };
    struct Failure {
        ZTWString fileName;
        int32_t code = 0;
        ZTWString message;
    };

    class Source {
    public:
        virtual ~Source() = default;
        // The standard connector, the pictures module and the user's import right.
        virtual bool MayImport() = 0;
        virtual bool IsAssetServerRunning() = 0;
        virtual bool UniqueFileNames() = 0;
        [[nodiscard]] virtual int32_t SetNewPictureFile(int32_t mode, const ZTWPath &file) = 0;
        virtual void GetNewPictureKeywords(ZTKeyArr &keys) = 0;
        [[nodiscard]] virtual int32_t SetNewPictureKeywords(const ZTKeyArr &keys) = 0;
        [[nodiscard]] virtual int32_t RunAssetDialog(AssetImportChoice &choice, int32_t &confirmed) = 0;
        [[nodiscard]] virtual int32_t InsertPicture(const ZTWPath &file, const ZTWString &name, int32_t &job) = 0;
        [[nodiscard]] virtual int32_t ResetNewPictureInfo() = 0;
        // A progress is shown from Start to End; Step answers false once the user cancelled.
        virtual void StartProgress() = 0;
        virtual bool StepProgress(const ZTWString &text, int16_t percent) = 0;
        virtual void EndProgress() = 0;
        virtual void Pause(int32_t milliseconds) = 0;
        [[nodiscard]] virtual int32_t ReadJob(int32_t job, JobState &row) = 0;
        // A text in a modal alert with OK; the code's own text in one.
        virtual void Tell(const ZTWString &text) = 0;
        virtual void ShowError(int32_t code) = 0;
        virtual ZTWString TextOf(int32_t id) = 0;
        [[nodiscard]] virtual int32_t ShowImagesInBrowser(const ZTKeyArr &keys) = 0;
        [[nodiscard]] virtual int32_t ShowFailures(const std::vector<Failure> &failures) = 0;

        // The page items: groups with their members, the graphic test, the link, the slug.
        virtual bool IsGroup(const IxUIDRef &item) = 0;
        virtual void GetGroupItems(const IxUIDRef &group, IxUIDRefList &items) = 0;
        virtual bool HasPlacedGraphic(const IxUIDRef &item) = 0;
        virtual bool HasImageSlug(const IxUIDRef &item) = 0;
        virtual ZTWString GetLinkPath(const IxUIDRef &item) = 0;
        // The new asset (archive assets resolved first) placed into the item with its slug.
        [[nodiscard]] virtual int32_t PlaceImage(const IxUIDRef &item, int32_t key) = 0;
        // A slug that holds only the job, resolved once the job has finished.
        [[nodiscard]] virtual int32_t MarkPendingJob(const IxUIDRef &item, int32_t job) = 0;
    };

    explicit ImageImport(Source &source) : m_source(source) {}

    // created and pending may be null. The pending code.
    [[nodiscard]] int32_t ImportImageFiles(const std::vector<ZTWPath> &files, ZTKeyArr *created, ZTKeyArr *pending,
                                           int32_t flag);
    [[nodiscard]] int32_t ImportNonDatabaseImages(const IxUIDRefList &items);

private:
    struct Submitted {
        int32_t job = 0;
        ZTWString fileName;
    };
    // The progress line "n of count"; false once the user cancelled.
    bool Step(int32_t number, int32_t count);
    [[nodiscard]] int32_t WaitForJobs(const std::vector<Submitted> &jobs, ZTKeyArr &created,
                                      std::vector<Failure> &failures);

    Source &m_source;
};
