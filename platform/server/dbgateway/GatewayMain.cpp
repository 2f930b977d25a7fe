// The stand-in database gateway: answers the remote back end's requests on loopback from
// databases of the engine core.
//
//   vesk_dbgateway [--port N] [--port-file FILE] [--path /servlet] [--cipher on|off|auto]
//                  [--server-kind TEXT] [--dbdir DIR] [--inject "op=6 sql=INSERT delay=2000"]...
//   vesk_dbgateway --create DATABASE ADMIN PASSWORD
//
// With port 0 the system chooses the port; it is printed on stdout and, with --port-file,
// written to that file. Tests change faults while it runs by posting "inject ...", "clear",
// "stats" or "drop-sessions" to /__control.
//
// Settings (environment VESK_<NAME>): DBGATEWAY_KEY, the cipher key; DBGATEWAY_IDLE_TIMEOUT_MS
// (60000), how long a connection may wait before its next request; DBGATEWAY_REQUEST_TIMEOUT_MS
// (30000), how long one request may take to arrive and one answer to leave; and
// DBGATEWAY_MAX_CONNECTIONS (64), beyond which a connection is answered 503 and closed.
#include "platform/server/dbgateway/GatewayHttp.h"
#include "platform/server/dbgateway/GatewayService.h"
#include "platform/sqlengine/Engine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

int Usage() {
    std::cerr << "usage: vesk_dbgateway [--port N] [--port-file FILE] [--path PATH] [--cipher on|off|auto]\n"
                 "                      [--server-kind TEXT] [--dbdir DIR] [--inject SPEC]...\n"
                 "       vesk_dbgateway --create DATABASE ADMIN PASSWORD\n";
    return 2;
}

// Written under another name first, so that a reader never sees half a number.
bool WritePortFile(const std::string &file, int32_t port) {
    const std::string temporary = file + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        if (!out)
            return false;
        out << port << "\n";
        if (!out)
            return false;
    }
    return std::rename(temporary.c_str(), file.c_str()) == 0;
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

    int32_t port = options.port;
    const int listener = pgate::OpenListener(port);
    if (listener < 0) {
        std::perror("vesk_dbgateway: listen");
        return 1;
    }
    std::cout << port << std::endl;
    if (!options.portFile.empty() && !WritePortFile(options.portFile, port)) {
        std::perror("vesk_dbgateway: port file");
        return 1;
    }
    pgate::Service service(options);
    pgate::Serve(listener, service, options);
    return 0;
}
