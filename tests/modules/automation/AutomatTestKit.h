// Pieces the automation engine's tests share: the session slot's module and message managers, a
// web-service session that is always there, the engine with its waits counted instead of slept,
// and readers of what a job left on disk.
#pragma once

#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/impl/IWebServiceConnectMgr.h"
#include "modules/automation/ModAutomatOld.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace automattest {

// Other words for some texts while it lives, every other text as the application has it: shows
// that a name or line takes its words from the texts.
class ScopedWords : public ZTTextHandler {
public:
    explicit ScopedWords(std::vector<std::pair<int32_t, std::u16string>> words)
        : m_words(std::move(words)), m_rest(ZTGetApplicationTextHandler()) {
        ZTSetApplicationTextHandler(this);
    }
    ~ScopedWords() override { ZTSetApplicationTextHandler(m_rest); }
    ScopedWords(const ScopedWords &) = delete;
    ScopedWords &operator=(const ScopedWords &) = delete;
    int32_t GetText(int32_t key, ZTWString &out) override {
        for (const auto &[id, text] : m_words)
            if (id == key) {
                out = ZTWString(text.c_str());
                return 0;
            }
        return m_rest ? m_rest->GetText(key, out) : -1;
    }
    int32_t GetTextA(int32_t key, ZTString &out) override {
        for (const auto &[id, text] : m_words)
            if (id == key) {
                out = ZTWideToString(ZTWString(text.c_str()), ZTCodePageWestern);
                return 0;
            }
        return m_rest ? m_rest->GetTextA(key, out) : -1;
    }

private:
    std::vector<std::pair<int32_t, std::u16string>> m_words;
    ZTTextHandler *m_rest;
};

inline IxModuleManager *g_modules = nullptr;
inline IxMsgEventManager *g_messages = nullptr;

// What the session slot hands out: the managers a test installed.
inline IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

// A web-service session that is always there.
class LiveSession : public IWebServiceConnectMgr {
public:
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return new LiveSession; }
    ZTUnknown *QueryInterface(int32_t id) override {
        if (id != kInterfaceId)
            return nullptr;
        AddRef();
        return this;
    }
    int32_t KeepAlive() override { return 0; }
    int32_t SetLocale(int32_t) override { return 0; }
    int32_t GetSessionId() override { return 77; }
};

// The engine with its waits counted; a test may act at a wait (a file that appears meanwhile).
class CountingAutomat : public ModAutomatOld {
public:
    void SleepSeconds(int32_t seconds) override {
        sleeps.push_back(seconds);
        if (onSleep)
            onSleep(static_cast<int32_t>(sleeps.size()));
    }
    std::vector<int32_t> sleeps;
    std::function<void(int32_t)> onSleep;
};

// The local file a platform path names.
inline std::string LocalOf(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    EXPECT_EQ(psys::MapToLocalPath(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())), local), 0u);
    return local;
}

// Texts of the system's code page are stored and logged as UTF-8.
inline std::string Utf8(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetAt(i);
        if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else if (unit < 0x800) {
            out += static_cast<char>(0xC0 | (unit >> 6));
            out += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (unit >> 12));
            out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    return out;
}

// Everything the engine logged under a data folder, all log files together.
inline std::string LoggedUnder(const std::string &dataFolder) {
    const std::filesystem::path dir = std::filesystem::path(dataFolder) / "zentavia" / "CS";
    std::string all;
    if (std::filesystem::exists(dir))
        for (const auto &entry : std::filesystem::directory_iterator(dir)) {
            std::ifstream in(entry.path(), std::ios::binary);
            all += std::string(std::istreambuf_iterator<char>(in), {});
        }
    return all;
}

// The engine's world on a copy of the demo database: the app's texts and error handler, the
// module and message managers in the session slot, the log under the test's own folder. The
// derived fixture makes its engine and hands it to the module manager.
template <class App> class AutomatModulesTest : public demosession::EditorSession {
protected:
    explicit AutomatModulesTest(const char *folderName) : folder(folderName) {}
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Ok());
        ASSERT_EQ(texts.LoadTextResources(), 0);
        errors = std::make_unique<AppErrHand>(&texts);
        modules = std::make_unique<IxModuleManager>();
        messages = std::make_unique<IxMsgEventManager>();
        g_modules = modules.get();
        g_messages = messages.get();
        session.emplace(IxSessionDataSlot, Session);
        app.factory = factory;
        app.errors = errors.get();
        data.emplace("XDG_DATA_HOME", folder.Local("data"));
    }
    void TearDown() override {
        psys::ClearTickMillisecondsOverride();
        session.reset();
        modules.reset();
        messages.reset();
        g_modules = nullptr;
        g_messages = nullptr;
        errors.reset();
        EditorSession::TearDown();
    }

    testsupport::TempFolder folder;
    AppTxtHand texts;
    std::unique_ptr<AppErrHand> errors;
    std::unique_ptr<IxModuleManager> modules;
    std::unique_ptr<IxMsgEventManager> messages;
    std::optional<testsupport::ScopedSlot<IxSessionData>> session;
    std::optional<testsupport::ScopedEnv> data;
    App app;
};

} // namespace automattest
