// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/text_drawing.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace platform::qt {

// QPainter draws into a QImage on any thread, text included; the image here only borrows the
// backing image's pixels, which the caller keeps locked.
void DrawTextInto(const QFont& font, const TextDrawing& drawing, uint32_t* pixels, LONG cx, LONG cy)
{
    if (cx <= 0 || cy <= 0 || drawing.height < 1)
        return;
    QImage image(reinterpret_cast<uchar*>(pixels), cx, cy, cx * static_cast<qsizetype>(sizeof(uint32_t)),
                 QImage::Format_RGB32);
    QFont sized(font);
    sized.setPixelSize(std::max(1, static_cast<int>(std::lround(drawing.height))));
    const QString text = QString::fromUtf8(drawing.text.data(), static_cast<qsizetype>(drawing.text.size()));
    const QFontMetricsF metrics(sized);
    // Horizontally the ink is placed, not the advance, so a string is centred as it looks; the
    // baseline is kept, so a row of strings (a–h) stands on one line.
    const QRectF ink = metrics.tightBoundingRect(text);
    double x = drawing.x;
    if (drawing.horizontal == TA_CENTER)
        x -= ink.left() + ink.width() / 2;
    else if (drawing.horizontal == TA_RIGHT)
        x -= ink.right();
    double y = drawing.y;
    if (drawing.vertical == TA_HALF)
        y += metrics.capHeight() / 2;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(sized);
    painter.setPen(QColor::fromRgb(drawing.rgb));
    painter.drawText(QPointF(x, y), text);
}

}  // namespace platform::qt

namespace platform::qt {

TextThread::TextThread(const QFont& font) : font_(font), thread_([this] { Run(); }) {}

TextThread::~TextThread()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void TextThread::Draw(const TextDrawing& drawing, uint32_t* pixels, LONG cx, LONG cy)
{
    std::lock_guard call(callMutex_);
    const Job job{&drawing, pixels, cx, cy};
    std::unique_lock lock(mutex_);
    job_ = &job;
    done_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return done_; });
    job_ = nullptr;
}

void TextThread::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return quit_ || (job_ && !done_); });
        if (quit_)
            return;
        DrawTextInto(font_, *job_->drawing, job_->pixels, job_->cx, job_->cy);
        done_ = true;
        changed_.notify_all();
    }
}

}  // namespace platform::qt
