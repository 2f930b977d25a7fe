/*
 * Asks for a folder name in a modal dialog and turns the answer into a hierarchy change, either a
 * new row or a new name on a held node. Creating and renaming share one step that loads the
 * siblings' names into the dialog as forbidden ones and reports a cancel apart from an error. Both
 * therefore test the return code and the accepted flag before they touch the hierarchy. Refreshing
 * the tree and marking the document as modified is left to the caller.
 */
#include "modules/raster/palettes/RasterFolders.h"

#include "app/ui/DlgEditText.h"
#include "base/core/container/LBArray2.h"
#include "datamodel/hirData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/sql/VeskNGErrors.h"

namespace raster_folders {

// The name asked for in the dialog with the names under parent (the template's top folders of the
// node type without one) refused, but for own's; 0 and accepted false when the user cancels.
int32_t AskFolderName(HierarchyMgr &hierarchies, const vgbKeyObj &docTemplate, int32_t edit, int16_t nodeType,
                      const hirKeyObj &parent, const hirKeyObj *own, DlgEditText &dialog, bool &accepted) {
    accepted = false;
    LBArray2 names;
    const int32_t rc = parent.hirkeyi != 0
                           ? hierarchies.GetChildNames(parent, edit, names, 0)
                           : hierarchies.GetType2RootNames(docTemplate.vgbkeyi, edit, nodeType, names, 0);
    if (rc != 0)
        return rc;
    // Entries are told apart by key, not by name: renaming folder 7 skips the entry with key 7, so
    // its present name stays allowed while a sibling's is refused. Without own, as for a new
    // folder, no entry is skipped.
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (const ZTWString *name = names.GetTextAt(i); name && (!own || names.GetKeyAt(i) != own->hirkeyi))
            if (const int32_t added = dialog.forbidden.Add(*name, names.GetKeyAt(i)))
                return added;
    // A nonzero result here is an error of the dialog, not the user's answer; OK or cancel is read
    // from GetResult afterwards.
    if (const int32_t shown = dialog.DoModal())
        return shown;
    accepted = dialog.GetResult() == dialog.GetOkButtonId();
    return 0;
}

} // namespace raster_folders

int32_t RasterFolders::NewFolder(DataModelFactory *factory, const vgbKeyObj &docTemplate, int32_t edit,
                                 int16_t nodeType, const hirKeyObj &parent, hirKeyObj &made) {
    made = hirKeyObj();
    HierarchyMgr hierarchies(factory);
    // An unfiled layout's siblings are the top folders: their names are refused as well.
    DlgEditText dialog(DlgEditText::kTextMode);
    dialog.titleTextId = kNewFolderTitle;
    bool accepted = false;
    if (const int32_t rc =
            raster_folders::AskFolderName(hierarchies, docTemplate, edit, nodeType, parent, nullptr, dialog, accepted);
        rc != 0 || !accepted)
        return rc;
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
    // Looked up before the dialog opens, so a folder that is not held ends in the error without a
    // name being asked for.
    HierarchyTree *node = hierarchies.FindHierarchy(folder, edit);
    if (!node)
        return VESKNGERR_HIR_NOTFOUND;
    const hirData &row = node->GetData();
    DlgEditText dialog(DlgEditText::kTextMode);
    dialog.titleTextId = kEditFolderTitle;
    dialog.text = row.hirbezc;
    bool accepted = false;
    // The parent key is rebuilt from the folder's own row. A top folder has hirhirkeyi 0, which
    // makes AskFolderName compare with the template's top folders.
    if (const int32_t rc =
            raster_folders::AskFolderName(hierarchies, docTemplate, edit, nodeType,
                                          hirKeyObj(row.hirhirkeyi, row.hirvarkeyi), &folder, dialog, accepted);
        rc != 0 || !accepted)
        return rc;
    node->SetName(dialog.text);
    renamed = true;
    return 0;
}
