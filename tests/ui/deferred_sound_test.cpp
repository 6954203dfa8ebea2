// The program's sound before and after its audio module loads: a cue asked for early is kept
// and played once the module is there, a missing module means silence and one line on stderr.

#include "ui/deferred_sound.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/cues.h"
#include "support/fakes.h"

namespace gm {
namespace {

// A loader that hands over a recording sound (or nothing) and counts its calls.
struct FakeModule {
    bool present = true;
    int loads = 0;
    test::RecordingSound* sound = nullptr;  // owned by the DeferredSound once loaded

    DeferredSound::Loader loader() {
        return [this](std::string& why) -> std::unique_ptr<Sound> {
            ++loads;
            if (!present) {
                why = "libgavelmoor-sound.so was not found";
                return nullptr;
            }
            auto made = std::make_unique<test::RecordingSound>();
            sound = made.get();
            return made;
        };
    }
};

TEST(DeferredSound, TheMostRecentEarlyCuePlaysOnceTheModuleLoads) {
    FakeModule module;
    std::string log;
    auto note = [&log](const std::string& line) { log += line + "\n"; };
    int beeps = 0;
    DeferredSound sound(
        module.loader(), [&] { ++beeps; }, note);
    sound.play("DRUMROLL.wav");
    sound.play("Musica.wav");
    sound.beep();  // the bell needs no module
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(module.loads, 0);

    sound.load();
    ASSERT_TRUE(sound.loaded());
    EXPECT_EQ(module.sound->played, std::vector<std::string>{"Musica.wav"});
    sound.play("APPLAUSE.wav");
    sound.load();  // loads once
    EXPECT_EQ(module.loads, 1);
    EXPECT_EQ(module.sound->played, (std::vector<std::string>{"Musica.wav", "APPLAUSE.wav"}));
    EXPECT_EQ(log, "");
}

TEST(DeferredSound, EveryCueIsPreparedOnceAfterTheModuleLoadsAndTheKeptCuePlays) {
    FakeModule module;
    std::string log;
    auto note = [&log](const std::string& line) { log += line + "\n"; };
    DeferredSound sound(module.loader(), {}, note);
    sound.play("DRUMROLL.wav");
    sound.load();
    ASSERT_TRUE(sound.loaded());
    // The kept cue plays at once; the preparing waits for the event loop.
    EXPECT_EQ(module.sound->played, std::vector<std::string>{"DRUMROLL.wav"});
    EXPECT_TRUE(module.sound->prepared.empty());

    int passes = 0;
    for (; passes < 100 && module.sound->prepared.size() < cues::all.size(); ++passes) {
        QCoreApplication::processEvents();
        EXPECT_LE(module.sound->prepared.size(), static_cast<std::size_t>(passes + 1));
    }
    sound.load();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(module.sound->prepared, std::vector<std::string>(cues::all.begin(), cues::all.end()));
    EXPECT_EQ(module.sound->played, std::vector<std::string>{"DRUMROLL.wav"});
}

TEST(DeferredSound, AMissingModuleIsSilenceToldOnce) {
    FakeModule module;
    module.present = false;
    std::string log;
    auto note = [&log](const std::string& line) { log += line + "\n"; };
    DeferredSound sound(module.loader(), {}, note);
    sound.play("DRUMROLL.wav");
    sound.load();
    sound.play("Musica.wav");
    sound.load();
    sound.beep();  // no bell given: nothing, and no crash
    EXPECT_FALSE(sound.loaded());
    EXPECT_EQ(module.loads, 1);
    EXPECT_EQ(log,
              "gavelmoor: no sound: libgavelmoor-sound.so was not found; the game plays "
              "silently.\n");
}

TEST(DeferredSound, TheRealLoaderFindsTheBuiltModuleOrSaysWhereItLooked) {
    std::string why;
    EXPECT_EQ(sound_module_loader(".", "/nonexistent-folder")(why), nullptr);
    EXPECT_NE(why.find("/nonexistent-folder"), std::string::npos) << why;

    // The build puts the module in the run folder, as an installed copy has it in its own.
    const char* run = std::getenv("GAVELMOOR_RUN_DIR");
    ASSERT_NE(run, nullptr);
    why.clear();
    std::unique_ptr<Sound> real = sound_module_loader(".", run)(why);
    EXPECT_NE(real, nullptr) << why;
}

}  // namespace
}  // namespace gm
