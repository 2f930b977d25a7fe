#include "modules/raster/palettes/RasterFolders.h"

#include "app/ui/DlgEditText.h"
#include "base/core/container/LBArray2.h"
#include "datamodel/hirData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/sql/VeskNGErrors.h"

int32_t RasterFolders::NewFolder(DataModelFactory *factory, const vgbKeyObj &docTemplate, int32_t edit,
                                 int16_t nodeType, const hirKeyObj &parent, hirKeyObj &made) {
    made = hirKeyObj();
    HierarchyMgr hierarchies(factory);
    LBArray2 names;
    // An unfiled layout's siblings are the top folders: their names are refused as well.
    const int32_t rc = parent.hirkeyi != 0
                           ? hierarchies.GetChildNames(parent, edit, names, 0)
                           : hierarchies.GetType2RootNames(docTemplate.vgbkeyi, edit, nodeType, names, 0);
    if (rc != 0)
        return rc;
    DlgEditText dialog(DlgEditText::kTextMode);
    dialog.titleTextId = kNewFolderTitle;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (const ZTWString *name = names.GetTextAt(i))
            if (const int32_t added = dialog.forbidden.Add(*name, names.GetKeyAt(i)))
                return added;
    if (const int32_t shown = dialog.DoModal())
        return shown;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    hirData row;
    row.hirmtys = 2;
    row.hirmaskeyi = docTemplate.vgbkeyi;
    row.hirdtys = nodeType;
    row.hirhirkeyi = parent.hirkeyi;
    row.hirvarkeyi = parent.hirvarkeyi;
    row.hirbezc = dialog.text;
    return hierarchies.CreateHierarchy(row, &made);
}

int32_t RasterFolders::RenameFolder(DataModelFactory *factory, const vgbKeyObj &docTemplate, int32_t edit,
                                    int16_t nodeType, const hirKeyObj &folder, bool &renamed) {
    renamed = false;
    HierarchyMgr hierarchies(factory);
    HierarchyTree *node = hierarchies.FindHierarchy(folder, edit);
    if (!node)
        return VESKNGERR_HIR_NOTFOUND;
    const hirData &row = node->GetData();
    LBArray2 names;
    const int32_t rc = row.hirhirkeyi != 0
                           ? hierarchies.GetChildNames(hirKeyObj(row.hirhirkeyi, row.hirvarkeyi), edit, names, 0)
                           : hierarchies.GetType2RootNames(docTemplate.vgbkeyi, edit, nodeType, names, 0);
    if (rc != 0)
        return rc;
    DlgEditText dialog(DlgEditText::kTextMode);
    dialog.titleTextId = kEditFolderTitle;
    dialog.text = row.hirbezc;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (const ZTWString *name = names.GetTextAt(i); name && names.GetKeyAt(i) != folder.hirkeyi)
            if (const int32_t added = dialog.forbidden.Add(*name, names.GetKeyAt(i)))
                return added;
    if (const int32_t shown = dialog.DoModal())
        return shown;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    node->SetName(dialog.text);
    renamed = true;
    return 0;
}
