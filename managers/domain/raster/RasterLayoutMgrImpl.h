// The raster layout service: the server's layout service (service 14, "EleLayoutService") lays
// elements out by an element layout, a document by its page layouts, or by the placement rules of
// its element layouts. Each call sends the unsaved changes of the objects concerned as one row-set
// attachment (new, modified and deleted rows) and merges the rows the server answers into the
// caches; the client computes no layout itself.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "managers/impl/IRasterLayoutMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>
#include <functional>

class Document;
class ZTSoapClient;

class RasterLayoutMgrImpl : public MgrImplBase<IRasterLayoutMgr> {
public:
    static constexpr int32_t kServiceNumber = 14;

    // The three lists of a change set: new rows, modified rows, deleted rows (or, answered,
    // keys of rows to drop).
    struct ChangeSet {
        ZTObjArr added;
        ZTObjArr changed;
        ZTObjArr dropped;
    };

    explicit RasterLayoutMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~RasterLayoutMgrImpl() override = default;

    ZTObject *Clone() const override { return new RasterLayoutMgrImpl(Registry()); }

    // A document that is not loaded is reported (0xE003D) before anything changes.
    [[nodiscard]] int32_t ApplyElementLayoutInDocument(const dokKeyObj &document, const proKeyObj &element,
                                                       const rafKeyObj &layout, int32_t applyGlobal,
                                                       int32_t addMissing) override;
    [[nodiscard]] int32_t ApplyElementLayout(const vgbKeyObj &docTemplate, const proKeyObj &element,
                                             const rafKeyObj &layout, int32_t applyGlobal, int32_t addMissing) override;
    // A document that is not loaded is reported (0xE003D); nothing is called.
    [[nodiscard]] int32_t ApplyPageLayout(const dokKeyObj &document, int32_t forceElementLayout, int32_t applyGlobal,
                                          int32_t addMissing) override;
    [[nodiscard]] int32_t ApplyPlacementRules(const dokKeyObj &document, const kavKeyObj &variant,
                                              int32_t language) override;

    // The unsaved changes of the elements (proKeyObj, all of one element key) with their
    // components, stacking entries, blobs and image assignments.
    [[nodiscard]] int32_t CollectElementChanges(const ZTObjArr &elements, ChangeSet &changes);
    // The document's catalogue documents and pages, and the changes of the elements of its
    // catalogue on its pages. 0xE003D without a document.
    [[nodiscard]] int32_t CollectDocumentChanges(const Document *document, ChangeSet &changes);
    // The server's rows merged into the caches; the first error ends it, what was applied stays.
    [[nodiscard]] int32_t ApplyServiceChanges(const ZTObjArr &added, const ZTObjArr &changed, const ZTObjArr &dropped);

private:
    using AddParams = std::function<int32_t(ZTSoapClient &)>;
    using Collect = std::function<int32_t(ChangeSet &)>;

    // Steps 3 to 7 of every call: the client with the parameters, the change set attached, the
    // call, the answer's row set read into answer.
    [[nodiscard]] int32_t Exchange(const ZTString &url, const char *operation, const AddParams &params,
                                   const Collect &collect, ChangeSet &answer);
    // The loaded document of the key, or null.
    Document *LoadedDocument(const dokKeyObj &key);
    [[nodiscard]] int32_t ApplyToElements(const dokKeyObj *document, const vgbKeyObj *docTemplate,
                                          const proKeyObj &element, const rafKeyObj &layout, int32_t applyGlobal,
                                          int32_t addMissing);
};
