// Paths: arbitrary text parsed in each of the five path forms, written out in every form and
// parsed again; the text of the drive map; and Windows path text mapped to local paths through
// a drive map of three drives (one of them a network share), which must never lead outside the
// folders of the drives, whatever "..", separators or share names the text holds.
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "fuzz/fuzz_support.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Settings.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using fuzzsupport::Require;

std::string &Root() {
    static std::string root;
    return root;
}

void Setup() {
    static const bool done = [] {
        Root() = "/tmp/vesk_path_fuzz_" + std::to_string(getpid());
        for (const char *d : {"/c/Jobs/Sub", "/d/Data", "/n/Shared"})
            std::filesystem::create_directories(Root() + d);
        psys::SetSettingOverride("DRIVES", "C:=" + Root() + "/c|SYSTEM;D:=" + Root() + "/d|DATA;N:=" + Root() +
                                               "/n|\\\\server\\share");
        Require(chdir((Root() + "/c/Jobs").c_str()) == 0);
        return true;
    }();
    (void)done;
}

std::u16string Units(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

bool Inside(const std::string &local) {
    const std::string &root = Root();
    return local.compare(0, root.size(), root) == 0 && (local.size() == root.size() || local[root.size()] == '/');
}

// The local path of Windows text stays inside the drives' folders.
void MapsInside(const std::u16string &text) {
    std::string local;
    if (psys::MapToLocalPath(text, local) == 0)
        Require(Inside(local));
}

void Forms(const ZTWString &text, int32_t type) {
    ZTWPath path;
    const int32_t rc = path.SetPath(text, type);
    Require(rc == 0 || rc == 0x70016 || rc == 0x70008 || rc == 0x70019);
    Require(rc == path.GetError());
    MapsInside(Units(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));
    if (rc != 0)
        return;
    for (int32_t form = 0; form <= 4; ++form) {
        // Writing and reading may change a text once (a volume read by name is written by
        // letter), and in the colon form a trailing parent part is written as a trailing
        // colon, which reads as the end of the text, so each further round loses one. But a
        // text must settle: after the first round it only stays or gets shorter.
        std::u16string previous = Units(path.GetPathText(form));
        for (int round = 0;; ++round) {
            ZTWPath again;
            if (again.SetPath(ZTWString(previous.c_str(), static_cast<int32_t>(previous.size())), form) != 0)
                break;
            const std::u16string written = Units(again.GetPathText(form));
            if (written == previous)
                break;
            Require(round == 0 || written.size() < previous.size());
            previous = written;
        }
    }
    path.GetName();
    path.GetExtension();
    ZTWPath parent;
    path.CopyParentTo(parent, 1);
}

void DriveMap(const std::string &text) {
    std::vector<psys::DriveMapping> map;
    psys::ParseDriveMap(text, map);
    for (const psys::DriveMapping &d : map) {
        Require(d.letter >= u'A' && d.letter <= u'Z');
        Require(!d.root.empty() && d.root[0] == '/');
        Require(d.root == "/" || d.root.back() != '/');
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0 || size > 4096)
        return 0;
    Setup();
    const int32_t type = data[0] % 5;
    ++data;
    --size;
    const std::string raw(reinterpret_cast<const char *>(data), size);
    const ZTWString text = ZTWStringFromUTF8(ZTString(raw.c_str(), static_cast<uint16_t>(raw.size())));

    Forms(text, type);
    Require(ZTWPath::GuessPathType(text, 0) >= 0 && ZTWPath::GuessPathType(text, 0) <= 4);
    Require(ZTWPath::GuessPathType(text, 1) >= 0 && ZTWPath::GuessPathType(text, 1) <= 4);
    ZTWPath::MapVolume(text, 0);
    ZTWPath::MapVolume(text, 1);
    MapsInside(Units(text));
    DriveMap(raw);
    return 0;
}
