#include "ui/rich_text_view.h"

#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "ui/controls.h"
#include "ui/text.h"

namespace gm {

RichTextView::RichTextView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setFont(design_font("Times New Roman", 12));
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool RichTextView::load_rtf_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        clear();
        collapsed_.clear();
        return false;
    }
    const QByteArray bytes = file.readAll();
    set_document(
        rtf::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    return true;
}

void RichTextView::set_document(const rtf::Document& document) {
    clear();
    collapsed_.clear();
    QTextCursor cursor(this->document());
    const QFont base = font();
    for (const auto& run : document.runs) {
        QTextCharFormat fmt;
        QFont f = base;
        if (!run.format.font_name.empty())
            f = design_font(QString::fromStdString(run.format.font_name), base.pointSizeF());
        f.setPointSizeF(run.format.half_points / 2.0);
        f.setBold(run.format.bold);
        f.setItalic(run.format.italic);
        f.setUnderline(run.format.underline);
        fmt.setFont(f);
        if (run.format.has_color) fmt.setForeground(QColor(QRgb(run.format.color)));
        const QStringList lines = QString::fromStdString(run.text).split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0) cursor.insertBlock();
            if (!lines[i].isEmpty()) cursor.insertText(lines[i], fmt);
        }
    }
    moveCursor(QTextCursor::Start);
}

void RichTextView::set_plain_text(const std::string& text) {
    // Windows-1252 is one byte per character, so offsets stay byte offsets.
    set_plain_text_utf8(from_8bit(text));
}

void RichTextView::set_plain_text_utf8(const QString& text) {
    collapsed_.clear();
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
    int pos = offset - static_cast<int>(before);
    const int last = std::max(0, document()->characterCount() - 1);
    return std::clamp(pos, 0, last);
}

void RichTextView::select(int start, int length) {
    selection_start_ = std::max(0, start);
    selection_length_ = std::max(0, length);
    QTextCursor c(document());
    c.setPosition(document_position(selection_start_));
    c.setPosition(document_position(selection_start_ + selection_length_), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void RichTextView::set_selection_bold(bool bold) {
    QTextCursor c = textCursor();
    if (!c.hasSelection()) return;
    QTextCharFormat fmt;
    fmt.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    c.mergeCharFormat(fmt);
}

void RichTextView::set_all_regular() {
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    QTextCharFormat fmt;
    fmt.setFontWeight(QFont::Normal);
    c.mergeCharFormat(fmt);
}

void RichTextView::set_caret(int offset) {
    QTextCursor c(document());
    c.setPosition(document_position(offset));
    setTextCursor(c);
    ensureCursorVisible();
}

void RichTextView::set_right_margin(int pixels) {
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(std::max(1, pixels));
}

void RichTextView::set_background(const QColor& color) {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color);
    setPalette(pal);
}

std::vector<std::pair<int, int>> RichTextView::bold_spans() const {
    std::vector<std::pair<int, int>> spans;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid() || f.charFormat().fontWeight() < QFont::Bold) continue;
            const int s = f.position();
            const int e = s + f.length();
            if (!spans.empty() && spans.back().second >= s - 1 && spans.back().second <= s)
                spans.back().second = e;
            else
                spans.emplace_back(s, e);
        }
    }
    return spans;
}

}  // namespace gm
