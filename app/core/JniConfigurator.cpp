/*
 * Builds the Java class path once, when the object is made, and hands it out together with
 * settings read at each request. The version is first reduced to a base whose fourth field is 0;
 * the search starts from that name and moves to a sub-folder with a higher fourth field. A missing
 * module, folder or archive ends in an empty class path and is not reported as an error; the trace
 * lines show what was searched and found. Texts stay wide until GetConfig narrows them.
 */
#include "app/core/JniConfigurator.h"

#include "app/core/ModConfigPtr.h"
#include "base/core/misc/ReadLong32.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/config/PlugInFilePath.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileSystem.h"

#include <climits>
#include <string>
#include <vector>

namespace jni_configurator {

// The code page that selects the base library's default table.
constexpr int32_t kDefaultCodePage = 1000;
constexpr char16_t kFieldSeparator = u'.';

std::u16string Units(const ZTWString &text) {
    // A std::u16string must not be built from a null pointer, so an empty literal takes its place.
    return std::u16string(text.GetText() ? text.GetText() : u"", static_cast<size_t>(text.GetLength()));
}

std::string Narrow(const ZTWString &text) {
    const ZTString bytes = ZTWideToString(text, kDefaultCodePage);
    return std::string(bytes.GetText() ? bytes.GetText() : "", static_cast<size_t>(bytes.GetLength()));
}

// The entries of the folder; an unreadable folder lists nothing.
std::vector<psys::FolderEntry> List(const ZTWPath &folder) {
    std::vector<psys::FolderEntry> entries;
    if (psys::ListFolder(Units(folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)), entries) != 0)
        entries.clear();
    return entries;
}

// Hidden and read-only entries are passed over, as the file scanner passes them.
bool IsSkipped(const psys::FolderEntry &entry) {
    return entry.attributes.readOnly || entry.attributes.hidden || (!entry.name.empty() && entry.name[0] == u'.');
}

// Whether the sub-folder's version fits the best one so far and has a higher fourth field.
bool IsNewer(const ZTWString &name, const ZTWString &best, int32_t fields) {
    if (fields < 3 || name.GetFieldCount(kFieldSeparator) != fields)
        return false;
    for (int32_t i = 0; i < 3; ++i)
        if (name.GetField(i, kFieldSeparator).Compare(best.GetField(i, kFieldSeparator)) != 0)
            return false;
    const ZTWString mine = name.GetField(3, kFieldSeparator), theirs = best.GetField(3, kFieldSeparator);
    if (mine.Compare(theirs) == 0)
        return false;
    // The fourth fields are compared as numbers: "10" is above "9", where a text comparison would
    // put it below.
    return ReadLong32(Narrow(theirs).c_str()) < ReadLong32(Narrow(mine).c_str());
}

} // namespace jni_configurator

using namespace jni_configurator;

namespace vesk {

JniConfigurator::JniConfigurator(const ZTWString &version) : m_version(version) {
    gatherClassPath(m_classPath, GetJniFolder(), MakeBaseVersion(version));
}

ZTWString JniConfigurator::MakeBaseVersion(const ZTWString &version) {
    ZTWString base;
    if (version.GetFieldCount(kFieldSeparator) < 3) {
        base = ZTWString(u"4.9.0");
    } else {
        base = version.GetField(0, kFieldSeparator);
        for (int32_t i = 1; i < 3; ++i) {
            base += u".";
            base += version.GetField(i, kFieldSeparator);
        }
    }
    base += u".0";
    return base;
}

ZTWPath JniConfigurator::GetJniFolder() {
    ZTWPath module;
    ZTWPath folder;
    // On failure the folder is returned as constructed, with no part inserted; gatherClassPath
    // tests the part count before it searches.
    if (GetPlugInFilePath(module) != 0)
        return folder;
    module.CopyParentTo(folder, INT_MAX);
    folder.InsertPart(ZTWString(u"VeskNG_JNI"), INT_MAX);
    return folder;
}

void JniConfigurator::gatherClassPath(ZTWString &classPath, const ZTWPath &folder, const ZTWString &baseVersion) {
    ZTWString out;
    TraceLine("gatherClassPath", folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    TraceLine("gatherClassPath", baseVersion);
    if (folder.GetPartCount() > 0 && folder.Exists()) {
        ZTWString best = baseVersion;
        const int32_t fields = best.GetFieldCount(kFieldSeparator);
        bool listed = false;
        for (const psys::FolderEntry &entry : List(folder)) {
            if (!entry.attributes.folder || IsSkipped(entry))
                continue;
            // Set by any sub-folder that is not skipped, whatever its version. It does not mean
            // that one matched, so the existence of the chosen folder is tested as well.
            listed = true;
            const ZTWString name(entry.name.c_str(), static_cast<int32_t>(entry.name.size()));
            if (IsNewer(name, best, fields))
                best = name;
        }
        ZTWPath dir(folder);
        dir.InsertPart(best, INT_MAX);
        if (listed && dir.Exists()) {
            // The archives keep the order of the listing. That order counts, as Java takes a class
            // from the first archive on the path that has it.
            for (const psys::FolderEntry &entry : List(dir)) {
                if (entry.attributes.folder || IsSkipped(entry))
                    continue;
                const std::u16string &name = entry.name;
                // The last point divides the name: "a.b.jar" gives the stem "a.b" and the
                // extension "jar". The comparison heeds case, so "a.JAR" is left out.
                const size_t point = name.rfind(u'.');
                const std::u16string stem = point == std::u16string::npos ? name : name.substr(0, point);
                const std::u16string extension = point == std::u16string::npos ? name : name.substr(point + 1);
                if (stem.empty() || stem[0] == u'.' || extension != u"jar")
                    continue;
                ZTWPath archive(dir);
                archive.InsertPart(ZTWString(name.c_str(), static_cast<int32_t>(name.size())), INT_MAX);
                out += archive.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
                out += u";";
            }
        }
    }
    TraceLine("gatherClassPath", out);
    // Replaces whatever the caller's text held, with an empty text when no archive was found.
    classPath = out;
}

void JniConfigurator::TraceLine(const char *tag, const ZTWString &text) {
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler)
        return;
    ZTWString line = ZTStringToWide(ZTString(tag), 0);
    line += u" ";
    line += text;
    line += u"\n";
    ZTDiscard(handler->WriteLog(line), "a trace line that cannot be written changes nothing here");
}

zentavia::JniConfig &JniConfigurator::GetConfig(zentavia::JniConfig &config) {
    // Stays 0 when there are no settings, which the lower limit below turns into 128; a setting of
    // 64 also becomes 128, and 512 stays 512.
    int32_t heap = 0;
    // Cleared first, so that a config object used before does not keep its old folder when the
    // settings cannot be reached.
    config.userDir.clear();
    if (ModConfigPtr module; module) {
        if (const ConfigData *settings = module->GetConfigData()) {
            // The values are copied out while the module pointer is still held; it ends with this
            // block.
            config.userDir = Narrow(settings->CachePath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
            heap = settings->JNI_MemorySize;
        }
    }
    config.classPath = Narrow(m_classPath);
    // A negative setting is no heap size: read as unsigned it would pass as a huge one.
    config.maxHeap =
        heap >= static_cast<int32_t>(kLeastHeapMegabytes) ? heap : static_cast<int32_t>(kLeastHeapMegabytes);
    config.version = Narrow(m_version);
    return config;
}

} // namespace vesk
