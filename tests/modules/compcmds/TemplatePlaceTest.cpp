// A component template made into a new component of an element: the row the template gives, the
// remembered answers that spare the dialog, archive images and placeholder marks of its layout,
// and the creation on the demo database with the real component, element and template managers,
// whose rows in several project variants go in together or not at all.
#include "app/contracts/IEditComponentHelperUI.h"
#include "app/contracts/IModCompUI.h"
#include "app/contracts/IModPictUI.h"
#include "app/contracts/IModSectionColor.h"
#include "app/core/AppTxtHand.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleIds.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "datamodel/proData.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/PlhMark.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/objects/TableErrors.h"
#include "ix/storage/IxBldSlug.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/impl/IComponentRightsMgr.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "modules/compcmds/CmdCreateComp.h"
#include "modules/compcmds/CmdPutTemplIntoDoc.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/core/IxUtils.h"
#include "ix/core/IxUtilsHost.h"
#include "modules/templates/ModVgb.h"
#include "tests/managers/domain/ComponentSession.h"
#include "tests/managers/domain/LogoSession.h"
#include "tests/support/CompUIModuleDouble.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/CompModuleDouble.h"
#include "ix/objects/IxTextUtilsHost.h"
#include "ix/objects/IxTextUtils.h"
#include "app/contracts/DocComponent.h"
#include "tests/support/SectionColorModuleDouble.h"

#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace template_place_test {

constexpr int32_t kBase = 11100011, kNorth = 11100012, kPears = 11100101, kFile = 11100321;

kypData Template(int16_t type, int32_t variantType, const char16_t *name) {
    kypData row;
    row.kypkeyi = 8400100;
    row.kypkvtkeyi = variantType;
    row.kyptyps = type;
    row.kyplf1i = 2;
    row.kyplf2i = 8400201;
    row.kyprakkeyi = 12;
    row.kypifls = 1;
    row.kypbezc = ZTWString(name);
    return row;
}

TEST(TemplateRowTest, TheRowTakesTheTemplatesKindLinksScopeAndAFreeName) {
    const ZTRealRect bounds(10.0, 20.0, 110.0, 70.0);
    LBArray2 taken;
    ASSERT_EQ(taken.Add(ZTWString(u"Price box"), 1), 0);
    struct Case {
        const char *name;
        kypData tmpl;
        int32_t lf1, lf3, variant, place;
        std::string rowName;
    };
    kypData web = Template(2, 0, u"Web box");
    web.kyppfls = 1;
    const Case cases[] = {
        {"a text template keeps its first link", Template(1, 0, u"Headline"), 2, 0, 0, 1, "Headline"},
        {"an asset template: image and fitting mode", Template(3, 0, u"Picture"), 8400201, 2, 0, 1, "Picture"},
        {"a template of a project-variant type is local", Template(4, 7, u"Copy box"), 2, 0, kBase, 1, "Copy box"},
        {"a used name gets a number", Template(2, 0, u"Price box"), 0, 0, 0, 1, "Price box_1"},
        {"not for print: made, not placed", web, 0, 0, 0, 0, "Web box"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        komData row;
        row.komkeyi = 99;
        CmdPutTemplIntoDoc::MakeComponentRow(c.tmpl, proKeyObj(kPears, kBase), bounds, taken, kBase, 4242, row);
        EXPECT_EQ(row.komplas, 1) << "to be placed, until the dialog says otherwise";
        EXPECT_EQ(row.komdokkeyi, 4242);
        const int32_t place = CmdPutTemplIntoDoc::TakePlacement(row) ? 1 : 0;
        EXPECT_EQ(row.komkeyi, 0);
        EXPECT_EQ(row.komtyps, c.tmpl.kyptyps);
        EXPECT_EQ(row.komlf1i, c.lf1);
        EXPECT_EQ(row.komlf3i, c.lf3);
        EXPECT_EQ(row.komkavkeyi, c.variant);
        EXPECT_EQ(row.komkypkeyi, 8400100);
        EXPECT_EQ(row.komrakkeyi, 12);
        EXPECT_EQ(row.komprokeyi, kPears);
        EXPECT_EQ(row.komifls, 1);
        EXPECT_EQ(row.komwidi, 100 * 65536);
        EXPECT_EQ(row.komheii, 50 * 65536);
        EXPECT_EQ(row.komplas, 0) << "inserted unplaced";
        EXPECT_EQ(row.komdokkeyi, 0);
        EXPECT_EQ(place, c.place);
        EXPECT_EQ(demosession::S(row.kombezc), c.rowName);
    }
}

class TemplateMemoryIni : public ZTConfig {
public:
    int32_t GetString(const char *key, ZTString &out, const char *fallback) override {
        auto &section = sections[m_section.GetText()];
        auto it = section.find(key);
        out = ZTString(it != section.end() ? it->second.c_str() : fallback ? fallback : "");
        return it != section.end() ? static_cast<int32_t>(it->second.size()) : 0;
    }
    int32_t SetString(const char *key, const char *value) override {
        sections[m_section.GetText()][key] = value ? value : "";
        return 1;
    }
    int32_t Save() override { return 0; }
    std::map<std::string, std::map<std::string, std::string>> sections;
};

TEST(TemplateRowTest, RememberedPropertiesOfTheKindSpareTheDialog) {
    struct Case {
        const char *name;
        const char *stored;
        int16_t showDialog;
        int32_t presetCreate;
        int32_t dialog, create, place;
    };
    const Case cases[] = {
        {"a complete record gives both answers", "Name:12:34:2:1:1:0", 0, -1, 0, 1, 0},
        {"a record short of a field", "Name:12:34:2:1:1", 0, -1, 1, -1, -1},
        {"nothing remembered", nullptr, 0, -1, 1, -1, -1},
        {"the dialog switch shows it anyway", "Name:12:34:2:1:1:0", 1, -1, 1, -1, -1},
        {"answers given already are kept", "Name:12:34:2:1:0:1", 0, 0, 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TemplateMemoryIni ini;
        if (c.stored)
            ini.sections["PalEditCompGeneralProp"]["Create_Property_Layout"] = c.stored;
        ini.m_section = "General";
        CmdPutTemplIntoDoc command(nullptr);
        command.SetShowDialog(c.showDialog);
        command.SetCreateInAllVariants(c.presetCreate);
        EXPECT_EQ(command.NeedsPropertyDialog(Template(2, 0, u"Box"), &ini), c.dialog);
        EXPECT_EQ(command.GetCreateInAllVariants(), c.create);
        EXPECT_EQ(command.GetPlaceInAllVariants(), c.place);
        EXPECT_STREQ(ini.m_section.GetText(), "General") << "the current section is restored";
    }
}

// The right to make components, granted in every project variant of the document.
class AllVariantRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    using Double::Double;
    int32_t MayCreateComponent(const dokKeyObj &, int32_t *out) override {
        if (out)
            *out = 1;
        return 1;
    }
};

// The blob table's stand-in, with the stored layout of one template that cannot be read.
class BrokenLayoutBlobs : public logosession::TableBlobMgr {
public:
    using TableBlobMgr::TableBlobMgr;
    int32_t ReadBlobObject(const bloKeyObj &key, int32_t edit, ZTBlob &target) override {
        if (key.bloobjkeyi == broken.bloobjkeyi && key.blotyps == broken.blotyps && key.blokavkeyi == broken.blokavkeyi)
            return 0xE003C;
        if (!layoutObjects.count(key.bloobjkeyi) || dynamic_cast<ZTBinary *>(&target))
            return TableBlobMgr::ReadBlobObject(key, edit, target);
        // A layout object is read from the stored bytes, as the real manager reads it.
        ZTBinary bytes;
        if (const int32_t rc = GetBlob(key, edit, nullptr))
            return rc;
        if (const int32_t rc = TableBlobMgr::ReadBlobObject(key, edit, bytes))
            return rc;
        return bytes.GetSize() > 0 ? ReadObjectFromBlob(bytes, target) : 0;
    }
    bloKeyObj broken{8400901, 1, 0};
    // The templates whose stored bytes are real layout objects.
    std::set<int32_t> layoutObjects{8400902};
};

// The real managers of the login; blobs in the stand-in that reads the blob table.
class TemplatePlaceTest : public componentsession::ComponentSession {
protected:
    void SetUp() override {
        ComponentSession::SetUp();
        if (HasFatalFailure())
            return;
        blobs = new BrokenLayoutBlobs(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, blobs), 0);
        CacheElement(kPears, kBase);
        document = Open(kFile);
        ASSERT_NE(document, nullptr);
        // Templates of the test: a global layout template and one of the print type, whose
        // layout is stored for that type only.
        Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, "
            "kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, "
            "kypovrc) VALUES (8400900, 0, 8400010, 0, 0, 'Offer', 2, 0, 0, 0, '', 1, 0, 0, 0, 0, 1, 0, '', ''), "
            "(8400901, 14800011, 8400010, 0, 0, 'Local offer', 2, 0, 0, 0, '', 1, 0, 0, 0, 0, 1, 0, '', ''), "
            "(8400901, 0, 8400010, 0, 0, 'Local offer', 2, 0, 0, 0, '', 1, 0, 0, 0, 0, 1, 0, '', '')");
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (8400900, 1, 0, X'4F66666572'), "
            "(8400901, 1, 14800011, X'4C6F63616C'), (8400901, 1, 0, X'4C6F63616C')");
        // Held as the template palette leaves them.
        for (const kypKeyObj &key : {kypKeyObj(8400900, 0), kypKeyObj(8400901, 14800011), kypKeyObj(8400901, 0)}) {
            kypData row;
            ASSERT_EQ(ClientKypMgr(model).LoadByKey(key, row), 0) << log.All();
            ASSERT_EQ(ObjectMgr(model, CompTemplate::kReadOnlyCache).Add(key, new CompTemplate(model, row, 0)), 0);
        }
    }
    std::string Rows(int32_t tmpl) {
        return Text("SELECT group_concat(komkavkeyi || '/' || komtyps || '/' || kombezc || '/' || komplas, ';') "
                    "FROM (SELECT * FROM kom WHERE komprokeyi = " +
                    std::to_string(kPears) + " AND komkypkeyi = " + std::to_string(tmpl) + " ORDER BY komkavkeyi)");
    }

    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    BrokenLayoutBlobs *blobs = nullptr;
    Document *document = nullptr;
};

TEST_F(TemplatePlaceTest, ATemplateBecomesOneComponentWithItsLayoutAndTwiceGetsTwoNames) {
    const int before = Count("kom");
    for (const char *expected : {"0/2/Offer/0", "0/2/Offer/0;0/2/Offer_1/0"}) {
        CmdPutTemplIntoDoc command(nullptr);
        command.SetDocument(document);
        command.SetElement(proKeyObj(kPears, kBase));
        command.SetTemplate(kypKeyObj(8400900, 0));
        command.SetCreateInAllVariants(0);
        command.SetPlaceInAllVariants(0);
        ASSERT_EQ(command.Do(), 0) << log.All();
        ASSERT_EQ(command.GetCreatedComponents().GetCount(), 1);
        const auto &made = static_cast<const komKeyObj &>(*command.GetCreatedComponents().GetAt(0));
        EXPECT_EQ(Count("blo WHERE blotyps = 2 AND bloobjkeyi = " + std::to_string(made.komkeyi)), 1);
        EXPECT_EQ(Rows(8400900), expected);
    }
    // A missing template or element makes nothing and is no error.
    for (const auto &[element, tmpl] : {std::pair{proKeyObj(kPears, kBase), kypKeyObj(8409999, 0)},
                                        std::pair{proKeyObj(11109999, kBase), kypKeyObj(8400900, 0)}}) {
        CmdPutTemplIntoDoc command(nullptr);
        command.SetDocument(document);
        command.SetElement(element);
        command.SetTemplate(tmpl);
        EXPECT_EQ(command.Do(), 0);
        EXPECT_EQ(command.GetCreatedComponents().GetCount(), 0);
    }
    EXPECT_EQ(Count("kom"), before + 2);
}

// A local template made in the element's other project variants: the layout of the generic
// template the north variant falls back to cannot be read, so the run fails there, and the row already written for the
// document's own variant goes too.
TEST_F(TemplatePlaceTest, AFailureInAnotherProjectVariantLeavesNoRowBehind) {
    ASSERT_EQ(catalogs->variants.count(kNorth), 1u);
    kavData north = catalogs->variants[kNorth]->GetData();
    north.kavkvtkeyi = 14800012;
    delete catalogs->variants[kNorth];
    catalogs->variants[kNorth] = new CatalogVariant(model, north);
    CacheElement(kPears, kNorth);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new AllVariantRights(model)),
              0);
    const int before = Count("kom");
    for (const int32_t all : {0, 1}) {
        SCOPED_TRACE(all ? "in all variants" : "in the own variant");
        CmdPutTemplIntoDoc command(nullptr);
        command.SetDocument(document);
        command.SetElement(proKeyObj(kPears, kBase));
        command.SetTemplate(kypKeyObj(8400901, 14800011));
        command.SetCreateInAllVariants(all);
        command.SetPlaceInAllVariants(0);
        const int32_t rc = command.Do();
        if (all) {
            EXPECT_NE(rc, 0) << "the north variant's layout cannot be read";
            EXPECT_EQ(command.GetCreatedComponents().GetCount(), 0);
            EXPECT_EQ(Rows(8400901), std::to_string(kBase) + "/2/Local offer/0") << "only the first run's row";
        } else {
            ASSERT_EQ(rc, 0) << log.All();
            EXPECT_EQ(Rows(8400901), std::to_string(kBase) + "/2/Local offer/0");
        }
    }
    EXPECT_EQ(Count("kom"), before + 1);
}

// A local template made in every project variant: the north variant's element is not held (it
// is deleted there), so its row goes into the table directly under the same number, with its
// layout blob.
TEST_F(TemplatePlaceTest, AVariantWhoseElementIsGoneGetsItsRowDirectly) {
    ASSERT_EQ(catalogs->variants.count(kNorth), 1u);
    kavData north = catalogs->variants[kNorth]->GetData();
    north.kavkvtkeyi = 14800012;
    delete catalogs->variants[kNorth];
    catalogs->variants[kNorth] = new CatalogVariant(model, north);
    blobs->broken = bloKeyObj(0, 0, 0);
    CacheElement(kPears, kNorth);
    Element *gone = ClientElementMgr(factory).FindElement(proKeyObj(kPears, kNorth), 0);
    ASSERT_NE(gone, nullptr);
    gone->SetDeleted(1);
    ASSERT_EQ(ClientElementMgr(factory).FindElement(proKeyObj(kPears, kNorth), 0), nullptr);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new AllVariantRights(model)),
              0);
    CmdPutTemplIntoDoc command(nullptr);
    command.SetDocument(document);
    command.SetElement(proKeyObj(kPears, kBase));
    command.SetTemplate(kypKeyObj(8400901, 14800011));
    command.SetCreateInAllVariants(1);
    command.SetPlaceInAllVariants(0);
    ASSERT_EQ(command.Do(), 0) << log.All();
    const ZTObjArr created = command.GetCreatedComponents();
    ASSERT_GE(created.GetCount(), 2);
    const auto &made = static_cast<const komKeyObj &>(*created.GetAt(0));
    int32_t inNorth = 0;
    for (int32_t i = 0; i < created.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*created.GetAt(i));
        EXPECT_EQ(key.komkeyi, made.komkeyi) << "one component number in every variant";
        inNorth += key.komkavkeyi == kNorth ? 1 : 0;
    }
    EXPECT_EQ(inNorth, 1);
    EXPECT_EQ(Count("kom WHERE komkeyi = " + std::to_string(made.komkeyi) +
                    " AND komkavkeyi = " + std::to_string(kNorth) + " AND komprokeyi = " + std::to_string(kPears)),
              1);
    EXPECT_EQ(Count("blo WHERE blotyps = 2 AND bloobjkeyi = " + std::to_string(made.komkeyi) +
                    " AND blokavkeyi = " + std::to_string(kNorth)),
              1);
}

// The pictures UI module as resolving a template's images meets it: archive assets that become
// ordinary ones, and one whose question the user cancels.
class ArchivePictUI : public IxModule, public testsupport::PictUIModuleDouble {
public:
    ArchivePictUI() : IxModule(1010) {}
    int32_t ResolveArchiveImage(int32_t key, int32_t &useKey) override {
        useKey = key;
        if (key == cancelled)
            return 0x70001;
        if (archive.count(key))
            useKey = archive[key];
        return 0;
    }
    std::map<int32_t, int32_t> archive;
    int32_t cancelled = 0;
};

// The pictures module telling the file a replacing image is placed from.
class PlacementPict : public IxModule, public testsupport::PictModuleDouble {
public:
    PlacementPict() : IxModule(1009) {}
    int32_t GetPlacementFile(int32_t key, int16_t &version, int16_t &kind) override {
        version = static_cast<int16_t>(key % 10);
        kind = 3;
        return 0;
    }
    int32_t GetPdfCrop() const override { return crop; }
    int32_t GetPdfTransparency() const override { return transparency; }
    int32_t crop = 0;
    int32_t transparency = 0;
};

IxModuleManager *g_templateModules = nullptr;
IxSessionData TemplateSession() {
    IxSessionData data;
    data.moduleManager = [] { return g_templateModules; };
    return data;
}

std::vector<std::string> g_questions;
int32_t g_reply = IxAlertOk;
int32_t Reply(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_questions.push_back(demosession::S(text));
    return g_reply;
}

// A mark as the tests write and read it: type, article key, price number, asset key.
using Mark = std::vector<int32_t>;

IxStory MarkedStory(const std::vector<Mark> &marks) {
    IxStory story(IxHostKind::Host);
    std::u16string text;
    for (size_t i = 0; i < marks.size(); ++i)
        text += u"ab ";
    EXPECT_EQ(story.AppendText(ZTWString(text.c_str())), 0);
    for (size_t i = 0; i < marks.size(); ++i) {
        PlhMark mark(static_cast<char>(marks[i][0]), 'N');
        mark.artkeyi = marks[i][1];
        mark.prsnums = static_cast<int16_t>(marks[i][2]);
        mark.ikey = marks[i][3];
        EXPECT_EQ(story.SetMark(static_cast<int32_t>(i) * 3, 2, mark), 0);
    }
    return story;
}

std::vector<Mark> MarksOf(const IxLayObj &layout) {
    std::vector<Mark> out;
    for (int32_t s = 0; s < layout.GetStoryCount(); ++s) {
        IxStory story(IxHostKind::Host);
        EXPECT_EQ(layout.GetStory(s, story), 0);
        for (int32_t position = 0;;) {
            PlhMark mark;
            int32_t start = 0, length = 0;
            if (story.FindNextMark(position, start, length, mark) != 1 || length <= 0)
                break;
            out.push_back({mark.plhtype, mark.artkeyi, mark.prsnums, mark.ikey});
            position = start + length;
        }
    }
    return out;
}

// Image key, kind and version of every picture item, in item order (key 0: no image slug).
std::vector<Mark> ImagesOf(const IxLayObj &layout) {
    IxUIDRefList items;
    EXPECT_EQ(layout.GetPageItemRefs(items, 2), 0);
    std::vector<Mark> out;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        IxBldSlug image;
        if (layout.GetSlug(*items.GetAt(i), image) != 1)
            image = IxBldSlug();
        out.push_back({image.GetImageKey(), image.GetImageType(), image.GetVersion()});
    }
    return out;
}

// A text frame with the marks, and a picture frame per image key (0: without an image slug).
IxLayObj MarkedLayout(const std::vector<Mark> &marks, const std::vector<int32_t> &images) {
    IxLayObj layout(IxHostKind::Host);
    IxBox frame(IxHostKind::Host);
    EXPECT_EQ(frame.SetShape(ZTRealRect(0, 0, 200, 60), 1, 1), 0);
    EXPECT_EQ(layout.AddFrame(frame, MarkedStory(marks)), 0);
    for (size_t i = 0; i < images.size(); ++i) {
        IxBox picture(IxHostKind::Host);
        const double top = 100.0 + 60.0 * static_cast<double>(i);
        EXPECT_EQ(picture.SetShape(ZTRealRect(0, top, 50, top + 50), 2, 1), 0);
        if (images[i] != 0) {
            IxBldSlug image(images[i], 2, 1);
            EXPECT_EQ(picture.SetSlug(image), 0);
        }
        EXPECT_EQ(layout.AddBox(picture), 0);
    }
    return layout;
}

class TemplateLayoutSteps {
protected:
    TemplateLayoutSteps() {
        ZTSetApplicationTextHandler(&LoadedTexts());
        g_templateModules = &modules;
        g_questions.clear();
        g_reply = IxAlertOk;
    }
    // A module registers itself with the session's manager when made and leaves it when deleted.
    ~TemplateLayoutSteps() {
        owned.clear();
        g_templateModules = nullptr;
        ZTSetApplicationTextHandler(nullptr);
    }
    // Loaded once for the program: the questions are compared as the user reads them.
    static AppTxtHand &LoadedTexts() {
        static AppTxtHand texts;
        static const int32_t loaded = texts.LoadTextResources();
        EXPECT_EQ(loaded, 0);
        return texts;
    }
    template <class Module> Module *Register(Module *module) {
        owned.emplace_back(module);
        return module;
    }

    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, TemplateSession};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, Reply};
    IxModuleManager modules;
    std::vector<std::unique_ptr<IxModule>> owned;
};

class TemplateLayoutTest : public testing::Test, protected TemplateLayoutSteps {
protected:
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
};

TEST_F(TemplateLayoutTest, PlaceholdersAreTiedToTheSelectionAndKindsWithoutOneAreAskedAbout) {
    const std::string question = "The component template contains placeholders without having a selection: ";
    const std::vector<Mark> unkeyed = {{'1', 0, 0, 0}, {'2', 0, 0, 0}, {'I', 0, 0, 0}};
    struct Case {
        const char *name;
        int32_t article;
        int16_t price;
        int32_t asset;
        int32_t fromSelection; // the template module's switch; -1: no template module
        std::vector<Mark> before;
        int32_t reply;
        int32_t result;
        std::string asked; // empty: no question
        std::vector<Mark> after;
    };
    const std::vector<Case> cases = {
        {"every kind has its key: nothing asked",
         40,
         3,
         90,
         1,
         unkeyed,
         IxAlertCancel,
         0,
         "",
         {{'3', 40, 0, 0}, {'4', 40, 3, 0}, {'i', 0, 0, 90}}},
        {"no asset: asked, OK goes on",
         40,
         3,
         0,
         1,
         unkeyed,
         IxAlertOk,
         0,
         "Asset",
         {{'3', 40, 0, 0}, {'4', 40, 3, 0}, {'I', 0, 0, 0}}},
        {"nothing selected: all three kinds named, Cancel", 0, 0, 0, 1, unkeyed, IxAlertCancel, 0x70001,
         "Article, Price, Asset", unkeyed},
        {"filling from the selection off: articles and prices not named", 0, 0, 0, 0, unkeyed, IxAlertCancel, 0x70001,
         "Asset", unkeyed},
        {"without the template module only assets count",
         0,
         0,
         0,
         -1,
         {{'1', 0, 0, 0}},
         IxAlertCancel,
         0,
         "",
         {{'1', 0, 0, 0}}},
        {"text of one other article: tied to the selected one",
         40,
         0,
         0,
         1,
         {{'1', 0, 0, 0}, {'3', 41, 0, 0}},
         IxAlertOk,
         0,
         "",
         {{'3', 40, 0, 0}, {'3', 40, 0, 0}}},
        {"text of two other articles: refused, nothing asked or stored",
         40,
         0,
         0,
         1,
         {{'1', 0, 0, 0}, {'3', 41, 0, 0}, {'3', 42, 0, 0}},
         IxAlertOk,
         TableErr::MANY_ARTICLES,
         "",
         {{'1', 0, 0, 0}, {'3', 41, 0, 0}, {'3', 42, 0, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        g_questions.clear();
        g_reply = c.reply;
        std::unique_ptr<ModVgb> templates;
        if (c.fromSelection >= 0) {
            templates = std::make_unique<ModVgb>();
            templates->SetUseCurrentArticleSelection(c.fromSelection);
        }
        IxLayObj layout = MarkedLayout(c.before, {});
        PlaceholderKeySet selection;
        selection.articleKey = c.article;
        selection.priceNumber = c.price;
        selection.assetKey = c.asset;
        CmdPutTemplIntoDoc command(nullptr);
        command.SetPlaceholderSelection(&selection);
        EXPECT_EQ(command.CheckPlaceholders(layout), c.result);
        if (c.asked.empty()) {
            EXPECT_TRUE(g_questions.empty()) << g_questions.front();
        } else {
            EXPECT_EQ(g_questions, std::vector<std::string>{question + c.asked});
        }
        EXPECT_EQ(MarksOf(layout), c.after);
    }
    // A cleared selection ties nothing.
    CmdPutTemplIntoDoc command(nullptr);
    PlaceholderKeySet selection;
    selection.articleKey = 40;
    command.SetPlaceholderSelection(&selection);
    command.SetPlaceholderSelection(nullptr);
    IxLayObj layout = MarkedLayout({{'1', 0, 0, 0}}, {});
    EXPECT_EQ(command.CheckPlaceholders(layout), 0);
    EXPECT_EQ(MarksOf(layout), (std::vector<Mark>{{'1', 0, 0, 0}}));
}

TEST_F(TemplateLayoutTest, ArchiveImagesGetTheKeyToUseWithItsPlacementFile) {
    CmdPutTemplIntoDoc command(nullptr);
    // Without the pictures UI module every image stays.
    IxLayObj alone = MarkedLayout({}, {50});
    ASSERT_EQ(command.ResolveArchiveImages(alone), 0);
    EXPECT_EQ(ImagesOf(alone), (std::vector<Mark>{{50, 2, 1}}));

    auto *picturesUI = Register(new ArchivePictUI());
    picturesUI->archive[50] = 64;
    Register(new PlacementPict());
    IxLayObj layout = MarkedLayout({}, {50, 70, 0, 50});
    ASSERT_EQ(command.ResolveArchiveImages(layout), 0);
    EXPECT_EQ(ImagesOf(layout), (std::vector<Mark>{{64, 3, 4}, {70, 2, 1}, {0, 0, 0}, {64, 3, 4}}))
        << "an ordinary image keeps its slug, a frame without one gets none";

    picturesUI->cancelled = 70;
    IxLayObj cancelled = MarkedLayout({}, {50, 70});
    EXPECT_EQ(command.ResolveArchiveImages(cancelled), 0x70001);
}

// An asset template's image goes into the first picture frame of its layout: the key to use (an
// archive asset's copy), that key's placement file in a new slug unless the frame shows the key
// already, the PDF placement settings, and the fitting mode (a 100 pt image into 50 pt frames).
TEST_F(TemplateLayoutTest, AnAssetTemplatesImageGoesIntoItsFirstPictureFrameFitted) {
    CmdPutTemplIntoDoc command(nullptr);
    int32_t key = 50;
    IxLayObj alone = MarkedLayout({}, {0});
    ASSERT_EQ(command.PutImageIntoTemplate(1, alone, key), 0);
    EXPECT_EQ(key, 50);
    EXPECT_EQ(ImagesOf(alone), (std::vector<Mark>{{0, 0, 0}})) << "nothing without the pictures UI module";

    auto *picturesUI = Register(new ArchivePictUI());
    picturesUI->archive[50] = 64;
    auto *pictures = Register(new PlacementPict());
    const struct {
        const char *name;
        std::vector<int32_t> frames;
        int32_t key, fit, placed;
        std::vector<Mark> images;
        double scale;
        int16_t crop, transparency; // the module's; the frame reads each as on or off
    } cases[] = {
        {"an empty frame takes the archive asset's copy", {0, 70}, 50, 1, 64, {{64, 3, 4}, {70, 2, 1}}, 1.0, 0, 0},
        {"another image is replaced", {70}, 81, 3, 81, {{81, 3, 1}}, 1.0, 3, 0},
        {"the frame showing the key keeps its slug", {81}, 81, 2, 81, {{81, 2, 1}}, 0.5, 0, 2},
        {"a mode above 4 leaves the image unfitted", {70}, 81, 7, 81, {{81, 3, 1}}, 1.0, 1, 1},
        {"no picture frame", {}, 81, 1, 81, {}, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        pictures->crop = c.crop;
        pictures->transparency = c.transparency;
        IxLayObj layout = MarkedLayout({}, c.frames);
        if (!c.frames.empty() && c.frames[0] != 0) {
            // The frame shows its image at 100 % (an empty frame's image has the frame's size).
            IxUIDRefList shown;
            ASSERT_EQ(layout.GetPageItemRefs(shown, 2), 0);
            IxBox picture(IxHostKind::Host);
            ASSERT_EQ(layout.GetPageItem(*shown.GetAt(0), picture), 0);
            picture.SetImageScale(1, 1, 100, 100);
            ASSERT_EQ(layout.SetPageItem(*shown.GetAt(0), picture), 0);
        }
        key = c.key;
        ASSERT_EQ(command.PutImageIntoTemplate(c.fit, layout, key), 0);
        EXPECT_EQ(key, c.placed);
        EXPECT_EQ(ImagesOf(layout), c.images);
        IxUIDRefList items;
        ASSERT_EQ(layout.GetPageItemRefs(items, 2), 0);
        if (items.GetCount() == 0)
            continue;
        IxBox first(IxHostKind::Host);
        ASSERT_EQ(layout.GetPageItem(*items.GetAt(0), first), 0);
        int16_t crop = -1, transparency = -1;
        ASSERT_EQ(first.GetFlag(12, crop), 0);
        ASSERT_EQ(first.GetFlag(13, transparency), 0);
        EXPECT_EQ(crop, c.crop != 0 ? 1 : 0);
        EXPECT_EQ(transparency, c.transparency != 0 ? 1 : 0);
        double x = 0, y = 0;
        first.GetImageScale(x, y);
        EXPECT_NEAR(x, c.scale, 1e-9);
        EXPECT_NEAR(y, c.scale, 1e-9);
    }

    // The user cancelling the archive question leaves the frame as it was.
    picturesUI->cancelled = 50;
    IxLayObj cancelled = MarkedLayout({}, {70});
    key = 50;
    EXPECT_EQ(command.PutImageIntoTemplate(1, cancelled, key), 0x70001);
    EXPECT_EQ(key, 50);
    EXPECT_EQ(ImagesOf(cancelled), (std::vector<Mark>{{70, 2, 1}}));
}

// The template's stored layout with placeholder marks and an archive image, placed through the
// whole command: the component's stored layout is tied and resolved, the selection's article is
// assigned; a cancelled question makes nothing.
class TemplatePlaceLayoutTest : public TemplatePlaceTest, protected TemplateLayoutSteps {
protected:
    void SetUp() override {
        TemplatePlaceTest::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, "
            "kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, "
            "kypovrc) VALUES (8400902, 0, 8400010, 0, 0, 'Price tag', 2, 0, 0, 0, '', 1, 0, 0, 0, 0, 1, 0, '', '')");
        IxLayObj layout = MarkedLayout({{'1', 0, 0, 0}, {'2', 0, 0, 0}, {'I', 0, 0, 0}}, {50});
        bloData blob;
        blob.bloobjkeyi = 8400902;
        blob.blotyps = 1;
        blob.blokavkeyi = 0;
        ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*layout.GetData(), blob.bloblob), 0);
        ASSERT_EQ(ClientBloMgr(model).InsertOrUpdate(blob), 0) << log.All();
        kypData row;
        ASSERT_EQ(ClientKypMgr(model).LoadByKey(kypKeyObj(8400902, 0), row), 0) << log.All();
        ASSERT_EQ(
            ObjectMgr(model, CompTemplate::kReadOnlyCache).Add(kypKeyObj(8400902, 0), new CompTemplate(model, row, 0)),
            0);
        auto *picturesUI = Register(new ArchivePictUI());
        picturesUI->archive[50] = 64;
        Register(new PlacementPict());
    }
    int32_t Place(int32_t reply) {
        g_reply = reply;
        g_questions.clear();
        CmdPutTemplIntoDoc command(nullptr);
        command.SetDocument(document);
        command.SetElement(proKeyObj(kPears, kBase));
        command.SetTemplate(kypKeyObj(8400902, 0));
        command.SetCreateInAllVariants(0);
        command.SetPlaceInAllVariants(0);
        PlaceholderKeySet selection;
        selection.articleKey = 7700100;
        command.SetPlaceholderSelection(&selection);
        const int32_t rc = command.Do();
        made = command.GetCreatedComponents().GetCount() == 1
                   ? static_cast<const komKeyObj &>(*command.GetCreatedComponents().GetAt(0)).komkeyi
                   : 0;
        return rc;
    }
    int32_t made = 0;
};

TEST_F(TemplatePlaceLayoutTest, TheComponentsLayoutIsTiedToTheSelectionAndItsArchiveImageResolved) {
    const int before = Count("kom");
    // No asset selected: asked, and Cancel makes nothing. The open price is not named without
    // the template module.
    ASSERT_EQ(Place(IxAlertCancel), 0) << log.All();
    EXPECT_EQ(made, 0);
    EXPECT_EQ(Count("kom"), before);
    ASSERT_EQ(g_questions.size(), 1u);
    EXPECT_EQ(g_questions[0], "The component template contains placeholders without having a selection: Asset");

    ASSERT_EQ(Place(IxAlertOk), 0) << log.All();
    ASSERT_NE(made, 0);
    EXPECT_EQ(Count("kom"), before + 1);
    IxLayObj stored(IxHostKind::Host);
    bloData blob;
    ASSERT_EQ(ClientBloMgr(model).LoadByKey(bloKeyObj(made, 2, 0), blob), 0) << log.All();
    ASSERT_EQ(ReadObjectFromBlob(blob.bloblob, *stored.GetData()), 0);
    EXPECT_EQ(MarksOf(stored), (std::vector<Mark>{{'3', 7700100, 0, 0}, {'2', 0, 0, 0}, {'I', 0, 0, 0}}));
    EXPECT_EQ(ImagesOf(stored), (std::vector<Mark>{{64, 3, 4}}));
    EXPECT_EQ(Count("kaz WHERE kazartkeyi = 7700100 AND kazkomkeyi = " + std::to_string(made)), 1);
}

// The application as the create command takes the session from it.
class CreatingApp : public VeskLayoutAppImpl {
public:
    explicit CreatingApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }

private:
    DataModelFactory *m_factory;
};

// A component created from the template ties its placeholders to the selection: without an
// asset the user is asked, Cancel creates nothing and is no failure, OK creates the component
// with the article's marks keyed.
TEST_F(TemplatePlaceLayoutTest, ACreatedComponentsPlaceholdersAreTiedToTheSelectionOrCancelled) {
    CreatingApp app(factory);
    const int before = Count("kom");
    const auto create = [&](int32_t reply, ZTObjArr &created) {
        g_reply = reply;
        g_questions.clear();
        CmdCreateComp command(&app);
        command.SetDocument(document);
        komData row;
        row.komtyps = 2;
        row.kombezc = ZTWString(u"Price tag");
        row.komprokeyi = kPears;
        command.SetRow(row);
        command.SetTemplateKey(kypKeyObj(8400902, 0));
        command.SetElementKey(proKeyObj(kPears, kBase));
        ZTObjArr variants;
        EXPECT_EQ(variants.Add(kavKeyObj(0)), 0);
        EXPECT_EQ(command.SetVariants(variants), 0);
        PlaceholderKeySet selection;
        selection.articleKey = 7700100;
        command.SetPlaceholderSelection(&selection);
        command.SetCreatedOut(&created);
        return command.Do();
    };
    ZTObjArr cancelled;
    ASSERT_EQ(create(IxAlertCancel, cancelled), 0) << log.All();
    EXPECT_EQ(cancelled.GetCount(), 0);
    EXPECT_EQ(Count("kom"), before);
    EXPECT_EQ(g_questions, std::vector<std::string>{
                               "The component template contains placeholders without having a selection: Asset"});

    ZTObjArr created;
    ASSERT_EQ(create(IxAlertOk, created), 0) << log.All();
    ASSERT_EQ(created.GetCount(), 1);
    const int32_t made = static_cast<const komKeyObj &>(*created.GetAt(0)).komkeyi;
    IxLayObj stored(IxHostKind::Host);
    bloData blob;
    ASSERT_EQ(ClientBloMgr(model).LoadByKey(bloKeyObj(made, 2, 0), blob), 0) << log.All();
    ASSERT_EQ(ReadObjectFromBlob(blob.bloblob, *stored.GetData()), 0);
    EXPECT_EQ(MarksOf(stored), (std::vector<Mark>{{'3', 7700100, 0, 0}, {'2', 0, 0, 0}, {'I', 0, 0, 0}}));
}

// A component created from a template shows the template layout's archive asset as the pictures
// UI module resolves it, from its placement file; a picture component's own image goes into the
// first picture frame instead.
TEST_F(TemplatePlaceLayoutTest, ACreatedComponentsTemplateImagesAreResolvedAndAPictureShowsItsImage) {
    CreatingApp app(factory);
    const struct Case {
        const char *name;
        int16_t type;
        int32_t image;
        std::vector<Mark> images;
    } cases[] = {
        {"a layout", 2, 0, {{64, 3, 4}}},
        {"a picture with its own image", 3, 81, {{81, 3, 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        g_reply = IxAlertOk;
        CmdCreateComp command(&app);
        command.SetDocument(document);
        komData row;
        row.komtyps = c.type;
        row.komlf1i = c.image;
        row.kombezc = ZTWString(u"Price tag");
        row.komprokeyi = kPears;
        command.SetRow(row);
        command.SetTemplateKey(kypKeyObj(8400902, 0));
        command.SetElementKey(proKeyObj(kPears, kBase));
        ZTObjArr variants;
        ASSERT_EQ(variants.Add(kavKeyObj(0)), 0);
        ASSERT_EQ(command.SetVariants(variants), 0);
        ZTObjArr created;
        command.SetCreatedOut(&created);
        ASSERT_EQ(command.Do(), 0) << log.All();
        ASSERT_EQ(created.GetCount(), 1);
        const int32_t made = static_cast<const komKeyObj &>(*created.GetAt(0)).komkeyi;
        IxLayObj stored(IxHostKind::Host);
        bloData blob;
        ASSERT_EQ(ClientBloMgr(model).LoadByKey(bloKeyObj(made, 2, 0), blob), 0) << log.All();
        ASSERT_EQ(ReadObjectFromBlob(blob.bloblob, *stored.GetData()), 0);
        EXPECT_EQ(ImagesOf(stored), c.images);
    }
}

// An asset template placed through the whole command: its archive image goes in as the copy,
// which the new component's row, stored layout and image usages name (not the image the
// stored frame showed), with the template's fitting mode.
TEST_F(TemplatePlaceLayoutTest, AnAssetTemplatesArchiveImageGoesInAsItsCopy) {
    Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, "
        "kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, "
        "kypovrc) VALUES (8400903, 0, 8400010, 0, 0, 'Photo', 3, 1, 50, 0, '', 1, 0, 0, 0, 0, 1, 0, '', '')");
    // The stored frame still shows an image the template no longer names.
    IxLayObj layout = MarkedLayout({}, {70});
    bloData blob;
    blob.bloobjkeyi = 8400903;
    blob.blotyps = 1;
    blob.blokavkeyi = 0;
    ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*layout.GetData(), blob.bloblob), 0);
    ASSERT_EQ(ClientBloMgr(model).InsertOrUpdate(blob), 0) << log.All();
    blobs->layoutObjects.insert(8400903);
    kypData row;
    ASSERT_EQ(ClientKypMgr(model).LoadByKey(kypKeyObj(8400903, 0), row), 0) << log.All();
    ASSERT_EQ(
        ObjectMgr(model, CompTemplate::kReadOnlyCache).Add(kypKeyObj(8400903, 0), new CompTemplate(model, row, 0)), 0);
    CmdPutTemplIntoDoc command(nullptr);
    command.SetDocument(document);
    command.SetElement(proKeyObj(kPears, kBase));
    command.SetTemplate(kypKeyObj(8400903, 0));
    command.SetCreateInAllVariants(0);
    command.SetPlaceInAllVariants(0);
    ASSERT_EQ(command.Do(), 0) << log.All();
    ASSERT_EQ(command.GetCreatedComponents().GetCount(), 1);
    const int32_t made = static_cast<const komKeyObj &>(*command.GetCreatedComponents().GetAt(0)).komkeyi;
    EXPECT_EQ(Text("SELECT komlf1i || '/' || komlf3i FROM kom WHERE komkeyi = " + std::to_string(made)), "64/1");
    IxLayObj stored(IxHostKind::Host);
    bloData component;
    ASSERT_EQ(ClientBloMgr(model).LoadByKey(bloKeyObj(made, 2, 0), component), 0) << log.All();
    ASSERT_EQ(ReadObjectFromBlob(component.bloblob, *stored.GetData()), 0);
    EXPECT_EQ(ImagesOf(stored), (std::vector<Mark>{{64, 3, 4}}));
    EXPECT_EQ(Count("bvw WHERE bvwbldkeyi = 64 AND bvwobjkeyi = " + std::to_string(made)), 1);
    EXPECT_EQ(Count("bvw WHERE bvwbldkeyi IN (50, 70) AND bvwobjkeyi = " + std::to_string(made)), 0);
}

// The edit helper's new-component dialog as the template command meets it: what it was asked
// with, and the user's answer.
class NewComponentDialog : public IxModule, public IEditComponentHelperUI {
public:
    NewComponentDialog() : IxModule(1047) {}
    int32_t EditComponent(int32_t mode, Element *, const ZTKeyArr &locked, komData &row, ZTKeyArr &articles,
                          int32_t &local, int32_t &, int32_t &, int32_t &, int32_t &, int32_t &) override {
        placeShown.push_back(row.komplas);
        std::string call = std::to_string(mode) + " locked";
        for (int32_t i = 0; i < locked.GetCount(); ++i)
            call += " " + std::to_string(locked.GetAt(i));
        calls.push_back(call);
        if (result != 0)
            return result;
        row.kombezc = ZTWString(u"Renamed");
        local = 1;
        if (placeAnswer >= 0)
            row.komplas = placeAnswer;
        return articles.Add(7700101);
    }
    // A placed template has no page items of components to offer.
    int32_t EditComponentOfItems(int32_t mode, Element *, const ZTKeyArr &, const ZTObjArr &existing, komData &,
                                 ZTKeyArr &, int32_t &, int32_t &, int32_t &, int32_t &, int32_t &,
                                 int32_t &) override {
        calls.push_back(std::to_string(mode) + " of " + std::to_string(existing.GetCount()) + " components");
        return result;
    }
    std::vector<std::string> calls;
    int32_t result = 0;
    // The dialog's place switch as the user leaves it (-1: untouched).
    int16_t placeAnswer = -1;
    // The row's place value the dialog was shown.
    std::vector<int16_t> placeShown;
};

// With the dialog asked for, Cancel makes nothing; OK makes the row as edited, local to the
// document's variant when the user says so, with the articles chosen beside the selection's.
// Remembered answers given by the caller ask nothing.
TEST_F(TemplatePlaceLayoutTest, TheNewComponentDialogEditsTheRowAndItsCancelMakesNothing) {
    auto *dialog = Register(new NewComponentDialog());
    const auto put = [&](int16_t show) {
        CmdPutTemplIntoDoc command(nullptr);
        command.SetDocument(document);
        command.SetElement(proKeyObj(kPears, kBase));
        command.SetTemplate(kypKeyObj(8400900, 0));
        command.SetShowDialog(show);
        command.SetCreateInAllVariants(0);
        command.SetPlaceInAllVariants(0);
        PlaceholderKeySet selection;
        selection.articleKey = 7700100;
        command.SetPlaceholderSelection(&selection);
        EXPECT_EQ(command.Do(), 0) << log.All();
        return command.GetCreatedComponents().GetCount() == 1
                   ? static_cast<const komKeyObj &>(*command.GetCreatedComponents().GetAt(0))
                   : komKeyObj();
    };
    dialog->result = 0x70001;
    EXPECT_EQ(put(1).komkeyi, 0);
    EXPECT_EQ(Rows(8400900), "");
    EXPECT_EQ(dialog->calls, std::vector<std::string>{std::to_string(0x601F9) + " locked 3 4"});

    dialog->result = 0;
    const komKeyObj made = put(1);
    ASSERT_NE(made.komkeyi, 0);
    EXPECT_EQ(made.komkavkeyi, kBase);
    EXPECT_EQ(Rows(8400900), std::to_string(kBase) + "/2/Renamed/0");
    EXPECT_EQ(Text("SELECT group_concat(kazartkeyi) FROM (SELECT kazartkeyi FROM kaz WHERE kazkomkeyi = " +
                   std::to_string(made.komkeyi) + " ORDER BY kaznums)"),
              "7700101,7700100");

    dialog->calls.clear();
    EXPECT_NE(put(0).komkeyi, 0);
    EXPECT_TRUE(dialog->calls.empty()) << "the caller's answers stand";
}

// The components UI module as the placement reaches it: the components it placed; every other
// operation does nothing.
class PlacingCompUI : public ModVeskLayoutBase, public testsupport::CompUIModuleDouble {
public:
    PlacingCompUI() : ModVeskLayoutBase(ModuleIds::kModCompUI) {}
    int32_t PlaceComponent(const IxUIDRef &, Document &, const komKeyObj &component, int32_t &,
                           const ZTRealPoint *) override {
        placed.push_back(component.komkeyi);
        return 0;
    }
    std::vector<int32_t> placed;
};

// The components UI module recording where each placement was asked for (none: no position).
class PositionedCompUI : public ModVeskLayoutBase, public testsupport::CompUIModuleDouble {
public:
    PositionedCompUI() : ModVeskLayoutBase(ModuleIds::kModCompUI) {}
    int32_t PlaceComponent(const IxUIDRef &, Document &, const komKeyObj &, int32_t &,
                           const ZTRealPoint *position) override {
        positions.push_back(position ? std::optional<ZTRealPoint>(*position) : std::nullopt);
        return 0;
    }
    std::vector<std::optional<ZTRealPoint>> positions;
};

int16_t g_modifiers = 0;
int16_t HeldModifiers() {
    return g_modifiers;
}
int32_t ShownPage(IxUIDRef &page) {
    page = IxUIDRef(0x10, 7);
    return 1;
}
int32_t PageOrigin(const IxUIDRef &page, ZTRealPoint &origin) {
    origin = page.GetId() == 7 ? ZTRealPoint(612, 36) : ZTRealPoint();
    return 0;
}

// The new-component dialog is shown the row marked to be placed; when the user switches placing
// off the component is made but not placed, and left on it is placed.
TEST_F(TemplatePlaceLayoutTest, TheNewComponentDialogDecidesWhetherTheComponentIsPlaced) {
    auto *dialog = Register(new NewComponentDialog());
    auto *placing = Register(new PlacingCompUI());
    for (const int16_t answer : {int16_t(0), int16_t(-1)}) {
        SCOPED_TRACE(answer);
        dialog->placeAnswer = answer;
        dialog->placeShown.clear();
        placing->placed.clear();
        CmdPutTemplIntoDoc command(nullptr);
        command.SetDocument(document);
        command.SetElement(proKeyObj(kPears, kBase));
        command.SetTemplate(kypKeyObj(8400900, 0));
        command.SetShowDialog(1);
        command.SetCreateInAllVariants(0);
        command.SetPlaceInAllVariants(0);
        PlaceholderKeySet selection;
        selection.articleKey = 7700100;
        command.SetPlaceholderSelection(&selection);
        ASSERT_EQ(command.Do(), 0) << log.All();
        ASSERT_EQ(command.GetCreatedComponents().GetCount(), 1);
        EXPECT_EQ(dialog->placeShown, std::vector<int16_t>{1});
        const int32_t made = static_cast<const komKeyObj &>(*command.GetCreatedComponents().GetAt(0)).komkeyi;
        EXPECT_EQ(placing->placed, answer == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{made});
    }
}

// The placeholders are tied to the selection only once the new-component dialog decided on the
// component: a dialog cancelled asks nothing about them.
TEST_F(TemplatePlaceLayoutTest, APlaceholderQuestionComesOnlyAfterTheNewComponentDialog) {
    auto *dialog = Register(new NewComponentDialog());
    for (const int32_t result : {0x70001, 0}) {
        SCOPED_TRACE(result);
        dialog->result = result;
        dialog->calls.clear();
        g_reply = IxAlertCancel;
        g_questions.clear();
        CmdPutTemplIntoDoc command(nullptr);
        command.SetDocument(document);
        command.SetElement(proKeyObj(kPears, kBase));
        command.SetTemplate(kypKeyObj(8400902, 0));
        command.SetShowDialog(1);
        command.SetCreateInAllVariants(0);
        command.SetPlaceInAllVariants(0);
        PlaceholderKeySet selection;
        selection.articleKey = 7700100;
        command.SetPlaceholderSelection(&selection);
        EXPECT_EQ(command.Do(), 0) << log.All();
        EXPECT_EQ(dialog->calls.size(), 1u);
        EXPECT_EQ(command.GetCreatedComponents().GetCount(), 0);
        EXPECT_EQ(g_questions.size(), result == 0 ? 1u : 0u);
    }
}

// The components UI module placing a copy text into the text target given.
class TextPlacingCompUI : public ModVeskLayoutBase, public testsupport::CompUIModuleDouble {
public:
    TextPlacingCompUI() : ModVeskLayoutBase(ModuleIds::kModCompUI) {}
    int32_t PlaceTextComponents(const IxUIDRef &, Document &, const ZTObjArr &components, const IxUIDRef &target,
                                int32_t (&)[IModCompUI::kCopyTextChoices], int32_t position) override {
        for (int32_t i = 0; i < components.GetCount(); ++i)
            placed.push_back(static_cast<const komKeyObj &>(*components.GetAt(i)).komkeyi);
        story = target;
        index = position;
        return 0;
    }
    std::vector<int32_t> placed;
    IxUIDRef story;
    int32_t index = -1;
};

// The components module finding the placed copy text: 6 characters from index 4 of the story.
class PlacedTextComp : public IxModule, public testsupport::CompModuleDouble {
public:
    PlacedTextComp() : IxModule(1004) {}
    int32_t FindDocTextComponent(const IxUIDRef &, const komKeyObj &component, DocComponent &out) override {
        out = DocComponent(component, 1, story, 4, 10, 6);
        return 1;
    }
    IxUIDRef story;
};

struct AppliedRange {
    IxUIDRef story;
    int32_t start, length;
};
std::vector<AppliedRange> g_applied;
int32_t RecordApplied(const IxUIDRef &story, int32_t start, int32_t length) {
    g_applied.push_back({story, start, length});
    return 0;
}

// A copy text made from a template goes into the text target at the index given, and the text
// attributes in force are put at the index just after the placed text.
TEST_F(TemplatePlaceLayoutTest, ACopyTextFromATemplateLeavesTheTextAttributesAfterItsText) {
    Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, "
        "kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, "
        "kypovrc) VALUES (8400903, 0, 8400010, 0, 0, 'Slogan', 1, 0, 0, 0, '', 1, 0, 0, 0, 0, 1, 0, '', '')");
    IxLayObj layout = MarkedLayout({}, {});
    bloData blob;
    blob.bloobjkeyi = 8400903;
    blob.blotyps = 1;
    blob.blokavkeyi = 0;
    ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*layout.GetData(), blob.bloblob), 0);
    ASSERT_EQ(ClientBloMgr(model).InsertOrUpdate(blob), 0) << log.All();
    kypData tmpl;
    ASSERT_EQ(ClientKypMgr(model).LoadByKey(kypKeyObj(8400903, 0), tmpl), 0) << log.All();
    ASSERT_EQ(
        ObjectMgr(model, CompTemplate::kReadOnlyCache).Add(kypKeyObj(8400903, 0), new CompTemplate(model, tmpl, 0)), 0);
    auto *placing = Register(new TextPlacingCompUI());
    auto *finding = Register(new PlacedTextComp());
    const IxUIDRef story(0x10, 9);
    finding->story = story;
    IxTextUtilsHost text;
    text.applyRangeAttributes = &RecordApplied;
    testsupport::ScopedSlot<IxTextUtilsHost> textHost{IxTextUtilsHostSlot, text};
    g_applied.clear();
    CmdPutTemplIntoDoc command(nullptr);
    command.SetDocument(document);
    command.SetElement(proKeyObj(kPears, kBase));
    command.SetTemplate(kypKeyObj(8400903, 0));
    command.SetCreateInAllVariants(0);
    command.SetPlaceInAllVariants(0);
    command.SetTextTarget(story, 4);
    ASSERT_EQ(command.Do(), 0) << log.All();
    ASSERT_EQ(command.GetCreatedComponents().GetCount(), 1);
    const int32_t made = static_cast<const komKeyObj &>(*command.GetCreatedComponents().GetAt(0)).komkeyi;
    EXPECT_EQ(placing->placed, std::vector<int32_t>{made});
    EXPECT_EQ(placing->story, story);
    EXPECT_EQ(placing->index, 4);
    ASSERT_EQ(g_applied.size(), 1u);
    EXPECT_EQ(g_applied[0].story, story);
    EXPECT_EQ(g_applied[0].start, 10) << "just after the placed text";
    EXPECT_EQ(g_applied[0].length, 0);
}

// With Shift held and no position given, the template goes where it stands in its layout on the
// page the front layout window shows; without Shift it is placed without a position.
TEST_F(TemplatePlaceLayoutTest, WithShiftTheTemplateKeepsItsPlaceOnThePageShown) {
    IxUtilsHost keys = IxUtilsHostSlot.Get();
    keys.getModifierKeys = &HeldModifiers;
    testsupport::ScopedSlot<IxUtilsHost> held{IxUtilsHostSlot, keys};
    IxDocumentsFacadeHost documents = IxDocumentsFacadeSlot.Get();
    documents.IxDocUtils_GetCurrentPage = &ShownPage;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> shown{IxDocumentsFacadeSlot, documents};
    IxLayObjFacadeHost items = IxLayObjFacadeSlot.Get();
    items.IxLayObjUtils_GetOrigin = &PageOrigin;
    testsupport::ScopedSlot<IxLayObjFacadeHost> origins{IxLayObjFacadeSlot, items};
    auto *placing = Register(new PositionedCompUI());
    IxLayObj stored = MarkedLayout({{'1', 0, 0, 0}, {'2', 0, 0, 0}, {'I', 0, 0, 0}}, {50});
    ZTRealRect bounds;
    stored.GetBounds(bounds);
    for (const int16_t modifiers : {int16_t(0), int16_t(16)}) {
        g_modifiers = modifiers;
        ASSERT_EQ(Place(IxAlertOk), 0) << log.All();
    }
    ASSERT_EQ(placing->positions.size(), 2u);
    EXPECT_FALSE(placing->positions[0].has_value());
    ASSERT_TRUE(placing->positions[1].has_value());
    EXPECT_DOUBLE_EQ(placing->positions[1]->x, bounds.left + 612);
    EXPECT_DOUBLE_EQ(placing->positions[1]->y, bounds.top + 36);
    g_modifiers = 0;
}

// The new-component dialog during which the user lets go of Shift.
class ShiftReleasingDialog : public NewComponentDialog {
public:
    int32_t EditComponent(int32_t mode, Element *element, const ZTKeyArr &locked, komData &row, ZTKeyArr &articles,
                          int32_t &local, int32_t &all, int32_t &placeAll, int32_t &copyLocal, int32_t &copyAll,
                          int32_t &copyPlace) override {
        g_modifiers = 0;
        return NewComponentDialog::EditComponent(mode, element, locked, row, articles, local, all, placeAll, copyLocal,
                                                 copyAll, copyPlace);
    }
};

// Shift counts as it was held when the user started: letting it go in the new-component dialog
// still keeps the template's place on the page shown.
TEST_F(TemplatePlaceLayoutTest, ShiftHeldAtTheStartCountsAfterTheDialog) {
    IxUtilsHost keys = IxUtilsHostSlot.Get();
    keys.getModifierKeys = &HeldModifiers;
    testsupport::ScopedSlot<IxUtilsHost> held{IxUtilsHostSlot, keys};
    IxDocumentsFacadeHost documents = IxDocumentsFacadeSlot.Get();
    documents.IxDocUtils_GetCurrentPage = &ShownPage;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> shown{IxDocumentsFacadeSlot, documents};
    IxLayObjFacadeHost items = IxLayObjFacadeSlot.Get();
    items.IxLayObjUtils_GetOrigin = &PageOrigin;
    testsupport::ScopedSlot<IxLayObjFacadeHost> origins{IxLayObjFacadeSlot, items};
    Register(new ShiftReleasingDialog());
    auto *placing = Register(new PositionedCompUI());
    g_modifiers = 16;
    CmdPutTemplIntoDoc command(nullptr);
    command.SetDocument(document);
    command.SetElement(proKeyObj(kPears, kBase));
    command.SetTemplate(kypKeyObj(8400900, 0));
    command.SetShowDialog(1);
    command.SetCreateInAllVariants(0);
    command.SetPlaceInAllVariants(0);
    ASSERT_EQ(command.Do(), 0) << log.All();
    EXPECT_EQ(g_modifiers, 0) << "the dialog ran";
    ASSERT_EQ(placing->positions.size(), 1u);
    EXPECT_TRUE(placing->positions[0].has_value());
    g_modifiers = 0;
}

// A template without a project-variant type made local in the dialog stays one row: the other
// project variants get rows only from templates that have a project-variant type.
TEST_F(TemplatePlaceLayoutTest, AGlobalTemplateMadeLocalIsNotMadeInTheOtherVariants) {
    ASSERT_EQ(catalogs->variants.count(kNorth), 1u);
    CacheElement(kPears, kNorth);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new AllVariantRights(model)),
              0);
    Register(new NewComponentDialog());
    CmdPutTemplIntoDoc command(nullptr);
    command.SetDocument(document);
    command.SetElement(proKeyObj(kPears, kBase));
    command.SetTemplate(kypKeyObj(8400900, 0));
    command.SetShowDialog(1);
    command.SetCreateInAllVariants(1);
    command.SetPlaceInAllVariants(0);
    ASSERT_EQ(command.Do(), 0) << log.All();
    EXPECT_EQ(Rows(8400900), std::to_string(kBase) + "/2/Renamed/0");
}

// The section-colour module: how often the section colours were set again, with their reload flag.
class SectionColours : public IxModule, public testsupport::SectionColorModuleDouble {
public:
    SectionColours() : IxModule(1049) {}
    int32_t SetSectionColors(const IxUIDRef &, int32_t reload) override {
        set.push_back(reload);
        return 0;
    }
    std::vector<int32_t> set;
};

// A placed template's items may name section swatches: the document's section colours are set
// again after the placement, and not when the component is only made.
TEST_F(TemplatePlaceLayoutTest, APlacedTemplateHasTheSectionColoursSetAgain) {
    auto *colours = Register(new SectionColours());
    ASSERT_EQ(Place(IxAlertOk), 0) << log.All();
    ASSERT_NE(made, 0);
    EXPECT_TRUE(colours->set.empty()) << "nothing placed without the components UI module";

    auto *placing = Register(new PlacingCompUI());
    ASSERT_EQ(Place(IxAlertOk), 0) << log.All();
    ASSERT_NE(made, 0);
    EXPECT_EQ(placing->placed, std::vector<int32_t>{made});
    EXPECT_EQ(colours->set, std::vector<int32_t>{1});
}

} // namespace template_place_test
