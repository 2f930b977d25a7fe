#include "modules/elementdata/EditPropertyListData.h"

#include "app/contracts/IModEleArtData.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModEleArtDataPtr.h"
#include "app/ui/DlgEditMultyText.h"
#include "app/ui/DlgEditText.h"
#include "app/ui/DlgSelect.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/expr/ZTValueCheck.h"
#include "datamodel/kvtData.h"
#include "datamodel/mnuData.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRect.h"
#include "ix/window/IxPrimitiveRender.h"
#include "managers/objects/Document.h"
#include "managers/proxies/MenuInfoMgr.h"
#include "managers/values/MenuInfo.h"
#include "modules/fields/FieldValueForms.h"

#include <new>

namespace edit_property_list {

constexpr int32_t Text6(int32_t n) {
    return (6 << 16) | n;
}

constexpr int32_t kColumnFlags = 9;
constexpr int32_t kCustomValueText = Text6(1834);
constexpr int32_t kMultipleValuesText = Text6(1835);
constexpr int32_t kMultipleTitle = Text6(1836);
constexpr int32_t kMultipleIntro = Text6(1837);
constexpr int32_t kValueTitle = Text6(34);
constexpr int32_t kSelectFlags = 12;

// FieldValueCheck over a description: a text is cut to the row's length, then checked by the
// row's data type; a date comes back in its normalised form.
bool CheckValue(const UserFld2 &row, const ZTWString &typed, ZTWString &out) {
    ZTWString text = typed;
    if (row.type == 1 && row.length >= 0 && text.GetLength() > row.length)
        text = text.Mid(0, row.length);
    ZTWString checked = text;
    if (!CheckValueText(text, row.type, &checked))
        return false;
    out = (row.type == 4 || row.type == 5) && !text.IsEmpty() ? checked : text;
    return true;
}

} // namespace edit_property_list

namespace epl = edit_property_list;

EditPropertyListData::EditPropertyListData(DataModelFactory *factory, int32_t attributeColumns)
    : MCInplData2(-1), m_factory(factory), m_uniqueColumn(attributeColumns ? 3 : 4),
      m_mandatoryColumn(attributeColumns ? 4 : 5), m_scopeColumn(attributeColumns ? 5 : 6) {
    // A click makes a cell the current one, a second click on it opens its editor.
    m_cellClickOption = 1;
    if (const IModEleArtData *module = ModEleArtDataPtr().Get())
        itemSeparator = module->GetDbItemSeparator();
    m_render = new (std::nothrow) IxPrimitiveRender(nullptr);
    m_circle = new (std::nothrow) IxPrimitiveOval(5.0, 5.0);
    m_line = new (std::nothrow) IxPrimitiveRect(5.0, 0.0);
    const IxRgbColor black(0, 0, 0);
    for (IxPrimitive *shape : {static_cast<IxPrimitive *>(m_circle), static_cast<IxPrimitive *>(m_line)}) {
        if (shape) {
            shape->SetForeColor(black);
            shape->SetBackColor(black);
        }
    }
}

EditPropertyListData::~EditPropertyListData() {
    delete m_render;
    delete m_circle;
    delete m_line;
}

ZTWString EditPropertyListData::ScopeText(int16_t scope) {
    static constexpr int32_t kTexts[] = {epl::Text6(67),  epl::Text6(13), epl::Text6(63),
                                         epl::Text6(103), epl::Text6(62), epl::Text6(104)};
    const auto index = static_cast<uint16_t>(scope);
    return index < 6 ? GetTextById(kTexts[index]) : ZTWString();
}

int32_t EditPropertyListData::DefineColumns() {
    struct Column {
        int32_t id;
        int32_t title;
        int16_t width;
    };
    const Column columns[] = {
        {kPropertyColumn, epl::Text6(1195), 120},   {kValueColumn, epl::Text6(34), 200},
        {kEditableColumn, epl::Text6(1196), 50},    {m_uniqueColumn, epl::Text6(1198), 20},
        {m_mandatoryColumn, epl::Text6(1937), 100}, {m_scopeColumn, epl::Text6(1197), 120},
    };
    for (const Column &c : columns)
        if (const int32_t rc = AddColumnWithTextId(c.id, epl::kColumnFlags, c.title, c.width, -1, -1))
            return rc;
    for (const Column &c : columns)
        if (const int32_t rc = SetColumnEditor(c.id, kShowOnly, 1, -1, nullptr, nullptr, nullptr, nullptr))
            return rc;
    return 0;
}

const UserFld2 *EditPropertyListData::RowOf(int32_t tag) const {
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        if (m_rows.GetKeyAt(i) == tag)
            return &m_rows.GetAt(i);
    return nullptr;
}

void EditPropertyListData::SetRow(int32_t tag, const UserFld2 &row) {
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        if (m_rows.GetKeyAt(i) == tag)
            m_rows.SetAt(i, row);
}

int32_t EditPropertyListData::AddPropertyRow(const UserFld2 &row) {
    return m_rows.Add(row, m_rows.GetCount());
}

int32_t EditPropertyListData::AddPropertyRowAt(int32_t tag, const UserFld2 &row) {
    return m_rows.Add(row, tag);
}

bool EditPropertyListData::CheckTypedText(const UserFld2 &row, const ZTWString &typed, ZTWString &out) {
    return epl::CheckValue(row, typed, out);
}

ZTWString EditPropertyListData::ToDisplay(const ZTWString &stored, const UserFld2 &row) {
    return FormatColumnValueForDisplay(stored, row, 1, 0);
}

ZTWString EditPropertyListData::ToStored(const ZTWString &shown, const UserFld2 &row) {
    return ConvertColumnValueForStorage(shown, row, 1, 0);
}

int32_t EditPropertyListData::Fill() {
    ClearAllRows();
    if (const int32_t rc = m_rows.SetSize(0))
        return rc;
    if (const int32_t rc = AddRows())
        return rc;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
        const int32_t tag = m_rows.GetKeyAt(i);
        UserFld2 row = m_rows.GetAt(i);
        const int32_t editable = IsRowEditable(tag);
        if ((row.flags & kEditable) && !editable) {
            // Every later step, the editable marker too, sees the row as read-only.
            row.flags &= ~kEditable;
            m_rows.SetAt(i, row);
        }
        ValueCell cell;
        cell.text = row.text;
        if (const int32_t rc = GetValueCell(tag, row, cell))
            return rc;
        if (row.flags & kEditable) {
            cell.inputType = row.type;
            if (row.type == 1)
                cell.limit = row.length;
        }
        if (const int32_t rc = AddRow(tag))
            return rc;
        int32_t rc = StoreCellText(kPropertyColumn, tag, row.label);
        if (rc == 0)
            rc = SetCellEditor(kValueColumn, tag, cell.kind, cell.inputType, cell.limit, nullptr,
                               cell.kind == kChoiceList ? &cell.choices : nullptr, nullptr, nullptr);
        if (rc == 0)
            rc = StoreCellText(kValueColumn, tag, cell.kind == kChoiceList ? cell.text : ToDisplay(cell.text, row));
        if (rc == 0 && cell.kind == kChoiceList) {
            const int32_t at = cell.choices.FindText(cell.text);
            if (at >= 0)
                rc = StoreCellChoice(kValueColumn, tag, cell.choices.GetKeyAt(at));
        }
        if (rc == 0 && (row.flags & kEditable) && cell.kind == kTextField && row.length > kShortTextLength)
            rc = SetCellEditor(kEditableColumn, tag, kButton, kLongTextInput, -1, nullptr, nullptr, nullptr, nullptr);
        if (rc == 0)
            rc = StoreCellText(m_scopeColumn, tag, ScopeText(row.scope));
        if (rc)
            return rc;
    }
    return 0;
}

MenuInfo *EditPropertyListData::FindMenu(int16_t menuKey, bool keepVariantType) {
    if (!m_factory)
        return nullptr;
    Document *front = GetFrontDocDbContext(m_factory);
    const int32_t variantType = front ? front->GetKvtKey().kvtkeyi : GetMenuVariantType();
    MenuInfoMgr menus(m_factory);
    MenuInfo *menu = menus.GetMenuInfo(mnuKeyObj(menuKey));
    if (!menu) {
        ZTDiscard(menus.LoadMenus(kvtKeyObj(variantType)), "a menu that cannot be loaded is looked for in vain");
        menu = menus.GetMenuInfo(mnuKeyObj(menuKey));
    }
    if (menu && !keepVariantType && menu->GetVariantTypeKey() != variantType) {
        menu->SetVariantTypeKey(variantType);
        ZTDiscard(menu->LoadItems(), "entries that cannot be read list nothing");
    }
    return menu;
}

int32_t EditPropertyListData::MenuCell(int32_t tag, const UserFld2 &row, ValueCell &cell, bool useDefault,
                                       bool keepVariantType) {
    cell.kind = kChoiceList;
    if (MenuInfo *menu = FindMenu(row.menuKey, keepVariantType)) {
        if (const int32_t rc = menu->GetItemNames(cell.choices))
            return rc;
        const ZTWString stored = ReadValue(tag, row);
        const int32_t number = stored.IsEmpty() ? -1 : menu->FindItemByContent(stored);
        const int32_t at = number >= 0 ? cell.choices.FindKey(number) : -1;
        int32_t defaultNumber = 0;
        ZTWString defaultName, defaultContent;
        if (at >= 0) {
            cell.text = *cell.choices.GetTextAt(at);
        } else if (!stored.IsEmpty()) {
            cell.text = stored; // a value the menu lacks shows unchanged
        } else if (useDefault && menu->GetDefaultItem(defaultNumber, defaultName, defaultContent)) {
            cell.text = defaultName;
            WriteValue(tag, row, defaultContent);
        }
    }
    if (row.flags & (kCustomValue | kMultipleValues)) {
        int32_t highest = 0;
        for (int32_t i = 0; i < cell.choices.GetCount(); ++i)
            if (cell.choices.GetKeyAt(i) > highest)
                highest = cell.choices.GetKeyAt(i);
        const int32_t text = (row.flags & kCustomValue) ? epl::kCustomValueText : epl::kMultipleValuesText;
        if (const int32_t rc = cell.choices.Add(GetTextById(text), highest + 1))
            return rc;
    }
    return 0;
}

int32_t EditPropertyListData::GetValueCell(int32_t tag, const UserFld2 &row, ValueCell &cell) {
    if (row.menuKey != 0) {
        if (const int32_t rc = MenuCell(tag, row, cell))
            return rc;
    } else {
        cell.kind = (row.flags & kEditable) ? kTextField : kShowOnly;
        cell.text = ReadValue(tag, row);
    }
    if (cell.kind != kShowOnly && !IsRowEditable(tag))
        cell.kind = kShowOnly;
    return 0;
}

int32_t EditPropertyListData::SetCellText(int32_t columnId, int32_t rowKey, const ZTWString &text) {
    const UserFld2 *row = RowOf(rowKey);
    if (!row)
        return 0;
    ZTWString checked;
    if (!epl::CheckValue(*row, text, checked))
        return 0; // the grid shows the stored text again
    if (columnId == kValueColumn)
        WriteValue(rowKey, *row, WritesTypedText(rowKey) ? checked : ToStored(checked, *row));
    return StoreCellText(columnId, rowKey, checked);
}

int32_t EditPropertyListData::AskExtraValue(int32_t tag, const UserFld2 &row, ZTWString &value, bool &made,
                                            bool &cancelled) {
    made = false;
    cancelled = false;
    const auto ended = [&](int32_t rc, IxDialog &dialog) {
        cancelled = rc == ZTErr::CMDCANC || (rc == 0 && dialog.GetResult() != dialog.GetOkButtonId());
        return rc == ZTErr::CMDCANC ? 0 : rc;
    };
    if (row.flags & kCustomValue) {
        DlgEditText dialog(DlgEditText::kTextMode);
        dialog.text = ReadValue(tag, row);
        dialog.minLength = 0;
        if (const int32_t rc = ended(dialog.DoModal(), dialog); rc != 0 || cancelled)
            return rc;
        value = dialog.text;
        made = true;
        return 0;
    }
    // Without its menu the choice is applied with no value of its own.
    MenuInfo *menu = FindMenu(row.menuKey);
    if (!menu)
        return 0;
    LBArray2 entries;
    if (const int32_t rc = menu->GetItemNames(entries))
        return rc;
    ZTKeyArr chosen;
    DlgSelect dialog(epl::kMultipleTitle);
    if (const int32_t rc =
            dialog.Init(entries, &chosen, epl::kValueTitle, epl::kSelectFlags, GetTextById(epl::kMultipleIntro)))
        return rc;
    if (const int32_t rc = ended(dialog.DoModal(), dialog); rc != 0 || cancelled)
        return rc;
    ZTWString joined;
    // A separator goes before every entry after the first non-empty part.
    for (int32_t i = 0; i < chosen.GetCount(); ++i) {
        if (!joined.IsEmpty())
            joined += itemSeparator;
        joined += menu->GetItemContent(chosen.GetAt(i));
    }
    value = joined;
    made = true;
    return 0;
}

int32_t EditPropertyListData::SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) {
    const UserFld2 *found = RowOf(rowKey);
    if (columnId != kValueColumn || !found)
        return 0;
    const UserFld2 row = *found;
    LBArray2 choices;
    int32_t current = -1;
    ZTDiscard(GetCellChoices(columnId, rowKey, choices, current), "a cell without choices takes none");
    ZTWString made;
    bool madeValue = false;
    if ((row.flags & (kCustomValue | kMultipleValues)) && index == choices.GetCount() - 1) {
        bool cancelled = false;
        if (const int32_t rc = AskExtraValue(rowKey, row, made, madeValue, cancelled))
            return rc;
        if (cancelled)
            return 0; // nothing changes
    }
    if (const int32_t rc = MCInplData2::SetCellChoice(columnId, rowKey, index))
        return rc;
    if (madeValue && !made.IsEmpty())
        if (const int32_t rc = StoreCellText(columnId, rowKey, made))
            return rc;
    if (row.menuKey == 0)
        return 0;
    if (WritesChoiceThroughMenu()) {
        // A menu that cannot be loaded leaves the stored value as it was.
        MenuInfo *menu = FindMenu(row.menuKey);
        if (!menu)
            return 0;
        WriteValue(rowKey, row, made.IsEmpty() ? menu->GetItemContent(GetCellChoiceKey(columnId, rowKey)) : made);
        return 0;
    }
    ZTWString stored = made;
    if (!madeValue) {
        MenuInfo *menu = FindMenu(row.menuKey);
        const int32_t key = GetCellChoiceKey(columnId, rowKey);
        stored = menu ? menu->GetItemContent(key) : ZTWString();
    }
    WriteValue(rowKey, row, stored);
    return 0;
}

void EditPropertyListData::OnCellButton(int32_t, int32_t rowKey) {
    const UserFld2 *row = RowOf(rowKey);
    if (!row)
        return;
    DlgEditMultyText dialog;
    dialog.title = row->label;
    dialog.text = GetCellText(kValueColumn, rowKey);
    dialog.maxLength = row->length;
    if (dialog.DoModal() != 0 || dialog.GetResult() != dialog.GetOkButtonId())
        return;
    ZTWString checked;
    if (edit_property_list::CheckValue(*row, dialog.text, checked))
        ZTDiscard(SetCellText(kValueColumn, rowKey, checked), "a refused text leaves the cell as it was");
}

const void *EditPropertyListData::Circle() const {
    return m_circle;
}

const void *EditPropertyListData::Line() const {
    return m_line;
}

ZTCellRenderer2 *EditPropertyListData::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    m_lastMarker = nullptr;
    const UserFld2 *row = RowOf(rowKey);
    if (!row || !m_render)
        return nullptr;
    bool on = false;
    if (columnId == kEditableColumn)
        on = (row->flags & kEditable) != 0;
    else if (columnId == m_mandatoryColumn)
        on = IsRowMandatory(rowKey, *row) != 0;
    else
        return nullptr;
    IxPrimitive *shape = on ? static_cast<IxPrimitive *>(m_circle) : static_cast<IxPrimitive *>(m_line);
    if (!shape)
        return nullptr;
    m_lastMarker = shape;
    m_render->SetPrimitive(shape);
    return m_render;
}
