// The stand-in of the product's server side on loopback.
//
//   vesk_standin [--port N] [--port-file FILE] --store DIR [--export DIR] [--user NAME:PASSWORD]...
//                [--vfs-path /servlet/vfs] [--vfs-version 3.1]
//                [--soap-ns URI] [--soap-login SCRAMBLEDUSER:SCRAMBLEDPASSWORD]... [--auth-path PATH]
//                [--auth-answer LOGIN=ANSWER]... [--preview-template NAME]... [--spell-word WORD]...
//                [--config-user NAME:PASSWORD]... [--ws-entry ID=URL]... [--db-config FILE]
//                [--version-string TEXT] [--similar-elements ELEMENT=KEY,VARIANT,...|ELEMENT=fault]...
//                [--database FILE] [--asset-server on|manual]
//                [--smtp-dir DIR --smtp-port-file FILE [--tls-cert PEM --tls-key PEM] [--smtp-user N:P]...]
//
// Logins not given on the command line (--user, --soap-login, --config-user) are checked against
// the user table of the database that --database names, as the database stand-ins resolve it;
// the UI-set service and the placeholder service answer from the same database.
// The request cipher's key is the setting CIPHER_KEY (environment VESK_CIPHER_KEY), the same
// setting the clients read; the server does not start without it. With port 0 the system chooses
// the port; it is printed on stdout and, with --port-file, written to that file. Tests script
// faults by posting to /__control: "vfs fault cmd=Get error=15 data=1/4 count=2", "vfs plain",
// "stats", "connections" (accepted so far), "clear", "smtp set ehlo=502 ...", "smtp transcript". The mail sink stores each mail
// in the mail folder and writes its port to its own port file.
// With --asset-server (and --database) the asset server works off the asset jobs: "on" every
// quarter second, "manual" only on the control command "assets run" (tests on a virtual clock).
// "assets fail TEXT", "assets state N", "assets hold", "assets clear" script its outcomes.
#include "platform/server/standin/StandinHttp.h"
#include "platform/server/standin/StandinAssets.h"
#include "platform/server/standin/StandinDocuments.h"
#include "platform/server/standin/StandinAdvertising.h"
#include "platform/server/standin/StandinPlaceholders.h"
#include "platform/server/standin/StandinVerification.h"
#include "platform/server/standin/StandinSync.h"
#include "platform/server/standin/StandinElements.h"
#include "platform/server/standin/StandinLayout.h"
#include "platform/server/standin/StandinJobs.h"
#include "platform/server/standin/StandinRatings.h"
#include "platform/server/standin/StandinTextExport.h"
#include "platform/server/standin/StandinSmtp.h"
#include "platform/server/standin/StandinSoap.h"
#include "platform/server/standin/StandinUiSets.h"
#include "platform/server/standin/StandinUsers.h"
#include "platform/server/standin/StandinVfs.h"
#include "platform/server/standin/StandinRest.h"
#include "platform/server/standin/StandinDunka.h"
#include "platform/server/standin/StandinWorkflow.h"
#include "platform/sys/Settings.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Gives exit code 2 for a wrong command line; main uses 1 when the mail sink or the listener does
// not start.
int Usage() {
    std::cerr << "usage: vesk_standin [--port N] [--port-file FILE] --store DIR [--export DIR]\n"
                 "                    [--user NAME:PASSWORD]... [--vfs-path PATH] [--vfs-version TEXT]\n";
    return 2;
}

} // namespace

// Reads the options, builds the services on the database, wires them into the servlet and the SOAP
// services, starts the mail sink and only then listens. The services are locals of main, reached
// from the request handler by reference and from each other by bare pointers, so main must not
// return while requests are served.
int main(int argc, char **argv) {
    int32_t port = 0;
    std::string portFile, store, exportRoot, vfsPath = "/servlet/vfs", vfsVersion = "3.1";
    std::vector<std::pair<std::string, std::string>> users, smtpUsers;
    std::string smtpDir, smtpPortFile, tlsCert, tlsKey, soapNs = "http://services.vesk/xsd", authPath;
    std::vector<std::pair<std::string, std::string>> soapLogins, authAnswers;
    std::vector<std::string> templates, spellWords;
    std::vector<std::pair<std::string, std::string>> similarElements;
    std::vector<std::pair<std::string, std::string>> configUsers, wsEntries;
    std::string dbConfig, database, assetServerMode;
    // Optional, so that an empty text given on purpose differs from no option at all; only a given
    // one is passed on to the SOAP services.
    std::optional<std::string> versionString;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each option takes a value, so the loop advances by two arguments. An option at the very
        // end without its value gives the usage text: in "--port 0 --store" the last word is
        // refused.
        if (i + 1 >= argc)
            return Usage();
        const std::string value = argv[++i];
        if (arg == "--port")
            port = std::atoi(value.c_str());
        else if (arg == "--port-file")
            portFile = value;
        else if (arg == "--store")
            store = value;
        else if (arg == "--export")
            exportRoot = value;
        else if (arg == "--vfs-path")
            vfsPath = value;
        else if (arg == "--vfs-version")
            vfsVersion = value;
        else if (arg == "--soap-ns")
            soapNs = value;
        else if (arg == "--auth-path")
            authPath = value;
        else if (arg == "--db-config")
            dbConfig = value;
        else if (arg == "--database")
            database = value;
        else if (arg == "--asset-server") {
            // Checked here because later only "on" is compared, and a misspelt mode would quietly
            // act as "manual".
            if (value != "on" && value != "manual")
                return Usage();
            assetServerMode = value;
        }
        else if (arg == "--config-user" || arg == "--ws-entry") {
            // Split at the first separator, so the rest may contain more of them: "7=a=b" gives
            // the id 7 and the URL "a=b".
            const size_t sep = value.find(arg == "--config-user" ? ':' : '=');
            if (sep == std::string::npos)
                return Usage();
            (arg == "--config-user" ? configUsers : wsEntries)
                .emplace_back(value.substr(0, sep), value.substr(sep + 1));
        } else if (arg == "--version-string")
            versionString = value;
        else if (arg == "--preview-template")
            templates.push_back(value);
        else if (arg == "--spell-word")
            spellWords.push_back(value);
        else if (arg == "--similar-elements") {
            // ELEMENT=KEY,VARIANT,... or ELEMENT=fault
            const size_t sep = value.find('=');
            if (sep == std::string::npos)
                return Usage();
            // Only the element is split off here; the key list or the word "fault" goes on as one
            // text to SetSimilarElements.
            similarElements.emplace_back(value.substr(0, sep), value.substr(sep + 1));
        }
        else if (arg == "--soap-login" || arg == "--auth-answer") {
            // An auth answer is split at "=" and not at ":", so the login in front of it may
            // itself contain colons.
            const size_t sep = value.find(arg == "--soap-login" ? ':' : '=');
            if (sep == std::string::npos)
                return Usage();
            (arg == "--soap-login" ? soapLogins : authAnswers)
                .emplace_back(value.substr(0, sep), value.substr(sep + 1));
        } else if (arg == "--smtp-dir")
            smtpDir = value;
        else if (arg == "--smtp-port-file")
            smtpPortFile = value;
        else if (arg == "--tls-cert")
            tlsCert = value;
        else if (arg == "--tls-key")
            tlsKey = value;
        else if (arg == "--smtp-user") {
            const size_t colon = value.find(':');
            if (colon == std::string::npos)
                return Usage();
            smtpUsers.emplace_back(value.substr(0, colon), value.substr(colon + 1));
        } else if (arg == "--user") {
            // Only a missing colon is refused: "test:" is taken as the user test with an empty
            // password, and "test:a:b" has the password "a:b".
            const size_t colon = value.find(':');
            if (colon == std::string::npos)
                return Usage();
            users.emplace_back(value.substr(0, colon), value.substr(colon + 1));
        } else
            return Usage();
    }
    // The store folder and the cipher key are the two things without a default. Both are checked
    // before any service is built, since the servlet needs both and the user table needs the key.
    const std::string key = psys::GetSetting("CIPHER_KEY");
    if (store.empty() || key.empty())
        return Usage();

    // All of these stay null without --database, and the setters below are then handed null. They
    // are declared before the servlet and the SOAP services that get their bare pointers, so on
    // the way out of main they are destroyed after them.
    std::unique_ptr<pstand::UserTable> userTable;
    std::unique_ptr<pstand::UiSetTable> uiSets;
    std::unique_ptr<pstand::PlaceholderTexts> placeholders;
    std::unique_ptr<pstand::VerificationChecks> verification;
    std::unique_ptr<pstand::DocumentSaver> documents;
    std::unique_ptr<pstand::AdvertisingCircles> circles;
    std::unique_ptr<pstand::DocumentTasks> tasks;
    std::unique_ptr<pstand::ElementServices> elements;
    std::unique_ptr<pstand::RatingService> ratings;
    std::unique_ptr<pstand::TextExports> textExports;
    std::unique_ptr<pstand::LayoutServices> layouts;
    std::unique_ptr<pstand::JobServices> jobs;
    std::unique_ptr<pstand::WorkflowServices> workflow;
    // All of them work on the same database; the user table also takes the cipher key, and the
    // text exports also take the store folder.
    if (!database.empty()) {
        userTable = std::make_unique<pstand::UserTable>(database, key);
        uiSets = std::make_unique<pstand::UiSetTable>(database);
        placeholders = std::make_unique<pstand::PlaceholderTexts>(database);
        verification = std::make_unique<pstand::VerificationChecks>(database);
        documents = std::make_unique<pstand::DocumentSaver>(database);
        circles = std::make_unique<pstand::AdvertisingCircles>(database);
        tasks = std::make_unique<pstand::DocumentTasks>(database);
        elements = std::make_unique<pstand::ElementServices>(database);
        ratings = std::make_unique<pstand::RatingService>(database);
        textExports = std::make_unique<pstand::TextExports>(database, store);
        layouts = std::make_unique<pstand::LayoutServices>(database);
        jobs = std::make_unique<pstand::JobServices>(database);
        workflow = std::make_unique<pstand::WorkflowServices>(database);
    }
    // Stays null without --asset-server, and the handler then answers a control command starting
    // with "assets " as unknown.
    std::unique_ptr<pstand::AssetServer> assets;
    if (!assetServerMode.empty()) {
        // The asset jobs come from the database, so the option without --database is a usage error
        // and not a server that has no work.
        if (database.empty())
            return Usage();
        assets = std::make_unique<pstand::AssetServer>(database, store);
        // The thread gets the bare pointer while main keeps the ownership, and it is detached
        // because its loop has no end. In "manual" mode no thread is started, so jobs run only
        // when a control command asks for it.
        if (assetServerMode == "on")
            std::thread([server = assets.get()] {
                for (;;) {
                    std::string error;
                    // A negative result is a failure: it is reported and the next round tries
                    // again. The wait starts after a run has ended, so a slow run delays the next
                    // one of this loop and never overlaps it.
                    if (server->RunOnce(error) < 0)
                        std::cerr << "vesk_standin: asset jobs: " << error << "\n";
                    std::this_thread::sleep_for(std::chrono::milliseconds(250));
                }
            }).detach();
    }

    pstand::VfsServlet vfs(vfsPath, store, exportRoot, key, vfsVersion);
    // Null without --database, in which case the users added below are the only ones the servlet
    // is given.
    vfs.SetUserTable(userTable.get());
    for (const auto &[name, password] : users)
        vfs.AddUser(name, password);

    // configServer builds its service URLs with this same path, so the two have to be changed
    // together.
    pstand::SoapServices soap("/VeskWebServices/services", authPath, soapNs);
    soap.SetUserTable(userTable.get());
    soap.SetUiSets(uiSets.get());
    soap.SetPlaceholders(placeholders.get());
    soap.SetDocuments(documents.get());
    soap.SetVerification(verification.get());
    soap.SetAdvertisingCircles(circles.get());
    soap.SetDocumentTasks(tasks.get());
    soap.SetElements(elements.get());
    soap.SetRatings(ratings.get());
    soap.SetTextExports(textExports.get());
    soap.SetLayouts(layouts.get());
    soap.SetJobs(jobs.get());
    soap.SetWorkflow(workflow.get());
    for (const auto &[user, password] : soapLogins)
        soap.AddLogin(user, password);
    for (const auto &[login, answer] : authAnswers)
        soap.AddAuthAnswer(login, answer);
    for (const std::string &name : templates)
        soap.AddTemplate(name);
    if (versionString)
        soap.SetVersionString(*versionString);
    for (const std::string &word : spellWords)
        soap.AddSpellWord(word);
    for (const auto &[element, answer] : similarElements)
        soap.SetSimilarElements(element, answer);

    pstand::RestServices rest(userTable.get());

    // Null without --smtp-dir; the control commands for mail are then unknown, and "clear" passes
    // over the sink.
    std::unique_ptr<pstand::SmtpSink> smtp;
    if (!smtpDir.empty()) {
        smtp = std::make_unique<pstand::SmtpSink>(smtpDir, tlsCert, tlsKey);
        for (const auto &[name, password] : smtpUsers)
            smtp->AddUser(name, password);
        int32_t smtpPort = 0;
        // The order counts: Start fills smtpPort before it is written to the file. A missing
        // --smtp-port-file is a failure as well, since nothing else here tells the port. All this
        // comes before the main listener, so the server's own port is not announced when the mail
        // sink is missing.
        if (!smtp->Ok() || !smtp->Start(smtpPort) || smtpPortFile.empty() ||
            !psrv::WritePortFile(smtpPortFile, smtpPort)) {
            std::cerr << "vesk_standin: mail sink\n";
            return 1;
        }
    }

    // The configuration server: the service list for a known user, and the one configuration file.
    auto configServer = [&](const pstand::Request &r, pstand::Response &answer) {
        // A name that occurs twice keeps its last value, and a part without "=" is passed over:
        // "cmd=wslist&x&user=test" gives cmd and user. Names not sent read as empty text below,
        // because [] creates them.
        std::map<std::string, std::string> query;
        std::istringstream fields(r.Query());
        std::string field;
        while (std::getline(fields, field, '&')) {
            const size_t eq = field.find('=');
            if (eq == std::string::npos)
                continue;
            std::string name, value;
            // Name and value are decoded only after the split at "&" and "=", so encoded
            // separators inside a value survive. One that cannot be decoded ends the whole request
            // with 400.
            if (!pstand::DecodeQueryValue(field.substr(0, eq), name) ||
                !pstand::DecodeQueryValue(field.substr(eq + 1), value)) {
                answer.status = 400;
                answer.reason = "Bad Request";
                answer.body = "malformed query\n";
                return;
            }
            query[name] = value;
        }
        answer.type = "text/xml";
        if (query["cmd"] == "wslist") {
            // listed means that the name is on the command line, known that the password fits as
            // well. A name given twice with two passwords is accepted with either.
            bool listed = false, known = false;
            for (const auto &[name, password] : configUsers) {
                listed = listed || name == query["user"];
                known = known || (name == query["user"] && password == query["password"]);
            }
            // The command line holds over the database: for a name listed there the table is not
            // asked, so a wrong password stays wrong even if the table would accept it.
            if (!listed && userTable)
                known = userTable->Check(query["user"], query["password"]);
            if (!known) {
                answer.status = 403;
                answer.reason = "Forbidden";
                answer.body = "unknown user\n";
                return;
            }
            // port is captured by reference and read at each request, so the URL carries the value
            // it has once the server listens, not the one at the time this lambda was made.
            const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/VeskWebServices/services";
            // The user name comes from the query and is escaped because it lands in an attribute;
            // base is put together from fixed text and a number and needs no escaping.
            answer.body = "<!DOCTYPE wslists SYSTEM \"http://127.0.0.1:1/wslists.dtd\">\n<wslists><wslist user=\"" +
                          pstand::XmlEscape(query["user"]) + "\" url=\"" + base + "\">";
            // The version service (kind 13) is always listed, at its place below the base unless
            // an entry moves it.
            bool versionListed = false;
            // The entry 7=URL becomes a service with id 7 and the name "s7". An entry with the id
            // 13 sets versionListed, and the default line for the version service is left out, so
            // that the id is not listed twice.
            for (const auto &[id, url] : wsEntries) {
                versionListed = versionListed || id == "13";
                answer.body += "<ws id=\"" + pstand::XmlEscape(id) + "\" name=\"s" + pstand::XmlEscape(id) +
                               "\" url=\"" + pstand::XmlEscape(url) + "\"/>";
            }
            if (!versionListed)
                answer.body += "<ws id=\"13\" name=\"VersionService\" url=\"" + base + "/VersionService\"/>";
            answer.body += "</wslist></wslists>\n";
            return;
        }
        // Opened anew for each request, so a changed configuration file is served without a
        // restart. A file that cannot be opened leaves the stream false and ends in the same 404
        // as a wrong command or file name.
        std::ifstream in(dbConfig, std::ios::binary);
        if (query["cmd"] != "get" || query["file"] != "vesk-db-config.xml" || dbConfig.empty() || !in) {
            answer.status = 404;
            answer.reason = "Not Found";
            answer.body = "not found\n";
            return;
        }
        std::ostringstream content;
        // Copied byte for byte, as the stream is binary; the file has to be XML in itself, since
        // the answer's type is already set to text/xml.
        content << in.rdbuf();
        answer.body = content.str();
    };

    pstand::DunkaImages dunkaImages(store);

    // The services are asked in a fixed order and the first that handles the request answers it:
    // REST, control commands, SOAP, configuration, servlet, images, then 404. A new service whose
    // paths overlap with another's has to be put in with this order in mind.
    auto handler = [&vfs, &smtp, &soap, &configServer, &rest, &dunkaImages, &assets](const pstand::Request &r) {
        if (rest.Handles(r))
            return rest.Handle(r);
        pstand::Response answer;
        answer.type = "text/plain";
        if (r.method == "POST" && r.Path() == "/__control") {
            // rfind with position 0 compares only at the start and so serves as a prefix test.
            // Longer commands carry their arguments behind the prefix; short ones such as "stats"
            // must match the whole body, so a trailing line break makes them unknown.
            const std::string &command = r.body;
            if (command.rfind("vfs fault", 0) == 0) {
                pstand::VfsFault fault;
                // "vfs fault" has nine characters, so ParseFault gets the rest with its leading
                // blank, as in " cmd=Get error=15". A text it refuses adds no fault and gives 400.
                if (vfs.ParseFault(command.substr(9), fault)) {
                    vfs.AddFault(fault);
                    answer.body = "ok\n";
                } else {
                    answer.status = 400;
                    answer.reason = "Bad Request";
                    answer.body = "bad fault\n";
                }
            } else if (smtp && command.rfind("smtp set ", 0) == 0) {
                // Here the nine characters include the blank, so Set gets the bare settings. A
                // refusal shows only in the body, as the status is not changed; a test has to read
                // the text.
                answer.body = smtp->Set(command.substr(9)) ? "ok\n" : "bad\n";
            } else if (smtp && command == "smtp transcript") {
                answer.body = smtp->Transcript();
            } else if (command.rfind("soap ", 0) == 0) {
                // The whole command is passed on, its "soap " prefix included, unlike the mail and
                // asset commands, which lose theirs.
                answer.body = soap.Control(command);
            } else if (assets && command.rfind("assets ", 0) == 0) {
                // "assets " has seven characters, so "assets run" arrives as "run".
                answer.body = assets->Control(command.substr(7));
            } else if (command == "vfs plain") {
                answer.body = vfs.Plain();
            } else if (command == "connections") {
                answer.body = std::to_string(psrv::AcceptedConnections()) + "\n";
            } else if (command == "stats") {
                answer.body = vfs.Stats();
            } else if (command == "clear") {
                // Reaches the servlet and the mail sink only. The SOAP services and the asset
                // server keep their state and have control commands of their own.
                vfs.Clear();
                if (smtp)
                    smtp->Clear();
                answer.body = "ok\n";
            } else {
                answer.status = 400;
                answer.reason = "Bad Request";
                answer.body = "unknown command\n";
            }
            return answer;
        }
        if (soap.Handles(r))
            return soap.Handle(r);
        // The path counts with and without the closing slash. Only POST is taken; another method
        // on this path goes on to the services below.
        if (r.method == "POST" &&
            (r.Path() == "/VeskConfigServer/VeskConfigServer/" || r.Path() == "/VeskConfigServer/VeskConfigServer")) {
            // configServer fills the answer in place and changes its type to text/xml once the
            // query is read; the answer for a malformed query keeps text/plain.
            configServer(r, answer);
            return answer;
        }
        // A servlet path with another method than GET or POST is not refused here but passed on,
        // and ends in the 404 unless the image service takes it.
        if (vfs.Handles(r) && (r.method == "GET" || r.method == "POST"))
            return vfs.Handle(r);
        if (dunkaImages.Handles(r))
            return dunkaImages.Handle(r);
        answer.status = 404;
        answer.reason = "Not Found";
        answer.body = "not found\n";
        return answer;
    };

    // Comes last because announcing the port tells a waiting test that it may connect: by then all
    // services have to be wired up.
    const int listener = psrv::ListenAndAnnounce(port, portFile, "vesk_standin");
    if (listener < 0)
        return 1;
    // Requests are served in the background, with limits read from the settings under the name
    // STANDIN, so this call returns and main's thread has nothing more to do.
    psrv::ServeInBackground(listener, handler, psrv::LimitsFromSettings("STANDIN"));
    // pause returns whenever a signal handler has run, hence the loop. Leaving main would destroy
    // the services the handler still refers to.
    for (;;)
        pause();
}
