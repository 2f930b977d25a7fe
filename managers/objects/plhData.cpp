#include "managers/objects/plhData.h"

#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/ftyData.h"
#include "datamodel/ptyData.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/ImagePropertyType.h"
#include "managers/objects/ImageType.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/proxies/ImageTypeMgr.h"

namespace plh_data {

// Text ids of the names (block 4) and of the suffixes and fixed names of block 5.
enum : int32_t {
    TxtRawText = 0x40002,
    TxtPriceGroup = 0x40004,
    TxtFraction00 = 0x40005,
    TxtFraction99 = 0x40006,
    TxtPositionNo = 0x40009,
    TxtElementName = 0x4000B,
    TxtElementField = 0x4000C,
    TxtElementRefsSingle = 0x4000D,
    TxtElementRefsRange = 0x4000E,
    TxtPlannedSize = 0x4000F,
    TxtGroup = 0x40010,
    TxtArticleNo = 0x40012,
    TxtOrderNo = 0x40013,
    TxtArticleName = 0x40014,
    TxtArticleField = 0x40015,
    TxtArticleOrdering = 0x40016,
    TxtRetailPrice = 0x40018,
    TxtPriceField = 0x40019,
    TxtAttributeList = 0x4001B,
    TxtInteger = 0x4001C,
    TxtFraction = 0x4001D,
    TxtFolioReference = 0x4001F,
    TxtDocumentField = 0x40023,
    TxtVariantField = 0x4002C,
    TxtCatalogField = 0x4002D,
    TxtPageField = 0x4002E,
    TxtAssign = 0x4002F,
    TxtPrintingPlant = 0x40031,
    TxtVariantTypeField = 0x40038,
    TxtImportKey = 0x4003A,
    TxtAttributeField = 0x4003B,
    TxtContext = 0x50007,
    TxtTableFormat = 0x500EA,
    TxtTableFormatSelection = 0x500EB,
    TxtMissing = 0x500EC,
    TxtFieldName = 0x50132,
    TxtAltFieldName = 0x50147,
};

// The suffixes, built once in the language set first.
enum Suffix {
    Context,
    Integer,
    Fraction,
    Fraction00,
    Fraction99,
    Assign,
    Group,
    Missing,
    FieldName,
    AltFieldName,
    kSuffixes
};

struct Suffixes {
    bool built = false;
    ZTWString text[kSuffixes];
};

Suffixes &TheSuffixes() {
    static Suffixes suffixes;
    return suffixes;
}

const ZTWString &SuffixText(Suffix suffix) {
    return TheSuffixes().text[suffix];
}

ZTWString Joined(const char16_t *lead, int32_t id) {
    ZTWString text(lead);
    text += GetTextById(id);
    return text;
}

// The suffix a name variant carries: 1 context, 2 assign, 3 group, 4 field name, 5 context and
// field name, 6 group and field name, 7 alternative field name, 8 and 9 context or group with it.
ZTWString VariantSuffix(int16_t variant) {
    ZTWString text;
    switch (variant) {
    case 1:
    case 5:
    case 8:
        text = SuffixText(Context);
        break;
    case 2:
        text = SuffixText(Assign);
        break;
    case 3:
    case 6:
    case 9:
        text = SuffixText(Group);
        break;
    default:
        break;
    }
    if (variant == 4 || variant == 5 || variant == 6)
        text += SuffixText(FieldName);
    else if (variant == 7 || variant == 8 || variant == 9)
        text += SuffixText(AltFieldName);
    return text;
}

bool In(char c, char first, char last) {
    return c >= first && c <= last;
}

ZTWString Decimal(int32_t value) {
    ZTWString text;
    text.Format(u"%d", int(value));
    return text;
}

// Whether the pair is a code, and whether its id carries the number.
bool IsValid(char category, char sub, bool &withNumber) {
    withNumber = false;
    const bool upperKT = In(sub, 'K', 'T');
    switch (category) {
    case '#':
        return sub == '#';
    case '+':
    case '0':
        withNumber = sub == '_';
        return sub == 'A' || In(sub, 'C', 'F') || upperKT || sub == '_';
    case ',':
    case ':':
        withNumber = sub == '_';
        return upperKT || sub == '_';
    case '1':
    case '3':
        return In(sub, 'A', 'D') || upperKT || In(sub, '!', '*');
    case '-':
    case '2':
    case '4':
    case '8':
    case '9':
        withNumber = sub == '_';
        return In(sub, 'A', 'E') || upperKT || In(sub, '0', '9') || In(sub, 'a', 'j') || In(sub, 'p', 'y') ||
               sub == '_';
    case '<':
    case '>':
        withNumber = sub == '_';
        return upperKT || In(sub, '0', '9') || sub == '_';
    case ';':
    case '=':
    case 'c':
    case 'd':
    case 'f':
    case 'F':
        return upperKT;
    case '6':
    case '7':
        return In(sub, 'A', 'O') || sub == 'U' || In(sub, 'W', 'Z') || In(sub, 'a', 'j');
    case '@':
        return In(sub, 'a', 'j');
    case 'A':
    case 'B':
        withNumber = true;
        return sub == 'A' || sub == 'C' || In(sub, 'K', 'O');
    case 'a':
    case 'b':
    case 'g':
    case 'h':
        withNumber = true;
        return sub == 'A' || In(sub, 'K', 'O');
    case 'C':
        return upperKT || sub == 'V';
    case 'D':
        return upperKT || sub == 'W';
    case 'E':
    case 'e':
        return In(sub, 'K', 'O');
    case 'I':
    case 'i':
        withNumber = true;
        return sub == '_';
    case 'L':
    case 'l':
        // Signed comparison: the upper half of the 8-bit range is below 'A'.
        return static_cast<signed char>(sub) >= 'A';
    case 'T':
    case 't':
        return sub == 'T';
    default:
        return false;
    }
}

// Object kind, primary flag, list mode and name variant by category.
struct CategoryValues {
    char category;
    int16_t kind;
    int32_t primary;
    int16_t listMode;
    int16_t nameVariant;
};

constexpr CategoryValues kCategories[] = {
    {'#', 6, 1, 0, 0},  {'0', 1, 1, 0, 0},  {':', 1, 1, 0, 4},  {'+', 1, 1, 1, 3},  {',', 1, 1, 1, 6},
    {'1', 2, 1, 0, 0},  {';', 2, 1, 0, 4},  {'3', 2, 0, 1, 0},  {'=', 2, 0, 1, 4},  {'L', 2, 1, 0, 1},
    {'l', 2, 0, 1, 0},  {'2', 3, 1, 0, 0},  {'<', 3, 1, 0, 4},  {'4', 3, 0, 2, 0},  {'>', 3, 0, 2, 4},
    {'8', 3, 1, 1, 2},  {'9', 3, 0, 2, 0},  {'-', 3, 0, 1, 0},  {'6', 4, 0, 2, 0},  {'7', 4, 1, 0, 0},
    {'@', 4, 1, 0, 4},  {'D', 5, 1, 0, 0},  {'d', 5, 1, 0, 4},  {'T', 7, 1, 1, 0},  {'t', 7, 1, 2, 0},
    {'C', 8, 1, 0, 0},  {'c', 8, 1, 0, 4},  {'E', 9, 1, 0, 0},  {'e', 9, 1, 0, 4},  {'F', 10, 1, 0, 0},
    {'f', 10, 1, 0, 4}, {'A', 11, 1, 1, 0}, {'B', 11, 0, 2, 0}, {'a', 11, 1, 1, 4}, {'b', 11, 0, 2, 4},
    {'g', 11, 1, 1, 7}, {'h', 11, 0, 2, 7}, {'I', 12, 1, 1, 0}, {'i', 12, 0, 2, 0},
};

// The fixed names of codes by object kind and sub character.
struct FixedName {
    int16_t kind;
    char sub;
    int32_t text;
};

constexpr FixedName kFixedNames[] = {
    {1, 'A', TxtPositionNo},
    {1, 'C', TxtElementName},
    {1, 'D', TxtElementRefsSingle},
    {1, 'E', TxtElementRefsRange},
    {1, 'F', TxtPlannedSize},
    {2, 'A', TxtArticleNo},
    {2, 'B', TxtOrderNo},
    {2, 'C', TxtArticleName},
    {2, 'D', TxtArticleOrdering},
    {4, 'A', 0x40020},
    {4, 'B', 0x40021},
    {4, 'C', 0x4002B},
    {4, 'D', 0x40024},
    {4, 'E', 0x40025},
    {4, 'F', 0x40026},
    {4, 'G', 0x40027},
    {4, 'H', 0x40028},
    {4, 'I', 0x40029},
    {4, 'J', 0x4002A},
    {4, 'K', 0x40032},
    {4, 'L', 0x40033},
    {4, 'M', 0x40034},
    {4, 'N', 0x40035},
    {4, 'O', 0x40036},
    {4, 'U', 0x40030},
    {4, 'W', 0x40039},
    {4, 'X', 0x4003C},
    {4, 'Y', 0x4003D},
    {4, 'Z', 0x4003E},
    {5, 'W', TxtImportKey},
    {8, 'V', TxtPrintingPlant},
};

int32_t FixedNameText(int16_t kind, char sub) {
    for (const FixedName &name : kFixedNames)
        if (name.kind == kind && name.sub == sub)
            return name.text;
    return 0;
}

// The price sub characters of a unit: a..e and p..t the integer part of price fields 1..5 and
// 6..10, f..j and u..y their fraction.
bool PriceUnitField(char sub, int32_t &index, Suffix &unit) {
    struct Range {
        char first, last;
        int32_t offset;
        Suffix unit;
    };
    constexpr Range kRanges[] = {
        {'a', 'e', 0, Integer}, {'p', 't', 5, Integer}, {'f', 'j', 0, Fraction}, {'u', 'y', 5, Fraction}};
    for (const Range &range : kRanges)
        if (In(sub, range.first, range.last)) {
            index = sub - range.first + range.offset;
            unit = range.unit;
            return true;
        }
    return false;
}

// The translated name of the catalogue type's property type of the number; empty without one.
ZTWString PropertyTypeName(const CatalogType *catalogType, int32_t number, int32_t language) {
    if (!catalogType)
        return ZTWString();
    const GenericPropertyType *property = catalogType->FindPropertyType(ptyKeyObj(number));
    return property ? property->GetTranslatedName(language) : ZTWString();
}

} // namespace plh_data

using namespace plh_data;

uint64_t MakePlhFieldId(char category, char sub, int32_t number) {
    bool withNumber = false;
    if (!IsValid(category, sub, withNumber))
        return 0;
    const uint64_t code = uint64_t(uint8_t(category)) << 8 | uint8_t(sub);
    return withNumber ? code | uint64_t(uint32_t(number)) << 32 : code;
}

uint16_t SplitPlhFieldId(uint64_t id, int32_t *number) {
    if (number)
        *number = int32_t(uint32_t(id >> 32));
    return GetPlhFieldCode(id);
}

uint16_t GetPlhFieldCode(uint64_t id) {
    return uint16_t(id & 0xFFFF);
}

void InitPlhNameSuffixes() {
    Suffixes &suffixes = TheSuffixes();
    if (suffixes.built)
        return;
    suffixes.text[Context] = Joined(u", ", TxtContext);
    suffixes.text[Integer] = Joined(u" ", TxtInteger);
    suffixes.text[Fraction] = Joined(u" ", TxtFraction);
    suffixes.text[Fraction00] = Joined(u" ", TxtFraction00);
    suffixes.text[Fraction99] = Joined(u" ", TxtFraction99);
    suffixes.text[Assign] = Joined(u", ", TxtAssign);
    suffixes.text[Group] = Joined(u", ", TxtGroup);
    suffixes.text[Missing] = GetTextById(TxtMissing);
    suffixes.text[Missing] += u" (";
    suffixes.text[FieldName] = GetTextById(TxtFieldName);
    suffixes.text[AltFieldName] = GetTextById(TxtAltFieldName);
    suffixes.built = true;
}

plhData::plhData(ZTUnknown *context) : m_context(context) {}

plhData::plhData(ZTUnknown *context, const CatalogType *catalogType, int32_t language, uint32_t low, uint32_t high)
    : m_context(context), m_number(int32_t(high)), m_low(int32_t(low)) {
    m_category = char((low >> 8) & 0xFF);
    m_sub = char(low & 0xFF);
    SetByCategory();
    BuildDescription(catalogType, language);
}

plhData::plhData(const plhData &other)
    : ZTDataSet2(other), m_context(other.m_context), m_selection(other.m_selection), m_description(other.m_description),
      m_nameVariant(other.m_nameVariant), m_primary(other.m_primary), m_kind(other.m_kind),
      m_nameSource(other.m_nameSource), m_listMode(other.m_listMode), m_category(other.m_category), m_sub(other.m_sub),
      m_number(other.m_number), m_low(other.m_low) {}

void plhData::Clear() {
    m_category = 0;
    m_sub = 0;
    m_number = 0;
    m_low = 0;
}

void plhData::SetByCategory() {
    for (const CategoryValues &values : kCategories) {
        if (values.category != m_category)
            continue;
        m_kind = values.kind;
        m_primary = values.primary;
        m_listMode = values.listMode;
        m_nameVariant = values.nameVariant;
        if ((m_category == 'A' || m_category == 'B') && m_sub == 'C')
            m_nameVariant = 4;
        m_selection = m_category == 't' ? 1 : 0;
        return;
    }
}

void plhData::BuildDescription(const CatalogType *catalogType, int32_t language) {
    const char c = m_sub;
    // The Dunka customer's assign variant carries its suffix in the numbered name already; the
    // final suffix then does not repeat it.
    const bool assignInNumbers = m_nameVariant == 2 && CentralConfig(m_context).GetCustomer() == 4;
    bool assignGiven = false;
    auto numbered = [&](const ZTWString &base, int32_t index) {
        ZTWString text = base;
        text += Decimal(index + 1);
        if (assignInNumbers) {
            text += SuffixText(Assign);
            assignGiven = true;
        }
        return text;
    };

    // Fixed descriptions.
    int32_t fixed = 0;
    switch (m_category) {
    case '#':
        fixed = TxtRawText;
        break;
    case '6':
        fixed = TxtFolioReference;
        break;
    case 'T':
        fixed = TxtTableFormat;
        break;
    case 't':
        fixed = TxtTableFormatSelection;
        break;
    case 'L':
    case 'l':
        fixed = TxtAttributeList;
        break;
    default:
        break;
    }
    if (fixed) {
        m_description = GetTextById(fixed);
        return;
    }

    // First and second names.
    ZTWString first, second;
    switch (m_category) {
    case '0':
    case ':':
        first = second = GetTextById(TxtElementField);
        break;
    case '+':
    case ',':
        first = GetTextById(TxtElementField);
        break;
    case '1':
    case ';':
    case '3':
    case '=':
        first = GetTextById(TxtArticleField);
        second = GetTextById(TxtPriceField);
        break;
    case '2':
    case '<':
    case '4':
    case '>':
    case '8':
    case '-':
        first = GetTextById(TxtRetailPrice);
        second = GetTextById(TxtPriceField);
        break;
    case '9':
        first = GetTextById(TxtPriceGroup);
        first += u", ";
        first += GetTextById(TxtRetailPrice);
        second = GetTextById(TxtPriceGroup);
        second += u", ";
        second += GetTextById(TxtPriceField);
        break;
    case '7':
    case '@':
        first = GetTextById(TxtDocumentField);
        break;
    case 'C':
    case 'c':
        first = GetTextById(TxtVariantField);
        break;
    case 'D':
    case 'd':
        first = GetTextById(c == 'W' ? TxtImportKey : TxtCatalogField);
        break;
    case 'E':
    case 'e':
        first = GetTextById(TxtPageField);
        break;
    case 'F':
    case 'f':
        first = GetTextById(TxtVariantTypeField);
        break;
    default:
        break;
    }
    if (m_kind == KindAttribute) {
        const AttributeType *type = catalogType ? catalogType->GetAttributeType(ftyKeyObj(m_number)) : nullptr;
        if (type) {
            first = type->GetName(language, 0);
            const int32_t index = c - 'K';
            if (In(c, 'K', 'O') && index < type->GetFieldDefCount())
                if (const FieldDef *definition = type->GetFieldDef(index))
                    second = definition->GetName();
        } else {
            first.Format(u"Artikelmerkmal %d", int(m_number));
        }
        if (!second.IsEmpty()) {
            m_description = first;
            m_description += u"_";
            m_description += second;
        } else {
            second = GetTextById(TxtAttributeField);
        }
    } else if (m_kind == KindImageProperty) {
        ImagePropertyType *property = nullptr;
        if (ImageTypeMgr(m_context).GetPropertyType(m_number, property) == 0 && property)
            first = property->GetName(language);
        else
            first.Format(u"Image property %d", int(m_number));
    }

    ZTWString &d = m_description;
    int32_t index = 0;
    Suffix unit = kSuffixes;
    if (const int32_t text = FixedNameText(m_kind, c)) {
        d = GetTextById(text);
    } else if (m_kind == KindElement || m_kind == KindArticle) {
        if (In(c, 'K', 'T'))
            d = numbered(first, c - 'K');
        else if (m_kind == KindElement && c == '_') {
            d = u"Element property ";
            d += Decimal(m_number);
        } else if (m_kind == KindArticle && In(c, '!', '*')) {
            d = SuffixText(Missing);
            d += numbered(second, c - '!');
            d += u")";
        }
        if (!d.IsEmpty())
            m_nameSource = m_kind == KindElement ? 1 : 2;
    } else if (m_kind == KindPrice) {
        m_nameSource = 2;
        if (In(c, 'A', 'E')) {
            const Suffix suffixes[] = {kSuffixes, Integer, Fraction, Fraction00, Fraction99};
            d = first;
            if (c != 'A')
                d += SuffixText(suffixes[c - 'A']);
            m_nameSource = 0;
        } else if (In(c, 'K', 'T')) {
            d = numbered(second, c - 'K');
        } else if (In(c, '0', '9')) {
            d = numbered(second, c - '0' + 10);
        } else if (PriceUnitField(c, index, unit)) {
            d = numbered(second, index);
            d += SuffixText(unit);
        } else if (c == '_') {
            d = u"Price property ";
            d += Decimal(m_number);
        } else {
            m_nameSource = 0;
        }
    } else if (m_kind == KindDocument) {
        if (In(c, 'a', 'j'))
            d = numbered(first, c - 'a');
    } else if (m_kind == KindCatalog || m_kind == KindCatalogVariant || m_kind == KindVariantType) {
        if (In(c, 'K', 'T'))
            d = numbered(first, c - 'K');
    } else if (m_kind == KindPage) {
        if (In(c, 'K', 'O'))
            d = numbered(first, c - 'K');
    } else if (m_kind == KindAttribute) {
        if (d.IsEmpty()) {
            d = first;
            if (In(c, 'K', 'O')) {
                d += u"_";
                d += numbered(second, c - 'K');
            }
        }
    } else if (m_kind == KindImageProperty) {
        if (d.IsEmpty())
            d = first;
    }
    if (!(m_nameVariant == 2 && assignGiven))
        d += VariantSuffix(m_nameVariant);
}

int32_t plhData::GetDescription(ZTWString &out, int32_t language, const ElementType *elementType,
                                const ArticleType *articleType, const CatalogType *catalogType) const {
    const char c = m_sub;
    ZTWString name, prefix;
    ZTWString suffix = m_nameVariant >= 1 && m_nameVariant <= 6 ? VariantSuffix(m_nameVariant) : ZTWString();
    const FieldDef *definition = nullptr;

    if (m_nameSource == 1 && elementType) {
        if (In(c, 'K', 'T') && c - 'K' < elementType->GetElementFieldCount())
            name = elementType->GetElementFieldName(c - 'K', language);
        else if (c == '_')
            name = PropertyTypeName(catalogType, m_number, language);
    } else if (m_nameSource == 2 && articleType) {
        int32_t index = 0;
        Suffix unit = kSuffixes;
        const int32_t prices = articleType->GetPriceFieldUsedCount();
        auto priceName = [&](int32_t index) {
            return index < prices ? articleType->GetPriceFieldName(index, language) : ZTWString();
        };
        if (In(c, 'K', 'T')) {
            const int32_t index = c - 'K';
            if (m_kind == KindArticle && index < articleType->GetArticleFieldUsedCount())
                name = articleType->GetArticleFieldName(index, language);
            else if (m_kind == KindPrice)
                name = priceName(index);
        } else if (m_kind == KindPrice && In(c, '0', '9')) {
            name = priceName(c - '0' + 10);
        } else if (m_kind == KindPrice && PriceUnitField(c, index, unit)) {
            if (index < prices) {
                name = priceName(index);
                suffix += SuffixText(unit);
            }
        } else if (In(c, '!', '*')) {
            const int32_t index = c - '!';
            if (index < prices) {
                prefix = SuffixText(Missing);
                name = priceName(index);
                ZTWString closed(u")");
                closed += suffix;
                suffix = closed;
            }
        } else if (c == '_') {
            name = PropertyTypeName(catalogType, m_number, language);
        }
    } else if (catalogType) {
        int32_t index = c - 'K';
        CatalogType::FieldList list = CatalogType::kLists;
        switch (m_kind) {
        case KindDocument:
            if (In(c, 'a', 'j')) {
                index = c - 'a';
                list = CatalogType::DocumentFields;
            }
            break;
        case KindCatalog:
            list = CatalogType::CatalogFields;
            break;
        case KindCatalogVariant:
            list = CatalogType::VariantFields;
            break;
        case KindPage:
            list = CatalogType::PageFields;
            break;
        case KindVariantType:
            list = CatalogType::VariantTypeFields;
            break;
        default:
            break;
        }
        if (list != CatalogType::kLists && index >= 0 && index < catalogType->GetUsedFieldCount(list)) {
            switch (list) {
            case CatalogType::DocumentFields:
                definition = catalogType->GetDocumentField(index);
                break;
            case CatalogType::CatalogFields:
                definition = catalogType->GetCatalogField(index);
                break;
            case CatalogType::VariantFields:
                definition = catalogType->GetVariantField(index);
                break;
            case CatalogType::PageFields:
                definition = catalogType->GetPageField(index);
                break;
            default:
                definition = catalogType->GetVariantTypeField(index);
                break;
            }
        }
    }

    // A definition below the used count may be an undefined one without a name: the base name
    // is the better display then.
    if (!name.IsEmpty() || (definition && !definition->GetName().IsEmpty())) {
        out = prefix;
        out += name.IsEmpty() ? definition->GetName() : name;
        out += suffix;
    } else {
        out = m_description;
    }
    return 0;
}
