/*
 * Builds the child nodes of the component-template tree when a node is opened. LoadChildren picks
 * the listing calls by the class id of the node's key, sorts the two lists, turns them into nodes
 * and hands these to the group through TakeChildren. AddTemplates filters the templates by the
 * context and by Admits on the way. HasChildren answers from the listings alone, without making
 * nodes. The context has to name a template document before LoadChildren lists anything.
 */
#include "modules/templates/CompTemplateTreeLoader.h"

#include "app/contracts/IModLogo.h"
#include "app/core/ModLogoPtr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/kypData.h"
#include "datamodel/thiData.h"
#include "managers/objects/CompTemplate.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/templates/CompTemplateKinds.h"
#include "modules/templates/KypTreeKeyObj.h"

CompTemplateTreeLoader::CompTemplateTreeLoader(DataModelFactory *factory, ZTObjHashTable *nodes)
    : TemplateTreeLoader(factory, nodes) {}

int32_t CompTemplateTreeLoader::VisibleKind(const kypData &row) const {
    return IsCompTemplateShown(row, m_context, true) ? GetCompTemplateNodeKind(row) : 0;
}

int32_t CompTemplateTreeLoader::AddTemplates(const LBObjArr &templates, LBObjArr &children) {
    ClientCompTemplateMgr manager(m_factory);
    for (int32_t i = 0; i < templates.GetCount(); ++i) {
        const auto *key = dynamic_cast<const kypKeyObj *>(templates.GetDataSet(i));
        const CompTemplate *found = key ? manager.GetCompTemplate(*key, m_context.editMode, 0) : nullptr;
        // A template that the manager does not return is passed over without an error, so one
        // missing entry does not cost the rest of the list. Admits is asked first, then the
        // context through VisibleKind.
        if (!found || !Admits(found->GetData()))
            continue;
        const int32_t kind = VisibleKind(found->GetData());
        if (kind == 0)
            continue;
        // A template of a variant type of its own carries that variant type's name, which the
        // logo module gives.
        ZTWString name = templates.GetName(i);
        // The suffix is added after LoadChildren has sorted the list, so the order follows the
        // plain names. Without a logo module the plain name stays.
        if (found->GetData().kypkvtkeyi != 0)
            if (ModLogoPtr logos; logos)
                name += logos->GetVariantTypeSuffix(found->GetData().kypkvtkeyi);
        // The node's key carries the kind next to the template key, so the kind can be read from
        // the node without loading the template again.
        if (const int32_t rc = AddNode(children, name, KypTreeKeyObj(*key, kind)))
            return rc;
    }
    return 0;
}

int32_t CompTemplateTreeLoader::LoadChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key || !m_factory || m_context.vgbKey.vgbkeyi == 0)
        return 0;
    ClientCompTemplateMgr manager(m_factory);
    const int32_t edit = m_context.editMode;
    LBObjArr groups;
    LBObjArr templates;
    int32_t rc = 0;
    // A key of another class, such as that of a template node, has no children here and leaves the
    // group untouched.
    switch (key->GetClassId()) {
    case comptemplatekinds::kRoot:
        rc = manager.ListRootFolders(m_context.vgbKey, edit, groups, 1);
        if (rc == 0)
            rc = manager.ListDocTemplateTemplates(m_context.vgbKey, edit, templates, 1, 1);
        break;
    case comptemplatekinds::kGroup:
        if (const auto *folder = dynamic_cast<const thiKeyObj *>(key)) {
            rc = manager.ListSubfolders(*folder, edit, groups, 1);
            if (rc == 0)
                rc = manager.ListFolderTemplates(*folder, edit, templates, 1);
        }
        break;
    default:
        return 0;
    }
    // Sorting comes before the nodes are made because the children are appended in list order:
    // first the groups, then the templates.
    groups.SortByName(1);
    templates.SortByName(1);
    LBObjArr children;
    if (rc == 0)
        rc = AddNodes(children, groups);
    if (rc == 0)
        rc = AddTemplates(templates, children);
    // This also runs after an error: the children made up to then go to the group, and rc is
    // passed along with them. If a listing failed, children is still empty.
    return TakeChildren(group, children, rc);
}

int32_t CompTemplateTreeLoader::HasChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key)
        return 0;
    if (key->GetClassId() == comptemplatekinds::kRoot)
        return 1;
    const auto *folder = key->GetClassId() == comptemplatekinds::kGroup ? dynamic_cast<const thiKeyObj *>(key) : nullptr;
    if (!folder || !m_factory)
        return 0;
    ClientCompTemplateMgr manager(m_factory);
    LBObjArr names;
    // The listing is counted as it comes, without the context's filter or Admits. A group whose
    // templates are all filtered out therefore still answers 1, although LoadChildren makes no
    // template nodes for it.
    if (manager.ListFolderTemplates(*folder, m_context.editMode, names, 1) == 0 && names.GetCount() > 0)
        return 1;
    return manager.ListSubfolders(*folder, m_context.editMode, names, 1) == 0 && names.GetCount() > 0 ? 1 : 0;
}
