#include "host/document/documents/InTextUtilsStyleRoutines.h"

#include "host/core/InTextUtils.h"

IxTextUtilsHost InTextUtilsStyleRoutines() {
    IxTextUtilsHost host;
    host.getStyleNamesAt = &InTextUtils::GetStyleNamesAt;
    host.getTextSelection = &InTextUtils::GetTextSelection;
    host.getSelectedRange = &InTextUtils::GetSelectedRange;
    host.getFontSize = &InTextUtils::GetFontSize;
    host.setFontSize = &InTextUtils::SetFontSize;
    host.getCharScale = &InTextUtils::GetCharScale;
    host.setCharScale = &InTextUtils::SetCharScale;
    host.getTracking = &InTextUtils::GetTracking;
    host.setTracking = &InTextUtils::SetTracking;
    host.getParagraphAlignment = &InTextUtils::GetParagraphAlignment;
    host.getFontStyle = &InTextUtils::GetFontStyle;
    host.countAttributeRuns = &InTextUtils::CountAttributeRuns;
    host.getAttributeRunRange = &InTextUtils::GetAttributeRunRange;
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
