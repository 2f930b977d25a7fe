// Checking edited images back in: the oldest checked-out file of the asset is the default, the
// check-in dialog may choose another; the user's right is asked before anything in the checkout
// folder or the cache is deleted. The file becomes a new variant (an import job) or replaces
// the asset's file (an update job), is stored as the asset's cached original and leaves the
// checkout folder.
#pragma once

#include "modules/pictures/PictDialogHooks.h"

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>
#include <vector>

class ZTKeyArr;

class ImageCheckin {
public:
    static constexpr int32_t kAssetServerDown = 0x100057;
    static constexpr int32_t kNotCheckedOut = 0x8001C;
    static constexpr int32_t kLocked = 0x80038;
    static constexpr int32_t kNoCheckinRight = 0x80086;
    static constexpr int32_t kIdenticalChecksums = 0x80033;
    static constexpr int32_t kTextContinue = 0x606C2;

    struct AssetRow {
        ZTWString fileName; // bldfnmc
        int16_t highRes = 0; // bldvnrs
        int16_t fpo = 0;     // bldfvni
        int16_t preview = 0; // bldpvni
    };

    class Source {
    public:
        virtual ~Source() = default;
        virtual bool IsAssetServerRunning() = 0;
        [[nodiscard]] virtual int32_t GetCheckoutFolder(ZTWPath &folder) = 0;
        virtual bool ReadRow(int32_t key, AssetRow &row) = 0;
        // The file read as an image; its failure ends the check-in.
        [[nodiscard]] virtual int32_t LoadBitmap(const ZTWPath &file) = 0;
        virtual bool MayEditPicture(int32_t key) = 0;
        [[nodiscard]] virtual int32_t RunDialog(CheckinOptions &options, int32_t &confirmed) = 0;
        // Whether the user may check in over the asset (overExisting) or as a variant.
        virtual bool MayCheckinImage(int32_t key, int32_t overExisting) = 0;
        virtual bool IsPictureLocked(int32_t key) = 0;
        // Whether a variant may be made (may); a code the rights report.
        [[nodiscard]] virtual int32_t MayAddImageVariant(int32_t key, bool &may) = 0;
        [[nodiscard]] virtual int32_t MayUpdateImage(int32_t key, bool &may) = 0;
        // The three cached files of the asset; each result.
        virtual void CleanCache(int32_t key, const AssetRow &row, int32_t (&results)[3]) = 0;
        virtual void Log(const ZTWString &line) = 0;
        [[nodiscard]] virtual int32_t ImportVariant(const ZTWPath &file, int32_t key, int32_t &newKey) = 0;
        [[nodiscard]] virtual int32_t UpdateFile(int32_t key, const ZTWPath &file, int32_t deletePlaceholder) = 0;
        // Stores the file as the asset's cached original under its (maybe changed) file name.
        [[nodiscard]] virtual int32_t StoreLocally(int32_t key, const ZTWPath &file, const ZTWString &fileName) = 0;
        // The frames of the front document showing the asset get it again (replaced) or the new
        // variant (filled).
        [[nodiscard]] virtual int32_t RefreshDocument(int32_t key, int32_t newKey, bool replaced) = 0;
        // The code's message in a modal alert.
        virtual void ShowError(int32_t code) = 0;
        // A continue question: true to go on.
        virtual bool AskContinue(int32_t code) = 0;
    };

    explicit ImageCheckin(Source &source) : m_source(source) {}

    // Each key in order; after a failure other than a cancel the user is asked whether to go on
    // (with more than one key). New variants are added to the list once.
    [[nodiscard]] int32_t CheckinImages(const ZTKeyArr &keys, ZTKeyArr &newKeys);
    // One asset; the new variant's key, or 0.
    [[nodiscard]] int32_t CheckinImage(int32_t key, int32_t &newKey);
    // The candidate files of the key in the folder, oldest first.
    static std::vector<ZTWPath> Candidates(const ZTWPath &folder, int32_t key);

private:
    [[nodiscard]] int32_t CheckinChecked(int32_t key, int32_t &newKey);

    Source &m_source;
};
