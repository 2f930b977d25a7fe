#include "platform/server/standin/StandinDunka.h"

#include <fstream>
#include <sstream>

namespace pstand {

namespace {
const std::string kPrefix = "/dunka/";
} // namespace

bool DunkaImages::Handles(const Request &r) const {
    return r.method == "GET" && r.Path().rfind(kPrefix, 0) == 0;
}

Response DunkaImages::Handle(const Request &r) const {
    Response answer;
    const std::string name = r.Path().substr(kPrefix.size());
    if (name.rfind("error500/", 0) == 0) {
        answer.status = 500;
        answer.reason = "Internal Server Error";
        answer.type = "text/html";
        answer.body = "<html><body>internal error</body></html>\n";
        return answer;
    }
    std::ifstream in;
    // Only names inside the folder are served.
    if (!name.empty() && name.find("..") == std::string::npos)
        in.open(m_store + "/dunka/" + name, std::ios::binary);
    if (!in) {
        answer.status = 404;
        answer.reason = "Not Found";
        answer.type = "text/plain";
        answer.body = "not found\n";
        return answer;
    }
    std::ostringstream content;
    content << in.rdbuf();
    answer.body = content.str();
    return answer;
}

} // namespace pstand
