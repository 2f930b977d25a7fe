// Offline slug: the settings with which an automation job exported a document for offline
// editing. The offline password is part of the stored layout that documents and their readers
// rely on: the slug has no XML form (the interchange formats carry its bytes as they are), and
// its bytes are never logged.
#pragma once

#include "base/core/container/ZTKey64Arr.h"
#include "base/core/string/ZTWString.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class IxReader;
class IxWriter;

class OfflineSlug : public IxStorageData {
public:
    static constexpr int32_t kStorageType = 39;
    // 1 added the job type, 2 the component keys, 3 made the keys 64-bit.
    static constexpr int16_t kCurrentVersion = 3;

    // A highlight colour: flag 1 and the colour, or all four 0 when unset.
    struct Highlight {
        int16_t on = 0;
        uint16_t red = 0;
        uint16_t green = 0;
        uint16_t blue = 0;
        bool operator==(const Highlight &) const = default;
    };

    OfflineSlug();
    OfflineSlug(const OfflineSlug &other);
    // Copies the members; type and bytes stay.
    OfflineSlug &operator=(const OfflineSlug &other);
    ~OfflineSlug() override;

    // The key lists are equal when they have the same length and every key of one is in the
    // other.
    bool operator==(const OfflineSlug &other) const;
    bool operator!=(const OfflineSlug &other) const { return !(*this == other); }

    bool IsDefault() const override;
    // Reads every version from 0 to the current one; keys are appended to those the slug holds.
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    // Always the current layout, with offversion set to the current version, so that what is
    // written reads back the same.
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    // With on 0 all four values of the colour become 0.
    void SetPlaceholderHighlight(int16_t on, uint16_t red, uint16_t green, uint16_t blue);
    void SetTableHighlight(int16_t on, uint16_t red, uint16_t green, uint16_t blue);
    void SetCoretextHighlight(int16_t on, uint16_t red, uint16_t green, uint16_t blue);

    int16_t offversion;
    int16_t mayEditText;
    int16_t mayLayoutComp;
    int16_t mayDeleteComp;
    int16_t mayGlobalComp;
    Highlight placeholderHighlight;
    Highlight tableHighlight;
    Highlight coretextHighlight;
    ZTWString offpassword;
    int16_t jobType;
    ZTKey64Arr componentKeys;
};
