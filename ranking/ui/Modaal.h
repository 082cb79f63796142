#pragma once
// How the ranking windows show a modal dialog. The program runs it with exec(); a test sets
// its own function that fills in and clicks the dialog's real controls.

#include <QDialog>

#include <functional>

namespace ranking {

using ModaalFunctie = std::function<void(QDialog&)>;

inline ModaalFunctie& ToonModaal() {
    static ModaalFunctie f = [](QDialog& d) { d.exec(); };
    return f;
}

}  // namespace ranking
