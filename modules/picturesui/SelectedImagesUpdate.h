// Bringing the selected page items' database images up to date, with progress and cancel; the
// cached files are kept meanwhile. A selection without any database image is an error of its own.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class SelectedImagesUpdate {
public:
    static constexpr int32_t kNoDatabaseAssets = 0x80030;
    static constexpr int32_t kTextProgress = 0x60283;

    class Source {
    public:
        virtual ~Source() = default;
        // Keeps the cached files untouched while on.
        virtual void HoldCachedFiles(bool on) = 0;
        virtual void ReloadRecords() = 0;
        [[nodiscard]] virtual int32_t SelectionCount() = 0;
        [[nodiscard]] virtual int32_t UpdateItem(int32_t item) = 0;
        virtual bool HasImageSlug(int32_t item) = 0;
        virtual ZTWString Text(int32_t id) = 0;
        virtual void BeginProgress() = 0;
        virtual void Progress(const ZTWString &text, int16_t percent) = 0;
        virtual bool Cancelled() = 0;
        virtual void EndProgress() = 0;
        virtual void RebuildBrowser() = 0;
    };

    [[nodiscard]] static int32_t Run(Source &source);
};
