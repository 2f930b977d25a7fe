// Story text on the host: the framework's wide text and the host's, the story a frame shows, reading,
// inserting, deleting and clearing story text, overset and columns of text frames, the bounds of a
// text range, the frames of a story and the stories of a page item. Positions are 32-bit indices
// into a story; the story's final end-of-story character is never part of a range read or deleted.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxComposedLine.h"
#include "ix/objects/IxTextLineRect.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UIDRef.h"

class AttributeBossList;
class LBArray2;
class ZTKeyArr;
class IDataBase;
class IStyleTablesHolder;
class IOwnedItemRuns;
class InStoryThread;
class InTabStopArr;
class TabStopTable;
class ZTRealRectArr;
class IxAttribute;
class IxAttributeArr;
class IxTextRange;
class IxLayObjErrHandler;
class IxLayObjReplaceHandler;

class InTextUtils {
public:
    // The same units as a host string; the host may translate it unless it is marked otherwise.
    static PMString ToPMString(const ZTWString &text);
    static ZTWString ToWString(const PMString &text);
    // Style paths: the host separates their parts with U+E00B; the escaped form writes a single
    // backslash there and doubles a literal one.
    static ZTWString EscapeText(const ZTWString &text);
    static ZTWString UnescapeText(const ZTWString &text);

    // Overset and columns of a text frame. The overflow state is 1 with the index of the first
    // character beyond the story's last frame, else 0 with -1 (the index may be null).
    static int32_t GetOverflowState(const IxUIDRef &frame, int32_t *firstOverset);
    // 1 for an item that is not a text frame or lacks the interfaces.
    static int32_t GetColumnCount(const IxUIDRef &frame);
    // The column command's result; 0 and nothing done for an item that is not a text frame.
    [[nodiscard]] static int32_t SetColumnCount(const IxUIDRef &frame, int32_t count);
    [[nodiscard]] static int32_t SetColumnGutter(const IxUIDRef &frame, double width);

    // The story a text frame shows, the range of the story's first frame and the text length (the
    // story without its end-of-story character); cleared outputs when there is none. Result 0.
    static int32_t GetStoryOfFrame(const IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end,
                                   int32_t &textLength);
    // The same for the item that carries a page item's text (0xB301); 1 when a story was found.
    static int32_t GetStoryOfFrameEx(const IxUIDRef &item, IxUIDRef &story, int32_t &start, int32_t &end,
                                     int32_t &textLength);
    // Up to count code units from start, never the end-of-story character; empty without text.
    static int32_t GetStoryText(const IxUIDRef &story, int32_t start, int32_t count, ZTWString &text);
    // Copies the range unchanged.
    static int32_t AdjustTextRange(const IxUIDRef &story, int32_t start, int32_t length, int32_t &outStart,
                                   int32_t &outLength);
    // Stepping one character back or forward: 1 and (position, rest of the text) when there is one.
    static int32_t GetPrevPosition(const IxUIDRef &story, int32_t position, int32_t &outStart, int32_t &outLength);
    static int32_t GetNextPosition(const IxUIDRef &story, int32_t position, int32_t &outStart, int32_t &outLength);
    // 1 for a forced line break (10) and a soft hyphen (173).
    static int32_t IsBreakChar(const IxUIDRef &story, char16_t c);
    // The primary thread's length without its end character; 0 without text model. The frame is
    // not used.
    static int32_t GetStoryLength(const IxUIDRef &frame, const IxUIDRef &story);
    // The range the host reports around a position.
    static int32_t GetRangeAtPosition(const IxUIDRef &story, int32_t position, int32_t &outStart, int32_t &outLength);

    // Text changes run as host commands with the document's pre-processing flag raised and text
    // limits ignored, both restored afterwards. Each answers the first command failure (0x90005
    // when a command cannot be made); a missing story interface changes nothing and answers 0.
    [[nodiscard]] static int32_t InsertText(const IxUIDRef &story, int32_t position, const ZTWString &text);
    // The deleted count (may be null) is 0 unless the delete command ran and succeeded.
    [[nodiscard]] static int32_t DeleteText(const IxUIDRef &story, int32_t start, int32_t count, int32_t *deleted);
    // The whole primary thread but its last character; the two further arguments are not used.
    [[nodiscard]] static int32_t ClearStoryText(const IxUIDRef &story, const void *colorNames, int32_t colorMode);
    // The document brings its text up to date in one undo step. 0.
    static int32_t RunDocumentTextUpdate(const IxUIDRef &document);

    // The pasteboard rectangle of the composed text of the range; zeros when nothing of it is
    // composed. 0.
    static int32_t GetTextBounds(const IxUIDRef &story, int32_t start, int32_t count, ZTRealRect &bounds);

    // One rectangle per composed line of the range, with the frame that holds the line, in that
    // frame's inner coordinates (InTextUtilsLineRects.cpp); lines that show nothing of a non-empty
    // range, overset text and skipped lines give none. 0; the list is emptied first.
    static int32_t GetTextLineRects(const IxUIDRef &story, int32_t start, int32_t count,
                                    std::vector<IxTextLineRect> &lines);

    // The page items that show the story, each once, in the order of its frame list; frames nested
    // in other page items are left out.
    static void CollectStoryFrames(const UIDRef &story, UIDList &frames);
    static void GetStoryFrames(const IxUIDRef &story, IxUIDRefList &frames);
    // The first of them; a cleared handle when none.
    static void GetFirstStoryFrame(const IxUIDRef &story, IxUIDRef &frame);
    // The hierarchy parents of the story's frame-list entries, each once.
    static void GetStoryFrameParents(const UIDRef &story, IxUIDRefList &parents);
    // The stories shown in the item, its descendants and its related item, each once, depth first.
    static void CollectItemStories(const UIDRef &item, UIDList &stories);

    // Text frame threads. The UID of the frame's thread object (0x16CD); kInvalidUID without one.
    static UID GetThreadUID(const UIDRef &frame);
    // The page item owning a column: its first ancestor with a thread, or for text on a path the
    // item the path belongs to; (null, kInvalidUID) when no ancestor has a thread.
    static UIDRef GetFrameOfColumn(const UIDRef &column);
    // The page item of the thread's previous or next frame; a null handle when there is none or
    // the item is no text frame.
    static void GetPreviousFrame(IxUIDRef &previous, const IxUIDRef &frame);
    static void GetNextFrame(IxUIDRef &next, const IxUIDRef &frame);
    // Links the second frame after the first by command; 0 and nothing done when either has no
    // thread, else the command's result.
    [[nodiscard]] static int32_t LinkFrames(const IxUIDRef &first, const IxUIDRef &second);
    // Breaks the thread after the frame by command; 0 and nothing done when it ends its thread.
    [[nodiscard]] static int32_t UnlinkFrame(const IxUIDRef &frame);

    // The user's text selection, read through the plug-in's selection suite on the active
    // selection (body in InTextUtilsSelection.cpp). 1 with the frame that shows it, its story, the
    // range and the story's text length; 0 with the handles cleared and the numbers 0 when the
    // selection holds no text.
    static int32_t GetTextSelection(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length);
    // The same without the frame, with the count of selected characters (0 for a caret).
    static int32_t GetSelectedRange(IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length, int32_t &count);

    // Tables in the selection (InTextUtilsTableSelection.cpp), through the plug-in's selection suite.
    // 1 when table cells are selected; the list (may be null) is emptied first and gets the table.
    static int32_t GetSelectedTable(IxUIDRefList *tables);
    // The selected table and its cells (first column, first row, last column, last row; -1 and an
    // empty handle without). 1 when cells are selected and, if any number was asked for, the first
    // column is not -1; else 0. Every given output is written.
    static int32_t GetSelectedCells(IxUIDRef *table, int32_t *firstColumn, int32_t *firstRow, int32_t *lastColumn,
                                    int32_t *lastRow);
    // 1 when the text selection is a caret.
    static int32_t IsInsertionPoint();
    // 1 when the host can merge the area (more than one cell); 0 for one cell, without asking.
    static int32_t CanMergeCells(const IxUIDRef &table, int32_t firstColumn, int32_t firstRow, int32_t lastColumn,
                                 int32_t lastRow);

    // Setting the text selection (InTextUtilsSetSelection.cpp).
    // The story's range becomes the selection (a caret when start = end), cut to the story's
    // length; the text tool is made current first. Always 0: a missing host part leaves the
    // selection as it was.
    static int32_t SetTextSelection(const IxUIDRef &story, int32_t start, int32_t end);
    // The caret at the offset into the table's text (not past its end); 0 and nothing happens
    // without a table anchored in a story or without the host's tools.
    static int32_t PlaceCaretInTable(const IxUIDRef &table, int32_t offset);
    // The range selected for typing, so that the text attributes in force apply to it; an empty
    // range is the caret at that position.
    static int32_t ApplyRangeAttributes(const IxUIDRef &story, int32_t start, int32_t length);
    // The text under the mouse cursor (InTextUtilsCursorText.cpp): the frame that shows it, its
    // story and the caret position there (-1 and empty handles when there is none). The first
    // try is at the cursor, the second ten units below it (the cursor just above a line).
    static bool GetTextAtCursor(IxUIDRef &frame, IxUIDRef &story, int32_t &position);
    // One try with the page-item hit kind and the cursor moved down by the offset; over a table
    // the position is the nearest character boundary inside the cell, kept below the text's end.
    static bool FindTextAtCursor(uint32_t hitKind, int32_t offset, IxUIDRef &frame, IxUIDRef &story, int32_t &position);

    // The selection asked for its story alone (InTextUtilsSelectedStory.cpp): 1 with the story of
    // the text selection, 0 with a cleared handle when it holds no text.
    static int32_t GetSelectedStory(IxUIDRef &story);
    // 1 when the selection has a story, a frame and a range.
    static int32_t IsSelectionInText();
    // 1 when the text selection is shown in the frame (any frame for a null handle), with its story
    // and start; 0 with a cleared story and -1.
    static int32_t HasTextSelection(const IxUIDRef &frame, IxUIDRef &story, int32_t &position);
    // The run of the text strand that holds the position (InTextUtilsStrandRange.cpp): 0 with the
    // count of its characters from the position on (0 outside the text) and the host's further
    // value; 0x90002 with both 0 when the story has no text.
    static int32_t GetStrandRange(const IxUIDRef &story, int32_t position, int32_t &length, int32_t &spare);

    // Where a text range stands (InTextUtilsRangeRects.cpp).
    // One pasteboard rectangle per column the composed text of [first, last] of one thread runs
    // through, in text order, with the page item of that column beside it (a null handle when the
    // column has none). Both lists are emptied first; nothing more when last < first, when the
    // range leaves the thread of first or when that part of the composition is out of date.
    [[nodiscard]] static int32_t GetRangeFrameRects(const IxUIDRef &story, int32_t first, int32_t last,
                                                    ZTRealRectArr &rects, IxUIDRefList &items);
    // The page item that shows a text column (the path item of text on a path). The handle is
    // cleared first and stays so for anything but a column. 0.
    static int32_t GetColumnOwner(const IxUIDRef &column, IxUIDRef &item);

    // The story's composition line by line (InTextUtilsTabLines.cpp): brought up to date first,
    // the lines in composer order. 0; an empty list without text model or lines.
    static int32_t GetComposedLines(const IxUIDRef &story, std::vector<IxComposedLine> &lines);
    // The left, right and first-line indents of the paragraph at the position, each the
    // paragraph's own or else its style's (0 where neither sets it), and the paragraph's start.
    // 0; 0x90002 without text model.
    [[nodiscard]] static int32_t GetParagraphIndents(const IxUIDRef &story, int32_t position, double &left,
                                                     double &right, double &firstLine, int32_t &paragraphStart);
};
