// A component template made into a new component of an element: the row the template gives, the
// remembered answers that spare the dialog, and the creation on the demo database with the real
// component, element and template managers, whose rows in several project variants go in
// together or not at all.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "datamodel/proData.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "managers/impl/IComponentRightsMgr.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "modules/compcmds/CmdPutTemplIntoDoc.h"
#include "tests/managers/domain/ComponentSession.h"
#include "tests/managers/domain/LogoSession.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
        int32_t place = -1;
        CmdPutTemplIntoDoc::MakeComponentRow(c.tmpl, proKeyObj(kPears, kBase), bounds, taken, kBase, row, place);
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
        return TableBlobMgr::ReadBlobObject(key, edit, target);
    }
    bloKeyObj broken{8400901, 1, 0};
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

} // namespace template_place_test
