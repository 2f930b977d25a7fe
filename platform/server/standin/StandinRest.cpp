/*
 * Answers the REST and link requests of the tests and the control commands that prepare those
 * answers. Handles decides whether a request belongs here, and Handle then sends it to the control
 * commands, the link address or the credential check. The link address, link users, forced status
 * and both logs are shared between requests and guarded by one mutex. That mutex is not recursive,
 * so it is held in short scopes and not across a call that locks it again.
 */
#include "platform/server/standin/StandinRest.h"

#include "platform/server/standin/StandinUsers.h"

namespace pstand {

namespace {

constexpr char kControlPrefix[] = "rest ";

bool EndsWith(const std::string &text, const std::string &tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

Response Status(int status, const char *reason, const std::string &body) {
    Response answer;
    answer.status = status;
    answer.reason = reason;
    answer.type = "text/plain";
    answer.body = body;
    return answer;
}

} // namespace

// A control request whose body does not start with "rest " is declined here. Handle repeats only
// part of these tests, so it is to be called only after this returned true.
bool RestServices::Handles(const Request &r) const {
    if (r.method == "POST" && r.Path() == "/__control")
        return r.body.rfind(kControlPrefix, 0) == 0;
    const std::string path = r.Path();
    return r.method == "GET" &&
           (EndsWith(path, "/rest/configuration/link") || EndsWith(path, "/link/v1/access/validate"));
}

Response RestServices::Handle(const Request &r) {
    // Control requests return before the log entry is made, so "rest log" shows only service
    // calls. The array size includes the terminating zero, so five characters are cut: "rest link
    // X" becomes "link X".
    if (r.Path() == "/__control")
        return Control(r.body.substr(sizeof kControlPrefix - 1));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        log_.Add(r.method + " " + r.target);
    }
    if (EndsWith(r.Path(), "/rest/configuration/link")) {
        std::lock_guard<std::mutex> lock(mutex_);
        return Status(200, "OK", link_);
    }
    // Called without the lock, because Validate takes it itself.
    return Validate(r);
}

// Holds the lock for the whole command, so a request sees the state before or after it, including
// all of "clear". The validate commands are tried first, and handled tells whether one of them
// matched.
Response RestServices::Control(const std::string &command) {
    std::lock_guard<std::mutex> lock(mutex_);
    bool handled = false;
    Response validate = ValidateControl(command, handled);
    if (handled)
        return validate;
    if (command.rfind("link ", 0) == 0) {
        link_ = command.substr(5);
        return Status(200, "OK", "ok\n");
    }
    if (command == "link") {
        link_.clear();
        return Status(200, "OK", "ok\n");
    }
    if (command.rfind("user ", 0) == 0) {
        const std::string pair = command.substr(5);
        // Split at the first colon, as Basic credentials are, so a password may contain colons:
        // "a:b:c" is user a with password b:c. Naming a user again replaces the password.
        const size_t colon = pair.find(':');
        if (colon == std::string::npos)
            return Status(400, "Bad Request", "bad user\n");
        linkUsers_[pair.substr(0, colon)] = pair.substr(colon + 1);
        return Status(200, "OK", "ok\n");
    }
    if (command == "log") {
        return Status(200, "OK", log_.Lines());
    }
    // Forgets everything that commands and requests left here. The database logins in users_ are
    // not part of it and stay accepted.
    if (command == "clear") {
        link_.clear();
        linkUsers_.clear();
        log_.Clear();
        validateStatus_ = 0;
        authorizations_.Clear();
        return Status(200, "OK", "ok\n");
    }
    return Status(400, "Bad Request", "unknown rest command\n");
}

// Records the header before judging it, so refused checks and checks without credentials are
// listed too. A forced status then wins over the credentials, which are not even decoded.
Response RestServices::Validate(const Request &r) {
    const std::string authorization = r.Header("authorization");
    {
        std::lock_guard<std::mutex> lock(mutex_);
        authorizations_.Add(authorization);
        if (validateStatus_ != 0)
            return Status(validateStatus_, validateStatus_ == 200 ? "OK" : "Refused", "\n");
    }
    std::string credentials;
    if (authorization.rfind("Basic ", 0) != 0 || !DecodeBase64(authorization.substr(6), credentials))
        return Status(401, "Unauthorized", "no credentials\n");
    const size_t colon = credentials.find(':');
    if (colon == std::string::npos)
        return Status(401, "Unauthorized", "no credentials\n");
    const std::string user = credentials.substr(0, colon), password = credentials.substr(colon + 1);
    bool valid = false;
    {
        // The lock covers only the map lookup; the database logins are asked after it is released.
        // They are asked whenever the link users do not match, so a name known to both is accepted
        // with either password.
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = linkUsers_.find(user);
        valid = found != linkUsers_.end() && found->second == password;
    }
    if (!valid && users_)
        valid = users_->Check(user, password);
    return valid ? Status(200, "OK", "valid\n") : Status(401, "Unauthorized", "invalid\n");
}

// --- the link check's answer and the headers it was sent ---

// Under the module's lock.
Response RestServices::ValidateControl(const std::string &command, bool &handled) {
    handled = true;
    if (command == "validate-status") {
        validateStatus_ = 0;
        return Status(200, "OK", "ok\n");
    }
    if (command.rfind("validate-status ", 0) == 0) {
        const std::string number = command.substr(16);
        // Exactly three digits are let through, so the conversion below can neither throw nor
        // overflow.
        if (number.size() != 3 || number.find_first_not_of("0123456789") != std::string::npos)
            return Status(400, "Bad Request", "bad status\n");
        validateStatus_ = std::stoi(number);
        return Status(200, "OK", "ok\n");
    }
    if (command == "authorization")
        return Status(200, "OK", authorizations_.Lines());
    handled = false;
    return Response();
}

// Collects six bits per character and emits a byte once eight are there. "YTpi" gives "a:b";
// "YTo=" gives "a:", with the two bits left over dropped. Decoding stops at the first '=', and
// whatever follows is not examined. After a failure out holds the bytes decoded so far.
bool RestServices::DecodeBase64(const std::string &text, std::string &out) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    out.clear();
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=')
            break;
        const size_t value = alphabet.find(c);
        if (value == std::string::npos)
            return false;
        // Old bits shift out at the top harmlessly: fewer than eight are pending at a time, and
        // the mask below picks just the byte wanted.
        bits = (bits << 6) | static_cast<uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    return true;
}

} // namespace pstand
