#pragma once
// The visible side of the layer's windows.
//
// The core (platform/*.cpp, plain C++) keeps every window as a record and does all the work of
// the window system: geometry, message queues, dialog controls and their rules, backing images.
// A front, when one is installed, shows those records as real windows and turns the user's input
// back into core calls. Without a front (most tests, the ThreadSanitizer build) windows exist only
// as records and behave the same.
//
// The core calls a front from any thread; the front carries each call to its GUI thread and never
// blocks on it. The front calls the core functions at the end of this header from its GUI thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/pm.h"
#include "platform/templates.h"

// What the front needs to know of one window; filled by the core (see platform/window.cpp).
enum class WindowKind { Frame, Client, Dialog, Control };

class Front {
public:
    virtual ~Front() = default;

    // A standard frame window with its client: title, frame flags, menu template and pointer come
    // from WindowInfo(frame). Created hidden; SetPos shows it.
    virtual void CreateFrame(HWND frame, HWND client) = 0;
    // A dialog and its controls (WindowInfo of the dialog and of each control). Created hidden.
    virtual void CreateDialog(HWND dialog) = 0;
    virtual void Destroy(HWND hwnd) = 0;
    // Apply the record's position, size (PM coordinates, frame rectangle) and the SWP_SHOW /
    // SWP_HIDE / SWP_ACTIVATE flags given.
    virtual void SetPos(HWND hwnd, ULONG flags) = 0;
    // The client's backing image has changed: show it.
    virtual void Update(HWND client) = 0;
    // A control's check state, enabled state or spin value changed.
    virtual void ControlChanged(HWND control) = 0;

    // Facts the core asks for; called on any thread, answered without waiting.
    virtual void ScreenSize(LONG* cx, LONG* cy) = 0;
    // Pixels of one dialog unit, as the dialog font gives them: a quarter of the average character
    // width horizontally, an eighth of the character height vertically.
    virtual void DialogUnit(double* dx, double* dy) = 0;

    // The GUI thread's message queue is served by the front's event loop: WinGetMsg on that
    // thread calls WaitOnGuiThread until a message is there, and posting to it calls WakeGuiThread.
    virtual bool IsGuiThread() = 0;
    virtual void WaitOnGuiThread() = 0;
    virtual void WakeGuiThread() = 0;

    // The desktop's clipboard as UTF-8 text; called on the GUI thread only.
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() = 0;
};

// Installs the front; done once by the start-up code (and Qt tests) before WinInitialize.
void InstallFront(Front* front);
Front* InstalledFront();

// ---- the core's answers to the front --------------------------------------------------------

struct WindowInfo {
    WindowKind kind;
    HWND parent;
    HWND owner;
    ULONG id;  // dialog or control id
    ULONG style;
    ULONG frameFlags;    // frames and dialogs
    ULONG controlClass;  // controls
    std::string text;    // title or control text
    ULONG resourceId;    // frame: menu and pointer id; control: bitmap or pointer id
    LONG foreground;     // control text colour 0xRRGGBB, -1 default
    std::string font;    // control font, e.g. "16.Helv"; empty for the dialog font
    SWP pos;             // PM coordinates: frames and dialogs on the desktop, controls in the dialog
    BOOL enabled;
    BOOL checked;    // buttons
    LONG spinValue;  // spin buttons: the value, or the index into spinArray
    LONG spinLower, spinUpper;
    std::span<const char* const> spinArray;  // empty for numeric spin buttons
};

// Returns FALSE for an unknown (destroyed) window.
BOOL QueryWindowInfo(HWND hwnd, WindowInfo* info);

// Copies the client's backing image (rows from the top, 0xAARRGGBB) under its lock.
void CopyBackingImage(HWND client, std::vector<uint32_t>* pixels, LONG* cx, LONG* cy);

// The user moved or resized a frame or dialog (PM coordinates of the frame rectangle) and the
// client now has this size: the core updates its records, resizes the backing image and, when
// the client's size changed, posts WM_PAINT to it.
void ReportFramePos(HWND frame, LONG x, LONG y, LONG cx, LONG cy, LONG clientCx, LONG clientCy);

// User input, posted to the queue of the thread that owns the window (never run on the GUI
// thread directly unless it owns the window).
void ReportCommand(HWND frame, USHORT command);       // menu choice: WM_COMMAND to the client
void ReportClose(HWND frame);                         // WM_CLOSE to the client
void ReportDoubleClick(HWND client, LONG x, LONG y);  // PM client coordinates
// A click on a push button, radio button or check box; for a spin button delta is +1 / -1 (an
// arrow or key); the core applies the control's rules and notifies the dialog procedure.
void ReportControlInput(HWND control, LONG delta);
void ReportEscape(HWND dialog);  // WM_COMMAND DID_CANCEL
