// The document services of the stand-in beyond saving: the compression services only need to
// know that a document exists; the document synchroniser gets a row set (documents, target
// catalogue variants, options, the file-server login, users, work groups) in list 2 and, in one
// transaction, copies each document's row into the target variants that lack it (when the
// options add missing documents) and takes the source's page range and info text over into
// those that hold it (when they update existing documents). The answer lists the keys copied
// (list 1) and updated (list 2). The file-server password is read past, never kept or logged.
// The workflow service sets the status of workflow objects (wob rows).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pstand {

class DocumentTasks {
public:
    // database: the database file (a relative name inside SQLENGINE_DIR, as the database
    // stand-ins resolve it).
    explicit DocumentTasks(std::string database);

    // True when a dok row of the key exists; false with the reason otherwise.
    bool DocumentExists(int32_t document, std::string &error) const;

    // The answer's attachment in answer and a short account of the request in summary (counts
    // of each kind of row; "login" when the login row came), or false with the reason (nothing
    // written then).
    bool Synchronize(const std::string &attachment, std::string &answer, std::string &summary,
                     std::string &error) const;

    // "setStatus" of the workflow service: the status of each workflow object set in one
    // transaction; count receives the number of objects found. False with the reason (nothing
    // written then) when one of them is missing.
    bool SetWorkflowStatus(const std::vector<int32_t> &objects, int32_t status, int &count,
                           std::string &error) const;

private:
    std::string file_;
};

} // namespace pstand
