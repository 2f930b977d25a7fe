// The interchange readers and writers of stories, tables and layout objects, picked by kind:
// the host model's ("aic:" documents) for kind 1, the XPress-style model's ("ztxp:"
// documents) for kind 2. Both live above the framework and fill one slot each at start-up.
// Each dispatcher looks at the kind of the handle it is given (or at the current host kind
// where it has none); other kinds, and an unfilled slot, give 0. The two options of the
// writers and readers are passed on unchanged: they name whether slugs and marks travel as
// typed attributes (non-zero: the system's own translators; 0: not written, not read).
//
// A formatting pair is the opening and closing text of the formatting in force at a story's
// start (storyToXMLParts) or of an attribute set (textToXMLParts, null: two empty texts);
// attributesFromXMLParts reads back the style name and first attributes a pair opens, and
// storyFromXMLParts formats the story's own content with a pair, leaving the story as it was
// when the pair fails. storyToXMLText with its flag set writes the content without the document
// envelope; the text is emptied first and set on success.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class IxAttributeStorage;
class IxFontFaceConverter;
class IxLayObj;
class IxStory;
class IxTabObj;
class ZTWPath;
class ZTWString;

struct IxInterchangeRoutines {
    int32_t (*storyToXMLFile)(IxStory &story, const ZTWPath &path, int32_t optionA, int32_t optionB) = nullptr;
    int32_t (*storyToXMLText)(IxStory &story, ZTWString &text, int32_t optionA, int32_t optionB,
                              int32_t flag) = nullptr;
    int32_t (*storyToXMLParts)(IxStory &story, ZTWString &text, ZTWString &styleText) = nullptr;
    int32_t (*textToXMLParts)(void *object, ZTWString &text, ZTWString &styleText) = nullptr;
    int32_t (*attributesFromXMLParts)(const ZTWString &text, const ZTWString &styleText,
                                      IxAttributeStorage &attributes) = nullptr;
    int32_t (*storyFromXMLParts)(const ZTWString &text, const ZTWString &styleText, IxStory &story) = nullptr;
    int32_t (*storyFromXMLFile)(const ZTWPath &path, IxStory &story, int32_t optionA, int32_t optionB) = nullptr;
    int32_t (*storyFromXMLText)(const ZTWString &text, IxStory &story, int32_t optionA, int32_t optionB,
                                int32_t wrap) = nullptr;
    int32_t (*tableToXMLFile)(IxTabObj &table, const ZTWPath &path, int32_t optionA, int32_t optionB) = nullptr;
    int32_t (*tableFromXMLFile)(const ZTWPath &path, IxTabObj &table, int32_t optionA, int32_t optionB) = nullptr;
    int32_t (*tableFromXMLText)(const ZTWString &text, IxTabObj &table, int32_t optionA, int32_t optionB) = nullptr;
    int32_t (*layObjToXMLFile)(IxLayObj &layObj, const ZTWPath &path, int32_t optionA, int32_t optionB) = nullptr;
    int32_t (*layObjFromXMLFile)(const ZTWPath &path, IxLayObj &layObj, int32_t optionA, int32_t optionB) = nullptr;
    // XPress-style only: a host layout object read from the XPress-style object through the
    // host writer, with the converter for font names.
    int32_t (*convertLayObj)(IxLayObj &xpress, IxFontFaceConverter *fonts, IxLayObj &host) = nullptr;
};

extern ZTHookSlot<IxInterchangeRoutines> IxHostInterchangeSlot;   // kind 1
extern ZTHookSlot<IxInterchangeRoutines> IxXPressInterchangeSlot; // kind 2

[[nodiscard]] int32_t StoryToXMLFile(IxStory &story, const ZTWPath &path, int32_t optionA, int32_t optionB);
[[nodiscard]] int32_t StoryToXMLText(IxStory &story, ZTWString &text, int32_t optionA, int32_t optionB, int32_t flag);
[[nodiscard]] int32_t StoryToXMLParts(IxStory &story, ZTWString &text, ZTWString &styleText);
[[nodiscard]] int32_t TextToXMLParts(void *object, ZTWString &text, ZTWString &styleText);
[[nodiscard]] int32_t AttributesFromXMLParts(const ZTWString &text, const ZTWString &styleText,
                                             IxAttributeStorage &attributes);
[[nodiscard]] int32_t StoryFromXMLParts(const ZTWString &text, const ZTWString &styleText, IxStory &story);
[[nodiscard]] int32_t StoryFromXMLFile(const ZTWPath &path, IxStory &story, int32_t optionA, int32_t optionB);
// With wrap set the text is first made a complete interchange document.
[[nodiscard]] int32_t StoryFromXMLText(const ZTWString &text, IxStory &story, int32_t optionA, int32_t optionB,
                                       int32_t wrap);
[[nodiscard]] int32_t TableToXMLFile(IxTabObj &table, const ZTWPath &path, int32_t optionA, int32_t optionB);
[[nodiscard]] int32_t TableFromXMLFile(const ZTWPath &path, IxTabObj &table, int32_t optionA, int32_t optionB);
[[nodiscard]] int32_t TableFromXMLText(const ZTWString &text, IxTabObj &table, int32_t optionA, int32_t optionB);
[[nodiscard]] int32_t LayObjToXMLFile(IxLayObj &layObj, const ZTWPath &path, int32_t optionA, int32_t optionB);
[[nodiscard]] int32_t LayObjFromXMLFile(const ZTWPath &path, IxLayObj &layObj, int32_t optionA, int32_t optionB);
// Kind 2 only: builds a layout object of kind 1 and on success assigns it to host; other
// kinds do nothing (0).
[[nodiscard]] int32_t ConvertXPressLayObj(IxLayObj &xpress, IxFontFaceConverter *fonts, IxLayObj &host);
