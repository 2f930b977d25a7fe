// The article editor's property list: name, article type, article and order number and
// information, then the article type's used user fields, each written into the dialog's
// article row as it is edited.
#pragma once

#include "datamodel/artData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "modules/elementdata/EditPropertyListData.h"

#include <cstdint>

class ArticleType;

class PalEditArticleListData : public EditPropertyListData {
public:
    enum : int32_t { kNameRow = 0, kTypeRow = 1, kNumberRow = 2, kOrderRow = 3, kInfoRow = 4, kFixedRows = 5 };
    // Columns of the art row.
    enum : int32_t { kNameColumn = 7, kInfoColumn = 8, kNumberColumn = 9, kOrderColumn = 10, kFirstUserColumn = 13 };
    static constexpr int32_t kUserFields = 10;

    PalEditArticleListData(DataModelFactory *factory, const lanKeyObj *language, artData *row);

    // The first fill: the front document's catalogue type, its article types and the row's own
    // type (the first of them for an article without key). A type that is not found leaves the
    // list empty without an error.
    [[nodiscard]] int32_t InitList();
    // The description of the used user field with that index; null when it has no row.
    const UserFld2 *GetUserFieldRow(int32_t fieldIndex) const;
    int32_t IsTypeChoosable() const { return m_typeChoosable; }
    // The name is given and every mandatory user field with a row holds a value.
    int32_t IsComplete() const;

    [[nodiscard]] int32_t SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) override;

protected:
    [[nodiscard]] int32_t AddRows() override;
    int32_t IsRowEditable(int32_t tag) override;
    [[nodiscard]] int32_t GetValueCell(int32_t tag, const UserFld2 &row, ValueCell &cell) override;
    ZTWString ReadValue(int32_t tag, const UserFld2 &row) override;
    void WriteValue(int32_t tag, const UserFld2 &row, const ZTWString &stored) override;
    int32_t IsRowMandatory(int32_t tag, const UserFld2 &row) override;

private:
    [[nodiscard]] int32_t AddFixedRows();
    [[nodiscard]] int32_t AddUserFieldRows();
    // The art column a row writes; -1 for the type row and unknown tags.
    int32_t ColumnOf(int32_t tag) const;

    const lanKeyObj *m_language;
    artData *m_row;
    int32_t m_typeChoosable = 0;
    ktyKeyObj m_catalogType;
    const ArticleType *m_type = nullptr;
    LBArray2 m_types;
    // Position among the user-field rows to field index.
    int32_t m_fieldIndexes[kUserFields] = {};
    int32_t m_userRows = 0;
};
