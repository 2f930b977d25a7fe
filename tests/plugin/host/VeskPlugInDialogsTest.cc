// The common dialogs of the built plug-in module, loaded into the headless host as the host loads
// it: an error of the module ends in the error dialog (its icon, message and buttons, drawn and
// replayed into a PNG), its details open and close the details box, and unattended work answers
// with the default button without a dialog and logs the question with the answer.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/core/stream/ZTRC4.h"
#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace vesk_plugin_dialogs_test {

using testsupport::ScopedEnv;

constexpr int16_t kEnglishHost = 5;

// The error dialog's widgets.
constexpr WidgetID kIcon = 0xAD51A;
constexpr WidgetID kMessage = 0xAD516;
constexpr WidgetID kDetailsButton = 0xAD517;
constexpr WidgetID kNo = 0xAD518;
constexpr WidgetID kDetailsBox = 0xAD519;
constexpr WidgetID kOk = 0x602;
constexpr WidgetID kCancel = 0x603;

// The error icon's colour on its white ground.
constexpr uint8_t kErrorRed[] = {0xC0, 0x00, 0x00};

// What the user saw of the error dialog.
struct Seen {
    std::u16string title, message, okText;
    PMRect window, ok, icon;
    bool noShown = true, cancelShown = true, detailsShown = true, boxShown = true;
};

Seen Look(IWindow *window) {
    Seen seen;
    if (InterfacePtr<IWindowTitle> titled{window, IWindowTitle::kDefaultIID})
        seen.title = titled->GetTitle().GetUTF16();
    seen.message = hostsim::user::ShownText(window, kMessage);
    seen.okText = hostsim::user::ShownText(window, kOk);
    seen.window = window->GetDialogPanel()->GetFrame();
    const auto frame = [&](WidgetID id) {
        IControlView *view = hostsim::user::Find(window, id);
        return view ? view->GetFrame() : PMRect();
    };
    const auto shown = [&](WidgetID id) {
        IControlView *view = hostsim::user::Find(window, id);
        return view && view->IsVisible(0);
    };
    seen.ok = frame(kOk);
    seen.icon = frame(kIcon);
    seen.noShown = shown(kNo);
    seen.cancelShown = shown(kCancel);
    seen.detailsShown = shown(kDetailsButton);
    seen.boxShown = shown(kDetailsBox);
    return seen;
}

// Every drawn image of the recording, the blits' included.
void CollectImages(const std::vector<hostsim::ui::DrawOp> &ops, std::vector<const hostsim::ui::DrawOp *> &out) {
    for (const hostsim::ui::DrawOp &op : ops) {
        if (op.name == "drawimage")
            out.push_back(&op);
        CollectImages(op.nested, out);
    }
}

bool HasColour(const std::vector<uint8_t> &pixels, int32_t bytesPerPixel, const uint8_t (&rgb)[3]) {
    for (size_t at = 0; bytesPerPixel >= 3 && at + 2 < pixels.size(); at += static_cast<size_t>(bytesPerPixel))
        if (pixels[at] == rgb[0] && pixels[at + 1] == rgb[1] && pixels[at + 2] == rgb[2])
            return true;
    return false;
}

// A PNG read back: what lies in a rectangle of it.
class Png {
public:
    explicit Png(const std::string &path) : m_surface(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Png() { cairo_surface_destroy(m_surface); }
    Png(const Png &) = delete;
    Png &operator=(const Png &) = delete;
    bool Ok() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(m_surface); }
    int Height() const { return cairo_image_surface_get_height(m_surface); }
    // Some pixel of the rectangle answers the test.
    bool Any(const PMRect &r, const std::function<bool(int, int, int)> &test) const {
        cairo_surface_flush(m_surface);
        const unsigned char *data = cairo_image_surface_get_data(m_surface);
        const int stride = cairo_image_surface_get_stride(m_surface);
        for (int y = static_cast<int>(r.Top()); y < static_cast<int>(r.Bottom()) && y < Height(); ++y)
            for (int x = static_cast<int>(r.Left()); x < static_cast<int>(r.Right()) && x < Width(); ++x) {
                const uint32_t p = *reinterpret_cast<const uint32_t *>(data + y * stride + x * 4);
                if (test((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF))
                    return true;
            }
        return false;
    }

private:
    cairo_surface_t *m_surface;
};

bool Red(int r, int g, int b) {
    return r > 150 && g < 60 && b < 60;
}
bool Dark(int r, int g, int b) {
    return r < 100 && g < 100 && b < 100;
}

class VeskPlugInDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        for (const char *sub : {"profile/roaming", "home", "local", "config"})
            std::filesystem::create_directories(folder.Local(sub));
        // The module's own copy of the platform layer reads nothing outside the test's folder.
        Env("VESK_ROAMING_APPDATA", Profile() + "/roaming");
        Env("VESK_ROAMING_FOLDERS", "zentavia=" + Profile());
        Env("HOME", folder.Local("home"));
        Env("XDG_DATA_HOME", folder.Local("local"));
        Env("XDG_CONFIG_HOME", folder.Local("config"));
        Env("VESK_AUTOMATION", "0");
        Env("VESK_CIPHER_KEY", ZTCipherKeyText());
        hostsim::IdlePump::Get().UseVirtualClock(0);
        host = std::make_unique<testsupport::HostDriver>();
        host->SetUserInterfaceLocale(kEnglishHost);
    }
    void TearDown() override {
        host.reset();
        m_env.clear();
    }
    void Env(const char *name, const std::string &value) { m_env.push_back(std::make_unique<ScopedEnv>(name, value)); }
    std::string Profile() const { return folder.Local("profile"); }
    // A stored login without a database configuration: the first idle's login cannot read it.
    void StoreLoginWithoutConfiguration() {
        testsupport::TestProfile profile(Profile());
        std::string error;
        ASSERT_TRUE(profile.WriteIni("EDITOR", "Editor-Pass2", {}, error)) << error;
    }
    std::string Log() {
        std::ifstream file(testsupport::TestProfile(Profile()).LogFile(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }

    testsupport::TempFolder folder{"vesk-plugin-dialogs"};
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
};

TEST_F(VeskPlugInDialogsTest, AnErrorOfTheModuleShowsTheErrorIconItsMessageAndOkAloneAtTheRightEdge) {
    // The empty profile has no configuration folder: the start says so through the error dialog.
    const std::string png = folder.Local("error.png");
    Seen seen;
    std::vector<hostsim::ui::DrawOp> ops;
    bool written = false;
    host->ScriptDo([&](IWindow *window) {
        seen = Look(window);
        IPMUnknown *drawn = host->UseDialogWindow();
        ASSERT_NE(drawn, nullptr);
        window->GetDialogPanel()->Invalidate();
        host->RunUpdatePass();
        ops = host->TakeDrawing(drawn);
        written = hostsim::ui::WriteRecordingPNG(ops, static_cast<int32_t>(seen.window.Width()),
                                                 static_cast<int32_t>(seen.window.Height()), png);
        hostsim::user::Click(window, kOk);
    });
    ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");

    EXPECT_EQ(seen.title, u"VESK");
    // The texts' first language until the language step: German.
    EXPECT_EQ(seen.message, u"Verzeichnis nicht gefunden.");
    EXPECT_EQ(seen.okText, u"OK");
    EXPECT_EQ(seen.window.Width(), 460);
    EXPECT_EQ(seen.window.Height(), 140);
    // OK alone, in the rightmost slot W - w - 10; nothing for details.
    EXPECT_EQ(seen.ok.Left(), seen.window.Width() - seen.ok.Width() - 10);
    EXPECT_FALSE(seen.noShown);
    EXPECT_FALSE(seen.cancelShown);
    EXPECT_FALSE(seen.detailsShown);
    EXPECT_FALSE(seen.boxShown);

    // The icon view drew the error picture, 32 by 32.
    std::vector<const hostsim::ui::DrawOp *> images;
    CollectImages(ops, images);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->width, 32);
    EXPECT_EQ(images[0]->height, 32);
    EXPECT_TRUE(HasColour(images[0]->pixels, images[0]->bytesPerPixel, kErrorRed));

    // The PNG shows the icon in its frame, the message and OK's label, and nothing where the
    // hidden buttons would stand.
    ASSERT_TRUE(written);
    Png picture(png);
    ASSERT_TRUE(picture.Ok());
    EXPECT_EQ(picture.Width(), 460);
    EXPECT_TRUE(picture.Any(seen.icon, Red));
    EXPECT_TRUE(picture.Any(PMRect(60, 15, 445, 40), Dark)) << "the message";
    EXPECT_TRUE(picture.Any(seen.ok, Dark)) << "OK's label";
    const double w = seen.ok.Width();
    EXPECT_FALSE(picture.Any(PMRect(460 - 3 * w - 30, seen.ok.Top(), 460 - w - 20, seen.ok.Bottom()), Dark))
        << "a hidden button's slot";
    EXPECT_FALSE(picture.Any(PMRect(0, 50, 460, 95), Red)) << "the error colour is the icon's alone";
}

// The first idle's login cannot read the database configuration: the parser's detail comes with
// the message and opens below it.
TEST_F(VeskPlugInDialogsTest, AnErrorWithDetailsOpensCollapsedAndDetailsToggleTheHeight) {
    StoreLoginWithoutConfiguration();
    // The start's own error (no installation folder) is closed first.
    host->ScriptDo([](IWindow *window) { hostsim::user::PressDefault(window); });
    ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
    Seen seen;
    std::vector<double> heights;
    std::u16string details, buttonText;
    bool boxOpen = false;
    host->ScriptDo([&](IWindow *window) {
        seen = Look(window);
        heights.push_back(window->GetDialogPanel()->GetFrame().Height());
        hostsim::user::Click(window, kDetailsButton);
        heights.push_back(window->GetDialogPanel()->GetFrame().Height());
        IControlView *box = hostsim::user::Find(window, kDetailsBox);
        boxOpen = box && box->IsVisible(0) && box->GetFrame().Bottom() <= heights.back();
        details = hostsim::user::ShownText(window, kDetailsBox);
        hostsim::user::Click(window, kDetailsButton);
        heights.push_back(window->GetDialogPanel()->GetFrame().Height());
        buttonText = hostsim::user::ShownText(window, kDetailsButton);
        hostsim::user::Click(window, kOk);
    });
    host->RunIdle(500);
    const std::string configuration = Profile() + "/vesk-db-config.xml";
    EXPECT_EQ(PMString(seen.message).GetUTF8String().rfind("XML parser fatal error. : ", 0), 0u)
        << PMString(seen.message).GetUTF8String();
    EXPECT_TRUE(seen.detailsShown);
    EXPECT_NE(PMString(details).GetUTF8String().find(configuration), std::string::npos)
        << PMString(details).GetUTF8String();
    EXPECT_TRUE(boxOpen);
    EXPECT_EQ(heights, (std::vector<double>{140, 280, 140}));
    EXPECT_EQ(buttonText, u"<< Details");
}

// Unattended, the same error asks no one: the default answer is given at once, nothing is shown,
// and the application's log keeps the message with the answer.
TEST_F(VeskPlugInDialogsTest, UnattendedAnAlertAnswersItsDefaultWithoutADialogAndIsLogged) {
    setenv("VESK_AUTOMATION", "1", 1);
    StoreLoginWithoutConfiguration();
    ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
    const size_t before = host->UI().GetDialogs().size();
    host->RunIdle(500);
    EXPECT_EQ(host->UI().GetDialogs().size(), before) << "a dialog was made";
    const std::string log = Log();
    const size_t line = log.find("Unattended alert: XML parser fatal error. : ");
    ASSERT_NE(line, std::string::npos) << log;
    const size_t end = log.find('\n', line);
    const std::string text = log.substr(line, end == std::string::npos ? std::string::npos : end - line);
    EXPECT_NE(text.find("vesk-db-config.xml"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 6 - (text.back() == '\r' ? 1 : 0), 6), " -> OK") << text;
}

} // namespace vesk_plugin_dialogs_test
