/*
 * Forwards each interchange call to the model that handles its kind. The public functions name a
 * kind and a member of IxInterchangeRoutines; Dispatch finds the table through RoutinesOf and
 * calls the function pointer stored in that member. Most take the kind from the story, table or
 * layout object they are given, while the functions for formatting pairs that have no such handle,
 * and StoryFromXMLParts, use the session's host kind.
 */
#include "ix/objects/IxInterchangeRoutines.h"

#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"

ZTHookSlot<IxInterchangeRoutines> IxHostInterchangeSlot("IxHostInterchangeSlot");
ZTHookSlot<IxInterchangeRoutines> IxXPressInterchangeSlot("IxXPressInterchangeSlot");

namespace {

// The routines of the kind; null for a kind without model.
const IxInterchangeRoutines *RoutinesOf(int32_t kind) {
    return kind == IxHostKind::Host     ? &IxHostInterchangeSlot.Get()
           : kind == IxHostKind::XPress ? &IxXPressInterchangeSlot.Get()
                                        : nullptr;
}

// The result 0 means either that the routine succeeded or that there was none to call; callers
// cannot tell the two apart. The cast forwards the arguments with their reference kind, so output
// texts and handles reach the routine as the caller's own objects.
template <class Member, class... Args> int32_t Dispatch(int32_t kind, Member member, Args &&...args) {
    const IxInterchangeRoutines *routines = RoutinesOf(kind);
    if (!routines || !(routines->*member))
        return 0;
    return (routines->*member)(static_cast<Args &&>(args)...);
}

} // namespace

// The story's own kind decides, not the session's: a story of kind 2 goes to the XPress-style
// writer even while the host kind is 1.
int32_t StoryToXMLFile(IxStory &story, const ZTWPath &path, int32_t optionA, int32_t optionB) {
    return Dispatch(story.GetLibType(), &IxInterchangeRoutines::storyToXMLFile, story, path, optionA, optionB);
}

int32_t StoryToXMLText(IxStory &story, ZTWString &text, int32_t optionA, int32_t optionB, int32_t flag) {
    return Dispatch(story.GetLibType(), &IxInterchangeRoutines::storyToXMLText, story, text, optionA, optionB, flag);
}

int32_t StoryToXMLParts(IxStory &story, ZTWString &text, ZTWString &styleText) {
    return Dispatch(story.GetLibType(), &IxInterchangeRoutines::storyToXMLParts, story, text, styleText);
}

int32_t TextToXMLParts(void *object, ZTWString &text, ZTWString &styleText) {
    return Dispatch(IxHostKind::GetCurrent(), &IxInterchangeRoutines::textToXMLParts, object, text, styleText);
}

int32_t AttributesFromXMLParts(const ZTWString &text, const ZTWString &styleText, IxAttributeStorage &attributes) {
    return Dispatch(IxHostKind::GetCurrent(), &IxInterchangeRoutines::attributesFromXMLParts, text, styleText,
                    attributes);
}

// The reader is chosen by the session's host kind; the story's own kind is not consulted here.
int32_t StoryFromXMLParts(const ZTWString &text, const ZTWString &styleText, IxStory &story) {
    return Dispatch(IxHostKind::GetCurrent(), &IxInterchangeRoutines::storyFromXMLParts, text, styleText, story);
}

// The file is not inspected to choose a reader, so the story must already have the kind that
// matches the document.
int32_t StoryFromXMLFile(const ZTWPath &path, IxStory &story, int32_t optionA, int32_t optionB) {
    return Dispatch(story.GetLibType(), &IxInterchangeRoutines::storyFromXMLFile, path, story, optionA, optionB);
}

int32_t StoryFromXMLText(const ZTWString &text, IxStory &story, int32_t optionA, int32_t optionB, int32_t wrap) {
    return Dispatch(story.GetLibType(), &IxInterchangeRoutines::storyFromXMLText, text, story, optionA, optionB, wrap);
}

int32_t TableToXMLFile(IxTabObj &table, const ZTWPath &path, int32_t optionA, int32_t optionB) {
    return Dispatch(table.GetLibType(), &IxInterchangeRoutines::tableToXMLFile, table, path, optionA, optionB);
}

int32_t TableFromXMLFile(const ZTWPath &path, IxTabObj &table, int32_t optionA, int32_t optionB) {
    return Dispatch(table.GetLibType(), &IxInterchangeRoutines::tableFromXMLFile, path, table, optionA, optionB);
}

int32_t TableFromXMLText(const ZTWString &text, IxTabObj &table, int32_t optionA, int32_t optionB) {
    return Dispatch(table.GetLibType(), &IxInterchangeRoutines::tableFromXMLText, text, table, optionA, optionB);
}

// A layout object without implementation reports kind 0, for which there is no table, so nothing
// is written and the result is 0.
int32_t LayObjToXMLFile(IxLayObj &layObj, const ZTWPath &path, int32_t optionA, int32_t optionB) {
    return Dispatch(layObj.GetLibType(), &IxInterchangeRoutines::layObjToXMLFile, layObj, path, optionA, optionB);
}

int32_t LayObjFromXMLFile(const ZTWPath &path, IxLayObj &layObj, int32_t optionA, int32_t optionB) {
    return Dispatch(layObj.GetLibType(), &IxInterchangeRoutines::layObjFromXMLFile, path, layObj, optionA, optionB);
}

int32_t ConvertXPressLayObj(IxLayObj &xpress, IxFontFaceConverter *fonts, IxLayObj &host) {
    if (xpress.GetLibType() != IxHostKind::XPress)
        return 0;
    // The conversion fills a local object, so a routine that fails leaves host as it was. The
    // assignment after success also brings host to the converted object's kind.
    IxLayObj converted(IxHostKind::Host);
    const int32_t rc = Dispatch(IxHostKind::XPress, &IxInterchangeRoutines::convertLayObj, xpress, fonts, converted);
    if (rc == 0)
        host = converted;
    return rc;
}
