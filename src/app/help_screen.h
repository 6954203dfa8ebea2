#pragma once
// definitions_form: the help screen. Every opening reads all four help documents and shows
// the one of session.help_topic; a document that cannot be read is replaced by a line
// naming its file.

#include <QString>
#include <array>

#include "ui/screen_window.h"

class QPushButton;

namespace gm {

class RichTextView;

// The four topics in help_topic order.
struct HelpTopic {
    const char* title;
    const char* file;
};
inline constexpr std::array<HelpTopic, 4> kHelpTopics = {{
    {"Instructions", "Deccription of Gavelmoor.rtf"},
    {"Scoring", "scoring for Gavelmoor.rtf"},
    {"Features", "gavelmoor features.rtf"},
    {"IQ Test", "The Gavelmoor IQ Test.rtf"},
}};

class HelpScreen final : public ScreenWindow {
    Q_OBJECT
public:
    explicit HelpScreen(Context& ctx);

    RichTextView* explanation(int index) const {
        return explanation_[static_cast<std::size_t>(index)];
    }

protected:
    // Enter presses OK, and Escape closes the window as OK does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<RichTextView*, 4> explanation_{};
    QPushButton* ok_ = nullptr;
};

// The line shown in place of a help document that could not be read.
QString missing_help_line(const QString& file_name, bool exists);

}  // namespace gm
