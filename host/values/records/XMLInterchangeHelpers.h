// What the entry points of both XML interchange formats share: the file name a path is written
// to, a writer's result with its close, a formatting pair written through two writers and the
// reading of a document into an implementation through the format's builder.
#pragma once

#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "host/values/records/VeskXMLAttrTranslators.h"

#include <cstdint>

namespace xml_interchange {

inline ZTWString FileText(const ZTWPath &path) {
    return path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
}

// The writer's result, else the close's: a document whose end did not reach the output is no
// success.
inline int32_t Closed(int32_t rc, ZTXMLWriter &writer) {
    const int32_t closed = writer.Close();
    return rc != 0 ? rc : closed;
}

// The opening and closing texts that the walk writes through a pair driver (Pair(begin, end))
// and its walker (Walker(&pair, 0)); both emptied first and set on success only.
template <class Pair, class Walker, class Walk>
int32_t WriteFragmentPair(ZTWString &opening, ZTWString &closing, Walk &&walk) {
    opening.Empty();
    closing.Empty();
    ZTXmlWStringOutput begin;
    ZTXmlWStringOutput end;
    ZTXMLWriter beginWriter(&begin);
    ZTXMLWriter endWriter(&end);
    int32_t rc = 0;
    {
        Pair pair(&beginWriter, &endWriter);
        Walker walker(&pair, 0);
        rc = walk(walker);
    }
    const int32_t closedBegin = beginWriter.Close();
    const int32_t closedEnd = endWriter.Close();
    if (rc == 0)
        rc = closedBegin ? closedBegin : closedEnd;
    if (rc != 0)
        return rc;
    begin.GetText(opening, false);
    end.GetText(closing, false);
    return 0;
}

// Reads with read(XMLReader &) into impl through the format's builder (Builder::SetTarget) and
// its XML reader (XMLReader(&builder, slug reader, mark reader)); 0 and nothing read without an
// implementation of the format's kind.
template <class Builder, class XMLReader, class Impl, class Read>
int32_t ReadInto(Impl *impl, int32_t slugs, int32_t marks, Read &&read) {
    if (!impl)
        return 0;
    VeskXMLAttrTranslators attrs(slugs, marks);
    Builder builder;
    builder.SetTarget(impl);
    XMLReader reader(&builder, attrs.SlugReader(), attrs.MarkReader());
    return read(reader);
}

} // namespace xml_interchange
