// The ztxp bodies of the interchange dispatchers for the XPress-style kind: each couples a walker
// of the model with a ztxp XML writer, or a ztxp XML reader with a builder of the model. The two
// options name whether slugs and marks travel as typed attributes (non-zero: the system's own
// translators; 0: not written, not read). Handles of another kind give 0 and change nothing.
#pragma once

#include "ix/objects/IxInterchangeRoutines.h"

#include <cstdint>

class IxAttributeStorage;
class IxLayObj;
class IxStory;
class IxTabObj;
class ZTWPath;
class ZTWString;

class XpXMLInterchange {
public:
    static int32_t StoryToXMLFile(IxStory &story, const ZTWPath &path, int32_t slugs, int32_t marks);
    // With contentOnly set no document envelope; the text is emptied first and set on success.
    static int32_t StoryToXMLText(IxStory &story, ZTWString &text, int32_t slugs, int32_t marks, int32_t contentOnly);
    // The formatting in force at the story's start as a fragment pair.
    static int32_t StoryToXMLParts(IxStory &story, ZTWString &prefix, ZTWString &suffix);
    // The same for an IxAttributeStorage (object); null gives two empty fragments.
    static int32_t TextToXMLParts(void *object, ZTWString &prefix, ZTWString &suffix);
    // The character style name and character attributes that the pair opens.
    static int32_t AttributesFromXMLParts(const ZTWString &prefix, const ZTWString &suffix,
                                          IxAttributeStorage &attributes);
    // The story's characters formatted as the pair says. The characters are carried as text
    // only, and a pair that fails to parse leaves the story as it was.
    static int32_t StoryFromXMLParts(const ZTWString &prefix, const ZTWString &suffix, IxStory &story);
    static int32_t StoryFromXMLFile(const ZTWPath &path, IxStory &story, int32_t slugs, int32_t marks);
    static int32_t StoryFromXMLText(const ZTWString &text, IxStory &story, int32_t slugs, int32_t marks, int32_t wrap);
    static int32_t TableToXMLFile(IxTabObj &table, const ZTWPath &path, int32_t slugs, int32_t marks);
    static int32_t TableFromXMLFile(const ZTWPath &path, IxTabObj &table, int32_t slugs, int32_t marks);
    static int32_t TableFromXMLText(const ZTWString &text, IxTabObj &table, int32_t slugs, int32_t marks);
    static int32_t LayObjToXMLFile(IxLayObj &layObj, const ZTWPath &path, int32_t slugs, int32_t marks);
    static int32_t LayObjFromXMLFile(const ZTWPath &path, IxLayObj &layObj, int32_t slugs, int32_t marks);
};

// What the XPress-style interchange slot is filled with.
IxInterchangeRoutines XpXMLInterchangeRoutines();
