// Briefing slug: the text attributes of a briefing text frame. The colour exists from
// version 1 on; a version-0 record reads without it.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class IXMLAttrReader;
class IXMLAttrWriter;
class IxReader;
class IxWriter;

class BriefingSlug : public IxStorageData {
public:
    static constexpr int32_t kStorageType = 36;
    static constexpr int32_t kCurrentVersion = 1;

    explicit BriefingSlug(int32_t version = kCurrentVersion, const ZTWString &font = ZTWString(), double size = 0.0,
                          const ZTWString &face = ZTWString(), int16_t align = 0, int16_t transparent = 0,
                          const ZTWString &color = ZTWString());
    BriefingSlug(const BriefingSlug &other);
    // Copies the members; type and bytes stay.
    BriefingSlug &operator=(const BriefingSlug &other);
    ~BriefingSlug() override;

    bool operator==(const BriefingSlug &other) const;
    bool operator!=(const BriefingSlug &other) const { return !(*this == other); }

    bool IsDefault() const override;
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    [[nodiscard]] int32_t WriteAttributes(IXMLAttrWriter &target) const;
    void ReadAttributes(IXMLAttrReader &source);

    int32_t version;
    ZTWString font;
    double size;
    ZTWString face;
    int16_t align;
    int16_t transparent;
    // Stored from version 1 on.
    ZTWString color;
};
