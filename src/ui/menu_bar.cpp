#include "ui/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "content/content_tables.h"
#include "core/context.h"
#include "core/levels.h"
#include "core/quit.h"
#include "core/screen_flow.h"
#include "core/session.h"
#include "ui/screen_window.h"

namespace gm {

namespace {

ProgressOpener progress_opener = nullptr;

// The captions and design names that differ from screen to screen.
struct MenuDesign {
    bool full = true;  // Level, Subject and Settings menus (all but the welcome screen)
    const char* level_caption = "Level";
    const char* subject_caption = "Subject";
    const char* settings_caption = "Settings";
    const char* help_caption = "Help";
    const char* settings_name = "settings_m";
    const char* sound_name = "sound_m";
    const char* sound_entry_name = "sound_menu";
    const char* help_name = "help_m";
    const char* scoring_name = "scoring_menu";
    const char* exit_name = "exit_menu";
    const char* iq_test_entry = "IQ Test";
    // The Level menu's first two entries; the game levels follow, as their boards name them.
    const char* iq_level_entry = "IQ Test - Answer 20 Questions";
    const char* study_level_entry = "Level S - Study Clues and Essays";
    std::array<const char*, 4> subjects{};
};

constexpr std::array<const char*, 4> kSubjectCaptions = {
    "All Presidents",
    "Presidents 1 - 12   served 1789  to  1850",
    "Presidents 13 - 25 served 1850  to  1901",
    // The third era runs to the content's last president: its caption is made from the content.
    nullptr,
};
constexpr const char* kSubjectOneTwoBlanks = "Presidents 1 - 12  served 1789  to  1850";

MenuDesign design_for(MenuBarKind kind) {
    MenuDesign d;
    d.subjects = kSubjectCaptions;
    switch (kind) {
        case MenuBarKind::three_board:
            d.level_caption = "Level ";
            d.subject_caption = "Subject ";
            d.settings_caption = "Settings ";
            d.help_caption = "Help ";
            break;
        case MenuBarKind::study:
            d.level_caption = "Level ";
            d.subject_caption = "Subject ";
            d.settings_caption = "Settings ";
            d.help_caption = "Help ";
            d.subjects[1] = kSubjectOneTwoBlanks;
            break;
        case MenuBarKind::six_board:
            d.iq_level_entry = "IQ Test - 20 Questions";
            d.subjects[1] = kSubjectOneTwoBlanks;
            d.subjects[2] = "Presidents 13- 25 served 1850  to  1901";
            break;
        case MenuBarKind::iq_test:
            d.iq_level_entry = "IQ Test - Answer 20 multiple-choice questions";
            break;
        case MenuBarKind::summary:
            d.iq_level_entry = "IQ Test";
            d.study_level_entry = "Level S - Study";
            d.subject_caption = "Subject Area";
            d.settings_name = "settings_menu";
            d.sound_name = "sound_menu";
            d.sound_entry_name = "sound_control_menu";
            d.help_name = "Help_menu";
            d.scoring_name = "Scoring_menu";
            d.exit_name = "Exit_menu";
            break;
        case MenuBarKind::welcome:
            d.full = false;
            d.help_name = "help_menu";
            d.iq_test_entry = "IQ Test Description";
            break;
    }
    return d;
}

// The caption with `key`'s first occurrence underlined, so that Alt and the letter open a menu
// and the letter alone picks an entry of an open menu. The shown text stays the design's.
QString with_mnemonic(const char* caption, char key) {
    QString text = QString::fromUtf8(caption);
    const qsizetype at = text.indexOf(QLatin1Char(key));
    if (at >= 0) text.insert(at, QLatin1Char('&'));
    return text;
}

// Underlined keys, unique within each menu: the Level entries by their level (I for the IQ
// test, S for study, the digit of a game level up to 9), the Subject entries by the first
// president number they name that no other entry starts with.
char level_key(int level) {
    if (level == kIqTestLevel) return 'I';
    if (level == kStudyLevel) return 'S';
    return level >= 1 && level <= 9 ? static_cast<char>('0' + level) : '\0';
}

constexpr std::array<char, 4> kSubjectKeys = {'A', '1', '3', '2'};

QString indexed(const char* name, int index) {
    return QString("%1_%2").arg(name).arg(index);
}

QAction* add_entry(QMenu* menu, const char* caption, char key, const QString& name) {
    QAction* action = menu->addAction(with_mnemonic(caption, key));
    action->setObjectName(name);
    return action;
}

// Closes the screen to make way for the one that plays the (new) level and subject.
void restart_at_level(Context& ctx, const std::string& screen_name) {
    ctx.flow.set_reloading(screen_name, true);
    ctx.flow.close(screen_name);
    // An unknown level opens nothing; with no window left the flow ends the program.
    ctx.flow.open_for_level(ctx.session.game_level);
}

void open_help(Context& ctx, int topic) {
    // A second help choice replaces the page on display rather than raising it.
    ctx.flow.close(screens::help);
    ctx.session.help_topic = static_cast<std::int16_t>(topic);
    ctx.flow.open_and_display(screens::help);
}

void add_help_menu(QMenuBar* bar, Context& ctx, const MenuDesign& d) {
    QMenu* help = bar->addMenu(with_mnemonic(d.help_caption, 'H'));
    help->setObjectName(d.help_name);
    // Menu order differs from the topic numbers: instructions 0, features 2, scoring 1, IQ 3.
    struct Entry {
        const char* caption;
        char key;
        QString name;
        int topic;
    };
    const Entry entries[] = {
        {"Game Instructions", 'I', "instructions_menu", 0},
        {"Game Features", 'F', "features_menu", 2},
        {"Game Scoring", 'S', d.scoring_name, 1},
        {d.iq_test_entry, 'Q', "iq_test_menu", 3},
    };
    for (const Entry& e : entries) {
        const int topic = e.topic;
        QAction* entry = add_entry(help, e.caption, e.key, e.name);
        // F1, the desktop's help key, opens the game's instructions.
        if (topic == 0) entry->setShortcut(QKeySequence(Qt::Key_F1));
        QObject::connect(entry, &QAction::triggered, bar, [&ctx, topic] { open_help(ctx, topic); });
    }
    QObject::connect(add_entry(help, "My Progress", 'P', "progress_menu"), &QAction::triggered, bar,
                     [&ctx, bar] { open_progress(ctx, bar->window()); });
    QObject::connect(add_entry(help, "About", 'A', "about_menu"), &QAction::triggered, bar,
                     [&ctx] { ctx.dialogs.show(about_box(ctx.score_history())); });
}

void add_exit_entry(QMenuBar* bar, Context& ctx, const MenuDesign& d) {
    QAction* exit = bar->addAction(with_mnemonic("Exit", 'x'));
    exit->setObjectName(d.exit_name);
    // Ctrl+Q, the desktops' quit key (named outright: not every platform theme binds it), asks
    // first, as the menu does.
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // No cue here, unlike the sign-in screen's Exit button.
    QObject::connect(exit, &QAction::triggered, bar,
                     [&ctx] { confirm_quit(ctx.dialogs, ctx.flow); });
}

// Escape on a menu of the bar closes it and gives the keys back to the screen, to the control
// that had them before the menu opened. Left to itself the bar would keep them, showing no
// mark, so that Tab and the arrows seemed dead and Space opened a menu again.
class EscapeBackToScreen final : public QObject {
public:
    explicit EscapeBackToScreen(QMenuBar* bar) : QObject(bar), bar_(bar) {}

    // Watches a menu of the bar: where the keys were when it opened, and Escape on it.
    void watch(QMenu* menu) {
        menu->installEventFilter(this);
        QObject::connect(menu, &QMenu::aboutToShow, this, [this] {
            QWidget* focus = QApplication::focusWidget();
            if (focus && focus->window() == bar_->window() && !qobject_cast<QMenuBar*>(focus))
                before_ = focus;
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Once the menu has closed, the bar leaves its keyboard mode and the control
            // that had the keys gets them back.
            QPointer<QMenuBar> bar = bar_;
            QPointer<QWidget> before = before_;
            QMetaObject::invokeMethod(
                this,
                [bar, before] {
                    if (!bar || QApplication::activePopupWidget()) return;
                    if (bar->hasFocus()) {
                        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                        QCoreApplication::sendEvent(bar, &esc);
                    }
                    if (before && before->isVisible() && before->isEnabled()) {
                        before->window()->activateWindow();
                        before->setFocus(Qt::MenuBarFocusReason);
                    }
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMenuBar* bar_;
    QPointer<QWidget> before_;
};

}  // namespace

MessageBox about_box(const std::string& history_file) {
    MessageBox box;
    box.title = "About Gavelmoor";
    box.icon = Icon::information;
    box.buttons = Buttons::ok;
    box.text =
        "Gavelmoor\r\r"
        "Version 1.0\r\r"
        "Written for students and teachers of American history.\r\r"
        "The Gavelmoor developers\r"
        "Free educational software\r"
        "Made to teach the presidents of the United States\r\r"
        "The program is free software under the GNU General Public License, version 3 or any "
        "later version (GPL-3.0-or-later).\r"
        "Its content (essays, clues, pictures, sounds and help) is under the Creative Commons "
        "Attribution-ShareAlike 4.0 International licence (CC-BY-SA-4.0).";
    box.about_qt = true;
    if (!history_file.empty()) box.text += "\r\rScores are kept in:\r" + history_file;
    return box;
}

QMenuBar* attach_game_menu_bar(ScreenWindow& screen, MenuBarKind kind,
                               std::function<void()> clear_counters) {
    const MenuDesign d = design_for(kind);
    Context& ctx = screen.ctx();
    const std::string name = screen.screen_name();
    auto* bar = new QMenuBar(&screen);
    bar->setObjectName("menu_bar");
    bar->setAccessibleName("Menu");
    // Keep the bar inside the window on every platform (no global menu bar).
    bar->setNativeMenuBar(false);

    if (d.full) {
        auto clear = std::make_shared<std::function<void()>>(std::move(clear_counters));

        QMenu* level = bar->addMenu(with_mnemonic(d.level_caption, 'L'));
        level->setObjectName("level_m");
        // The IQ test, the study level, then every level a board registered, lowest first.
        // An entry's design name carries its level plus one ("level_menu_0" the IQ test).
        std::vector<std::pair<int, const char*>> entries = {{kIqTestLevel, d.iq_level_entry},
                                                            {kStudyLevel, d.study_level_entry}};
        for (const GameLevel& l : game_levels().levels())
            entries.emplace_back(l.level, l.menu_caption);
        for (const auto& [number, caption] : entries) {
            QAction* entry =
                add_entry(level, caption, level_key(number), indexed("level_menu", number + 1));
            entry->setCheckable(true);
            entry->setChecked(ctx.session.game_level == number);
            QObject::connect(entry, &QAction::triggered, bar, [&ctx, name, clear, number] {
                ctx.session.game_level = static_cast<std::int16_t>(number);
                ctx.session.round_number = 0;
                if (*clear) (*clear)();
                restart_at_level(ctx, name);
            });
        }

        QMenu* subject = bar->addMenu(with_mnemonic(d.subject_caption, 'S'));
        subject->setObjectName("subject_m");
        const std::string last_era =
            subject_caption_long(3, tables_or_empty(ctx.content).last_presidency());
        for (int i = 0; i < static_cast<int>(d.subjects.size()); ++i) {
            const auto at = static_cast<std::size_t>(i);
            const char* caption = d.subjects[at] ? d.subjects[at] : last_era.c_str();
            QAction* entry =
                add_entry(subject, caption, kSubjectKeys[at], indexed("subject_menu", i));
            entry->setCheckable(true);
            entry->setChecked(ctx.session.subject_choice == i);
            QObject::connect(entry, &QAction::triggered, bar, [&ctx, name, clear, i] {
                ctx.session.round_number = 0;
                ctx.session.subject_choice = static_cast<std::int16_t>(i);
                if (*clear) (*clear)();
                restart_at_level(ctx, name);
            });
        }

        QMenu* settings = bar->addMenu(with_mnemonic(d.settings_caption, 'e'));
        settings->setObjectName(d.settings_name);
        QMenu* sound = settings->addMenu(with_mnemonic("Sound", 'S'));
        sound->setObjectName(d.sound_name);
        QAction* on = add_entry(sound, "On", 'O', indexed(d.sound_entry_name, 0));
        QAction* off = add_entry(sound, "Off", 'f', indexed(d.sound_entry_name, 1));
        on->setCheckable(true);
        off->setCheckable(true);
        auto show_sound = [on, off](bool sound_on) {
            on->setChecked(sound_on);
            off->setChecked(!sound_on);
        };
        show_sound(ctx.session.sound_on);
        for (int i = 0; i < 2; ++i) {
            QAction* entry = i == 0 ? on : off;
            QObject::connect(entry, &QAction::triggered, bar, [&ctx, show_sound, i] {
                ctx.session.sound_on = i == 0;
                show_sound(ctx.session.sound_on);
                if (ctx.keep_sound_choice) ctx.keep_sound_choice(ctx.session.sound_on);
            });
        }
    }

    add_help_menu(bar, ctx, d);
    add_exit_entry(bar, ctx, d);
    auto* escape = new EscapeBackToScreen(bar);
    for (QAction* a : bar->actions())
        if (a->menu()) escape->watch(a->menu());
    screen.install_menu_bar(bar);
    return bar;
}

void set_progress_opener(ProgressOpener opener) {
    progress_opener = opener;
}

void open_progress(Context& ctx, QWidget* owner) {
    if (progress_opener) progress_opener(ctx, owner);
}

}  // namespace gm
