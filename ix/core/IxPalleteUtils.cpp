#include "ix/core/IxPalleteUtils.h"

#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/io/xml/ZTUTF8XMLFileWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlParser.h"
#include "base/io/xml/ZTXmlParserHandler.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "platform/sys/FileSystem.h"

#include <cstdlib>
#include <string>

namespace ix_pallete_utils {

// Leading decimal digits (with a sign); anything else reads as 0.
int32_t Number(const ZTWString &text) {
    const ZTString narrow = ZTWideToString(text, 0);
    return static_cast<int32_t>(std::strtol(narrow.GetText(), nullptr, 10));
}

// Interprets "uiconfig" as the root and the "feature" elements directly below it; the palettes,
// views and actions of "controls" only adjust entries the windows made, and a set holds none of
// those until windows build them.
class Reader : public ZTXmlParserHandler {
public:
    explicit Reader(IxPaletteSetConfig &set) : m_set(set) {}

    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override {
        ++m_depth;
        if (m_depth == 1) {
            m_inConfig = name == ZTWString(u"uiconfig");
            if (m_inConfig) {
                ZTWString value;
                (void)attributes.GetValue("id", value);
                m_set.SetId(Number(value));
                value.Empty();
                (void)attributes.GetValue("name", value);
                m_set.SetName(value);
            }
        } else if (m_depth == 2 && m_inConfig && name == ZTWString(u"feature")) {
            ZTWString id, text;
            (void)attributes.GetValue("id", id);
            (void)attributes.GetValue("name", text);
            const int32_t key = Number(id);
            if (m_set.GetFeatures().FindKey(key) < 0)
                (void)m_set.GetFeatures().Add(text, key);
        }
        return 0;
    }
    int32_t EndElement(ZTWString) override {
        --m_depth;
        return 0;
    }

private:
    IxPaletteSetConfig &m_set;
    int32_t m_depth = 0;
    bool m_inConfig = false;
};

} // namespace ix_pallete_utils

ZTWString IxPalleteUtils::GetPaletteSetPath(const ZTWString &configName) {
    std::u16string folder;
    if (!psys::GetKnownFolder(psys::KnownFolder::RoamingAppData, folder))
        return ZTWString();
    ZTWString path(folder.c_str());
    if (path.GetLength() > 0 && path.GetText()[path.GetLength() - 1] != u'\\')
        path.AppendChar(u'\\');
    path.Append(u"zentavia\\");
    path.Append(configName);
    path.Append(u"\\Default_Palette_Set.xml");
    return path;
}

int32_t IxPalleteUtils::ReadPaletteSet(const ZTWString &configName, IxPaletteSetConfig &set) {
    const ZTWString path = GetPaletteSetPath(configName);
    psys::FileAttributes attributes;
    if (path.GetLength() == 0 || psys::QueryFileAttributes(std::u16string(path.GetText()), attributes) != 0)
        return 0;
    // Read into a fresh set first, so that a file that cannot be parsed leaves the target as it
    // was.
    IxPaletteSetConfig read;
    ix_pallete_utils::Reader reader(read);
    ZTXmlParser parser(&reader);
    const int32_t rc = parser.ParseFile(path.GetText());
    if (rc != 0)
        return rc;
    set.SetId(read.GetId());
    set.SetName(read.GetName());
    // The features the file lists replace the modules'; a file that lists none keeps them, so
    // that a file written without features does not hide every palette that has feature ids.
    if (read.GetFeatures().GetCount() > 0)
        (void)set.GetFeatures().CopyFrom(read.GetFeatures());
    return 0;
}

int32_t IxPalleteUtils::WritePaletteSet(const ZTWString &configName, const IxPaletteSetConfig &set) {
    // A fresh set has nothing to keep; a set that only has features is written, or they would be
    // lost.
    if (set.GetId() == 0 && set.GetName().GetLength() == 0 && set.GetFeatures().GetCount() == 0)
        return 0;
    const ZTWString path = GetPaletteSetPath(configName);
    if (path.GetLength() == 0)
        return 0;
    ZTUTF8XMLFileWriter file(path, true);
    ZTXMLWriter writer(&file);
    int32_t rc = writer.WriteDeclaration(ZTString("1.0"));
    if (rc == 0)
        rc = writer.StartElement(ZTString("uiconfig"));
    if (rc == 0)
        rc = writer.WriteAttributeLong(ZTString("id"), set.GetId());
    if (rc == 0)
        rc = writer.WriteAttribute(ZTString("name"), set.GetName(), true);
    const LBArray2 &features = set.GetFeatures();
    for (int32_t i = 0; rc == 0 && i < features.GetCount(); ++i) {
        rc = writer.StartElement(ZTString("feature"));
        if (rc == 0)
            rc = writer.WriteAttributeLong(ZTString("id"), features.GetKeyAt(i));
        const ZTWString *name = features.GetTextAt(i);
        if (rc == 0 && name && name->GetLength() > 0)
            rc = writer.WriteAttribute(ZTString("name"), *name, true);
        if (rc == 0)
            rc = writer.EndElement(ZTString("feature"));
    }
    if (rc == 0)
        rc = writer.StartElement(ZTString("controls"));
    if (rc == 0)
        rc = writer.EndElement(ZTString("controls"));
    if (rc == 0)
        rc = writer.EndElement(ZTString("uiconfig"));
    const int32_t closed = writer.Close();
    return rc != 0 ? rc : closed;
}
