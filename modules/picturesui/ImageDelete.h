// Deleting database images: every image needs the delete right and must not be shown in a
// protected document; one that fails is reported with its name and left out, and the others
// are still deleted.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTKeyArr;

class ImageDelete {
public:
    static constexpr int32_t kInProtectedDocument = 0x10001E;

    class Source {
    public:
        virtual ~Source() = default;
        // 0 when the user may delete the image, else the reason code.
        [[nodiscard]] virtual int32_t MayDeleteImage(int32_t key) = 0;
        virtual bool IsUsedInProtectedDocument(int32_t key) = 0;
        [[nodiscard]] virtual int32_t DeleteImage(int32_t key) = 0;
        // The image's name; false when the image does not open.
        virtual bool ImageName(int32_t key, ZTWString &name) = 0;
        // Shown, or logged while unattended work runs, with the name as its explanation.
        virtual void Report(int32_t code, const ZTWString &name) = 0;
    };

    // The keys left in the list are those deleted.
    static void Run(Source &source, ZTKeyArr &keys);
};
