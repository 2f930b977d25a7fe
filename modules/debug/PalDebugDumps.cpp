// The debug palette's read-only dumps of what the plug-in stored in the front document: its
// slugs and those of the selection, and the guides of its spreads.
#include "modules/debug/PalDebug.h"

#include "ix/utils/IxTableUtils.h"
#include "host/values/records/TableSlug.h"
#include "modules/debug/PalDebugText.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/BriefingSlug.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/ImageKeySlug.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KorSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/LvaSlug.h"
#include "host/values/records/OverlaySlug.h"
#include "host/values/records/PlhFormatSlug.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RfpSlug.h"
#include "host/values/records/RkpSlug.h"
#include "host/values/records/SectionInstSlug.h"
#include "host/values/records/SectionSlug.h"
#include "host/values/records/TempDocSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxOverflowSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxUIDRefUtils.h"


namespace pal_debug_dumps {

// Line end for the palette's output field. The dumps build one text from small pieces, so the code
// that writes an entry also ends it.
constexpr const char16_t *kLine = u"\r\n";
// The slug filter's ids (the option list of "Slug information").
enum : int32_t {
    kAll = 0,
    kDocument = 33,
    kTempDocument = 34,
    kTemplate = 35,
    kBoxes = 36,
    kImage = 37,
    kComponent = 38,
    kComponentTemplate = 39,
    kLogoVariant = 40,
    kCorrection = 41,
    kRaster = 42,
    kLayoutInstance = 43,
    kRasterInstance = 44,
    kImageKey = 45,
    kPlaceholderFormat = 46,
    kTextOverflow = 47,
    kBoxName = 48,
    kBriefing = 49,
    kOverlay = 50,
    kSectionDocument = 51,
    kSectionInstance = 52,
};
// The raster instance's storage type; the layout instance keeps the slug's own.
constexpr int32_t kRasterInstanceType = 31;


// Returns a static text, so the pointer can go straight into a format call. Types outside 0 to 3
// share the default text.
const char *ImageType(int16_t type) {
    switch (type) {
    case 0:
        return "Type=Thumbnail";
    case 1:
        return "Type=Preview";
    case 2:
        return "Type=Picture";
    case 3:
        return "Type=FPO";
    default:
        return "Type=unknow";
    }
}

// Used for components and component templates alike. The numbering has a gap: 6 has no name of its
// own and gets the default text.
const char *PartType(int16_t type) {
    switch (type) {
    case 1:
        return "Type=Text";
    case 2:
        return "Type=Layout object";
    case 3:
        return "Type=Image";
    case 4:
        return "Type=Copy text box";
    case 5:
        return "Type=Logo";
    case 7:
        return "Type=Table";
    case 8:
        return "Type=Table format";
    default:
        return "Type=unknow";
    }
}

// 1 is centred and 2 is right; every other value, including 0, reads as left.
const char16_t *Alignment(int16_t align) {
    return align == 1 ? u"Center" : align == 2 ? u"Right" : u"Left";
}

const char16_t *OverlayType(int16_t type) {
    return type == 170 ? u"LOV_PRO" : type == 150 ? u"LOV_DOK" : u"PRO";
}

// With filter 37 only the image test passes; with filter 0 they all do. The layout and raster
// instance sets in ItemSlugs compare the filter directly instead, for the reason given there.
bool Wants(int32_t filter, int32_t id) {
    return filter == kAll || filter == id;
}

// Writes the slugs kept on the document itself. The blocks are independent of one another, so
// under kAll a document with several slugs gets a line for each. A result of 1 means the slug was
// found; anything else is passed over without a message.
void DocumentSlugs(const IxUIDRef &document, int32_t filter, ZTWString &out) {
    if (Wants(filter, kDocument)) {
        DokSlug slug;
        if (IxSlugUtils::GetSlugUnchecked(document, slug) == 1) {
            out += u"DokSlug slug found: ";
            // The casts give each argument the type that %ld reads, whatever the width of the
            // field. A new field needs the same cast.
            pal_debug::AppendFormatted(out, "DokKey=%ld, KavKey=%ld, DvaKey=%ld, DvfKey=%ld, Version=%ld", long(slug.dokkey),
                   long(slug.kavkey), long(slug.dvakey), long(slug.dvfkey), long(slug.version));
            out += kLine;
        }
    }
    if (Wants(filter, kTemplate)) {
        VgbSlug slug;
        if (IxSlugUtils::GetSlugUnchecked(document, slug) == 1) {
            out += u"VgbSlug slug found: ";
            pal_debug::AppendFormatted(out, "VgbKey = %ld, Version = %ld, nGenVersion = %ld", long(slug.vgbkey), long(slug.version),
                   long(slug.genversion));
            out += kLine;
        }
    }
    if (Wants(filter, kTempDocument)) {
        TempDocSlug slug;
        if (IxSlugUtils::GetSlugUnchecked(document, slug) == 1) {
            out += u"TempDocSlug slug found: ";
            pal_debug::AppendFormatted(out, "Mode=%ld, ProKey=%ld, KavKey=%ld, KomKey=%ld", long(slug.mode), long(slug.prokey),
                   long(slug.kavkey), long(slug.komkey));
            out += kLine;
        }
    }
    if (Wants(filter, kSectionDocument)) {
        SectionSlug slug;
        if (IxSlugUtils::GetSlugUnchecked(document, slug) == 1) {
            out += u"SectionSlug found: ";
            pal_debug::AppendFormatted(out, "Version=%ld, KatKey=%ld, KavKey=%ld, VgbKey=%ld", long(slug.secversion), long(slug.katkey),
                   long(slug.kavkey), long(slug.vgbkey));
            out += u", DvfKeys: ";
            // The comma goes before every key but the first, so keys 5 and 9 print as "5, 9". An
            // empty list leaves just the label.
            for (int32_t i = 0; i < slug.dokkeys.GetCount(); ++i)
                pal_debug::AppendFormatted(out, i == 0 ? "%ld" : ", %ld", long(slug.dokkeys.GetAt(i)));
            out += kLine;
        }
    }
}

// The instance keys found on the selection, each once.
struct InstanceKeys {
    ZTKeyArr layout, raster, section;
};

// One page item's slugs as the filter asks for them; an instance key joins its set.
int32_t ItemSlugs(const IxUIDRef &item, int32_t filter, InstanceKeys &keys, ZTWString &out) {
    int32_t rc = 0;
    out += item.ToString();
    out += kLine;
    if (Wants(filter, kImage)) {
        IxBldSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) == 1) {
            out += u"IxBldSlug slug found: ";
            pal_debug::AppendFormatted(out, "BldKey=%ld, Version=%ld, %s", long(slug.GetImageKey()), long(slug.GetVersion()),
                   ImageType(slug.GetImageType()));
            out += kLine;
        }
    }
    if (Wants(filter, kComponentTemplate)) {
        KypSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) == 1) {
            out += u"KypSlug slug found: ";
            // The part type follows the key without a separator, as the dump always wrote it.
            pal_debug::AppendFormatted(out, "KypKey=%ld%s", long(slug.kypkey), PartType(slug.kyptype));
            out += kLine;
        }
    }
    if (Wants(filter, kComponent)) {
        KomSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) == 1) {
            out += u"KomSlug slug found: ";
            pal_debug::AppendFormatted(out, "KomKey=%ld, %s, KavKey=%ld, ProKey=%ld, KypKey=%ld, Version=%ld ", long(slug.komkey),
                   PartType(slug.komtype), long(slug.kavkey), long(slug.prokey), long(slug.kypkey),
                   long(slug.version));
            out += kLine;
        }
    }
    if (Wants(filter, kLogoVariant)) {
        LvaSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) == 1) {
            out += u"LvaSlug slug found: ";
            pal_debug::AppendFormatted(out, "LvaKey=%ld, LgoKey=%ld, Version=%ld", long(slug.lvakey), long(slug.lgokey),
                   long(slug.version));
            out += kLine;
        }
    }
    if (Wants(filter, kCorrection)) {
        KorSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) == 1) {
            out += u"KorSlug slug found: KorKey=";
            pal_debug::AppendFormatted(out, "%ld", long(slug.korkey));
            out += kLine;
        }
    }
    // Prints one kind of instance slug and, if a set is given, collects its key. Passing nullptr
    // prints without counting.
    const auto instance = [&](int32_t type, const char *label, ZTKeyArr *set) {
        InstSlug slug(type, -1);
        if (IxSlugUtils::GetSlug(item, slug) != 1)
            return;
        out += u"InstSlug slug found: ";
        pal_debug::AppendFormatted(out, "%s=%ld", label, long(slug.key));
        out += kLine;
        // The first failure is kept: once rc is set no further key is added, while the remaining
        // slugs of this item are still written.
        if (set && rc == 0)
            rc = set->AddUnique(slug.key);
    };
    if (Wants(filter, kRaster)) {
        // The raster filter shows both kinds of instance as context for the raster slugs below,
        // without counting them.
        instance(InstSlug::kStorageType, "LaoInstKey", nullptr);
        instance(kRasterInstanceType, "RafInstKey", nullptr);
        RkpSlug rkp;
        if (IxSlugUtils::GetSlug(item, rkp) == 1) {
            out += u"RkpSlug slug found: ";
            pal_debug::AppendFormatted(out, "nRkpKey=%ld, nRafKey=%ld, nRakKey=%ld, nKypKey=%ld", long(rkp.rkpkey), long(rkp.rafkey),
                   long(rkp.rakkey), long(rkp.kypkey));
            out += kLine;
        }
        RafSlug raf;
        if (IxSlugUtils::GetSlug(item, raf) == 1) {
            out += u"RafSlug slug found: ";
            pal_debug::AppendFormatted(out, "nRafKey=%ld, nVersion=%ld", long(raf.rafkey), long(raf.version));
            out += kLine;
        }
        RfpSlug rfp;
        if (IxSlugUtils::GetSlug(item, rfp) == 1) {
            out += u"RfpSlug slug found: ";
            pal_debug::AppendFormatted(out, "nRasKey=%ld, nPosition=%ld", long(rfp.raskey), long(rfp.rfpnum));
            out += kLine;
        }
    }
    // The filter is compared directly and not through Wants: under kAll the raster block above has
    // already printed both instance slugs, and Wants would print them a second time. As a result
    // the layout and raster counts appear only under their own filters.
    if (filter == kLayoutInstance)
        instance(InstSlug::kStorageType, "LaoInstKey", &keys.layout);
    if (filter == kRasterInstance)
        instance(kRasterInstanceType, "RafInstKey", &keys.raster);
    if (Wants(filter, kImageKey)) {
        ImageKeySlug slug;
        if (IxSlugUtils::GetSlug(item, slug) == 1) {
            out += u"ImageKeySlug slug found: ";
            pal_debug::AppendFormatted(out, "nBldKey=%ld", long(slug.bldkey));
            out += kLine;
        }
    }
    if (Wants(filter, kPlaceholderFormat)) {
        PlhFormatSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) == 1) {
            out += u"PlhFormatSlug slug found: ";
            pal_debug::AppendFormatted(out, "MasterType=%ld", long(slug.plfmtype));
            out += kLine;
        }
    }
    if (Wants(filter, kTextOverflow)) {
        IxOverflowSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) == 1) {
            // This slug is reported by its presence alone; none of its contents are printed.
            out += u"IxOverflowSlug slug found: ";
            out += kLine;
        }
    }
    if (Wants(filter, kBoxName)) {
        IxBoxNameSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) == 1) {
            out += u"IxBoxNameSlug slug found: Boxname=";
            // The name is appended directly because the format strings used here are narrow text.
            // The font, face and colour of the briefing slug below are handled the same way.
            out += slug.GetName();
            pal_debug::AppendFormatted(out, ", nCount=%d", int(slug.GetCount()));
            out += kLine;
        }
    }
    if (Wants(filter, kBriefing)) {
        BriefingSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) == 1) {
            out += u"BriefingSlug slug found: ";
            pal_debug::AppendFormatted(out, "Version=%ld, FontName=", long(slug.version));
            out += slug.font;
            out += u", FontFace=";
            out += slug.face;
            pal_debug::AppendFormatted(out, ",FontSize=%.2f, Align=", slug.size);
            out += Alignment(slug.align);
            out += u",Transparent=";
            out += slug.transparent ? u"Yes" : u"No";
            out += u",TextColor=";
            out += slug.color;
            out += kLine;
        }
    }
    if (Wants(filter, kOverlay)) {
        OverlaySlug slug;
        if (IxSlugUtils::GetSlug(item, slug) == 1) {
            out += u"OverlaySlug slug found: ";
            pal_debug::AppendFormatted(out, "LovKey=%ld, ProKeyi=%ld, KavKey=%ld, LovType=", long(slug.lovkey), long(slug.prokey),
                   long(slug.kavkey));
            out += OverlayType(slug.lovtype);
            out += kLine;
        }
    }
    if (Wants(filter, kSectionInstance)) {
        SectionInstSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) == 1) {
            out += u"SectionInstSlug slug found: ";
            pal_debug::AppendFormatted(out, "DvfKey=%ld, SectionInstKey=%ld", long(slug.dvfkey), long(slug.secinst));
            out += kLine;
            // Section instances are collected under kAll too, since this block is reached through
            // Wants, so their count can appear in a full dump.
            if (rc == 0)
                rc = keys.section.AddUnique(slug.secinst);
        }
    }
    if (!out.IsEmpty())
        out += kLine;
    return rc;
}

// The top groups of the selection with their items, the plain selection and the selection with
// its groups, one line an item.
void GroupListing(const IxUIDRefList &expanded, ZTWString &out) {
    // Starts with the line break instead of ending with it, so entries can follow a heading
    // directly. Each entry says whether the item is a group and which group holds it, if any.
    const auto line = [&out](const IxUIDRef &item) {
        out += kLine;
        out += item.ToString();
        if (IxLayObjUtils::IsGroup(item))
            out += u" (Group)";
        const IxUIDRef parent = IxLayObjUtils::GetParentGroup(item);
        if (!parent.IsNull()) {
            out += u" (In Group: ";
            out += parent.ToString();
            out += u")";
        } else {
            out += u" (Not in group)";
        }
    };
    IxUIDRefList grouped;
    ZTDiscard(IxLayoutUtils::GetSelection(&grouped, 0), "an unread selection lists nothing");
    out += u"Top group boxes:";
    for (int32_t i = 0; i < grouped.GetCount(); ++i) {
        const IxUIDRef &top = *grouped.GetAt(i);
        // The first section is about groups alone, so single items of the selection are left out
        // here; they appear in the two sections that follow.
        if (!IxLayObjUtils::IsGroup(top))
            continue;
        line(top);
        IxUIDRefList members;
        IxLayObjUtils::GetGroupItems(top, members, 0);
        for (int32_t m = 0; m < members.GetCount(); ++m) {
            out += u"\r\n - ";
            out += members.GetAt(m)->ToString();
        }
    }
    if (!out.IsEmpty())
        out += kLine;
    out += u"\r\nNo group boxes:";
    for (int32_t i = 0; i < expanded.GetCount(); ++i)
        line(*expanded.GetAt(i));
    if (!out.IsEmpty())
        out += kLine;
    out += u"\r\nGroup boxes:";
    // This section repeats the unresolved selection in full, so ungrouped items are listed here
    // too and can be told apart by the "(Group)" mark.
    for (int32_t i = 0; i < grouped.GetCount(); ++i)
        line(*grouped.GetAt(i));
    for (int k = 0; k < 2; ++k)
        if (!out.IsEmpty())
            out += kLine;
}

} // namespace pal_debug_dumps

using namespace pal_debug_dumps;

// Appends to the text it is given and does not look at the filter, so selected tables are reported
// under every choice of the slug list.
void PalDebug::TableSlugs(ZTWString &text) {
    IxUIDRefList items, tables;
    ZTDiscard(IxLayoutUtils::GetSelection(&items, 0), "an unread selection is empty");
    // Both conditions must hold: something is selected and the selection contains tables.
    // Otherwise the text stays as it was.
    if (items.GetCount() == 0 || !IxTableUtils::GetSelectedTables(tables))
        return;
    for (int32_t i = 0; i < tables.GetCount(); ++i) {
        const IxUIDRef &table = *tables.GetAt(i);
        text += u"table ";
        text += table.ToString();
        text += kLine;
        IxUIDRef story;
        int32_t start = 0, length = 0;
        // Where the table sits in its story is written for every table, including those without a
        // slug.
        ZTDiscard(IxTableUtils::GetTableStoryRange(table, story, start, length), "always 0");
        text += u"story ";
        text += story.ToString();
        pal_debug::AppendFormatted(text, ", start: %d, length: %d \r\n", int(start), int(length));
        text += kLine;
        TableSlug slug;
        if (IxSlugUtils::GetTableSlug(table, slug) == 1) {
            text += u"TableSlug slug found: ";
            pal_debug::AppendFormatted(text, "nSelFld: %ld, nSelKey: %ld, nTbmKey: %ld, nTbfKey: %ld, nWrapJoin: %ld, nKvtKey: %ld",
                                       long(slug.selfld), long(slug.selkey), long(slug.tbmkeyi), long(slug.tbfkeyi),
                                       long(slug.wrapjoin), long(slug.selext));
            text += u", aSelStr: ";
            text += slug.seltext;
            text += kLine;
        }
        if (!text.IsEmpty())
            text += kLine;
    }
}

// Builds the whole dump in one text and sets the output once: document slugs, then the selected
// items or the group listing, then the instance counts, then the tables. Without a front document
// the first part is missing and the rest still runs.
int32_t PalDebug::DumpSlugs() {
    const int32_t filter = m_option;
    ZTWString text;
    IxUIDRef document;
    if (IxDocUtils::GetFrontDocument(document) && !document.IsNull()) {
        DocumentSlugs(document, filter, text);
        if (!text.IsEmpty())
            text += kLine;
    }
    IxUIDRefList expanded;
    ZTDiscard(IxLayoutUtils::GetSelection(&expanded, 1), "an unread selection is empty");
    int32_t rc = 0;
    // kBoxes asks how the selection is grouped, not what is stored on it, so ItemSlugs is not
    // called and no instance keys are counted.
    if (filter == kBoxes) {
        if (expanded.GetCount() > 0)
            GroupListing(expanded, text);
    } else if (expanded.GetCount() > 0) {
        // One set of keys serves the whole loop, which is what makes the counts cover the
        // selection and not a single item. The loop stops at the first item that fails.
        InstanceKeys keys;
        for (int32_t i = 0; i < expanded.GetCount() && rc == 0; ++i)
            rc = ItemSlugs(*expanded.GetAt(i), filter, keys, text);
        // The table holds references to the three sets, so it has to stay in the block where keys
        // lives.
        const struct {
            const ZTKeyArr &set;
            const char16_t *label;
        } counts[] = {{keys.layout, u"Layout instance count: "},
                      {keys.raster, u"Raster instance count: "},
                      {keys.section, u"Section instance count: "}};
        for (const auto &count : counts) {
            // Empty sets are skipped, so a filter that collects no instances prints no counts of
            // zero.
            if (count.set.GetCount() == 0)
                continue;
            text += count.label;
            pal_debug::AppendFormatted(text, "%ld", long(count.set.GetCount()));
            text += kLine;
        }
    }
    // After a failure the tables are left out, but the text gathered so far is still shown and the
    // code is returned, so the output tells how far the dump came.
    if (rc == 0)
        TableSlugs(text);
    SetOutput(text);
    return rc;
}

// Counts the guides of each spread of the front document. Without a document, or when no spread
// has guides, the output ends up empty.
int32_t PalDebug::DumpGuides() {
    ZTWString text;
    IxUIDRef document;
    if (IxDocUtils::GetFrontDocument(document) && !document.IsNull()) {
        IxUIDRefList spreads;
        // A failure here returns before SetOutput, so the field keeps its former text.
        if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
            return rc;
        for (int32_t i = 0; i < spreads.GetCount(); ++i) {
            // The second argument selects the direction, 0 for vertical and 1 for horizontal
            // guides.
            const int32_t vertical = IxLayObjUtils::CountSpreadGuides(*spreads.GetAt(i), 0, 0);
            const int32_t horizontal = IxLayObjUtils::CountSpreadGuides(*spreads.GetAt(i), 1, 0);
            // A line is written only for a direction that has guides. Spreads are numbered from 0,
            // so guides on the first spread are reported as "Spread 0", in line with the
            // SpreadIndex of the page record.
            if (vertical != 0)
                pal_debug::AppendFormatted(text, " Spread %d has vertical %d guides.\r\n", int(i), int(vertical));
            if (horizontal != 0)
                pal_debug::AppendFormatted(text, " Spread %d has horizontal %d guides.\r\n", int(i), int(horizontal));
        }
    }
    SetOutput(text);
    return 0;
}
