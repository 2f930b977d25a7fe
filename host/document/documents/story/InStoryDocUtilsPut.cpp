// Interchange story threads written into host stories: text between two separators, styles and
// attributes run by run, then the marks and inline objects.
#include "base/core/misc/ZTDiscard.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"

#include <memory>
#include <new>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "ix/objects/IxSessionSettings.h"
#include "host/core/InLimitUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/text/InCharStyle.h"
#include "host/values/text/InParaStyle.h"
#include "host/values/text/InStory.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTextRunStyle.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UIDRef.h"

namespace in_story_utils_put {

constexpr ClassID kInsertTextCmd = hostid::kClass_21A;
constexpr ClassID kDeleteTextCmd = hostid::kClass_217;
constexpr ClassID kTextPreferenceCmd = hostid::kClass_23D;
constexpr ClassID kParagraphStrand = 0x236;
constexpr ClassID kCharacterStrand = 0x235;

using HostCommand = HostInterfacePtr<ICommand>;

// How a text command went: done, not made (its change is skipped), made without the interfaces it
// needs (the put stops as it is), or failed (its code stops the put).
enum class Outcome { kDone, kSkipped, kMissing, kFailed };

// The code is nonzero only with kFailed; the other outcomes carry 0, so the outcome has to be
// looked at first.
struct StepResult {
    Outcome outcome;
    int32_t code;
};

// One routine for inserting and deleting: with a text the callers pass start equal to end, and
// without one the characters of [start, end) go.
StepResult RunTextCommand(ClassID cls, const UIDRef &story, int32_t start, int32_t end, const ZTWString *text) {
    HostCommand cmd(CmdUtils::CreateCommand(cls));
    if (!cmd)
        return {Outcome::kSkipped, 0};
    HostInterfacePtr<ITextSpanValue> range(QueryHostInterface(cmd.Get(), ITextSpanValue::kDefaultIID));
    // Asked for only when there is a text, so a delete command is not taken for incomplete because
    // it lacks insert data.
    HostInterfacePtr<ITextInsertCmdData> data(text ? QueryHostInterface(cmd.Get(), ITextInsertCmdData::kDefaultIID)
                                                   : nullptr);
    if (!range || (text && !data))
        return {Outcome::kMissing, 0};
    cmd->SetItemList(UIDList(story));
    range->Set(start, end, 0);
    if (text)
        data->SetText(WideStringConstPtr(new WideString(text->GetText(), text->GetLength(), -1)));
    const int32_t rc = InCmdRunner::Process(cmd.Get(), 0);
    return {rc == 0 ? Outcome::kDone : Outcome::kFailed, rc};
}

// The workspace text preference command with the value; 1 when it could not be made.
int32_t RunPreferenceCommand(const UIDRef &workspace, bool16 value, bool &made) {
    HostCommand cmd(CmdUtils::CreateCommand(kTextPreferenceCmd));
    HostInterfacePtr<ICmdItemRefData> target(QueryHostInterface(cmd.Get(), ICmdItemRefData::kDefaultIID));
    HostInterfacePtr<IBooleanValue> data(QueryHostInterface(cmd.Get(), IBooleanValue::kDefaultIID));
    // A command that is not made also returns 0, so only this flag tells it from one that ran
    // well. PutIntoDoc checks both before it goes on.
    made = cmd && target && data;
    if (!made)
        return 0;
    target->Set(workspace);
    data->Set(value);
    return InCmdRunner::Process(cmd.Get(), 0);
}

// What the style and attribute steps share.
struct StyleContext {
    // Nothing here is owned: the style tables and the command maker belong to interface pointers
    // in PutIntoDoc, which outlive the context.
    IDataBase *db;
    // The database's root item, not the document reference that the style tables were queried
    // from.
    UIDRef document;
    IStyleTablesHolder *prefs;
    ITextCommandMaker *commands;
    IxLayObjErrHandler *errors;
    // May be null. When set, it also makes PutStyleRuns lay a style's own attributes over the run
    // as local ones.
    IxLayObjReplaceHandler *names;
};

// The attributes converted one by one into a new host list, applied over [start, end) of the
// strand.
int32_t ApplyAttributes(const StyleContext &c, const IxAttributeArr &attributes, int32_t start, int32_t end,
                        ClassID strand) {
    std::unique_ptr<AttributeBossList> list(new (std::nothrow) AttributeBossList);
    if (!list)
        return ZTErr::ALLOCERR;
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        const IxAttribute *attribute = attributes.GetAttribute(i);
        if (!attribute)
            continue;
        // The first attribute that cannot be converted ends the call before a command exists, so a
        // half-filled list is never applied.
        if (const int32_t rc = InTextDocUtils::ApplyTextAttributes(*list, *attribute, c.db, c.prefs, c.errors, c.names))
            return rc;
    }
    // The end is exclusive here, while the runs carry inclusive ends; the callers add the one. A
    // command that could not be made counts as nothing to do.
    HostCommand cmd(c.commands->CreateApplyAttributesCommand(RangeData(start, end), *list, strand));
    return cmd ? InCmdRunner::Process(cmd.Get(), 0) : 0;
}

// The UID of the special no-style name in the paragraph or character style table.
UID NoStyleUID(const StyleContext &c, bool paragraph) {
    // The two kinds have separate tables, both reached through the style tables holder. A missing
    // table gives kInvalidUID, and the caller then applies no fallback style.
    if (paragraph) {
        HostInterfacePtr<IParagraphStyleCatalog> table(
            QueryHostInterface(c.prefs, IParagraphStyleCatalog::kDefaultIID));
        return table ? table->FindByName(InTextUtils::ToPMString(InStyleUtils::GetNoParagraphStyleName()), 0)
                     : kInvalidUID;
    }
    HostInterfacePtr<ICharacterStyleCatalog> table(QueryHostInterface(c.prefs, ICharacterStyleCatalog::kDefaultIID));
    return table ? table->FindByName(InTextUtils::ToPMString(InStyleUtils::GetNoCharacterStyleName()), 0) : kInvalidUID;
}

// One list of style runs (paragraph or character), each with its style, its attributes and, with a
// replacement handler, the style's own attributes as local ones.
int32_t PutStyleRuns(const StyleContext &c, const InTextRunStyleArr &runs, bool paragraph, int32_t insertion,
                     int32_t last, const ZTKeyArr &dropped) {
    if (runs.GetCount() == 0)
        return 0;
    const ClassID strand = paragraph ? kParagraphStrand : kCharacterStrand;
    const UID noStyle = NoStyleUID(c, paragraph);
    for (int32_t i = 0; i < runs.GetCount(); ++i) {
        const InTextRunStyle *run = runs.GetAt(i);
        if (!run)
            continue;
        const int32_t s = InStoryDocUtils::SkipDroppedChars(dropped, run->start);
        // A run that begins behind the last inserted character has nothing to format. When nothing
        // was inserted, last is -1 and a run starting at 0 is already passed over.
        if (s > last)
            continue;
        const int32_t e = InStoryDocUtils::ClampRunEnd(InStoryDocUtils::SkipDroppedChars(dropped, run->end), last);
        const int32_t p = insertion + s;
        // The run's end is inclusive. With the text at 11 and a run from 2 to 4, p is 13 and n is
        // 3, so the attributes cover [13, 16).
        const int32_t n = e - s + 1;
        const InTextStyle &style = paragraph ? static_cast<const InTextStyle &>(run->paraStyle)
                                             : static_cast<const InTextStyle &>(run->charStyle);
        const IxAttributeArr &attributes = paragraph ? run->paraAttributes : run->charAttributes;
        UID chosen = kInvalidUID;
        // A run without a style gets no style command, and chosen stays invalid, which also shuts
        // off the branch that reads the style's own attributes.
        if (!style.IsEmpty()) {
            UIDRef found;
            if (const int32_t rc = InStyleUtils::PutTextStyle(c.document, style, paragraph ? 1 : 0, 0, c.errors, found))
                return rc;
            // A style that could not be found in the document falls back to the no-style entry, so
            // the run does not just keep whatever style the text took on when it was inserted.
            chosen = found.GetUID() != kInvalidUID ? found.GetUID() : noStyle;
            if (chosen != kInvalidUID) {
                // This command takes a position and a count, unlike the attribute command with its
                // start and end.
                HostCommand cmd(c.commands->CreateApplyStyleCommand(p, n, chosen, strand, 1, 0, 0));
                if (cmd)
                    if (const int32_t rc = InCmdRunner::Process(cmd.Get(), 0))
                        return rc;
            }
        }
        // The run's own attributes win: as soon as there is one, the style's attributes are not
        // read at all. They are laid on after the style command for the same characters.
        if (attributes.GetCount() > 0) {
            if (const int32_t rc = ApplyAttributes(c, attributes, p, p + n, strand))
                return rc;
        } else if (c.names && chosen != kInvalidUID) {
            InParaStyle paraRead;
            InCharStyle charRead;
            // Only the object of the kind in hand is filled, through the common base; the other
            // one stays as constructed.
            InTextStyle &read = paragraph ? static_cast<InTextStyle &>(paraRead) : static_cast<InTextStyle &>(charRead);
            if (const int32_t rc = InStyleUtils::ReadTextStyle(UIDRef(c.db, chosen), read, 1))
                return rc;
            const IxAttributeArr &own = paragraph ? read.paraAttributes : read.charAttributes;
            if (own.GetCount() > 0)
                if (const int32_t rc = ApplyAttributes(c, own, p, p + n, strand))
                    return rc;
        }
    }
    return 0;
}

// One list of attribute runs: the local attributes of each run over its range.
int32_t PutAttributeRuns(const StyleContext &c, const InTextRunStyleArr &runs, bool paragraph, int32_t insertion,
                         int32_t last, const ZTKeyArr &dropped) {
    for (int32_t i = 0; i < runs.GetCount(); ++i) {
        const InTextRunStyle *run = runs.GetAt(i);
        if (!run)
            continue;
        const IxAttributeArr &attributes = paragraph ? run->paraAttributes : run->charAttributes;
        // Runs without attributes are left before their positions are worked out, so they cannot
        // cause a log line in ClampRunEnd.
        if (attributes.GetCount() == 0)
            continue;
        const int32_t s = InStoryDocUtils::SkipDroppedChars(dropped, run->start);
        if (s > last)
            continue;
        const int32_t e = InStoryDocUtils::ClampRunEnd(InStoryDocUtils::SkipDroppedChars(dropped, run->end), last);
        // The inclusive end plus one: with the text at 11, a run from 2 to 4 goes over [13, 16),
        // the same characters as in PutStyleRuns.
        if (const int32_t rc = ApplyAttributes(c, attributes, insertion + s, insertion + e + 1,
                                               paragraph ? kParagraphStrand : kCharacterStrand))
            return rc;
    }
    return 0;
}

// The interchange positions of the text's characters that the read-back lacks, in order.
int32_t CollectDropped(const ZTWString &text, const ZTWString &back, ZTKeyArr &dropped) {
    // Walks both texts together, and j moves on only at a match. For "abc" read back as "ac", a
    // matches, b does not and is noted as 1, and c matches again. An empty read-back notes every
    // position.
    int32_t j = 0;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        if (j < back.GetLength() && text.GetText()[i] == back.GetText()[j])
            ++j;
        else if (const int32_t rc = dropped.Add(i))
            return rc;
    }
    return 0;
}

} // namespace in_story_utils_put

// Turns a position in the interchange text into one in the text the host took. With the character
// at 2 dropped, position 1 stays 1 and 5 becomes 4; with nothing dropped, positions come back
// unchanged.
int32_t InStoryDocUtils::SkipDroppedChars(const ZTKeyArr &dropped, int32_t position) {
    for (int32_t i = 0; i < dropped.GetCount(); ++i)
        if (position >= dropped.GetAt(i))
            --position;
    return position;
}

int32_t InStoryDocUtils::ClampRunEnd(int32_t end, int32_t last) {
    using namespace in_story_utils_put;
    // A run that fits is returned as it is and clears the remembered cut, so the next run that has
    // to be shortened is logged again.
    if (last >= end) {
        IxSettings().lastRunCut = -1;
        return end;
    }
    // The last cut is kept in the session settings, so several runs shortened to the same last
    // character in a row write one log line, not one each. An end of 12 with last 9 gives 9.
    if (last != IxSettings().lastRunCut) {
        if (SubErrHand *log = SubErrHand::GetInstance())
            ZTDiscard(log->WriteLogA(ZTString("Error with run length corrected")),
                      "a log line that cannot be written changes no layout");
        IxSettings().lastRunCut = last;
    }
    return last;
}

int32_t InStoryDocUtils::PutStory(const InStory &value, const UIDRef &story, int32_t position,
                                  IxLayObjErrHandler *errors, int32_t *insertedLength, IxLayObjReplaceHandler *names) {
    return PutIntoDoc(value.GetThread(), story, position, errors, insertedLength, names);
}

// Also called for the text of a footnote, through PutInlineRuns and InsertFootnote, while an outer
// put is still under way. What it switches and puts back therefore has to suit a nested call.
int32_t InStoryDocUtils::PutIntoDoc(const InStoryThread &thread, const UIDRef &story, int32_t position,
                                    IxLayObjErrHandler *errors, int32_t *insertedLength,
                                    IxLayObjReplaceHandler *names) {
    using namespace in_story_utils_put;
    IDataBase *db = story.GetDataBase();
    // A story without a database is no error: nothing is put and the length is 0.
    if (!db) {
        if (insertedLength)
            *insertedLength = 0;
        return 0;
    }
    const IxUIDRef storyHandle = UIDRefToIxUIDRef(story);
    const ZTWString text = thread.GetText();
    // Goes by the string runs, not by the length, so a thread with a run of no characters still
    // gets both separators put in and taken out.
    const bool hasText = thread.GetStringRunCount() > 0;
    ZTWString separator(u"\r");
    // Only text that has paragraph ends of its own, put right behind an existing one, gets the
    // longer separator of two characters. The test for a position above 0 keeps the read at
    // position - 1 inside the story.
    if (position > 0 && text.FindChar(u'\r') >= 0) {
        ZTWString before;
        (void)InTextUtils::GetStoryText(storyHandle, position - 1, 1, before);
        if (before.GetLength() == 1 && before.GetText()[0] == u'\r')
            separator.Append(u" ");
    }

    InLimitUtils::IgnoreTextLimit ignoreLimit(1);
    InDocUtils::SetTextLimitState(1);

    int32_t result = 0;
    int32_t insertion = position;
    int32_t inserted = 0;
    bool preferenceWasOn = false;
    // Only separators the host really took are taken out again: a delete over a separator that
    // was never inserted would eat the story's own text.
    bool opened = false, closed = false;
    bool16 savedFlag = 0;
    const UID root = db->GetRootUID();
    HostInterfacePtr<IBooleanValue> editingFlag(QueryInterfaceIntoPtr(db, root, hostid::kInterface_AD02A));
    UIDRef workspace;
    // Every early end of the steps below comes back here for the restoring of the last step.
    [&] {
        HostInterfacePtr<IDocumentState> document(QueryInterfaceIntoPtr(db, root, IDocumentState::kDefaultIID));
        if (!document)
            return;
        if (editingFlag) {
            savedFlag = editingFlag->Get();
            editingFlag->Set(1);
        }
        workspace = document->GetDocumentRef();
        HostInterfacePtr<IStyleTablesHolder> prefs(InstantiateInterface(workspace, IStyleTablesHolder::kDefaultIID));
        HostInterfacePtr<ITextPreferenceFlag> preference(
            InstantiateInterface(workspace, ITextPreferenceFlag::kDefaultIID));
        if (!prefs || !preference)
            return;
        if (preference->GetPreference()) {
            // Noted before the command runs, so turning it on again is tried even when turning it
            // off failed. A nested put finds the preference off and leaves it to the outer one.
            preferenceWasOn = true;
            bool made = false;
            result = RunPreferenceCommand(workspace, 0, made);
            if (!made || result != 0)
                return;
        }
        HostInterfacePtr<IStoryTextStore> model(InstantiateInterface(story, IStoryTextStore::kDefaultIID));
        if (!model)
            return;

        // Opening separator.
        if (hasText) {
            const StepResult step = RunTextCommand(kInsertTextCmd, story, insertion, insertion, &separator);
            if (step.outcome == Outcome::kMissing)
                return;
            if (step.outcome == Outcome::kFailed) {
                result = step.code;
                return;
            }
            opened = step.outcome == Outcome::kDone;
            // From here on insertion is the place of the text itself. With a position of 10 and a
            // separator of one character, the text begins at 11.
            if (opened)
                insertion += separator.GetLength();
        }

        // The text, and what of it the host left out.
        ZTKeyArr dropped;
        if (text.GetLength() > 0) {
            const int32_t before = model->TotalLength();
            const StepResult step = RunTextCommand(kInsertTextCmd, story, insertion, insertion, &text);
            if (step.outcome == Outcome::kMissing)
                return;
            if (step.outcome == Outcome::kFailed) {
                result = step.code;
                return;
            }
            // Measured on the story, since the host may take fewer characters than it was given.
            // Everything behind the text is placed by this number, not by the length of the
            // source.
            inserted = model->TotalLength() - before;
            if (inserted < text.GetLength()) {
                ZTWString back;
                // With nothing inserted there is nothing to read back; the empty string then makes
                // CollectDropped note the whole text.
                if (inserted > 0) {
                    result = InTextUtils::GetStoryText(storyHandle, insertion, inserted, back);
                    if (result != 0)
                        return;
                }
                result = CollectDropped(text, back, dropped);
                if (result != 0)
                    return;
            }
        }
        // Index of the last inserted character counted from insertion, the limit for all run ends
        // below; -1 when no character went in.
        const int32_t last = inserted - 1;

        // Closing separator.
        if (hasText) {
            // Always one character, even when the opening separator has two, so its delete further
            // down covers just one.
            const ZTWString closing(u"\r");
            const StepResult step =
                RunTextCommand(kInsertTextCmd, story, insertion + inserted, insertion + inserted, &closing);
            if (step.outcome == Outcome::kMissing)
                return;
            if (step.outcome == Outcome::kFailed) {
                result = step.code;
                return;
            }
            closed = step.outcome == Outcome::kDone;
        }

        // Styles and attributes.
        HostInterfacePtr<ITextCommandMaker> commands(QueryHostInterface(model.Get(), ITextCommandMaker::kDefaultIID));
        // Without a command maker the text stays unformatted, but the separators, marks and inline
        // objects are still dealt with.
        if (commands) {
            const StyleContext c{db, UIDRef(db, root), prefs.Get(), commands.Get(), errors, names};
            // Both lists of style runs go before both lists of attribute runs, so attributes of
            // the latter are applied over text that has its styles already. The first nonzero code
            // ends the put.
            result = PutStyleRuns(c, thread.paraStyleRuns, true, insertion, last, dropped);
            if (result == 0)
                result = PutStyleRuns(c, thread.charStyleRuns, false, insertion, last, dropped);
            if (result == 0)
                result = PutAttributeRuns(c, thread.paraAttrRuns, true, insertion, last, dropped);
            if (result == 0)
                result = PutAttributeRuns(c, thread.charAttrRuns, false, insertion, last, dropped);
            if (result != 0)
                return;
        }

        // Both separators out again.
        if (closed) {
            // The closing separator goes first: it stands behind the text, so taking it out moves
            // neither the text nor the opening one. With the text at 11 and 5 characters long,
            // this deletes [16, 17).
            const StepResult step =
                RunTextCommand(kDeleteTextCmd, story, insertion + inserted, insertion + inserted + 1, nullptr);
            if (step.outcome == Outcome::kMissing)
                return;
            if (step.outcome == Outcome::kFailed) {
                result = step.code;
                return;
            }
        }
        if (opened) {
            // Deletes exactly what was put in, one or two characters. For a position of 10 and a
            // separator of one character that is [10, 11).
            const StepResult step =
                RunTextCommand(kDeleteTextCmd, story, insertion - separator.GetLength(), insertion, nullptr);
            if (step.outcome == Outcome::kMissing)
                return;
            if (step.outcome == Outcome::kFailed) {
                result = step.code;
                return;
            }
            // Only a delete that was done moves the text back, from 11 to 10 in that example. If
            // the command could not be made, insertion keeps pointing at the text where it is.
            if (step.outcome == Outcome::kDone)
                insertion -= separator.GetLength();
        }

        // Needs the separators gone, since it counts from the corrected insertion. It also has to
        // come before the inline objects: the mark runs count each placeholder as one character,
        // which no longer holds once objects have replaced them.
        result = PutMarkRuns(thread, story, insertion, inserted, dropped, errors);
        if (result != 0)
            return;
        // Corrects inserted while it works: a placeholder replaced by three characters makes it
        // larger by two, so the caller is told the length with the objects in it.
        result = PutInlineRuns(thread, story, insertion, inserted, dropped, errors);
    }();

    // Stands outside the lambda so that it is reached after each of its returns. The workspace is
    // valid here, as the preference is read only after it has been set.
    if (preferenceWasOn) {
        bool made = false;
        ZTDiscard(RunPreferenceCommand(workspace, 1, made), "a preference not restored stays off; the text is put");
    }
    if (editingFlag)
        editingFlag->Set(savedFlag);
    // A length is reported only with code 0; after a failure the caller gets 0, whatever had been
    // counted until then.
    if (result != 0)
        inserted = 0;
    if (insertedLength)
        *insertedLength = inserted;
    return result;
}
