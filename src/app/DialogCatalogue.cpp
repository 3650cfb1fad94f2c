/*
 * Gathers one copy of each layout by calling its template function, the drills' first, then the
 * option, score and result layouts. A new layout must be added here by hand, unless it comes with
 * a drill kind.
 */
#include "app/DialogCatalogue.h"

#include "drill/ui/ResultDialog.h"
#include "drills/KindTable.h"
#include "options/OptionsLayouts.h"
#include "scores/ScoreLayouts.h"

namespace tonalis {

std::vector<DialogTemplate> EveryDialogLayout() {
    std::vector<DialogTemplate> out;
    // A kind that has no layout function is passed over.
    for (const KindEntry& k : Kinds())
        if (k.layout) out.push_back(k.layout());
    for (auto* page :
         {GeneralPageTemplate, DrillPageTemplate, TimerPageTemplate, SoundPageTemplate, MessagesPageTemplate,
          FanfaresPageTemplate, KeySignaturePageTemplate, NoteNamesPageTemplate, SecurityPageTemplate,
          PasswordDialogTemplate, NameEntryDialogTemplate, StatisticsDialogTemplate, TopTenPageTemplate})
        out.push_back(page());
    // The result with its line on a run kept to the practice history.
    out.push_back(ResultDialogTemplate(true));
    // Empty braces pass a default-made argument, so the page is laid out without real data.
    out.push_back(MidiInputPageTemplate({}));
    out.push_back(MicrophonePageTemplate({}));
    out.push_back(InstrumentsPageTemplate());
    out.push_back(ContentPageTemplate({}));
    out.push_back(NotePickerTemplate());
    return out;
}

}  // namespace tonalis
