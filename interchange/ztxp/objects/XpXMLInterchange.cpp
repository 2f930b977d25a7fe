/*
 * Couples the model's walkers and builders with the ztxp XML writers and readers and packs the
 * result as interchange routines. On export a walker reads the model and drives an XML writer; on
 * import an XML reader drives a builder that fills the model. ZtxpFormat names the classes for the
 * shared XMLFormat template, and the specialisations after it supply the story and formatting-pair
 * bodies. A pair is a prefix and a suffix between which text can stand.
 */
#include "interchange/ztxp/objects/XpXMLInterchange.h"

#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "interchange/xpimport/XpImportRoutines.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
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

namespace {

// The character style name of a character style run.
constexpr int32_t kCharStyleName = 20;

// The XPress kind's implementation behind a table or layout object handle.
template <class Impl, class Handle> Impl *XpImpl(const Handle &handle) {
    return ImplOfKind<Impl>(handle, IxHostKind::XPress);
}

// The XPress kind's story behind a story handle, else null.
XpStory *StoryOf(IxStory &story) {
    IxStoryXpImpl *impl = IxStoryXpImpl::Of(story);
    return impl ? &impl->GetStory() : nullptr;
}

// The story through the ztxp story writer.
int32_t WriteStoryThread(XpXMLStoryWriteDriver &, XpStoryReadDriver &walker, const XpStory &story) {
    // The walker's calls produce the output, so the writer stays unused; it is there to fit the
    // format's WriteStory slot.
    return walker.ReadStoryThread(story.GetThread());
}

// The story thread parsed from ztxp content wrapped as a whole story document.
int32_t ParseContent(const ZTWString &content, XpStoryThread &thread) {
    // The target is a lone thread with no story around it, hence SetThread where ReadStory uses
    // SetStory. The two zeros stand where ReadStory passes slugs and marks. An XML document needs
    // a single root element, which bare content need not have, so WrapContent comes before the
    // parse.
    return xml_interchange::ReadAttached<XpStoryWriteDriver, XpXMLStoryReadDriver>(
        &thread, 0, 0, [](XpStoryWriteDriver &builder, XpStoryThread &target) { builder.SetThread(&target); },
        [&](XpXMLStoryReadDriver &reader) { return reader.ReadString(XpXMLStoryReadDriver::WrapContent(content)); });
}

// ztxp story text into the story.
template <class Read> int32_t ReadStory(IxStory &story, int32_t slugs, int32_t marks, Read &&read) {
    // The read callable only settles where the XML comes from, so that file and string imports
    // share one set-up of builder and reader.
    return xml_interchange::ReadAttached<XpStoryWriteDriver, XpXMLStoryReadDriver>(
        StoryOf(story), slugs, marks, [](XpStoryWriteDriver &builder, XpStory &target) { builder.SetStory(&target); },
        read);
}

// Characters as ztxp story content: markup characters escaped and control characters in the
// writer's own form, so that the text reads back as these characters and nothing else.
int32_t TextAsContent(const ZTWString &text, ZTWString &content) {
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    // WriteText is the only call made, with no begin or end of a document, so the result is bare
    // content that can be put between a prefix and a suffix. The slug and mark writers are null
    // because plain characters are all that is written.
    XpXMLStoryWriteDriver xml(&writer, nullptr, nullptr);
    const int32_t rc = xml_interchange::Closed(xml.WriteText(text), writer);
    // On failure content keeps what the caller had in it.
    if (rc == 0)
        output.GetText(content, false);
    return rc;
}

// The walk is a plain function pointer, so the lambdas passed in can't capture anything; what they
// need comes through source. Each must cast it back to exactly the type whose address its caller
// gave, as nothing checks the cast.
int32_t WriteFragments(ZTWString &prefix, ZTWString &suffix, int32_t (*walk)(XpStoryReadDriver &, const void *),
                       const void *source) {
    return xml_interchange::WriteFragmentPair<XpXMLStoryWriteDriver, XpStoryReadDriver>(
        prefix, suffix, [&](XpStoryReadDriver &walker) { return walk(walker, source); });
}

// The ztxp documents over the XPress kind.
struct ZtxpFormat
    : xml_interchange::FormatDrivers<IxHostKind::XPress, XpXMLStoryWriteDriver, XpStoryReadDriver, IxTabObjXpImpl,
                                     IxLayObjXpImpl, XpXMLTabObjWriteDriver, XpTabObjReadDriver, XpTabObjWriteDriver,
                                     XpXMLTabObjReadDriver, XpXMLLayObjWriteDriver, XpLayObjReadDriver,
                                     XpLayObjWriteDriver, XpXMLLayObjReadDriver> {
    // These members tell the shared format what the class list can't: how to get from a handle to
    // the story, which method starts each walk, and how a table reader is fed.
    static XpStory *StorySource(IxStory &story) { return StoryOf(story); }
    static constexpr auto WriteStory = WriteStoryThread;
    static int32_t WalkTable(XpTabObjReadDriver &walker, IxTabObjXpImpl &impl) { return walker.ReadTabObj(impl); }
    static int32_t WalkLayObj(XpLayObjReadDriver &walker, IxLayObjXpImpl &impl) { return walker.ReadLayObj(impl); }
    // The table reader of this format needs no set-up before it is used.
    static void PrepareTableReader(XpXMLTabObjReadDriver &) {}
    // The text is parsed as it stands, without the wrapping that bare story content gets.
    static int32_t ReadTableText(XpXMLTabObjReadDriver &reader, const ZTWString &text) {
        return reader.ReadString(text);
    }
};

} // namespace

using Ztxp = xml_interchange::XMLFormat<ZtxpFormat>;

template <> int32_t Ztxp::StoryToXMLParts(IxStory &story, ZTWString &prefix, ZTWString &suffix) {
    XpStory *source = StoryOf(story);
    // For a handle of another kind both strings keep their old values.
    if (!source)
        return 0;
    // The address passed is that of the thread, not of the story, which is why the lambda casts to
    // XpStoryThread.
    return WriteFragments(
        prefix, suffix,
        [](XpStoryReadDriver &walker, const void *thread) {
            return walker.ReadStoryThread(*static_cast<const XpStoryThread *>(thread));
        },
        &source->GetThread());
}

// The attributes go as the model's own character attribute set.
template <> int32_t Ztxp::TextToXMLParts(void *object, ZTWString &prefix, ZTWString &suffix) {
    return xml_interchange::WriteStoragePair(
        object, prefix, suffix, [](const IxAttributeStorage &storage, ZTWString &begin, ZTWString &end) {
            // ReadCharAttributeSet takes an XpAttributeStorage, so the attributes are cloned into
            // one and the caller's storage stays as it was. The set is a local, so the walk has to
            // be over before this lambda returns. A failed clone returns before anything is
            // written.
            XpAttributeStorage set;
            if (int32_t rc = CloneAttributeList(storage.GetList(), set.GetList()))
                return rc;
            return WriteFragments(
                begin, end,
                [](XpStoryReadDriver &walker, const void *attributes) {
                    return walker.ReadCharAttributeSet(*static_cast<const XpAttributeStorage *>(attributes));
                },
                &set);
        });
}

// The character style name and the first character attributes.
template <>
int32_t Ztxp::AttributesFromXMLParts(const ZTWString &prefix, const ZTWString &suffix, IxAttributeStorage &attributes) {
    // The pair is parsed into a scratch thread, and just the first run of each sort is looked at.
    // With style runs A and B and attribute runs C and D, the style name comes from A, the
    // attributes from C, and B and D are ignored.
    return xml_interchange::AttributesFromPair<XpStoryThread>(
        prefix, suffix, attributes, ParseContent, [](const XpStoryThread &thread, IxAttributeArr &list) {
            const XpTextRunAttributeArr &styles = thread.GetCharStyleRuns();
            if (styles.GetCount() > 0) {
                // A style run without a name attribute is no error; the name is simply left out. A
                // clone goes into the list so that it does not share an attribute with the thread.
                if (IxAttribute *name = FindAttributeById(styles.GetItem(0)->GetList(), kCharStyleName)) {
                    if (int32_t rc = xml_interchange::AddMade(list, name->Clone()))
                        return rc;
                }
            }
            const XpTextRunAttributeArr &runs = thread.GetCharAttrRuns();
            // A thread without attribute runs gives 0, and the list has at most the style name
            // from above.
            if (runs.GetCount() > 0)
                return CloneAttributeList(runs.GetItem(0)->GetList(), list);
            return 0;
        });
}

// The story's characters formatted as the pair says; they are carried as text only.
template <> int32_t Ztxp::StoryFromXMLParts(const ZTWString &prefix, const ZTWString &suffix, IxStory &story) {
    IxStoryXpImpl *impl = IxStoryXpImpl::Of(story);
    if (!impl)
        return 0;
    ZTWString text;
    // The present characters are taken first, because Assign later puts the parsed thread in place
    // of the one they come from. If this step fails, the story has not been touched.
    if (int32_t rc = TextAsContent(impl->GetText(), text))
        return rc;
    // The escaped text goes between prefix and suffix and is parsed with them, so the new runs
    // cover the story's own characters. The result is built in a separate thread and then
    // assigned.
    return xml_interchange::StoryFromPair<XpStoryThread>(
        *impl, prefix, text, suffix, ParseContent,
        [&](const XpStoryThread &thread) { return impl->GetStory().GetThread().Assign(thread); });
}

template <> int32_t Ztxp::StoryFromXMLFile(const ZTWPath &path, IxStory &story, int32_t slugs, int32_t marks) {
    // The file has to hold a whole ztxp document, since there is no wrap choice here as there is
    // for text.
    return ReadStory(story, slugs, marks,
                     [&](XpXMLStoryReadDriver &reader) { return reader.ReadFile(FileText(path)); });
}

template <>
int32_t Ztxp::StoryFromXMLText(const ZTWString &text, IxStory &story, int32_t slugs, int32_t marks, int32_t wrap) {
    return ReadStory(story, slugs, marks, [&](XpXMLStoryReadDriver &reader) {
        // A nonzero wrap means that the text is bare story content and needs a document around it;
        // with 0 it must already be a document.
        return reader.ReadString(wrap ? XpXMLStoryReadDriver::WrapContent(text) : text);
    });
}

// One provider fills the slot: the XML routines over the import's layout-object conversion.
IxInterchangeRoutines XpXMLInterchangeRoutines() {
    // Only convertLayObj is taken from the import's set; its other routines are not used here.
    return Ztxp::Routines(XpImportInterchangeRoutines().convertLayObj);
}
