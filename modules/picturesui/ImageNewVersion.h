// A new file for an existing asset: the import image dialog chooses between replacing the
// asset's file and a new variant; the rights are asked after the choice, and the frames of the
// front document that show the asset get the result.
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
        // The standard connector is there and the user may change the asset.
        virtual bool MayEditPicture(int32_t key) = 0;
        [[nodiscard]] virtual int32_t RunDialog(ImportImageChoice &choice, int32_t &confirmed) = 0;
        // overExisting 1 when the file replaces the asset's own.
        virtual bool MayCheckinImage(int32_t key, int32_t overExisting) = 0;
        virtual bool IsPictureLocked(int32_t key) = 0;
        // Whether the right is given (may); a code the rights report.
        [[nodiscard]] virtual int32_t MayAddImageVariant(int32_t key, bool &may) = 0;
        [[nodiscard]] virtual int32_t MayUpdateImage(int32_t key, bool &may) = 0;
        [[nodiscard]] virtual int32_t ImportVariant(const ZTWPath &file, int32_t key, int32_t &newKey) = 0;
        [[nodiscard]] virtual int32_t UpdateFile(int32_t key, const ZTWPath &file, int32_t deletePlaceholder) = 0;
        // The asset opened and read again after its file changed.
        [[nodiscard]] virtual int32_t ReloadImage(int32_t key) = 0;
        virtual bool HasFrontDocument() = 0;
        // The new variant into the selected frame of the old asset, else into every frame of the
        // front document that shows the old asset.
        [[nodiscard]] virtual int32_t ReplaceInDocument(int32_t oldKey, int32_t newKey) = 0;
        // Every frame of the front document that shows the asset gets it again.
        [[nodiscard]] virtual int32_t RefreshFrames(int32_t key) = 0;
        // The variant counter numbers the new variant where it is configured.
        virtual void CountVariant(int32_t newKey) = 0;
        virtual void ShowError(int32_t code) = 0;
    };

    explicit ImageNewVersion(Source &source) : m_source(source) {}

    // newKey is the new variant's key, else 0. A cancelled dialog answers 0 with nothing done.
    [[nodiscard]] int32_t Import(int32_t key, const ZTWPath &file, int32_t &newKey);

private:
    Source &m_source;
};
