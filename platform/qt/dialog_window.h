#pragma once
// A dialog of the core shown as a QDialog, its controls as child widgets.
//
// The core owns every state: a click does not change a button here, it is reported, and the
// button shows the core's state when the core says it changed (Apply). The widget geometry is
// the records' pixel geometry with y turned over (PM measures from the dialog's lower left).

#include <QDialog>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/core/front.h"

namespace platform::qt {

struct DialogHooks {
    std::function<void(HWND control, LONG delta)> input;                // click (0) or spin arrow (+1 / -1)
    std::function<void(HWND dialog)> escape;                            // Escape key or the window's close
    std::function<void(HWND dialog, QRect outer, QSize client)> moved;  // Qt coordinates
};

struct ControlRecord {
    HWND hwnd;
    WindowInfo info;
};

class DialogWindow : public QDialog {
public:
    // `owner` is the owner's window (or nullptr): the dialog is window-modal over it.
    DialogWindow(HWND dialog, const WindowInfo& info, const std::vector<ControlRecord>& controls, QWidget* owner,
                 DialogHooks hooks);

    HWND Hwnd() const { return hwnd_; }
    // The widget that shows a control, or nullptr.
    QWidget* Control(HWND control) const;
    std::vector<HWND> Controls() const;
    // Shows a control's record again: check state, enabled state, spin value.
    void Apply(HWND control, const WindowInfo& info);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

public:
    void reject() override;  // Qt's own ways of cancelling become the core's Escape

private:
    HWND hwnd_;
    DialogHooks hooks_;
    std::unordered_map<HWND, QWidget*> controls_;
    std::vector<HWND> order_;
};

// The font a control's "points.Face" names, based on the dialog's font; the dialog font itself for
// an empty or unreadable name.
QFont ControlFont(const std::string& name, const QFont& dialogFont);

}  // namespace platform::qt
