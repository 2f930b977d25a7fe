// What the component update does with one component found placed in the document, from what
// the database and the document say about it: the first rule that applies wins.
#pragma once

#include <cstdint>

class CompUpdateClassifier {
public:
    enum class Outcome {
        // It may no longer be in the document: taken out.
        Unplace,
        // A second placed copy of a component already kept: taken out for update.
        Duplicate,
        // Not among the components to update: it stays as it is.
        Keep,
        // Placed here and to update: the change test decides.
        Examine,
        // Nothing is done with it.
        LeaveAlone,
        // Placed for another document: taken out of this one.
        UnplaceFromOtherDocument,
    };
    // The notice the user is shown before an unplacement.
    enum class Notice { None, InternetUnplaced, BriefingUnplaced };

    struct Facts {
        // The component exists for the document's project variant (or globally) with its element
        // there and not deleted.
        int32_t liveInDocumentVariant = 0;
        // Else: it exists for the variant file's project variant (or globally) with an element of
        // type 2 there.
        int32_t liveInFileVariant = 0;
        int32_t hasVariantFile = 0;
        // komifls set and kompfls set: an internet component that is not a print one.
        int32_t internetOnly = 0;
        // The answer to the question whether it becomes a print component.
        int32_t makePrintAnswer = 0;
        int32_t briefing = 0;
        // The document's variant matches its template, or every variant is examined.
        int32_t examineVariant = 0;
        // The kept components already hold its key.
        int32_t alreadyKept = 0;
        int32_t inGivenList = 0;
        // komdokkeyi is this document's key; komdokkeyi is 0.
        int32_t placedHere = 0;
        int32_t placedNowhere = 0;
        int32_t unplaceOnly = 0;
        int32_t changedOnly = 0;
    };

    struct Decision {
        Outcome outcome = Outcome::LeaveAlone;
        // The question was asked and answered Yes: it becomes a print component.
        int32_t makePrint = 0;
        // The question was asked (its answer is logged in unattended work).
        int32_t asked = 0;
        Notice notice = Notice::None;
    };

    static Decision Classify(const Facts &facts);
};
