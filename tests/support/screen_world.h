#pragma once
// The shared test world with real windows: stand-in windows with the game's menu bars for the
// screens a test does not build, the real screens it does, and lookups of their controls.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "support/world.h"
#include "ui/menu_bar.h"
#include "ui/screen_window.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace gm::test {

// A play screen reduced to its menu bar; counts its loads and the clears of its counters.
class MenuStandIn final : public ScreenWindow {
public:
    MenuStandIn(Context& ctx, const std::string& name, MenuBarKind kind, int& clears)
        : ScreenWindow(ctx, name) {
        ctx.flow.set_reloading(name, false);
        set_client_size(200, 100);
        attach_game_menu_bar(*this, kind, [&clears] { ++clears; });
    }
};

// A screen with no menu bar (help, goodbye, sign-in stand-ins).
class PlainStandIn final : public ScreenWindow {
public:
    PlainStandIn(Context& ctx, const std::string& name) : ScreenWindow(ctx, name) {
        ctx.flow.set_reloading(name, false);
        set_client_size(100, 50);
    }
};

// The test world whose screens are windows.
struct ScreenWorld : World {
    ScreenWorld() {
        flow.on_end = [this] { ++ends; };
    }
    explicit ScreenWorld(ContentTables content) : World(std::move(content)) {
        flow.on_end = [this] { ++ends; };
    }
    ~ScreenWorld() {
        flow.end_program();
        flush();
    }

    using World::stand_in;
    // Registers a stand-in play screen with the menu bar of `kind`.
    void stand_in(const std::string& name, MenuBarKind kind,
                  CloseRule rule = CloseRule::goodbye_unless_reloading) {
        flow.register_screen(name, rule, [this, name, kind]() -> std::unique_ptr<ScreenHandle> {
            ++loads[name];
            auto* w = new MenuStandIn(ctx, name, kind, clears[name]);
            windows[name] = w;
            return std::make_unique<WindowHandle>(w);
        });
    }
    void plain_stand_in(const std::string& name, CloseRule rule) {
        flow.register_screen(name, rule, [this, name]() -> std::unique_ptr<ScreenHandle> {
            ++loads[name];
            auto* w = new PlainStandIn(ctx, name);
            windows[name] = w;
            return std::make_unique<WindowHandle>(w);
        });
    }
    // Registers a real screen W, keeping hold of its window for the test; `more` are W's
    // arguments after the context, kept by reference.
    template <class W, class... More>
    void real(const std::string& name, CloseRule rule, More&... more) {
        flow.register_screen(name, rule, [this, name, &more...]() -> std::unique_ptr<ScreenHandle> {
            ++loads[name];
            auto* w = new W(ctx, more...);
            windows[name] = w;
            return std::make_unique<WindowHandle>(w);
        });
    }
    // Every play screen, the welcome screen, the help and the goodbye screen as stand-ins.
    void stand_in_all() {
        stand_in(screens::three_board, MenuBarKind::three_board);
        stand_in(screens::six_board, MenuBarKind::six_board);
        stand_in(screens::study, MenuBarKind::study);
        stand_in(screens::iq_test, MenuBarKind::iq_test);
        stand_in(screens::summary, MenuBarKind::summary);
        stand_in(screens::welcome, MenuBarKind::welcome, CloseRule::quiet);
        plain_stand_in(screens::help, CloseRule::quiet);
        plain_stand_in(screens::goodbye, CloseRule::ends_program);
    }

    ScreenWindow* window(const std::string& name) {
        auto it = windows.find(name);
        return it == windows.end() ? nullptr : it->second.data();
    }
    // A control of a screen's window by its design name.
    template <class T>
    T* control(const std::string& screen, const QString& name) {
        ScreenWindow* w = window(screen);
        return w ? w->findChild<T*>(name) : nullptr;
    }
    // An entry of the open screen's menu bar by its design name.
    QAction* entry(const std::string& screen, const QString& name) {
        ScreenWindow* w = window(screen);
        if (!w || !w->menu_bar()) return nullptr;
        return w->menu_bar()->findChild<QAction*>(name);
    }
    // Runs posted work and lets closed windows go.
    void flush() {
        scheduler.run_pending();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int ends = 0;
    std::map<std::string, int> loads;
    std::map<std::string, int> clears;
    std::map<std::string, QPointer<ScreenWindow>> windows;
};

class ScreenTest : public ::testing::Test, public ScreenWorld {};

}  // namespace gm::test
