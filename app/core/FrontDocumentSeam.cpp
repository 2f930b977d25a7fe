/*
 * Answers questions about the host's front document by finding it and passing it to a routine held
 * in the slot defined here. Small templates share the common steps: clear the key, look for the
 * front document, test the routine, call it. The slot is asked at each call, so a routine filled
 * in later serves the next call. The two selection functions do the same steps by hand because
 * they fill two keys.
 */
#include "app/core/FrontDocumentSeam.h"

#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"

// constinit has the slot initialised before any dynamic initialisation runs, so start-up code in
// other modules cannot meet it unconstructed.
constinit ZTHookSlot<FrontDocumentRoutines> FrontDocumentRoutinesSlot("FrontDocumentRoutinesSlot");

namespace front_document_seam {

bool GetFront(IxUIDRef &document) {
    return IxDocUtils::GetFrontDocument(document) != 0;
}

// The key is cleared before the tests, so a caller never sees the key of an earlier call after a
// 0. Otherwise the routine's own result is passed on unchanged.
template <class Key> int32_t ReadKey(Key &key, int32_t (*routine)(const IxUIDRef &, Key &)) {
    key.Clear();
    IxUIDRef document;
    if (!GetFront(document) || !routine)
        return 0;
    return routine(document, key);
}

template <class Key>
int32_t ReadKey(DataModelFactory *factory, Key &key, int32_t (*routine)(DataModelFactory *, const IxUIDRef &, Key &)) {
    key.Clear();
    IxUIDRef document;
    if (!GetFront(document) || !routine)
        return 0;
    return routine(factory, document, key);
}

// Null covers three cases alike: no front document, an empty routine, and a routine that found
// nothing.
template <class Object>
Object *Lookup(DataModelFactory *factory, Object *(*routine)(DataModelFactory *, const IxUIDRef &)) {
    IxUIDRef document;
    if (!GetFront(document) || !routine)
        return nullptr;
    return routine(factory, document);
}

} // namespace front_document_seam

using namespace front_document_seam;

int32_t ReadFrontDocKey(dokKeyObj &key) {
    return ReadKey(key, FrontDocumentRoutinesSlot.Get().readDocKeyFromDokSlug);
}

int32_t ReadFrontDvfKey(dvfKeyObj &key) {
    return ReadKey(key, FrontDocumentRoutinesSlot.Get().readDvfKeyFromDokSlug);
}

int32_t GetFrontKtyKey(DataModelFactory *factory, ktyKeyObj &key) {
    return ReadKey(factory, key, FrontDocumentRoutinesSlot.Get().getDocKtyKey);
}

int32_t GetFrontVgbKey(DataModelFactory *factory, vgbKeyObj &key) {
    return ReadKey(factory, key, FrontDocumentRoutinesSlot.Get().getDocVgbKey);
}

int32_t GetFrontKvtKey(DataModelFactory *factory, kvtKeyObj &key) {
    return ReadKey(factory, key, FrontDocumentRoutinesSlot.Get().getDocKvtKey);
}

Document *GetFrontDocDbContext(DataModelFactory *factory) {
    return Lookup(factory, FrontDocumentRoutinesSlot.Get().getDocDbContext);
}

Document *GetFrontDocDbContextByDokSlug(DataModelFactory *factory) {
    return Lookup(factory, FrontDocumentRoutinesSlot.Get().getDocDbContextByDokSlug);
}

Document *GetFrontDocDbContextByTempDocSlug(DataModelFactory *factory) {
    return Lookup(factory, FrontDocumentRoutinesSlot.Get().getDocDbContextByTempDocSlug);
}

DocTemplate *LoadFrontVgb(DataModelFactory *factory) {
    return Lookup(factory, FrontDocumentRoutinesSlot.Get().loadVgbOfObject);
}

int32_t GetFrontSelectionComponent(DataModelFactory *factory, proKeyObj &element, komKeyObj &component) {
    element.Clear();
    component.Clear();
    IxUIDRef document;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    if (!GetFront(document) || !routines.getSelectionComponent)
        return 0;
    // Any non-zero result becomes 1.
    return routines.getSelectionComponent(factory, document, element, component) ? 1 : 0;
}

// There is no result to test, so empty keys are the only sign that nothing was found.
void GetSelectedElementKey(DataModelFactory *factory, proKeyObj &element, komKeyObj &component) {
    element.Clear();
    component.Clear();
    IxUIDRef document;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    if (!GetFront(document) || !routines.getSelectionElement)
        return;
    if (!routines.getSelectionElement(factory, document, element, component)) {
        // The routine may have filled one key before it gave up; both are emptied so that no half
        // answer is left.
        element.Clear();
        component.Clear();
    }
}

int32_t GetFrontSelectionComponentKey(DataModelFactory *factory, komKeyObj &component) {
    proKeyObj element;
    return GetFrontSelectionComponent(factory, element, component);
}
