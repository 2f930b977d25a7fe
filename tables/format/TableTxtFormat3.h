// How a generated table is written as tab-separated story text: the texts before and after the
// table, the layout word the creator decodes, the free space the fitting keeps, and one line
// format per kind of row. Learned from a laid-out table and stored as a table format's blob.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class TabTxtLineFormat3;
class ZTKeyArr;
class ZTTagReader;
class ZTTagWriter;
class _TabTxtLineArr3;
struct TabTxtFldSettings;

class TableTxtFormat3 : public ZTStruct {
public:
    // Layout word bit of a running-text format.
    static constexpr int32_t kRunningText = 0x10000000;

    TableTxtFormat3();
    // Constructs empty, then Assign.
    TableTxtFormat3(const TableTxtFormat3 &other);
    ~TableTxtFormat3() override;

    // The line formats go, the line array stays.
    int32_t Clear() override;
    // No line array, or an empty one.
    bool IsEmpty() const override;
    // Tags 31 to 34 and 36; 35 is the older 16.16 minimum free space; 37 to 39 are skipped,
    // any other tag is 0x70035.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    [[nodiscard]] int32_t Assign(const TableTxtFormat3 &other);
    int32_t GetLineCount() const;
    TabTxtLineFormat3 *GetLine(int32_t index) const;
    // Takes over the line format (it is not deleted on failure); 0x70019 when the array
    // cannot be made.
    [[nodiscard]] int32_t AddLine(TabTxtLineFormat3 *line);
    // The first line format of the line id, else the last one of the row kind, else null.
    TabTxtLineFormat3 *FindLine(int32_t lineId, int32_t rowKind) const;
    int32_t Normalize();
    bool IsRunningText() const { return (LayoutWord & kRunningText) != 0; }

    // Field settings, read and set by field id alone; a running-text format or one without
    // line formats answers as if it had no fields.
    int32_t IsFlexibleAllowed(int32_t fieldId) const;
    [[nodiscard]] int32_t GetFieldIds(ZTKeyArr &ids) const;
    void GetFieldSettings(int32_t fieldId, TabTxtFldSettings &settings) const;
    void SetFieldSettings(int32_t fieldId, const TabTxtFldSettings &settings);
    int32_t HasFlexibleField() const;
    int32_t HasFontScale() const;
    [[nodiscard]] int32_t CopyFieldSettings(const TableTxtFormat3 &other);

    int32_t LayoutWord = 1;
    double MinFreeSpace = 0.0;
    ZTWString HeadText;
    ZTWString FootText;

private:
    bool HasFieldLines() const;

    _TabTxtLineArr3 *m_lines = nullptr;
};
