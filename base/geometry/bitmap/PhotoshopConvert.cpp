#include "base/geometry/bitmap/PhotoshopConvert.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/Dde.h"
#include "platform/sys/DdeClient.h"
#include "platform/sys/Desktop.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Registry.h"
#include "platform/sys/Settings.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const char kService[] = "VeskImageConverterPlugin";
const char kPhotoshopKey[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Adobe\\Photoshop";
const char kApplicationPath[] = "ApplicationPath";

constexpr std::size_t kPathField = 300;
constexpr std::size_t kTextField = 1024;
constexpr std::size_t kConvertBlock = 2 * kPathField;
constexpr std::size_t kRequestBlock = 2 * kPathField + kTextField;
// Name and data buffers of the registry reads.
constexpr std::size_t kRegistryBuffer = 260;
constexpr int kConnectAttempts = 20;
constexpr int kConnectAttemptMs = 1000;
constexpr int kStatusTimeoutMs = 5000;

const char *TopicOf(int32_t kind) {
    switch (kind) {
    case PHOTOSHOP_KIND_CONVERT:
        return "Convert";
    case PHOTOSHOP_KIND_PROCESS:
        return "Process";
    case PHOTOSHOP_KIND_CREATEFPO:
        return "CreateFPO";
    default:
        return nullptr;
    }
}

// The leading decimal number of a version key name ("13.0" -> 13).
double VersionNumber(const std::string &name) {
    double value = 0;
    std::from_chars(name.data(), name.data() + name.size(), value, std::chars_format::fixed);
    return value;
}

// Photoshop's program folder: ApplicationPath of the highest numbered version key, or of the
// Photoshop key itself when it has none.
bool FindProgramFolder(ZTWString &folder) {
    if (!psys::RegistryKeyExists(kPhotoshopKey))
        return false;
    std::string chosen = kPhotoshopKey;
    bool found = false;
    double best = 0;
    for (const std::string &name : psys::RegistryEnumSubKeys(kPhotoshopKey)) {
        if (name.size() >= kRegistryBuffer)
            return false;
        if (name.empty() || name[0] < '0' || name[0] > '9')
            continue;
        double number = VersionNumber(name);
        if (!found || number > best) {
            found = true;
            best = number;
            chosen = std::string(kPhotoshopKey) + "\\" + name;
        }
    }
    for (const auto &value : psys::RegistryEnumValues(chosen)) {
        // A name or data that does not fit the read buffers ends the search as an error.
        std::size_t dataSize = value.isDword ? 4 : value.text.size() + 1;
        if (value.name.size() >= kRegistryBuffer || dataSize > kRegistryBuffer)
            return false;
        if (value.name == kApplicationPath) {
            if (value.isDword)
                return false;
            folder = ZTWStringFromUTF8(ZTString(value.text.c_str()));
            return true;
        }
    }
    return false;
}

bool StartProgram(const ZTWString &folder, const char16_t *name) {
    ZTWPath path(folder, ZTWPath::PLATFORM_PATH_TYPE);
    if (path.GetError() != 0)
        return false;
    path.InsertPart(ZTWString(name), INT_MAX);
    ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText(), text.GetLength()), local) != 0)
        return false;
    return psys::StartDdePartner(local, {}) == 0;
}

int32_t StatusToResult(uint32_t status) {
    switch (status) {
    case 1:
        return ZTErr::PHOTOSHOP_READ_ERROR;
    case 2:
        return ZTErr::PHOTOSHOP_PROCESS_ERROR;
    case 3:
        return ZTErr::PHOTOSHOP_WRITE_ERROR;
    case 4:
        return ZTErr::PHOTOSHOP_CLOSE_ERROR;
    case 5:
        return ZTErr::PHOTOSHOP_PARAM_ERROR;
    default:
        return 0;
    }
}

int32_t Converse(const char *topic, const std::vector<uint8_t> &block, int32_t timeoutMinutes) {
    psys::DdeClient client;
    if (client.LastError() != psys::ddeerr::kNone)
        return ZTErr::PHOTOSHOP_COMM_ERROR;
    int pauseMs = std::max(0, std::atoi(psys::GetSetting("PHOTOSHOP_CONNECT_PAUSE_MS", "300").c_str()));
    bool connected = false;
    for (int attempt = 0; attempt < kConnectAttempts && !connected; ++attempt) {
        connected = client.Connect(kService, topic, kConnectAttemptMs);
        if (!connected)
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    if (!connected)
        return ZTErr::PHOTOSHOP_COMM_ERROR;
    int64_t limit = std::clamp<int64_t>(int64_t(timeoutMinutes) * 60000, 0, INT_MAX);
    int32_t result = ZTErr::PHOTOSHOP_COMM_ERROR;
    if (client.Execute(block.data(), block.size(), 0, static_cast<int>(limit))) {
        auto data = client.Request(topic, psys::kDdeFormatText, kStatusTimeoutMs);
        // A status shorter than its four bytes is not taken for success.
        if (data && data->size() >= 4) {
            const uint8_t *p = data->data();
            result = StatusToResult(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
        }
    }
    client.Disconnect();
    return result;
}

// Lets the user read and replace the converted file, but only a plain file of the user's own:
// a link or somebody else's file keeps its rights.
void GrantOwnerAccess(const ZTWPath &target) {
    ZTWString text = target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText(), text.GetLength()), local) != 0)
        return;
    int fd = ::open(local.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
        mode_t wanted = (st.st_mode | S_IRUSR | S_IWUSR) & 07777;
        // The descriptor's own name reaches exactly the file that was checked.
        if (wanted != (st.st_mode & 07777))
            ::chmod(("/proc/self/fd/" + std::to_string(fd)).c_str(), wanted);
    }
    ::close(fd);
}

} // namespace

int32_t PhotoshopConvert(const ZTWPath &source, const ZTWPath &target, const ZTString &request, int32_t kind,
                         int32_t timeoutMinutes) {
    const char *topic = TopicOf(kind);
    ZTString source8 = ZTWideToString(source.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), ZTCodePageMerged);
    ZTString target8 = ZTWideToString(target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), ZTCodePageMerged);
    if (!topic || source8.GetLength() >= kPathField || target8.GetLength() >= kPathField)
        return ZTErr::PHOTOSHOP_PARAM_ERROR;

    std::vector<uint8_t> block(kind == PHOTOSHOP_KIND_CONVERT ? kConvertBlock : kRequestBlock, 0);
    std::memcpy(block.data(), source8.GetText(), source8.GetLength());
    std::memcpy(block.data() + kPathField, target8.GetText(), target8.GetLength());
    if (kind != PHOTOSHOP_KIND_CONVERT) {
        // A text of the whole field or more fills it without a terminating zero.
        std::memcpy(block.data() + 2 * kPathField, request.GetText(),
                    std::min<std::size_t>(request.GetLength(), kTextField));
    }

    int32_t result = 0;
    ZTWString folder;
    const bool found = FindProgramFolder(folder);
    // The program comes to the front while it converts; the user's window is given back after.
    const uint64_t front = psys::ForegroundWindow();
    if (!found)
        result = ZTErr::PHOTOSHOP_START_ERROR;
    // Started for every conversion: a second instance hands over to the running one.
    else if (!StartProgram(folder, u"Photoshp.exe") && !StartProgram(folder, u"Photoshop.exe"))
        result = ZTErr::PHOTOSHOP_START_ERROR;
    if (result == 0)
        result = Converse(topic, block, timeoutMinutes);
    psys::BringToForeground(front);

    if (target.Exists())
        GrantOwnerAccess(target);
    return result;
}

int32_t PhotoshopConvertTo(const ZTWPath &source, const ZTWPath &target, ZTWPath &result, const ZTString &request,
                           int32_t kind, int32_t timeoutMinutes) {
    result.Clear();
    int32_t rc = PhotoshopConvert(source, target, request, kind, timeoutMinutes);
    if (rc == 0)
        result.Assign(target);
    return rc;
}

int32_t PhotoshopConvertFile(const ZTWPath &source, const ZTWPath &target, int32_t timeoutMinutes) {
    return PhotoshopConvert(source, target, ZTString(), PHOTOSHOP_KIND_CONVERT, timeoutMinutes);
}
