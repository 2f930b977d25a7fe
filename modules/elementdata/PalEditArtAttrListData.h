// The article attribute editor's property list: the attribute type (read-only), its value and
// information, then the type's used value fields, each edit written into the dialog's row.
#pragma once

#include "datamodel/aflData.h"
#include "datamodel/lanData.h"
#include "modules/elementdata/EditPropertyListData.h"

#include <cstdint>

class AttributeType;

class PalEditArtAttrListData : public EditPropertyListData {
public:
    enum : int32_t { kTypeRow = 0, kValueRow = 1, kInfoRow = 2, kFixedRows = 3 };
    enum : int32_t { kValueColumn_ = 3, kInfoColumn = 5, kFirstUserColumn = 7 };
    static constexpr int32_t kUserFields = 5;

    PalEditArtAttrListData(DataModelFactory *factory, const lanKeyObj *language, aflData *row);

    // The article's attribute of the row's field type and its type; without one of them the
    // list stays empty without an error.
    [[nodiscard]] int32_t InitList();
    const UserFld2 *GetUserFieldRow(int32_t fieldIndex) const;
    int32_t IsComplete() const;

protected:
    [[nodiscard]] int32_t AddRows() override;
    int32_t IsRowEditable(int32_t tag) override;
    [[nodiscard]] int32_t GetValueCell(int32_t tag, const UserFld2 &row, ValueCell &cell) override;
    ZTWString ReadValue(int32_t tag, const UserFld2 &row) override;
    void WriteValue(int32_t tag, const UserFld2 &row, const ZTWString &stored) override;
    int32_t IsRowMandatory(int32_t tag, const UserFld2 &row) override;
    bool WritesTypedText(int32_t tag) override { return tag == kInfoRow; }

private:
    int32_t ColumnOf(int32_t tag) const;

    const lanKeyObj *m_language;
    aflData *m_row;
    const AttributeType *m_type = nullptr;
    int32_t m_fieldIndexes[kUserFields] = {};
    int32_t m_userRows = 0;
};
