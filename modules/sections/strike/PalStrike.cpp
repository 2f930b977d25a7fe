/*
 * Lets the user set up a strike and put it on the selected text or table cells, or take it off
 * again. Edits and popups feed the member fields, and the two buttons turn those fields into
 * commands through RunOnSelection. In the other direction, UpdateFromSelection reads the mark
 * under the selection back into fields and controls. The colour lists belong to the front
 * document, so a change of document refills them before the values are shown. The fields hold the
 * state and a control may be null, so control pointers are tested before use.
 */
#include "modules/sections/strike/PalStrike.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/utils/IxSwatchColors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxTableUtils.h"
#include "modules/sections/strike/CmdDeleteStrikeIntoDoc.h"
#include "modules/sections/strike/CmdPutStrikeIntoDoc.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"

#include <algorithm>
#include <cstdio>
#include <locale>
#include <new>
#include <sstream>
#include <string>

namespace pal_strike {

constexpr int32_t kStrikePicture = 23360, kRemovePicture = 23365;
constexpr int32_t kStrikeTip = 0x603B9, kRemoveTip = 0x603BA;

struct Direction {
    int32_t key, textId;
};
// The key is the value kept in a mark's direction, the text its name in the popup. The first entry
// is also the fallback that SelectDirection takes for an unknown key.
constexpr Direction kDirectionList[] = {{2, 0x606AE}, {3, 0x606AF}, {4, 0x606B0}};

struct Label {
    int32_t id, textId;
};
// The order counts: CreateControls stores each label at the same index of m_labels, so the first
// entry is the direction label that ApplyPaletteConfig measures.
constexpr Label kLabelList[] = {
    {view_pal_strike::kDirectionLabel, 0xEC0003},   {view_pal_strike::kColorLabel, 0xEC0004},
    {view_pal_strike::kShadeLabel, 0xEC0005},       {view_pal_strike::kWidthLabel, 0xEC0006},
    {view_pal_strike::kOffsetAboveLabel, 0xEC0007}, {view_pal_strike::kOffsetBelowLabel, 0xEC0008},
};

// Widens byte by byte, which fits ASCII text such as the numbers made here; UTF-8 sequences would
// not be decoded.
ZTWString Wide(const std::string &text) {
    std::u16string wide(text.begin(), text.end());
    return ZTWString(wide.c_str());
}

// Gives one byte for each UTF-16 unit. Units from 0x80 up become a question mark, so they cannot
// be taken for a digit when ParseDecimal reads the result.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetText()[i];
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return out;
}

// Writes six decimals, so 0.5 becomes 0.500000. ValueText trims the zeros for display, while
// SaveSettings stores the text as it is.
ZTWString Decimal(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    std::string text(buffer);
    // The user's locale may print a comma; the INI and the edits take a point.
    std::replace(text.begin(), text.end(), ',', '.');
    return Wide(text);
}

// The text of the id, or the English one while no text handler has it.
ZTWString TextOr(int32_t textId, const char16_t *english) {
    ZTWString text = GetTextById(textId);
    return text.GetLength() > 0 ? text : ZTWString(english);
}

constexpr int16_t kTextToolKind = 2;

bool TextToolActive() {
    // The tool kinds are bit flags, so the mask finds the text tool whatever other bits are set.
    return (IxLayoutUtils::GetActiveToolKinds() & kTextToolKind) != 0;
}

// The selected text: 1 with its story and range.
bool SelectedText(IxUIDRef &story, int32_t &start, int32_t &end) {
    IxUIDRef frame;
    int32_t length = 0;
    return IxTextUtils::GetTextSelection(frame, story, start, end, length) == 1 && !story.IsNull();
}

bool FrontDocument(IxUIDRef &document) {
    return IxDocUtils::GetFrontDocument(document) == 1 && !document.IsNull();
}

} // namespace pal_strike

namespace pst = pal_strike;

PalStrike::PalStrike(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId) {}

PalStrike::~PalStrike() = default;

void PalStrike::CreateControls() {
    m_strikeButton = new (std::nothrow) IxImageButton(this, view_pal_strike::kImagebutton, pst::kStrikeTip, 10089);
    m_removeButton = new (std::nothrow) IxImageButton(this, view_pal_strike::kRemoveStrike, pst::kRemoveTip, 10090);
    int32_t i = 0;
    for (const pst::Label &label : pst::kLabelList)
        m_labels[i++] = new (std::nothrow) IxStaticText(this, label.id, label.textId);
    m_directionPopup = new (std::nothrow) IxPopup(this, view_pal_strike::kDirectionPopup);
    m_colorPopup = new (std::nothrow) IxPopup(this, view_pal_strike::kColorPopup);
    m_shadeEdit = new (std::nothrow) IxEdit(this, view_pal_strike::kShadeEdit, 0);
    m_widthEdit = new (std::nothrow) IxEdit(this, view_pal_strike::kWidthEdit, 0);
    m_offsetAboveEdit = new (std::nothrow) IxEdit(this, view_pal_strike::kOffsetTopEdit, 0);
    m_offsetBelowEdit = new (std::nothrow) IxEdit(this, view_pal_strike::kOffsetBottomEdit, 0);
    // The table's order: buttons, then each label before its control.
    IxControl *const controls[] = {m_strikeButton, m_removeButton,   m_labels[0],      m_directionPopup,
                                   m_labels[1],    m_colorPopup,     m_labels[2],      m_shadeEdit,
                                   m_labels[3],    m_widthEdit,      m_labels[4],      m_offsetAboveEdit,
                                   m_labels[5],    m_offsetBelowEdit};
    // All pointers are checked before the first control is attached, so a failed allocation leaves
    // no partly attached set.
    for (IxControl *control : controls)
        if (!control) {
            IxErrorAlert(ZTErr::ALLOCERR);
            return;
        }
    // Attached one by one in the order of the array; the first failure leaves the rest unattached.
    for (IxControl *control : controls)
        if (AttachControls({control}) != 0)
            return;
}

void PalStrike::InitControls() {
    if (m_strikeButton)
        m_strikeButton->SetValue(pst::kStrikePicture);
    if (m_removeButton)
        m_removeButton->SetValue(pst::kRemovePicture);
    if (const int32_t rc = RefillLists())
        IxErrorAlert(rc);
    // Each setter gets its own field back: the value stays the same, and the edit receives its
    // text.
    SetShade(m_shade);
    SetWidth(m_width);
    SetOffsetAbove(m_offsetAbove);
    SetOffsetBelow(m_offsetBelow);
}

void PalStrike::GetSizeLimits() {
    m_minWidth = 277;
    m_minHeight = 117;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void PalStrike::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    (void)height;
    ZTKeyArr buttons;
    if (buttons.Add(view_pal_strike::kImagebutton) != 0 || buttons.Add(view_pal_strike::kRemoveStrike) != 0)
        return;
    int32_t barBottom = 0;
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, buttons, config, width, barBottom); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    if (!m_labels[0])
        return;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    m_labels[0]->GetFrame(left, top, right, bottom);
    // The popups start 5 behind the direction label and end 5 before the palette's edge. With a
    // label that ends at 80 and a width of 277, x is 85 and the popups are 187 wide.
    const int32_t x = right + 5;
    for (IxPopup *popup : {m_directionPopup, m_colorPopup}) {
        if (!popup)
            continue;
        int32_t oldX = 0, y = 0, oldWidth = 0, popupHeight = 0;
        // Only x and the width change, so the current y and height are read first and passed back
        // as they were.
        popup->GetPosition(oldX, y);
        popup->GetSize(oldWidth, popupHeight);
        popup->MoveTo(x, y);
        popup->SetSize(width - x - 5, popupHeight);
    }
}

int32_t PalStrike::RefillLists() {
    if (const int32_t rc = FillDirections())
        return rc;
    return FillColors(m_colorName);
}

int32_t PalStrike::FillDirections() {
    m_directions.Clear();
    for (const pst::Direction &direction : pst::kDirectionList)
        if (m_directions.Add(GetTextById(direction.textId), direction.key) != 0) {
            // A partly filled list is not kept: the list and the popup are emptied together, so
            // their indexes cannot drift apart.
            m_directions.Clear();
            if (m_directionPopup)
                m_directionPopup->Clear();
            return ZTErr::ALLOCERR;
        }
    if (m_directionPopup)
        m_directionPopup->SetItems(m_directions, 0);
    // The texts may have changed language, but the key has not, so the same direction is selected
    // again.
    SelectDirection(m_direction);
    return 0;
}

// Takes the two swatches out of both lists. They are found by their shown text, and the key leads
// to the matching entry in the names.
void PalStrike::DropUnpickable(LBArray2 &shown, LBArray2 &names) {
    const ZTWString drop[] = {pst::TextOr(kNoneText, u"[None]"), pst::TextOr(kRegistrationText, u"[Registration]")};
    for (const ZTWString &text : drop) {
        const int32_t i = IndexOfText(shown, text);
        if (i < 0)
            continue;
        // The key has to be read before the shown entry is removed, because afterwards index i no
        // longer means this swatch.
        const int32_t name = IndexOfKey(names, shown.GetKeyAt(i));
        ZTDiscard(shown.RemoveAt(i), "an index found in the list");
        if (name >= 0)
            ZTDiscard(names.RemoveAt(name), "an index found in the list");
    }
}

// Fills m_colors with the shown texts and m_colorNames with the stored names; the two are matched
// by key, not by index. Without a front document both stay empty, the result is 0, and SelectColor
// then empties the two colour fields.
int32_t PalStrike::FillColors(const ZTWString &name) {
    m_colors.Clear();
    m_colorNames.Clear();
    IxUIDRef document;
    int32_t rc = 0;
    if (pst::FrontDocument(document))
        rc = IxSwatchColors::GetSwatchNames(document, m_colors, &m_colorNames);
    if (rc != 0) {
        m_colors.Clear();
        m_colorNames.Clear();
        if (m_colorPopup)
            m_colorPopup->Clear();
        m_color = ZTWString();
        m_colorName = ZTWString();
        return rc;
    }
    if (m_colors.GetCount() > 0)
        DropUnpickable(m_colors, m_colorNames);
    // The popup is filled after the unpickable swatches are gone, so its indexes match those of
    // m_colors, on which OnControlEvent relies.
    if (m_colorPopup)
        m_colorPopup->SetItems(m_colors, 0);
    SelectColor(name);
    return 0;
}

// With duplicates the first match counts. The result is -1 when nothing matches, so callers test
// it before using it as an index; IndexOfText follows the same rule.
int32_t PalStrike::IndexOfKey(const LBArray2 &list, int32_t key) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (list.GetKeyAt(i) == key)
            return i;
    return -1;
}

int32_t PalStrike::IndexOfText(const LBArray2 &list, const ZTWString &text) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (*list.GetTextAt(i) == text)
            return i;
    return -1;
}

void PalStrike::SelectDirection(int32_t direction) {
    int32_t i = IndexOfKey(m_directions, direction);
    // An unknown key gives way to the first entry, so 7 becomes 2 once the list is filled. While
    // the list is empty the key is kept as it is, and FillDirections selects it again later.
    if (i < 0 && m_directions.GetCount() > 0) {
        i = 0;
        direction = m_directions.GetKeyAt(0);
    }
    m_direction = direction;
    if (m_directionPopup && i >= 0)
        m_directionPopup->SetSelectedIndex(i);
}

void PalStrike::SelectColor(const ZTWString &name) {
    // The name may be m_colorName itself, as when RefillLists or Refresh passes it on, so it is
    // copied before that field is overwritten. Paper and Black are turned into their shown texts
    // because m_colors is searched by those.
    ZTWString shown = name;
    if (name == ZTWString(u"Paper"))
        shown = pst::TextOr(kPaperText, u"[Paper]");
    else if (name == ZTWString(u"Black"))
        shown = pst::TextOr(kBlackText, u"[Black]");
    int32_t i = IndexOfText(m_colors, shown);
    // A colour that this document's list does not hold gives way to the first entry.
    if (i < 0 && m_colors.GetCount() > 0)
        i = 0;
    if (i < 0) {
        m_color = ZTWString();
        m_colorName = ZTWString();
        return;
    }
    m_color = *m_colors.GetTextAt(i);
    // The key leads from the shown text to the stored name; without a partner in m_colorNames the
    // shown text serves as both.
    const int32_t n = IndexOfKey(m_colorNames, m_colors.GetKeyAt(i));
    m_colorName = n >= 0 ? *m_colorNames.GetTextAt(n) : m_color;
    if (m_colorPopup)
        m_colorPopup->SetSelectedIndex(i);
}

ZTWString PalStrike::ValueText(double value, const char16_t *unit) {
    std::string text = pst::Narrow(pst::Decimal(value));
    // The zeros are cut only behind a point: 1.500000 becomes 1.5, and 20.000000 becomes 20, whose
    // own zero stays because the loop stops at the point.
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    ZTWString out = pst::Wide(text);
    out += ZTWString(unit);
    return out;
}

// Reads the number at the front of the text, so "50%" gives 50 and "12.5 pt" gives 12.5. Text
// without a number gives 0, which callers cannot tell from a typed 0.
double PalStrike::ParseDecimal(const ZTWString &text) {
    std::istringstream in(pst::Narrow(text));
    // The classic locale takes the point as the decimal sign, as Decimal writes it. Reading "1,5"
    // stops at the comma and gives 1.
    in.imbue(std::locale::classic());
    double value = 0;
    if (!(in >> value))
        return 0;
    return value;
}

// The reverse of the mapping in SelectColor: the two special swatches go into marks under fixed
// names that do not depend on the user's language, and other names pass through unchanged.
ZTWString PalStrike::StoredColorName(const ZTWString &shown) {
    if (shown == pst::TextOr(kBlackText, u"[Black]"))
        return ZTWString(u"Black");
    if (shown == pst::TextOr(kPaperText, u"[Paper]"))
        return ZTWString(u"Paper");
    return shown;
}

void PalStrike::ShowValue(IxEdit *edit, const ZTWString &text) {
    if (edit)
        edit->SetText(text);
}

// The field holds a fraction and the edit shows a percentage, so 0.5 appears as 50%. The clamp
// applies to the shown text only.
void PalStrike::SetShade(double value) {
    m_shade = value;
    ShowValue(m_shadeEdit, ValueText(std::clamp(value * 100, 0.0, 100.0), u"%"));
}

void PalStrike::SetWidth(double value) {
    m_width = value;
    ShowValue(m_widthEdit, ValueText(value, u" pt"));
}

void PalStrike::SetOffsetAbove(double value) {
    m_offsetAbove = value;
    ShowValue(m_offsetAboveEdit, ValueText(value, u"pt"));
}

void PalStrike::SetOffsetBelow(double value) {
    m_offsetBelow = value;
    ShowValue(m_offsetBelowEdit, ValueText(value, u"pt"));
}

// Reads the text the edit holds now, not the field behind it; an id that belongs to none of the
// four edits gives 0.
double PalStrike::EditValue(int32_t widgetId) const {
    for (IxEdit *edit : {m_shadeEdit, m_widthEdit, m_offsetAboveEdit, m_offsetBelowEdit})
        if (edit && edit->GetWidgetId() == widgetId) {
            ZTWString text;
            edit->GetText(text);
            return ParseDecimal(text);
        }
    return 0;
}

void PalStrike::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    switch (widgetId) {
    case view_pal_strike::kImagebutton:
    case view_pal_strike::kRemoveStrike:
        if (const int32_t rc = widgetId == view_pal_strike::kImagebutton ? ApplyStrike() : RemoveStrike())
            IxErrorAlert(rc);
        // Putting on or removing a strike changes which button fits the selection, so they are
        // worked out again, also after an error.
        UpdateButtons();
        break;
    case view_pal_strike::kDirectionPopup:
        if (m_directionPopup) {
            const int32_t i = m_directionPopup->GetSelectedIndex();
            // An index outside the list leaves the direction as it was.
            if (i >= 0 && i < m_directions.GetCount())
                m_direction = m_directions.GetKeyAt(i);
        }
        break;
    case view_pal_strike::kColorPopup:
        if (m_colorPopup) {
            const int32_t i = m_colorPopup->GetSelectedIndex();
            if (i >= 0 && i < m_colors.GetCount()) {
                m_color = *m_colors.GetTextAt(i);
                // The same step from shown text to stored name as in SelectColor, so both fields
                // keep describing one swatch.
                const int32_t n = IndexOfKey(m_colorNames, m_colors.GetKeyAt(i));
                m_colorName = n >= 0 ? *m_colorNames.GetTextAt(n) : m_color;
            }
        }
        break;
    case view_pal_strike::kShadeEdit:
        // The percentage becomes a fraction between 0 and 1: 40 is held as 0.4 and 150 as 1. The
        // field is set directly, so the typed text stays in the edit until SetShade next writes
        // it.
        m_shade = std::clamp(EditValue(view_pal_strike::kShadeEdit) / 100, 0.0, 1.0);
        break;
    case view_pal_strike::kWidthEdit:
        m_width = EditValue(view_pal_strike::kWidthEdit);
        break;
    case view_pal_strike::kOffsetTopEdit:
        m_offsetAbove = EditValue(view_pal_strike::kOffsetTopEdit);
        break;
    case view_pal_strike::kOffsetBottomEdit:
        m_offsetBelow = EditValue(view_pal_strike::kOffsetBottomEdit);
        break;
    default:
        break;
    }
}

// Each value goes through its setter, so field and control change together. Numbers are kept as
// text with a decimal point, and the shade as a fraction, so its default "1" shows as 100%. The
// colour is not among the settings.
void PalStrike::LoadSettings(ZTWConfig &config) {
    int32_t direction = 2;
    ZTDiscard(config.GetLong("Direction", direction, 2), "the default stands for a missing key");
    SelectDirection(direction);
    ZTWString text;
    ZTDiscard(config.GetString("Shade", text, u"1"), "the default stands for a missing key");
    SetShade(ParseDecimal(text));
    ZTDiscard(config.GetString("Width", text, u"1"), "the default stands for a missing key");
    SetWidth(ParseDecimal(text));
    ZTDiscard(config.GetString("OffsetAbove", text, u"0"), "the default stands for a missing key");
    SetOffsetAbove(ParseDecimal(text));
    ZTDiscard(config.GetString("OffsetBelow", text, u"0"), "the default stands for a missing key");
    SetOffsetBelow(ParseDecimal(text));
}

void PalStrike::SaveSettings(ZTWConfig &config) {
    ZTDiscard(config.SetLong(ZTWString(u"Direction"), m_direction), "a setting not kept is read as its default");
    // The keys have to match those in LoadSettings. A shade of 50% is written as 0.500000.
    const struct {
        const char16_t *key;
        double value;
    } values[] = {{u"Shade", m_shade}, {u"Width", m_width}, {u"OffsetAbove", m_offsetAbove},
                  {u"OffsetBelow", m_offsetBelow}};
    for (const auto &value : values)
        ZTDiscard(config.SetString(ZTWString(value.key), pst::Decimal(value.value)),
                  "a setting not kept is read as its default");
}

// A mark with no length counts as none. The mark found may begin after the position, so callers
// compare its start with their own range.
int32_t PalStrike::StrikeFrom(const IxUIDRef &story, int32_t position, int32_t &start, StrikeMark &mark) {
    int32_t end = 0;
    return IxMarkTextUtils::GetNextMark(story, position, start, end, mark) && end > start ? 1 : 0;
}

// Shows at most one of the two buttons: remove where a strike is found, strike where there is text
// without one. Without the text tool both are hidden.
void PalStrike::UpdateButtons() {
    int32_t strike = 0, remove = 0;
    if (pst::TextToolActive()) {
        IxUIDRef story, table;
        int32_t s = 0, e = 0, b = 0;
        StrikeMark mark;
        int32_t firstColumn = -1, firstRow = -1, lastColumn = -1, lastRow = -1;
        if (pst::SelectedText(story, s, e)) {
            // A strike counts only if it begins at or before the selection's start. For a mark
            // from 10, a selection from 12 to 15 offers removal, while one from 5 to 15 offers a
            // new strike. An empty selection outside a strike offers neither.
            if (StrikeFrom(story, s, b, mark) && s >= b && e >= b)
                remove = 1;
            else
                strike = s < e ? 1 : 0;
        } else if (IxTableUtils::GetSelectedCellRange(table, firstColumn, firstRow, lastColumn, lastRow) == 1) {
            // Both ends of the cell range are included, so rows 1 to 2 are two rows.
            for (int32_t row = firstRow; row <= lastRow; ++row)
                for (int32_t column = firstColumn; column <= lastColumn; ++column) {
                    IxUIDRef cell;
                    int32_t first = 0, last = 0, length = 0;
                    if (IxTableUtils::GetCellInfo(table, row, column, cell, first, last, length) != 0 || length <= 0)
                        continue;
                    // A strike that begins beyond this cell's range does not count: for a cell
                    // from 20 with length 5, b has to be below 25.
                    if (!remove && StrikeFrom(cell, first, b, mark) && b < first + length)
                        remove = 1;
                    strike = 1;
                }
            // One struck cell is enough to offer removal for the whole cell range.
            if (remove)
                strike = 0;
        }
    }
    // A button whose action the palette set withholds stays hidden whatever the selection.
    const auto granted = [this](const IxControl &button) { return IsGrantedBySet(button); };
    if (m_strikeButton)
        m_strikeButton->Show(strike && granted(*m_strikeButton) ? 1 : 0);
    if (m_removeButton)
        m_removeButton->Show(remove && granted(*m_removeButton) ? 1 : 0);
}

// Runs one command for selected text, or one for each cell with text when table cells are
// selected. Without a front document, the text tool or a selection it does nothing and returns 0.
int32_t PalStrike::RunOnSelection(int32_t remove) {
    IxUIDRef document;
    if (!pst::FrontDocument(document) || !pst::TextToolActive())
        return 0;
    // Built once from the fields and shared by all commands of this call. The colour goes in under
    // its stored name, because m_color holds the shown text.
    const StrikeMark mark(static_cast<int16_t>(m_direction), StoredColorName(m_color), m_shade, m_width, m_offsetAbove,
                          m_offsetBelow);
    const auto run = [&](const IxUIDRef &story, int32_t start, int32_t length) -> int32_t {
        if (remove) {
            auto *command = new (std::nothrow) CmdDeleteStrikeIntoDoc;
            if (!command)
                return ZTErr::ALLOCERR;
            // The range has to be set before ProcessCommand, since Do works from it.
            command->SetRange(story, start, length);
            return IxCmdUtils::ProcessCommand(document, command, 1);
        }
        auto *command = new (std::nothrow) CmdPutStrikeIntoDoc;
        if (!command)
            return ZTErr::ALLOCERR;
        command->SetRange(story, start, length);
        command->SetMark(mark);
        return IxCmdUtils::ProcessCommand(document, command, 1);
    };
    IxUIDRef story, table;
    int32_t s = 0, e = 0;
    if (pst::SelectedText(story, s, e)) {
        // The commands take a start and a length: a selection from 5 to 12 is passed as 5 and 7.
        const int32_t rc = run(story, s, e - s);
        if (rc == 0)
            IxDocUtils::RefreshDocument(document);
        return rc;
    }
    int32_t firstColumn = -1, firstRow = -1, lastColumn = -1, lastRow = -1;
    if (IxTableUtils::GetSelectedCellRange(table, firstColumn, firstRow, lastColumn, lastRow) != 1)
        return 0;
    IxUIDRef cellStory;
    for (int32_t row = firstRow; row <= lastRow; ++row)
        for (int32_t column = firstColumn; column <= lastColumn; ++column) {
            IxUIDRef cell;
            int32_t first = 0, last = 0, length = 0;
            // Unlike in UpdateButtons, where such a cell is skipped, an error ends the walk here,
            // so the refresh below is reached only when no cell failed.
            if (const int32_t rc = IxTableUtils::GetCellInfo(table, row, column, cell, first, last, length))
                return rc;
            if (length <= 0)
                continue;
            StrikeMark found;
            int32_t b = 0;
            // Only the cells that hold a strike change when removing.
            if (remove && !(StrikeFrom(cell, first, b, found) && b < first + length))
                continue;
            if (const int32_t rc = run(cell, first, length))
                return rc;
            // The last cell handled stands for all of them in the refresh below; it stays null
            // when no command ran.
            cellStory = cell;
        }
    if (cellStory.IsNull())
        return 0;
    IxUIDRef frame;
    // The frame is reached through that cell's story, and the refresh is limited to it. Without a
    // frame the call ends with 0.
    IxTextUtils::GetFirstChildItem(cellStory, frame);
    return frame.IsNull() ? 0 : IxDocUtils::RefreshDocumentOfItems(IxUIDRefList(frame));
}

int32_t PalStrike::ApplyStrike() {
    return RunOnSelection(0);
}

int32_t PalStrike::RemoveStrike() {
    return RunOnSelection(1);
}

// Shows the fields again and updates the buttons, but does not take over the values of a selected
// mark; that is left to UpdateFromSelection.
int32_t PalStrike::Refresh() {
    if (!IsShown())
        return 0;
    IxUIDRef document;
    // Cleared so that having no document compares as a state of its own, which also empties the
    // colour list when the last document goes.
    if (!pst::FrontDocument(document))
        document.Clear();
    if (!(document == m_document)) {
        m_document = document;
        if (const int32_t rc = FillColors(m_colorName))
            return rc;
    }
    SelectDirection(m_direction);
    SelectColor(m_colorName);
    SetShade(m_shade);
    SetWidth(m_width);
    SetOffsetAbove(m_offsetAbove);
    SetOffsetBelow(m_offsetBelow);
    UpdateButtons();
    return 0;
}

int32_t PalStrike::UpdateFromSelection() {
    // A hidden palette leaves m_document as it was, so the first update after it is shown still
    // notices a change of document.
    if (!IsShown())
        return 0;
    IxUIDRef document;
    if (!pst::FrontDocument(document))
        document.Clear();
    if (!(document == m_document)) {
        m_document = document;
        if (const int32_t rc = FillColors(m_colorName))
            return rc;
    }
    IxUIDRef story;
    int32_t s = 0, e = 0, b = 0;
    StrikeMark mark;
    // The same test as in UpdateButtons, so values are taken over just where removal is offered
    // for selected text. Selected table cells do not change the fields.
    if (pst::TextToolActive() && pst::SelectedText(story, s, e) && StrikeFrom(story, s, b, mark) && s >= b && e >= b) {
        if (mark.direction != m_direction)
            SelectDirection(mark.direction);
        // The stored name leads by key to the shown text. A colour missing from the lists, such as
        // one that DropUnpickable took out, leaves the current choice as it is.
        if (!(mark.color == m_colorName)) {
            const int32_t n = IndexOfText(m_colorNames, mark.color);
            const int32_t i = n >= 0 ? IndexOfKey(m_colors, m_colorNames.GetKeyAt(n)) : -1;
            if (i >= 0) {
                m_color = *m_colors.GetTextAt(i);
                m_colorName = mark.color;
                if (m_colorPopup)
                    m_colorPopup->SetSelectedIndex(i);
            }
        }
        // These values follow the mark even when its colour could not be matched.
        SetShade(mark.shade);
        SetWidth(mark.width);
        SetOffsetAbove(mark.offsetAbove);
        SetOffsetBelow(mark.offsetBelow);
    }
    // Needed also when no strike was found, because the new selection may call for the other
    // button or for none.
    UpdateButtons();
    return 0;
}
