// The Sound, Messages and Fanfares pages.

#include <filesystem>
#include <system_error>

#include "options/OptionsLayouts.h"
#include "options/pages/OptionsPages.h"
#include "options/pages/PageSupport.h"
#include "resources/BitmapIds.h"
#include "settings/CodePage.h"
#include "settings/DataDirs.h"
#include "settings/Messages.h"
#include "settings/Settings.h"
#include "settings/Translate.h"

namespace tonalis {

using namespace page;

namespace {
// Row r of the Messages and Fanfares pages (100% at the top) holds band 5 - r.
std::size_t BandOfRow(int row) { return static_cast<std::size_t>(5 - row); }
}  // namespace

// ---- Sound -----------------------------------------------------------------

namespace {
// Position is the stored value, as exchange passes no first: kWave stands for 0 and kMidi for 1.
// Reordering either array would change what saved settings mean.
constexpr int kTypeRadios[] = {sound_page::kWave, sound_page::kMidi};
constexpr int kBonkRadios[] = {sound_page::kBonkHigh, sound_page::kBonkLow};
}  // namespace

// The page edits its own copies of the settings; nothing reaches Settings until apply.
SoundPage::SoundPage(const Settings& s)
    : layout_(SoundPageTemplate()),
      playSounds_(s.PlaySounds),
      midiVolume_(s.MidiVolume),
      soundType_(s.SoundType),
      midiBonk_(s.MidiBonk) {}

// The single list of this page's controls and fields, run in either direction by the Exchange it
// is given. A new field has to be added here as well as in the constructor and apply.
void SoundPage::exchange(const Exchange& x) {
    using namespace sound_page;
    x.check(kPlaySounds, playSounds_);
    x.listIndex(kMidiVolume, midiVolume_);
    x.radio(kTypeRadios, soundType_);
    x.radio(kBonkRadios, midiBonk_);
}

// Works from the fields, not the controls, so they must be current before the call. The two type
// radios need sounds on; the volume and bonk controls need sounds on and the MIDI type as well.
void SoundPage::enable(PageControls& c) const {
    using namespace sound_page;
    const bool on = playSounds_ != 0;
    const bool midi = on && soundType_ == kSoundTypeMidi;
    c.setEnabled(kWave, on);
    c.setEnabled(kMidi, on);
    for (int id : {kMidiVolume, kBonkHigh, kBonkLow}) c.setEnabled(id, midi);
}

void SoundPage::open(PageControls& c) {
    toControls(c);
    enable(c);
}

void SoundPage::handle(PageControls& c, int id, ControlEvent event) {
    using namespace sound_page;
    if (event != ControlEvent::Clicked) return;
    switch (id) {
        case kPlaySounds:
            // Read back first: enable looks at playSounds_, which still holds the state from
            // before the click.
            fromControls(c);
            enable(c);
            break;
        case kWave:
        case kMidi:
            // The type comes from the id clicked, so no read back is needed. These radios are
            // enabled only while sounds are on, so the type alone decides the MIDI controls here.
            soundType_ = id == kMidi ? kSoundTypeMidi : kSoundTypeWave;
            for (int other : {kMidiVolume, kBonkHigh, kBonkLow}) c.setEnabled(other, soundType_ == kSoundTypeMidi);
            break;
        case kBonkHigh:
        case kBonkLow: midiBonk_ = id == kBonkLow ? kMidiBonkLow : kMidiBonkHigh; break;
        default: break;
    }
}

// Has nothing to check, so the page can always be left; the read picks up the volume, which handle
// does not follow.
bool SoundPage::leave(PageControls& c) {
    fromControls(c);
    return true;
}

void SoundPage::apply(Settings& s) const {
    s.PlaySounds = playSounds_;
    s.MidiVolume = midiVolume_;
    s.SoundType = soundType_;
    s.MidiBonk = midiBonk_;
}

// ---- Messages --------------------------------------------------------------

namespace {
// As Settings::Score: the 0-59 band first.
const std::array<std::string, 6> kDefaultMessages = Settings{}.Score;
}  // namespace

MessagesPage::MessagesPage(const Settings& s, FilePrompts& prompts)
    : layout_(MessagesPageTemplate()), prompts_(prompts), score_(s.Score) {}

void MessagesPage::toControls(PageControls& c) const {
    // Row 0 shows score_[5] and row 5 shows score_[0]. This relies on the six edits having
    // consecutive ids from kFirstEdit.
    for (int r = 0; r < 6; ++r) c.setText(messages_page::kFirstEdit + r, score_[BandOfRow(r)]);
}

void MessagesPage::open(PageControls& c) { toControls(c); }

void MessagesPage::handle(PageControls& c, int id, ControlEvent event) {
    if (event != ControlEvent::Clicked) return;
    if (id == messages_page::kDefault) {
        // Replaces the page's copy and the edits only; the settings keep their messages until
        // apply.
        score_ = kDefaultMessages;
        toControls(c);
    } else if (id == messages_page::kClearAll) {
        score_ = {};
        toControls(c);
    }
}

bool MessagesPage::leave(PageControls& c) {
    // Gathered in a local array, so a text that is too long in one row leaves score_ as it was,
    // with no mix of old and new rows.
    std::array<std::string, 6> read;
    for (int r = 0; r < 6; ++r) {
        const int id = messages_page::kFirstEdit + r;
        read[BandOfRow(r)] = c.text(id);
        // Stops at the first row from the top that is too long, so the user gets one message at a
        // time, with the focus in that edit.
        if (!CheckLength(prompts_, c, id, read[BandOfRow(r)], messages_page::kMaxLength)) return false;
    }
    score_ = read;
    return true;
}

void MessagesPage::apply(Settings& s) const { s.Score = score_; }

// ---- Fanfares --------------------------------------------------------------

namespace {
// The error_code form makes a failed lookup return false instead of throwing. A directory also
// gives false, as only regular files count.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}
}  // namespace

// playFanfare may be empty, in which case the test buttons still check the file but play nothing.
FanfaresPage::FanfaresPage(const Settings& s, FilePrompts& prompts, std::function<void(const std::string&)> playFanfare)
    : layout_(FanfaresPageTemplate()), prompts_(prompts), playFanfare_(std::move(playFanfare)), sound_(s.Sound) {}

void FanfaresPage::toControls(PageControls& c) const {
    for (int r = 0; r < 6; ++r) c.setPath(fanfares_page::kFirstEdit + r, sound_[BandOfRow(r)]);
}

// Reads all six rows at once, with the same turned order as toControls, so a path returns to the
// band it came from.
void FanfaresPage::fromControls(const PageControls& c) {
    for (int r = 0; r < 6; ++r) sound_[BandOfRow(r)] = c.path(fanfares_page::kFirstEdit + r);
}

void FanfaresPage::open(PageControls& c) {
    for (int r = 0; r < 6; ++r) c.setBitmap(fanfares_page::kFirstTest + r, bmp::kFanfareTestIcon);
    toControls(c);
}

void FanfaresPage::handle(PageControls& c, int id, ControlEvent event) {
    using namespace fanfares_page;
    if (event != ControlEvent::Clicked) return;
    // The button's distance from the first one is its row: kFirstBrowse + 2 is row 2, which holds
    // band 3. The test buttons below are numbered the same way.
    if (id >= kFirstBrowse && id < kFirstBrowse + 6) {
        const int row = id - kFirstBrowse;
        // Read first, so that paths typed into the other rows stay.
        fromControls(c);
        FileDialogRequest request;
        request.mode = FileDialogMode::Open;
        // The dialog starts from the row's present path, which the read above has just brought up
        // to date.
        request.initialName = sound_[BandOfRow(row)];
        // The program's own fanfares are a choice out of the box; they are
        // read by the sound library, so any of its formats will do.
        request.directory = FanfareDirectory();
        request.filters = {{TONALIS_TEXT("Messages", "Sound Files (*.wav)"), "*.wav"},
                           {TONALIS_TEXT("Messages", "All Sound Files (*.wav *.flac *.ogg *.oga *.mp3)"),
                            "*.wav *.flac *.ogg *.oga *.mp3"},  // untranslated: file patterns
                           {TONALIS_TEXT("Messages", "All Files (*.*)"), "*.*"}};
        // Without a chosen file both the row and its field keep their path. With one, both are
        // set, so the next read back finds the same value.
        if (const auto chosen = prompts_.chooseFile(request)) {
            sound_[BandOfRow(row)] = *chosen;
            c.setPath(kFirstEdit + row, *chosen);
        }
    } else if (id >= kFirstTest && id < kFirstTest + 6) {
        // Brings in a path just typed, so it can be tested before the page is left or applied.
        fromControls(c);
        const std::string& path = sound_[BandOfRow(id - kFirstTest)];
        // An empty row is the silent fanfare: testing it plays nothing.
        if (path.empty()) return;
        if (!IsFile(path)) {
            // The path as the file system spells it, in the message's code page.
            prompts_.message(
                FillArgs(TrLatin1("Messages", "The sound file cannot be found:\n%1"), {Utf8ToLatin1(path)}),
                MessageIcon::Warning, MessageButtons::Ok);
            return;
        }
        // Calling an empty std::function would throw, hence the test.
        if (playFanfare_) playFanfare_(path);
    } else if (id == kClearAll) {
        sound_ = {};
        toControls(c);
    }
}

// Paths are taken as typed, with no check that the files exist; only the test button looks for
// them.
bool FanfaresPage::leave(PageControls& c) {
    fromControls(c);
    return true;
}

void FanfaresPage::apply(Settings& s) const { s.Sound = sound_; }

}  // namespace tonalis
