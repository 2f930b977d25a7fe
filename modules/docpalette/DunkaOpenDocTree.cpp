/*
 * Builds a tree of four levels below the root, where the class id of a node's key decides what is
 * read beneath it. The tree control asks the loader's LoadChildren, which has Fill collect the
 * nodes of one level and then hands them over. The controller answers questions about the
 * selection by looking at the selected key and climbing to its parents. SaveState writes the keys
 * on the selected path as XML, and LoadState reads them back and selects along that path.
 */
#include "modules/docpalette/DunkaOpenDocTree.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/LBObjArr.h"
#include "base/io/xml/ZTUTF8XMLStringWriter.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "db/ZTDataSetXmlReader.h"
#include "db/ZTDataSetXmlWriter.h"
#include "db/ZTObjectFactory.h"
#include "db/ZTTableDesc.h"
#include "managers/objects/DunkaWtrKeyObj.h"
#include "managers/proxies/ClientDunkaVLMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/docpalette/DunkaCalWeekKeyObj.h"

DunkaOpenDocTreeLoader::DunkaOpenDocTreeLoader(IModuleApp *app, ZTObjHashTable *nodes)
    : ZTNodeTableLoader(nodes), m_app(app) {}

DunkaOpenDocTreeLoader::~DunkaOpenDocTreeLoader() = default;

int32_t DunkaOpenDocTreeLoader::Fill(const ZTDataSet2 &key, LBObjArr &children) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ClientDunkaVLMgr vls(factory);
    int32_t rc = 0;
    // The class id vouches for the static_cast in each branch, so the enum values must match the
    // class ids of the key types.
    switch (key.GetClassId()) {
    case kRoot: {
        ZTObjArr types;
        rc = ClientKtyMgr(factory).LoadAllKeyNames(lanKeyObj(m_language), types);
        ClientRightsMgr rights(factory);
        for (int32_t i = 0; rc == 0 && i < types.GetCount(); ++i) {
            const auto *type = static_cast<const KeyNameData *>(types.GetAt(i));
            // Project types that are not in work get no node.
            if (rights.IsKtyInWork(ktyKeyObj(type->_nKey)))
                rc = AddNode(children, type->_aName, ktyKeyObj(type->_nKey));
        }
        // Runs after an error as well, so that the nodes collected until then are shown in order.
        children.SortByName(1);
        return rc;
    }
    case kProjectType: {
        LBArray2 names;
        rc = vls.FillWtrList(static_cast<const ktyKeyObj &>(key), names);
        // The text serves both as the node's name and, with the project type, as its key.
        for (int32_t i = 0; rc == 0 && i < names.GetCount(); ++i)
            rc = AddNode(children, *names.GetTextAt(i), DunkaWtrKeyObj(key, *names.GetTextAt(i)));
        children.SortByName(1);
        return rc;
    }
    case kWtrGroup: {
        const auto &wtr = static_cast<const DunkaWtrKeyObj &>(key);
        ZTKeyArr weeks;
        rc = vls.GetWtrNumbers(wtr, weeks);
        for (int32_t i = 0; rc == 0 && i < weeks.GetCount(); ++i)
            rc = AddNode(children, DunkaCalWeekKeyObj::WeekText(weeks.GetAt(i)),
                         DunkaCalWeekKeyObj(wtr, weeks.GetAt(i)));
        // Sorted by key because the names would mislead: "KW 10/2024" comes before "KW 9/2024" as
        // text, while 202409 is below 202410.
        children.SortByKey(0);
        return rc;
    }
    case kCalendarWeek: {
        const auto &week = static_cast<const DunkaCalWeekKeyObj &>(key);
        LBArray2 projects;
        rc = vls.FillCatInfoList(week.GetWtrKey(), week.calweek, m_restricted, projects, 0);
        for (int32_t i = 0; rc == 0 && i < projects.GetCount(); ++i)
            rc = AddNode(children, *projects.GetTextAt(i), katKeyObj(projects.GetKeyAt(i)));
        children.SortByName(1);
        return rc;
    }
    default:
        return 0;
    }
}

int32_t DunkaOpenDocTreeLoader::LoadChildren(ZTObjGroup &group) {
    // A suspended loader reports success without children, which Clear uses to empty the tree.
    if (m_suspended || !group.GetKey())
        return 0;
    LBObjArr children;
    const int32_t rc = Fill(*group.GetKey(), children);
    // What was collected before an error is shown.
    return TakeChildren(group, children, rc);
}

int32_t DunkaOpenDocTreeLoader::HasChildren(ZTObjGroup &group) {
    // Answered from the kind alone, without reading anything, so a node may turn out to be empty
    // once it is opened. Projects are the leaves.
    const int32_t kind = group.GetKey() ? group.GetKey()->GetClassId() : 0;
    return kind == kRoot || kind == kProjectType || kind == kWtrGroup || kind == kCalendarWeek ? 1 : 0;
}

DunkaOpenDocTreeCtrlData::DunkaOpenDocTreeCtrlData(ZTObjHashTable *nodes, DunkaOpenDocTreeLoader *loader)
    : ZTObjTreeCtrl(nodes, loader), m_dunkaLoader(loader) {}

DunkaOpenDocTreeCtrlData::~DunkaOpenDocTreeCtrlData() = default;

void DunkaOpenDocTreeCtrlData::Clear() {
    if (m_dunkaLoader)
        m_dunkaLoader->SetSuspended(1);
    // Rebuild finds no children while the loader is suspended. The flag must be taken back
    // afterwards, or the tree would stay empty.
    ZTDiscard(Rebuild(0, 1), "an empty tree either way");
    if (m_dunkaLoader)
        m_dunkaLoader->SetSuspended(0);
}

const ZTDataSet2 *DunkaOpenDocTreeCtrlData::SelectedOfKind(int32_t kind) {
    const ZTDataSet2 *key = SingleSelectedKey();
    return key && key->GetClassId() == kind ? key : nullptr;
}

// Climbs from the selected node to its project type. From a project the way leads over the week
// and the WTR group; from a week or a group the project stays 0. Either pointer may be null.
void DunkaOpenDocTreeCtrlData::GetSelectionContext(int32_t *projectType, int32_t *project) {
    int32_t type = 0, catalog = 0;
    int32_t item = -1;
    if (const ZTDataSet2 *key = SingleSelectedKey(&item)) {
        ZTTreeLB2 *tree = GetTree();
        if (key->GetClassId() == DunkaOpenDocTreeLoader::kProject) {
            catalog = static_cast<const katKeyObj *>(key)->katkeyi;
            item = tree->GetParent(item);
            // Only items above 0 are followed; reaching any other ends the climb and leaves the
            // type 0.
            key = item > 0 ? GetItemKey(item) : nullptr;
        }
        while (key && (key->GetClassId() == DunkaOpenDocTreeLoader::kCalendarWeek ||
                       key->GetClassId() == DunkaOpenDocTreeLoader::kWtrGroup)) {
            item = tree->GetParent(item);
            key = item > 0 ? GetItemKey(item) : nullptr;
        }
        if (key && key->GetClassId() == DunkaOpenDocTreeLoader::kProjectType)
            type = static_cast<const ktyKeyObj *>(key)->ktykeyi;
    }
    if (projectType)
        *projectType = type;
    if (project)
        *project = catalog;
}

namespace dunka_open_doc_tree {

// Copies the Int32 and text columns from one key to another. The class ids must be equal, since
// the columns are matched by index; otherwise key is left untouched and 0 is returned.
int32_t CopyKey(const ZTDataSet2 *found, ZTDataSet2 &key) {
    if (!found || found->GetClassId() != key.GetClassId())
        return 0;
    for (int32_t c = 0; c < found->ColumnCount(); ++c)
        if (found->ColumnType(c) == ZTColumnType::Int32)
            *static_cast<int32_t *>(key.ColumnAddress(c)) = *static_cast<const int32_t *>(found->ColumnAddress(c));
        else if (found->ColumnType(c) == ZTColumnType::Text)
            *static_cast<ZTWString *>(key.ColumnAddress(c)) = *static_cast<const ZTWString *>(found->ColumnAddress(c));
    return 1;
}

} // namespace dunka_open_doc_tree

int32_t DunkaOpenDocTreeCtrlData::GetSelectedProjectType(ZTDataSet2 &key) {
    return dunka_open_doc_tree::CopyKey(SelectedOfKind(DunkaOpenDocTreeLoader::kProjectType), key);
}
int32_t DunkaOpenDocTreeCtrlData::GetSelectedWtrGroup(ZTDataSet2 &key) {
    return dunka_open_doc_tree::CopyKey(SelectedOfKind(DunkaOpenDocTreeLoader::kWtrGroup), key);
}
int32_t DunkaOpenDocTreeCtrlData::GetSelectedCalendarWeek(ZTDataSet2 &key) {
    return dunka_open_doc_tree::CopyKey(SelectedOfKind(DunkaOpenDocTreeLoader::kCalendarWeek), key);
}
int32_t DunkaOpenDocTreeCtrlData::GetSelectedProject(ZTDataSet2 &key) {
    return dunka_open_doc_tree::CopyKey(SelectedOfKind(DunkaOpenDocTreeLoader::kProject), key);
}

void DunkaOpenDocTreeCtrlData::SaveState(ZTConfig &config) {
    ZTObjArr path;
    const ZTDataSet2 *selected = SingleSelectedKey();
    // A path that could not be read completely is dropped, and an empty one is written in place of
    // the stored state.
    if (selected && GetPathKeys(*selected, path) != 0)
        path.Reset(0);
    ZTString text;
    ZTUTF8XMLStringWriter output(text);
    if (ZTDataSetXmlWriter(ZTString(kStateKey), false).Write(path, &output) == 0)
        ZTDiscard(config.SetString(kStateKey, text.GetText()), "an unstored path is not restored");
}

void DunkaOpenDocTreeCtrlData::LoadState(ZTConfig &config) {
    ZTObjectFactory prototypes;
    int32_t rc = 0;
    // One prototype for each key class a saved path can hold; the reader creates its objects from
    // them.
    ZTDataSet2 *kinds[] = {new ktyKeyObj, new DunkaWtrKeyObj, new DunkaCalWeekKeyObj, new katKeyObj};
    // After a failure the prototypes not yet handed to Register are deleted here, as nothing else
    // holds them.
    for (ZTDataSet2 *prototype : kinds)
        if (rc == 0)
            rc = prototype ? prototypes.Register(prototype) : ZTErr::ALLOCERR;
        else
            delete prototype;
    ZTString text;
    if (rc != 0 || config.GetString(kStateKey, text, "") == 0 || text.GetLength() == 0)
        return;
    ZTObjArr path;
    if (ZTDataSetXmlReader(ZTString(kStateKey)).ReadText(text, &prototypes, &path) == 0)
        ZTDiscard(SelectPath(path, nullptr), "a path found in part selects its last found node");
}
