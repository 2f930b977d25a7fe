// The stores of the module: rows edited in the palettes and editors go to their managers in order,
// the first failure ending the walk (what was stored stays stored); then the placeholders, the
// position numbers and the palettes follow.
#include "app/core/FrontDocumentSeam.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/MessageIds.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/ModSectionColorPtr.h"
#include "app/core/PageGeometry.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTDynArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/ftyData.h"
#include "datamodel/katData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Article.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientAflMgr.h"
#include "managers/proxies/ClientArtMgr.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientPrsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/elementdata/DlgSelectAttribute.h"
#include "modules/elementdata/ElementPageRanges.h"
#include "modules/elementdata/ModEleArtData.h"

#include <functional>
#include <set>
#include <vector>

namespace elementdata_rows {

// Rows of the class asked for, in order; a row of another class is refused before anything is
// stored, as it would be stored under the wrong table.
template <class Row> int32_t RowsOf(const ZTObjArr &rows, std::vector<const Row *> &out) {
    // The pointers in out still belong to rows, so rows must outlive them. A null entry fails the
    // cast like a foreign class does. On an error out may already hold the rows before the bad one
    // and must not be used.
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const Row *>(rows.GetAt(i));
        if (!row)
            return ZTErr::DAT_INVAL;
        out.push_back(row);
    }
    return 0;
}

} // namespace elementdata_rows

using namespace elementdata_rows;

// Null stands for several cases at once: no factory, a null reference, no routine installed in the
// slot, or no database document found. Callers take it as a document without database data, and
// the row stores still save their rows then.
Document *ModEleArtData::DbDocument(const IxUIDRef &document) const {
    DataModelFactory *factory = Factory();
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    if (!factory || document.IsNull() || !routines.getDocDbContext)
        return nullptr;
    return routines.getDocDbContext(factory, document);
}

int32_t ModEleArtData::UpdatePlaceholders(const IxUIDRef &document, Document &dbDocument) const {
    ModFieldPtr fields;
    // Without the fields module there is nothing to update, as for any absent module.
    if (!fields)
        return 0;
    return fields->UpdateAllFields(document, dbDocument, dbDocument.GetTemplate(), 0, 0x7FFFFFFF);
}

// Rows of a variant that is neither of the document's two are left alone. With the document's keys
// 3 and 8, a row of variant 5 returns 0 before the module is asked for. An absent section colour
// module also counts as success.
int32_t ModEleArtData::UpdateSectionColors(const IxUIDRef &document, const Document &dbDocument, const proData &row) {
    if (row.prokavkeyi != dbDocument.GetKavKeyValue() && row.prokavkeyi != dbDocument.GetVariantKavKeyValue())
        return 0;
    ModSectionColorPtr sections;
    return sections ? sections->UpdateElementColors(document, proKeyObj(row.prokeyi, row.prokavkeyi)) : 0;
}

// Works in three steps: the page ranges are built for the document, each is added to the units,
// and the element manager then assigns the numbers for those units. A failure in the first two
// leaves the stored numbers untouched.
int32_t ModEleArtData::RenumberPositions(const IxUIDRef &document, Document &dbDocument) const {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    // The array is untyped and knows only the element size, so the type given here and the cast in
    // the loop below have to stay the same.
    ZTDynArr ranges(static_cast<int32_t>(sizeof(PageRange)), 4);
    if (const int32_t rc = PageGeometry::BuildPageRanges(factory, document, false, dbDocument.GetDvfKey(), ranges))
        return rc;
    ZTObjArr units;
    for (int32_t i = 0; i < ranges.GetCount(); ++i) {
        const auto *range = static_cast<const PageRange *>(ranges.GetAt(i));
        if (const int32_t rc = elementdata::AddElementPageRange(units, range->first, range->last))
            return rc;
    }
    return ClientElementMgr(factory).AssignDocumentPositionNumbers(dbDocument.GetDokKey(), units);
}

// A null dbDocument is how callers say that no placeholder needs updating. If the placeholder
// update fails, its error is returned and Finish does not run.
int32_t ModEleArtData::AfterStore(const IxUIDRef &document, Document *dbDocument, int32_t message,
                                  bool markModified) const {
    if (dbDocument)
        if (const int32_t rc = UpdatePlaceholders(document, *dbDocument))
            return rc;
    Finish(document, message, markModified);
    return 0;
}

// The common end of a successful store. The view is refreshed and the message posted even when the
// document is not to be marked modified.
void ModEleArtData::Finish(const IxUIDRef &document, int32_t message, bool markModified) {
    if (markModified)
        IxDocUtils::SetModified(document, 1);
    IxDocUtils::RefreshDocument(document);
    ZTDiscard(IxMsgUtils::PostMessage(message, 1, ZTWString()),
              "the message only asks the palettes to show the stored rows");
}

namespace elementdata_rows {

// The walk every row store shares: the rows checked to be of their class, each stored in order
// (the first failure returned); ownStored tells whether one belonged to the document's own
// variant, for which the placeholders follow.
template <class Row>
int32_t StoreRows(const ZTObjArr &rows, int32_t ownVariant, const std::function<int32_t(const Row &)> &store,
                  const std::function<int32_t(const Row &)> &variantOf, bool &ownStored) {
    // Checking and storing are two separate passes, so one foreign object in the last place keeps
    // even the first row from being stored.
    std::vector<const Row *> typed;
    if (const int32_t rc = RowsOf(rows, typed))
        return rc;
    ownStored = false;
    for (const Row *row : typed) {
        // An ownVariant of 0 means that there is no document variant to compare with, and
        // ownStored then stays false. With 3 as the own variant, rows of variants 5 and 3 set it
        // to true. The flag is raised before the store call, so it counts only when the whole walk
        // returns 0.
        if (ownVariant != 0 && variantOf(*row) == ownVariant)
            ownStored = true;
        if (const int32_t rc = store(*row))
            return rc;
    }
    return 0;
}

} // namespace elementdata_rows

// The rows stored in order by the article manager; the placeholders follow when one was of the
// document's own variant, then the document is marked modified and the message posted.
template <class Row>
int32_t ModEleArtData::SaveArticleManagerRows(const IxUIDRef &document, const ZTObjArr &rows,
                                              int32_t (*store)(ClientArticleMgr &, const Row &),
                                              int32_t (*variantOf)(const Row &), int32_t message) {
    DataModelFactory *factory = Factory();
    // Nothing to store is a success: no message is posted and the document is not marked.
    if (document.IsNull() || rows.GetCount() == 0 || !factory)
        return 0;
    Document *dbDocument = DbDocument(document);
    ClientArticleMgr articles(factory);
    bool own = false;
    // Without a database document the variant passed is 0, so own stays false. The rows are still
    // stored and only the placeholder update falls away.
    if (const int32_t rc = StoreRows<Row>(
            rows, dbDocument ? dbDocument->GetKavKeyValue() : 0, [&](const Row &row) { return store(articles, row); },
            variantOf, own))
        return rc;
    return AfterStore(document, own ? dbDocument : nullptr, message, true);
}

int32_t ModEleArtData::SaveArticleRows(const IxUIDRef &document, const ZTObjArr &rows) {
    // The row class has to be named here because it cannot be deduced from a lambda. The lambdas
    // must stay free of captures, or they no longer convert to the plain function pointers the
    // parameters ask for.
    return SaveArticleManagerRows<artData>(
        document, rows, [](ClientArticleMgr &articles, const artData &row) { return articles.UpdateArticle(row, 0); },
        [](const artData &row) -> int32_t { return row.artkavkeyi; }, MessageIds::kArticleDataChanged);
}

// Differs from the article store only in the manager call, the variant column and the message, so
// a change to the common steps belongs in SaveArticleManagerRows.
int32_t ModEleArtData::SavePriceRows(const IxUIDRef &document, const ZTObjArr &rows) {
    return SaveArticleManagerRows<prsData>(
        document, rows, [](ClientArticleMgr &articles, const prsData &row) { return articles.UpdatePrice(row); },
        [](const prsData &row) -> int32_t { return row.prskavkeyi; }, MessageIds::kPriceDataChanged);
}

// Goes through the same shared walk, with the variant taken from aflkavkeyi.
int32_t ModEleArtData::SaveAttributeRows(const IxUIDRef &document, const ZTObjArr &rows) {
    return SaveArticleManagerRows<aflData>(
        document, rows, [](ClientArticleMgr &articles, const aflData &row) { return articles.UpdateArticleField(row); },
        [](const aflData &row) -> int32_t { return row.aflkavkeyi; }, MessageIds::kAttributeDataChanged);
}

// Has its own body because its rows are split between two managers: element properties go to the
// element manager and price properties to the article manager. The kinds met on the way decide
// which messages are posted at the end.
int32_t ModEleArtData::SavePropertyRows(const IxUIDRef &document, const ZTObjArr &rows) {
    DataModelFactory *factory = Factory();
    if (document.IsNull() || rows.GetCount() == 0 || !factory)
        return 0;
    Document *dbDocument = DbDocument(document);
    ClientArticleMgr articles(factory);
    ClientElementMgr elements(factory);
    bool own = false, elementStored = false, priceStored = false;
    if (const int32_t rc = StoreRows<pflData>(
            rows, dbDocument ? dbDocument->GetKavKeyValue() : 0,
            [&](const pflData &row) {
                // Rows of other object kinds have no store here and are skipped.
                if (row.pfltyps == kElementKind) {
                    elementStored = true;
                    return elements.SetElementProperty(row);
                }
                if (row.pfltyps == kPriceKind) {
                    priceStored = true;
                    return articles.SavePriceProperty(row);
                }
                // Returning 0 keeps the walk going; an error here would stop the rows after this
                // one.
                return 0;
            },
            [](const pflData &row) { return row.pflvarkeyi; }, own))
        return rc;
    if (own && dbDocument)
        if (const int32_t rc = UpdatePlaceholders(document, *dbDocument))
            return rc;
    IxDocUtils::SetModified(document, 1);
    IxDocUtils::RefreshDocument(document);
    // Each kind has its own message. A list with one element property and one price property posts
    // both, a list of prices only the second.
    if (elementStored)
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kElementsChanged, 1, ZTWString()),
                  "the palettes show the stored rows");
    if (priceStored)
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kPriceDataChanged, 1, ZTWString()),
                  "the palettes show the stored rows");
    return 0;
}

// Passes result through unchanged, so callers can return it directly. The placeholders are updated
// even after a failed walk, since the rows before the failure are already changed; the message
// goes out only for a complete success.
int32_t ModEleArtData::AfterAttributesChanged(const IxUIDRef &document, int32_t result) const {
    if (Document *dbDocument = DbDocument(document))
        ZTDiscard(UpdatePlaceholders(document, *dbDocument), "the changes stand whatever the placeholders do");
    if (result == 0)
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kAttributeDataChanged, 1, ZTWString()),
                  "the palettes show the stored rows");
    return result;
}

int32_t ModEleArtData::DeleteAttributes(const IxUIDRef &document, const artKeyObj &article, const ZTObjArr &keys) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ClientArticleMgr articles(factory);
    // An unknown article has no attributes to delete, so this is a success. InsertChosenAttributes
    // treats the same case as an error.
    if (!articles.FindArticle(article, 0))
        return 0;
    std::vector<const aflKeyObj *> typed;
    if (const int32_t rc = RowsOf(keys, typed))
        return rc;
    int32_t result = 0;
    // The loop breaks instead of returning, so that AfterAttributesChanged still runs. If the
    // second of three keys fails, the first is gone, the third is not tried, the placeholders are
    // updated and the error is returned.
    for (const aflKeyObj *key : typed)
        if ((result = articles.DeleteArticleField(*key)) != 0)
            break;
    return AfterAttributesChanged(document, result);
}

int32_t ModEleArtData::InsertChosenAttributes(const IxUIDRef &document, const artKeyObj &article,
                                              const ZTObjArr &fieldTypes) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return VESKNGERR_ART_NOTFOUND;
    ClientArticleMgr articles(factory);
    if (!articles.FindArticle(article, 0))
        return VESKNGERR_ART_NOTFOUND;
    // All entries are checked before the first insert, so a wrong object in the list leaves the
    // article unchanged.
    std::vector<const ftyKeyObj *> typed;
    if (const int32_t rc = RowsOf(fieldTypes, typed))
        return rc;
    int32_t result = 0;
    // A field type shown under two categories may be chosen under both: it is one attribute.
    std::set<int32_t> inserted;
    for (const ftyKeyObj *type : typed) {
        // The insert into the set reports whether the key was new. The field types 7, 9, 7 lead to
        // two attributes, and the second 7 is skipped without an error.
        if (!inserted.insert(type->ftykeyi).second)
            continue;
        // Only the three keys are filled in; the other columns go out as aflData constructs them.
        aflData row;
        row.aflartkeyi = article.artkeyi;
        row.aflkavkeyi = article.artkavkeyi;
        row.aflftykeyi = type->ftykeyi;
        // As in the deletion, a failure ends the walk by break so that the placeholders still
        // follow the attributes already inserted.
        if ((result = articles.InsertArticleField(row)) != 0)
            break;
    }
    return AfterAttributesChanged(document, result);
}

// The order is fixed: the rows are stored, the positions renumbered, the section colours updated,
// then the placeholders, and last the view and the message. Each step starts only if the one
// before returned 0, so an error midway leaves the rows stored without the later steps.
int32_t ModEleArtData::SaveElementRows(const IxUIDRef &document, const ZTObjArr &rows) {
    DataModelFactory *factory = Factory();
    if (document.IsNull() || rows.GetCount() == 0 || !factory)
        return 0;
    Document *dbDocument = DbDocument(document);
    ClientElementMgr elements(factory);
    bool own = false;
    if (const int32_t rc = StoreRows<proData>(
            rows, dbDocument ? dbDocument->GetKavKeyValue() : 0,
            [&](const proData &row) {
                // The list is made anew for every row, so nothing from one update reaches the
                // next, and its content is not used afterwards.
                ZTObjArr scopes;
                return elements.UpdateElement(row, 0, scopes);
            },
            [](const proData &row) { return row.prokavkeyi; }, own))
        return rc;
    if (dbDocument) {
        // Renumbering does not depend on own: it runs after every successful store, whichever
        // variant the rows belong to.
        if (const int32_t rc = RenumberPositions(document, *dbDocument))
            return rc;
        // StoreRows has already refused lists with foreign rows, so each row arrives here.
        // UpdateSectionColors itself sorts out the variants that do not concern the document.
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            if (const auto *row = dynamic_cast<const proData *>(rows.GetAt(i)))
                if (const int32_t rc = UpdateSectionColors(document, *dbDocument, *row))
                    return rc;
        if (own)
            if (const int32_t rc = UpdatePlaceholders(document, *dbDocument))
                return rc;
    }
    // Also reached without a database document: the rows are stored by then and the palettes still
    // have to hear of it.
    Finish(document, MessageIds::kElementsChanged, true);
    return 0;
}

// Takes the row as loaded beside the edited one only to compare them. The placeholders are updated
// whatever the article's variant, unlike in SaveArticleRows, where a row of the document's own
// variant is required.
int32_t ModEleArtData::StoreArticleEdit(const IxUIDRef &document, const artData &loaded, const artData &edited) {
    DataModelFactory *factory = Factory();
    // OK without a change stores nothing and tells nobody.
    if (!factory || edited.IsEqual(loaded))
        return 0;
    if (const int32_t rc = ClientArticleMgr(factory).UpdateArticle(edited, 0))
        return rc;
    // An article is no part of the document's own data: the document is not marked modified.
    return AfterStore(document, DbDocument(document), MessageIds::kArticleDataChanged, false);
}

int32_t ModEleArtData::StorePriceEdit(const IxUIDRef &document, const prsData &edited, const ZTObjArr &properties) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    // The properties are checked before the price is written, so a foreign object among them stops
    // the whole edit. There is no loaded price to compare with, so OK stores in every case, and an
    // empty property list is fine.
    std::vector<const pflData *> typed;
    if (const int32_t rc = RowsOf(properties, typed))
        return rc;
    ClientArticleMgr articles(factory);
    if (const int32_t rc = articles.UpdatePrice(edited))
        return rc;
    // The price is already stored at this point. A failing property returns its error and leaves
    // the price and the earlier properties in place.
    for (const pflData *property : typed)
        if (const int32_t rc = articles.SavePriceProperty(*property))
            return rc;
    return AfterStore(document, DbDocument(document), MessageIds::kPriceDataChanged, true);
}

int32_t ModEleArtData::StoreAttributeEdit(const IxUIDRef &document, const aflData &loaded, const aflData &edited) {
    DataModelFactory *factory = Factory();
    // An unchanged attribute returns 0 without a store, a mark or a message. A changed one does
    // mark the document modified, which StoreArticleEdit leaves out.
    if (!factory || edited.IsEqual(loaded))
        return 0;
    if (const int32_t rc = ClientArticleMgr(factory).UpdateArticleField(edited))
        return rc;
    return AfterStore(document, DbDocument(document), MessageIds::kAttributeDataChanged, true);
}

// Prepares the attribute dialog from the article and hands the choice to InsertChosenAttributes,
// which does all the storing. A missing factory and an unknown article give the same not-found
// error.
int32_t ModEleArtData::AddAttributes(const IxUIDRef &document, const artKeyObj &article) {
    DataModelFactory *factory = Factory();
    Article *loaded = factory ? ClientArticleMgr(factory).FindArticle(article, 0) : nullptr;
    if (!loaded)
        return VESKNGERR_ART_NOTFOUND;
    DlgSelectAttribute dialog;
    dialog.factory = factory;
    ModContextPtr context;
    // Without the context module the dialog keeps the language key it was constructed with.
    if (context) {
        LanguageContext language;
        context->GetLanguage(language);
        dialog.language.lankeyi = language.m_contentLanguage.lankeyi;
    }
    dialog.catalogType.ktykeyi = loaded->GetData().artktykeyi;
    dialog.articleType.atykeyi = loaded->GetData().artatykeyi;
    // The list serves in both directions. It goes in with the article's attribute keys, and after
    // OK its content is taken as the choice; every entry must then be a ftyKeyObj, or the insert
    // refuses them all.
    if (const int32_t rc = loaded->GetAttributeKeys(dialog.attributes))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // Leaving the dialog in any other way than OK is no error and changes nothing.
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    return InsertChosenAttributes(document, article, dialog.attributes);
}

// The look-ups of similar objects go to the table managers with the document's catalogue and its
// pages; without a database document there is nothing to compare against.
template <class Lookup>
int32_t ModEleArtData::FindSimilar(const IxUIDRef &document, bool keyed, ZTObjArr *out, Lookup lookup) const {
    // The shared guard of the three searches. An incomplete key, a null out or a missing document
    // returns 0 and leaves the list as it was, so an empty result can also mean that no search
    // took place.
    DataModelFactory *factory = Factory();
    if (document.IsNull() || !keyed || !out || !factory)
        return 0;
    Document *dbDocument = DbDocument(document);
    if (!dbDocument)
        return 0;
    int32_t first = 0, last = 0;
    dbDocument->GetPageRange(first, last);
    // The look-up runs before this method returns, which is why the callers' lambdas may capture
    // their arguments by reference.
    return lookup(factory, dbDocument->GetKatKey(), first, last);
}

int32_t ModEleArtData::FindSimilarArticles(const IxUIDRef &document, const artKeyObj &article, int32_t column,
                                           ZTObjArr *out) {
    // Both parts of the key must be set: an article key with variant 0 is not searched. The lambda
    // may dereference out because FindSimilar calls it only after testing the pointer.
    return FindSimilar(document, article.artkeyi != 0 && article.artkavkeyi != 0, out,
                       [&](DataModelFactory *factory, const katKeyObj &catalog, int32_t first, int32_t last) {
                           return ClientArtMgr(factory).SameValueArticles(article, column, catalog, first, last, *out);
                       });
}

int32_t ModEleArtData::FindSimilarPrices(const IxUIDRef &document, const prsKeyObj &price, int32_t column,
                                         ZTObjArr *out) {
    // A price counts as keyed by its article and variant; no other part of the key is tested here.
    return FindSimilar(document, price.prsartkeyi != 0 && price.prskavkeyi != 0, out,
                       [&](DataModelFactory *factory, const katKeyObj &catalog, int32_t first, int32_t last) {
                           return ClientPrsMgr(factory).LoadSameFieldPrices(price, column, catalog, first, last, *out);
                       });
}

int32_t ModEleArtData::FindSimilarAttributes(const IxUIDRef &document, const aflKeyObj &attribute, int32_t column,
                                             ZTObjArr *out) {
    // An attribute needs three keys, the same ones InsertChosenAttributes fills in: article,
    // variant and field type. If one of them is 0, FindSimilar returns 0 without a search.
    const bool keyed = attribute.aflartkeyi != 0 && attribute.aflkavkeyi != 0 && attribute.aflftykeyi != 0;
    return FindSimilar(document, keyed, out,
                       [&](DataModelFactory *factory, const katKeyObj &catalog, int32_t first, int32_t last) {
                           return ClientAflMgr(factory).SameValueAttributes(attribute, column, catalog, first, last,
                                                                            *out);
                       });
}
