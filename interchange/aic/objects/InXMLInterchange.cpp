#include "interchange/aic/objects/InXMLInterchange.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTUTF8XMLFileWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "host/values/AsInImpl.h"
#include "host/values/records/VeskMarksXMLAttrReader.h"
#include "host/values/records/VeskMarksXMLAttrWriter.h"
#include "host/values/records/VeskSlugsXMLAttrReader.h"
#include "host/values/records/VeskSlugsXMLAttrWriter.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/IxStoryInImpl.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "interchange/aic/layobj/InXMLLayObjReadDriver.h"
#include "interchange/aic/layobj/InXMLLayObjWriteDriver.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/aic/story/InXMLStoryWriteDriver.h"
#include "interchange/aic/table/InXMLTable.h"
#include "interchange/aic/table/InXMLTableReadDriver.h"
#include "interchange/aic/table/InXMLTableWriteDriver.h"
#include "interchange/drivers/InLayObjReadDriver.h"
#include "interchange/drivers/InLayObjWriteDriver.h"
#include "interchange/drivers/InStoryReadDriver.h"
#include "interchange/drivers/InStoryWriteDriver.h"
#include "interchange/drivers/InTableReadDriver.h"
#include "interchange/drivers/InTableWriteDriver.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeStorage.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"

#include <new>

namespace in_xml_interchange {

// The attribute that carries the paragraph style name of a pair.
constexpr int32_t kParaStyleName = 517;

// The system's own slug and mark translators, each in use when its option is set.
struct AttrWriters {
    VeskSlugsXMLAttrWriter slugs;
    VeskMarksXMLAttrWriter marks;
    int32_t useSlugs;
    int32_t useMarks;
    IxStorageXMLAttrWriter *Slugs() { return useSlugs ? &slugs : nullptr; }
    IxStorageXMLAttrWriter *Marks() { return useMarks ? &marks : nullptr; }
};

struct AttrReaders {
    VeskSlugsXMLAttrReader slugs;
    VeskMarksXMLAttrReader marks;
    int32_t useSlugs;
    int32_t useMarks;
    IxStorageXMLAttrReader *Slugs() { return useSlugs ? &slugs : nullptr; }
    IxStorageXMLAttrReader *Marks() { return useMarks ? &marks : nullptr; }
};

ZTWString FileText(const ZTWPath &path) {
    return path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
}

IxStoryInImpl *StoryOf(const IxStory &story) {
    return AsInImpl<IxStoryInImpl>(story.GetImpl());
}

IxTabObjInImpl *TabObjOf(const IxTabObj &table) {
    return AsInImpl<IxTabObjInImpl>(table.GetImpl());
}

IxLayObjInImpl *LayObjOf(const IxLayObj &layObj) {
    return AsInImpl<IxLayObjInImpl>(layObj.GetImpl());
}

// The writer's result, else the close's: a document whose end did not reach the output is no
// success.
int32_t Closed(int32_t rc, ZTXMLWriter &writer) {
    const int32_t closed = writer.Close();
    return rc != 0 ? rc : closed;
}

// A story thread parsed from aic story content inside the envelope.
int32_t ParseContent(const ZTWString &content, InStoryThread &thread) {
    InStoryWriteDriver builder;
    builder.AttachStoryThread(&thread);
    InXMLStoryReadDriver reader(&builder);
    reader.SetInlineTableMaker(InXMLTable::MakeInline);
    return reader.ReadText(InXMLInterchange::WrapContent(content));
}

// The story's content without envelope, as the in-memory export writes it.
int32_t StoryContent(const InStoryThread &thread, ZTWString &content) {
    content.Empty();
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    int32_t rc = 0;
    {
        InXMLStoryWriteDriver xml(&writer);
        xml.SetTableWriterMaker(InXMLTableWriteDriver::MakeInline);
        InStoryReadDriver walker(&xml, 0);
        rc = walker.ReadThread(thread);
    }
    rc = Closed(rc, writer);
    if (rc == 0)
        output.GetText(content, false);
    return rc;
}

template <class Walk> int32_t WritePair(ZTWString &opening, ZTWString &closing, Walk &&walk) {
    opening.Empty();
    closing.Empty();
    ZTXmlWStringOutput begin;
    ZTXmlWStringOutput end;
    ZTXMLWriter beginWriter(&begin);
    ZTXMLWriter endWriter(&end);
    int32_t rc = 0;
    {
        InXMLStoryWriteDriver pair(&beginWriter, &endWriter);
        InStoryReadDriver walker(&pair, 0);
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

} // namespace in_xml_interchange

using namespace in_xml_interchange;

ZTWString InXMLInterchange::WrapContent(const ZTWString &content) {
    ZTWString text(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n");
    text.Append(u"<aic:document name=\"IxStory\" ver=\"3.0\" page=\"0\" xmlns:aic=\"");
    text.Append(InXMLNamespace);
    text.Append(u"\">");
    text.Append(u"<aic:story xml:space=\"preserve\" track=\"0\" dFont=\"Times New Roman\" optalign=\"0\" "
                u"optsize=\"40280000 0\">");
    text.Append(content);
    text.Append(u"</aic:story></aic:document>");
    return text;
}

int32_t InXMLInterchange::StoryToXMLFile(IxStory &story, const ZTWPath &path, int32_t slugs, int32_t marks) {
    IxStoryInImpl *impl = StoryOf(story);
    if (!impl)
        return 0;
    AttrWriters attrs{{}, {}, slugs, marks};
    ZTUTF8XMLFileWriter file(FileText(path), true);
    ZTXMLWriter writer(&file);
    int32_t rc = 0;
    {
        InXMLStoryWriteDriver xml(&writer, attrs.Slugs(), attrs.Marks());
        xml.SetTableWriterMaker(InXMLTableWriteDriver::MakeInline);
        InStoryReadDriver walker(&xml, 1);
        rc = walker.ReadThread(impl->GetStory().GetThread());
    }
    return Closed(rc, writer);
}

int32_t InXMLInterchange::StoryToXMLText(IxStory &story, ZTWString &text, int32_t slugs, int32_t marks,
                                         int32_t contentOnly) {
    IxStoryInImpl *impl = StoryOf(story);
    if (!impl)
        return 0;
    text.Empty();
    AttrWriters attrs{{}, {}, slugs, marks};
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    int32_t rc = 0;
    {
        InXMLStoryWriteDriver xml(&writer, attrs.Slugs(), attrs.Marks());
        xml.SetTableWriterMaker(InXMLTableWriteDriver::MakeInline);
        InStoryReadDriver walker(&xml, contentOnly ? 0 : 1);
        rc = walker.ReadThread(impl->GetStory().GetThread());
    }
    rc = Closed(rc, writer);
    if (rc == 0)
        output.GetText(text, false);
    return rc;
}

int32_t InXMLInterchange::StoryToXMLParts(IxStory &story, ZTWString &opening, ZTWString &closing) {
    IxStoryInImpl *impl = StoryOf(story);
    if (!impl)
        return 0;
    const InStoryThread &thread = impl->GetStory().GetThread();
    return WritePair(opening, closing, [&](InStoryReadDriver &walker) { return walker.ReadThread(thread); });
}

int32_t InXMLInterchange::TextToXMLParts(void *object, ZTWString &opening, ZTWString &closing) {
    opening.Empty();
    closing.Empty();
    if (!object)
        return 0;
    const auto &storage = *static_cast<const IxAttributeStorage *>(object);
    return WritePair(opening, closing, [&](InStoryReadDriver &walker) { return walker.ReadStyleAttributes(storage); });
}

int32_t InXMLInterchange::AttributesFromXMLParts(const ZTWString &opening, const ZTWString &closing,
                                                 IxAttributeStorage &attributes) {
    ZTDiscard(attributes.Clear(), "clearing only empties and returns 0");
    ZTWString content(opening);
    content.Append(u"#");
    content.Append(closing);
    InStoryThread thread;
    if (int32_t rc = ParseContent(content, thread))
        return rc;
    if (thread.GetStyleRunCount(InStoryThread::kParaStyle) > 0) {
        auto *name = new (std::nothrow) IxAttributeIdName(kParaStyleName);
        if (!name)
            return ZTErr::ALLOCERR;
        name->SetName(thread.GetStyleRunAt(InStoryThread::kParaStyle, 0)->paraStyle.name);
        if (int32_t rc = attributes.GetList().Add(name)) {
            delete name;
            return rc;
        }
    }
    if (thread.GetStyleRunCount(InStoryThread::kCharAttr) > 0)
        return CloneAttributeList(thread.GetStyleRunAt(InStoryThread::kCharAttr, 0)->charAttributes,
                                  attributes.GetList());
    return 0;
}

int32_t InXMLInterchange::StoryFromXMLParts(const ZTWString &opening, const ZTWString &closing, IxStory &story) {
    IxStoryInImpl *impl = StoryOf(story);
    if (!impl)
        return 0;
    ZTWString own;
    if (int32_t rc = StoryContent(impl->GetStory().GetThread(), own))
        return rc;
    ZTWString content(opening);
    content.Append(own);
    content.Append(closing);
    // Parsed aside, so that a pair that fails leaves the story whole.
    InStoryThread thread;
    if (int32_t rc = ParseContent(content, thread))
        return rc;
    ZTDiscard(impl->Clear(), "clearing only empties and returns 0");
    impl->GetStory().GetThread() = thread;
    return 0;
}

int32_t InXMLInterchange::StoryFromXMLFile(const ZTWPath &path, IxStory &story, int32_t slugs, int32_t marks) {
    IxStoryInImpl *impl = StoryOf(story);
    if (!impl)
        return 0;
    AttrReaders attrs{{}, {}, slugs, marks};
    InStoryWriteDriver builder;
    builder.AttachStoryThread(&impl->GetStory().GetThread());
    InXMLStoryReadDriver reader(&builder, attrs.Slugs(), attrs.Marks());
    reader.SetInlineTableMaker(InXMLTable::MakeInline);
    return reader.ReadFile(FileText(path));
}

int32_t InXMLInterchange::StoryFromXMLText(const ZTWString &text, IxStory &story, int32_t slugs, int32_t marks,
                                           int32_t wrap) {
    IxStoryInImpl *impl = StoryOf(story);
    if (!impl)
        return 0;
    AttrReaders attrs{{}, {}, slugs, marks};
    InStoryWriteDriver builder;
    builder.AttachStoryThread(&impl->GetStory().GetThread());
    InXMLStoryReadDriver reader(&builder, attrs.Slugs(), attrs.Marks());
    reader.SetInlineTableMaker(InXMLTable::MakeInline);
    return reader.ReadText(wrap ? WrapContent(text) : text);
}

int32_t InXMLInterchange::TableToXMLFile(IxTabObj &table, const ZTWPath &path, int32_t slugs, int32_t marks) {
    IxTabObjInImpl *impl = TabObjOf(table);
    if (!impl)
        return 0;
    AttrWriters attrs{{}, {}, slugs, marks};
    ZTUTF8XMLFileWriter file(FileText(path), true);
    ZTXMLWriter writer(&file);
    int32_t rc = 0;
    {
        InXMLTableWriteDriver xml(&writer, attrs.Slugs(), attrs.Marks());
        InTableReadDriver walker(&xml, 1);
        rc = walker.ReadTable(*impl);
    }
    return Closed(rc, writer);
}

int32_t InXMLInterchange::TableFromXMLFile(const ZTWPath &path, IxTabObj &table, int32_t slugs, int32_t marks) {
    IxTabObjInImpl *impl = TabObjOf(table);
    if (!impl)
        return 0;
    AttrReaders attrs{{}, {}, slugs, marks};
    InTableWriteDriver builder;
    builder.SetTarget(impl);
    InXMLTableReadDriver reader(&builder, attrs.Slugs(), attrs.Marks());
    return reader.ReadFile(FileText(path));
}

int32_t InXMLInterchange::TableFromXMLText(const ZTWString &text, IxTabObj &table, int32_t slugs, int32_t marks) {
    IxTabObjInImpl *impl = TabObjOf(table);
    if (!impl)
        return 0;
    AttrReaders attrs{{}, {}, slugs, marks};
    InTableWriteDriver builder;
    builder.SetTarget(impl);
    InXMLTableReadDriver reader(&builder, attrs.Slugs(), attrs.Marks());
    return reader.ReadText(text);
}

int32_t InXMLInterchange::LayObjToXMLFile(IxLayObj &layObj, const ZTWPath &path, int32_t slugs, int32_t marks) {
    IxLayObjInImpl *impl = LayObjOf(layObj);
    if (!impl)
        return 0;
    AttrWriters attrs{{}, {}, slugs, marks};
    ZTUTF8XMLFileWriter file(FileText(path), true);
    ZTXMLWriter writer(&file);
    int32_t rc = 0;
    {
        InXMLLayObjWriteDriver xml(&writer, attrs.Slugs(), attrs.Marks());
        InLayObjReadDriver walker(&xml, 1);
        rc = walker.ReadLayObj(*impl);
    }
    return Closed(rc, writer);
}

int32_t InXMLInterchange::LayObjFromXMLFile(const ZTWPath &path, IxLayObj &layObj, int32_t slugs, int32_t marks) {
    IxLayObjInImpl *impl = LayObjOf(layObj);
    if (!impl)
        return 0;
    AttrReaders attrs{{}, {}, slugs, marks};
    InLayObjWriteDriver builder;
    builder.SetTarget(impl);
    InXMLLayObjReadDriver reader(&builder, attrs.Slugs(), attrs.Marks());
    return reader.ReadFile(FileText(path));
}

IxInterchangeRoutines InXMLInterchangeRoutines() {
    IxInterchangeRoutines routines;
    routines.storyToXMLFile = InXMLInterchange::StoryToXMLFile;
    routines.storyToXMLText = InXMLInterchange::StoryToXMLText;
    routines.storyToXMLParts = InXMLInterchange::StoryToXMLParts;
    routines.textToXMLParts = InXMLInterchange::TextToXMLParts;
    routines.attributesFromXMLParts = InXMLInterchange::AttributesFromXMLParts;
    routines.storyFromXMLParts = InXMLInterchange::StoryFromXMLParts;
    routines.storyFromXMLFile = InXMLInterchange::StoryFromXMLFile;
    routines.storyFromXMLText = InXMLInterchange::StoryFromXMLText;
    routines.tableToXMLFile = InXMLInterchange::TableToXMLFile;
    routines.tableFromXMLFile = InXMLInterchange::TableFromXMLFile;
    routines.tableFromXMLText = InXMLInterchange::TableFromXMLText;
    routines.layObjToXMLFile = InXMLInterchange::LayObjToXMLFile;
    routines.layObjFromXMLFile = InXMLInterchange::LayObjFromXMLFile;
    return routines;
}
