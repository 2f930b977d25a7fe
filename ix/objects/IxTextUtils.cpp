/*
 * Forwards text queries and actions to the function pointers in the host slot. The slot is read on
 * every call and each pointer is tested on its own, so a host may fill in just some of them.
 * Without their function, the actions return ALLOCERR, while the selection, font and frame queries
 * give cleared results.
 */
#include "ix/objects/IxTextUtils.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"

// Constant initialization makes the slot usable by static initializers in other files, whatever
// order they run in.
constinit ZTHookSlot<IxTextUtilsHost> IxTextUtilsHostSlot("IxTextUtilsHostSlot");

int32_t IxTextUtils::GetStyleNamesAt(const IxUIDRef &object, const IxUIDRef &story, int32_t position,
                                     ZTWString &characterStyle, ZTWString &paragraphStyle) {
    const IxTextUtilsHost &host = IxTextUtilsHostSlot.Get();
    // The names are emptied only on this path; with a host function, they are passed on as the
    // caller left them.
    if (!host.getStyleNamesAt) {
        characterStyle = ZTWString();
        paragraphStyle = ZTWString();
        return ZTErr::ALLOCERR;
    }
    return host.getStyleNamesAt(object, story, position, characterStyle, paragraphStyle);
}

int32_t IxTextUtils::GetTextSelection(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length) {
    const IxTextUtilsHost &host = IxTextUtilsHostSlot.Get();
    // The host function gets the caller's variables uncleared, so setting them when nothing is
    // selected is up to it. The clearing below serves only the case without a function.
    if (host.getTextSelection)
        return host.getTextSelection(frame, story, start, end, length);
    frame.Clear();
    story.Clear();
    start = end = length = 0;
    return 0;
}

int32_t IxTextUtils::GetSelectedRange(IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length, int32_t &count) {
    const IxTextUtilsHost &host = IxTextUtilsHostSlot.Get();
    if (host.getSelectedRange)
        return host.getSelectedRange(story, start, end, length, count);
    story.Clear();
    start = end = length = count = 0;
    return 0;
}

int32_t IxTextUtils::GetFontStyle(const IxUIDRef &story, int32_t position, ZTWString &family, int16_t &flags) {
    // Cleared before the host is asked, so outputs it does not touch stay empty and 0.
    family = ZTWString();
    flags = 0;
    const IxTextUtilsHost &host = IxTextUtilsHostSlot.Get();
    return host.getFontStyle ? host.getFontStyle(story, position, family, flags) : 0;
}

int32_t IxTextUtils::SetTextSelection(const IxUIDRef &story, int32_t start, int32_t end) {
    const IxTextUtilsHost &host = IxTextUtilsHostSlot.Get();
    return host.setTextSelection ? host.setTextSelection(story, start, end) : ZTErr::ALLOCERR;
}

int32_t IxTextUtils::ApplyRangeAttributes(const IxUIDRef &story, int32_t start, int32_t length) {
    const IxTextUtilsHost &host = IxTextUtilsHostSlot.Get();
    return host.applyRangeAttributes ? host.applyRangeAttributes(story, start, length) : ZTErr::ALLOCERR;
}

int32_t IxTextUtils::PlaceCaretInTable(const IxUIDRef &table, int32_t offset) {
    const IxTextUtilsHost &host = IxTextUtilsHostSlot.Get();
    return host.placeCaretInTable ? host.placeCaretInTable(table, offset) : ZTErr::ALLOCERR;
}

bool IxTextUtils::GetTextAtCursor(IxUIDRef &frame, IxUIDRef &story, int32_t &position) {
    frame.Clear();
    story.Clear();
    position = -1;
    const IxTextUtilsHost &host = IxTextUtilsHostSlot.Get();
    // The short circuit keeps a null pointer from being called; the values set above then stand as
    // the answer.
    return host.getTextAtCursor && host.getTextAtCursor(frame, story, position);
}

void IxTextUtils::GetPreviousFrame(IxUIDRef &previous, const IxUIDRef &frame) {
    // The two arguments must be different objects: with the same one, this would wipe the frame
    // before the host sees it. The null handle left here without a host also ends the walk in
    // GetFirstFrame. GetNextFrame works alike.
    previous.Clear();
    if (const IxTextUtilsHost &host = IxTextUtilsHostSlot.Get(); host.getPreviousFrame)
        host.getPreviousFrame(previous, frame);
}

void IxTextUtils::GetNextFrame(IxUIDRef &next, const IxUIDRef &frame) {
    next.Clear();
    if (const IxTextUtilsHost &host = IxTextUtilsHostSlot.Get(); host.getNextFrame)
        host.getNextFrame(next, frame);
}
