#pragma once
// The nine sound cues, by file name, and the two ways the game plays them.

#include <array>
#include <string>

namespace gm {

class Clock;
class Random;
class Sound;
struct Session;

namespace cues {
inline constexpr const char* drum_roll = "DRUMROLL.wav";
inline constexpr const char* jingle = "Musica.wav";
inline constexpr const char* error = "M_Error.wav";
inline constexpr const char* applause = "5applaus.wav";
inline constexpr std::array<const char*, 5> praise = {"tada.wav", "good.wav", "excellent.wav",
                                                      "yes2.wav", "greatjob.wav"};
// Every cue file the program may play.
inline constexpr std::array<const char*, 9> all = {"DRUMROLL.wav", "Musica.wav",   "M_Error.wav",
                                                   "tada.wav",     "good.wav",     "excellent.wav",
                                                   "yes2.wav",     "greatjob.wav", "5applaus.wav"};
}  // namespace cues

// Plays a cue that sounds only while sound is on.
void play_gated(Sound& sound, const Session& session, const std::string& cue);

// The praise sound: re-seeds the generator from the clock, then plays one of the five
// praise cues at random. Only while sound is on (nothing is re-seeded otherwise).
void play_praise(Sound& sound, Random& random, Clock& clock, const Session& session);

}  // namespace gm
