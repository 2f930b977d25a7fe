/*
 * Brings the items on the target's spreads to one of two colour states. Do turns the flags into
 * the wanted state, gathers the colour names of the black part and walks the items; Treat handles
 * one item, and TreatTablesOf feeds it the tables of a text frame's story. Treat stores the states
 * it found in the slug before it changes any colour, so the slug tells what was there before. The
 * handled list, shared through the run, keeps a thread or table from being treated twice.
 */
#include "app/core/CmdSetColor2White.h"

#include "app/contracts/IModColor.h"
#include "app/core/ModColorPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/UnattendedWork.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/ColorSepSlug.h"
#include "host/values/records/StrikeMark.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxTableUtils.h"
#include "ix/utils/IxUIDRefUtils.h"

namespace cmd_set_color2white {

constexpr int32_t kBlackOnly = 1;
constexpr int32_t kOtherColors = 2;

enum class Kind { Text, Picture, Table, Other };

Kind KindOf(const IxUIDRef &item) {
    if (IxLayObjUtils::IsTextFrame(item))
        return Kind::Text;
    if (IxLayObjUtils::IsTable(item))
        return Kind::Table;
    if (IxLayObjUtils::IsGraphicFrame(item))
        return Kind::Picture;
    return Kind::Other;
}

} // namespace cmd_set_color2white

CmdSetColor2White::CmdSetColor2White(IModuleApp *application)
    : IxCommand(GetTextById(kName), kKind), m_application(application) {}

CmdSetColor2White::~CmdSetColor2White() = default;

// Alerts at once when no batch work runs; otherwise the code is kept in m_messages, with an empty
// text when there is no error handler to ask.
void CmdSetColor2White::Warn(int32_t code) {
    if (NoBatchWorkRunning(0)) {
        IxErrorAlert(code);
        return;
    }
    // Nobody may be asked: the caller logs the text after the run.
    ZTString text;
    if (SubErrHand *errors = SubErrHand::GetInstance())
        ZTDiscard(errors->GetMessage(code, text, nullptr), "a code without its text is still kept");
    ZTDiscard(m_messages.Add(text, code), "a warning that cannot be kept stops nothing");
}

int32_t CmdSetColor2White::Do() {
    using namespace cmd_set_color2white;
    // Bit 0x10 wins when both are set, so the default flags 0x30 give state 1.
    const int32_t mode = (m_flags & kMode1) ? kBlackOnly : (m_flags & kMode2) ? kOtherColors : 0;
    if (mode == 0)
        return 0;
    // "Black" always belongs to the black part, also without the colour module.
    LBArray2 names;
    ModColorPtr colors;
    if (colors) {
        const LBArray2 &process = colors->GetProcessColors();
        for (int32_t i = 0; i < process.GetCount(); ++i)
            if (const int32_t rc = names.Add(*process.GetTextAt(i), process.GetKeyAt(i)))
                return rc;
    }
    // With four process colours taken, Black gets key 5; without the colour module it is the only
    // name, with key 1.
    if (const int32_t rc = names.Add(ZTWString(u"Black"), names.GetCount() + 1))
        return rc;

    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(GetTarget(), spreads))
        return rc;
    IxUIDRefList handled, tables;
    for (int32_t i = 0; i < spreads.GetCount(); ++i) {
        // Groups opened, frames pasted into frames after their frame.
        IxUIDRefList parts;
        if (!IxUIDRefUtils::GetRelated(*spreads.GetAt(i), parts, 1, 1))
            continue;
        for (int32_t j = 0; j < parts.GetCount(); ++j) {
            const IxUIDRef &part = *parts.GetAt(j);
            // Treat marks a whole thread as handled, so its later frames are skipped here together
            // with their tables: the first frame already had the whole story searched.
            if (handled.Find(part) >= 0)
                continue;
            if (const int32_t rc = Treat(part, names, mode, handled, tables))
                return rc;
            if (const int32_t rc = TreatTablesOf(part, names, mode, handled, tables))
                return rc;
        }
    }
    // Table colours are the cells' own: the utility changes none, the frames are listed for the redraw.
    for (int32_t i = 0; i < tables.GetCount(); ++i)
        if (const int32_t rc = m_changed.Add(*tables.GetAt(i)))
            return rc;
    return 0;
}

int32_t CmdSetColor2White::TreatTablesOf(const IxUIDRef &frame, const LBArray2 &names, int32_t mode,
                                         IxUIDRefList &handled, IxUIDRefList &tables) {
    if (!IxLayObjUtils::IsTextFrame(frame))
        return 0;
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(frame, story, start, end, length))
        return rc;
    // The story's tables in text order, so a table in a table's cell follows the outer one.
    IxUIDRefList shown;
    // The range covers the whole story, not the start and end returned for this frame, because Do
    // skips the thread's other frames.
    if (!story.IsValid() || !IxTableUtils::GetTables(story, 0, 0x7FFFFFFF, &shown))
        return 0;
    for (int32_t i = 0; i < shown.GetCount(); ++i) {
        const IxUIDRef &table = *shown.GetAt(i);
        if (handled.Find(table) >= 0)
            continue;
        if (const int32_t rc = Treat(table, names, mode, handled, tables))
            return rc;
    }
    return 0;
}

int32_t CmdSetColor2White::Treat(const IxUIDRef &item, const LBArray2 &names, int32_t mode, IxUIDRefList &handled,
                                 IxUIDRefList &tables) {
    using namespace cmd_set_color2white;
    // Both states start as the wanted one, which means nothing to change. For example, wanted 1
    // with frame 1 and text 2 stores (1, 2) in the slug and changes the text alone.
    int32_t frameState = mode;
    int32_t contentState = mode;
    IxUIDRefList list;
    IxUIDRef story;
    const Kind kind = KindOf(item);
    switch (kind) {
    case Kind::Text: {
        int32_t start = 0, end = 0, length = 0;
        if (const int32_t rc = IxTextUtils::GetStoryOfFrame(item, story, start, end, length))
            return rc;
        int32_t level = 0;
        if (const int32_t rc = IxTextUtils::GetStoryColorUsage(story, names, level))
            return rc;
        if (level != 0)
            contentState = level;
        // A strike line in a colour outside the black part colours the text, whatever its letters.
        int32_t position = 0, markStart = 0, markEnd = 0;
        StrikeMark strike;
        // Stops at the first strike colour outside the names, or at a mark that does not end past
        // position, which could otherwise repeat forever.
        while (contentState != kOtherColors && IxMarkTextUtils::GetNextMark(story, position, markStart, markEnd, strike) &&
               markEnd > position) {
            position = markEnd;
            if (names.FindText(strike.color) < 0)
                contentState = kOtherColors;
        }
        // Every frame of the thread carries the same text, so the thread is treated as one.
        IxTextUtils::GetStoryFrames(story, list);
        // The item must be in the list whatever the call above found, since the list is what gets
        // the slug and is marked as handled.
        if (list.Find(item) < 0)
            if (const int32_t rc = list.Add(item))
                return rc;
        break;
    }
    case Kind::Picture:
        if (IxLayObjUtils::HasGraphicContent(item)) {
            // State 2 holds until the picture module answers 0 and reports black-only; no module,
            // no slug or image key 0 leaves it. A frame without content skips this block and keeps
            // the wanted state.
            contentState = kOtherColors;
            // A database image tells whether it is black-only; one that does not open stays coloured.
            IxBldSlug image;
            ModPictPtr pictures;
            int32_t blackOnly = 0;
            if (pictures && IxSlugUtils::GetSlug(item, image) && image.GetImageKey() != 0 &&
                pictures->IsImageBlackOnly(image.GetImageKey(), blackOnly) == 0)
                contentState = blackOnly ? kBlackOnly : kOtherColors;
        }
        if (const int32_t rc = list.Add(item))
            return rc;
        break;
    case Kind::Table: {
        // A table in a table's cell is redrawn with the table that holds it.
        IxUIDRef parent;
        // This refers to parent or item without a copy, so parent must live as long as it does.
        // One level is climbed, and the inner table itself still goes into list.
        const IxUIDRef &later =
            IxLayObjUtils::GetParentFrame(item, parent) && IxLayObjUtils::IsTable(parent) ? parent : item;
        if (tables.Find(later) < 0)
            if (const int32_t rc = tables.Add(later))
                return rc;
        if (const int32_t rc = list.Add(item))
            return rc;
        break;
    }
    case Kind::Other:
        if (const int32_t rc = list.Add(item))
            return rc;
        break;
    }
    // One answer covers the whole list, so the frames of a thread share one state; 0 keeps the
    // wanted state and leaves the frames unchanged.
    int32_t own = 0;
    if (const int32_t rc = IxLayObjUtils::GetItemsGraphicAttributeListState(list, names, own))
        return rc;
    if (own != 0)
        frameState = own;
    ColorSepSlug slug(frameState, contentState);
    if (const int32_t rc = IxSlugUtils::SetSlugOnList(list, slug))
        return rc;
    if (frameState != mode) {
        const int32_t rc = IxLayObjUtils::ApplyGraphicAttributeListToItems(list, names, mode, 0);
        if (rc == IxErr::AUTO_RUNAROUND)
            Warn(rc);
        else if (rc)
            return rc;
    }
    // Tables and other items keep the wanted content state, so only text and pictures can differ
    // here. The picture call passes 1 as its last argument, where the frame call above passes 0.
    if (contentState != mode) {
        if (kind == Kind::Text) {
            if (const int32_t rc = IxTextUtils::ApplyRunCommand(story, &names, mode))
                return rc;
        } else if (kind == Kind::Picture) {
            if (const int32_t rc = IxLayObjUtils::ApplyGraphicAttributeList(item, names, mode, 1))
                return rc;
        }
    }
    if (frameState != mode || contentState != mode)
        if (const int32_t rc = m_changed.Append(list))
            return rc;
    return handled.Append(list);
}
