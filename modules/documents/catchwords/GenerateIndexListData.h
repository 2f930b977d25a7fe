// The level grid of the index generation dialog: one row per generated level with its number, the
// paragraph style of its lines, whether letter headings go before its entries and their style.
// The styles are positions in the front document's paragraph style names.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/list/MCInplData2.h"
#include "base/core/string/ZTWString.h"
#include "modules/documents/catchwords/DlgGenerateIndex.h"

#include <cstdint>
#include <vector>

class ZTWConfig;

class GenerateIndexListData : public MCInplData2 {
public:
    static constexpr int32_t kLevelColumn = 0, kStyleColumn = 1, kPseudoColumn = 2, kPseudoStyleColumn = 3;
    static constexpr int32_t kTextNo = 0x60003, kTextYes = 0x60002;

    GenerateIndexListData() : MCInplData2(-1) {}

    // The four columns over the style names and the No/Yes choice.
    [[nodiscard]] int32_t Setup(const LBArray2 &styleNames);
    // Rows dropped from the end, or new rows numbered on that take the last row's three values
    // (0 without a row).
    [[nodiscard]] int32_t SetLevelCount(int32_t count);
    // A choice column's value (style position, or 0/1); 0 for no such row.
    int32_t GetValue(int32_t columnId, int32_t row) const;
    [[nodiscard]] int32_t SetValue(int32_t columnId, int32_t row, int32_t value);
    // The rows as the text generation takes them: a position outside the names gives no style.
    std::vector<DlgGenerateIndex::Level> GetLevels() const;

private:
    LBArray2 m_styleNames;
    LBArray2 m_noYes;
};

// The settings kept in section "DlgGenerateIndex": the two boxes, the separator between a name
// and its pages with TAB, LF and CR written as "\t", "\n" and "\r", and each level row's values.
struct GenerateIndexSettings {
    bool ignoreFirstLevel = false;
    bool forPrefixAndPostfix = false;
    ZTWString lineSeparator{u"\t"};

    // The rows that exist take the stored values of their number; a missing value reads 0.
    [[nodiscard]] int32_t Load(ZTWConfig &config, GenerateIndexListData &grid);
    // Stops at the first value not written, with its error.
    [[nodiscard]] int32_t Save(ZTWConfig &config, const GenerateIndexListData &grid) const;

    // Non-ASCII characters become '?' on the 8-bit side.
    static ZTWString Escape(const ZTWString &separator);
    // A backslash before another character than n, r or t goes with it; one at the end stays.
    static ZTWString Unescape(const ZTWString &stored);
};
