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

    // Text attributes and host attribute lists (bodies in host/document: they find swatches and
    // styles). One interchange attribute becomes at most one attribute object of its class in
    // the list, replacing one of the same class; prefs is the document's workspace. An unknown
    // class, a value of another kind and a resource that cannot be found add nothing. 0.
    static int32_t ApplyTextAttributes(AttributeBossList &list, const IxAttribute &attribute, IDataBase *db,
                                       IStyleTablesHolder *prefs, IxLayObjErrHandler *errors,
                                       IxLayObjReplaceHandler *names);
    // The interchange value of the list's attribute of that class (null when none results; the
    // caller owns it) and its paragraph flag (1 for a paragraph attribute). 0, 0x70019 when the
    // attribute object lacks its value interface or memory fails, or the swatch or style
    // reader's result.
    [[nodiscard]] static int32_t ReadTextAttributes(ClassID cls, const AttributeBossList &list, IDataBase *db,
                                                    IxAttribute *&attribute, int32_t &paragraph,
                                                    IxLayObjReplaceHandler *names);
    // Reads the attribute and adds it to the thread's paragraph or character runs over
    // [start, end] with the options of InStoryUtils::AddAttributeToRuns: the reader's result,
    // else the adding's, 0 when nothing was read.
    [[nodiscard]] static int32_t ReadTextAttributeIntoRuns(ClassID cls, const AttributeBossList &list, int32_t start,
                                                           int32_t end, InStoryThread &thread, IDataBase *db,
                                                           int32_t options, IxLayObjReplaceHandler *names);

    // Font families (bodies in host/document/documents/InTextUtilsFonts.cpp). Non-zero and the UID
    // of the document family of exactly that name, else of the one the font list's own lookup
    // finds; 0 and kInvalidUID when the list finds none.
    static int32_t FindFontFamily(IDataBase *db, IStyleTablesHolder *prefs, const ZTWString &name, UID &family);
    // Points every font-family attribute of the first thread of each story whose family the
    // document reports renewed (while the session's font of that name is usable) at the document's
    // family of that name, one command a run. 0, or the first failing command's code (the runs
    // before it stay repointed); a document without fonts, stories or strands changes nothing.
    [[nodiscard]] static int32_t RepointStoryFonts(const UIDRef &document);

    // Styles at a position (body in host/document/documents/InTextUtilsStyleNames.cpp). Both names
    // emptied first; the story is the given one, else the story the object shows. The names as
    // stored, empty where no style is applied; 0x70019 when no story with text is found.
    [[nodiscard]] static int32_t GetStyleNamesAt(const IxUIDRef &object, const IxUIDRef &story, int32_t position,
                                                 ZTWString &characterStyle, ZTWString &paragraphStyle);

    // Colour checks of attribute lists and styles (bodies in host/document/documents/
    // InTextUtilsColors.cpp). The classes whose colour or tint counts as outside the names go to
    // outside, those inside to inside; the first one outside ends the check. Classes in skip
    // are passed over, and so is a rule, underline, strike-through or table line switched off.
    static int32_t CheckAttributeColors(IDataBase *db, UID none, UID black, const AttributeBossList &list,
                                        const ZTKeyArr &skip, const LBArray2 &names, ZTKeyArr &outside,
                                        ZTKeyArr &inside);
    static int32_t CheckListColors(IDataBase *db, UID none, UID black, const AttributeBossList &list,
                                   const LBArray2 &names, ZTKeyArr &outside, ZTKeyArr &inside);
    // The based-on chain first, root first, then the style's own list with skip.
    [[nodiscard]] static int32_t CheckStyleColors(IDataBase *db, UID none, UID black, const UIDRef &style,
                                                  const ZTKeyArr &skip, const LBArray2 &names, ZTKeyArr &outside,
                                                  ZTKeyArr &inside);
    [[nodiscard]] static int32_t CheckBaseStyleColors(IDataBase *db, UID none, UID black, const UIDRef &style,
                                                      const LBArray2 &names, ZTKeyArr &outside, ZTKeyArr &inside);
    // True when the class's line has a type attribute in the list that says the line is off.
    static bool IsLineSwitchedOff(const AttributeBossList *list, ClassID cls);

    // The user's text selection, read through the plug-in's selection suite on the active
    // selection (body in InTextUtilsSelection.cpp). 1 with the frame that shows it, its story, the
    // range and the story's text length; 0 with the handles cleared and the numbers 0 when the
    // selection holds no text.
    static int32_t GetTextSelection(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length);
    // The same without the frame, with the count of selected characters (0 for a caret).
    static int32_t GetSelectedRange(IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length, int32_t &count);

    // Colour usage of story text (bodies in host/document/documents/InTextUtilsColorUsage.cpp):
    // 0 no colour, 1 only colours of the names, 2 another one. Every colour that takes effect
    // counts (overrides, styles with their chains, a more specific level hiding a style's), then
    // the tables and the page items anchored in the range.
    [[nodiscard]] static int32_t GetStoryColorUsage(const IxUIDRef &story, const LBArray2 &names, int32_t &level);
    // The thread holding position, at most length + 1 characters of it from its start.
    [[nodiscard]] static int32_t GetTextColorUsage(const IxUIDRef &story, int32_t position, int32_t length,
                                                   const LBArray2 &names, int32_t &level);
    // 1 when the run [start, end) is exactly one owned item that takes text characters.
    static int32_t IsOwnedItemRun(IDataBase *db, int32_t start, int32_t end, const IOwnedItemRuns *ownedItems);

    // Attributes at a text position (bodies in host/document/documents/InTextUtilsAttributesAt.cpp).
    // A reader looks in the character overrides, then the character style chain, then the
    // paragraph styles (their character part first); an attribute found ends the search whatever
    // its value. Readers answer 0 with the output cleared when anything is missing.
    static int32_t GetFontSize(const IxUIDRef &story, int32_t position, double &size);
    static int32_t GetCharScale(const IxUIDRef &story, int32_t position, double &scale, int32_t horizontal);
    // 1000 times the host's tracking; the length is not used.
    static int32_t GetTracking(const IxUIDRef &story, int32_t position, int32_t length, double &tracking);
    // 1 or 2 for the host's values 1, 5 and 2, 6; 0 for every other.
    static int32_t GetParagraphAlignment(const IxUIDRef &story, int32_t position, int16_t &alignment);
    // The family's name and the face's bold (1) and italic (2) flags, each word of the face name
    // counting. 0.
    static int32_t GetFontStyle(const IxUIDRef &story, int32_t position, ZTWString &family, int16_t &flags);
    // Writers apply one character attribute to [start, start + length): the command's result, 0
    // and nothing done when the story lacks its text interfaces.
    [[nodiscard]] static int32_t SetFontSize(const IxUIDRef &story, int32_t start, int32_t length, double size);
    [[nodiscard]] static int32_t SetCharScale(const IxUIDRef &story, int32_t start, int32_t length, double scale,
                                              int32_t horizontal);
    [[nodiscard]] static int32_t SetTracking(const IxUIDRef &story, int32_t start, int32_t length, double tracking);
    // Runs of a text frame's story (its last character left out) over which size, horizontal and
    // vertical scale and tracking stay the same: their number (0 for an item that is no text
    // frame), and the start and end of run n (0, or -1 with the outputs unchanged).
    static int32_t CountAttributeRuns(const IxUIDRef &frame);
    static int32_t GetAttributeRunRange(const IxUIDRef &frame, int32_t run, int32_t &start, int32_t &end);
    // Tab stops of paragraphs (bodies in host/document/documents/InTextUtilsTabStops.cpp). The
    // list is emptied first, then gets one stop per host stop; 0x70019 when one cannot be made
    // (those made stay).
    [[nodiscard]] static int32_t ReadTabStopTable(const TabStopTable &table, InTabStopArr &list);
    // A stop aligned on a character (alignment 3) makes that character the default of the stops
    // built after it. 0.
    static int32_t MakeTabStopTable(const InTabStopArr &list, TabStopTable &table);
    // The paragraph's own tab stops at the position, else those of its paragraph style itself.
    [[nodiscard]] static int32_t GetTabStops(const UIDRef &story, int32_t position, int32_t unused, InTabStopArr &list);
    // Sets the list as the tab stops of the paragraphs of [start, end): 0 when there is nothing to
    // do, else the command's result.
    [[nodiscard]] static int32_t ApplyTabStops(const UIDRef &story, int32_t start, int32_t end,
                                               const InTabStopArr &list);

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
    // Merges the area and keeps its texts: row by row, joined by one blank, put at the merged
    // cell's text start (InTextUtilsMergeCells.cpp). 0 without table or for one cell; 0x9000C when
    // the host refuses the merge; a read or put error as it comes.
    [[nodiscard]] static int32_t MergeCells(const IxUIDRef &table, int32_t firstColumn, int32_t firstRow,
                                            int32_t lastColumn, int32_t lastRow);

    // Setting the text selection (InTextUtilsSetSelection.cpp).
    // The story's range becomes the selection (a caret when start = end), cut to the story's
    // length; the text tool is made current first. Always 0: a missing host part leaves the
    // selection as it was.
    static int32_t SetTextSelection(const IxUIDRef &story, int32_t start, int32_t end);
    // The caret at the offset into the table's text (not past its end); 0 and nothing happens
    // without a table anchored in a story or without the host's tools.
    static int32_t PlaceCaretInTable(const IxUIDRef &table, int32_t offset);
    // The text under the mouse cursor (InTextUtilsCursorText.cpp): the frame that shows it, its
    // story and the caret position there (-1 and empty handles when there is none). The first
    // try is at the cursor, the second ten units below it (the cursor just above a line).
    static bool GetTextAtCursor(IxUIDRef &frame, IxUIDRef &story, int32_t &position);
    // One try with the page-item hit kind and the cursor moved down by the offset; over a table
    // the position is the nearest character boundary inside the cell, kept below the text's end.
    static bool FindTextAtCursor(uint32_t hitKind, int32_t offset, IxUIDRef &frame, IxUIDRef &story, int32_t &position);
    // The text colour at the position as its components times 255, joined by commas ("0,0,0,255");
    // empty without a document, colour or colour data. Found as the other readers find theirs
    // (body in host/document/documents/InTextUtilsAttributesAt.cpp). 0.
    static int32_t GetCharColorValues(const IxUIDRef &story, int32_t position, ZTWString &values);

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

    // A run boundary of the text (host/document/documents/InTextUtilsRunEnd.cpp): the end of the attribute run of the
    // story's first frame (as GetAttributeRunRange) that holds the position; -1 outside every run.
    static void GetRunEnd(const IxUIDRef &story, int32_t position, int32_t &end);

    // A range changed by host commands (host/document/documents/InTextUtilsProcessRange.cpp): the
    // interchange attributes applied by one command to the characters from the range's first to
    // its last (exclusive), text limits ignored during the change. 0 for an empty range or when none
    // of them is a host attribute; 0x90002 without the story's text, its commands or its document,
    // or for a range outside the text; else the first conversion error or the command's result.
    [[nodiscard]] static int32_t ProcessRange(const IxUIDRef &story, const IxTextRange &range,
                                              const IxAttributeArr &attributes);
    // The same for the characters from first to last (exclusive), on the paragraph strand when
    // paragraph is 1, else on the character strand; what ProcessRange and the paragraph setter share.
    [[nodiscard]] static int32_t ApplyAttributesIgnoringLimit(const IxUIDRef &story, int32_t first, int32_t last,
                                                              const IxAttributeArr &attributes, int32_t paragraph);
};
