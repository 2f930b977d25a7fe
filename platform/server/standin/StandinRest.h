// The REST side of the stand-in web services and the link service behind it: where the link
// service runs ("<rest path>/configuration/link") and the check of Basic credentials
// ("<link path>/link/v1/access/validate"). Tests set the link address and the link users with
// control commands ("rest link TEXT", "rest user NAME:PASSWORD", "rest clear") and read the
// requests seen ("rest log", the latest thousand).
#pragma once

#include "platform/server/common/RequestLog.h"
#include "platform/server/standin/StandinHttp.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace pstand {

class UserTable;

class RestServices {
public:
    // users: the database's logins, also accepted by the link service; may be null.
    explicit RestServices(const UserTable *users) : users_(users) {}

    // A REST or link request, or a control command of this module.
    bool Handles(const Request &r) const;
    Response Handle(const Request &r);

    // The Base64 text back to bytes, padded or not; false for a character outside the alphabet.
    static bool DecodeBase64(const std::string &text, std::string &out);

private:
    Response Control(const std::string &command);
    Response Validate(const Request &r);

    const UserTable *users_;
    std::mutex mutex_;
    std::string link_;
    std::map<std::string, std::string> linkUsers_;
    psrv::RequestLog log_; // the requests seen, the oldest dropped first
};

} // namespace pstand
