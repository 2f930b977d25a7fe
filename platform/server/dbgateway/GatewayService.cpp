#include "platform/server/dbgateway/GatewayService.h"

#include "platform/server/dbgateway/GatewayWire.h"
#include "platform/server/dbgateway/StreamCipher.h"
#include "platform/server/dbgateway/WireReader.h"
#include "platform/server/dbgateway/WireWriter.h"
#include "platform/sqlengine/Error.h"
#include "platform/sqlengine/Formats.h"
#include "platform/sqlengine/Statement.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace pgate {

namespace {

// Opcodes.
constexpr int16_t kLogin = 1;
constexpr int16_t kLogoff = 2;
constexpr int16_t kBegin = 3;
constexpr int16_t kCommit = 4;
constexpr int16_t kRollback = 5;
constexpr int16_t kStatement = 6;
constexpr int16_t kUnget = 7;
constexpr int16_t kContinue = 9;

// Statuses.
constexpr int32_t kOk = 0;
constexpr int32_t kBadLogin = 2;
constexpr int32_t kNoSession = 3;
constexpr int32_t kDatabase = 8;
constexpr int32_t kUnreadable = 10;
constexpr int32_t kIncomplete = 12;

// Parameter flags.
constexpr uint8_t kParamNull = 1;
constexpr uint8_t kParamOut = 4;

// The vendor error of a value too long for its field.
constexpr int32_t kTruncatedVendor = 1406;

bool ValidOpcode(int16_t op) {
    return (op >= kLogin && op <= kUnget) || op == kContinue;
}

std::string NumberText(double v) {
    if (!std::isfinite(v))
        return "0";
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    return r.ec == std::errc() ? std::string(buffer, r.ptr) : std::string("0");
}

std::string ValueText(const psql::Value &v) {
    switch (v.type) {
    case psql::Value::Type::Integer:
        return psql::FormatInteger(v.integer);
    case psql::Value::Type::Real:
        return NumberText(v.real);
    case psql::Value::Type::Text:
    case psql::Value::Type::Blob:
        return v.bytes;
    default:
        return std::string();
    }
}

int64_t ValueInteger(const psql::Value &v) {
    switch (v.type) {
    case psql::Value::Type::Integer:
        return v.integer;
    case psql::Value::Type::Real:
        return static_cast<int64_t>(std::llround(v.real));
    case psql::Value::Type::Text:
        return std::strtoll(v.bytes.c_str(), nullptr, 10);
    default:
        return 0;
    }
}

// The wire type that describes a result column.
int32_t WireOf(const psql::Column &c, const std::vector<psql::Row> &rows, size_t index) {
    switch (c.type) {
    case psql::ColumnType::Varchar:
        return 6;
    case psql::ColumnType::Char:
        return 5;
    case psql::ColumnType::Number: {
        if (!c.declared) {
            // An expression: whole numbers go as 64-bit integers, anything else as a double.
            for (const psql::Row &r : rows)
                if (r[index].type == psql::Value::Type::Real)
                    return 8;
            return 1;
        }
        if (c.scale == 0 && c.precision > 0)
            return c.precision <= 9 ? 2 : 1;
        return 8;
    }
    case psql::ColumnType::Float:
        return 16;
    case psql::ColumnType::Date:
    case psql::ColumnType::Timestamp:
        return 14;
    case psql::ColumnType::Clob:
    case psql::ColumnType::Long:
        return 7;
    case psql::ColumnType::Blob:
    case psql::ColumnType::LongRaw:
    case psql::ColumnType::Raw:
        return 11;
    }
    return 6;
}

std::string Describe(const std::vector<psql::Column> &columns, const std::vector<int32_t> &wires) {
    WireWriter w;
    for (size_t i = 0; i < columns.size(); ++i) {
        const psql::Column &c = columns[i];
        w.Str(c.name.substr(0, Utf8Cut(c.name, 0xFFFE)));
        w.I16(static_cast<int16_t>(wires[i]));
        if (wires[i] == 5 || wires[i] == 6)
            w.I16(static_cast<int16_t>(c.size > 32767 ? 32767 : c.size));
        if (wires[i] == 8) {
            w.I16(c.precision);
            w.I16(c.scale);
        }
    }
    return w.Take();
}

bool IsProcedureName(const std::string &name) {
    if (name.empty())
        return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
              c == '#' || c == '.'))
            return false;
    return true;
}

} // namespace

struct Service::Request {
    int32_t session = 0;
    int32_t number = 0;
    int16_t opcode = 0;
    std::string body;
    bool enciphered = false;
    uint16_t sub = 0;
    std::string sqlText;
};

// --- injections ---

bool ParseInjection(const std::string &text, Injection &out) {
    out = Injection();
    std::istringstream in(text);
    std::string item;
    bool any = false;
    while (in >> item) {
        const size_t eq = item.find('=');
        if (eq == std::string::npos)
            return false;
        const std::string key = item.substr(0, eq);
        const std::string value = item.substr(eq + 1);
        const int32_t n = static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 10));
        if (key == "op")
            out.opcode = n;
        else if (key == "sub")
            out.subCommand = n;
        else if (key == "sql")
            out.sqlPart = value;
        else if (key == "status")
            out.status = n;
        else if (key == "vendor")
            out.vendor = n;
        else if (key == "delay")
            out.delayMs = n;
        else if (key == "incomplete")
            out.incomplete = n;
        else if (key == "close")
            (value == "before" ? out.closeBefore : out.closeAfter) = true;
        else if (key == "count")
            out.count = n;
        else
            return false;
        any = true;
    }
    return any;
}

Injection *Service::FindInjection(const Request &r) {
    for (auto it = injections_.begin(); it != injections_.end(); ++it) {
        Injection &inj = *it;
        if (inj.opcode && inj.opcode != r.opcode)
            continue;
        if (inj.subCommand && (r.opcode != kStatement || inj.subCommand != r.sub))
            continue;
        if (!inj.sqlPart.empty() && r.sqlText.find(inj.sqlPart) == std::string::npos)
            continue;
        return &inj;
    }
    return nullptr;
}

// --- service ---

Service::Service(const Options &options)
    : options_(options), injections_(options.injections), random_(std::random_device{}()), key_(RequestKey()) {}

Service::~Service() = default;

std::string Service::Answer(int32_t number, int32_t status, int32_t vendor, const std::string &text,
                            const std::string &body) const {
    WireWriter w;
    w.I32(number);
    w.I16(0);
    w.I32(status);
    w.I32(vendor);
    w.Str(std::string_view(text).substr(0, Utf8Cut(text, 4000)));
    w.Raw(body);
    return w.Take();
}

std::string Service::Finish(const std::string &plain, bool enciphered, bool deflate) const {
    std::string data = plain;
    if (deflate) {
        std::string packed = Deflate(plain);
        if (!packed.empty())
            data = std::move(packed);
    }
    if (enciphered)
        data = StreamCipher(key_).Apply(data);
    return data;
}

Reply Service::Handle(const std::string &body, bool deflate) {
    std::lock_guard<std::mutex> lock(mutex_);
    Count("messages");
    if (deflate)
        Count("deflated");

    // Which reading of the bytes makes sense: deciphered, plain, or (auto) either.
    std::vector<std::pair<std::string, bool>> candidates;
    if (options_.cipher != CipherMode::Off)
        candidates.emplace_back(StreamCipher(key_).Apply(body), true);
    if (options_.cipher != CipherMode::On)
        candidates.emplace_back(body, false);
    Request request;
    bool readable = false;
    for (const auto &[data, enciphered] : candidates) {
        WireReader r(data);
        Request c;
        c.session = r.I32();
        c.number = r.I32();
        c.opcode = r.I16();
        c.enciphered = enciphered;
        if (r.Failed() || !ValidOpcode(c.opcode))
            continue;
        if (c.opcode == kLogin ? c.session != 0 : (options_.cipher == CipherMode::Auto && !sessions_.count(c.session)))
            continue;
        c.body = data.substr(10);
        request = std::move(c);
        readable = true;
        break;
    }
    Reply reply;
    if (!readable) {
        Count("unreadable");
        WireReader r(candidates.front().first);
        const int32_t number = (r.I32(), r.I32());
        reply.body = Finish(Answer(number, kUnreadable, 0, "protocol error: request not readable"),
                            candidates.front().second, deflate);
        return reply;
    }
    if (request.opcode == kLogin) {
        Count("logins");
        if (!request.enciphered)
            Count("plain-logins");
    }
    if (request.opcode == kStatement) {
        WireReader r(request.body);
        r.U32();
        request.sub = r.U16();
        if (request.sub == 7)
            request.sqlText = r.LongStr();
        else if (request.sub == 1 || request.sub == 2 || request.sub == 5)
            request.sqlText = r.Str();
    }

    // A repeated request number is answered from the cache: the request never runs twice.
    if (request.opcode != kLogin) {
        auto it = sessions_.find(request.session);
        if (it != sessions_.end() && it->second.cached && it->second.cachedNumber == request.number) {
            Session &s = it->second;
            Count(request.opcode == kContinue ? "continues" : "replays");
            std::string plain = s.incompleteLeft > 0 ? Answer(request.number, kIncomplete, 0, "") : s.cachedAnswer;
            if (s.incompleteLeft > 0)
                --s.incompleteLeft;
            reply.body = Finish(plain, request.enciphered, deflate);
            return reply;
        }
        if (request.opcode == kContinue) {
            reply.body =
                Finish(Answer(request.number, kUnreadable, 0, "nothing to continue"), request.enciphered, deflate);
            return reply;
        }
    }

    Injection fired;
    bool hasInjection = false;
    if (Injection *inj = FindInjection(request)) {
        fired = *inj;
        hasInjection = true;
        if (--inj->count <= 0)
            injections_.erase(injections_.begin() + (inj - injections_.data()));
        Count("injected");
    }
    if (hasInjection && fired.closeBefore) {
        reply.close = true;
        return reply;
    }
    if (hasInjection && fired.status >= 0) {
        if (fired.status == kNoSession)
            sessions_.erase(request.session);
        reply.body = Finish(Answer(request.number, fired.status, fired.vendor, ""), request.enciphered, deflate);
        reply.delayMs = fired.delayMs;
        return reply;
    }

    std::string plain = Dispatch(request);
    auto it = sessions_.find(request.session);
    if (request.opcode != kLogin && it != sessions_.end()) {
        Session &s = it->second;
        s.cached = true;
        s.cachedNumber = request.number;
        s.cachedAnswer = plain;
        s.incompleteLeft = hasInjection ? fired.incomplete : 0;
        if (s.incompleteLeft > 0) {
            --s.incompleteLeft;
            plain = Answer(request.number, kIncomplete, 0, "");
        }
    }
    reply.body = Finish(plain, request.enciphered, deflate);
    if (hasInjection) {
        reply.delayMs = fired.delayMs;
        reply.noReply = fired.closeAfter;
        reply.close = fired.closeAfter;
    }
    return reply;
}

std::string Service::Control(const std::string &command) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::istringstream in(command);
    std::string verb;
    in >> verb;
    if (verb == "inject") {
        std::string rest;
        std::getline(in, rest);
        Injection inj;
        if (!ParseInjection(rest, inj))
            return "error: bad injection\n";
        injections_.push_back(inj);
        return "ok\n";
    }
    if (verb == "clear") {
        injections_.clear();
        stats_.clear();
        return "ok\n";
    }
    if (verb == "drop-sessions") {
        sessions_.clear();
        return "ok\n";
    }
    if (verb == "stats") {
        std::string out;
        for (const auto &[name, value] : stats_)
            out += name + "=" + std::to_string(value) + "\n";
        out += "sessions=" + std::to_string(sessions_.size()) + "\n";
        return out;
    }
    return "error: unknown command\n";
}

// --- requests ---

std::string Service::Dispatch(Request &request) {
    if (request.opcode == kLogin)
        return HandleLogin(request);
    auto it = sessions_.find(request.session);
    if (it == sessions_.end())
        return Answer(request.number, kNoSession, 0, "session unknown or ended");
    Session &s = it->second;
    auto dbError = [&](const psql::Error &e) {
        if (e.kind == psql::ErrorKind::LostSession || e.kind == psql::ErrorKind::NotConnected) {
            sessions_.erase(request.session);
            return Answer(request.number, kNoSession, e.native, e.message);
        }
        return Answer(request.number, kDatabase, e.native, e.message);
    };
    switch (request.opcode) {
    case kLogoff:
        sessions_.erase(it);
        return Answer(request.number, kOk, 0, "");
    case kBegin:
        s.inTransaction = true;
        return Answer(request.number, kOk, 0, "");
    case kCommit:
    case kRollback: {
        s.inTransaction = false;
        const psql::Error e = request.opcode == kCommit ? s.db->Commit() : s.db->Rollback();
        return e.Failed() ? dbError(e) : Answer(request.number, kOk, 0, "");
    }
    case kUnget: {
        WireReader r(request.body);
        const uint32_t id = r.U32();
        if (r.Failed() || !r.AtEnd())
            return Answer(request.number, kUnreadable, 0, "protocol error");
        s.cursors.erase(id);
        return Answer(request.number, kOk, 0, "");
    }
    case kStatement:
        return HandleStatement(request, s);
    default:
        return Answer(request.number, kUnreadable, 0, "protocol error");
    }
}

std::string Service::HandleLogin(Request &request) {
    WireReader r(request.body);
    const std::string database = RepairUtf8(r.Str());
    const std::string user = RepairUtf8(r.Str());
    const std::string password = RepairUtf8(r.Str());
    r.Str(); // language
    const int32_t blockSize = r.I32();
    if (r.Failed() || !r.AtEnd())
        return Answer(request.number, kUnreadable, 0, "protocol error");
    psql::Error error;
    std::unique_ptr<psql::Session> db = psql::Session::Open(database, user, password, psql::Dialect::Oracle, error);
    if (!db) {
        if (error.kind == psql::ErrorKind::InvalidLogin)
            return Answer(request.number, kBadLogin, error.native, error.message);
        return Answer(request.number, kDatabase, error.native, error.message);
    }
    int32_t id = 0;
    while (id == 0 || sessions_.count(id))
        id = static_cast<int32_t>(random_() & 0x7FFFFFFF);
    Session &s = sessions_[id];
    s.id = id;
    s.db = std::move(db);
    s.blockSize = blockSize > 0 ? blockSize : 16384;
    request.session = id;
    Count("sessions-opened");
    WireWriter w;
    w.I32(id);
    w.Str(options_.serverKind);
    return Answer(request.number, kOk, 0, "", w.Take());
}

std::string Service::HandleStatement(Request &request, Session &session) {
    WireReader r(request.body);
    const uint32_t id = r.U32();
    const uint16_t sub = r.U16();
    if (r.Failed())
        return Answer(request.number, kUnreadable, 0, "protocol error");
    Cursor &cursor = session.cursors[id];
    switch (sub) {
    case 1:
    case 2:
    case 5:
    case 7:
        return Execute(request, session, cursor, sub);
    case 3: {
        if (!r.AtEnd())
            return Answer(request.number, kUnreadable, 0, "protocol error");
        Count("fetches");
        bool failed = false;
        std::string error;
        std::string block = RowBlock(session, cursor, failed, error);
        if (failed)
            return Answer(request.number, kDatabase, kTruncatedVendor, error);
        return Answer(request.number, kOk, 0, "", block);
    }
    case 4:
        if (!r.AtEnd())
            return Answer(request.number, kUnreadable, 0, "protocol error");
        Count("end-selects");
        cursor.open = false;
        cursor.rows.clear();
        cursor.next = 0;
        return Answer(request.number, kOk, 0, "");
    default:
        return Answer(request.number, kUnreadable, 0, "protocol error: unknown sub-command");
    }
}

std::string Service::Execute(Request &request, Session &session, Cursor &cursor, uint16_t sub) {
    WireReader r(request.body);
    r.U32();
    r.U16();
    const std::string text = RepairUtf8(sub == 7 ? r.LongStr() : r.Str());
    const uint16_t count = r.U16();
    const uint16_t flags = r.U16();
    struct Param {
        uint16_t number;
        int32_t wire;
        uint8_t flags;
        psql::Value value;
    };
    std::vector<Param> params;
    for (uint16_t k = 0; k < count && !r.Failed(); ++k) {
        Param p{r.U16(), r.U16(), r.U8(), psql::Value()};
        if (!(p.flags & (kParamNull | kParamOut))) {
            switch (p.wire) {
            case 1: {
                const auto high = static_cast<uint32_t>(r.I32());
                const uint32_t low = r.U32();
                p.value = psql::Value::Int(static_cast<int64_t>((static_cast<uint64_t>(high) << 32) | low));
                break;
            }
            case 2:
                p.value = psql::Value::Int(r.I32());
                break;
            case 3:
                p.value = psql::Value::Int(r.I16());
                break;
            case 4:
                p.value = psql::Value::Int(static_cast<int8_t>(r.U8()));
                break;
            case 5:
            case 6:
                p.value = psql::Value::Text(RepairUtf8(r.Str()));
                break;
            case 7:
                p.value = psql::Value::Text(RepairUtf8(r.LongStr()));
                break;
            case 8:
            case 15:
            case 16: {
                const std::string number = r.Str();
                double real = 0;
                bool isInteger = false;
                int64_t integer = 0;
                if (psql::ParseNumber(number, '.', real, isInteger, integer))
                    p.value = isInteger ? psql::Value::Int(integer) : psql::Value::Float(real);
                else
                    p.value = psql::Value::Text(number);
                break;
            }
            case 9:
            case 10:
            case 11:
                p.value = psql::Value::Blob(r.Bin());
                break;
            case 12:
                p.value = psql::Value::Text(UtcToLocalText(r.I32(), 0));
                break;
            case 13:
                p.value = psql::Value::Text(UtcToLocalText(0, r.U32()));
                break;
            case 14: {
                const int32_t days = r.I32();
                const uint32_t ms = r.U32();
                r.I32();
                p.value = psql::Value::Text(UtcToLocalText(days, ms));
                break;
            }
            default:
                return Answer(request.number, kUnreadable, 0, "protocol error: unknown wire type");
            }
        }
        params.push_back(std::move(p));
    }
    if (r.Failed() || !r.AtEnd())
        return Answer(request.number, kUnreadable, 0, "protocol error: request not readable");

    cursor.open = false;
    cursor.rows.clear();
    cursor.next = 0;
    auto dbError = [&](const psql::Error &e) {
        if (e.kind == psql::ErrorKind::LostSession || e.kind == psql::ErrorKind::NotConnected) {
            sessions_.erase(request.session);
            return Answer(request.number, kNoSession, e.native, e.message);
        }
        return Answer(request.number, kDatabase, e.native, e.message);
    };

    const bool call = sub == 2 || sub == 5;
    std::string sql = text;
    if (call) {
        if (!IsProcedureName(text))
            return dbError(psql::MakeError(psql::Dialect::Oracle, psql::ErrorKind::NoSuchProcedure, text));
        sql = "BEGIN " + text + "(";
        for (size_t k = 0; k < params.size(); ++k)
            sql += (k ? ", :" : ":") + std::to_string(params[k].number);
        sql += "); END;";
    }
    Count("statements");
    psql::Error error;
    std::unique_ptr<psql::Statement> st = session.db->Prepare(sql, error);
    if (!st)
        return dbError(error);
    for (const Param &p : params) {
        error = st->Bind(std::to_string(p.number), p.value);
        if (error.Failed())
            return dbError(error);
    }
    error = st->Execute(!session.inTransaction);
    if (error.Failed())
        return dbError(error);

    WireWriter w;
    if (sub == 5) {
        std::vector<const Param *> outputs;
        for (const Param &p : params)
            if (p.flags & kParamOut)
                outputs.push_back(&p);
        w.U8(1);
        w.I32(static_cast<int32_t>(outputs.size()));
        w.I16(1 | 2);
        w.U32(1);
        w.U8(1);
        for (const Param *p : outputs) {
            const psql::Value *value = nullptr;
            for (const auto &[name, v] : st->OutValues())
                if (name == std::to_string(p->number))
                    value = &v;
            if (!value || value->IsNull()) {
                w.U8(1);
                continue;
            }
            std::string encoded;
            if (!EncodeValue(encoded, *value, p->wire, error.message))
                return Answer(request.number, kDatabase, kTruncatedVendor, error.message);
            w.U8(0);
            w.Raw(encoded);
        }
        return Answer(request.number, kOk, 0, "", w.Take());
    }
    if (call || st->Columns().empty()) {
        w.U8(0);
        w.I32(static_cast<int32_t>(st->RowsAffected()));
        w.I16(0);
        return Answer(request.number, kOk, 0, "", w.Take());
    }

    cursor.columns = st->Columns();
    cursor.rows = st->Rows();
    cursor.wires.clear();
    for (size_t i = 0; i < cursor.columns.size(); ++i)
        cursor.wires.push_back(WireOf(cursor.columns[i], cursor.rows, i));
    cursor.open = true;
    const std::string described = Describe(cursor.columns, cursor.wires);
    // Descriptions are left out only when the client said it holds them and they are the same.
    const bool leaveOut = (flags & 1) && described == cursor.described;
    cursor.described = described;
    bool failed = false;
    std::string blockError;
    const std::string block = RowBlock(session, cursor, failed, blockError);
    if (failed)
        return Answer(request.number, kDatabase, kTruncatedVendor, blockError);
    w.U8(1);
    w.I32(static_cast<int32_t>(cursor.columns.size()));
    w.I16(static_cast<int16_t>((leaveOut ? 1 : 0) | 2));
    if (!leaveOut)
        w.Raw(described);
    w.Raw(block);
    return Answer(request.number, kOk, 0, "", w.Take());
}

bool Service::EncodeValue(std::string &out, const psql::Value &value, int32_t wire, std::string &error) const {
    WireWriter w;
    switch (wire) {
    case 1: {
        const auto v = static_cast<uint64_t>(ValueInteger(value));
        w.U32(static_cast<uint32_t>(v >> 32));
        w.U32(static_cast<uint32_t>(v & 0xFFFFFFFFu));
        break;
    }
    case 2:
        w.I32(static_cast<int32_t>(ValueInteger(value)));
        break;
    case 3:
        w.I16(static_cast<int16_t>(ValueInteger(value)));
        break;
    case 4:
        w.U8(static_cast<uint8_t>(ValueInteger(value)));
        break;
    case 5:
    case 6:
    case 8:
    case 15:
    case 16:
        if (!w.Str(ValueText(value))) {
            error = "ORA-01406: fetched column value was truncated";
            return false;
        }
        break;
    case 7:
        w.LongStr(ValueText(value));
        break;
    case 9:
    case 10:
    case 11:
        w.Bin(ValueText(value));
        break;
    case 12:
    case 13:
    case 14: {
        int32_t days = 0;
        uint32_t ms = 0;
        if (!LocalTextToUtc(ValueText(value), days, ms)) {
            error = "ORA-01861: literal does not match format string";
            return false;
        }
        if (wire != 13)
            w.I32(days);
        if (wire != 12)
            w.U32(ms);
        if (wire == 14)
            w.I32(0);
        break;
    }
    default:
        break;
    }
    out += w.Data();
    return true;
}

std::string Service::RowBlock(Session &session, Cursor &cursor, bool &failed, std::string &error) {
    failed = false;
    WireWriter rows;
    uint32_t count = 0;
    const size_t limit = static_cast<size_t>(session.blockSize);
    while (cursor.open && cursor.next < cursor.rows.size()) {
        const psql::Row &row = cursor.rows[cursor.next];
        std::string encoded;
        for (size_t i = 0; i < cursor.columns.size(); ++i) {
            if (row[i].IsNull()) {
                encoded += '\1';
                continue;
            }
            encoded += '\0';
            if (!EncodeValue(encoded, row[i], cursor.wires[i], error)) {
                failed = true;
                cursor.open = false;
                return std::string();
            }
        }
        // A block holds at least one row and otherwise stays within the announced size.
        if (count > 0 && rows.Size() + encoded.size() > limit)
            break;
        rows.Raw(encoded);
        ++count;
        ++cursor.next;
    }
    const bool end = !cursor.open || cursor.next >= cursor.rows.size();
    if (end) {
        cursor.open = false;
        cursor.rows.clear();
        cursor.next = 0;
    }
    WireWriter w;
    w.U32(count);
    w.U8(end ? 1 : 0);
    w.Raw(rows.Data());
    return w.Take();
}

} // namespace pgate
