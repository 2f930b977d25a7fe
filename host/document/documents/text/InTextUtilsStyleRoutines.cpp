/*
 * Gathers the addresses of the host's text functions in one structure, through which the framework
 * calls them; nothing is called here.
 */
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"

#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"

IxTextUtilsHost InTextUtilsStyleRoutines() {
    // Returned by value, so each call builds its own table. A slot without an assignment below
    // stays as the constructor of IxTextUtilsHost leaves it.
    IxTextUtilsHost host;
    host.getStyleNamesAt = &InTextDocUtils::GetStyleNamesAt;
    host.getTextSelection = &InTextUtils::GetTextSelection;
    host.getSelectedRange = &InTextUtils::GetSelectedRange;
    host.getFontStyle = &InTextDocUtils::GetFontStyle;
    host.setTextSelection = &InTextUtils::SetTextSelection;
    host.placeCaretInTable = &InTextUtils::PlaceCaretInTable;
    host.applyRangeAttributes = &InTextUtils::ApplyRangeAttributes;
    host.getTextAtCursor = &InTextUtils::GetTextAtCursor;
    host.getPreviousFrame = &InTextUtils::GetPreviousFrame;
    host.getNextFrame = &InTextUtils::GetNextFrame;

    host.getStoryOfFrame = &InTextUtils::GetStoryOfFrame;
    host.getStoryOfFrameEx = &InTextUtils::GetStoryOfFrameEx;
    return host;
}
