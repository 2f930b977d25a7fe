// The rules name fields by tokens "$...(PREFIXNAME)": a three-letter object prefix and the
// field's name. "TabColorAssignments" says which field decides the colour of which table field;
// "TabColorDefs" lists, per deciding field, elements "<$..(value)...$..(colour)$..(percent)
// $..(option)$..(n,n,n)>" that give a colour to a list of values.
#include "managers/config/TableFieldColorMgrImpl.h"

#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/longData.h"
#include "datamodel/stringData.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "managers/config/FieldParam.h"
#include "managers/config/FieldValueSource.h"
#include "managers/impl/IObjectMgr.h"
#include "managers/values/TableFieldColor.h"
#include "managers/values/TableFieldColorSet.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Ids of the two object managers the rules are stored in: one holds colours by number, the other
// holds, per deciding field, a set of such numbers. AddDefinitions fills both and GetFieldColor
// reads the set first, then the colours.
constexpr int32_t kColorManager = 4706;
constexpr int32_t kColorSetManager = 4707;

// One field a rule may name: its object prefix, the row kind of the object, its name and the
// field code that table fields carry.
struct FieldRow {
    std::u16string prefix;
    char16_t kind;
    std::u16string name;
    char16_t code;
};

// The 126 fields, searched in order; the first match wins.
const std::vector<FieldRow> &FieldTable() {
    // Built once on first use and never changed, so the row pointers handed out by the two
    // searches stay valid.
    static const std::vector<FieldRow> table = [] {
        std::vector<FieldRow> rows;
        auto add = [&rows](const char16_t *prefix, char16_t kind, std::u16string name, char16_t code) {
            rows.push_back({prefix, kind, std::move(name), code});
        };
        // Adds a run of numbered user fields whose codes rise with their numbers: first 10, count
        // 10 and code '0' give USER10 with '0' up to USER19 with '9'.
        auto users = [&add](const char16_t *prefix, char16_t kind, int32_t first, int32_t count, char16_t code) {
            for (int32_t i = 0; i < count; ++i) {
                std::u16string name = u"USER";
                for (char c : std::to_string(first + i))
                    name += char16_t(c);
                add(prefix, kind, name, char16_t(code + i));
            }
        };
        add(u"ELE", u'0', u"NAME", u'C');
        add(u"ELE", u'0', u"PNR", u'A');
        users(u"ELE", u'0', 0, 10, u'K');
        add(u"ELE", u'0', u"MINPRS", u'Z');
        add(u"ELE", u'0', u"MAXPRS", u'Y');
        add(u"ELE", u'0', u"KEY", u' ');
        add(u"ELE", u'0', u"SPLITKEY", u'!');
        add(u"ELE", u'0', u"PFL", u'_');
        add(u"ART", u'3', u"NAME", u'C');
        add(u"ART", u'3', u"NR", u'A');
        add(u"ART", u'3', u"PNR", u'B');
        users(u"ART", u'3', 0, 10, u'K');
        add(u"ART", u'3', u"MINPRS", u'Z');
        add(u"ART", u'3', u"MAXPRS", u'Y');
        add(u"PRS", u'4', u"PRS", u'A');
        add(u"PRS", u'4', u"PRSVK", u'B');
        add(u"PRS", u'4', u"PRSNK", u'C');
        add(u"PRS", u'4', u"PRSNK00", u'D');
        add(u"PRS", u'4', u"PRSNK99", u'E');
        users(u"PRS", u'4', 0, 10, u'K');
        users(u"PRS", u'4', 10, 10, u'0');
        add(u"PRS", u'4', u"PFL", u'_');
        add(u"DOK", u'7', u"PAG", u'A');
        add(u"DOK", u'7', u"TIT", u'B');
        add(u"DOK", u'7', u"KAV", u'C');
        add(u"DOK", u'7', u"DATE", u'D');
        add(u"DOK", u'7', u"TIME", u'E');
        for (int32_t i = 0; i <= 6; ++i)
            add(u"DOK", u'7', u"VF" + std::u16string(1, char16_t(u'0' + i)), char16_t(u'a' + i));
        add(u"DOK", u'7', u"VF6", u'h'); // the stored table holds VF6 twice and no VF9
        add(u"DOK", u'7', u"VF7", u'i');
        add(u"DOK", u'7', u"VF8", u'j');
        // A search by code meets the VF rows above first, since they already hold a to j; these
        // rows are reached by name. Either way the code passed on to the document evaluator has
        // the same form.
        users(u"DOK", u'7', 0, 10, u'a');
        add(u"AFL", u'B', u"AFL", u'A');
        users(u"AFL", u'B', 0, 5, u'K');
        users(u"KAV", u'C', 0, 10, u'K');
        users(u"KAT", u'D', 0, 10, u'K');
        add(u"KVT", u'F', u"NAME", u'C');
        users(u"KVT", u'F', 0, 10, u'K');
        add(u"RFP", u'\x01', u"INFO", u'C');
        users(u"RFP", u'\x01', 0, 5, u'K');
        return rows;
    }();
    return table;
}

// Compares exactly, and the table is in upper case, so callers pass text that was put in upper
// case before.
const FieldRow *FindByName(const std::u16string &prefix, const std::u16string &name) {
    for (const FieldRow &row : FieldTable())
        if (row.prefix == prefix && row.name == name)
            return &row;
    return nullptr;
}

const FieldRow *FindByCode(char16_t kind, char16_t code) {
    for (const FieldRow &row : FieldTable())
        if (row.kind == kind && row.code == code)
            return &row;
    return nullptr;
}

std::u16string Units(const ZTWString &text) {
    return std::u16string(text.GetText(), size_t(text.GetLength()));
}
ZTWString Wide(const std::u16string &text) {
    return ZTWString(text.c_str());
}

// "$...(" then the field up to ")" or the end: its first three characters are the prefix.
const FieldRow *ParseFieldToken(const std::u16string &text) {
    // Text between "$" and "(" is ignored: "$F(ELENAME)" gives prefix ELE and name NAME, hence the
    // element row with code C. A missing ")" is tolerated, an unknown field gives null.
    const size_t dollar = text.find(u'$');
    const size_t open = dollar == std::u16string::npos ? dollar : text.find(u'(', dollar);
    if (open == std::u16string::npos)
        return nullptr;
    const size_t close = text.find(u')', open + 1);
    const std::u16string field = text.substr(open + 1, close == std::u16string::npos ? close : close - open - 1);
    if (field.size() < 3)
        return nullptr;
    return FindByName(field.substr(0, 3), field.substr(3));
}

// The tokens of an element: from a "$" to the ")" after the next "(", their texts in order.
struct Token {
    std::u16string text;
};
// Unlike ParseFieldToken this needs the closing bracket: a last token without one is dropped and
// ends the scan. "$V(A)$V(B)" gives "A" and "B"; an empty pair of brackets gives an empty text
// that still counts as a token.
std::vector<Token> Tokens(const std::u16string &element) {
    std::vector<Token> tokens;
    size_t pos = 0;
    for (;;) {
        const size_t dollar = element.find(u'$', pos);
        const size_t open = dollar == std::u16string::npos ? dollar : element.find(u'(', dollar);
        const size_t close = open == std::u16string::npos ? open : element.find(u')', open + 1);
        if (close == std::u16string::npos)
            return tokens;
        tokens.push_back({element.substr(open + 1, close - open - 1)});
        pos = close + 1;
    }
}

// An empty text does not count as a number, so the caller leaves the colour's setting as it was
// constructed.
bool AllDigits(const std::u16string &text) {
    return !text.empty() && ZTWString(text.data(), static_cast<int32_t>(text.size())).IsDigits() != 0;
}

// Digits read as a number that stops growing past limit.
double DigitValue(const std::u16string &text, double limit) {
    // Needs text that passed AllDigits. With limit 100, "250" runs through 2 and 25 to 250 and
    // returns 100, while "75" returns 75; stopping early keeps a very long digit string from
    // growing without bound.
    double value = 0;
    for (char16_t c : text) {
        value = value * 10 + (c - u'0');
        if (value > limit)
            return limit;
    }
    return value;
}

// The kind of object a table field shows, as a row kind of the field table.
char16_t RowKind(char16_t kind) {
    switch (kind) {
    case u'0':
    case u'+':
        return u'0';
    case u'3':
    case u'1':
        return u'3';
    case u'4':
    case u'2':
    case u'9':
    case u'-':
        return u'4';
    case u'7':
    case u'6':
        return u'7';
    case u'B':
    case u'A':
        return u'B';
    default:
        return kind;
    }
}

// The column of a code in a run of ten user fields (K to T), -1 outside it.
int32_t UserColumn(char16_t code, int32_t first) {
    // With first 27, code M gives 29 and T gives 36.
    return code >= u'K' && code <= u'T' ? first + (code - u'K') : -1;
}

// The deciding field's value for the table field's objects.
ZTWString FieldValue(FieldValueSource &source, const Document *document, const FieldParam &field, const FieldRow &row) {
    // Each case turns the field code into a column index of its row class. Codes without a column
    // end at -1 and give an empty text without asking the source, so the result is then matched
    // against colours like any empty value.
    const proKeyObj element(field.elementKey, field.catalogVariantKey);
    const char16_t code = row.code;
    int32_t column = -1;
    switch (row.kind) {
    case u'0':
        column = code == u'C' ? 11 : code == u'A' ? 18 : UserColumn(code, 27);
        return column < 0 ? ZTWString() : source.GetElementFieldByKey(element, column);
    case u'3':
        column = code == u'C' ? 7 : code == u'A' ? 9 : code == u'B' ? 10 : UserColumn(code, 13);
        return column < 0
                   ? ZTWString()
                   : source.GetArticleFieldByKey(element, artKeyObj(field.articleKey, field.catalogVariantKey), column);
    case u'4':
        // The user codes K to T become columns 5 to 14 here; the digit codes lie outside that run
        // and give an empty text.
        column = code == u'A' ? 4 : UserColumn(code, 5);
        return column < 0
                   ? ZTWString()
                   : source.GetPriceFieldByKey(
                         element, prsKeyObj(field.articleKey, field.catalogVariantKey, field.priceNumber), column);
    case u'7':
        if (code == u'A' || code == u'B' || code == u'C' || (code >= u'a' && code <= u'j'))
            return source.GetDocumentValue(document, code, kavKeyObj(field.catalogVariantKey));
        return ZTWString();
    case u'B':
        return code == u'A' ? source.GetAttributeFieldByKey(
                                  element, aflKeyObj(field.articleKey, field.catalogVariantKey, field.extraKey), 3)
                            : ZTWString();
    case u'C':
        column = UserColumn(code, 10);
        return column < 0 ? ZTWString() : source.GetCatalogVariantField(kavKeyObj(field.catalogVariantKey), column);
    default:
        // The remaining kinds of the field table, such as D and F, can be named in a rule but have
        // no value here.
        return ZTWString();
    }
}

} // namespace

constinit ZTHookSlot<FieldValueSourceMaker> FieldValueSourceMakerSlot("FieldValueSourceMakerSlot");
FieldValueSourceMaker GetFieldValueSourceMaker() {
    return FieldValueSourceMakerSlot.Get();
}

// --- reading the rules --------------------------------------------------------------------------

int32_t TableFieldColorMgrImpl::LoadColorRules() {
    {
        // Old sets and colours go first, and this happens before the configuration is looked at,
        // so a load that finds no section leaves no colours behind. A pointer from GetFieldColor
        // is therefore not to be kept across a load.
        MgrRef<IObjectMgr> colors(Registry(), kColorManager);
        MgrRef<IObjectMgr> sets(Registry(), kColorSetManager);
        if (sets)
            sets->RemoveAll();
        if (colors)
            colors->RemoveAll();
    }
    ZTWConfig *section = nullptr;
    {
        MgrRef<ICentralConfigMgr> config(Registry());
        // A missing configuration manager, like a missing section below, means that there are no
        // rules and is not an error.
        if (!config)
            return 0;
        if (int32_t rc = config->GetSection("VESK", section, 0))
            return rc;
    }
    if (!section)
        return 0;
    ZTWStrArr names;
    ZTWStrArr values;
    int32_t rc = section->GetEntries(ZTWString(u"TabColorAssignments"), names, values);
    // Names and values are parallel lists; the shorter one bounds the loop and the first error
    // ends it.
    for (int32_t i = 0; rc == 0 && i < names.GetCount() && i < values.GetCount(); ++i)
        rc = AddAssignment(names.GetAt(i), values.GetAt(i));
    if (rc != 0)
        return rc;
    rc = section->GetEntries(ZTWString(u"TabColorDefs"), names, values);
    // Runs on across all entries, so that a colour number is unique over the whole load and not
    // just within one field.
    int32_t number = 1;
    for (int32_t i = 0; rc == 0 && i < names.GetCount() && i < values.GetCount(); ++i)
        rc = AddDefinitions(names.GetAt(i), values.GetAt(i), number);
    return rc;
}

// Entries that do not parse or name no known field are skipped.
int32_t TableFieldColorMgrImpl::AddAssignment(const ZTWString &name, const ZTWString &value) {
    // Both sides are put in upper case to match the field table. An entry "$F(ELENAME)" with value
    // "$F(ARTNR)" is stored as ELENAME to ARTNR, the form GetFieldColor looks up.
    const FieldRow *field = ParseFieldToken(Units(name.Upper()));
    const FieldRow *deciding = ParseFieldToken(Units(value.Upper()));
    if (!field || !deciding)
        return 0;
    return m_colorAssignments.Set(Wide(field->prefix + field->name), Wide(deciding->prefix + deciding->name));
}

int32_t TableFieldColorMgrImpl::AddDefinitions(const ZTWString &entryName, const ZTWString &entryValue,
                                               int32_t &number) {
    const FieldRow *deciding = ParseFieldToken(Units(entryName.Upper()));
    // The whole entry is put in upper case, so the value texts and colour names are stored that
    // way too.
    const std::u16string value = Units(entryValue.Upper());
    MgrRef<IObjectMgr> colors(Registry(), kColorManager);
    MgrRef<IObjectMgr> sets(Registry(), kColorSetManager);
    size_t pos = 0;
    for (;;) {
        // Elements are cut at the next ">", whatever stands before it, so no text inside an
        // element can hold that character. An unclosed "<" ends the entry without an error.
        const size_t lt = value.find(u'<', pos);
        const size_t gt = lt == std::u16string::npos ? lt : value.find(u'>', lt + 1);
        if (gt == std::u16string::npos)
            return 0;
        pos = gt + 1;
        if (gt == lt + 1)
            continue;
        const std::vector<Token> tokens = Tokens(value.substr(lt + 1, gt - lt - 1));
        // At least one value and the four trailing tokens; the last one must hold text.
        if (tokens.size() < 5 || tokens.back().text.empty() || !deciding)
            continue;
        // Roles are counted from the end because the number of values varies.
        // "<$V(10)$V(20)$C(RED)$P(50)$O(2)$R(1,2,3)>" gives n = 6: values at 0 and 1, colour name
        // at 2, percentage at 3, option at 4. The last token only has to be present and filled;
        // its numbers are not read.
        const size_t n = tokens.size();
        const std::u16string &colorName = tokens[n - 4].text;
        // Filled as a local object and copied to the heap once complete, so the early returns
        // before that have nothing to free.
        TableFieldColor color(Registry(), number);
        stringData setKey;
        // An element without a colour name still takes its number, in a set of no name and
        // without values, so that no field ever gets it.
        if (!colorName.empty()) {
            setKey.value = Wide(deciding->prefix + deciding->name);
            ZTWStrArr colorValues;
            for (size_t i = 0; i + 4 < n; ++i)
                if (int32_t rc = colorValues.Add(Wide(tokens[i].text)))
                    return rc;
            if (int32_t rc = color.SetValues(colorValues))
                return rc;
            color.SetColorName(Wide(colorName));
            // The percentage is stored as a fraction: "50" gives 0.5 and anything above 100 gives
            // 1.0.
            if (AllDigits(tokens[n - 3].text))
                color.SetFraction(DigitValue(tokens[n - 3].text, 100) / 100.0);
            // The limit is the largest signed 32-bit value.
            if (AllDigits(tokens[n - 2].text))
                color.SetOption(DigitValue(tokens[n - 2].text, 2147483647.0));
        }
        if (!colors || !sets)
            continue;

        // Elements for the same deciding field share one set, even when they come from different
        // entries.
        auto *set = static_cast<TableFieldColorSet *>(sets->Find(setKey));
        if (!set) {
            set = new TableFieldColorSet(Registry(), setKey.value);
            if (!set)
                return ZTErr::ALLOCERR;
            // The manager owns the set only once it accepts it, so a refused one is freed here.
            // The same holds for the colour copy below.
            if (int32_t rc = sets->Add(setKey, set)) {
                delete set;
                return rc;
            }
        }
        longData colorKey;
        colorKey.value = number;
        auto *copy = new TableFieldColor(color);
        if (!copy)
            return ZTErr::ALLOCERR;
        if (int32_t rc = colors->Add(colorKey, copy)) {
            delete copy;
            return rc;
        }
        // The set keeps the number, not the pointer. Adding the colour to its manager first means
        // that a set never receives a number that was not stored.
        if (int32_t rc = set->AddColor(number))
            return rc;
        // Counted only after the colour is stored, so skipped elements leave no gap; the reference
        // carries the count into the next entry.
        ++number;
    }
}

// --- the colour of one field --------------------------------------------------------------------

TableFieldColor *TableFieldColorMgrImpl::GetFieldColor(const Document *document, const FieldParam &param) {
    // The field's kind and code give its name, the assignment gives the deciding field, that
    // field's value is read from the objects, and the first colour in the deciding field's set
    // that lists the value wins. Null means no colour, whatever the reason.
    const FieldParam field = param;
    const FieldRow *own =
        FindByCode(RowKind(static_cast<unsigned char>(field.kind)), static_cast<unsigned char>(field.field));
    if (!own)
        return nullptr;
    ZTWString key = Wide(own->prefix + own->name);
    ZTWString value;
    // Without an assignment the field's own name remains the set key and the value remains an
    // empty text.
    const int32_t assigned = m_colorAssignments.FindFrom(key);
    if (assigned >= 0) {
        key = m_colorAssignments.GetToAt(assigned);
        const std::u16string units = Units(key);
        // The length test guards substr, which throws when its start lies past the end of the
        // text.
        const FieldRow *deciding = units.size() >= 3 ? FindByName(units.substr(0, 3), units.substr(3)) : nullptr;
        FieldValueSourceMaker maker = FieldValueSourceMakerSlot.Get();
        if (deciding && maker) {
            // The maker hands over ownership, so the source lives for this one evaluation and is
            // freed on leaving the block.
            std::unique_ptr<FieldValueSource> source(maker(Registry(), document));
            if (source)
                value = FieldValue(*source, document, field, *deciding);
        }
    }
    MgrRef<IObjectMgr> colors(Registry(), kColorManager);
    MgrRef<IObjectMgr> sets(Registry(), kColorSetManager);
    if (!colors || !sets)
        return nullptr;
    stringData setKey;
    setKey.value = key;
    const auto *set = static_cast<const TableFieldColorSet *>(sets->Find(setKey));
    if (!set)
        return nullptr;
    for (int32_t i = 0; i < set->GetColors().GetCount(); ++i) {
        longData colorKey;
        colorKey.value = set->GetColors().GetAt(i);
        auto *color = static_cast<TableFieldColor *>(colors->Find(colorKey));
        // A number whose colour is no longer in the manager is passed over.
        if (color && color->HasValue(value))
            return color;
    }
    return nullptr;
}
