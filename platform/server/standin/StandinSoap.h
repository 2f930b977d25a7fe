// The web services of the stand-in, reading the SOAP 1.1 envelopes themselves: the
// ConnectionService session (login, locale, still-alive, logout), the authorization service's
// login check, the web preview's template list, the spell check, whose binary service answers
// with a row-set attachment, the UI sets of a user, a row-set attachment too, and the placeholder
// texts of a document's pages and the saving of a document's change set; the compression services
// (the stateful one hands out process ids that get ready after a scripted number of polls), the
// document synchroniser and the workflow service's status. Every other operation answers a fault.
#pragma once

#include "platform/server/common/RequestLog.h"
#include "platform/server/standin/StandinHttp.h"
#include "platform/server/standin/StandinSpell.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <optional>
#include <string>
#include <vector>

namespace pstand {

class AdvertisingCircles;
class DocumentSaver;
class DocumentTasks;
class ElementServices;
class LayoutServices;
class JobServices;
class RatingService;
class TextExports;
class PlaceholderTexts;
class UiSetTable;
class VerificationChecks;
class UserTable;
class WorkflowServices;

class SoapServices {
public:
    // base: the path below which services are addressed by name ("/VeskWebServices/services");
    // authPath: the authorization service's path; ns: the namespace of the answers.
    SoapServices(std::string base, std::string authPath, std::string ns);

    // The scrambled login the ConnectionService accepts (the texts as the client sends them).
    void AddLogin(const std::string &scrambledUser, const std::string &scrambledPassword) {
        logins_[scrambledUser] = scrambledPassword;
    }
    // Logins not named by AddLogin are checked against the table (not owned; may be null).
    void SetUserTable(const UserTable *table) { table_ = table; }
    // The UI sets "getForUserAndType" answers with (not owned; may be null: no such service).
    void SetUiSets(const UiSetTable *sets) { uiSets_ = sets; }
    // The texts "evaluate" of the placeholder service answers with (not owned; may be null: no
    // such service).
    void SetPlaceholders(const PlaceholderTexts *texts) { placeholders_ = texts; }
    // The change sets "saveDocument" of the documents service applies (not owned; may be null:
    // no such service).
    void SetDocuments(const DocumentSaver *documents) { documents_ = documents; }
    // The checks of the verification service (not owned; may be null: no such service).
    void SetVerification(const VerificationChecks *checks) { verification_ = checks; }
    // The variant names "getBestFitText" of the advertising-circle service joins (not owned; may
    // be null: no such service).
    void SetAdvertisingCircles(const AdvertisingCircles *circles) { circles_ = circles; }
    // The documents the compression services accept and the synchroniser works on (not owned;
    // may be null: no such services).
    void SetDocumentTasks(const DocumentTasks *tasks) { tasks_ = tasks; }
    // The element services: copy, split, merge, split suggestions, reference alignment and
    // switch-outs (not owned; may be null: no such services).
    void SetElements(const ElementServices *elements) { elements_ = elements; }
    // The jobs service and the asset search (not owned; may be null: no such services).
    void SetJobs(JobServices *jobs) { jobs_ = jobs; }
    // The rating service's "updateRatings" (not owned; may be null: no such service).
    void SetRatings(const RatingService *ratings) { ratings_ = ratings; }
    // The document text service's export (not owned; may be null: no such service).
    void SetTextExports(const TextExports *exports) { textExports_ = exports; }
    // The layout service (not owned; may be null: no such service).
    void SetLayouts(const LayoutServices *layouts) { layouts_ = layouts; }
    // The workflow start and update, the preview addresses and the search folders (not owned;
    // may be null: no such services).
    void SetWorkflow(WorkflowServices *workflow) { workflow_ = workflow; }
    // An answer of the login check for one login text.
    void AddAuthAnswer(const std::string &login, const std::string &answer) { auth_[login] = answer; }
    void AddTemplate(const std::string &name) { templates_.push_back(name); }
    // The text the version service's "getVersionString" answers; without one it answers a fault.
    void SetVersionString(const std::string &text) { versionString_ = text; }
    void AddSpellWord(const std::string &word) { spell_.AddWord(word); }
    // What "getSimilarElements" answers for the element key: the integers as listed, or a fault
    // for the answer "fault". Elements without an entry get an empty list.
    void SetSimilarElements(const std::string &element, const std::string &answer) { similar_[element] = answer; }

    bool Handles(const Request &r) const;
    Response Handle(const Request &r);

    // Control: "soap expire" (every session ends), "soap delay=MS" (next answer late), "soap
    // fault-length=N" (the next answer a fault whose faultstring and faultactor have N characters each),
    // "soap cut-attachment" (the next attachment loses its second half), "soap fail=Service.operation:N"
    // (the N-th next call of that operation answers a fault), "soap refuse=Service.operation" (every
    // later call of it fails before the service runs; "soap refuse=" lets all through), "soap calls" (one line per call: service,
    // operation and parameters; the page key of an evaluation in braces), "soap ready-after=N" (a
    // compression process started from now on answers "isReady" with 0 N times before it is ready),
    // "soap version-string=TEXT" (what "getVersionString" answers from now on; nothing after the
    // "=": a fault),
    // "soap down" (every session ends and every call fails) and "soap up" (calls answer again).
    // The document service's linked-offer synchronisation answers what the test scripts: "soap
    // linked-offers=K1,K2" (the document keys it answers from now on; nothing after the "=": none)
    // and "soap linked-offers-locked=TEXT" (the next call faults with the locked-variants code and
    // the text). "soap ratings-database=FILE" has "updateRatings" rate that database file from now
    // on (nothing after the "=": the server's own); "soap placeholders-database=FILE" the same
    // for the placeholder texts of "evaluate", "soap compression-database=FILE" for the documents
    // the compression services know.
    std::string Control(const std::string &command);

private:
    Response Fault(const std::string &code, const std::string &text, const std::string &actor = std::string()) const;
    // The client fault of a request that is no readable call, with status 400.
    Response Undecodable(const std::string &text) const;
    // Whether the compression services know the document: in the database of "soap
    // compression-database=", else in the document services' own.
    bool CompressionDocumentExists(int32_t document, std::string &error) const;
    Response Answer(const std::string &operation, const std::vector<std::string> &returns) const;
    // An empty answer element with the bytes as the first MIME part after the envelope.
    Response AnswerWithAttachment(const std::string &operation, const std::string &bytes,
                                  const std::vector<std::string> &returns = {});

    // "evaluate" of the placeholder service; the decoded page key is added to the call's record.
    Response Evaluate(const std::vector<std::pair<std::string, std::string>> &params, bool attached,
                      const std::string &attachment, const std::string &attachmentId, std::string &record);

    // "getVerificationDokEncoded" and "verifyDok" of the verification service, in a session.
    Response Verify(const std::string &operation, const std::vector<std::pair<std::string, std::string>> &params);

    // "saveDocument" of the documents service.
    Response SaveDocument(const std::vector<std::pair<std::string, std::string>> &params, bool attached,
                          const std::string &attachment, const std::string &attachmentId);

    // "getBestFitText" of the advertising-circle service.
    Response BestFitText(const std::vector<std::pair<std::string, std::string>> &params, bool attached,
                         const std::string &attachment, const std::string &attachmentId);
    // "compressDocument" and "isReady" of the stateful compression service.
    Response CompressAsync(const std::string &operation,
                           const std::vector<std::pair<std::string, std::string>> &params);
    // "synchronize" and "synchronizeAndPickup" of the document synchroniser.
    Response Synchronize(const std::string &operation, const std::vector<std::pair<std::string, std::string>> &params,
                         bool attached, const std::string &attachment, const std::string &attachmentId,
                         std::string &record);

    // The element services' operations, in a session (StandinElements.cpp).
    Response ElementCall(const std::string &service, const std::string &operation,
                         const std::vector<std::pair<std::string, std::string>> &params, bool attached,
                         const std::string &attachment, const std::string &attachmentId);

    // The jobs service's and the asset search's operations, in a session (StandinJobs.cpp).
    Response JobCall(const std::string &service, const std::string &operation,
                     const std::vector<std::pair<std::string, std::string>> &params, bool attached,
                     const std::string &attachment, const std::string &attachmentId);

    // "exportTexts" of the document text service, in a session (StandinTextExport.cpp).
    Response TextExportCall(const std::vector<std::pair<std::string, std::string>> &params, bool attached,
                            const std::string &attachment, const std::string &attachmentId);

    // The layout service's operations (StandinLayout.cpp). The request carries no session id: the
    // acting user is the user of a live session, and a request naming anyone else is refused.
    // record, if given, gets what the call did that its parameters do not show.
    Response LayoutCall(const std::string &operation, const std::vector<std::pair<std::string, std::string>> &params,
                        bool attached, const std::string &attachment, const std::string &attachmentId,
                        std::string *record = nullptr);
    // The workflow, web preview and search folder operations (StandinWorkflow.cpp).
    Response WorkflowCall(const std::string &service, const std::string &operation,
                          const std::vector<std::pair<std::string, std::string>> &params, bool attached,
                          const std::string &attachment, const std::string &attachmentId);

    std::string base_;
    std::string authPath_;
    std::string ns_;
    std::map<std::string, std::string> logins_;
    const UserTable *table_ = nullptr;
    const UiSetTable *uiSets_ = nullptr;
    const PlaceholderTexts *placeholders_ = nullptr;
    const DocumentSaver *documents_ = nullptr;
    const VerificationChecks *verification_ = nullptr;
    int32_t layoutConflicts_ = 0;          // findings of the check "10103"
    std::vector<std::string> verifyLines_; // the next "verifyDok" answer, when set
    const AdvertisingCircles *circles_ = nullptr;
    const DocumentTasks *tasks_ = nullptr;
    const ElementServices *elements_ = nullptr;
    const RatingService *ratings_ = nullptr;
    // Set by "soap ratings-database=FILE": the database "updateRatings" rates instead of the
    // server's own, so that a test's copy sees its ratings.
    std::string ratingsDatabase_;
    // Set by "soap elements-database=FILE": the database the element services work on instead of
    // the server's own, so that a test's copy gets the copies and splits it asks for.
    std::string elementsDatabase_;
    // Set by "soap assets-database=FILE": the database the asset search reads instead of the
    // server's own, so that the assets of a test's copy are found.
    std::string assetsDatabase_;
    // Set by "soap placeholders-database=FILE": the database "evaluate" reads instead of the
    // server's own, so that the pages and variants of a test's copy are known.
    std::string placeholdersDatabase_;
    // Set by "soap compression-database=FILE": the database whose documents the compression
    // services know, so that the documents of a test's copy are compressed.
    std::string compressionDatabase_;
    // Set by "soap layouts-database=FILE": the database the layout services lay out from instead
    // of the server's own, so that a test's copy with its own element layouts is laid out.
    std::string layoutsDatabase_;
    const TextExports *textExports_ = nullptr;
    const LayoutServices *layouts_ = nullptr;
    JobServices *jobs_ = nullptr;
    WorkflowServices *workflow_ = nullptr;
    std::map<int32_t, int32_t> processes_; // compression process id -> "not ready" answers left
    int32_t nextProcess_ = 500;
    int32_t readyAfter_ = 0;
    std::map<std::string, int32_t> failCalls_; // "Service.operation" -> calls until the fault
    std::set<std::string> refused_;            // "Service.operation" calls that fail before they run
    bool cutAttachment_ = false;
    std::map<std::string, std::string> auth_;
    std::vector<std::string> templates_;
    std::map<std::string, std::string> similar_;
    std::optional<std::string> versionString_;
    SpellChecker spell_;
    std::mutex mutex_;
    // A session of the connection service: its locale and the user who logged in (the name as
    // the login gave it; empty when the login was not checked against the user table).
    struct Session {
        std::string locale;
        std::string user;
    };
    std::map<int32_t, Session> sessions_; // sid -> session
    int32_t nextSid_ = 1000;
    int32_t delayMs_ = 0;
    // "soap hang-up=on": every answer ends its connection unannounced; "soap drop-next": the
    // next call is read and its connection closed without an answer.
    bool hangUp_ = false;
    bool dropNext_ = false;
    size_t faultLength_ = 0;
    // "soap down" until "soap up": every call answers a fault.
    bool down_ = false;
    std::string faultCode_;                         // the next answer is a fault with this code when not empty
    std::vector<std::string> linkedOffers_;         // the documents "syncLinkedOffers" answers
    std::optional<std::string> linkedOffersLocked_; // the next "syncLinkedOffers" faults with it
    psrv::RequestLog calls_;                        // "soap calls": the latest thousand, long values cut
};

} // namespace pstand
