// The tab-text conversion's side of generated tables: the aic table element joined from an
// object creator, and finished aic texts handed to a box.
#pragma once

#include <cstdint>

class IxBox;
class TableObjCreator;
class ZTWString;

class TabTxt {
public:
    // The table element (without document root) of the creator's rows, columns and cells; 0 or
    // the first failing step.
    [[nodiscard]] static int32_t BuildAicTable(const TableObjCreator &creator, ZTWString &text);
    // The box's story from aic story text that carries its document root.
    [[nodiscard]] static int32_t PutStoryText(const ZTWString &text, IxBox &box);
    // The box's table from aic table text.
    [[nodiscard]] static int32_t PutTableText(const ZTWString &text, IxBox &box);
};
