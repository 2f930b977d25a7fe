// Correction slug: a page item that carries a proof correction.
// Only version 1 has members; a record of another version is passed on as it was stored.
#pragma once

#include "ix/storage/IxStorageData.h"

#include <cstdint>

class IXMLAttrReader;
class IXMLAttrWriter;
class IxReader;
class IxWriter;

class KorSlug : public IxStorageData {
public:
    static constexpr int32_t kStorageType = 26;

    // Version 1, the one every record the system makes has.
    explicit KorSlug(int16_t kortype = 0, int32_t korkey = 0, int32_t objkey = 0, int16_t objtype = 0);
    KorSlug(const KorSlug &other);
    // Copies the members; type and bytes stay.
    KorSlug &operator=(const KorSlug &other);
    ~KorSlug() override;

    bool operator==(const KorSlug &other) const;
    bool operator!=(const KorSlug &other) const { return !(*this == other); }

    bool IsDefault() const override;
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    // Writes nothing for a version other than 1, so the stored bytes stay as they were read.
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    [[nodiscard]] int32_t WriteAttributes(IXMLAttrWriter &target) const;
    void ReadAttributes(IXMLAttrReader &source);

    int16_t korversion;
    int16_t kortype;
    int32_t korkey;
    int32_t objkey;
    int16_t objtype;
};
