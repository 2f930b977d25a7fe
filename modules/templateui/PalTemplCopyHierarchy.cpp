/*
 * Runs one palette class as two tabs, element layouts or page layouts; the panel id picks a row of
 * constants with key class, widget ids, text and icon. The loader reads the source template's
 * layouts, hierarchies and assignments into three arrays and builds tree nodes from them on
 * demand. The shared state is m_selection: the palette changes it and the loader reads it through
 * a pointer to leave chosen layouts out, so the source tree is set again after a change.
 * CreateControls must run before InitControls, which makes the loader and controllers; until then,
 * events and refreshes do nothing.
 */
#include "modules/templateui/PalTemplCopyHierarchy.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/LBObjArr.h"
#include "data/views/ElementLayouts.h"
#include "data/views/PageLayouts.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/BmpStore.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/proxies/ClientHirMgr.h"
#include "managers/proxies/ClientOhzMgr.h"
#include "managers/proxies/ClientRafMgr.h"
#include "managers/proxies/ClientRasMgr.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace pal_templ_copy_hierarchy {

constexpr int32_t kAvailableText = 0x940005, kSelectedText = 0x940006, kAddText = 0x940007, kRemoveText = 0x940008,
                  kSelectAllText = 0x940009, kRemoveAllText = 0x94000A;
constexpr int32_t kBlankTitle = 0x940016, kNodeBuckets = 101, kRootClass = 2;
// The hierarchies of layouts hang on the template (master type 2).
constexpr int16_t kTemplateMaster = 2;
// LoadSource passes the same detail type to the hierarchy and the assignment query, so both arrays
// describe one kind of layout.
constexpr int16_t kElementLayoutDetail = 4, kPageLayoutDetail = 10;

// What differs between the two tabs. firstWidget is the id at offset 0; the other widgets are
// reached by adding the k... offsets of the palette class, so both views must number their
// controls in the same order.
struct Kind {
    int32_t panel, resource, objectClass, firstWidget, sortText, icon;
};
constexpr Kind kKinds[] = {
    {PalTemplCopyHierarchy::kElementLayoutsPanel, view_element_layouts::kView,
     PalTemplCopyHierarchy::kElementLayoutClass, view_element_layouts::kAvailable, 0x940011, 23285},
    {PalTemplCopyHierarchy::kPageLayoutsPanel, view_page_layouts::kView, PalTemplCopyHierarchy::kPageLayoutClass,
     view_page_layouts::kAvailable, 0x940013, 23520},
};
// The palette finds its controls by their offset from the kind's first id.
static_assert(view_element_layouts::kAvailable + PalTemplCopyHierarchy::kSortText == view_element_layouts::kSortText &&
              view_page_layouts::kAvailable + PalTemplCopyHierarchy::kSortText == view_page_layouts::kSortText);
// Any panel id other than the page-layout one yields the element-layout row, so an unknown id does
// not fail.
const Kind &KindOf(int32_t panel) {
    return panel == PalTemplCopyHierarchy::kPageLayoutsPanel ? kKinds[1] : kKinds[0];
}

// The key value of a loaded layout row of either kind; 0 for null or another row type, since
// dynamic_cast then gives null.
int32_t LayoutOf(const ZTObject *object) {
    if (const auto *raf = dynamic_cast<const rafData *>(object))
        return raf->rafkeyi;
    if (const auto *ras = dynamic_cast<const rasData *>(object))
        return ras->raskeyi;
    return 0;
}
// The counterpart of LayoutOf for key objects. A hierarchy key gives 0, which is how callers end
// up ignoring it.
int32_t LayoutKeyOf(const ZTDataSet2 &key) {
    if (const auto *raf = dynamic_cast<const rafKeyObj *>(&key))
        return raf->rafkeyi;
    if (const auto *ras = dynamic_cast<const rasKeyObj *>(&key))
        return ras->raskeyi;
    return 0;
}

// One child waiting to be sorted. The key is borrowed from the local key array in LoadChildren, so
// an entry must not outlive that call; order stays empty except for layouts below a hierarchy.
struct Entry {
    ZTWString name;
    std::u16string order;
    const ZTDataSet2 *key;
};

} // namespace pal_templ_copy_hierarchy

namespace ptch = pal_templ_copy_hierarchy;

// --- the loader

TemplCopyHierarchyTreeLoader::TemplCopyHierarchyTreeLoader(ZTUnknown *factory, int32_t objectClass,
                                                           ZTObjHashTable *nodes, const ZTObjArr *exclusions)
    : ZTNodeTableLoader(nodes), m_factory(factory), m_objectClass(objectClass), m_exclusions(exclusions) {}

// The object class decides the key type, so tree nodes and the selection carry keys whose class
// matches the tab.
int32_t TemplCopyHierarchyTreeLoader::AddKey(int32_t layout, ZTObjArr &keys, int32_t *at) const {
    if (m_objectClass == PalTemplCopyHierarchy::kPageLayoutClass)
        return keys.Add(rasKeyObj(layout), at);
    return keys.Add(rafKeyObj(layout), at);
}

// The arrays are emptied first, so a source key of 0 leaves an empty tree and old rows never mix
// with new ones. The first failing query stops the rest and its code is returned, with the later
// arrays still empty.
int32_t TemplCopyHierarchyTreeLoader::LoadSource(const vgbKeyObj &source) {
    m_objects.Reset(0);
    m_hierarchies.Reset(0);
    m_assignments.Reset(0);
    if (source.vgbkeyi == 0)
        return 0;
    const bool pages = m_objectClass == PalTemplCopyHierarchy::kPageLayoutClass;
    int32_t rc = pages ? ClientRasMgr(m_factory).LoadByVgb(source, m_objects)
                       : ClientRafMgr(m_factory).LoadByVgb(source, m_objects);
    const int16_t detail = pages ? ptch::kPageLayoutDetail : ptch::kElementLayoutDetail;
    if (rc == 0)
        rc = ClientHirMgr(m_factory).LoadByMaster(source.vgbkeyi, ptch::kTemplateMaster, detail, m_hierarchies);
    if (rc == 0)
        rc = ClientOhzMgr(m_factory).LoadByHirMaster(source.vgbkeyi, ptch::kTemplateMaster, detail, m_assignments);
    return rc;
}

// The exclusion list belongs to the palette and is searched anew on each call, so a change to the
// choice takes effect without reloading rows from the managers.
bool TemplCopyHierarchyTreeLoader::IsExcluded(int32_t layout) const {
    for (int32_t i = 0; m_exclusions && i < m_exclusions->GetCount(); ++i)
        if (const auto *key = dynamic_cast<const ZTDataSet2 *>(m_exclusions->GetAt(i));
            key && ptch::LayoutKeyOf(*key) == layout)
            return true;
    return false;
}

// Also serves as the test of whether the source template has the layout: 0 and an empty name mean
// it is not among the loaded rows.
int32_t TemplCopyHierarchyTreeLoader::NameOf(int32_t layout, ZTWString &name) const {
    for (int32_t i = 0; i < m_objects.GetCount(); ++i) {
        const ZTObject *row = m_objects.GetAt(i);
        if (ptch::LayoutOf(row) != layout)
            continue;
        if (const auto *raf = dynamic_cast<const rafData *>(row))
            name = raf->rafbezc;
        else if (const auto *ras = dynamic_cast<const rasData *>(row))
            name = ras->rasbezc;
        return 1;
    }
    name = ZTWString();
    return 0;
}

// On failure layout is set back to 0, so the caller never keeps a key value the template does not
// have.
int32_t TemplCopyHierarchyTreeLoader::GetObjectInfo(const ZTDataSet2 &key, int32_t &layout, ZTWString &name) const {
    layout = ptch::LayoutKeyOf(key);
    if (NameOf(layout, name))
        return 1;
    layout = 0;
    return 0;
}

// Chosen layouts are included as well; AddToSelection copes with those already in the selection.
int32_t TemplCopyHierarchyTreeLoader::AllKeys(ZTObjArr &keys) const {
    keys.Reset(0);
    for (int32_t i = 0; i < m_objects.GetCount(); ++i) {
        if (const int32_t rc = AddKey(ptch::LayoutOf(m_objects.GetAt(i)), keys, nullptr); rc != 0)
            return rc;
    }
    return 0;
}

// Collects hierarchies and layouts separately, sorts them, then turns them into nodes. A layout
// key has no children and returns at once, as does a group without a key.
int32_t TemplCopyHierarchyTreeLoader::LoadChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key)
        return 0;
    const bool root = key->GetClassId() == ptch::kRootClass;
    const auto *node = root ? nullptr : dynamic_cast<const hirKeyObj *>(key);
    if (!root && !node)
        return 0;
    // Top-level hierarchies carry parent key 0, so the root can use the same filter as any other
    // node.
    const int32_t parent = node ? node->hirkeyi : 0;
    // Keys made here live until the children are made from them.
    ZTObjArr keys;
    std::vector<ptch::Entry> hierarchies, layouts;
    int32_t rc = 0;
    for (int32_t i = 0; i < m_hierarchies.GetCount() && rc == 0; ++i) {
        const auto *row = dynamic_cast<const hirData *>(m_hierarchies.GetAt(i));
        if (!row || row->hirhirkeyi != parent)
            continue;
        int32_t at = -1;
        rc = keys.Add(hirKeyObj(row->hirkeyi, row->hirvarkeyi), &at);
        if (rc == 0)
            hierarchies.push_back({row->hirbezc, {}, static_cast<const ZTDataSet2 *>(keys.GetAt(at))});
    }
    // Skips layouts already chosen and those absent from the loaded rows, such as an assignment
    // whose layout was not loaded. After the first error it does nothing, so the loops below need
    // no check of their own and rc keeps the first code.
    const auto addLayout = [&](int32_t layout, const std::u16string &order) {
        ZTWString name;
        if (rc != 0 || IsExcluded(layout) || !NameOf(layout, name))
            return;
        int32_t at = -1;
        if ((rc = AddKey(layout, keys, &at)) != 0)
            return;
        layouts.push_back({name, order, static_cast<const ZTDataSet2 *>(keys.GetAt(at))});
    };
    // The top level shows just the layouts without any assignment row; one assigned layout would
    // otherwise appear both here and below its hierarchy.
    if (root) {
        for (int32_t i = 0; i < m_objects.GetCount(); ++i) {
            const int32_t layout = ptch::LayoutOf(m_objects.GetAt(i));
            bool assigned = false;
            for (int32_t j = 0; j < m_assignments.GetCount() && !assigned; ++j)
                if (const auto *row = dynamic_cast<const ohzData *>(m_assignments.GetAt(j)))
                    assigned = row->ohzobjkeyi == layout;
            if (!assigned)
                addLayout(layout, {});
        }
    } else {
        for (int32_t j = 0; j < m_assignments.GetCount(); ++j)
            if (const auto *row = dynamic_cast<const ohzData *>(m_assignments.GetAt(j));
                row && row->ohzhirkeyi == parent) {
                // The number becomes decimal text, whose characters are plain ASCII and can be
                // widened one by one. That text is the sort key further down.
                const std::string number = std::to_string(row->ohznums);
                addLayout(row->ohzobjkeyi, std::u16string(number.begin(), number.end()));
            }
    }
    const auto byName = [](const ptch::Entry &a, const ptch::Entry &b) { return a.name.CompareNoCase(b.name) < 0; };
    std::vector<ptch::Entry> ordered;
    // At the root, hierarchies and layouts are mixed in one name order. The sort is stable and
    // hierarchies go in first, so on equal names the hierarchy precedes the layout.
    if (root) {
        ordered = hierarchies;
        ordered.insert(ordered.end(), layouts.begin(), layouts.end());
        std::stable_sort(ordered.begin(), ordered.end(), byName);
    } else {
        // Below a hierarchy the two groups stay apart: sub-hierarchies by name, then layouts by
        // assignment number. Layouts with the same number keep the order of their assignment rows.
        std::stable_sort(hierarchies.begin(), hierarchies.end(), byName);
        // The assignment number as text: "10" before "9".
        std::stable_sort(layouts.begin(), layouts.end(),
                         [](const ptch::Entry &a, const ptch::Entry &b) { return a.order < b.order; });
        ordered = hierarchies;
        ordered.insert(ordered.end(), layouts.begin(), layouts.end());
    }
    LBObjArr children;
    for (const ptch::Entry &entry : ordered)
        if (rc == 0)
            rc = AddNode(children, entry.name, *entry.key);
    // Called after an error too, with rc handed on, so failures and successes leave through the
    // same path.
    return TakeChildren(group, children, rc);
}

// Answers from the raw rows without looking at exclusions. A hierarchy whose only layouts are all
// chosen therefore still gets 1, although LoadChildren then delivers no nodes for it.
int32_t TemplCopyHierarchyTreeLoader::HasChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key)
        return 0;
    if (key->GetClassId() == ptch::kRootClass)
        return 1;
    const auto *node = dynamic_cast<const hirKeyObj *>(key);
    if (!node)
        return 0;
    for (int32_t i = 0; i < m_hierarchies.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const hirData *>(m_hierarchies.GetAt(i));
            row && row->hirhirkeyi == node->hirkeyi)
            return 1;
    for (int32_t j = 0; j < m_assignments.GetCount(); ++j)
        if (const auto *row = dynamic_cast<const ohzData *>(m_assignments.GetAt(j));
            row && row->ohzhirkeyi == node->hirkeyi)
            return 1;
    return 0;
}

// --- the source tree

int32_t TemplCopyHierarchyTreeCtrlr::GetSelectedObjects(int32_t objectClass, ZTObjArr &keys) {
    // Old contents of keys are dropped first, so the result reflects the current tree selection
    // alone. A failed Add ends the loop and what was gathered so far still counts.
    keys.Reset(0);
    ZTTreeLB2 *tree = GetTree();
    for (int32_t i = 0; tree && i < tree->GetSelectedNodeCount(); ++i) {
        const ZTDataSet2 *key = GetItemKey(tree->GetSelectedNode(i));
        if (key && key->GetClassId() == objectClass)
            if (keys.Add(*key) != 0)
                break;
    }
    return keys.GetCount() > 0 ? 1 : 0;
}

// --- the flat list

int32_t FlatHierarchyTreeCtrlr::GetSelectedKeys(const TemplCopyHierarchyTreeLoader &loader, ZTObjArr &keys) {
    // Flat nodes hold just the layout's key value, read back here through GetNodeKind; the
    // loader's AddKey turns it into a key of the tab's class again.
    keys.Reset(0);
    ZTTreeLB2 *tree = GetTree();
    for (int32_t i = 0; tree && i < tree->GetSelectedNodeCount(); ++i) {
        if (loader.AddKey(tree->GetNodeKind(tree->GetSelectedNode(i)), keys, nullptr) != 0)
            break;
    }
    return keys.GetCount() > 0 ? 1 : 0;
}

// --- the tab

PalTemplCopyHierarchy::PalTemplCopyHierarchy(ZTUnknown *factory, int32_t panelId)
    : IxPallete(ptch::KindOf(panelId).panel, ptch::KindOf(panelId).resource, kDialogWindowId, 3, ptch::kBlankTitle, -1),
      m_factory(factory), m_objectClass(ptch::KindOf(panelId).objectClass),
      m_firstWidget(ptch::KindOf(panelId).firstWidget), m_sortText(ptch::KindOf(panelId).sortText),
      m_icon(ptch::KindOf(panelId).icon) {}

// Deletion runs from user to used: the flat controller holds a pointer to m_objectIcon, the tree
// controller uses the loader and the node table, and the loader uses the table. If InitControls
// never ran, the pointers are null and delete does nothing.
PalTemplCopyHierarchy::~PalTemplCopyHierarchy() {
    // The trees may outlive their controllers on the host's side.
    if (m_sourceTree)
        m_sourceTree->SetController(nullptr);
    if (m_flatTree)
        m_flatTree->SetController(nullptr);
    delete m_flat;
    m_objectIcon.Release();
    m_objectIcon.Detach();
    delete m_treeCtrlr;
    delete m_loader;
    delete m_nodes;
}

ZTWString PalTemplCopyHierarchy::GetClassName() {
    return ZTWString(u"PalTemplCopyHierarchy");
}

// Allocation failures are gathered in one flag, and the controls are attached in a single call
// only if all of them exist.
void PalTemplCopyHierarchy::CreateControls() {
    auto *availableLabel = new (std::nothrow) IxStaticText(this, WidgetId(kAvailableLabel), ptch::kAvailableText);
    auto *selectedLabel = new (std::nothrow) IxStaticText(this, WidgetId(kSelectedLabel), ptch::kSelectedText);
    m_sourceTree = new (std::nothrow) IxTreeCtrl(this, WidgetId(kSourceTree));
    m_flatTree = new (std::nothrow) IxTreeCtrl(this, WidgetId(kFlatTree));
    const int32_t texts[4] = {ptch::kAddText, ptch::kRemoveText, ptch::kSelectAllText, ptch::kRemoveAllText};
    bool complete = availableLabel && selectedLabel && m_sourceTree && m_flatTree;
    // Relies on kAdd to kRemoveAll being consecutive and in the order of texts: i = 2 gives offset
    // 6, kSelectAll, with the select-all text.
    for (int32_t i = 0; i < 4; ++i) {
        m_buttons[i] = new (std::nothrow) IxButton(this, WidgetId(kAdd + i), texts[i]);
        complete = complete && m_buttons[i];
    }
    m_sortBox = new (std::nothrow) IxCheckBox(this, WidgetId(kSortBox), -1);
    auto *sortText = new (std::nothrow) IxStaticText(this, WidgetId(kSortText), m_sortText);
    complete = complete && m_sortBox && sortText;
    const int32_t rc = complete ? AttachControls({availableLabel, selectedLabel, m_sourceTree, m_flatTree, m_buttons[0],
                                                  m_buttons[1], m_buttons[2], m_buttons[3], m_sortBox, sortText})
                                : ZTErr::ALLOCERR;
    // A null m_sourceTree makes InitControls return early, so no controllers are made and the
    // other handlers stay inactive.
    if (rc != 0) {
        m_sourceTree = nullptr;
        m_flatTree = nullptr;
        m_sortBox = nullptr;
        IxErrorAlert(rc);
    }
}

// Each object is made only if the one before it exists, so testing m_flat alone shows whether the
// whole chain succeeded.
void PalTemplCopyHierarchy::InitControls() {
    if (!m_sourceTree)
        return;
    m_sortBox->SetChecked(m_sort);
    m_nodes = new (std::nothrow) ZTObjHashTable(ptch::kNodeBuckets);
    // The loader gets the address of m_selection, not a snapshot, which is what hides chosen
    // layouts when the source tree is set again.
    m_loader = m_nodes ? new (std::nothrow)
                             TemplCopyHierarchyTreeLoader(m_factory, m_objectClass, m_nodes, &m_selection)
                       : nullptr;
    m_treeCtrlr = m_loader ? new (std::nothrow) TemplCopyHierarchyTreeCtrlr(m_nodes, m_loader) : nullptr;
    m_flat = m_treeCtrlr ? new (std::nothrow) FlatHierarchyTreeCtrlr() : nullptr;
    int32_t rc = m_flat ? 0 : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = m_treeCtrlr->AddNodeIcon(TemplCopyHierarchyTreeLoader::kHierarchyClass, 20050);
    if (rc == 0)
        rc = m_treeCtrlr->AddNodeIcon(m_objectClass, m_icon);
    // The icon must be registered before the flat list is given its address; the list keeps the
    // pointer, so the member has to live as long as the controller.
    if (rc == 0)
        rc = BmpStore::Register(m_icon, m_objectIcon);
    if (rc == 0)
        m_flat->SetIcon(&m_objectIcon);
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    m_sourceTree->SetMultiSelect(1);
    m_sourceTree->SetController(m_treeCtrlr);
    m_flatTree->SetController(m_flat);
    // A source set before the controls were made is loaded now.
    if (const int32_t loaded = m_loader->LoadSource(m_source); loaded != 0)
        IxErrorAlert(loaded);
    Refresh();
}

// Compares key values, not key objects, so a different key object for the same layout is found
// too. Gives the index, or -1.
int32_t PalTemplCopyHierarchy::FindInSelection(int32_t layout) const {
    for (int32_t i = 0; i < m_selection.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const ZTDataSet2 *>(m_selection.GetAt(i));
            key && ptch::LayoutKeyOf(*key) == layout)
            return i;
    return -1;
}

// Flat list and selection are cleared together because they mirror each other. The source tree is
// left alone, so callers must set it again to bring the layouts back.
void PalTemplCopyHierarchy::DropChoice() {
    if (m_flat)
        m_flat->RemoveAll();
    m_selection.Reset(0);
}

int32_t PalTemplCopyHierarchy::SetSourceTemplate(const vgbKeyObj &source) {
    if (source.vgbkeyi == m_source.vgbkeyi)
        return 0;
    m_source = source;
    if (!m_loader)
        return 0;
    const int32_t rc = m_loader->LoadSource(source);
    if (rc != 0)
        return rc;
    // The choice holds keys of the previous template's layouts and must go before Refresh, or the
    // loader would still exclude by them.
    if (m_selection.GetCount() > 0)
        DropChoice();
    Refresh();
    return 0;
}

void PalTemplCopyHierarchy::Refresh() {
    if (!m_treeCtrlr)
        return;
    m_sortBox->SetChecked(m_sort);
    if (const int32_t rc = m_treeCtrlr->SetSource(m_source, 0); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    UpdateControls();
}

// Keys the source template lacks are skipped. A layout already chosen is not added to m_selection
// twice: with 2 of 5 layouts chosen, adding all 5 keys makes it grow by 3.
int32_t PalTemplCopyHierarchy::AddToSelection(const ZTObjArr &keys) {
    int32_t rc = 0;
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
        const auto *key = dynamic_cast<const ZTDataSet2 *>(keys.GetAt(i));
        int32_t layout = 0;
        ZTWString name;
        if (!key || !m_loader->GetObjectInfo(*key, layout, name))
            continue;
        rc = m_flat->InsertSorted(layout, name);
        if (rc == 0 && FindInSelection(layout) < 0)
            rc = m_selection.Add(*key);
    }
    // Runs even after an error, so the source tree matches whatever was added up to then. The
    // error from adding takes precedence over one from the rebuild.
    const int32_t rebuilt = m_treeCtrlr->SetSource(m_source, 1);
    if (ZTTreeLB2 *tree = m_treeCtrlr->GetTree())
        tree->DeselectAll();
    return rc != 0 ? rc : rebuilt;
}

// The list passed in must not be m_selection itself, since entries are deleted from that one while
// keys is being walked.
int32_t PalTemplCopyHierarchy::RemoveFromSelection(const ZTObjArr &keys) {
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const ZTDataSet2 *>(keys.GetAt(i));
        const int32_t layout = key ? ptch::LayoutKeyOf(*key) : 0;
        m_flat->RemoveByTag(layout);
        if (const int32_t at = FindInSelection(layout); at >= 0)
            m_selection.DeleteAt(at);
    }
    if (ZTTreeLB2 *flat = m_flat->GetTree())
        flat->DeselectAll();
    return m_treeCtrlr->SetSource(m_source, 1);
}

void PalTemplCopyHierarchy::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_treeCtrlr)
        return;
    // Turning the id into an offset lets one set of comparisons serve both tabs, whose widget ids
    // start at different values.
    const int32_t offset = widgetId - m_firstWidget;
    ZTObjArr keys;
    int32_t rc = 0;
    // A double-click in a tree acts like its button. With just hierarchies selected
    // GetSelectedObjects returns 0 and nothing is added.
    if (offset == kAdd || (offset == kSourceTree && event == kDoubleClick)) {
        if (m_treeCtrlr->GetSelectedObjects(m_objectClass, keys))
            rc = AddToSelection(keys);
    } else if (offset == kRemove || (offset == kFlatTree && event == kDoubleClick)) {
        if (m_flat->GetSelectedKeys(*m_loader, keys))
            rc = RemoveFromSelection(keys);
    } else if (offset == kSelectAll) {
        rc = m_loader->AllKeys(keys);
        if (rc == 0)
            rc = AddToSelection(keys);
    } else if (offset == kRemoveAll) {
        // DropChoice must come first, as the tree set next reads the selection to decide what to
        // leave out.
        DropChoice();
        rc = m_treeCtrlr->SetSource(m_source, 1);
    } else if (offset == kSortBox) {
        m_sort = m_sortBox->IsChecked() ? 1 : 0;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    // Done for unhandled events as well, because a mere change of selection in a tree alters which
    // buttons apply.
    UpdateControls();
}

void PalTemplCopyHierarchy::UpdateControls() {
    if (!m_treeCtrlr)
        return;
    ZTObjArr keys;
    ZTTreeLB2 *flat = m_flat->GetTree();
    // In the order of m_buttons: add, remove, select all, remove all. Select all compares counts,
    // which works because the flat list has one node per layout: 3 of 5 chosen enables it, 5 of 5
    // does not, and an empty source disables it as 0 < 0 is false.
    const int32_t states[4] = {m_treeCtrlr->GetSelectedObjects(m_objectClass, keys),
                               flat && flat->GetSelectedNodeCount() > 0 ? 1 : 0,
                               m_flat->GetCount() < m_loader->GetObjectCount() ? 1 : 0, m_flat->GetCount() > 0 ? 1 : 0};
    for (int32_t i = 0; i < 4; ++i)
        m_buttons[i]->Enable(states[i]);
}
