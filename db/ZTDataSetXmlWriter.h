// Record lists as a small XML document: under a root element of the caller's choice, one empty
// "dataset" element per record with its class id, its table name and one attribute per column
// (binary columns as hex pairs), each followed by a line feed.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

class ZTObjArr;
class ZTXMLWriterOutputStream;

class ZTDataSetXmlWriter {
public:
    ZTDataSetXmlWriter(const ZTString &rootName, bool withDeclaration);
    virtual ~ZTDataSetXmlWriter();

    // 0 or the first error; a failed step leaves the document incomplete. Objects of the list
    // that are no records are left out.
    int32_t Write(const ZTObjArr &records, ZTXMLWriterOutputStream *output);

private:
    ZTString m_rootName;
    int32_t m_withDeclaration;
};
