/*
 * Turns a parsed description into an open host document, saves it, and reads marks and slugs back
 * out of a document. Build lays out the masters, spreads and pages first, then writes the slugs on
 * the document's root, then goes through the frames in order, giving each its slugs, image, text
 * and marks. A flat list of pages, indexed by page number less one, carries the result of the
 * layout step to the frame step. PrepareHost has to run before the first build, and
 * PutImageFilesInStore before a build whose frames name image files. Failures pass up as false or
 * null, with the reason in the caller's error string.
 */
#include "tools/demodocs/DemoDocumentBuilder.h"

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/document/marks/InMarkTextUtils.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/PlhMark.h"
#include "host/ui/registry/InFactoryRecord.h"
#include "host/ui/registry/InPlugInRegistry.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxPlugin.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/utils/IxImageInstallSettings.h"
#include "platform/hostsim/io/DocumentLife.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/runtime/ClassTable.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/text/HostFonts.h"
#include "platform/hostsim/model/text/TextStyleReader.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/TextAttributeTypes.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/sys/Utf8.h"
#include "platform/sys/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

namespace {

using Layout = hostsim::HostLayout;

// A page with the layer that its frames are made on. Pages of one spread share that spread's first
// layer, so frames on facing pages become children of the same layer.
struct PageAt {
    UID page = kInvalidUID;
    UID layer = kInvalidUID;
};

// Returns false in every case, so that a caller can set the reason and leave in one statement.
bool Fail(std::string &error, const std::string &text) {
    error = text;
    return false;
}

// Appends one entry to pages for each page, spread by spread, so the entry at index n is page n +
// 1 of the description. Masters are made first because the pages refer to them by name.
bool MakeLayout(IDataBase *db, const DemoDocumentDescription &d, std::vector<PageAt> &pages, std::string &error) {
    std::map<std::string, UID> masters;
    for (const DemoDocumentDescription::Master &m : d.masters) {
        const UID master =
            hostsim::HostViews::AddMasterSpread(db, std::u16string(m.name.begin(), m.name.end()), m.pages);
        // The map is filled only with masters that were really made; the lookup by name further
        // down relies on that.
        if (master == kInvalidUID)
            return Fail(error, "cannot add the master " + m.name);
        masters[m.name] = master;
    }
    // A new document has one spread of one page: the first spread is grown or shrunk to its count.
    for (size_t i = 0; i < d.spreads.size(); ++i) {
        const DemoDocumentDescription::Spread &s = d.spreads[i];
        UID spread = kInvalidUID;
        if (i == 0) {
            spread = Layout::GetSpreads(db).front();
            // The page the spread already has counts towards the total, so a spread of 3 pages
            // asks for 2 more and a spread of 1 page asks for none. Read refuses a count below 1.
            if (s.pages > 1 && !Layout::ChangePages(db, spread, 1, s.pages - 1))
                return Fail(error, "cannot add pages to the first spread");
        } else {
            spread = Layout::AddSpread(db, s.pages);
        }
        // A spread that could not be made gives empty lists here instead of a query on an invalid
        // UID, and the count check below then reports it like any other shortfall.
        const std::vector<UID> spreadPages = spread == kInvalidUID ? std::vector<UID>() : Layout::GetPages(db, spread);
        const std::vector<UID> layers =
            spread == kInvalidUID ? std::vector<UID>() : Layout::GetSpreadLayers(db, spread);
        // The exact count matters: Build indexes the page list by page number without a check of
        // its own, and a missing page would shift all later ones. The layer list must not be empty
        // because its first entry is taken for each page.
        if (static_cast<int32_t>(spreadPages.size()) != s.pages || layers.empty())
            return Fail(error, "spread " + std::to_string(i + 1) + " did not get its pages");
        for (const UID page : spreadPages) {
            // The index operator would insert an entry for an unknown name. Read has already
            // refused a spread whose master is not declared above it, so the name is found here.
            if (!s.master.empty() && !hostsim::HostViews::SetPageMaster(db, page, masters[s.master]))
                return Fail(error, "cannot apply the master " + s.master);
            pages.push_back({page, layers.front()});
        }
    }
    return true;
}

// The runs as the frame's story, a paragraph each, every run in its family and size as the host's
// text command applies them.
bool SetText(IDataBase *db, UID frame, const std::vector<DemoDocumentDescription::TextRun> &runs, std::string &error) {
    // The host's attribute classes: the font family by its UID, the point size.
    constexpr ClassID kFontFamily = 0x1B2B, kPointSize = 0x1B03;
    // An invalid story is reported only after the loop, where the test short-circuits before the
    // text is set on it.
    const UID story = hostsim::HostText::StoryOfFrame(db, frame);
    std::u16string text;
    std::vector<std::pair<int32_t, int32_t>> ranges;
    for (const DemoDocumentDescription::TextRun &run : runs) {
        // The separator goes between runs, not after the last one. Runs "Ab" and "Cde" give "Ab",
        // a return and "Cde", with the ranges 0 to 2 and 3 to 6; the return at position 2 belongs
        // to neither range.
        if (!text.empty())
            text += u'\r';
        // Positions are counted in UTF-16 units of the converted text, not in bytes of the
        // description's UTF-8, since the story is addressed that way.
        const int32_t start = static_cast<int32_t>(text.size());
        text += psys::Utf8ToUtf16(run.text);
        ranges.emplace_back(start, static_cast<int32_t>(text.size()));
    }
    // The whole text goes in before any attribute or mark, because the ranges collected above
    // point into the finished text.
    if (story == kInvalidUID || !hostsim::HostText::SetPrimaryText(db, story, text))
        return Fail(error, "cannot set the text of a frame");
    InterfacePtr<ITextCommandMaker> commands(
        static_cast<ITextCommandMaker *>(db->Instantiate(story, ITextCommandMaker::kDefaultIID)));
    if (!commands)
        return Fail(error, "the story takes no text commands");
    for (size_t i = 0; i < runs.size(); ++i) {
        const UID family = hostsim::HostFonts::AddFamily(db, psys::Utf8ToUtf16(runs[i].family));
        InterfacePtr<IAttrResourceUIDValue> font(static_cast<IAttrResourceUIDValue *>(
            GetObjectModelInstance()->CreateObject(kFontFamily, IAttrResourceUIDValue::kDefaultIID)));
        InterfacePtr<IAttrRealValue> size(static_cast<IAttrRealValue *>(
            GetObjectModelInstance()->CreateObject(kPointSize, IAttrRealValue::kDefaultIID)));
        if (family == kInvalidUID || !font || !size)
            return Fail(error, "no font " + runs[i].family);
        font->SetUIDValue(family);
        size->SetRealValue(runs[i].size);
        // A fresh list for each run, so that the family and size of one run do not carry over into
        // the command for the next.
        AttributeBossList list;
        list.ApplyAttribute(font.get(), kFontFamily);
        list.ApplyAttribute(size.get(), kPointSize);
        // The range is given as start and end, with the end exclusive; SetMark below takes a start
        // and a length instead.
        InterfacePtr<ICommand> apply(commands->CreateApplyAttributesCommand(
            RangeData(ranges[i].first, ranges[i].second), list, hostid::kClass_235));
        if (!apply || CmdUtils::ProcessCommand(apply.get()) != kSuccess)
            return Fail(error, "cannot set the font of \"" + runs[i].text + "\"");
    }
    // The placeholders over their runs as the fields module marks them; the text stays what the
    // description gives, so that an update shows.
    for (size_t i = 0; i < runs.size(); ++i) {
        if (!runs[i].placeholderKind)
            continue;
        PlhMark mark(runs[i].placeholderKind, runs[i].placeholderField);
        // The stored end is turned into a length here: the range 3 to 6 becomes start 3, length 3.
        if (InMarkTextUtils::SetMark(UIDRefToIxUIDRef(UIDRef(db, story)), ranges[i].first,
                                     ranges[i].second - ranges[i].first, mark) != 0)
            return Fail(error, "cannot mark \"" + runs[i].text + "\" as a placeholder");
    }
    return true;
}

// The file placed into the frame through the host's image installation, the way the pictures
// module places an asset's file it fetched: the frame links the file.
bool PlaceImageFile(IDataBase *db, UID frame, const std::string &file, std::string &error) {
    std::u16string text;
    // The host takes a Windows path, so the file's path on this system is mapped first; a path
    // that cannot be mapped ends the placing before the host is called.
    if (!psys::MapToWindowsPath(file, text))
        return Fail(error, "cannot name the image file " + file);
    const ZTWPath path(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
    // Zero means success; any other code goes into the error text, as it is the only detail the
    // call gives back.
    const int32_t rc =
        InLayObjDocUtils::InstallImage(UIDRefToIxUIDRef(UIDRef(db, frame)), path, IxImageInstallSettings(1, 0));
    if (rc != 0)
        return Fail(error, "cannot place the image file " + file + " (code " + std::to_string(rc) + ")");
    return true;
}

} // namespace

bool DemoDocumentBuilder::PrepareHost(std::string &error) {
    hostsim::HostRuntime &rt = hostsim::HostRuntime::Get();
    // The records hang in two separate linked lists, and both have to be walked for the host to
    // know all implementations. The first refusal ends the run, with the ones added before it
    // still in the table.
    for (const InFactoryRecord *head : {InFactoryRecord::GetHead(), InFactoryRecord::GetBeyondTableHead()})
        for (const InFactoryRecord *r = head; r; r = r->GetNext())
            if (!rt.Implementations().Add(r->GetRecord(), IxPlugin::PluginId))
                return Fail(error, std::string("implementation refused: ") + r->GetRecord().name);
    std::vector<hostsim::ClassEdit> edits;
    // All edits are parsed before the first is applied, so a resource that does not parse changes
    // no class.
    if (!hostsim::ParseClassResource(InPlugInClassResource(), edits, error))
        return false;
    for (const hostsim::ClassEdit &edit : edits)
        rt.Classes().Apply(edit, IxPlugin::PluginId);
    return true;
}

IDataBase *DemoDocumentBuilder::Build(const DemoDocumentDescription &d, std::string &error) {
    IDataBase *db = hostsim::DocumentLife::New("demo-" + std::to_string(d.fileKey));
    if (!db) {
        error = "the host made no document";
        return nullptr;
    }
    // The steps run in a lambda called on the spot, so that each early return ends at the one
    // place below that closes the document.
    auto ok = [&]() -> bool {
        std::vector<PageAt> pages;
        if (!MakeLayout(db, d, pages, error))
            return false;
        // Slugs that belong to the document as a whole are written on its root object; those of a
        // component or an image go on the frame.
        const IxUIDRef root = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
        if (d.hasDocumentSlug) {
            DokSlug slug(d.dok, d.dva, d.dvf, d.kav, d.documentVersion);
            if (InSlugUtils::WriteSlug(root, slug) != 0)
                return Fail(error, "cannot write the document slug");
        }
        if (d.hasTemplateSlug) {
            VgbSlug slug(d.vgb, d.templateVersion, d.templateGeneration);
            if (InSlugUtils::WriteSlug(root, slug) != 0)
                return Fail(error, "cannot write the template slug");
        }
        for (const DemoDocumentDescription::Frame &f : d.frames) {
            // Page numbers start at 1 and run on through the spreads. With spreads of 1 and 2
            // pages, page 3 is index 2, the second page of the second spread. Read keeps the
            // number between 1 and the page count.
            const PageAt &at = pages[static_cast<size_t>(f.page - 1)];
            // Frames are given in the page's coordinates; the host takes pasteboard ones.
            const PMRect page = Layout::GetPasteboardBounds(db, at.page);
            // The page's left and top are added to both edges, which moves the frame without
            // resizing it: on a page whose left edge is at 600, a frame from 36 to 136 lands at
            // 636 to 736.
            const PMRect bounds(page.Left() + f.left, page.Top() + f.top, page.Left() + f.right, page.Top() + f.bottom);
            const UID frame =
                Layout::CreateFrame(db, at.layer, bounds, f.text ? hostsim::kTextContent : hostsim::kGraphicContent);
            if (frame == kInvalidUID)
                return Fail(error, "cannot make a frame on page " + std::to_string(f.page));
            if (f.hasComponent) {
                const DemoDocumentDescription::ComponentSlug &c = f.component;
                KomSlug slug(c.kom, c.pro, c.kav, c.kyp, c.type, c.version);
                if (InSlugUtils::WriteSlug(UIDRefToIxUIDRef(UIDRef(db, frame)), slug) != 0)
                    return Fail(error, "cannot write the component slug of " + std::to_string(c.kom));
            }
            if (f.hasImage) {
                IxBldSlug slug(f.image.bld, f.image.type, f.image.version);
                if (InSlugUtils::WriteSlug(UIDRefToIxUIDRef(UIDRef(db, frame)), slug) != 0)
                    return Fail(error, "cannot write the image slug of " + std::to_string(f.image.bld));
            }
            if (!f.imageFile.empty() && !PlaceImageFile(db, frame, f.imageFile, error))
                return false;
            if (!f.runs.empty() && !SetText(db, frame, f.runs, error))
                return false;
            // Has to follow SetText, since the length of the mark is taken from the text now in
            // the story.
            if (f.hasComponentMark) {
                // Over the whole text but its end character.
                const UID story = hostsim::HostText::StoryOfFrame(db, frame);
                std::u16string text = hostsim::HostText::GetText(db, story);
                // The end character is dropped only if it is there. "Ab", a return, "Cde" and the
                // closing return are 7 units, so the mark covers 6; the return between the
                // paragraphs stays under it.
                if (!text.empty() && text.back() == u'\r')
                    text.pop_back();
                const int32_t length = static_cast<int32_t>(text.size());
                const DemoDocumentDescription::ComponentMark &c = f.componentMark;
                KomMark mark(c.kom, c.pro, c.kav, c.version);
                // A mark needs at least one character, so a story left empty after the trim is an
                // error rather than a frame silently without its mark.
                if (length <= 0 || InMarkTextUtils::SetMark(UIDRefToIxUIDRef(UIDRef(db, story)), 0, length, mark) != 0)
                    return Fail(error, "cannot mark the component " + std::to_string(c.kom));
            }
        }
        return true;
    }();
    // A half-built document is closed here and not handed out. On success the document stays open,
    // and the caller has it from then on.
    if (!ok) {
        hostsim::HostDocuments::Get().Close(db);
        return nullptr;
    }
    return db;
}

bool DemoDocumentBuilder::Save(IDataBase *document, const std::string &path, std::string &error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // What this and the removal below put in ec is not looked at; only the outcome of the rename
    // decides. An existing folder or an absent part file is therefore no obstacle.
    fs::create_directories(fs::path(path).parent_path(), ec);
    // The part file lies in the same folder as the target, so the rename stays within one
    // directory. Until then the target is not touched, and a failed write leaves an earlier file
    // at path as it was.
    const std::string part = path + ".part";
    fs::remove(part, ec);
    if (!hostsim::DocumentLife::WriteTo(document, part, error))
        return false;
    fs::rename(part, path, ec);
    if (ec)
        return Fail(error, "cannot put " + path + " in place: " + ec.message());
    return true;
}

// Each story is walked from mark to mark: the search resumes at the end of the mark just found, so
// one at 3 with length 3 continues from 6. The test for a length above zero guarantees that the
// walk moves forward and ends.
std::vector<DemoDocumentBuilder::Placeholder> DemoDocumentBuilder::Placeholders(IDataBase *document) {
    std::vector<Placeholder> found;
    for (const UID story : hostsim::HostText::GetStories(document)) {
        const IxUIDRef ref = UIDRefToIxUIDRef(UIDRef(document, story));
        const std::u16string text = hostsim::HostText::GetText(document, story);
        const hostsim::TextStyleReader styles(document, story);
        int32_t start = 0, length = 0, error = 0;
        PlhMark mark;
        for (int32_t at = 0;
             InMarkTextUtils::GetNextMark(ref, at, start, length, mark, &error) == 1 && error == 0 && length > 0;
             at = start + length) {
            // Both ends are clamped to the text fetched above, so that substr is not given a start
            // beyond the end, which would throw.
            const size_t from = std::min(static_cast<size_t>(start), text.size());
            const size_t to = std::min(static_cast<size_t>(start + length), text.size());
            std::vector<Look> looks;
            for (size_t p = from; p < to; ++p) {
                const hostsim::CharacterLook look = styles.Character(static_cast<int32_t>(p));
                // A new entry begins only where family or size changes. Four characters at 12
                // points followed by two at 9 in the same family give two entries with the counts
                // 4 and 2. The counts are UTF-16 units, while the text is returned as UTF-8.
                if (looks.empty() || looks.back().family != look.family || looks.back().size != look.size)
                    looks.push_back({look.family, look.size, 0});
                ++looks.back().count;
            }
            found.push_back(
                {mark.plhtype, mark.plhfield, psys::Utf16ToUtf8(text.substr(from, to - from)), std::move(looks)});
        }
    }
    return found;
}

// The same walk as for the placeholders, with the keys taken from the mark and no record of the
// looks. The text keeps any returns between the paragraphs it spans.
std::vector<DemoDocumentBuilder::Component> DemoDocumentBuilder::ComponentMarks(IDataBase *document) {
    std::vector<Component> found;
    for (const UID story : hostsim::HostText::GetStories(document)) {
        const IxUIDRef ref = UIDRefToIxUIDRef(UIDRef(document, story));
        const std::u16string text = hostsim::HostText::GetText(document, story);
        int32_t start = 0, length = 0, error = 0;
        KomMark mark;
        for (int32_t at = 0;
             InMarkTextUtils::GetNextMark(ref, at, start, length, mark, &error) == 1 && error == 0 && length > 0;
             at = start + length) {
            const size_t from = std::min(static_cast<size_t>(start), text.size());
            const size_t to = std::min(static_cast<size_t>(start + length), text.size());
            found.push_back({{mark.komkey, mark.prokey, mark.kavkey, mark.version},
                             psys::Utf16ToUtf8(text.substr(from, to - from))});
        }
    }
    return found;
}

// Looks at the direct children of each spread layer and does not descend into them. Items without
// an image slug are passed over.
std::vector<DemoDocumentBuilder::Image> DemoDocumentBuilder::Images(IDataBase *document) {
    std::vector<Image> found;
    for (const UID spread : Layout::GetSpreads(document))
        for (const UID layer : Layout::GetSpreadLayers(document, spread))
            for (const UID item : Layout::GetChildren(document, layer)) {
                const IxUIDRef ref = UIDRefToIxUIDRef(UIDRef(document, item));
                IxBldSlug slug;
                if (InSlugUtils::ReadSlug(ref, slug) == 1) {
                    found.push_back({{slug.GetImageKey(), slug.GetImageType(), slug.GetVersion()},
                                     InLayObjUtils::HasGraphicContent(ref) == 1,
                                     {}});
                    // The link is asked for only when the item holds graphic content, and it stays
                    // empty if the host gives no path. An item with a slug but no picture is thus
                    // still listed.
                    if (ZTWString link; found.back().placed && InLayObjDocUtils::GetImagePath(ref, link) == 0)
                        found.back().link = psys::Utf16ToUtf8(std::u16string(link.GetText()));
                }
            }
    return found;
}

// Call it once for a description: a second call would put the store in front of paths that are
// already absolute. A relative store is resolved against the current directory at the time of the
// call.
void DemoDocumentBuilder::PutImageFilesInStore(DemoDocumentDescription &description, const std::string &store) {
    for (DemoDocumentDescription::Frame &frame : description.frames)
        if (!frame.imageFile.empty())
            frame.imageFile = std::filesystem::absolute(store + "/" + frame.imageFile).string();
}

// For the store "s", type "doc", key 7 and version 2 this gives "s/doc/7/v2". It only forms the
// name; Save makes the folders.
std::string DemoDocumentBuilder::StorePath(const std::string &store, const DemoDocumentDescription &d) {
    return store + "/" + d.fileType + "/" + std::to_string(d.fileKey) + "/v" + std::to_string(d.fileVersion);
}
