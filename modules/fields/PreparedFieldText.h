// The pure steps that turn a getter's raw value into display text: prices stored as digit texts
// in the template's price form, the database list separator, the replacement table, and a price
// script's numeric result in the stored form.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <utility>
#include <vector>

// Which part of a price a field shows.
enum class PricePart { Whole, Integer, Fraction };

// The template's price texts of one variant type (tvdData).
struct PriceTextSettings {
    ZTWString decimal;          // tvddpgc, "," when empty
    ZTWString thousands;        // tvdtpgc
    ZTWString zeroInteger;      // tvdvkgc
    ZTWString zeroFraction;     // tvdnkgc
    ZTWString partThousands;    // tvdtpvc
    ZTWString partZeroInteger;  // tvdvkvc
    ZTWString partZeroFraction; // tvdnknc
};

// One entry of the replacement table: search text and its replacement.
using FieldReplacement = std::pair<ZTWString, ZTWString>;

// What the preparation of one value needs besides the value: the request's type, list flag and
// letters, whether data is shown, the module's switches and the template's price texts.
struct FieldPreparation {
    int16_t fieldType = 1;
    bool list = false;
    char16_t kind = 0;
    char16_t field = 0;
    bool hasDocument = false;
    bool zeroPrice = false;
    bool useTemplateForEmpty = false;
    // True when the template has no text of its own for the field's code.
    bool noTemplateText = true;
    ZTWString dbSeparator;
    ZTWString itemSeparator;
    PriceTextSettings price;
};

class PreparedFieldText {
public:
    // The decimals a stored price carries.
    static constexpr int32_t kPriceDecimals = 2;

    // The part a (kind, field) pair shows: integer or fraction letters of the price kinds,
    // the whole price otherwise.
    static PricePart PartOfField(char16_t kind, char16_t field);

    // True when every character is a decimal digit; the empty text counts.
    static bool IsDigitText(const ZTWString &text);

    // Digits with n decimals in the template's form for the part.
    static ZTWString FormatPriceDigits(const ZTWString &digits, PricePart part, const PriceTextSettings &settings,
                                       int32_t decimals = kPriceDecimals);

    // Every occurrence of the database separator becomes the item separator; an empty item
    // separator (or database separator) leaves the text as it is.
    static ZTWString ReplaceItemSeparator(const ZTWString &text, const ZTWString &dbSeparator,
                                          const ZTWString &itemSeparator);

    // From the left, the first entry whose search text starts at a position replaces it; the
    // scan goes on after the inserted text, so a replacement is never scanned again.
    static ZTWString ApplyReplacements(const ZTWString &text, const std::vector<FieldReplacement> &table);

    // The list and price steps of the preparation: a list value gets the item separator and
    // nothing else; a price of digits only (the empty text counts) is formatted for its part, an
    // empty one only when the template's text is not to stand in for it; a price holding other
    // characters stays as it is. Texts and numbers are left to the number forms.
    static ZTWString PrepareListOrPrice(const ZTWString &text, const FieldPreparation &how);

    // A price script's result as the stored digit text: digits alone stay as they are (they are
    // hundredths already), a decimal number (point or comma, optional sign) is taken as an amount
    // and rounded to hundredths, so 12.5 becomes 1250. 0x7005A when the text is no number.
    [[nodiscard]] static int32_t ScriptPriceToHundredths(const ZTWString &result, ZTWString &hundredths);
    // A script's result for a field of the type: a price that reads as a number keeps type 6 in
    // the stored form; a price that does not, and every other type, becomes text (type 1) as it
    // is. A result that is no number is no error of the field.
    [[nodiscard]] static int32_t ConvertScriptResult(ZTWString &text, int16_t &fieldType);
};
