// The Options command: the lock, Cancel and OK, and what the profile keeps.

#include <gtest/gtest.h>

#include "OptionsFixture.h"
#include "settings/ProfileStore.h"

namespace tonalis::testing {
namespace {

// "pbkdf2-sha256$<count>$<salt>$<hash>": the salt.
std::string SaltOf(const std::string& code) {
    // The inner find stops at the first dollar and the outer one at the second, so a is where the
    // salt begins. In "pbkdf2-sha256$1000$abcd$ef" they stand at 13 and 18, a is 19, and the third
    // at 23 gives substr(19, 4), "abcd".
    const auto a = code.find('$', code.find('$') + 1) + 1;
    return code.substr(a, code.find('$', a) - a);
}

// Each call of controller() builds a new controller on the same record, store and warning, so what
// one run leaves to the next passes through these members. A test scripts the sheet with onSheet
// and queues scripted.passwords before it calls runOptions.
class OptionsControllerTest : public ::testing::Test {
protected:
    OptionsController controller(SystemKind kind = SystemKind::Other, PasswordHasher hasher = QuickHasher()) {
        return OptionsController(
            s, prompts, store, warning, kind, [this] { ++topScoreClears; }, [](const std::string&) {},
            [this] { ++afterOks; }, std::move(hasher));
    }
    // The next sheet runs `act` on its pages, then OK (true) or Cancel.
    void onSheet(std::function<void(SheetDriver&)> act, bool ok = true) {
        // Runs later, inside runOptions, so act and ok are captured by value; whatever act itself
        // captures by reference must still be alive then. With ok false the driver does not press
        // OK and the sheet reports Cancel; a page that refuses OK gives false as well.
        scripted.onSheet = [this, act, ok](OptionsSheet& sheet) {
            // The fakes belong to this driver and go with it when the sheet's run ends, so a test
            // must look at the controls inside act.
            SheetDriver ui(sheet);
            if (act) act(ui);
            return ok && ui.ok();
        };
    }
    // Switches the lock on with a password, through the Security page.
    void lockWith(const std::string& password) {
        // Takes password by reference, which holds because runOptions is called before lockWith
        // returns; set another onSheet before the next run. With the lock already on, the caller
        // must queue the current password first or the sheet does not open.
        onSheet([&](SheetDriver& ui) {
            ASSERT_TRUE(ui.tab(kSecurity));
            // A click toggles, so a box that opens ticked is left alone; clicking it would switch
            // the lock off.
            if (!ui.current().checked(security_page::kEnable)) ui.click(security_page::kEnable);
            ui.type(security_page::kPassword, password);
            ui.type(security_page::kReEntry, password);
        });
        controller().runOptions();
    }
    // at() throws for a section or key that was not written, and std::get for a value that is not
    // text, so either fails the test.
    std::string stored(const std::string& section, const std::string& key) const {
        const auto& v = store.sections.at(section).at(key);
        return std::get<std::string>(v);
    }

    Settings s;
    ScriptedPrompts scripted;
    MessageLog prompts{scripted};
    MemoryProfileStore store;
    ProfileSaveWarning warning{prompts};
    int topScoreClears = 0;
    int afterOks = 0;
};

TEST_F(OptionsControllerTest, WithTheLockOffTheSheetOpensAtOnceWithEmptyPasswordFields) {
    bool looked = false;
    onSheet([&](SheetDriver& ui) {
        ASSERT_TRUE(ui.tab(kSecurity));
        EXPECT_FALSE(ui.current().checked(security_page::kEnable));
        EXPECT_EQ(ui.current().text(security_page::kPassword), "");
        EXPECT_EQ(ui.current().text(security_page::kReEntry), "");
        looked = true;
    });
    controller().runOptions();
    EXPECT_TRUE(looked);
    EXPECT_EQ(scripted.passwordPrompts, 0);
}

// An untouched sheet followed by OK still runs the derived rules: test mode turns the 0:05 error
// pause into 0:00 and switches timing on, and volume 4 gives velocity 125.
TEST_F(OptionsControllerTest, OkWritesTheProfileReappliesTheDerivedRulesAndRefreshes) {
    s.TestMode = 1;
    s.ErrorPause = "0:05";
    s.TimeDrills = 0;
    s.MidiVolume = 4;
    s.MidiVelocity = 0;
    onSheet(nullptr);
    controller().runOptions();
    EXPECT_EQ(s.ErrorPause, "0:00");
    EXPECT_EQ(s.ErrorPauseSeconds, 0);
    EXPECT_EQ(s.TimeDrills, 1);
    EXPECT_EQ(s.MidiVelocity, 125);
    EXPECT_EQ(afterOks, 1);
    // The 54 values of the nine pages' sections, then the MidiInput and
    // Microphone sections.
    ASSERT_EQ(store.writes.size(), 63u);
    EXPECT_EQ(std::vector<std::string>(store.writes.begin() + 54, store.writes.end()),
              (std::vector<std::string>{"MidiInput/Enabled", "MidiInput/ExactOctave", "MidiInput/Echo",
                                        "MidiInput/Source", "Microphone/Listen", "Microphone/Sensitivity",
                                        "Microphone/ExactOctave", "Microphone/Device", "Microphone/Headphones"}));
    // The record began with 0, so a stored 1 shows that the rules ran before the save.
    EXPECT_EQ(std::get<std::int32_t>(store.sections.at("Settings").at("TimeDrills")), 1);

    // Win32s neither saves nor re-docks; the window still repaints.
    store.writes.clear();
    controller(SystemKind::Win32s).runOptions();
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(afterOks, 2);
}

// Test mode and the note letter are written to the record as the user acts, so Cancel cannot take
// them back. The message and the pause itself wait for OK and are dropped.
TEST_F(OptionsControllerTest, CancelCopiesNothingBackButTheImmediateChangesStay) {
    s.ShowNoteName = 0;
    s.Score[5] = "Top!";
    onSheet(
        [](SheetDriver& ui) {
            ASSERT_TRUE(ui.tab(kDrill));
            ui.click(drill_page::kTestMode);
            ASSERT_TRUE(ui.tab(kMessages));
            ui.type(messages_page::kFirstEdit, "Changed");
            ASSERT_TRUE(ui.tab(kTimer));
            ui.choose(timer_page::kAnswerPause, "0:02");
        },
        false);
    controller().runOptions();
    EXPECT_EQ(s.TestMode, 1);
    EXPECT_EQ(s.ShowNoteName, 1);
    EXPECT_EQ(s.Score[5], "Top!");
    EXPECT_EQ(s.AnswerPause, "0:00");
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(afterOks, 0);
}

TEST_F(OptionsControllerTest, OkCopiesBackPagesNeverShown) {
    // The Timer page sets Show Note Letter at once; the Drill page, never
    // shown, then hands back the value it was given.
    s.ShowNoteName = 0;
    s.Label[0] = "La";
    onSheet([](SheetDriver& ui) {
        ASSERT_TRUE(ui.tab(kTimer));
        ui.choose(timer_page::kAnswerPause, "0:02");
        EXPECT_EQ(ui.page(kDrill).text(drill_page::kDrillItems), "");  // never opened
    });
    controller().runOptions();
    EXPECT_EQ(s.ShowNoteName, 0);
    EXPECT_EQ(s.AnswerPause, "0:02");
    EXPECT_EQ(s.TimeDrills, 0);  // a pause is never timed
    EXPECT_EQ(s.Label[0], "La");
}

TEST_F(OptionsControllerTest, TheLockAsksForThePasswordAndRefusesSilently) {
    lockWith("Allegro");
    ASSERT_EQ(s.SecurityCheck, 1);
    ASSERT_EQ(scripted.sheetRuns, 1);

    const Settings before = s;
    onSheet([](SheetDriver&) { ADD_FAILURE() << "the sheet opened"; });
    // One answer for each run: a cancelled prompt, two spellings that differ in case, and one that
    // is a letter short. Each must end the command before the sheet, without a message.
    scripted.passwords = {std::nullopt, std::string("allegro"), std::string("ALLEGRO"), std::string("Allegr")};
    for (int k = 0; k < 4; ++k) controller().runOptions();
    EXPECT_EQ(scripted.passwordPrompts, 4);
    EXPECT_EQ(scripted.sheetRuns, 1);
    EXPECT_TRUE(prompts.entries.empty());
    EXPECT_EQ(s.SecurityCode, before.SecurityCode);

    scripted.passwords = {std::string("Allegro")};
    onSheet(nullptr, false);
    controller().runOptions();
    EXPECT_EQ(scripted.sheetRuns, 2);
}

// Setting a password stores a salted hash and also empties the old OptionsSecurity field, in the
// record and in the profile, so the text left there does not outlive the change.
TEST_F(OptionsControllerTest, TheProfileKeepsNoRecoverablePassword) {
    s.OptionsSecurity = "\x12\x34 scrambled";  // left by an older profile
    lockWith("Moderato");
    const std::string code = stored("Version", "SecurityCode");
    EXPECT_TRUE(PasswordHasher::wellFormed(code));
    EXPECT_EQ(code.find("Moderato"), std::string::npos);
    EXPECT_EQ(stored("Version", "OptionsSecurity"), "");
    EXPECT_EQ(s.OptionsSecurity, "");

    // The same password again gets another salt.
    scripted.passwords = {std::string("Moderato")};
    lockWith("Moderato");
    const std::string again = stored("Version", "SecurityCode");
    EXPECT_NE(SaltOf(again), SaltOf(code));
    EXPECT_TRUE(PasswordHasher::verify("Moderato", again));
}

TEST_F(OptionsControllerTest, EmptyFieldsKeepTheCurrentPasswordWhileTheBoxStaysTicked) {
    lockWith("Presto");
    const std::string code = s.SecurityCode;
    scripted.passwords = {std::string("Presto")};
    onSheet([](SheetDriver& ui) {
        ASSERT_TRUE(ui.tab(kSecurity));
        EXPECT_TRUE(ui.current().checked(security_page::kEnable));
        EXPECT_EQ(ui.current().text(security_page::kPassword), "");
        // Leaving the page with both fields empty keeps the tick because a code is already in
        // force; with the lock off the same step drops it.
        EXPECT_TRUE(ui.tab(kGeneral));
        EXPECT_TRUE(ui.page(kSecurity).checked(security_page::kEnable));
    });
    controller().runOptions();
    EXPECT_EQ(s.SecurityCheck, 1);
    EXPECT_EQ(s.SecurityCode, code);

    // A page never shown keeps it too.
    scripted.passwords = {std::string("Presto")};
    onSheet(nullptr);
    controller().runOptions();
    EXPECT_EQ(s.SecurityCode, code);

    // A new password replaces it.
    scripted.passwords = {std::string("Presto")};
    lockWith("Largo");
    EXPECT_TRUE(PasswordHasher::verify("Largo", s.SecurityCode));
    EXPECT_FALSE(PasswordHasher::verify("Presto", s.SecurityCode));
}

TEST_F(OptionsControllerTest, UntickingTheBoxSwitchesTheLockOff) {
    lockWith("Vivace");
    scripted.passwords = {std::string("Vivace")};
    onSheet([](SheetDriver& ui) {
        ASSERT_TRUE(ui.tab(kSecurity));
        ui.click(security_page::kEnable);
    });
    controller().runOptions();
    EXPECT_EQ(s.SecurityCheck, 0);
    EXPECT_EQ(s.SecurityCode, "");
    EXPECT_EQ(stored("Version", "SecurityCode"), "");

    onSheet(nullptr, false);
    controller().runOptions();
    // One prompt in three runs: the first had no lock yet, the second asked for the password, and
    // the third found the lock off again.
    EXPECT_EQ(scripted.passwordPrompts, 1);
    EXPECT_EQ(scripted.sheetRuns, 3);
}

TEST_F(OptionsControllerTest, ATickedBoxWithAnEmptyPasswordLeavesTheLockOff) {
    onSheet([](SheetDriver& ui) {
        ASSERT_TRUE(ui.tab(kSecurity));
        ui.click(security_page::kEnable);
    });
    controller().runOptions();
    EXPECT_EQ(s.SecurityCheck, 0);
    EXPECT_EQ(s.SecurityCode, "");
}

TEST_F(OptionsControllerTest, AMissingSecurityCodeOpensWithoutAsking) {
    // What the help tells a teacher who forgot the password.
    s.SecurityCheck = 1;
    s.SecurityCode = "";
    onSheet([](SheetDriver& ui) {
        ASSERT_TRUE(ui.tab(kSecurity));
        // An empty code counts as no lock, whatever SecurityCheck says, and OK then writes the
        // check back as 0.
        EXPECT_FALSE(ui.current().checked(security_page::kEnable));
    });
    controller().runOptions();
    EXPECT_EQ(scripted.passwordPrompts, 0);
    EXPECT_EQ(scripted.sheetRuns, 1);
    EXPECT_EQ(s.SecurityCheck, 0);
}

TEST_F(OptionsControllerTest, ASecurityCodeThatIsNotOurHashRefusesEveryPassword) {
    s.SecurityCheck = 1;
    s.SecurityCode = "3735928559";
    // Neither an empty entry nor the stored text itself may match. No sheet action is set, since
    // neither run gets that far.
    scripted.passwords = {std::string(""), std::string("3735928559")};
    controller().runOptions();
    controller().runOptions();
    EXPECT_EQ(scripted.passwordPrompts, 2);
    EXPECT_EQ(scripted.sheetRuns, 0);
    EXPECT_TRUE(prompts.entries.empty());
}

TEST_F(OptionsControllerTest, WithoutARandomSaltTheLockStaysAsItWas) {
    lockWith("Adagio");
    const std::string code = s.SecurityCode;
    scripted.passwords = {std::string("Adagio")};
    onSheet([](SheetDriver& ui) {
        ASSERT_TRUE(ui.tab(kSecurity));
        ui.type(security_page::kPassword, "Lento");
        ui.type(security_page::kReEntry, "Lento");
    });
    // A salt source that returns false makes hashing fail. The new password is then dropped, the
    // old code stays in force, and a warning tells the user.
    controller(SystemKind::Other, PasswordHasher(1000, [](unsigned char*, std::size_t) { return false; })).runOptions();
    EXPECT_EQ(s.SecurityCheck, 1);
    EXPECT_EQ(s.SecurityCode, code);
    ASSERT_EQ(prompts.entries.size(), 1u);
    EXPECT_EQ(prompts.entries[0].icon, MessageIcon::Warning);
}

// Two runs fail to save but one message appears, because both controllers share the fixture's
// warning. The accepted values stay in the record, and each OK still refreshes the window.
TEST_F(OptionsControllerTest, AProfileThatCannotBeWrittenIsToldOnceAndTheSettingsStay) {
    store.flushFailure = "Disk full while accessing /home/ada/.config/p.ini.";
    s.MidiVolume = 4;
    onSheet(nullptr);
    controller().runOptions();
    controller().runOptions();
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Your settings could not be saved:\n"
                                                        "Disk full while accessing /home/ada/.config/p.ini."});
    // Stops here if the list is empty, since the check above goes on after a failure and
    // entries[0] would then read past the end.
    ASSERT_FALSE(prompts.entries.empty());
    EXPECT_EQ(prompts.entries[0].icon, MessageIcon::Warning);
    EXPECT_EQ(s.MidiVelocity, 125) << "the accepted settings are in force";
    EXPECT_EQ(afterOks, 2);
}

}  // namespace
}  // namespace tonalis::testing
