#include "modules/raster/rkp/PalRkpLogoIdent.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/lanData.h"
#include "datamodel/rkpData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/raster/LogoIdentText.h"
#include "modules/raster/rkp/RkpPageParts.h"

#include <new>
#include <utility>

namespace pal_rkp_logo_ident {

using L = LogoIdentTreeLoader;
constexpr int32_t kNodeBuckets = 101;
constexpr int32_t kElementText = 0x6004C, kArticleText = 0x6004D, kAttributesText = 0x60078;
constexpr int32_t kElementFieldText = 0x4000C, kArticleFieldText = 0x40015;

bool IsGroup(int32_t kind) {
    return kind == RootKeyObj().GetClassId() || kind == L::kElementGroup || kind == L::kArticleGroup ||
           kind == L::kAttributeGroup;
}

ZTWString FieldName(int32_t textId, int32_t number) {
    ZTWString name = GetTextById(textId);
    name += u" ";
    name += ZTWStringFromInt(number);
    return name;
}

ZTNodeDataSet GroupNode(int32_t kind) {
    const int32_t text = kind == L::kElementGroup ? kElementText : kind == L::kArticleGroup ? kArticleText : kAttributesText;
    return ZTNodeDataSet(kind, GetTextById(text), kind);
}

} // namespace pal_rkp_logo_ident

namespace prl = pal_rkp_logo_ident;

LogoIdentTreeLoader::LogoIdentTreeLoader(DataModelFactory *factory, ZTObjHashTable *nodes,
                                         const ktyKeyObj &catalogType)
    : m_factory(factory), m_nodes(nodes), m_catalogType(catalogType) {}

int32_t LogoIdentTreeLoader::LoadChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key)
        return 0;
    LBObjArr children;
    int32_t rc = 0;
    switch (key->GetClassId()) {
    case ZTNodeDataSet::kDefaultClassId:
        for (int32_t kind : {kElementGroup, kArticleGroup, kAttributeGroup}) {
            const ZTNodeDataSet node = prl::GroupNode(kind);
            if (rc == 0)
                rc = ZTObjGroup::AddChildNode(m_nodes, children, node.aName, node);
        }
        break;
    case kElementGroup:
    case kArticleGroup: {
        const bool element = key->GetClassId() == kElementGroup;
        const int32_t kind = element ? LogoIdentText::kElementField : LogoIdentText::kArticleField;
        for (int32_t n = 1; rc == 0 && n <= LogoIdentText::kUserFields; ++n) {
            const ZTNodeDataSet node(n, prl::FieldName(element ? prl::kElementFieldText : prl::kArticleFieldText, n),
                                     kind);
            rc = ZTObjGroup::AddChildNode(m_nodes, children, node.aName, node);
        }
        break;
    }
    case kAttributeGroup: {
        LBArray2 names;
        if (m_factory && ClientCatalogTypeMgr(m_factory).GetAttributeTypeNames(m_catalogType, lanKeyObj(), names) == 0)
            for (int32_t i = 0; rc == 0 && i < names.GetCount(); ++i) {
                const ZTNodeDataSet node(names.GetKeyAt(i), *names.GetTextAt(i), LogoIdentText::kAttributeType);
                rc = ZTObjGroup::AddChildNode(m_nodes, children, node.aName, node);
            }
        break;
    }
    default:
        return 0;
    }
    const int32_t adopted = group.AdoptChildren(children);
    return rc != 0 ? rc : adopted;
}

int32_t LogoIdentTreeLoader::ReleaseGroup(ZTObjGroup &group) {
    return ZTObjGroup::ReleaseChildNodes(m_nodes, group);
}

int32_t LogoIdentTreeLoader::HasChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    return key && prl::IsGroup(key->GetClassId()) ? 1 : 0;
}

bool LogoIdentTreeLoader::LeafNode(int32_t kind, int32_t key, ZTNodeDataSet &node) const {
    switch (kind) {
    case LogoIdentText::kElementField:
    case LogoIdentText::kArticleField:
        if (key < 1 || key > LogoIdentText::kUserFields)
            return false;
        node = ZTNodeDataSet(
            key, prl::FieldName(kind == LogoIdentText::kElementField ? prl::kElementFieldText : prl::kArticleFieldText, key),
            kind);
        return true;
    case LogoIdentText::kAttributeType: {
        LBArray2 names;
        if (!m_factory || ClientCatalogTypeMgr(m_factory).GetAttributeTypeNames(m_catalogType, lanKeyObj(), names) != 0)
            return false;
        for (int32_t i = 0; i < names.GetCount(); ++i)
            if (names.GetKeyAt(i) == key) {
                node = ZTNodeDataSet(key, *names.GetTextAt(i), kind);
                return true;
            }
        return false;
    }
    default:
        return false;
    }
}

LogoIdentTreeCtrlData::LogoIdentTreeCtrlData(ZTObjHashTable *nodes, LogoIdentTreeLoader *loader)
    : ZTObjTreeCtrl(nodes, loader), m_loader(loader) {}

ZTWString LogoIdentTreeCtrlData::TakeSelectedLeaf() {
    ZTTreeLB2 *tree = GetTree();
    if (!tree || tree->GetSelectedNodeCount() != 1)
        return ZTWString();
    const auto *node = dynamic_cast<const ZTNodeDataSet *>(GetItemKey(tree->GetSelectedNode(0)));
    if (!node || prl::IsGroup(node->GetClassId()))
        return ZTWString();
    m_chosenKind = node->GetClassId();
    return LogoIdentText::Make(node->GetClassId(), node->nNodekey);
}

int32_t LogoIdentTreeCtrlData::SelectByText(const ZTWString &text) {
    m_chosenKind = 0;
    const LogoIdentText::Leaf leaf = LogoIdentText::Parse(text);
    int32_t group = 0;
    switch (leaf.kind) {
    case LogoIdentText::kElementField:
        group = LogoIdentTreeLoader::kElementGroup;
        break;
    case LogoIdentText::kArticleField:
        group = LogoIdentTreeLoader::kArticleGroup;
        break;
    case LogoIdentText::kAttributeType:
        group = LogoIdentTreeLoader::kAttributeGroup;
        break;
    default:
        return 0;
    }
    ZTObjArr path;
    if (path.Add(prl::GroupNode(group)) != 0)
        return 0;
    ZTNodeDataSet node;
    if (!m_loader || !m_loader->LeafNode(leaf.kind, leaf.key, node) || path.Add(node) != 0)
        return 0;
    ZTKeyArr items;
    if (SelectPath(path, &items) != 1)
        return 0;
    m_chosenKind = leaf.kind;
    return 1;
}

PalRkpLogoIdent::PalRkpLogoIdent(Editor editor)
    : IxPallete(kWindowId, kResourceId, kEditorWindowId, 3, kTitleTextId, -1), m_editor(std::move(editor)) {}

PalRkpLogoIdent::~PalRkpLogoIdent() {
    if (m_tree)
        m_tree->SetController(nullptr);
}

void PalRkpLogoIdent::CreateControls() {
    IxControl *controls[3] = {};
    int32_t rc = 0;
    if (!(controls[0] = new (std::nothrow) IxStaticText(this, kTitle, 0x82004F)) ||
        !(controls[1] = m_tree = new (std::nothrow) IxTreeCtrl(this, kTree)) ||
        !(controls[2] = new (std::nothrow) IxStaticText(this, kNotice, 0x820050)))
        rc = ZTErr::ALLOCERR;
    m_controls = rkp_page::AttachControls(controls, rc);
}

void PalRkpLogoIdent::InitControls() {
    if (!m_controls)
        return;
    const ktyKeyObj catalogType = m_editor.catalogType ? m_editor.catalogType() : ktyKeyObj();
    m_nodes.reset(new (std::nothrow) ZTObjHashTable(prl::kNodeBuckets));
    if (m_nodes)
        m_loader.reset(new (std::nothrow) LogoIdentTreeLoader(m_editor.factory, m_nodes.get(), catalogType));
    if (m_loader)
        m_treeControl.reset(new (std::nothrow) LogoIdentTreeCtrlData(m_nodes.get(), m_loader.get()));
    if (!m_treeControl) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    m_tree->SetController(m_treeControl.get());
    ZTDiscard(m_treeControl->Rebuild(0, 1), "a tree that cannot be read stays empty");
    if (m_row)
        SetComponent(m_row);
}

void PalRkpLogoIdent::SetComponent(rkpData *row) {
    m_row = row;
    if (m_row && m_treeControl) {
        m_treeControl->ClearChoice();
        ZTDiscard(m_treeControl->SelectByText(m_row->rkpcidc), "a stored text the tree lacks selects nothing");
    }
    UpdateControls();
}

void PalRkpLogoIdent::OnControlEvent(int32_t widgetId, int32_t event) {
    if (widgetId != kTree || event != 1 || !m_row || !m_treeControl)
        return;
    const ZTWString text = m_treeControl->TakeSelectedLeaf();
    // A group leaves the stored choice as it was.
    if (!text.IsEmpty())
        m_row->rkpcidc = text;
    if (m_editor.revalidate)
        m_editor.revalidate();
}

void PalRkpLogoIdent::UpdateControls() {
    if (!m_controls)
        return;
    const bool logo = m_editor.categoryType && m_editor.categoryType() == kLogoCategory;
    for (int32_t id : {kTitle, kTree})
        if (IxControl *control = GetControlManager().FindControl(id))
            control->Show(logo ? 1 : 0);
    if (IxControl *notice = GetControlManager().FindControl(kNotice))
        notice->Show(logo ? 0 : 1);
}

void PalRkpLogoIdent::Resize(int32_t width, int32_t height) {
    SetSize(width, height);
}
