// The lines of a text table read back from a document, owned: Clear and the destructor delete
// them. Compared with, and learned from, the lines the text table creator made for new data.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "tables/document/TDTxtRow3.h"

#include <cstdint>

class PlhMarkArr;
class TableTxtCreator3;
class TableTxtFormat3;

class _TDTxtRowArr3 : public ZTPtrArr {
public:
    _TDTxtRowArr3() = default;
    ~_TDTxtRowArr3() override { _TDTxtRowArr3::SetSize(0); }
    void SetSize(int32_t n) override {
        for (int32_t i = 0; i < GetCount(); ++i)
            delete GetLine(i);
        ZTPtrArr::SetSize(n);
    }

    TDTxtRow3 *GetLine(int32_t i) const { return static_cast<TDTxtRow3 *>(GetAt(i)); }
    // Takes the line over; on failure it is still the caller's.
    [[nodiscard]] int32_t Add(TDTxtRow3 *line) { return ZTPtrArr::Add(line); }
    void Clear() { SetSize(0); }

    // A last line without line end takes the one all other lines share, or a carriage return
    // when it is the only line.
    void FixLastLineEnd();
    // The first line at or after from with exactly these marks; -1 for no marks or no line.
    int32_t FindMarks(const PlhMarkArr &marks, int32_t from) const;
    // Created line k stands at document line k plus this offset.
    int32_t GetTableOffset(const TableTxtCreator3 &creator) const;
    // 1 when the document lines carry the created lines' marks pair by pair; strict asks for
    // no created line before the first marked document line's place and for enough lines.
    [[nodiscard]] int32_t MatchesLines(const TableTxtCreator3 &creator, int32_t strict, int32_t adoptFirst);
    // Pairs document lines with created lines by their marks and takes over the created marks.
    [[nodiscard]] int32_t AdoptMarks(const TableTxtCreator3 &creator);
    // Learns a text table format from the document lines paired with the created ones.
    [[nodiscard]] int32_t LearnFormat(const TableTxtCreator3 &creator, TableTxtFormat3 &format) const;

    // The first line with fields, or the line count when none has.
    int32_t FirstLineWithFields() const;
};
