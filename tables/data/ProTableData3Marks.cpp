// The product data's placeholder codes, marks and placeholder texts.
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/values/records/PlhMark.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/data/ProTableData3.h"
#include "tables/data/_PTBColInfo3.h"
#include "tables/data/_TabProData3.h"

namespace protablemarks {
// The same two id blocks that AddUserFields gives to the price fields; they must stay in step.
bool IsPriceUserField(int32_t f) {
    return (f >= 302 && f <= 311) || (f >= 350 && f <= 359);
}

bool IsListForm(int32_t f) {
    return f >= 1000 && f < 2000;
}
} // namespace protablemarks

using protablemarks::IsListForm;

// Adding 38 closes the gap between the two blocks, 302 to 311 becoming 340 to 349, and 660 moves
// both up. So 302 gives 1000, 311 gives 1009, 350 gives 1010 and 359 gives 1019.
int32_t ProTableData3::ListFormOfPriceField(int32_t f) {
    return f < 350 ? f + 38 + 660 : f + 660;
}

// Gives the list form the letter of the price field it stands for: 1000 is K and 1009 is T, 1010
// is 0 and 1019 is 9.
char ProTableData3::ListFormLetter(int32_t g) {
    return static_cast<char>(g < 1010 ? 'K' + (g - 1000) : '0' + (g - 1010));
}

// Builds the key under which prefix, suffix and separator are looked up. It folds several mark
// types into one, so related fields share their texts: a retail price (4, A), a flash price (2, A
// or -, A) and a price group (9, A) all give 2A.
ZTWString ProTableData3::GetPlaceholderCode(int32_t f) const {
    ZTWString code;
    // List forms have no catalogue entry, so they are handled before the lookup. Their code equals
    // that of the single price field: 1000 and 302 both give 2K.
    if (IsListForm(f)) {
        code.AppendChar(u'2');
        code.AppendChar(static_cast<char16_t>(ListFormLetter(f)));
        return code;
    }
    const _PTBColInfo3 *entry = GetEntry(f);
    if (!entry || !entry->Mark || entry->TypeChar == 0)
        return code;
    char t = entry->TypeChar;
    switch (t) {
    case '3':
        t = '1';
        break;
    case '4':
    case '9':
    case '-':
        t = '2';
        break;
    case '+':
        // Only the position number keeps the + of a group element; its other fields use the codes
        // of an ordinary element.
        t = entry->FieldChar == 'A' ? '+' : '0';
        break;
    case 'B':
        t = 'A';
        break;
    default:
        break;
    }
    code.AppendChar(static_cast<char16_t>(t));
    code.AppendChar(static_cast<char16_t>(entry->FieldChar));
    if (entry->TypeChar == 'B') {
        // The attribute key in five base-90 digits, most significant first.
        char16_t digits[5];
        uint32_t key = static_cast<uint32_t>(entry->AttributeKey);
        for (int32_t i = 4; i >= 0; --i) {
            // Digits lie in the characters 33 to 122. Key 100 is 1 * 90 + 10, so the characters
            // are 33, 33, 33, 34, 43. Five digits are enough for every 32-bit key, as 90 to the
            // fifth power is about 5.9 billion, and the unsigned key keeps the remainder from
            // going negative.
            digits[i] = static_cast<char16_t>(33 + key % 90);
            key /= 90;
        }
        for (char16_t d : digits)
            code.AppendChar(d);
    }
    return code;
}

// Unlike the code, the mark keeps the entry's own type character, because GetMark and
// GetFieldIdOfMark tell the kinds of price apart by it. A list form gets type 9 here although its
// code begins with 2.
void ProTableData3::SetMarkCode(int32_t f, PlhMark &mark) const {
    if (IsListForm(f)) {
        mark.plhtype = '9';
        mark.plhfield = ListFormLetter(f);
        return;
    }
    const _PTBColInfo3 *entry = GetEntry(f);
    if (entry && entry->Mark) {
        mark.plhtype = entry->TypeChar;
        mark.plhfield = entry->FieldChar;
        if (entry->TypeChar == 'B')
            mark.ftykeyi = entry->AttributeKey;
    } else {
        mark.plhtype = 0;
        mark.plhfield = 0;
    }
}

int32_t ProTableData3::GetMark(int32_t record, int32_t f, PlhMark &mark) {
    mark = PlhMark();
    const _TabProData3 *r = GetRecord(record);
    if (!r)
        return 0;
    // Attributes differ between articles, so a field in the catalogue may have no value in this
    // record; the mark then stays empty.
    if (f >= Attribute && !r->GetAttribute(f - Attribute))
        return 0;
    SetMarkCode(f, mark);
    // Each type stores just what is needed to find its value again. Types 0, 2 and C depend on the
    // element or catalogue and take nothing from the record, + and - need the sub-element, and the
    // others need the article.
    switch (mark.plhtype) {
    case '+':
    case '-':
        mark.progrp = static_cast<int16_t>(r->SubElement);
        break;
    case '0':
    case '2':
    case 'C':
        break;
    default:
        mark.artkeyi = r->ArticleKey;
        // A single price is found by its number, a price group or list form by the group, which is
        // why all records of a price list yield the same mark.
        if (mark.plhtype == '4')
            mark.prsnums = r->PriceNumber;
        if (mark.plhtype == '9')
            mark.prsgrp = r->PriceGroup;
        break;
    }
    // A field without placeholder has no stored form to refresh.
    if (mark.plhtype != 0)
        ZTDiscard(mark.Write(), "a mark whose stored form cannot be refreshed keeps the old one");
    return 0;
}

// The reverse of SetMarkCode. It works from the mark alone, without the catalogue, so an id can
// come back for a field that the current catalogue does not list.
int32_t ProTableData3::GetFieldIdOfMark(const PlhMark &mark) {
    const char t = mark.plhtype;
    const int32_t c = static_cast<unsigned char>(mark.plhfield);
    // b is 0 for single prices and 1000 for list forms. K is 75, so it gives 75 + 227 = 302 or, as
    // a list form, 1000; the digit 0 is 48 and gives 350 or 1010.
    auto userField = [c](int32_t b) -> int32_t {
        if (c >= 'K' && c <= 'T')
            return b == 0 ? c + 227 : b - 302 + c + 227;
        if (c >= '0' && c <= '9')
            return b == 0 ? c + 302 : b - 340 + c + 302;
        if (c >= 'a' && c <= 't')
            return b + c + 2205;
        if (c >= 'u' && c <= 'y')
            return b + c + 4200;
        return 0;
    };
    switch (t) {
    // Both characters lead to the same ids, since GroupElement changes the type character and not
    // the field.
    case '+':
    case '0':
        if (c == 'A')
            return PositionNumber;
        if (c == 'C')
            return ElementName;
        // K is 75 and gives 3, T is 84 and gives 12: the element's user fields.
        return c >= 'K' && c <= 'T' ? c - 72 : 0;
    case '-':
    case '2':
        return c == 'A' ? FlashPrice : c == 'B' ? IntegerPart + FlashPrice : c == 'C' ? FractionPart + FlashPrice : 0;
    case '3':
        switch (c) {
        case 'A':
            return ArticleNumber;
        case 'B':
            return OrderNumber;
        case 'C':
            return ArticleName;
        case 'D':
            return ArticleOrdering;
        case '!':
            return MissingValues;
        default:
            // K gives 204 and T gives 213, the article's user fields.
            return c >= 'K' && c <= 'T' ? c + 129 : 0;
        }
    case '9':
        if (c == 'A' || c == 'B' || c == 'C')
            return c == 'A' ? PriceGroup : c == 'B' ? IntegerPart + PriceGroup : FractionPart + PriceGroup;
        // Other letters under type 9 are list forms of price user fields.
        return userField(1000);
    case '4':
        if (c == 'A' || c == 'B' || c == 'C')
            return c == 'A' ? RetailPrice : c == 'B' ? IntegerPart + RetailPrice : FractionPart + RetailPrice;
        return userField(0);
    case 'B':
        return c == 'A' ? Attribute + mark.ftykeyi : 0;
    case 'C':
        // K gives 400 and T gives 409.
        return c >= 'K' && c <= 'T' ? c + 325 : 0;
    default:
        return 0;
    }
}

ZTWString ProTableData3::CodeText(const ZTWString &text) const {
    // Prefix and suffix are plain database texts; in aic text they are story characters.
    ZTWString escaped;
    for (const char16_t *p = text.GetText(); *p; ++p)
        escaped += AicCharText(*p);
    return escaped;
}

// Puts a single dot between the start and the end of the mark as its content. The result is empty
// when the value has no mark, even if the field has a prefix or suffix, so callers can drop it by
// testing for an empty text.
ZTWString ProTableData3::GetMarkText(int32_t record, int32_t f, bool bare) {
    PlhMark mark;
    if (GetMark(record, f, mark) != 0 || mark.plhtype == 0)
        return ZTWString();
    ZTWString text;
    const ZTWString code = GetPlaceholderCode(f);
    if (!bare)
        text = CodeText(GetCodePrefix(code));
    text += AicBeginMarkText(mark);
    text += ZTWString(u".");
    text += AicEndMarkText(mark);
    if (!bare)
        text += CodeText(GetCodeSuffix(code));
    return text;
}

ZTWString ProTableData3::GetAltMarkText(int32_t record, int32_t f) {
    PlhMark mark;
    if (GetMark(record, f, mark) == 0 && mark.plhtype != 0 && mark.MakeTableVariant(ListMarkVariant) == 1) {
        // Runs on the type that MakeTableVariant has just set, not on the catalogue's type
        // character. Types not named here stay as they are.
        switch (mark.plhtype) {
        case '=':
            mark.plhtype = ';';
            break;
        case '>':
            mark.plhtype = '<';
            break;
        case 'b':
            mark.plhtype = 'a';
            break;
        case 'h':
            mark.plhtype = 'g';
            break;
        default:
            break;
        }
        // GetMark already wrote the stored form for the earlier type, so it has to be written
        // again before the mark text is made.
        ZTDiscard(mark.Write(), "a mark whose stored form cannot be refreshed keeps the old one");
        ZTWString text = AicBeginMarkText(mark);
        text += ZTWString(u".");
        text += AicEndMarkText(mark);
        return text;
    }
    // The name is plain text, the alternative to a mark in aic text.
    return CodeText(GetFieldName(f));
}

// Checks that the records agree on article and price group, then counts how many records in the
// whole data source share them. If article 7 has three prices in group 1, a list of all three
// passes and a list of two does not, since one mark would then stand for a price that was not
// asked for. The count comparison relies on each record being listed once.
bool ProTableData3::IsPriceList(const ZTKeyArr &records, int32_t f) const {
    if (!PriceGroupInUse || !protablemarks::IsPriceUserField(f) || records.GetCount() == 0)
        return false;
    const _TabProData3 *first = GetRecord(records.GetAt(0));
    if (!first)
        return false;
    for (int32_t i = 1; i < records.GetCount(); ++i) {
        const _TabProData3 *r = GetRecord(records.GetAt(i));
        if (!r || r->ArticleKey != first->ArticleKey || r->PriceGroup != first->PriceGroup)
            return false;
    }
    ZTKeyArr all;
    if (AllRecordKeys(all) != 0)
        return false;
    int32_t same = 0;
    for (int32_t i = 0; i < all.GetCount(); ++i) {
        // No null check is needed, as these keys were just read from the table itself.
        const _TabProData3 *r = GetRecord(all.GetAt(i));
        if (r->ArticleKey == first->ArticleKey && r->PriceGroup == first->PriceGroup)
            ++same;
    }
    return same == records.GetCount();
}

ZTWString ProTableData3::GetListMarkText(const ZTKeyArr &records, int32_t f) {
    // Any of the records would do, because the list mark holds only the article and price group
    // they share.
    if (IsPriceList(records, f))
        return GetMarkText(records.GetAt(0), ListFormOfPriceField(f), false);
    return TableData3::GetListMarkText(records, f);
}

int32_t ProTableData3::GetMarkTexts(const ZTKeyArr &records, int32_t f, ZTWStrArr &texts) {
    texts.SetSize(0);
    // One text replaces the whole list, so the number of texts need not match the number of
    // records. Records without a mark are also left out further down.
    if (IsPriceList(records, f))
        return texts.Add(GetMarkText(records.GetAt(0), ListFormOfPriceField(f), true));
    for (int32_t i = 0; i < records.GetCount(); ++i) {
        const ZTWString text = GetMarkText(records.GetAt(i), f, true);
        if (!text.IsEmpty())
            if (int32_t rc = texts.Add(text))
                return rc;
    }
    return 0;
}

int32_t ProTableData3::GetMarks(const ZTKeyArr &records, int32_t f, PlhMarkArr &marks) {
    marks.SetSize(0);
    const bool priceList = IsPriceList(records, f);
    // A price list takes a single pass, with the first record and the list form of the field.
    // IsPriceList refuses an empty list, so record 0 exists then.
    for (int32_t i = 0; i < (priceList ? 1 : records.GetCount()); ++i) {
        PlhMark mark;
        if (int32_t rc = GetMark(records.GetAt(i), priceList ? ListFormOfPriceField(f) : f, mark))
            return rc;
        if (mark.plhtype != 0)
            if (int32_t rc = marks.Add(mark))
                return rc;
    }
    return 0;
}

int32_t ProTableData3::SetUsedFields(const ZTKeyArr &fieldIds) {
    // The whole price group or either of its parts is enough: 340, 2340 or 4340. The flag is set
    // anew on each call, so an empty list turns it off.
    PriceGroupInUse = fieldIds.Find(PriceGroup) >= 0 || fieldIds.Find(IntegerPart + PriceGroup) >= 0 ||
                              fieldIds.Find(FractionPart + PriceGroup) >= 0
                          ? 1
                          : 0;
    return 0;
}
