// Exporting database images into a folder: each image's file of the chosen kind under a name of
// the chosen naming mode, never over an existing file and never outside the folder; failures
// and existing targets go to two dated UTF-8 list files in the user's home folder, whose paths
// are shown, and a last message tells how many files were written.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "modules/pictures/PictDialogHooks.h"

#include <cstdint>
#include <ctime>

class ZTKeyArr;
class ZTPict2;

class ImageExport {
public:
    static constexpr int32_t kTextProgress = 0x1001B;
    static constexpr int32_t kTextNamesExist = 0x1001C;
    static constexpr int32_t kTextErrorsListed = 0x1001D;
    static constexpr int32_t kTextFilesCount = 0x1001E;
    static constexpr int32_t kTextOneFile = 0x1001F;

    // The pictures modules, the application and the host as the export uses them.
    class Source {
    public:
        virtual ~Source() = default;
        // The image reference of the key, owned by the caller afterwards.
        [[nodiscard]] virtual int32_t OpenImage(int32_t key, ZTPict2 *&image) = 0;
        // 0 when the user may export the image, else the reason code.
        [[nodiscard]] virtual int32_t MayExportImage(int32_t key) = 0;
        // Drops the locally cached original of the image so that a fresh copy is fetched.
        virtual void DropCachedOriginal(int32_t key) = 0;
        virtual ZTWString Text(int32_t id) = 0;
        virtual ZTWString ErrorText(int32_t code) = 0;
        virtual void BeginProgress() = 0;
        virtual void Progress(const ZTWString &text, int16_t percent) = 0;
        virtual bool Cancelled() = 0;
        virtual void EndProgress() = 0;
        virtual void Alert(const ZTWString &text) = 0;
        [[nodiscard]] virtual int32_t HomeFolder(ZTWPath &folder) = 0;
        virtual std::tm Now() = 0;
    };

    explicit ImageExport(Source &source) : m_source(source) {}

    // The images into the folder (the dialog confirmed), then the lists and messages; list mode
    // 1 writes the list files anew, 0 appends to them. The failure or cancel that ended the
    // copying, else that of the home folder or a list file, else 0.
    [[nodiscard]] int32_t Run(const ZTKeyArr &keys, const ImageExportOptions &options, int32_t listMode);
    // Only the lists and messages (the dialog was left without OK): nothing to report then.
    [[nodiscard]] int32_t Report(int32_t listMode);

    const LBArray2 &GetErrors() const { return m_errors; }
    const LBArray2 &GetNotExported() const { return m_notExported; }
    int32_t GetExportedCount() const { return m_exported; }
    // The list files written by the last report (empty paths when none was).
    const ZTWPath &GetErrorListPath() const { return m_errorList; }
    const ZTWPath &GetNotExportedListPath() const { return m_notExportedList; }

private:
    [[nodiscard]] int32_t ExportOne(int32_t key, const ImageExportOptions &options, ZTWString &lastComponent);
    [[nodiscard]] int32_t WriteList(const ZTWPath &home, const char16_t *base, const ZTWString &stamp,
                                    const LBArray2 &entries, int32_t listMode, ZTWPath &written);

    Source &m_source;
    LBArray2 m_errors;
    LBArray2 m_notExported;
    int32_t m_exported = 0;
    ZTWPath m_errorList;
    ZTWPath m_notExportedList;
};
