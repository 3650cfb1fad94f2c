#pragma once

// A sheet of all its pages on a settings record, driven as the user would,
// with every message, its icon and its buttons on record.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/Fakes.h"
#include "FakePageControls.h"
#include "options/MicrophoneProbe.h"
#include "options/OptionsController.h"
#include "settings/Settings.h"

namespace tonalis::testing {

// Keeps each message's icon and buttons, then lets the scripted prompts answer.
class MessageLog final : public AppPrompts {
public:
    explicit MessageLog(ScriptedPrompts& inner) : inner_(inner) {}
    struct Entry {
        std::string text;
        MessageIcon icon;
        MessageButtons buttons;
    };
    MessageResult message(const std::string& text, MessageIcon icon, MessageButtons buttons) override {
        entries.push_back({text, icon, buttons});
        return inner_.message(text, icon, buttons);
    }
    void showResult(const std::string& m, const std::string& s) override { inner_.showResult(m, s); }
    std::optional<std::string> chooseFile(const FileDialogRequest& r) override { return inner_.chooseFile(r); }
    NameEntry enterName(const std::string& initial) override { return inner_.enterName(initial); }
    void showScoreStatistics(const FieldTexts& d) override { inner_.showScoreStatistics(d); }
    void showTopTen(const std::vector<FieldTexts>& p) override { inner_.showTopTen(p); }
    std::optional<std::string> enterPassword() override { return inner_.enterPassword(); }
    bool runOptionsSheet(OptionsSheet& sheet) override { return inner_.runOptionsSheet(sheet); }
    std::optional<std::string> chooseNotes(DrillKind kind, const DrillContent& content, int range) override {
        return inner_.chooseNotes(kind, content, range);
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.text);
        return out;
    }
    std::vector<Entry> entries;

private:
    ScriptedPrompts& inner_;
};

// Cheap enough for a test to hash a password many times over.
inline PasswordHasher QuickHasher() { return PasswordHasher(1000); }

// The Microphone page's capture: the devices it offers, and a log of the
// meter's starts and stops.
class FakeMicrophone final : public MicrophoneProbe {
public:
    std::vector<std::string> devices() override { return found; }
    void startMeter(const std::string& device, int sensitivity) override {
        log.push_back("start '" + device + "' " + std::to_string(sensitivity));
        on = true;
    }
    void stopMeter() override {
        log.push_back("stop");
        on = false;
    }
    MicrophoneMeterReading meter() override { return reading; }
    void measureRoom() override { log.push_back("measure"); }

    std::vector<std::string> found;
    MicrophoneMeterReading reading;
    std::vector<std::string> log;
    bool on = false;
};

class SheetFixture : public ::testing::Test {
protected:
    void openSheet(std::size_t tab = kGeneral) {
        sheet = MakeOptionsSheet(
            s, prompts, [this] { ++topScoreClears; }, [this](const std::string& p) { played.push_back(p); },
            QuickHasher(), [this] { return midiSources; }, &microphone);
        ui = std::make_unique<SheetDriver>(*sheet);
        if (tab != kGeneral) {
            ASSERT_TRUE(ui->tab(tab));
        }
    }
    // What OK would copy back, applied to a copy of the record.
    Settings applied() const {
        Settings out = s;
        sheet->apply(out);
        return out;
    }
    FakePageControls& page() { return ui->current(); }

    Settings s;
    ScriptedPrompts scripted;
    MessageLog prompts{scripted};
    int topScoreClears = 0;
    std::vector<std::string> played;
    std::vector<std::string> midiSources;  // what the MIDI input finds
    FakeMicrophone microphone;
    std::unique_ptr<OptionsSheet> sheet;
    std::unique_ptr<SheetDriver> ui;
};

}  // namespace tonalis::testing
