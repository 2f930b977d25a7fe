/*
 * Copies the details of a document job member by member. The copy constructor and Reset run
 * through this operator as well, so a new field has to be added here or both leave it behind.
 */
#include "managers/objects/DunkaDocJobDetails.h"

DunkaDocJobDetails &DunkaDocJobDetails::operator=(const DunkaDocJobDetails &other) {
    // Self-assignment stops here, so AssignKeys is not handed its own array as the source.
    if (&other == this)
        return *this;
    documentKey = other.documentKey;
    variantKey = other.variantKey;
    versionKey = other.versionKey;
    catalogNumber1 = other.catalogNumber1;
    catalogKey = other.catalogKey;
    catalogNumber2 = other.catalogNumber2;
    catalogName = other.catalogName;
    variantName = other.variantName;
    firstPage = other.firstPage;
    lastPage = other.lastPage;
    folioFirstPage = other.folioFirstPage;
    folioLastPage = other.folioLastPage;
    assetKeys.AssignKeys(other.assetKeys);
    workflowStatus = other.workflowStatus;
    workflowKey = other.workflowKey;
    documentText1 = other.documentText1;
    fileEditor = other.fileEditor;
    fileChangedBy = other.fileChangedBy;
    fileDate = other.fileDate;
    templateKey = other.templateKey;
    fileVersion = other.fileVersion;
    assetStatusText = other.assetStatusText;
    font = other.font;
    return *this;
}
