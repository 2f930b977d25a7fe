/*
 * Binds the shared interchange templates to the aic format and the host kind's stories, tables and
 * layout objects. For export, a walker reads the host object and drives an aic writer; for import,
 * an aic reader drives a builder that fills the host object. AicFormat supplies the types and
 * small hooks for this, while the Aic specialisations below handle stories and the opening and
 * closing text pairs. Those pairs are parsed by way of a temporary document envelope.
 */
#include "interchange/aic/objects/InXMLInterchange.h"

#include "base/io/file/ZTWPath.h"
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

using xml_interchange::FileText;

namespace {

// The attribute that carries the paragraph style name of a pair.
constexpr int32_t kParaStyleName = 517;

// The host kind's implementation behind a story, table or layout object handle.
template <class Impl, class Handle> Impl *HostImpl(const Handle &handle) {
    return ImplOfKind<Impl>(handle, IxHostKind::Host);
}

// A story, with its anchored tables and layout objects, through the aic story writer.
int32_t WriteThread(InXMLStoryWriteDriver &xml, InStoryReadDriver &walker, const InStoryThread &thread) {
    // Both makers have to be set before ReadThread, which performs the whole walk; set afterwards,
    // they would come too late for the anchored objects met on the way.
    xml.SetTableWriterMaker(InXMLTableWriteDriver::MakeInline);
    xml.SetLayObjWriterMaker(&InXMLLayObjWriteDriver::MakeInline);
    return walker.ReadThread(thread);
}

// aic story text into the story thread, anchored tables and layout objects included.
template <class Read> int32_t ReadThread(InStoryThread *thread, int32_t slugs, int32_t marks, Read &&read) {
    // ReadAttached takes two callbacks: the first ties the builder to the target thread, the
    // second prepares the reader and runs it. The caller's read chooses the source, a file or a
    // text, so the makers are set in one place for both.
    return xml_interchange::ReadAttached<InStoryWriteDriver, InXMLStoryReadDriver>(
        thread, slugs, marks,
        [](InStoryWriteDriver &builder, InStoryThread &target) { builder.AttachStoryThread(&target); },
        [&](InXMLStoryReadDriver &reader) {
            reader.SetInlineTableMaker(InXMLTable::MakeInline);
            reader.SetInlineLayObjMaker(InXMLLayObj::MakeInline);
            return read(reader);
        });
}

// The host kind's story thread behind a story handle, else null.
InStoryThread *ThreadOf(IxStory &story) {
    IxStoryInImpl *impl = HostImpl<IxStoryInImpl>(story);
    return impl ? &impl->GetStory().GetThread() : nullptr;
}

// A story thread parsed from aic story content inside the envelope.
int32_t ParseContent(const ZTWString &content, InStoryThread &thread) {
    // The content has no root element of its own, so it is wrapped before reading. Slugs and marks
    // are passed as 0.
    return ReadThread(&thread, 0, 0,
                      [&](InXMLStoryReadDriver &reader) { return reader.ReadText(InXMLWrapContent(content)); });
}

// The story's content without envelope, as the in-memory export writes it.
int32_t StoryContent(const InStoryThread &thread, ZTWString &content) {
    return xml_interchange::WriteText<InXMLStoryWriteDriver, InStoryReadDriver>(&thread, content, 0, 0, 0, WriteThread);
}

template <class Walk> int32_t WritePair(ZTWString &opening, ZTWString &closing, Walk &&walk) {
    return xml_interchange::WriteFragmentPair<InXMLStoryWriteDriver, InStoryReadDriver>(opening, closing, walk);
}

// A table document's writer, whose cells write their anchored layout objects too.
class AicTableWriter : public InXMLTableWriteDriver {
public:
    AicTableWriter(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugConverter, IxStorageXMLAttrWriter *markConverter)
        : InXMLTableWriteDriver(writer, slugConverter, markConverter) {
        // Set in the constructor, so whoever creates this writer gets anchored layout objects
        // without a further call.
        SetLayObjWriterMaker(&InXMLLayObjWriteDriver::MakeInline);
    }
};

// The aic documents over the host kind; a table reads and writes its anchored layout objects too.
struct AicFormat : xml_interchange::FormatDrivers<IxHostKind::Host, InXMLStoryWriteDriver, InStoryReadDriver,
                                                  IxTabObjInImpl, IxLayObjInImpl, AicTableWriter, InTableReadDriver,
                                                  InTableWriteDriver, InXMLTableReadDriver, InXMLLayObjWriteDriver,
                                                  InLayObjReadDriver, InLayObjWriteDriver, InXMLLayObjReadDriver> {
    static InStoryThread *StorySource(IxStory &story) { return ThreadOf(story); }
    static constexpr auto WriteStory = WriteThread;
    static int32_t WalkTable(InTableReadDriver &walker, IxTabObjInImpl &impl) { return walker.ReadTable(impl); }
    static int32_t WalkLayObj(InLayObjReadDriver &walker, IxLayObjInImpl &impl) { return walker.ReadLayObj(impl); }
    static void PrepareTableReader(InXMLTableReadDriver &reader) {
        // Counterpart of the maker set in AicTableWriter: that one covers anchored layout objects
        // on writing, this one on reading.
        reader.SetInlineLayObjMaker(InXMLLayObj::MakeInline);
    }
    static int32_t ReadTableText(InXMLTableReadDriver &reader, const ZTWString &text) { return reader.ReadText(text); }
};

} // namespace

using Aic = xml_interchange::XMLFormat<AicFormat>;

template <> int32_t Aic::StoryToXMLParts(IxStory &story, ZTWString &opening, ZTWString &closing) {
    const InStoryThread *thread = ThreadOf(story);
    // Without a host story behind the handle this returns 0 and leaves both strings as they were,
    // so 0 alone does not prove that a pair was written.
    if (!thread)
        return 0;
    return WritePair(opening, closing, [&](InStoryReadDriver &walker) { return walker.ReadThread(*thread); });
}

template <> int32_t Aic::TextToXMLParts(void *object, ZTWString &opening, ZTWString &closing) {
    return xml_interchange::WriteStoragePair(
        object, opening, closing, [](const IxAttributeStorage &storage, ZTWString &begin, ZTWString &end) {
            // The storage is walked as style attributes, with no story thread involved, yet it
            // ends up in the same kind of pair as a story.
            return WritePair(begin, end,
                             [&](InStoryReadDriver &walker) { return walker.ReadStyleAttributes(storage); });
        });
}

// The paragraph style name and the first character attributes.
template <>
int32_t Aic::AttributesFromXMLParts(const ZTWString &opening, const ZTWString &closing,
                                    IxAttributeStorage &attributes) {
    // The pair is parsed by ParseContent into a story thread, and the attributes are then taken
    // from that thread's runs. Run 0 alone counts for each kind: if the pair yields three
    // character runs, the second and third add nothing.
    return xml_interchange::AttributesFromPair<InStoryThread>(
        opening, closing, attributes, ParseContent, [](const InStoryThread &thread, IxAttributeArr &list) {
            // Run 0 exists only when the count is above zero, so an empty thread skips both blocks
            // and adds no attributes.
            if (thread.GetStyleRunCount(InStoryThread::kParaStyle) > 0) {
                auto *name = new (std::nothrow) IxAttributeIdName(kParaStyleName);
                if (name)
                    name->SetName(thread.GetStyleRunAt(InStoryThread::kParaStyle, 0)->paraStyle.name);
                // The name goes to AddMade even when the allocation gave null, so AddMade's result
                // decides whether to stop. The paragraph style is added ahead of the character
                // attributes.
                if (int32_t rc = xml_interchange::AddMade(list, name))
                    return rc;
            }
            if (thread.GetStyleRunCount(InStoryThread::kCharAttr) > 0)
                return CloneAttributeList(thread.GetStyleRunAt(InStoryThread::kCharAttr, 0)->charAttributes, list);
            return 0;
        });
}

// The story's own content between the pair.
template <> int32_t Aic::StoryFromXMLParts(const ZTWString &opening, const ZTWString &closing, IxStory &story) {
    IxStoryInImpl *impl = HostImpl<IxStoryInImpl>(story);
    if (!impl)
        return 0;
    ZTWString own;
    // The present content has to be exported before anything is replaced, since it becomes the
    // middle part of the new text. If the export fails, the story has not been changed.
    if (int32_t rc = StoryContent(impl->GetStory().GetThread(), own))
        return rc;
    return xml_interchange::StoryFromPair<InStoryThread>(*impl, opening, own, closing, ParseContent,
                                                         [&](const InStoryThread &thread) {
                                                             // The parsed thread replaces the whole old one,
                                                             // including the runs that own was written from;
                                                             // nothing is merged.
                                                             impl->GetStory().GetThread() = thread;
                                                             return 0;
                                                         });
}

template <> int32_t Aic::StoryFromXMLFile(const ZTWPath &path, IxStory &story, int32_t slugs, int32_t marks) {
    return ReadThread(ThreadOf(story), slugs, marks,
                      [&](InXMLStoryReadDriver &reader) { return reader.ReadFile(FileText(path)); });
}

// With wrap set the text is story content and gets the document envelope first.
template <>
int32_t Aic::StoryFromXMLText(const ZTWString &text, IxStory &story, int32_t slugs, int32_t marks, int32_t wrap) {
    return ReadThread(ThreadOf(story), slugs, marks, [&](InXMLStoryReadDriver &reader) {
        // Any nonzero wrap adds the envelope. With 0 the text goes to the reader as it is, so it
        // must already be a full document; wrapping a full document would nest one inside another.
        return reader.ReadText(wrap ? InXMLWrapContent(text) : text);
    });
}

// Builds a full document around bare story content. The content is inserted unescaped, so it must
// already be well-formed XML content: a bare ampersand in it would break the parse of the whole
// text.
ZTWString InXMLWrapContent(const ZTWString &content) {
    ZTWString text(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n");
    text.Append(u"<aic:document name=\"IxStory\" ver=\"3.0\" page=\"0\" xmlns:aic=\"");
    // The prefix is declared on the root element, so aic elements inside the content resolve
    // without a declaration of their own.
    text.Append(InXMLNamespace);
    text.Append(u"\">");
    // The xml:space value marks white space in the story as significant, so blanks between runs
    // are meant to be kept as text.
    text.Append(u"<aic:story xml:space=\"preserve\" track=\"0\" dFont=\"Times New Roman\" optalign=\"0\" "
                u"optsize=\"40280000 0\">");
    text.Append(content);
    text.Append(u"</aic:story></aic:document>");
    return text;
}

// The conversion of the XPress-style kind is not the host kind's: left empty.
IxInterchangeRoutines InXMLInterchangeRoutines() {
    return Aic::Routines(nullptr);
}
