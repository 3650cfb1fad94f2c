#include "app/DialogCatalogue.h"

#include "drill/ui/ResultDialog.h"
#include "drills/KindTable.h"
#include "options/OptionsLayouts.h"
#include "scores/ScoreLayouts.h"

namespace tonalis {

std::vector<DialogTemplate> EveryDialogLayout() {
    std::vector<DialogTemplate> out;
    for (const KindEntry& k : Kinds())
        if (k.layout) out.push_back(k.layout());
    for (auto* page : {GeneralPageTemplate, DrillPageTemplate, TimerPageTemplate, SoundPageTemplate,
                       MessagesPageTemplate, FanfaresPageTemplate, KeySignaturePageTemplate, NoteNamesPageTemplate,
                       SecurityPageTemplate, InstrumentsPageTemplate, PasswordDialogTemplate, NameEntryDialogTemplate,
                       StatisticsDialogTemplate, TopTenPageTemplate, ResultDialogTemplate})
        out.push_back(page());
    out.push_back(MidiInputPageTemplate({}));
    out.push_back(MicrophonePageTemplate({}));
    return out;
}

}  // namespace tonalis
