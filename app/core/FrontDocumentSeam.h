// The common user interface's document functions that the application core asks about a host
// document: its database keys through its slugs, its database objects and the component of its
// selection. The common-UI library above this one fills the routines at start-up; while a
// routine is empty nothing is found (0, or null).
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class DataModelFactory;
class DocTemplate;
class Document;
class IxUIDRef;
class ZTWString;
class dokKeyObj;
class dvfKeyObj;
class komKeyObj;
class ktyKeyObj;
class kvtKeyObj;
class proKeyObj;
class vgbKeyObj;

struct FrontDocumentRoutines {
    // 1 and the key when the object carries a document slug.
    int32_t (*readDocKeyFromDokSlug)(const IxUIDRef &object, dokKeyObj &key);
    // 1 and the document-variant file key of the object's document slug.
    int32_t (*readDvfKeyFromDokSlug)(const IxUIDRef &object, dvfKeyObj &key);
    // 1 with the key of the database document or, failing that, of its template.
    int32_t (*getDocKtyKey)(DataModelFactory *factory, const IxUIDRef &document, ktyKeyObj &key);
    int32_t (*getDocVgbKey)(DataModelFactory *factory, const IxUIDRef &document, vgbKeyObj &key);
    int32_t (*getDocKvtKey)(DataModelFactory *factory, const IxUIDRef &document, kvtKeyObj &key);
    // The document's database object through its document slug, else its temporary-document
    // slug; each lookup also on its own. Null when there is none or nobody is logged in. The
    // object belongs to the managers that made it; the caller keeps no reference.
    Document *(*getDocDbContext)(DataModelFactory *factory, const IxUIDRef &document);
    Document *(*getDocDbContextByDokSlug)(DataModelFactory *factory, const IxUIDRef &document);
    Document *(*getDocDbContextByTempDocSlug)(DataModelFactory *factory, const IxUIDRef &document);
    // The template object the object's template slug names, or null; as above, not the caller's.
    DocTemplate *(*loadVgbOfObject)(DataModelFactory *factory, const IxUIDRef &object);
    // The two name texts of a database document (at most 255 characters each); 0 or an error.
    int32_t (*getDocumentNames)(Document &document, ZTWString &first, ZTWString &second);
    // The component at the position of a text selection, or else the one common to every
    // selected page item that has one; 1 when one was found.
    int32_t (*getSelectionComponent)(DataModelFactory *factory, const IxUIDRef &document, proKeyObj &element,
                                     komKeyObj &component);
    // The element of the text selection's marks, or else the one every selected page item that
    // has one belongs to, with the component they share (else an empty one); 1 when found.
    int32_t (*getSelectionElement)(DataModelFactory *factory, const IxUIDRef &document, proKeyObj &element,
                                   komKeyObj &component);
};

extern ZTHookSlot<FrontDocumentRoutines> FrontDocumentRoutinesSlot;

// The host's front document through the routines above. Each returns 0 (or null) and does
// nothing more when there is no front document; the helpers that fill a key clear it first.
[[nodiscard]] int32_t ReadFrontDocKey(dokKeyObj &key);
[[nodiscard]] int32_t ReadFrontDvfKey(dvfKeyObj &key);
[[nodiscard]] int32_t GetFrontKtyKey(DataModelFactory *factory, ktyKeyObj &key);
[[nodiscard]] int32_t GetFrontVgbKey(DataModelFactory *factory, vgbKeyObj &key);
[[nodiscard]] int32_t GetFrontKvtKey(DataModelFactory *factory, kvtKeyObj &key);
// The objects returned belong to the managers that made them.
Document *GetFrontDocDbContext(DataModelFactory *factory);
Document *GetFrontDocDbContextByDokSlug(DataModelFactory *factory);
Document *GetFrontDocDbContextByTempDocSlug(DataModelFactory *factory);
DocTemplate *LoadFrontVgb(DataModelFactory *factory);
// 1 when the front document's selection names a component; the element and component keys.
[[nodiscard]] int32_t GetFrontSelectionComponent(DataModelFactory *factory, proKeyObj &element, komKeyObj &component);
// The same with a scratch element key.
[[nodiscard]] int32_t GetFrontSelectionComponentKey(DataModelFactory *factory, komKeyObj &component);
// The element of the front document's selection and the component it names; both left empty
// when the selection belongs to no single element.
void GetSelectedElementKey(DataModelFactory *factory, proKeyObj &element, komKeyObj &component);
