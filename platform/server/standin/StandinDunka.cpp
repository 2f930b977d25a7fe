/*
 * Answers GET requests for image files out of the dunka folder of the store, with 404 for whatever
 * is not a regular file there and a fixed 500 page for names below error500/.
 */
#include "platform/server/standin/StandinDunka.h"

#include "platform/server/standin/StandinVfs.h"

#include <filesystem>

#include <fstream>
#include <sstream>

namespace pstand {

namespace {
const std::string kPrefix = "/dunka/";

Response Page(int status, const char *reason, const char *type, const char *body) {
    Response answer;
    answer.status = status;
    answer.reason = reason;
    answer.type = type;
    answer.body = body;
    return answer;
}
} // namespace

bool DunkaImages::Handles(const Request &r) const {
    return r.method == "GET" && r.Path().rfind(kPrefix, 0) == 0;
}

Response DunkaImages::Handle(const Request &r) const {
    Response answer;
    // Needs a path that Handles accepted: substr throws when the path is shorter than the prefix.
    const std::string name = r.Path().substr(kPrefix.size());
    if (name.rfind("error500/", 0) == 0)
        return Page(500, "Internal Server Error", "text/html", "<html><body>internal error</body></html>\n");
    // Only files inside the folder are served: no "..", no absolute name, no link out of it.
    const std::string file = name.empty() ? std::string() : PathInsideFolder(m_store + "/dunka", name);
    std::error_code ec;
    // The error code overload reports a failed lookup without throwing; a folder or an empty name
    // ends in 404 as well.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec))
        return Page(404, "Not Found", "text/plain", "not found\n");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Page(404, "Not Found", "text/plain", "not found\n");
    std::ostringstream content;
    content << in.rdbuf();
    answer.body = content.str();
    return answer;
}

} // namespace pstand
