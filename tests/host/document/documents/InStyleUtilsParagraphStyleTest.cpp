#include "host/document/documents/common/InStyleUtils.h"

#include "host/values/text/InTextStyle.h"
#include "platform/hostsim/model/styles/ParagraphStyles.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/sys/Memory.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace in_style_utils_paragraph_style_test {

constexpr int32_t kMissing = 0x90002;
constexpr int32_t kNotPut = 0x90012;
constexpr int32_t kParagraphCategory = 0x1B93F;
constexpr int32_t kStoryCategory = 0x1B940;

template <class Face> InterfacePtr<Face> At(IDataBase *db, UID uid) {
    return InterfacePtr<Face>(static_cast<Face *>(db->Instantiate(uid, Face::kDefaultIID)));
}

InObjectStyle *MakeStyle(const char16_t *name, const char16_t *paragraph, const char16_t *basedOn) {
    auto *s = psys::New<InObjectStyle>();
    s->name = name;
    s->basedOnName = u"[None]";
    (void)s->AddCategory(kParagraphCategory);
    (void)s->AddCategory(kStoryCategory);
    s->storyOptions.storyOption1 = 4;
    s->paragraphStyle.name = paragraph;
    s->paragraphStyle.baseStyleName = basedOn;
    s->paragraphStyle.isParagraphStyle = 1;
    return s;
}

InObjectStyle Value(const char16_t *name, const char16_t *paragraph) {
    InObjectStyle *made = MakeStyle(name, paragraph, u"[No paragraph style]");
    InObjectStyle value(*made);
    psys::Delete(made);
    return value;
}

struct ParagraphDoc {
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    IDataBase *db = host.OpenDocument("Paragraphs");
    UIDRef workspace{db, db->GetRootUID()};
    ParagraphDoc() { (void)plugin.GetImpl()->SetLanguage(3, 3); }
    UID Object(const char16_t *name) const { return InStyleUtils::FindObjectStyle(workspace, name); }
    UID Paragraph(const char16_t *name) const { return InStyleUtils::FindTextStyle(db, name, 1, 0); }
    UID ParagraphOf(IDataBase *in, UID objectStyle) const {
        return At<IStyleParagraphLink>(in, objectStyle)->GetParagraphStyleUID();
    }
    int32_t ParagraphCount() const {
        InterfacePtr<IStyleGroupTree> node(At<IParagraphStyleCatalog>(db, db->GetRootUID())->QueryRootNode());
        return node->GetChildCount();
    }
};

TEST(InStyleUtilsParagraphStyleTest, AnObjectStylesParagraphStyleIsCreatedPutAndReadBackEqual) {
    ParagraphDoc doc;
    InObjectStyleArr styles;
    ASSERT_EQ(styles.Add(MakeStyle(u"Caption", u"G\\Body", u"[No paragraph style]")), 0);
    ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(doc.workspace, styles, 1, nullptr), 0);
    const UID caption = doc.Object(u"Caption");
    const UID body = doc.Paragraph(u"G\\Body");
    ASSERT_NE(caption, kInvalidUID);
    ASSERT_NE(body, kInvalidUID); // missing, so created, inside its group
    EXPECT_EQ(doc.Paragraph(u"Body"), kInvalidUID);
    EXPECT_EQ(doc.ParagraphCount(), 3); // the root and basic styles and the group
    EXPECT_EQ(doc.ParagraphOf(doc.db, caption), body);
    EXPECT_EQ(At<ITextStyleDescription>(doc.db, body)->GetBasedOnUID(), hostsim::ParagraphStyles::RootStyle(doc.db));

    InObjectStyle back;
    ASSERT_EQ(InStyleUtils::ReadObjectStyle(UIDRef(doc.db, caption), back), 0);
    EXPECT_TRUE(back == *styles.GetAt(0));
    EXPECT_EQ(back.paragraphStyle.name.Compare(u"G\\Body"), 0);
    EXPECT_EQ(back.paragraphStyle.baseStyleName.Compare(u"[No paragraph style]"), 0);
    EXPECT_EQ(back.paragraphStyle.nameUid, static_cast<int32_t>(body));
    EXPECT_EQ(back.paragraphStyle.isParagraphStyle, 1);

    // Put again, with overwrite and without: the paragraph style is found, not made twice.
    for (const int32_t overwrite : {0, 1}) {
        InObjectStyleArr again;
        ASSERT_EQ(again.Add(psys::New<InObjectStyle>(back)), 0);
        ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(doc.workspace, again, overwrite, nullptr), 0);
        EXPECT_EQ(doc.ParagraphCount(), 3) << overwrite; // no second group or style
        EXPECT_EQ(doc.ParagraphOf(doc.db, caption), body) << overwrite;
    }

    // Into a second document the value read brings its paragraph style along.
    IDataBase *second = doc.host.OpenDocument("Second");
    InObjectStyleArr copy;
    ASSERT_EQ(copy.Add(psys::New<InObjectStyle>(back)), 0);
    ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(UIDRef(second, second->GetRootUID()), copy, 0, nullptr), 0);
    const UID there = InStyleUtils::FindObjectStyle(UIDRef(second, second->GetRootUID()), u"Caption");
    ASSERT_NE(there, kInvalidUID);
    const UID bodyThere = InStyleUtils::FindTextStyle(second, u"G\\Body", 1, 0);
    ASSERT_NE(bodyThere, kInvalidUID);
    EXPECT_EQ(doc.ParagraphOf(second, there), bodyThere);
    InObjectStyle third;
    ASSERT_EQ(InStyleUtils::ReadObjectStyle(UIDRef(second, there), third), 0);
    EXPECT_TRUE(third == back);
}

TEST(InStyleUtilsParagraphStyleTest, SpecialAndExistingParagraphStylesAreFoundNotCreated) {
    ParagraphDoc doc;
    const UID root = hostsim::ParagraphStyles::RootStyle(doc.db);
    const UID basic = hostsim::ParagraphStyles::BasicStyle(doc.db);
    const UID own = hostsim::ParagraphStyles::AddStyle(doc.db, hostsim::ParagraphStyles::RootNode(doc.db), u"Own");
    struct Case {
        const char16_t *objectStyle;
        const char16_t *paragraph;
        UID expected;
        const char16_t *readName; // the name the host stores
    };
    const Case cases[] = {
        {u"None", u"[No paragraph style]", root, u"[No paragraph style]"},
        {u"Basic", u"[Basic Paragraph]", basic, u"NormalParagraphStyle"},
        {u"Existing", u"Own", own, u"Own"},
        // A special style the document lacks is never made; the style is left with none.
        {u"Unknown", u"[Unknown]", kInvalidUID, u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        InObjectStyleArr styles;
        ASSERT_EQ(styles.Add(MakeStyle(c.objectStyle, c.paragraph, u"[No paragraph style]")), 0);
        ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(doc.workspace, styles, 1, nullptr), 0);
        const UID style = doc.Object(c.objectStyle);
        ASSERT_NE(style, kInvalidUID);
        EXPECT_EQ(doc.ParagraphOf(doc.db, style), c.expected);
        InObjectStyle back;
        ASSERT_EQ(InStyleUtils::ReadObjectStyle(UIDRef(doc.db, style), back), 0);
        EXPECT_EQ(back.paragraphStyle.name.Compare(c.readName), 0);
        EXPECT_EQ(back.paragraphStyle.isParagraphStyle, c.expected != kInvalidUID ? 1 : 0);
    }
    EXPECT_EQ(doc.ParagraphCount(), 3);
}

TEST(InStyleUtilsParagraphStyleTest, SpecialNamesFollowTheInterfaceLanguage) {
    ParagraphDoc doc;
    const UID root = hostsim::ParagraphStyles::RootStyle(doc.db);
    // A document made in German shows its no-style entry under the German name.
    const UID ohne = hostsim::ParagraphStyles::AddStyle(doc.db, hostsim::ParagraphStyles::RootNode(doc.db), u"[Ohne]");
    struct Case {
        int32_t language;
        const char16_t *name;
        int32_t fallback;
        UID expected;
    };
    const Case cases[] = {
        {2, u"[None]", 0, ohne}, // "[No" gives the root, the German row the local style
        {3, u"[None]", 0, root}, // no English row for "[None]": only the "[No" rule
        {3, u"[Ohne]", 0, ohne}, // the name as the host shows it
        {3, u"[Basic Paragraph]", 0, hostsim::ParagraphStyles::BasicStyle(doc.db)},
        {3, u"Missing", 0, kInvalidUID}, // no special treatment without brackets
        {3, u"Missing", 1, root},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        ASSERT_EQ(doc.plugin.GetImpl()->SetLanguage(c.language, c.language), 0);
        EXPECT_EQ(InStyleUtils::FindTextStyle(doc.db, c.name, 1, c.fallback), c.expected);
    }
    ZTWString local;
    ASSERT_EQ(doc.plugin.GetImpl()->SetLanguage(4, 4), 0);
    const InStyleUtils::SpecialStyleName french[] = {
        {u"[No paragraph style]", u"[Sans]", 4}, {u"[No paragraph style]", u"[Aucun style]", 4}, {nullptr, nullptr, 0}};
    ASSERT_TRUE(InStyleUtils::TranslateSpecialName(u"[No paragraph style]", 1, french, local));
    EXPECT_EQ(local.Compare(u"[Sans]"), 0); // the first row of the language
    EXPECT_FALSE(InStyleUtils::TranslateSpecialName(u"[Basic Paragraph]", 1, french, local));
}

TEST(InStyleUtilsParagraphStyleTest, AFailingParagraphStyleEndsTheWriteAfterTheEarlierGroups) {
    ParagraphDoc doc;
    InterfacePtr<IStyleObjectBase> object(
        static_cast<IStyleObjectBase *>(::CreateObject(hostid::kClass_1B916, IStyleObjectBase::kDefaultIID)));
    ASSERT_TRUE(object);
    InterfacePtr<IStyleTablesHolder> prefs(At<IStyleTablesHolder>(doc.db, doc.db->GetRootUID()));
    // A paragraph style path without an own name cannot be put.
    InObjectStyle value = Value(u"Failing", u"G\\");
    EXPECT_EQ(InStyleUtils::ApplyObjectStyleSettings(object.get(), doc.db, prefs.get(), value, nullptr), kNotPut);
    InterfacePtr<IStyleStoryOptions> story(
        static_cast<IStyleStoryOptions *>(object->QueryInterface(IStyleStoryOptions::kDefaultIID)));
    EXPECT_EQ(story->GetStoryMarginAlign(), 4);
    InterfacePtr<IStyleParagraphLink> slot(
        static_cast<IStyleParagraphLink *>(object->QueryInterface(IStyleParagraphLink::kDefaultIID)));
    EXPECT_EQ(slot->GetParagraphStyleUID(), kInvalidUID);

    // Without the category, or with nothing but defaults, the group is not written at all.
    value.paragraphStyle.name = u"Body";
    InObjectStyle empty(value);
    (void)empty.paragraphStyle.Clear();
    InObjectStyle without;
    without.name = u"Without";
    (void)without.AddCategory(kStoryCategory);
    without.paragraphStyle = value.paragraphStyle;
    for (const InObjectStyle *v : {&without, &empty}) {
        EXPECT_EQ(InStyleUtils::ApplyObjectStyleSettings(object.get(), doc.db, prefs.get(), *v, nullptr), 0);
        EXPECT_EQ(slot->GetParagraphStyleUID(), kInvalidUID);
    }
    EXPECT_EQ(doc.Paragraph(u"Body"), kInvalidUID);
}

TEST(InStyleUtilsParagraphStyleTest, MissingHostObjectsOfTheParagraphStyleAreErrors) {
    ParagraphDoc doc;
    InterfacePtr<IStyleObjectBase> object(
        static_cast<IStyleObjectBase *>(::CreateObject(hostid::kClass_1B916, IStyleObjectBase::kDefaultIID)));
    const InObjectStyle value = Value(u"S", u"Body");
    // Without a document to hold the paragraph style, the group is not written, and says so.
    EXPECT_EQ(InStyleUtils::WriteObjectStyleParagraphStyle(object.get(), nullptr, value, nullptr), kMissing);

    // A style naming a paragraph style that is not there does not read as complete.
    InObjectStyleArr styles;
    ASSERT_EQ(styles.Add(MakeStyle(u"S", u"Body", u"[No paragraph style]")), 0);
    ASSERT_EQ(InStyleUtils::PutObjectStylesIntoDoc(doc.workspace, styles, 1, nullptr), 0);
    const UID s = doc.Object(u"S");
    At<IStyleParagraphLink>(doc.db, s)->SetParagraphStyleUID(hostsim::ObjectStyles::RootGroup(doc.db));
    InObjectStyle back;
    EXPECT_EQ(InStyleUtils::ReadObjectStyle(UIDRef(doc.db, s), back), kMissing);
    EXPECT_EQ(back.paragraphStyle.name.GetLength(), 0);
    // Nor is a style found or read without a document behind the reference.
    EXPECT_EQ(InStyleUtils::FindTextStyle(nullptr, u"Body", 1, 1), kInvalidUID);
    UIDRef out(doc.db, s);
    EXPECT_EQ(InStyleUtils::PutTextStyle(UIDRef(), styles.GetAt(0)->paragraphStyle, 1, 0, nullptr, out), 0);
    EXPECT_EQ(out, UIDRef(doc.db, kInvalidUID)); // the database part is the caller's
    InTextStyle text;
    EXPECT_EQ(InStyleUtils::ReadTextStyle(UIDRef(), text, 1), 0);
    EXPECT_TRUE(text.IsEmpty());
}

TEST(InStyleUtilsParagraphStyleTest, TextStylesArePutOnlyWhereThereIsSomethingToCreate) {
    ParagraphDoc doc;
    const UIDRef document(doc.db, doc.db->GetRootUID());
    struct Case {
        const char16_t *name;
        const char16_t *basedOn;
        bool created;
    };
    const Case cases[] = {
        {u"Plain", u"", false},            // no base and no attributes: nothing to make
        {u"[Special]", u"Body", false},    // special styles are the host's
        {u"G1\\G2\\Deep", u"Body", true},  // its groups are made on the way
        {u"Back\\\\Slash", u"Body", true}, // a literal backslash is part of the own name
    };
    InTextStyle body;
    body.name = u"Body";
    body.baseStyleName = u"[Basic Paragraph]";
    body.nextStyleName = u"Body"; // its own name: no next style
    body.shortcutKey = 'B';
    UIDRef out(doc.db, kInvalidUID);
    ASSERT_EQ(InStyleUtils::PutTextStyle(document, body, 1, 0, nullptr, out), 0);
    const UID bodyUID = out.GetUID();
    ASSERT_EQ(bodyUID, doc.Paragraph(u"Body"));
    EXPECT_EQ(At<ITextStyleDescription>(doc.db, bodyUID)->GetBasedOnUID(),
              hostsim::ParagraphStyles::BasicStyle(doc.db));
    EXPECT_EQ(At<ITextStyleDescription>(doc.db, bodyUID)->GetNextStyleUID(), kInvalidUID);
    // Found again, not made twice, also with update.
    for (const int32_t update : {0, 1}) {
        ASSERT_EQ(InStyleUtils::PutTextStyle(document, body, 1, update, nullptr, out), 0);
        EXPECT_EQ(out.GetUID(), bodyUID);
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        InTextStyle style;
        style.name = c.name;
        style.baseStyleName = c.basedOn;
        ASSERT_EQ(InStyleUtils::PutTextStyle(document, style, 1, 0, nullptr, out), 0);
        EXPECT_EQ(out.GetUID() != kInvalidUID, c.created);
        EXPECT_EQ(doc.Paragraph(c.name), out.GetUID());
        if (!c.created)
            continue;
        EXPECT_EQ(At<ITextStyleDescription>(doc.db, out.GetUID())->GetBasedOnUID(), bodyUID);
        InTextStyle back;
        ASSERT_EQ(InStyleUtils::ReadTextStyle(out, back, 0), 0);
        EXPECT_EQ(back.name.Compare(c.name), 0);
    }
    EXPECT_EQ(doc.Paragraph(u"G1\\Deep"), kInvalidUID);
    EXPECT_NE(doc.Paragraph(u"G1\\G2"), kInvalidUID); // the group, found as a path
}

TEST(InStyleUtilsParagraphStyleTest, ReadingAStyleTakesWhatItLacksFromItsBasedOnChain) {
    ParagraphDoc doc;
    const UIDRef document(doc.db, doc.db->GetRootUID());
    UIDRef out(doc.db, kInvalidUID);
    InTextStyle style;
    style.baseStyleName = u"[No paragraph style]";
    style.name = u"Next";
    ASSERT_EQ(InStyleUtils::PutTextStyle(document, style, 1, 0, nullptr, out), 0);
    style.name = u"Base";
    style.nextStyleName = u"Next";
    ASSERT_EQ(InStyleUtils::PutTextStyle(document, style, 1, 0, nullptr, out), 0);
    const UID base = out.GetUID();
    style.name = u"Child";
    style.baseStyleName = u"Base";
    style.nextStyleName = u"";
    style.shortcutKey = 'C';
    style.shortcutModifiers = 4;
    ASSERT_EQ(InStyleUtils::PutTextStyle(document, style, 1, 0, nullptr, out), 0);
    const UID child = out.GetUID();
    ASSERT_NE(child, kInvalidUID);

    InTextStyle read;
    read.nextStyleName = u"kept";
    read.baseStyleName = u"kept";
    ASSERT_EQ(InStyleUtils::ReadTextStyle(out, read, 0), 0);
    EXPECT_EQ(read.name.Compare(u"Child"), 0);
    EXPECT_EQ(read.nameUid, static_cast<int32_t>(child));
    EXPECT_EQ(read.shortcutKey, 'C');
    EXPECT_EQ(read.shortcutModifiers, 4);
    EXPECT_EQ(read.isParagraphStyle, 1);
    EXPECT_EQ(read.nextStyleName.Compare(u"kept"), 0); // without details the references stay
    EXPECT_EQ(read.baseStyleName.Compare(u"kept"), 0);

    ASSERT_EQ(InStyleUtils::ReadTextStyle(out, read, 1), 0);
    EXPECT_EQ(read.name.Compare(u"Child"), 0); // its own name, not its base's
    EXPECT_EQ(read.baseStyleName.Compare(u"Base"), 0);
    EXPECT_EQ(read.baseStyleUid, static_cast<int32_t>(base));
    EXPECT_EQ(read.nextStyleName.Compare(u"Next"), 0); // from the base, which has one
    EXPECT_EQ(read.charStyleName.GetLength(), 0);
}

} // namespace in_style_utils_paragraph_style_test
