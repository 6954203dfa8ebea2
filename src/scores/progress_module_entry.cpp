// The chart module's one entry, looked up by name when My Progress is first chosen.

#include <QtGlobal>
#include <type_traits>

#include "scores/progress_module.h"
#include "scores/progress_window.h"

extern "C" Q_DECL_EXPORT QWidget* gavelmoor_show_progress(const gm::ProgressModel* model,
                                                          QWidget* owner) {
    if (!model) return nullptr;
    // Nothing may unwind into the program through a C entry.
    try {
        return gm::show_progress_window(*model, owner);
    } catch (...) {
        return nullptr;
    }
}

// The program calls the entry through this type: the two must never drift apart.
static_assert(std::is_same_v<decltype(&gavelmoor_show_progress), gm::ShowProgressFn>);
