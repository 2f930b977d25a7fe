/*
 * Checks how single text styles go into a document and come back: special names, lookup, creation,
 * update, comparison, listing, attributes, runs and saving. Typically a test builds an InTextStyle
 * value, hands it to TextStyleDoc::Put, which calls PutTextStyle, and looks at the result through
 * the host's ITextStyleDescription or by reading the style back. The interface language is state
 * that the plug-in and the host both hold, so the fixture sets the two sides together and puts the
 * host's back at the end. Styles that others name as base are put first, since names are looked up
 * in the document.
 */
#include "host/document/documents/common/InStyleUtils.h"

#include "base/core/container/LBArray2.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/text/InTextStyle.h"
#include "base/core/container/ZTPtrArr.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTextRunStyle.h"
#include "host/values/text/IxStyleInImpl.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStyle.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/model/styles/ParagraphStyles.h"
#include "platform/hostsim/model/styles/TextStyleNames.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/VirtualKey.h"
#include "platform/sys/Memory.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <vector>

namespace in_style_utils_text_style_test {

// Face gives both the interface id and the cast, so the two can't differ. Callers here use the
// result without a null check and so must pass the UID of an existing style.
template <class Face> InterfacePtr<Face> At(IDataBase *db, UID uid) {
    return InterfacePtr<Face>(static_cast<Face *>(db->Instantiate(uid, Face::kDefaultIID)));
}

// Opens one document per test. Members are built in the order they stand: host comes before db,
// which it opens, and db before document, which takes its root UID.
struct TextStyleDoc {
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    IDataBase *db = host.OpenDocument("TextStyles");
    UIDRef document{db, db->GetRootUID()};
    TextStyleDoc() { Language(3); }
    // The host's name language is set through a static call and outlives this object, so a test
    // that changed it must not leave it to the next one.
    ~TextStyleDoc() { hostsim::TextStyleNames::SetInterfaceLanguage(3); }
    // The plug-in and the host share one interface language.
    void Language(int32_t language) {
        (void)plugin.GetImpl()->SetLanguage(language, language);
        hostsim::TextStyleNames::SetInterfaceLanguage(language);
    }
    // Puts the style and gives the UID of the style made or found, or kInvalidUID when there was
    // nothing to make. The call is expected to return 0 in that case too. With update 0 an
    // existing style is found but left as it is.
    UID Put(const InTextStyle &style, int32_t paragraph, int32_t update = 0, int32_t *rc = nullptr) {
        UIDRef out(db, kInvalidUID);
        const int32_t result = InStyleUtils::PutTextStyle(document, style, paragraph, update, nullptr, out);
        if (rc)
            *rc = result;
        else
            EXPECT_EQ(result, 0);
        EXPECT_EQ(out.GetDataBase(), db); // the database part stays the caller's
        return out.GetUID();
    }
    // The entry with key 99 shows that the call empties the list before it fills it. The keys then
    // have to run from 0 in step with the positions.
    std::vector<std::u16string> Names(int32_t paragraph) const {
        LBArray2 list;
        EXPECT_EQ(list.Add(u"stale", 99), 0);
        EXPECT_EQ(InStyleUtils::GetTextStyleNames(UIDRefToIxUIDRef(document), paragraph, list), 0);
        std::vector<std::u16string> names;
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            EXPECT_EQ(list.GetKeyAt(i), i);
            names.emplace_back(list.GetTextAt(i)->GetText(), static_cast<size_t>(list.GetTextAt(i)->GetLength()));
        }
        return names;
    }
};

// The other fields keep their defaults, so a style from here has no next style, no linked style,
// no shortcut and no attributes until the test sets them.
InTextStyle Style(const char16_t *name, const char16_t *basedOn, int16_t paragraph = 1) {
    InTextStyle s;
    s.name = name;
    s.baseStyleName = basedOn;
    s.isParagraphStyle = paragraph;
    return s;
}

// After Add the attribute is left to the list; the tests never delete it themselves. A failed
// ASSERT leaves only this helper, not the test.
void AddShort(IxAttributeArr &list, int32_t id, int16_t value) {
    auto *a = psys::New<IxAttributeShort>(id);
    a->SetValue(value);
    ASSERT_EQ(list.Add(a), 0);
}

void AddReal(IxAttributeArr &list, int32_t id, double value) {
    auto *a = psys::New<IxAttributeDouble>(id);
    a->SetValue(value);
    ASSERT_EQ(list.Add(a), 0);
}

// The real value of the id in the list; -1 when the list lacks it.
double RealIn(const IxAttributeArr &list, int32_t id) {
    // The first attribute with the id wins, and the cast is not checked, so the id must be one
    // that holds a real number. The tests use no negative values, which keeps -1 free for a
    // missing id.
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (list.GetAttribute(i)->GetId() == id)
            return static_cast<const IxAttributeDouble *>(list.GetAttribute(i))->GetValue();
    return -1.0;
}

constexpr int32_t kPointSize = 0x1B03;  // a character attribute
constexpr int32_t kSpaceAfter = 0x1B16; // a paragraph attribute

TEST(InStyleUtilsTextStyleTest, BracketedNamesAndSpecialNamesInBothDirections) {
    struct Bracket {
        const char16_t *name;
        bool bracketed;
    };
    // A bracketed name starts with [ and ends with ] and has at least two characters: [] counts,
    // while a lone [ does not.
    for (const Bracket &c : {Bracket{u"", false}, Bracket{u"[", false}, Bracket{u"Body", false},
                             Bracket{u"[Open", false}, Bracket{u"[]", true}, Bracket{u"[Basic Paragraph]", true}})
        EXPECT_EQ(InStyleUtils::IsBracketedName(c.name), c.bracketed) << testing::PrintToString(std::u16string(c.name));

    TextStyleDoc doc;
    // Rows belong to a language and the row of nulls ends the table. In language 2 one name has
    // two translations and one translation stands for two names, so the order of the rows decides
    // in both directions.
    const InStyleUtils::SpecialStyleName table[] = {
        {u"[No paragraph style]", u"[Kein Absatzformat]", 2},
        {u"[No paragraph style]", u"[Ohne]", 2},
        {u"[None]", u"[Ohne]", 2},
        {u"[Only French]", u"[Seulement]", 4},
        {nullptr, nullptr, 0},
    };
    struct Case {
        int32_t language;
        const char16_t *name;
        int32_t direction;
        bool translated;
        const char16_t *out;
    };
    // Direction 1 goes from the first column to the second, 0 goes back. Going back from [Ohne]
    // matches rows two and three, and row two gives [No paragraph style], not [None].
    const Case cases[] = {
        {2, u"[No paragraph style]", 1, true, u"[Kein Absatzformat]"},   // the first row of the language only
        {2, u"[Ohne]", 0, true, u"[No paragraph style]"},                // back: the first row with that local name
        {2, u"[No paragraph style]", 0, false, u"[No paragraph style]"}, // not a local name
        {2, u"[no paragraph style]", 1, false, u"[no paragraph style]"}, // case counts
        {2, u"[Only French]", 1, false, u"[Only French]"},               // a row of another language
        {4, u"[Only French]", 1, true, u"[Seulement]"},
        {3, u"[No paragraph style]", 1, false, u"[No paragraph style]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        doc.Language(c.language);
        ZTWString out(u"stale");
        EXPECT_EQ(InStyleUtils::TranslateSpecialName(c.name, c.direction, table, out), c.translated);
        // The output is written in the untranslated cases as well: it then holds the name that was
        // passed in, never the stale text.
        EXPECT_EQ(out.Compare(c.out), 0);
    }
    ZTWString out(u"stale");
    EXPECT_FALSE(InStyleUtils::TranslateSpecialName(u"[None]", 1, nullptr, out));
    EXPECT_EQ(out.Compare(u"[None]"), 0);
    EXPECT_EQ(ZTWString(InStyleUtils::GetNoParagraphStyleName()).Compare(u"[No paragraph style]"), 0);
    EXPECT_EQ(ZTWString(InStyleUtils::GetNoCharacterStyleName()).Compare(u"[No character style]"), 0);
}

TEST(InStyleUtilsTextStyleTest, BuiltInStylesAreShownAndFoundInTheInterfaceLanguage) {
    TextStyleDoc doc;
    const UID root = hostsim::ParagraphStyles::RootStyle(doc.db);
    const UID basic = hostsim::ParagraphStyles::BasicStyle(doc.db);
    const UID charRoot = hostsim::ParagraphStyles::CharacterRootStyle(doc.db);
    // A style stored under a name that special names translate to in language 2, so the lookups
    // below have to choose between it and the built-in root.
    const UID ohne = hostsim::ParagraphStyles::AddStyle(doc.db, hostsim::ParagraphStyles::RootNode(doc.db), u"[Ohne]");
    struct Shown {
        int32_t language;
        UID style;
        const char16_t *shown;
        const char16_t *stored;
    };
    const Shown shown[] = {
        {3, basic, u"[Basic Paragraph]", u"NormalParagraphStyle"},
        {2, basic, u"[Einfacher Absatz]", u"NormalParagraphStyle"},
        {2, root, u"[Kein Absatzformat]", u"[No paragraph style]"},
        {4, charRoot, u"[Aucun style]", u"[No character style]"},
        {2, ohne, u"[Ohne]", u"[Ohne]"},
        {7, basic, u"NormalParagraphStyle", u"NormalParagraphStyle"}, // a language without names of its own
    };
    for (const Shown &c : shown) {
        SCOPED_TRACE(testing::Message() << "shown " << (&c - shown));
        doc.Language(c.language);
        // With 1 the name is the one shown in the current language, with 0 the stored one, which
        // stays the same whatever the language is.
        EXPECT_EQ(InStyleUtils::GetStyleName(UIDRef(doc.db, c.style), 1).Compare(c.shown), 0);
        EXPECT_EQ(InStyleUtils::GetStyleName(UIDRef(doc.db, c.style), 0).Compare(c.stored), 0);
    }
    struct Found {
        int32_t language;
        const char16_t *name;
        int32_t paragraph;
        UID expected;
    };
    // The expected style depends on language and kind together: [Aucun style] is found in language
    // 4 and not in 3, and the name of the basic style finds nothing when a character style is
    // asked for.
    const Found found[] = {
        {2, u"[Einfacher Absatz]", 1, basic}, // the name as the host shows it
        {2, u"[Basic Paragraph]", 1, basic},
        {2, u"[Basic Paragraph]", 0, kInvalidUID}, // only paragraph styles have a basic style
        // The first German row translates to the root's shown name; "[Ohne]" is not matched.
        {2, u"[No paragraph style]", 1, root},
        {2, u"[None]", 1, ohne},
        {2, u"[No character style]", 0, charRoot},
        {4, u"[Aucun style]", 0, charRoot},
        {3, u"[Aucun style]", 0, kInvalidUID},
    };
    for (const Found &c : found) {
        SCOPED_TRACE(testing::Message() << "found " << (&c - found));
        doc.Language(c.language);
        EXPECT_EQ(InStyleUtils::FindTextStyle(doc.db, c.name, c.paragraph, 0), c.expected);
    }
}

TEST(InStyleUtilsTextStyleTest, CharacterStylesAreCreatedLikeParagraphStyles) {
    TextStyleDoc doc;
    const UID charRoot = hostsim::ParagraphStyles::CharacterRootStyle(doc.db);
    // The name is a path: the style Emphasis in the group Marks. Later lookups use the full path
    // and the kind, and with the other kind the same path finds nothing.
    InTextStyle emphasis = Style(u"Marks\\Emphasis", u"[No character style]", 0);
    emphasis.shortcutKey = 'E';
    emphasis.shortcutModifiers = 2;
    const UID made = doc.Put(emphasis, 0);
    ASSERT_NE(made, kInvalidUID);
    EXPECT_EQ(InStyleUtils::FindTextStyle(doc.db, u"Marks\\Emphasis", 0, 0), made);
    EXPECT_EQ(InStyleUtils::FindTextStyle(doc.db, u"Marks\\Emphasis", 1, 0), kInvalidUID); // not a paragraph style
    InterfacePtr<ITextStyleDescription> info = At<ITextStyleDescription>(doc.db, made);
    EXPECT_EQ(info->GetStyleKind(), 0);
    EXPECT_EQ(info->GetBasedOnUID(), charRoot);

    InTextStyle back;
    ASSERT_EQ(InStyleUtils::ReadTextStyleHeader(UIDRef(doc.db, made), back), 0);
    EXPECT_EQ(back.name.Compare(u"Marks\\Emphasis"), 0);
    EXPECT_EQ(back.baseStyleName.Compare(u"[No character style]"), 0);
    EXPECT_EQ(back.isParagraphStyle, 0);
    EXPECT_EQ(back.shortcutKey, 'E');
    EXPECT_EQ(back.shortcutModifiers, 2);

    // Nothing to make: a character style with only paragraph attributes and no base.
    InTextStyle onlyParagraph = Style(u"Loose", u"", 0);
    AddShort(onlyParagraph.paraAttributes, 0x1B2C, 1);
    EXPECT_EQ(doc.Put(onlyParagraph, 0), kInvalidUID);
    EXPECT_EQ(InStyleUtils::FindTextStyle(doc.db, u"Loose", 0, 0), kInvalidUID);
    // The same as a paragraph style has something to make.
    onlyParagraph.isParagraphStyle = 1;
    // Only the flag in the value has changed; the kind argument is still 0. So it is the value's
    // own flag that decides whether paragraph attributes count as something to make.
    EXPECT_NE(doc.Put(onlyParagraph, 0), kInvalidUID);

    // A paragraph style links a character style only once it exists and is brought up to date.
    InTextStyle body = Style(u"Body", u"[No paragraph style]");
    body.charStyleName = u"Marks\\Emphasis";
    // The first put creates Body without the link although Marks\Emphasis exists already; the
    // second, with update 1, finds the same style and sets it.
    const UID bodyUID = doc.Put(body, 1);
    EXPECT_EQ(At<ITextStyleDescription>(doc.db, bodyUID)->GetLinkedStyleUID(), kInvalidUID);
    EXPECT_EQ(doc.Put(body, 1, 1), bodyUID);
    EXPECT_EQ(At<ITextStyleDescription>(doc.db, bodyUID)->GetLinkedStyleUID(), made);

    // The names are the shown ones, hence the capitals that the stored [No character style] lacks.
    // Loose is missing because the character list doesn't count the style made with the paragraph
    // flag.
    EXPECT_EQ(doc.Names(0), (std::vector<std::u16string>{u"[No Character Style]", u"Marks\\Emphasis"}));
}

TEST(InStyleUtilsTextStyleTest, AnExistingStyleIsBroughtUpToDateOnlyWithUpdateAndWhenItDiffers) {
    TextStyleDoc doc;
    const UID root = hostsim::ParagraphStyles::RootStyle(doc.db);
    const UID base = doc.Put(Style(u"Base", u"[No paragraph style]"), 1);
    const UID next = doc.Put(Style(u"Next", u"[No paragraph style]"), 1);
    InTextStyle value = Style(u"Body", u"[No paragraph style]");
    value.shortcutKey = 'B';
    value.shortcutModifiers = 1;
    const UID body = doc.Put(value, 1);
    // This one description is read again after each update below, so it must show the style as it
    // is at that moment, not as it was when fetched.
    InterfacePtr<ITextStyleDescription> info = At<ITextStyleDescription>(doc.db, body);

    InTextStyle changed = value;
    changed.baseStyleName = u"Base";
    changed.nextStyleName = u"Next";
    changed.shortcutKey = 0; // no key: the shortcut is left as it is
    changed.shortcutModifiers = 7;
    EXPECT_FALSE(InStyleUtils::IsTextStyleUnchanged(changed, UIDRef(doc.db, body)));
    EXPECT_EQ(doc.Put(changed, 1, 0), body); // without update nothing changes
    EXPECT_EQ(info->GetBasedOnUID(), root);
    EXPECT_EQ(doc.Put(changed, 1, 1), body);
    EXPECT_EQ(info->GetBasedOnUID(), base);
    EXPECT_EQ(info->GetNextStyleUID(), next);
    VirtualKey key;
    int16_t modifiers = 0;
    // The modifiers go together with the key: the value had key 0 and modifiers 7, and the style
    // keeps both 'B' and 1.
    info->GetShortcut(key, modifiers);
    EXPECT_EQ(key.GetKeyCode(), 'B');
    EXPECT_EQ(modifiers, 1);

    // A based-on name that is not found gives the root style, a next name that is not found none.
    changed.baseStyleName = u"Gone";
    changed.nextStyleName = u"Gone too";
    changed.shortcutKey = 'X';
    EXPECT_EQ(doc.Put(changed, 1, 1), body);
    EXPECT_EQ(info->GetBasedOnUID(), root);
    EXPECT_EQ(info->GetNextStyleUID(), kInvalidUID);
    info->GetShortcut(key, modifiers);
    EXPECT_EQ(key.GetKeyCode(), 'X');
    EXPECT_EQ(modifiers, 7);

    // An update with nothing to set keeps the style and its settings.
    InTextStyle bare = Style(u"Body", u"");
    EXPECT_EQ(doc.Put(bare, 1, 1), body);
    info->GetShortcut(key, modifiers);
    EXPECT_EQ(key.GetKeyCode(), 'X');
}

TEST(InStyleUtilsTextStyleTest, AnUpdateThatWouldCloseABasedOnLoopKeepsTheOldBase) {
    TextStyleDoc doc;
    const UID root = hostsim::ParagraphStyles::RootStyle(doc.db);
    const UID first = doc.Put(Style(u"First", u"[No paragraph style]"), 1);
    const UID second = doc.Put(Style(u"Second", u"First"), 1);
    const UID third = doc.Put(Style(u"Third", u"Second"), 1);
    ASSERT_NE(third, kInvalidUID);
    // Third rests on Second and Second on First, so First on Third would lead back to First. The
    // put still succeeds and returns First, which keeps the root style as its base.
    EXPECT_EQ(doc.Put(Style(u"First", u"Third"), 1, 1), first);
    EXPECT_EQ(At<ITextStyleDescription>(doc.db, first)->GetBasedOnUID(), root);
    // The chain still ends, so reading it and its runs ends too.
    InTextStyle read;
    ASSERT_EQ(InStyleUtils::ReadTextStyle(UIDRef(doc.db, third), read, 1), 0);
    EXPECT_EQ(read.baseStyleName.Compare(u"Second"), 0);
    InStoryThread runs;
    EXPECT_EQ(InStyleUtils::AddStyleAttributeRuns(UIDRef(doc.db, first), 0, 1, runs), 0);
    // A base that is no loop is still taken.
    EXPECT_EQ(doc.Put(Style(u"Third", u"First"), 1, 1), third);
    // First rests on the root style, so its chain doesn't pass through Third and the new base is
    // taken in place of Second.
    EXPECT_EQ(At<ITextStyleDescription>(doc.db, third)->GetBasedOnUID(), first);
    (void)second;
}

TEST(InStyleUtilsTextStyleTest, AStyleIsUnchangedOnlyWhenItsHeaderAndAttributesMatch) {
    TextStyleDoc doc;
    const UID base = doc.Put(Style(u"Base", u"[No paragraph style]"), 1);
    InTextStyle value = Style(u"G\\Body", u"Base");
    value.shortcutKey = 'K';
    value.shortcutModifiers = 3;
    const UID body = doc.Put(value, 1);
    ASSERT_NE(body, kInvalidUID);
    const UIDRef ref(doc.db, body);

    InTextStyle read;
    // Old content in the fields shows that reading a header clears what the style lacks, here the
    // next style, and doesn't leave the former text or number.
    read.name = u"stale";
    read.nextStyleName = u"stale";
    read.nextStyleUid = 5;
    read.shortcutChar = 9;
    ASSERT_EQ(InStyleUtils::ReadTextStyleHeader(ref, read), 0);
    EXPECT_EQ(read.name.Compare(u"G\\Body"), 0);
    EXPECT_EQ(read.nameUid, static_cast<int32_t>(body));
    EXPECT_EQ(read.baseStyleName.Compare(u"Base"), 0);
    EXPECT_EQ(read.baseStyleUid, static_cast<int32_t>(base));
    EXPECT_EQ(read.nextStyleName.GetLength(), 0); // cleared: the style has no next style
    EXPECT_EQ(read.nextStyleUid, 0);
    EXPECT_TRUE(InStyleUtils::IsTextStyleUnchanged(read, ref));

    struct Case {
        const char *what;
        void (*change)(InTextStyle &);
        bool unchanged;
    };
    // Each case changes one field of a fresh copy of the value just read. The key character and
    // the UIDs don't count, since styles are matched by names, key code, modifiers, kind and
    // attributes; the name is compared with case.
    const Case cases[] = {
        {"key character", [](InTextStyle &s) { s.shortcutChar = 'z'; }, true},
        {"UIDs", [](InTextStyle &s) { s.baseStyleUid = 77; }, true},
        {"name", [](InTextStyle &s) { s.name = u"G\\body"; }, false},
        {"based-on", [](InTextStyle &s) { s.baseStyleName = u"[No paragraph style]"; }, false},
        {"next", [](InTextStyle &s) { s.nextStyleName = u"Base"; }, false},
        {"linked", [](InTextStyle &s) { s.charStyleName = u"[No character style]"; }, false},
        {"key code", [](InTextStyle &s) { s.shortcutKey = 'L'; }, false},
        {"modifiers", [](InTextStyle &s) { s.shortcutModifiers = 0; }, false},
        {"kind", [](InTextStyle &s) { s.isParagraphStyle = 0; }, false},
        {"attributes", [](InTextStyle &s) { AddShort(s.charAttributes, 0x1B2C, 1); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        InTextStyle s = read;
        c.change(s);
        EXPECT_EQ(InStyleUtils::IsTextStyleUnchanged(s, ref), c.unchanged);
    }
    // A reference that is no style gives a cleared value and never counts as unchanged.
    InTextStyle none;
    none.name = u"stale";
    ASSERT_EQ(InStyleUtils::ReadTextStyleHeader(UIDRef(doc.db, kInvalidUID), none), 0);
    EXPECT_EQ(none.name.GetLength(), 0);
    EXPECT_FALSE(InStyleUtils::IsTextStyleUnchanged(read, UIDRef(doc.db, kInvalidUID)));
}

TEST(InStyleUtilsTextStyleTest, StyleNamesAreListedAsShownWithTheirGroups) {
    TextStyleDoc doc;
    doc.Language(2);
    ASSERT_NE(doc.Put(Style(u"G\\Body", u"[No paragraph style]"), 1), kInvalidUID);
    // The name has two backslashes in a row, which the source writes as four, and it is listed
    // with both, while the single one in G\Body separates group and style.
    ASSERT_NE(doc.Put(Style(u"Back\\\\Slash", u"[No paragraph style]"), 1), kInvalidUID);
    const std::u16string inGroup = std::u16string(u"G\\Body");
    EXPECT_EQ(doc.Names(1),
              (std::vector<std::u16string>{u"[Kein Absatzformat]", u"[Einfacher Absatz]", inGroup, u"Back\\\\Slash"}));
    doc.Language(3);
    EXPECT_EQ(doc.Names(1).front(), u"[No Paragraph Style]");

    // A handle that names no document gives an empty list.
    LBArray2 list;
    ASSERT_EQ(list.Add(u"stale", 0), 0);
    EXPECT_EQ(InStyleUtils::GetTextStyleNames(IxUIDRef(), 1, list), 0);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(InStyleUtilsTextStyleTest, StyleAttributesGoToTheHostAndReadBackAlongTheBasedOnChain) {
    TextStyleDoc doc;
    InTextStyle base = Style(u"Base", u"[No paragraph style]");
    AddReal(base.charAttributes, kPointSize, 10.0);
    AddReal(base.paraAttributes, kSpaceAfter, 6.0);
    const UID baseUID = doc.Put(base, 1);
    InTextStyle child = Style(u"Child", u"Base");
    AddReal(child.charAttributes, kPointSize, 12.0);
    const UID childUID = doc.Put(child, 1);
    ASSERT_NE(childUID, kInvalidUID);

    // Its own attributes only, each in the list the reader says.
    InTextStyle own;
    AddReal(own.paraAttributes, kSpaceAfter, 99.0); // replaced, not kept
    ASSERT_EQ(InStyleUtils::ReadTextStyleAttributes(UIDRef(doc.db, childUID), own), 0);
    // Child has one attribute of its own; the size 10 and spacing 6 belong to Base and are left
    // out here.
    EXPECT_EQ(own.GetCharAttributeCount(), 1);
    EXPECT_EQ(own.GetParaAttributeCount(), 0);
    EXPECT_EQ(RealIn(own.charAttributes, kPointSize), 12.0);

    // With details the nearest style's value of each id: its own size, its base's spacing.
    InTextStyle merged;
    // Child and Base both set the size; the nearer 12 hides the 10 and the id stands once in the
    // list. The spacing is set by Base alone, so 6 comes through.
    ASSERT_EQ(InStyleUtils::ReadTextStyle(UIDRef(doc.db, childUID), merged, 1), 0);
    EXPECT_EQ(merged.GetCharAttributeCount(), 1);
    EXPECT_EQ(RealIn(merged.charAttributes, kPointSize), 12.0);
    EXPECT_EQ(RealIn(merged.paraAttributes, kSpaceAfter), 6.0);
    EXPECT_EQ(merged.name.Compare(u"Child"), 0);
    // Without details the attributes stay as they were.
    InTextStyle header;
    ASSERT_EQ(InStyleUtils::ReadTextStyle(UIDRef(doc.db, childUID), header, 0), 0);
    EXPECT_EQ(header.GetCharAttributeCount() + header.GetParaAttributeCount(), 0);

    // The value as put is unchanged; a changed size is brought to the host with update only.
    EXPECT_TRUE(InStyleUtils::IsTextStyleUnchanged(child, UIDRef(doc.db, childUID)));
    InTextStyle bigger = Style(u"Child", u"Base");
    AddReal(bigger.charAttributes, kPointSize, 14.0);
    EXPECT_FALSE(InStyleUtils::IsTextStyleUnchanged(bigger, UIDRef(doc.db, childUID)));
    // The order 0 then 1 matters: the first round has to find the size still at 12, and the second
    // then raises it to 14.
    for (const int32_t update : {0, 1}) {
        EXPECT_EQ(doc.Put(bigger, 1, update), childUID);
        InTextStyle back;
        ASSERT_EQ(InStyleUtils::ReadTextStyleAttributes(UIDRef(doc.db, childUID), back), 0);
        EXPECT_EQ(RealIn(back.charAttributes, kPointSize), update ? 14.0 : 12.0) << update;
    }
    EXPECT_TRUE(InStyleUtils::IsTextStyleUnchanged(bigger, UIDRef(doc.db, childUID)));

    // A new style with attributes and no base is made on the root style.
    InTextStyle loose = Style(u"Loose", u"");
    AddReal(loose.paraAttributes, kSpaceAfter, 3.0);
    const UID looseUID = doc.Put(loose, 1);
    ASSERT_NE(looseUID, kInvalidUID);
    EXPECT_EQ(At<ITextStyleDescription>(doc.db, looseUID)->GetBasedOnUID(),
              hostsim::ParagraphStyles::RootStyle(doc.db));
    InTextStyle looseBack;
    ASSERT_EQ(InStyleUtils::ReadTextStyleAttributes(UIDRef(doc.db, looseUID), looseBack), 0);
    EXPECT_EQ(RealIn(looseBack.paraAttributes, kSpaceAfter), 3.0);
    (void)baseUID;
}

TEST(InStyleUtilsTextStyleTest, StylesKeepTheirReferencesShortcutsAndAttributesWhenSavedAndReopened) {
    testsupport::TempFolder folder("textstyles");
    const std::string path = folder.Local("styles.vdoc");
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    (void)plugin.GetImpl()->SetLanguage(3, 3);
    InTextStyle before;
    UID body = kInvalidUID;
    {
        // The first host lives in this block only and is gone before the second one opens the
        // file. What is kept for the comparison is the path, the UID of Body and the value read
        // before saving.
        testsupport::HostDriver host;
        IDataBase *db = host.NewDocument("Saved");
        ASSERT_TRUE(db);
        const UIDRef document(db, db->GetRootUID());
        UIDRef out(db, kInvalidUID);
        // Strong goes in before Body, because the link is made by name and the character style has
        // to be there when the update sets it.
        InTextStyle marks = Style(u"Marks\\Strong", u"[No character style]", 0);
        AddReal(marks.charAttributes, kPointSize, 7.0);
        ASSERT_EQ(InStyleUtils::PutTextStyle(document, marks, 0, 0, nullptr, out), 0);
        InTextStyle value = Style(u"Body", u"[No paragraph style]");
        value.shortcutKey = 'S';
        value.shortcutModifiers = 6;
        value.nextStyleName = u"[Basic Paragraph]";
        value.charStyleName = u"Marks\\Strong";
        AddReal(value.paraAttributes, kSpaceAfter, 5.5);
        ASSERT_EQ(InStyleUtils::PutTextStyle(document, value, 1, 0, nullptr, out), 0);
        ASSERT_EQ(InStyleUtils::PutTextStyle(document, value, 1, 1, nullptr, out), 0); // links the character style
        // The same out is used by all three puts, so it refers to Body only because Body was put
        // last.
        body = out.GetUID();
        ASSERT_EQ(InStyleUtils::ReadTextStyle(out, before, 1), 0);
        ASSERT_TRUE(host.SaveAs(db, path));
        ASSERT_TRUE(host.Close(db));
    }
    EXPECT_EQ(before.charStyleName.Compare(u"Marks\\Strong"), 0);
    EXPECT_EQ(before.nextStyleName.Compare(u"NormalParagraphStyle"), 0);
    testsupport::HostDriver host;
    IDataBase *db = host.Open(path);
    ASSERT_TRUE(db);
    InTextStyle after;
    // Uses the UID from before saving on the reopened document, so this also relies on UIDs being
    // kept in the file.
    ASSERT_EQ(InStyleUtils::ReadTextStyle(UIDRef(db, body), after, 1), 0);
    EXPECT_TRUE(after == before);
    EXPECT_EQ(after.shortcutKey, 'S');
    EXPECT_EQ(RealIn(after.paraAttributes, kSpaceAfter), 5.5);
    InTextStyle strong;
    ASSERT_EQ(InStyleUtils::ReadTextStyleAttributes(UIDRef(db, InStyleUtils::FindTextStyle(db, u"Marks\\Strong", 0, 0)),
                                                    strong),
              0);
    EXPECT_EQ(RealIn(strong.charAttributes, kPointSize), 7.0);
    EXPECT_TRUE(host.Close(db));
}

// The real value of the id in the attribute run that starts at the position; -1 without one.
double RunReal(const InTextRunStyleArr &runs, int32_t start, int32_t id, bool paragraph) {
    // The position must be the start of a run; one in the middle of a run isn't matched. The first
    // run with that start decides, and -1 also comes back when it lacks the id.
    for (int32_t i = 0; i < runs.GetCount(); ++i)
        if (runs.GetAt(i)->start == start)
            return RealIn(paragraph ? runs.GetAt(i)->paraAttributes : runs.GetAt(i)->charAttributes, id);
    return -1.0;
}

TEST(InStyleUtilsTextStyleTest, StyleAttributesGoIntoTheRunsWithTheNearestStyleOnTop) {
    TextStyleDoc doc;
    InTextStyle base = Style(u"Base", u"[No paragraph style]");
    AddReal(base.charAttributes, kPointSize, 10.0);
    AddReal(base.paraAttributes, kSpaceAfter, 6.0);
    (void)doc.Put(base, 1);
    InTextStyle child = Style(u"Child", u"Base");
    AddReal(child.charAttributes, kPointSize, 12.0);
    const UID childUID = doc.Put(child, 1);

    InStoryThread runs;
    ASSERT_EQ(InStyleUtils::AddStyleAttributeRuns(UIDRef(doc.db, childUID), 0, 9, runs), 0);
    EXPECT_EQ(runs.charAttrRuns.GetCount(), 1);
    // Base gives size 10 and spacing 6, Child gives size 12: the nearer size replaces the farther
    // one in the same run, and the spacing stays.
    EXPECT_EQ(RunReal(runs.charAttrRuns, 0, kPointSize, false), 12.0);
    EXPECT_EQ(RunReal(runs.paraAttrRuns, 0, kSpaceAfter, true), 6.0);
    EXPECT_EQ(runs.charAttrRuns.GetAt(0)->GetCharAttributeCount(), 1); // replaced, not added twice

    // Character styles linked along the paragraph style's chain, the given character style on top.
    InTextStyle linked = Style(u"Linked", u"[No character style]", 0);
    AddReal(linked.charAttributes, kPointSize, 8.0);
    const UID linkedUID = doc.Put(linked, 0);
    // Repeats both attributes of Base, so that the link to the character style is the one
    // difference from the value put first.
    InTextStyle linking = Style(u"Base", u"[No paragraph style]");
    linking.charStyleName = u"Linked";
    AddReal(linking.charAttributes, kPointSize, 10.0);
    AddReal(linking.paraAttributes, kSpaceAfter, 6.0);
    // The second put has no update and serves only to find the UID of Base, so it doesn't matter
    // which of the two runs first.
    ASSERT_EQ(doc.Put(linking, 1, 1), doc.Put(base, 1)); // the base now links the character style
    const UID plain = doc.Put(Style(u"Plain", u"[No character style]", 0), 0);
    InTextStyle big = Style(u"Big", u"[No character style]", 0);
    AddReal(big.charAttributes, kPointSize, 14.0);
    const UID bigUID = doc.Put(big, 0);
    ASSERT_NE(linkedUID, kInvalidUID);
    ASSERT_NE(plain, kInvalidUID);
    struct Case {
        UID character;
        double size;
    };
    // Child has no link itself; Base, further down its chain, links Linked with size 8. Plain has
    // no size and leaves the 8, Big puts 14 on top, and no character style at all leaves 8 again.
    // The sizes 12 and 10 of the paragraph styles themselves don't appear.
    for (const Case &c : {Case{plain, 8.0}, Case{bigUID, 14.0}, Case{kInvalidUID, 8.0}}) {
        InStoryThread linkedRuns;
        ASSERT_EQ(InStyleUtils::AddLinkedStyleAttributeRuns(UIDRef(doc.db, childUID), UIDRef(doc.db, c.character), 2, 5,
                                                            linkedRuns),
                  0);
        EXPECT_EQ(RunReal(linkedRuns.charAttrRuns, 2, kPointSize, false), c.size) << c.character;
        EXPECT_EQ(linkedRuns.paraAttrRuns.GetCount(), 0); // no paragraph style attributes here
    }
    // A style that is none adds nothing.
    InStoryThread none;
    ASSERT_EQ(InStyleUtils::AddStyleAttributeRuns(UIDRef(doc.db, kInvalidUID), 0, 3, none), 0);
    EXPECT_EQ(none.charAttrRuns.GetCount() + none.paraAttrRuns.GetCount(), 0);
}

// The handles of styles read, made for the host as start-up leaves it.
struct StyleHandles {
    // Runs before the members are torn down, so the handles are deleted while the style slot is
    // still filled and the host-kind setting in force.
    ~StyleHandles() { Clear(); }
    // Setting the size to 0 drops the pointers just deleted, so a second Clear, or the one in the
    // destructor, finds nothing to delete again.
    void Clear() {
        for (int32_t i = 0; i < list.GetCount(); ++i)
            psys::Delete(static_cast<IxStyle *>(list.GetAt(i)));
        list.SetSize(0);
    }
    // The index isn't checked here. The reference points into the handle and ends with it.
    const InTextStyle &At(int32_t i) const {
        return IxStyleInImpl::Of(*static_cast<IxStyle *>(list.GetAt(i)))->GetStyle();
    }
    std::vector<std::u16string> Names() const {
        std::vector<std::u16string> names;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            names.emplace_back(At(i).name.GetText(), static_cast<size_t>(At(i).name.GetLength()));
        return names;
    }
    testsupport::ScopedSlot<IxImplFamily<IIxStyle>> host{IxStyleHostSlot, IxStyleInImplFamily};
    ZTPtrArr list;
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
};

TEST(InStyleUtilsTextStyleTest, AllStylesOfAKindAreReadButTheRootStyles) {
    TextStyleDoc doc;
    doc.Language(2);
    StyleHandles styles;
    InTextStyle baseValue = Style(u"Base", u"[No paragraph style]");
    AddReal(baseValue.charAttributes, kPointSize, 9.0);
    const UID base = doc.Put(baseValue, 1);
    InTextStyle body = Style(u"G\\Body", u"Base");
    AddReal(body.paraAttributes, kSpaceAfter, 4.0);
    body.nextStyleName = u"Base";
    body.shortcutKey = 'Q';
    body.shortcutModifiers = 5;
    const UID bodyUID = doc.Put(body, 1);
    const UID emphasis = doc.Put(Style(u"Emphasis", u"[No character style]", 0), 0);
    // A paragraph-kind style below the character root is no character style.
    (void)hostsim::ParagraphStyles::AddStyle(doc.db, hostsim::ParagraphStyles::CharacterRootNode(doc.db), u"Odd");
    ASSERT_NE(emphasis, kInvalidUID);

    // Whatever the array held is deleted first.
    ASSERT_EQ(styles.list.Add(psys::New<IxStyle>()), 0);
    ASSERT_EQ(InStyleUtils::ReadTextStyles(UIDRefToIxUIDRef(doc.document), 1, styles.list), 0);
    // Stored names, not the displayed ones: the basic style under the host's own name.
    EXPECT_EQ(styles.Names(), (std::vector<std::u16string>{u"NormalParagraphStyle", u"Base", u"G\\Body"}));
    // Refers into the third handle of the array. The next ReadTextStyles call deletes that handle,
    // so read must not be used after it.
    const InTextStyle &read = styles.At(2);
    EXPECT_EQ(read.nameUid, static_cast<int32_t>(bodyUID));
    EXPECT_EQ(read.isParagraphStyle, 1);
    EXPECT_EQ(read.baseStyleName.Compare(u"Base"), 0);
    EXPECT_EQ(read.baseStyleUid, static_cast<int32_t>(base));
    EXPECT_EQ(read.nextStyleName.Compare(u"Base"), 0);
    EXPECT_EQ(read.charStyleName.GetLength(), 0);
    EXPECT_EQ(read.shortcutKey, 'Q');
    EXPECT_EQ(read.shortcutModifiers, 5);
    // Its own attributes, not its base's.
    EXPECT_EQ(read.GetCharAttributeCount(), 0);
    EXPECT_EQ(RealIn(read.paraAttributes, kSpaceAfter), 4.0);
    EXPECT_EQ(RealIn(styles.At(1).charAttributes, kPointSize), 9.0);
    // Only the style's own references: the base has no next style of its own.
    EXPECT_EQ(styles.At(1).nextStyleName.GetLength(), 0);

    // The same array is used again, so the paragraph styles from the first call have to be gone.
    // Neither the character root nor Odd is listed.
    ASSERT_EQ(InStyleUtils::ReadTextStyles(UIDRefToIxUIDRef(doc.document), 0, styles.list), 0);
    EXPECT_EQ(styles.Names(), (std::vector<std::u16string>{u"Emphasis"}));
    EXPECT_EQ(styles.At(0).isParagraphStyle, 0);
    EXPECT_EQ(styles.At(0).baseStyleName.Compare(u"[No character style]"), 0);

    // A handle that names no document empties the array.
    ASSERT_EQ(InStyleUtils::ReadTextStyles(IxUIDRef(), 1, styles.list), 0);
    EXPECT_EQ(styles.list.GetCount(), 0);
}

} // namespace in_style_utils_text_style_test
