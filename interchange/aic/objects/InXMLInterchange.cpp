#include "interchange/aic/objects/InXMLInterchange.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTUTF8XMLFileWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "host/values/records/VeskXMLAttrTranslators.h"
#include "host/values/records/XMLInterchangeHelpers.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/IxStoryInImpl.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "interchange/aic/layobj/InXMLLayObj.h"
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
#include "ix/objects/AsKindImpl.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeStorage.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxTabObj.h"

#include <new>

using xml_interchange::Closed;
using xml_interchange::FileText;

namespace in_xml_interchange {

// The attribute that carries the paragraph style name of a pair.
constexpr int32_t kParaStyleName = 517;

// The host kind's implementation behind a story, table or layout object handle.
template <class Impl, class Handle> Impl *HostImpl(const Handle &handle) {
    return ImplOfKind<Impl>(handle, IxHostKind::Host);
}

// A story thread parsed from aic story content inside the envelope.
int32_t ParseContent(const ZTWString &content, InStoryThread &thread) {
    InStoryWriteDriver builder;
    builder.AttachStoryThread(&thread);
    InXMLStoryReadDriver reader(&builder);
    reader.SetInlineTableMaker(InXMLTable::MakeInline);
    reader.SetInlineLayObjMaker(InXMLLayObj::MakeInline);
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
    return xml_interchange::WriteFragmentPair<InXMLStoryWriteDriver, InStoryReadDriver>(opening, closing, walk);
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
    IxStoryInImpl *impl = HostImpl<IxStoryInImpl>(story);
    if (!impl)
        return 0;
    VeskXMLAttrTranslators attrs(slugs, marks);
    ZTUTF8XMLFileWriter file(FileText(path), true);
    ZTXMLWriter writer(&file);
    int32_t rc = 0;
    {
        InXMLStoryWriteDriver xml(&writer, attrs.SlugWriter(), attrs.MarkWriter());
        xml.SetTableWriterMaker(InXMLTableWriteDriver::MakeInline);
        InStoryReadDriver walker(&xml, 1);
        rc = walker.ReadThread(impl->GetStory().GetThread());
    }
    return Closed(rc, writer);
}

int32_t InXMLInterchange::StoryToXMLText(IxStory &story, ZTWString &text, int32_t slugs, int32_t marks,
                                         int32_t contentOnly) {
    IxStoryInImpl *impl = HostImpl<IxStoryInImpl>(story);
    if (!impl)
        return 0;
    text.Empty();
    VeskXMLAttrTranslators attrs(slugs, marks);
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    int32_t rc = 0;
    {
        InXMLStoryWriteDriver xml(&writer, attrs.SlugWriter(), attrs.MarkWriter());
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
    IxStoryInImpl *impl = HostImpl<IxStoryInImpl>(story);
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
    IxStoryInImpl *impl = HostImpl<IxStoryInImpl>(story);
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
    IxStoryInImpl *impl = HostImpl<IxStoryInImpl>(story);
    if (!impl)
        return 0;
    VeskXMLAttrTranslators attrs(slugs, marks);
    InStoryWriteDriver builder;
    builder.AttachStoryThread(&impl->GetStory().GetThread());
    InXMLStoryReadDriver reader(&builder, attrs.SlugReader(), attrs.MarkReader());
    reader.SetInlineTableMaker(InXMLTable::MakeInline);
    reader.SetInlineLayObjMaker(InXMLLayObj::MakeInline);
    return reader.ReadFile(FileText(path));
}

int32_t InXMLInterchange::StoryFromXMLText(const ZTWString &text, IxStory &story, int32_t slugs, int32_t marks,
                                           int32_t wrap) {
    IxStoryInImpl *impl = HostImpl<IxStoryInImpl>(story);
    if (!impl)
        return 0;
    VeskXMLAttrTranslators attrs(slugs, marks);
    InStoryWriteDriver builder;
    builder.AttachStoryThread(&impl->GetStory().GetThread());
    InXMLStoryReadDriver reader(&builder, attrs.SlugReader(), attrs.MarkReader());
    reader.SetInlineTableMaker(InXMLTable::MakeInline);
    reader.SetInlineLayObjMaker(InXMLLayObj::MakeInline);
    return reader.ReadText(wrap ? WrapContent(text) : text);
}

int32_t InXMLInterchange::TableToXMLFile(IxTabObj &table, const ZTWPath &path, int32_t slugs, int32_t marks) {
    IxTabObjInImpl *impl = HostImpl<IxTabObjInImpl>(table);
    if (!impl)
        return 0;
    VeskXMLAttrTranslators attrs(slugs, marks);
    ZTUTF8XMLFileWriter file(FileText(path), true);
    ZTXMLWriter writer(&file);
    int32_t rc = 0;
    {
        InXMLTableWriteDriver xml(&writer, attrs.SlugWriter(), attrs.MarkWriter());
        InTableReadDriver walker(&xml, 1);
        rc = walker.ReadTable(*impl);
    }
    return Closed(rc, writer);
}

int32_t InXMLInterchange::TableFromXMLFile(const ZTWPath &path, IxTabObj &table, int32_t slugs, int32_t marks) {
    return xml_interchange::ReadInto<InTableWriteDriver, InXMLTableReadDriver>(
        HostImpl<IxTabObjInImpl>(table), slugs, marks, [&](InXMLTableReadDriver &reader) {
            reader.SetInlineLayObjMaker(InXMLLayObj::MakeInline);
            return reader.ReadFile(FileText(path));
        });
}

int32_t InXMLInterchange::TableFromXMLText(const ZTWString &text, IxTabObj &table, int32_t slugs, int32_t marks) {
    return xml_interchange::ReadInto<InTableWriteDriver, InXMLTableReadDriver>(
        HostImpl<IxTabObjInImpl>(table), slugs, marks, [&](InXMLTableReadDriver &reader) {
            reader.SetInlineLayObjMaker(InXMLLayObj::MakeInline);
            return reader.ReadText(text);
        });
}

int32_t InXMLInterchange::LayObjToXMLFile(IxLayObj &layObj, const ZTWPath &path, int32_t slugs, int32_t marks) {
    IxLayObjInImpl *impl = HostImpl<IxLayObjInImpl>(layObj);
    if (!impl)
        return 0;
    VeskXMLAttrTranslators attrs(slugs, marks);
    ZTUTF8XMLFileWriter file(FileText(path), true);
    ZTXMLWriter writer(&file);
    int32_t rc = 0;
    {
        InXMLLayObjWriteDriver xml(&writer, attrs.SlugWriter(), attrs.MarkWriter());
        InLayObjReadDriver walker(&xml, 1);
        rc = walker.ReadLayObj(*impl);
    }
    return Closed(rc, writer);
}

int32_t InXMLInterchange::LayObjFromXMLFile(const ZTWPath &path, IxLayObj &layObj, int32_t slugs, int32_t marks) {
    return xml_interchange::ReadInto<InLayObjWriteDriver, InXMLLayObjReadDriver>(
        HostImpl<IxLayObjInImpl>(layObj), slugs, marks,
        [&](InXMLLayObjReadDriver &reader) { return reader.ReadFile(FileText(path)); });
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
