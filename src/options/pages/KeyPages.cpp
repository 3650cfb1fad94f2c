// The Key Signature, Note Names and Security pages.

#include "options/OptionsLayouts.h"
#include "options/pages/OptionsPages.h"
#include "options/pages/PageSupport.h"
#include "resources/BitmapIds.h"
#include "settings/Messages.h"
#include "settings/NoteNames.h"
#include "settings/Settings.h"
#include "settings/Translate.h"

namespace tonalis {

using namespace page;

// ---- Key Signature ---------------------------------------------------------

namespace {
// Position plus 1 is the stored scope: 1 sharps, 2 flats, 3 both. The values double as bits, so
// updatePreviews() can test 1 for sharps and 2 for flats, and 3 passes both tests. Reordering the
// radios would change the meaning of saved settings.
constexpr int kScopeRadios[] = {key_signature_page::kSharps, key_signature_page::kFlats, key_signature_page::kBoth};
}

KeySignaturePage::KeySignaturePage(const Settings& s)
    : layout_(KeySignaturePageTemplate()), scope_(s.KeySignatureScope), range_(s.KeySignatureRangeCount) {}

void KeySignaturePage::fromControls(const PageControls& c) {
    GetRadio(c, kScopeRadios, scope_, 1);
    GetListIndex(c, key_signature_page::kRangeCount, range_);
}

// Draws from the fields, not the controls, so callers bring scope_ and range_ up to date first. A
// preview outside the chosen scope goes blank rather than keeping its old picture.
void KeySignaturePage::updatePreviews(PageControls& c) const {
    using namespace key_signature_page;
    // The range is a list index used to pick one of seven bitmaps. A stored value outside 0 to 6
    // blanks both previews, and k falls back to 0 so that a negative number is never cast to an
    // index.
    const bool inRange = range_ >= 0 && range_ < 7;
    const auto k = static_cast<std::size_t>(inRange ? range_ : 0);
    c.setBitmap(kSharpPreview, inRange && (scope_ & 1) ? bmp::kSharpPreviews[k] : bmp::kBlankPreview);
    c.setBitmap(kFlatPreview, inRange && (scope_ & 2) ? bmp::kFlatPreviews[k] : bmp::kBlankPreview);
}

void KeySignaturePage::open(PageControls& c) {
    PutRadio(c, kScopeRadios, scope_, 1);
    PutListIndex(c, layout_, key_signature_page::kRangeCount, range_);
    updatePreviews(c);
}

void KeySignaturePage::handle(PageControls& c, int id, ControlEvent event) {
    // A new range rereads the controls, while a radio click below takes the scope from the id that
    // was clicked.
    if (id == key_signature_page::kRangeCount && event == ControlEvent::Selected) {
        fromControls(c);
        updatePreviews(c);
        return;
    }
    if (event != ControlEvent::Clicked) return;
    for (std::size_t k = 0; k < std::size(kScopeRadios); ++k)
        if (id == kScopeRadios[k]) {
            // The same base of 1 as in PutRadio and GetRadio: clicking the third radio, k = 2,
            // stores 3 for both.
            scope_ = static_cast<std::int32_t>(k) + 1;
            updatePreviews(c);
        }
}

bool KeySignaturePage::leave(PageControls& c) {
    fromControls(c);
    return true;
}

void KeySignaturePage::apply(Settings& s) const {
    s.KeySignatureScope = scope_;
    s.KeySignatureRangeCount = range_;
}

// ---- Note Names ------------------------------------------------------------

NoteNamesPage::NoteNamesPage(const Settings& s, FilePrompts& prompts)
    : layout_(NoteNamesPageTemplate()),
      prompts_(prompts),
      style_(s.NoteNameStyle),
      rotate_(s.NoteNameRotateIndex),
      labels_(s.Label) {}

void NoteNamesPage::toControls(PageControls& c) const {
    for (std::size_t k = 0; k < 7; ++k) c.setText(note_names_page::kLabelEdits[k], labels_[k]);
}

void NoteNamesPage::open(PageControls& c) { toControls(c); }

void NoteNamesPage::handle(PageControls& c, int id, ControlEvent event) {
    using namespace note_names_page;
    if (event != ControlEvent::Clicked) return;
    // Each button stands for a complete label set; any other control gives null and is ignored.
    const LabelSet* set = id == kLetters   ? &kLabelSets[0]
                          : id == kSolfege ? &kLabelSets[1]
                          : id == kNumbers ? &kLabelSets[2]
                          : id == kGerman  ? &kGermanLetters
                                           : nullptr;
    if (!set) return;
    // Style, rotate index and labels are taken together from one set, so the three agree. The new
    // labels replace whatever was typed in the edit boxes, and nothing reaches the settings before
    // apply().
    style_ = static_cast<std::int32_t>(set->style);
    rotate_ = set->rotateIndex;
    for (std::size_t k = 0; k < 7; ++k) labels_[k] = set->labels[k];
    toControls(c);
}

bool NoteNamesPage::leave(PageControls& c) {
    // The texts are gathered in a local array, so a label that is too long stops the page from
    // closing while labels_ still holds its earlier values.
    std::array<std::string, 7> read;
    for (std::size_t k = 0; k < 7; ++k) {
        const int id = note_names_page::kLabelEdits[k];
        read[k] = c.text(id);
        if (!CheckLength(prompts_, c, id, read[k], note_names_page::kMaxLength)) return false;
    }
    // Edited labels keep the system's style and rotate index.
    labels_ = read;
    return true;
}

void NoteNamesPage::apply(Settings& s) const {
    s.NoteNameStyle = style_;
    s.NoteNameRotateIndex = rotate_;
    s.Label = labels_;
}

// ---- Security --------------------------------------------------------------

namespace {
constexpr const char* kMismatchWarning =
    TONALIS_TEXT("Messages", "WARNING: Passwords do not match.\nPlease re-enter your password");
constexpr const char* kDigitWarning =
    TONALIS_TEXT("Messages", "WARNING: Password contains numbers.\nPlease re-enter your password");
constexpr const char* kHashFailed =
    TONALIS_TEXT("Messages", "The options password could not be set, so the options lock stays as it was.");

// Looks for the ASCII digits 0 to 9 only; an empty text has none.
bool HasDigit(const std::string& text) {
    for (const char ch : text)
        if (ch >= '0' && ch <= '9') return true;
    return false;
}
}  // namespace

// Both halves are needed: a ticked box without a stored hash counts as no lock.
bool OptionsLockOn(const Settings& s) { return s.SecurityCheck != 0 && !s.SecurityCode.empty(); }

// check_ is worked out from wasOn_, which is declared, and so initialised, before it. The box
// therefore opens ticked only when a lock is really in force. wasOn_ and code_ stay as they were
// at opening, for apply() to fall back on.
SecurityPage::SecurityPage(const Settings& s, FilePrompts& prompts, PasswordHasher hasher)
    : layout_(SecurityPageTemplate()),
      prompts_(prompts),
      hasher_(std::move(hasher)),
      wasOn_(OptionsLockOn(s)),
      code_(s.SecurityCode),
      check_(wasOn_ ? 1 : 0) {}

void SecurityPage::exchange(const Exchange& x) {
    using namespace security_page;
    x.check(kEnable, check_);
    x.text(kPassword, password_);
    x.text(kReEntry, reEntry_);
}

void SecurityPage::open(PageControls& c) {
    using namespace security_page;
    toControls(c);
    c.setEnabled(kPassword, check_ != 0);
    // The second field opens up only once the first has text; handle() keeps to the same rule as
    // the user types.
    c.setEnabled(kReEntry, !password_.empty());
}

void SecurityPage::handle(PageControls& c, int id, ControlEvent event) {
    using namespace security_page;
    if (id == kEnable && event == ControlEvent::Clicked) {
        fromControls(c);
        if (check_ != 0) {
            c.setEnabled(kPassword, true);
            c.setEnabled(kReEntry, !password_.empty());
            c.focus(kPassword);
        } else {
            // Unticking the box drops both entries. They are cleared before toControls(), which
            // then empties the fields on screen as well.
            password_.clear();
            reEntry_.clear();
            toControls(c);
            c.setEnabled(kPassword, false);
            c.setEnabled(kReEntry, false);
        }
    } else if (id == kPassword && event == ControlEvent::Edited) {
        // Only the password field: a refresh in progress may have changed the rest.
        password_ = c.text(kPassword);
        c.setEnabled(kReEntry, !password_.empty());
    }
}

// The checks run in order: mismatch and digits first, then the empty password, then the length.
// Returning false keeps the user on the page.
bool SecurityPage::leave(PageControls& c) {
    using namespace security_page;
    fromControls(c);
    // Both warnings can appear in one attempt: "ab1" against "ab2" fails to match and also
    // contains a digit.
    bool warned = false;
    if (password_ != reEntry_) {
        prompts_.message(kMismatchWarning, MessageIcon::Information, MessageButtons::Ok);
        warned = true;
    }
    if (HasDigit(password_)) {
        prompts_.message(kDigitWarning, MessageIcon::Information, MessageButtons::Ok);
        warned = true;
    }
    if (warned) {
        // After a warning both entries start again from empty, so the second field is disabled
        // until something is typed in the first. The box keeps its state.
        password_.clear();
        reEntry_.clear();
        toControls(c);
        c.setEnabled(kReEntry, false);
        c.focus(kPassword);
        return false;
    }
    // An empty password keeps a lock that is on; it cannot switch one on.
    if (password_.empty() && !(check_ != 0 && wasOn_)) {
        // Ticking the box without typing a password ends here when no lock was on: the box is
        // unticked again and the page may still be left.
        check_ = 0;
        toControls(c);
        c.setEnabled(kPassword, false);
        c.setEnabled(kReEntry, false);
    }
    if (!CheckLength(prompts_, c, kPassword, password_, kMaxLength)) return false;
    return CheckLength(prompts_, c, kReEntry, reEntry_, kMaxLength);
}

// There are four outcomes: the lock is removed, kept, replaced by a new hash, or kept because
// hashing failed. SecurityCheck and SecurityCode are written together in each, so the flag and the
// hash agree.
void SecurityPage::apply(Settings& s) const {
    // No copy that gives the password back is kept, whatever the profile held.
    s.OptionsSecurity.clear();
    if (check_ == 0) {
        s.SecurityCheck = 0;
        // The hash goes too, so ticking the box later needs a new password.
        s.SecurityCode.clear();
        return;
    }
    if (password_.empty()) {
        // Leaving the page lets this through only with the lock on: it stays.
        s.SecurityCheck = wasOn_ ? 1 : 0;
        s.SecurityCode = wasOn_ ? code_ : std::string();
        return;
    }
    // The flag and code are changed only once a hash exists, so a failure cannot leave the lock on
    // with nothing to compare against.
    if (const auto code = hasher_.hash(password_)) {
        s.SecurityCheck = 1;
        s.SecurityCode = *code;
        return;
    }
    // Hashing failed: the state from opening is put back, and the user is told, since the page has
    // already accepted the password.
    s.SecurityCheck = wasOn_ ? 1 : 0;
    s.SecurityCode = wasOn_ ? code_ : std::string();
    prompts_.message(kHashFailed, MessageIcon::Warning, MessageButtons::Ok);
}

}  // namespace tonalis
