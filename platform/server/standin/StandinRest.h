// The REST side of the stand-in web services and the link service behind it: where the link
// service runs ("<rest path>/configuration/link") and the check of Basic credentials
// ("<link path>/link/v1/access/validate"). Tests set the link address and the link users with
// control commands ("rest link TEXT", "rest user NAME:PASSWORD", "rest clear") and read the
// requests seen ("rest log", the latest thousand).
//
// For the login's link check: "rest validate-status N" makes the check answer N whatever the
// credentials ("rest validate-status" alone goes back to checking them), and "rest
// authorization" lists the Authorization header of every check seen, one a line.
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

    // --- the link check's answer and the headers it was sent ---
    Response ValidateControl(const std::string &command, bool &handled);
    int validateStatus_ = 0;           // 0: check the credentials
    psrv::RequestLog authorizations_;  // the Authorization header of each check
};

} // namespace pstand
