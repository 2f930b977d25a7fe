// The standard connector's door to the server product's Java media host: started on the first
// preview request, logged in with the session's login, it turns a file into a PNG preview.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>

class DataModelFactory;
namespace mgrHost {
class IMgrHost;
}
namespace zentavia {
class IZTjniConfigurator;
}

class ZentPictJni {
public:
    // How the bridge is made: CreateMgrHost's form.
    using BridgeMaker = mgrHost::IMgrHost *(*)(zentavia::IZTjniConfigurator *&configurator, int32_t unused);

    // The Java environment is not owned; the factory gives the session whose login the Java side
    // uses. A test hands in its own bridge maker.
    ZentPictJni(zentavia::IZTjniConfigurator *javaEnvironment, const ZTWString &serverAddress,
                const ZTWPath &pluginFile, DataModelFactory *factory, BridgeMaker maker = nullptr);
    virtual ~ZentPictJni();
    ZentPictJni(const ZentPictJni &) = delete;
    ZentPictJni &operator=(const ZentPictJni &) = delete;

    // Makes sure the Java media host runs; 0 when it does.
    [[nodiscard]] int32_t Start();
    // The PNG bytes of a preview of the file (data null on entry); the caller frees them with
    // delete[]. On failure data is null and size 0.
    [[nodiscard]] int32_t CreatePngPreview(const ZTWPath &file, unsigned char *&data, int32_t &size);

    int32_t IsStarted() const { return m_started; }
    // The server URL the Java side is started with.
    const ZTWString &GetServerAddress() const { return m_serverAddress; }
    // The plug-in's own file as the host reported it when the connector was made.
    const ZTWPath &GetPluginFile() const { return m_pluginFile; }

private:
    zentavia::IZTjniConfigurator *m_javaEnvironment;
    ZTWString m_serverAddress;
    ZTWPath m_pluginFile;
    DataModelFactory *m_factory;
    BridgeMaker m_maker;
    mgrHost::IMgrHost *m_bridge = nullptr;
    int32_t m_started = 0;
};

// The full path of the Java side's log, "VeskNG_JNI.log" in the folder "zentavia" of the user's
// local application data; the folder is made when missing.
ZTWString GetJniLogFilePath();
