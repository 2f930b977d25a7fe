// The test plug-in of the menu tests: the framework and host libraries with two modules' menu
// receivers. The tests load it into the headless host, ask its dynamic menu to rebuild, perform
// actions and press shortcuts; the receivers write what they hear into a report the tests read.
#include <memory>
#include <string>

#include "ix/core/IxMenu.h"
#include "ix/core/IxMenuEventReceiver.h"
#include "ix/core/IxMenuItem.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxPlugin.h"
#include "tests/host/TestPlugInBoot.h"

namespace {

std::string g_report;

void Report(const std::string &line) {
    g_report += line + "\n";
}

constexpr int32_t kPricesFeature = 7;
constexpr int32_t kStockFeature = 9;

// The documents module: a menu with a submenu, a separator between items and an item whose
// feature the palette set does not enable.
class DocumentMenus : public IxMenuEventReceiver {
public:
    DocumentMenus() {
        (void)m_stock.GetFeatureIds().Add(kStockFeature);
        (void)m_prices.GetFeatureIds().Add(kPricesFeature);
    }
    void OnBuildMenus() override {
        Report("documents build");
        m_top.SetName(u"Vesk");
        m_recent.SetParent(u"Recent", &m_top);
        Item(m_open, m_top, u"Open", u"Ctrl+Alt+O");
        Item(m_separator, m_top, u":-", u"");
        Item(m_stock, m_top, u"Stock", u"Ctrl+S");
        Item(m_prices, m_top, u"Prices", u"");
        Item(m_last, m_recent, u"Last", u"Ctrl+L");
    }
    void OnUpdateMenuStates() override { Report("documents update"); }
    void OnMenuAction(int32_t actionId) override { Report("documents action " + std::to_string(actionId)); }

private:
    static void Item(IxMenuItem &item, IxMenu &menu, const char16_t *text, const char16_t *shortcut) {
        item.SetMenu(&menu);
        item.SetTexts(text, text, u"");
        item.SetShortcut(shortcut);
    }

    IxMenu m_top, m_recent;
    IxMenuItem m_open, m_separator, m_stock, m_prices, m_last;
};

// The corrections module: one menu of its own.
class CorrectionMenus : public IxMenuEventReceiver {
public:
    void OnBuildMenus() override {
        Report("corrections build");
        m_menu.SetName(u"Corrections");
        m_check.SetMenu(&m_menu);
        m_check.SetTexts(u"Check", u"Check", u"");
        m_check.SetShortcut(u"Ctrl+K");
    }
    void OnUpdateMenuStates() override { Report("corrections update"); }
    void OnMenuAction(int32_t actionId) override { Report("corrections action " + std::to_string(actionId)); }

private:
    IxMenu m_menu;
    IxMenuItem m_check;
};

class MenusPlugin : public IxPlugin {
public:
    MenusPlugin() : IxPlugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS")) {}

    int32_t Startup() override {
        (void)GetPaletteSetConfig().GetFeatures().Add(ZTWString(u"Prices"), kPricesFeature);
        // The session's menu event manager owns the receivers from here on.
        m_documents = new DocumentMenus();
        m_corrections = new CorrectionMenus();
        return 0;
    }
    // The receivers go while the session's managers are still there.
    int32_t Shutdown() override {
        delete m_corrections;
        delete m_documents;
        m_corrections = nullptr;
        m_documents = nullptr;
        return 0;
    }

private:
    DocumentMenus *m_documents = nullptr;
    CorrectionMenus *m_corrections = nullptr;
};

TestPlugInBoot<MenusPlugin> gBoot;

} // namespace

extern "C" {

// What the receivers reported so far, each line ended by a newline; the report starts afresh.
const char *MenusTestTakeReport() {
    static std::string taken;
    taken = std::move(g_report);
    g_report.clear();
    return taken.c_str();
}

} // extern "C"
