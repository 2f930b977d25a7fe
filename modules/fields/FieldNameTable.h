// The database variables of field scripts: a name the script does not declare is the object
// code of three letters and a field name (ELENAME, PRSUSER3, dokdate), optionally "_" and a
// property or attribute name. The table maps it to the field kind and letter whose value the
// executor reads from the record of its context.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <vector>

struct FieldNameRow {
    char object[4];
    char kind;
    char field[12];
    char letter;
};

struct FieldVariable {
    char kind = 0;
    char letter = 0;
    // The property or attribute name after the first "_", empty without.
    ZTWString tail;
};

class FieldNameTable {
public:
    // The rows in their order; the first match wins.
    static const std::vector<FieldNameRow> &Rows();

    // Head before the first "_" (the whole name without one), tail after it.
    static void SplitName(const ZTWString &name, ZTWString &head, ZTWString &tail);
    // Object code and field name compared without case; without fieldRequired an empty field
    // name matches the object's first row. False when no row matches.
    static bool FindFieldName(const ZTWString &head, bool fieldRequired, char &kind, char &letter);
    // Attribute_Element_<name> and Attribute_Price_<name> read like ELEPFL_<name> and
    // PRSPFL_<name>: tail is the part after "Element_" or "Price_".
    static bool FindAttributeName(const ZTWString &tail, char &kind, char &letter, ZTWString &property);
    // The whole lookup of a variable name; false when it names no row.
    static bool Resolve(const ZTWString &name, FieldVariable &out);
};

// Parts of a stored price in hundredths as a variable shows them: the integer part without
// the last two characters ("0" below three characters), the fraction the last two (the whole
// text up to two characters).
ZTWString StoredPriceIntegerPart(const ZTWString &stored);
ZTWString StoredPriceFractionPart(const ZTWString &stored);
// The same for the aggregates, which give "0" for both parts of a text of up to two characters.
ZTWString AggregatePricePart(const ZTWString &stored, bool fraction);

// MINPRS and MAXPRS: the stored text of the first strictly lowest (highest) leading integer,
// "000" when there is none; an empty or non-numeric text counts 0.
ZTWString PickPriceText(const std::vector<ZTWString> &storedPrices, bool highest);
