// The aic bodies of the interchange dispatchers for the host kind: each couples a walker of the
// host values with an aic XML writer, or an aic XML reader with a builder of the host values.
// The two options name whether slugs and marks travel as typed attributes (non-zero: the
// system's own translators; 0: not written, not read). Handles of another kind give 0 and change
// nothing. Every document written declares the fixed aic namespace (InXMLNamespace), never a file
// name or a local path.
#pragma once

#include "ix/objects/IxInterchangeRoutines.h"

#include <cstdint>

class IxAttributeStorage;
class IxLayObj;
class IxStory;
class IxTabObj;
class ZTWPath;
class ZTWString;

class InXMLInterchange {
public:
    static int32_t StoryToXMLFile(IxStory &story, const ZTWPath &path, int32_t slugs, int32_t marks);
    // With contentOnly set no document envelope; the text is emptied first and set on success.
    static int32_t StoryToXMLText(IxStory &story, ZTWString &text, int32_t slugs, int32_t marks, int32_t contentOnly);
    // The formatting in force at the story's start as an opening and closing pair.
    static int32_t StoryToXMLParts(IxStory &story, ZTWString &opening, ZTWString &closing);
    // The same for an IxAttributeStorage (object); null gives two empty texts.
    static int32_t TextToXMLParts(void *object, ZTWString &opening, ZTWString &closing);
    // The paragraph style name (517) and the first character attributes that the pair opens.
    static int32_t AttributesFromXMLParts(const ZTWString &opening, const ZTWString &closing,
                                          IxAttributeStorage &attributes);
    // The story's own content between the pair; a pair that fails leaves the story as it was.
    static int32_t StoryFromXMLParts(const ZTWString &opening, const ZTWString &closing, IxStory &story);
    static int32_t StoryFromXMLFile(const ZTWPath &path, IxStory &story, int32_t slugs, int32_t marks);
    // With wrap set the text is story content and gets the document envelope first.
    static int32_t StoryFromXMLText(const ZTWString &text, IxStory &story, int32_t slugs, int32_t marks, int32_t wrap);
    static int32_t TableToXMLFile(IxTabObj &table, const ZTWPath &path, int32_t slugs, int32_t marks);
    static int32_t TableFromXMLFile(const ZTWPath &path, IxTabObj &table, int32_t slugs, int32_t marks);
    static int32_t TableFromXMLText(const ZTWString &text, IxTabObj &table, int32_t slugs, int32_t marks);
    static int32_t LayObjToXMLFile(IxLayObj &layObj, const ZTWPath &path, int32_t slugs, int32_t marks);
    static int32_t LayObjFromXMLFile(const ZTWPath &path, IxLayObj &layObj, int32_t slugs, int32_t marks);

    // Story content inside the document envelope that the in-memory exports write.
    static ZTWString WrapContent(const ZTWString &content);
};

// What the host interchange slot is filled with.
IxInterchangeRoutines InXMLInterchangeRoutines();
