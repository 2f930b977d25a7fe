/*
 * Fills a table of routine pointers from InTextUtils, so that whoever holds the table reaches text
 * selection, style names and frame linking through it.
 */
#include "host/document/documents/InTextUtilsStyleRoutines.h"

#include "host/core/InTextUtils.h"

IxTextUtilsHost InTextUtilsStyleRoutines() {
    // An entry not assigned below keeps what IxTextUtilsHost's own initialization gives it.
    IxTextUtilsHost host;
    host.getStyleNamesAt = &InTextUtils::GetStyleNamesAt;
    host.getTextSelection = &InTextUtils::GetTextSelection;
    host.getSelectedRange = &InTextUtils::GetSelectedRange;
    host.getFontStyle = &InTextUtils::GetFontStyle;
    host.setTextSelection = &InTextUtils::SetTextSelection;
    host.placeCaretInTable = &InTextUtils::PlaceCaretInTable;
    host.getPreviousFrame = &InTextUtils::GetPreviousFrame;
    host.getNextFrame = &InTextUtils::GetNextFrame;

    host.linkFrames = &InTextUtils::LinkFrames;
    host.unlinkFrame = &InTextUtils::UnlinkFrame;
    host.getStoryOfFrame = &InTextUtils::GetStoryOfFrame;
    host.getStoryOfFrameEx = &InTextUtils::GetStoryOfFrameEx;
    return host;
}
