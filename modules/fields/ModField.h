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
#include <utility>
#include <vector>

class DataModelFactory;
class DocTemplate;
class Document;
class Element;
class Article;
class ArticleType;
class ElementType;
class LBArray2;
class ZTWConfig;
class ZTNotify;
class FieldUpdateProgress;
// Attribute fields, script context and column precision.
class FieldExecutor;
class GenericPropertyType;
class LComponent;
class kvtKeyObj;
// Placeholder formats.
class plfData;
class PlhFormat;
struct FieldDumpRecord;

class ModField : public ModVeskLayoutBase, public IModField {
public:
    static constexpr int32_t kModuleId = 1011;

    // The factory serves until the application is set (null: the login's).
    explicit ModField(DataModelFactory *factory = nullptr) : ModVeskLayoutBase(kModuleId), m_factory(factory) {}
    ~ModField() override = default;

    // --- module slots ---
    [[nodiscard]] int32_t Init() override { return CreateListedReceivers(); }
    // The module's receiver of document messages, for the application's life, as the module.list
    // rows say (generated from them); 0x70019 when it cannot be made.
    [[nodiscard]] int32_t CreateListedReceivers();
    // ReadFieldSettings; its result is not the login's concern.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // The definitions belong to the session.
    void Logout() override { m_definitions.Clear(); }
    // The application's placeholder log switch (INI LogFile / Placeholders).
    int32_t IsPlaceholderTracing() const override;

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
    void SetZeroPrice(int32_t flag) override { m_zeroPrice = flag ? 1 : 0; }
    const ZTDatum &GetServerDateTime() const { return m_serverDateTime; }
    void SetServerDateTime(const ZTDatum &when) { m_serverDateTime = when; }
    const _TrEntry2Arr &GetReplacements() const { return m_replacements; }
    int32_t GetConcatOrderPrePostfix() const { return m_concatOrderPrePostfix; }
    int32_t GetCharUppercase() const override { return m_charUppercase; }
    const ZTWString &GetExportFileNamePattern() const { return m_exportFileNamePattern; }
    IxUIDRefList &GetFramesAwaitingUpdate() { return m_framesAwaitingUpdate; }
    IxUIDRefList *FramesAwaitingUpdate() override { return &m_framesAwaitingUpdate; }
    int32_t GetOnlyVisibleAttributes() const { return m_onlyVisibleAttributes; }
    int32_t GetLanguage() const { return m_language; }
    int32_t GetDueTime() const override { return m_dueTime; }
    void SetDueTime(int32_t seconds) override { m_dueTime = seconds; }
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
    // a template. An element or article type (null: none) narrows the user fields to its count
    // and to the definitions that are active and shown, and the property fields to its own;
    // without a type, property fields only with allTypes.
    [[nodiscard]] int32_t ListFieldsOfType(const CatalogType *catalogType, bool hasTemplate, LBArray64 &list,
                                           uint32_t flags1, uint32_t flags2, const ElementType *elementType = nullptr,
                                           const ArticleType *articleType = nullptr, int32_t allTypes = 0);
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

    // --- texts from outside written back into the fields they show ---
    // The element's name ("C") or free field ("K" to "T"), when its definition is editable.
    [[nodiscard]] int32_t WriteBackProField(char16_t field, int32_t elementKey, int32_t variantKey,
                                            const ZTWString &text);
    // The article's name ("C") or free field ("K" to "S"), and the same field of the element's
    // other articles that held the article's old value; a failed collection writes nothing.
    [[nodiscard]] int32_t WriteBackArtField(char16_t field, int32_t elementKey, int32_t articleKey, int32_t variantKey,
                                            const ZTWString &text);
    // A price field ("0" to "7", "9": this price; "K" to "R", "T": also the price of the number
    // of the element's other articles that held the old value); the collection's code.
    [[nodiscard]] int32_t WriteBackPrsField(char16_t field, int32_t elementKey, int32_t articleKey, int32_t variantKey,
                                            int16_t priceNumber, const ZTWString &text);

    // The texts of the document's element, article and price placeholders written back into the
    // fields they show (those that name their object always, the context's ones with
    // "Export" | "TranslateContextPlaceholders"); each failed placeholder is one log line and the
    // walk goes on. 0 without the import right or template; else the scan's or the configuration's
    // failure.
    [[nodiscard]] int32_t ImportPlaceholderFields(const IxUIDRef &document, Document &documentObject,
                                                  ZTNotify *progress) override;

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
    // A table placeholder's text from the table module; the table result says whether the module
    // is to put its table again. 0xE0003 in a table cell or without the module.
    [[nodiscard]] int32_t GetTableField(const PlhMark &mark, const FieldContext &context, FieldParam &param);
    // GetFTextNoPrep, then the list separator, the number and the price forms of the template.
    [[nodiscard]] int32_t PrepareFieldText(const PlhMark &mark, FieldContext &context, FieldParam &param);
    // The prepared text of a resolved request into the output story: replacements, the empty
    // text, styling kept and nothing else of a value's markup read.
    [[nodiscard]] int32_t WriteFieldText(const PlhMark &mark, FieldContext &context, FieldParam &param,
                                         IxStory &output);
    // The module's empty text, or the template's text for the mark's code when asked for.
    ZTWString GetEmptyText(Document *documentObject, const PlhMark &mark) const override;
    bool HasNoTemplateText(Document *documentObject, const PlhMark &mark) const;
    // The template's prefix and postfix of the mark's code; always 0.
    [[nodiscard]] int32_t GetPrefixPostfix(Document *documentObject, DocTemplate *docTemplate, const PlhMark &mark,
                                           ZTWString &prefix, ZTWString &postfix) const override;

    // --- the getters over the business objects: 0, 0xE0002 or 0xE0003, the text in the parameter ---
    [[nodiscard]] int32_t GetProField(const PlhMark &mark, FieldContext &context, FieldParam &param);
    [[nodiscard]] int32_t GetArtField(const PlhMark &mark, FieldContext &context, FieldParam &param);
    [[nodiscard]] int32_t GetPrsField(const PlhMark &mark, FieldContext &context, FieldParam &param);

    // --- updating placeholders ---
    // The session's object-model factory the module reads with.
    DataModelFactory *GetSessionFactory() const override { return Factory(); }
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
    // plain 0 runs the command outside the undo history; progress (may be null, not owned) is
    // told of each story.
    [[nodiscard]] int32_t StartUpdateFieldsCounting(const IxUIDRef &document, Document *documentObject,
                                                    DocTemplate *docTemplate, const IxUIDRefList &pageItems,
                                                    int32_t report, int32_t pageBase, FieldUpdateCounts *counts,
                                                    int16_t plain = 1, FieldUpdateProgress *progress = nullptr);
    [[nodiscard]] int32_t UpdateFieldsOutsideUndo(const IxUIDRef &document, Document *documentObject,
                                                  DocTemplate *docTemplate, const IxUIDRefList &pageItems) override;
    // Every placeholder mark of the frame's story made a blank mark: the text stays, no field is
    // named. 0 or the first failure.
    [[nodiscard]] int32_t BlankFrameMarks(const IxUIDRef &pageItem) override;
    // The same for every text frame of the document; the first failure is shown and returned.
    [[nodiscard]] int32_t BlankDocumentMarks(const IxUIDRef &document) override;
    // One document-check entry for the text position of a database document: the message, the
    // category "Placeholder". always 0 asks the central configuration whether to log.
    [[nodiscard]] int32_t LogPlaceholderEvent(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                              int32_t position, const ZTWString &message, int32_t always);

    // --- the placeholder document check ---
    // Rules 400 (empty placeholders), 402 (a context order number on an element of several
    // articles without flash-price article) and 403 (articles of the document's elements that no
    // order-number placeholder shows) over the text frames of placed components of a database
    // document. The keys of the log entries made are appended to results. Only a failing page-item
    // scan is returned; any later failure ends the walk and keeps the entries made.
    [[nodiscard]] int32_t CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) override;
    // The message with its first "%s" replaced by the value as it is: a "%" in the value stays text.
    static ZTWString FillMessage(const ZTWString &message, const ZTWString &value);

    // --- placeholder formats ---
    // The stored format of the mark's field under the master (type 1 a document template, 3 a
    // component template, as the format table keeps them); fixed kinds take their context
    // kind's, a price fraction part the whole price's or the dash's when a whole price format
    // exists. Null when none applies; the cache keeps the row.
    const plfData *FindPlaceholderFormat(int16_t masterType, int32_t masterKey, const PlhMark &mark,
                                         const ZTWString &fieldText) const;
    // The format of the context's component template, else of its document template, laid onto
    // [start, start + length) of the story. 0 with nothing found, else the story's result.
    [[nodiscard]] int32_t ApplyPlaceholderFormat(PlhContextResolver &resolver, IxStory &story, int32_t start,
                                                 int32_t length, const PlhMark &mark,
                                                 const ZTWString &fieldText) const override;
    // The attributes a row sets (the others stay as the story has them): its option texts
    // through the host layer; a row still in the old form is converted on a copy first, and
    // one the host kind cannot convert has its columns laid on one by one.
    [[nodiscard]] static int32_t ApplyFormatRow(const plfData &row, IxStory &story, int32_t start, int32_t length);
    // The format brought to the option-text form (UpgradeFormat), then laid onto the range.
    [[nodiscard]] static int32_t GetFormatTextAttributes(PlhFormat &format, IxStory &story, int32_t start,
                                                         int32_t length);
    // A row in the old form (one column per attribute, no option text) turned into option texts:
    // its columns are laid onto a scratch "#" of the current host kind, which writes them as
    // option text and colour list; then the old columns are cleared. A row with an option text,
    // or one the host kind writes no option text for, is left as it is. The first failing step's
    // code, the row unchanged.
    [[nodiscard]] static int32_t ConvertFormatToOptions(plfData &row);
    // ConvertFormatToOptions on a copy of the format's row when its option text is empty; a
    // converted row is stored back (the format is marked changed).
    [[nodiscard]] static int32_t UpgradeFormat(PlhFormat &format);
    // The formats the placeholders of the page items (groups by their members) are shown with,
    // one row per field identity that the format editor offers, the first placeholder winning;
    // names maps each collected identity to its display name. A frame with a format slug gives
    // rows of the template (master type 1) when templateKey is set, any other rows of master
    // type 3 under masterKey. On failure both outputs are empty.
    [[nodiscard]] int32_t CollectPlaceholderFormats(const IxUIDRef &document, const IxUIDRefList &pageItems,
                                                    int32_t templateKey, int32_t masterKey, ZTObjArr &rows,
                                                    LBArray64 &names) override;
    // ConvertFormatToOptions on every plf row of the list; the first failure's code.
    [[nodiscard]] int32_t ConvertFormatsToOptions(ZTObjArr &rows) override;
    // The mark's range of the host story read with its attributes into the row of the master.
    [[nodiscard]] static int32_t ReadMarkFormat(const IxUIDRef &story, int32_t start, int32_t length,
                                                int16_t masterType, int32_t masterKey, const PlhMark &mark,
                                                plfData &row);
    // The row's keys from the master and the mark, its attributes those of the story's first
    // character as the host kind's option texts, the old columns unset. A host kind without
    // option texts gives the old columns instead; what the story leaves unset stays unset.
    static void FillFormatRow(const IxStory &story, int16_t masterType, int32_t masterKey, const PlhMark &mark,
                              plfData &row);

    // --- colour placeholders ---
    // The coloured placeholders of the document stored as its variant's dpc rows, which they
    // replace as a whole (in one transaction: a failure keeps the rows there were). 0 or the
    // first error, shown to the user.
    [[nodiscard]] int32_t SaveColorFields(const IxUIDRef &document) override;
    [[nodiscard]] int32_t RunSaveColorFields(const IxUIDRef &document) override;
    [[nodiscard]] int32_t PutStoryIntoDoc(const IxUIDRef &document, Document *documentObject, const ZTWString &title,
                                          const IxUIDRef &frame, const IxUIDRef &story, int32_t start, int32_t end,
                                          const IxStory &content) override;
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
    // --- the getters' diagnostic dump ---
    // With the placeholder log switch on, the five lines of FieldGetterTexts::DebugDump for what
    // an article or price getter found, with the context's keys and the host document's slug.
    void LogDebugDump(const FieldDumpRecord &record, const PlhMark &mark, const FieldContext &context) const;

    // --- the template's own sample texts ---
    // Without data: the text the context's template keeps for the mark's code in its variant
    // type (kind "8" asked as "2"); empty without template or text.
    ZTWString GetTemplateSampleText(const PlhMark &mark, const FieldContext &context) const;
    // The template's placeholder settings of the mark's code: the context kind (or the kind
    // given), the field letter and the mark's extra key, in the variant type. The outputs (each
    // may be null) are filled as the template gives them.
    static ZTWString TemplateOfCode(const DocTemplate &docTemplate, const PlhMark &mark, const kvtKeyObj &variantType,
                                    ZTWString *prefix = nullptr, ZTWString *postfix = nullptr,
                                    ZTWString *separator = nullptr, char kind = 0);

    // --- capitals of a field put into a story ---
    // With CharUppercase, the first character of the inserted text becomes a capital when the
    // field starts a sentence in the host story of a text frame, and every word's when the
    // frame's component template asks for it; position numbers stay as they are. Its result is
    // not the caller's concern.
    [[nodiscard]] int32_t CapitalizeFieldText(PlhContextResolver &resolver, const IxUIDRef &pageItem,
                                              const PlhMark &mark, IxStory &inserted, const IxUIDRef &story,
                                              int32_t position);
    // Whether the component template of the resolver's place capitalises every word of a field:
    // its version for the document's variant type, else for variant type 0.
    bool CapitalizesEveryWord(PlhContextResolver &resolver) const;
    // The same over the characters before the field; everyWord: also each one after a blank or
    // a "/".
    [[nodiscard]] int32_t CapitalizeInserted(const PlhMark &mark, bool storyStart, const ZTWString &before,
                                             bool everyWord, IxStory &inserted) const;
    static bool IsPositionNumberMark(const PlhMark &mark);

    // --- the attribute list of an article ---
    // The attribute fields of the article (its attributes in their order; without article those
    // the article type assigns): the value field "A" and its name for each attribute type in use,
    // then its sub-fields from "K" in use, of the context article's kinds or, with fixedArticle,
    // the fixed article's. Appended to the list.
    [[nodiscard]] int32_t ListAttributeFields(const CatalogType *catalogType, Document *documentObject,
                                              int32_t articleTypeKey, int32_t articleKey, bool fixedArticle,
                                              LBArray64 &list);
    // Whether any page item of the document carries a placeholder-format slug, and whether the
    // page item carries one of the master type (1 document template, 3 document).
    static bool HasFormatSlug(const IxUIDRef &document);
    static bool HasFormatSlugOfType(const IxUIDRef &pageItem, int16_t masterType);
    // The image fields of kind "I" or "i": field "_" for each image property type that gives
    // placeholder text, keyed by it, over the image types (key order) and their property types
    // in their order. The image types: the asset type when one is given, else those the pictures
    // module offers for the catalogue type, else every one. Appended to the list.
    [[nodiscard]] int32_t ListImageFields(const CatalogType *catalogType, char kind, LBArray64 &list,
                                          int32_t assetType);
    // Kinds "L" and "l" in a database document: each attribute field's text between the list's
    // prefix and postfix, marked with its own mark, into the output story; the first error.
    [[nodiscard]] int32_t GetAttributeList(PlhContextResolver &resolver, const IxUIDRef &document,
                                           Document *documentObject, DocTemplate *docTemplate, const IxUIDRef &pageItem,
                                           const IxUIDRef &furtherReference, const IxUIDRef &story,
                                           int32_t textPosition, int32_t endPosition, const PlhMark &mark,
                                           FieldParam &param, IxStory &output);

    // --- display names of the element, article and price fields ---
    // The name the element type (":" and ","), the article type (";" and "=") or the article
    // type's price fields ("<" and ">") give a user or property field in the variant type's
    // language; the family's sample label, number and " field name" without data.
    [[nodiscard]] int32_t GetProFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param);
    [[nodiscard]] int32_t GetArtFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param);
    [[nodiscard]] int32_t GetPrsFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param);
    // The language of the variant type of the Document's catalogue variant, else of the
    // template's; 0 without one.
    int32_t GetVariantLanguage(const FieldContext &context) const;

    // The line "ModField::" getter "::VESKNGERR_PZH_EMPTY:" tag in the application log when the
    // placeholder log switch is on.
    void LogEmptyTag(const char *getter, int32_t tag) const;
    // The property type of a property field ("_"; none for the other fields), its lack logged as
    // the getter's tag 1.
    [[nodiscard]] int32_t FieldPropertyType(const char *getter, const FieldContext &context, const FieldParam &param,
                                            const GenericPropertyType *&propertyType) const;
    // Without a Document: the template's sample text, else the property type's name; false when
    // neither gives a text and the family's own sample is wanted.
    bool TakeTemplateSample(const PlhMark &mark, const FieldContext &context, const GenericPropertyType *propertyType,
                            FieldParam &param) const;

    // --- attribute fields, the script context and the column precision of tables ---
    // The value of the article's attribute of the request's attribute type (kinds "A", "B"):
    // "A" the main value, "C" the type's name, "K" to "O" the sub-values; with only a template
    // the type's name as a sample. 0, 0xE0002 or 0xE0003 with the tag.
    [[nodiscard]] int32_t GetDynArtField(const PlhMark &mark, FieldContext &context, FieldParam &param);
    // The name of the same attribute type or its sub-fields ("a", "b"; "g", "h" the alternative
    // names) in the variant's language.
    [[nodiscard]] int32_t GetDynArtFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param);
    // Hands the request's keys and the template's number separators to the executor before a
    // field script runs: an element that does not hold the article is not passed, a missing price
    // number becomes the article's lowest price. 0 or the flash-price lookup's error.
    [[nodiscard]] int32_t BindScriptContext(const FieldParam &param, Document *documentObject, FieldExecutor &executor);
    // With TrimDecimals on and the text position in a table of the component: the text cut to
    // the decimals its column uses, the table scanned first when those are not known or too few;
    // then a number (type 3) in the template's separators. 0 or the scan's error.
    [[nodiscard]] int32_t TrimColumnPrecision(FieldContext &context, const PlhMark &mark, FieldParam &param,
                                              const kvtKeyObj &variantType);
    // Fills the component's decimal places of every placeholder field in the host table under
    // the cache key; decimals are counted after the separator given. 0 or the table read's error.
    [[nodiscard]] int32_t ScanTableDecimals(const IxUIDRef &table, LComponent &component, const FieldContext &context,
                                            int32_t cacheKey, char16_t separator);

    [[nodiscard]] int32_t UpdateAllFields(const IxUIDRef &document, Document &dbDocument, DocTemplate *docTemplate,
                                          int32_t firstPage, int32_t lastPage, ZTNotify *progress = nullptr) override;
    [[nodiscard]] int32_t UpdateAllFieldsWith(const IxUIDRef &document, Document &dbDocument, DocTemplate *docTemplate,
                                              int32_t firstPage, int32_t lastPage, int32_t pageBase, int32_t nestedPass,
                                              ZTNotify *progress) override;
    [[nodiscard]] int32_t UpdateAllTemplateFields(const IxUIDRef &document, DocTemplate *docTemplate) override;
    [[nodiscard]] int32_t UpdateAllFieldsOutsideUndo(const IxUIDRef &document, Document *dbDocument,
                                                     DocTemplate *docTemplate, ZTNotify *progress) override;

    // --- position numbers, the kinds of documents, pages, projects, variants, price groups and
    // images, and the module's services ---
    // Field "A" of an element kind with a Document: digits or letters by the numbering class,
    // the sub-elements' runs for a group.
    [[nodiscard]] int32_t GetPosNrField(const PlhMark &mark, FieldContext &context, FieldParam &param);
    ZTWString FormatPosNr(const Element &element, const ZTWString &fontName) const;
    ZTWString FormatPosNrLetters(int32_t number) const;
    ZTWString GetGroupPosNr(Document &document, DocTemplate &docTemplate, const Element &group,
                            const ZTWString &fontName) const;
    // Document ("7"), page ("E"), project ("D"), project-variant ("C") and variant-type ("F")
    // fields: the Document's data, else the sample a designer sees in a template.
    [[nodiscard]] int32_t GetDocField(const PlhMark &mark, FieldContext &context, FieldParam &param);
    [[nodiscard]] int32_t GetPageField(const PlhMark &mark, FieldContext &context, FieldParam &param);
    [[nodiscard]] int32_t GetKatField(const PlhMark &mark, FieldContext &context, FieldParam &param);
    [[nodiscard]] int32_t GetKavField(const PlhMark &mark, FieldContext &context, FieldParam &param);
    [[nodiscard]] int32_t GetKvtField(const PlhMark &mark, FieldContext &context, FieldParam &param);
    // A field of the article's prices of one amount ("9"), and an image's property value ("I" of
    // the context's image, "i" of the mark's); without the pictures module no image value.
    [[nodiscard]] int32_t GetPgrField(const PlhMark &mark, FieldContext &context, FieldParam &param);
    [[nodiscard]] int32_t GetBldField(const PlhMark &mark, FieldContext &context, FieldParam &param);
    // A family's sample: the template's own text, the field's display name, else the label and
    // number (count fields from "K"; beyond them the tag and 0xE0003).
    [[nodiscard]] int32_t SampleOfFamily(const char *getter, int32_t tag, int32_t count, int32_t label, char16_t kind,
                                         const PlhMark &mark, FieldContext &context, FieldParam &param);
    // (text, number) pairs: two joined by the pair separator, else all by the list separator
    // when the template says so, else runs of following numbers as ranges.
    static ZTWString FormatNumberList(const DocTemplate *docTemplate,
                                      const std::vector<std::pair<ZTWString, int32_t>> &numbers);
    // The same with the separators given.
    static ZTWString JoinNumberList(const ZTWString &list, const ZTWString &range, const ZTWString &pair,
                                    int32_t joinAll, const std::vector<std::pair<ZTWString, int32_t>> &numbers);
    // The users and their roles as a two-column tab text; empty without Document.
    [[nodiscard]] int32_t GetUsersAndRoles(Document *document, const DocTemplate *docTemplate, ZTWString &text);
    // The names of the Document's equivalent variants of the first (0) or second (1) order that
    // the list (key, name) holds, sorted, joined by ", "; "-" for none, empty without Document.
    ZTWString GetEquivalentVariants(Document *document, int32_t order, const LBArray2 &names);
    // The module's export file-name pattern expanded for the host document, each value made safe
    // as a file name; the side from the page number (odd right, even left), none without one.
    ZTWString ExpandExportFileName(const IxUIDRef &document, const IxUIDRef &pageItem, int32_t pageNumber) override;
    // The database's date and time into the module, for the date and time document fields.
    [[nodiscard]] int32_t RefreshDbTime() override;
    // A text frame joins the frames awaiting an update once; other items are left.
    [[nodiscard]] int32_t AddTextFrame(const IxUIDRef &pageItem) override;
    // The placeholder at the position resolved in its database document: the article of an
    // article, price, price-group, attribute or attribute-list field, with the price number for
    // the price kinds; the request's extra key whenever it resolved.
    bool GetArticleAtPosition(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                              int32_t textPosition, ArticleAtPosition &out) override;
    static ZTWString CopyText(const ZTWString &text) { return ZTWString(text); }

private:
    DataModelFactory *Factory() const;
    // The element and the article a request names in its catalogue variant, loaded on demand;
    // null without a factory or a key.
    Element *RequestElement(const FieldParam &param) const;
    Article *RequestArticle(const FieldParam &param) const;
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
