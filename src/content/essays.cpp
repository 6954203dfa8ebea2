#include "content/essays.h"

#include <filesystem>

#include "core/file_io.h"

namespace gm {

namespace {
constexpr int kThreshold = 15;
constexpr const char* kSeparator = "\r\n\r\n";
}  // namespace

std::string essay_file_name(int president) {
    return "presidents_" + std::to_string(president) + ".txt";
}

std::string picture_file_name(int president) {
    return "pres_" + std::to_string(president) + ".bmp";
}

EssayText read_essay_text(const std::string& folder, int president) {
    EssayText e;
    const std::string name = essay_file_name(president);
    const std::string path = folder.empty() || folder == "." ? name : folder + "/" + name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        e.error = "The essay file " + name + " is missing.";
        return e;
    }
    std::optional<std::string> text = read_file_text(path);
    if (!text) {
        e.error = "The essay file " + name + " cannot be read.";
        return e;
    }
    e.text = std::move(*text);
    e.ok = true;
    return e;
}

std::vector<std::string> split_paragraphs(std::string_view text) {
    std::vector<std::string> paragraphs(1);
    const std::size_t n = text.size();
    for (std::size_t i = 0; i + 2 < n; ++i) {
        const char c = text[i];
        const char d = text[i + 2];
        if (c == '\r' && d == '\r') {
            if (static_cast<int>(paragraphs.back().size()) > kThreshold) paragraphs.emplace_back();
        } else if (c != '\r' && c != '\n') {
            paragraphs.back() += c;
        }
    }
    return paragraphs;
}

std::vector<std::string> split_sentences(std::string_view paragraph) {
    std::vector<std::string> sentences(1);
    const std::size_t m = paragraph.size();
    for (std::size_t i = 0; i + 1 < m; ++i) {
        const char c = paragraph[i];
        const char e = paragraph[i + 1];
        sentences.back() += c;
        if (static_cast<int>(sentences.back().size()) > kThreshold && (e == ' ' || e == '"') &&
            (c == '.' || c == '?'))
            sentences.emplace_back();
    }
    return sentences;
}

std::string whole_essay(const std::vector<std::string>& paragraphs) {
    return essay_excerpt(paragraphs, 1);
}

std::string essay_excerpt(const std::vector<std::string>& paragraphs, int p) {
    std::string out;
    if (p < 1) p = 1;
    for (std::size_t i = static_cast<std::size_t>(p - 1); i < paragraphs.size(); ++i) {
        if (i > static_cast<std::size_t>(p - 1)) out += kSeparator;
        out += paragraphs[i];
    }
    return out;
}

TextSpan locate_clue_sentence(const std::vector<std::string>& paragraphs, int p, int s,
                              EssayForm form) {
    TextSpan span;
    if (p < 1 || p > static_cast<int>(paragraphs.size()) || s < 1) return span;
    const auto sentences = split_sentences(paragraphs[static_cast<std::size_t>(p - 1)]);
    if (s > static_cast<int>(sentences.size())) return span;
    int within = 0;
    for (int k = 0; k < s - 1; ++k)
        within += static_cast<int>(sentences[static_cast<std::size_t>(k)].size());
    int start = 0;
    if (form == EssayForm::whole) {
        for (int k = 0; k < p - 1; ++k)
            start += static_cast<int>(paragraphs[static_cast<std::size_t>(k)].size()) + 4;
    }
    span.offset = start + within;
    span.length = static_cast<int>(sentences[static_cast<std::size_t>(s - 1)].size());
    return span;
}

}  // namespace gm
