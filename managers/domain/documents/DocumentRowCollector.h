// Reads every database row that makes up the object model of a document variant, an element or
// an element document into one owning row array, which the document-object creator then turns
// into cached business objects. On the way a document load writes what a loaded document needs
// and may miss: its page rows, the first workflow status entry and a page element per catalogue
// variant. Built on the stack over the document manager's factory for one collection.
#pragma once

#include <cstdint>

class ZTKeyArr;
class ZTObjArr;
class ZTUnknown;
class proData;
class proKeyObj;

class DocumentRowCollector {
public:
    explicit DocumentRowCollector(ZTUnknown *factory) : m_factory(factory) {}
    ~DocumentRowCollector() {}
    DocumentRowCollector(const DocumentRowCollector &) = delete;
    DocumentRowCollector &operator=(const DocumentRowCollector &) = delete;

    // All rows of the variant file's document variant, in every catalogue variant or (restrict
    // set and a catalogue variant given) in that one. Its writes commit with it or, on a
    // failure, roll back with it; a caller's open transaction is joined instead.
    [[nodiscard]] int32_t CollectDocumentVariantRows(int32_t dvfKey, int32_t kavKey, int32_t pavKey, ZTObjArr &out,
                                                     int32_t restrict);
    // One element put into a loaded document, in every catalogue variant.
    [[nodiscard]] int32_t CollectElementRows(int32_t proKey, int32_t kavKey, int32_t pavKey, ZTObjArr &out);
    // An element document: the element with its sub-elements; components of the given keys when
    // a non-empty list is given, else those of the elements. With exactList a given list is
    // taken as it is: an empty one loads no component.
    [[nodiscard]] int32_t CollectElementDocumentRows(const proKeyObj &element, int32_t pavKey, int32_t restrict,
                                                     ZTObjArr &out, const ZTKeyArr *components, bool exactList = false);

    // The sub-collections only append to out, also on a failure (the entry points above empty
    // it then). An empty key list reads nothing.
    [[nodiscard]] int32_t CollectElementDependents(const ZTKeyArr &elements, int32_t kavKey, int32_t pavKey,
                                                   ZTObjArr &out);
    [[nodiscard]] int32_t CollectElementLayoutRows(const ZTKeyArr &elements, int32_t kavKey, ZTObjArr &out);
    [[nodiscard]] int32_t CollectComponentDependents(const ZTKeyArr &components, int32_t kavKey,
                                                     int32_t withArticleAssignments, ZTObjArr &out);
    [[nodiscard]] int32_t CollectSplitPartners(const ZTKeyArr &elements, int32_t kavKey, ZTObjArr &out);

    // Empties the row cache of the current data-model factory, when one exists.
    static void ClearObjectCache();
    // Inserts the prepared page element once per catalogue variant of the list, in list order;
    // the first insert draws the key when the row has none and the others share it. A copy of
    // each inserted row goes to out; the first failure stops.
    [[nodiscard]] int32_t CreatePageElements(proData &row, const ZTKeyArr &variants, ZTObjArr &out);

private:
    [[nodiscard]] int32_t CollectVariantRows(int32_t dvfKey, int32_t kavKey, int32_t pavKey, ZTObjArr &out,
                                             int32_t restrict);

    ZTUnknown *m_factory;
};
