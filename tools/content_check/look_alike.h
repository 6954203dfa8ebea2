#pragma once
// Clues that may fit another president: a clue whose key words stand in a sentence of
// another record's essay about as fully as in its own sentence. A player who knows that
// other fact would be marked wrong, so such clues are worth a second look.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace gm::content_check {

struct LookAlike {
    bool found = false;
    int record = 0;  // the other record, its paragraph and sentence (from 1)
    int paragraph = 0;
    int sentence = 0;
    std::string text;  // that sentence
    double own = 0;    // share of the clue's key-word weight found in its own sentence
    double other = 0;  // the same share in the other sentence
};

// Every sentence of every essay, with its key words and how rare each word is across all of
// them: a word most sentences hold says little about which president a clue is about.
class SentenceIndex {
public:
    void add_essay(int record, const std::vector<std::string>& paragraphs);

    // The sentence of another record that matches the clue best, when it matches about as
    // well as the clue's own sentence and shares enough rare words to mean something.
    LookAlike find(int record, const std::string& clue, const std::string& own_sentence) const;

private:
    struct Entry {
        int record, paragraph, sentence;
        std::string text;
        std::set<std::string> words;
    };
    double weight(const std::string& word) const;
    double share(const std::set<std::string>& clue, double total,
                 const std::set<std::string>& words) const;

    std::vector<Entry> entries_;
    std::map<std::string, int> sentences_with_;  // word -> number of sentences holding it
};

}  // namespace gm::content_check
