// Story text as the modules ask for it, passed on unchanged to the host: the forwarders of the
// base through IxTextFacadeSlot, these through IxTextUtilsHostSlot.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IxTextUtilsFacades.h"
#include "ix/objects/IxTextUtilsHost.h"

class IxUIDRef;
class IxUIDRefList;
class ZTWString;

extern ZTHookSlot<IxTextUtilsHost> IxTextUtilsHostSlot;

class IxTextUtils : public IxTextUtilsFacades {
public:
    // The names of the character and the paragraph style at the text position; the host's result,
    // 0x70019 without it (both names emptied).
    [[nodiscard]] static int32_t GetStyleNamesAt(const IxUIDRef &object, const IxUIDRef &story, int32_t position,
                                                 ZTWString &characterStyle, ZTWString &paragraphStyle);

    // The user's text selection: 1 with the frame that shows it (the text-frame side), its story
    // and the range with the story's text length; 0 with cleared handles and zeros when there is
    // none or no host.
    [[nodiscard]] static int32_t GetTextSelection(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end,
                                                  int32_t &length);
    // The same range without its frame: 1 with the story, start, end, the story's text length and
    // the count of selected characters; 0 with cleared values.
    [[nodiscard]] static int32_t GetSelectedRange(IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length,
                                                  int32_t &count);

    // The font family's name and the face's flags (1 bold, 2 italic); without the host 0 with
    // both cleared.
    [[nodiscard]] static int32_t GetFontStyle(const IxUIDRef &story, int32_t position, ZTWString &family,
                                              int16_t &flags);

    // The story's range becomes the user's selection (a caret when start = end); the host's result,
    // 0x70019 without it.
    [[nodiscard]] static int32_t SetTextSelection(const IxUIDRef &story, int32_t start, int32_t end);
    // The caret at the offset into the table's text; the host's result, 0x70019 without it.
    [[nodiscard]] static int32_t PlaceCaretInTable(const IxUIDRef &table, int32_t offset);
    // The host's current text attributes over the story's range; an empty range puts them at that
    // position (the caret there). The host's result, 0x70019 without it.
    [[nodiscard]] static int32_t ApplyRangeAttributes(const IxUIDRef &story, int32_t start, int32_t length);
    // The text under the mouse (a drop into text): its frame, story and caret position; false,
    // with cleared handles and -1, when there is none or no host.
    [[nodiscard]] static bool GetTextAtCursor(IxUIDRef &frame, IxUIDRef &story, int32_t &position);

    // Threads: the frame before or after the given one; a null handle at the end or without host.
    static void GetPreviousFrame(IxUIDRef &previous, const IxUIDRef &frame);
    static void GetNextFrame(IxUIDRef &next, const IxUIDRef &frame);

    // The text algorithms (IxTextUtilsThreads.cpp).
    // The first and the last frame of the frame's thread (the frame itself at that end).
    static void GetFirstFrame(IxUIDRef &first, const IxUIDRef &frame);
    static void GetLastFrame(IxUIDRef &last, const IxUIDRef &frame);
    // Every story reachable from the items (group members, frames, the items anchored in the
    // stories found), each once, into the sorted story list; with an owner list, owner i is the
    // table that story i belongs to (a null handle for none).
    [[nodiscard]] static int32_t CollectStories(const IxUIDRefList &items, IxUIDRefList &stories, IxUIDRefList *owners);
};
