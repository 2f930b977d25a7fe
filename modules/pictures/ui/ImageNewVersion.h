// A new file for an existing asset: the import dialog chooses between a new asset variant (an
// import job) and replacing the asset's file (an update job). The check-in right is asked before
// either job; after a replacement the front document's frames of the asset get it again, after a
// variant the frames get the variant when the dialog asked to update them.
#pragma once

#include "modules/pictures/PictDialogHooks.h"

#include "base/io/file/ZTWPath.h"

#include <cstdint>

class ImageNewVersion {
public:
    static constexpr int32_t kAssetServerDown = 0x100057;
    static constexpr int32_t kLocked = 0x80038;
    static constexpr int32_t kNoCheckinRight = 0x80086;
    static constexpr int32_t kIdenticalChecksums = 0x80033;

    class Source {
    public:
        virtual ~Source() = default;
        virtual bool IsAssetServerRunning() = 0;
        // False without the standard connector or when the user may not change the asset.
        virtual bool MayEditPicture(int32_t key) = 0;
        [[nodiscard]] virtual int32_t RunDialog(ImportImageChoice &choice, int32_t &confirmed) = 0;
        // Whether the user may check in over the asset (overExisting) or as a variant.
        virtual bool MayCheckinImage(int32_t key, int32_t overExisting) = 0;
        virtual bool IsPictureLocked(int32_t key) = 0;
        // Whether a variant may be made or the file replaced (may); a code the rights report.
        [[nodiscard]] virtual int32_t MayAddImageVariant(int32_t key, bool &may) = 0;
        [[nodiscard]] virtual int32_t MayUpdateImage(int32_t key, bool &may) = 0;
        [[nodiscard]] virtual int32_t ImportVariant(const ZTWPath &file, int32_t key, int32_t &newKey) = 0;
        [[nodiscard]] virtual int32_t UpdateFile(int32_t key, const ZTWPath &file, int32_t deletePlaceholder) = 0;
        // The asset opened and its record read again after its file was replaced.
        [[nodiscard]] virtual int32_t ReloadImage(int32_t key) = 0;
        // The variant numbered when variant counting is configured.
        virtual void CountVariant(int32_t newKey) = 0;
        virtual bool HasFrontDocument() = 0;
        // The new variant into the selected frame of the old asset, else into every frame of it.
        [[nodiscard]] virtual int32_t ReplaceInDocument(int32_t key, int32_t newKey) = 0;
        // Every frame of the front document showing the asset gets it again.
        [[nodiscard]] virtual int32_t RefreshFrames(int32_t key) = 0;
        // The code's message in a modal alert.
        virtual void ShowError(int32_t code) = 0;
    };

    explicit ImageNewVersion(Source &source) : m_source(source) {}

    // newKey is the new variant's key, else 0. A cancelled dialog answers 0 with nothing done.
    [[nodiscard]] int32_t Import(int32_t key, const ZTWPath &file, int32_t &newKey);

private:
    Source &m_source;
};
