// The Content page.

#include "drill/ItemPool.h"
#include "drills/KindContent.h"
#include "options/OptionsLayouts.h"
#include "options/pages/OptionsPages.h"
#include "settings/Settings.h"

namespace tonalis {

using namespace page;

namespace {
// Titles keep the order of `kinds`, so a row of the drill list is also an index into kinds_ and
// content_.
std::vector<std::string> Titles(const std::vector<const KindEntry*>& kinds) {
    std::vector<std::string> titles;
    for (const KindEntry* k : kinds) titles.push_back(KindTitle(*k));
    return titles;
}

// A kind without hooks counts as having one staff.
bool TwoStaves(const KindEntry& entry) { return entry.makeHooks && entry.makeHooks()->contentStaves() == 2; }

std::string NoteText(int natural) { return SpelledNoteText(SpellingOf(natural)); }
}  // namespace

// The layout is built from kinds_, so the class must declare kinds_ ahead of layout_. Every kind's
// content is copied here, in the same order, so edits to one drill survive a switch to another and
// all of them can be applied at OK.
ContentPage::ContentPage(const Settings& s, OptionsPrompts& prompts)
    : kinds_(ContentKinds()), layout_(ContentPageTemplate(Titles(kinds_))), prompts_(prompts), range_(s.Range) {
    for (const KindEntry* k : kinds_) content_.push_back(ContentOf(s, DrillKindName(k->kind)));
}

DrillContent& ContentPage::shown() { return content_.at(static_cast<std::size_t>(drill_)); }

// One list of pairs serves both directions; `x` decides whether values go to the controls or come
// back. custom_ and key_ are not part of DrillContent: toControls() works them out and
// fromControls() folds them back in.
void ContentPage::exchange(const Exchange& x) {
    using namespace content_page;
    DrillContent& c = shown();
    x.listIndex(kAccidentals, c.Accidentals);
    x.check(kCustomRange, custom_);
    x.listText(kLowest, c.Lowest);
    x.listText(kHighest, c.Highest);
    x.listText(kBassLowest, c.BassLowest);
    x.listText(kBassHighest, c.BassHighest);
    x.listIndex(kKey, key_);
}

void ContentPage::toControls(PageControls& c) {
    const DrillContent& d = shown();
    // Whether a range is custom is not stored as such: a lowest note on either staff means it is.
    custom_ = !d.Lowest.empty() || !d.BassLowest.empty();
    // The list counts from 0 and Key from 1: Key 3 selects row 2, and fromControls() adds the 1
    // again.
    key_ = d.Key - 1;
    showContent(c);
    const bool two = TwoStaves(*kinds_[static_cast<std::size_t>(drill_)]);
    c.setText(content_page::kRangeLabel,
              two ? TrLatin1("Layouts", content_page::kUpperStaffLabel) : std::string(content_page::kOneStaffLabel));
    enable(c);
}

void ContentPage::showContent(PageControls& c) {
    const DrillContent& d = shown();
    exchange(Exchange::toControls(c, layout_));
    // No range: nothing chosen, so that reading back keeps none (an empty
    // name would pick the lists' first note).
    using namespace content_page;
    for (const auto& [id, value] : {std::pair{kLowest, &d.Lowest}, std::pair{kHighest, &d.Highest},
                                    std::pair{kBassLowest, &d.BassLowest}, std::pair{kBassHighest, &d.BassHighest}})
        if (value->empty()) c.select(id, -1);
}

void ContentPage::fromControls(const PageControls& c) {
    exchange(Exchange::fromControls(c));
    DrillContent& d = shown();
    const KindEntry& entry = *kinds_[static_cast<std::size_t>(drill_)];
    d.Key = ContentTakesKey(entry) ? key_ + 1 : kContentNoKey;
    const bool two = TwoStaves(entry);
    // Empty names are how "no custom range" is kept, so clearing the tick must wipe them. Bass
    // names also go when the drill has one staff.
    if (!custom_) d.Lowest = d.Highest = {};
    if (!custom_ || !two) d.BassLowest = d.BassHighest = {};
    // Upside down: the two ends swap.
    for (auto [low, high] : {std::pair{&d.Lowest, &d.Highest}, std::pair{&d.BassLowest, &d.BassHighest}}) {
        // With 72 as the lowest note and 60 as the highest, the texts trade places and the range
        // runs from 60 to 72. A pair with a name that does not parse is left as it is.
        const auto l = ParseSpelledNote(*low), h = ParseSpelledNote(*high);
        if (l && h && l->midi() > h->midi()) std::swap(*low, *high);
    }
}

// Works from custom_ and key_, not from the controls, so those must be up to date before the call.
void ContentPage::enable(PageControls& c) const {
    using namespace content_page;
    const KindEntry& entry = *kinds_[static_cast<std::size_t>(drill_)];
    const bool two = TwoStaves(entry);
    for (const int id : {kLowest, kHighest}) c.setEnabled(id, custom_ != 0);
    for (const int id : {kBassLowest, kBassHighest, kBassLabel}) c.setEnabled(id, custom_ != 0 && two);
    c.setEnabled(kKey, ContentTakesKey(entry));
    // Read in a key, the notes carry the key's accidentals and no others.
    c.setEnabled(kAccidentals, !(ContentTakesKey(entry) && KeyHasAccidentals(key_ + 1)));
}

void ContentPage::startRange(PageControls& c) {
    using namespace content_page;
    DrillContent& d = shown();
    const auto hooks = kinds_[static_cast<std::size_t>(drill_)]->makeHooks();
    const ItemRange r = hooks->staffRange(0, range_);
    // Only an empty range is filled in, so a range already chosen is kept; the bass staff is
    // tested separately.
    if (d.Lowest.empty()) {
        d.Lowest = NoteText(r.first);
        // The last note is counted in: a first of 28 with 8 candidates ends at 35.
        d.Highest = NoteText(r.first + r.candidates - 1);
    }
    if (d.BassLowest.empty() && TwoStaves(*kinds_[static_cast<std::size_t>(drill_)])) {
        const ItemRange bass = hooks->staffRange(1, range_);
        d.BassLowest = NoteText(bass.first);
        d.BassHighest = NoteText(bass.first + bass.candidates - 1);
    }
    showContent(c);
}

void ContentPage::open(PageControls& c) {
    PutListIndex(c, layout_, content_page::kDrill, drill_);
    toControls(c);
}

void ContentPage::handle(PageControls& c, int id, ControlEvent event) {
    using namespace content_page;
    if (id == kDrill && event == ControlEvent::Selected) {
        // Must run while drill_ still names the old drill, or its edits would be written into the
        // content of the newly chosen one.
        fromControls(c);
        std::int32_t chosen = drill_;
        GetListIndex(c, kDrill, chosen);
        // drill_ indexes kinds_ without a check, so a row outside the list leaves the present
        // drill in place.
        if (chosen >= 0 && chosen < static_cast<std::int32_t>(kinds_.size())) drill_ = chosen;
        toControls(c);
    } else if (id == kKey && event == ControlEvent::Selected) {
        fromControls(c);
        enable(c);
    } else if (id == kCustomRange) {
        fromControls(c);
        if (custom_) startRange(c);
        enable(c);
    } else if (id == kChooseNotes) {
        // Reads the page first so that the prompt works with the range now on screen. Cancel keeps
        // the earlier notes, while an empty answer replaces them.
        fromControls(c);
        const KindEntry& entry = *kinds_[static_cast<std::size_t>(drill_)];
        if (const auto notes = prompts_.chooseNotes(entry.kind, shown(), range_)) shown().Notes = *notes;
    }
}

bool ContentPage::leave(PageControls& c) {
    fromControls(c);
    return true;
}

void ContentPage::apply(Settings& s) const {
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        const std::string name(DrillKindName(kinds_[i]->kind));
        // The settings hold an entry only for content that differs from the default, so going back
        // to the default has to remove the old entry.
        if (content_[i].isDefault())
            s.Content.erase(name);
        else
            s.Content[name] = content_[i];
    }
}

}  // namespace tonalis
