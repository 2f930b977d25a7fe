// Loads the element tree's nodes when a node is opened: the elements below the root, an element's
// layout and article assignments, an assignment's prices and attributes. Each level is named and
// ordered by the cells of the list model of its kind, so that a node reads as its list row does.
#pragma once

#include "app/contracts/LanguageContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTObjGroupLoader.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"

#include <cstdint>

class Document;
class artKeyObj;
class LBObjArr;
class MCDataBas2;
class IModuleApp;
class ZTDataSet2;
class ZTObjGroup;
class ZTObjHashTable;

class ElementTreeCtrlLoader : public ZTObjGroupLoader {
public:
    // The levels of the node columns.
    enum Level : int32_t { kElementLevel = 0, kArticleLevel = 1, kPriceLevel = 2, kAttributeLevel = 3, kLevels = 4 };
    struct LevelColumns {
        int32_t sort = -1;
        int32_t firstName = -1;
        int32_t secondName = -1;
        int32_t descending = 0;
    };

    // The node table is the controller's, not owned.
    explicit ElementTreeCtrlLoader(ZTObjHashTable *nodes) : m_nodes(nodes) {}

    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    [[nodiscard]] int32_t ReleaseGroup(ZTObjGroup &group) override;
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

    void SetApp(IModuleApp *app) { m_app = app; }
    // What the tree shows: the open document (none: nothing below the root), the single or
    // current element and a given element set.
    void SetDocument(Document *document) { m_document = document; }
    Document *GetDocument() const { return m_document; }
    void SetElement(const proKeyObj &element) { m_element = element; }
    [[nodiscard]] int32_t SetElements(const ZTObjArr &elements) { return m_elements.CopyFrom(elements); }
    int32_t GetElementCount() const { return m_elements.GetCount(); }
    void SetVariantFile(const dvfKeyObj &file, const kavKeyObj &variant) {
        m_file = file;
        m_variant = variant;
    }
    // The document's catalogue, page range and project variant: without an element the root
    // lists the catalogue's elements on those pages in the given project variant.
    void SetDocumentRange(int32_t catalog, int32_t firstPage, int32_t lastPage, int32_t documentVariant) {
        m_catalog = catalog;
        m_firstPage = firstPage;
        m_lastPage = lastPage;
        m_documentVariant = documentVariant;
    }
    void SetColumns(Level level, const LevelColumns &columns) { m_columns[level] = columns; }
    const LevelColumns &GetColumns(Level level) const { return m_columns[level]; }
    void SetShowScripts(int32_t show) { m_showScripts = show; }
    void SetLanguageContext(const LanguageContext &context) { m_language = context; }

    // A node's name from a row: the first name column's text, then ", " and the second's when
    // that is not empty.
    static ZTWString NodeName(MCDataBas2 &model, int32_t row, const LevelColumns &columns);

private:
    [[nodiscard]] int32_t AddNode(LBObjArr &children, const ZTWString &name, const ZTDataSet2 &key);
    [[nodiscard]] int32_t LoadElements(LBObjArr &children);
    [[nodiscard]] int32_t LoadElement(const proKeyObj &element, LBObjArr &children);
    [[nodiscard]] int32_t LoadAssignment(const proKeyObj &element, const artKeyObj &article, LBObjArr &children);

    IModuleApp *m_app = nullptr;
    ZTObjHashTable *m_nodes;
    Document *m_document = nullptr;
    proKeyObj m_element;
    ZTObjArr m_elements;
    dvfKeyObj m_file;
    kavKeyObj m_variant;
    int32_t m_catalog = 0;
    int32_t m_firstPage = 0;
    int32_t m_lastPage = 0;
    int32_t m_documentVariant = 0;
    LevelColumns m_columns[kLevels];
    int32_t m_showScripts = 0;
    LanguageContext m_language;
};
