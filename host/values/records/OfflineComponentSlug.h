// Offline-component slug: for an offline (translation) document, one entry per component with
// its frame names and texts. The leading version is carried unchanged; no reader looks at it.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class IxReader;
class IxWriter;
class TranslateComponent;

class OfflineComponentSlug : public IxStorageData {
public:
    static constexpr int32_t kStorageType = 43;

    explicit OfflineComponentSlug(int16_t ocversion = 0);
    // Copies the entries; the base has the kind's type and no bytes.
    OfflineComponentSlug(const OfflineComponentSlug &other);
    // Copies the members; type and bytes stay.
    OfflineComponentSlug &operator=(const OfflineComponentSlug &other);
    ~OfflineComponentSlug() override;

    // Version 0 and no entries; the slug is compared by nothing else.
    bool IsDefault() const override;
    // The entries read are appended to those the slug holds.
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    // An entry whose two text lists differ in length is written without pairs.
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    int32_t GetCount() const { return entries.GetCount(); }
    // No range check.
    TranslateComponent *GetAt(int32_t i) const;
    // Appends a copy: 0, or 0x70019 when the copy cannot be made.
    [[nodiscard]] int32_t Add(const TranslateComponent &entry);

    int16_t ocversion;
    // Owning list of TranslateComponent.
    ZTObjArr entries;
};
