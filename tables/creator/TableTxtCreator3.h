// Turns the logical table into the story text of a text table: output lines with the logical
// rows placed in column blocks (newspaper columns or filled across), shaped by a text table
// format or by plain parameters, then head text, lines and foot text as aic story text. The
// lines keep the marks of their values, so that a placed table can be matched later.
#pragma once

#include "base/core/string/ZTWString.h"
#include "tables/creator/TabTxtPlainParams.h"
#include "tables/creator/_TCTxtRowArr3.h"

#include <cstdint>

class IxTextTabArr;
class TableTxtFormat3;
class _TDTxtRowArr3;
class _TMRowArr3;

class TableTxtCreator3 {
public:
    // Layout word bits: cells without records are skipped; fill across; running text.
    static constexpr int32_t kSkipMode = 0x20000000;
    static constexpr int32_t kFillAcross = 0x10000;

    TableTxtCreator3();
    ~TableTxtCreator3();
    TableTxtCreator3(const TableTxtCreator3 &) = delete;
    TableTxtCreator3 &operator=(const TableTxtCreator3 &) = delete;

    // Builds the lines. Rows and format must live until the text is written. FORMAT_NOTFIT
    // when the format lacks what the data needs: the lines are complete all the same.
    [[nodiscard]] int32_t Create(_TMRowArr3 &rows, const TableTxtFormat3 *format, int32_t layoutWord,
                                 const TabTxtPlainParams *plain);
    // Appends the table's story text.
    [[nodiscard]] int32_t WriteText(ZTWString &out) const;
    // Appends the story text that replaces a placed table read back into document lines (whose
    // marks are already the new ones): the new lines in the looks the document shows.
    [[nodiscard]] int32_t WriteUpdate(ZTWString &out, const _TDTxtRowArr3 &document) const;
    void Reset();

    const _TCTxtRowArr3 &GetLines() const { return m_lines; }
    int32_t GetLayoutWord() const { return m_layoutWord; }
    uint16_t GetBlockCount() const { return m_blockCount; }
    int32_t GetSkipMode() const { return m_skipMode; }
    const TabTxtPlainParams &GetPlainParams() const { return m_plain; }
    const ZTWString &GetHeadText() const { return m_headText; }
    const ZTWString &GetFootText() const { return m_footText; }

    static int32_t TabTxtLineKind(int32_t row, int32_t block);

private:
    [[nodiscard]] int32_t BuildRows();
    [[nodiscard]] int32_t CollectTabs(int32_t r, IxTextTabArr &tabs, int32_t kind, int32_t hasNext) const;
    int32_t HasNextBlock(int32_t block) const;
    void WritePlainHeadline();
    [[nodiscard]] int32_t NewLine(TCTxtRow3 *&line);

    uint16_t m_blockCount = 1;
    int32_t m_layoutWord = 1;
    int32_t m_skipMode = 0;
    TabTxtPlainParams m_plain;
    _TMRowArr3 *m_rows = nullptr;
    const TableTxtFormat3 *m_format = nullptr;
    ZTWString m_headText;
    ZTWString m_footText;
    _TCTxtRowArr3 m_lines;
};
