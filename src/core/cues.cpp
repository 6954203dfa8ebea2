#include "core/cues.h"

#include "core/numbers.h"
#include "core/session.h"
#include "core/services.h"

namespace gm {

void play_gated(Sound& sound, const Session& session, const std::string& cue) {
    if (session.sound_on) sound.play(cue);
}

void play_praise(Sound& sound, Random& random, Clock& clock, const Session& session) {
    if (!session.sound_on) return;
    random.seed(clock.seconds_since_midnight());
    const int n = random_pick(random, static_cast<int>(cues::praise.size()));
    sound.play(cues::praise[static_cast<std::size_t>(n - 1)]);
}

}  // namespace gm
