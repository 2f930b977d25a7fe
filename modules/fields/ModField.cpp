/*
 * Reads the field settings at login, finds field definitions, fills the lists of fields a palette
 * can offer and starts the commands that update the fields of a document. For a list, ListFields
 * derives the catalogue, element and article types from the document, ListFieldsOfType turns two
 * flag words into pairs of kind and field letter, and AddFieldEntry adds each pair under its
 * definition's name. Definitions come from a cache that is asked with catalogue type and language,
 * so SetLanguage empties it. List building stops at the first error and hands back an empty list.
 */
#include "modules/fields/ModField.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/LBArray64.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTWConfig.h"
#include "managers/proxies/TableFieldColorMgr.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "base/core/container/ZTKeyArr.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/objects/Price.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/Article.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DataModelAccess.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/ObjectModelFactory.h"
// The update of all fields.
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxCmdUtils.h"
#include "modules/fields/CmdUpdateAllFields.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace {

// Customer number that AddFieldEntry tests to give one page field a fixed name.
constexpr int16_t kAmbrisk = 17;
// These counts apply when no element, article or catalogue type says how many fields are in use.
constexpr int32_t kDefaultUserFields = 10;
constexpr int32_t kDefaultPriceFields = 20;
constexpr int32_t kDefaultPageFields = 5;

ZTWString ReadString(ZTWConfig &central, const char16_t *key, const char16_t *fallback) {
    ZTWString value;
    ZTDiscard(central.GetString(ZTWString(key), value, fallback), "a missing key gives the default");
    return value;
}

int32_t ReadFlag(ZTWConfig &central, const char16_t *key, int32_t fallback) {
    int32_t value = fallback;
    ZTDiscard(central.GetBool(ZTWString(key), value, fallback), "a missing key gives the default");
    return value;
}

// The texts of ReplacementOrder: every non-empty one between "{" and the next "}".
std::vector<ZTWString> OrderNames(const ZTWString &value) {
    std::vector<ZTWString> names;
    const char16_t *text = value.GetText();
    const int32_t length = value.GetLength();
    // The value "{a}{}{b}" gives a and b. Text outside the braces is ignored, and an opening brace
    // without a closing one ends the scan, so "{a}{b" gives only a.
    for (int32_t i = 0; i < length; ++i) {
        if (text[i] != u'{')
            continue;
        int32_t end = i + 1;
        while (end < length && text[end] != u'}')
            ++end;
        if (end >= length)
            break;
        if (end > i + 1)
            names.push_back(value.Mid(i + 1, end - i - 1));
        // Continues on the closing brace; the loop's increment then steps over it.
        i = end;
    }
    return names;
}

// Tab-separated key names.
std::vector<ZTWString> SplitKeys(const ZTWString &list) {
    std::vector<ZTWString> keys;
    const char16_t *text = list.GetText();
    const int32_t length = list.GetLength();
    int32_t start = 0;
    // Runs one past the last character so that the end of the text closes the last key like a tab.
    // The length is tested before the character is read. Two tabs in a row give no empty key.
    for (int32_t i = 0; i <= length; ++i) {
        if (i < length && text[i] != u'\t')
            continue;
        if (i > start)
            keys.push_back(list.Mid(start, i - start));
        start = i + 1;
    }
    return keys;
}

bool Contains(const std::vector<ZTWString> &names, const ZTWString &name) {
    for (const ZTWString &n : names)
        if (n.Compare(name) == 0)
            return true;
    return false;
}

} // namespace

// --- settings -------------------------------------------------------------------------------

ZTWString ModField::EmptyTextOf(const ZTWString &setting) {
    // Turns the setting for empty fields into the text to show. An empty setting becomes "-", a
    // decimal character reference becomes its character, and other text is returned unchanged.
    const int32_t length = setting.GetLength();
    if (length == 0)
        return ZTWString(u"-");
    const char16_t *text = setting.GetText();
    // The first semicolon has to be the last character, so a reference followed by more text is
    // taken literally. A length above 3 guarantees at least one character between "&#" and the
    // semicolon.
    if (length > 3 && text[0] == u'&' && text[1] == u'#' && setting.Find(u";") == length - 1) {
        int32_t code = 0;
        bool digits = true;
        for (int32_t i = 2; i < length - 1 && digits; ++i) {
            digits = text[i] >= u'0' && text[i] <= u'9';
            // Adding digits stops once the value is past 0x10FFFF, so a long run of digits cannot
            // overflow: the largest value reached is 11141119. Such a value fails the range test
            // below.
            if (digits && code <= 0x10FFFF)
                code = code * 10 + (text[i] - u'0');
        }
        // The result is a single 16-bit unit, so 8211 becomes one character while 0 and values
        // above 65535 leave the setting as written. A hexadecimal reference fails the digit test
        // at its "x".
        if (digits && code > 0 && code <= 0xFFFF) {
            const char16_t one[2] = {static_cast<char16_t>(code), 0};
            return ZTWString(one);
        }
    }
    return setting;
}

DataModelFactory *ModField::Factory() const {
    // With an application its factory is returned even when it is null; the module's own and the
    // general one are asked only without an application. Callers have to expect null.
    if (IModuleApp *app = GetApp())
        return app->GetDataModelFactory();
    return m_factory ? m_factory : GetDataModelFactory();
}

Element *ModField::RequestElement(const FieldParam &param) const {
    DataModelFactory *factory = Factory();
    // Null without a factory or for key 0. The catalogue variant is part of the key, so the same
    // element number in another variant is a different request.
    return factory && param.elementKey
               ? ClientElementMgr(factory).FindElement(proKeyObj(param.elementKey, param.catalogVariantKey), 0)
               : nullptr;
}

Article *ModField::RequestArticle(const FieldParam &param) const {
    DataModelFactory *factory = Factory();
    // Follows the rules of RequestElement, with the article key in place of the element key.
    return factory && param.articleKey
               ? ClientArticleMgr(factory).FindArticle(artKeyObj(param.articleKey, param.catalogVariantKey), 0)
               : nullptr;
}

int32_t ModField::ReadConfiguration() {
    ZTDiscard(ReadFieldSettings(), "the settings read before a failure stay; the login goes on");
    return 0;
}

int32_t ModField::ReadFieldSettings() {
    // Reset before the section is opened, so a failed read leaves this option off while the other
    // settings keep their earlier values.
    m_alternativeFieldTranslations = 0;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(Factory()).GetSection("VESK", central, 0))
        return rc;
    return ReadFieldSettingsFrom(central);
}

int32_t ModField::ReadFieldSettingsFrom(ZTWConfig *central) {
    m_alternativeFieldTranslations = 0;
    // Without a section the settings are skipped, but the colour rules at the end are still
    // loaded.
    if (central) {
        m_emptyString = ZTWString(u"-");
        // The reads that follow refer to the group selected last, so each block has to come after
        // its own SetSectionA.
        central->SetSectionA("Placeholder", 0);
        // A missing key and an empty value both end up as "-": the first through the fallback, the
        // second through EmptyTextOf.
        m_emptyString = EmptyTextOf(ReadString(*central, u"EmptyString", u"-"));
        m_emptyPaginaString = ReadString(*central, u"EmptyPaginaString", u"");
        m_useTemplateForEmpty = ReadFlag(*central, u"UseTemplateForEmpty", 0);
        m_concatOrderPrePostfix = ReadFlag(*central, u"ConcatOrderPrePostfix", 0);
        m_charUppercase = ReadFlag(*central, u"CharUppercase", 0);
        m_exportFileNamePattern = ReadString(*central, u"ExportFileNamePattern", u"");
        m_onlyVisibleAttributes = ReadFlag(*central, u"AflListOnlyVisibleAttributes", 0);
        m_itemSeparator = ReadString(*central, u"ItemSeparator", u"");
        m_dbItemSeparator = ReadString(*central, u"DbItemSeparator", u"");
        // An empty value counts like a missing key here, so a comma separates the items in both
        // cases.
        if (m_dbItemSeparator.IsEmpty())
            m_dbItemSeparator = ZTWString(u",");
        m_articleOrderStartsWith = ReadString(*central, u"ArticleOrderStartsWith", u"1");
        // Only the first character is kept: "10" becomes "1".
        if (m_articleOrderStartsWith.GetLength() > 1)
            m_articleOrderStartsWith = m_articleOrderStartsWith.Mid(0, 1);
        m_trimDecimals = ReadFlag(*central, u"TrimDecimals", 0);

        // Switches the section to another group, which is why the next block selects its own
        // again. An error here returns before the remaining groups and the colour rules are read.
        if (const int32_t rc = ReadReplacements(*central))
            return rc;

        central->SetSectionA("Articles", 0);
        SetIgnoreFlashPriceZero(ReadFlag(*central, u"IgnoreFlashPriceZero", 0));
        central->SetSectionA("Features", 0);
        m_alternativeFieldTranslations = ReadFlag(*central, u"AlternativeFieldTranslations", 0);
        central->SetSectionA("PrintingPlantPlanning", 0);
        m_printingPlantPlanning = ReadFlag(*central, u"PrintingPlantPlanningEnabled", 0);
    }
    return LoadColorRules();
}

// Builds the list of replacements in a fixed order: first the keys named in ReplacementOrder, in
// that order, then the others in descending key order. With keys A, B and C and the order "{B}"
// the list is B, C, A.
int32_t ModField::ReadReplacements(ZTWConfig &central) {
    central.SetSectionA("PlaceholderFormat", 0);
    // Emptied first, so that reading the settings again does not add to the old list.
    m_replacements.SetSize(0);
    std::vector<ZTWString> order;
    std::vector<std::pair<ZTWString, ZTWString>> working;
    for (const ZTWString &key : SplitKeys(ReadString(central, u"", u""))) {
        const ZTWString value = ReadString(central, key.GetText(), u"");
        // This key carries the order and is not a replacement itself, so it must not reach the
        // working list. It may stand anywhere among the keys because the order is applied after
        // the loop.
        if (key.Compare(u"ReplacementOrder") == 0) {
            for (ZTWString &name : OrderNames(value))
                order.push_back(std::move(name));
            continue;
        }
        if (value.IsEmpty())
            continue;
        // A key that occurs twice keeps one entry with the later value.
        auto same = std::find_if(working.begin(), working.end(),
                                 [&](const auto &entry) { return entry.first.Compare(key) == 0; });
        if (same != working.end())
            same->second = value;
        else
            working.emplace_back(key, value);
    }
    // Sorting makes the result independent of the order in which the section lists its keys.
    std::sort(working.begin(), working.end(), [](const auto &a, const auto &b) {
        const int32_t byKey = a.first.Compare(b.first);
        return byKey != 0 ? byKey < 0 : a.second.Compare(b.second) < 0;
    });
    for (const ZTWString &name : order) {
        // A name in the order that has no entry with a value is passed over.
        for (const auto &entry : working) {
            if (entry.first.Compare(name) != 0)
                continue;
            if (const int32_t rc = m_replacements.Add(_TrEntry2{entry.first, entry.second}))
                return rc;
            break;
        }
    }
    // Walks the sorted entries backwards for the descending order and leaves out those the order
    // already named, so they are not added a second time.
    for (auto entry = working.rbegin(); entry != working.rend(); ++entry) {
        if (Contains(order, entry->first))
            continue;
        if (const int32_t rc = m_replacements.Add(_TrEntry2{entry->first, entry->second}))
            return rc;
    }
    return 0;
}

int32_t ModField::LoadColorRules() {
    DataModelFactory *factory = Factory();
    // QueryInterface hands out a reference that has to be given back; the Release below does that
    // once the colour manager has been built from it. Without a factory or an object model there
    // is nothing to load, which is no error.
    ZTUnknown *model = factory ? factory->QueryInterface(ObjectModelFactory::kInterfaceId) : nullptr;
    if (!model)
        return 0;
    TableFieldColorMgr colors(model);
    model->Release();
    // Without the colour manager there are no rules to load: fields keep their colours.
    return colors.IsAttached() ? colors.LoadColorRules() : 0;
}

int32_t ModField::IsPlaceholderTracing() const {
    IModuleApp *app = GetApp();
    // Tracing is a setting of the application, so it is off without one.
    return app ? app->GetPlaceholderTrace() : 0;
}

void ModField::SetLanguage(int32_t languageKey) {
    // Setting the same language again keeps the cached definitions. A real change drops them,
    // since they were fetched for the old language.
    if (languageKey == m_language)
        return;
    m_language = languageKey;
    m_definitions.Clear();
}

// --- field definitions ------------------------------------------------------------------------

const CatalogType *ModField::CatalogTypeOf(const IxUIDRef &document) const {
    // The catalogue of the document's database context decides. A document without context or
    // without catalogue falls back to its template, and the result is null when that is missing
    // too. Both routines are tested because a slot may be unset.
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    DataModelFactory *factory = Factory();
    if (routines.getDocDbContext)
        if (Document *object = routines.getDocDbContext(factory, document))
            if (Catalog *catalog = object->GetCatalog())
                return catalog->GetCatalogType();
    if (routines.loadVgbOfObject)
        if (DocTemplate *docTemplate = routines.loadVgbOfObject(factory, document))
            return docTemplate->GetCatalogType();
    return nullptr;
}

int32_t ModField::GetFieldDef(const IxUIDRef &document, uint64_t identity, plhData *&definition) {
    return GetFieldDefOfType(CatalogTypeOf(document), identity, definition);
}

int32_t ModField::GetFieldDefOfType(const CatalogType *catalogType, uint64_t identity, plhData *&definition) {
    // Catalogue type, language and identity together select the definition, so one module can
    // serve documents of different catalogue types.
    return m_definitions.Get(Factory(), catalogType, m_language, identity, definition);
}

int32_t ModField::AddFieldEntry(const CatalogType *catalogType, LBArray64 &list, char kind, char field,
                                int32_t extraKey) {
    const uint64_t identity = MakePlhFieldId(kind, field, extraKey);
    // An identity of 0 means that kind and letter name no field. That counts as success with
    // nothing added, which lets callers run through a range of letters without checking each one.
    if (identity == 0)
        return 0;
    plhData *definition = nullptr;
    if (const int32_t rc = GetFieldDefOfType(catalogType, identity, definition))
        return rc;
    // The first entry of an identity stays. Duplicates do occur: with a template the element
    // fields of kind '0' also add '+' with 'A', and the block for kind '+' adds the same field
    // again.
    if (list.FindKey(static_cast<int64_t>(identity)) >= 0)
        return 0;
    // A field without a definition is still listed, with an empty name.
    ZTWString name = definition ? definition->GetDescriptionText() : ZTWString();
    // For this customer the fixed name replaces the definition's description.
    if (kind == '7' && field == 'U' && CentralConfig(Factory()).IsCustomer(kAmbrisk))
        name = ZTWString(u"Page name");
    return list.Add(name, static_cast<int64_t>(identity));
}

int32_t ModField::ListFields(const IxUIDRef &document, LBArray64 &list, uint32_t flags1, uint32_t flags2,
                             int32_t elementTypeKey, int32_t articleTypeKey, int32_t articleKey,
                             int32_t imageTypeSource, int32_t imageConfiguration, int32_t allTypes) {
    (void)imageConfiguration;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    const bool hasTemplate = routines.loadVgbOfObject && routines.loadVgbOfObject(Factory(), document) != nullptr;
    const CatalogType *catalogType = CatalogTypeOf(document);
    // Key 0 stands for no type, and ListFieldsOfType then offers default field counts in place of
    // a type's own.
    const ElementType *elementType =
        catalogType && elementTypeKey ? catalogType->GetElementType(etyKeyObj(elementTypeKey)) : nullptr;
    const ArticleType *articleType =
        catalogType && articleTypeKey ? catalogType->GetArticleType(atyKeyObj(articleTypeKey)) : nullptr;
    // Has to come first, because it clears the list before filling it; the attribute and image
    // fields below are appended to its result.
    int32_t rc = ListFieldsOfType(catalogType, hasTemplate, list, flags1, flags2, elementType, articleType, allTypes);
    // The attribute fields of the context article and of a fixed one.
    Document *documentObject = routines.getDocDbContext ? routines.getDocDbContext(Factory(), document) : nullptr;
    // Each pair joins a bit of flags1 with the choice between the context article and a fixed one:
    // bit 14 lists the former, bit 15 the latter.
    for (const auto &[bit, fixed] : {std::pair<int32_t, bool>{14, false}, std::pair<int32_t, bool>{15, true}})
        if (rc == 0 && ((flags1 >> bit) & 1u))
            rc = ListAttributeFields(catalogType, documentObject, articleTypeKey, articleKey, fixed, list);
    // The image fields of the palette's asset type, else of the catalogue type's image types.
    for (const auto &[bit, kind] : {std::pair<int32_t, char>{18, 'I'}, std::pair<int32_t, char>{19, 'i'}})
        if (rc == 0 && ((flags2 >> bit) & 1u))
            rc = ListImageFields(catalogType, kind, list, imageTypeSource);
    // An error in a later block also discards the fields added before it, so a caller gets a full
    // list or an empty one.
    if (rc != 0)
        list.Clear();
    return rc;
}

namespace {

// Object kinds of the property types of elements and of prices.
constexpr int32_t kElementPropertyKind = 170;
constexpr int32_t kPricePropertyKind = 211;
// The field type of a price field that is an amount.
constexpr int16_t kAmountFieldType = 6;

bool Bit(uint32_t word, int32_t bit) {
    return (word >> bit) & 1u;
}

const FieldDef *OwnField(const CatalogType &type, CatalogType::FieldList list, int32_t index) {
    // Reads one of the five field lists by index. Other list values give null, which the caller
    // treats as a field not to be offered.
    switch (list) {
    case CatalogType::CatalogFields:
        return type.GetCatalogField(index);
    case CatalogType::VariantFields:
        return type.GetVariantField(index);
    case CatalogType::DocumentFields:
        return type.GetDocumentField(index);
    case CatalogType::PageFields:
        return type.GetPageField(index);
    case CatalogType::VariantTypeFields:
        return type.GetVariantTypeField(index);
    default:
        return nullptr;
    }
}

} // namespace

// Bits of flags1 mostly choose the kinds of field, and bits of flags2 mostly add the matching name
// kind or further document fields. The blocks at the end run in a fixed order that sets the order
// of the list. The lambdas share rc: after an error they add nothing more, so the blocks need no
// checks of their own.
int32_t ModField::ListFieldsOfType(const CatalogType *catalogType, bool hasTemplate, LBArray64 &list, uint32_t flags1,
                                   uint32_t flags2, const ElementType *elementType, const ArticleType *articleType,
                                   int32_t allTypes) {
    list.Clear();
    // Without a catalogue type the list stays empty and the call succeeds.
    if (!catalogType)
        return 0;
    int32_t rc = 0;
    auto add = [&](char kind, char field) {
        if (rc == 0)
            rc = AddFieldEntry(catalogType, list, kind, field, 0);
    };
    auto users = [&](char kind, int32_t count) {
        // Letters count up from 'K', so a count of 3 gives K, L and M.
        for (int32_t i = 0; i < count && rc == 0; ++i)
            add(kind, static_cast<char>('K' + i));
    };
    // A user field of a type is offered when its definition is active and shown.
    auto offered = [](const FieldDef *definition) {
        return definition && definition->IsDefined() && definition->IsEnabled();
    };
    // The property-type keys a type has; all of the object kind without a type.
    ZTKeyArr elementProperties, articleProperties;
    // The keys are collected once here and then compared for each property type of the catalogue.
    if (elementType) {
        LBArray2 own;
        if (rc == 0)
            rc = elementType->GetPropertyTypeList(own, m_language, 0);
        for (int32_t i = 0; rc == 0 && i < own.GetCount(); ++i)
            rc = elementProperties.Add(own.GetKeyAt(i));
    }
    if (articleType)
        for (int32_t i = 0; rc == 0 && i < articleType->GetPropertyTypeKeys().GetCount(); ++i)
            rc = articleProperties.Add(articleType->GetPropertyTypeKeys().GetAt(i));
    auto ownProperty = [&](int32_t objectKind, int32_t key) {
        // The object kind decides which type counts: the element type for element properties, the
        // article type for price properties. A type that has no properties offers none, unlike a
        // missing type with allTypes set.
        const bool typed = objectKind == kElementPropertyKind ? elementType != nullptr : articleType != nullptr;
        const ZTKeyArr &keys = objectKind == kElementPropertyKind ? elementProperties : articleProperties;
        // Without a type, every type's properties only when all types are asked for.
        if (!typed)
            return allTypes != 0;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (keys.GetAt(i) == key)
                return true;
        return false;
    };
    // The property fields of an object kind whose types are in use and have a field type.
    auto properties = [&](int32_t objectKind, char kind, bool names, char nameKind) {
        LBArray2 types;
        if (rc == 0)
            rc = catalogType->GetPropertyTypeList(objectKind, types);
        for (int32_t i = 0; i < types.GetCount() && rc == 0; ++i) {
            if (!ownProperty(objectKind, types.GetKeyAt(i)))
                continue;
            const GenericPropertyType *type = catalogType->FindPropertyType(ptyKeyObj(types.GetKeyAt(i)));
            // Leaves out property types with the lowest flag bit set or with field type 0.
            if (!type || (type->GetData().ptyflgi & 1) != 0 || type->GetData().ptytyps == 0)
                continue;
            // All property fields share the letter '_', so the property type's key is what tells
            // their identities apart.
            rc = AddFieldEntry(catalogType, list, kind, '_', type->GetData().ptykeyi);
            if (rc == 0 && names)
                rc = AddFieldEntry(catalogType, list, nameKind, '_', type->GetData().ptykeyi);
        }
    };
    // The user fields of one of the catalogue type's own lists: up to its count, each only when
    // its definition is active and shown; a list without any definition offers the default count.
    auto typeFields = [&](CatalogType::FieldList own, int32_t defaults, char kind, char first) {
        // A used count of 0 means the list has no definitions, so the default number of letters is
        // offered without asking for any.
        const int32_t used = catalogType->GetUsedFieldCount(own);
        const int32_t count = used > 0 ? used : defaults;
        for (int32_t i = 0; i < count && rc == 0; ++i) {
            if (used > 0 && !offered(OwnField(*catalogType, own, i)))
                continue;
            // The letter follows the index, not the number of fields added: with first 'K' and
            // three fields of which the second is hidden, K and M are offered.
            add(kind, static_cast<char>(first + i));
        }
    };
    auto elementFields = [&](char kind, bool names, char nameKind) {
        add(kind, 'A');
        // With a template the matching field of kind '+' is offered next to the plain one, though
        // only for letter 'A'.
        if (hasTemplate && kind == '0')
            add('+', 'A');
        add(kind, 'C');
        // With an element type its own count applies and hidden fields are left out; without one,
        // the ten letters K to T are offered unchecked.
        const int32_t count = elementType ? elementType->GetElementFieldCount() : kDefaultUserFields;
        for (int32_t i = 0; i < count && rc == 0; ++i) {
            if (elementType && !offered(elementType->GetElementField(i)))
                continue;
            add(kind, static_cast<char>('K' + i));
            if (names)
                add(nameKind, static_cast<char>('K' + i));
        }
        properties(kElementPropertyKind, kind, names, nameKind);
        add(kind, 'D');
        add(kind, 'E');
        add(kind, 'F');
    };
    auto articleFields = [&](char kind, bool names, char nameKind) {
        for (char field : {'A', 'B', 'C', 'D'})
            add(kind, field);
        // Works like the element fields: the article type's count with hidden fields left out, or
        // ten letters without a type.
        const int32_t count = articleType ? articleType->GetArticleFieldUsedCount() : kDefaultUserFields;
        for (int32_t i = 0; i < count && rc == 0; ++i) {
            if (articleType && !offered(articleType->GetArticleField(i)))
                continue;
            add(kind, static_cast<char>('K' + i));
            if (names)
                add(nameKind, static_cast<char>('K' + i));
        }
    };
    auto priceFields = [&](char kind, bool names, char nameKind) {
        add(kind, 'A');
        add(kind, 'B');
        // Bit 8 swaps field C for D and E. It is read from flags1 here, so it affects the price
        // kinds '4' and '8' as well as '2'.
        if (Bit(flags1, 8)) {
            add(kind, 'D');
            add(kind, 'E');
        } else {
            add(kind, 'C');
        }
        const int32_t count = articleType ? articleType->GetPriceFieldUsedCount() : kDefaultPriceFields;
        for (int32_t index = 0; index < count && rc == 0; ++index) {
            const FieldDef *definition = articleType ? articleType->GetPriceField(index) : nullptr;
            if (articleType && !offered(definition))
                continue;
            // The first ten fields have the letters K to T, the next ten the digits 0 to 9: index
            // 12 is the digit 2.
            const char field = index < 10 ? static_cast<char>('K' + index) : static_cast<char>('0' + index - 10);
            add(kind, field);
            if (names)
                add(nameKind, field);
            // The integer and fraction parts belong to amounts only.
            if (definition && definition->GetData().fdftyps != kAmountFieldType)
                continue;
            // The two parts of the first five fields use a to e and f to j, those of the next five
            // p to t and u to y. Index 7 therefore gives r and w. Fields from index 10 on have no
            // part letters.
            if (index < 5) {
                add(kind, static_cast<char>('a' + index));
                add(kind, static_cast<char>('f' + index));
            } else if (index < 10) {
                add(kind, static_cast<char>('p' + index - 5));
                add(kind, static_cast<char>('u' + index - 5));
            }
        }
        properties(kPricePropertyKind, kind, names, nameKind);
    };

    if (Bit(flags1, 0))
        elementFields('0', Bit(flags2, 3), ':');
    if (Bit(flags1, 13))
        elementFields('+', Bit(flags2, 6), ',');
    if (Bit(flags1, 1))
        articleFields('1', Bit(flags2, 4), ';');
    if (Bit(flags1, 3))
        articleFields('3', Bit(flags2, 8), '=');
    // Either bit brings in the price fields of kind '2'; bit 8 additionally changes which fixed
    // letters they have.
    if (Bit(flags1, 2) || Bit(flags1, 8))
        priceFields('2', Bit(flags2, 5), '<');
    if (Bit(flags1, 4))
        priceFields('4', Bit(flags2, 9), '>');
    // This price kind exists for one customer number only and has no name entries, so the name
    // kind passed is not used.
    if (Bit(flags1, 7) && CentralConfig(Factory()).IsCustomer(4))
        priceFields('8', false, 0);
    if (Bit(flags1, 11))
        for (char field : {'B', 'N', 'O'})
            add('7', field);
    if (Bit(flags1, 6))
        add('7', 'A');
    if (Bit(flags1, 5))
        add('6', 'A');
    if (Bit(flags1, 16))
        for (char field : {'C', 'M', 'K', 'L', 'X'})
            add('7', field);
    if (Bit(flags1, 10))
        add('#', '#');
    {
        // Each row ties a flag bit to a letter of kind '7'. The order of the rows is the order in
        // the list, so a new field goes where it should appear.
        const std::pair<int32_t, char> documentFields[] = {{18, 'D'}, {19, 'E'}, {20, 'F'}, {22, 'G'},
                                                           {27, 'H'}, {30, 'J'}, {31, 'U'}};
        for (const auto &[bit, field] : documentFields)
            if (Bit(flags1, bit))
                add('7', field);
        const std::pair<int32_t, char> moreFields[] = {{1, 'W'}, {16, 'Y'}, {17, 'Z'}};
        for (const auto &[bit, field] : moreFields)
            if (Bit(flags2, bit))
                add('7', field);
    }
    using Own = CatalogType::FieldList;
    // Letters of document fields start at 'a', unlike the 'K' of the other lists. The default
    // count comes from the catalogue type, not from a constant.
    if (Bit(flags1, 17))
        typeFields(Own::DocumentFields, catalogType->GetDocumentFieldCount(), '7', 'a');
    // These name entries have a bit of their own and can be asked for without the fields, whereas
    // the name entries of the next three lists also need the bit of their fields.
    if (Bit(flags2, 11))
        typeFields(Own::DocumentFields, catalogType->GetDocumentFieldCount(), '@', 'a');
    if (Bit(flags1, 24)) {
        typeFields(Own::PageFields, kDefaultPageFields, 'E', 'K');
        if (Bit(flags2, 12))
            typeFields(Own::PageFields, kDefaultPageFields, 'e', 'K');
    }
    if (Bit(flags1, 23)) {
        typeFields(Own::CatalogFields, kDefaultUserFields, 'D', 'K');
        add('D', 'W');
        if (Bit(flags2, 13))
            typeFields(Own::CatalogFields, kDefaultUserFields, 'd', 'K');
    }
    if (Bit(flags1, 21)) {
        // Depends on a setting, so the field is missing until ReadFieldSettings has read it as
        // enabled.
        if (m_printingPlantPlanning)
            add('C', 'V');
        typeFields(Own::VariantFields, kDefaultUserFields, 'C', 'K');
        if (Bit(flags2, 14))
            typeFields(Own::VariantFields, kDefaultUserFields, 'c', 'K');
    }
    if (Bit(flags2, 0)) {
        typeFields(Own::VariantTypeFields, kDefaultUserFields, 'F', 'K');
        if (Bit(flags2, 15))
            typeFields(Own::VariantTypeFields, kDefaultUserFields, 'f', 'K');
    }
    if (Bit(flags1, 9)) {
        add('9', 'A');
        // Letters after "T" name no field and add nothing.
        users('9', kDefaultPriceFields);
    }
    if (Bit(flags1, 25))
        add('L', 'A');
    if (Bit(flags1, 26))
        add('l', 'A');
    // Entries added before the error are dropped, so a short list is not mistaken for a full one.
    if (rc != 0)
        list.Clear();
    return rc;
}

// --- module ------------------------------------------------------------------------------------

int32_t ModField::UpdateAllFields(const IxUIDRef &document, Document &dbDocument, DocTemplate *docTemplate,
                                  int32_t firstPage, int32_t lastPage, ZTNotify *progress) {
    // The usual update: the page base is 0 and the nested pass is on.
    return UpdateAllFieldsWith(document, dbDocument, docTemplate, firstPage, lastPage, 0, 1, progress);
}

int32_t ModField::UpdateAllFieldsWith(const IxUIDRef &document, Document &dbDocument, DocTemplate *docTemplate,
                                      int32_t firstPage, int32_t lastPage, int32_t pageBase, int32_t nestedPass,
                                      ZTNotify *progress) {
    // The command only collects document, pages and options here; the work is done when
    // ProcessCommand runs it. That is why the setters have to come before the handover.
    auto *command = new (std::nothrow) CmdUpdateAllFields(this);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(document, &dbDocument, docTemplate);
    command->SetPages(firstPage, lastPage);
    command->SetOptions(0, pageBase);
    command->SetNestedPass(nestedPass);
    command->SetProgress(progress);
    // The command path owns the command from here, also when it cannot run it.
    return IxCmdUtils::ProcessCommand(document, command);
}

int32_t ModField::UpdateAllFieldsOutsideUndo(const IxUIDRef &document, Document *dbDocument, DocTemplate *docTemplate,
                                             ZTNotify *progress) {
    // Pages, options and nested pass are not set, so the command's own defaults apply. The
    // document object is a pointer here and may be null, unlike in UpdateAllFieldsWith.
    auto *command = new (std::nothrow) CmdUpdateAllFields(this);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(document, dbDocument, docTemplate);
    command->SetProgress(progress);
    // The extra 0 sets this call apart from the other updates, which leave the third argument to
    // its default.
    return IxCmdUtils::ProcessCommand(document, command, 0);
}

int32_t ModField::UpdateAllTemplateFields(const IxUIDRef &document, DocTemplate *docTemplate) {
    auto *command = new (std::nothrow) CmdUpdateAllFields(this);
    if (!command)
        return ZTErr::ALLOCERR;
    // A template has no database document, so null is passed in its place and the template alone
    // supplies the context.
    command->SetDocument(document, nullptr, docTemplate);
    return IxCmdUtils::ProcessCommand(document, command);
}

ModVeskLayoutBase *MakeModField() {
    // Gives null when memory is short instead of throwing, so the caller has to test the result.
    return new (std::nothrow) ModField;
}
