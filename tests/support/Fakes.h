#pragma once

// Test doubles for the drill ports: virtual time, recorded controls, recorded
// sound and scripted prompts.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/AppPrompts.h"
#include "drill/DrillEngine.h"
#include "drill/OptionsCommand.h"
#include "drill/Ports.h"
#include "drill/Sound.h"
#include "drill/TestRecorder.h"
#include "scores/ScoreDocument.h"
#include "scores/ScoreFiles.h"
#include "settings/ProfileStore.h"
#include "settings/Settings.h"

namespace tonalis::testing {

// Virtual clock and timers: advance() fires every tick that falls due, in time
// order, through the sink given with setSink().
class FakeTime final : public Clock, public TimerHost {
public:
    std::uint32_t tickCount() const override { return now_; }
    std::uint32_t calendarSeconds() const override { return calendar_; }
    void startTimer(int id, int periodMs) override;
    void killTimer(int id) override { timers_.erase(id); }

    void setSink(std::function<void(int)> sink) { sink_ = std::move(sink); }
    void setTick(std::uint32_t t) { now_ = t; }
    void setCalendar(std::uint32_t c) { calendar_ = c; }
    void advance(std::uint32_t ms);
    bool running(int id) const { return timers_.count(id) != 0; }

private:
    struct Timer {
        std::uint32_t period;
        std::uint64_t due;
        std::uint64_t order;
    };
    std::uint64_t virtualNow_ = 0;  // does not wrap, unlike now_
    std::uint32_t now_ = 0;
    std::uint32_t calendar_ = 0;
    std::uint64_t order_ = 0;
    std::map<int, Timer> timers_;
    std::function<void(int)> sink_;
};

class RecordingPicture final : public Picture {
public:
    void blitToRect(int bitmap, int x1, int y1, int x2, int y2, RasterOp op) override;
    void blitAtOffset(int bitmap, int dx, int dy, RasterOp op) override;
    void blitCentred(int bitmap, RasterOp op) override;
    void fillEllipse(int x1, int y1, int x2, int y2, Rgb colour) override;
    std::vector<std::string> ops;
};

class RecordingSurface final : public DrillSurface {
public:
    void enableControl(int id, bool enable) override { enabled[id] = enable; }
    void setFocus(int id) override { focus = id; }
    void setText(int id, const std::string& t) override { text[id] = t; }
    void enableAnswerButtons(bool enable) override {
        for (int k = 0; k < kAnswerButtonCount; ++k) enabled[kFirstAnswerButton + k] = enable;
    }
    void setUpAnswerButtons(bool keys) override {
        accessKeys = keys;
        ++answerSetups;
    }
    void showNoteLetter(AnswerCode code, Rgb back) override {
        noteCode = code;
        noteBack = back;
        noteHistory.push_back({code, back});
    }
    void drawProgressBar(double total, double value, bool clear) override { bars.push_back({total, value, clear}); }
    void restorePicture() override { ++pictureRestores; }
    void showTestMode(bool on) override { testMode = on; }
    Picture& picture() override { return pic; }
    // With picturesByControl set, each control id records into its own
    // picture in `controls`; otherwise every id draws on pic.
    Picture& pictureOf(int id) override { return picturesByControl ? controls[id] : pic; }
    void describePicture(const std::string& t) override { pictureText = t; }
    void endDialog() override { ended = true; }

    bool isEnabled(int id) const {
        const auto it = enabled.find(id);
        return it == enabled.end() || it->second;
    }

    struct Note {
        AnswerCode code;
        Rgb back;
    };
    struct Bar {
        double total, value;
        bool clear;
    };
    std::map<int, bool> enabled;
    std::map<int, std::string> text;
    int focus = 0;
    bool accessKeys = false;
    int answerSetups = 0;
    AnswerCode noteCode = kNoAnswer;
    Rgb noteBack = kGrey;
    std::vector<Note> noteHistory;
    std::vector<Bar> bars;
    int pictureRestores = 0;
    std::string pictureText;
    bool testMode = false;
    bool ended = false;
    RecordingPicture pic;
    bool picturesByControl = false;
    std::map<int, RecordingPicture> controls;
};

// Records every sound call in order, as text: "midi b0 7b 00", "bonk high",
// "fanfare PATH", "wave open NAME", "wave play FROM TO", "wave stop", ...
class RecordingSound final : public SoundBackend {
public:
    bool openMidiOut() override;
    void closeMidiOut() override;
    void loadBonkClips() override { log.push_back("load bonks"); }
    // Logged only while the output is open, as a real device would hear it.
    void sendMidiShort(std::uint8_t status, std::uint8_t d1, std::uint8_t d2) override;
    void playBonkClip(Bonk which) override { log.push_back(which == Bonk::High ? "bonk high" : "bonk low"); }
    void playFanfare(const std::string& f) override { log.push_back("fanfare " + f); }
    std::unique_ptr<WavePlayer> newWavePlayer() override;

    std::vector<std::string> log;
    bool waveOpens = true;  // whether OpenWave succeeds
    bool midiOpen = true;   // drill tests start with the output open
    bool midiAvailable = true;
    // Only the entries that start with prefix.
    std::vector<std::string> only(const std::string& prefix) const;
};

class ScriptedPrompts final : public AppPrompts {
public:
    MessageResult message(const std::string& text, MessageIcon, MessageButtons) override {
        messages.push_back(text);
        if (answers.empty()) return MessageResult::Ok;
        const auto a = answers.front();
        answers.pop_front();
        return a;
    }
    void showResult(const std::string& message, const std::string& second) override {
        results.push_back({message, second});
        if (onResult) onResult();
    }
    void showResultWithNote(const std::string& message, const std::string& second, const std::string& note) override {
        results.push_back({message, second, note});
        if (onResult) onResult();
    }
    // Each file dialog takes the next scripted path; none left means Cancel.
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override {
        fileRequests.push_back(request);
        if (files.empty()) return std::nullopt;
        auto f = files.front();
        files.pop_front();
        return f;
    }
    // Each name dialog takes the next scripted entry; none left means Escape.
    NameEntry enterName(const std::string& initial) override {
        nameInitials.push_back(initial);
        if (names.empty()) return {false, initial};
        auto n = names.front();
        names.pop_front();
        if (!n) return {false, initial};
        return {true, *n};
    }
    void showScoreStatistics(const FieldTexts& dialog) override { statistics.push_back(dialog); }
    void showTopTen(const std::vector<FieldTexts>& pages) override { topTen.push_back(pages); }
    std::optional<std::string> enterPassword() override {
        ++passwordPrompts;
        if (passwords.empty()) return std::nullopt;
        auto p = passwords.front();
        passwords.pop_front();
        return p;
    }
    // The note picker gives the next scripted list, or Cancel when none is left.
    std::optional<std::string> chooseNotes(DrillKind kind, const DrillContent& content, int range) override {
        pickerCalls.push_back({kind, content, range});
        if (pickedNotes.empty()) return std::nullopt;
        auto n = pickedNotes.front();
        pickedNotes.pop_front();
        return n;
    }
    struct PickerCall {
        DrillKind kind;
        DrillContent content;
        int range;
    };
    std::deque<std::optional<std::string>> pickedNotes;
    std::vector<PickerCall> pickerCalls;
    // The sheet is driven by onSheet, which returns OK (true) or Cancel.
    bool runOptionsSheet(OptionsSheet& sheet) override {
        ++sheetRuns;
        return onSheet ? onSheet(sheet) : false;
    }
    // The Save Assignment dialog is answered by onAssignment; none: Cancel.
    std::optional<Assignment> editAssignment(const Assignment& initial) override {
        assignmentInitials.push_back(initial);
        return onAssignment ? onAssignment(initial) : std::nullopt;
    }
    void showClassReport(const ClassReport& report) override { reports.push_back(report); }

    struct Result {
        std::string message, second;
        std::string note = {};
    };
    std::deque<MessageResult> answers;
    std::vector<std::string> messages;
    std::vector<Result> results;
    std::function<void()> onResult;
    std::deque<std::optional<std::string>> files;
    std::vector<FileDialogRequest> fileRequests;
    std::deque<std::optional<std::string>> names;  // nullopt: Escape
    std::vector<std::string> nameInitials;
    std::vector<FieldTexts> statistics;
    std::vector<std::vector<FieldTexts>> topTen;
    std::deque<std::optional<std::string>> passwords;  // nullopt: Cancel
    int passwordPrompts = 0;
    std::function<bool(OptionsSheet&)> onSheet;
    std::function<std::optional<Assignment>(const Assignment&)> onAssignment;
    std::vector<Assignment> assignmentInitials;
    std::vector<ClassReport> reports;
    int sheetRuns = 0;
};

class RecordingRecorder final : public TestRecorder {
public:
    struct Call {
        DrillKind kind;
        int correct, elapsed;
    };
    void recordTestResult(DrillKind kind, int correct, int elapsed) override {
        calls.push_back({kind, correct, elapsed});
    }
    std::vector<Call> calls;
};

class CountingOptions final : public OptionsCommand {
public:
    void runOptions() override {
        ++runs;
        if (change) change();
    }
    int runs = 0;
    std::function<void()> change;
};

// A document that takes every file command and records what it was asked.
class RecordingDocument final : public ScoreDocument {
public:
    std::string title() const override { return name; }
    bool isModified() const override { return modified; }
    bool save() override {
        ++saves;
        return saveWorks;
    }
    bool handlesCommand(int) const override { return true; }
    void runCommand(int id) override { ran.push_back(id); }
    void openFile(const std::string& path) override { opened.push_back(path); }
    std::string name = "Untitled";
    bool modified = false;
    bool saveWorks = true;
    int saves = 0;
    std::vector<int> ran;
    std::vector<std::string> opened;
};

// The profile in memory, integers and texts kept apart as the real store
// keeps them, with a log of every write.
class MemoryProfileStore final : public ProfileStore {
public:
    using Value = std::variant<std::int32_t, std::string>;
    std::int32_t readInteger(std::string_view section, std::string_view key, std::int32_t fallback) const override;
    std::string readText(std::string_view section, std::string_view key, const std::string& fallback) const override;
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value) override;
    void writeText(std::string_view section, std::string_view key, const std::string& text) override;
    void removeSection(std::string_view section) override;
    // Gives `flushFailure`: empty, or the reason a failing store would give.
    std::string flush() override {
        ++flushes;
        return flushFailure;
    }

    std::map<std::string, std::map<std::string, Value>> sections;
    std::vector<std::string> writes;  // "Section/Key" in order
    int flushes = 0;
    std::string flushFailure;
};

// Score files in memory. A scripted failure applies to the next read or write
// of that path; a failed write leaves the stored bytes as they were.
class MemoryScoreFiles final : public ScoreFiles {
public:
    FileReadResult read(const std::string& path) override {
        if (auto it = readErrors.find(path); it != readErrors.end()) return {it->second, {}};
        if (notFiles.count(path)) return {FileError::None, {}, true};
        auto it = files.find(path);
        if (it == files.end()) return {FileError::NotFound, {}};
        return {FileError::None, it->second};
    }
    FileWriteResult write(const std::string& path, const std::vector<std::uint8_t>& data) override {
        ++writes;
        if (auto it = writeErrors.find(path); it != writeErrors.end()) return it->second;
        files[path] = data;
        return {};
    }
    std::map<std::string, std::vector<std::uint8_t>> files;
    // Pipes and devices: nothing to read.
    std::set<std::string> notFiles;
    std::map<std::string, FileError> readErrors;
    std::map<std::string, FileWriteResult> writeErrors;
    int writes = 0;
};

// Every port a drill uses, faked, with the context that bundles them. The
// settings are left for the owner to configure before use.
// Keeps every answer the engine tells of.
class AnswerLog final : public RunObserver {
public:
    void runStarted(const DrillKindHooks&, const Settings&) override {}
    void itemAnswered(const AnswerEvent& a) override { events.push_back(a); }
    void runEnded(RunOutcome, std::uint32_t) override {}
    std::vector<AnswerEvent> events;
};

struct FakePorts {
    Settings s;
    DrillShared shared;
    FakeTime time;
    RecordingSound soundLog;
    SoundOps sound{soundLog, s};
    ScriptedPrompts prompts;
    RecordingRecorder recorder;
    CountingOptions options;
    DrillContext ctx{s, shared, time, sound, prompts, recorder, options};
};

}  // namespace tonalis::testing
