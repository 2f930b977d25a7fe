// The element-layout editor's "Logos" tab: for a component of a logo category, the field that
// identifies its logo, chosen from a tree of element fields and property types, article fields
// and the catalogue type's attribute types by their hierarchy, and stored as the component's
// identification text (rkpcidc).
#pragma once

#include "base/core/list/ZTNodeTableLoader.h"
#include "base/core/list/ZTObjTreeCtrl.h"
#include "data/views/Logos.h"
#include "datamodel/ktyData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>
#include <functional>
#include <memory>

class DataModelFactory;
class IxTreeCtrl;
class ZTObjArr;
class ZTObjHashTable;
class rkpData;

class LogoIdentTreeLoader : public ZTNodeTableLoader {
public:
    static constexpr int32_t kElementGroup = 9010, kArticleGroup = 9011, kAttributeGroup = 9012;
    // A node of the catalogue type's attribute hierarchy (detail type 7), keyed by its node key.
    static constexpr int32_t kAttributeFolder = 9013;

    // Neither is owned.
    LogoIdentTreeLoader(DataModelFactory *factory, ZTObjHashTable *nodes, const ktyKeyObj &catalogType);
    // The root: the element, article and article-attribute groups; the element group: element
    // fields 1 to 10, then the property types of the catalogue type's element types; the article
    // group: article fields 1 to 10; the attribute group: the nodes of the attribute hierarchy;
    // such a node: the attribute types assigned to it, in assignment order (by name when the
    // central switch "DisableAttrOrder" is on).
    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    // The groups always; a hierarchy node when something is assigned to it.
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;
    // The node of the leaf as its group lists it; false when the group has none such.
    bool LeafNode(int32_t kind, int32_t key, class ZTNodeDataSet &node) const;
    // The nodes (ZTNodeDataSet) from the top group down to the leaf of the text; false, with the
    // path empty, when the catalogue type offers no such leaf. An attribute type is found only
    // when it is assigned to exactly one node of the attribute hierarchy.
    bool PathTo(const ZTWString &text, ZTObjArr &path) const;

private:
    DataModelFactory *m_factory;
    ktyKeyObj m_catalogType;
};

class LogoIdentTreeCtrlData : public ZTObjTreeCtrl {
public:
    LogoIdentTreeCtrlData(ZTObjHashTable *nodes, LogoIdentTreeLoader *loader);
    // The selected leaf becomes the chosen one: its identification text; empty for a group or
    // without a single selection (the chosen leaf stays).
    ZTWString TakeSelectedLeaf();
    // The leaf the text names selected along its path; the chosen leaf follows. 1 when found.
    [[nodiscard]] int32_t SelectByText(const ZTWString &text);
    bool HasChosenLeaf() const { return m_chosenKind != 0; }
    void ClearChoice() { m_chosenKind = 0; }

private:
    LogoIdentTreeLoader *m_loader;
    int32_t m_chosenKind = 0;
};

class PalRkpLogoIdent : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalRkpLogoIdent, kResourceId = view_logos::kView,
                             kTitleTextId = 0x82004E;
    static constexpr int32_t kEditorWindowId = inid::kWindowDlgEditRasterElement;
    static constexpr int32_t kTree = view_logos::kLogoRulesPanel;
    static constexpr int32_t kLogoCategory = 5;

    struct Editor {
        DataModelFactory *factory = nullptr;
        std::function<ktyKeyObj()> catalogType;
        std::function<int32_t()> categoryType;
        std::function<void()> revalidate;
    };

    explicit PalRkpLogoIdent(Editor editor);
    ~PalRkpLogoIdent() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalRkpLogoIdent"); }

    // The row (not owned): its stored choice is selected in the tree.
    void SetComponent(rkpData *row);
    void Resize(int32_t width, int32_t height);
    bool IsLogoRuleChosen() const { return m_treeControl && m_treeControl->HasChosenLeaf(); }
    LogoIdentTreeCtrlData *GetTreeControl() const { return m_treeControl.get(); }

private:
    Editor m_editor;
    rkpData *m_row = nullptr;
    IxTreeCtrl *m_tree = nullptr;
    std::unique_ptr<ZTObjHashTable> m_nodes;
    std::unique_ptr<LogoIdentTreeLoader> m_loader;
    std::unique_ptr<LogoIdentTreeCtrlData> m_treeControl;
    bool m_controls = false;
};
