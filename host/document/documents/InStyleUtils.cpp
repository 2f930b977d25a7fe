/*
 * Finds object styles by name and copies their settings between host style objects and the
 * program's value object. A lookup goes from the document to its workspace's style table, first by
 * path and then, for bracketed names, by a scan that also accepts the translated built-in name.
 * Writers and readers come in pairs, one pair per group of settings. Apart from the categories
 * pair they act only when the value has the group's category, so the categories must be read into
 * the value before the groups.
 */
#include "host/document/documents/InStyleUtils.h"

#include <string_view>

#include "host/core/InTextUtils.h"
#include "ix/core/IxPlugin.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_style_utils {

// One built-in name in one language. The table's last row has a null english pointer, which is
// what ends the search loop, so new rows must go before it.
struct BuiltInName {
    const char16_t *english;
    const char16_t *local;
    int32_t language;
};

// The host shows the built-in styles under these names; English (3) keeps its own.
constexpr BuiltInName kBuiltInNames[] = {
    {u"[None]", u"[Ohne]", 2},
    {u"[Basic Graphics Frame]", u"[Einfacher Grafikrahmen]", 2},
    {u"[Basic Text Frame]", u"[Einfacher Textrahmen]", 2},
    {u"[None]", u"[Sans]", 4},
    {u"[Basic Graphics Frame]", u"[Bloc graphique standard]", 4},
    {u"[Basic Text Frame]", u"[Bloc de texte standard]", 4},
    {u"[None]", u"[Ei mit\u00E4\u00E4n]", 8},
    {u"[Basic Graphics Frame]", u"[Perusgrafiikkakehys]", 8},
    {u"[Basic Text Frame]", u"[Perustekstikehys]", 8},
    {u"[None]", u"[Ingen]", 10},
    {u"[Basic Graphics Frame]", u"[Grundl\u00E6ggende...grafik ramme]", 10},
    {u"[Basic Text Frame]", u"[Grundl\u00E6ggende...tekstramme]", 10},
    {u"[None]", u"[Geen]", 11},
    {u"[Basic Graphics Frame]", u"[Basisafbeeldingskader]", 11},
    {u"[Basic Text Frame]", u"[Basistekstkader]", 11},
    {u"[None]", u"[Inget]", 9},
    {u"[Basic Graphics Frame]", u"[Enkel bildram]", 9},
    {u"[Basic Text Frame]", u"[Enkel textram]", 9},
    {nullptr, nullptr, 0},
};

int32_t InterfaceLanguage() {
    const IxPlugin *plugin = IxPlugin::Get();
    // Without a plug-in object the framework's default language holds.
    return plugin ? plugin->GetLanguage() : 2;
}

// The cast relies on Face::kDefaultIID naming the interface that Face describes. A null database
// or an invalid UID gives null, so callers need to test only the result. They put it straight into
// an InterfacePtr, which releases it.
template <class Face> Face *Query(IDataBase *db, UID uid) {
    return db && uid != kInvalidUID ? static_cast<Face *>(db->Instantiate(uid, Face::kDefaultIID)) : nullptr;
}

// The object-style table of the database's document: its root names the workspace, which holds it.
IHost1B924 *QueryStyleTable(IDataBase *db) {
    if (!db)
        return nullptr;
    InterfacePtr<IHostE02> document(Query<IHostE02>(db, db->GetRootUID()));
    if (!document)
        return nullptr;
    // The workspace reference carries its own database, and from here on that one is used instead
    // of the document's.
    const UIDRef workspace = document->GetDocumentRef();
    IDataBase *wdb = workspace.GetDataBase();
    // Serves only as a test: an object that does not answer to this interface is not taken for a
    // workspace.
    InterfacePtr<IHost2201> prefs(Query<IHost2201>(wdb, workspace.GetUID()));
    if (!prefs)
        return nullptr;
    return Query<IHost1B924>(wdb, workspace.GetUID());
}

constexpr int32_t kMissingHostObject = 0x90002;
constexpr int32_t kStoryOptionsCategory = 0x1B940;
constexpr int32_t kAnchoredOptionsCategory = 0xCA2F;
constexpr int32_t kContourOptionsCategory = 0x37C9;
constexpr int32_t kTextWrapCategory = 0x37C8;
// The host numbers the wrap margins left, top, right, bottom; the value keeps top, left, bottom,
// right. The value's margin k is the host's margin kHostWrapMargin[k].
constexpr int32_t kHostWrapMargin[4] = {1, 0, 3, 2};

// Picks a side by number in the order top, left, bottom, right. The pointer leads into r itself,
// so it can be written through and is good only while r lives. k must be 0 to 3; it is not
// checked.
double *WrapMargin(ZTRealRect &r, int32_t k) {
    double *sides[4] = {&r.top, &r.left, &r.bottom, &r.right};
    return sides[k];
}

// Compares length and code units exactly, including case, unlike CompareNoCase used for the
// built-in table.
bool SameUnits(const ZTWString &a, const std::u16string &b) {
    return std::u16string_view(a.GetText(), static_cast<size_t>(a.GetLength())) == b;
}

} // namespace in_style_utils

// Translates a built-in name in either direction, ignoring case. In language 2, "[None]" becomes
// "[Ohne]" with a nonzero direction, and "[Ohne]" becomes "[None]" with 0. The result is 1 for a
// table hit. Otherwise it is 0 and the name is copied unchanged, as it is for English, which has
// no rows.
int32_t InStyleUtils::MapBuiltInObjectStyleName(const ZTWString &name, int32_t toInterfaceLanguage, ZTWString &result) {
    result = name;
    const int32_t language = in_style_utils::InterfaceLanguage();
    for (const in_style_utils::BuiltInName *row = in_style_utils::kBuiltInNames; row->english; ++row) {
        if (row->language != language)
            continue;
        const char16_t *from = toInterfaceLanguage ? row->english : row->local;
        if (name.CompareNoCase(from) == 0) {
            result = toInterfaceLanguage ? row->local : row->english;
            return 1;
        }
    }
    return 0;
}

// The name is emptied first, so an invalid style or a missing host object leaves it empty and not
// at its former value.
void InStyleUtils::GetObjectStyleName(ZTWString &name, const UIDRef &style) {
    name = ZTWString();
    if (style.GetUID() == kInvalidUID)
        return;
    InterfacePtr<IHost1B924> table(in_style_utils::QueryStyleTable(style.GetDataBase()));
    if (!table)
        return;
    // The none style gets its English name in any interface language. FindObjectStyle knows the
    // same word, so a name read here finds the style again in a document of another language.
    if (style.GetUID() == table->GetNoneStyleUID()) {
        name = ZTWString(u"[None]");
        return;
    }
    InterfacePtr<IHostCA0B> named(in_style_utils::Query<IHostCA0B>(style.GetDataBase(), style.GetUID()));
    if (!named)
        return;
    PMString text;
    named->GetName(text, 0);
    name = InTextUtils::ToWString(text);
}

// Tries the none style, then the table's path lookup, then a scan of the styles for bracketed
// names. kInvalidUID means not found, and also that the table or its root group is missing.
UID InStyleUtils::FindObjectStyle(const UIDRef &document, const ZTWString &name) {
    IDataBase *db = document.GetDataBase();
    InterfacePtr<IHost1B924> table(in_style_utils::QueryStyleTable(db));
    if (!table)
        return kInvalidUID;
    InterfacePtr<IHost7F1040> root(table->QueryRootGroup());
    if (!root)
        return kInvalidUID;
    // Answered from the table directly, before unescaping and the path search, since the none
    // style may bear a translated name.
    if (name.CompareNoCase(u"[None]") == 0)
        return table->GetNoneStyleUID();
    const ZTWString hostName = InTextUtils::UnescapeText(name);
    UID found = kInvalidUID;
    table->FindByPath(found, InTextUtils::ToPMString(hostName), 0);
    // Ordinary names end here, found or not. Only a bracketed one can be a built-in style under
    // another name and is worth the scan.
    if (found != kInvalidUID || !IsBracketedName(hostName))
        return found;
    // A built-in style may carry its interface-language name in this document.
    ZTWString local;
    // In language 2, "[Basic Text Frame]" gives "[Einfacher Textrahmen]" here, and the scan looks
    // for both.
    const int32_t mapped = MapBuiltInObjectStyleName(hostName, 1, local);
    UIDList styles(db);
    root->CollectDescendants(styles, IHost1B904::kDefaultIID);
    UID remembered = kInvalidUID;
    for (int32_t i = 0; i < styles.Length(); ++i) {
        InterfacePtr<IHostCA0B> named(in_style_utils::Query<IHostCA0B>(db, styles[i]));
        if (!named)
            continue;
        PMString text;
        named->GetName(text, 1);
        // The exact name returns at once, while a translated match is only remembered. An exact
        // match thus wins even if it stands later in the list; among several translated matches
        // the last one counts.
        if (in_style_utils::SameUnits(hostName, text.GetUTF16()))
            return styles[i];
        if (mapped && in_style_utils::SameUnits(local, text.GetUTF16()))
            remembered = styles[i];
    }
    return remembered;
}

// The length test keeps GetAt away from an empty string. "[]" passes, while a lone "[" fails
// because the same character would also have to be "]".
bool InStyleUtils::IsBracketedName(const ZTWString &name) {
    const int32_t n = name.GetLength();
    return n > 0 && name.GetAt(0) == u'[' && name.GetAt(n - 1) == u']';
}

// Makes the style's enabled categories equal to the value's with as few changes as possible. If
// the host has A and B and the value has B and C, A is disabled, B is left alone and C is enabled.
void InStyleUtils::WriteObjectStyleCategories(IPMUnknown *style, const InObjectStyle &value) {
    if (!style)
        return;
    InterfacePtr<IHost1B90F> categories(style);
    if (!categories)
        return;
    ZTKeyArr kept;
    for (const ClassID id : categories->GetEnabledCategories()) {
        if (!value.HasCategory(static_cast<int32_t>(id)))
            categories->DisableCategory(id);
        else if (kept.Add(static_cast<int32_t>(id)) != 0)
            return; // without room to remember it, enabling it again below would be a guess
    }
    // Sorted once after the last Add, ahead of the searches below.
    kept.SetSorted(1);
    for (int32_t i = 0; i < value.GetCategoryCount(); ++i) {
        const int32_t id = value.GetCategoryAt(i);
        // A negative index means the category was not enabled before. Those already on are not
        // enabled a second time.
        if (kept.Find(id) < 0)
            categories->EnableCategory(static_cast<ClassID>(id));
    }
}

// Adds to the categories the value already has and does not clear them, so a fresh value is needed
// for an exact copy. After an error the ones added so far remain. Run this before the group
// readers below, which do nothing without their category.
int32_t InStyleUtils::ReadObjectStyleCategories(IPMUnknown *style, InObjectStyle &value) {
    if (!style)
        return in_style_utils::kMissingHostObject;
    InterfacePtr<IHost1B90F> categories(style);
    if (!categories)
        return in_style_utils::kMissingHostObject;
    for (const ClassID id : categories->GetEnabledCategories())
        if (const int32_t err = value.AddCategory(static_cast<int32_t>(id)); err != 0)
            return err;
    return 0;
}

// An empty group is not written even when its category is set, so the host style keeps its own
// options instead of being overwritten with blanks. The other group writers follow the same rule.
void InStyleUtils::WriteObjectStyleStoryOptions(IPMUnknown *style, const InObjectStyle &value) {
    if (!style || !value.HasCategory(in_style_utils::kStoryOptionsCategory) || value.storyOptions.IsEmpty())
        return;
    InterfacePtr<IHost2BF> options(style);
    if (!options)
        return;
    const InObjectStylesStoryOptions &v = value.storyOptions;
    options->SetStoryOption1(v.storyOption1);
    options->SetStoryOption2(v.storyOption2);
    options->SetStoryOption3(v.storyOption3);
    options->SetStoryOption4(v.storyOption4);
}

// Unlike the writer it does not ask whether the group is empty, as filling it is its purpose.
// Without the category or the interface the value keeps what it had.
void InStyleUtils::ReadObjectStyleStoryOptions(IPMUnknown *style, InObjectStyle &value) {
    if (!style || !value.HasCategory(in_style_utils::kStoryOptionsCategory))
        return;
    InterfacePtr<IHost2BF> options(style);
    if (!options)
        return;
    InObjectStylesStoryOptions &v = value.storyOptions;
    v.storyOption1 = options->GetStoryOption1();
    // Some options come back as results and others through a reference argument; the host
    // interface sets the form, and both end in the same fields.
    options->GetStoryOption2(v.storyOption2);
    options->GetStoryOption3(v.storyOption3);
    v.storyOption4 = options->GetStoryOption4();
}

void InStyleUtils::WriteObjectStyleAnchoredOptions(IPMUnknown *style, const InObjectStyle &value) {
    if (!style || !value.HasCategory(in_style_utils::kAnchoredOptionsCategory) || value.anchoredObject.IsEmpty())
        return;
    InterfacePtr<IHost23B> options(style);
    if (!options)
        return;
    const InAnchoredObjectData &v = value.anchoredObject;
    // The array index is one below the host's option number: settings 0 to 7 are options 1 to 8,
    // and lastSettings 0 and 1 are options 9 and 10. The reader uses the same pairing, and the two
    // must change together.
    options->SetAnchorOption1(v.settings[0]);
    options->SetAnchorOption2(v.settings[1]);
    options->SetAnchorOption3(v.settings[2]);
    options->SetAnchorOption4(v.settings[3]);
    options->SetAnchorOption5(v.settings[4]);
    options->SetAnchorOption6(v.settings[5]);
    options->SetAnchorOption7(v.settings[6]);
    options->SetAnchorOption8(v.settings[7]);
    options->SetAnchorOffsetX(v.offsetX);
    options->SetAnchorOffsetY(v.offsetY);
    options->SetAnchorReal(v.realSetting);
    options->SetAnchorOption9(v.lastSettings[0]);
    options->SetAnchorOption10(v.lastSettings[1]);
}

void InStyleUtils::ReadObjectStyleAnchoredOptions(IPMUnknown *style, InObjectStyle &value) {
    if (!style || !value.HasCategory(in_style_utils::kAnchoredOptionsCategory))
        return;
    InterfacePtr<IHost23B> options(style);
    if (!options)
        return;
    InAnchoredObjectData &v = value.anchoredObject;
    v.settings[0] = options->GetAnchorOption1();
    v.settings[1] = options->GetAnchorOption2();
    v.settings[2] = options->GetAnchorOption3();
    v.settings[3] = options->GetAnchorOption4();
    v.settings[4] = options->GetAnchorOption5();
    v.settings[5] = options->GetAnchorOption6();
    v.settings[6] = options->GetAnchorOption7();
    v.settings[7] = options->GetAnchorOption8();
    // The offsets are written one by one but come back as a single point, which is split here into
    // the two fields.
    const PMPoint offset = options->GetAnchorOffset();
    v.offsetX = offset.X();
    v.offsetY = offset.Y();
    options->GetAnchorReal(v.realSetting);
    v.lastSettings[0] = options->GetAnchorOption9();
    v.lastSettings[1] = options->GetAnchorOption10();
}

// The field names and the host's numbers differ: alphaIndex is stored as option 5 and pathIndex as
// option 6. The reader below has to keep that pairing.
void InStyleUtils::WriteObjectStyleContourOptions(IPMUnknown *style, const InObjectStyle &value) {
    if (!style || !value.HasCategory(in_style_utils::kContourOptionsCategory) || value.contourWrap.IsEmpty())
        return;
    InterfacePtr<IHost370F> options(style);
    if (!options)
        return;
    const InStandOffContourWrapSettings &v = value.contourWrap;
    options->SetContourType(v.contourType);
    options->SetContourValue(v.contourValue);
    // The host keeps the two flags in a byte each.
    options->SetContourFlag1(static_cast<uint8_t>(v.contourOption1));
    options->SetContourFlag2(static_cast<uint8_t>(v.contourOption2));
    options->SetContourOption5(v.alphaIndex);
    options->SetContourOption6(v.pathIndex);
}

void InStyleUtils::ReadObjectStyleContourOptions(IPMUnknown *style, InObjectStyle &value) {
    if (!style || !value.HasCategory(in_style_utils::kContourOptionsCategory))
        return;
    InterfacePtr<IHost370F> options(style);
    if (!options)
        return;
    InStandOffContourWrapSettings &v = value.contourWrap;
    v.contourType = options->GetContourType();
    options->GetContourValue(v.contourValue);
    // The bytes widen to the value's fields without loss, so flags from 0 to 255 survive writing
    // and reading.
    v.contourOption1 = options->GetContourFlag1();
    v.contourOption2 = options->GetContourFlag2();
    v.alphaIndex = options->GetContourOption5();
    v.pathIndex = options->GetContourOption6();
}

// Mode and form go to the first two wrap options and the value's own options 1 and 2 to the host's
// 3 and 4, so the numbers are shifted by two.
void InStyleUtils::WriteObjectStyleTextWrap(IPMUnknown *style, const InObjectStyle &value) {
    if (!style || !value.HasCategory(in_style_utils::kTextWrapCategory) || value.standOff.IsEmpty())
        return;
    InterfacePtr<IHost3703> wrap(style);
    if (!wrap)
        return;
    const InStandOff &v = value.standOff;
    wrap->SetWrapOption1(v.mode, 0);
    wrap->SetWrapOption2(v.form);
    wrap->SetWrapOption3(v.wrapOption1);
    wrap->SetWrapOption4(v.wrapOption2);
    // A copy, because WrapMargin takes a rectangle it may change and v is const.
    ZTRealRect offsets = v.offsets;
    // Offsets of top 1, left 2, bottom 3 and right 4 become the host margins 2, 1, 4 and 3 for the
    // numbers 0 to 3.
    for (int32_t k = 0; k < 4; ++k)
        wrap->SetWrapMargin(in_style_utils::kHostWrapMargin[k], *in_style_utils::WrapMargin(offsets, k));
}

void InStyleUtils::ReadObjectStyleTextWrap(IPMUnknown *style, InObjectStyle &value) {
    if (!style || !value.HasCategory(in_style_utils::kTextWrapCategory))
        return;
    InterfacePtr<IHost3703> wrap(style);
    if (!wrap)
        return;
    InStandOff &v = value.standOff;
    v.mode = wrap->GetWrapOption1();
    v.form = wrap->GetWrapOption2();
    v.wrapOption1 = wrap->GetWrapOption3();
    v.wrapOption2 = wrap->GetWrapOption4();
    // Uses the writer's table in the other direction: for k = 0 the host's margin 1 is read into
    // top. WrapMargin points into the value itself, so the host fills the offsets in place.
    for (int32_t k = 0; k < 4; ++k)
        wrap->GetWrapMargin(*in_style_utils::WrapMargin(v.offsets, k), in_style_utils::kHostWrapMargin[k], 0);
}
