/*
 * Collects the text boxes of the target document and runs a nested sort command on the story
 * behind each copy-text box. Several boxes can show the same story, so a list of stories already
 * sorted, local to one run, keeps each from being sorted again. The first error ends the loop and
 * becomes the result, while the progress display opened before the loop is closed on success and
 * on error alike.
 */
#include "modules/compcmds/CmdUpdateAllCompsOrder.h"

#include "app/core/ModCompPtr.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxTextBoxScan.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "modules/compcmds/CmdUpdateCompsOrder.h"
#include "modules/compcmds/ComponentKinds.h"

#include <cstdio>
#include <new>
#include <vector>

namespace cmd_update_all_comps_order {

constexpr int32_t kTextId = 66;
constexpr int32_t kNumber = 40;
// "Update components in text boxes: (%d of %d)"
constexpr int32_t kProgressText = 0x60282;

void ShowProgress(ZTNotify *notifier, int32_t number, int32_t count) {
    if (!notifier)
        return;
    ZTString format;
    GetTextByIdA(format, kProgressText);
    char text[256];
    std::snprintf(text, sizeof text, format.IsEmpty() ? "(%d / %d)" : format.GetText(), static_cast<int>(number),
                  static_cast<int>(count));
    // The share is taken from all scanned boxes, copy-text or not, so the display can jump: box 3
    // of 8 gives 300 / 8 = 37. Do returns early on a count of 0, which keeps the divisor above
    // zero.
    ZTDiscard(notifier->Update(text, static_cast<int16_t>(number * 100 / count)),
              "the sorting of the remaining boxes is not cancelled halfway");
}

bool Contains(const std::vector<IxUIDRef> &stories, const IxUIDRef &story) {
    for (const IxUIDRef &handled : stories) {
        if (handled == story)
            return true;
    }
    return false;
}

} // namespace cmd_update_all_comps_order

CmdUpdateAllCompsOrder::CmdUpdateAllCompsOrder(IModuleApp *app)
    : CompCommand(app, cmd_update_all_comps_order::kTextId, cmd_update_all_comps_order::kNumber) {}

int32_t CmdUpdateAllCompsOrder::Do() {
    using namespace cmd_update_all_comps_order;
    if (!ModCompPtr())
        return 0;
    const IxUIDRef target = GetTarget();
    IxUIDRefList frames;
    IxTextBoxScan scan(&frames);
    if (const int32_t rc = IxBoxScaner::Scan(scan, target, 0, 0x7FFFFFFF))
        return rc;
    const int32_t count = frames.GetCount();
    if (count == 0)
        return 0;
    if (m_notifier)
        m_notifier->Begin(0);
    int32_t error = 0;
    std::vector<IxUIDRef> handled;
    for (int32_t i = 0; i < count && error == 0; ++i) {
        const IxUIDRef &frame = *frames.GetAt(i);
        KomSlug slug;
        if (IxSlugUtils::GetSlug(frame, slug) != 1 || slug.komtype != CompKind::CopyTextBox)
            continue;
        ShowProgress(m_notifier, i + 1, count);
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        if ((error = IxTextUtils::GetStoryOfFrame(frame, story, start, end, length)) != 0)
            break;
        if (Contains(handled, story))
            continue;
        Document *document = GetDocDbContext(GetFactory(), target);
        if (!document)
            continue;
        auto *sort = new (std::nothrow) CmdUpdateCompsOrder(GetApp());
        if (!sort) {
            error = ZTErr::ALLOCERR;
            break;
        }
        // Until RunNested receives it the command belongs to this loop, hence the delete when
        // AddBox fails.
        sort->SetDocument(document);
        if ((error = sort->AddBox(frame)) != 0) {
            delete sort;
            break;
        }
        // A story counts as handled only after its sort has succeeded.
        if ((error = RunNested(target, sort)) == 0)
            handled.push_back(story);
    }
    if (m_notifier)
        m_notifier->End();
    return error;
}
