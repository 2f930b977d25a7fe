// The document text service of the stand-in ("DTSDocumentService"): "exportTexts" takes element
// keys as the second list of an attached row set (named by the call's "attachmentId") and exports
// the texts of those elements, one line per element row, "<prokeyi>\t<prokavkeyi>\t<probezc>",
// appended to "exported-texts.txt" in the store folder. A key without its row refuses the whole
// request, and nothing is written then.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pstand {

class TextExports {
public:
    // database: the database file (a relative name inside SQLENGINE_DIR, as the database
    // stand-ins resolve it); folder: where the export file is written.
    TextExports(std::string database, std::string folder);

    // Exports the texts of the element rows (prokeyi, prokavkeyi); false with the reason.
    bool Export(const std::vector<std::pair<int64_t, int64_t>> &elements, std::string &error) const;

    // The exported rows, read from the attached row set; false with the reason.
    static bool ElementKeys(const std::string &attachment, std::vector<std::pair<int64_t, int64_t>> &elements,
                            std::string &error);

private:
    std::string file_;
    std::string folder_;
};

} // namespace pstand
