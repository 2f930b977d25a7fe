/*
 * Feeds the component-template tree in two parts: the loader narrows the rows by category and
 * looks up the first matching template, while the control data passes the category in and reads
 * the result back. Loading a level refreshes the loader's context before anything else, because
 * the search reads it. A changed category therefore reaches GetFirstTemplateKey once the root is
 * loaded again or FindFirstTemplate is run. SelectTemplates works in the other direction, turning
 * template and folder keys into node paths and selecting along them.
 */
#include "modules/raster/editing/KypTree.h"

#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/IModContext.h"
#include "app/core/ModContextPtr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/thiData.h"
#include "managers/objects/CompTemplate.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "modules/templates/CompTemplateKinds.h"
#include "modules/templates/KypTreeKeyObj.h"

KypTreeLoader::KypTreeLoader(DataModelFactory *factory, ZTObjHashTable *nodes)
    : CompTemplateTreeLoader(factory, nodes), m_factory(factory) {}

bool KypTreeLoader::Admits(const kypData &row) const {
    // With category 7 a row passes when its kyprakkeyi is 7; with category 0 every row passes.
    return m_category == 0 || row.kyprakkeyi == m_category;
}

int32_t KypTreeLoader::FindFirstTemplate() {
    // Cleared before any return, so a failed or empty search cannot leave the template of an
    // earlier category or document behind.
    m_first = kypKeyObj();
    const CompTemplateContext &context = GetContext();
    if (!m_factory || context.vgbKey.vgbkeyi == 0)
        return 0;
    ClientCompTemplateMgr manager(m_factory);
    LBObjArr templates;
    if (const int32_t rc = manager.ListDocTemplateTemplates(context.vgbKey, context.editMode, templates, 0, 1))
        return rc;
    // The loop stops at the first match, so this sort is what makes the result the first by name.
    templates.SortByName(1);
    for (int32_t i = 0; i < templates.GetCount(); ++i) {
        const auto *key = dynamic_cast<const kypKeyObj *>(templates.GetDataSet(i));
        const CompTemplate *found = key ? manager.GetCompTemplate(*key, context.editMode, 0) : nullptr;
        // Both filters must agree: the category, and a nonzero kind from VisibleKind under the
        // current context. Otherwise a rule could start with a template that the tree does not
        // show.
        if (found && Admits(found->GetData()) && VisibleKind(found->GetData()) != 0) {
            m_first = *key;
            return 0;
        }
    }
    return 0;
}

int32_t KypTreeLoader::LoadChildren(ZTObjGroup &group) {
    if (ModContextPtr context; context) {
        CompTemplateContext current;
        context->GetCompTemplateContext(current);
        SetContext(current);
    }
    const ZTDataSet2 *key = group.GetKey();
    // The search covers the whole document, so it runs for the root and not again for each folder
    // opened. Its failure ends the load before the base class adds any children.
    if (key && key->GetClassId() == comptemplatekinds::kRoot)
        if (const int32_t rc = FindFirstTemplate())
            return rc;
    return CompTemplateTreeLoader::LoadChildren(group);
}

KypTreeCtrlData::KypTreeCtrlData(DataModelFactory *factory, ZTObjHashTable *nodes, KypTreeLoader *loader)
    : CompTemplateDataProvider(factory, nodes, loader), m_factory(factory), m_kypLoader(loader) {}

void KypTreeCtrlData::SetCategory(int32_t rakkeyi) {
    if (m_kypLoader)
        m_kypLoader->SetCategory(rakkeyi);
}

void KypTreeCtrlData::GetFirstTemplateKey(kypKeyObj &out) const {
    out = m_kypLoader ? m_kypLoader->GetFirstTemplate() : kypKeyObj();
}

int32_t KypTreeCtrlData::RegisterIcons() {
    namespace k = comptemplatekinds;
    static constexpr int32_t kIcons[][2] = {{k::kGroup, 20050},    {k::kLayoutObject, 20095}, {k::kAnyCopyText, 20110},
                                            {k::kCopyText, 20190}, {k::kCopyTextBox, 20385},  {k::kTextWithBox, 20110},
                                            {k::kAsset, 20090},    {k::kLogo, 20125},         {k::kTable, 20105}};
    for (const auto &icon : kIcons)
        if (const int32_t rc = AddNodeIcon(icon[0], icon[1]))
            return rc;
    return 0;
}

const CompTemplateContext &KypTreeCtrlData::GetLoaderContext() const {
    return m_kypLoader ? m_kypLoader->GetContext() : GetContext();
}

int32_t KypTreeCtrlData::SelectTemplates(const ZTObjArr &templates, const ZTObjArr &folders) {
    // Clearing comes before the null checks, so a call without factory or loader still ends with
    // an empty selection.
    ZTDiscard(SelectKeys(ZTObjArr()), "an empty list clears the selection");
    if (!m_factory || !m_kypLoader)
        return 0;
    ClientCompTemplateMgr manager(m_factory);
    const int32_t edit = m_kypLoader->GetContext().editMode;
    int32_t found = 0;
    for (int32_t i = 0; i < templates.GetCount(); ++i) {
        const auto *key = dynamic_cast<const kypKeyObj *>(templates.GetAt(i));
        ZTObjArr path;
        // A key of another type, a failed lookup or an empty path skips this template and goes on
        // with the next.
        if (!key || manager.GetTemplateFolderPath(edit, *key, path) != 0 || path.GetCount() == 0)
            continue;
        // The manager's path ends in the template's own key; the tree keys it by its kind.
        path.DeleteAt(path.GetCount() - 1);
        const CompTemplate *row = manager.GetCompTemplate(*key, edit, 0);
        // A path of folder A, folder B and the template becomes A, B and a KypTreeKeyObj. If the
        // row is missing or its kind is 0, the path stays at A, B; a template outside any folder
        // then has an empty path and is skipped below.
        if (const int32_t kind = row ? m_kypLoader->VisibleKind(row->GetData()) : 0)
            if (path.Add(KypTreeKeyObj(*key, kind)) != 0)
                return found;
        if (path.GetCount() > 0 && SelectPath(path, nullptr) == 1)
            found = 1;
    }
    for (int32_t i = 0; i < folders.GetCount(); ++i) {
        const auto *folder = dynamic_cast<const thiKeyObj *>(folders.GetAt(i));
        ZTObjArr path;
        if (folder && manager.GetFolderPath(edit, *folder, path) == 0 && path.GetCount() > 0 &&
            SelectPath(path, nullptr) == 1)
            found = 1;
    }
    return found;
}
