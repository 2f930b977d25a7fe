// The price editor's property list: the retail price, the read-only price number, the article
// type's used price fields, then one row per price type of the type with its value row, each
// edit written into the dialog's price row or value rows.
#pragma once

#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "datamodel/prsData.h"
#include "modules/elementdata/EditPropertyListData.h"

#include <cstdint>

class ArticleType;
class ZTObjArr;
class pflData;

class PalEditPriceListData : public EditPropertyListData {
public:
    enum : int32_t { kPriceRow = 0, kNumberRow = 1, kFixedRows = 2 };
    enum : int32_t { kPriceColumn = 4, kNumberColumn = 2, kFirstUserColumn = 5 };
    static constexpr int32_t kUserFields = 20;
    static constexpr int16_t kPriceObjectType = 211;

    // values: the dialog's price-type value rows (pflData), filled by the list.
    PalEditPriceListData(DataModelFactory *factory, const lanKeyObj *language, prsData *row, ZTObjArr *values);

    // The first fill: the article of the price and its type; 0xE0039 without the article.
    [[nodiscard]] int32_t InitList();
    const UserFld2 *GetUserFieldRow(int32_t fieldIndex) const;
    // Every mandatory price field with a row holds a value (the price and the price types do not count).
    int32_t IsComplete() const;

protected:
    [[nodiscard]] int32_t AddRows() override;
    int32_t IsRowEditable(int32_t tag) override;
    [[nodiscard]] int32_t GetValueCell(int32_t tag, const UserFld2 &row, ValueCell &cell) override;
    ZTWString ReadValue(int32_t tag, const UserFld2 &row) override;
    void WriteValue(int32_t tag, const UserFld2 &row, const ZTWString &stored) override;
    int32_t IsRowMandatory(int32_t tag, const UserFld2 &row) override;
    bool WritesTypedText(int32_t tag) override { return ValueRowOf(tag) != nullptr; }

private:
    [[nodiscard]] int32_t AddFixedRows();
    [[nodiscard]] int32_t AddUserFieldRows();
    [[nodiscard]] int32_t AddPriceTypeRows();
    int32_t ColumnOf(int32_t tag) const;
    pflData *ValueRowOf(int32_t tag) const;

    const lanKeyObj *m_language;
    prsData *m_row;
    ZTObjArr *m_values;
    ktyKeyObj m_catalogType;
    const ArticleType *m_type = nullptr;
    int32_t m_fieldIndexes[kUserFields] = {};
    int32_t m_userRows = 0;
};
