// The Java VM's settings for the bridges: the class path of the archives installed beside the
// plug-in module for one server version, the working folder and the heap size.
//
// The archives lie in "VeskNG_JNI" beside the module, one sub-folder per version ("4.13.1.3"):
// the sub-folder with the version's first three fields and the highest fourth is taken, and
// every "*.jar" in it goes on the class path, each followed by ";". Hidden (a leading ".") and
// read-only (the owner may not write) sub-folders and files are passed over, as the file scanner
// passes them.
#pragma once

#include "base/core/string/ZTWString.h"
#include "services/java/IZTjniConfigurator.h"

class ZTWPath;

namespace vesk {

class JniConfigurator : public virtual zentavia::IZTjniConfigurator {
public:
    // Computes the class path once; an empty one is a valid outcome.
    explicit JniConfigurator(const ZTWString &version);

    // The class path and version as made, with the working folder and heap size read now from
    // the configuration module's settings (no module: no folder, the least heap).
    zentavia::JniConfig &GetConfig(zentavia::JniConfig &config) override;

    const ZTWString &GetClassPath() const { return m_classPath; }

    // The first three fields of the version and ".0"; "4.9.0.0" for fewer than three fields.
    static ZTWString MakeBaseVersion(const ZTWString &version);
    // The folder "VeskNG_JNI" beside the plug-in module's file.
    static ZTWPath GetJniFolder();
    static void gatherClassPath(ZTWString &classPath, const ZTWPath &folder, const ZTWString &baseVersion);

    static constexpr uint32_t kLeastHeapMegabytes = 128;

private:
    static void TraceLine(const char *tag, const ZTWString &text);

    ZTWString m_classPath;
    ZTWString m_version;
};

} // namespace vesk
