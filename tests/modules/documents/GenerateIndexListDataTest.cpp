// The index generation dialog's level grid and its settings: new level rows numbered on with the
// last row's values, rows dropped from the end, the styles by their position among the names; the
// separator with TAB, CR and LF escaped in the user's INI and read back, with the level values.
#include "modules/documents/catchwords/GenerateIndexListData.h"

#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/string/ZTString.h"
#include "platform/sys/Utf8.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace generate_index_list_data_test {

using G = GenerateIndexListData;

std::string Utf8(const ZTWString &text) {
    return psys::Utf16ToUtf8(std::u16string(text.GetText(), size_t(text.GetLength())));
}

// The front document's paragraph style names.
const LBArray2 &Styles() {
    static LBArray2 names;
    if (names.GetCount() == 0) {
        int32_t key = 100;
        for (const char16_t *name : {u"Body", u"Index 1", u"Letter"})
            EXPECT_EQ(names.Add(ZTWString(name), key++), 0);
    }
    return names;
}

// "number style pseudo pseudoStyle" of each row.
std::vector<std::string> Rows(G &grid) {
    std::vector<std::string> out;
    for (int32_t row = 0; row < grid.GetRowCount(); ++row)
        out.push_back(Utf8(grid.GetCellText(G::kLevelColumn, row)) + " " +
                      std::to_string(grid.GetValue(G::kStyleColumn, row)) + " " +
                      std::to_string(grid.GetValue(G::kPseudoColumn, row)) + " " +
                      std::to_string(grid.GetValue(G::kPseudoStyleColumn, row)));
    return out;
}

TEST(GenerateIndexListDataTest, NewLevelsTakeTheLastRowsValuesAndRowsGoFromTheEnd) {
    G grid;
    ASSERT_EQ(grid.Setup(Styles()), 0);
    ASSERT_EQ(grid.SetLevelCount(2), 0);
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"1 0 0 0", "2 0 0 0"}));
    ASSERT_EQ(grid.SetValue(G::kStyleColumn, 1, 1), 0);
    ASSERT_EQ(grid.SetValue(G::kPseudoColumn, 1, 1), 0);
    ASSERT_EQ(grid.SetValue(G::kPseudoStyleColumn, 1, 2), 0);
    ASSERT_EQ(grid.SetLevelCount(4), 0);
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"1 0 0 0", "2 1 1 2", "3 1 1 2", "4 1 1 2"}));
    EXPECT_EQ(Utf8(grid.GetCellText(G::kPseudoColumn, 3)), "Yes");
    EXPECT_EQ(Utf8(grid.GetCellText(G::kStyleColumn, 3)), "Index 1");

    const std::vector<DlgGenerateIndex::Level> levels = grid.GetLevels();
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(Utf8(levels[0].paragraphStyle), "Body");
    EXPECT_FALSE(levels[0].pseudoLevel);
    EXPECT_EQ(Utf8(levels[3].paragraphStyle), "Index 1");
    EXPECT_TRUE(levels[3].pseudoLevel);
    EXPECT_EQ(Utf8(levels[3].pseudoStyle), "Letter");

    ASSERT_EQ(grid.SetLevelCount(1), 0);
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"1 0 0 0"}));
    ASSERT_EQ(grid.SetLevelCount(0), 0);
    EXPECT_EQ(grid.GetRowCount(), 0) << "ignoring the only level leaves no row";
}

TEST(GenerateIndexListDataTest, TheStoredSeparatorEscapesTabCrAndLf) {
    struct Case {
        std::u16string stored;
        std::u16string separator;
    };
    const Case cases[] = {
        {u"\\t", u"\t"},
        {u"\\t\\r\\n", u"\t\r\n"},
        {u" - ", u" - "},
        {u"a\\xb", u"ab"},  // an unknown escape goes with its character
        {u"end\\", u"end\\"}, // a backslash at the very end stays
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(psys::Utf16ToUtf8(c.stored));
        EXPECT_EQ(std::u16string(GenerateIndexSettings::Unescape(ZTWString(c.stored.c_str())).GetText()), c.separator);
    }
    EXPECT_EQ(std::u16string(GenerateIndexSettings::Escape(ZTWString(u"\t\r\n;")).GetText()), u"\\t\\r\\n;");
}

// Saved and read into a new grid of two rows: the boxes, the separator and the two rows' values;
// the INI holds the escaped text and a row count of three.
TEST(GenerateIndexListDataTest, TheSettingsComeBackFromTheUsersIni) {
    testsupport::TempFolder folder{"vesk-generate-index"};
    ASSERT_FALSE(folder.Path().empty());
    ConfigW ini{(folder.Path() + "/ZI6.ini").c_str()};
    ini.m_section = ZTString("DlgGenerateIndex");
    UiIniConfig settings{ini};

    G saved;
    ASSERT_EQ(saved.Setup(Styles()), 0);
    ASSERT_EQ(saved.SetLevelCount(1), 0);
    ASSERT_EQ(saved.SetValue(G::kStyleColumn, 0, 2), 0);
    ASSERT_EQ(saved.SetLevelCount(3), 0);
    ASSERT_EQ(saved.SetValue(G::kPseudoColumn, 1, 1), 0);
    GenerateIndexSettings written;
    written.ignoreFirstLevel = true;
    written.lineSeparator = ZTWString(u"\t\r\n");
    ASSERT_EQ(written.Save(settings, saved), 0);
    ZTString text;
    ini.GetString("TabSeparator", text, "");
    EXPECT_EQ(std::string(text.GetText()), "\\t\\r\\n");
    ini.GetString("ParagraphStyleCount", text, "");
    EXPECT_EQ(std::string(text.GetText()), "3");
    ini.GetString("DeleteFirstLevel", text, "");
    EXPECT_EQ(std::string(text.GetText()), "y");

    G loaded;
    ASSERT_EQ(loaded.Setup(Styles()), 0);
    ASSERT_EQ(loaded.SetLevelCount(2), 0);
    GenerateIndexSettings read;
    ASSERT_EQ(read.Load(settings, loaded), 0);
    EXPECT_TRUE(read.ignoreFirstLevel);
    EXPECT_FALSE(read.forPrefixAndPostfix);
    EXPECT_EQ(std::u16string(read.lineSeparator.GetText()), u"\t\r\n");
    EXPECT_EQ(Rows(loaded), (std::vector<std::string>{"1 2 0 0", "2 2 1 0"}));
}

} // namespace generate_index_list_data_test
