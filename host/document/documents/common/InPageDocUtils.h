// The members of InPageUtils whose bodies need this library: they cannot sit below it.
#pragma once

#include "host/core/InPageUtils.h"

class InPageDocUtils : public InPageUtils {
public:
    // A document's pages through the host page routines, results unchanged
    // (host/document/documents/pages/InPageDocUtilsDocumentPages.cpp).
    static int32_t GetPageCount(const IxUIDRef &document);
    // The number the first section's first page shows; 0x90002 and 0 without a section. (It hides
    // InPageUtils's page form, the number of an item's page.)
    [[nodiscard]] static int32_t GetFirstPageNumber(const IxUIDRef &document, int32_t &number);
    [[nodiscard]] static int32_t SetFirstPageNumber(const IxUIDRef &document, int32_t number);
    // GetFirstPageNumber and first + page count - 1; both 0 and its code when it fails.
    [[nodiscard]] static int32_t GetPageNumberRange(const IxUIDRef &document, int32_t &first, int32_t &last);
    [[nodiscard]] static int32_t SetPageRange(const IxUIDRef &document, int32_t first, int32_t last,
                                              const IxUIDRef &master);
    // A new spread of last - first + 1 pages at the end that starts a section numbered from first.
    [[nodiscard]] static int32_t AddSectionPages(const IxUIDRef &document, int32_t first, int32_t last,
                                                 const IxUIDRef &master);
    // The pages at the indexes from last down to first, stopping at the first error; 0 and nothing
    // deleted when last is below first.
    [[nodiscard]] static int32_t DeletePages(const IxUIDRef &document, int32_t first, int32_t last);
    // The page at the 0-based index, clamped into the pages; null without pages.
    static void GetPage(IxUIDRef &page, const IxUIDRef &document, int32_t index);
    // The page's index, -1 when it is no page of the document.
    static int32_t GetPageIndex(const IxUIDRef &document, const IxUIDRef &page);
    static double GetPageHeight(const IxUIDRef &document);
    static double GetPageWidth(const IxUIDRef &document);
    // GetPagePosition of the page at the 0-based index; 0x90002 and the record unchanged outside
    // the pages.
    [[nodiscard]] static int32_t GetPagePositionAt(const IxUIDRef &document, int32_t index, IxLayObjInfo &info);
    // The page's margins (top, left, bottom, right); 0, the rectangle unchanged without them.
    static int32_t GetPageMargins(const IxUIDRef &page, ZTRealRect &margins);
    // The area inside the margins of the document's first page, or of the page, in the document's
    // page size: 0, or 0x90002 and an empty rectangle without the page or its margins.
    [[nodiscard]] static int32_t GetFirstPageLiveArea(const IxUIDRef &document, ZTRealRect &area);
    [[nodiscard]] static int32_t GetPageLiveArea(const IxUIDRef &page, ZTRealRect &area);

    // Adding and moving a document's pages (host/document/documents/pages/InPageDocUtilsMovePages.cpp).
    // One page at the position of the spread (InPageRefUtils::InsertPage); its result.
    [[nodiscard]] static int32_t InsertPages(const IxUIDRef &document, const IxUIDRef &spread, int32_t position,
                                             const IxUIDRef &master);
    // A new spread after the spread at the index of last - first + 1 pages that starts a section
    // numbered from first (InPageRefUtils::InsertSection); its result.
    [[nodiscard]] static int32_t InsertSectionPages(const IxUIDRef &document, int32_t spreadIndex, int32_t first,
                                                    int32_t last, const IxUIDRef &master);
    // Moves the page to the target's spread and position (a new spread at the end when the target
    // names none) with the host's move-pages command, a second time when the page's side then
    // differs from the target's. 0 and nothing moved without the document's page setup; else the
    // last command's result (0xA002C for a failed one).
    [[nodiscard]] static int32_t MovePage(const IxUIDRef &page, const IxLayObjInfo &target);

    // Pages and layers from document defaults (host/document/documents/pages/InPageDocUtilsDefaults.cpp).
    // The defaults' page count, setup values and page rectangles (the setup command 0x512), their
    // margins (0x51C) and their colours as swatches. 0x90002 without the document's setup; 0
    // without a page in the defaults (nothing changed); else the first failing command's code.
    [[nodiscard]] static int32_t CreatePages(const IxUIDRef &document, IxVorgaben &defaults);
    // The defaults' layers missing from the document, made from the last to the first with their
    // colours and flags and each put before the one made after it; a layer of a name the document
    // has stays as it is. A layer whose colour is not among the host's layer colours is left out
    // and its name and colour go to the error log. The list gets the document's layers for the
    // defaults' ones, in the defaults' order. 0x90002 without the document's layer list; else the
    // first failing command's code.
    [[nodiscard]] static int32_t PutLayersIntoDoc(const IxUIDRef &document, IxVorgaben &defaults, IxUIDRefList &layers);

    // The steps that pages from defaults and putting presets share (InPageDocUtilsDefaults.cpp).
    // The setup command with the presets' page size, setup values and rectangles for pageCount
    // pages, the margin command with their margin widths and flag: false when the command or its
    // data cannot be made, else true and the command's code in rc.
    static bool RunPageSetup(const IxUIDRef &document, const IxVorgabenInImpl &presets, int32_t pageCount, int32_t &rc);
    static bool RunMargins(const IxUIDRef &document, IxVorgabenInImpl &presets, int32_t &rc);
    // The layers of PutLayersIntoDoc, into layers when given. With stop the first failing command
    // ends it with its code; without, a layer whose command fails is passed over and the next one
    // anchors nothing. A command that cannot be made always ends it with 0x90002.
    static int32_t PutPresetLayers(const IxUIDRef &document, const IxVorgabenInImpl &presets, int32_t stop,
                                   IxUIDRefList *layers);

    // A spread's page count and pages changed in place (host/document/documents/pages/InPageDocUtilsPageCount.cpp).
    // The spread's page count into count; master gets the place among the document's master spreads
    // of the master applied to the spread's page at the index count brings in (-1 for none). 0, or
    // 0x90002 with master -1 when the spread has no page at that index.
    [[nodiscard]] static int32_t GetPageCountAndMaster(const IxUIDRef &spread, int32_t &count, int32_t &master);
    // Pages added (count above 0) before the target page of the spread, or removed (count below 0)
    // from it on, with the host's page command (its end for a null target); added pages are based on
    // the master when it is not null. The command's result, 0x90002 when the target is no page of
    // the spread or the command cannot be made. The master goes with the command as InsertPages's does.
    [[nodiscard]] static int32_t MovePages(const IxUIDRef &spread, const IxUIDRef &target, int32_t count,
                                           const IxUIDRef &master);
};
