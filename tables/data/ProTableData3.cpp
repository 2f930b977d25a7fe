/*
 * Keeps the records in a hash table under consecutive keys and describes their fields in a second
 * table, the catalogue, keyed by field id. A fill starts with Reset, goes on with NewRecord for
 * each record the caller completes, and ends with BuildFieldCatalog, which reads the finished
 * records to find their attribute fields and to decide which text fields hold numbers. The flags
 * on the object choose which blocks of fields the catalogue gets. The record counter and the
 * sorting switches live in the session's settings, outside the object, so they are shared with
 * whatever else uses that session. Methods that can fail return 0 or the first error code and stop
 * there.
 */
#include "tables/data/ProTableData3.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTNumber.h"
#include "db/UserFld2.h"
#include "ix/objects/IxSessionSettings.h"
#include "tables/data/_PTBColInfo3.h"
#include "tables/data/_TabProData3.h"

#include <new>
#include <string>

namespace protabledata {
ZTWString Number(int32_t n) {
    const std::string digits = std::to_string(n);
    ZTWString text;
    for (char c : digits)
        text.AppendChar(static_cast<char16_t>(c));
    return text;
}
} // namespace protabledata

using protabledata::Number;

ProTableData3::ProTableData3() {
    m_rankedFields.SetSorted(1);
}

ProTableData3::~ProTableData3() = default;

void ProTableData3::SetGroupSelect(int32_t on) {
    IxSettings().tableGroupSelect = on != 0 ? 1 : 0;
}

// Fraction sorting counts only together with smart sorting: (0, 1) stores 0 and 0, (1, 5) stores 1
// and 1.
void ProTableData3::SetSortSettings(int32_t smart, int32_t fraction) {
    IxSettings().tableSmartSorting = smart != 0 ? 1 : 0;
    IxSettings().tableFractionSorting = smart != 0 && fraction != 0 ? 1 : 0;
}

int32_t ProTableData3::GetGroupSelect() {
    return IxSettings().tableGroupSelect;
}

int32_t ProTableData3::GetSmartSorting() {
    return IxSettings().tableSmartSorting;
}

// The counter and the record table have to be cleared together: keys start at 1 again, and a
// record left behind under key 1 would collide with the first new one. Because the counter belongs
// to the session, finish filling one data source before another one is reset.
void ProTableData3::Reset() {
    IxSettings().tableRecordCounter = 0;
    ElementKey.prokeyi = 0;
    ElementKey.prokavkeyi = 0;
    m_rankedFields.FreeBlock();
    GroupElement = CatalogFieldsHidden = HasArticles = HasPrices = PriceGroupInUse = SeveralPrices = 0;
    ListMarkVariant = 0;
    m_catalog.Clear();
    m_records.Clear();
    m_smart.Reset();
    // The comparator takes its mode only here: 1 for smart sorting, 2 when fractions are on as
    // well, and with smart sorting off it stays as its own reset leaves it.
    if (IxSettings().tableSmartSorting)
        m_smart.SetMode(IxSettings().tableFractionSorting ? 2 : 1);
}

// The counter goes up only after the insertion worked, so a failed call uses up no key and the
// next record gets the same number. The first record after a reset has key 1.
int32_t ProTableData3::NewRecord(_TabProData3 *&record) {
    record = new (std::nothrow) _TabProData3(IxSettings().tableRecordCounter + 1);
    if (!record)
        return ZTErr::ALLOCERR;
    int32_t rc = m_records.AddUnique(record);
    if (rc != 0) {
        // The table did not take the record, so it is still owned here; the caller gets null and
        // not a dangling pointer.
        delete record;
        record = nullptr;
        return rc;
    }
    ++IxSettings().tableRecordCounter;
    return 0;
}

_TabProData3 *ProTableData3::GetRecord(int32_t key) const {
    return static_cast<_TabProData3 *>(m_records.Find(key));
}

const _PTBColInfo3 *ProTableData3::GetEntry(int32_t fieldId) const {
    return static_cast<const _PTBColInfo3 *>(m_catalog.Find(fieldId));
}

// Collects the hash keys and sorts them, because the table's walk order says nothing about the
// order of creation; ascending keys do. The walk moves the table's single cursor, hence the cast
// from const and the save and restore, which let a caller use this in the middle of its own walk.
// After an error the list may be partly filled and unsorted.
int32_t ProTableData3::AllRecordKeys(ZTKeyArr &keys) const {
    keys.FreeBlock();
    auto &records = const_cast<ZTHashTable &>(m_records);
    records.SaveCursor();
    int32_t rc = 0;
    for (ZTHashObj *obj = records.First(); rc == 0 && obj; obj = records.Next())
        rc = keys.Add(obj->Hash());
    records.RestoreCursor();
    if (rc == 0)
        keys.Sort();
    return rc;
}

ZTWString ProTableData3::Text(int32_t textId) {
    ZTWString text;
    ZTDiscard(GetText(textId, text), "a missing value reads as the default set above");
    return text;
}

// The answer of a source without attribute types: an empty list and success. The list is emptied
// so that a caller's old keys do not survive.
int32_t ProTableData3::GetAttributeTypeKeys(int32_t, ZTKeyArr &keys) {
    keys.FreeBlock();
    return 0;
}

// Each field id can be entered once. When the insertion fails the new entry is deleted and the out
// pointer is left untouched, so callers look at it only after a 0. A null column leaves the entry
// without a database column, as for the computed integer and fraction parts.
int32_t ProTableData3::AddEntry(int32_t fieldId, char type, char field, int32_t mark, int16_t dataType,
                                const ZTWString &name, const char16_t *column, _PTBColInfo3 **made) {
    auto *entry = new (std::nothrow) _PTBColInfo3(fieldId);
    if (!entry)
        return ZTErr::ALLOCERR;
    entry->TypeChar = type;
    entry->FieldChar = field;
    entry->Mark = mark;
    entry->DataType = dataType;
    entry->Name = name;
    if (column)
        entry->Column = ZTWString(column);
    int32_t rc = m_catalog.AddUnique(entry);
    if (rc != 0) {
        delete entry;
        return rc;
    }
    if (made)
        *made = entry;
    return 0;
}

// Bit 0 of the definition's flags switches the placeholder off: flags 0 or 2 give Mark 1, flags 1
// or 3 give Mark 0. Defined separates these entries from the generic ones; BuildFieldCatalog looks
// only at defined fields when it turns text into numbers.
int32_t ProTableData3::AddDefined(int32_t fieldId, char type, char field, const UserFld2 &definition,
                                  _PTBColInfo3 **made) {
    _PTBColInfo3 *entry = nullptr;
    int32_t rc = AddEntry(fieldId, type, field, (definition.flags & 1) == 0 ? 1 : 0, definition.type, definition.label,
                          nullptr, &entry);
    if (rc == 0) {
        entry->Column = definition.name;
        entry->Defined = 1;
        if (made)
            *made = entry;
    }
    return rc;
}

// User fields first .. first + count - 1 of one kind (0 element, 1 article, 2 price) from the
// types' definitions, or the generic ones without types.
int32_t ProTableData3::AddUserFields(const ZTKeyArr &types, int32_t first, int32_t count, char type,
                                     int32_t genericText, const char16_t *genericColumn, int32_t kind) {
    // Price fields come in two id blocks: with first 302, n 0 to 9 gives 302 to 311 and n 10 to 19
    // gives 350 to 359. The jump keeps clear of the ids 320, 340 and 341.
    auto idOf = [&](int32_t n) { return kind == 2 && n >= 10 ? 340 + n : first + n; };
    // Letters run K to T for the first ten fields and 0 to 9 for the next ten; GetFieldIdOfMark
    // reverses this, so both must change together.
    auto letterOf = [&](int32_t n) { return static_cast<char>(n < 10 ? 'K' + n : '0' + n - 10); };
    int32_t rc = 0;
    if (types.GetCount() == 0) {
        for (int32_t n = 0; rc == 0 && n < count; ++n) {
            ZTWString name = Text(genericText);
            name += Number(n + 1);
            ZTWString column(genericColumn);
            column += Number(n + 1);
            column += ZTWString(u"c");
            // Generic fields have no placeholder and type 1. For the column stem provf and n 0 the
            // column becomes provf1c.
            rc = AddEntry(idOf(n), type, letterOf(n), 0, 1, name, column.GetText());
        }
        return rc;
    }
    for (int32_t t = 0; rc == 0 && t < types.GetCount(); ++t)
        for (int32_t n = 0; rc == 0 && n < count; ++n) {
            UserFld2 definition;
            rc = kind == 0   ? GetElementFieldDef(types.GetAt(t), n, definition)
                 : kind == 1 ? GetArticleFieldDef(types.GetAt(t), n, definition)
                             : GetPriceFieldDef(types.GetAt(t), n, definition);
            // An error also takes this way out, and the loop conditions then end both loops. An
            // empty label means the type has no such field; for a later type that leaves the first
            // type's entry standing.
            if (rc != 0 || definition.label.IsEmpty())
                continue;
            // Only the first type creates entries, later ones can only remove them. A field that
            // just the second type defines is therefore not listed.
            if (t == 0) {
                rc = AddDefined(idOf(n), type, letterOf(n), definition);
                continue;
            }
            // A field that a later type defines differently is dropped.
            const _PTBColInfo3 *entry = GetEntry(idOf(n));
            const int32_t mark = (definition.flags & 1) == 0 ? 1 : 0;
            if (entry && (entry->Name.Compare(definition.label) != 0 || entry->Mark != mark ||
                          entry->DataType != definition.type))
                m_catalog.Remove(idOf(n));
        }
    return rc;
}

// Needs a catalogue emptied by Reset, since a second run would add the same ids again. The order
// of the steps matters: the parts take their name from the whole field, the missing values field
// takes its name from the first price field, and the number check at the end needs all entries in
// place.
int32_t ProTableData3::BuildFieldCatalog(const ZTKeyArr &elementTypes, const ZTKeyArr &articleTypes,
                                         bool missingField) {
    const char c0 = GroupElement ? '+' : '0';
    const char c2 = GroupElement ? '-' : '2';
    int32_t rc = 0;
    for (int32_t n = 0; rc == 0 && n < 10; ++n) {
        UserFld2 definition;
        rc = GetCatalogFieldDef(n, definition);
        if (rc != 0 || definition.label.IsEmpty())
            continue;
        _PTBColInfo3 *entry = nullptr;
        rc = AddDefined(400 + n, 'C', static_cast<char>('K' + n), definition, &entry);
        // A catalogue field has one value for the whole data source, so its text is stored in the
        // entry and not in the records.
        if (rc == 0)
            rc = GetCatalogFieldText(n, entry->CatalogValue);
    }
    // A whole field's integer and fraction parts, named after it.
    auto addParts = [&](int32_t base, char type) {
        const _PTBColInfo3 *entry = GetEntry(base);
        const ZTWString name = entry ? entry->Name : ZTWString();
        ZTWString integer = name, fraction = name;
        integer += ZTWString(u" ");
        integer += Text(0x4001C);
        fraction += ZTWString(u" ");
        fraction += Text(0x4001D);
        int32_t r = AddEntry(IntegerPart + base, type, 'B', 1, 6, integer, nullptr);
        if (r == 0)
            r = AddEntry(FractionPart + base, type, 'C', 1, 6, fraction, nullptr);
        return r;
    };
    if (rc == 0)
        rc = AddEntry(ElementName, c0, 'C', 1, 1, Text(0x4000B), u"probezc");
    if (rc == 0)
        rc = AddEntry(PositionNumber, c0, 'A', 1, 1, Text(0x40009), u"propnrs");
    // Type character 0 and Mark 0: the field can order records but has no placeholder.
    if (rc == 0)
        rc = AddEntry(PositionOrder, 0, 0, 0, 2, Text(0x40007), u"pronums");
    if (rc == 0)
        rc = AddEntry(GroupOrdering, 0, 0, 0, 2, Text(0x40037), u"ppzeidi");
    if (rc == 0)
        rc = AddEntry(FlashPrice, c2, 'A', 1, 6, Text(0x4000A), nullptr);
    if (rc == 0)
        rc = addParts(FlashPrice, c2);
    if (rc == 0) {
        // Without element types the generic list is wanted, so articles and prices are switched on
        // to list their fields too. The flags stay set until the next reset.
        if (elementTypes.GetCount() == 0)
            HasArticles = HasPrices = 1;
        rc = AddUserFields(elementTypes, 3, 10, c0, 0x4000C, u"provf", 0);
    }
    if (rc == 0 && HasArticles) {
        rc = AddEntry(ArticleKey, 0, 0, 0, 2, Text(0x40011), u"artkeyi");
        if (rc == 0)
            rc = AddEntry(ArticleName, '3', 'C', 1, 1, Text(0x40014), u"artbezc");
        if (rc == 0)
            rc = AddEntry(OrderNumber, '3', 'B', 1, 1, Text(0x40013), u"artbnrc");
        if (rc == 0)
            rc = AddEntry(ArticleNumber, '3', 'A', 1, 1, Text(0x40012), u"artanrc");
        if (rc == 0)
            rc = AddEntry(ArticleOrdering, '3', 'D', 1, 2, Text(0x40016), u"aeznums");
        if (rc == 0)
            rc = AddUserFields(articleTypes, 204, 10, '3', 0x40015, u"artvf", 1);
    }
    if (rc == 0 && HasPrices) {
        rc = AddEntry(PriceNumber, 0, 0, 0, 2, Text(0x40017), u"prsnums");
        if (rc == 0)
            rc = AddEntry(RetailPrice, '4', 'A', 1, 6, Text(0x40018), u"prsprsc");
        if (rc == 0)
            rc = addParts(RetailPrice, '4');
        if (rc == 0 && SeveralPrices) {
            rc = AddEntry(PriceGroup, '9', 'A', 1, 6, Text(0x40004), nullptr);
            if (rc == 0)
                rc = addParts(PriceGroup, '9');
        }
        if (rc == 0)
            rc = AddUserFields(articleTypes, 302, 20, '4', 0x40019, u"prsvf", 2);
    }
    if (rc == 0 && missingField) {
        // The entry is absent when the first price field has no label or the types disagree on it,
        // and the generic one has no mark; in these cases no missing values field is added.
        const _PTBColInfo3 *first = GetEntry(302);
        if (first && first->Mark) {
            ZTWString name = Text(0x3000E);
            name += ZTWString(u" (");
            name += first->Name;
            name += ZTWString(u")");
            rc = AddEntry(MissingValues, '3', '!', 1, 1, name, nullptr);
        }
    }
    // Attribute fields: the field types of the records' articles, each article once.
    ZTKeyArr keys, articles, typeKeys;
    if (rc == 0)
        rc = AllRecordKeys(keys);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const _TabProData3 *record = GetRecord(keys.GetAt(i));
        // An article has one record per price, so its first record stands for all of them.
        if (articles.Find(record->ArticleKey) >= 0)
            continue;
        rc = articles.Add(record->ArticleKey);
        auto &attributes = const_cast<ZTHashTable &>(record->Attributes);
        ZTKeyArr own;
        for (ZTHashObj *obj = attributes.First(); rc == 0 && obj; obj = attributes.Next())
            rc = own.Add(obj->Hash());
        // Sorting makes the order of the attribute types independent of the hash table's walk
        // order.
        own.Sort();
        for (int32_t k = 0; rc == 0 && k < own.GetCount(); ++k)
            rc = typeKeys.AddUnique(own.GetAt(k));
    }
    for (int32_t k = 0; rc == 0 && k < typeKeys.GetCount(); ++k) {
        UserFld2 definition;
        rc = GetAttributeDef(typeKeys.GetAt(k), definition);
        if (rc != 0 || definition.label.IsEmpty())
            continue;
        _PTBColInfo3 *entry = nullptr;
        rc = AddDefined(Attribute + typeKeys.GetAt(k), 'B', 'A', definition, &entry);
        if (rc == 0)
            entry->AttributeKey = typeKeys.GetAt(k);
    }
    // Text fields whose values all read as numbers compare as numbers.
    for (ZTHashObj *obj = m_catalog.First(); rc == 0 && obj && keys.GetCount() > 0; obj = m_catalog.Next()) {
        auto *entry = static_cast<_PTBColInfo3 *>(obj);
        // Type 1 is text. Generic and built-in text fields keep comparing as text.
        if (entry->DataType != 1 || !entry->Defined)
            continue;
        // Empty values decide nothing: "12", "", "7" makes the field numeric, "12", "M8" does not,
        // and a field with only empty values stays text because any remains false.
        bool any = false, numbers = true;
        for (int32_t i = 0; numbers && i < keys.GetCount(); ++i) {
            const ZTWString value = GetValueText(keys.GetAt(i), entry->FieldId, true);
            if (value.IsEmpty())
                continue;
            any = true;
            ZTNumber number;
            numbers = number.SetWText(value) == 0;
        }
        if (any && numbers)
            entry->DataType = 3;
    }
    return rc;
}
