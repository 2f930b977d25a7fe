#include "modules/pictures/connectors/ZentPictJni.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/io/file/ZTWPath.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "services/java/IMgrHost.h"
#include "services/java/IZTjniConfigurator.h"
#include "services/java/JniConfig.h"
#include "services/java/JniErrors.h"
#include "services/java/MgrHostJNI.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

namespace zent_pict_jni {

std::u16string Units(const ZTWString &text) {
    return std::u16string(text.GetText() ? text.GetText() : u"", static_cast<size_t>(text.GetLength()));
}

std::string Utf8(const ZTWString &text) {
    return psys::Utf16ToUtf8(Units(text));
}

// The local form of a path text; the text itself where it names no local path.
std::string LocalPath(const std::u16string &text) {
    std::string local;
    return psys::MapToLocalPath(text, local) == 0 ? local : psys::Utf16ToUtf8(text);
}

// The configured folder (a path text of the platform, or a local path) names something.
bool FolderExists(const std::string &folder) {
    if (folder.empty())
        return false;
    std::error_code error;
    return std::filesystem::exists(LocalPath(psys::Utf8ToUtf16(folder)), error);
}

} // namespace zent_pict_jni

ZTWString GetJniLogFilePath() {
    ZTWPath folder;
    if (folder.SetLocalAppDataFolder() != 0)
        return ZTWString();
    folder.InsertPart(ZTWString(u"zentavia"), INT_MAX);
    if (!folder.Exists())
        ZTDiscard(folder.CreateFolders(), "without its folder the Java side writes no log; the start goes on");
    folder.InsertPart(ZTWString(u"VeskNG_JNI.log"), INT_MAX);
    return folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
}

ZentPictJni::ZentPictJni(zentavia::IZTjniConfigurator *javaEnvironment, const ZTWString &serverAddress,
                         const ZTWPath &pluginFile, DataModelFactory *factory, BridgeMaker maker)
    : m_javaEnvironment(javaEnvironment), m_serverAddress(serverAddress), m_pluginFile(pluginFile), m_factory(factory),
      m_maker(maker ? maker : &CreateMgrHost) {}

ZentPictJni::~ZentPictJni() {
    if (m_bridge && m_started)
        ZTDiscard(m_bridge->stop(), "the connector goes; the Java host's stop has no one to tell");
    delete m_bridge;
    m_bridge = nullptr;
    m_started = 0;
}

int32_t ZentPictJni::Start() {
    const ZTWString logFile = GetJniLogFilePath();
    zentavia::JniConfig settings;
    if (m_javaEnvironment)
        m_javaEnvironment->GetConfig(settings);
    if (settings.classPath.empty())
        return JniErr::INCOMPLETE_SETUP;
    if (!zent_pict_jni::FolderExists(settings.userDir))
        return JniErr::NO_CACHE_FOLDER;
    if (m_started)
        return 0;

    DataBaseMgr session(m_factory);
    ZTWString user, password, configuration;
    session.GetUserName(user);
    session.GetPassword(password);
    session.GetConfigurationName(configuration);
    int32_t rc = 0;
    if (user.IsEmpty() || configuration.IsEmpty()) {
        rc = JniErr::NO_LOGIN;
    } else {
        if (!m_bridge) {
            zentavia::IZTjniConfigurator *environment = m_javaEnvironment;
            m_bridge = m_maker(environment, 0);
        }
        if (!m_bridge) {
            rc = JniErr::START_FAILED;
        } else {
            // The password goes to the Java side only: nothing here or there logs it.
            rc = m_bridge->Start(zent_pict_jni::Utf8(user), zent_pict_jni::Utf8(password),
                                 zent_pict_jni::Utf8(configuration), zent_pict_jni::Utf8(m_serverAddress),
                                 zent_pict_jni::LocalPath(zent_pict_jni::Units(logFile)));
            if (rc == 0)
                m_started = 1;
        }
    }
    if (rc != 0 || !m_started) {
        if (m_bridge)
            ZTDiscard(m_bridge->stop(), "the failed start's own code is the one to report");
        m_started = 0;
        // The bridge's Start never answers 1; the rule stays for a bridge that would.
        if (rc == 1)
            rc = JniErr::START_FAILED;
    }
    return rc;
}

int32_t ZentPictJni::CreatePngPreview(const ZTWPath &file, unsigned char *&data, int32_t &size) {
    size = 0;
    int32_t rc = Start();
    if (rc == 0 && (!m_started || !m_bridge))
        rc = JniErr::START_FAILED;
    unsigned char *bytes = nullptr;
    int32_t count = 0;
    if (rc == 0) {
        rc = m_bridge->executeCreatePngPreview(
            zent_pict_jni::LocalPath(zent_pict_jni::Units(file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE))), 255, 255,
            255, &bytes, &count);
        if (rc == 1)
            rc = JniErr::PREVIEW_FAILED;
    }
    if (bytes && count > 0) {
        // The bridge's bytes come from malloc; the caller's are freed with delete[].
        data = new (std::nothrow) unsigned char[static_cast<size_t>(count)];
        if (data) {
            std::memcpy(data, bytes, static_cast<size_t>(count));
            size = count;
        } else {
            rc = JniErr::PREVIEW_FAILED;
        }
        std::free(bytes);
        return rc;
    }
    std::free(bytes);
    data = nullptr;
    return rc == 0 || rc == 1 ? JniErr::PREVIEW_FAILED : rc;
}
