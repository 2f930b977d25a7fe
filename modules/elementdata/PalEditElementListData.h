// The element page's property list: the element's fixed rows (some left out for an element
// that has a master), then the element type's used user fields and its property types, each
// written into the dialog's element row or property values as it is edited. Which rows are editable is decided while
// they are built, from the type's field definitions and the user's right to edit elements of the front document.
#pragma once

#include "base/core/container/LBArray2.h"
#include "datamodel/lanData.h"
#include "modules/elementdata/EditPropertyListData.h"

#include <cstdint>

class Element;
class ElementType;
class ZTObjArr;
class pflData;
class proData;

class PalEditElementListData : public EditPropertyListData {
public:
    enum : int32_t {
        kIdRow = 0,
        kTypeRow = 1,
        kNameRow = 2,
        kSectionRow = 3,
        kPageFromRow = 4,
        kPageToRow = 5,
        kLayoutRow = 6,
        kLayoutTypeRow = 7,
        kSizeRow = 8,
        kRasterFieldRow = 9,
        kInfoRow = 10,
        kDescriptionRow = 11,
        kPositionTypeRow = 12,
        kPositionRow = 13,
        kFlashArticleRow = 14,
        kFlashPriceRow = 15,
        kVariantElementRow = 16,
        kFirstUserRow = 17,
    };
    static constexpr int32_t kUserFields = 10;
    // protyps of an element that has a master element.
    static constexpr int16_t kMasteredElement = 2;
    // protyps of a group element, whose members' articles its "Flash" article may be.
    static constexpr int16_t kGroupElement = 1;
    // pfltyps of an element's property value.
    static constexpr int16_t kElementObjectType = 170;
    // The object-right type of element types.
    static constexpr int16_t kElementTypeObject = 230;
    // User-field texts longer than this get the long-text button as their value cell.
    static constexpr int16_t kLongUserText = 200;

    // The description typed into its row is kept in description (held by the dialog), so that a
    // cancelled dialog leaves the shared element untouched.
    // properties (held by the dialog, may be null) receives one pflData per property row, in
    // row order, rebuilt by every fill with an element type.
    PalEditElementListData(DataModelFactory *factory, const lanKeyObj *language, proData *row, ZTWString *description,
                           ZTObjArr *properties = nullptr);

    // The first fill: the front document's element types, sections and layouts and the row's own
    // type (the first offered one for a new element).
    [[nodiscard]] int32_t InitList();
    // Rebuilds every row for that element type (null: the fixed rows without the type row).
    [[nodiscard]] int32_t FillFor(const ElementType *type);
    // The description of the user field with that index; null when it has no row.
    const UserFld2 *GetUserFieldRow(int32_t fieldIndex) const;
    int32_t IsTypeChangeable() const { return m_typeChangeable; }
    // Shows the row's position-number type again (after the page changed it).
    [[nodiscard]] virtual int32_t RefreshCell(int32_t columnId, int32_t rowKey);
    const LBArray2 &ElementTypes() const { return m_types; }

    [[nodiscard]] int32_t SetCellText(int32_t columnId, int32_t rowKey, const ZTWString &text) override;
    [[nodiscard]] int32_t SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) override;

protected:
    [[nodiscard]] int32_t AddRows() override;
    int32_t IsRowEditable(int32_t tag) override;
    [[nodiscard]] int32_t GetValueCell(int32_t tag, const UserFld2 &row, ValueCell &cell) override;
    ZTWString ReadValue(int32_t tag, const UserFld2 &row) override;
    void WriteValue(int32_t tag, const UserFld2 &row, const ZTWString &stored) override;
    bool WritesTypedText(int32_t tag) override { return PropertyValue(tag) != nullptr; }
    bool WritesChoiceThroughMenu() const override { return true; }
    int32_t IsRowMandatory(int32_t tag, const UserFld2 &row) override;

private:
    [[nodiscard]] int32_t AddFixedRows();
    [[nodiscard]] int32_t AddUserFieldRows();
    [[nodiscard]] int32_t AddPropertyRows();
    // The element types offered to a new element without those reserved to other groups.
    [[nodiscard]] int32_t DropRestrictedTypes();
    // The element of the row as the element manager holds it; null for a new element.
    const Element *LoadedElement() const;
    // The "Flash" articles: the element's own, a group's of all its members sorted by name;
    // "<none>" first.
    [[nodiscard]] int32_t BuildFlashArticles();
    // The "Flash" article's prices the element uses; "<none>" first.
    [[nodiscard]] int32_t BuildFlashPrices();
    // The value cell of a fixed row put into the grid again.
    [[nodiscard]] int32_t RefillFixedCell(int32_t tag);
    // The property value of a property row; null for any other row.
    pflData *PropertyValue(int32_t tag) const;
    // The right to edit elements of the front document's variant file: 4 or 0.
    [[nodiscard]] int32_t EditRight(int32_t privileged);
    [[nodiscard]] int32_t FixedCell(int32_t tag, ValueCell &cell);
    ZTWString *UserColumn(int32_t tag) const;
    // The value list behind a fixed choice row; null for other rows.
    const LBArray2 *ChoicesOf(int32_t tag) const;

    const lanKeyObj *m_language;
    proData *m_row;
    ZTWString *m_description;
    ZTObjArr *m_properties;
    int32_t m_propertyRows = 0;
    int32_t m_typeChangeable = 0;
    int32_t m_catalogType = 0;
    const ElementType *m_type = nullptr;
    LBArray2 m_types;
    LBArray2 m_sections;
    LBArray2 m_positionTypes;
    LBArray2 m_sizes;
    LBArray2 m_layouts;
    LBArray2 m_layoutTypes;
    LBArray2 m_flashArticles;
    LBArray2 m_flashPrices;
    LBArray2 m_variantElement;
    // Position among the user-field rows to field index.
    int32_t m_fieldIndexes[kUserFields] = {};
    int32_t m_userRows = 0;
};
