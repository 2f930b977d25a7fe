// The database objects behind an open host document, a page item or a text position, found from
// the slugs and marks the system leaves there. Every function keeps no state, reports no error
// code and answers 1 when it found what was asked, else 0 with its output keys cleared (or null).
// The factory is the logged-in session's manager registry; null when nobody is logged in, and
// then nothing is found. Objects returned belong to the registry's object cache: callers use
// them without releasing them.
#pragma once

#include "app/core/FrontDocumentSeam.h"

#include <cstdint>

class DataModelFactory;
class DocTemplate;
class Document;
class IxUIDRef;
class IxUIDRefList;
class ZTKeyArr;
class ZTObjArr;
class dokKeyObj;
class dvaKeyObj;
class dvfKeyObj;
class kavKeyObj;
class katKeyObj;
class komKeyObj;
class ktyKeyObj;
class kvtKeyObj;
class kypKeyObj;
class lovKeyObj;
class proKeyObj;
class vgbKeyObj;

// Document level: the document's Document through its document slug, else (only then) the
// element document its temporary-document slug names.
Document *GetDocDbContext(DataModelFactory *factory, const IxUIDRef &document);
Document *GetDocDbContextByDokSlug(DataModelFactory *factory, const IxUIDRef &document);
Document *GetDocDbContextByTempDocSlug(DataModelFactory *factory, const IxUIDRef &document);
// The template its template slug names, from the editing set.
DocTemplate *LoadVgbOfObject(DataModelFactory *factory, const IxUIDRef &object);
// The document slug of any host object, without a manager.
[[nodiscard]] int32_t ReadDocKeyFromDokSlug(const IxUIDRef &object, dokKeyObj &key);
[[nodiscard]] int32_t ReadDvfKeyFromDokSlug(const IxUIDRef &object, dvfKeyObj &key);
[[nodiscard]] int32_t ReadDvaKeyFromDokSlug(const IxUIDRef &object, dvaKeyObj &key);
// The project type of the Document, else of the document's template.
[[nodiscard]] int32_t GetDocKtyKey(DataModelFactory *factory, const IxUIDRef &document, ktyKeyObj &key);
[[nodiscard]] int32_t GetDocKatKey(DataModelFactory *factory, const IxUIDRef &document, katKeyObj &key);
// The document's own template slug first, else the Document's template.
[[nodiscard]] int32_t GetDocVgbKey(DataModelFactory *factory, const IxUIDRef &document, vgbKeyObj &key);
// 1 when the key is not 0.
[[nodiscard]] int32_t GetDocVariantKavKey(DataModelFactory *factory, const IxUIDRef &document, kavKeyObj &key);
// The variant file's project variant and the Document's own; 1 when the first is not 0.
[[nodiscard]] int32_t GetDocKavKeys(DataModelFactory *factory, const IxUIDRef &document, kavKeyObj &variant,
                                    kavKeyObj &own);
// The Document's project-variant type, else the template's; 1 when the key is not 0.
[[nodiscard]] int32_t GetDocKvtKey(DataModelFactory *factory, const IxUIDRef &document, kvtKeyObj &key);
// 1 as soon as one open document carries a template, document or temporary-document slug.
[[nodiscard]] int32_t IsAnyDatabaseDocumentOpen();

// Page items and text. The item a slug is read from: an object in a frame stands for the frame,
// an inline object (or a group anchored inline) for the text frame whose story anchors it with
// the anchor's position, a position in a table cell for the table's anchor in the surrounding
// story, a top-level page item for itself. Without a story (null) no text position is used.
void ResolveSlugItem(IxUIDRef &item, IxUIDRef &story, int32_t &start, int32_t &end);
// The element key value and the component key of the item's component slug (not on a group).
[[nodiscard]] int32_t ReadKomSlugOfItem(const IxUIDRef &item, int32_t &element, komKeyObj &component);
[[nodiscard]] int32_t ReadOverlaySlugOfItem(const IxUIDRef &item, int32_t &element, lovKeyObj &overlay);
// The component mark covering the position; its range [start, end) into the optional outputs.
[[nodiscard]] int32_t ReadKomMarkAt(const IxUIDRef &story, int32_t position, int32_t &element, komKeyObj &component,
                                    int32_t *markStart = nullptr, int32_t *markEnd = nullptr);
// Element keys are completed with the project variant of the document's Document.
[[nodiscard]] int32_t GetComponentOfItem(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &item,
                                         proKeyObj &element, komKeyObj &component);
// As GetComponentOfItem at the range's start; 0 at once, the outputs as they were filled, when the
// mark there ends before the range does.
[[nodiscard]] int32_t GetComponentOfSelection(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &item,
                                              proKeyObj &element, komKeyObj &component, const IxUIDRef &story,
                                              int32_t start, int32_t end);
// 1 when the objects that have a component all have the same one.
[[nodiscard]] int32_t GetComponentOfItems(DataModelFactory *factory, const IxUIDRef &document,
                                          const IxUIDRefList &items, proKeyObj &element, komKeyObj &component);
// 1 when the objects that have a component all belong to the same element; the component only
// when they also share it, else an empty one.
[[nodiscard]] int32_t GetElementOfItems(DataModelFactory *factory, const IxUIDRef &document,
                                        const IxUIDRefList &items, proKeyObj &element, komKeyObj &component);
// The element key values (once each) and copies of the component keys of the marks that follow
// one another from the range's start, added to the arrays.
void CollectComponentsInText(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &item,
                             ZTKeyArr &elements, ZTObjArr &components, const IxUIDRef &story, int32_t start,
                             int32_t end);
[[nodiscard]] int32_t GetOverlayOfItem(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &item,
                                       proKeyObj &element, lovKeyObj &overlay);
// The component-template key of an item of a template document, completed with the template's
// project-variant type.
[[nodiscard]] int32_t GetKypOfTemplateItem(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &item,
                                           kypKeyObj &key);

// What the application core's front-document helpers call.
FrontDocumentRoutines CommonUiDocumentRoutines();
