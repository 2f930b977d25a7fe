#include "interchange/ztxp/objects/XpXMLInterchange.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTUTF8XMLFileWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "interchange/xpimport/XpImportRoutines.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "host/values/records/VeskXMLAttrTranslators.h"
#include "host/values/records/XMLInterchangeHelpers.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "interchange/xp/attributes/XpTextRunAttribute.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/IxStoryXpImpl.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/story/XpStoryThread.h"
#include "interchange/ztxp/objects/XpLayObjReadDriver.h"
#include "interchange/ztxp/objects/XpLayObjWriteDriver.h"
#include "interchange/ztxp/objects/XpTabObjReadDriver.h"
#include "interchange/ztxp/objects/XpTabObjWriteDriver.h"
#include "interchange/ztxp/objects/XpXMLLayObjReadDriver.h"
#include "interchange/ztxp/objects/XpXMLLayObjWriteDriver.h"
#include "interchange/ztxp/objects/XpXMLTabObjReadDriver.h"
#include "interchange/ztxp/objects/XpXMLTabObjWriteDriver.h"
#include "interchange/ztxp/story/XpStoryReadDriver.h"
#include "interchange/ztxp/story/XpStoryWriteDriver.h"
#include "interchange/ztxp/story/XpXMLStoryReadDriver.h"
#include "interchange/ztxp/story/XpXMLStoryWriteDriver.h"
#include "ix/objects/AsKindImpl.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeStorage.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxTabObj.h"

using xml_interchange::FileText;

namespace xp_xml_interchange {

// The character style name of a character style run.
constexpr int32_t kCharStyleName = 20;

// The XPress kind's implementation behind a table or layout object handle.
template <class Impl, class Handle> Impl *XpImpl(const Handle &handle) {
    return ImplOfKind<Impl>(handle, IxHostKind::XPress);
}

// The story thread parsed from ztxp content wrapped as a whole story document.
int32_t ParseContent(const ZTWString &content, XpStoryThread &thread) {
    XpStoryWriteDriver builder;
    builder.SetThread(&thread);
    XpXMLStoryReadDriver reader(&builder, nullptr, nullptr);
    return reader.ReadString(XpXMLStoryReadDriver::WrapContent(content));
}

// Characters as ztxp story content: markup characters escaped and control characters in the
// writer's own form, so that the text reads back as these characters and nothing else.
int32_t TextAsContent(const ZTWString &text, ZTWString &content) {
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    XpXMLStoryWriteDriver xml(&writer, nullptr, nullptr);
    int32_t rc = xml.WriteText(text);
    const int32_t closed = writer.Close();
    if (rc == 0)
        rc = closed;
    if (rc == 0)
        output.GetText(content, false);
    return rc;
}

int32_t WriteFragments(ZTWString &prefix, ZTWString &suffix, int32_t (*walk)(XpStoryReadDriver &, const void *),
                       const void *source) {
    return xml_interchange::WriteFragmentPair<XpXMLStoryWriteDriver, XpStoryReadDriver>(
        prefix, suffix, [&](XpStoryReadDriver &walker) { return walk(walker, source); });
}

} // namespace xp_xml_interchange

using namespace xp_xml_interchange;

int32_t XpXMLInterchange::StoryToXMLFile(IxStory &story, const ZTWPath &path, int32_t slugs, int32_t marks) {
    IxStoryXpImpl *impl = IxStoryXpImpl::Of(story);
    if (!impl)
        return 0;
    VeskXMLAttrTranslators attrs(slugs, marks);
    ZTUTF8XMLFileWriter file(FileText(path), true);
    ZTXMLWriter writer(&file);
    XpXMLStoryWriteDriver xml(&writer, attrs.SlugWriter(), attrs.MarkWriter());
    XpStoryReadDriver walker(&xml, 1);
    return walker.ReadStoryThread(impl->GetStory().GetThread());
}

int32_t XpXMLInterchange::StoryToXMLText(IxStory &story, ZTWString &text, int32_t slugs, int32_t marks,
                                         int32_t contentOnly) {
    IxStoryXpImpl *impl = IxStoryXpImpl::Of(story);
    if (!impl)
        return 0;
    text.Empty();
    VeskXMLAttrTranslators attrs(slugs, marks);
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    int32_t rc = 0;
    {
        XpXMLStoryWriteDriver xml(&writer, attrs.SlugWriter(), attrs.MarkWriter());
        XpStoryReadDriver walker(&xml, contentOnly ? 0 : 1);
        rc = walker.ReadStoryThread(impl->GetStory().GetThread());
    }
    // Without the envelope nothing has completed the output yet.
    const int32_t closed = writer.Close();
    if (rc == 0)
        rc = closed;
    if (rc == 0)
        output.GetText(text, false);
    return rc;
}

int32_t XpXMLInterchange::StoryToXMLParts(IxStory &story, ZTWString &prefix, ZTWString &suffix) {
    IxStoryXpImpl *impl = IxStoryXpImpl::Of(story);
    if (!impl)
        return 0;
    return WriteFragments(
        prefix, suffix,
        [](XpStoryReadDriver &walker, const void *source) {
            return walker.ReadStoryThread(*static_cast<const XpStoryThread *>(source));
        },
        &impl->GetStory().GetThread());
}

int32_t XpXMLInterchange::TextToXMLParts(void *object, ZTWString &prefix, ZTWString &suffix) {
    prefix.Empty();
    suffix.Empty();
    if (!object)
        return 0;
    const auto &storage = *static_cast<const IxAttributeStorage *>(object);
    XpAttributeStorage set;
    if (int32_t rc = CloneAttributeList(storage.GetList(), set.GetList()))
        return rc;
    return WriteFragments(
        prefix, suffix,
        [](XpStoryReadDriver &walker, const void *source) {
            return walker.ReadCharAttributeSet(*static_cast<const XpAttributeStorage *>(source));
        },
        &set);
}

int32_t XpXMLInterchange::AttributesFromXMLParts(const ZTWString &prefix, const ZTWString &suffix,
                                                 IxAttributeStorage &attributes) {
    ZTDiscard(attributes.Clear(), "clearing only empties and returns 0");
    ZTWString content(prefix);
    content.Append(u"#");
    content.Append(suffix);
    XpStoryThread thread;
    if (int32_t rc = ParseContent(content, thread))
        return rc;
    const XpTextRunAttributeArr &styles = thread.GetCharStyleRuns();
    if (styles.GetCount() > 0) {
        if (IxAttribute *name = FindAttributeById(styles.GetItem(0)->GetList(), kCharStyleName)) {
            IxAttribute *copy = name->Clone();
            if (!copy)
                return ZTErr::ALLOCERR;
            if (int32_t rc = attributes.GetList().Add(copy)) {
                delete copy;
                return rc;
            }
        }
    }
    const XpTextRunAttributeArr &runs = thread.GetCharAttrRuns();
    if (runs.GetCount() > 0)
        return CloneAttributeList(runs.GetItem(0)->GetList(), attributes.GetList());
    return 0;
}

int32_t XpXMLInterchange::StoryFromXMLParts(const ZTWString &prefix, const ZTWString &suffix, IxStory &story) {
    IxStoryXpImpl *impl = IxStoryXpImpl::Of(story);
    if (!impl)
        return 0;
    ZTWString text;
    if (int32_t rc = TextAsContent(impl->GetText(), text))
        return rc;
    ZTWString content(prefix);
    content.Append(text);
    content.Append(suffix);
    // Parsed aside, so that a pair that fails leaves the story whole.
    XpStoryThread thread;
    if (int32_t rc = ParseContent(content, thread))
        return rc;
    ZTDiscard(impl->Clear(), "clearing only empties and returns 0");
    return impl->GetStory().GetThread().Assign(thread);
}

int32_t XpXMLInterchange::StoryFromXMLFile(const ZTWPath &path, IxStory &story, int32_t slugs, int32_t marks) {
    IxStoryXpImpl *impl = IxStoryXpImpl::Of(story);
    if (!impl)
        return 0;
    VeskXMLAttrTranslators attrs(slugs, marks);
    XpStoryWriteDriver builder;
    builder.SetStory(&impl->GetStory());
    XpXMLStoryReadDriver reader(&builder, attrs.SlugReader(), attrs.MarkReader());
    return reader.ReadFile(FileText(path));
}

int32_t XpXMLInterchange::StoryFromXMLText(const ZTWString &text, IxStory &story, int32_t slugs, int32_t marks,
                                           int32_t wrap) {
    IxStoryXpImpl *impl = IxStoryXpImpl::Of(story);
    if (!impl)
        return 0;
    VeskXMLAttrTranslators attrs(slugs, marks);
    XpStoryWriteDriver builder;
    builder.SetStory(&impl->GetStory());
    XpXMLStoryReadDriver reader(&builder, attrs.SlugReader(), attrs.MarkReader());
    return reader.ReadString(wrap ? XpXMLStoryReadDriver::WrapContent(text) : text);
}

int32_t XpXMLInterchange::TableToXMLFile(IxTabObj &table, const ZTWPath &path, int32_t slugs, int32_t marks) {
    IxTabObjXpImpl *impl = XpImpl<IxTabObjXpImpl>(table);
    if (!impl)
        return 0;
    VeskXMLAttrTranslators attrs(slugs, marks);
    ZTUTF8XMLFileWriter file(FileText(path), true);
    ZTXMLWriter writer(&file);
    XpXMLTabObjWriteDriver xml(&writer, attrs.SlugWriter(), attrs.MarkWriter());
    XpTabObjReadDriver walker(&xml, 1);
    return walker.ReadTabObj(*impl);
}

int32_t XpXMLInterchange::TableFromXMLFile(const ZTWPath &path, IxTabObj &table, int32_t slugs, int32_t marks) {
    return xml_interchange::ReadInto<XpTabObjWriteDriver, XpXMLTabObjReadDriver>(
        XpImpl<IxTabObjXpImpl>(table), slugs, marks,
        [&](XpXMLTabObjReadDriver &reader) { return reader.ReadFile(FileText(path)); });
}

int32_t XpXMLInterchange::TableFromXMLText(const ZTWString &text, IxTabObj &table, int32_t slugs, int32_t marks) {
    return xml_interchange::ReadInto<XpTabObjWriteDriver, XpXMLTabObjReadDriver>(
        XpImpl<IxTabObjXpImpl>(table), slugs, marks,
        [&](XpXMLTabObjReadDriver &reader) { return reader.ReadString(text); });
}

int32_t XpXMLInterchange::LayObjToXMLFile(IxLayObj &layObj, const ZTWPath &path, int32_t slugs, int32_t marks) {
    IxLayObjXpImpl *impl = XpImpl<IxLayObjXpImpl>(layObj);
    if (!impl)
        return 0;
    VeskXMLAttrTranslators attrs(slugs, marks);
    ZTUTF8XMLFileWriter file(FileText(path), true);
    ZTXMLWriter writer(&file);
    XpXMLLayObjWriteDriver xml(&writer, attrs.SlugWriter(), attrs.MarkWriter());
    XpLayObjReadDriver walker(&xml, 1);
    return walker.ReadLayObj(*impl);
}

int32_t XpXMLInterchange::LayObjFromXMLFile(const ZTWPath &path, IxLayObj &layObj, int32_t slugs, int32_t marks) {
    return xml_interchange::ReadInto<XpLayObjWriteDriver, XpXMLLayObjReadDriver>(
        XpImpl<IxLayObjXpImpl>(layObj), slugs, marks,
        [&](XpXMLLayObjReadDriver &reader) { return reader.ReadFile(FileText(path)); });
}

// One provider fills the slot: the XML routines over the import's layout-object conversion.
IxInterchangeRoutines XpXMLInterchangeRoutines() {
    IxInterchangeRoutines routines = XpImportInterchangeRoutines();
    routines.storyToXMLFile = XpXMLInterchange::StoryToXMLFile;
    routines.storyToXMLText = XpXMLInterchange::StoryToXMLText;
    routines.storyToXMLParts = XpXMLInterchange::StoryToXMLParts;
    routines.textToXMLParts = XpXMLInterchange::TextToXMLParts;
    routines.attributesFromXMLParts = XpXMLInterchange::AttributesFromXMLParts;
    routines.storyFromXMLParts = XpXMLInterchange::StoryFromXMLParts;
    routines.storyFromXMLFile = XpXMLInterchange::StoryFromXMLFile;
    routines.storyFromXMLText = XpXMLInterchange::StoryFromXMLText;
    routines.tableToXMLFile = XpXMLInterchange::TableToXMLFile;
    routines.tableFromXMLFile = XpXMLInterchange::TableFromXMLFile;
    routines.tableFromXMLText = XpXMLInterchange::TableFromXMLText;
    routines.layObjToXMLFile = XpXMLInterchange::LayObjToXMLFile;
    routines.layObjFromXMLFile = XpXMLInterchange::LayObjFromXMLFile;
    return routines;
}
