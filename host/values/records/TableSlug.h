// Table slug: a generated table frame, its selection and table keys. When tbmkeyi is -1 the
// table's matrix travels in the slug instead of in the database.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class IXMLAttrReader;
class IXMLAttrWriter;
class IxReader;
class IxWriter;
class ZTStruct;

class TableSlug : public IxStorageData {
public:
    static constexpr int32_t kStorageType = 34;

    // The matrix is copied when given.
    explicit TableSlug(int32_t selfld = 0, int32_t selkey = -1, int32_t tbmkeyi = 0, int32_t tbfkeyi = 0,
                       int32_t wrapjoin = 0, int32_t selext = -1, const ZTWString &seltext = ZTWString(),
                       ZTStruct *matrix = nullptr);
    TableSlug(const TableSlug &other);
    // Copies the members; type and bytes stay.
    TableSlug &operator=(const TableSlug &other);
    ~TableSlug() override;

    bool operator==(const TableSlug &other) const;
    bool operator!=(const TableSlug &other) const { return !(*this == other); }

    // No table: tbmkeyi 0.
    bool IsDefault() const override;
    // Starts from the defaults, so nothing of an earlier record stays.
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    [[nodiscard]] int32_t WriteAttributes(IXMLAttrWriter &target) const;
    void ReadAttributes(IXMLAttrReader &source);

    int32_t selfld;
    int32_t selkey;
    int32_t tbmkeyi;
    int32_t tbfkeyi;
    int32_t wrapjoin;
    // Stored only when selkey is -1.
    int32_t selext;
    // Stored only when selkey is -1 and selfld is not 0.
    ZTWString seltext;
    // The embedded TableMatrix3, owned; stored only when tbmkeyi is -1. Null only when it
    // could not be made.
    ZTStruct *matrix;
};
