#pragma once
// The rich-text view of the screens: help pages from .rtf files, essays as plain text with
// a bold span, a caret that scrolls the view.
//
// Offsets given to select() and set_caret() count characters of the text that was set,
// where a CR LF line end counts as two; the view maps them onto its document.

#include <QTextEdit>
#include <string>
#include <vector>

#include "content/rtf_reader.h"

namespace gm {

class RichTextView : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextView(QWidget* parent);

    // Loads an .rtf file; false when it cannot be read or is refused (the view is then left
    // empty). A refusal leaves its reason in load_error().
    bool load_rtf_file(const QString& path);
    const QString& load_error() const { return load_error_; }

    // A document is shown up to these bounds, far beyond any help page (a few hundred pages
    // of text, tens of thousands of changes of format); the rest is cut off with kCutNote at
    // the end, so that the view's memory stays within a few times the file's size.
    static constexpr std::size_t kMaxShownBytes = 1'000'000;
    static constexpr std::size_t kMaxShownRuns = 50'000;
    // No real paragraph comes near these; a longer one is shown as several.
    static constexpr std::size_t kMaxParagraphBytes = 16'000;
    static constexpr std::size_t kMaxParagraphRuns = 500;
    static constexpr const char* kCutNote =
        "(The rest of this document is not shown: it is longer than the help screen shows.)";
    void set_document(const rtf::Document& document);
    // Plain 8-bit text (Windows-1252), shown as it is.
    void set_plain_text(const std::string& text);
    void set_plain_text_utf8(const QString& text);

    // Selects a span; the next set_selection_bold() applies to it.
    void select(int start, int length);
    void set_selection_bold(bool bold);
    void set_all_regular();
    // Places the caret, which scrolls it into view.
    void set_caret(int offset);
    // Scrolls by less than a line so that the first line in view shows whole, not cut
    // through: down to where the next line starts, or up to its own start when the view
    // cannot go further down. A caret shown at the bottom stays in view.
    void show_whole_top_line();
    // The width at which text wraps, in pixels.
    void set_right_margin(int pixels);
    void set_background(const QColor& color);

    QString rich_text() const { return toHtml(); }
    void set_rich_text(const QString& html) { setHtml(html); }

    // Document position of a text offset.
    int document_position(int offset) const;
    // The bold stretches of the document, as [start, end) document positions (for tests).
    std::vector<std::pair<int, int>> bold_spans() const;

private:
    QTextCharFormat char_format(const rtf::Document& document, const rtf::CharFormat& format) const;

    // Offsets (in the set text) where a CR LF pair collapsed into one document character.
    std::vector<int> collapsed_;
    QString load_error_;
    int selection_start_ = 0;
    int selection_length_ = 0;
};

}  // namespace gm
