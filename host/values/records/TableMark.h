// Table mark: an inline generated table, with the stream of the table slug. Unlike the slug,
// assignment also copies the stored record.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class IXMLAttrReader;
class IXMLAttrWriter;
class IxReader;
class IxWriter;
class ZTStruct;

class TableMark : public IxStorageData {
public:
    static constexpr int32_t kStorageType = 4;

    // selkey is -1. The text is copied when given; when tbmkeyi is -1, tbfkeyi becomes -1 and
    // the given matrix is copied.
    explicit TableMark(int32_t selfld = 0, int32_t tbmkeyi = 0, int32_t tbfkeyi = 0, int32_t wrapjoin = 0,
                       int32_t selext = -1, const ZTWString *text = nullptr, ZTStruct *matrix = nullptr);
    TableMark(const TableMark &other);
    // Copies the members, storage type and bytes; the matrix only with tbmkeyi -1, else it
    // is cleared.
    TableMark &operator=(const TableMark &other);
    ~TableMark() override;

    bool operator==(const TableMark &other) const;
    bool operator!=(const TableMark &other) const { return !(*this == other); }

    bool IsDefault() const override;
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    [[nodiscard]] int32_t WriteAttributes(IXMLAttrWriter &target) const;
    void ReadAttributes(IXMLAttrReader &source);

    int32_t selfld;
    int32_t selkey;
    int32_t tbmkeyi;
    int32_t tbfkeyi;
    int32_t wrapjoin;
    int32_t selext;
    ZTWString seltext;
    // The embedded TableMatrix3, owned; null only when it could not be made.
    ZTStruct *matrix;

private:
    void AssignMembers(const TableMark &other);
};
