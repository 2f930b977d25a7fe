#include "base/io/file/ZTEditingPrograms.h"

#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTMapError.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTMediaFileType.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/file/ZTWPathArr.h"
#include "platform/sys/Process.h"
#include "platform/sys/Registry.h"
#include "platform/sys/Utf8.h"

#include <string>
#include <vector>

namespace zt_editing_programs {

// System error numbers of the registry reads.
constexpr uint32_t kNotFound = 2;
constexpr uint32_t kInvalidData = 13;
constexpr uint32_t kMoreData = 234;
// Registry texts are read into a buffer of this many bytes, terminator included.
constexpr size_t kTextBufferBytes = 4096;
constexpr int32_t kFirstLongNameVersion = 7;

const char kClassesRoot[] = "HKEY_CLASSES_ROOT\\";
const char kEditorKey[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Adobe\\Photoshop";
const char kEditorVendorKey[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Adobe";

std::u16string U16(const ZTWString &text) {
    return std::u16string(text.GetText(), size_t(text.GetLength()));
}

ZTWString W(const std::u16string &text) {
    return ZTWString(text.c_str(), int32_t(text.size()));
}

// The text value of the key (the default value for an empty name); 0 or a system error number.
uint32_t ReadText(const std::string &key, const std::string &name, std::u16string &out) {
    out.clear();
    if (!psys::RegistryKeyExists(key))
        return kNotFound;
    const auto value = psys::RegistryGetValue(key, name);
    if (!value)
        return kNotFound;
    if (value->isDword)
        return kInvalidData;
    std::u16string text = psys::Utf8ToUtf16(value->text);
    if ((text.size() + 1) * sizeof(char16_t) > kTextBufferBytes)
        return kMoreData;
    out = text;
    return 0;
}

// A registry name from the system's text (key names are UTF-8 in the registry file).
std::string KeyName(const ZTWString &text) {
    return psys::Utf16ToUtf8(U16(text));
}

bool PathExists(const std::u16string &text) {
    return !text.empty() && ZTWPath(W(text), ZTWPath::PLATFORM_PATH_TYPE).Exists();
}

// The leading decimal number of a version name ("12.0" gives 12); -1 when it starts otherwise.
int32_t VersionOf(const std::string &name) {
    if (name.empty() || name[0] < '0' || name[0] > '9')
        return -1;
    int64_t number = 0;
    for (size_t i = 0; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
        if ((number = number * 10 + (name[i] - '0')) > INT32_MAX)
            return INT32_MAX;
    return int32_t(number);
}

int32_t StartEditor(int32_t found, const ZTWString &program, const ZTWPathArr &paths, int32_t failure) {
    if (found != 0)
        return failure;
    ZTWStrArr arguments;
    ZTEditorArguments(paths, arguments);
    return ZTStartProgram(program, arguments) == 0 ? 0 : failure;
}

} // namespace zt_editing_programs

void ZTEditorArguments(const ZTWPathArr &paths, ZTWStrArr &arguments) {
    arguments.SetSize(0);
    for (int32_t i = 0; i < paths.GetCount(); ++i)
        (void)arguments.Add(paths.GetAt(i).GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
}

int32_t ZTStartProgram(const ZTWString &program, const ZTWStrArr &arguments) {
    std::vector<std::u16string> args;
    for (int32_t i = 0; i < arguments.GetCount(); ++i)
        args.push_back(zt_editing_programs::U16(arguments.GetAt(i)));
    return ZTMapWinError(psys::StartProgram(zt_editing_programs::U16(program), args));
}

ZTWString ZTProgramOfCommand(const ZTWString &command) {
    if (command.GetAt(0) == u'"') {
        const int32_t close = command.FindChar(u'"', 1);
        return command.Mid(1, close < 0 ? -1 : close - 1);
    }
    const int32_t slash = command.FindLastChar(u'/');
    if (slash >= 0)
        return command.Mid(0, slash > 0 && command.GetAt(slash - 1) == u' ' ? slash - 1 : slash);
    const int32_t blank = command.FindLastChar(u' ');
    if (blank >= 0)
        return command.Mid(0, blank);
    return command;
}

int32_t ZTEditorOfClass(const ZTWString &fileClass, ZTWString &program) {
    using namespace zt_editing_programs;
    program.Empty();
    std::u16string current;
    const std::string classKey = kClassesRoot + KeyName(fileClass);
    if (const uint32_t rc = ReadText(classKey + "\\CurVer", "", current))
        return ZTMapWinError(rc);
    const std::string shellKey = kClassesRoot + psys::Utf16ToUtf8(current) + "\\shell";
    if (!psys::RegistryKeyExists(shellKey))
        return ZTMapWinError(kNotFound);
    const std::string verbKey = shellKey + (psys::RegistryKeyExists(shellKey + "\\edit") ? "\\edit" : "\\open");
    std::u16string command;
    if (const uint32_t rc = ReadText(verbKey + "\\command", "", command))
        return ZTMapWinError(rc);
    program = ZTProgramOfCommand(W(command));
    return 0;
}

int32_t ZTFindPhotoshop(ZTWString &program) {
    using namespace zt_editing_programs;
    if (ZTEditorOfClass(ZTWString(u"Photoshop.Image"), program) == 0 && PathExists(U16(program)))
        return 0;
    program.Empty();
    std::string editorKey = kEditorKey;
    if (!psys::RegistryKeyExists("HKEY_LOCAL_MACHINE\\SOFTWARE"))
        return ZTMapWinError(kNotFound);
    if (!psys::RegistryKeyExists(kEditorVendorKey) || !psys::RegistryKeyExists(editorKey)) {
        const std::string vendor32 = psys::RegistryKeyInView(kEditorVendorKey, psys::RegistryView::Bits32);
        editorKey = psys::RegistryKeyInView(kEditorKey, psys::RegistryView::Bits32);
        if (!psys::RegistryKeyExists(vendor32) || !psys::RegistryKeyExists(editorKey))
            return ZTMapWinError(kNotFound);
    }
    int32_t best = 0;
    std::string bestKey = editorKey;
    for (const std::string &name : psys::RegistryEnumSubKeys(editorKey)) {
        const int32_t version = VersionOf(name);
        if (version <= best)
            continue;
        std::u16string path;
        if (ReadText(editorKey + "\\" + name, "ApplicationPath", path) == 0 && PathExists(path)) {
            best = version;
            bestKey = editorKey + "\\" + name;
        }
    }
    std::u16string path;
    if (const uint32_t rc = ReadText(bestKey, "ApplicationPath", path))
        return ZTMapWinError(rc);
    // The application path names a folder; its trailing separator is not always written.
    if (!path.empty() && path.back() != u'\\')
        path += u'\\';
    path += best >= kFirstLongNameVersion ? u"Photoshop.exe" : u"Photoshp.exe";
    program = W(path);
    return 0;
}

int32_t ZTEditWithPhotoshop(const ZTWPathArr &paths) {
    ZTWString program;
    const int32_t found = ZTFindPhotoshop(program);
    return zt_editing_programs::StartEditor(found, program, paths, ZTErr::PHOTOSHOP_START_ERROR);
}

int32_t ZTEditWithIllustrator(const ZTWPathArr &paths) {
    ZTWString program;
    const int32_t found = ZTEditorOfClass(ZTWString(u"Adobe.Illustrator"), program);
    return zt_editing_programs::StartEditor(found, program, paths, ZTErr::ILLUSTRATOR_START_ERROR);
}

int32_t ZTEditWithFreehand(const ZTWPathArr &paths) {
    ZTWString program;
    const int32_t found = ZTEditorOfClass(ZTWString(u"Freehand.Doc"), program);
    return zt_editing_programs::StartEditor(found, program, paths, ZTErr::FREEHAND_START_ERROR);
}

int32_t ZTShellOpen(const ZTWPath &path) {
    if (!path.Exists())
        return ZTMapWinError(zt_editing_programs::kNotFound);
    // The opener would run whatever the desktop associates with the file, scripts and launchers
    // included: only media files are handed to it.
    if (ZTMediaFileType(path) < 0)
        return ZTMapWinError(uint32_t(psys::kShellOpenNoAssociation));
    const int32_t result = psys::ShellOpenFile(zt_editing_programs::U16(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));
    return result > 32 ? 0 : ZTMapWinError(uint32_t(result));
}
