// The stand-in database gateway: answers the remote back end's requests on loopback from
// databases of the engine core.
//
//   vesk_dbgateway [--port N] [--port-file FILE] [--path /servlet] [--cipher on|off|auto]
//                  [--server-kind TEXT] [--dbdir DIR] [--inject "op=6 sql=INSERT delay=2000"]...
//   vesk_dbgateway --create DATABASE ADMIN PASSWORD
//
// Logins name a database inside the database folder (--dbdir, else the setting SQLENGINE_DIR,
// else the working folder), by its plain file name. With port 0 the system chooses the port; it is printed on stdout
// and, with --port-file, written to that file. Tests change faults while it runs by posting "inject ...", "clear",
// "stats" or "drop-sessions" to /__control.
//
// Settings (environment VESK_<NAME>): DBGATEWAY_KEY, the cipher key; DBGATEWAY_IDLE_TIMEOUT_MS
// (60000), how long a connection may wait before its next request; DBGATEWAY_REQUEST_TIMEOUT_MS
// (30000), how long one request may take to arrive and one answer to leave; and
// DBGATEWAY_MAX_CONNECTIONS (64), beyond which a connection is answered 503 and closed.
#include "platform/server/common/ServerHttp.h"
#include "platform/server/dbgateway/GatewayService.h"
#include "platform/sqlengine/Engine.h"

#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>

namespace {

int Usage() {
    std::cerr << "usage: vesk_dbgateway [--port N] [--port-file FILE] [--path PATH] [--cipher on|off|auto]\n"
                 "                      [--server-kind TEXT] [--dbdir DIR] [--inject SPEC]...\n"
                 "       vesk_dbgateway --create DATABASE ADMIN PASSWORD\n";
    return 2;
}

// POST bodies to the service and its answers back; control commands on /__control.
psrv::Handler GatewayHandler(pgate::Service &service, const pgate::Options &options) {
    return [&service, &options](const psrv::Request &r) {
        psrv::Response answer;
        if (r.method == "POST" && r.target == "/__control") {
            answer.type = "text/plain";
            answer.body = service.Control(r.body);
            return answer;
        }
        if (r.method != "POST" || r.target != options.path) {
            answer.status = 404;
            answer.reason = "Not Found";
            answer.type = "text/plain";
            answer.body = "not found\n";
            return answer;
        }
        std::string encodings = r.Header("accept-encoding");
        for (char &c : encodings)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        pgate::Reply reply = service.Handle(r.body, encodings.find("deflate") != std::string::npos);
        answer.delayMs = reply.delayMs;
        answer.drop = reply.close;
        answer.body = std::move(reply.body);
        return answer;
    };
}

} // namespace

int main(int argc, char **argv) {
    pgate::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&](std::string &value) {
            if (i + 1 >= argc)
                return false;
            value = argv[++i];
            return true;
        };
        std::string value;
        if (arg == "--create") {
            if (i + 3 >= argc)
                return Usage();
            const psql::Error e = psql::CreateDatabase(argv[i + 1], argv[i + 2], argv[i + 3], psql::Dialect::Oracle);
            if (e.Failed()) {
                std::cerr << "vesk_dbgateway: " << e.message << "\n";
                return 1;
            }
            return 0;
        }
        if (!next(value))
            return Usage();
        if (arg == "--port") {
            options.port = std::atoi(value.c_str());
        } else if (arg == "--port-file") {
            options.portFile = value;
        } else if (arg == "--path") {
            options.path = value.empty() || value[0] != '/' ? "/" + value : value;
        } else if (arg == "--cipher") {
            if (value == "on")
                options.cipher = pgate::CipherMode::On;
            else if (value == "off")
                options.cipher = pgate::CipherMode::Off;
            else if (value == "auto")
                options.cipher = pgate::CipherMode::Auto;
            else
                return Usage();
        } else if (arg == "--server-kind") {
            options.serverKind = value;
        } else if (arg == "--dbdir") {
            psql::SetOption("database_dir", value);
        } else if (arg == "--inject") {
            pgate::Injection injection;
            if (!pgate::ParseInjection(value, injection))
                return Usage();
            options.injections.push_back(injection);
        } else {
            return Usage();
        }
    }

    // A peer's database name never names a file by itself: there is always a folder to confine it.
    if (psql::GetOption("database_dir").empty()) {
        char here[PATH_MAX];
        if (!getcwd(here, sizeof here) || !psql::SetOption("database_dir", here)) {
            std::cerr << "vesk_dbgateway: no database folder\n";
            return 1;
        }
    }

    int32_t port = options.port;
    const int listener = psrv::ListenAndAnnounce(port, options.portFile, "vesk_dbgateway");
    if (listener < 0)
        return 1;
    pgate::Service service(options);
    psrv::Serve(listener, GatewayHandler(service, options), psrv::LimitsFromSettings("DBGATEWAY"));
    return 0;
}
