// The core module of the placeholder fields: the settings every field text obeys, the cache of
// field definitions, the language of the field names, and the field operations the commands,
// palettes and the export call.
#pragma once

#include "app/contracts/IModField.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/_TrEntry2Arr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/dpcData.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/fields/FieldDefCache.h"
#include "modules/fields/FieldUpdateCounts.h"

#include <cstdint>

class DataModelFactory;
class ZTWConfig;

class ModField : public ModVeskLayoutBase, public IModField {
public:
    static constexpr int32_t kModuleId = 1011;

    // The factory serves until the application is set (null: the login's).
    explicit ModField(DataModelFactory *factory = nullptr) : ModVeskLayoutBase(kModuleId), m_factory(factory) {}
    ~ModField() override = default;

    // --- module slots ---
    // ReadFieldSettings; its result is not the login's concern.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // The definitions belong to the session.
    void Logout() override { m_definitions.Clear(); }
    // The application's placeholder log switch (INI LogFile / Placeholders).
    int32_t IsPlaceholderTracing() const;

    // --- settings ---
    // Reads the settings of the "VESK" central configuration: 0 or the first error.
    [[nodiscard]] int32_t ReadFieldSettings();
    // The same from a given "VESK" tree (null: only the defaults that step 1 sets stay).
    [[nodiscard]] int32_t ReadFieldSettingsFrom(ZTWConfig *central);

    const ZTWString &GetEmptyString() const { return m_emptyString; }
    const ZTWString &GetEmptyPaginaString() const { return m_emptyPaginaString; }
    int32_t GetUseTemplateForEmpty() const { return m_useTemplateForEmpty; }
    const ZTWString &GetDefaultDbItemSeparator() const { return m_defaultDbItemSeparator; }
    int32_t GetDecimals() const { return m_decimals; }
    int32_t GetPriceNumberSuffix() const { return m_priceNumberSuffix; }
    int32_t GetZeroPrice() const { return m_zeroPrice; }
    void SetZeroPrice(int32_t flag) { m_zeroPrice = flag ? 1 : 0; }
    const ZTDatum &GetServerDateTime() const { return m_serverDateTime; }
    void SetServerDateTime(const ZTDatum &when) { m_serverDateTime = when; }
    const _TrEntry2Arr &GetReplacements() const { return m_replacements; }
    int32_t GetConcatOrderPrePostfix() const { return m_concatOrderPrePostfix; }
    int32_t GetCharUppercase() const { return m_charUppercase; }
    const ZTWString &GetExportFileNamePattern() const { return m_exportFileNamePattern; }
    IxUIDRefList &GetFramesAwaitingUpdate() { return m_framesAwaitingUpdate; }
    int32_t GetOnlyVisibleAttributes() const { return m_onlyVisibleAttributes; }
    int32_t GetLanguage() const { return m_language; }
    int32_t GetDueTime() const { return m_dueTime; }
    void SetDueTime(int32_t seconds) { m_dueTime = seconds; }
    const ZTWString &GetArticleOrderStartsWith() const { return m_articleOrderStartsWith; }
    const ZTWString &GetItemSeparator() const { return m_itemSeparator; }
    const ZTWString &GetDbItemSeparator() const { return m_dbItemSeparator; }
    int32_t GetTrimDecimals() const { return m_trimDecimals; }
    int32_t GetAlternativeFieldTranslations() const { return m_alternativeFieldTranslations; }
    int32_t GetPrintingPlantPlanning() const { return m_printingPlantPlanning; }

    // The empty text a setting denotes: "&#" decimal digits ";" is that one character, any other
    // non-empty value stands as it is, an empty one keeps "-".
    static ZTWString EmptyTextOf(const ZTWString &setting);

    // --- field definitions and the catalogue of fields ---
    [[nodiscard]] int32_t GetFieldDef(const IxUIDRef &document, uint64_t identity, plhData *&definition) override;
    [[nodiscard]] int32_t GetFieldDefOfType(const CatalogType *catalogType, uint64_t identity,
                                            plhData *&definition) override;
    [[nodiscard]] int32_t ListFields(const IxUIDRef &document, LBArray64 &list, uint32_t flags1, uint32_t flags2,
                                     int32_t elementTypeKey, int32_t articleTypeKey, int32_t articleKey,
                                     int32_t imageTypeSource, int32_t imageConfiguration, int32_t allTypes) override;
    // Appends (display name, identity) of the kind, field and extra key unless the list holds the
    // identity; a pair that names no field adds nothing and is no error.
    [[nodiscard]] int32_t AddFieldEntry(const CatalogType *catalogType, LBArray64 &list, char kind, char field,
                                        int32_t extraKey);
    // ListFields for a catalogue type (null: an empty list and 0); hasTemplate: the document has
    // a template.
    [[nodiscard]] int32_t ListFieldsOfType(const CatalogType *catalogType, bool hasTemplate, LBArray64 &list,
                                           uint32_t flags1, uint32_t flags2);
    void SetLanguage(int32_t languageKey) override;
    FieldDefCache &GetDefinitions() { return m_definitions; }

    // --- the context of a placeholder ---
    [[nodiscard]] int32_t GetFlashPriceKeys(const proKeyObj &element, int32_t &articleKey,
                                            int32_t &priceNumber) override;
    int32_t GetContextImageKey(const IxUIDRef &document, const IxUIDRef &pageItem, int32_t hasDocumentObject) override;
    [[nodiscard]] int32_t ResolveFieldParam(PlhContextResolver &resolver, const IxUIDRef &document,
                                            Document *documentObject, DocTemplate *docTemplate,
                                            const IxUIDRef &pageItem, const IxUIDRef &story, int32_t textPosition,
                                            const PlhMark &mark, FieldParam &param, FieldContext &context) override;

    // --- field text ---
    [[nodiscard]] int32_t GetFText(PlhContextResolver &resolver, const IxUIDRef &document, Document *documentObject,
                                   DocTemplate *docTemplate, const IxUIDRef &pageItem, const IxUIDRef &furtherReference,
                                   const IxUIDRef &story, int32_t textPosition, int32_t endPosition,
                                   const PlhMark &mark, FieldParam &param, IxStory &output) override;

    // Resolution (ResolveFieldParam) when there is a Document, then the value and its preparation
    // (PrepareFieldText); 0xE0002 without a Document and without template.
    [[nodiscard]] int32_t GetFTextPrep(PlhContextResolver &resolver, const IxUIDRef &document, const IxUIDRef &pageItem,
                                       const IxUIDRef &story, int32_t textPosition, Document *documentObject,
                                       DocTemplate *docTemplate, const PlhMark &mark, FieldParam &param,
                                       FieldContext &context);
    // The value of an already resolved request by its kind, left in the parameter.
    [[nodiscard]] int32_t GetFTextNoPrep(const PlhMark &mark, FieldContext &context, FieldParam &param);
    // GetFTextNoPrep, then the list separator, the number and the price forms of the template.
    [[nodiscard]] int32_t PrepareFieldText(const PlhMark &mark, FieldContext &context, FieldParam &param);
    // The prepared text of a resolved request into the output story: replacements, the empty
    // text, styling kept and nothing else of a value's markup read.
    [[nodiscard]] int32_t WriteFieldText(const PlhMark &mark, FieldContext &context, FieldParam &param,
                                         IxStory &output);
    // The module's empty text, or the template's text for the mark's code when asked for.
    ZTWString GetEmptyText(Document *documentObject, const PlhMark &mark) const;
    bool HasNoTemplateText(Document *documentObject, const PlhMark &mark) const;
    // The template's prefix and postfix of the mark's code; always 0.
    [[nodiscard]] int32_t GetPrefixPostfix(Document *documentObject, DocTemplate *docTemplate, const PlhMark &mark,
                                           ZTWString &prefix, ZTWString &postfix) const;

    // --- the getters over the business objects: 0, 0xE0002 or 0xE0003, the text in the parameter ---
    [[nodiscard]] int32_t GetProField(const PlhMark &mark, FieldContext &context, FieldParam &param);
    [[nodiscard]] int32_t GetArtField(const PlhMark &mark, FieldContext &context, FieldParam &param);
    [[nodiscard]] int32_t GetPrsField(const PlhMark &mark, FieldContext &context, FieldParam &param);

    // --- updating placeholders ---
    // The session's object-model factory the module reads with.
    DataModelFactory *GetSessionFactory() const { return Factory(); }
    // What the user may do to the host document's placeholders: update them all, update only
    // fields with update flag 1, only those with flag 2, and remove empty ones while restricted.
    // Without a database document everything may be updated.
    void GetDocumentRights(const IxUIDRef &document, int32_t &mayUpdate, int32_t &restricted1, int32_t &restricted2,
                           int32_t &fourth) override;
    // Runs the update of the page items' placeholders as one command through the command path,
    // within the user's rights; nothing without any. report: the log gets the report line;
    // counts (may be null) receive what the update did. 0 or the command path's result.
    [[nodiscard]] int32_t StartUpdateFields(const IxUIDRef &document, Document *documentObject,
                                            DocTemplate *docTemplate, const IxUIDRefList &pageItems, int32_t report,
                                            int32_t pageBase) override;
    [[nodiscard]] int32_t StartUpdateFieldsCounting(const IxUIDRef &document, Document *documentObject,
                                                    DocTemplate *docTemplate, const IxUIDRefList &pageItems,
                                                    int32_t report, int32_t pageBase, FieldUpdateCounts *counts);
    // Every placeholder mark of the frame's story made a blank mark: the text stays, no field is
    // named. 0 or the first failure.
    [[nodiscard]] int32_t BlankFrameMarks(const IxUIDRef &pageItem) override;
    // The same for every text frame of the document; the first failure is shown and returned.
    [[nodiscard]] int32_t BlankDocumentMarks(const IxUIDRef &document) override;
    // One document-check entry for the text position of a database document: the message, the
    // category "Placeholder". always 0 asks the central configuration whether to log.
    [[nodiscard]] int32_t LogPlaceholderEvent(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                              int32_t position, const ZTWString &message, int32_t always);

    // --- colour placeholders ---
    // The coloured placeholders of the document stored as its variant's dpc rows, which they
    // replace as a whole (in one transaction: a failure keeps the rows there were). 0 or the
    // first error, shown to the user.
    [[nodiscard]] int32_t SaveColorFields(const IxUIDRef &document);
    // The rows of the frame's coloured placeholders appended; 0 or the first error.
    [[nodiscard]] int32_t CollectColorFields(const IxUIDRef &document, const IxUIDRef &pageItem, ZTObjArr &rows);
    // Whether the placeholder over [start, start + length) is coloured (not black, or black at a
    // tint strictly between 0 and 100 %); recorded fills the row's letters and keys.
    [[nodiscard]] int32_t ReadColorField(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                         int32_t start, int32_t length, const PlhMark &mark, dpcData &row,
                                         bool &recorded);

    // --- display names of the catalogue type's field families ---
    // The name of a document ("@" a-j), page ("e" K-O), catalogue ("d"), catalogue-variant ("c")
    // or variant-type ("f", each K-T) field: its definition's name in data mode, the family's
    // sample label, number and " field name" with only a template; 0 or 0xE0003 with the tag.
    [[nodiscard]] int32_t GetDokFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param);
    [[nodiscard]] int32_t GetDpgFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param);
    [[nodiscard]] int32_t GetKatFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param);
    [[nodiscard]] int32_t GetKavFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param);
    [[nodiscard]] int32_t GetKvtFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param);
    // The line "ModField::" getter "::VESKNGERR_PZH_EMPTY:" tag in the application log when the
    // placeholder log switch is on.
    void LogEmptyTag(const char *getter, int32_t tag) const;

    [[nodiscard]] int32_t UpdateAllFields(const IxUIDRef &document, Document &dbDocument, DocTemplate *docTemplate,
                                          int32_t firstPage, int32_t lastPage) override;

private:
    DataModelFactory *Factory() const;
    // The PlaceholderFormat section into the replacement table.
    [[nodiscard]] int32_t ReadReplacements(ZTWConfig &central);
    [[nodiscard]] int32_t LoadColorRules();
    // The catalogue type of the host document: its database document's catalogue, else its
    // template; null when it has neither.
    const CatalogType *CatalogTypeOf(const IxUIDRef &document) const;

    DataModelFactory *m_factory; // not owned
    FieldDefCache m_definitions;
    ZTWString m_emptyString{u"-"};
    ZTWString m_emptyPaginaString;
    int32_t m_useTemplateForEmpty = 0;
    ZTWString m_defaultDbItemSeparator{u","};
    int32_t m_decimals = 2;
    int32_t m_priceNumberSuffix = 0;
    int32_t m_zeroPrice = 0;
    ZTDatum m_serverDateTime;
    _TrEntry2Arr m_replacements;
    int32_t m_concatOrderPrePostfix = 0;
    int32_t m_charUppercase = 0;
    ZTWString m_exportFileNamePattern;
    IxUIDRefList m_framesAwaitingUpdate;
    int32_t m_onlyVisibleAttributes = 0;
    int32_t m_language = 0;
    int32_t m_dueTime = 0;
    ZTWString m_articleOrderStartsWith;
    ZTWString m_itemSeparator;
    ZTWString m_dbItemSeparator;
    int32_t m_trimDecimals = 0;
    int32_t m_alternativeFieldTranslations = 0;
    int32_t m_printingPlantPlanning = 0;
};

// The module factory table's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModField();
