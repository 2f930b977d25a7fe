// The page arrangement stored for a document in its page records (table dpg), applied to the
// open host document: the pages of each stored spread moved together in the stored places.
#pragma once

#include "base/core/container/ZTObjArr.h"

#include <cstdint>

class DataModelFactory;
class Document;
class IxUIDRef;
// the save
class dokKeyObj;

class DocPageRecords {
public:
    explicit DocPageRecords(DataModelFactory *factory) : m_factory(factory) {}

    // Nothing (0) for a document without variant file, of another variant than its main one, or
    // in the catalogue's main variant. Inconsistent records are reported, not an error: 0. Else 0
    // or the host's error of a move.
    [[nodiscard]] int32_t ApplyToDocument(const IxUIDRef &host, Document &document);

    // What the rows (dpgData) say about the first spread against the first page number: a left
    // first place needs an even first page, a right one an odd first page.
    enum class FirstSpread { Apply, Nothing, Inconsistent };
    static FirstSpread CheckFirstSpread(const ZTObjArr &rows, int32_t firstPage);
    // The rows' spreads (dpgspns, in order of first appearance) and places (dpgspos) put onto the
    // host's pages, a spread's pages moved together when any of them stands elsewhere. Rows that
    // all name spread 0, place 0 hold no arrangement: inconsistent is set for more than one. 0 or
    // the host's error of a move.
    [[nodiscard]] static int32_t ArrangeSpreads(const IxUIDRef &host, const ZTObjArr &rows, int32_t &inconsistent);

    // --- the save: the records written from the host document (DocPageRecordsSave.cpp) ---
    // The rows (dpgData, added to out) for every page of the host document in order, each for
    // every variant key (kavKeyObj) in order: page index, spread number and place in the spread.
    // 0 or the host's error.
    [[nodiscard]] static int32_t Collect(const IxUIDRef &host, const dokKeyObj &dok, const ZTObjArr &variants,
                                         ZTObjArr &out);
    // On a document of its main variant that is in the catalogue's main variant or made from its
    // template: the page range follows the page count and the document manager's page objects
    // take the collected rows; they reach the database with the document's save. Else nothing, 0.
    [[nodiscard]] static int32_t SaveFromDocument(DataModelFactory *factory, Document &document, const IxUIDRef &host);

private:
    // The finding written to the document's log; the log's answer.
    [[nodiscard]] int32_t ReportInconsistent(Document &document);

    DataModelFactory *m_factory;
};
