// One HTTP request as a loopback server read it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace psrv {

struct Request {
    std::string method;
    std::string target; // path and query as sent
    std::string version;
    std::vector<std::pair<std::string, std::string>> headers; // names in lower case
    std::string body;

    std::string Path() const { return target.substr(0, target.find('?')); }
    std::string Query() const {
        const size_t q = target.find('?');
        return q == std::string::npos ? std::string() : target.substr(q + 1);
    }
    std::string Header(const std::string &lowerName) const;
};

} // namespace psrv
