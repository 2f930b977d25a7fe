// The element tree's controller as the element list palette drives it: what the tree shows, the
// node columns, scripts and language handed to its loader (each change rebuilds the tree), and
// the keys of its selected nodes by kind.
#pragma once

#include "app/contracts/LanguageContext.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTObjTreeCtrl.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "modules/elementlists/ElementTreeCtrlLoader.h"
#include "modules/elementlists/PalElementListSettings.h"

#include <cstdint>

class Document;
class ZTBitMapRef;
class ZTDataSet2;
class IModuleApp;
class ZTObjArr;

class ElementTreeCtrlData : public ZTObjTreeCtrl {
public:
    // The key classes of the node kinds.
    enum : int32_t {
        kElementNode = 3258,
        kLayoutNode = 3274,
        kAssignmentNode = 3012,
        kPriceNode = 3261,
        kAttributeNode = 3015,
    };

    ElementTreeCtrlData();
    ~ElementTreeCtrlData() override;

    void SetApp(IModuleApp *app);
    // The open document of the variant file (none: only the root) with the palette's project variant.
    [[nodiscard]] int32_t LoadDocument(const dvfKeyObj &file, const kavKeyObj &variant, int32_t force);
    // One element, from the document opened for it (none: only the root).
    [[nodiscard]] int32_t SetSingleElement(const proKeyObj &element, int32_t force);
    // A set of elements with its current one, from the document opened for the current one.
    // Only the size of the set is compared with the last one.
    [[nodiscard]] int32_t SetElements(const proKeyObj &element, const ZTObjArr &elements, int32_t force);
    // Rebuilds only when a value differs from the last ones (the first call always passes them).
    [[nodiscard]] int32_t SetNodeColumns(const ElementTreeNodeColumns &columns);
    [[nodiscard]] int32_t SetShowScripts(int32_t show);
    [[nodiscard]] int32_t SetLanguage(const LanguageContext &context);

    // The keys of the selected nodes of the class (all with -1); whether any.
    bool GetSelectedNodeKeys(ZTObjArr &keys, int32_t classId);
    // With exactly one node selected: its key after the keys of its ancestors, the topmost first;
    // whether any.
    bool GetSelectedNodePath(ZTObjArr &path);
    // The key of the node when it is an element node, else an empty key.
    proKeyObj GetNodeElementKey(int32_t item) const;
    // The first-level element nodes' keys in tree order; whether any.
    bool GetAllElements(ZTObjArr &elements);
    // The articles (artKeyObj) of the selected assignment nodes; whether any.
    bool GetSelectedArticles(ZTObjArr &articles);
    [[nodiscard]] int32_t SelectNodes(const ZTObjArr &keys);
    // The icon resource of an item that gets one of its own: the element's main article
    // (23640), a composite element (23780), the main article's main price (23645); 0 for the
    // icon of the key's class.
    int32_t GetOwnIconResource(int32_t item);
    // A node's own icon, else the icon of its key's class.
    const ZTBitMapRef *GetNodeIcon(const ZTDataSet2 &key) override;
    const ElementTreeNodeColumns &GetNodeColumns() const { return m_columns; }
    // The content language the tree shows its nodes in.
    lanKeyObj GetLanguageKey() const { return m_language.m_contentLanguage; }
    int32_t GetRebuildCount() const { return m_rebuilds; }
    // The nodes read again in the order the managers now give (after a row move).
    [[nodiscard]] int32_t Reload() { return RebuildTree(); }
    const ElementTreeCtrlLoader &GetLoader() const { return m_loader; }

private:
    [[nodiscard]] int32_t RebuildTree();
    [[nodiscard]] int32_t ShowElements(const proKeyObj &element, const ZTObjArr &elements);
    Document *ElementDocument(const proKeyObj &element) const;
    // The own icon resource of a node of the key under the parent and grandparent keys (null
    // when the node has none); 0 for the class icon.
    int32_t GetIconResource(const ZTDataSet2 &key, const ZTDataSet2 *parent, const ZTDataSet2 *grandParent);
    const ZTDataSet2 *ParentKeyOf(const ZTDataSet2 *key);

    ZTObjHashTable m_nodeTable;
    ElementTreeCtrlLoader m_loader{&m_nodeTable};
    IModuleApp *m_app = nullptr;
    dvfKeyObj m_file;
    kavKeyObj m_variant;
    proKeyObj m_element;
    ElementTreeNodeColumns m_columns;
    bool m_columnsSet = false;
    int32_t m_showScripts = 0;
    bool m_scriptsSet = false;
    LanguageContext m_language;
    int32_t m_rebuilds = 0;
};
