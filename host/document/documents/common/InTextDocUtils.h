// The members of InTextUtils whose bodies need this library: they cannot sit below it.
#pragma once

#include "host/core/InTextUtils.h"

class InTextDocUtils : public InTextUtils {
public:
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

    // Font families (bodies in host/document/documents/text/InTextDocUtilsFonts.cpp). Non-zero and the UID
    // of the document family of exactly that name, else of the one the font list's own lookup
    // finds; 0 and kInvalidUID when the list finds none.
    static int32_t FindFontFamily(IDataBase *db, IStyleTablesHolder *prefs, const ZTWString &name, UID &family);
    // Points every font-family attribute of the first thread of each story whose family the
    // document reports renewed (while the session's font of that name is usable) at the document's
    // family of that name, one command a run. 0, or the first failing command's code (the runs
    // before it stay repointed); a document without fonts, stories or strands changes nothing.
    [[nodiscard]] static int32_t RepointStoryFonts(const UIDRef &document);

    // Styles at a position (body in host/document/documents/text/InTextDocUtilsStyleNames.cpp). Both names
    // emptied first; the story is the given one, else the story the object shows. The names as
    // stored, empty where no style is applied; 0x70019 when no story with text is found.
    [[nodiscard]] static int32_t GetStyleNamesAt(const IxUIDRef &object, const IxUIDRef &story, int32_t position,
                                                 ZTWString &characterStyle, ZTWString &paragraphStyle);

    // Colour checks of attribute lists and styles (bodies in host/document/documents/
    // InTextDocUtilsColors.cpp). The classes whose colour or tint counts as outside the names go to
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

    // Colour usage of story text (bodies in host/document/documents/text/InTextDocUtilsColorUsage.cpp):
    // 0 no colour, 1 only colours of the names, 2 another one. Every colour that takes effect
    // counts (overrides, styles with their chains, a more specific level hiding a style's), then
    // the tables and the page items anchored in the range.
    [[nodiscard]] static int32_t GetStoryColorUsage(const IxUIDRef &story, const LBArray2 &names, int32_t &level);
    // The thread holding position, at most length + 1 characters of it from its start.
    [[nodiscard]] static int32_t GetTextColorUsage(const IxUIDRef &story, int32_t position, int32_t length,
                                                   const LBArray2 &names, int32_t &level);
    // 1 when the run [start, end) is exactly one owned item that takes text characters.
    static int32_t IsOwnedItemRun(IDataBase *db, int32_t start, int32_t end, const IOwnedItemRuns *ownedItems);

    // Attributes at a text position (bodies in host/document/documents/text/InTextDocUtilsAttributesAt.cpp).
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
    // Tab stops of paragraphs (bodies in host/document/documents/text/InTextDocUtilsTabStops.cpp). The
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
    // Merges the area and keeps its texts: row by row, joined by one blank, put at the merged
    // cell's text start (InTextDocUtilsMergeCells.cpp). 0 without table or for one cell; 0x9000C when
    // the host refuses the merge; a read or put error as it comes.
    [[nodiscard]] static int32_t MergeCells(const IxUIDRef &table, int32_t firstColumn, int32_t firstRow,
                                            int32_t lastColumn, int32_t lastRow);
    // The text colour at the position as its components times 255, joined by commas ("0,0,0,255");
    // empty without a document, colour or colour data. Found as the other readers find theirs
    // (body in host/document/documents/text/InTextDocUtilsAttributesAt.cpp). 0.
    static int32_t GetCharColorValues(const IxUIDRef &story, int32_t position, ZTWString &values);
    // The name of the text colour's swatch at the position, found the same way; empty without a
    // document or colour. 0.
    static int32_t GetCharColorName(const IxUIDRef &story, int32_t position, ZTWString &name);

    // A run boundary of the text (host/document/documents/text/InTextDocUtilsRunEnd.cpp): the end of the attribute run
    // of the story's first frame (as GetAttributeRunRange) that holds the position; -1 outside every run.
    static void GetRunEnd(const IxUIDRef &story, int32_t position, int32_t &end);

    // A range changed by host commands (host/document/documents/text/InTextDocUtilsProcessRange.cpp): the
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
