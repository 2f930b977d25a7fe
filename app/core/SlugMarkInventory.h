// What hidden data a set of page items or a text range carries, which open host document holds a
// database document, and taking the system's slugs off page items. Marks and slugs are asked for
// by their kind (storage type) only; their members are not read.
#pragma once

#include <cstdint>

class BriefingSlug;
class Document;
class IxStorageData;
class IxUIDRef;
class IxUIDRefList;
class ZTKeyArr;
class dvfKeyObj;
class proKeyObj;
class vgbKeyObj;

class SlugMarkInventory {
public:
    // The mark kinds found in the whole stories of the text frames among the items, each once,
    // in the order first found; 0, or the error of the first story that cannot be had (with the
    // kinds found so far).
    [[nodiscard]] static int32_t CollectMarkKindsOfItems(const IxUIDRefList &items, ZTKeyArr &kinds);
    // The marks starting within [start, start + length) of the story, grouped by kind in the
    // inventory's order and by position within a kind; a mark reaching past the range keeps its
    // full length. The fourth array holds a 0 per mark.
    [[nodiscard]] static int32_t ListMarksInRange(const IxUIDRef &story, int32_t start, int32_t length, ZTKeyArr &kinds,
                                                  ZTKeyArr &starts, ZTKeyArr &lengths, ZTKeyArr &fourth);
    // The slug kinds found on the items (text or not), each once, in the order first found.
    [[nodiscard]] static int32_t CollectSlugKindsOfItems(const IxUIDRefList &items, ZTKeyArr &kinds);
    // Takes the system's object slugs (not those of documents nor the framework's) off the items,
    // except the kinds to keep. 0x70019 when the empty slugs cannot be had, nothing removed; a
    // slug that does not come off is not reported.
    [[nodiscard]] static int32_t RemoveObjectSlugs(const IxUIDRefList &items, const ZTKeyArr *keep);
    // 1 and the first open host document whose slug names the object (the document slug its
    // variant file, the temporary-document slug its element and catalogue variant, the template
    // slug its template); 0 when none does (host errors count as none).
    [[nodiscard]] static int32_t FindOpenDocumentByDvfKey(const dvfKeyObj &file, IxUIDRef &document);
    [[nodiscard]] static int32_t FindOpenTempDocument(const proKeyObj &element, IxUIDRef &document);
    [[nodiscard]] static int32_t FindOpenTemplateDocument(const vgbKeyObj &docTemplate, IxUIDRef &document);
    // The open host document of a database document: by its variant file, or else, for a
    // temporary document, by its element; 0 for one with neither, without looking.
    [[nodiscard]] static int32_t FindOpenDocumentOfDocument(const Document &dbDocument, IxUIDRef &document);
    // The briefing of a frame: its stored bytes cleared; for a text frame, the font, face ("BOLD",
    // "ITALIC" or "BOLD,ITALIC"), size and alignment of its story's first character, the frame's
    // transparency and the text colour's name. An item without text keeps the members it had.
    // 0, or the first error of a read with the members as they were.
    [[nodiscard]] static int32_t FillBriefingSlugFromFrame(const IxUIDRef &item, BriefingSlug &slug);
};
