// The fields module (id 1011) as the other modules call it: field definitions and their
// catalogue, the flash-price keys and context image of a placeholder, the resolution of a field
// request and the text of a field.
#pragma once

#include "base/core/container/LBArray64.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

// The article at a text position (fields).
#include "app/contracts/ArticleAtPosition.h"

class CatalogType;
class DataModelFactory;
class DocTemplate;
class Document;
class FieldContext;
class FieldParam;
class IxStory;
class IxUIDRef;
class IxUIDRefList;
class PlhContextResolver;
class PlhMark;
class ZTNotify;
class plhData;
class proKeyObj;

class IModField {
public:
    virtual ~IModField() = default;

    // --- field definitions ---
    // The definition of the 64-bit field identity for the document's catalogue type (that of the
    // database document's catalogue, else of the document's template). 0 with a null definition
    // when the document has no catalogue type. The cache owns the definition; it stays valid until
    // the cache is emptied (logout, language change).
    [[nodiscard]] virtual int32_t GetFieldDef(const IxUIDRef &document, uint64_t identity, plhData *&definition) = 0;
    // The same for a given catalogue type (may be null: 0 and no definition).
    [[nodiscard]] virtual int32_t GetFieldDefOfType(const CatalogType *catalogType, uint64_t identity,
                                                    plhData *&definition) = 0;
    // The fields the document offers, by the two flag words: (display name, identity) entries.
    // The list is emptied first and again when an error stops the listing.
    [[nodiscard]] virtual int32_t ListFields(const IxUIDRef &document, LBArray64 &list, uint32_t flags1,
                                             uint32_t flags2, int32_t elementTypeKey, int32_t articleTypeKey,
                                             int32_t articleKey, int32_t imageTypeSource, int32_t imageConfiguration,
                                             int32_t allTypes) = 0;
    // The language of the field names; a different key empties the definition cache.
    virtual void SetLanguage(int32_t languageKey) = 0;
    // The price masking an automation job sets for its document: while on, every fixed price
    // field shows "000" in place of the price.
    virtual void SetZeroPrice(int32_t flag) = 0;

    // --- the context of a placeholder ---
    // The article key and price number of the element's flash price; both 0 when it has none.
    // Always 0.
    [[nodiscard]] virtual int32_t GetFlashPriceKeys(const proKeyObj &element, int32_t &articleKey,
                                                    int32_t &priceNumber) = 0;
    // The image key common to the page items of the item's component, 0 when none or they differ.
    virtual int32_t GetContextImageKey(const IxUIDRef &document, const IxUIDRef &pageItem,
                                       int32_t hasDocumentObject) = 0;
    // Resets the request (keeping its page base) and the context, fills the context from the
    // arguments and lets the resolver fill the request from the mark: 0, 0xE0002 or 0xE0003.
    [[nodiscard]] virtual int32_t ResolveFieldParam(PlhContextResolver &resolver, const IxUIDRef &document,
                                                    Document *documentObject, DocTemplate *docTemplate,
                                                    const IxUIDRef &pageItem, const IxUIDRef &story,
                                                    int32_t textPosition, const PlhMark &mark, FieldParam &param,
                                                    FieldContext &context) = 0;

    // --- field text ---
    // The text of the placeholder as styled story content in the output story: 0, 0xE0002 or
    // 0xE0003 (the output story is left untouched on an error).
    [[nodiscard]] virtual int32_t GetFText(PlhContextResolver &resolver, const IxUIDRef &document,
                                           Document *documentObject, DocTemplate *docTemplate, const IxUIDRef &pageItem,
                                           const IxUIDRef &furtherReference, const IxUIDRef &story,
                                           int32_t textPosition, int32_t endPosition, const PlhMark &mark,
                                           FieldParam &param, IxStory &output) = 0;

    // --- updating placeholders ---
    // The user's rights over the host document's placeholders: all may be updated, only fields
    // with update flag 1, only those with flag 2, and empty ones removed while restricted.
    virtual void GetDocumentRights(const IxUIDRef &document, int32_t &mayUpdate, int32_t &restricted1,
                                   int32_t &restricted2, int32_t &fourth) = 0;
    // Updates the placeholders of the page items as one undoable command within those rights;
    // report: one report line in the log. 0 or the command path's result.
    [[nodiscard]] virtual int32_t StartUpdateFields(const IxUIDRef &document, Document *documentObject,
                                                    DocTemplate *docTemplate, const IxUIDRefList &pageItems,
                                                    int32_t report, int32_t pageBase) = 0;
    // The same as one command outside the undo history, as it follows a modified component; a
    // module without the update does nothing.
    [[nodiscard]] virtual int32_t UpdateFieldsOutsideUndo(const IxUIDRef &document, Document *documentObject,
                                                          DocTemplate *docTemplate, const IxUIDRefList &pageItems) {
        (void)document;
        (void)documentObject;
        (void)docTemplate;
        (void)pageItems;
        return 0;
    }
    // Placeholder marks made blank (the text stays, no field named): of the frame's story, of
    // every text frame of the document (the first failure shown).
    [[nodiscard]] virtual int32_t BlankFrameMarks(const IxUIDRef &pageItem) = 0;
    [[nodiscard]] virtual int32_t BlankDocumentMarks(const IxUIDRef &document) = 0;

    // --- the layout receiver: page numbers changed ---
    // Brings every field of the document on the pages first to last up to date (the template may
    // be null), the update shown on the progress display when one is given (not owned); 0 or the
    // error the user is shown.
    [[nodiscard]] virtual int32_t UpdateAllFields(const IxUIDRef &document, Document &dbDocument,
                                                  DocTemplate *docTemplate, int32_t firstPage, int32_t lastPage,
                                                  ZTNotify *progress = nullptr) = 0;
    // The same with the command's further settings: the page base of the field requests (the
    // pages of the document before the range's first) and the nested-item pass (1: the items
    // anchored in text and inside frames are visited too; 0: only the spreads' own items).
    [[nodiscard]] virtual int32_t UpdateAllFieldsWith(const IxUIDRef &document, Document &dbDocument,
                                                      DocTemplate *docTemplate, int32_t firstPage, int32_t lastPage,
                                                      int32_t pageBase, int32_t nestedPass, ZTNotify *progress) {
        (void)document;
        (void)dbDocument;
        (void)docTemplate;
        (void)firstPage;
        (void)lastPage;
        (void)pageBase;
        (void)nestedPass;
        (void)progress;
        return ZTErr::FUNCTION_NOT_IMPLEMENTED;
    }
    // The same for a template document, which shows no database document: every page.
    [[nodiscard]] virtual int32_t UpdateAllTemplateFields(const IxUIDRef &document, DocTemplate *docTemplate) {
        (void)document;
        (void)docTemplate;
        return ZTErr::FUNCTION_NOT_IMPLEMENTED;
    }
    // Every field of the document (a template document without database document: null) on
    // every page as one command outside the undo history; a module without the update does
    // nothing.
    [[nodiscard]] virtual int32_t UpdateAllFieldsOutsideUndo(const IxUIDRef &document, Document *dbDocument,
                                                             DocTemplate *docTemplate, ZTNotify *progress) {
        (void)document;
        (void)dbDocument;
        (void)docTemplate;
        (void)progress;
        return 0;
    }

    // --- the module's services: export file names, the database time, frames to update ---
    // The module's export file-name pattern expanded for the host document, each database value
    // made safe as a file name; the page number 0 for none.
    virtual ZTWString ExpandExportFileName(const IxUIDRef &document, const IxUIDRef &pageItem, int32_t pageNumber) {
        (void)document;
        (void)pageItem;
        (void)pageNumber;
        return ZTWString();
    }
    // The database's date and time for the date and time document fields; 0 or the error.
    [[nodiscard]] virtual int32_t RefreshDbTime() { return 0; }
    // A text frame whose placeholders the next update brings up to date.
    [[nodiscard]] virtual int32_t AddTextFrame(const IxUIDRef &pageItem) {
        (void)pageItem;
        return 0;
    }

    // --- placeholder formats of page items ---
    // The formats the placeholders of the page items have in the items (plf rows), one per field
    // id the format editor offers, with each one's display name keyed by its 64-bit field id. A
    // frame with a format slug gives rows of the template document templateKey, the others rows of
    // the component template masterKey. Both outputs empty on failure; a module that collects
    // nothing answers empty lists.
    [[nodiscard]] virtual int32_t CollectPlaceholderFormats(const IxUIDRef &document, const IxUIDRefList &pageItems,
                                                            int32_t templateKey, int32_t masterKey, ZTObjArr &rows,
                                                            LBArray64 &names) {
        (void)document;
        (void)pageItems;
        (void)templateKey;
        (void)masterKey;
        rows.Reset(0);
        names.Clear();
        return 0;
    }
    // Every plf row of the list without an option text gets its option texts from its older
    // single-attribute columns; the first failure's code.
    [[nodiscard]] virtual int32_t ConvertFormatsToOptions(ZTObjArr &rows) {
        (void)rows;
        return 0;
    }

    // --- the article at a text position (fields) ---
    // The article (and for price fields its price number) of the placeholder at the position of
    // the story in a database document; not found without a document, template, placeholder or
    // an article field there.
    virtual bool GetArticleAtPosition(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                      int32_t textPosition, ArticleAtPosition &out) {
        (void)document;
        (void)pageItem;
        (void)story;
        (void)textPosition;
        out = ArticleAtPosition();
        return false;
    }

    // --- the save preparation ---
    // The document's coloured placeholders stored as its variant's rows by the module's document
    // command (CmdSaveColorFields), run nested on the document; its result.
    [[nodiscard]] virtual int32_t RunSaveColorFields(const IxUIDRef &document) = 0;

    // --- placing a prepared story ---
    // The content put over [start, end) of the story (inserted at start when start = end) by the
    // module's story command (CmdPutStoryIntoDoc, titled title) run nested on the document with
    // the data-model context, and the placeholders it brings filled; its result. A module without
    // the command answers FUNCTION_NOT_IMPLEMENTED.
    [[nodiscard]] virtual int32_t PutStoryIntoDoc(const IxUIDRef &document, Document *documentObject,
                                                  const ZTWString &title, const IxUIDRef &frame, const IxUIDRef &story,
                                                  int32_t start, int32_t end, const IxStory &content) {
        (void)document;
        (void)documentObject;
        (void)title;
        (void)frame;
        (void)story;
        (void)start;
        (void)end;
        (void)content;
        return ZTErr::FUNCTION_NOT_IMPLEMENTED;
    }

    // --- placeholder import ---
    // The texts of the document's placeholders written back into the fields they show.
    [[nodiscard]] virtual int32_t ImportPlaceholderFields(const IxUIDRef &document, Document &documentObject,
                                                          ZTNotify *progress) {
        (void)document;
        (void)documentObject;
        (void)progress;
        return 0;
    }

    // --- what the placing palette, the drag receiver and the placeholder commands read ---
    // The session's object-model factory the module reads with; null before login.
    virtual DataModelFactory *GetSessionFactory() const { return nullptr; }
    // The application's placeholder log switch.
    virtual int32_t IsPlaceholderTracing() const { return 0; }
    // The switch that has edited placeholder texts brought up to date after typing.
    virtual int32_t GetCharUppercase() const { return 0; }
    // The text frames waiting for that update and when it is due (seconds since 1970, 0 now);
    // a module without the update keeps no frames.
    virtual IxUIDRefList *FramesAwaitingUpdate() { return nullptr; }
    virtual int32_t GetDueTime() const { return 0; }
    virtual void SetDueTime(int32_t seconds) { (void)seconds; }
    // The empty text of the mark, and the template's prefix and postfix of its code.
    virtual ZTWString GetEmptyText(Document *documentObject, const PlhMark &mark) const {
        (void)documentObject;
        (void)mark;
        return ZTWString();
    }
    [[nodiscard]] virtual int32_t GetPrefixPostfix(Document *documentObject, DocTemplate *docTemplate,
                                                   const PlhMark &mark, ZTWString &prefix, ZTWString &postfix) const {
        (void)documentObject;
        (void)docTemplate;
        (void)mark;
        prefix.Empty();
        postfix.Empty();
        return 0;
    }
    // The placeholder format of the context laid onto [start, start + length) of the story; 0
    // with nothing found.
    [[nodiscard]] virtual int32_t ApplyPlaceholderFormat(PlhContextResolver &resolver, IxStory &story, int32_t start,
                                                         int32_t length, const PlhMark &mark,
                                                         const ZTWString &fieldText) const {
        (void)resolver;
        (void)story;
        (void)start;
        (void)length;
        (void)mark;
        (void)fieldText;
        return 0;
    }
    // The coloured placeholders of the document stored as its variant's rows; a module without
    // them stores none.
    [[nodiscard]] virtual int32_t SaveColorFields(const IxUIDRef &document) {
        (void)document;
        return 0;
    }
};
