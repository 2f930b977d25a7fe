// The rows of the mobile-publication model that its element lists carry: variants, elements,
// their articles and assets, and name/value properties. Each is a record of the data model with
// a fixed column table; the lists are owning and are reached directly by readers and writers.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDatum.h"
#include "db/ZTColumnDesc.h"

#include <cstddef>
#include <cstdint>

// The column table and identity shared by the model rows; no data of its own.
class _VeskMobileRow : public ZTDataSet2 {
public:
    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t HashColumn() const override { return 0; }
    int32_t ColumnCount() const override { return m_count; }
    int32_t ColumnType(int32_t i) const override;
    ZTString ColumnName(int32_t i) const override;
    int16_t ColumnFlags(int32_t i) const override;
    int32_t ColumnLength(int32_t i) const override;
    // The model has no key-object classes.
    ZTDataSet2 *NewKeyObj() const override { return nullptr; }

protected:
    _VeskMobileRow(const ZTColumnDesc *columns, int32_t count) : m_columns(columns), m_count(count) {}
    _VeskMobileRow(const _VeskMobileRow &other) = default;

private:
    const ZTColumnDesc *m_columns;
    int32_t m_count;
};

class VeskMobileProperty : public _VeskMobileRow {
public:
    static constexpr int32_t kClassId = 9076;

    VeskMobileProperty();
    VeskMobileProperty(const VeskMobileProperty &other);
    VeskMobileProperty &operator=(const VeskMobileProperty &) = delete;

    int32_t GetClassId() const override { return kClassId; }
    const char *TableName() const override { return "none"; }
    int32_t HashValue() const override { return 0; }
    VeskMobileProperty *Clone() const override { return new VeskMobileProperty(*this); }
    ZTDataSet2 *NewInstance() const override { return new VeskMobileProperty; }
    void Clear() override;
    void *ColumnAddress(int32_t i) const override;
    int32_t CopyFrom(const VeskMobileProperty &other);

    ZTWString name;
    ZTWString value;
};

class VeskMobileAsset : public _VeskMobileRow {
public:
    static constexpr int32_t kClassId = 9077;

    VeskMobileAsset();
    VeskMobileAsset(const VeskMobileAsset &other);
    VeskMobileAsset &operator=(const VeskMobileAsset &) = delete;

    int32_t GetClassId() const override { return kClassId; }
    const char *TableName() const override { return "bld"; }
    int32_t HashValue() const override { return nUID; }
    VeskMobileAsset *Clone() const override { return new VeskMobileAsset(*this); }
    ZTDataSet2 *NewInstance() const override { return new VeskMobileAsset; }
    void Clear() override;
    void *ColumnAddress(int32_t i) const override;
    int32_t CopyFrom(const VeskMobileAsset &other);

    int32_t nUID;
    int32_t bldkeyi;
    ZTWString bldfilc;
    int32_t bThumbnail;
    int32_t bBackground;
};

class VeskMobileArticle : public _VeskMobileRow {
public:
    static constexpr int32_t kClassId = 9075;

    VeskMobileArticle();
    VeskMobileArticle(const VeskMobileArticle &other);
    VeskMobileArticle &operator=(const VeskMobileArticle &) = delete;

    int32_t GetClassId() const override { return kClassId; }
    const char *TableName() const override { return "art"; }
    int32_t HashValue() const override { return nUID; }
    VeskMobileArticle *Clone() const override { return new VeskMobileArticle(*this); }
    ZTDataSet2 *NewInstance() const override { return new VeskMobileArticle; }
    // Columns and properties.
    void Clear() override;
    void *ColumnAddress(int32_t i) const override;
    int32_t CopyFrom(const VeskMobileArticle &other);

    // "key-variant-number", or one number n as key n / 100 and price number n % 100; any
    // other text leaves zeros. nUID = key * 100 + price number.
    void ParseId(const ZTString &text);
    ZTWString FormatId() const;

    int32_t nUID;
    int32_t artkeyi;
    int32_t artkavkeyi;
    int16_t artprsnums;
    ZTWString artprsc;
    ZTWString artrecprsc;
    ZTWString artbezc;
    ZTDatum artvfrd;
    ZTDatum artvtod;
    ZTObjArr properties; // VeskMobileProperty
};

class VeskMobileElement : public _VeskMobileRow {
public:
    static constexpr int32_t kClassId = 9074;

    VeskMobileElement();
    VeskMobileElement(const VeskMobileElement &other);
    VeskMobileElement &operator=(const VeskMobileElement &) = delete;

    int32_t GetClassId() const override { return kClassId; }
    const char *TableName() const override { return "pro"; }
    int32_t HashValue() const override { return prokeyi; }
    VeskMobileElement *Clone() const override { return new VeskMobileElement(*this); }
    ZTDataSet2 *NewInstance() const override { return new VeskMobileElement; }
    // Columns and all three lists.
    void Clear() override;
    void *ColumnAddress(int32_t i) const override;
    int32_t CopyFrom(const VeskMobileElement &other);

    // "key-variant" or "key"; a part that is not all digits stays 0, other forms give zeros.
    void ParseId(const ZTString &text);
    ZTWString FormatId() const;

    int32_t prokeyi;
    int32_t prokvtkeyi;
    ZTWString protitc;
    ZTWString prosutc;
    ZTWString protxtc;
    ZTWString proartc;
    ZTWString prodepc;
    ZTObjArr articles;   // VeskMobileArticle
    ZTObjArr assets;     // VeskMobileAsset
    ZTObjArr properties; // VeskMobileProperty
};

class VeskMobileVariant : public _VeskMobileRow {
public:
    static constexpr int32_t kClassId = 9086;

    VeskMobileVariant();
    VeskMobileVariant(const VeskMobileVariant &other);
    VeskMobileVariant &operator=(const VeskMobileVariant &) = delete;

    int32_t GetClassId() const override { return kClassId; }
    const char *TableName() const override { return "none"; }
    int32_t HashValue() const override { return 0; }
    VeskMobileVariant *Clone() const override { return new VeskMobileVariant(*this); }
    ZTDataSet2 *NewInstance() const override { return new VeskMobileVariant; }
    void Clear() override;
    void *ColumnAddress(int32_t i) const override;
    int32_t CopyFrom(const VeskMobileVariant &other);

    // The value of the property of that name (exact), else a clone of it at the end.
    int32_t SetProperty(const VeskMobileProperty &property);

    int32_t kvtkeyi;
    ZTWString kvtbezc;
    ZTWString kvtinac;
    ZTWString stolist;
    ZTObjArr properties; // VeskMobileProperty
};
