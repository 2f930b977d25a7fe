// The system's own slug and mark translators of the XML interchange formats, each in use when its
// option is set (non-zero): what a writer or reader of either format is handed, null for an
// option that is off.
#pragma once

#include "host/values/records/VeskMarksXMLAttrReader.h"
#include "host/values/records/VeskMarksXMLAttrWriter.h"
#include "host/values/records/VeskSlugsXMLAttrReader.h"
#include "host/values/records/VeskSlugsXMLAttrWriter.h"

#include <cstdint>

class VeskXMLAttrTranslators {
public:
    VeskXMLAttrTranslators(int32_t slugs, int32_t marks) : fUseSlugs(slugs != 0), fUseMarks(marks != 0) {}
    IxStorageXMLAttrWriter *SlugWriter() { return fUseSlugs ? &fSlugWriter : nullptr; }
    IxStorageXMLAttrWriter *MarkWriter() { return fUseMarks ? &fMarkWriter : nullptr; }
    IxStorageXMLAttrReader *SlugReader() { return fUseSlugs ? &fSlugReader : nullptr; }
    IxStorageXMLAttrReader *MarkReader() { return fUseMarks ? &fMarkReader : nullptr; }

private:
    VeskSlugsXMLAttrWriter fSlugWriter;
    VeskMarksXMLAttrWriter fMarkWriter;
    VeskSlugsXMLAttrReader fSlugReader;
    VeskMarksXMLAttrReader fMarkReader;
    bool fUseSlugs;
    bool fUseMarks;
};
