#include "platform/server/standin/StandinSoap.h"

#include "platform/server/standin/StandinAdvertising.h"
#include "platform/server/standin/StandinDocuments.h"
#include "platform/server/standin/StandinElements.h"
#include "platform/server/standin/StandinJobs.h"
#include "platform/server/standin/StandinRatings.h"
#include "platform/server/standin/StandinPlaceholders.h"
#include "platform/server/standin/StandinSync.h"
#include "platform/server/standin/StandinLayout.h"
#include "platform/server/standin/StandinUiSets.h"
#include "platform/server/standin/StandinUsers.h"
#include "platform/server/standin/StandinVerification.h"
#include "platform/server/standin/StandinWorkflow.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
#include <cstdlib>
#include <strings.h>

#include <set>
#include <sstream>

namespace pstand {

namespace {

// The longest entity between "&" and ";" that XML character data can hold: "#x" and six digits.
constexpr size_t kMaxEntity = 8;
// The longest MIME boundary (RFC 2046).
constexpr size_t kMaxBoundary = 70;

// A character reference's number, digits of the base only; false for none or beyond Unicode.
bool CharacterCode(const std::string &digits, int base, long &code) {
    if (digits.empty())
        return false;
    code = 0;
    for (char c : digits) {
        const int value = HexDigit(c);
        if (value < 0 || value >= base)
            return false;
        code = code * base + value;
    }
    return code <= 0x10FFFF;
}

// Character data back to text in one pass. An entity is at most a few characters long, so the
// search for its ";" never runs further; an "&" that no known entity follows makes the text
// unreadable.
bool UnescapeXml(const std::string &text, std::string &out) {
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const size_t limit = std::min(text.size(), i + 2 + kMaxEntity);
        size_t semi = i + 1;
        while (semi < limit && text[semi] != ';')
            ++semi;
        if (semi >= limit)
            return false;
        const std::string entity = text.substr(i + 1, semi - i - 1);
        long code = 0;
        if (entity == "amp")
            out += '&';
        else if (entity == "lt")
            out += '<';
        else if (entity == "gt")
            out += '>';
        else if (entity == "quot")
            out += '"';
        else if (entity == "apos")
            out += '\'';
        else if (entity.rfind("#x", 0) == 0 && CharacterCode(entity.substr(2), 16, code))
            // The texts of this server are Latin-1 or ASCII.
            out += static_cast<char>(code & 0xFF);
        else if (entity.rfind("#", 0) == 0 && CharacterCode(entity.substr(1), 10, code))
            out += static_cast<char>(code & 0xFF);
        else
            return false;
        i = semi;
    }
    return true;
}

std::string Escape(const std::string &text) {
    return XmlEscape(text);
}

std::string LocalName(const std::string &qualified) {
    const size_t colon = qualified.find(':');
    return colon == std::string::npos ? qualified : qualified.substr(colon + 1);
}

// The operation (first element inside the body) and its child elements in order.
bool ParseCall(const std::string &xml, std::string &operation,
               std::vector<std::pair<std::string, std::string>> &params) {
    size_t body = xml.find(":Body");
    if (body == std::string::npos)
        return false;
    body = xml.find('>', body);
    size_t open = xml.find('<', body);
    if (open == std::string::npos)
        return false;
    size_t end = xml.find_first_of(" />", open + 1);
    const std::string opTag = xml.substr(open + 1, end - open - 1);
    operation = LocalName(opTag);
    const size_t opClose = xml.find('>', open);
    if (opClose == std::string::npos)
        return false;
    if (xml[opClose - 1] == '/')
        return true;
    const size_t opEnd = xml.find("</" + opTag + ">", opClose);
    if (opEnd == std::string::npos)
        return false;
    size_t at = opClose + 1;
    while (true) {
        const size_t childOpen = xml.find('<', at);
        if (childOpen == std::string::npos || childOpen >= opEnd)
            break;
        const size_t nameEnd = xml.find_first_of(" />", childOpen + 1);
        const std::string tag = xml.substr(childOpen + 1, nameEnd - childOpen - 1);
        const size_t tagClose = xml.find('>', childOpen);
        if (tagClose == std::string::npos)
            return false;
        if (xml[tagClose - 1] == '/') {
            params.emplace_back(LocalName(tag), std::string());
            at = tagClose + 1;
            continue;
        }
        const size_t close = xml.find("</" + tag + ">", tagClose);
        if (close == std::string::npos)
            return false;
        std::string value;
        if (!UnescapeXml(xml.substr(tagClose + 1, close - tagClose - 1), value))
            return false;
        params.emplace_back(LocalName(tag), std::move(value));
        at = close + tag.size() + 3;
    }
    return true;
}

// The Content-ID of a MIME part's headers as written, angle brackets included; empty when none.
std::string ContentId(const std::string &headers) {
    size_t at = 0;
    while (at < headers.size()) {
        size_t end = headers.find("\r\n", at);
        if (end == std::string::npos)
            end = headers.size();
        const std::string line = headers.substr(at, end - at);
        const size_t colon = line.find(':');
        if (colon != std::string::npos && strncasecmp(line.c_str(), "content-id", colon) == 0 && colon == 10) {
            size_t value = colon + 1;
            while (value < line.size() && line[value] == ' ')
                ++value;
            return line.substr(value);
        }
        at = end + 2;
    }
    return std::string();
}

// A multipart/related request: the first part is the envelope, the second (when there is one)
// the attachment with its Content-ID. Each part is headers, an empty line and the bytes up to the
// next delimiter.
bool SplitParts(const std::string &type, const std::string &body, std::string &envelope, std::string &attachment,
                std::string &attachmentId, bool &attached) {
    size_t at = type.find("boundary=");
    if (at == std::string::npos)
        return false;
    at += 9;
    std::string boundary;
    if (at < type.size() && type[at] == '"') {
        const size_t end = type.find('"', at + 1);
        if (end == std::string::npos)
            return false;
        boundary = type.substr(at + 1, end - at - 1);
    } else {
        boundary = type.substr(at, type.find(';', at) - at);
    }
    // A boundary is at most 70 characters (RFC 2046); the search for a delimiter costs its length
    // at every byte of the body, so a longer one is no boundary.
    if (boundary.empty() || boundary.size() > kMaxBoundary)
        return false;
    const std::string delimiter = "--" + boundary;
    std::vector<std::string> parts, ids;
    size_t start = body.find(delimiter);
    while (start != std::string::npos) {
        start += delimiter.size();
        if (body.compare(start, 2, "--") == 0)
            break;
        const size_t next = body.find("\r\n" + delimiter, start);
        if (next == std::string::npos)
            return false;
        const size_t content = body.find("\r\n\r\n", start);
        if (content == std::string::npos || content > next)
            return false;
        parts.push_back(body.substr(content + 4, next - content - 4));
        ids.push_back(ContentId(body.substr(start, content - start)));
        start = next + 2;
    }
    if (parts.empty())
        return false;
    envelope = parts[0];
    attached = parts.size() > 1;
    if (attached) {
        attachment = parts[1];
        attachmentId = ids[1];
    }
    return true;
}

std::string Param(const std::vector<std::pair<std::string, std::string>> &params, const std::string &name) {
    for (const auto &[n, v] : params)
        if (n == name)
            return v;
    return std::string();
}

constexpr const char *kEnvelopeStart = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
                                       "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>";
constexpr const char *kEnvelopeEnd = "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
// The content id under which row sets travel.
constexpr const char *kRowSetId = "8650158750002030483895161215936";

} // namespace

Response SoapServices::Evaluate(const std::vector<std::pair<std::string, std::string>> &params, bool attached,
                                const std::string &attachment, const std::string &attachmentId, std::string &record) {
    // The parameters in the order the service declares them, the attachment under the id the
    // third one names.
    static const char *const kNames[] = {"placeholderType", "placeholderField", "attachmentId"};
    bool declared = params.size() == 3;
    for (size_t i = 0; declared && i < 3; ++i)
        declared = params[i].first == kNames[i];
    if (!declared)
        return Fault("SOAP-ENV:Client", "evaluate takes placeholderType, placeholderField and attachmentId");
    if (!attached || attachmentId != "<" + params[2].second + ">")
        return Fault("SOAP-ENV:Client", "no attachment under the id " + params[2].second);
    int32_t numbers[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const std::string &text = params[static_cast<size_t>(i)].second;
        char *end = nullptr;
        errno = 0;
        const long value = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || errno != 0 || value < INT32_MIN || value > INT32_MAX)
            return Fault("SOAP-ENV:Client", std::string(kNames[i]) + " is no 32-bit number");
        numbers[i] = static_cast<int32_t>(value);
    }
    PageKey key;
    std::string text, error;
    if (!DecodePageKey(attachment, key, error))
        return Fault("SOAP-ENV:Client", error);
    record += "{page " + std::to_string(key.document) + "/" + std::to_string(key.variant) + "/" +
              std::to_string(key.index) + "}";
    std::unique_ptr<PlaceholderTexts> own;
    const PlaceholderTexts *texts = placeholders_;
    if (!placeholdersDatabase_.empty()) {
        own = std::make_unique<PlaceholderTexts>(placeholdersDatabase_);
        texts = own.get();
    }
    if (!texts->Evaluate(numbers[0], numbers[1], key, text, error))
        return Fault("ns1:VWSError_10", error);
    return Answer("evaluate", {text});
}

Response SoapServices::BestFitText(const std::vector<std::pair<std::string, std::string>> &params, bool attached,
                                   const std::string &attachment, const std::string &attachmentId) {
    if (params.size() != 2 || params[0].first != "attachmentId" || params[1].first != "locale")
        return Fault("SOAP-ENV:Client", "getBestFitText takes attachmentId and locale");
    if (!attached || attachmentId != "<" + params[0].second + ">")
        return Fault("SOAP-ENV:Client", "no attachment under the id " + params[0].second);
    std::vector<int32_t> keys;
    std::vector<std::string> texts;
    std::string error;
    if (!DecodeVariantKeys(attachment, keys, error))
        return Fault("SOAP-ENV:Client", error);
    if (!circles_->BestFitTexts(keys, params[1].second, texts, error))
        return Fault("ns1:VWSError_10", error);
    return Answer("getBestFitText", texts);
}

Response SoapServices::SaveDocument(const std::vector<std::pair<std::string, std::string>> &params, bool attached,
                                    const std::string &attachment, const std::string &attachmentId) {
    static const char *const kNames[] = {"attachmentId", "documentKey", "variantKey"};
    bool declared = params.size() == 3;
    for (size_t i = 0; declared && i < 3; ++i)
        declared = params[i].first == kNames[i];
    if (!declared)
        return Fault("SOAP-ENV:Client", "saveDocument takes attachmentId, documentKey and variantKey");
    if (!attached || attachmentId != "<" + params[0].second + ">")
        return Fault("SOAP-ENV:Client", "no attachment under the id " + params[0].second);
    int32_t numbers[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const std::string &text = params[static_cast<size_t>(i + 1)].second;
        char *end = nullptr;
        errno = 0;
        const long value = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || errno != 0 || value < INT32_MIN || value > INT32_MAX)
            return Fault("SOAP-ENV:Client", std::string(kNames[i + 1]) + " is no 32-bit number");
        numbers[i] = static_cast<int32_t>(value);
    }
    std::string saved, error;
    if (!documents_->Save(numbers[0], numbers[1], attachment, saved, error))
        return Fault("ns1:VWSError_10", error);
    return AnswerWithAttachment("saveDocument", saved);
}

namespace {

// A parameter's text as a 32-bit number; false when it is none.
bool Number(const std::string &text, int32_t &out) {
    char *end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || value < INT32_MIN || value > INT32_MAX)
        return false;
    out = static_cast<int32_t>(value);
    return true;
}

} // namespace

Response SoapServices::CompressAsync(const std::string &operation,
                                     const std::vector<std::pair<std::string, std::string>> &params) {
    const char *second = operation == "isReady" ? "processId" : "docKey";
    int32_t sid = 0, value = 0;
    if (params.size() != 2 || params[0].first != "sid" || params[1].first != second)
        return Fault("SOAP-ENV:Client", operation + " takes sid and " + second);
    if (!Number(params[0].second, sid) || sessions_.count(sid) == 0)
        return Fault("ns1:VWSError_1", "session is not valid");
    if (!Number(params[1].second, value))
        return Fault("SOAP-ENV:Client", std::string(second) + " is no 32-bit number");
    if (operation == "compressDocument") {
        std::string error;
        if (!CompressionDocumentExists(value, error))
            return Fault("ns1:VWSError_10", error);
        processes_[++nextProcess_] = readyAfter_;
        return Answer(operation, {std::to_string(nextProcess_)});
    }
    const auto process = processes_.find(value);
    if (process == processes_.end())
        return Fault("ns1:VWSError_10", "no compression process " + params[1].second);
    if (process->second > 0) {
        --process->second;
        return Answer(operation, {"0"});
    }
    processes_.erase(process);
    return Answer(operation, {"1"});
}

Response SoapServices::Synchronize(const std::string &operation,
                                   const std::vector<std::pair<std::string, std::string>> &params, bool attached,
                                   const std::string &attachment, const std::string &attachmentId,
                                   std::string &record) {
    std::vector<std::string> names = {"attachmentId", "userName"};
    if (operation == "synchronizeAndPickup")
        names.insert(names.begin() + 1, "pickupAllComponents");
    bool declared = params.size() == names.size();
    for (size_t i = 0; declared && i < names.size(); ++i)
        declared = params[i].first == names[i];
    if (!declared)
        return Fault("SOAP-ENV:Client", operation + " takes the parameters in another order");
    if (!attached || attachmentId != "<" + params[0].second + ">")
        return Fault("SOAP-ENV:Client", "no attachment under the id " + params[0].second);
    if (params.back().second.empty() || (table_ && !table_->Known(params.back().second)))
        return Fault("ns1:VWSError_3", "unknown user");
    std::string answer, summary, error;
    const bool done = tasks_->Synchronize(attachment, answer, summary, error);
    record += summary;
    if (!done)
        return Fault("ns1:VWSError_10", error);
    return AnswerWithAttachment(operation, answer);
}

SoapServices::SoapServices(std::string base, std::string authPath, std::string ns)
    : base_(std::move(base)), authPath_(std::move(authPath)), ns_(std::move(ns)) {}

bool SoapServices::Handles(const Request &r) const {
    const std::string path = r.Path();
    return r.method == "POST" && (path.rfind(base_ + "/", 0) == 0 || (!authPath_.empty() && path == authPath_));
}

Response SoapServices::Fault(const std::string &code, const std::string &text, const std::string &actor) const {
    Response answer;
    answer.status = 500;
    answer.reason = "Internal Server Error";
    answer.type = "text/xml; charset=utf-8";
    answer.body = std::string(kEnvelopeStart) + "<SOAP-ENV:Fault><faultcode>" + Escape(code) +
                  "</faultcode><faultstring>" + Escape(text) + "</faultstring>" +
                  (actor.empty() ? std::string() : "<faultactor>" + Escape(actor) + "</faultactor>") +
                  "</SOAP-ENV:Fault>" + kEnvelopeEnd;
    return answer;
}

bool SoapServices::CompressionDocumentExists(int32_t document, std::string &error) const {
    if (compressionDatabase_.empty())
        return tasks_->DocumentExists(document, error);
    return DocumentTasks(compressionDatabase_).DocumentExists(document, error);
}

// A request that cannot be read as a call is the client's fault, not a failure of the service.
Response SoapServices::Undecodable(const std::string &text) const {
    Response answer = Fault("SOAP-ENV:Client", text);
    answer.status = 400;
    answer.reason = "Bad Request";
    return answer;
}

Response SoapServices::Answer(const std::string &operation, const std::vector<std::string> &returns) const {
    Response answer;
    answer.type = "text/xml; charset=utf-8";
    answer.body = std::string(kEnvelopeStart) + "<p:" + operation + "Response xmlns:p=\"" + ns_ + "\">";
    for (const std::string &value : returns)
        answer.body += "<p:return>" + Escape(value) + "</p:return>";
    answer.body += "</p:" + operation + "Response>" + kEnvelopeEnd;
    return answer;
}

Response SoapServices::AnswerWithAttachment(const std::string &operation, const std::string &whole,
                                            const std::vector<std::string> &returns) {
    const std::string bytes = cutAttachment_ ? whole.substr(0, whole.size() / 2) : whole;
    cutAttachment_ = false;
    const Response envelope = Answer(operation, returns);
    const std::string boundary = "==stand-in-row-set==";
    Response answer;
    answer.type = "multipart/related; type=\"text/xml\"; start=\"<soap-envelope>\"; boundary=\"" + boundary + "\"";
    answer.body = "--" + boundary +
                  "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Transfer-Encoding: binary\r\n"
                  "Content-ID: <soap-envelope>\r\n\r\n" +
                  envelope.body + "\r\n--" + boundary +
                  "\r\nContent-Type: application/octet-stream\r\nContent-Transfer-Encoding: binary\r\n"
                  "Content-ID: <" +
                  std::string(kRowSetId) + ">\r\n\r\n" + bytes + "\r\n--" + boundary + "--\r\n";
    return answer;
}

Response SoapServices::Handle(const Request &r) {
    std::string operation;
    std::vector<std::pair<std::string, std::string>> params;
    const std::string type = r.Header("content-type");
    std::string envelope = r.body, attachment, attachmentId;
    bool attached = false;
    if (type.rfind("multipart/related", 0) == 0) {
        if (!SplitParts(type, r.body, envelope, attachment, attachmentId, attached))
            return Undecodable("unreadable MIME parts");
    } else if (type.rfind("text/xml", 0) != 0) {
        return Undecodable("not a SOAP 1.1 request");
    }
    if (!ParseCall(envelope, operation, params))
        return Undecodable("not a SOAP 1.1 request");
    const std::string path = r.Path();
    const std::string service = path == authPath_ ? std::string("auth") : path.substr(base_.size() + 1);

    std::lock_guard<std::mutex> lock(mutex_);
    std::string record = service + "." + operation + "(";
    for (size_t i = 0; i < params.size(); ++i) {
        const bool secret = params[i].first == "cryptedPassword" || params[i].first == "item0";
        record += (i ? "," : "") + params[i].first + "=" +
                  (secret ? std::string("****") : psrv::RequestLog::Cut(params[i].second));
    }
    record += ")";
    if (attached)
        record += "[attachment " + std::to_string(attachment.size()) + " bytes]";
    Response answer;
    auto session = [&](int32_t &sid) {
        sid = std::atoi(Param(params, "sid").c_str());
        return sessions_.count(sid) != 0;
    };
    int32_t sid = 0;
    if (refused_.count(service + "." + operation) != 0) {
        // Refused before the service runs, so the call writes nothing.
        answer = Fault("ns1:VWSError_10", operation + " failed on the server");
    } else if (service == "auth" && operation == "checkLoginParams") {
        const auto it = auth_.find(Param(params, "item0"));
        answer = it == auth_.end() || Param(params, "item1") != "false" ? Fault("ns1:VWSError_3", "login refused")
                                                                        : Answer(operation, {it->second});
    } else if (service == "ConnectionService" && operation == "loginToServer") {
        const std::string user = Param(params, "cryptedUserName"), password = Param(params, "cryptedPassword");
        const auto it = logins_.find(user);
        const bool accepted =
            it != logins_.end() ? it->second == password : table_ && table_->CheckScrambled(user, password);
        if (!accepted) {
            answer = Fault("ns1:VWSError_3", "unknown user or wrong password");
        } else {
            sid = ++nextSid_;
            Session &opened = sessions_[sid];
            if (table_ && !table_->NameOf(user, opened.user))
                opened.user.clear();
            answer = Answer(operation, {std::to_string(sid)});
        }
    } else if (service == "ConnectionService" &&
               (operation == "setUserLocale" || operation == "stillAlive" || operation == "logoutFromServer")) {
        if (!session(sid)) {
            answer = Fault("ns1:VWSError_1", "session is not valid");
        } else {
            if (operation == "setUserLocale")
                sessions_[sid].locale = Param(params, "locale");
            if (operation == "logoutFromServer")
                sessions_.erase(sid);
            answer = Answer(operation, {});
        }
    } else if (service == "VersionService" && operation == "getVersionString") {
        answer = versionString_ ? Answer(operation, {*versionString_})
                                : Fault("ns1:VWSError_10", "the server's version is not configured");
    } else if (service == "TestService" && operation == "getBoolean") {
        // The debug palette's test operation, at "<services>/TestService" in the services'
        // namespace: true when both booleans are true and "a1" is 1.
        const bool both = Param(params, "bool1") == "true" && Param(params, "bool2") == "true";
        answer = Answer(operation, {both && Param(params, "a1") == "1" ? "true" : "false"});
    } else if (service == "WebPreviewService" && operation == "getTemplates") {
        answer = Answer(operation, templates_);
    } else if (service == "EleSearchService" && operation == "getSimilarElements") {
        const auto it = similar_.find(Param(params, "item0"));
        if (it != similar_.end() && it->second == "fault") {
            answer = Fault("ns1:VWSError_10", "the similar elements cannot be found");
        } else {
            std::vector<std::string> values;
            std::stringstream list(it == similar_.end() ? std::string() : it->second);
            for (std::string value; std::getline(list, value, ',');)
                if (!value.empty())
                    values.push_back(value);
            answer = Answer(operation, values);
        }
    } else if (service == "SpellcheckBinaryService" && operation == "performSpellcheck") {
        if (!session(sid)) {
            answer = Fault("ns1:VWSError_1", "session is not valid");
        } else {
            // No misspelling, no attachment.
            const std::vector<Misspelling> found = spell_.Check(Param(params, "text"));
            answer = found.empty() ? Answer(operation, {}) : AnswerWithAttachment(operation, SpellRowSet(found));
        }
    } else if (service == "UISetsService" && operation == "getForUserAndType" && uiSets_) {
        // The type is a 16-bit number; the user one the user table knows.
        const std::string typeText = Param(params, "uicType");
        char *end = nullptr;
        errno = 0;
        const long type = std::strtol(typeText.c_str(), &end, 10);
        std::string rows;
        int32_t count = 0;
        if (typeText.empty() || *end != '\0' || errno != 0 || type < SHRT_MIN || type > SHRT_MAX)
            answer = Fault("SOAP-ENV:Client", "uicType is no 16-bit number");
        else if (!table_ || !table_->Known(Param(params, "user")))
            answer = Fault("ns1:VWSError_3", "unknown user");
        else if (!uiSets_->RowSet(static_cast<int16_t>(type), rows, count))
            answer = Fault("ns1:VWSError_10", "the UI sets cannot be read");
        else
            answer = AnswerWithAttachment(operation, rows, {std::to_string(count)});
    } else if (service == "SpellcheckService" && (operation == "addWord" || operation == "removeWord")) {
        if (operation == "addWord")
            spell_.AddWord(Param(params, "word"));
        else
            spell_.RemoveWord(Param(params, "word"));
        answer = Answer(operation, {});
    } else if (service == "PlaceholderService" && operation == "evaluate" && placeholders_) {
        answer = Evaluate(params, attached, attachment, attachmentId, record);
    } else if (service == "AdvertisingCircleService" && operation == "getBestFitText" && circles_) {
        answer = BestFitText(params, attached, attachment, attachmentId);
    } else if (service == "DocumentServiceNG" && operation == "syncLinkedOffers") {
        int32_t document = 0;
        if (params.size() != 1 || params[0].first != "documentKey" || !Number(params[0].second, document))
            answer = Fault("SOAP-ENV:Client", "syncLinkedOffers takes the 32-bit documentKey");
        else if (linkedOffersLocked_)
            answer = Fault("ns1:LOCKED_DOCUMENT_VARIANTS", *linkedOffersLocked_);
        else
            answer = Answer(operation, linkedOffers_);
        linkedOffersLocked_.reset();
    } else if (service == "DocumentServiceNG" && operation == "saveDocument" && documents_) {
        answer = SaveDocument(params, attached, attachment, attachmentId);
    } else if (service == "VerificationService" && verification_ &&
               (operation == "getVerificationDokEncoded" || operation == "verifyDok")) {
        answer = Verify(operation, params);
    } else if (service == "CompressionService" && operation == "compressDocument" && tasks_) {
        int32_t document = 0;
        std::string error;
        if (params.size() != 1 || params[0].first != "dokKey" || !Number(params[0].second, document))
            answer = Fault("SOAP-ENV:Client", "compressDocument takes the 32-bit dokKey");
        else if (!CompressionDocumentExists(document, error))
            answer = Fault("ns1:VWSError_10", error);
        else
            answer = Answer(operation, {});
    } else if (service == "CompressionAsyncService" && (operation == "compressDocument" || operation == "isReady") &&
               tasks_) {
        answer = CompressAsync(operation, params);
    } else if (service == "WorkflowExtService" && operation == "setStatus" && tasks_) {
        // sid, the workflow objects (one element each), the status key and the two actions.
        std::vector<int32_t> objects;
        int32_t status = 0, value = 0;
        bool declared = params.size() >= 5 && params[0].first == "sid";
        size_t at = 1;
        for (; declared && at < params.size() && params[at].first == "workflowObjects"; ++at) {
            declared = Number(params[at].second, value);
            objects.push_back(value);
        }
        declared = declared && params.size() == at + 3 && params[at].first == "statusKey" &&
                   params[at + 1].first == "incStatusAction" && params[at + 2].first == "decStatusAction" &&
                   Number(params[at].second, status) && status >= SHRT_MIN && status <= SHRT_MAX;
        int32_t sid = 0, count = 0;
        std::string error;
        if (!declared)
            answer = Fault("SOAP-ENV:Client",
                           "setStatus takes sid, workflowObjects, statusKey, incStatusAction and decStatusAction");
        else if (!Number(params[0].second, sid) || sessions_.count(sid) == 0)
            answer = Fault("ns1:VWSError_1", "session is not valid");
        else if (!tasks_->SetWorkflowStatus(objects, status, count, error))
            answer = Fault("ns1:VWSError_10", error);
        else
            answer = Answer(operation, {std::to_string(count)});
    } else if (service == "DocSynchronizerService" &&
               (operation == "synchronize" || operation == "synchronizeAndPickup") && tasks_) {
        answer = Synchronize(operation, params, attached, attachment, attachmentId, record);
    } else if (elements_ && ElementServices::Serves(service, operation)) {
        answer = ElementCall(service, operation, params, attached, attachment, attachmentId);
    } else if (service == "DidezarOziziro" && operation == "updateRatings" && ratings_) {
        int32_t document = 0, variant = 0, rated = 0;
        std::string error;
        // The client sends no session id: the service works while anyone is logged in.
        if (params.size() != 2 || params[0].first != "documentKey" || params[1].first != "variantKey" ||
            !Number(params[0].second, document) || !Number(params[1].second, variant))
            answer = Fault("SOAP-ENV:Client", "updateRatings takes documentKey and variantKey");
        else if (sessions_.empty())
            answer = Fault("ns1:VWSError_1", "session is not valid");
        else if (!(ratingsDatabase_.empty() ? *ratings_ : RatingService(ratingsDatabase_))
                      .UpdateRatings(document, variant, rated, error))
            answer = Fault("ns1:VWSError_10", error);
        else
            answer = Answer(operation, {});
    } else if (service == "DTSDocumentService" && operation == "exportTexts" && textExports_) {
        answer = TextExportCall(params, attached, attachment, attachmentId);
    } else if (layouts_ && LayoutServices::Serves(service, operation)) {
        answer = LayoutCall(operation, params, attached, attachment, attachmentId, &record);
    } else if (jobs_ && JobServices::Serves(service, operation)) {
        answer = JobCall(service, operation, params, attached, attachment, attachmentId);
    } else if (workflow_ && WorkflowServices::Serves(service, operation)) {
        answer = WorkflowCall(service, operation, params, attached, attachment, attachmentId);
    } else {
        answer = Fault("ns1:VWSError_10", "operation " + operation + " of " + service + " is not available");
    }
    // While the services are down every call fails, the login as well.
    if (down_)
        answer = Fault("ns1:VWSError_99", "the web services are down");
    const auto failing = failCalls_.find(service + "." + operation);
    if (failing != failCalls_.end() && --failing->second == 0) {
        failCalls_.erase(failing);
        answer = Fault("ns1:VWSError_99", "failure asked for by the test");
    }
    if (faultLength_ > 0)
        answer = Fault("ns1:VWSError_99", std::string(faultLength_, 'f'), std::string(faultLength_, 'a'));
    faultLength_ = 0;
    if (!faultCode_.empty())
        answer = Fault(faultCode_, "fault asked for by the test");
    faultCode_.clear();
    answer.delayMs = delayMs_;
    delayMs_ = 0;
    answer.hangUp = hangUp_;
    answer.drop = dropNext_;
    dropNext_ = false;
    calls_.Add(std::move(record));
    return answer;
}

std::string SoapServices::Control(const std::string &command) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (command == "soap expire") {
        sessions_.clear();
        return "ok\n";
    }
    if (command == "soap down" || command == "soap up") {
        // Down ends every session, as a server that went away; up answers again.
        down_ = command == "soap down";
        if (down_)
            sessions_.clear();
        return "ok\n";
    }
    if (command.rfind("soap version-string=", 0) == 0) {
        // The version service's answer from now on; nothing after the "=": a fault again.
        const std::string text = command.substr(20);
        if (text.empty())
            versionString_.reset();
        else
            versionString_ = text;
        return "ok\n";
    }
    if (command.rfind("soap ratings-database=", 0) == 0) {
        ratingsDatabase_ = command.substr(22);
        return "ok\n";
    }
    if (command.rfind("soap layouts-database=", 0) == 0) {
        layoutsDatabase_ = command.substr(22);
        return "ok\n";
    }
    if (command.rfind("soap similar-elements=", 0) == 0) {
        // "ELEMENT=KEY,VARIANT,..." or "ELEMENT=fault" as at the start; "ELEMENT=" forgets it.
        const std::string value = command.substr(22);
        const size_t sep = value.find('=');
        if (sep == std::string::npos || sep == 0)
            return "bad\n";
        if (sep + 1 == value.size())
            similar_.erase(value.substr(0, sep));
        else
            similar_[value.substr(0, sep)] = value.substr(sep + 1);
        return "ok\n";
    }
    if (command.rfind("soap elements-database=", 0) == 0) {
        elementsDatabase_ = command.substr(23);
        return "ok\n";
    }
    if (command.rfind("soap assets-database=", 0) == 0) {
        assetsDatabase_ = command.substr(21);
        return "ok\n";
    }
    if (command.rfind("soap placeholders-database=", 0) == 0) {
        placeholdersDatabase_ = command.substr(27);
        return "ok\n";
    }
    if (command.rfind("soap compression-database=", 0) == 0) {
        compressionDatabase_ = command.substr(26);
        return "ok\n";
    }
    if (command.rfind("soap fault-length=", 0) == 0) {
        uint64_t n = 0;
        if (!ParseBoundedNumber(command.substr(18), 1000000, n))
            return "bad\n";
        faultLength_ = static_cast<size_t>(n);
        return "ok\n";
    }
    if (command.rfind("soap layout-conflicts=", 0) == 0) {
        // How many element layout conflicts the check "10103" finds from now on.
        uint64_t n = 0;
        if (!ParseBoundedNumber(command.substr(22), 100, n))
            return "bad\n";
        layoutConflicts_ = static_cast<int32_t>(n);
        return "ok\n";
    }
    if (command.rfind("soap verify-line=", 0) == 0) {
        // One line of the next verification answer, as the server would send it.
        verifyLines_.push_back(command.substr(17));
        return "ok\n";
    }
    if (command.rfind("soap fault-code=", 0) == 0) {
        faultCode_ = command.substr(16);
        return "ok\n";
    }
    if (command.rfind("soap fail=", 0) == 0) {
        // "soap fail=Service.operation:N": the N-th next call of that operation answers a fault.
        const std::string spec = command.substr(10);
        const size_t colon = spec.rfind(':');
        uint64_t n = 0;
        if (colon == std::string::npos || spec.find('.') > colon ||
            !ParseBoundedNumber(spec.substr(colon + 1), 1000000, n) || n == 0)
            return "bad\n";
        failCalls_[spec.substr(0, colon)] = static_cast<int32_t>(n);
        return "ok\n";
    }
    if (command.rfind("soap linked-offers=", 0) == 0) {
        linkedOffers_.clear();
        const std::string keys = command.substr(19);
        for (size_t from = 0; from < keys.size();) {
            const size_t comma = std::min(keys.find(',', from), keys.size());
            int32_t key = 0;
            if (!Number(keys.substr(from, comma - from), key)) {
                linkedOffers_.clear();
                return "bad\n";
            }
            linkedOffers_.push_back(std::to_string(key));
            from = comma + 1;
        }
        return "ok\n";
    }
    if (command.rfind("soap linked-offers-locked=", 0) == 0) {
        linkedOffersLocked_ = command.substr(26);
        return "ok\n";
    }
    if (command == "soap hang-up=on" || command == "soap hang-up=off") {
        hangUp_ = command == "soap hang-up=on";
        return "ok\n";
    }
    if (command == "soap drop-next") {
        dropNext_ = true;
        return "ok\n";
    }
    if (command.rfind("soap delay=", 0) == 0) {
        delayMs_ = std::atoi(command.c_str() + 11);
        return "ok\n";
    }
    if (command.rfind("soap ready-after=", 0) == 0) {
        uint64_t n = 0;
        if (!ParseBoundedNumber(command.substr(17), 1000000000, n))
            return "bad\n";
        readyAfter_ = static_cast<int32_t>(n);
        return "ok\n";
    }
    if (command.rfind("soap jobs-clock=", 0) == 0) {
        // Seconds since 1970 (UTC) of the session's clock; "0" goes back to the system's time.
        uint64_t seconds = 0;
        if (!jobs_ || !ParseBoundedNumber(command.substr(16), 32503680000ull, seconds))
            return "bad\n";
        jobs_->SetClock(static_cast<int64_t>(seconds));
        return "ok\n";
    }
    if (command.rfind("soap jobs-page-size=", 0) == 0) {
        uint64_t jobs = 0;
        if (!jobs_ || !ParseBoundedNumber(command.substr(20), 1000, jobs) || jobs == 0)
            return "bad\n";
        jobs_->SetPageSize(static_cast<int32_t>(jobs));
        return "ok\n";
    }
    if (command.rfind("soap jobs-unfinishable=", 0) == 0) {
        // Comma-separated job keys; nothing after "=" makes every open job finishable again.
        if (!jobs_)
            return "bad\n";
        std::set<int32_t> keys;
        const std::string list = command.substr(23);
        for (size_t at = 0; at < list.size();) {
            const size_t end = std::min(list.find(',', at), list.size());
            uint64_t key = 0;
            if (!ParseBoundedNumber(list.substr(at, end - at), INT32_MAX, key))
                return "bad\n";
            keys.insert(static_cast<int32_t>(key));
            at = end + 1;
        }
        jobs_->SetUnfinishable(std::move(keys));
        return "ok\n";
    }
    if (command.rfind("soap refuse=", 0) == 0) {
        // "soap refuse=Service.operation": every later call of it fails before the service runs;
        // nothing after "=" lets every call through again.
        const std::string call = command.substr(12);
        if (call.empty()) {
            refused_.clear();
            return "ok\n";
        }
        const size_t dot = call.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == call.size())
            return "bad\n";
        refused_.insert(call);
        return "ok\n";
    }
    if (command == "soap cut-attachment") {
        cutAttachment_ = true;
        return "ok\n";
    }
    if (command == "soap calls") {
        return calls_.Lines();
    }
    if (command == "soap clear") {
        calls_.Clear();
        return "ok\n";
    }
    return "unknown\n";
}

Response SoapServices::Verify(const std::string &operation,
                              const std::vector<std::pair<std::string, std::string>> &params) {
    const int32_t sid = std::atoi(Param(params, "sid").c_str());
    if (sessions_.count(sid) == 0)
        return Fault("ns1:VWSError_1", "session is not valid");
    if (operation == "getVerificationDokEncoded")
        return Answer(operation, {VerificationChecks::EncodedEntries()});
    std::vector<std::string> variants, pages;
    for (const auto &param : params) {
        if (param.first == "kavkeys")
            variants.push_back(param.second);
        else if (param.first == "pageRanges")
            pages.push_back(param.second);
    }
    std::vector<std::string> findings;
    if (!verifyLines_.empty()) {
        findings.swap(verifyLines_);
        return Answer(operation, findings);
    }
    std::string error;
    if (!verification_->Verify(Param(params, "whatToCheck"), std::atoi(Param(params, "katkey").c_str()),
                               IntegersOf(variants), IntegersOf(pages), findings, error, layoutConflicts_))
        return Fault("ns1:VWSError_10", error);
    return Answer(operation, findings);
}

} // namespace pstand
