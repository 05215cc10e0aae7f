#include "platform/qt/dialog_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <charconv>

#include "platform/qt/images.h"
#include "platform/qt/menu_bar.h"

namespace platform::qt {

namespace {

// Buttons whose check state the core decides: a click is reported and changes nothing here.
class CoreRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
};

class CoreCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

// A spin button over numbers or over an array of strings (then the value is the index). The
// arrows, keys and wheel only report a step; the value shown is the core's.
class CoreSpinBox : public QSpinBox {
public:
    CoreSpinBox(QWidget* parent, std::function<void(LONG)> step) : QSpinBox(parent), step_(std::move(step))
    {
        lineEdit()->setReadOnly(true);  // input by the arrows only; the arrows stay enabled
        setWrapping(false);
    }

    void Show(const WindowInfo& info)
    {
        strings_.clear();
        for (const char* s : info.spinArray)
            strings_ << QString::fromUtf8(s ? s : "");
        value_ = info.spinValue;
        if (!strings_.isEmpty()) {
            lower_ = 0;
            upper_ = static_cast<LONG>(strings_.size()) - 1;
        } else {
            lower_ = info.spinLower;
            upper_ = info.spinUpper;
        }
        // The range covers the value so the box shows what the core holds, not a clamped copy.
        setRange(std::min(lower_, value_), std::max(upper_, value_));
        setValue(value_);
        lineEdit()->setText(textFromValue(value_));
        update();
    }

protected:
    void stepBy(int steps) override
    {
        for (int i = 0; i < std::abs(steps); ++i)
            step_(steps > 0 ? 1 : -1);
    }

    StepEnabled stepEnabled() const override
    {
        StepEnabled enabled = StepNone;
        if (value_ < upper_)
            enabled |= StepUpEnabled;
        if (value_ > lower_)
            enabled |= StepDownEnabled;
        return enabled;
    }

    QString textFromValue(int value) const override
    {
        if (strings_.isEmpty())
            return QSpinBox::textFromValue(value);
        return value >= 0 && value < strings_.size() ? strings_[value] : QString();
    }

    int valueFromText(const QString& text) const override
    {
        if (strings_.isEmpty())
            return QSpinBox::valueFromText(text);
        const auto index = strings_.indexOf(text);
        return index < 0 ? value_ : static_cast<int>(index);
    }

    QValidator::State validate(QString& text, int& pos) const override
    {
        if (strings_.isEmpty())
            return QSpinBox::validate(text, pos);
        return strings_.contains(text) ? QValidator::Acceptable : QValidator::Intermediate;
    }

private:
    std::function<void(LONG)> step_;
    QStringList strings_;
    LONG value_ = 0, lower_ = 0, upper_ = 0;
};

// The picture of an SS_BITMAP or SS_ICON control.
QImage StaticImage(const WindowInfo& info)
{
    if ((info.style & 0xF) == SS_BITMAP) {
        if (const BitmapTemplate* bitmap = FindBitmapTemplate(info.resourceId))
            return ImageFromTemplate(bitmap->image);
    } else if (const PointerTemplate* pointer = FindPointerTemplate(info.resourceId)) {
        return PointerImage(*pointer, 32);
    }
    return {};
}

}  // namespace

QFont ControlFont(const std::string& name, const QFont& dialogFont)
{
    int points = 0;
    const char* first = name.data();
    const char* last = first + name.size();
    const auto [end, error] = std::from_chars(first, last, points);
    if (error != std::errc{} || end == last || *end != '.' || points <= 0 || points > 200)
        return dialogFont;
    // The classic dialog faces ("Helv", "Helvetica") are sans-serif faces by another name.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    return font;
}

DialogWindow::DialogWindow(HWND dialog, const WindowInfo& info, const std::vector<ControlRecord>& controls,
                           QWidget* owner, DialogHooks hooks)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      hwnd_(dialog),
      hooks_(std::move(hooks))
{
    setWindowTitle(QString::fromUtf8(info.text));
    setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    setFixedSize(info.pos.cx, info.pos.cy);
    setFocusPolicy(Qt::NoFocus);

    const LONG height = info.pos.cy;
    QWidget* firstFocus = nullptr;
    // A static control cannot take the focus; its tab stop goes to the next control of its group
    // that can (a group box marked as tab stop leads Tab to the buttons in it).
    bool handedTabStop = false;
    for (const ControlRecord& control : controls) {
        const WindowInfo& c = control.info;
        const HWND hwnd = control.hwnd;
        QRect rect(c.pos.x, height - (c.pos.y + c.pos.cy), c.pos.cx, c.pos.cy);
        QWidget* widget = nullptr;

        if (c.controlClass == WC_STATIC) {
            const ULONG kind = c.style & 0xF;
            if (kind == SS_GROUPBOX) {
                widget = new QGroupBox(PlainText(c.text.c_str()), this);
            } else if (kind == SS_BITMAP || kind == SS_ICON) {
                auto* label = new QLabel(this);
                const QImage image = StaticImage(c);
                if (!image.isNull()) {
                    label->setPixmap(QPixmap::fromImage(image));
                    // A picture control takes its picture's size, growing up and to the right
                    // from its lower left corner.
                    const int w = std::max(rect.width(), image.width());
                    const int h = std::max(rect.height(), image.height());
                    rect = QRect(rect.left(), rect.bottom() + 1 - h, w, h);
                }
                label->setAlignment(Qt::AlignCenter);
                widget = label;
            } else {
                auto* label = new QLabel(PlainText(c.text.c_str()), this);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                label->setTextFormat(Qt::PlainText);
                widget = label;
            }
            if (c.foreground >= 0) {
                QPalette palette = widget->palette();
                palette.setColor(QPalette::WindowText, QColor::fromRgb(static_cast<QRgb>(c.foreground)));
                widget->setPalette(palette);
            }
        } else if (c.controlClass == WC_BUTTON) {
            const ULONG kind = c.style & 0xF;
            QAbstractButton* button = nullptr;
            if (kind == BS_AUTORADIOBUTTON) {
                button = new CoreRadioButton(MnemonicText(c.text.c_str()), this);
                button->setAutoExclusive(false);
            } else if (kind == BS_AUTOCHECKBOX) {
                button = new CoreCheckBox(MnemonicText(c.text.c_str()), this);
            } else {
                auto* push = new QPushButton(MnemonicText(c.text.c_str()), this);
                push->setAutoDefault(false);
                push->setDefault((c.style & BS_DEFAULT) != 0);
                button = push;
            }
            QObject::connect(button, &QAbstractButton::clicked, this, [this, hwnd] { hooks_.input(hwnd, 0); });
            widget = button;
        } else if (c.controlClass == WC_SPINBUTTON) {
            widget = new CoreSpinBox(this, [this, hwnd](LONG delta) { hooks_.input(hwnd, delta); });
        } else {
            continue;  // a class this layer does not offer
        }

        widget->setFont(ControlFont(c.font, font()));
        widget->setGeometry(rect);
        if (c.style & WS_GROUP)
            handedTabStop = false;
        bool tabStop = (c.style & WS_TABSTOP) != 0;
        if (c.controlClass == WC_STATIC) {
            widget->setFocusPolicy(Qt::NoFocus);
            handedTabStop = handedTabStop || tabStop;
        } else {
            tabStop = tabStop || handedTabStop;
            handedTabStop = false;
            widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        }
        if (tabStop && c.controlClass != WC_STATIC && firstFocus == nullptr && c.enabled)
            firstFocus = widget;
        controls_[hwnd] = widget;
        order_.push_back(hwnd);
        Apply(hwnd, c);
        widget->setVisible((c.style & WS_VISIBLE) != 0);
    }

    // Tab order is template order among the controls that take focus by Tab.
    QWidget* previous = nullptr;
    for (const HWND hwnd : order_) {
        QWidget* w = controls_[hwnd];
        if (w->focusPolicy() != Qt::StrongFocus)
            continue;
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    if (firstFocus)
        firstFocus->setFocus();
}

QWidget* DialogWindow::Control(HWND control) const
{
    const auto it = controls_.find(control);
    return it == controls_.end() ? nullptr : it->second;
}

std::vector<HWND> DialogWindow::Controls() const { return order_; }

void DialogWindow::Apply(HWND control, const WindowInfo& info)
{
    QWidget* widget = Control(control);
    if (widget == nullptr)
        return;
    widget->setEnabled(info.enabled != FALSE);
    if (auto* spin = dynamic_cast<CoreSpinBox*>(widget)) {
        spin->Show(info);
    } else if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
        if (dynamic_cast<QRadioButton*>(button) || dynamic_cast<QCheckBox*>(button)) {
            button->setCheckable(true);
            button->setChecked(info.checked != FALSE);
        }
    }
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hooks_.escape(hwnd_);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);  // Enter presses the default button
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    // The dialog goes away only when the core dismisses it.
    event->ignore();
    hooks_.escape(hwnd_);
}

void DialogWindow::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (isVisible() && hooks_.moved)
        hooks_.moved(hwnd_, frameGeometry(), size());
}

void DialogWindow::reject() { hooks_.escape(hwnd_); }

}  // namespace platform::qt
