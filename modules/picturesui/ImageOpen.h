// Opening database images: each image's original is copied into the open folder under its file
// name, reduced to one path component, and the copy of an image file goes to the opener. The
// user must be allowed to export the image; an image whose workflow status forbids changes is
// skipped, and that is told once per run.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>

class ZTKeyArr;
class ZTPict2;

class ImageOpen {
public:
    static constexpr int32_t kTextLocked = 0x10097;

    class Source {
    public:
        virtual ~Source() = default;
        // Asks the user for the open folder, starting at the given one; 0x70001 when cancelled.
        [[nodiscard]] virtual int32_t ChooseFolder(ZTWPath &folder) = 0;
        virtual bool ControlKeyHeld() = 0;
        [[nodiscard]] virtual int32_t OpenImage(int32_t key, ZTPict2 *&image) = 0;
        // What cannot be read does not lock.
        virtual bool IsLockedByWorkflow(int32_t key) = 0;
        // 0 when the user may take the image's original, else the reason code.
        [[nodiscard]] virtual int32_t MayExportImage(int32_t key) = 0;
        [[nodiscard]] virtual int32_t Open(const ZTWPath &file) = 0;
        virtual ZTWString Text(int32_t id) = 0;
        virtual void Alert(const ZTWString &text) = 0;
    };

    // The open folder is the module's, changed when the user chooses another.
    [[nodiscard]] static int32_t Run(Source &source, const ZTKeyArr &keys, ZTWPath &openFolder);
};
