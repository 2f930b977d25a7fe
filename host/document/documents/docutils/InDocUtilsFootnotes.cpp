/*
 * Copies a document's footnote options and its two footnote rules between the host and plain
 * settings values, in both directions. A handle leads to the document state, that to the
 * workspace, and the options interface there is read or written. Styles and colours travel as
 * names and are looked up again on writing, so the settings do not depend on one document's UIDs.
 * Rule slot 0 is the first rule and slot 1 the continued one, whereas the firstRule argument is 1
 * and 0 for them. A missing document or options interface answers 0 and leaves the host unchanged.
 */
#include "host/document/documents/common/InDocUtils.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/text/InFootnoteRuleSettings.h"
#include "host/values/text/InFootnoteSettings.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_doc_utils_footnotes {

// Brings any nonzero value to 1, so 5 or -1 is stored as 1 and settings compare equal when they
// mean the same.
int16_t Flag(int16_t value) {
    return value != 0 ? 1 : 0;
}

// The workspace's footnote options of a document handle, counted; null without any.
IFootnoteNumberingOptions *QueryOptions(const IxUIDRef &document, UIDRef &workspace) {
    // The caller owns the returned reference and has to put it in a HostInterfacePtr. The
    // workspace is filled as soon as the document is found, so it may be set even when the result
    // is null.
    const UIDRef ref = IxUIDRefToUIDRef(document);
    if (!ref.GetDataBase())
        return nullptr;
    HostInterfacePtr<IDocumentState> doc(
        QueryInterfaceIntoPtr(ref.GetDataBase(), ref.GetUID(), IDocumentState::kDefaultIID));
    if (!doc)
        return nullptr;
    workspace = doc->GetDocumentRef();
    return static_cast<IFootnoteNumberingOptions *>(
        InstantiateInterface(workspace, IFootnoteNumberingOptions::kDefaultIID));
}

// The rule functions receive the options from their caller and take just the database from the
// handle, so they use this to make sure the handle names a document.
bool HasDocument(const IxUIDRef &document) {
    const UIDRef ref = IxUIDRefToUIDRef(document);
    if (!ref.GetDataBase())
        return false;
    HostInterfacePtr<IDocumentState> doc(
        QueryInterfaceIntoPtr(ref.GetDataBase(), ref.GetUID(), IDocumentState::kDefaultIID));
    return doc.Get() != nullptr;
}

// The escaped name of a style; false when the UID names an object that is no style, which
// ends the reading.
bool StyleName(IDataBase *db, UID style, ZTWString &name) {
    // No style at all is a valid answer: the name is empty and the result true. False is kept for
    // a UID whose object has no style description.
    name = ZTWString();
    if (style == kInvalidUID)
        return true;
    HostInterfacePtr<ITextStyleDescription> info(QueryInterfaceIntoPtr(db, style, ITextStyleDescription::kDefaultIID));
    if (!info)
        return false;
    // The name is escaped here and unescaped in FindStyle; the two must stay a pair or a name that
    // was read would not be found again.
    name = InTextUtils::EscapeText(InStyleUtils::GetStyleName(UIDRef(db, style), 1));
    return true;
}

// The style of an escaped name in one style table; kInvalidUID when none.
UID FindStyle(const UIDRef &workspace, const ZTWString &escaped, PMIID table) {
    const ZTWString name = InTextUtils::UnescapeText(escaped);
    // StyleName gives an empty name for no style, and this answers kInvalidUID for it, which
    // PutFootnoteSettings takes as leaving the host's style alone.
    if (name.IsEmpty())
        return kInvalidUID;
    // The two tables have different interface types, so the pointer type must follow the table
    // asked for. Any table but the character one is treated as the paragraph table.
    if (table == ICharacterStyleCatalog::kDefaultIID) {
        HostInterfacePtr<ICharacterStyleCatalog> styles(InstantiateInterface(workspace, table));
        return styles ? styles->FindByName(InTextUtils::ToPMString(name), 0) : kInvalidUID;
    }
    HostInterfacePtr<IParagraphStyleCatalog> styles(InstantiateInterface(workspace, table));
    return styles ? styles->FindByName(InTextUtils::ToPMString(name), 0) : kInvalidUID;
}

ZTWString ColourName(IDataBase *db, UID color) {
    if (color == kInvalidUID)
        return ZTWString();
    HostInterfacePtr<IUIColorRoutines> colors(UtilsBoss::QueryUtils(IUIColorRoutines::kDefaultIID));
    if (!colors)
        return ZTWString();
    // The name can be had only by position in the host's colour list, so the UID is turned into an
    // index first; a negative index means the colour is not listed and gives an empty name.
    const int32_t index = colors->GetColorIndex(color, db);
    if (index < 0)
        return ZTWString();
    PMString name;
    colors->GetColorName(name, index);
    return InTextUtils::ToWString(name);
}

// The colour of the first entry of the name; kInvalidUID when none has it.
UID FindColour(IDataBase *db, const ZTWString &name) {
    HostInterfacePtr<IUIColorRoutines> colors(UtilsBoss::QueryUtils(IUIColorRoutines::kDefaultIID));
    if (name.IsEmpty() || !colors)
        return kInvalidUID;
    const PMString wanted = InTextUtils::ToPMString(name);
    const int32_t count = colors->CountColors();
    for (int32_t i = 0; i < count; ++i) {
        PMString entry;
        colors->GetColorName(entry, i);
        // The UTF-16 texts are compared, so the match is on the characters themselves and not on
        // other state of the two strings.
        if (entry.GetUTF16() == wanted.GetUTF16()) {
            // Starts out invalid, so if the host supplies no reference for this entry the answer
            // is still kInvalidUID.
            UIDRef ref(db, kInvalidUID);
            colors->GetColorRef(ref, i, db);
            return ref.GetUID();
        }
    }
    return kInvalidUID;
}

} // namespace in_doc_utils_footnotes

using namespace in_doc_utils_footnotes;

// Always answers 0. The settings are cleared first, so whatever is not read stays at its reset
// value.
int32_t InDocUtils::ReadFootnoteSettings(const IxUIDRef &document, InFootnoteSettings &f) {
    (void)f.Clear();
    UIDRef workspace;
    HostInterfacePtr<IFootnoteNumberingOptions> o(QueryOptions(document, workspace));
    if (!o)
        return 0;
    IDataBase *db = workspace.GetDataBase();
    f.numberingStyle = o->GetNumberingStyle();
    f.startNumber = o->GetStartNumber();
    o->GetRestart(f.restart);
    f.prefix = InTextUtils::ToWString(o->GetPrefix());
    f.suffix = InTextUtils::ToWString(o->GetSuffix());
    f.position = o->GetPosition();
    f.showPrefixSuffix = o->GetShowPrefixSuffix();
    // A style reference to an object that is no style ends the reading; the rest keeps its reset.
    if (!StyleName(db, o->GetCharStyleUID(), f.charStyleName))
        return 0;
    if (!StyleName(db, o->GetParaStyleUID(), f.paraStyleName))
        return 0;
    f.separator = InTextUtils::ToWString(o->GetSeparator());
    f.spaceBefore = o->GetSpaceBefore();
    f.spaceBetween = o->GetSpaceBetween();
    f.firstBaseline = o->GetFirstBaseline();
    f.minFirstBaseline = o->GetMinFirstBaseline();
    f.placeEnd = Flag(o->GetPlaceEnd());
    f.allowSplit = Flag(o->GetAllowSplit());
    // A rule that is off is not read and keeps its reset value, which PutFootnoteSettings takes as
    // the sign to switch that rule off.
    if (o->IsRuleOn(0))
        ZTDiscard(ReadFootnoteRuleSettings(document, o.Get(), 1, f.firstRule), "a rule not read keeps its defaults");
    if (o->IsRuleOn(1))
        ZTDiscard(ReadFootnoteRuleSettings(document, o.Get(), 0, f.continuedRule),
                  "a rule not read keeps its defaults");
    return 0;
}

int32_t InDocUtils::ReadFootnoteRuleSettings(const IxUIDRef &document, IFootnoteNumberingOptions *o, int32_t firstRule,
                                             InFootnoteRuleSettings &r) {
    const int32_t s = firstRule ? 0 : 1;
    // This return comes before the reset, so r keeps its former contents when there are no options
    // or no document.
    if (!o || !HasDocument(document))
        return 0;
    (void)r.Clear();
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    // The four measures are offset, left indent, width and weight, in that order;
    // PutFootnoteRuleSettings relies on the same positions.
    r.measures[0] = o->GetRuleOffset(s);
    r.measures[1] = o->GetRuleLeftIndent(s);
    r.measures[2] = o->GetRuleWidth(s);
    r.measures[3] = o->GetRuleWeight(s);
    o->GetRuleType(s, r.ruleType, r.ruleMode);
    r.colorName = ColourName(db, o->GetRuleColor(s));
    r.tint = o->GetRuleTint(s);
    r.overprint = Flag(o->GetRuleOverprint(s));
    r.gapColorName = ColourName(db, o->GetRuleGapColor(s));
    r.gapTint = o->GetRuleGapTint(s);
    r.gapOverprint = Flag(o->GetRuleGapOverprint(s));
    return 0;
}

// Settings are written one by one, so an error from a rule leaves those before it in place.
int32_t InDocUtils::PutFootnoteSettings(const IxUIDRef &document, const InFootnoteSettings &f) {
    UIDRef workspace;
    HostInterfacePtr<IFootnoteNumberingOptions> o(QueryOptions(document, workspace));
    if (!o)
        return 0;
    o->SetNumberingStyle(f.numberingStyle);
    o->SetStartNumber(f.startNumber);
    o->SetRestart(f.restart);
    o->SetPrefix(InTextUtils::ToPMString(f.prefix));
    o->SetSuffix(InTextUtils::ToPMString(f.suffix));
    o->SetPosition(f.position);
    o->SetShowPrefixSuffix(f.showPrefixSuffix);
    // A style name found in neither table leaves the host's style as it was.
    if (const UID style = FindStyle(workspace, f.charStyleName, ICharacterStyleCatalog::kDefaultIID);
        style != kInvalidUID)
        o->SetCharStyleUID(style);
    if (const UID style = FindStyle(workspace, f.paraStyleName, IParagraphStyleCatalog::kDefaultIID);
        style != kInvalidUID)
        o->SetParaStyleUID(style);
    o->SetSeparator(InTextUtils::ToPMString(f.separator));
    o->SetSpaceBefore(f.spaceBefore);
    o->SetSpaceBetween(f.spaceBetween);
    o->SetFirstBaseline(f.firstBaseline);
    o->SetMinFirstBaseline(f.minFirstBaseline);
    o->SetPlaceEnd(Flag(f.placeEnd));
    o->SetAllowSplit(Flag(f.allowSplit));
    const InFootnoteRuleSettings reset;
    const InFootnoteRuleSettings *rules[2] = {&f.firstRule, &f.continuedRule};
    for (int32_t s = 0; s < 2; ++s) {
        // Equality with default settings stands for a rule that is off, so a rule holding nothing
        // but defaults is switched off and its values are not written.
        if (*rules[s] == reset) {
            o->SetRuleOn(s, 0);
            continue;
        }
        // Slot 0 passes firstRule 1 and slot 1 passes 0, which the callee turns back into the
        // slot. The rule is switched on only after its values are in, so a failure leaves its
        // switch as it was.
        if (const int32_t rc = PutFootnoteRuleSettings(document, o.Get(), s == 0 ? 1 : 0, *rules[s]))
            return rc;
        o->SetRuleOn(s, 1);
    }
    return 0;
}

int32_t InDocUtils::PutFootnoteRuleSettings(const IxUIDRef &document, IFootnoteNumberingOptions *o, int32_t firstRule,
                                            const InFootnoteRuleSettings &r) {
    const int32_t s = firstRule ? 0 : 1;
    if (!o || !HasDocument(document))
        return 0;
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    o->SetRuleOffset(s, r.measures[0]);
    o->SetRuleLeftIndent(s, r.measures[1]);
    o->SetRuleWidth(s, r.measures[2]);
    o->SetRuleWeight(s, r.measures[3]);
    o->SetRuleType(s, r.ruleType, r.ruleMode);
    // A colour name not in the list leaves the rule's colour as it was.
    if (const UID color = FindColour(db, r.colorName); color != kInvalidUID)
        o->SetRuleColor(s, color);
    // Tint and overprint are written even when the colour name was not found, and then apply to
    // the colour the rule already had.
    o->SetRuleTint(s, r.tint);
    o->SetRuleOverprint(s, Flag(r.overprint));
    if (const UID color = FindColour(db, r.gapColorName); color != kInvalidUID)
        o->SetRuleGapColor(s, color);
    o->SetRuleGapTint(s, r.gapTint);
    o->SetRuleGapOverprint(s, Flag(r.gapOverprint));
    return 0;
}
