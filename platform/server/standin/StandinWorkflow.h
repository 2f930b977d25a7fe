// The workflow side of the stand-in, on the database file:
// - "initWorkflowGeneric" (WorkflowExtService): a workflow object (wob row) for every object and
//   variant key pair, with the type, status, time plan (its working plan with it) and due date.
// - "updateWorkflow" (WorkflowExtService): the status and due date of each workflow object of the
//   attached rows (list 1).
// - "getDokFolderGroupsAllVariants" (SearchfolderService): the threading tree (thr rows) of a
//   hierarchy (list 1); the request id of the load is kept for the hierarchy.
// - "getDokFolderDoks" and "getDokFolderGroupDoks": the document keys (list 1) filed into the
//   hierarchy's nodes or one node for the catalogue variant: an ohz row of object type 150 whose
//   hierarchy key is the node's key; only with the request id of the hierarchy's last load.
// The web preview's addresses are made from the template and element keys. Every write runs in
// one transaction; a refused request writes nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pstand {

class WorkflowServices {
public:
    // database: the database file (a relative name inside SQLENGINE_DIR, as the database
    // stand-ins resolve it).
    explicit WorkflowServices(std::string database);

    static bool Serves(const std::string &service, const std::string &operation);

    // keys: object and variant key alternately; due "YYYY-MM-DD" (empty: none).
    bool InitWorkflow(const std::vector<int32_t> &keys, int32_t type, int32_t status, int32_t timePlan,
                      const std::string &due, int32_t &created, std::string &error) const;
    bool UpdateWorkflow(const std::string &attachment, const std::string &due, int32_t &updated,
                        std::string &error) const;
    bool FolderGroups(int32_t requestId, int32_t hierarchy, std::string &answer, std::string &error);
    // node 0: every node of the hierarchy.
    bool FolderDocuments(int32_t requestId, int32_t hierarchy, int32_t node, int32_t variant, std::string &answer,
                         std::string &error) const;

private:
    std::string file_;
    std::map<int32_t, int32_t> requests_; // hierarchy -> request id of its last load
};

} // namespace pstand
