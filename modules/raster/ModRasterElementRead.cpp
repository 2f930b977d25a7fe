// Reading and updating element layouts from the front view's selected page items.
#include "modules/raster/ModRaster.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/hirData.h"
#include "datamodel/rafData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/raster/commands/CmdReadRasterElementFromDoc.h"

#include <functional>
#include <memory>
#include <new>

namespace mod_raster_element_read {

// The selection's items, each replaced by its outermost group, without repeats.
int32_t SelectedTopLevelItems(IxUIDRefList &top) {
    // The list is emptied first, so a caller may pass one that was used before; after an error it
    // may hold only part of the items.
    top.SetSize(0);
    IxUIDRefList selection;
    ZTDiscard(IxLayoutUtils::GetSelection(&selection, 0), "no selection read is an empty one");
    for (int32_t i = 0; i < selection.GetCount(); ++i) {
        // The climb goes on until no parent is left: an item in group A, itself inside group B,
        // becomes B. Two selected items of the same outer group end at the same handle, and the
        // Find below keeps it once.
        IxUIDRef item = *selection.GetAt(i);
        for (IxUIDRef parent = IxLayObjUtils::GetParentGroup(item); !parent.IsNull();
             parent = IxLayObjUtils::GetParentGroup(item))
            item = parent;
        if (top.Find(item) < 0)
            if (const int32_t rc = top.Add(item))
                return rc;
    }
    return 0;
}

// The command made for the selection's top-level items, the template's next raster instance and
// the layout, run on the document; nothing without a selection.
int32_t RunOnSelection(ModRaster &raster, const IxUIDRef &document, const vgbKeyObj &docTemplate,
                       const rafKeyObj &layout,
                       const std::function<std::unique_ptr<CmdReadRasterElementFromDoc>()> &make) {
    // An empty selection returns here, before a command is made or an instance number is taken
    // from the template.
    IxUIDRefList items;
    if (const int32_t rc = SelectedTopLevelItems(items))
        return rc;
    if (items.GetCount() == 0)
        return 0;
    std::unique_ptr<CmdReadRasterElementFromDoc> command = make();
    if (!command)
        return ZTErr::ALLOCERR;
    int32_t rc = 0;
    // The number is taken only once the command exists, so a failed allocation uses none up.
    // TakeInstanceNumber reports its error through rc, which must be tested before instance is
    // used.
    const int32_t instance = raster.TakeInstanceNumber(docTemplate, rc);
    if (rc == 0)
        rc = command->SetItems(items);
    if (rc != 0)
        return rc;
    command->SetDocTemplate(docTemplate);
    command->SetElementLayoutKey(layout);
    command->SetRasterInstance(instance);
    // release hands the raw pointer over to ProcessCommand; on the earlier returns the unique_ptr
    // still deletes the command.
    return IxCmdUtils::ProcessCommand(document, command.release(), 1);
}

} // namespace mod_raster_element_read

using namespace mod_raster_element_read;

// The dialog is a callable held by the module; while none is set, accepted stays 0 and the call
// reports FUNCTION_NOT_IMPLEMENTED.
int32_t ModRaster::ShowElementLayoutDialog(RasterElementEdit &edit, const IxUIDRef &document, int32_t &accepted) {
    accepted = 0;
    return m_elementDialog ? m_elementDialog(edit, document, accepted) : ZTErr::FUNCTION_NOT_IMPLEMENTED;
}

int32_t ModRaster::ReadElementLayoutFromDoc(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                            const hirKeyObj &folder, const rafKeyObj &layout, rafKeyObj *stored) {
    // The lambda captures by reference, which holds because RunOnSelection calls it before
    // returning. With nothing selected it is not called, and stored is left as it was.
    return RunOnSelection(*this, document, docTemplate, layout, [&]() {
        auto command = std::unique_ptr<CmdReadRasterElementFromDoc>(
            new (std::nothrow) CmdReadRasterElementFromDoc(GetFactory(), this));
        if (command) {
            command->SetFolder(folder);
            command->ReportKeyTo(stored);
        }
        return command;
    });
}

int32_t ModRaster::UpdateElementLayoutFromDoc(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                              const rafKeyObj &layout) {
    // Key 0 means there is no layout to update yet, so the selection is read as a new one, with a
    // default folder key and without reporting the new key.
    if (layout.rafkeyi == 0)
        return ReadElementLayoutFromDoc(document, docTemplate, hirKeyObj(), rafKeyObj(0));
    return RunOnSelection(*this, document, docTemplate, layout, [&]() {
        return std::unique_ptr<CmdReadRasterElementFromDoc>(new (std::nothrow)
                                                                CmdUpdRasterElementFromDoc(GetFactory(), this));
    });
}
