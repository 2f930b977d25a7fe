// Correction mark: text that a proof correction refers to.
// Only version 1 has members; a record of another version is passed on as it was stored.
#pragma once

#include "ix/storage/IxStorageData.h"

#include <cstdint>

class IXMLAttrReader;
class IXMLAttrWriter;
class IxReader;
class IxWriter;

class CorrectionMark : public IxStorageData {
public:
    static constexpr int32_t kStorageType = 3;

    // Version 1, the one every record the system makes has.
    explicit CorrectionMark(int16_t kortype = 0, int32_t korkey = 0, int32_t objkey = 0, int16_t objtype = 0);
    CorrectionMark(const CorrectionMark &other);
    // Copies the members, storage type and bytes.
    CorrectionMark &operator=(const CorrectionMark &other);
    ~CorrectionMark() override;

    bool operator==(const CorrectionMark &other) const;
    bool operator!=(const CorrectionMark &other) const { return !(*this == other); }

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
