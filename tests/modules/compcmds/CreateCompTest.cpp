// Creating components on the demo database's pear catalogue with the real component and element
// managers: pictures from an image (the pictures module a double telling each image's size and
// resolution), an unknown template, an unknown element and the document rules of the new row.
#include "app/contracts/IModPict.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/bozData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "managers/objects/CompTemplate.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "ix/core/IxModule.h"
#include "managers/proxies/ClientElementMgr.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdCreateComp.h"
#include "tests/managers/domain/ComponentSession.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestPng.h"
#include "tests/support/ScopedSetting.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "ix/objects/IxSessionSettings.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/bloData.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/storage/IxBldSlug.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace create_comp_test {

constexpr int32_t kBase = 11100011, kPears = 11100101, kFile = 11100321, kPearDocument = 11100300;
constexpr int32_t kImage = 11100905;
constexpr int32_t kCoverFile = 600, kCoverDocument = 1000;

// The pictures module as creating asks it: one image's pixel size and resolution.
class ResolutionPict : public IxModule, public testsupport::MissingImagePictDouble {
public:
    ResolutionPict() : IxModule(1009) {}
    int32_t GetImageSize(int32_t, double &w, double &h) override {
        w = 100;
        h = 50;
        return 0;
    }
    int32_t GetPixelSizeAndResolution(int32_t key, int32_t &w, int32_t &h, int32_t &x, int32_t &y) override {
        asked.push_back(key);
        w = width;
        h = height;
        x = y = resolution;
        return 0;
    }

    int32_t width = 400, height = 300, resolution = 72;
    std::vector<int32_t> asked;
};

IxModuleManager *g_modules = nullptr;
IxMsgEventManager *g_messages = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

// The blob manager double that loads a row the component manager stored in the database on its
// first use, as the real one does.
class DatabaseBlobs : public domaindoubles::BlobMgr {
public:
    using BlobMgr::BlobMgr;
    int32_t GetBlob(const bloKeyObj &key, int32_t edit, LBlob **out) override {
        bloData row;
        if (!stored.count(Of(key)) && ClientBloMgr(context).LoadByKey(key, row) == 0)
            stored[Of(key)] = row.bloblob;
        return BlobMgr::GetBlob(key, edit, out);
    }
};

struct StoredRow {
    int32_t lf3 = -1, flags = -1, placed = -1, document = -1;
};

class CreateCompTest : public componentsession::ComponentSession {
protected:
    void SetUp() override {
        g_modules = &modules;
        g_messages = &messages;
        ComponentSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, new DatabaseBlobs(model)), 0);
        CacheElement(kPears, kBase);
        app = std::make_unique<modtest::FactoryApp>(factory);
    }
    void TearDown() override {
        ComponentSession::TearDown();
        g_modules = nullptr;
        g_messages = nullptr;
    }
    // A picture of the pears in the base variant, not asked to be placed.
    static komData PictureRow(const char16_t *name) {
        komData row;
        row.komprokeyi = kPears;
        row.kombezc = name;
        row.komtyps = CmdCreateComp::kPictureComponent;
        row.komlf1i = kImage;
        return row;
    }
    int32_t Create(CmdCreateComp &create, const komData &row, int32_t element = kPears) {
        create.SetRow(row);
        create.SetElementKey(proKeyObj(element, kBase));
        ZTObjArr variants;
        EXPECT_EQ(variants.Add(kavKeyObj(kBase)), 0);
        EXPECT_EQ(create.SetVariants(variants), 0);
        return create.Do();
    }
    StoredRow Stored(const std::u16string &name) {
        const std::string utf8(name.begin(), name.end());
        const std::string where = " FROM kom WHERE kombezc = '" + utf8 + "'";
        if (Text("SELECT count(*)" + where) != "1")
            return {};
        // A row without document stores no document key (NULL).
        const auto column = [&](const std::string &name) {
            const std::string value = Text("SELECT " + name + where);
            EXPECT_FALSE(value.empty()) << name << " is not written";
            return value.empty() ? -2 : std::stoi(value);
        };
        return {column("komlf3i"), column("komflgi"), column("komplas"), column("ifnull(komdokkeyi, 0)")};
    }
    std::vector<int32_t> QueuedIds() const {
        std::vector<int32_t> ids;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(messages))
            ids.push_back(m.id);
        return ids;
    }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    // A picture made from an image is laid out in a layout object of the host's.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    IxModuleManager modules;
    IxMsgEventManager messages;
    std::unique_ptr<modtest::FactoryApp> app;
};

// An image that tells its size and resolution gets the configured fit; one that tells none
// cannot be fitted, so the component is marked never placed and sized when first placed.
TEST_F(CreateCompTest, APictureFromAnImageIsFittedOnlyWhenTheImageHasAResolution) {
    const int32_t configured = CentralConfig(factory).GetDefaultImageBoxScaling();
    ASSERT_NE(configured, 0) << "the case with resolution must differ from the one without";
    struct Case {
        const char16_t *name;
        int32_t width, resolution;
        int32_t lf3, flags;
    };
    const Case cases[] = {
        {u"Pears at 72 dpi", 400, 72, configured, 0},
        {u"Pears without resolution", 400, 0, 0, CmdCreateComp::kNeverPlaced},
        {u"Pears without width", 0, 72, 0, CmdCreateComp::kNeverPlaced},
    };
    for (const Case &c : cases) {
        const std::u16string name(c.name);
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        ResolutionPict pictures;
        pictures.width = c.width;
        pictures.resolution = c.resolution;
        CmdCreateComp create(app.get());
        ASSERT_EQ(Create(create, PictureRow(c.name)), 0);
        EXPECT_EQ(pictures.asked, std::vector<int32_t>{kImage});
        ASSERT_EQ(create.GetCreated().GetCount(), 1);
        const StoredRow stored = Stored(name);
        EXPECT_EQ(stored.lf3, c.lf3);
        EXPECT_EQ(stored.flags & CmdCreateComp::kNeverPlaced, c.flags);
        EXPECT_EQ(Text("SELECT count(*) FROM bvw WHERE bvwtyps = 0 AND bvwbldkeyi = " + std::to_string(kImage) +
                       " AND bvwobjkeyi = (SELECT komkeyi FROM kom WHERE kombezc = '" +
                       std::string(name.begin(), name.end()) + "')"),
                  "1")
            << "the image is recorded as used by the new component";
    }
}

// The pictures module as a new picture asks it: the image's preview, the file it is placed from
// and whether the file server is asked for its high-resolution file.
class PreviewPict : public ResolutionPict {
public:
    int32_t GetPreviewBitmap(int32_t, ZTBitMapRef &bitmap) override {
        const std::vector<uint8_t> png = testsupport::OneColourPng(40, 20);
        bitmap.Attach(new ZTBitMap);
        return BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &bitmap);
    }
    int32_t GetPlacementFile(int32_t, int16_t &version, int16_t &kind) override {
        version = 4;
        kind = 3;
        return 0;
    }
    int32_t EnsureServerFile(int32_t key, int32_t kind) override {
        server.push_back({key, kind});
        return 0;
    }
    std::vector<std::pair<int32_t, int32_t>> server;
};

// The blob manager double that serialises what it is given, as the real one does.
class SerialisingBlobs : public DatabaseBlobs {
public:
    using DatabaseBlobs::DatabaseBlobs;
    int32_t WriteObject(ZTBlob &object, ZTBinary &target) override { return WriteObjectToBlob(object, target); }
};

// Template layouts kept as serialised bytes by the blob double and read back from them; a
// template layout not kept is not found, other blobs are read as the plain double reads them.
class TemplateBlobs : public SerialisingBlobs {
public:
    using SerialisingBlobs::SerialisingBlobs;
    int32_t ReadBlobObject(const bloKeyObj &key, int32_t edit, ZTBlob &target) override {
        auto found = loaded.find(Of(key));
        if (found != loaded.end())
            return ReadObjectFromBlob(found->second, target);
        return key.blotyps == 1 ? VESKNGERR_BLO_NOTFOUND : SerialisingBlobs::ReadBlobObject(key, edit, target);
    }
};

// A picture made from a template whose layout shows a second image besides the component's has
// both given to the component manager and linked to the element.
TEST_F(CreateCompTest, APictureFromATemplateLinksEveryImageItsLayoutShows) {
    constexpr int32_t kTemplate = 11100960, kSecondImage = 11100902;
    Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps, kyplf2i) VALUES (" +
        std::to_string(kTemplate) + ", 0, 0, 'Two pears', 3, " + std::to_string(kImage) + ");");
    kypData templateRow;
    ASSERT_EQ(ClientKypMgr(model).LoadByKey(kypKeyObj(kTemplate, 0), templateRow), 0) << log.All();
    ASSERT_EQ(ObjectMgr(model, CompTemplate::kReadOnlyCache)
                  .Add(kypKeyObj(kTemplate, 0), new CompTemplate(model, templateRow, 0)),
              0);
    auto *blobs = new TemplateBlobs(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, blobs), 0);
    IxLayObj layout(IxHostKind::Host);
    ASSERT_NE(layout.GetData(), nullptr);
    for (const int32_t image : {kImage, kSecondImage}) {
        IxBox box(layout.GetLibType());
        const double left = image == kImage ? 0 : 120;
        ASSERT_EQ(box.SetShape(ZTRealRect(left, 0, left + 100, 50), 2, 1), 0);
        IxBldSlug slug(image, 3, 1);
        ASSERT_EQ(box.SetSlug(slug), 0);
        ASSERT_EQ(layout.AddBox(box), 0);
    }
    ASSERT_EQ(WriteObjectToBlob(*layout.GetData(), blobs->loaded[{kTemplate, 1, 0}]), 0);

    ResolutionPict pictures;
    Document *document = Open(kFile);
    ASSERT_NE(document, nullptr);
    komData row = PictureRow(u"Two pears");
    row.komlf1i = 0;
    CmdCreateComp create(app.get());
    create.SetDocument(document);
    create.SetTemplateKey(kypKeyObj(kTemplate, 0));
    const int32_t rc = Create(create, row);
    document->Release();
    ASSERT_EQ(rc, 0) << log.All();
    ASSERT_EQ(create.GetCreated().GetCount(), 1);
    const komKeyObj made = *static_cast<const komKeyObj *>(create.GetCreated().GetAt(0));
    EXPECT_EQ(Count("bvw WHERE bvwtyps = 0 AND bvwobjkeyi = " + std::to_string(made.komkeyi)), 2)
        << "both images are the component's";
    ZTObjArr assigned;
    ASSERT_EQ(ClientElementMgr(factory).GetImageAssignments(proKeyObj(kPears, kBase), assigned, 0), 0);
    std::vector<int32_t> linked;
    for (int32_t i = 0; i < assigned.GetCount(); ++i)
        if (const auto *link = dynamic_cast<const bozKeyObj *>(assigned.GetAt(i)))
            linked.push_back(link->bozbldkeyi);
    std::sort(linked.begin(), linked.end());
    EXPECT_EQ(linked, (std::vector<int32_t>{kSecondImage, kImage})) << "sorted";
}

// A picture made from an image without a template gets a picture box of the image's size that
// shows the image's placement file, and the image's preview as its thumbnail; the edition that
// keeps high-resolution files on the file server asks for the image's.
TEST_F(CreateCompTest, APictureFromAnImageGetsItsPictureBoxAndThumbnail) {
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, new SerialisingBlobs(model)), 0);
    for (const char *customer : {"4711 Demo", "Pemo"}) {
        SCOPED_TRACE(customer);
        Sql(std::string("UPDATE cnf SET cnfvalc = '") + customer +
            "' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(CentralConfig(factory).Load(), 0);
        PreviewPict pictures;
        CmdCreateComp create(app.get());
        const std::u16string name = std::u16string(u"Pears for ") + std::u16string(customer, customer + 4);
        ASSERT_EQ(Create(create, PictureRow(name.c_str())), 0) << log.All();
        ASSERT_EQ(create.GetCreated().GetCount(), 1);
        const komKeyObj made = *static_cast<const komKeyObj *>(create.GetCreated().GetAt(0));
        bloData blob;
        ASSERT_EQ(ClientBloMgr(model).LoadByKey(bloKeyObj(made.komkeyi, 2, made.komkavkeyi), blob), 0) << log.All();
        IxLayObj layout;
        ASSERT_EQ(ReadObjectFromBlob(blob.bloblob, *layout.GetData()), 0);
        IxUIDRefList pictureBoxes;
        ASSERT_EQ(layout.GetPageItemRefs(pictureBoxes, 2), 0);
        ASSERT_EQ(pictureBoxes.GetCount(), 1);
        IxBox box(IxHostKind::Host);
        ASSERT_EQ(layout.GetPageItem(*pictureBoxes.GetAt(0), box), 0);
        ZTRealRect bounds;
        box.GetBounds(bounds);
        EXPECT_DOUBLE_EQ(bounds.right - bounds.left, 100);
        EXPECT_DOUBLE_EQ(bounds.bottom - bounds.top, 50);
        IxBldSlug slug;
        ASSERT_EQ(layout.GetSlug(*pictureBoxes.GetAt(0), slug), 1);
        EXPECT_EQ(slug.GetImageKey(), kImage);
        EXPECT_EQ(slug.GetImageType(), 3);
        EXPECT_EQ(slug.GetVersion(), 4);
        EXPECT_EQ(Count("thn WHERE thntyps = 5 AND thnobjkeyi = " + std::to_string(made.komkeyi)), 1)
            << "the preview is its thumbnail";
        EXPECT_EQ(pictures.server,
                  (std::string(customer) == "Pemo" ? std::vector<std::pair<int32_t, int32_t>>{{kImage, 2}}
                                                   : std::vector<std::pair<int32_t, int32_t>>{}));
    }
}

// Without a document the component is only created; the palettes hear of it with the new key.
TEST_F(CreateCompTest, WithoutADocumentTheNewComponentIsAnnouncedWithItsKey) {
    ResolutionPict pictures;
    messages.RemoveQueued(1030);
    messages.RemoveQueued(1031);
    CmdCreateComp create(app.get());
    ASSERT_EQ(Create(create, PictureRow(u"Announced pears")), 0);
    ASSERT_EQ(create.GetCreated().GetCount(), 1);
    const auto *key = static_cast<const komKeyObj *>(create.GetCreated().GetAt(0));
    EXPECT_EQ(key->komkavkeyi, kBase);
    std::vector<uint8_t> created;
    for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(messages))
        if (m.id == 1031)
            created = m.payload;
    EXPECT_EQ(QueuedIds(), (std::vector<int32_t>{1030, 1031}));
    EXPECT_EQ(created, testsupport::PayloadBytes().Int(1031).Int(key->komkeyi).Int(kBase).Bytes());
    const StoredRow stored = Stored(u"Announced pears");
    EXPECT_EQ(stored.placed, 0);
    EXPECT_EQ(stored.document, 0);
}

// An unknown template ends the command before anything is written, the palettes told; an unknown
// element creates nothing and only refreshes the palettes.
TEST_F(CreateCompTest, AnUnknownTemplateFailsAndAnUnknownElementCreatesNothing) {
    ResolutionPict pictures;
    messages.RemoveQueued(1030);
    CmdCreateComp unknownTemplate(app.get());
    unknownTemplate.SetTemplateKey(kypKeyObj(990001, 0));
    EXPECT_EQ(Create(unknownTemplate, PictureRow(u"Templated pears")), VESKNGERR_KYP_NOTFOUND);
    EXPECT_EQ(Stored(u"Templated pears").lf3, -1) << "no row";
    EXPECT_EQ(QueuedIds(), std::vector<int32_t>{1030});
    messages.RemoveQueued(1030);

    CmdCreateComp unknownElement(app.get());
    EXPECT_EQ(Create(unknownElement, PictureRow(u"Lost pears"), 990002), 0);
    EXPECT_EQ(unknownElement.GetCreated().GetCount(), 0);
    EXPECT_EQ(Stored(u"Lost pears").lf3, -1) << "no row";
    EXPECT_EQ(QueuedIds(), std::vector<int32_t>{1030});
}

// In a document whose variant does not match its template the new row is unplaced; the document
// key asked for is given after that reset. A component that is not a print component is not
// placed, so no host is needed. The pear page matches its template, the cover (file 600 of
// document 1000) does not.
TEST_F(CreateCompTest, TheDocumentsTemplateMatchDecidesThePlacementOfTheNewRow) {
    ResolutionPict pictures;
    struct Case {
        const char16_t *name;
        int32_t file, setDocumentKey;
        int32_t matches, placed, document;
    };
    const Case cases[] = {
        {u"Pears in the page", kFile, 0, 1, 1, kPearDocument},
        {u"Pears keyed to the page", kFile, 1, 1, 1, kPearDocument},
        {u"Pears in the cover", kCoverFile, 0, 0, 0, 0},
        {u"Pears keyed to the cover", kCoverFile, 1, 0, 0, kCoverDocument},
    };
    for (const Case &c : cases) {
        const std::u16string name(c.name);
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        Document *document = Open(c.file);
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->VariantMatchesTemplate(), c.matches);
        komData row = PictureRow(c.name);
        row.komplas = 1;
        row.kompfls = 1;
        row.komdokkeyi = kPearDocument;
        CmdCreateComp create(app.get());
        create.SetDocument(document);
        create.SetSetDocumentKey(c.setDocumentKey);
        messages.RemoveQueued(1048);
        EXPECT_EQ(Create(create, row), 0);
        document->Release();
        const StoredRow stored = Stored(name);
        EXPECT_EQ(stored.placed, c.placed);
        EXPECT_EQ(stored.document, c.document);
        // In a document the picture's image is linked to the element, whose palettes are told.
        const std::vector<int32_t> ids = QueuedIds();
        EXPECT_NE(std::find(ids.begin(), ids.end(), 1048), ids.end());
        ZTObjArr assigned;
        ASSERT_EQ(ClientElementMgr(factory).GetImageAssignments(proKeyObj(kPears, kBase), assigned, 0), 0);
        bool found = false;
        for (int32_t i = 0; i < assigned.GetCount(); ++i)
            if (const auto *link = dynamic_cast<const bozKeyObj *>(assigned.GetAt(i)))
                found = found || link->bozbldkeyi == kImage;
        EXPECT_TRUE(found) << assigned.GetCount() << " images of the pears";
    }
}

// The blob manager that keeps what is written but cannot give a component's layout back.
class UnreadableLayouts : public SerialisingBlobs {
public:
    using SerialisingBlobs::SerialisingBlobs;
    int32_t ReadBlobObject(const bloKeyObj &key, int32_t edit, ZTBlob &target) override {
        if (key.blotyps == 2) {
            unreadable.push_back(key.bloobjkeyi);
            return VESKNGERR_BLO_NOTFOUND;
        }
        return SerialisingBlobs::ReadBlobObject(key, edit, target);
    }
    std::vector<int32_t> unreadable;
};

// In a document every created component's layout is read back before its images are linked: a
// layout the database does not give back ends the command with that error, nothing linked and
// nothing announced.
TEST_F(CreateCompTest, InADocumentALayoutThatCannotBeReadBackEndsTheCommand) {
    auto *blobs = new UnreadableLayouts(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, blobs), 0);
    ResolutionPict pictures;
    Document *document = Open(kFile);
    ASSERT_NE(document, nullptr);
    messages.RemoveQueued(1030);
    messages.RemoveQueued(1031);
    messages.RemoveQueued(1048);
    CmdCreateComp create(app.get());
    create.SetDocument(document);
    const int32_t rc = Create(create, PictureRow(u"Unreadable pears"));
    document->Release();
    EXPECT_EQ(rc, VESKNGERR_BLO_NOTFOUND);
    ASSERT_EQ(create.GetCreated().GetCount(), 1);
    const komKeyObj made = *static_cast<const komKeyObj *>(create.GetCreated().GetAt(0));
    EXPECT_NE(std::find(blobs->unreadable.begin(), blobs->unreadable.end(), made.komkeyi), blobs->unreadable.end());
    EXPECT_TRUE(QueuedIds().empty());
    ZTObjArr assigned;
    ASSERT_EQ(ClientElementMgr(factory).GetImageAssignments(proKeyObj(kPears, kBase), assigned, 0), 0);
    for (int32_t i = 0; i < assigned.GetCount(); ++i)
        if (const auto *link = dynamic_cast<const bozKeyObj *>(assigned.GetAt(i)))
            EXPECT_NE(link->bozbldkeyi, kImage) << "the image is not linked";
}

} // namespace create_comp_test
