#include "look_alike.h"

#include <algorithm>
#include <cmath>

#include "content/essays.h"
#include "content_check.h"

namespace gm::content_check {

namespace {

// A look-alike must match at least this share of the clue's key-word weight, share at least
// this many key words, and reach this share of the clue's match with its own sentence. The
// three together keep short clues ("Died in office") from matching every essay.
constexpr double kMinShare = 0.65;
constexpr std::size_t kMinSharedWords = 3;
constexpr double kAboutAsWell = 0.9;

}  // namespace

void SentenceIndex::add_essay(int record, const std::vector<std::string>& paragraphs) {
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        const auto sentences = split_sentences(paragraphs[p]);
        for (std::size_t s = 0; s < sentences.size(); ++s) {
            Entry e{record, static_cast<int>(p + 1), static_cast<int>(s + 1), sentences[s],
                    key_words(sentences[s])};
            for (const std::string& w : e.words) ++sentences_with_[w];
            entries_.push_back(std::move(e));
        }
    }
}

double SentenceIndex::weight(const std::string& word) const {
    const auto it = sentences_with_.find(word);
    const double holding = it == sentences_with_.end() ? 0.0 : it->second;
    return std::log((static_cast<double>(entries_.size()) + 1.0) / (holding + 1.0));
}

double SentenceIndex::share(const std::set<std::string>& clue, double total,
                            const std::set<std::string>& words) const {
    double found = 0;
    for (const std::string& w : clue)
        if (words.count(w)) found += weight(w);
    return found / total;
}

LookAlike SentenceIndex::find(int record, const std::string& clue,
                              const std::string& own_sentence) const {
    LookAlike best;
    const std::set<std::string> key = key_words(clue);
    double total = 0;
    for (const std::string& w : key) total += weight(w);
    if (total <= 0) return best;
    const double own = share(key, total, key_words(own_sentence));
    for (const Entry& e : entries_) {
        if (e.record == record) continue;
        const std::size_t shared = static_cast<std::size_t>(std::count_if(
            key.begin(), key.end(), [&](const std::string& w) { return e.words.count(w) > 0; }));
        if (shared < kMinSharedWords) continue;
        const double other = share(key, total, e.words);
        if (other < kMinShare || other < kAboutAsWell * own || (best.found && other <= best.other))
            continue;
        best = {true, e.record, e.paragraph, e.sentence, e.text, own, other};
    }
    return best;
}

}  // namespace gm::content_check
