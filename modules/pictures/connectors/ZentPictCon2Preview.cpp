// The standard connector's PNG previews, made by its Java preview bridge.
#include "modules/pictures/connectors/ZentPictCon2.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "modules/pictures/connectors/ZentPictJni.h"
#include "platform/sys/FileSystem.h"

#include <cstring>
#include <fstream>
#include <string>

namespace zent_pict_preview {

// A plain PostScript file: an EPS that carries no TIFF preview header in front of it.
bool IsPlainPostScript(const ZTWPath &file) {
    static constexpr char kSignature[] = "%!PS-Adobe-";
    char head[sizeof kSignature - 1] = {};
    const ZTWString text = file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText() ? text.GetText() : u"", text.GetLength()), local) != 0)
        return false;
    std::ifstream in(local, std::ios::binary);
    return in.read(head, sizeof head) && std::memcmp(head, kSignature, sizeof head) == 0;
}

} // namespace zent_pict_preview

int32_t ZentPictCon2::CreatePngPreview(const ZTWPath &file, unsigned char *&data, int32_t &size) {
    data = nullptr;
    size = 0;
    if (m_rejectEpsWithoutTiffPreview && zent_pict_preview::IsPlainPostScript(file))
        return ZTErr::DATA_FORMUNSUPP;
    return m_jni ? m_jni->CreatePngPreview(file, data, size) : 0;
}
