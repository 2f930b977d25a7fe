/*
 * Keeps the level rows of a dialog grid, turns them into Level records and carries them, with
 * three further settings, to and from a configuration. Style cells hold positions in m_styleNames,
 * so Setup must fill that list before GetLevels can turn them into names. Load writes into rows
 * that already exist and adds none, so SetLevelCount has to come first. Load and Save both walk
 * kValues, which keeps their keys the same.
 */
#include "modules/documents/catchwords/GenerateIndexListData.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"

#include <string>

namespace generate_index_list_data {

constexpr int32_t kColumnFlags = 9;
constexpr int32_t kTitleLevel = 0x604A4, kTitleStyle = 0x604A5, kTitlePseudo = 0x604A9, kTitlePseudoStyle = 0x604A8;

// Falls back to the English word when the text id yields an empty text, so the No/Yes choices do
// not come up blank.
ZTWString TextOr(int32_t textId, const char16_t *english) {
    ZTWString text = GetTextById(textId);
    return text.GetLength() > 0 ? text : ZTWString(english);
}

ZTWString Number(int32_t value) {
    const std::string text = std::to_string(value);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

// Key(u"AddLevel", 2) gives "AddLevel2". The number is the zero-based row, so the row shown as
// level 3 is stored under 2.
ZTWString Key(const char16_t *word, int32_t n) {
    std::u16string key(word);
    const std::string digits = std::to_string(n);
    key.append(digits.begin(), digits.end());
    return ZTWString(key.c_str());
}

// Ties a configuration word to the grid column whose value it stores; a further column to be kept
// needs an entry in kValues.
struct Value {
    const char16_t *word;
    int32_t column;
};
// The values of level row n go under the word followed by n.
constexpr Value kValues[] = {{u"ParagraphStyle", GenerateIndexListData::kStyleColumn},
                             {u"AddLevel", GenerateIndexListData::kPseudoColumn},
                             {u"AddParagraphStyle", GenerateIndexListData::kPseudoStyleColumn}};

} // namespace generate_index_list_data

namespace gild = generate_index_list_data;

int32_t GenerateIndexListData::Setup(const LBArray2 &styleNames) {
    // Emptied first so that another Setup does not append the choices a second time. The keys 0
    // and 1 are what GetLevels reads back as false and true.
    m_noYes.Clear();
    if (const int32_t rc = m_noYes.Add(gild::TextOr(kTextNo, u"No"), 0))
        return rc;
    if (const int32_t rc = m_noYes.Add(gild::TextOr(kTextYes, u"Yes"), 1))
        return rc;
    m_styleNames.Clear();
    // The values are positions, so the choices are keyed by position.
    for (int32_t i = 0; i < styleNames.GetCount(); ++i)
        if (const int32_t rc = m_styleNames.Add(*styleNames.GetTextAt(i), i))
            return rc;
    const struct {
        int32_t id, title, width;
    } columns[] = {{kLevelColumn, gild::kTitleLevel, 40},
                   {kStyleColumn, gild::kTitleStyle, 100},
                   {kPseudoColumn, gild::kTitlePseudo, 100},
                   {kPseudoStyleColumn, gild::kTitlePseudoStyle, 100}};
    for (const auto &column : columns)
        if (const int32_t rc = AddColumnWithTextId(column.id, gild::kColumnFlags, column.title, column.width, 0, -1))
            return rc;
    if (const int32_t rc = SetColumnEditor(kLevelColumn, kShowOnly, 0, -1, nullptr, nullptr, nullptr, nullptr))
        return rc;
    // The editors receive the addresses of m_styleNames and m_noYes, so both are members rather
    // than locals of Setup.
    if (const int32_t rc = SetColumnEditor(kStyleColumn, kChoiceList, 1, -1, nullptr, &m_styleNames, nullptr, nullptr))
        return rc;
    if (const int32_t rc = SetColumnEditor(kPseudoColumn, kChoiceList, 1, -1, nullptr, &m_noYes, nullptr, nullptr))
        return rc;
    return SetColumnEditor(kPseudoStyleColumn, kChoiceList, 1, -1, nullptr, &m_styleNames, nullptr, nullptr);
}

// Growing from 2 to 4 rows adds rows 2 and 3, labelled "3" and "4", with the three values of row
// 1. A negative count empties the grid.
int32_t GenerateIndexListData::SetLevelCount(int32_t count) {
    if (count < 0)
        count = 0;
    // Removing from the end keeps the remaining row keys at 0 to count - 1, which the code uses as
    // indexes.
    while (GetRowCount() > count)
        if (const int32_t rc = RemoveRow(GetRowCount() - 1))
            return rc;
    // Read after the shrinking and before a row is added, so last is a row that stays. Values of
    // dropped rows are not kept: going down to 0 and up again starts with zeros.
    const int32_t last = GetRowCount() - 1;
    const int32_t style = last >= 0 ? GetValue(kStyleColumn, last) : 0;
    const int32_t pseudo = last >= 0 ? GetValue(kPseudoColumn, last) : 0;
    const int32_t pseudoStyle = last >= 0 ? GetValue(kPseudoStyleColumn, last) : 0;
    for (int32_t row = GetRowCount(); row < count; ++row) {
        int32_t rc = AddRow(row);
        if (rc == 0)
            rc = StoreCellText(kLevelColumn, row, gild::Number(row + 1));
        if (rc == 0)
            rc = SetValue(kStyleColumn, row, style);
        if (rc == 0)
            rc = SetValue(kPseudoColumn, row, pseudo);
        if (rc == 0)
            rc = SetValue(kPseudoStyleColumn, row, pseudoStyle);
        // Rows added before the error stay in the grid, the failing one perhaps partly filled.
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t GenerateIndexListData::GetValue(int32_t columnId, int32_t row) const {
    return row >= 0 && row < const_cast<GenerateIndexListData *>(this)->GetRowCount() ? GetCellChoiceKey(columnId, row)
                                                                                       : 0;
}

int32_t GenerateIndexListData::SetValue(int32_t columnId, int32_t row, int32_t value) {
    return StoreCellChoice(columnId, row, value);
}

std::vector<DlgGenerateIndex::Level> GenerateIndexListData::GetLevels() const {
    std::vector<DlgGenerateIndex::Level> levels;
    // A stored position can lie past the current names, for example 5 with 3 names, and then
    // yields the empty text instead of an access outside the list.
    auto styleAt = [this](int32_t position) {
        return position >= 0 && position < m_styleNames.GetCount() ? *m_styleNames.GetTextAt(position) : ZTWString();
    };
    const int32_t rows = const_cast<GenerateIndexListData *>(this)->GetRowCount();
    for (int32_t row = 0; row < rows; ++row) {
        DlgGenerateIndex::Level level;
        level.paragraphStyle = styleAt(GetValue(kStyleColumn, row));
        level.pseudoLevel = GetValue(kPseudoColumn, row) != 0;
        level.pseudoStyle = styleAt(GetValue(kPseudoStyleColumn, row));
        levels.push_back(level);
    }
    return levels;
}

// Characters below 0x100 pass unchanged, so "ä" (0xE4) stays, while "€" (0x20AC) becomes "?".
ZTWString GenerateIndexSettings::Escape(const ZTWString &separator) {
    std::u16string out;
    for (int32_t i = 0; i < separator.GetLength(); ++i) {
        const char16_t c = separator.GetText()[i];
        if (c == u'\t')
            out += u"\\t";
        else if (c == u'\n')
            out += u"\\n";
        else if (c == u'\r')
            out += u"\\r";
        else
            out += c < 0x100 ? c : u'?';
    }
    return ZTWString(out.c_str());
}

ZTWString GenerateIndexSettings::Unescape(const ZTWString &stored) {
    std::u16string out;
    const int32_t length = stored.GetLength();
    for (int32_t i = 0; i < length; ++i) {
        const char16_t c = stored.GetText()[i];
        // The length test also guards the read of the next character below: a backslash in last
        // place has none and is copied as it is.
        if (c != u'\\' || i + 1 == length) {
            out += c;
            continue;
        }
        const char16_t next = stored.GetText()[++i];
        if (next == u't')
            out += u'\t';
        else if (next == u'n')
            out += u'\n';
        else if (next == u'r')
            out += u'\r';
    }
    return ZTWString(out.c_str());
}

int32_t GenerateIndexSettings::Load(ZTWConfig &config, GenerateIndexListData &grid) {
    // The getters answer whether the key was there; a missing key reads its default.
    int32_t flag = 0;
    ZTDiscard(config.GetBool("DeleteFirstLevel", flag, 0), "the default stands for a missing key");
    ignoreFirstLevel = flag != 0;
    ZTDiscard(config.GetBool("ForPreAndPost", flag, 0), "the default stands for a missing key");
    forPrefixAndPostfix = flag != 0;
    ZTWString stored;
    // The default is a real TAB, not its escaped form; Unescape copies it unchanged because it is
    // no backslash.
    ZTDiscard(config.GetString("TabSeparator", stored, u"\t"), "the default stands for a missing key");
    lineSeparator = Unescape(stored);
    int32_t count = 0;
    ZTDiscard(config.GetLong("ParagraphStyleCount", count, 0), "the default stands for a missing key");
    // Bounded by the grid and by the stored count: with 3 rows and a count of 2, row 2 keeps the
    // values it had.
    for (int32_t row = 0; row < grid.GetRowCount() && row < count; ++row)
        for (const gild::Value &value : gild::kValues) {
            int32_t number = 0;
            ZTDiscard(config.GetLong(gild::Key(value.word, row), number, 0), "the default stands for a missing key");
            if (const int32_t rc = grid.SetValue(value.column, row, number))
                return rc;
        }
    return 0;
}

int32_t GenerateIndexSettings::Save(ZTWConfig &config, const GenerateIndexListData &grid) const {
    auto &rows = const_cast<GenerateIndexListData &>(grid);
    int32_t rc = config.SetString(ZTWString(u"DeleteFirstLevel"), ZTWString(ignoreFirstLevel ? u"y" : u"n"));
    if (rc == 0)
        rc = config.SetString(ZTWString(u"ForPreAndPost"), ZTWString(forPrefixAndPostfix ? u"y" : u"n"));
    if (rc == 0)
        rc = config.SetString(ZTWString(u"TabSeparator"), Escape(lineSeparator));
    // Keys left by an earlier, longer grid are not removed here; the count keeps Load from reading
    // them.
    if (rc == 0)
        rc = config.SetLong(ZTWString(u"ParagraphStyleCount"), rows.GetRowCount());
    for (int32_t row = 0; rc == 0 && row < rows.GetRowCount(); ++row)
        for (const gild::Value &value : gild::kValues)
            if (rc == 0)
                rc = config.SetLong(gild::Key(value.word, row), grid.GetValue(value.column, row));
    return rc;
}
