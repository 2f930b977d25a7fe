/*
 * Turns an optional path text into the full path of an INI file and prepares that file for use.
 * Both OpenIniConfig and MigrateIniConfig resolve the path first and then create its folder, since
 * neither a new file nor a copied old one can be written into a missing folder. OpenIniConfig goes
 * on to hand out a ConfigW, while MigrateIniConfig only fills in a missing file from an older
 * place. Per-user files are restricted to their owner along the way.
 */
#include "base/io/config/IniConfigFile.h"

#include "base/core/misc/ConfigW.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTMapError.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/PlugInFilePath.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/OwnerOnlyFile.h"

#include <climits>
#include <new>
#include <string>

namespace {

constexpr int32_t kWindowsPath = ZTWPath::PLATFORM_PATH_TYPE;

std::u16string Units(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(kWindowsPath);
    return std::u16string(text.GetText() ? text.GetText() : u"", static_cast<size_t>(text.GetLength()));
}

// Creates the folder of the file when neither the file nor the folder exists; a user's own
// folder is made owner-only, since the settings in it hold the remembered database login.
int32_t CreateFolderOf(const ZTWPath &file, int32_t perUser) {
    if (file.Exists())
        return 0;
    ZTWPath folder(kWindowsPath);
    file.CopyParentTo(folder, INT_MAX);
    if (folder.Exists())
        return 0;
    const int32_t err = folder.CreateFolders();
    if (err == 0 && perUser)
        psys::MakeOwnerOnly(Units(folder), true);
    return err;
}

// A user's settings file is readable by its owner alone: it may hold the remembered login.
void RestrictUserFile(const ZTWPath &file, int32_t perUser) {
    if (perUser && file.Exists())
        psys::MakeOwnerOnly(Units(file), false);
}

} // namespace

int32_t ResolveConfigPath(const char16_t *pathText, int32_t perUser, ZTWPath &out) {
    // Cleared before anything can fail, so an error leaves the caller with an empty path and not
    // with an earlier one.
    out.Clear();
    ZTWPath relative(kWindowsPath);
    if (pathText && *pathText) {
        if (const int32_t err = relative.SetPathText(pathText, kWindowsPath))
            return err;
        if (relative.IsAbsolute()) {
            out.Assign(relative);
            return 0;
        }
    } else {
        ZTWPath module(kWindowsPath);
        if (const int32_t err = GetPlugInFilePath(module))
            return err;
        const ZTWString name = module.GetPartText(INT_MAX, 0);
        if (name.IsEmpty())
            return ZTErr::FILE_NOTFOUND;
        // The INT_MAX position puts each part at the end, so the three calls must stay in path
        // order: for a module named Abc they build zentavia\Abc\Abc.ini.
        relative.InsertPart(u"zentavia", INT_MAX);
        relative.InsertPart(name, INT_MAX);
        relative.InsertPart(name + ZTWString(u".ini"), INT_MAX);
    }
    ZTWPath full(kWindowsPath);
    if (const int32_t err = full.SetAppDataFolder(perUser ? 0 : 1))
        return err;
    full.Append(relative);
    // The result of Append is not returned by the call, so a failure is read from the path itself
    // before it is handed out.
    if (const int32_t err = full.GetError())
        return err;
    out.Assign(full);
    return 0;
}

ConfigW *OpenIniConfig(const char16_t *pathText, int32_t perUser, int32_t create, int32_t *error) {
    ConfigW *config = nullptr;
    ZTWPath path(kWindowsPath);
    int32_t err = ResolveConfigPath(pathText, perUser, path);
    if (!err)
        err = CreateFolderOf(path, perUser);
    if (!err) {
        const ZTString text = ZTWideToString(path.GetPathText(kWindowsPath), 1000);
        config = new (std::nothrow) ConfigW(text.GetText());
        if (!config)
            err = ZTErr::ALLOCERR;
    }
    // A per-user file may hold the user's database credentials: only its owner may read it.
    if (config && create && perUser) {
        const ZTWString text = path.GetPathText(kWindowsPath);
        err = ZTMapWinError(
            psys::MakeOwnerOnlyFile(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()))));
        // Without the owner restriction the file must not be used for settings, so the ConfigW is
        // given up and the caller gets null with the mapped error.
        if (err) {
            delete config;
            config = nullptr;
        }
    } else if (config && create && !config->Exists()) {
        config->Save();
    }
    // A per-user file opened as it is is tightened all the same.
    if (config && perUser && !create)
        RestrictUserFile(path, perUser);
    // Written on success too, as 0, so the caller need not clear it beforehand.
    if (error)
        *error = err;
    return config;
}

int32_t MigrateIniConfig(const char16_t *pathText, int32_t perUser, int32_t *exists, const char16_t *oldFileName) {
    ZTWPath path(kWindowsPath);
    if (const int32_t err = ResolveConfigPath(pathText, perUser, path))
        return err;
    if (exists)
        *exists = 0;
    // A file that is already there is never replaced by the old one, so repeated calls keep the
    // current settings.
    if (!path.Exists()) {
        if (const int32_t err = CreateFolderOf(path, perUser))
            return err;
        ZTWPath old(kWindowsPath);
        // Finding no application data folder only means there is nothing to copy; it does not make
        // the call fail.
        if (old.SetAppDataFolder(0) == 0) {
            old.InsertPart(u"Vesk", INT_MAX);
            old.InsertPart(oldFileName && *oldFileName ? ZTWString(oldFileName) : path.GetName(), INT_MAX);
            if (old.GetKind() == ZTWPath::KIND_FILE)
                old.CopyFile(path, 0);
        }
        // This has to follow the copy, because RestrictUserFile does nothing while the file is
        // missing.
        RestrictUserFile(path, perUser);
    }
    // Asked again after the copy, so a copy that failed or had no source shows up as 0 here.
    if (exists)
        *exists = path.Exists() ? 1 : 0;
    return 0;
}
