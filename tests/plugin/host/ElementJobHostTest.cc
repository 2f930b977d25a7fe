// An element job of the automaton with the loaded plug-in: the pumpkins of the autumn flyer open
// in a temporary document made from the project's template, stored on the suite's file server:
// the copy in the cache root named after the element and its variant, marked as a temporary
// document and no longer as a template, emptied of the template's components and filled with the
// element's component at its stored place; its PDF is written below "PDFRootDir" and the
// document is closed again when the job ends.
#include "tests/plugin/host/AutomationHostFixture.h"

#include "host/core/IInMultyStorageData.h"
#include "host/core/IInMultyStorageItem.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/plugin/host/PlugInRecordCommands.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace element_job_host_test {

using automationhost::AutomationHostFixture;
using plugintest::Record;

// The pumpkins of the autumn flyer (project 11, variant 110) and their three texts with boxes;
// the template the test gives the project, and its stored version.
constexpr int32_t kPumpkins = 21300010, kPumpkinText = 21300101, kPumpkinPicture = 21300102, kPumpkinPrice = 21300103;
constexpr int32_t kVariant = 110;
constexpr int32_t kTemplate = 20, kTemplateVersion = 3;
// The project's other template ("Flyer A5", version 1).
constexpr int32_t kOtherTemplate = 21;
// A component the template's page carries, which a temporary document must not keep.
constexpr int32_t kLeftOver = 21399999;
constexpr int32_t kTempDocSlug = 35;
// The page header's component template the test gives the other template.
constexpr int32_t kHeader = 21399900;
// An element layout of the project's first template.
constexpr int32_t kElementLayout = 45;

class ElementJobHostTest : public AutomationHostFixture {
protected:
    // The template's layout file: one page with a component's frame and the template slug.
    void StoreTemplate(int32_t key, int16_t version) {
        IDataBase *db = host->NewDocument("Flyer");
        ASSERT_NE(db, nullptr);
        plugintest::AddDocumentRecord(db, Record(kTemplateSlug).Int(key).Short(version).Short(0));
        const std::vector<UID> pages = hostsim::HostLayout::GetPages(db, host->Spreads(db)[0]);
        const PMRect page = hostsim::HostLayout::GetPasteboardBounds(db, pages[0]);
        const UID frame = host->TextFrame(
            db, host->LayerOf(db), PMRect(page.Left() + 50, page.Top() + 50, page.Left() + 150, page.Top() + 100));
        ASSERT_NE(frame, kInvalidUID);
        plugintest::AddRecord(db, frame,
                              Record(kComponentSlug).Int(kLeftOver).Int(kPumpkins).Int(kVariant).Int(0).Short(1).Short(1));
        const std::string folder = Store() + "/templ/" + std::to_string(key);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(host->SaveACopy(db, folder + "/v" + std::to_string(version)));
        host->CloseDocument(db);
    }
    // The temporary-document records on the document's root: mode, element, variant, component.
    static std::vector<std::vector<int32_t>> TempDocSlugs(IDataBase *db) {
        std::vector<std::vector<int32_t>> out;
        InterfacePtr<IInMultyStorageItem> item(
            static_cast<IInMultyStorageItem *>(db->Instantiate(db->GetRootUID(), IInMultyStorageItem::kDefaultIID)));
        InterfacePtr<IInMultyStorageData> data(item ? item->QueryStorageData() : nullptr);
        for (int32_t i = 0; data && i < data->GetCount(); ++i) {
            const ZTBuffer *buffer = data->GetAt(i);
            const uint8_t *bytes = buffer ? buffer->GetData() : nullptr;
            const auto read = [bytes](int32_t at) {
                uint32_t value = 0;
                for (int32_t k = 0; k < 4; ++k)
                    value = (value << 8) | bytes[at + k];
                return int32_t(value);
            };
            if (bytes && buffer->GetSize() >= 20 && read(0) == kTempDocSlug)
                out.push_back({read(4), read(8), read(12), read(16)});
        }
        return out;
    }
    // The first item with the component's slug, the place of that record among the item's
    // records, and the version it carries; an invalid item without one.
    struct SlugPlace {
        UID item = kInvalidUID;
        int32_t index = -1;
        int32_t version = 0;
    };
    static SlugPlace SlugOf(IDataBase *db, int32_t component) {
        SlugPlace found;
        std::function<void(UID)> walk = [&](UID uid) {
            InterfacePtr<IInMultyStorageItem> item(
                static_cast<IInMultyStorageItem *>(db->Instantiate(uid, IInMultyStorageItem::kDefaultIID)));
            InterfacePtr<IInMultyStorageData> data(item ? item->QueryStorageData() : nullptr);
            for (int32_t i = 0; found.index < 0 && data && i < data->GetCount(); ++i) {
                const ZTBuffer *buffer = data->GetAt(i);
                const uint8_t *b = buffer ? buffer->GetData() : nullptr;
                // type, component, element, variant, template part (4 bytes each), kind, version
                if (b && buffer->GetSize() >= 24 && b[3] == kComponentSlug &&
                    ((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]) == component)
                    found = {uid, i, int32_t(int16_t((b[22] << 8) | b[23]))};
            }
            for (UID child : hostsim::HostLayout::GetChildren(db, uid))
                walk(child);
        };
        for (UID spread : hostsim::HostLayout::GetSpreads(db))
            walk(spread);
        return found;
    }
    // The page items on the spreads' layers that carry no component slug.
    static std::vector<UID> ItemsWithoutComponent(IDataBase *db) {
        std::vector<UID> out;
        for (UID spread : hostsim::HostLayout::GetSpreads(db))
            for (UID layer : hostsim::HostLayout::GetSpreadLayers(db, spread))
                for (UID item : hostsim::HostLayout::GetChildren(db, layer))
                    if (Records(db, item, kComponentSlug).empty())
                        out.push_back(item);
        return out;
    }
    // The component keys of the items with a component slug, front to back on every spread.
    // How often a line occurs in the log from a place on.
    size_t LogCount(const std::string &line, size_t from) {
        const std::string log = Log();
        size_t count = 0;
        for (size_t at = log.find(line, from); at != std::string::npos; at = log.find(line, at + line.size()))
            ++count;
        return count;
    }
    static std::string Head(const std::string &file, size_t size) {
        std::ifstream in(file, std::ios::binary);
        std::string head(size, '\0');
        in.read(head.data(), std::streamsize(size));
        head.resize(size_t(in.gcount()));
        return head;
    }
    static std::vector<int32_t> ComponentsOn(IDataBase *db) {
        std::vector<int32_t> out;
        std::function<void(UID)> walk = [&](UID uid) {
            for (const std::vector<int32_t> &slug : Records(db, uid, kComponentSlug))
                out.push_back(slug[0]);
            for (UID child : hostsim::HostLayout::GetChildren(db, uid))
                walk(child);
        };
        for (UID spread : hostsim::HostLayout::GetSpreads(db))
            walk(spread);
        return out;
    }
};

// Job type 3 opens the element in mode 4 on the project's template with every component type:
// the file "ele21300010_110.dku" in the cache root, the temporary-document record and no
// template record, the template's component gone and the element's components placed, page 1
// alone. A save writes it back. The job's output step writes its spread with "Element PDF
// Settings" into "PDFRootDir" / project / "Elements", under the job's name cleaned into a plain
// file name; its end closes the temporary document. The job was released once before (repeat
// bit set): after its success its row is gone and later queue reads do not fetch it again.
// Job type 4 of the element alone opens it in mode 1, the template's page header at the top, its
// texts with boxes one below the other, and writes into "Text banner"; job type 9 of the element,
// unplaced and with an element layout, in mode 3, and writes into the project's folder.
TEST_F(ElementJobHostTest, AnElementJobOpensTheElementInATemporaryDocumentMadeFromTheProjectsTemplate) {
    std::filesystem::create_directories(folder.Local("pdf"));
    std::u16string pdfRoot;
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("pdf"), pdfRoot));
    WriteProfile({{"Automat Settings", "JobType", "3,4,9"},
                  {"Automat Settings", "JobDelay", "300"},
                  {"Automat Settings", "PDFRootDir", psys::Utf16ToUtf8(pdfRoot)}});
    Sql("UPDATE kat SET katvgbkeyi = " + std::to_string(kTemplate) + " WHERE katkeyi = 11");
    // The element's layout, for the third job: the element manager keeps the row it read for
    // the first job's PDF path, so the layout is the element's from the start.
    Sql("UPDATE pro SET prorafkeyi = " + std::to_string(kElementLayout) + " WHERE prokeyi = " +
        std::to_string(kPumpkins));
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    StoreTemplate(kTemplate, kTemplateVersion);
    ASSERT_FALSE(HasFatalFailure());

    Queue({.key = 11961, .type = 3, .dva = kPumpkins, .kav = kVariant, .flags = 0x8, .tries = 1});
    Sql("UPDATE aqu SET aqutf2c = 'Pumpkins/big' WHERE aqukeyi = 11961");
    const size_t from = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 60, from)) << Log().substr(from);
    IDataBase *temporary = host->FrontDocument();
    ASSERT_NE(temporary, nullptr);
    // The cache's root folder holds the copy.
    const std::string file = host->FileOf(temporary);
    EXPECT_EQ(file, folder.Local("cache") + "/Vesk/VeskTemp/ele21300010_110.dku");
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    EXPECT_EQ(TempDocSlugs(temporary), (std::vector<std::vector<int32_t>>{{4, kPumpkins, kVariant, 0}}));
    {
        // Named after its element document when it was opened.
        InterfacePtr<IDocumentState> state(static_cast<IDocumentState *>(
            temporary->Instantiate(temporary->GetRootUID(), IDocumentState::kDefaultIID)));
        ASSERT_TRUE(state);
        EXPECT_EQ(state->GetName().GetUTF8String(), "Element_Pumpkins");
    }
    EXPECT_EQ(TemplateSlugs(temporary), 0u);
    std::vector<int32_t> placed = ComponentsOn(temporary);
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<int32_t>{kPumpkinText, kPumpkinPicture, kPumpkinPrice})) << Log().substr(from);
    EXPECT_EQ(PageRange(temporary), (std::pair<int32_t, int32_t>{1, 1}));

    // A save writes the temporary document back: the text's slug, set back to version 1 here,
    // carries the version the database holds again.
    const SlugPlace text = SlugOf(temporary, kPumpkinText);
    ASSERT_GE(text.index, 0);
    {
        InterfacePtr<IInMultyStorageItem> records(static_cast<IInMultyStorageItem *>(
            temporary->Instantiate(text.item, IInMultyStorageItem::kDefaultIID)));
        ASSERT_TRUE(records);
        InterfacePtr<ICommand> set(records->CreateSetCmd(
            text.index,
            Record(kComponentSlug).Int(kPumpkinText).Int(kPumpkins).Int(kVariant).Int(0).Short(1).Short(1).Buffer()));
        ASSERT_TRUE(set);
        ASSERT_EQ(CmdUtils::ProcessCommand(set.get()), kSuccess);
    }
    ASSERT_EQ(SlugOf(temporary, kPumpkinText).version, 1);
    ASSERT_TRUE(host->Save(temporary)) << Log().substr(from);
    const std::string stored = Text("SELECT komvnrs FROM kom WHERE komkeyi = " + std::to_string(kPumpkinText));
    EXPECT_NE(stored, "1");
    EXPECT_EQ(std::to_string(SlugOf(temporary, kPumpkinText).version), stored) << Log().substr(from);

    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 100, from)) << Log().substr(from);
    const std::string pdf = folder.Local("pdf") + "/Autumn flyer/Elements/Pumpkins_big.pdf";
    EXPECT_EQ(Head(pdf, 5), "%PDF-") << Log().substr(from);
    EXPECT_NE(Log().find("  Used PDF setting: Element PDF Settings\r\n", from), std::string::npos)
        << Log().substr(from);
    EXPECT_EQ(Log().find("Error:", from), std::string::npos) << Log().substr(from);
    EXPECT_EQ(LogCount("----- 1 jobs executed\r\n", from), 1u) << Log().substr(from);
    EXPECT_EQ(Row(11961, "aqukeyi"), "");
    EXPECT_FALSE(host->IsOpen(temporary)) << Log().substr(from);
    // Two more queue reads find nothing: the job is not fetched again.
    const size_t after = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20, after)) << Log().substr(after);
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20, Log().find(" No suitable job is read", after) + 1))
        << Log().substr(after);
    EXPECT_EQ(LogCount(" Open document", from), 1u) << Log().substr(from);

    // Job type 4 of the element alone opens it in mode 1: the template's page header at the top
    // margin, then its texts with boxes one below the other, 10 points apart. The project now
    // names its other template: its element document can only be made when the first job's end
    // gave back the one it made. The header's stored layout is the text's, as the save above
    // stored it; a second template of that name but of another type is not the header.
    Sql("UPDATE kat SET katvgbkeyi = " + std::to_string(kOtherTemplate) + " WHERE katkeyi = 11");
    StoreTemplate(kOtherTemplate, 1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Text("SELECT COUNT(*) FROM blo WHERE blotyps = 2 AND bloobjkeyi = " + std::to_string(kPumpkinText)),
              "1");
    for (const auto &[key, type] : {std::pair{kHeader, 1}, std::pair{kHeader - 1, 0}})
        Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps, kypvnrs, kypflgi) VALUES (" +
            std::to_string(key) + ", 0, " + std::to_string(kOtherTemplate) + ", 'Header for page generation', " +
            std::to_string(type) + ", 1, 0)");
    // Only the header has a stored layout: taking the other would fail the opening.
    Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT " + std::to_string(kHeader) +
        ", 1, 0, bloblob FROM blo WHERE blotyps = 2 AND bloobjkeyi = " + std::to_string(kPumpkinText));
    Queue({.key = 11962, .type = 4, .dva = 0, .kav = kVariant, .pav = kPumpkins, .tries = 1});
    Sql("UPDATE aqu SET aqutf2c = 'Pumpkin texts' WHERE aqukeyi = 11962");
    const size_t texts = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 60, texts)) << Log().substr(texts);
    temporary = host->FrontDocument();
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(TempDocSlugs(temporary), (std::vector<std::vector<int32_t>>{{1, kPumpkins, kVariant, 0}}));
    // The header is the text's stored frame, 200 x 30 points, at the top margin. The components'
    // stored heights are 200, 536 and 50 points, the pages 595 x 842 with margins of 36: the text
    // 10 points below the header (36 + 30 + 10), the picture on a page added for it (286 + 536
    // does not fit above 806), at its top margin, the price 10 points below it (582 + 50 fits).
    const std::vector<UID> headers = ItemsWithoutComponent(temporary);
    ASSERT_EQ(headers.size(), 1u) << Log().substr(texts);
    const PMRect header = hostsim::HostLayout::GetPasteboardBounds(temporary, headers[0]);
    EXPECT_NEAR(header.Left(), 36, 0.01);
    EXPECT_NEAR(header.Top(), 36, 0.01);
    EXPECT_NEAR(header.Width(), 200, 0.01);
    EXPECT_NEAR(header.Height(), 30, 0.01);
    struct Expected {
        int32_t component;
        double left, top;
    } expected[] = {{kPumpkinText, 36, 76}, {kPumpkinPicture, 595 + 36, 36}, {kPumpkinPrice, 595 + 36, 582}};
    for (const Expected &e : expected) {
        const SlugPlace at = SlugOf(temporary, e.component);
        ASSERT_GE(at.index, 0) << e.component;
        const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(temporary, at.item);
        EXPECT_NEAR(bounds.Left(), e.left, 0.01) << e.component;
        EXPECT_NEAR(bounds.Top(), e.top, 0.01) << e.component;
    }
    EXPECT_EQ(PageRange(temporary), (std::pair<int32_t, int32_t>{1, 2}));
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 100, texts)) << Log().substr(texts);
    EXPECT_FALSE(host->IsOpen(temporary)) << Log().substr(texts);
    EXPECT_EQ(Head(folder.Local("pdf") + "/Autumn flyer/Text banner/Pumpkin texts.pdf", 5), "%PDF-")
        << Log().substr(texts);
    EXPECT_EQ(Row(11962, "aqukeyi"), "");

    // Job type 4 of one text component opens its element in mode 1 with the component: below the
    // header, the text's stories copied into one new frame as wide as the margins and reaching
    // down to the bottom margin (595 - 2 * 36 wide, 806 - 76 high), which carries the component's
    // slug; the element's other components stay out.
    Queue({.key = 11965, .type = 4, .dva = kPumpkinText, .kav = kVariant, .pav = kVariant, .tries = 1});
    Sql("UPDATE aqu SET aqutf2c = 'Pumpkin text' WHERE aqukeyi = 11965");
    const size_t one = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 60, one)) << Log().substr(one);
    temporary = host->FrontDocument();
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(TempDocSlugs(temporary), (std::vector<std::vector<int32_t>>{{1, kPumpkins, kVariant, 0}}));
    EXPECT_EQ(ComponentsOn(temporary), (std::vector<int32_t>{kPumpkinText})) << Log().substr(one);
    EXPECT_EQ(ItemsWithoutComponent(temporary).size(), 1u) << Log().substr(one);
    {
        const SlugPlace copied = SlugOf(temporary, kPumpkinText);
        ASSERT_GE(copied.index, 0) << Log().substr(one);
        const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(temporary, copied.item);
        EXPECT_NEAR(bounds.Left(), 36, 0.01);
        EXPECT_NEAR(bounds.Top(), 76, 0.01);
        EXPECT_NEAR(bounds.Width(), 523, 0.01);
        EXPECT_NEAR(bounds.Height(), 730, 0.01);
        // The stored text, not an empty frame: more than the story's terminator.
        EXPECT_GT(hostsim::HostText::GetText(temporary, hostsim::HostText::StoryOfFrame(temporary, copied.item)).size(),
                  1u)
            << Log().substr(one);
    }
    EXPECT_EQ(PageRange(temporary), (std::pair<int32_t, int32_t>{1, 1}));
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 100, one)) << Log().substr(one);
    EXPECT_EQ(Log().find("Error:", one), std::string::npos) << Log().substr(one);
    EXPECT_EQ(Row(11965, "aqukeyi"), "");

    // Job type 9 of the element once none of its components is placed, with its element layout,
    // opens it in mode 3: the layout service applies the layout to the element document,
    // which has nothing pending to send, and the components are placed after it. Its PDF has no
    // type folder.
    Sql("UPDATE kom SET komplas = 0, komdokkeyi = 0 WHERE komprokeyi = " + std::to_string(kPumpkins));
    Queue({.key = 11963, .type = 9, .dva = kPumpkins, .kav = kVariant, .tries = 1});
    Sql("UPDATE aqu SET aqutf2c = 'Pumpkins laid out' WHERE aqukeyi = 11963");
    const size_t laid = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 60, laid)) << Log().substr(laid);
    temporary = host->FrontDocument();
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(TempDocSlugs(temporary), (std::vector<std::vector<int32_t>>{{3, kPumpkins, kVariant, 0}}));
    placed = ComponentsOn(temporary);
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<int32_t>{kPumpkinText, kPumpkinPicture, kPumpkinPrice})) << Log().substr(laid);
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 100, laid)) << Log().substr(laid);
    EXPECT_EQ(Head(folder.Local("pdf") + "/Autumn flyer/Pumpkins laid out.pdf", 5), "%PDF-") << Log().substr(laid);
    EXPECT_EQ(Row(11963, "aqukeyi"), "");

    // With a plain file where the cache's root folder was, the element job fails with "Directory
    // not found." and nothing is fetched, made or opened.
    const std::filesystem::path root = folder.Local("cache") + "/Vesk/VeskTemp";
    ASSERT_TRUE(std::filesystem::is_directory(root));
    std::filesystem::rename(root, root.string() + ".kept");
    std::ofstream(root) << "no folder";
    Queue({.key = 11964, .type = 3, .dva = kPumpkins, .kav = kVariant, .tries = 1});
    const size_t failed = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 100, failed)) << Log().substr(failed);
    // The open step fails at once: the next line after it is the error.
    const size_t open = Log().find(" Open document\r\n", failed);
    ASSERT_NE(open, std::string::npos) << Log().substr(failed);
    const size_t next = Log().find("\r\n", open) + 2;
    EXPECT_NE(Log().substr(next, Log().find("\r\n", next) - next).find("  Error: Directory not found."), std::string::npos)
        << Log().substr(failed);
    EXPECT_EQ(Log().find(" Update document", failed), std::string::npos) << Log().substr(failed);
    EXPECT_EQ(host->FrontDocument(), nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(root));
    std::filesystem::remove(root);
    std::filesystem::rename(root.string() + ".kept", root);
}

} // namespace element_job_host_test
