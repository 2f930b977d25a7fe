// The contract of ModTable: what other subsystems call on it.
#pragma once

#include "datamodel/lanData.h"
#include "datamodel/proData.h"

#include <cstdint>

class IxUIDRef;
class IxUIDRefList;
class PlhMark;
class ZTWString;
class LBArray2;
class LayProTableData;
class atyKeyObj;
class etyKeyObj;

class IModTable {
public:
    virtual ~IModTable() = default;

    // Drops the cached element data of the table data, when there is one; 0.
    [[nodiscard]] virtual int32_t ResetTableData() = 0;
    // The data language; a different one resets the table data.
    virtual void SetDataLanguage(const lanKeyObj &language) = 0;
    // The table data filled for the element of the document: 0xC0007 without a document slug,
    // else the errors of the settings read and of the load. The element is loaded again only
    // when the reload flag is set and it is another one than last time.
    [[nodiscard]] virtual int32_t PrepareTableData(const IxUIDRef &document, const proKeyObj &element,
                                                   LayProTableData *&data, int32_t reload,
                                                   int32_t alternativeNames) = 0;
    // (name, field id) of the fields that can group a table of the article and element type.
    virtual void ListGroupFields(const IxUIDRef &document, const atyKeyObj &articleType, const etyKeyObj &elementType,
                                 LBArray2 &fields) = 0;
    // Empties the tables read back from a document and drops the current formats.
    virtual void ResetWorkingState() = 0;

    // Placed tables and table placeholders, for the fields module, the component commands and
    // the document update.
    // Every placed table of the document's index range rebuilt and, where it differs and may be
    // changed, replaced; findings are written to the document-check log. The flag says whether
    // a table was replaced.
    [[nodiscard]] virtual int32_t UpdateTables(const IxUIDRef &document, int32_t first, int32_t last, int32_t log,
                                               int32_t updateValue, int32_t &updated) = 0;
    // The table placeholders of the text frames' stories replaced by their tables; errors are shown.
    virtual void PutPlaceholderTablesInItems(const IxUIDRef &document, const IxUIDRefList &items) = 0;
    // The text tables of placed components rebuilt for their new element; errors are shown.
    virtual void PutComponentTablesInItems(const IxUIDRef &document, const IxUIDRefList &items) = 0;
    [[nodiscard]] virtual int32_t PutComponentTables(const IxUIDRef &document, const IxUIDRef &frame,
                                                     const IxUIDRef &story, int32_t start, int32_t end) = 0;
    // "Table: " and the format's name (with the grouping for kind 't'); the flag is 1 when the
    // placeholder's table is to be put again (in a template document: its format).
    [[nodiscard]] virtual int32_t GetPlaceholderText(const IxUIDRef &document, const PlhMark &mark, ZTWString &text,
                                                     int32_t &flag) = 0;
};
