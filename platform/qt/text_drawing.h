// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GpiCharStringAt's characters, drawn by Qt into a backing image.

#include <QFont>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/core/front.h"

namespace platform::qt {

// Draws the text in `font` at the drawing's height, smoothed into the pixels under it, on the
// calling thread.
void DrawTextInto(const QFont& font, const TextDrawing& drawing, uint32_t* pixels, LONG cx, LONG cy);

// Draws texts for threads whose stacks are too small for Qt's font machinery (the game's threads
// run on 64 KiB): the drawing is made on a thread of its own with an ordinary stack while the
// caller waits. That thread waits for nothing but the next drawing, so the wait is short and
// cannot deadlock, whatever locks the caller holds.
class TextThread {
public:
    explicit TextThread(const QFont& font);
    ~TextThread();
    void Draw(const TextDrawing& drawing, uint32_t* pixels, LONG cx, LONG cy);

private:
    struct Job {
        const TextDrawing* drawing;
        uint32_t* pixels;
        LONG cx, cy;
    };
    void Run();

    const QFont font_;
    std::mutex callMutex_;  // one caller at a time
    std::mutex mutex_;
    std::condition_variable changed_;
    const Job* job_ = nullptr;  // guarded by mutex_
    bool done_ = false;         // guarded by mutex_
    bool quit_ = false;         // guarded by mutex_
    std::thread thread_;
};

}  // namespace platform::qt
