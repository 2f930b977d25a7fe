// The picture interface, the connector and the image reference as the pictures code sees them:
// what a connector or reference answers for the operations it does not override, the "Image"
// settings every connector reads, the key shown with its check digit, the editor kinds, the
// factory's choice by name, the customer edition's criteria and the application's interface
// before a login.
#include "modules/pictures/CiPicIFace.h"
#include "modules/pictures/PictConnectorFactory.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPicIfc.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/connectors/DunkaPictCon2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "modules/pictures/connectors/ZentPictJni.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/PlugInFilePath.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "tests/modules/pictures/MemoryConfig.h"
#include "tests/support/ConfigModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace picture_interfaces_test {

using testsupport::Narrow;
using testsupport::W;

using picturestest::MemoryConfig;

// The interface with texts of its own: "text <code in hex>", and the two the customer edition
// asks for by their English words.
class TextInterface : public ZTPicIfc {
public:
    // Codes other than the two named ones are written in decimal by to_string, so 0x10085 would
    // give "text 65669". Returning out itself lets a test use the call directly as an expression.
    ZTWString &GetText(ZTWString &out, int32_t code) override {
        if (code == 0x10081)
            out = u"Asset type";
        else if (code == 0x10082)
            out = u"Dunka asset";
        else
            out = W("text " + std::to_string(code));
        return out;
    }
    SQLAccess *GetSQLAccess() override { return nullptr; }
    // Leaves out as it came in, so a test that needs an empty user name has to pass an empty text.
    ZTWString &GetUserName(ZTWString &out) override { return out; }
    ZTWString &GetPassword(ZTWString &out) override { return out; }
    ConfigW *GetIniConfig() override { return nullptr; }
};

// A connector that overrides what it must and nothing else.
class BareConnector : public ZTPictCon2 {
public:
    explicit BareConnector(ZTPicIfc *pictures) : ZTPictCon2(pictures) {}
    int32_t OpenPicture(int32_t, ZTPict2 *&image) override {
        // The pointer is cleared before the error is returned, so a caller never goes on with an
        // earlier reference.
        image = nullptr;
        return 0x7000D;
    }
};

// A reference with a key, a name, a version and an info text, optionally a file name.
class NamedImage : public ZTPict2 {
public:
    NamedImage(int32_t key, const char *fileName) : m_key(key), m_fileName(fileName) {}
    int32_t Hash() const override { return m_key; }
    bool IsEps() override { return false; }
    ZTWString &GetName(ZTWString &out) override {
        out = u"Red kettle";
        return out;
    }
    ZTWString &GetInfo(ZTWString &out) override {
        out = u"JPEG";
        return out;
    }
    int16_t GetVersion() override { return 2; }
    int16_t GetColorDepth() override { return 24; }
    int32_t GetFileSize() override { return 4096; }
    // Without a file name the call goes to the base class, whose NO_FILE_NAME the information list
    // test depends on.
    int32_t GetFileName(ZTWString &out) override {
        if (!m_fileName)
            return ZTPict2::GetFileName(out);
        out = W(m_fileName);
        return 0;
    }

private:
    int32_t m_key;
    // Only the pointer is kept, so the text must outlive the image. The tests pass string literals
    // or null.
    const char *m_fileName;
};

// Puts labels and values side by side so they compare as one list. The loop stops at the shorter
// list, so a difference in length is reported but not read past. EXPECT is used since ASSERT
// cannot stand in a function that returns a value.
std::vector<std::pair<std::string, std::string>> Pairs(const ZTWStrArr &labels, const ZTWStrArr &values) {
    EXPECT_EQ(labels.GetCount(), values.GetCount());
    std::vector<std::pair<std::string, std::string>> out;
    for (int32_t i = 0; i < labels.GetCount() && i < values.GetCount(); ++i)
        out.emplace_back(Narrow(labels.GetAt(i)), Narrow(values.GetAt(i)));
    return out;
}

std::vector<std::string> Texts(const ZTWStrArr &list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(Narrow(list.GetAt(i)));
    return out;
}

TEST(PictureInterfacesTest, AConnectorThatOverridesOnlyOpenPictureAnswersNeutrally) {
    TextInterface pictures;
    BareConnector connector(&pictures);
    for (int32_t feature = 0; feature <= 16; ++feature)
        EXPECT_FALSE(connector.HasFeature(feature)) << feature;
    EXPECT_FALSE(connector.IsCustomerConnector());
    // Neutral does not mean no everywhere: the cluster checks answer yes, so a connector that
    // knows no clusters hides no picture.
    EXPECT_TRUE(connector.IsPictureInUserClusters(5));
    EXPECT_TRUE(connector.CheckPictureClusters(5));
    EXPECT_FALSE(connector.IsPictureExpired(5));
    EXPECT_EQ(connector.GetPictureState(5), 0);
    EXPECT_EQ(connector.GetVariantSource(5), 0);

    // A file of a kind: an empty path; the thumbnail is no file.
    ZTWPath path(W("/tmp/somewhere/file.jpg"), ZTWPath::PLATFORM_PATH_TYPE);
    EXPECT_EQ(connector.GetFile(5, ZTPict2::kKindHighRes, path, 1), 0);
    EXPECT_EQ(path.GetPartCount(), 0);
    path = ZTWPath(W("/tmp/somewhere/file.jpg"), ZTWPath::PLATFORM_PATH_TYPE);
    // A thumbnail request is an error, while the high-resolution one above returned 0 with an
    // empty path. Callers therefore have to look at the path too and not only at the code.
    EXPECT_EQ(connector.GetFile(5, ZTPict2::kKindThumbnail, path, 1), PictErr::NO_THUMBNAIL);
    EXPECT_EQ(path.GetPartCount(), 0);

    ZTWStrArr criteria;
    ASSERT_EQ(criteria.Add(W("left over")), 0);
    EXPECT_TRUE(Texts(connector.GetCriteria(criteria)).empty());
    // Added again because GetCriteria has just emptied the list; without it the next check would
    // pass even if GetCriterionValues touched nothing.
    ASSERT_EQ(criteria.Add(W("left over")), 0);
    EXPECT_TRUE(Texts(connector.GetCriterionValues(criteria, W("Asset type"))).empty());
    ZTWString text(u"left over");
    EXPECT_TRUE(Narrow(connector.GetSearchCriteria(text)).empty());
    EXPECT_TRUE(Narrow(connector.GetNewPictureData(text)).empty());

    // Starting values other than 0 make it visible that the calls write their results.
    int32_t pending = 7, first = 1, second = 2;
    EXPECT_EQ(connector.GetPendingCount(&pending), 0);
    EXPECT_EQ(pending, 0);
    EXPECT_EQ(connector.GetFileTimes(0, 0, &first, &second), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(3), 0);
    ASSERT_EQ(keys.Add(4), 0);
    // The call empties the list of keys it is given, so a caller that still needs the keys has to
    // keep a copy.
    EXPECT_EQ(connector.ClearPicKeys(0, keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    text = u"left over";
    EXPECT_EQ(connector.GetTypeAttribute(5, 1, 2, text), 0);
    EXPECT_TRUE(Narrow(text).empty());
}

TEST(PictureInterfacesTest, ConfigureReadsThePhotoshopSettingsOfTheImageSectionOnly) {
    TextInterface pictures;
    {
        BareConnector connector(&pictures);
        // A missing configuration is accepted and returns 0, just like an empty one. The values
        // checked below are therefore the defaults, with a timeout of 4.
        EXPECT_EQ(connector.Configure(nullptr), 0);
        MemoryConfig empty;
        EXPECT_EQ(connector.Configure(&empty), 0);
        EXPECT_FALSE(connector.IsPhotoshopPresent());
        EXPECT_FALSE(connector.UsePhotoshopForPdf());
        EXPECT_EQ(connector.GetPhotoshopTimeout(), 4);
    }
    {
        // The same keys in another section change nothing.
        MemoryConfig elsewhere;
        // "Images" and "Image" are two different sections. The naming mode of the copied files is
        // read from the first, the Photoshop settings from the second.
        elsewhere.Put("Images", "PhotoshopPresent", "1");
        elsewhere.Put("Images", "PhotoshopTimeout", "30");
        BareConnector connector(&pictures);
        EXPECT_EQ(connector.Configure(&elsewhere), 0);
        EXPECT_FALSE(connector.IsPhotoshopPresent());
        EXPECT_EQ(connector.GetPhotoshopTimeout(), 4);
    }
    {
        MemoryConfig central;
        // "Yes" and "j" both count as switched on, so the flags are not limited to "1".
        central.Put("Image", "PhotoshopPresent", "Yes");
        central.Put("Image", "PhotoshopTimeout", "30");
        central.Put("Image", "UsePhotoshopForPDF", "j");
        BareConnector connector(&pictures);
        EXPECT_EQ(connector.Configure(&central), 0);
        EXPECT_TRUE(connector.IsPhotoshopPresent());
        EXPECT_TRUE(connector.UsePhotoshopForPdf());
        EXPECT_EQ(connector.GetPhotoshopTimeout(), 30);
    }
}

TEST(PictureInterfacesTest, TheBaseInformationListEndsBeforeTheFileNameTheReferenceDoesNotHave) {
    NamedImage image(1234, nullptr);
    ZTWStrArr labels, values;
    // The call ends with an error but has already filled six pairs. They remain valid, so a caller
    // can still show them when only the file name is missing.
    EXPECT_EQ(image.GetInfoList(labels, values, 0), PictErr::NO_FILE_NAME);
    const std::vector<std::pair<std::string, std::string>> six = {{"Id", "12340"},       {"Name", "Red kettle"},
                                                                  {"Version", "2"},      {"Info", "JPEG"},
                                                                  {"Color depth", "24"}, {"File size", "4096"}};
    EXPECT_EQ(Pairs(labels, values), six);

    // With a file name the list has it last, and a second call starts afresh.
    NamedImage named(7, "kettle.jpg");
    // The lists still hold the six pairs of the first call. Seven pairs and not thirteen show that
    // they are emptied at the start.
    EXPECT_EQ(named.GetInfoList(labels, values, 0), 0);
    auto seven = Pairs(labels, values);
    ASSERT_EQ(seven.size(), 7u);
    EXPECT_EQ(seven[0], std::make_pair(std::string("Id"), std::string("77")));
    EXPECT_EQ(seven[6], std::make_pair(std::string("File name"), std::string("kettle.jpg")));

    ZTWStrArr lines;
    ASSERT_EQ(lines.Add(W("left over")), 0);
    // These lines show the bare key 1234, whereas the Id of the information list carries the check
    // digit and reads 12340.
    EXPECT_EQ(image.GetInfoLines(0, 0, lines), 0);
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"1234", "Red kettle", "Version: 2", "JPEG"}));

    // The other kinds' versions follow the high-resolution one unless a reference says otherwise.
    EXPECT_EQ(image.GetPreviewVersion(), 2);
    EXPECT_EQ(image.GetFpoVersion(), 2);
    EXPECT_EQ(image.GetState(), ZTPict2::kNoState);
    EXPECT_TRUE(image.IsUsable());
    EXPECT_EQ(image.GetAssetType(), ZTPict2::kAssetUnknown);
}

TEST(PictureInterfacesTest, TheKeyIsShownWithItsWeightedCheckDigit) {
    // The expected values agree with multiplying each digit by its position from the left and
    // keeping the last digit of the sum: 1*1 + 2*2 + 3*3 + 4*4 = 30 gives 0 for 1234. The key 10
    // settles the direction, because counting from the right would give 2 and not 1. The key 0
    // still shows a digit of its own, hence "00".
    const struct {
        int32_t key;
        const char *shown;
    } cases[] = {{1234, "12340"}, {7, "77"}, {10, "101"}, {123456789, "1234567895"}, {0, "00"}};
    for (const auto &c : cases)
        EXPECT_EQ(Narrow(ImageKeyWithCheckDigit(c.key)), c.shown) << c.key;
}

TEST(PictureInterfacesTest, TheEditorKindIsTheFirstKnownNameInTheProgramName) {
    // "Photoshop" is also part of "Photoshop CS2" and "Photoshop CS5", so the longer names have to
    // be tried first, or both would end as kind 1. The name may stand anywhere in the text and in
    // any case; an unknown or empty program gives 0.
    const struct {
        const char *program;
        int32_t kind;
    } cases[] = {
        {"Adobe Photoshop CS2", 3}, {"Photoshop CS5", 2}, {"photoshop", 1}, {"Macromedia FreeHand MX", 4},
        {"Adobe Illustrator", 5},   {"GIMP 2.10", 0},     {"", 0},          {"PHOTOSHOP CS2 Extended", 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetEditorKind(W(c.program)), c.kind) << c.program;
}

TEST(PictureInterfacesTest, TheFactoryMakesTheCustomerConnectorOnlyForDunkaInAnyCase) {
    TextInterface pictures;
    const struct {
        const char *name;
        bool customer;
    } cases[] = {{"dunka", true}, {"Dunka", true}, {"DUNKA", true},   {"default", false},
                 {"", false},     {"dunk", false}, {"dunkas", false}, {"Elsewhere", false}};
    for (const auto &c : cases) {
        // The factory hands over a raw pointer that belongs to the caller, so it goes straight
        // into a unique_ptr.
        std::unique_ptr<ZTPictCon2> connector(
            CreatePictureConnector(W(c.name), &pictures, nullptr, W("4.13"), nullptr));
        ASSERT_NE(connector, nullptr) << c.name;
        EXPECT_EQ(connector->IsCustomerConnector(), c.customer) << c.name;
        EXPECT_EQ(connector->GetPicIfc(), &pictures) << c.name;
        EXPECT_EQ(dynamic_cast<DunkaPictCon2 *>(connector.get()) != nullptr, c.customer) << c.name;
    }
}

// The lambda below captures nothing and reads this variable at each call, so a test can change the
// manager after the session function is in place.
IxModuleManager *g_modules = nullptr;
IxSessionData SessionWithModules() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

// Module and configuration in one object. Its data is public, so a test can fill in the server
// address after the module has been created.
class Settings : public IxModule, public testsupport::ConfigModuleDouble {
public:
    Settings() : IxModule(1013) {}
    ConfigData *GetConfigData() override { return &data; }
    ConfigData data;
};

// The Java side of the standard connector is started against the server of the user's settings;
// without the settings module the address stays empty.
TEST(PictureInterfacesTest, TheStandardConnectorStartsJavaAgainstTheSettingsServer) {
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, SessionWithModules};
    IxModuleManager modules;
    g_modules = &modules;
    TextInterface pictures;
    const auto serverOf = [&pictures] {
        std::unique_ptr<ZTPictCon2> connector(
            CreatePictureConnector(W("default"), &pictures, nullptr, W("4.13"), nullptr));
        auto *standard = dynamic_cast<ZentPictCon2 *>(connector.get());
        EXPECT_NE(standard, nullptr);
        ZentPictJni *bridge = standard ? standard->GetPreviewBridge() : nullptr;
        EXPECT_NE(bridge, nullptr);
        return bridge ? Narrow(bridge->GetServerAddress()) : std::string("<none>");
    };
    EXPECT_EQ(serverOf(), "") << "no settings module";

    // Nothing but this construction and the address happens between the two checks, so creating
    // the module is enough for the connector to find it.
    auto *settings = new Settings; // the module manager owns it
    settings->data.ServiceURL = ZTString("https://assets.example:8443/vesk");
    EXPECT_EQ(serverOf(), "https://assets.example:8443/vesk");
    // The manager is a local object, so the global pointer is cleared before it goes out of scope
    // and no later test can reach a dead one.
    g_modules = nullptr;
}

int32_t HostPlugInFile(ZTWString &file) {
    file = ZTWString(u"C:\\Program Files\\Host\\Plug-Ins\\Vesk\\VeskLayout.pln");
    return 0;
}
// Returns an error and leaves file untouched, so a result of "" below cannot come from this
// function having cleared it.
int32_t NoPlugInFile(ZTWString &) {
    return 0x7000D;
}

// The Java side is made with the plug-in's own file as the host reports it; a host that cannot
// say gives no file rather than a stale one.
TEST(PictureInterfacesTest, TheStandardConnectorsJavaSideGetsThePlugInsOwnFile) {
    TextInterface pictures;
    // Like serverOf, it makes a fresh connector for each call, so the file always comes from the
    // provider that is installed at that moment.
    const auto fileOf = [&pictures] {
        std::unique_ptr<ZTPictCon2> connector(
            CreatePictureConnector(W("default"), &pictures, nullptr, W("4.13"), nullptr));
        auto *standard = dynamic_cast<ZentPictCon2 *>(connector.get());
        ZentPictJni *bridge = standard ? standard->GetPreviewBridge() : nullptr;
        EXPECT_NE(bridge, nullptr);
        return bridge ? Narrow(bridge->GetPluginFile().GetPathText(ZTWPath::PLATFORM_PATH_TYPE))
                      : std::string("<none>");
    };
    {
        testsupport::ScopedSlot<ZTPlugInFileProvider> provider{PlugInFileProviderSlot, &HostPlugInFile};
        EXPECT_EQ(fileOf(), "C:\\Program Files\\Host\\Plug-Ins\\Vesk\\VeskLayout.pln");
    }
    {
        // Runs after the block with a working provider. A path remembered from there would show up
        // here in place of the empty text.
        testsupport::ScopedSlot<ZTPlugInFileProvider> provider{PlugInFileProviderSlot, &NoPlugInFile};
        EXPECT_EQ(fileOf(), "");
    }
}

TEST(PictureInterfacesTest, TheCustomerConnectorOffersTheAssetTypeWithItsOneValue) {
    TextInterface pictures;
    DunkaPictCon2 connector(&pictures, nullptr, W("unused"));
    // The one feature this connector has lies outside the numbers 1 to 16, all of which the loop
    // expects to be refused.
    EXPECT_TRUE(connector.HasFeature(ZTPictCon2::kFeatureCollectForPrint));
    for (int32_t feature = 1; feature <= 16; ++feature)
        EXPECT_FALSE(connector.HasFeature(feature)) << feature;
    ZTWStrArr list;
    // The criterion and its value are the interface's own texts for 0x10081 and 0x10082, so what
    // the user sees is also what gets compared. One list serves all three calls, and each replaces
    // what the one before left in it.
    EXPECT_EQ(Texts(connector.GetCriteria(list)), std::vector<std::string>{"Asset type"});
    EXPECT_EQ(Texts(connector.GetCriterionValues(list, W("Asset type"))), std::vector<std::string>{"Dunka asset"});
    // The criterion is compared exactly, unlike the connector name in the factory, where case does
    // not matter.
    EXPECT_TRUE(Texts(connector.GetCriterionValues(list, W("asset type"))).empty()) << "the units must be equal";
    // Its other answers are the base's.
    EXPECT_TRUE(connector.IsPictureInUserClusters(3));
    NamedImage stale(3, nullptr);
    // The pointer leads to an object on the stack, so OpenPicture may only set it to null and must
    // not delete what it pointed to.
    ZTPict2 *image = &stale;
    EXPECT_NE(connector.OpenPicture(3, image), 0);
    EXPECT_EQ(image, nullptr) << "no reference comes with an error";
}

TEST(PictureInterfacesTest, TheApplicationsInterfaceTracesAndAnswersEmptyWithoutASession) {
    TextInterface bare;
    // Tracing is off in the base interface and on in the application's one, as the check on
    // pictures below shows.
    EXPECT_FALSE(bare.IsTraceOn());
    EXPECT_EQ(bare.GetThumbStore(), nullptr);

    // An application that never started nor logged in: no texts, no session, no store.
    VeskLayoutAppImpl app;
    CiPicIFace pictures(&app);
    EXPECT_TRUE(pictures.IsTraceOn());
    ZTWString text(u"left over");
    // The interface with texts of its own would answer "text 65669" here. An application that has
    // loaded no texts gives an empty one, and the old content of the variable is gone.
    EXPECT_TRUE(Narrow(pictures.GetText(text, 0x10085)).empty());
    // Filled again before each call, because the call before it has left the text empty and would
    // hide one that does not clear it.
    text = u"left over";
    EXPECT_TRUE(Narrow(pictures.GetUserName(text)).empty());
    text = u"left over";
    EXPECT_TRUE(Narrow(pictures.GetPassword(text)).empty());
    // Before a login these pointers are null, so code that uses the interface has to check them
    // first.
    EXPECT_EQ(pictures.GetSQLAccess(), nullptr);
    EXPECT_EQ(pictures.GetCustomerId(), 0);
    EXPECT_EQ(pictures.GetThumbStore(), nullptr);
    EXPECT_EQ(pictures.GetErrorHandler(), nullptr);
}

} // namespace picture_interfaces_test
