// The placeholder rules of the document check on the headless host with a session on a copy of
// the demo database: frames of the fruit stand's component in the weekly flyer, holding
// placeholders whose texts come out empty, context and fixed order numbers. What entries the
// check files (kind, page item, keys, texts) and in what order is looked at.
#include "app/core/FrontDocumentSeam.h"
#include "app/core/PlhContextResolver.h"
#include "base/core/container/LBArray64.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTSelector2.h"
#include "datamodel/crmData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "db/LongKeyObj.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/InUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/PlhFormatSlug.h"
#include "host/values/records/PlhMark.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/PlhFormat.h"
#include "managers/objects/plhData.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "managers/domain/common/DocumentStores.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/proxies/PlhFormatMgr.h"
#include "datamodel/plfData.h"
#include "ix/utils/IxStoryUtils.h"
#include "modules/fields/FieldUpdateCounts.h"
#include "modules/fields/ModField.h"
#include "modules/fields/PlaceholderCheckEntry.h"
#include "tests/app/host/FieldHostSession.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace placeholder_check_test {

using markhost::MarkHost;

constexpr int32_t kFlyerFile = 18900600;
constexpr int32_t kDok = 18900400;
constexpr int32_t kTemplate = 7700001;
constexpr int32_t kVariant = 18900200;
constexpr int32_t kFruitStand = 18901000;
constexpr int32_t kComponent = 18905001;
constexpr int32_t kApples = 18902001;
constexpr int32_t kPears = 18902002;

// What a filed entry says, frames named by their number in the test (0: none).
struct Finding {
    int32_t kind;
    int32_t frame;
    std::string category, object, message;
    int32_t element, article;
    bool operator==(const Finding &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Finding &f) {
    return out << "{" << f.kind << ", frame " << f.frame << ", '" << f.category << "', '" << f.object << "', '"
               << f.message << "', " << f.element << ", " << f.article << "}";
}

Document *g_documentObject = nullptr;
Document *TheDocument(DataModelFactory *, const IxUIDRef &) {
    return g_documentObject;
}
FrontDocumentRoutines TestRoutines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = TheDocument;
    return routines;
}

using Segments = std::vector<std::pair<std::u16string, PlhMark>>;
const PlhMark kPlain;

class PlaceholderCheckTest : public hosttest::FieldHostSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        BeforeLoad();
        fields = std::make_unique<ModField>(factory);
        ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kFruitStand, kVariant),
                                                           nullptr, &stand, 2, 63),
                  0)
            << log.All();
        ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, flyer));
        ASSERT_NE(flyer->GetTemplate(), nullptr);
        ASSERT_EQ(flyer->GetDokKeyValue(), kDok);
        g_documentObject = flyer;
        db = marks.host.driver.NewDocument("flyer");
        ASSERT_NE(db, nullptr);
    }
    virtual void BeforeLoad() {}
    void TearDown() override {
        g_documentObject = nullptr;
        fields.reset();
        if (stand)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(proKeyObj(kFruitStand, kVariant)),
                      "the session ends next");
        EditorSession::TearDown();
    }

    // A text frame of the fruit stand's component (slug and component mark over all its text)
    // with a placeholder over each marked segment; placed: whether it carries the slug.
    IxUIDRef AddFrame(const Segments &segments, bool placed = true) {
        const UID frame = marks.host.driver.TextFrame(db, marks.host.driver.LayerOf(db), PMRect(0, 0, 600, 600));
        const UID story = marks.host.driver.StoryOf(db, frame);
        std::u16string text;
        std::vector<int32_t> starts;
        for (const auto &segment : segments) {
            starts.push_back(static_cast<int32_t>(text.size()));
            text += segment.first;
        }
        EXPECT_TRUE(marks.host.driver.SetStoryText(db, story, text));
        const IxUIDRef storyRef = UIDRefToIxUIDRef(UIDRef(db, story));
        KomMark component(kComponent, kFruitStand, kVariant);
        EXPECT_EQ(IxMarkTextUtils::CreateMark(storyRef, 0, static_cast<int32_t>(text.size()), component), 0);
        for (size_t i = 0; i < segments.size(); ++i) {
            if (segments[i].second.plhtype == 0)
                continue;
            PlhMark mark = segments[i].second;
            EXPECT_EQ(
                IxMarkTextUtils::CreateMark(storyRef, starts[i], static_cast<int32_t>(segments[i].first.size()), mark),
                0);
        }
        const IxUIDRef item = UIDRefToIxUIDRef(UIDRef(db, frame));
        if (placed) {
            KomSlug slug(kComponent, kFruitStand, kVariant);
            EXPECT_EQ(IxSlugUtils::SetSlug(item, slug), 0);
        }
        frames.push_back(item);
        return item;
    }
    IxUIDRef Doc() const { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }

    // The rules asked for, the check run, and the entries its result list names, in its order.
    std::vector<Finding> Check(const std::vector<int32_t> &rules) {
        ZTObjArr ruleKeys, results;
        for (const int32_t rule : rules)
            EXPECT_EQ(ruleKeys.Add(crmKeyObj(rule)), 0);
        EXPECT_EQ(fields->CheckDocument(Doc(), ruleKeys, results), 0) << log.All();
        std::vector<Finding> out;
        for (int32_t i = 0; i < results.GetCount(); ++i) {
            const auto *key = dynamic_cast<const LongKeyObj *>(results.GetAt(i));
            EXPECT_NE(key, nullptr);
            const auto *entry =
                key ? dynamic_cast<const PlaceholderCheckEntry *>(LogMgr(factory).FindLogEntry(*key)) : nullptr;
            EXPECT_NE(entry, nullptr) << "result " << i;
            if (!entry)
                continue;
            EXPECT_EQ(entry->GetFile(), kFlyerFile);
            EXPECT_EQ(entry->GetTemplate(), kTemplate);
            int32_t frame = 0;
            for (size_t f = 0; f < frames.size(); ++f)
                if (!entry->pageItem.IsNull() && entry->pageItem == frames[f])
                    frame = static_cast<int32_t>(f) + 1;
            out.push_back({entry->GetKind(), frame, demosession::S(entry->GetCategory()),
                           demosession::S(entry->objectText), demosession::S(entry->GetFinding()), entry->element,
                           entry->article});
        }
        return out;
    }

    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> textUtils{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, TestRoutines()};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    std::unique_ptr<ModField> fields;
    Document *flyer = nullptr;
    Document *stand = nullptr;
    IDataBase *db = nullptr;
    std::vector<IxUIDRef> frames;
};

// The stand's opening hours (element user field 1) are emptied, so their placeholder is empty.
class EmptyHoursTest : public PlaceholderCheckTest {
protected:
    void BeforeLoad() override { Sql("UPDATE pro SET provf1c = '' WHERE prokeyi = 18901000"); }
};

TEST_F(EmptyHoursTest, EachEmptyPlaceholderIsFiledWithItsFrameInScanOrder) {
    AddFrame({{u"Open ", kPlain}, {u"old hours", PlhMark('0', 'K')}, {u"; ", kPlain}, {u"x", PlhMark('0', 'C')}});
    AddFrame({{u"Hours: ", kPlain}, {u"stale", PlhMark('0', 'K')}});
    // Not a placed component's frame: not looked at.
    AddFrame({{u"stale", PlhMark('0', 'K')}}, false);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<Finding> found = Check({400});
    ASSERT_EQ(found.size(), 2u) << log.All();
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(found[i].kind, PlaceholderCheckEntry::kPlaceholderFinding);
        EXPECT_EQ(found[i].frame, i + 1);
        EXPECT_EQ(found[i].category, "Placeholder");
        EXPECT_EQ(found[i].object, "Fruit stand");
        EXPECT_EQ(found[i].element, kFruitStand);
        EXPECT_NE(found[i].message.find("Opening hours"), std::string::npos) << found[i].message;
        EXPECT_EQ(found[i].message.rfind("An empty placeholder (", 0), 0u) << found[i].message;
    }
}

TEST_F(EmptyHoursTest, OnlyTheRulesAskedForRun) {
    AddFrame({{u"stale", PlhMark('0', 'K')}, {u" ", kPlain}, {u"no.", PlhMark('1', 'B')}});
    ASSERT_FALSE(HasFatalFailure());
    // No rule of the module, and rule 402 alone on a stand with a flash-price article: nothing;
    // the empty placeholder is no concern of rule 402.
    EXPECT_TRUE(Check({}).empty());
    EXPECT_TRUE(Check({500, 401}).empty());
    EXPECT_TRUE(Check({402}).empty());
    EXPECT_EQ(Check({400}).size(), 1u);
    // Without a database document no rule runs.
    g_documentObject = nullptr;
    EXPECT_TRUE(Check({400, 402, 403}).empty());
}

// The placeholder-format slug: a document has one when any of its items does; an item has one of
// the master type its slug names, of no other.
TEST_F(PlaceholderCheckTest, FormatSlugsAreFoundOnTheItemsThatCarryThem) {
    const IxUIDRef first = AddFrame({{u"stale", PlhMark('0', 'K')}});
    const IxUIDRef second = AddFrame({{u"stale", PlhMark('0', 'C')}});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(ModField::HasFormatSlug(Doc()));
    EXPECT_FALSE(ModField::HasFormatSlugOfType(second, 1));
    PlhFormatSlug templateFormats(1);
    ASSERT_EQ(IxSlugUtils::SetSlug(second, templateFormats), 0);
    EXPECT_TRUE(ModField::HasFormatSlug(Doc()));
    const struct {
        IxUIDRef item;
        int16_t type;
        bool has;
    } cases[] = {{second, 1, true}, {second, 3, false}, {first, 1, false}, {IxUIDRef(), 1, false}};
    for (const auto &c : cases)
        EXPECT_EQ(ModField::HasFormatSlugOfType(c.item, c.type), c.has) << c.type;
}

// A property type of the catalogue type for elements, which the stand has no value of.
class EmptyPropertyTest : public PlaceholderCheckTest {
protected:
    void BeforeLoad() override {
        Sql("INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, "
            "ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (18900900, 7700001, 0, 0, 0, "
            "'Origin', 170, 1, 0, 0, 0, '', 0, '', 1)");
    }
};

// The empty property field is named by its property type, which the document's catalogue type
// holds.
TEST_F(EmptyPropertyTest, AnEmptyPropertyFieldIsNamedByTheCatalogueTypesPropertyType) {
    PlhMark origin('0', '_');
    origin.extkey = 18900900;
    AddFrame({{u"Origin: ", kPlain}, {u"stale", origin}});
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<Finding> found = Check({400});
    ASSERT_EQ(found.size(), 1u) << log.All();
    EXPECT_EQ(found[0].category, "Placeholder");
    EXPECT_NE(found[0].message.find("Origin"), std::string::npos) << found[0].message;
    EXPECT_EQ(found[0].message.rfind("An empty placeholder (", 0), 0u) << found[0].message;
}

// The texts the messages embed come from the database and may hold "%": they are values.
class PercentNamesTest : public PlaceholderCheckTest {
protected:
    void BeforeLoad() override {
        Sql("UPDATE pro SET provf1c = '', proartkeyi = 0, probezc = '100%s %d%n stand' WHERE prokeyi = 18901000");
        Sql("UPDATE fdf SET fdfbezc = 'Hours %s%x' WHERE fdfobjkeyi = 18900030 AND fdffldc = 'provf1c'");
    }
};

TEST_F(PercentNamesTest, DatabaseTextsGoIntoTheMessagesAsTheyAre) {
    AddFrame({{u"stale", PlhMark('0', 'K')}, {u" ", kPlain}, {u"no.", PlhMark('1', 'B')}});
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<Finding> found = Check({400, 402});
    ASSERT_EQ(found.size(), 2u) << log.All();
    EXPECT_EQ(found[0].category, "Placeholder");
    EXPECT_EQ(found[0].message, "An empty placeholder (Hours %s%x) was found.");
    const Finding order = {PlaceholderCheckEntry::kPlaceholderFinding,
                           1,
                           "Order no.",
                           "100%s %d%n stand",
                           "Element 100%s %d%n stand: Please check order number(context) or set flash price article!",
                           kFruitStand,
                           0};
    EXPECT_EQ(found[1], order);
}

TEST(PlaceholderCheckMessageTest, OnlyTheFirstMarkerTakesTheValue) {
    const struct {
        const char16_t *message, *value;
        const char *filled;
    } cases[] = {
        {u"An empty placeholder (%s) was found.", u"Name", "An empty placeholder (Name) was found."},
        {u"An empty placeholder (%s) was found.", u"%s%d%n", "An empty placeholder (%s%d%n) was found."},
        {u"Element %s: %s", u"A", "Element A: %s"},
        {u"No marker", u"A", "No marker"},
        {u"%s", u"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(demosession::S(ModField::FillMessage(ZTWString(c.message), ZTWString(c.value))), c.filled)
            << demosession::S(ZTWString(c.message));
}

// The stand's two articles without a flash-price article.
class NoFlashPriceTest : public PlaceholderCheckTest {
protected:
    void BeforeLoad() override { Sql("UPDATE pro SET proartkeyi = 0 WHERE prokeyi = 18901000"); }
};

TEST_F(NoFlashPriceTest, AContextOrderNumberOnSeveralArticlesIsFiledAndShowsNone) {
    AddFrame({{u"No. ", kPlain}, {u"MH-1", PlhMark('1', 'B')}});
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<Finding> found = Check({402, 403});
    ASSERT_GE(found.size(), 1u) << log.All();
    EXPECT_EQ(found[0].category, "Order no.");
    EXPECT_EQ(found[0].frame, 1);
    // The context order number shows neither article: rule 403 names both.
    std::vector<int32_t> missing;
    for (size_t i = 1; i < found.size(); ++i) {
        EXPECT_EQ(found[i].kind, PlaceholderCheckEntry::kArticleFinding);
        EXPECT_EQ(found[i].frame, 0);
        EXPECT_EQ(found[i].category, "Article");
        EXPECT_EQ(found[i].message, "The order number is missing.");
        if (found[i].element == kFruitStand)
            missing.push_back(found[i].article);
    }
    EXPECT_EQ(missing, (std::vector<int32_t>{kApples, kPears}));
}

TEST_F(PlaceholderCheckTest, TheFlashPriceArticleCountsAsShownByTheContextOrderNumber) {
    const struct {
        const char *what;
        Segments segments;
        std::vector<int32_t> missing;
    } cases[] = {
        {"no order number", {{u"Name", PlhMark('0', 'C')}}, {kApples, kPears}},
        {"context order number", {{u"MH-1", PlhMark('1', 'B')}}, {kApples}},
        {"fixed order number of the apples",
         {{u"MH-1", PlhMark('1', 'B')},
          {u" ", kPlain},
          {u"MH-101",
           [] {
               PlhMark mark('3', 'B');
               mark.artkeyi = kApples;
               return mark;
           }()}},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        db = marks.host.driver.NewDocument("flyer");
        ASSERT_NE(db, nullptr);
        frames.clear();
        AddFrame(c.segments);
        ASSERT_FALSE(HasFatalFailure());
        std::vector<int32_t> missing;
        for (const Finding &f : Check({402, 403})) {
            EXPECT_EQ(f.kind, PlaceholderCheckEntry::kArticleFinding) << f;
            if (f.element == kFruitStand)
                missing.push_back(f.article);
        }
        EXPECT_EQ(missing, c.missing);
    }
}

TEST_F(PlaceholderCheckTest, AnArticleEntryNamesTheArticleAndItsElement) {
    AddFrame({{u"Name", PlhMark('0', 'C')}});
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<Finding> found = Check({403});
    ASSERT_FALSE(found.empty()) << log.All();
    const Finding apples = {
        PlaceholderCheckEntry::kArticleFinding, 0,           "Article", "Cox apples (Element 'Fruit stand' )",
        "The order number is missing.",         kFruitStand, kApples};
    EXPECT_EQ(found[0], apples);
}

// Formats of the flyer's template and of a component template (key 555), in the database copy.
class PlaceholderFormatTest : public PlaceholderCheckTest {
protected:
    static constexpr int32_t kCompTemplate = 555;
    void BeforeLoad() override {
        // A component template of the flyer's template, whose formats come with the template.
        Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps) VALUES (555, 0, 7700001, 'Stand "
            "box', 0)");
        Format(1, kTemplate, '1', 'C', "Serif");
        Format(1, kTemplate, '2', 'E', "Whole");
        Format(1, kTemplate, '2', 'D', "Dash");
        Format(3, kCompTemplate, '2', 'C', "Cents");
        Format(3, kCompTemplate, '1', 'C', "Own");
        // The stand's name: Serif of 12 points in red, nothing else set.
        Sql("INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfsgri, plfatrs, plfcolc, plfshai, "
            "plfhsci, plfvsci, plftrki, plfblsi, plfcstc, plfhopc, plfhclc, plfoptc, plfcltc) VALUES (1, 7700001, " +
            std::to_string('0' << 8 | 'C') +
            ", 0, 'Serif', 786432, -1, 'Red', -2147483648, -2147483648, -2147483648, -2147483648, -2147483648, "
            "'', '', '', '', '')");
    }
    // The field text in a scratch story formatted as the frame's placeholder at 0 would be.
    IxStory Formatted(const IxUIDRef &frame, const PlhMark &mark, const char16_t *text) {
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        EXPECT_EQ(IxTextUtils::GetStoryOfFrame(frame, story, start, end, length), 0);
        PlhContextResolver resolver(factory, fields.get(), nullptr, 0);
        resolver.SetDocument(Doc(), flyer, flyer->GetTemplate());
        resolver.SetTextContext(frame, IxUIDRef(), story, 0, nullptr);
        IxStory scratch;
        EXPECT_EQ(scratch.AppendText(ZTWString(text)), 0);
        EXPECT_EQ(fields->ApplyPlaceholderFormat(resolver, scratch, 0, scratch.GetLength(), mark, ZTWString(text)), 0);
        return scratch;
    }
    void Format(int32_t master, int32_t key, char kind, char field, const char *font) {
        Sql("INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfsgri, plfatrs, plfcolc, plfshai, "
            "plfhsci, plfvsci, plftrki, plfblsi, plfcstc, plfhopc, plfhclc, plfoptc, plfcltc) VALUES (" +
            std::to_string(master) + ", " + std::to_string(key) + ", " + std::to_string(kind << 8 | field) + ", 0, '" +
            font +
            "', -2147483648, -1, '', -2147483648, -2147483648, -2147483648, -2147483648, -2147483648, '', '', "
            "'', '', '')");
    }
};

TEST_F(PlaceholderFormatTest, TheFormatOfAFieldIsLookedUpByItsContextKind) {
    const struct {
        int16_t master;
        int32_t key;
        char kind, field;
        const char16_t *text;
        const char *font; // null: no format
    } cases[] = {
        {1, kTemplate, '1', 'C', u"Pears", "Serif"},
        // A fixed article's name takes the format stored for the context article's.
        {1, kTemplate, '3', 'C', u"Pears", "Serif"},
        // Fraction parts: two digits are the whole price's format, anything else the dash's.
        {1, kTemplate, '2', 'C', u"99", "Whole"},
        {1, kTemplate, '4', 'f', u"05", "Whole"},
        {1, kTemplate, '2', 'C', u"-", "Dash"},
        {1, kTemplate, '2', 'C', u"999", "Dash"},
        // Without a whole price format the part's own one.
        {3, kCompTemplate, '2', 'C', u"99", "Cents"},
        {3, kCompTemplate, '1', 'C', u"Pears", "Own"},
        // The masters are told apart by their type: the same key of the other kind has none.
        {3, kTemplate, '1', 'C', u"Pears", nullptr},
        {1, kCompTemplate, '1', 'C', u"Pears", nullptr},
        {1, kTemplate, '0', 'K', u"x", nullptr},
        {0, kTemplate, '1', 'C', u"Pears", nullptr},
        {1, 0, '1', 'C', u"Pears", nullptr},
    };
    for (const auto &c : cases) {
        const plfData *row =
            fields->FindPlaceholderFormat(c.master, c.key, PlhMark(c.kind, c.field), ZTWString(c.text));
        const std::string what = std::to_string(c.master) + "/" + std::to_string(c.key) + " " + c.kind + c.field + " " +
                                 demosession::S(ZTWString(c.text));
        if (!c.font) {
            EXPECT_EQ(row, nullptr) << what;
            continue;
        }
        ASSERT_NE(row, nullptr) << what;
        EXPECT_EQ(demosession::S(row->plffntc), c.font) << what;
    }
}

// An update with a stored format for the stand's name: the formatted and the unformatted
// placeholder both get their texts.
TEST_F(PlaceholderFormatTest, AnUpdatedPlaceholderTakesItsStoredFormat) {
    const IxUIDRef frame = AddFrame(
        {{u"Name ", kPlain}, {u"old stand", PlhMark('0', 'C')}, {u" ", kPlain}, {u"old hours", PlhMark('0', 'K')}});
    ASSERT_FALSE(HasFatalFailure());
    // The update's rights are not looked at here: without a database document everything may be updated.
    g_documentObject = nullptr;
    FieldUpdateCounts counts;
    ASSERT_EQ(fields->StartUpdateFieldsCounting(Doc(), flyer, flyer->GetTemplate(), IxUIDRefList(frame), 0, 0, &counts),
              0)
        << log.All();
    EXPECT_EQ(counts.updated, 2);
    EXPECT_EQ(counts.errors, 0);
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    ASSERT_EQ(IxTextUtils::GetStoryOfFrame(frame, story, start, end, length), 0);
    IxStory shown;
    ASSERT_EQ(IxStoryUtils::ReadStoryRange(story, shown, 0, length), 0);
    const std::string text = demosession::S(shown.GetText());
    EXPECT_EQ(text.rfind("Name Stand: Fruit stand Mon to Sat 7-13", 0), 0u) << text;
}

// The stand's component is placed from the component template 555, whose own format of the
// stand's name wins over the template's.
class ComponentFormatTest : public PlaceholderFormatTest {
protected:
    void BeforeLoad() override {
        PlaceholderFormatTest::BeforeLoad();
        Format(3, kCompTemplate, '0', 'C', "Own");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komkypkeyi) "
            "VALUES (18905001, 18900200, 18901000, 18900400, 'Stand box', 1, 0, 555)");
    }
};

TEST_F(ComponentFormatTest, TheComponentTemplatesFormatComesFirst) {
    const IxUIDRef frame = AddFrame({{u"old stand", PlhMark('0', 'C')}});
    ASSERT_FALSE(HasFatalFailure());
    g_documentObject = nullptr;
    FieldUpdateCounts counts;
    ASSERT_EQ(fields->StartUpdateFieldsCounting(Doc(), flyer, flyer->GetTemplate(), IxUIDRefList(frame), 0, 0, &counts),
              0);
    EXPECT_EQ(counts.updated, 1);
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    ASSERT_EQ(IxTextUtils::GetStoryOfFrame(frame, story, start, end, length), 0);
}

// A single event names the component and element of its position when both can be read.
TEST_F(ComponentFormatTest, APlaceholderEventIsFiledWithItsComponentAndElement) {
    const IxUIDRef frame = AddFrame({{u"Name ", kPlain}, {u"old stand", PlhMark('0', 'C')}});
    ASSERT_FALSE(HasFatalFailure());
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    ASSERT_EQ(IxTextUtils::GetStoryOfFrame(frame, story, start, end, length), 0);
    ASSERT_EQ(fields->LogPlaceholderEvent(Doc(), frame, story, 5,
                                          ZTWString(u"Damaged placeholder was deleted from "
                                                    u"document."),
                                          1),
              0);
    struct All : public ZTSelector2 {
        int32_t Match(const ZTObject *obj) const override {
            return dynamic_cast<const PlaceholderCheckEntry *>(obj) ? 1 : 0;
        }
        int32_t Compare(const ZTObject *, const ZTObject *) const override { return 0; }
    };
    ZTObjArr keys;
    ASSERT_EQ(LogMgr(factory).SelectLogEntries(All(), keys), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    const auto *entry = dynamic_cast<const PlaceholderCheckEntry *>(LogMgr(factory).FindLogEntry(*keys.GetAt(0)));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetKind(), PlaceholderCheckEntry::kPlaceholderEvent);
    EXPECT_EQ(entry->GetFile(), kFlyerFile);
    EXPECT_EQ(entry->component, kComponent);
    EXPECT_EQ(entry->element, kFruitStand);
    EXPECT_EQ(demosession::S(entry->objectText), "Stand box (Element 'Fruit stand' )");
    EXPECT_EQ(demosession::S(entry->GetCategory()), "Placeholder");
    EXPECT_EQ(demosession::S(entry->GetFinding()), "Damaged placeholder was deleted from document.");
}

TEST_F(PlaceholderFormatTest, TheTemplatesFormatIsLaidOntoTheFieldText) {
    const IxUIDRef frame = AddFrame({{u"old stand", PlhMark('0', 'C')}, {u" ", kPlain}, {u"x", PlhMark('0', 'K')}});
    ASSERT_FALSE(HasFatalFailure());
    const IxStory name = Formatted(frame, PlhMark('0', 'C'), u"Stand: Fruit stand");
    EXPECT_EQ(demosession::S(name.GetFontName(0)), "Serif");
    EXPECT_EQ(demosession::S(name.GetFontName(17)), "Serif");
    EXPECT_DOUBLE_EQ(name.GetFontSize(0), 12.0);
    EXPECT_EQ(demosession::S(name.GetColorName(0)), "Red");
    // What the row leaves unset stays unset.
    EXPECT_EQ(name.GetHScale(0), IxStory().GetHScale(0));
    // No row for the hours: nothing set.
    const IxStory hours = Formatted(frame, PlhMark('0', 'K'), u"Mon");
    EXPECT_EQ(demosession::S(hours.GetFontName(0)), "");
    // The stored row of the old column form was brought to the host's option texts on the way,
    // and the session's format holds the converted row from now on.
    const PlhFormat *stored =
        PlhFormatMgr(factory).GetPlhFormat(plfKeyObj(1, kTemplate, static_cast<int16_t>('0' << 8 | 'C'), 0), 0);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(demosession::S(stored->GetData().plfoptc), "font=Serif;size=12;color=0");
    EXPECT_EQ(demosession::S(stored->GetData().plfcltc), "Red");
    EXPECT_TRUE(stored->GetData().plffntc.IsEmpty());
    EXPECT_EQ(stored->GetData().plfsgri, INT32_MIN);
    const IxStory again = Formatted(frame, PlhMark('0', 'C'), u"Stand: Fruit stand");
    EXPECT_EQ(demosession::S(again.GetFontName(0)), "Serif");
    EXPECT_DOUBLE_EQ(again.GetFontSize(0), 12.0);
    EXPECT_EQ(demosession::S(again.GetColorName(0)), "Red");
}

// The formats placeholders are shown with are read back: one row per offered field, the first
// placeholder of a field winning; a frame with a format slug gives the template's rows. A row
// read back lays the same format onto a field text again.
TEST_F(PlaceholderFormatTest, TheFormatsOfPlaceholdersAreReadBackOnePerFieldAndLaidOnAgain) {
    const IxUIDRef plain = AddFrame({{u"old stand", PlhMark('0', 'C')},
                                     {u" ", kPlain},
                                     {u"old hours", PlhMark('0', 'K')},
                                     {u" ", kPlain},
                                     {u"Table", PlhMark('T', 'A')}});
    ASSERT_FALSE(HasFatalFailure());
    // The update lays the stored name format (Serif, 12 points, red) onto the stand's name.
    g_documentObject = nullptr;
    ASSERT_EQ(fields->StartUpdateFieldsCounting(Doc(), flyer, flyer->GetTemplate(), IxUIDRefList(plain), 0, 0, nullptr),
              0)
        << log.All();
    g_documentObject = flyer;
    const IxUIDRef slugged = AddFrame({{u"second stand", PlhMark('0', 'C')}, {u" ", kPlain}, {u"9", PlhMark('1', 'C')}});
    ASSERT_FALSE(HasFatalFailure());
    PlhFormatSlug templateFormats(1);
    ASSERT_EQ(IxSlugUtils::SetSlug(slugged, templateFormats), 0);
    IxUIDRefList both(plain);
    ASSERT_EQ(both.Add(slugged), 0);

    ZTObjArr rows;
    LBArray64 names;
    ASSERT_EQ(fields->CollectPlaceholderFormats(Doc(), both, kTemplate, 4711, rows, names), 0) << log.All();
    struct Row {
        int16_t master;
        int32_t key;
        char kind, field;
        std::string options, colours;
        int32_t size;
    };
    std::vector<Row> got;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const plfData *>(rows.GetAt(i));
        ASSERT_NE(row, nullptr);
        got.push_back({row->plfmtys, row->plfmaskeyi, static_cast<char>((row->plftyps >> 8) & 0xFF),
                       static_cast<char>(row->plftyps & 0xFF), demosession::S(row->plfoptc),
                       demosession::S(row->plfcltc), row->plfsgri});
    }
    // The table placeholder is not offered; the second stand name is the same field as the first.
    // The host document knows neither the font nor the colour of the stored format, so only its
    // size reaches the story; it is read back as the host's option text, the old size column
    // unset. What shows no attribute keeps the old columns, all unset.
    const std::vector<Row> expected = {{3, 4711, '0', 'C', "size=12", "", INT32_MIN},
                                       {3, 4711, '0', 'K', "", "", INT32_MIN},
                                       {1, kTemplate, '1', 'C', "", "", INT32_MIN}};
    EXPECT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size() && i < expected.size(); ++i) {
        EXPECT_EQ(got[i].master, expected[i].master) << i;
        EXPECT_EQ(got[i].key, expected[i].key) << i;
        EXPECT_EQ(got[i].kind, expected[i].kind) << i;
        EXPECT_EQ(got[i].field, expected[i].field) << i;
        EXPECT_EQ(got[i].options, expected[i].options) << i;
        EXPECT_EQ(got[i].colours, expected[i].colours) << i;
        EXPECT_EQ(got[i].size, expected[i].size) << i;
    }
    EXPECT_EQ(names.GetCount(), 3);
    EXPECT_GE(names.FindKey(static_cast<int64_t>(MakePlhFieldId('0', 'C', 0))), 0);
    EXPECT_LT(names.FindKey(static_cast<int64_t>(MakePlhFieldId('T', 'A', 0))), 0);

    // A format read from a text lays the same attributes onto another.
    IxStory shown, again;
    ASSERT_EQ(shown.AppendText(ZTWString(u"Fruit stand")), 0);
    ASSERT_EQ(shown.SetFont(0, shown.GetLength(), ZTWString(u"Serif")), 0);
    ASSERT_EQ(shown.SetFontSize(0, shown.GetLength(), 12.5), 0);
    ASSERT_EQ(shown.SetColor(0, shown.GetLength(), ZTWString(u"Red")), 0);
    ASSERT_EQ(shown.SetTracking(0, shown.GetLength(), -20.0), 0);
    plfData read;
    ModField::FillFormatRow(shown, 1, kTemplate, PlhMark('0', 'C'), read);
    EXPECT_EQ(read.plftyps, static_cast<int16_t>('0' << 8 | 'C'));
    EXPECT_EQ(demosession::S(read.plfoptc), "font=Serif;size=12.5;color=0;track=-20");
    EXPECT_EQ(demosession::S(read.plfcltc), "Red");
    EXPECT_EQ(read.plfsgri, INT32_MIN);
    EXPECT_EQ(read.plftrki, INT32_MIN);
    EXPECT_TRUE(read.plffntc.IsEmpty());
    ASSERT_EQ(again.AppendText(ZTWString(u"Stand: Pears")), 0);
    ASSERT_EQ(ModField::ApplyFormatRow(read, again, 0, again.GetLength()), 0);
    EXPECT_EQ(demosession::S(again.GetFontName(0)), "Serif");
    EXPECT_DOUBLE_EQ(again.GetFontSize(0), 12.5);
    EXPECT_EQ(demosession::S(again.GetColorName(0)), "Red");
    EXPECT_DOUBLE_EQ(again.GetTracking(0), -20.0);
    EXPECT_EQ(again.GetHScale(0), IxStory().GetHScale(0));

    // Without the document's catalogue type no field is offered: nothing is collected.
    g_documentObject = nullptr;
    ASSERT_EQ(fields->CollectPlaceholderFormats(Doc(), both, kTemplate, 4711, rows, names), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_EQ(names.GetCount(), 0);
}

TEST_F(ComponentFormatTest, TheComponentTemplatesFormatIsLaidOntoTheFieldText) {
    const IxUIDRef frame = AddFrame({{u"old stand", PlhMark('0', 'C')}});
    ASSERT_FALSE(HasFatalFailure());
    const IxStory name = Formatted(frame, PlhMark('0', 'C'), u"Stand: Fruit stand");
    EXPECT_EQ(demosession::S(name.GetFontName(0)), "Own");
    // Only the component template's row: the template's size and colour are not mixed in.
    EXPECT_NE(name.GetFontSize(0), 12.0);
    EXPECT_NE(demosession::S(name.GetColorName(0)), "Red");
    // A field the component template has no format for takes the template's.
    const IxStory price = Formatted(frame, PlhMark('2', 'E'), u"2,99");
    EXPECT_EQ(demosession::S(price.GetFontName(0)), "Whole");
}

} // namespace placeholder_check_test
