// The contract of ModTable: what other subsystems call on it.
#pragma once

#include "datamodel/lanData.h"
#include "datamodel/proData.h"

#include <cstdint>

class IxUIDRef;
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
};
