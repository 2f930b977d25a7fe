// What the entry points of both XML interchange formats share: the file name a path is written
// to, a writer's result with its close, a document written into a file or a text, a formatting
// pair written through two writers, the reading of a document through the format's builder, and
// the attributes and story formatted by a pair. Each format names its drivers, its walkers and
// its kind's implementation; the steps around them are these.
#pragma once

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTUTF8XMLFileWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "host/values/records/VeskXMLAttrTranslators.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxAttributeStorage.h"
#include "ix/objects/AsKindImpl.h"
#include "ix/objects/IxInterchangeRoutines.h"

#include <cstdint>

class IxLayObj;
class IxStory;
class IxTabObj;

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

// The document that walk(driver, walker, source) writes of the source through the format's XML
// driver (XMLDriver(&writer, slug writer, mark writer)) and its walker (Walker(&driver, level))
// into the output; the walk's result, else the close's.
template <class XMLDriver, class Walker, class Source, class Walk>
int32_t WriteTo(Source &source, ZTXMLWriterOutputStream &output, int32_t slugs, int32_t marks, int32_t level,
                Walk &&walk) {
    VeskXMLAttrTranslators attrs(slugs, marks);
    ZTXMLWriter writer(&output);
    int32_t rc = 0;
    {
        XMLDriver xml(&writer, attrs.SlugWriter(), attrs.MarkWriter());
        Walker walker(&xml, level);
        rc = walk(xml, walker, source);
    }
    return Closed(rc, writer);
}

// The same as a whole document in the file at path; 0 and nothing written without a source (no
// implementation of the format's kind).
template <class XMLDriver, class Walker, class Source, class Walk>
int32_t WriteFile(Source *source, const ZTWPath &path, int32_t slugs, int32_t marks, Walk &&walk) {
    if (!source)
        return 0;
    ZTUTF8XMLFileWriter file(FileText(path), true);
    return WriteTo<XMLDriver, Walker>(*source, file, slugs, marks, 1, walk);
}

// The same as text (level 0: without the document envelope), emptied first and set on success.
template <class XMLDriver, class Walker, class Source, class Walk>
int32_t WriteText(Source *source, ZTWString &text, int32_t slugs, int32_t marks, int32_t level, Walk &&walk) {
    if (!source)
        return 0;
    text.Empty();
    ZTXmlWStringOutput output;
    const int32_t rc = WriteTo<XMLDriver, Walker>(*source, output, slugs, marks, level, walk);
    if (rc == 0)
        output.GetText(text, false);
    return rc;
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

// The pair that the attribute set (an IxAttributeStorage, object) opens: write(storage, opening,
// closing); null gives two empty texts.
template <class Write> int32_t WriteStoragePair(void *object, ZTWString &opening, ZTWString &closing, Write &&write) {
    opening.Empty();
    closing.Empty();
    if (!object)
        return 0;
    return write(*static_cast<const IxAttributeStorage *>(object), opening, closing);
}

// Reads with read(XMLReader &) into impl through the format's builder, which attach(builder,
// impl) points at it, and its XML reader (XMLReader(&builder, slug reader, mark reader)); 0 and
// nothing read without an implementation of the format's kind.
template <class Builder, class XMLReader, class Impl, class Attach, class Read>
int32_t ReadAttached(Impl *impl, int32_t slugs, int32_t marks, Attach &&attach, Read &&read) {
    if (!impl)
        return 0;
    VeskXMLAttrTranslators attrs(slugs, marks);
    Builder builder;
    attach(builder, *impl);
    XMLReader reader(&builder, attrs.SlugReader(), attrs.MarkReader());
    return read(reader);
}

// The same through a builder that takes its target with SetTarget.
template <class Builder, class XMLReader, class Impl, class Read>
int32_t ReadInto(Impl *impl, int32_t slugs, int32_t marks, Read &&read) {
    return ReadAttached<Builder, XMLReader>(
        impl, slugs, marks, [](Builder &builder, Impl &target) { builder.SetTarget(&target); }, read);
}

// The drivers of a format's story, table and layout object documents, and the kind (IxHostKind)
// that the table and layout object implementations belong to.
template <int32_t Kind, class StoXMLWriter, class StoWalker, class TabImpl, class LayImpl, class TabXMLWriter,
          class TabWalker, class TabBuilder, class TabXMLReader, class LayXMLWriter, class LayWalker, class LayBuilder,
          class LayXMLReader>
struct FormatDrivers {
    using StoryXMLWriter = StoXMLWriter;
    using StoryWalker = StoWalker;
    using TableXMLWriter = TabXMLWriter;
    using TableWalker = TabWalker;
    using TableBuilder = TabBuilder;
    using TableXMLReader = TabXMLReader;
    using LayObjXMLWriter = LayXMLWriter;
    using LayObjWalker = LayWalker;
    using LayObjBuilder = LayBuilder;
    using LayObjXMLReader = LayXMLReader;

    template <class Handle> static TabImpl *TableImpl(const Handle &table) { return ImplOfKind<TabImpl>(table, Kind); }
    template <class Handle> static LayImpl *LayObjImpl(const Handle &layObj) {
        return ImplOfKind<LayImpl>(layObj, Kind);
    }
};

// The entry points of one format, the slots of IxInterchangeRoutines in their order. Each format
// defines the story ones that read or write parts itself; the others are written here over its
// FormatDrivers and what its walkers and readers name apart: what a story writes (StorySource)
// and how (WriteStory), WalkTable, WalkLayObj, the table reader's set-up before it reads
// (PrepareTableReader) and how it takes a text (ReadTableText).
template <class Format> struct XMLFormat {
    static int32_t StoryToXMLFile(IxStory &story, const ZTWPath &path, int32_t slugs, int32_t marks) {
        return WriteFile<typename Format::StoryXMLWriter, typename Format::StoryWalker>(
            Format::StorySource(story), path, slugs, marks, Format::WriteStory);
    }

    // With contentOnly set, the story without the document envelope.
    static int32_t StoryToXMLText(IxStory &story, ZTWString &text, int32_t slugs, int32_t marks, int32_t contentOnly) {
        return WriteText<typename Format::StoryXMLWriter, typename Format::StoryWalker>(
            Format::StorySource(story), text, slugs, marks, contentOnly ? 0 : 1, Format::WriteStory);
    }

    static int32_t StoryToXMLParts(IxStory &story, ZTWString &opening, ZTWString &closing);
    static int32_t TextToXMLParts(void *object, ZTWString &opening, ZTWString &closing);
    static int32_t AttributesFromXMLParts(const ZTWString &opening, const ZTWString &closing,
                                          IxAttributeStorage &attributes);
    static int32_t StoryFromXMLParts(const ZTWString &opening, const ZTWString &closing, IxStory &story);
    static int32_t StoryFromXMLFile(const ZTWPath &path, IxStory &story, int32_t slugs, int32_t marks);
    static int32_t StoryFromXMLText(const ZTWString &text, IxStory &story, int32_t slugs, int32_t marks, int32_t wrap);

    static int32_t TableToXMLFile(IxTabObj &table, const ZTWPath &path, int32_t slugs, int32_t marks) {
        return WriteFile<typename Format::TableXMLWriter, typename Format::TableWalker>(
            Format::TableImpl(table), path, slugs, marks,
            [](auto &, auto &walker, auto &impl) { return Format::WalkTable(walker, impl); });
    }

    static int32_t TableFromXMLFile(const ZTWPath &path, IxTabObj &table, int32_t slugs, int32_t marks) {
        return ReadTable(table, slugs, marks, [&](auto &reader) { return reader.ReadFile(FileText(path)); });
    }

    static int32_t TableFromXMLText(const ZTWString &text, IxTabObj &table, int32_t slugs, int32_t marks) {
        return ReadTable(table, slugs, marks, [&](auto &reader) { return Format::ReadTableText(reader, text); });
    }

    static int32_t LayObjToXMLFile(IxLayObj &layObj, const ZTWPath &path, int32_t slugs, int32_t marks) {
        return WriteFile<typename Format::LayObjXMLWriter, typename Format::LayObjWalker>(
            Format::LayObjImpl(layObj), path, slugs, marks,
            [](auto &, auto &walker, auto &impl) { return Format::WalkLayObj(walker, impl); });
    }

    static int32_t LayObjFromXMLFile(const ZTWPath &path, IxLayObj &layObj, int32_t slugs, int32_t marks) {
        return ReadInto<typename Format::LayObjBuilder, typename Format::LayObjXMLReader>(
            Format::LayObjImpl(layObj), slugs, marks, [&](auto &reader) { return reader.ReadFile(FileText(path)); });
    }

    // The slot's routines in their order (every slot's type is its own, so none can take
    // another's); convertLayObj is the XPress-style kind's alone (null for others). To be called
    // where the format's story routines are defined.
    static IxInterchangeRoutines Routines(decltype(IxInterchangeRoutines::convertLayObj) convertLayObj) {
        return IxInterchangeRoutines{StoryToXMLFile,         StoryToXMLText,    StoryToXMLParts,  TextToXMLParts,
                                     AttributesFromXMLParts, StoryFromXMLParts, StoryFromXMLFile, StoryFromXMLText,
                                     TableToXMLFile,         TableFromXMLFile,  TableFromXMLText, LayObjToXMLFile,
                                     LayObjFromXMLFile,      convertLayObj};
    }

private:
    template <class Read> static int32_t ReadTable(IxTabObj &table, int32_t slugs, int32_t marks, Read &&read) {
        return ReadInto<typename Format::TableBuilder, typename Format::TableXMLReader>(
            Format::TableImpl(table), slugs, marks, [&](typename Format::TableXMLReader &reader) {
                Format::PrepareTableReader(reader);
                return read(reader);
            });
    }
};

// opening, middle and closing as one text.
inline ZTWString Joined(const ZTWString &opening, const ZTWString &middle, const ZTWString &closing) {
    ZTWString text(opening);
    text.Append(middle);
    text.Append(closing);
    return text;
}

// The attributes that a formatting pair opens: the pair around one character is parsed into a
// story thread (parse(content, thread)) and take(thread, list) copies what it opens into the
// emptied storage.
template <class Thread, class Parse, class Take>
int32_t AttributesFromPair(const ZTWString &opening, const ZTWString &closing, IxAttributeStorage &attributes,
                           Parse &&parse, Take &&take) {
    ZTDiscard(attributes.Clear(), "clearing only empties and returns 0");
    Thread thread;
    if (int32_t rc = parse(Joined(opening, ZTWString(u"#"), closing), thread))
        return rc;
    return take(thread, attributes.GetList());
}

// A copy of an attribute (made or cloned, null when out of memory) added to the list, which owns
// it on success.
inline int32_t AddMade(IxAttributeArr &list, IxAttribute *made) {
    if (!made)
        return ZTErr::ALLOCERR;
    const int32_t rc = list.Add(made);
    if (rc != 0)
        delete made;
    return rc;
}

// The story of impl formatted as the pair says: the pair around the story's own content is parsed
// aside (parse(content, thread)), so that a pair that fails leaves the story whole; then the
// story is emptied and takes the thread (assign(thread)).
template <class Thread, class Impl, class Parse, class Assign>
int32_t StoryFromPair(Impl &impl, const ZTWString &opening, const ZTWString &content, const ZTWString &closing,
                      Parse &&parse, Assign &&assign) {
    Thread thread;
    if (int32_t rc = parse(Joined(opening, content, closing), thread))
        return rc;
    ZTDiscard(impl.Clear(), "clearing only empties and returns 0");
    return assign(thread);
}

} // namespace xml_interchange
