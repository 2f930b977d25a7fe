// The language manager: the database's languages (lan) with a fallback language for each, and
// the translated display texts of database objects (lso) per object, field and language, read
// once at login and looked up in memory afterwards. The user-interface text overrides stored
// with them go to the application's text provider.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "managers/impl/ILanguageMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTObjArr;
class _LangTransData;
class lsoData;

class LanguageMgrImpl : public MgrImplBase<ILanguageMgr> {
public:
    // Type codes of lso rows with a default field name, and of user-interface texts.
    static constexpr int32_t kCatalogTypes = 100;
    static constexpr int32_t kVariantTypes = 110;
    static constexpr int32_t kArticleTypes = 220;
    static constexpr int32_t kElementTypes = 230;
    static constexpr int32_t kImageTypes = 240;
    static constexpr int32_t kAttributeTypes = 260;
    static constexpr int32_t kPropertyTypes = 261;
    static constexpr int32_t kCatalogVariants = 270;
    static constexpr int32_t kUserInterfaceTexts = 1001;

    // context: the object-model factory (or the registry) the table managers are reached on.
    explicit LanguageMgrImpl(ZTUnknown *context);
    ~LanguageMgrImpl() override;

    // Unlike the other managers it is never copied.
    ZTObject *Clone() const override { return nullptr; }

    [[nodiscard]] int32_t LoadTranslations(ZTTextProvider *provider) override;
    int32_t GetAlternativeTranslationsEnabled() override { return m_alternativeTexts; }

    ZTWString GetImageFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) override;
    ZTWString GetPropertyValueFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) override;
    ZTWString GetAttributeValueFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) override;
    ZTWString GetPriceFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) override;
    ZTWString GetArticleFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) override;
    ZTWString GetArticleFieldTranslation(int32_t key, int32_t column, int32_t language) override;
    ZTWString GetPriceFieldTranslation(int32_t key, int32_t column, int32_t language) override;
    ZTWString GetElementFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) override;
    ZTWString GetElementFieldTranslation(int32_t key, int32_t column, int32_t language) override;
    ZTWString GetCatalogueFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) override;
    ZTWString GetCatalogueVariantFieldTranslation(const ZTObject &key, int32_t column,
                                                  const ZTObject &language) override;
    ZTWString GetVariantTypeFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) override;
    ZTWString GetPageFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) override;
    ZTWString GetDocumentFieldTranslation(const ZTObject &key, int32_t column, const ZTObject &language) override;

    ZTWString GetRecordTranslation(const atyData &record, int32_t column, const ZTObject &language) override;
    ZTWString GetRecordTranslation(const etyData &record, int32_t column, const ZTObject &language) override;
    ZTWString GetRecordTranslation(const ftyData &record, int32_t column, const ZTObject &language) override;
    ZTWString GetRecordTranslation(const kavData &record, int32_t column, const ZTObject &language) override;
    ZTWString GetRecordTranslation(const ktyData &record, int32_t column, const ZTObject &language) override;
    ZTWString GetRecordTranslation(const kvtData &record, int32_t column, const ZTObject &language) override;
    ZTWString GetRecordTranslation(const ptyData &record, int32_t column, const ZTObject &language) override;
    // The record's class chooses the object key, the field and the default text; a record of
    // another class, or one whose object key is 0, gives an empty text.
    ZTWString GetRecordTranslationAlt(const ZTDataSet2 &record, int32_t column, int32_t language,
                                      int32_t useAlternative) override;
    ZTWString GetTypeTranslation(int32_t objectKey, int32_t type, int32_t language, int32_t useAlternative) override;
    // The language's text, else that of its fallback languages in turn, else of languages 3
    // and 1; the alternative text instead when asked and switched on; else the default.
    ZTWString GetTranslation(int32_t objectKey, const ZTWString &fieldName, int32_t language, ZTWString defaultText,
                             int32_t useAlternative) override;
    ZTWString GetTranslationOrEmpty(int32_t objectKey, const ZTWString &fieldName, int32_t language,
                                    int32_t useAlternative) override;

    // The default field name of a type code ("ktybezc" for 100 ...); empty for other codes.
    static const char16_t *DefaultFieldName(int32_t type);

    // What the last load took in: languages, translation rows, and the fallback language of a
    // language (0 for none).
    int32_t GetLanguageCount() const { return m_languages.GetCount(); }
    int32_t GetTranslationRowCount() const { return m_rowCount; }
    int32_t GetFallbackLanguage(int32_t language) const;

private:
    [[nodiscard]] int32_t LoadLanguages(ZTTextProvider *provider);
    void BuildFallbacks(const ZTObjArr &rows);
    // One translation row into the object table; a second row for the same object, field and
    // language is left out (and logged), so that one bad row does not block the login.
    [[nodiscard]] int32_t AddTranslation(lsoData &row);
    // The translation of the field in the language or one it falls back to; null when none.
    const _LangTransData *FindTranslation(int32_t objectKey, const ZTWString &fieldName, int32_t language) const;
    // The column's name in a row of the table's class, then the lookup without alternative.
    ZTWString ColumnTranslation(const ZTDataSet2 &table, int32_t objectKey, int32_t column, int32_t language);

    ZTHashTable m_languages;   // owns lanData rows, keyed by lankeyi
    ZTKeyValueMap m_fallbacks; // language -> its fallback language
    int32_t m_rowCount = 0;
    ZTHashTable m_objects; // owns _ObjTransData, keyed by object key
    int32_t m_alternativeTexts = 0;
};
