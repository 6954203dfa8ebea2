#pragma once
// Essay and picture files of the presidents, and the readers that cut an essay into
// paragraphs and sentences and find the sentence a clue was taken from.
//
// Essays are plain 8-bit text: one paragraph a line, an empty line between paragraphs,
// CR LF line ends, a final CR LF. No size is fixed: an essay over the usual limits still
// reads.

#include <string>
#include <string_view>
#include <vector>

namespace gm {

std::string essay_file_name(int president);    // presidents_<n>.txt
std::string picture_file_name(int president);  // pres_<n>.bmp

struct EssayText {
    bool ok = false;
    std::string text;   // the file's bytes, unchanged
    std::string error;  // for a missing file: a line naming it, to show in the essay box
};

EssayText read_essay_text(const std::string& folder, int president);

// Paragraphs numbered from 1 (element 0 is paragraph 1). The last two characters of the
// text are not looked at; a paragraph of 15 characters or fewer is not closed by an
// empty line, so a short title joins the paragraph after it.
std::vector<std::string> split_paragraphs(std::string_view text);

// Sentences numbered from 1. A sentence ends at "." or "?" followed by a blank or a double
// quote once it holds more than 15 characters; the last character of the paragraph is not
// part of any sentence.
std::vector<std::string> split_sentences(std::string_view paragraph);

enum class EssayForm {
    raw,      // the file text unchanged
    whole,    // paragraphs 1 to the last, joined by CR LF CR LF
    excerpt,  // paragraphs p to the last, joined the same way
};

std::string whole_essay(const std::vector<std::string>& paragraphs);
// From paragraph p (counted from 1) to the last; empty when p is past the last.
std::string essay_excerpt(const std::vector<std::string>& paragraphs, int p);

struct TextSpan {
    int offset = 0;
    int length = 0;  // 0: nothing to mark
};

// Where sentence s of paragraph p stands in the whole essay or in the excerpt that begins
// at paragraph p. A code past the last paragraph or sentence gives length 0.
TextSpan locate_clue_sentence(const std::vector<std::string>& paragraphs, int p, int s,
                              EssayForm form);

}  // namespace gm
