// Which database table the user works on: the element whose articles feed it, the grouping
// field and value, matrix and format, and what the selection is. The payload of message 1074,
// which is also its storage type.
#pragma once

#include "base/core/string/ZTWString.h"
#include "datamodel/proData.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxWriter.h"

#include <cstdint>

class TableContext : public IxStorageData {
public:
    static constexpr int32_t kStorageType = 1074;

    TableContext() : IxStorageData(kStorageType) {}
    TableContext(const TableContext &other) : IxStorageData(other) { CopyMembers(other); }
    TableContext &operator=(const TableContext &other) {
        Assign(other);
        return *this;
    }
    ~TableContext() override = default;

    // A record that does not read whole leaves the context as it was.
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override {
        TableContext read;
        const int32_t rc = read.ReadFields(reader);
        if (rc == 0)
            CopyMembers(read);
        return rc;
    }
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override {
        int32_t rc = writer.WriteInt(ProductKey.prokeyi);
        if (rc == 0)
            rc = writer.WriteInt(ProductKey.prokavkeyi);
        if (rc == 0)
            rc = writer.WriteInt(SelField);
        if (rc == 0)
            rc = writer.WriteInt(SelValue);
        if (rc == 0)
            rc = writer.WriteWString(SelText);
        if (rc == 0)
            rc = writer.WriteInt(MatrixKey);
        if (rc == 0)
            rc = writer.WriteInt(FormatKey);
        for (int16_t flag : {IsPlacedTable, IsTextInsertPoint, IsEmptyFrame, IsObjectTable})
            if (rc == 0)
                rc = writer.WriteShort(flag);
        return rc;
    }

    bool operator==(const TableContext &o) const {
        return ProductKey.IsEqual(o.ProductKey) && SelField == o.SelField && SelValue == o.SelValue &&
               SelText == o.SelText && MatrixKey == o.MatrixKey && FormatKey == o.FormatKey &&
               IsPlacedTable == o.IsPlacedTable && IsTextInsertPoint == o.IsTextInsertPoint &&
               IsEmptyFrame == o.IsEmptyFrame && IsObjectTable == o.IsObjectTable;
    }
    bool operator!=(const TableContext &o) const { return !(*this == o); }
    void Assign(const TableContext &other) {
        if (&other == this)
            return;
        IxStorageData::operator=(other);
        CopyMembers(other);
    }

    int32_t SelField = 0;
    int32_t SelValue = 0;
    int32_t MatrixKey = 0;
    int32_t FormatKey = 0;
    ZTWString SelText;
    proKeyObj ProductKey;
    int16_t IsPlacedTable = 0;
    int16_t IsTextInsertPoint = 0;
    int16_t IsEmptyFrame = 0;
    int16_t IsObjectTable = 0;

private:
    [[nodiscard]] int32_t ReadFields(IxReader &reader) {
        int32_t rc = reader.ReadInt(ProductKey.prokeyi);
        if (rc == 0)
            rc = reader.ReadInt(ProductKey.prokavkeyi);
        if (rc == 0)
            rc = reader.ReadInt(SelField);
        if (rc == 0)
            rc = reader.ReadInt(SelValue);
        if (rc == 0)
            rc = reader.ReadWString(SelText);
        if (rc == 0)
            rc = reader.ReadInt(MatrixKey);
        if (rc == 0)
            rc = reader.ReadInt(FormatKey);
        for (int16_t *flag : {&IsPlacedTable, &IsTextInsertPoint, &IsEmptyFrame, &IsObjectTable})
            if (rc == 0)
                rc = reader.ReadShort(*flag);
        return rc;
    }
    void CopyMembers(const TableContext &o) {
        SelField = o.SelField;
        SelValue = o.SelValue;
        MatrixKey = o.MatrixKey;
        FormatKey = o.FormatKey;
        SelText = o.SelText;
        ProductKey.prokeyi = o.ProductKey.prokeyi;
        ProductKey.prokavkeyi = o.ProductKey.prokavkeyi;
        IsPlacedTable = o.IsPlacedTable;
        IsTextInsertPoint = o.IsTextInsertPoint;
        IsEmptyFrame = o.IsEmptyFrame;
        IsObjectTable = o.IsObjectTable;
    }
};
