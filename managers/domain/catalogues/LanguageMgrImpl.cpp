#include "managers/domain/catalogues/LanguageMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/atyData.h"
#include "datamodel/bldData.h"
#include "datamodel/btyData.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/etyData.h"
#include "datamodel/ftyData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/lsoData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "datamodel/ptyData.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientLanMgr.h"
#include "managers/proxies/ClientLsoMgr.h"
#include "managers/values/ValueSelectors.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>
#include <vector>

// The text of one object's field in one language.
class _LangTransData : public ZTHashObj {
public:
    _LangTransData(int32_t language, const ZTWString &text, const ZTWString &alternative)
        : m_language(language), m_text(text), m_alternative(alternative) {}
    // The language key itself is the hash, so a Find with a language key in m_languages goes
    // straight to the text, with no comparison afterwards.
    int32_t Hash() const override { return m_language; }

    int32_t m_language;
    ZTWString m_text;
    ZTWString m_alternative;
};

// The texts of one field of an object, per language.
class _FieldTransData : public ZTHashObj {
public:
    // The hash is computed once from the narrow name. FindField hashes the wanted name with the
    // same ZTStringHash, and the two have to stay the same function or stored fields are no longer
    // found.
    explicit _FieldTransData(const ZTString &name) : m_name(name), m_hash(ZTStringHash(name)), m_languages(13) {}
    int32_t Hash() const override { return m_hash; }

    ZTString m_name;
    int32_t m_hash;
    ZTHashTable m_languages; // owns _LangTransData
};

// The translated fields of one object.
class _ObjTransData : public ZTHashObj {
public:
    explicit _ObjTransData(int32_t key) : m_key(key), m_fields(13) {}
    // Only the object key counts, not the lso type. An object type and an article type that both
    // have key 5 share one entry, and their texts are kept apart by the field name alone, such as
    // ktybezc and atybezc.
    int32_t Hash() const override { return m_key; }

    // The field of the name, null when the object has no text for it.
    _FieldTransData *FindField(const ZTString &name) {
        const int32_t hash = ZTStringHash(name);
        // Different names can have the same hash, so a hit on the hash is only a candidate; the
        // name comparison decides, and the walk goes on to the next entry with that hash.
        for (ZTHashObj *found = m_fields.FindFirst(hash); found; found = m_fields.FindNext(hash)) {
            auto *field = static_cast<_FieldTransData *>(found);
            if (field->m_name == name)
                return field;
        }
        return nullptr;
    }

    int32_t m_key;
    ZTHashTable m_fields; // owns _FieldTransData
};

namespace {

constexpr int32_t kEnglish = 3;
constexpr int32_t kGerman = 2;
// Last resort of FindTranslation, tried after the wanted language, its fallbacks and English.
constexpr int32_t kFirstLanguage = 1;

// The lso types read at load; 260 stands twice as it always has, property types (261) are not
// among them.
constexpr int32_t kLoadedTypes[] = {100, 110, 220, 230, 240, 260, 260, 270, 900, 1001};

// Field names are filed and looked up in narrow form. AddTranslation and FindTranslation both
// convert through here, so a name that changes in the conversion changes the same way on both
// sides.
ZTString Narrow(const ZTWString &text) {
    return ZTWideToString(text, 0);
}

// Takes the first key value of a key object or row. An object that is no ZTDataSet2 gives 0; as a
// language, 0 goes through the usual search and so can still end at English or language 1.
int32_t KeyValue(const ZTObject &key) {
    const auto *row = dynamic_cast<const ZTDataSet2 *>(&key);
    return row ? FirstKeyValue(*row) : 0;
}

// Without an error handler instance the line is dropped silently; logging never affects the result
// of a load.
void Log(const std::string &line) {
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->WriteLogA(ZTString(line.c_str()));
}

// How a record's class names its object and field: the key value, the type's default field,
// the name column and whether the record is a row of the type table itself (whose own name
// then serves as the default text).
struct RecordShape {
    // Key under which the texts are filed, often that of the type and not of the record itself. 0
    // means there is nothing to look up.
    int32_t objectKey = 0;
    const char16_t *defaultField = u"";
    const char *nameColumn = "";
    // Set for full rows of a type table, not for their bare keys, since a key carries no name
    // column to take a default from.
    bool typeRow = false;
    bool fixedField = false; // the default field whatever the column
};

template <class Row> const Row *As(const ZTDataSet2 &record) {
    return dynamic_cast<const Row *>(&record);
}

// Finds out by dynamic_cast which class the record has; the first match wins. Each row class is
// asked before its key class, so a full row is never taken for a bare key. Value rows lead to
// their type: an artData row with artatykeyi 12 is looked up as object 12. Returns false for a
// class not listed, and the caller then answers with an empty text.
bool ShapeOf(const ZTDataSet2 &record, int32_t column, RecordShape &shape) {
    if (const auto *afl = As<aflData>(record))
        shape = {afl->aflftykeyi, u"ftybezc", "ftybezc", false, false};
    else if (const auto *art = As<artData>(record))
        shape = {art->artatykeyi, u"atybezc", "atybezc", false, false};
    else if (const auto *aty = As<atyData>(record))
        shape = {aty->atykeyi, u"atybezc", "atybezc", true, false};
    else if (const auto *atyKey = As<atyKeyObj>(record))
        shape = {atyKey->atykeyi, u"atybezc", "atybezc", false, true};
    else if (const auto *ety = As<etyData>(record))
        shape = {ety->etykeyi, u"etybezc", "etybezc", true, false};
    else if (const auto *etyKey = As<etyKeyObj>(record))
        shape = {etyKey->etykeyi, u"etybezc", "etybezc", false, true};
    else if (const auto *fty = As<ftyData>(record))
        shape = {fty->ftykeyi, u"ftybezc", "ftybezc", true, false};
    else if (const auto *ftyKey = As<ftyKeyObj>(record))
        shape = {ftyKey->ftykeyi, u"ftybezc", "ftybezc", false, true};
    else if (const auto *kat = As<katData>(record))
        shape = {kat->katktykeyi, u"ktybezc", "ktybezc", false, false};
    else if (const auto *kav = As<kavData>(record))
        shape = {kav->kavkeyi, u"kavbezc", "kavbezc", true, false};
    else if (const auto *kavKey = As<kavKeyObj>(record))
        shape = {kavKey->kavkeyi, u"kavbezc", "kavbezc", false, true};
    else if (const auto *kty = As<ktyData>(record))
        shape = {kty->ktykeyi, u"ktybezc", "ktybezc", true, false};
    else if (const auto *ktyKey = As<ktyKeyObj>(record))
        shape = {ktyKey->ktykeyi, u"ktybezc", "ktybezc", false, true};
    else if (const auto *kvt = As<kvtData>(record)) {
        // The variant type's name is its own; its other columns are translated as columns of
        // its catalogue type.
        const bool name = column < 0 || column >= kvt->ColumnCount() || kvt->ColumnName(column) == ZTString("kvtbezc");
        // A column outside the row, such as -1, counts as the name. With kvtkeyi 4 and kvtktykeyi
        // 9, the name is looked up as kvtbezc of object 4, any other column under its own name at
        // object 9. In the second case the column is known to be valid, so nameColumn is not used
        // as the field.
        shape = name ? RecordShape{kvt->kvtkeyi, u"kvtbezc", "kvtbezc", true, true}
                     : RecordShape{kvt->kvtktykeyi, u"ktybezc", "kvtbezc", false, false};
    } else if (const auto *kvtKey = As<kvtKeyObj>(record))
        shape = {kvtKey->kvtkeyi, u"kvtbezc", "kvtbezc", false, true};
    else if (const auto *pfl = As<pflData>(record))
        shape = {pfl->pflptykeyi, u"ptybezc", "ptybezc", false, true};
    else if (const auto *pro = As<proData>(record))
        shape = {pro->proetykeyi, u"etybezc", "etybezc", false, false};
    else if (const auto *pty = As<ptyData>(record))
        shape = {pty->ptykeyi, u"ptybezc", "ptybezc", true, false};
    else if (const auto *ptyKey = As<ptyKeyObj>(record))
        shape = {ptyKey->ptykeyi, u"ptybezc", "ptybezc", false, true};
    else if (const auto *bld = As<bldData>(record))
        shape = {bld->bldbtykeyi, u"btybezc", "btybezc", false, false};
    else if (const auto *bty = As<btyData>(record))
        shape = {bty->btykeyi, u"btybezc", "btybezc", true, false};
    else if (const auto *btyKey = As<btyKeyObj>(record))
        shape = {btyKey->btykeyi, u"btybezc", "btybezc", false, true};
    else
        return false;
    return true;
}

} // namespace

LanguageMgrImpl::LanguageMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}

LanguageMgrImpl::~LanguageMgrImpl() = default;

// Gives the field name for text rows that name none, and for GetTypeTranslation. An unknown type
// yields an empty name, under which AddTranslation never files anything. The names have to match
// the name columns in ShapeOf, or type texts and record texts would miss each other.
const char16_t *LanguageMgrImpl::DefaultFieldName(int32_t type) {
    switch (type) {
    case kCatalogTypes:
        return u"ktybezc";
    case kVariantTypes:
        return u"kvtbezc";
    case kArticleTypes:
        return u"atybezc";
    case kElementTypes:
        return u"etybezc";
    case kImageTypes:
        return u"btybezc";
    case kAttributeTypes:
        return u"ftybezc";
    case kPropertyTypes:
        return u"ptybezc";
    case kCatalogVariants:
        return u"kavbezc";
    default:
        return u"";
    }
}

int32_t LanguageMgrImpl::GetFallbackLanguage(int32_t language) const {
    int32_t fallback = 0;
    return m_fallbacks.Lookup(language, fallback) ? fallback : 0;
}

int32_t LanguageMgrImpl::LoadTranslations(ZTTextProvider *provider) {
    // Texts, counter and the switch for alternatives are reset before the first call that can
    // fail, so an early error leaves no texts of the previous load behind.
    m_objects.Clear();
    m_rowCount = 0;
    m_alternativeTexts = 0;
    ZTWConfig *section = nullptr;
    int32_t rc = ClientCentralConfigMgr(Registry()).GetSection("VESK", section, 0);
    if (rc)
        return rc;
    // A successful call may still give no section; alternative texts then stay switched off.
    if (section) {
        section->SetSectionA("Features", 0);
        section->GetBool("AlternativeFieldTranslations", m_alternativeTexts, 0);
    }
    // Read before LoadLanguages and SetText touch the provider, because the call at the end needs
    // the value from before the load. From here on errors travel in rc instead of returning at
    // once, so that the last step also runs after a failed load.
    const int32_t current = provider ? provider->GetCurrentLanguage() : 0;

    rc = LoadLanguages(provider);
    ZTObjArr rows;
    if (rc == 0) {
        ZTKeyArr types;
        for (int32_t type : kLoadedTypes)
            if (rc == 0)
                rc = types.Add(type);
        if (rc == 0)
            rc = ClientLsoMgr(Registry()).LoadByTypes(types, rows);
    }
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        auto *row = dynamic_cast<lsoData *>(rows.GetAt(i));
        if (!row)
            continue;
        // Interface texts leave the loop here: they are neither filed under an object nor counted
        // in m_rowCount, and without a provider they are skipped.
        if (row->lsotyps == kUserInterfaceTexts) {
            if (provider)
                rc = provider->SetText(row->lsolankeyi, row->lsoobjkeyi, row->lsotxtc, row->lsosymc);
            continue;
        }
        // May change the row in place, which is harmless because the row list is local to this
        // load.
        rc = AddTranslation(*row);
    }
    // The provider's language as it was; one no longer known stays as the load left it.
    if (provider && current != 0)
        provider->HasLanguage(current);
    return rc;
}

// Refills the language table and the fallbacks from the database and makes new languages known to
// the provider, if there is one. Both members are emptied first, so after an error the table may
// be partly filled and the fallbacks are empty.
int32_t LanguageMgrImpl::LoadLanguages(ZTTextProvider *provider) {
    m_languages.Clear();
    m_fallbacks.Assign(ZTKeyValueMap());
    ZTObjArr rows;
    int32_t rc = ClientLanMgr(Registry()).LoadAll(rows);
    for (int32_t i = rows.GetCount() - 1; rc == 0 && i >= 0; --i) {
        const auto *row = dynamic_cast<const lanData *>(rows.GetAt(i));
        if (!row)
            continue;
        // A result other than 0 is taken as "not known yet"; languages the provider already has
        // are not added again.
        if (provider && provider->HasLanguage(row->lankeyi) != 0)
            rc = provider->AddLanguage(row->lankeyi, row->lanbezc, row->lanlocc);
        if (rc)
            break;
        // The table gets a copy of its own, since the loaded rows go away with this call. On a
        // successful insert the copy belongs to the table; on failure it is deleted here and rc
        // ends the loop.
        lanData *copy = row->Clone();
        if (!copy)
            return ZTErr::ALLOCERR;
        if ((rc = m_languages.Insert(copy)) != 0)
            delete copy;
    }
    if (rc == 0)
        BuildFallbacks(rows);
    return rc;
}

// Gives a language the nearest more general one by cutting its locale at the last underscore again
// and again. For de_CH_x it looks for de_CH, then de, and takes the first that exists. The
// comparison is exact, so upper and lower case matter, and a locale without an underscore gets no
// fallback.
void LanguageMgrImpl::BuildFallbacks(const ZTObjArr &rows) {
    std::vector<std::pair<std::u16string, int32_t>> locales;
    for (int32_t i = rows.GetCount() - 1; i >= 0; --i) {
        const auto *row = dynamic_cast<const lanData *>(rows.GetAt(i));
        if (!row)
            continue;
        locales.emplace_back(std::u16string(row->lanlocc.GetText(), size_t(row->lanlocc.GetLength())), row->lankeyi);
    }
    // Stable, so that languages with the same locale keep their order from the backward walk;
    // languageOf then picks the one that stood last in the rows.
    std::stable_sort(locales.begin(), locales.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    const auto languageOf = [&](const std::u16string &locale) -> int32_t {
        for (const auto &[text, key] : locales)
            if (text == locale)
                return key;
        // 0 stands for "no such locale", which the caller tests directly; a language with key 0
        // could therefore not serve as a fallback.
        return 0;
    };
    for (const auto &[locale, key] : locales) {
        std::u16string shortened = locale;
        // The cut > 0 test ends the loop at a leading underscore, so the empty locale is never
        // searched for.
        for (size_t cut = shortened.rfind(u'_'); cut != std::u16string::npos && cut > 0; cut = shortened.rfind(u'_')) {
            shortened.resize(cut);
            if (const int32_t found = languageOf(shortened)) {
                m_fallbacks.Set(key, found);
                break;
            }
            // Reached when no language has the plain locale en. If English is filed as en_US,
            // en_GB with key 7 still gets 7 -> 3. The key test keeps English from becoming its own
            // fallback; the same holds for German below.
            if (shortened == u"en" && key != kEnglish)
                m_fallbacks.Set(key, kEnglish);
            if (shortened == u"de" && key != kGerman)
                m_fallbacks.Set(key, kGerman);
        }
    }
}

// Files one text row, creating the object and field entries on first use. A row whose field name
// is empty and whose type has no default name is skipped without an error. A new entry belongs to
// its table once inserted and is deleted here if the insert fails. Only texts really filed raise
// m_rowCount.
int32_t LanguageMgrImpl::AddTranslation(lsoData &row) {
    // Cleared while alternatives are switched off, so that they are not kept in memory;
    // GetTranslation checks the switch as well.
    if (!m_alternativeTexts)
        row.lsoatxc = ZTWString();
    if (row.lsofldc.IsEmpty())
        row.lsofldc = ZTWString(DefaultFieldName(row.lsotyps));
    if (row.lsofldc.IsEmpty())
        return 0;
    auto *object = static_cast<_ObjTransData *>(m_objects.Find(row.lsoobjkeyi));
    if (!object) {
        object = new (std::nothrow) _ObjTransData(row.lsoobjkeyi);
        if (!object)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = m_objects.Insert(object)) {
            delete object;
            return rc;
        }
    }
    const ZTString name = Narrow(row.lsofldc);
    _FieldTransData *field = object->FindField(name);
    if (!field) {
        field = new (std::nothrow) _FieldTransData(name);
        if (!field)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = object->m_fields.Insert(field)) {
            delete field;
            return rc;
        }
    }
    // The first text for an object, field and language wins, so the order of the loaded rows
    // decides. A repeat is logged and returns 0, because it must not stop the load.
    if (field->m_languages.Find(row.lsolankeyi)) {
        Log("LanguageMgrImpl: second text of object " + std::to_string(row.lsoobjkeyi) + ", field " + name.GetText() +
            ", language " + std::to_string(row.lsolankeyi) + " ignored");
        return 0;
    }
    auto *text = new (std::nothrow) _LangTransData(row.lsolankeyi, row.lsotxtc, row.lsoatxc);
    if (!text)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = field->m_languages.AddUnique(text)) {
        delete text;
        return rc;
    }
    ++m_rowCount;
    return 0;
}

// Searches the wanted language, its chain of fallbacks, English, then language 1. With 7 -> 2 as
// the only fallback and a text in language 3 only, it tries 7, 2 and 3. An entry whose text is
// empty also counts as found and ends the search. The result still belongs to the tables and must
// not be kept across a new load.
const _LangTransData *LanguageMgrImpl::FindTranslation(int32_t objectKey, const ZTWString &fieldName,
                                                       int32_t language) const {
    auto *object = static_cast<_ObjTransData *>(m_objects.Find(objectKey));
    _FieldTransData *field = object ? object->FindField(Narrow(fieldName)) : nullptr;
    if (!field)
        return nullptr;
    // Fallback entries may lead round in a circle with unusual locale data: each language is
    // tried once.
    ZTKeyArr tried;
    const auto tryLanguage = [&](int32_t key) -> const _LangTransData * {
        // A language that cannot be noted as tried is passed over, so none is ever searched twice.
        if (tried.Find(key) >= 0 || tried.Add(key) != 0)
            return nullptr;
        return static_cast<const _LangTransData *>(field->m_languages.Find(key));
    };
    int32_t current = language;
    const _LangTransData *found = tryLanguage(current);
    int32_t next = 0;
    // Follows one fallback per round and stops at a hit, at a language without a fallback or at
    // one already tried. The number of hops is also limited to the number of entries, which no
    // chain without a circle exceeds.
    for (int32_t hops = 0;
         !found && hops < m_fallbacks.GetCount() && m_fallbacks.Lookup(current, next) && tried.Find(next) < 0; ++hops) {
        current = next;
        found = tryLanguage(current);
    }
    if (!found)
        found = tryLanguage(kEnglish);
    if (!found)
        found = tryLanguage(kFirstLanguage);
    return found;
}

// The alternative text is used only if the caller asks for it and the load had it switched on. If
// it is empty, the normal text takes its place, and if that is empty too, defaultText is returned.
// So an entry with an empty text gives the default and not the text of another language.
ZTWString LanguageMgrImpl::GetTranslation(int32_t objectKey, const ZTWString &fieldName, int32_t language,
                                          ZTWString defaultText, int32_t useAlternative) {
    ZTWString result;
    if (const _LangTransData *found = FindTranslation(objectKey, fieldName, language)) {
        if (useAlternative && m_alternativeTexts)
            result = found->m_alternative;
        if (result.IsEmpty())
            result = found->m_text;
    }
    return result.IsEmpty() ? defaultText : result;
}

ZTWString LanguageMgrImpl::GetTranslationOrEmpty(int32_t objectKey, const ZTWString &fieldName, int32_t language,
                                                 int32_t useAlternative) {
    return GetTranslation(objectKey, fieldName, language, ZTWString(), useAlternative);
}

// For the name of a type when only key and type are at hand. A type without a default field name
// ends in an empty text.
ZTWString LanguageMgrImpl::GetTypeTranslation(int32_t objectKey, int32_t type, int32_t language,
                                              int32_t useAlternative) {
    return GetTranslationOrEmpty(objectKey, ZTWString(DefaultFieldName(type)), language, useAlternative);
}

// Translates a column of a record, or its name column if the column is out of range or the shape
// fixes the field. Bare keys and pflData rows therefore give the type's name whatever column is
// passed.
ZTWString LanguageMgrImpl::GetRecordTranslationAlt(const ZTDataSet2 &record, int32_t column, int32_t language,
                                                   int32_t useAlternative) {
    RecordShape shape;
    if (!ShapeOf(record, column, shape) || shape.objectKey == 0)
        return ZTWString();
    const bool valid = column >= 0 && column < record.ColumnCount();
    ZTString field(shape.nameColumn);
    if (valid && !shape.fixedField)
        field = record.ColumnName(column);
    // A row of the type table offers its own name as the default.
    ZTWString defaultText;
    // The default applies to the name column alone. For a ktyData row without a translation,
    // ktybezc comes back as stored in the row, while another untranslated column gives an empty
    // text, not its stored content.
    if (shape.typeRow) {
        const int32_t nameColumn = record.FindColumn(shape.nameColumn);
        if (field == ZTString(shape.nameColumn) && nameColumn >= 0)
            defaultText = record.GetWText(nameColumn);
    }
    return GetTranslation(shape.objectKey, ZTStringToWide(field, 0), language, defaultText, useAlternative);
}

// The table serves only to turn a column number into a field name; callers pass an empty row of
// the class. The object key is used as given, without the step from a value to its type that
// ShapeOf makes. Alternatives are off and there is no default, so a missing text or a bad column
// gives an empty result.
ZTWString LanguageMgrImpl::ColumnTranslation(const ZTDataSet2 &table, int32_t objectKey, int32_t column,
                                             int32_t language) {
    if (column < 0 || column >= table.ColumnCount())
        return ZTWString();
    return GetTranslationOrEmpty(objectKey, ZTStringToWide(table.ColumnName(column), 0), language, 0);
}

ZTWString LanguageMgrImpl::GetImageFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) {
    return ColumnTranslation(bldData(), KeyValue(key), column, KeyValue(language));
}

ZTWString LanguageMgrImpl::GetPropertyValueFieldTranslation(const ZTObject &key, int32_t column,
                                                            const ZTObject &language) {
    return ColumnTranslation(pflData(), KeyValue(key), column, KeyValue(language));
}

ZTWString LanguageMgrImpl::GetAttributeValueFieldTranslation(const ZTObject &key, int32_t column,
                                                             const ZTObject &language) {
    return ColumnTranslation(aflData(), KeyValue(key), column, KeyValue(language));
}

ZTWString LanguageMgrImpl::GetPriceFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) {
    return ColumnTranslation(prsData(), KeyValue(key), column, KeyValue(language));
}

ZTWString LanguageMgrImpl::GetArticleFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) {
    return ColumnTranslation(artData(), KeyValue(key), column, KeyValue(language));
}

ZTWString LanguageMgrImpl::GetArticleFieldTranslation(int32_t key, int32_t column, int32_t language) {
    return ColumnTranslation(artData(), key, column, language);
}

ZTWString LanguageMgrImpl::GetPriceFieldTranslation(int32_t key, int32_t column, int32_t language) {
    return ColumnTranslation(prsData(), key, column, language);
}

ZTWString LanguageMgrImpl::GetElementFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) {
    return ColumnTranslation(proData(), KeyValue(key), column, KeyValue(language));
}

ZTWString LanguageMgrImpl::GetElementFieldTranslation(int32_t key, int32_t column, int32_t language) {
    return ColumnTranslation(proData(), key, column, language);
}

ZTWString LanguageMgrImpl::GetCatalogueFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) {
    return ColumnTranslation(katData(), KeyValue(key), column, KeyValue(language));
}

ZTWString LanguageMgrImpl::GetCatalogueVariantFieldTranslation(const ZTObject &key, int32_t column,
                                                               const ZTObject &language) {
    return ColumnTranslation(kavData(), KeyValue(key), column, KeyValue(language));
}

// All columns are looked up under the one key given. The split between variant type and catalogue
// type that ShapeOf makes for a kvtData row does not take place here.
ZTWString LanguageMgrImpl::GetVariantTypeFieldTranslation(const ZTObject &key, int32_t column,
                                                          const ZTObject &language) {
    return ColumnTranslation(kvtData(), KeyValue(key), column, KeyValue(language));
}

ZTWString LanguageMgrImpl::GetPageFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) {
    return ColumnTranslation(dpgData(), KeyValue(key), column, KeyValue(language));
}

ZTWString LanguageMgrImpl::GetDocumentFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) {
    return ColumnTranslation(dokData(), KeyValue(key), column, KeyValue(language));
}

// These overloads pass the full row on, so an untranslated name falls back to the row's own,
// unlike the field getters above. Alternative texts are not asked for.
ZTWString LanguageMgrImpl::GetRecordTranslation(const atyData &record, int32_t column, const ZTObject &language) {
    return GetRecordTranslationAlt(record, column, KeyValue(language), 0);
}

ZTWString LanguageMgrImpl::GetRecordTranslation(const etyData &record, int32_t column, const ZTObject &language) {
    return GetRecordTranslationAlt(record, column, KeyValue(language), 0);
}

ZTWString LanguageMgrImpl::GetRecordTranslation(const ftyData &record, int32_t column, const ZTObject &language) {
    return GetRecordTranslationAlt(record, column, KeyValue(language), 0);
}

ZTWString LanguageMgrImpl::GetRecordTranslation(const kavData &record, int32_t column, const ZTObject &language) {
    return GetRecordTranslationAlt(record, column, KeyValue(language), 0);
}

ZTWString LanguageMgrImpl::GetRecordTranslation(const ktyData &record, int32_t column, const ZTObject &language) {
    return GetRecordTranslationAlt(record, column, KeyValue(language), 0);
}

ZTWString LanguageMgrImpl::GetRecordTranslation(const kvtData &record, int32_t column, const ZTObject &language) {
    return GetRecordTranslationAlt(record, column, KeyValue(language), 0);
}

// Texts of type 261 are not read at load, so the name column normally comes back as it stands in
// the row.
ZTWString LanguageMgrImpl::GetRecordTranslation(const ptyData &record, int32_t column, const ZTObject &language) {
    return GetRecordTranslationAlt(record, column, KeyValue(language), 0);
}
