#include "core/system_services.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace gm {

namespace {
std::tm local_now(std::chrono::system_clock::time_point now) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

float SystemClock::seconds_since_midnight() {
    const auto now = std::chrono::system_clock::now();
    const std::tm tm = local_now(now);
    const auto since_epoch = now.time_since_epoch();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count() % 1000;
    return static_cast<float>(tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) +
           static_cast<float>(ms) / 1000.0f;
}

std::string SystemClock::today() {
    const std::tm tm = local_now(std::chrono::system_clock::now());
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
    return buf;
}

SeededRandom::SeededRandom() : engine_(0x5eed) {}

void SeededRandom::seed(double value) {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    engine_.seed(bits);
}

double SeededRandom::next() {
    // 53 random bits: uniform in [0, 1), never 1.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace gm
