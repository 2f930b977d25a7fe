// The common part of the article, attribute and price editors' in-place lists: one row per
// property of the edited database row, each described by a UserFld2 kept in a UserField2Array
// under its tag; the value cell's editor (text, menu choice, long-text button) follows the
// description, typed values are checked against it and written into the edited row at once.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/list/MCInplData2.h"
#include "base/core/string/ZTWString.h"
#include "db/UserField2Array.h"

#include <cstdint>

class DataModelFactory;
class IxPrimitiveOval;
class IxPrimitiveRect;
class IxPrimitiveRender;
class MenuInfo;

class EditPropertyListData : public MCInplData2 {
public:
    // Row flags of the descriptions.
    enum : int32_t {
        kEditable = 4,
        kMandatory = 8,
        kMultipleValues = 0x200,
        kCustomValue = 0x400,
    };
    enum : int32_t {
        kPropertyColumn = 0,
        kValueColumn = 1,
        kEditableColumn = 2,
    };
    // Input type of the long-text button.
    static constexpr int32_t kLongTextInput = 7;
    // Text rows longer than this get the long-text button.
    static constexpr int16_t kShortTextLength = 20;

    // The attribute list numbers its unique, mandatory and scope columns 3, 4, 5; the others 4, 5, 6.
    EditPropertyListData(DataModelFactory *factory, int32_t attributeColumns);
    ~EditPropertyListData() override;

    // "Variant", "Global", ... for 0 to 5; empty for any other value.
    static ZTWString ScopeText(int16_t scope);

    int32_t UniqueColumn() const { return m_uniqueColumn; }
    int32_t MandatoryColumn() const { return m_mandatoryColumn; }
    int32_t ScopeColumn() const { return m_scopeColumn; }

    // The six columns with flags 9 and default cells (no editor, input type 1, no limit).
    [[nodiscard]] int32_t DefineColumns();
    // Rows rebuilt from AddRows; the first failure code ends it.
    [[nodiscard]] int32_t Fill();

    const UserField2Array &Rows() const { return m_rows; }
    // The description of the row with that tag; null for no row.
    const UserFld2 *RowOf(int32_t tag) const;

    [[nodiscard]] int32_t SetCellText(int32_t columnId, int32_t rowKey, const ZTWString &text) override;
    [[nodiscard]] int32_t SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) override;
    void OnCellButton(int32_t columnId, int32_t rowKey) override;
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;

    // The marker GetCellGraphic handed out last (the circle, the line or null).
    const void *LastMarker() const { return m_lastMarker; }
    const void *Circle() const;
    const void *Line() const;

    // The module's item separator joining several menu values, taken when the list is made
    // ("," without the module).
    ZTWString itemSeparator = ZTWString(u",");

protected:
    struct ValueCell {
        int32_t kind = kShowOnly;
        int32_t inputType = 1;
        int32_t limit = -1;
        LBArray2 choices;
        ZTWString text;
    };

    // The rows in tag order through AddPropertyRow; the first failure code.
    [[nodiscard]] virtual int32_t AddRows() = 0;
    virtual int32_t IsRowEditable(int32_t tag) = 0;
    // The value cell of a row; the default reads a menu row's choices, else a text field when editable.
    [[nodiscard]] virtual int32_t GetValueCell(int32_t tag, const UserFld2 &row, ValueCell &cell);
    // The stored text of the row's column, and writing it.
    virtual ZTWString ReadValue(int32_t tag, const UserFld2 &row) = 0;
    virtual void WriteValue(int32_t tag, const UserFld2 &row, const ZTWString &stored) = 0;
    // Rows whose typed text is written as typed rather than in its stored form.
    virtual bool WritesTypedText(int32_t) { return false; }
    // Whether a chosen or made value is written only when the row's menu loads (else a made value
    // is written as it is, and a missing menu writes an empty value).
    virtual bool WritesChoiceThroughMenu() const { return false; }
    // Whether the mandatory column shows the circle.
    virtual int32_t IsRowMandatory(int32_t, const UserFld2 &row) { return (row.flags & kMandatory) != 0; }
    // The catalogue variant type whose menu entries a row offers (0: every entry).
    virtual int32_t GetMenuVariantType() { return 0; }

    // Appends a description under the next tag, or under its own tag (a list whose rows leave
    // tags free).
    [[nodiscard]] int32_t AddPropertyRow(const UserFld2 &row);
    [[nodiscard]] int32_t AddPropertyRowAt(int32_t tag, const UserFld2 &row);
    // The typed text checked against the row (cut to its length); false when refused.
    static bool CheckTypedText(const UserFld2 &row, const ZTWString &typed, ZTWString &out);
    static ZTWString StoredForm(const ZTWString &shown, const UserFld2 &row) { return ToStored(shown, row); }
    // The value list of a menu row with its appended custom/multiple entry; with useDefault an
    // empty value takes the menu's default at once. A found menu is told the front document's
    // variant type unless keepVariantType.
    [[nodiscard]] int32_t MenuCell(int32_t tag, const UserFld2 &row, ValueCell &cell, bool useDefault = true,
                                   bool keepVariantType = false);
    MenuInfo *FindMenu(int16_t menuKey, bool keepVariantType = false);

    DataModelFactory *m_factory;

private:
    void SetRow(int32_t tag, const UserFld2 &row);
    // The display and stored forms of a value of the row's data type.
    static ZTWString ToDisplay(const ZTWString &stored, const UserFld2 &row);
    static ZTWString ToStored(const ZTWString &shown, const UserFld2 &row);
    // The custom or multiple value the user makes for the row: made tells whether there is one,
    // cancelled whether the user cancelled; the dialog's or the menu's first error otherwise.
    [[nodiscard]] int32_t AskExtraValue(int32_t tag, const UserFld2 &row, ZTWString &value, bool &made,
                                        bool &cancelled);

    UserField2Array m_rows;
    int32_t m_uniqueColumn;
    int32_t m_mandatoryColumn;
    int32_t m_scopeColumn;
    IxPrimitiveRender *m_render = nullptr;
    IxPrimitiveOval *m_circle = nullptr;
    IxPrimitiveRect *m_line = nullptr;
    const void *m_lastMarker = nullptr;
};
