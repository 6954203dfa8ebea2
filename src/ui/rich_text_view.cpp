/*
 * Fills a read-only text view from parsed RTF or from plain text, and places selections, caret and
 * scroll position in it. A help file is checked, read and parsed, then inserted run by run within
 * fixed bounds. Plain text has its line ends normalised, and the places where a pair shrank to one
 * character are kept in collapsed_, through which later offsets are converted. Text must therefore
 * be set before a span is selected, and a span selected before its weight is changed.
 */
#include "ui/rich_text_view.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <unordered_map>

#include "core/file_io.h"
#include "ui/controls.h"
#include "ui/text.h"

namespace gm {

RichTextView::RichTextView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setFont(design_font("Times New Roman", 12));
    // Comes after setReadOnly(), which puts its own interaction flags in place; the other way
    // round, selecting by keyboard would be lost.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool RichTextView::load_rtf_file(const QString& path) {
    load_error_.clear();
    auto fail = [this](const QString& why) {
        clear();
        collapsed_.clear();
        load_error_ = why;
        return false;
    };
    const QString name = QFileInfo(path).fileName();
    // Opened without waiting: a named pipe in the help's place must not hang the game.
    const FileDescriptor file(
        open_retrying(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK));
    // An empty reason tells the caller that the file could not be read, as opposed to one that was
    // refused with a message.
    if (file.get() < 0) return fail({});
    struct stat st {};
    // Asks the open descriptor, not the path, so the type and size belong to the very file that is
    // read below.
    if (::fstat(file.get(), &st) != 0) return fail({});
    if (!S_ISREG(st.st_mode))
        return fail(QString("The help file \"%1\" is not a file and is not shown.").arg(name));
    // The size is checked before reading, so an oversized file costs no memory.
    const QString too_large = QString("The help file \"%1\" is larger than %2 MB and is not shown.")
                                  .arg(name)
                                  .arg(rtf::kMaxDocumentBytes >> 20);
    if (static_cast<std::uint64_t>(st.st_size) > rtf::kMaxDocumentBytes) return fail(too_large);
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t have = 0;
    while (true) {
        if (have == bytes.size()) {
            // A file that grows while it is read is read on, within the limit.
            if (bytes.size() >= rtf::kMaxDocumentBytes) break;
            // A full buffer is no proof of the end of the file, so it grows and read() is asked
            // again until it returns 0. An empty file takes this path at once, with room for
            // 65,536 bytes.
            bytes.resize(std::min<std::size_t>(bytes.size() + 65536, rtf::kMaxDocumentBytes));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + have, bytes.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail({});
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    // Cuts off the unused room, so the parser sees no trailing zero bytes.
    bytes.resize(have);
    const rtf::Document document = rtf::parse(bytes);
    if (!document.error.empty()) return fail(QString::fromStdString(document.error));
    set_document(document);
    return true;
}

QTextCharFormat RichTextView::char_format(const rtf::Document& document,
                                          const rtf::CharFormat& format) const {
    QTextCharFormat fmt;
    QFont f = font();
    const std::string_view name = document.font_name(format);
    if (!name.empty())
        f = design_font(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                        font().pointSizeF());
    // Sizes come in half points: 24 gives 12.0 points. This replaces the view's own size that the
    // named font was made with.
    f.setPointSizeF(format.half_points / 2.0);
    f.setBold(format.bold);
    f.setItalic(format.italic);
    f.setUnderline(format.underline);
    fmt.setFont(f);
    // Without a colour of its own the text keeps following the palette, and so the text colour
    // chosen in set_background().
    if (format.has_color) fmt.setForeground(QColor(QRgb(format.color)));
    return fmt;
}

void RichTextView::set_document(const rtf::Document& document) {
    clear();
    // With no collapsed pairs recorded, document_position() only clamps; pairs left from an
    // earlier plain text would shift the offsets.
    collapsed_.clear();
    // Each format is turned into a Qt format once, however many runs use it.
    std::unordered_map<std::uint32_t, QTextCharFormat> formats;
    std::size_t shown_runs = 0;
    std::size_t shown_bytes = 0;
    std::size_t block_runs = 0;  // in the paragraph being filled
    std::size_t block_bytes = 0;
    bool cut = false;
    // One edit block: the view lays the text out once at the end, not after every run.
    QTextCursor cursor(this->document());
    cursor.beginEditBlock();
    for (std::size_t i = 0; i < document.spans.size() && !cut; ++i) {
        const std::size_t begin = document.spans[i].start;
        std::size_t end = document.span_end(i);
        // The bounds are tested before a run is inserted: run 50,001 is not shown, nor is a run
        // that follows exactly 1,000,000 bytes.
        if (++shown_runs > kMaxShownRuns || shown_bytes >= kMaxShownBytes) {
            cut = true;
            break;
        }
        if (end - begin > kMaxShownBytes - shown_bytes) {
            cut = true;
            // Shows the part that still fits: with 999,990 bytes shown, a run of 30 bytes keeps
            // its first 10, or fewer when that would split a UTF-8 character.
            end = begin + (kMaxShownBytes - shown_bytes);
            // never inside a character
            while (end > begin && (static_cast<unsigned char>(document.text[end]) & 0xC0) == 0x80)
                --end;
        }
        shown_bytes += end - begin;
        auto it = formats.find(document.spans[i].format);
        if (it == formats.end())
            it = formats
                     .emplace(document.spans[i].format,
                              char_format(document, document.formats[document.spans[i].format]))
                     .first;
        const QTextCharFormat& fmt = it->second;
        // A view into the document's text, not a copy; positions found in it are relative to
        // begin.
        const std::string_view span = std::string_view(document.text).substr(begin, end - begin);
        std::size_t at = begin;
        while (at < end) {
            // Looks for the line end inside this span only: a search past it would cost the
            // rest of the document again for every span.
            const std::size_t found = span.find('\n', at - begin);
            const std::size_t line_end = found == std::string_view::npos ? end : begin + found;
            std::size_t piece = at;
            while (piece < line_end) {
                // Qt lays a paragraph out in time that grows faster than its length and its
                // number of formats; a paragraph past either bound is broken into several.
                if (block_runs >= kMaxParagraphRuns || block_bytes >= kMaxParagraphBytes) {
                    cursor.insertBlock();
                    block_runs = 0;
                    block_bytes = 0;
                }
                // Takes what the paragraph still has room for: at 15,990 bytes a line of 100 bytes
                // gives a first piece of 10, and the rest follows in a new paragraph. The loop
                // below steps back over UTF-8 continuation bytes, since half a character could not
                // be decoded.
                std::size_t piece_end =
                    std::min(line_end, piece + (kMaxParagraphBytes - block_bytes));
                while (piece_end > piece && piece_end < line_end &&
                       (static_cast<unsigned char>(document.text[piece_end]) & 0xC0) == 0x80)
                    --piece_end;
                if (piece_end == piece) piece_end = line_end;
                cursor.insertText(QString::fromUtf8(document.text.data() + piece,
                                                    static_cast<qsizetype>(piece_end - piece)),
                                  fmt);
                ++block_runs;
                block_bytes += piece_end - piece;
                piece = piece_end;
            }
            // Only a line end found inside the run closes the paragraph. A run that stops without
            // one leaves it open, and the next run goes on in it with the counts kept. An empty
            // line inserts no text, just this block.
            if (line_end < end) {
                cursor.insertBlock();
                block_runs = 0;
                block_bytes = 0;
            }
            at = line_end + 1;
        }
    }
    if (cut) {
        cursor.insertBlock();
        cursor.insertText(kCutNote, char_format(document, rtf::CharFormat{}));
    }
    cursor.endEditBlock();
    // Inserting at the start carries the view's own caret along to the end, so it is brought back
    // for the page to open at its top.
    moveCursor(QTextCursor::Start);
}

void RichTextView::set_plain_text(const std::string& text) {
    // Windows-1252 is one byte per character, so offsets stay byte offsets.
    set_plain_text_utf8(from_8bit(text));
}

void RichTextView::set_plain_text_utf8(const QString& text) {
    collapsed_.clear();
    // Stores the index of each CR in the text as given, before anything is replaced. The list is
    // ascending, as the binary search in document_position() needs: "a\r\nb\r\nc" gives 1 and 4.
    for (int i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\r' && text[i + 1] == '\n') collapsed_.push_back(i);
    QString shown = text;
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    setPlainText(shown);
    moveCursor(QTextCursor::Start);
}

int RichTextView::document_position(int offset) const {
    // Each CR LF that starts before `offset` lost one character.
    const auto before =
        std::lower_bound(collapsed_.begin(), collapsed_.end(), offset) - collapsed_.begin();
    // In "a\r\nb\r\nc" the c has offset 6; two pairs start before it, so its position is 4.
    // Offsets 1 and 2, the two halves of the first pair, both give position 1.
    int pos = offset - static_cast<int>(before);
    // The character count includes the closing paragraph separator, so an empty document counts 1
    // and has 0 as its last position. Qt ignores a cursor position out of range, hence the clamp.
    const int last = std::max(0, document()->characterCount() - 1);
    return std::clamp(pos, 0, last);
}

void RichTextView::select(int start, int length) {
    selection_start_ = std::max(0, start);
    selection_length_ = std::max(0, length);
    QTextCursor c(document());
    c.setPosition(document_position(selection_start_));
    // Both ends are converted separately, because a length in the set text may span pairs that are
    // shorter in the document. The anchor stays at the start and the caret ends up behind the
    // span.
    c.setPosition(document_position(selection_start_ + selection_length_), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void RichTextView::set_selection_bold(bool bold) {
    QTextCursor c = textCursor();
    if (!c.hasSelection()) return;
    QTextCharFormat fmt;
    fmt.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    // Merging changes the weight alone; font, size and colour of the selected text stay.
    c.mergeCharFormat(fmt);
}

void RichTextView::set_all_regular() {
    // A cursor of its own leaves the view's selection and caret where they are.
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    QTextCharFormat fmt;
    fmt.setFontWeight(QFont::Normal);
    c.mergeCharFormat(fmt);
}

void RichTextView::set_caret(int offset) {
    QTextCursor c(document());
    // The cursor has no anchor elsewhere, so setting it also drops a selection, and
    // set_selection_bold() then does nothing.
    c.setPosition(document_position(offset));
    setTextCursor(c);
    ensureCursorVisible();
}

void RichTextView::show_whole_top_line() {
    QScrollBar* bar = verticalScrollBar();
    const int top = bar->value();
    if (top <= 0) return;
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const QRectF block = layout->blockBoundingRect(b);
        // Blocks that end at or above the top edge are out of view; the first one reaching below
        // it decides, and the search ends there.
        if (block.bottom() <= top) continue;
        const QTextLayout* lines = b.layout();
        for (int i = 0; lines && i < lines->lineCount(); ++i) {
            // Line rectangles are relative to their block, while the scroll value counts from the
            // top of the document.
            const QRectF line = lines->lineAt(i).rect().translated(block.topLeft());
            if (line.bottom() <= top) continue;
            if (line.top() >= top) return;  // whole already
            // With the view at 50 and a line from 40 to 60, it moves to 60, or back to 40 when the
            // scroll bar ends before 60. Rounding down keeps a fraction of a pixel from cutting
            // the line that then comes first.
            const int next_line = static_cast<int>(std::floor(line.bottom()));
            bar->setValue(next_line <= bar->maximum() ? next_line
                                                      : static_cast<int>(std::floor(line.top())));
            return;
        }
        return;
    }
}

void RichTextView::set_right_margin(int pixels) {
    // Zero and negative widths become one pixel.
    const int width = std::max(1, pixels);
    // Setting the width lays the whole document out again, even when it is the same.
    if (lineWrapMode() == QTextEdit::FixedPixelWidth && lineWrapColumnOrWidth() == width) return;
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(width);
}

void RichTextView::set_background(const QColor& color) {
    // Both colours are compared: the panel colour may already match while the text still has the
    // system's colour.
    if (palette().color(QPalette::Base) == color &&
        palette().color(QPalette::Text) == text_color_on(color))
        return;
    // A fixed panel colour takes its text colour with it: the system's text colour on a white
    // panel could be white.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color);
    pal.setColor(QPalette::Text, text_color_on(color));
    setPalette(pal);
}

std::vector<std::pair<int, int>> RichTextView::bold_spans() const {
    std::vector<std::pair<int, int>> spans;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Heavier weights than bold count as bold too.
            if (!f.isValid() || f.charFormat().fontWeight() < QFont::Bold) continue;
            const int s = f.position();
            const int e = s + f.length();
            if (!spans.empty() && spans.back().second >= s - 1 && spans.back().second <= s)
                spans.back().second = e;
            else
                spans.emplace_back(s, e);
        }
    }
    // Fragments come in document order, so comparing with the last span is enough to join
    // neighbours: bold text in two colours at 0 to 4 and 4 to 9 gives one span, 0 to 9.
    return spans;
}

}  // namespace gm
