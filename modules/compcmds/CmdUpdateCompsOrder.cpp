/*
 * Sorts the story behind each given text frame by the order in which the database returns its
 * components. Do hands the frames one by one to SortBox, which collects the story's copy-text
 * keys, has those of other variants taken out, asks SelectDatabaseOrder for the order of the rest
 * and lets CopyTextOrder move the texts. The removal has to come before the query, because the
 * order is asked for just the keys that are left.
 */
#include "modules/compcmds/CmdUpdateCompsOrder.h"

#include "app/core/UnattendedWork.h"
#include "base/core/container/ZTObjArr.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxTextUtils.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CopyTextOrder.h"
#include "modules/compcmds/HostCopyTextStory.h"

#include <vector>

namespace cmd_update_comps_order {

constexpr int32_t kTextId = 66;
constexpr int32_t kNumber = 40;

// The component key values in the database's order of the keys' components.
int32_t SelectDatabaseOrder(DataModelFactory *factory, const Document &document, const std::vector<komKeyObj> &keys,
                            std::vector<int32_t> &order) {
    order.clear();
    ZTObjArr wanted;
    for (const komKeyObj &key : keys) {
        if (const int32_t rc = wanted.Add(key))
            return rc;
    }
    ZTObjArr selected;
    ClientComponentMgr components(factory);
    if (const int32_t rc = components.SelectComponents(ComponentSelector(factory, &document, wanted), selected, 1, 0))
        return rc;
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        // Null entries are skipped, and only the component number is passed on; the variant part
        // of the key is dropped here.
        if (const auto *key = static_cast<const komKeyObj *>(selected.GetAt(i)))
            order.push_back(key->komkeyi);
    }
    return 0;
}

} // namespace cmd_update_comps_order

CmdUpdateCompsOrder::CmdUpdateCompsOrder(IModuleApp *app)
    : CompCommand(app, cmd_update_comps_order::kTextId, cmd_update_comps_order::kNumber) {}

int32_t CmdUpdateCompsOrder::Do() {
    if (!m_document)
        return 0;
    // Unattended, what the moved texts cannot resolve goes to the log, not to a dialog.
    IxLayObjErrHandler *errors = GetLayObjErrHandler(GetTarget());
    // Held until Do returns, so it covers every box in the loop.
    const QuietWhileUnattended quiet(errors);
    for (int32_t i = 0; i < m_boxes.GetCount(); ++i) {
        if (const int32_t rc = SortBox(*m_boxes.GetAt(i), *m_document, errors))
            IxErrorAlert(rc);
    }
    return 0;
}

int32_t CmdUpdateCompsOrder::SortBox(const IxUIDRef &frame, const Document &document, IxLayObjErrHandler *errors) {
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(frame, story, start, end, length))
        return rc;
    HostCopyTextStory text(story, errors);
    std::vector<komKeyObj> keys;
    if (const int32_t rc = CopyTextOrder::CollectKeys(text, keys))
        return rc;
    if (const int32_t rc = CopyTextOrder::RemoveOtherVariants(text, keys, document.GetVariantKavKeyValue()))
        return rc;
    // Tested after the removal: a story with nothing but other variants' texts has still been
    // cleared of them, and then needs neither a query nor a move.
    if (keys.empty())
        return 0;
    std::vector<int32_t> order;
    if (const int32_t rc = cmd_update_comps_order::SelectDatabaseOrder(GetFactory(), document, keys, order))
        return rc;
    return CopyTextOrder::Rearrange(text, order);
}
