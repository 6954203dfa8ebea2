#pragma once
// The test world every area shares: the fakes, a session, the screen flow and a context over
// them, a temporary data folder and, when a test gives it, content. Areas add only what is
// their own (a board player, real windows) on top.

#include <map>
#include <memory>
#include <string>

#include "content/content_tables.h"
#include "core/context.h"
#include "core/screen_flow.h"
#include "core/session.h"
#include "support/content_writer.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace gm::test {

// Stands in for a screen the test does not build: counts its openings.
class CountingStandIn final : public ScreenHandle {
public:
    explicit CountingStandIn(int& opened) { ++opened; }
    void display() override {}
    void bring_to_front() override {}
    void destroy() override {}
};

// Which generator the context hands out: the scripted one (the test pushes its draws) or a
// varied deterministic one.
enum class Draws { scripted, varied };

struct World {
    // No content and the current folder as data folder, as the program is before its start-up.
    explicit World(Draws draws = Draws::scripted)
        : ctx{session,
              flow,
              clock,
              draws == Draws::scripted ? static_cast<Random&>(random) : static_cast<Random&>(varied),
              sound,
              dialogs,
              scheduler} {
        session.set_start_values();
    }
    // Started: `content` loaded, the temporary folder as data folder, `player` signed in.
    explicit World(ContentTables content, Draws draws = Draws::scripted,
                   const std::string& player = "Player One")
        : World(draws) {
        tables = std::move(content);
        ctx.content = &tables;
        ctx.data_dir = folder.path();
        session.set_player_names(player);
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Registers a screen that only counts how often it was opened.
    void stand_in(const std::string& name, CloseRule rule = CloseRule::goodbye_unless_reloading) {
        flow.register_screen(
            name, rule, [this, name] { return std::make_unique<CountingStandIn>(opened[name]); });
    }
    // Reads the content file of the temporary folder through the real reader into `tables` and
    // makes the folder the data folder: what the program's start does. The reader's error
    // message when it fails.
    std::string load_folder_content();
    // The score history file's bytes.
    std::string history() const;

    TempFolder folder;
    ContentTables tables;
    Session session;
    FakeClock clock;
    ScriptedRandom random;
    CountingRandom varied;
    RecordingSound sound;
    ScriptedDialogs dialogs;
    ManualScheduler scheduler;
    ScreenFlow flow{scheduler};
    Context ctx;
    std::map<std::string, int> opened;
};

}  // namespace gm::test
