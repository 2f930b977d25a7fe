// Story text on the host: the framework's wide text and the host's, the story a frame shows, reading,
// inserting, deleting and clearing story text, overset and columns of text frames, the bounds of a
// text range, the frames of a story and the stories of a page item. Positions are 32-bit indices
// into a story; the story's final end-of-story character is never part of a range read or deleted.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UIDRef.h"

class AttributeBossList;
class LBArray2;
class ZTKeyArr;
class IDataBase;
class IHost2201;
class IHost215;
class InStoryThread;
class IxAttribute;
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
                                       IHost2201 *prefs, IxLayObjErrHandler *errors, IxLayObjReplaceHandler *names);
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
    static int32_t FindFontFamily(IDataBase *db, IHost2201 *prefs, const ZTWString &name, UID &family);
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
    static int32_t IsOwnedItemRun(IDataBase *db, int32_t start, int32_t end, const IHost215 *ownedItems);
};
