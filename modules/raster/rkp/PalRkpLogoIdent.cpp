/*
 * Offers a tree of fields, properties and attribute types and stores the chosen leaf as a text in
 * the component row. The loader creates the children of a branch from its kind: fixed groups under
 * the root, then fields, properties or attribute folders, and attribute types inside the folders.
 * LogoIdentText::Make turns a leaf's kind and key into the stored text; for the way back, PathTo
 * parses the text and rebuilds the nodes from group to leaf, which SelectByText then selects.
 * InitControls builds node table, loader and tree data in that order, as each needs the one
 * before. A component set earlier is only stored until the tree exists.
 */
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
#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"
#include "datamodel/ftyData.h"
#include "datamodel/hirData.h"
#include "datamodel/lanData.h"
#include "datamodel/ohzData.h"
#include "datamodel/rkpData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/HierarchySelector.h"
#include "datamodel/atyData.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "modules/raster/LogoIdentText.h"
#include "modules/raster/rkp/RkpPageParts.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace pal_rkp_logo_ident {

using L = LogoIdentTreeLoader;
constexpr int32_t kNodeBuckets = 101;
constexpr int32_t kElementText = 0x6004C, kArticleText = 0x6004D, kAttributesText = 0x60078;
constexpr int32_t kElementFieldText = 0x4000C, kArticleFieldText = 0x40015, kArticleTypeFieldText = 0x60370;

// Separates branches from leaves by class id, with the root counted as a branch. HasChildren and
// TakeSelectedLeaf both rely on it: a new group kind missing here could not be opened, and a click
// on it would be stored as a choice.
bool IsGroup(int32_t kind) {
    return kind == RootKeyObj().GetClassId() || kind == L::kElementGroup || kind == L::kArticleGroup ||
           kind == L::kAttributeGroup || kind == L::kAttributeFolder;
}

ZTWString FieldName(int32_t textId, int32_t number) {
    ZTWString name = GetTextById(textId);
    name += u" ";
    name += ZTWStringFromInt(number);
    return name;
}

// The kind serves as both node key and class id, so LoadChildren and PathTo arrive at the same
// node for a group. A kind that is neither the element nor the article group gets the attributes
// text.
ZTNodeDataSet GroupNode(int32_t kind) {
    const int32_t text = kind == L::kElementGroup ? kElementText : kind == L::kArticleGroup ? kArticleText : kAttributesText;
    return ZTNodeDataSet(kind, GetTextById(text), kind);
}

constexpr int16_t kAttributeHierarchy = 7;

// The content language of the session; none without the context module.
lanKeyObj CurrentLanguage() {
    ModContextPtr context;
    if (!context)
        return lanKeyObj();
    LanguageContext language;
    context->GetLanguage(language);
    return language.m_contentLanguage;
}

// The nodes of the catalogue type's attribute hierarchy, at any level.
int32_t AttributeFolders(DataModelFactory *factory, const ktyKeyObj &catalogType, LBArray2 &names) {
    return HierarchyMgr(factory).GetHierarchyNames(HierarchySelector(catalogType, kAttributeHierarchy, 1), 0, names, 0);
}

// The attribute types assigned to the hierarchy node, in assignment order.
int32_t AssignedAttributes(DataModelFactory *factory, int32_t node, std::vector<int32_t> &keys) {
    keys.clear();
    ZTObjArr assignments;
    const int32_t rc =
        HierarchyMgr(factory).SelectAssignments(HierarchyAssignSelector(hirKeyObj(node, 0), 0), 0, assignments);
    // Assignments of another type are skipped. The keys were cleared at the start, so a failed
    // read returns an empty list with its code.
    for (int32_t i = 0; rc == 0 && i < assignments.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const ohzKeyObj *>(assignments.GetAt(i)))
            if (key->ohztyps == kAttributeHierarchy)
                keys.push_back(key->ohzobjkeyi);
    return rc;
}

// With exactly one article type in the catalogue type: the names of the fields it defines (itself
// or through its parents), in field order, an unnamed one as "Article field" and its number; the
// n-th name is the field with key n. False with none or several article types.
bool ArticleTypeFields(DataModelFactory *factory, const ktyKeyObj &catalogType, std::vector<ZTWString> &names) {
    // A false result makes LoadChildren and LeafNode fall back to the numbered fields. True with
    // an empty list is different: the one article type defines no field, and the group then has no
    // leaves.
    names.clear();
    if (!factory)
        return false;
    ClientCatalogTypeMgr types(factory);
    const lanKeyObj language = CurrentLanguage();
    LBArray2 articleTypes;
    if (types.GetArticleTypeNames(catalogType, language, articleTypes) != 0 || articleTypes.GetCount() != 1)
        return false;
    const ArticleType *type = types.FindArticleType(atyKeyObj(articleTypes.GetKeyAt(0)));
    if (!type)
        return false;
    // Undefined slots are skipped, so the keys close up. With slots 0, 2 and 5 defined, the names
    // get keys 1, 2 and 3, while an unnamed slot 5 is labelled with 6, its own number.
    for (int32_t i = 0; i < ArticleType::kArticleFields; ++i) {
        const FieldDef *field = type->GetArticleField(i);
        if (!field || !field->IsDefined())
            continue;
        ZTWString name = type->GetArticleFieldName(i, language.lankeyi);
        names.push_back(name.IsEmpty() ? FieldName(kArticleTypeFieldText, i + 1) : name);
    }
    return true;
}

// "DisableAttrOrder" of the central configuration's group "Attributes": attribute types by name.
bool AttributesByName(DataModelFactory *factory) {
    // Without a factory the answer is false, which keeps the assignment order.
    return factory && CentralConfig(factory).GetDisableAttrOrder() != 0;
}

} // namespace pal_rkp_logo_ident

namespace prl = pal_rkp_logo_ident;

LogoIdentTreeLoader::LogoIdentTreeLoader(DataModelFactory *factory, ZTObjHashTable *nodes,
                                         const ktyKeyObj &catalogType)
    : ZTNodeTableLoader(nodes), m_factory(factory), m_catalogType(catalogType) {}

// Collects the children of one branch in a local array and passes it with the result code to
// TakeChildren. Failed reads of properties, folders or attribute names merely leave those children
// out, while a failed AddNode or assignment read is returned as an error. LeafNode must keep to
// the same keys and names, or stored texts will no longer find their node.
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
                rc = AddNode(children, node.aName, node);
        }
        break;
    case kElementGroup:
    case kArticleGroup: {
        const bool element = key->GetClassId() == kElementGroup;
        const int32_t kind = element ? LogoIdentText::kElementField : LogoIdentText::kArticleField;
        std::vector<ZTWString> fields;
        // With a single article type its own field names replace the numbered ones, and the break
        // skips the numbered list.
        if (!element && prl::ArticleTypeFields(m_factory, m_catalogType, fields)) {
            for (size_t n = 0; rc == 0 && n < fields.size(); ++n) {
                // Keys start at 1, so the first name has key 1; LeafNode reverses this with key -
                // 1.
                const ZTNodeDataSet node(static_cast<int32_t>(n + 1), fields[n], kind);
                rc = AddNode(children, node.aName, node);
            }
            break;
        }
        for (int32_t n = 1; rc == 0 && n <= LogoIdentText::kUserFields; ++n) {
            const ZTNodeDataSet node(n, prl::FieldName(element ? prl::kElementFieldText : prl::kArticleFieldText, n),
                                     kind);
            rc = AddNode(children, node.aName, node);
        }
        LBArray2 properties;
        // Only the element group also lists properties, after its numbered fields. They have a
        // kind of their own, so a property with key 3 is not confused with field 3.
        if (rc == 0 && element && m_factory &&
            ClientCatalogTypeMgr(m_factory).GetElementPropertyNames(m_catalogType, prl::CurrentLanguage(),
                                                                    properties) == 0)
            for (int32_t i = 0; rc == 0 && i < properties.GetCount(); ++i) {
                const ZTNodeDataSet node(properties.GetKeyAt(i), *properties.GetTextAt(i),
                                         LogoIdentText::kPropertyType);
                rc = AddNode(children, node.aName, node);
            }
        break;
    }
    case kAttributeGroup: {
        LBArray2 folders;
        if (m_factory && prl::AttributeFolders(m_factory, m_catalogType, folders) == 0)
            for (int32_t i = 0; rc == 0 && i < folders.GetCount(); ++i) {
                const ZTNodeDataSet node(folders.GetKeyAt(i), *folders.GetTextAt(i), kAttributeFolder);
                rc = AddNode(children, node.aName, node);
            }
        break;
    }
    case kAttributeFolder: {
        const auto *folder = dynamic_cast<const ZTNodeDataSet *>(key);
        LBArray2 names;
        std::vector<int32_t> assigned;
        if (!folder || !m_factory ||
            ClientCatalogTypeMgr(m_factory).GetAttributeTypeNames(m_catalogType, prl::CurrentLanguage(), names) != 0)
            break;
        // Unlike the name lookup above, a failure here stays in rc and reaches the caller.
        if ((rc = prl::AssignedAttributes(m_factory, folder->nNodekey, assigned)) != 0)
            break;
        std::vector<ZTNodeDataSet> found;
        // The outer loop follows the assignments, so their order is kept, and a type without a
        // name in this catalogue type is dropped. Assigned 7, 3, 9 with names for 3 and 7 gives 7,
        // 3.
        for (int32_t type : assigned)
            for (int32_t i = 0; i < names.GetCount(); ++i)
                if (names.GetKeyAt(i) == type)
                    found.emplace_back(type, *names.GetTextAt(i), LogoIdentText::kAttributeType);
        // The sort is stable, so names that differ only in case stay in assignment order.
        if (prl::AttributesByName(m_factory))
            std::stable_sort(found.begin(), found.end(), [](const ZTNodeDataSet &a, const ZTNodeDataSet &b) {
                return a.aName.CompareNoCase(b.aName) < 0;
            });
        for (size_t i = 0; rc == 0 && i < found.size(); ++i)
            rc = AddNode(children, found[i].aName, found[i]);
        break;
    }
    default:
        // A leaf has nothing to load and leaves its group untouched.
        return 0;
    }
    return TakeChildren(group, children, rc);
}

// The root and the three fixed groups are reported as having children without a read, so they may
// turn out empty when opened. Only a folder is looked up, and a failed read there counts as no
// children.
int32_t LogoIdentTreeLoader::HasChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key || !prl::IsGroup(key->GetClassId()))
        return 0;
    if (key->GetClassId() != kAttributeFolder)
        return 1;
    const auto *folder = dynamic_cast<const ZTNodeDataSet *>(key);
    std::vector<int32_t> assigned;
    return folder && m_factory && prl::AssignedAttributes(m_factory, folder->nNodekey, assigned) == 0 &&
                   !assigned.empty()
               ? 1
               : 0;
}

// Rebuilds a leaf from kind and key alone, without needing the tree to be loaded. False means that
// the key no longer stands for anything on offer; the node is then left unchanged.
bool LogoIdentTreeLoader::LeafNode(int32_t kind, int32_t key, ZTNodeDataSet &node) const {
    switch (kind) {
    case LogoIdentText::kElementField:
    case LogoIdentText::kArticleField:
        if (std::vector<ZTWString> fields;
            kind == LogoIdentText::kArticleField && prl::ArticleTypeFields(m_factory, m_catalogType, fields)) {
            // Once the article type's names apply, the numbered fields are no fallback: with 4
            // names, key 5 fails even if it lies within kUserFields.
            if (key < 1 || key > static_cast<int32_t>(fields.size()))
                return false;
            node = ZTNodeDataSet(key, fields[static_cast<size_t>(key - 1)], kind);
            return true;
        }
        if (key < 1 || key > LogoIdentText::kUserFields)
            return false;
        node = ZTNodeDataSet(
            key, prl::FieldName(kind == LogoIdentText::kElementField ? prl::kElementFieldText : prl::kArticleFieldText, key),
            kind);
        return true;
    case LogoIdentText::kAttributeType:
    case LogoIdentText::kPropertyType: {
        LBArray2 names;
        ClientCatalogTypeMgr types(m_factory);
        const lanKeyObj language = prl::CurrentLanguage();
        if (!m_factory || (kind == LogoIdentText::kAttributeType
                               ? types.GetAttributeTypeNames(m_catalogType, language, names)
                               : types.GetElementPropertyNames(m_catalogType, language, names)) != 0)
            return false;
        // A key whose type is no longer among the catalogue type's names is not found, so the
        // stored text selects nothing.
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

// Builds the nodes from the outside in: group and leaf for fields and properties, or group, folder
// and leaf for an attribute type. Failures after the group was added reset the path, so the caller
// does not get half of one.
bool LogoIdentTreeLoader::PathTo(const ZTWString &text, ZTObjArr &path) const {
    path.Reset(0);
    const LogoIdentText::Leaf leaf = LogoIdentText::Parse(text);
    ZTNodeDataSet node;
    if (leaf.kind == 0 || !LeafNode(leaf.kind, leaf.key, node))
        return false;
    // The default also covers properties, which LoadChildren lists under the element group.
    int32_t group = kElementGroup;
    if (leaf.kind == LogoIdentText::kArticleField)
        group = kArticleGroup;
    else if (leaf.kind == LogoIdentText::kAttributeType)
        group = kAttributeGroup;
    if (path.Add(prl::GroupNode(group)) != 0)
        return false;
    if (leaf.kind == LogoIdentText::kAttributeType) {
        // Through the one hierarchy node the attribute type is filed under.
        ZTObjArr filings;
        LBArray2 folders;
        // Exactly one filing is required. With none there is no folder to go through, and with two
        // the text does not tell which folder was meant, so neither is picked.
        if (HierarchyMgr(m_factory).SelectAssignments(HierarchyAssignSelector(ftyKeyObj(leaf.key)), 0, filings) != 0 ||
            filings.GetCount() != 1 || prl::AttributeFolders(m_factory, m_catalogType, folders) != 0) {
            path.Reset(0);
            return false;
        }
        const auto *filed = dynamic_cast<const ohzKeyObj *>(filings.GetAt(0));
        // The folder must also belong to this catalogue type's hierarchy. An attribute type filed
        // elsewhere gives -1 and no path.
        const int32_t at = filed ? folders.FindKey(filed->ohzhirkeyi) : -1;
        if (at < 0 || path.Add(ZTNodeDataSet(filed->ohzhirkeyi, *folders.GetTextAt(at), kAttributeFolder)) != 0) {
            path.Reset(0);
            return false;
        }
    }
    if (path.Add(node) != 0) {
        path.Reset(0);
        return false;
    }
    return true;
}

LogoIdentTreeCtrlData::LogoIdentTreeCtrlData(ZTObjHashTable *nodes, LogoIdentTreeLoader *loader)
    : ZTObjTreeCtrl(nodes, loader), m_loader(loader) {}

// Returns an empty text for a group or when no single node is selected, and then leaves
// m_chosenKind as it was. The caller relies on the empty text to keep the stored choice.
ZTWString LogoIdentTreeCtrlData::TakeSelectedLeaf() {
    const auto *node = dynamic_cast<const ZTNodeDataSet *>(SingleSelectedKey());
    if (!node || prl::IsGroup(node->GetClassId()))
        return ZTWString();
    m_chosenKind = node->GetClassId();
    return LogoIdentText::Make(node->GetClassId(), node->nNodekey);
}

int32_t LogoIdentTreeCtrlData::SelectByText(const ZTWString &text) {
    // Reset first, so the kind is 0 after each failed attempt and is set only once the node has
    // been selected.
    m_chosenKind = 0;
    ZTObjArr path;
    if (!m_loader || !m_loader->PathTo(text, path))
        return 0;
    ZTKeyArr items;
    if (SelectPath(path, &items) != 1)
        return 0;
    m_chosenKind = LogoIdentText::Parse(text).kind;
    return 1;
}

PalRkpLogoIdent::PalRkpLogoIdent(Editor editor)
    : IxPallete(kWindowId, kResourceId, kEditorWindowId, 3, kTitleTextId, -1), m_editor(std::move(editor)) {}

// The tree control was given a plain pointer to the tree data, so it is detached before the member
// that owns the data is destroyed.
PalRkpLogoIdent::~PalRkpLogoIdent() {
    if (m_tree)
        m_tree->SetController(nullptr);
}

void PalRkpLogoIdent::CreateControls() {
    IxControl *controls[3] = {};
    int32_t rc = 0;
    if (!(controls[0] = new (std::nothrow) IxStaticText(this, view_logos::kLogoRules, 0x82004F)) ||
        !(controls[1] = m_tree = new (std::nothrow) IxTreeCtrl(this, kTree)) ||
        !(controls[2] = new (std::nothrow) IxStaticText(this, view_logos::kTheseRulesCanOnlyBeUsedWithLogos, 0x820050)))
        rc = ZTErr::ALLOCERR;
    m_controls = rkp_page::AttachControls(controls, rc);
}

void PalRkpLogoIdent::InitControls() {
    if (!m_controls)
        return;
    // Read once here and passed to the loader, whose tree stays tied to this catalogue type.
    // Without a callback a default key is used.
    const ktyKeyObj catalogType = m_editor.catalogType ? m_editor.catalogType() : ktyKeyObj();
    m_nodes.reset(new (std::nothrow) ZTObjHashTable(prl::kNodeBuckets));
    // Each object is made only if the one it depends on exists, so the single test of
    // m_treeControl below covers all three allocations.
    if (m_nodes)
        m_loader.reset(new (std::nothrow) LogoIdentTreeLoader(m_editor.factory, m_nodes.get(), catalogType));
    if (m_loader)
        m_treeControl.reset(new (std::nothrow) LogoIdentTreeCtrlData(m_nodes.get(), m_loader.get()));
    if (!m_treeControl) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    namespace lit = LogoIdentText;
    static constexpr int32_t kIcons[][2] = {{LogoIdentTreeLoader::kElementGroup, 20050},
                                            {LogoIdentTreeLoader::kArticleGroup, 20050},
                                            {LogoIdentTreeLoader::kAttributeGroup, 20050},
                                            {LogoIdentTreeLoader::kAttributeFolder, 20050},
                                            {lit::kElementField, 23115},
                                            {lit::kArticleField, 23185},
                                            {lit::kAttributeType, 23580},
                                            {lit::kPropertyType, 23580}};
    int32_t rc = 0;
    for (const auto &icon : kIcons)
        if (rc == 0)
            rc = m_treeControl->AddNodeIcon(icon[0], icon[1]);
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    // The icons are registered before the data is attached, and the tree is built last, when both
    // are in place.
    m_tree->SetController(m_treeControl.get());
    // The row holds one text, and TakeSelectedLeaf works with a single selected node, so selecting
    // several is switched off.
    m_tree->SetAllowSelectExtend(0);
    ZTDiscard(m_treeControl->Rebuild(0, 1), "a tree that cannot be read stays empty");
    if (m_row)
        SetComponent(m_row);
}

void PalRkpLogoIdent::SetComponent(rkpData *row) {
    m_row = row;
    if (m_row && m_treeControl) {
        // The old choice is cleared first because SelectByText may select nothing, and the
        // previous component's leaf would then still appear chosen. The stored text itself is not
        // changed here.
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
    // Runs after a click on a group too, although the row is unchanged then.
    if (m_editor.revalidate)
        m_editor.revalidate();
}

// Shows either the title and tree or the notice. Without a category callback the component counts
// as no logo, so the notice appears.
void PalRkpLogoIdent::UpdateControls() {
    if (!m_controls)
        return;
    const bool logo = m_editor.categoryType && m_editor.categoryType() == kLogoCategory;
    for (int32_t id : {view_logos::kLogoRules, kTree})
        if (IxControl *control = GetControlManager().FindControl(id))
            control->Show(logo ? 1 : 0);
    if (IxControl *notice = GetControlManager().FindControl(view_logos::kTheseRulesCanOnlyBeUsedWithLogos))
        notice->Show(logo ? 0 : 1);
}

void PalRkpLogoIdent::Resize(int32_t width, int32_t height) {
    SetSize(width, height);
    if (IxControl *tree = m_controls ? GetControlManager().FindControl(kTree) : nullptr) {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        tree->GetFrame(left, top, right, bottom);
        // Keeps the top left corner and leaves 15 at the right and 30 at the bottom: 400 by 300
        // gives edges at 385 and 270. The limits prevent a negative size; with left at 10 and a
        // width of 20, the right edge becomes 10 instead of 5.
        tree->SetFrame(left, top, std::max(left, width - 15), std::max(top, height - 30));
    }
}
