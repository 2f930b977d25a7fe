// The options of text frames beyond their story and columns: the vertical options, the
// ignore-wrap flag and the fixed column width of a frame's text item (0x263), its baseline grid,
// and the inset of the frame itself.
//
// Each option has a command of its own whose item list names the items: 0x28F (first-line offset
// method, 0x1002), 0x2BC (minimum first-line offset, 0x1008), 0x299 (vertical justification,
// 0x1002), 0x29B (maximum spacing of vertical justification, 0x1008) and 0x3716 (ignore wrap,
// 0x370D) take text items; 0xCA0F (baseline grid, 0x2AE) takes text items and applies the values
// its flag set names; 0x370E (inset, 0x370C) takes frames and gives a text frame's composer the
// uniform inset. A command given an item without the option fails and changes nothing.
#pragma once

#include <string>

#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/PMRect.h"

namespace hostsim {

class ImplementationTable;

// What a text item holds; the builder's defaults.
struct TextItemOptionValues {
    int32_t firstLineOffsetMethod = 0;
    double minFirstLineOffset = 0.0;
    int32_t verticalJustification = 0;
    double maxVJSpacing = 0.0;
    int16_t ignoreWrap = 0;
    bool fixedColumn = false;
    double fixedWidth = 0.0;
};
struct BaselineGridValues {
    int16_t useGrid = 0;
    double startOffset = 0.0;
    int16_t reference = 0;
    double increment = 0.0;
    UID color = kInvalidUID;
};

class HostTextOptions {
public:
    // The values of a text item (0x263); the defaults for anything else.
    static TextItemOptionValues GetOptions(IDataBase *db, UID textItem);
    static BaselineGridValues GetGrid(IDataBase *db, UID textItem);
    // The inset of a frame: the uniform inset and the four sides.
    static double GetInset(IDataBase *db, UID frame);
    static PMRect GetInsetRect(IDataBase *db, UID frame);

    // The builder's edits, outside any command: false for an item without the options.
    static bool SetOptions(IDataBase *db, UID textItem, const TextItemOptionValues &values);
    static bool SetGrid(IDataBase *db, UID textItem, const BaselineGridValues &values);
    // The fixed column width that the column command 0x267 sets (inside its step).
    static bool SetFixedColumn(IDataBase *db, UID textItem, bool fixed, double width);

    // One line of a text frame's options, for the tests' assertions.
    static std::string Dump(IDataBase *db, UID frame);
};

// Adds the options' implementations to the table.
void RegisterTextOptionImplementations(ImplementationTable &table);

} // namespace hostsim
