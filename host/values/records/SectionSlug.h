// Section slug: a section document, with the catalogue, its variant, the template and the
// documents of the section. dokkeys holds one document-variant file key (dvfkeyi) per spread, in
// spread order: the file whose document the spread shows. The leading version is carried
// unchanged; no reader looks at it.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class IxReader;
class IxWriter;

class SectionSlug : public IxStorageData {
public:
    static constexpr int32_t kStorageType = 41;

    // The document keys are copied when given.
    explicit SectionSlug(int16_t secversion = 0, int32_t katkey = 0, int32_t kavkey = 0, int32_t vgbkey = 0,
                         const ZTKeyArr *dokkeys = nullptr);
    SectionSlug(const SectionSlug &other);
    // Copies the members; type and bytes stay.
    SectionSlug &operator=(const SectionSlug &other);
    ~SectionSlug() override;

    // The key lists are equal when they have the same length and every key of one is in the
    // other.
    bool operator==(const SectionSlug &other) const;
    bool operator!=(const SectionSlug &other) const { return !(*this == other); }

    bool IsDefault() const override;
    // The keys read are appended to those the slug holds; a list cut short keeps the keys read.
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    int16_t secversion;
    int32_t katkey;
    int32_t kavkey;
    int32_t vgbkey;
    ZTKeyArr dokkeys;
};
